// The Excel export: where each grid lands on the sheet, merged spans,
// fonts, fills and borders, pictures, sheet names and their shortening, the
// messages of skipped grids and abandoned exports, and the workbook writer
// beneath it. Every workbook is read back by openpyxl, a reader that shares
// no code with the writer.

#include "JLProjectTestSupport.h"
#include "JLTestSupport.h"

#include "JLExcelExporter.h"
#include "JLPatchbay.h"
#include "JLPatchbayProperties.h"
#include "JLXlsxWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <cmath>
#include <vector>

namespace {

// Dumps a workbook as JSON: per sheet its name, every cell with a value or a
// style (value, type, font, alignment, fill, borders), the merged ranges and
// the pictures with their anchor, size on the sheet and pixel size.
const char kReaderScript[] = R"PY(
import io, json, sys
import openpyxl
from openpyxl.utils import get_column_letter
from PIL import Image as PILImage

def color(c):
    return "none" if c is None else c.rgb if c.type == "rgb" else c.type

book = openpyxl.load_workbook(sys.argv[1])
sheets = []
for ws in book.worksheets:
    cells = {}
    for row in ws.iter_rows():
        for c in row:
            if type(c).__name__ == "MergedCell" or (c.value is None and not c.has_style):
                continue
            f, a, b = c.font, c.alignment, c.border
            cell = {
                "value": None if c.value is None else str(c.value),
                "type": c.data_type,
                "font.name": f.name, "font.sz": "%g" % f.sz if f.sz else "none",
                "font.b": str(bool(f.b)), "font.i": str(bool(f.i)), "font.u": str(f.u),
                "font.strike": str(bool(f.strike)), "font.color": color(f.color),
                "halign": str(a.horizontal), "valign": str(a.vertical), "wrap": str(bool(a.wrap_text)),
                "fill.type": str(c.fill.fill_type), "fill.rgb": color(c.fill.fgColor),
            }
            for side in ("top", "bottom", "left", "right"):
                cell[side + ".style"], cell[side + ".color"] = str(getattr(b, side).style), color(getattr(b, side).color)
            cells[c.coordinate] = cell
    images = []
    for img in ws._images:
        start = img.anchor._from
        ext = img.anchor.pic.spPr.xfrm.ext
        pixels = PILImage.open(io.BytesIO(img._data()))
        images.append({
            "cell": get_column_letter(start.col + 1) + str(start.row + 1),
            "offset": "%d,%d" % (start.colOff, start.rowOff),
            "size": "%dx%d" % (round(ext.width / 9525), round(ext.height / 9525)),
            "pixels": "%dx%d" % pixels.size,
        })
    sheets.append({"name": ws.title, "cells": cells,
                   "merges": sorted(str(r) for r in ws.merged_cells.ranges), "images": images})
print(json.dumps({"sheets": sheets}))
)PY";

// The enumerators index kTags, so both lists must keep the same order. sizedGrid writes kTags[tag]
// into every cell, and valuesTagged and the placement expectations match on those words.
enum GridTag { Top, Left, Label, Right, Bottom };
const char *const kTags[] = {"top", "left", "label", "right", "bottom"};

// Replaces whatever grid the slot held with a new one of rows by cols. The sizes are set before
// fill(), and only then does the loop reach each position through cellAt. For example, the label
// grid's cell at row 4, column 23 gets the text "label 4,23".
void sizedGrid(std::unique_ptr<JLCellGrid> &slot, int rows, int cols, GridTag tag)
{
    slot = std::make_unique<JLCellGrid>();
    slot->rows = rows;
    slot->cols = cols;
    slot->fill();
    // Every cell names its grid and position, so a sheet cell shows where it
    // came from.
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c)
            slot->cellAt(r, c)->body = QStringLiteral("%1 %2,%3").arg(QLatin1String(kTags[tag])).arg(r).arg(c);
    }
}

// Builds one segment for a grid's hBorders or vBorders table. In cellFormatsAreExported a visible
// solid segment of width 1 reads back as thin and one of width 2 as medium. A width of 1.5, a
// dash-dot pen or visible set to false reads back as no border at all.
JLGridBorder segment(int penStyle, double width, const QColor &color, bool visible = true)
{
    JLGridBorder border;
    border.visible = visible;
    border.penStyle = penStyle;
    border.width = width;
    border.color = color;
    return border;
}

using Sheet = QJsonObject;

// Each step of the chain yields an empty object or an undefined value when its key is missing. So
// a cell absent from the dump, a cell dumped with a null value and a cell holding empty text all
// give an empty QString. Tests that must tell an absent cell apart use cellField or look the key
// up directly.
QString cellValue(const Sheet &sheet, const QString &ref)
{
    return sheet.value(QLatin1String("cells"))
        .toObject()
        .value(ref)
        .toObject()
        .value(QLatin1String("value"))
        .toString();
}

// Unlike cellValue, a missing cell yields a "<no cell REF>" marker rather than an empty string. A
// comparison against an expected field such as "None" or "False" then fails and names the
// reference instead of passing by chance. Field names are the reader script's keys, such as
// "fill.rgb" or "top.style".
QString cellField(const Sheet &sheet, const QString &ref, const QString &field)
{
    const QJsonObject cell = sheet.value(QLatin1String("cells")).toObject().value(ref).toObject();
    return cell.isEmpty() ? QStringLiteral("<no cell %1>").arg(ref) : cell.value(field).toString();
}

// Keeps the reader's sheet order, so a single comparison checks both the names and their order.
QStringList sheetNamesOf(const QJsonArray &sheets)
{
    QStringList names;
    for (const QJsonValue &sheet : sheets)
        names.append(sheet.toObject().value(QLatin1String("name")).toString());
    return names;
}

// Values of the sheet that start with a grid's tag.
QStringList valuesTagged(const Sheet &sheet, const QString &tag)
{
    QStringList found;
    const QJsonObject cells = sheet.value(QLatin1String("cells")).toObject();
    // Collects the cell references, not the values, whose value starts with the tag and a space;
    // "label 0,0" at C2 adds "C2". The space keeps a tag from matching a longer word. Callers
    // compare only against an empty list, so the key order does not matter.
    for (auto it = cells.begin(); it != cells.end(); ++it) {
        const QString value = it.value().toObject().value(QLatin1String("value")).toString();
        if (value.startsWith(tag + QLatin1Char(' ')))
            found.append(it.key());
    }
    return found;
}

} // namespace

// Each test builds patchbays in memory or through the project reader, exports them into m_out,
// runs the Python reader on the workbook and compares its JSON dump. The writer tests drive
// JLXlsxWriter directly. initTestCase must run before any of them: it redirects the user folders,
// makes the context every patchbay is built with, and finds the interpreter and writes the script
// that readBack runs.
class TestExcelExport : public QObject
{
    Q_OBJECT

private:
    // Home folder that the user folders are redirected into for the whole run.
    QTemporaryDir m_home;
    // Receives every workbook and the reader script; QTemporaryDir removes it with the test
    // object.
    QTemporaryDir m_out;
    // Context each fixture JLPatchbay is constructed with; created in initTestCase.
    std::unique_ptr<JLApplicationContext> m_context;
    // Interpreter that imported both openpyxl and PIL; empty until initTestCase finds one.
    QString m_python;
    QString m_script;
    // Owns every fixture patchbay for the whole run, so the raw pointers given to the exporter
    // stay valid. Nothing is removed between test functions.
    std::vector<std::unique_ptr<JLPatchbay>> m_patchbays;
    // Dump of the one workbook the format rows share; it stays empty until the first
    // cellFormatsAreExported row exports it.
    QJsonArray m_formatSheets;
    // Numbers the files written by exportAndRead, so each export gets its own file.
    int m_exports = 0;

    // A patchbay built the way the project reader sizes it: socketRows rows
    // of linesPerRow text lines, columns label columns, two rows of top and
    // bottom notes and one column of side notes.
    JLPatchbay *makePatchbay(int order, const QString &name, int socketRows = 1, int linesPerRow = 2, int columns = 4,
                             double padLeft = 0, double padRight = 0)
    {
        // Filled field by field the way the project reader would fill it, then passed with the
        // context to the JLPatchbay constructor.
        auto *record = new JLPatchbayProperties;
        record->orderNumber = order;
        record->name = name;
        record->rowsCount = socketRows;
        record->rowSplitInto = linesPerRow;
        record->holesPerRow = columns;
        record->mmLabelStripPadLeft = padLeft;
        record->mmLabelStripPadRight = padRight;
        // One socket detail of width 10 per label column, so the details list is exactly as long
        // as holesPerRow.
        for (int i = 0; i < columns; ++i)
            record->cellDetails.append(JLCellDetails {JLCellDetails::Socket, 10.0f});
        // The label grid's height is taken from the record after rowsCount and rowSplitInto are
        // set. Two socket rows of two lines give 5 rows, one of them the line between the socket
        // rows. The side notes grids below take that same height.
        const int rows = int(record->labelGridRowCount());
        sizedGrid(record->labelGrid, rows, columns, Label);
        // Top and bottom notes always have two rows and the label grid's width. Side notes are one
        // column wide. All four grids are built whether or not the export shows them.
        sizedGrid(record->topNotes, 2, columns, Top);
        sizedGrid(record->bottomNotes, 2, columns, Bottom);
        sizedGrid(record->leftNotes, rows, 1, Left);
        sizedGrid(record->rightNotes, rows, 1, Right);
        // Stored before the pointer is returned, so the patchbay outlives every case that holds
        // it.
        m_patchbays.push_back(std::make_unique<JLPatchbay>(m_context.get(), record));
        return m_patchbays.back().get();
    }

    // Cases adjust a fixture's label grid after building it; the model
    // itself hands out read-only records.
    static JLCellGrid &labels(JLPatchbay *patchbay)
    {
        // The record is the one the patchbay reads, so edits made through this reference reach the
        // exporter. They must be made before the export is called.
        return *const_cast<JLPatchbayProperties *>(patchbay->properties())->labelGrid;
    }

    // All output lands in m_out, so removing that folder clears it.
    QString outputPath(const QString &name) const { return m_out.filePath(name); }

    // Every sheet of the workbook at path, as the reader dumped it.
    QJsonArray readBack(const QString &path)
    {
        QProcess reader;
        reader.start(m_python, {m_script, path});
        // Waits up to two minutes. On a timeout or a non-zero exit, for example the script raising
        // on a file openpyxl cannot load, it logs the script's error output and returns an empty
        // array, which the callers' sheet-count checks then fail on.
        if (!reader.waitForFinished(120000) || reader.exitCode() != 0) {
            qWarning() << "reader failed:" << reader.readAllStandardError();
            return {};
        }
        // Only the "sheets" array is kept; output that is not JSON also ends up as an empty array.
        return QJsonDocument::fromJson(reader.readAllStandardOutput())
            .object()
            .value(QLatin1String("sheets"))
            .toArray();
    }

    // Patchbays named by "number|name" entries.
    QList<const JLPatchbay *> patchbaysFrom(const QStringList &entries)
    {
        QList<const JLPatchbay *> list;
        // Each entry is split at its first bar. The part before it is read as the order number, 0
        // if it is not a number. Everything after it, further bars included, is the name;
        // "2|x\*?/:,][y[z" gives order 2 and name "x\*?/:,][y[z".
        for (const QString &entry : entries)
            list.append(
                makePatchbay(entry.section(QLatin1Char('|'), 0, 0).toInt(), entry.section(QLatin1Char('|'), 1)));
        return list;
    }

    // One sheet per patchbay in patchbays, exported and read back.
    QJsonArray exportAndRead(const QList<const JLPatchbay *> &patchbays, bool showNotes = false,
                             QStringList *warnings = nullptr)
    {
        // The counter is advanced before use, so the first file is export-1.xlsx and no export
        // overwrites a workbook from an earlier case.
        const QString path = outputPath(QStringLiteral("export-%1.xlsx").arg(++m_exports));
        const JLExcelExportResult result = JLExcelExporter::exportPatchbays(patchbays, showNotes, path);
        // A false written flag and any error text both count as failure. The empty result then
        // makes the caller's sheet-count comparison fail.
        if (!result.written || !result.error.isEmpty()) {
            qWarning() << "export failed:" << result.error;
            return {};
        }
        // With a warnings pointer the caller checks the warnings itself. Without one, any warning
        // is only logged, and the test goes on to its own checks.
        if (warnings)
            *warnings = result.warnings;
        else if (!result.warnings.isEmpty())
            qWarning() << "unexpected warnings:" << result.warnings;
        return readBack(path);
    }

private slots:
    void initTestCase()
    {
        // Both temporary folders must exist before the user folders are redirected into one and
        // files are written into the other.
        QVERIFY(m_home.isValid());
        QVERIFY(m_out.isValid());
        JLTest::isolateUserFolders(m_home);
        m_context = JLTest::makeContext();
        // Debian's interpreter first: that is where python3-openpyxl lives.
        for (const QString &candidate :
             {QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")}),
              QStandardPaths::findExecutable(QStringLiteral("python3"))}) {
            // findExecutable returns an empty string when it finds nothing. Both lookups may
            // return the same path, which is then simply tried twice.
            if (candidate.isEmpty())
                continue;
            // A candidate is kept only when both imports succeed with exit code 0. A missing
            // module makes python exit with a non-zero code, and the next candidate is tried.
            if (QProcess::execute(candidate, {QStringLiteral("-c"), QStringLiteral("import openpyxl, PIL")}) == 0) {
                m_python = candidate;
                break;
            }
        }
        if (m_python.isEmpty())
            QFAIL("The workbooks are read back with python3-openpyxl and python3-pil; install them.");
        // The script is written once into m_out. The QFile closes when this function returns, so
        // the file is complete before any test runs it.
        m_script = m_out.filePath(QStringLiteral("read_workbook.py"));
        QFile script(m_script);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(kReaderScript);
    }

    // --- placement ---

    void gridsLandInTheirPlaces_data()
    {
        // Each row exports a patchbay named Mains with 2 socket rows of 2 lines, using the row's
        // pads and column count. Without notes the label grid starts at C2: column A and row 1
        // stay empty, column B is kept for left notes, and 24 columns run from C (column 3) to Z
        // (column 26).
        QTest::addColumn<bool>("showNotes");
        QTest::addColumn<double>("padLeft");
        QTest::addColumn<double>("padRight");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("expected"); // "REF=value"
        // References that must be missing from the dump, holding neither a value nor a style.
        QTest::addColumn<QStringList>("empty");
        // Grid tags none of whose cells may appear on the sheet.
        QTest::addColumn<QStringList>("absentGrids");

        // 2 socket rows of 2 text lines: 5 label rows, the middle one the
        // line between the socket rows.
        QTest::newRow("no notes, no pads")
            << false << 0.0 << 0.0 << 24
            << QStringList {"C2=label 0,0", "Z2=label 0,23", "C4=label 2,0", "Z6=label 4,23"}
            << QStringList {"A1", "C1", "B2", "AA2", "C7", "Z7"} << QStringList {"top", "bottom", "left", "right"};
        // With notes, the top notes take rows 2 and 3 and row 4 stays empty. The 5 label rows take
        // rows 5 to 9, row 10 stays empty, and the bottom notes take rows 11 and 12. Column B
        // stays empty because there are no pads.
        QTest::newRow("notes, no pads") << true << 0.0 << 0.0 << 24
                                        << QStringList {"C2=top 0,0",    "Z3=top 1,23",    "C5=label 0,0",
                                                        "Z9=label 4,23", "C11=bottom 0,0", "Z12=bottom 1,23"}
                                        << QStringList {"C1", "C4", "C10", "C13", "B5", "AA5"}
                                        << QStringList {"left", "right"};
        // Pads bring the side notes even without showNotes: left notes in column B, 25 label
        // columns from C to AA, right notes in AB. Top and bottom notes stay off.
        QTest::newRow("pads, no notes, divided row")
            << false << 3.0 << 3.0 << 25 << QStringList {"B2=left 0,0",    "B6=left 4,0",   "C2=label 0,0",
                                                         "AA6=label 4,24", "AB2=right 0,0", "AB6=right 4,0"}
            << QStringList {"A2", "AC2", "B7", "AB7"} << QStringList {"top", "bottom"};
        // With both, the side notes sit only beside the label rows 5 to 9. B2 beside the top
        // notes, and B4 and B10 above and below the side notes, stay empty.
        QTest::newRow("pads and notes") << true << 3.0 << 3.0 << 25
                                        << QStringList {"C2=top 0,0",      "AA3=top 1,24",  "B5=left 0,0",
                                                        "C5=label 0,0",    "AB9=right 4,0", "C11=bottom 0,0",
                                                        "AA12=bottom 1,24"}
                                        << QStringList {"B2", "AB2", "B4", "B10", "B11"} << QStringList {};
        // A pad on one side brings only that side's notes. 0.5 on the left fills column B, while
        // AA, where right notes would follow the 24 columns, stays empty.
        QTest::newRow("left pad only") << false << 0.5 << 0.0 << 24 << QStringList {"B2=left 0,0", "C2=label 0,0"}
                                       << QStringList {"AA2"} << QStringList {"top", "bottom", "right"};
    }

    void gridsLandInTheirPlaces()
    {
        QFETCH(bool, showNotes);
        QFETCH(double, padLeft);
        QFETCH(double, padRight);
        QFETCH(int, columns);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, empty);
        QFETCH(QStringList, absentGrids);

        // Two socket rows of two lines each give the 5 label rows every data row assumes.
        JLPatchbay *patchbay = makePatchbay(1, QStringLiteral("Mains"), 2, 2, columns, padLeft, padRight);
        const QJsonArray sheets = exportAndRead({patchbay}, showNotes);
        QCOMPARE(sheets.size(), 1);
        const Sheet sheet = sheets.first().toObject();
        // Sheets are named "order - name".
        QCOMPARE(sheet.value(QLatin1String("name")).toString(), QStringLiteral("1 - Mains"));
        for (const QString &pair : expected) {
            const QString ref = pair.section(QLatin1Char('='), 0, 0);
            QCOMPARE(cellValue(sheet, ref), pair.section(QLatin1Char('='), 1));
        }
        // Checked with isUndefined rather than cellValue: the cell must be missing from the dump
        // altogether, which the reader allows only for cells with neither a value nor a style.
        for (const QString &ref : empty)
            QVERIFY2(sheet.value(QLatin1String("cells")).toObject().value(ref).isUndefined(), qPrintable(ref));
        for (const QString &tag : absentGrids)
            QCOMPARE(valuesTagged(sheet, tag), QStringList());
    }

    // --- spans ---

    void spansAreMerged_data()
    {
        QTest::addColumn<bool>("showNotes");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("rowSpan");
        QTest::addColumn<int>("colSpan");
        QTest::addColumn<QVariant>("body");
        QTest::addColumn<QString>("ref");
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("type");

        // Grid positions map to sheet cells as in the placement cases. Label row 0, column 4 is
        // G2, and a span of two columns makes G2:H2.
        QTest::newRow("two columns") << false << 0 << 4 << 1 << 2 << QVariant("wide") << "G2"
                                     << "G2:H2"
                                     << "s";
        // With notes the label grid starts at row 5, so label row 1 is C6 and a span of two rows
        // reaches C7.
        QTest::newRow("two rows below notes") << true << 1 << 0 << 2 << 1 << QVariant("tall") << "C6"
                                              << "C6:C7"
                                              << "s";
        // Row 1, column 1 is D3. Two rows by three columns end at F4, and the integer body keeps
        // the number type n.
        QTest::newRow("block keeps a number") << false << 1 << 1 << 2 << 3 << QVariant(42) << "D3"
                                              << "D3:F4"
                                              << "n";
        // A span reaching past its grid covers only the grid's own cells.
        QTest::newRow("cut at the grid's end") << false << 4 << 22 << 3 << 5 << QVariant("end") << "Y6"
                                               << "Y6:Z6"
                                               << "s";
    }

    void spansAreMerged()
    {
        QFETCH(bool, showNotes);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, rowSpan);
        QFETCH(int, colSpan);
        QFETCH(QVariant, body);
        QFETCH(QString, ref);
        QFETCH(QString, range);
        QFETCH(QString, type);

        // The grid has 24 columns and 5 label rows, covering C2:Z6. The cut case starts at Y6 (row
        // 4, column 22), so its 3 rows shrink to 1 and its 5 columns to 2, giving Y6:Z6.
        JLPatchbay *patchbay = makePatchbay(1, QStringLiteral("Spans"), 2, 2, 24);
        JLGridCell *cell = labels(patchbay).cellAt(row, column);
        // The span is set only on the grid cell where it starts. The background colour shows
        // whether that anchor keeps its format after the merge.
        cell->rowSpan = rowSpan;
        cell->colSpan = colSpan;
        cell->body = body;
        cell->backgroundColor = QColor(0x33, 0x66, 0x99);
        const QJsonArray sheets = exportAndRead({patchbay}, showNotes);
        QCOMPARE(sheets.size(), 1);
        const Sheet sheet = sheets.first().toObject();
        // Only this one cell spans, so the merge list must hold exactly its range.
        QCOMPARE(sheet.value(QLatin1String("merges")).toVariant().toStringList(), QStringList {range});
        // Merging must not blank what the spanning cell holds.
        QCOMPARE(cellValue(sheet, ref), body.toString());
        QCOMPARE(cellField(sheet, ref, QStringLiteral("type")), type);
        QCOMPARE(cellField(sheet, ref, QStringLiteral("fill.rgb")), QStringLiteral("FF336699"));
    }

    // --- formats ---

    void cellFormatsAreExported_data()
    {
        // Each row reads one field of one cell from a single export shared by all rows.
        QTest::addColumn<QString>("ref");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");

        // C2 is a fresh cell: white, Calibri 8, no wrap.
        QTest::newRow("white is filled") << "C2"
                                         << "fill.type"
                                         << "solid";
        QTest::newRow("white fill colour") << "C2"
                                           << "fill.rgb"
                                           << "FFFFFFFF";
        QTest::newRow("default family") << "C2"
                                        << "font.name"
                                        << "Calibri";
        QTest::newRow("default size") << "C2"
                                      << "font.sz"
                                      << "8";
        QTest::newRow("centred across") << "C2"
                                        << "halign"
                                        << "center";
        QTest::newRow("centred down") << "C2"
                                      << "valign"
                                      << "center";
        QTest::newRow("no wrap") << "C2"
                                 << "wrap"
                                 << "False";
        QTest::newRow("not bold") << "C2"
                                  << "font.b"
                                  << "False";
        // D2 carries every font attribute.
        QTest::newRow("family") << "D2"
                                << "font.name"
                                << "DejaVu Sans";
        QTest::newRow("fractional size") << "D2"
                                         << "font.sz"
                                         << "12.5";
        QTest::newRow("bold") << "D2"
                              << "font.b"
                              << "True";
        QTest::newRow("italic") << "D2"
                                << "font.i"
                                << "True";
        QTest::newRow("underline") << "D2"
                                   << "font.u"
                                   << "single";
        QTest::newRow("strike-out") << "D2"
                                    << "font.strike"
                                    << "True";
        QTest::newRow("wrap") << "D2"
                              << "wrap"
                              << "True";
        QTest::newRow("fill colour") << "D2"
                                     << "fill.rgb"
                                     << "FFFFCC00";
        // Every cell's text colour is its font colour, black included.
        QTest::newRow("red text") << "E2"
                                  << "font.color"
                                  << "FFFF0000";
        QTest::newRow("black text") << "C2"
                                    << "font.color"
                                    << "FF000000";
        QTest::newRow("white text on black") << "F2"
                                             << "font.color"
                                             << "FFFFFFFF";
        QTest::newRow("black fill") << "F2"
                                    << "fill.rgb"
                                    << "FF000000";
        // D3 is surrounded by one segment of each kind.
        QTest::newRow("thin") << "D3"
                              << "top.style"
                              << "thin";
        QTest::newRow("thin colour") << "D3"
                                     << "top.color"
                                     << "FFFF0000";
        QTest::newRow("medium") << "D3"
                                << "bottom.style"
                                << "medium";
        QTest::newRow("black border") << "D3"
                                      << "bottom.color"
                                      << "FF000000";
        QTest::newRow("dashed") << "D3"
                                << "left.style"
                                << "dashed";
        QTest::newRow("dotted") << "D3"
                                << "right.style"
                                << "dotted";
        QTest::newRow("dotted colour") << "D3"
                                       << "right.color"
                                       << "FF00AA00";
        QTest::newRow("shared segment") << "E3"
                                        << "left.style"
                                        << "dotted";
        QTest::newRow("segment below") << "D4"
                                       << "top.style"
                                       << "medium";
        // C4's segments are all of kinds a sheet cannot show.
        QTest::newRow("hidden") << "C4"
                                << "top.style"
                                << "None";
        QTest::newRow("solid of another width") << "C4"
                                                << "left.style"
                                                << "None";
        QTest::newRow("dash-dot") << "C4"
                                  << "right.style"
                                  << "None";
        QTest::newRow("absent") << "C4"
                                << "bottom.style"
                                << "None";
    }

    void cellFormatsAreExported()
    {
        QFETCH(QString, ref);
        QFETCH(QString, field);
        QFETCH(QString, expected);

        // QTest runs the data rows one after another on the same object, so the first row builds
        // and exports the patchbay and later rows only look up the cached dump. A failed export
        // leaves the cache empty, and the next row tries again.
        if (m_formatSheets.isEmpty()) {
            JLPatchbay *patchbay = makePatchbay(1, QStringLiteral("Formats"), 2, 2, 4);
            JLCellGrid &grid = labels(patchbay);
            // With no notes and no pads, label cell (0,1) lands on D2, (0,2) on E2 and (0,3) on
            // F2.
            JLGridCell *styled = grid.cellAt(0, 1);
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPointSizeF(12.5);
            font.setBold(true);
            font.setItalic(true);
            font.setUnderline(true);
            font.setStrikeOut(true);
            styled->font = font;
            styled->wordWrap = true;
            styled->backgroundColor = QColor(0xFF, 0xCC, 0x00);
            grid.cellAt(0, 2)->textColor = Qt::red;
            grid.cellAt(0, 3)->backgroundColor = Qt::black;
            grid.cellAt(0, 3)->textColor = Qt::white;
            // hBorders is indexed by line, then column, with line i above label row i. So
            // hBorders[1][1] is the top of D3, and hBorders[2][1] lies between D3 and D4, reading
            // back as D3's bottom and D4's top.
            grid.hBorders[1][1] = segment(Qt::SolidLine, 1, Qt::red);
            grid.hBorders[2][1] = segment(Qt::SolidLine, 2, Qt::black);
            // vBorders is indexed by row, then line, with line j left of column j. vBorders[1][1]
            // is D3's left edge, and vBorders[1][2] is the edge D3 shares with E3.
            grid.vBorders[1][1] = segment(Qt::DashLine, 1, Qt::blue);
            grid.vBorders[1][2] = segment(Qt::DotLine, 2, QColor(0x00, 0xAA, 0x00));
            // C4 gets a hidden segment above, a solid one of width 1.5 on its left and a dash-dot
            // one on its right (vBorders[2][1]), none of which reads back as a border. Its bottom
            // has no segment set.
            grid.hBorders[2][0] = segment(Qt::SolidLine, 1, Qt::red, false);
            grid.vBorders[2][0] = segment(Qt::SolidLine, 1.5, Qt::red);
            grid.vBorders[2][1] = segment(Qt::DashDotLine, 1, Qt::red);
            // Exported without notes, so the label grid starts at C2 as the expectations assume.
            m_formatSheets = exportAndRead({patchbay});
            QCOMPARE(m_formatSheets.size(), 1);
        }
        QCOMPARE(cellField(m_formatSheets.first().toObject(), ref, field), expected);
    }

    // --- pictures ---

    void picturesKeepTheirPixelSize_data()
    {
        // 3780 dots per metre is about 96 dpi and 11811 about 300 dpi. The pixel size, not the
        // resolution, must decide the size on the sheet.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("dotsPerMeter");
        QTest::addColumn<QSize>("naturalSize"); // invalid: the image's own

        QTest::newRow("screen resolution") << QSize(30, 20) << 3780 << QSize();
        // The file records 300 dpi; the sheet still shows one pixel per pixel.
        QTest::newRow("print resolution") << QSize(40, 10) << 11811 << QSize();
        QTest::newRow("wide strip") << QSize(1500, 8) << 3780 << QSize();
        // Decoded smaller than it is, for a small label cell.
        QTest::newRow("decoded at a quarter of its size") << QSize(30, 20) << 3780 << QSize(120, 80);
    }

    void picturesKeepTheirPixelSize()
    {
        QFETCH(QSize, size);
        QFETCH(int, dotsPerMeter);
        QFETCH(QSize, naturalSize);

        // A plain-coloured image whose resolution is stored in the image itself, so the export can
        // be seen to ignore it.
        QImage image(size, QImage::Format_ARGB32);
        image.fill(QColor(0x20, 0x80, 0xC0));
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        JLPatchbay *patchbay = makePatchbay(1, QStringLiteral("Pictures"), 2, 2, 4);
        // Label cell (1,2) lands on E3 with no notes and no pads.
        JLGridCell *cell = labels(patchbay).cellAt(1, 2);
        cell->bodyType = QStringLiteral("ImageCell");
        cell->body = image;
        // An invalid size leaves the picture at the image's own size. A valid one is the size it
        // is shown at: 120x80 for the 30x20 image of the last row.
        cell->pictureSize = naturalSize;
        const QJsonArray sheets = exportAndRead({patchbay});
        QCOMPARE(sheets.size(), 1);
        const Sheet sheet = sheets.first().toObject();
        const QJsonArray images = sheet.value(QLatin1String("images")).toArray();
        QCOMPARE(images.size(), 1);
        const QJsonObject picture = images.first().toObject();
        // The reader turns the anchor's extent from EMU into pixels at 9525 per pixel. So the
        // shown size must equal the picture size, while the stored pixels stay at the image's own
        // size.
        const QSize shown = naturalSize.isValid() ? naturalSize : size;
        // Anchored to the cell's top-left corner, with no offset.
        QCOMPARE(picture.value(QLatin1String("cell")).toString(), QStringLiteral("E3"));
        QCOMPARE(picture.value(QLatin1String("offset")).toString(), QStringLiteral("0,0"));
        QCOMPARE(picture.value(QLatin1String("size")).toString(),
                 QStringLiteral("%1x%2").arg(shown.width()).arg(shown.height()));
        QCOMPARE(picture.value(QLatin1String("pixels")).toString(),
                 QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
        // The picture cell gets no text, and its neighbour F3 is written normally.
        QCOMPARE(cellValue(sheet, QStringLiteral("E3")), QString());
        QCOMPARE(cellValue(sheet, QStringLiteral("F3")), QStringLiteral("label 1,3"));
    }

    // A picture the reader left out (beyond its bounds) shows its cell's
    // background, as in the drawing: nothing is inserted and nothing is
    // reported.
    void leftOutPictureShowsItsBackground()
    {
        JLPatchbay *patchbay = makePatchbay(1, QStringLiteral("Pictures"), 2, 2, 4);
        JLGridCell *cell = labels(patchbay).cellAt(1, 2);
        cell->bodyType = QStringLiteral("ImageCell");
        cell->body = QImage();
        // An empty image with a picture size of 30000 by 30000. In faultSkipsTheRestOfItsGrid the
        // empty image has no picture size set, and it does raise a warning.
        cell->pictureSize = QSize(30000, 30000);
        cell->backgroundColor = QColor(0x20, 0x80, 0xC0);
        QStringList warnings;
        const QJsonArray sheets = exportAndRead({patchbay}, false, &warnings);
        // No warning, even though no picture was inserted.
        QCOMPARE(warnings, QStringList());
        QCOMPARE(sheets.size(), 1);
        const Sheet sheet = sheets.first().toObject();
        QVERIFY(sheet.value(QLatin1String("images")).toArray().isEmpty());
        // E3 keeps its background colour as its fill, and F3 shows the rest of the grid was
        // written.
        QCOMPARE(cellField(sheet, QStringLiteral("E3"), QStringLiteral("fill.rgb")), QStringLiteral("FF2080C0"));
        QCOMPARE(cellValue(sheet, QStringLiteral("F3")), QStringLiteral("label 1,3"));
    }

    // --- skipped grids ---

    void faultSkipsTheRestOfItsGrid_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");

        // Each row puts one fault into the first patchbay and expects exactly this warning text.
        QTest::newRow("empty picture") << "picture"
                                       << "Could not insert an image into the Worksheet.";
        QTest::newRow("number without spelling") << "nan"
                                                 << "Could not write data into Worksheet.";
    }

    void faultSkipsTheRestOfItsGrid()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);

        // One socket row of two lines and 4 columns with a right pad of 2. The label grid covers
        // C2:F3 and the right notes fill column G. The second patchbay uses the defaults.
        JLPatchbay *faulty = makePatchbay(1, QStringLiteral("Faulty"), 1, 2, 4, 0, 2.0);
        JLPatchbay *next = makePatchbay(2, QStringLiteral("Next"));
        // Cell (0,1), sheet cell D2, gets the fault: an empty image in a picture cell, or a NaN
        // number.
        JLGridCell *cell = labels(faulty).cellAt(0, 1);
        if (fault == QLatin1String("picture")) {
            cell->bodyType = QStringLiteral("ImageCell");
            cell->body = QImage();
        } else {
            cell->body = std::nan("");
        }
        QStringList warnings;
        const QJsonArray sheets = exportAndRead({faulty, next}, false, &warnings);
        // Exactly one warning, the fault's message; the export itself still succeeds with both
        // sheets.
        QCOMPARE(warnings, QStringList {message});
        QCOMPARE(sheets.size(), 2);
        const Sheet first = sheets.at(0).toObject();
        // The grid is written row by row from the left. C2, before the fault, is kept; E2, after
        // it in the same row, and C3, in the next row, stay empty.
        QCOMPARE(cellValue(first, QStringLiteral("C2")), QStringLiteral("label 0,0"));
        QVERIFY(cellValue(first, QStringLiteral("E2")).isEmpty());
        QVERIFY(cellValue(first, QStringLiteral("C3")).isEmpty());
        // The grids after the faulty one and the next patchbay are complete.
        QCOMPARE(cellValue(first, QStringLiteral("G3")), QStringLiteral("right 1,0"));
        QCOMPARE(cellValue(sheets.at(1).toObject(), QStringLiteral("F3")), QStringLiteral("label 1,3"));
    }

    // A damaged file can give two merged cells over the same positions. The
    // drawing draws the first; the workbook merges the first, leaves the
    // later one unmerged with a note, and writes everything else: one
    // damaged patchbay never stops the export of all.
    void overlappingSpanIsLeftUnmerged()
    {
        JLPatchbay *damaged = makePatchbay(1, QStringLiteral("Damaged"), 1, 2, 4, 0, 2.0);
        JLPatchbay *next = makePatchbay(2, QStringLiteral("Next"));
        // (0,0) spanning two columns covers C2:D2, and (0,1) spanning two columns covers D2:E2;
        // the two share D2.
        labels(damaged).cellAt(0, 0)->colSpan = 2;
        labels(damaged).cellAt(0, 1)->colSpan = 2;
        const QString path = outputPath(QStringLiteral("overlap.xlsx"));
        // Called directly so that result.notes can be checked; exportAndRead passes on only the
        // warnings.
        const JLExcelExportResult result = JLExcelExporter::exportPatchbays({damaged, next}, false, path, true);
        QVERIFY2(result.written, qPrintable(result.error));
        QVERIFY2(result.warnings.isEmpty(), qPrintable(result.warnings.join(QLatin1Char('\n'))));
        // The overlap is reported as one note naming the sheet, not as a warning.
        QCOMPARE(result.notes.size(), 1);
        QVERIFY2(result.notes.first().contains(QStringLiteral("1 - Damaged")), qPrintable(result.notes.first()));
        const QJsonArray sheets = readBack(path);
        QCOMPARE(sheets.size(), 2);
        const Sheet first = sheets.at(0).toObject();
        QCOMPARE(cellValue(first, QStringLiteral("C2")), QStringLiteral("label 0,0"));
        // E2, which the refused span would have covered, holds its own cell's text.
        QCOMPARE(cellValue(first, QStringLiteral("E2")), QStringLiteral("label 0,2"));
        // The second row and the right notes in G3 are complete, so the grid was not cut short
        // after the overlap.
        QCOMPARE(cellValue(first, QStringLiteral("C3")), QStringLiteral("label 1,0"));
        QCOMPARE(cellValue(first, QStringLiteral("G3")), QStringLiteral("right 1,0"));
        QCOMPARE(cellValue(sheets.at(1).toObject(), QStringLiteral("F3")), QStringLiteral("label 1,3"));
    }

    // A text spelling "_xHHHH_" is shown by spreadsheet programs as the
    // character with that code; the writer escapes its underscore, so the
    // text reads back as it was written. Read as such a program reads the
    // file's strings.
    void codeSpellingsReadBackAsWritten()
    {
        // A whole code spelling, two spellings among other words (one with a lowercase x, one with
        // an uppercase X), and near misses: three digits, non-hex letters and a trailing
        // underscore.
        const QStringList texts {QStringLiteral("_x0041_"), QStringLiteral("In _x000D_ and _X263A_ out"),
                                 QStringLiteral("_x004_ _xZZZZ_ plain_")};
        const QString path = outputPath(QStringLiteral("codes.xlsx"));
        // Written straight through JLXlsxWriter into rows 1 to 3 of column A with a default
        // format. write takes the row, then the column, both counted from 1.
        JLXlsxWriter writer(path);
        QVERIFY(writer.addSheet(QStringLiteral("Codes")));
        QVERIFY(writer.selectSheet(QStringLiteral("Codes")));
        for (int i = 0; i < texts.size(); ++i)
            QVERIFY2(writer.write(i + 1, 1, texts.at(i), JLXlsxFormat()), qPrintable(writer.errorString()));
        QVERIFY2(writer.save(), qPrintable(writer.errorString()));

        // The script reads the shared strings straight from the zip, not through openpyxl, and
        // joins each entry's text runs. It then replaces every lowercase _x with four hex digits
        // and an underscore by that character. unicode_escape prints any non-ASCII result as an
        // ASCII escape, so it survives the Latin-1 decoding below.
        const QByteArray script = "import re, sys, zipfile\n"
                                  "import xml.etree.ElementTree as ET\n"
                                  "main = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'\n"
                                  "root = ET.fromstring(zipfile.ZipFile(sys.argv[1]).read('xl/sharedStrings.xml'))\n"
                                  "for si in root.iter(main + 'si'):\n"
                                  "    text = ''.join(t.text or '' for t in si.iter(main + 't'))\n"
                                  "    shown = re.sub(r'_x([0-9A-Fa-f]{4})_', lambda m: chr(int(m.group(1), 16)), "
                                  "text)\n"
                                  "    print(shown.encode('unicode_escape').decode('ascii'))\n";
        QProcess reader;
        // With -c the script text comes first, and the workbook path becomes sys.argv[1].
        reader.start(m_python, {QStringLiteral("-c"), QString::fromLatin1(script), path});
        QVERIFY(reader.waitForFinished(60000));
        QCOMPARE(reader.exitCode(), 0);
        QStringList shown;
        // One line per shared string, compared in the file's order. Empty lines, including the one
        // after the final newline, are dropped.
        for (const QByteArray &line : reader.readAllStandardOutput().split('\n')) {
            if (!line.isEmpty())
                shown << QString::fromLatin1(line);
        }
        QStringList expected;
        // All texts are ASCII, so this round trip leaves them unchanged. A decoded character would
        // appear as an escape in shown but not here.
        for (const QString &text : texts)
            expected << QString::fromLatin1(text.toLatin1());
        QCOMPARE(shown, expected);
    }

    // --- sheets and names ---

    void sheetNames_data()
    {
        QTest::addColumn<QStringList>("patchbays"); // "number|name"
        QTest::addColumn<QStringList>("expected");

        // Each run of characters a sheet name cannot hold, the comma here included, becomes one
        // underscore. "\*?/:,][" between x and y gives a single _, and "A/B: mains" keeps the
        // space after the colon's underscore.
        QTest::newRow("forbidden characters")
            << QStringList {"1|A/B: mains", "2|x\\*?/:,][y[z"} << QStringList {"1 - A_B_ mains", "2 - x_y_z"};
        // "7 - " is 4 characters and the name 27, making exactly 31, the length a sheet name
        // keeps.
        QTest::newRow("31 characters fit")
            << QStringList {"7|Keyboards and synth returns"} << QStringList {"7 - Keyboards and synth returns"};
        // Longer names are cut to 31 characters, such as "1 - Drum room tie lines and ins".
        QTest::newRow("longer ones are cut")
            << QStringList {"1|Drum room tie lines and inserts", "2|Outboard processors and effects returns"}
            << QStringList {"1 - Drum room tie lines and ins", "2 - Outboard processors and eff"};
        // Each repeat is cut to 29 characters and given ~2, ~3 and so on, so it still fits in 31.
        QTest::newRow("cut names stay unique")
            << QStringList {"1|Drum room tie lines and inserts A", "1|Drum room tie lines and inserts B",
                            "1|Drum room tie lines and inserts C"}
            << QStringList {"1 - Drum room tie lines and ins", "1 - Drum room tie lines and i~2",
                            "1 - Drum room tie lines and i~3"};
        // The first name cut to 31 would equal the second, which fits whole. The whole name keeps
        // it, and the cut one takes ~2 although it comes first.
        QTest::newRow("a cut name gives way to a full one")
            << QStringList {"1|Keyboards and synth returns (stage)", "1|Keyboards and synth returns"}
            << QStringList {"1 - Keyboards and synth retur~2", "1 - Keyboards and synth returns"};
        // Cut at 31 this ends in "player'"; the trailing apostrophe is dropped, leaving 30
        // characters.
        QTest::newRow("no apostrophe at the end")
            << QStringList {"3|Keys for the Rhodes player's outputs"} << QStringList {"3 - Keys for the Rhodes player"};
        // Names a workbook cannot hold once made the whole export fail.
        QTest::newRow("apostrophe at the end of a name that fits")
            << QStringList {"1|Rock'", "3|'Quoted'"} << QStringList {"1 - Rock_", "3 - 'Quoted_"};
        // A repeated number and name takes ~2; the different name between them does not change the
        // count.
        QTest::newRow("same number and name")
            << QStringList {"1|Mains", "2|Other", "1|Mains"} << QStringList {"1 - Mains", "2 - Other", "1 - Mains~2"};
        // Matching ignores case, so MAINS and mains clash with Mains and take ~2 and ~3.
        QTest::newRow("names differing in case")
            << QStringList {"1|Mains", "1|MAINS", "1|mains"} << QStringList {"1 - Mains", "1 - MAINS~2", "1 - mains~3"};
        // A literal "Bay~2" already present pushes the second copy of "Bay" on to ~3.
        QTest::newRow("a copy gives way to a name that fits")
            << QStringList {"1|Bay~2", "1|Bay", "1|Bay"} << QStringList {"1 - Bay~2", "1 - Bay", "1 - Bay~3"};
        // Two identical long names: the first is cut to 31 characters, the second to 29 plus ~2.
        QTest::newRow("same long name") << QStringList {"1|Outboard processors and effects returns",
                                                        "1|Outboard processors and effects returns"}
                                        << QStringList {"1 - Outboard processors and eff",
                                                        "1 - Outboard processors and e~2"};
        // The text before the emoji is 30 UTF-16 units and each emoji takes two, so even the first
        // would pass 31. It is dropped whole rather than split.
        QTest::newRow("no half character")
            << QStringList {QStringLiteral("4|Amp returns from the stage\U0001F3B8\U0001F3B8")}
            << QStringList {QStringLiteral("4 - Amp returns from the stage")};
        // A letter and its combining accent are one character to a reader.
        QTest::newRow("no accent cut from its letter")
            << QStringList {QStringLiteral("4|Drum room returns plus cafe\u0301 mics")}
            << QStringList {QStringLiteral("4 - Drum room returns plus caf")};
        // Up to "the" the name is 29 units. The flag is two regional indicators of two units each;
        // keeping only the first would split the flag, so both are dropped.
        QTest::newRow("no flag cut in half")
            << QStringList {QStringLiteral("5|Stage box returns for the\U0001F1EB\U0001F1F7")}
            << QStringList {QStringLiteral("5 - Stage box returns for the")};
    }

    void sheetNames()
    {
        QFETCH(QStringList, patchbays);
        QFETCH(QStringList, expected);

        // In the accent case, "cafe" brings the name to 31 units and the combining accent is the
        // 32nd. Keeping the e without its accent would change the letter, so the e is dropped as
        // well.
        QCOMPARE(sheetNamesOf(exportAndRead(patchbaysFrom(patchbays))), expected);
    }

    // Only the listed patchbays get sheets, in list order; with none the
    // workbook holds only the library's empty default sheet.
    void onlyListedPatchbaysAreExported_data()
    {
        QTest::addColumn<QList<int>>("indexes");
        QTest::addColumn<QStringList>("expected");

        // The patchbays' order numbers come from the project reader, as the "3 - Gamma" name
        // shows.
        QTest::newRow("first and third") << QList<int> {0, 2} << QStringList {"1 - Alpha", "3 - Gamma"};
        // With an empty list the workbook still has one sheet, Sheet1, holding no label values.
        QTest::newRow("none") << QList<int> {} << QStringList {"Sheet1"};
    }

    void onlyListedPatchbaysAreExported()
    {
        QFETCH(QList<int>, indexes);
        QFETCH(QStringList, expected);

        // A minimal patchbay of one row, one line and two holes, with an empty Properties element;
        // it is repeated under three names.
        const QString patchbay = QStringLiteral("<Patchbay PatchName=\"%1\" RowsCount=\"1\" RowSplitInto=\"1\" "
                                                "HolesPerRow=\"2\"><Properties/></Patchbay>");
        QString error;
        const auto project = JLTest::projectFromXml(*m_context,
                                                    JLTest::projectXml(QStringLiteral("3.0"),
                                                                       patchbay.arg(QStringLiteral("Alpha"))
                                                                           + patchbay.arg(QStringLiteral("Beta"))
                                                                           + patchbay.arg(QStringLiteral("Gamma"))),
                                                    &error);
        // error stays a null string when the project parses.
        QVERIFY2(error.isNull(), qPrintable(error));
        QList<const JLPatchbay *> chosen;
        // Indexes select from the project's patchbay list, and the sheets follow this list's
        // order.
        for (int index : indexes)
            chosen.append(project->patchbays().at(index));
        const QJsonArray sheets = exportAndRead(chosen);
        QCOMPARE(sheetNamesOf(sheets), expected);
        if (chosen.isEmpty())
            QVERIFY(valuesTagged(sheets.first().toObject(), QStringLiteral("label")).isEmpty());
    }

    // --- abandoned and failed exports ---

    void unwritablePathIsAnError_data()
    {
        QTest::addColumn<QString>("path");

        QTest::newRow("missing folder") << "missing/out.xlsx";
        QTest::newRow("folder is a file") << "plain-file/out.xlsx";
        QTest::newRow("path is a folder") << "a-folder";
    }

    void unwritablePathIsAnError()
    {
        QFETCH(QString, path);

        // Set up again for every row. The plain file makes "plain-file/out.xlsx" need a folder
        // where a file stands, and "a-folder" names a folder as the output. Opening the file again
        // truncates it, and mkpath succeeds on an existing folder.
        QFile plain(outputPath(QStringLiteral("plain-file")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        QVERIFY(QDir(m_out.path()).mkpath(QStringLiteral("a-folder")));
        const QString target = outputPath(path);
        const JLExcelExportResult result =
            JLExcelExporter::exportPatchbays({makePatchbay(1, QStringLiteral("Mains"))}, false, target);
        QVERIFY(!result.written);
        // The error names the full path the export failed on.
        QVERIFY2(result.error.contains(target), qPrintable(result.error));
        // A folder target is left a folder, and no file appears at any other target.
        QVERIFY(QFileInfo(target).isDir() || !QFile::exists(target));
    }

    // --- the workbook writer ---

    void writerKeepsValueTypes_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("text");

        // The type letters are openpyxl's data types: s for text, n for number, b for a truth
        // value.
        QTest::newRow("text") << QVariant(QStringLiteral("Snare top")) << "s"
                              << "Snare top";
        // Text that starts with = stays text and is not written as a formula.
        QTest::newRow("text like a formula") << QVariant(QStringLiteral("=SUM(A1)")) << "s"
                                             << "=SUM(A1)";
        QTest::newRow("non-Latin text") << QVariant(QStringLiteral("Ударные ∑")) << "s"
                                        << "Ударные ∑";
        QTest::newRow("integer") << QVariant(42) << "n"
                                 << "42";
        QTest::newRow("fraction") << QVariant(2.5) << "n"
                                  << "2.5";
        // The reader prints a truth value as True.
        QTest::newRow("truth value") << QVariant(true) << "b"
                                     << "True";
        // Empty text gives a blank cell, which the reader reports with type n and no value, the
        // same as an invalid QVariant.
        QTest::newRow("empty text") << QVariant(QString()) << "n"
                                    << "";
        QTest::newRow("no value") << QVariant() << "n"
                                  << "";
        // A cell holds at most 32 767 characters: a longer label is cut
        // there rather than failing the workbook, never inside a character.
        QTest::newRow("text longer than a cell holds")
            << QVariant(QString(40000, QLatin1Char('W'))) << "s" << QString(32767, QLatin1Char('W'));
        // The cut counts UTF-8 bytes. 32767 Ws are 32767 bytes, and 16383 Ж take 32766 bytes; one
        // more would need 32768, so the cut falls between whole characters.
        QTest::newRow("two-byte characters past a cell's length")
            << QVariant(QStringLiteral("Ж").repeated(20000)) << "s" << QStringLiteral("Ж").repeated(16383);
    }

    void writerKeepsValueTypes()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, type);
        QFETCH(QString, text);

        const QString path = outputPath(QStringLiteral("values.xlsx"));
        JLXlsxWriter writer(path);
        QVERIFY(writer.addSheet(QStringLiteral("Values")));
        QVERIFY(writer.selectSheet(QStringLiteral("Values")));
        // The fill makes the cell styled, so the reader dumps it even when it holds no value.
        JLXlsxFormat format;
        format.fill = Qt::yellow;
        // B2 is row 2, column 2, both counted from 1.
        QVERIFY2(writer.write(2, 2, value, format), qPrintable(writer.errorString()));
        QVERIFY2(writer.save(), qPrintable(writer.errorString()));
        const QJsonArray sheets = readBack(path);
        QCOMPARE(sheets.size(), 1);
        const Sheet sheet = sheets.first().toObject();
        QCOMPARE(cellValue(sheet, QStringLiteral("B2")), text);
        QCOMPARE(cellField(sheet, QStringLiteral("B2"), QStringLiteral("type")), type);
        // A blank cell still carries its format.
        QCOMPARE(cellField(sheet, QStringLiteral("B2"), QStringLiteral("fill.rgb")), QStringLiteral("FFFFFF00"));
    }

    void writerRefusesWhatWouldDamageTheFile_data()
    {
        QTest::addColumn<QString>("operation");

        QTest::newRow("row 0") << "write row 0";
        QTest::newRow("row past the sheet") << "write row max";
        QTest::newRow("column past the sheet") << "write column max";
        QTest::newRow("picture without pixels") << "null image";
        QTest::newRow("merge of one cell") << "merge single";
        QTest::newRow("overlapping merge") << "merge overlap";
        QTest::newRow("value of no cell type") << "write image value";
        QTest::newRow("unknown sheet") << "select unknown";
        QTest::newRow("sheet name of 32 characters") << "long sheet";
    }

    void writerRefusesWhatWouldDamageTheFile()
    {
        QFETCH(QString, operation);

        const QString path = outputPath(QStringLiteral("refusals.xlsx"));
        JLXlsxWriter writer(path);
        QVERIFY(writer.addSheet(QStringLiteral("Sheet")));
        QVERIFY(writer.selectSheet(QStringLiteral("Sheet")));
        // E5:F6, merged before the refused call; it must survive every refusal.
        QVERIFY(writer.mergeCells(5, 5, 6, 6, {}));
        // Starts as true, so an operation name that matches no branch fails the check below.
        bool done = true;
        // Each row tries one call that must return false. These are: row 0 (rows start at 1), one
        // past kMaxRows or kMaxColumns, an empty image, a one-cell merge, D6:E6 reaching into
        // E5:F6, a QImage as a cell value, a sheet never added, and a 32-character sheet name.
        if (operation == QLatin1String("write row 0"))
            done = writer.write(0, 1, QStringLiteral("x"), {});
        else if (operation == QLatin1String("write row max"))
            done = writer.write(JLXlsxWriter::kMaxRows + 1, 1, QStringLiteral("x"), {});
        else if (operation == QLatin1String("write column max"))
            done = writer.write(1, JLXlsxWriter::kMaxColumns + 1, QStringLiteral("x"), {});
        else if (operation == QLatin1String("null image"))
            done = writer.insertImage(1, 1, QImage());
        else if (operation == QLatin1String("merge single"))
            done = writer.mergeCells(1, 1, 1, 1, {});
        else if (operation == QLatin1String("merge overlap"))
            done = writer.mergeCells(6, 4, 6, 5, {});
        else if (operation == QLatin1String("write image value"))
            done = writer.write(1, 1, QImage(2, 2, QImage::Format_RGB32), {});
        else if (operation == QLatin1String("select unknown"))
            done = writer.selectSheet(QStringLiteral("Other"));
        else if (operation == QLatin1String("long sheet"))
            done = writer.addSheet(QString(32, QLatin1Char('n')));
        QVERIFY(!done);
        // Every refusal must also leave an explanation in errorString.
        QVERIFY(!writer.errorString().isEmpty());
        // The refusal leaves the workbook intact and savable.
        QVERIFY2(writer.save(), qPrintable(writer.errorString()));
        const QJsonArray sheets = readBack(path);
        QCOMPARE(sheets.size(), 1);
        // Only the merge made before the refusal is in the file.
        QCOMPARE(sheets.first().toObject().value(QLatin1String("merges")).toVariant().toStringList(),
                 QStringList {"E5:F6"});
    }

    // Each new range is checked against the ranges already merged on the
    // rows it crosses: refused when it reaches into one of them anywhere,
    // merged when it only touches or passes between them.
    void writerChecksMergesRowByRow_data()
    {
        QTest::addColumn<QRect>("range"); // columns as x, rows as y
        QTest::addColumn<bool>("merged");

        // Already merged: B2:D3, H2:J2 and B6:J6.
        QTest::newRow("between two on the same row") << QRect(QPoint(5, 2), QPoint(7, 2)) << true;
        // Columns 5 to 7 stay clear of columns 4 and 8 on both rows 2 and 3.
        QTest::newRow("touching both ends") << QRect(QPoint(5, 2), QPoint(7, 3)) << true;
        // A4:J5 spans every column but only rows 4 and 5, which hold no merge.
        QTest::newRow("on rows in between") << QRect(QPoint(1, 4), QPoint(10, 5)) << true;
        // A3:B3 ends in B3, inside B2:D3.
        QTest::newRow("ending in the first column of one") << QRect(QPoint(1, 3), QPoint(2, 3)) << false;
        // J2:K2 starts in J2, inside H2:J2.
        QTest::newRow("starting in the last column of one") << QRect(QPoint(10, 2), QPoint(11, 2)) << false;
        // G1:K3 encloses H2:J2 without either of its corners lying in that range.
        QTest::newRow("around one") << QRect(QPoint(7, 1), QPoint(11, 3)) << false;
        // C6:D6 lies wholly inside B6:J6.
        QTest::newRow("inside one") << QRect(QPoint(3, 6), QPoint(4, 6)) << false;
        // E3 is clear of B2:D3, but E6 lies inside B6:J6.
        QTest::newRow("reaching one on its last row only") << QRect(QPoint(5, 3), QPoint(5, 6)) << false;
        // D2:H2 reaches D2 of B2:D3 and H2 of H2:J2.
        QTest::newRow("across two") << QRect(QPoint(4, 2), QPoint(8, 2)) << false;
    }

    void writerChecksMergesRowByRow()
    {
        QFETCH(QRect, range);
        QFETCH(bool, merged);

        const QString path = outputPath(QStringLiteral("merge-index.xlsx"));
        JLXlsxWriter writer(path);
        QVERIFY(writer.addSheet(QStringLiteral("Sheet")));
        QVERIFY(writer.selectSheet(QStringLiteral("Sheet")));
        // mergeCells takes first row, first column, last row and last column, so (2,2,3,4) is
        // B2:D3.
        QVERIFY(writer.mergeCells(2, 2, 3, 4, {}));
        QVERIFY(writer.mergeCells(2, 8, 2, 10, {}));
        QVERIFY(writer.mergeCells(6, 2, 6, 10, {}));
        // QRect's top and bottom are rows and its left and right are columns. Built from two
        // points, both corners are included, so right() and bottom() are the last column and row.
        QCOMPARE(writer.mergeCells(range.top(), range.left(), range.bottom(), range.right(), {}), merged);
        QVERIFY2(writer.save(), qPrintable(writer.errorString()));

        // Gives single letters only, which is enough for the columns up to K used here.
        auto a1 = [](int row, int column) { return QChar(QLatin1Char('A' + column - 1)) + QString::number(row); };
        QStringList expected {QStringLiteral("B2:D3"), QStringLiteral("H2:J2"), QStringLiteral("B6:J6")};
        if (merged)
            expected.append(a1(range.top(), range.left()) + QLatin1Char(':') + a1(range.bottom(), range.right()));
        // The reader sorts the ranges as strings, so the expectation is sorted the same way.
        expected.sort();
        const QJsonArray sheets = readBack(path);
        QCOMPARE(sheets.size(), 1);
        QCOMPARE(sheets.first().toObject().value(QLatin1String("merges")).toVariant().toStringList(), expected);
    }
};

// QTEST_MAIN supplies main. The moc include compiles the slots of this class, which is declared
// only in this file.
QTEST_MAIN(TestExcelExport)
#include "tst_excelexport.moc"
