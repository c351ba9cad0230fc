#include "JLPatchbayProperties.h"

JLPatchbayProperties::JLPatchbayProperties() = default;

JLPatchbayProperties::~JLPatchbayProperties()
{
    // Cells go first, notes before the label grid, then the grids themselves.
    for (JLCellGrid *grid : grids())
        grid->clearCells();
}

qint64 JLPatchbayProperties::labelGridRowCount() const
{
    return (qint64(rowSplitInto) + 1) * qint64(rowsCount) - 1;
}

QList<JLCellGrid *> JLPatchbayProperties::grids() const
{
    QList<JLCellGrid *> list;
    for (JLCellGrid *grid : {bottomNotes.get(), topNotes.get(), leftNotes.get(), rightNotes.get(), labelGrid.get()}) {
        if (grid)
            list.append(grid);
    }
    return list;
}
