/*
 * Derives from a patchbay's properties record the millimetre room that a drawing gives each grid's
 * cells, and answers the size a spanned cell may take, which the grid reader uses to bound decoded
 * pictures.
 */
#include "JLGridRoom.h"

#include "JLPatchbayProperties.h"

#include <cmath>

namespace {

// Negative, infinite or unreadable measures from a file give no room.
double roomOf(double mm)
{
    return std::isfinite(mm) && mm > 0 ? mm : 0.0;
}

} // namespace

QSizeF JLGridRoom::cellSizeMm(int column, int rowSpan, int colSpan) const
{
    if (column < 0 || column >= columnWidthsMm.size() || rowSpan < 1)
        return QSizeF();
    double width = 0;
    // Columns past the last are dropped, and a span below one counts as one: column 3 with colSpan
    // 4 in a 5-column list sums widths 3 and 4 only.
    const qsizetype last = qMin<qint64>(columnWidthsMm.size(), qint64(column) + qMax(colSpan, 1));
    for (qsizetype c = column; c < last; ++c)
        width += columnWidthsMm.at(c);
    const double height = rowSpan * lineHeightMm;
    if (!(width > 0) || !(height > 0))
        return QSizeF();
    return QSizeF(width, height);
}

JLGridRoom JLGridRoom::labelLines(const JLPatchbayProperties &record)
{
    JLGridRoom room;
    room.columnWidthsMm.reserve(record.cellDetails.size());
    for (const JLCellDetails &column : record.cellDetails)
        room.columnWidthsMm.append(roomOf(column.widthMm));
    // Without text lines the strips have no labels, and the notes no lines.
    if (record.rowSplitInto > 0)
        room.lineHeightMm = roomOf(record.mmLabelHoleHeight / record.rowSplitInto);
    return room;
}

JLGridRoom JLGridRoom::sideColumn(const JLPatchbayProperties &record, double padMm)
{
    JLGridRoom room = labelLines(record);
    // Keeps the label line height but replaces every column with the one pad.
    room.columnWidthsMm = {roomOf(padMm)};
    return room;
}
