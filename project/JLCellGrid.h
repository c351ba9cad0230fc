#pragma once

#include "JLGridBorder.h"
#include "JLGridCell.h"

#include <QMap>

#include <map>
#include <memory>

// A grid of formatted cells with its border segments: the label grid of a
// patchbay, or one of its four notes areas. Owned by the patchbay's
// properties record; owns its cells.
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
    std::map<int, Row> cells;
    QMap<int, BorderLine> vBorders; // row → line → segment
    QMap<int, BorderLine> hBorders; // line → column → segment

    // Stores a new default cell at every position inside rows × cols,
    // replacing what was there. A size of zero or less gives no cells.
    void fill();
    // Destroys every cell.
    void clearCells() { cells.clear(); }
    // The cell at a position, or null when there is none.
    JLGridCell *cellAt(int row, int column) const;
    qint64 cellCount() const;
};
