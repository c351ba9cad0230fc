#pragma once

#include "JLGridBorder.h"
#include "JLGridCell.h"

#include <QMap>

#include <map>
#include <memory>
#include <vector>

// A grid of formatted cells with its border segments: the label grid of a
// patchbay, or one of its four notes areas. Owned by the patchbay's
// properties record; owns its cells.
//
// Once filled, every position inside the grid holds a cell, but only the
// cells a file wrote to are stored: a position that nothing was written to
// reads as the one fresh cell and costs nothing, so a large panel with few
// labels, or a file that claims a large panel, takes memory in proportion
// to what it says rather than to its size.
//
// Horizontal lines are numbered 0 to rows (line r is the top edge of row r),
// vertical lines 0 to cols (line c is the left edge of column c).
class JLCellGrid
{
public:
    using Row = std::map<int, std::unique_ptr<JLGridCell>>;
    using BorderLine = QMap<int, JLGridBorder>;

    JLCellGrid() = default;
    JLCellGrid(const JLCellGrid &) = delete;
    JLCellGrid &operator=(const JLCellGrid &) = delete;

    int rows = 0;
    int cols = 0;
    // The cells written to, by row and column. Mutable because a position is
    // given a cell of its own only when it is first asked for to be changed.
    mutable std::map<int, Row> cells;
    QMap<int, BorderLine> vBorders; // row → line → segment
    QMap<int, BorderLine> hBorders; // line → column → segment

    // Makes every position inside rows × cols hold a fresh cell, replacing
    // what was there. A size of zero or less gives no cells.
    void fill();
    // Destroys every cell; no position holds one any more.
    void clearCells();
    // The cell at a position, to be changed: a position that holds the
    // fresh cell is given a copy of its own first. Null where there is none.
    // The readers build cells through it; drawings and exports read with
    // cell(), which never stores anything.
    JLGridCell *cellAt(int row, int column) const;
    // The cell at a position as it reads, stored or fresh; null where there
    // is none.
    const JLGridCell *cell(int row, int column) const;
    // Hides the cell at a position, as another cell's span over it does. A
    // position nothing was written to keeps no cell of its own for it: one
    // bit says it is hidden.
    void hide(int row, int column);
    // Positions that hold a cell: the whole grid once filled.
    qint64 cellCount() const;
    // Cells stored apart from the fresh one.
    qint64 storedCellCount() const;

private:
    bool holds(int row, int column) const;
    // Whether a position without a cell of its own was hidden.
    bool isHiddenFresh(int row, int column) const;

    // The size the grid was filled at; later changes to rows and cols do
    // not add or remove cells, as they never did.
    int m_filledRows = 0;
    int m_filledCols = 0;
    // Hidden positions without a cell of their own, row by row; empty until
    // the first is hidden.
    std::vector<bool> m_hidden;
};
