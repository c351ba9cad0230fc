/*
 * Stores a grid's cells sparsely: cellAt gives a position its own heap cell on first change,
 * cell() reads that stored cell or else the shared fresh or fresh hidden one, and hide records a
 * span's cover on the stored cell or as one bit per position. Every position check uses the size
 * fill() took, so no position exists before fill().
 */
#include "JLCellGrid.h"

void JLCellGrid::fill()
{
    cells.clear();
    m_hidden.clear();
    // Negative sizes clamp to zero, so holds() rejects every position and the hidden bits are
    // sized zero.
    m_filledRows = qMax(rows, 0);
    m_filledCols = qMax(cols, 0);
}

void JLCellGrid::clearCells()
{
    cells.clear();
    m_hidden.clear();
    m_filledRows = 0;
    m_filledCols = 0;
}

bool JLCellGrid::holds(int row, int column) const
{
    return row >= 0 && column >= 0 && row < m_filledRows && column < m_filledCols;
}

JLGridCell *JLCellGrid::cellAt(int row, int column) const
{
    if (!holds(row, column))
        return nullptr;
    std::unique_ptr<JLGridCell> &stored = cells[row][column];
    if (!stored) {
        stored = std::make_unique<JLGridCell>(JLGridCell::fresh());
        // A position hidden before its first change stays hidden; from here on, the stored cell's
        // flag is the one that is read.
        stored->visible = !isHiddenFresh(row, column);
    }
    return stored.get();
}

const JLGridCell *JLCellGrid::cell(int row, int column) const
{
    if (!holds(row, column))
        return nullptr;
    const auto r = cells.find(row);
    if (r != cells.end()) {
        const auto c = r->second.find(column);
        if (c != r->second.end())
            return c->second.get();
    }
    return isHiddenFresh(row, column) ? &JLGridCell::freshHidden() : &JLGridCell::fresh();
}

bool JLCellGrid::isHiddenFresh(int row, int column) const
{
    return !m_hidden.empty() && m_hidden[size_t(row) * size_t(m_filledCols) + size_t(column)];
}

void JLCellGrid::hide(int row, int column)
{
    if (!holds(row, column))
        return;
    const auto r = cells.find(row);
    if (r != cells.end()) {
        const auto c = r->second.find(column);
        if (c != r->second.end()) {
            c->second->visible = false;
            return;
        }
    }
    if (m_hidden.empty())
        m_hidden.resize(size_t(m_filledRows) * size_t(m_filledCols));
    m_hidden[size_t(row) * size_t(m_filledCols) + size_t(column)] = true;
}

qint64 JLCellGrid::cellCount() const
{
    return qint64(m_filledRows) * m_filledCols;
}

qint64 JLCellGrid::storedCellCount() const
{
    qint64 count = 0;
    for (const auto &row : cells)
        count += qint64(row.second.size());
    return count;
}
