// The label grid document: cells and their positions, merged cells, the
// grid's default style, each cell's format, text and picture bodies, and the
// repair of the doubly encoded text of older files.

#include "JLRenderTestSupport.h"

#include "JLGridReader.h"
#include "JLPatchbay.h"
#include "JLPatchbayProperties.h"

#include <QBuffer>
#include <QImage>
#include <QTest>

namespace {

// Cell fields by name, so one table can cover every format attribute.
QVariant cellField(const JLGridCell &cell, const QString &field)
{
    // Each name reads one member or one font property of the cell. "textColorValid" turns an
    // unparsable colour into a plain bool that a table row can compare. "weight" converts
    // QFont::Weight to int, so rows can expect plain numbers such as 700 and 400. A name not
    // listed here returns a message naming it, and a failed QCOMPARE prints that message.
    if (field == QLatin1String("autoFitText"))
        return cell.autoFitText;
    if (field == QLatin1String("wordWrap"))
        return cell.wordWrap;
    if (field == QLatin1String("textColor"))
        return cell.textColor;
    if (field == QLatin1String("textColorValid"))
        return cell.textColor.isValid();
    if (field == QLatin1String("backgroundColor"))
        return cell.backgroundColor;
    if (field == QLatin1String("family"))
        return cell.font.family();
    if (field == QLatin1String("pointSize"))
        return cell.font.pointSizeF();
    if (field == QLatin1String("weight"))
        return int(cell.font.weight());
    if (field == QLatin1String("italic"))
        return cell.font.italic();
    if (field == QLatin1String("underline"))
        return cell.font.underline();
    if (field == QLatin1String("strikeOut"))
        return cell.font.strikeOut();
    if (field == QLatin1String("bracketLine"))
        return cell.bracketLine;
    if (field == QLatin1String("bracketLineStyle"))
        return cell.bracketLineStyle;
    return QStringLiteral("unknown field %1").arg(field);
}

// The colours, body type and font are compared with a freshly constructed cell, so the label
// defaults are not written out here. The spans, visibility and flags are compared with literal
// values. The body must be an invalid QVariant: an empty string would already count as a changed
// cell.
bool isDefaultCell(const JLGridCell &cell)
{
    const JLGridCell fresh;
    return cell.rowSpan == 1 && cell.colSpan == 1 && cell.visible && cell.textColor == fresh.textColor
        && cell.backgroundColor == fresh.backgroundColor && cell.bodyType == fresh.bodyType && !cell.body.isValid()
        && cell.font == fresh.font && !cell.wordWrap && !cell.bracketLine && cell.bracketLineStyle == 0
        && !cell.autoFitText;
}

// The picture is 4 × 3 pixels, opaque green except for one half-transparent red pixel at (3, 2). A
// round trip through PNG must therefore keep both the alpha channel and the exact position of that
// pixel for pictureCells to compare equal.
QImage samplePicture()
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(qRgb(10, 200, 30));
    image.setPixel(3, 2, qRgba(255, 0, 0, 100));
    return image;
}

// Encodes the picture as PNG in memory and returns the Base64 text. Base64 uses only ASCII
// characters, so fromLatin1 is exact, and the result can go straight into the text of a cell
// element.
QString pngBase64(const QImage &image)
{
    QBuffer buffer;
    // The buffer must be open for writing before QImage::save can write into its internal byte
    // array.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(buffer.data().toBase64());
}

} // namespace

// Each test writes a small grid document, loads it as the label grid of the one project through
// JLTest::loadLabelGrid, and reads back the cells and the border maps. The helpers below only wrap
// the given XML in the <cells> and <grid> elements and pass a file version along.
class TestLabelGrid : public QObject
{
    Q_OBJECT

private:
    // initTestCase passes this folder to JLTest::isolateUserFolders. As a member it stays in place
    // until every test has run.
    QTemporaryDir m_home;
    std::unique_ptr<JLApplicationContext> m_context;
    // Passed by reference to every load. The grid pointer that a load returns is read only within
    // the test that made it.
    std::unique_ptr<JLJackloomProject> m_project;

    // The label grid of a panel with 2 socket rows of 2 text lines and 4
    // sockets: 5 rows × 4 columns. gridText is the whole grid document.
    const JLCellGrid *loadGridText(const QString &gridText, const QString &version = QStringLiteral("3.0"))
    {
        // The version is handed to the loader as the file's version.
        // textIsRepairedOnlyBeforeTheGridFormat shows that it decides whether text is repaired;
        // the default of 3.0 means no repair.
        return JLTest::loadLabelGrid(m_project, *m_context, gridText, version);
    }

    const JLCellGrid *loadGrid(const QString &gridContent, const QString &version = QStringLiteral("3.0"))
    {
        return loadGridText(QStringLiteral("<grid>%1</grid>").arg(gridContent), version);
    }

    const JLGridCell *loadCell(const QString &cellXml, const QString &version = QStringLiteral("3.0"))
    {
        // A cell element without row or col lands at (0, 0), as cellIsReadAtItsPosition shows, so
        // the one or more <cell> elements given here all describe that cell. If the grid fails to
        // load, this returns null, and QVERIFY(cell) fails instead of dereferencing it.
        const JLCellGrid *grid = loadGrid(QStringLiteral("<cells>%1</cells>").arg(cellXml), version);
        return grid ? grid->cellAt(0, 0) : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // The user folders are redirected before the context is made, so the context never sees
        // the real home folder.
        JLTest::isolateUserFolders(m_home);
        m_context = JLTest::makeContext();
    }

    // --- positions and spans ---

    void cellIsReadAtItsPosition()
    {
        // The &amp; entity must reach the body as a single "&". The second cell has no row
        // attribute and must land in row 0 at its column.
        const JLCellGrid *grid = loadGrid(QStringLiteral(
            "<cells><cell row=\"3\" col=\"2\">Send &amp; Return</cell><cell col=\"1\">no row</cell></cells>"));
        QVERIFY(grid);
        QCOMPARE(grid->cellAt(3, 2)->body.toString(), QStringLiteral("Send & Return"));
        QCOMPARE(grid->cellAt(0, 1)->body.toString(), QStringLiteral("no row"));
        // Cells that no element names, here (0, 0) and (2, 3), must stay exactly as constructed.
        QVERIFY(isDefaultCell(*grid->cellAt(0, 0)));
        QVERIFY(isDefaultCell(*grid->cellAt(2, 3)));
    }

    void cellOutsideTheGridChangesNothing_data()
    {
        QTest::addColumn<QString>("position");
        // The grid is 5 rows by 4 columns, so row 5 and col 4 are the first indices past its end.
        // -1 checks that negative numbers are refused as well, rather than wrapping around.
        QTest::newRow("row 99") << "row=\"99\" col=\"0\"";
        QTest::newRow("row = rows") << "row=\"5\" col=\"0\"";
        QTest::newRow("col = cols") << "row=\"0\" col=\"4\"";
        QTest::newRow("negative") << "row=\"-1\" col=\"0\"";
    }

    void cellOutsideTheGridChangesNothing()
    {
        QFETCH(QString, position);
        // The misplaced cell also carries large spans and a background colour. The test checks
        // that none of it reaches any cell, and that its spans create no border entry either.
        const JLCellGrid *grid = loadGrid(
            QStringLiteral("<cells><cell %1 rowspan=\"9\" colspan=\"9\">X<style bgcolor=\"red\"/></cell></cells>")
                .arg(position));
        QVERIFY(grid);
        // Bounds come from the grid rather than from 5 and 4, so every cell the loader built is
        // checked.
        for (int r = 0; r < grid->rows; ++r) {
            for (int c = 0; c < grid->cols; ++c)
                QVERIFY(isDefaultCell(*grid->cellAt(r, c)));
        }
        // The border maps must be empty, not merely filled with hidden entries.
        QVERIFY(grid->hBorders.isEmpty());
        QVERIFY(grid->vBorders.isEmpty());
    }

    void mergedCellHidesWhatItCovers()
    {
        // (0,1) is read first and keeps its own text, but the span covers it.
        const JLCellGrid *grid = loadGrid(QStringLiteral(
            "<cells><cell row=\"0\" col=\"1\">own</cell><cell row=\"0\" col=\"0\" colspan=\"3\">wide</cell></cells>"));
        QVERIFY(grid);
        // The anchor cell alone keeps the span and stays visible. It lies at (0, 0) although it is
        // listed second.
        const JLGridCell *wide = grid->cellAt(0, 0);
        QCOMPARE(wide->body.toString(), QStringLiteral("wide"));
        QCOMPARE(wide->colSpan, 3);
        QVERIFY(wide->visible);
        // Covering only hides a cell; its own text stays stored.
        QCOMPARE(grid->cellAt(0, 1)->body.toString(), QStringLiteral("own"));
        QVERIFY(!grid->cellAt(0, 1)->visible);
        QVERIFY(!grid->cellAt(0, 2)->visible);
        QVERIFY(grid->cellAt(0, 3)->visible);
        QVERIFY(grid->cellAt(1, 0)->visible);
        // No line is drawn inside the merged cell.
        QCOMPARE(grid->vBorders.value(0).keys(), QList<int>({1, 2}));
        QVERIFY(!grid->vBorders.value(0).value(1).visible);
        QVERIFY(!grid->vBorders.value(0).value(2).visible);
        // A span of a single row adds no horizontal entries.
        QVERIFY(grid->hBorders.isEmpty());
    }

    void coveredCellStaysHiddenWhenListedLater()
    {
        // Row 1's two-row span covers (2, 0). The later cell there keeps its text but must stay
        // hidden, so the order in which cells are listed does not undo covering.
        const JLCellGrid *grid = loadGrid(QStringLiteral(
            "<cells><cell row=\"1\" col=\"0\" rowspan=\"2\">tall</cell><cell row=\"2\" col=\"0\">late</cell></cells>"));
        QVERIFY(grid);
        QCOMPARE(grid->cellAt(2, 0)->body.toString(), QStringLiteral("late"));
        QVERIFY(!grid->cellAt(2, 0)->visible);
    }

    // Borders named by the document are hidden inside a merged cell wherever
    // the border part stands; the outline of the merged cell keeps its lines.
    void spanOverridesBordersInsideTheMergedCell()
    {
        const JLCellGrid *grid = loadGrid(QStringLiteral(
            "<cells><cell row=\"1\" col=\"1\" rowspan=\"2\" colspan=\"2\">block</cell></cells>"
            "<h-borders><h-border row=\"1\" col=\"0\" cols=\"4\"/><h-border row=\"2\" col=\"0\" cols=\"4\"/>"
            "<h-border row=\"3\" col=\"0\" cols=\"4\"/></h-borders>"
            "<v-borders><v-border row=\"0\" rows=\"5\" col=\"1\"/><v-border row=\"0\" rows=\"5\" col=\"2\"/>"
            "<v-border row=\"0\" rows=\"5\" col=\"3\"/></v-borders>"));
        QVERIFY(grid);
        for (int c = 0; c < 4; ++c) {
            const bool inside = c == 1 || c == 2;
            QCOMPARE(grid->hBorders[2][c].visible, !inside);
            QVERIFY(grid->hBorders[1][c].visible);
            QVERIFY(grid->hBorders[3][c].visible);
        }
        for (int r = 0; r < 5; ++r) {
            const bool inside = r == 1 || r == 2;
            QCOMPARE(grid->vBorders[r][2].visible, !inside);
            QVERIFY(grid->vBorders[r][1].visible);
            QVERIFY(grid->vBorders[r][3].visible);
        }
        // The three covered cells are hidden; the anchor (1, 1) is the only one of the four that
        // shows.
        QVERIFY(!grid->cellAt(1, 2)->visible);
        QVERIFY(!grid->cellAt(2, 1)->visible);
        QVERIFY(!grid->cellAt(2, 2)->visible);
    }

    void spansPastTheGridCoverOnlyExistingCells()
    {
        // (4, 3) is the bottom-right cell, and its span of 3 would reach rows 5 and 6, which do
        // not exist. The colspan of 9 at (0, 1) would reach column 9 of a 4-column grid.
        const JLCellGrid *grid = loadGrid(QStringLiteral(
            "<cells><cell row=\"4\" col=\"3\" rowspan=\"3\">end</cell><cell row=\"0\" col=\"1\" colspan=\"9\">w</cell>"
            "</cells>"));
        QVERIFY(grid);
        // The spans are stored as written, not clipped to the grid. Only the covering is limited
        // to cells that exist.
        QCOMPARE(grid->cellAt(4, 3)->rowSpan, 3);
        QVERIFY(grid->cellAt(4, 3)->visible);
        // (3, 3) lies above the anchor, so a span running downward does not cover it.
        QVERIFY(grid->cellAt(3, 3)->visible);
        QCOMPARE(grid->cellAt(0, 1)->colSpan, 9);
        QVERIFY(!grid->cellAt(0, 2)->visible);
        QVERIFY(!grid->cellAt(0, 3)->visible);
        QVERIFY(grid->cellAt(1, 1)->visible);
        // The grid's outer edges under an overflowing cell lie inside it too.
        QVERIFY(grid->hBorders.value(5).contains(3));
        QVERIFY(!grid->hBorders.value(5).value(3).visible);
        for (int line : {2, 3, 4}) {
            QVERIFY(grid->vBorders.value(0).contains(line));
            QVERIFY(!grid->vBorders.value(0).value(line).visible);
        }
    }

    void hiddenCellsDoNotMergeBorders()
    {
        // (0,1) is covered by (0,0), so its own span does not clear line 2.
        const JLCellGrid *grid =
            loadGrid(QStringLiteral("<cells><cell row=\"0\" col=\"0\" colspan=\"2\">a</cell><cell row=\"0\" col=\"1\" "
                                    "colspan=\"2\">b</cell></cells>"
                                    "<v-borders><v-border row=\"0\" rows=\"1\" col=\"2\"/></v-borders>"));
        QVERIFY(grid);
        QVERIFY(!grid->cellAt(0, 1)->visible);
        QVERIFY(grid->vBorders[0][2].visible);
        QVERIFY(!grid->vBorders[0][1].visible);
    }

    // --- the grid's default style ---

    void gridStyleAppliesToCellsListedAfterIt_data()
    {
        // Each row gives one grid-level <style> element and the family, size and text colour
        // expected of a cell listed after it.
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("pointSize");
        QTest::addColumn<QColor>("color");
        QTest::newRow("family, size and colour") << "<style font=\"Verdana\" font-size=\"10\" color=\"#0000ff\"/>"
                                                 << "Verdana" << 10.0 << QColor(Qt::blue);
        // Here the style names no font. The row expects the cell after it to get Arial at 8
        // points, so the font-size of 14 is not applied either.
        QTest::newRow("no font: the default label font") << "<style font-size=\"14\"/>"
                                                         << "Arial" << 8.0 << QColor(Qt::black);
        // When a family is given with a size that is missing, zero or not a number, the expected
        // size is 12 points. That is not the 8 points of the label default.
        QTest::newRow("no size") << "<style font=\"Verdana\"/>"
                                 << "Verdana" << 12.0 << QColor(Qt::black);
        QTest::newRow("zero size") << "<style font=\"Verdana\" font-size=\"0\"/>"
                                   << "Verdana" << 12.0 << QColor(Qt::black);
        QTest::newRow("size not a number") << "<style font=\"Verdana\" font-size=\"big\"/>"
                                           << "Verdana" << 12.0 << QColor(Qt::black);
        // "green" is the named colour (0, 128, 0), not (0, 255, 0).
        QTest::newRow("colour by keyword") << "<style font=\"Verdana\" font-size=\"9\" color=\"green\"/>"
                                           << "Verdana" << 9.0 << QColor(0, 128, 0);
    }

    void gridStyleAppliesToCellsListedAfterIt()
    {
        QFETCH(QString, style);
        QFETCH(QString, family);
        QFETCH(double, pointSize);
        QFETCH(QColor, color);
        // The style stands between two <cells> blocks as a direct child of <grid>. Cell (0, 0) is
        // read before it and cell (1, 0) after it.
        const JLCellGrid *grid = loadGrid(QStringLiteral("<cells><cell row=\"0\" col=\"0\">before</cell></cells>%1"
                                                         "<cells><cell row=\"1\" col=\"0\">after</cell></cells>")
                                              .arg(style));
        QVERIFY(grid);
        const JLGridCell *after = grid->cellAt(1, 0);
        QCOMPARE(after->font.family(), family);
        QCOMPARE(after->font.pointSizeF(), pointSize);
        QCOMPARE(after->textColor, color);
        // No row sets a background, so the white background must survive every grid style.
        QCOMPARE(after->backgroundColor, QColor(Qt::white));
        // Cells listed before the style, and cells not listed, keep the label default.
        for (const JLGridCell *cell : {grid->cellAt(0, 0), grid->cellAt(2, 2)}) {
            // The label default is Calibri at 8 points in black; the rows above expect other
            // families and sizes after the style.
            QCOMPARE(cell->font.family(), QStringLiteral("Calibri"));
            QCOMPARE(cell->font.pointSizeF(), 8.0);
            QCOMPARE(cell->textColor, QColor(Qt::black));
        }
    }

    void cellListedAgainStartsFromTheGridDefault()
    {
        // Neither cell has a position, so both target (0, 0). The second replaces the first
        // completely instead of merging with it: its text "two" together with the default white
        // background, black text and 8 points shows that the first cell's style is gone.
        const JLCellGrid *grid = loadGrid(QStringLiteral(
            "<cells><cell>one<style bgcolor=\"red\" color=\"blue\" font-size=\"11\"/></cell><cell>two</cell></cells>"));
        QVERIFY(grid);
        const JLGridCell *cell = grid->cellAt(0, 0);
        QCOMPARE(cell->body.toString(), QStringLiteral("two"));
        QCOMPARE(cell->backgroundColor, QColor(Qt::white));
        QCOMPARE(cell->textColor, QColor(Qt::black));
        QCOMPARE(cell->font.pointSizeF(), 8.0);
    }

    // --- cell formats ---

    void cellStyle_data()
    {
        // Each row puts one or more <style> elements inside cell (0, 0) and names the single
        // field, read through cellField, that the row checks.
        QTest::addColumn<QString>("styles");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("expected");

        QTest::newRow("autoFitText") << "<style autoFitText=\"true\"/>"
                                     << "autoFitText" << QVariant(true);
        // Boolean attributes are matched case-sensitively, and only the exact value "true" counts.
        // "True", "TRUE" and "yes" all leave the flag off, as the rows below for bold and italic
        // show.
        QTest::newRow("autoFitText True") << "<style autoFitText=\"True\"/>"
                                          << "autoFitText" << QVariant(false);
        QTest::newRow("word-break") << "<style text-wrap=\"word-break\"/>"
                                    << "wordWrap" << QVariant(true);
        QTest::newRow("other wrap") << "<style text-wrap=\"normal\"/>"
                                    << "wordWrap" << QVariant(false);
        QTest::newRow("rgb colour") << "<style color=\"#ff0000\"/>"
                                    << "textColor" << QVariant(QColor(255, 0, 0));
        // Eight hexadecimal digits are read with the alpha first: 0x80 gives alpha 128 on opaque
        // red.
        QTest::newRow("alpha first") << "<style color=\"#80ff0000\"/>"
                                     << "textColor" << QVariant(QColor(255, 0, 0, 128));
        // In the three-digit form each digit is doubled, so "#0f0" means #00ff00.
        QTest::newRow("short colour") << "<style color=\"#0f0\"/>"
                                      << "textColor" << QVariant(QColor(0, 255, 0));
        QTest::newRow("colour keyword") << "<style color=\"navy\"/>"
                                        << "textColor" << QVariant(QColor(0, 0, 128));
        // An unparsable colour leaves an invalid QColor, so the row checks validity rather than a
        // colour value.
        QTest::newRow("bad colour") << "<style color=\"reddish\"/>"
                                    << "textColorValid" << QVariant(false);
        QTest::newRow("background") << "<style bgcolor=\"#ffff00\"/>"
                                    << "backgroundColor" << QVariant(QColor(255, 255, 0));
        QTest::newRow("family") << "<style font=\"Carlito\"/>"
                                << "family" << QVariant(QStringLiteral("Carlito"));
        QTest::newRow("fractional size") << "<style font-size=\"7.5\"/>"
                                         << "pointSize" << QVariant(7.5);
        // Within a cell, a size that is zero, negative or not a number leaves the previous size,
        // here the label default of 8 points.
        QTest::newRow("zero size kept") << "<style font-size=\"0\"/>"
                                        << "pointSize" << QVariant(8.0);
        QTest::newRow("negative size kept") << "<style font-size=\"-3\"/>"
                                            << "pointSize" << QVariant(8.0);
        QTest::newRow("size not a number") << "<style font-size=\"large\"/>"
                                           << "pointSize" << QVariant(8.0);
        // Found by fuzzing: such a size overflowed the rounding of a missing family.
        QTest::newRow("absurd size kept") << "<style font=\"No Such Family\" font-size=\"1e300\"/>"
                                          << "pointSize" << QVariant(8.0);
        QTest::newRow("infinite size kept") << "<style font-size=\"inf\"/>"
                                            << "pointSize" << QVariant(8.0);
        // 700 and 400 are the integer values of QFont::Bold and QFont::Normal.
        QTest::newRow("bold") << "<style bold=\"true\"/>"
                              << "weight" << QVariant(700);
        QTest::newRow("bold TRUE") << "<style bold=\"TRUE\"/>"
                                   << "weight" << QVariant(400);
        // Several <style> elements in one cell apply in order. Bold and italic carry over when a
        // later style leaves them out, but bracketLine and its style return to off and 0, as the
        // last two rows show.
        QTest::newRow("bold carried to the next style") << "<style bold=\"true\"/><style/>"
                                                        << "weight" << QVariant(700);
        QTest::newRow("bold switched off") << "<style bold=\"true\"/><style bold=\"false\"/>"
                                           << "weight" << QVariant(400);
        QTest::newRow("italic") << "<style italic=\"true\"/>"
                                << "italic" << QVariant(true);
        QTest::newRow("italic yes") << "<style italic=\"yes\"/>"
                                    << "italic" << QVariant(false);
        QTest::newRow("italic kept when absent") << "<style italic=\"true\"/><style/>"
                                                 << "italic" << QVariant(true);
        QTest::newRow("underline") << "<style underline=\"true\"/>"
                                   << "underline" << QVariant(true);
        QTest::newRow("strikethrough") << "<style strikethrough=\"true\"/>"
                                       << "strikeOut" << QVariant(true);
        QTest::newRow("bracket line") << "<style bracketLine=\"true\"/>"
                                      << "bracketLine" << QVariant(true);
        // A bracket line with no style name gets style 1.
        QTest::newRow("bracket line gets straight style") << "<style bracketLine=\"true\"/>"
                                                          << "bracketLineStyle" << QVariant(1);
        // Style names are matched ignoring case, unlike the boolean values: "BracketLineUpDown"
        // gives 2 and the all-lowercase last name gives 10.
        QTest::newRow("bracket style in mixed case")
            << "<style bracketLine=\"true\" bracketLineStyle=\"BracketLineUpDown\"/>"
            << "bracketLineStyle" << QVariant(2);
        QTest::newRow("last bracket style")
            << "<style bracketLine=\"true\" bracketLineStyle=\"bracketlinestraightupdown\"/>"
            << "bracketLineStyle" << QVariant(10);
        // An unknown style name leaves 0, not the 1 that a bracket line without a name gets.
        QTest::newRow("unknown bracket style leaves it") << "<style bracketLine=\"true\" bracketLineStyle=\"zigzag\"/>"
                                                         << "bracketLineStyle" << QVariant(0);
        // A style name is stored even when bracketLine is not set.
        QTest::newRow("style without bracket line") << "<style bracketLineStyle=\"bracketlinedown\"/>"
                                                    << "bracketLineStyle" << QVariant(4);
        QTest::newRow("bracket line reset by a later style") << "<style bracketLine=\"true\"/><style/>"
                                                             << "bracketLine" << QVariant(false);
        QTest::newRow("bracket style reset by a later style") << "<style bracketLine=\"true\"/><style/>"
                                                              << "bracketLineStyle" << QVariant(0);
    }

    void cellStyle()
    {
        QFETCH(QString, styles);
        QFETCH(QString, field);
        QFETCH(QVariant, expected);
        // The style elements follow the text "x" inside the cell, so the body and the styles are
        // read from the same element.
        const JLGridCell *cell = loadCell(QStringLiteral("<cell row=\"0\" col=\"0\">x%1</cell>").arg(styles));
        QVERIFY(cell);
        // The types must match as well as the values: weights are ints, sizes are doubles and
        // colours are QColors, as cellField returns them.
        QCOMPARE(cellField(*cell, field), expected);
    }

    // A family this system lacks is replaced by the toolkit's substitute at a
    // whole point size; installed families (Calibri through its metric twin)
    // keep their fractional sizes.
    void missingFamiliesAreSubstituted_data()
    {
        // Each row gives the family and size written in the document and the family and point size
        // the cell must end up with.
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("expectedFamily");
        QTest::addColumn<double>("expectedSize");
        QTest::newRow("Calibri keeps 7.5") << "Calibri"
                                           << "7.5"
                                           << "Calibri" << 7.5;
        QTest::newRow("Arial keeps 9.5") << "Arial"
                                         << "9.5"
                                         << "Arial" << 9.5;
        // The expected family comes from QFont::substitute at run time, because the substitute
        // depends on the system's font setup. The size rounds to whole points: 7.5 gives 8 and 7.4
        // gives 7.
        QTest::newRow("missing family 7.5") << "NoSuchFamilyXyz"
                                            << "7.5" << QFont::substitute("NoSuchFamilyXyz") << 8.0;
        QTest::newRow("missing family 7.4") << "NoSuchFamilyXyz"
                                            << "7.4" << QFont::substitute("NoSuchFamilyXyz") << 7.0;
        // The family name is matched case-sensitively, so "calibri" counts as missing and is
        // rounded like one.
        QTest::newRow("case differs") << "calibri"
                                      << "7.5" << QFont::substitute("calibri") << 8.0;
    }

    void missingFamiliesAreSubstituted()
    {
        QFETCH(QString, family);
        QFETCH(QString, size);
        QFETCH(QString, expectedFamily);
        QFETCH(double, expectedSize);
        // All four style flags are set together with the family, so the substitution must carry
        // them over to the replacement font.
        const JLGridCell *cell = loadCell(
            QStringLiteral("<cell>x<style font=\"%1\" font-size=\"%2\" bold=\"true\" italic=\"true\" underline=\"true\""
                           " strikethrough=\"true\"/></cell>")
                .arg(family, size));
        QVERIFY(cell);
        QCOMPARE(cell->font.family(), expectedFamily);
        QCOMPARE(cell->font.pointSizeF(), expectedSize);
        QCOMPARE(cell->font.weight(), QFont::Bold);
        QVERIFY(cell->font.italic());
        QVERIFY(cell->font.underline());
        QVERIFY(cell->font.strikeOut());
    }

    // --- bodies ---

    void bodyTypes_data()
    {
        // Each row gives the attributes of a cell whose text is "Tx", the bodyType expected and
        // the body expected, where an invalid QVariant means no body.
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("bodyType");
        QTest::addColumn<QVariant>("body");
        // With no attributes the body type is "text", and the body is the element's text as a
        // string.
        QTest::newRow("none") << ""
                              << "text" << QVariant(QStringLiteral("Tx"));
        QTest::newRow("older format CellBody") << "format=\"CellBody\""
                                               << "text" << QVariant(QStringLiteral("Tx"));
        QTest::newRow("body-type CellBody") << "body-type=\"CellBody\""
                                            << "text" << QVariant(QStringLiteral("Tx"));
        // An empty body-type still takes precedence over the older format attribute, so it is the
        // attribute's presence that decides, not its value.
        QTest::newRow("body-type wins over format") << "body-type=\"\" format=\"ImageCell\""
                                                    << "text" << QVariant(QStringLiteral("Tx"));
        // An unknown type keeps its name as the body type but gets no body at all.
        QTest::newRow("unknown type has no body") << "body-type=\"Chart\""
                                                  << "Chart" << QVariant();
        // "Tx" is not a picture, so the body is a QImage, but a null one.
        QTest::newRow("undecodable picture") << "body-type=\"ImageCell\""
                                             << "ImageCell" << QVariant(QImage());
    }

    void bodyTypes()
    {
        QFETCH(QString, attributes);
        QFETCH(QString, bodyType);
        QFETCH(QVariant, body);
        const JLGridCell *cell = loadCell(QStringLiteral("<cell %1>Tx</cell>").arg(attributes));
        QVERIFY(cell);
        QCOMPARE(cell->bodyType, bodyType);
        // The metatypes are compared first, so an invalid body and an empty string, or a null
        // image and no body, cannot pass for each other.
        QCOMPARE(cell->body.metaType(), body.metaType());
        // A null image is checked with isNull rather than by comparing variants.
        if (body.typeId() == QMetaType::QImage)
            QVERIFY(cell->body.value<QImage>().isNull());
        else
            QCOMPARE(cell->body, body);
    }

    void pictureCells_data()
    {
        QTest::addColumn<QString>("prefix");
        // The picture is accepted both after a data-URL prefix and as bare Base64.
        QTest::newRow("data URL") << "data:image/png;base64,";
        QTest::newRow("bare Base64") << "";
    }

    void pictureCells()
    {
        QFETCH(QString, prefix);
        const JLGridCell *cell = loadCell(
            QStringLiteral("<cell body-type=\"ImageCell\">%1%2</cell>").arg(prefix, pngBase64(samplePicture())));
        QVERIFY(cell);
        QCOMPARE(cell->bodyType, QStringLiteral("ImageCell"));
        // The decoded picture may come back in another pixel format, so it is converted to ARGB32
        // first. The comparison is then pixel-exact, including the one half-transparent pixel.
        QCOMPARE(cell->body.value<QImage>().convertToFormat(QImage::Format_ARGB32), samplePicture());
    }

    void documentsThatAreNotGridsLeaveDefaults_data()
    {
        QTest::addColumn<QString>("text");
        // Blank text, plain text, XML cut off before its end, a root other than <grid>, and a grid
        // with no content all still give a grid, with every cell left as constructed.
        QTest::newRow("white space") << "  \n\t ";
        QTest::newRow("not XML") << "row 0: Mic 1";
        // The cell "A" is complete before the document breaks off, yet it must not be applied
        // either.
        QTest::newRow("unclosed") << "<grid><cells><cell>A</cell>";
        QTest::newRow("other root") << "<table><cells><cell>A</cell></cells></table>";
        QTest::newRow("empty grid") << "<grid/>";
    }

    void documentsThatAreNotGridsLeaveDefaults()
    {
        QFETCH(QString, text);
        const JLCellGrid *grid = loadGridText(text);
        QVERIFY(grid);
        for (int r = 0; r < grid->rows; ++r) {
            for (int c = 0; c < grid->cols; ++c)
                QVERIFY(isDefaultCell(*grid->cellAt(r, c)));
        }
    }

    void surroundingWhiteSpaceIsIgnored()
    {
        // The newlines and spaces around the root element must not stop the document from being
        // read.
        const JLCellGrid *grid = loadGridText(QStringLiteral("\n   <grid><cells><cell>A</cell></cells></grid>\n  "));
        QVERIFY(grid);
        QCOMPARE(grid->cellAt(0, 0)->body.toString(), QStringLiteral("A"));
    }

    // --- text of files before the grid format version ---

    void repairDoubleEncodedText_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("repaired");
        // Each row gives stored text and the repair expected of it. Text that cannot be read as
        // UTF-8 bytes comes back unchanged.
        QTest::newRow("ascii") << "Mic 1"
                               << "Mic 1";
        // é is the UTF-8 bytes C3 A9; read one character per byte they become "Ã©". The repair
        // turns each character back into its byte and decodes the bytes as UTF-8.
        QTest::newRow("accent") << QString::fromUtf8("Caf\u00c3\u00a9") << QString::fromUtf8("Caf\u00e9");
        // ’ is the three UTF-8 bytes E2 80 99. In the code page, 80 and 99 are shown as € and ™,
        // so those characters must map back to their bytes as well.
        QTest::newRow("quote via code page")
            << QString::fromUtf8("It\u00e2\u20ac\u2122s") << QString::fromUtf8("It\u2019s");
        // U+0081 stands for a byte the code page leaves undefined. It is taken as byte 0x81, so C3
        // 81 decodes to Á.
        QTest::newRow("undefined code page byte") << QString::fromUtf8("\u00c3\u0081") << QString::fromUtf8("\u00c1");
        // A lone é, the byte E9, does not start a complete UTF-8 sequence here, so the text stays
        // as stored.
        QTest::newRow("single accent is not UTF-8") << QString::fromUtf8("Caf\u00e9") << QString::fromUtf8("Caf\u00e9");
        QTest::newRow("cut sequence") << QString::fromUtf8("\u00c3") << QString::fromUtf8("\u00c3");
        // Ω has no byte in the code page, so the whole text is left alone, including the "Ã©" that
        // on its own would be repaired.
        QTest::newRow("outside the code page")
            << QString::fromUtf8("\u00c3\u00a9 \u03a9") << QString::fromUtf8("\u00c3\u00a9 \u03a9");
        QTest::newRow("empty") << ""
                               << "";
    }

    void repairDoubleEncodedText()
    {
        QFETCH(QString, stored);
        QFETCH(QString, repaired);
        // The repair is a static function of JLGridReader, checked here without loading a grid.
        QCOMPARE(JLGridReader::repairDoubleEncodedText(stored), repaired);
    }

    void textIsRepairedOnlyBeforeTheGridFormat_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("repaired");
        // Files older than 2.5, or with no version at all, are repaired. 2.4.9 is still below 2.5,
        // and 2.5beta counts as 2.5.
        QTest::newRow("2.4") << "2.4" << true;
        QTest::newRow("2.4.9") << "2.4.9" << true;
        QTest::newRow("no version") << "" << true;
        QTest::newRow("2.5") << "2.5" << false;
        QTest::newRow("2.5beta") << "2.5beta" << false;
        QTest::newRow("3.0") << "3.0" << false;
    }

    void textIsRepairedOnlyBeforeTheGridFormat()
    {
        QFETCH(QString, version);
        QFETCH(bool, repaired);
        // Repaired, "CaÃ±Ã³n" becomes "Cañón", because each of the two letter pairs holds a
        // two-byte UTF-8 sequence.
        const QString stored = QString::fromUtf8("Ca\u00c3\u00b1\u00c3\u00b3n");
        // The second cell, in row 1, has the unknown type Chart. Repair must not give it a body,
        // even though its element holds text.
        const JLCellGrid *grid = loadGrid(
            QStringLiteral("<cells><cell>%1</cell><cell row=\"1\" body-type=\"Chart\">%1</cell></cells>").arg(stored),
            version);
        QVERIFY(grid);
        QCOMPARE(grid->cellAt(0, 0)->body.toString(), repaired ? QString::fromUtf8("Ca\u00f1\u00f3n") : stored);
        QVERIFY(!grid->cellAt(1, 0)->body.isValid());
    }
};

QTEST_MAIN(TestLabelGrid)
#include "tst_labelgrid.moc"
