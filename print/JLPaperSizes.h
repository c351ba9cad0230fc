#pragma once

#include <QCoreApplication>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>

// The paper sizes the built-in PDF target offers, and the units in which the
// print dialog shows the size of the page and of its printable area.
//
// The standard list has a fixed order, the order in which the sizes have
// always been offered (A4, ISO B5, Letter, Legal and Executive first), not the
// numeric order of the toolkit's identifiers. Only the identifier of each row
// is used: every size comes from the toolkit's own catalogue, so what is
// offered is exactly what a printer driver is handed.
class JLPaperSizes
{
    // Its texts are the DialogProjectPrint's: they are shown there.
    Q_DECLARE_TR_FUNCTIONS(DialogProjectPrint)

public:
    struct Row
    {
        QPageSize::PageSizeId id;
        const char *mediaKey; // the PPD media key, as the toolkit reports it
    };

    // The 119 rows of the standard list, every identifier exactly once,
    // "Custom" (which has no size) included.
    static const QList<Row> &standardRows();

    // One page size per row, in list order; the "Custom" row gives an invalid
    // page size, which stays in the list.
    static QList<QPageSize> standardPageSizes();

    // The names a paper selector shows for the given sizes: the display name
    // of every valid size, in order. The standard list gives 118 names.
    static QStringList offeredNames(const QList<QPageSize> &sizes);

    // The first valid size whose display name equals name; -1 when none does.
    // A name that occurs twice picks the first, as a selector would.
    static int indexOfName(const QList<QPageSize> &sizes, const QString &name,
                           Qt::CaseSensitivity sensitivity = Qt::CaseSensitive);

    // The standard size of the given display name: an exact match first, then
    // one that differs only in letter case. Invalid when there is none.
    static QPageSize standardSize(const QString &name);

    // Units of the page information, by the index of the unit selector.
    enum Unit { Points = 0, Millimeters = 1, Inches = 2 };
    struct UnitInfo
    {
        const char *text; // the selector's entry, untranslated
        const char *suffix; // follows every figure
        QPageLayout::Unit unit; // in which the page layout is asked
        double factorFromMm; // converts margins entered in millimetres
    };
    // Any index but 1 and 2 counts as points.
    static UnitInfo unitInfo(int index);
    // The selector's entries, translated, by index.
    static QStringList unitNames();

    // "210.00 x 297.00 mm": the full page of the layout in the given unit.
    static QString pageSizeText(const QPageLayout &layout, int unitIndex);
    // The printable area in the given unit. With overridden margins (in
    // millimetres) the area shrinks by them on every side: the printer is
    // then in full-page mode and the program keeps the margins itself.
    static QString printableAreaText(const QPageLayout &layout, int unitIndex, bool overrideMargins,
                                     const QMarginsF &marginsMm);

private:
    static QString sizeText(const QSizeF &size, const char *suffix);
};
