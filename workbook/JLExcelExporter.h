#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class JLCellGrid;
class JLPatchbay;
class JLProgress;
class JLXlsxWriter;
struct JLGridCell;
struct JLXlsxFormat;

// What an Excel export did. error is set when no file was written (the
// export was abandoned or the file could not be saved); warnings name the
// grids that were left incomplete in a workbook that was still written;
// notes name what was left out as the drawing leaves it out (a merged cell
// overlapping an earlier one), in a workbook that is complete. Each text is
// meant to be shown on its own.
struct JLExcelExportResult
{
    bool written = false;
    QString error;
    QStringList warnings;
    QStringList notes;
};

// Writes the label texts of patchbays into an Excel workbook, one sheet per
// patchbay, copying the five grids of text cells with their spans, fonts,
// wrapping, fills, borders and pictures. Holds no state and uses no widget,
// so the main window and the command line run the very same export.
class JLExcelExporter
{
    // Its texts are the DialogProjectPreview's: they are shown there.
    Q_DECLARE_TR_FUNCTIONS(DialogProjectPreview)

public:
    // Exports the patchbays in list order to path. showNotes adds the top and
    // bottom notes and moves the labels down to make room for them. A grid
    // that cannot be written is a warning and skipped; with
    // incompleteIsFailure nothing is written then, and an older file stays.
    // Each patchbay is a step of progress, and saving the file one more; an
    // export the progress stops writes nothing and has no error.
    static JLExcelExportResult exportPatchbays(const QList<const JLPatchbay *> &patchbays, bool showNotes,
                                               const QString &path, bool incompleteIsFailure = false,
                                               JLProgress *progress = nullptr);

    // "<orderNumber> - <name>" with every run of characters that sheet names
    // cannot hold (and commas), and apostrophes at either end, replaced by
    // one "_".
    static QString sheetName(int orderNumber, const QString &name);
    // The names the sheets get, valid and unique whatever the patchbays are
    // called: the first of equal names that fit is kept as it is, longer
    // ones are shortened to fit, and copies get "~2", "~3", ...
    static QStringList sheetNames(const QStringList &fullNames);

    // The look of the sheet cell for grid position (row, column): centred,
    // the cell's font, wrapping and fill, and the grid's border segments
    // around the position.
    static JLXlsxFormat cellFormat(const JLCellGrid &grid, const JLGridCell &cell, int row, int column);

private:
    static void exportPatchbay(JLXlsxWriter &writer, const JLPatchbay &patchbay, bool showNotes, const QString &sheet,
                               JLExcelExportResult &result);
    static void exportGrid(JLXlsxWriter &writer, const JLCellGrid *grid, qint64 startRow, qint64 startColumn,
                           const QString &sheet, JLExcelExportResult &result);
};
