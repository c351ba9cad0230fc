/*
 * Releases a patchbay's grid cells before the grids themselves, maps the file's panel type text to
 * a Kind, and derives the label grid's row count.
 */
#include "JLPatchbayProperties.h"

#include <QHash>

JLPatchbayProperties::JLPatchbayProperties() = default;

JLPatchbayProperties::~JLPatchbayProperties()
{
    // Cells go first, notes before the label grid, then the grids themselves.
    for (JLCellGrid *grid : grids())
        grid->clearCells();
}

qint64 JLPatchbayProperties::labelGridRowCount() const
{
    // Example: rowSplitInto 2 and rowsCount 3 give 3 × 3 − 1 = 8 rows, six text lines and two
    // separators. rowsCount 0 gives −1.
    return (qint64(rowSplitInto) + 1) * qint64(rowsCount) - 1;
}

JLPatchbayProperties::Kind JLPatchbayProperties::kindOf(const QString &type)
{
    static const QHash<QString, Kind> kinds = {
        {QStringLiteral("Bantam"), Bantam},
        {QStringLiteral("Data"), Data},
        {QStringLiteral("Fiber"), Fiber},
        {QStringLiteral("GPO / B Gauge"), GpoBGauge},
        {QStringLiteral("Jack"), Jack},
        {QStringLiteral("Other"), Other},
        {QStringLiteral("Termination Panel"), TerminationPanel},
        {QStringLiteral("Trompeter"), Trompeter},
        {QStringLiteral("MIDI"), Midi},
        {QStringLiteral("Video"), Video},
    };
    // The lookup is exact and case-sensitive, so "jack" or an empty type maps to Other.
    return kinds.value(type, Other);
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
