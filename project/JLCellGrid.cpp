#include "JLCellGrid.h"

void JLCellGrid::fill()
{
    cells.clear();
    if (rows <= 0 || cols <= 0)
        return;
    for (int r = 0; r < rows; ++r) {
        Row &row = cells[r];
        for (int c = 0; c < cols; ++c)
            row[c] = std::make_unique<JLGridCell>();
    }
}

JLGridCell *JLCellGrid::cellAt(int row, int column) const
{
    const auto r = cells.find(row);
    if (r == cells.end())
        return nullptr;
    const auto c = r->second.find(column);
    return c == r->second.end() ? nullptr : c->second.get();
}

qint64 JLCellGrid::cellCount() const
{
    qint64 count = 0;
    for (const auto &row : cells)
        count += qint64(row.second.size());
    return count;
}
