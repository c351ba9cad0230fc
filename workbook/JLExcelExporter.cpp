#include "JLExcelExporter.h"

#include "JLCellGrid.h"
#include "JLPatchbay.h"
#include "JLPatchbayProperties.h"
#include "JLProgress.h"
#include "JLXlsxWriter.h"

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTextBoundaryFinder>

#include <limits>
#include <vector>

namespace {

// Sheet row 1 and column A stay empty. Without notes the labels start right
// below; with notes, two rows of top notes and one empty row come first.
constexpr qint64 kLabelStartRowWithoutNotes = 1;
constexpr qint64 kLabelStartRowWithNotes = 4;
constexpr qint64 kTopNotesStartRow = 1;
// Column B holds the left notes, the label columns start in column C.
constexpr qint64 kLeftNotesStartColumn = 1;
constexpr qint64 kLabelStartColumn = 2;

// A picture the file has but the reader did not decode, as opposed to one
// whose data is no picture at all.
bool isLeftOutPicture(const JLGridCell &cell)
{
    return cell.pictureSize.isValid() && cell.body.value<QImage>().isNull();
}

int sheetIndex(qint64 index)
{
    // Out-of-range positions stay out of range; the writer refuses them.
    return int(qBound(qint64(std::numeric_limits<int>::min()), index, qint64(std::numeric_limits<int>::max())));
}

JLXlsxFormat::Border toBorder(const JLGridBorder &segment)
{
    JLXlsxFormat::Border border;
    if (!segment.visible)
        return border;
    // Spreadsheets have a few fixed line kinds: the plain line in its normal
    // and bold width, dashes and dots. Any other line is left out rather
    // than shown as something it is not.
    const bool solid = segment.penStyle == Qt::SolidLine;
    if (solid && segment.width == 1.0)
        border.style = JLXlsxFormat::BorderStyle::Thin;
    else if (solid && segment.width == 2.0)
        border.style = JLXlsxFormat::BorderStyle::Medium;
    else if (segment.penStyle == Qt::DashLine)
        border.style = JLXlsxFormat::BorderStyle::Dashed;
    else if (segment.penStyle == Qt::DotLine)
        border.style = JLXlsxFormat::BorderStyle::Dotted;
    if (border.style != JLXlsxFormat::BorderStyle::None)
        border.color = segment.color;
    return border;
}

// The longest start of text of at most length UTF-16 units that ends
// between two characters as a reader sees them (grapheme clusters): never
// inside a pair of surrogates, never between a letter and its combining
// accent or inside an emoji sequence.
QString cut(const QString &text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(length);
    const qsizetype end = finder.isAtBoundary() ? length : finder.toPreviousBoundary();
    return text.left(qMax<qsizetype>(end, 0));
}

} // namespace

QString JLExcelExporter::sheetName(int orderNumber, const QString &name)
{
    static const QRegularExpression forbidden(QStringLiteral("[\\\\*?/:,\\]\\[]+"));
    // A sheet name may hold an apostrophe but neither begin nor end with one.
    static const QRegularExpression edgeApostrophes(QStringLiteral("^'+|'+$"));
    return QStringLiteral("%1 - %2")
        .arg(QString::number(orderNumber), name)
        .replace(forbidden, QStringLiteral("_"))
        .replace(edgeApostrophes, QStringLiteral("_"));
}

QStringList JLExcelExporter::sheetNames(const QStringList &fullNames)
{
    constexpr qsizetype kMax = JLXlsxWriter::kMaxSheetNameLength;
    // Spreadsheet programs compare sheet names without regard to case, and a
    // workbook cannot hold two equal ones. A name that fits is used
    // unchanged the first time it comes, so neither a shortened name nor a
    // later copy may take it, wherever in the list it stands; copies and
    // shortened names that collide get the suffixes "~2", "~3", ...
    QSet<QString> fitting;
    for (const QString &name : fullNames) {
        if (name.size() <= kMax)
            fitting.insert(name.toCaseFolded());
    }
    QSet<QString> used;
    auto isFree = [&](const QString &candidate, bool unchanged) {
        const QString key = candidate.toCaseFolded();
        return !used.contains(key) && (unchanged || !fitting.contains(key));
    };
    QStringList names;
    for (const QString &name : fullNames) {
        const bool fits = name.size() <= kMax;
        QString candidate = fits ? name : cut(name, kMax);
        // A shortened name may not end with an apostrophe either.
        while (candidate.endsWith(QLatin1Char('\'')))
            candidate.chop(1);
        for (int number = 2; !isFree(candidate, fits && candidate == name); ++number) {
            const QString suffix = QStringLiteral("~%1").arg(number);
            candidate = cut(name, kMax - suffix.size()) + suffix;
        }
        used.insert(candidate.toCaseFolded());
        names.append(candidate);
    }
    return names;
}

JLXlsxFormat JLExcelExporter::cellFormat(const JLCellGrid &grid, const JLGridCell &cell, int row, int column)
{
    JLXlsxFormat format;
    format.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    format.fontFamily = cell.font.family();
    format.fontSize = cell.font.pointSizeF();
    format.bold = cell.font.bold();
    format.italic = cell.font.italic();
    format.underline = cell.font.underline();
    format.strikeOut = cell.font.strikeOut();
    format.textWrap = cell.wordWrap;
    // The label's own text colour, black included: white text on a dark
    // fill read as black on dark is no label at all, and a red warning
    // without its red has lost its meaning.
    format.fontColor = cell.textColor;
    // White is filled too: a sheet cell without fill shows the spreadsheet's
    // grid lines, which the label does not have.
    format.fill = cell.backgroundColor;
    format.borders[JLXlsxFormat::Top] = toBorder(grid.hBorders.value(row).value(column));
    format.borders[JLXlsxFormat::Bottom] = toBorder(grid.hBorders.value(row + 1).value(column));
    format.borders[JLXlsxFormat::Left] = toBorder(grid.vBorders.value(row).value(column));
    format.borders[JLXlsxFormat::Right] = toBorder(grid.vBorders.value(row).value(column + 1));
    return format;
}

JLExcelExportResult JLExcelExporter::exportPatchbays(const QList<const JLPatchbay *> &patchbays, bool showNotes,
                                                     const QString &path, bool incompleteIsFailure,
                                                     JLProgress *progress)
{
    JLExcelExportResult result;
    JLXlsxWriter writer(path);
    if (!writer.isOpen()) {
        result.error = writer.errorString();
        return result;
    }
    QList<const JLPatchbay *> exported;
    QStringList fullNames;
    for (const JLPatchbay *patchbay : patchbays) {
        if (!patchbay)
            continue;
        exported.append(patchbay);
        fullNames.append(sheetName(patchbay->orderNumber(), patchbay->name()));
    }
    const QStringList names = sheetNames(fullNames);
    JLProgress::addSteps(progress, exported.size() + 1);
    for (int i = 0; i < exported.size(); ++i) {
        // Without its sheet a patchbay would be missing from the workbook;
        // the export stops rather than write an incomplete file.
        if (!writer.addSheet(names.at(i))) {
            result.error = tr("Could not create Worksheet.");
            return result;
        }
        if (!writer.selectSheet(names.at(i))) {
            result.error = tr("Could not select Worksheet.");
            return result;
        }
        exportPatchbay(writer, *exported.at(i), showNotes, names.at(i), result);
        // Nothing has reached the file yet: stopping leaves no trace.
        if (!JLProgress::advance(progress))
            return result;
    }
    if (incompleteIsFailure && !result.warnings.isEmpty()) {
        result.error = tr("The workbook would be incomplete; %1 was left as it was.").arg(path);
        return result;
    }
    if (!writer.save()) {
        result.error = writer.errorString();
        return result;
    }
    JLProgress::advance(progress);
    result.written = true;
    return result;
}

void JLExcelExporter::exportPatchbay(JLXlsxWriter &writer, const JLPatchbay &patchbay, bool showNotes,
                                     const QString &sheet, JLExcelExportResult &result)
{
    const JLPatchbayProperties &record = *patchbay.properties();
    const qint64 labelColumns = record.cellDetails.size();
    // A panel without socket rows has a negative line count and no rows.
    const qint64 labelRows = record.labelGrid ? qMax(0, record.labelGrid->rows) : 0;
    const qint64 labelStartRow = showNotes ? kLabelStartRowWithNotes : kLabelStartRowWithoutNotes;

    if (showNotes)
        exportGrid(writer, record.topNotes.get(), kTopNotesStartRow, kLabelStartColumn, sheet, result);
    // The side notes only exist on the label strip when it has room for them.
    if (record.mmLabelStripPadLeft > 0)
        exportGrid(writer, record.leftNotes.get(), labelStartRow, kLeftNotesStartColumn, sheet, result);
    exportGrid(writer, record.labelGrid.get(), labelStartRow, kLabelStartColumn, sheet, result);
    if (record.mmLabelStripPadRight > 0)
        exportGrid(writer, record.rightNotes.get(), labelStartRow, kLabelStartColumn + labelColumns, sheet, result);
    if (showNotes)
        exportGrid(writer, record.bottomNotes.get(), labelStartRow + labelRows + 1, kLabelStartColumn, sheet, result);
}

void JLExcelExporter::exportGrid(JLXlsxWriter &writer, const JLCellGrid *grid, qint64 startRow, qint64 startColumn,
                                 const QString &sheet, JLExcelExportResult &result)
{
    if (!grid)
        return;
    QStringList &warnings = result.warnings;
    // The grid positions merged so far. A sheet cannot merge a cell twice,
    // and a damaged file can give two spans over the same positions: the
    // later one is left unmerged, as the drawing draws only the first, and
    // the rest of the grid and the workbook are written. The grid's size
    // is bounded by the reader (kMaxCellsPerPatchbay), and the positions
    // spans cover by its budget of grid steps.
    const qint64 gridRows = qMax(grid->rows, 0);
    const qint64 gridColumns = qMax(grid->cols, 0);
    std::vector<bool> merged(size_t(gridRows * gridColumns), false);
    // A failure leaves the rest of this grid out; the other grids and
    // patchbays still go into the workbook.
    for (int i = 0; i < grid->rows; ++i) {
        for (int j = 0; j < grid->cols; ++j) {
            const JLGridCell *cell = grid->cell(i, j);
            if (!cell)
                continue;
            const JLXlsxFormat format = cellFormat(*grid, *cell, i, j);
            const int row = sheetIndex(startRow + 1 + i);
            const int column = sheetIndex(startColumn + 1 + j);
            if (!cell->bodyType.isPicture()) {
                if (!writer.write(row, column, cell->body, format)) {
                    warnings.append(tr("Could not write data into Worksheet."));
                    return;
                }
            } else if (isLeftOutPicture(*cell)) {
                // Not decoded within the reader's bounds: the cell shows its
                // background, as in the drawing.
                if (!writer.write(row, column, QVariant(), format)) {
                    warnings.append(tr("Could not write data into Worksheet."));
                    return;
                }
            } else if (!writer.insertImage(row, column, qvariant_cast<QImage>(cell->body), cell->pictureSize)) {
                warnings.append(tr("Could not insert an image into the Worksheet."));
                return;
            }
            if (cell->rowSpan <= 1 && cell->colSpan <= 1)
                continue;
            // Spans are kept inside their grid, as the drawing shows them: a
            // span from a damaged file must not merge the neighbouring
            // grids' cells or cover the whole sheet.
            const qint64 endRow = qMin<qint64>(qint64(i) + qMax(cell->rowSpan, 1), grid->rows);
            const qint64 endColumn = qMin<qint64>(qint64(j) + qMax(cell->colSpan, 1), grid->cols);
            const qint64 lastRow = startRow + endRow;
            const qint64 lastColumn = startColumn + endColumn;
            if (lastRow == row && lastColumn == column)
                continue;
            bool overlaps = false;
            for (qint64 r = i; r < endRow && !overlaps; ++r) {
                for (qint64 c = j; c < endColumn && !overlaps; ++c)
                    overlaps = merged[size_t(r * gridColumns + c)];
            }
            if (overlaps) {
                result.notes.append(tr("Sheet %1: the merged cell at row %2, column %3 overlaps an earlier one; "
                                       "it is left unmerged.")
                                        .arg(sheet)
                                        .arg(row)
                                        .arg(column));
                continue;
            }
            for (qint64 r = i; r < endRow; ++r) {
                for (qint64 c = j; c < endColumn; ++c)
                    merged[size_t(r * gridColumns + c)] = true;
            }
            if (!writer.mergeCells(row, column, sheetIndex(lastRow), sheetIndex(lastColumn), format)) {
                warnings.append(tr("Could not merge Worksheet cells."));
                return;
            }
        }
    }
}
