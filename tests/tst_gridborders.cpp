// Border segments of a grid document: which line and which columns or rows
// each "h-border" and "v-border" lands on, their colour, weight and dash,
// and the grey lines that older files stored but never meant to draw.

#include "JLRenderTestSupport.h"

#include "JLPatchbay.h"
#include "JLPatchbayProperties.h"

#include <QPoint>
#include <QTest>

namespace {

// Every stored segment as (line, column) for horizontal or (row, line) for
// vertical borders, in map order.
QList<QPoint> positions(const QMap<int, JLCellGrid::BorderLine> &borders)
{
    // The outer key is the line (horizontal) or the row (vertical), and the inner key is the
    // column or the line. QMap iterates both levels in ascending key order, so the result can be
    // compared directly with expected lists written in ascending order.
    QList<QPoint> result;
    for (auto outer = borders.cbegin(); outer != borders.cend(); ++outer) {
        for (auto inner = outer->cbegin(); inner != outer->cend(); ++inner)
            result << QPoint(outer.key(), inner.key());
    }
    return result;
}

// Builds the expected points that share one outer key. For example, row(3, {0, 1, 2, 3}) gives
// (3,0), (3,1), (3,2), (3,3): one full line across the grid's 4 columns.
QList<QPoint> row(int outer, std::initializer_list<int> inner)
{
    QList<QPoint> result;
    for (int i : inner)
        result << QPoint(outer, i);
    return result;
}

} // namespace

class TestGridBorders : public QObject
{
    Q_OBJECT

private:
    // Declared first, so it is destroyed last, after the context and project that use the folders
    // it isolates.
    QTemporaryDir m_home;
    std::unique_ptr<JLApplicationContext> m_context;
    // Kept as a member and passed to JLTest::loadLabelGrid on each load, so the project outlives
    // the call that returned a pointer into it.
    std::unique_ptr<JLJackloomProject> m_project;

    // The label grid of a panel with 2 socket rows of 2 text lines and 4
    // sockets: 5 rows × 4 columns.
    const JLCellGrid *loadGrid(const QString &gridContent, const QString &version = QStringLiteral("3.0"))
    {
        // The content is wrapped in a grid element. The version defaults to 3.0, which
        // greyBordersOfOlderFiles overrides to reach the older-format rules.
        return JLTest::loadLabelGrid(m_project, *m_context, QStringLiteral("<grid>%1</grid>").arg(gridContent),
                                     version);
    }

private slots:
    // Runs once before every test. The user folders are isolated before the single shared context
    // is made.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        JLTest::isolateUserFolders(m_home);
        m_context = JLTest::makeContext();
    }

    void horizontalBorderPlacement_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QList<QPoint>>("expected");
        QTest::newRow("bottom of row 2") << "row=\"2\" col=\"0\" cols=\"4\" pos=\"bottom\"" << row(3, {0, 1, 2, 3});
        QTest::newRow("bottom of the last row") << "row=\"4\" col=\"1\" cols=\"2\" pos=\"bottom\"" << row(5, {1, 2});
        QTest::newRow("bottom with row = rows") << "row=\"5\" col=\"0\" cols=\"1\" pos=\"bottom\"" << row(5, {0});
        QTest::newRow("top") << "row=\"2\" col=\"0\" cols=\"1\" pos=\"top\"" << row(2, {0});
        QTest::newRow("all") << "row=\"2\" col=\"0\" cols=\"1\" pos=\"all\"" << row(2, {0});
        QTest::newRow("no pos") << "row=\"2\" col=\"3\" cols=\"1\"" << row(2, {3});
        QTest::newRow("Bottom in capitals") << "row=\"2\" col=\"0\" cols=\"1\" pos=\"Bottom\"" << row(2, {0});
        // A missing row or col reads as 0.
        QTest::newRow("missing row and col") << "cols=\"2\"" << row(0, {0, 1});
        QTest::newRow("non-numeric row") << "row=\"two\" col=\"0\" cols=\"1\" pos=\"bottom\"" << row(1, {0});
        // A cols of zero, a negative cols and a missing cols all store nothing.
        QTest::newRow("cols 0") << "row=\"1\" col=\"0\" cols=\"0\"" << QList<QPoint> {};
        QTest::newRow("cols negative") << "row=\"1\" col=\"0\" cols=\"-3\"" << QList<QPoint> {};
        QTest::newRow("missing cols") << "row=\"1\" col=\"0\"" << QList<QPoint> {};
        // Only columns that exist get segments.
        QTest::newRow("past the last column") << "row=\"1\" col=\"2\" cols=\"5\"" << row(1, {2, 3});
    }

    // Every segment gets the defaults: visible, width 1, pen style 1 and black. The empty vertical
    // set shows that an h-border never adds vertical segments.
    void horizontalBorderPlacement()
    {
        QFETCH(QString, attributes);
        QFETCH(QList<QPoint>, expected);
        const JLCellGrid *grid = loadGrid(QStringLiteral("<h-borders><h-border %1/></h-borders>").arg(attributes));
        QVERIFY(grid);
        QCOMPARE(positions(grid->hBorders), expected);
        QVERIFY(grid->vBorders.isEmpty());
        for (const JLCellGrid::BorderLine &line : grid->hBorders) {
            for (const JLGridBorder &segment : line) {
                QVERIFY(segment.visible);
                QCOMPARE(segment.width, 1.0);
                QCOMPARE(segment.penStyle, 1);
                QCOMPARE(segment.color, QColor(Qt::black));
            }
        }
    }

    void verticalBorderPlacement_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QList<QPoint>>("expected");
        // A right border stays on its own column's line ...
        QTest::newRow("right of col 2") << "row=\"0\" rows=\"3\" col=\"2\" pos=\"right\""
                                        << QList<QPoint> {{0, 2}, {1, 2}, {2, 2}};
        // ... except on the last line, where it also reaches the line after it.
        QTest::newRow("right with col = cols")
            << "row=\"1\" rows=\"2\" col=\"4\" pos=\"right\"" << QList<QPoint> {{1, 4}, {1, 5}, {2, 4}, {2, 5}};
        QTest::newRow("left with col = cols")
            << "row=\"1\" rows=\"1\" col=\"4\" pos=\"left\"" << QList<QPoint> {{1, 4}};
        // Without pos, a vertical border keeps the line of its own column.
        QTest::newRow("no pos") << "row=\"3\" rows=\"1\" col=\"1\"" << QList<QPoint> {{3, 1}};
        QTest::newRow("Right in capitals") << "row=\"0\" rows=\"1\" col=\"4\" pos=\"Right\"" << QList<QPoint> {{0, 4}};
        QTest::newRow("missing row and col") << "rows=\"1\"" << QList<QPoint> {{0, 0}};
        // Zero or missing rows store nothing, just as cols does for horizontal borders.
        QTest::newRow("rows 0") << "row=\"0\" rows=\"0\" col=\"1\"" << QList<QPoint> {};
        QTest::newRow("missing rows") << "row=\"0\" col=\"1\"" << QList<QPoint> {};
        // Only rows that exist get segments.
        QTest::newRow("past the last row") << "row=\"3\" rows=\"9\" col=\"0\"" << QList<QPoint> {{3, 0}, {4, 0}};
    }

    // Only the placement and visibility of vertical segments are checked here; lineStyles covers
    // their width and dash.
    void verticalBorderPlacement()
    {
        QFETCH(QString, attributes);
        QFETCH(QList<QPoint>, expected);
        const JLCellGrid *grid = loadGrid(QStringLiteral("<v-borders><v-border %1/></v-borders>").arg(attributes));
        QVERIFY(grid);
        QCOMPARE(positions(grid->vBorders), expected);
        QVERIFY(grid->hBorders.isEmpty());
        for (const JLCellGrid::BorderLine &line : grid->vBorders) {
            for (const JLGridBorder &segment : line)
                QVERIFY(segment.visible);
        }
    }

    // Only BoldSolid changes the width, to 2. Dashed and Dotted change only the pen style, to 2
    // and 3. Names are matched case-sensitively, so "dotted" falls back to the solid defaults.
    void lineStyles_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("penStyle");
        QTest::newRow("BoldSolid") << "style=\"BoldSolid\"" << 2.0 << 1;
        QTest::newRow("Dashed") << "style=\"Dashed\"" << 1.0 << 2;
        QTest::newRow("Dotted") << "style=\"Dotted\"" << 1.0 << 3;
        QTest::newRow("dotted in lower case") << "style=\"dotted\"" << 1.0 << 1;
        QTest::newRow("Solid") << "style=\"Solid\"" << 1.0 << 1;
        QTest::newRow("no style") << "" << 1.0 << 1;
    }

    void lineStyles()
    {
        QFETCH(QString, style);
        QFETCH(double, width);
        QFETCH(int, penStyle);
        // Both placeholders take the same style text, so one horizontal and one vertical border
        // carry identical attributes and must read alike.
        const JLCellGrid *grid =
            loadGrid(QStringLiteral("<h-borders><h-border row=\"1\" col=\"0\" cols=\"1\" %1/></h-borders>"
                                    "<v-borders><v-border row=\"1\" col=\"0\" rows=\"1\" %1/></v-borders>")
                         .arg(style));
        QVERIFY(grid);
        for (const JLGridBorder &segment : {grid->hBorders.value(1).value(0), grid->vBorders.value(1).value(0)}) {
            QVERIFY(segment.visible);
            QCOMPARE(segment.width, width);
            QCOMPARE(segment.penStyle, penStyle);
        }
    }

    // Up to the grid format version the full edition stored its own grey
    // grid lines as borders; only from the next version on are they meant.
    void greyBordersOfOlderFiles_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("color");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QColor>("expectedColor");
        // An opaque 192,192,192 counts as the old grey in every spelling: lower or upper case hex,
        // "silver", or an explicit ff alpha. Such a border is hidden, but its colour is still
        // stored.
        const QColor grey(192, 192, 192);
        QTest::newRow("2.5 grey") << "2.5"
                                  << "#c0c0c0" << false << grey;
        QTest::newRow("2.5 grey in capitals") << "2.5"
                                              << "#C0C0C0" << false << grey;
        QTest::newRow("2.5 silver") << "2.5"
                                    << "silver" << false << grey;
        QTest::newRow("2.5 opaque grey with alpha") << "2.5"
                                                    << "#ffc0c0c0" << false << grey;
        // An empty version is treated as an older file.
        QTest::newRow("no version grey") << ""
                                         << "#c0c0c0" << false << grey;
        QTest::newRow("2.4 grey") << "2.4"
                                  << "#c0c0c0" << false << grey;
        // Any difference from the opaque grey keeps the border drawn: half alpha keeps its alpha
        // 128 in the stored colour, and blue 193 is not grey.
        QTest::newRow("2.5 half transparent grey") << "2.5"
                                                   << "#80c0c0c0" << true << QColor(192, 192, 192, 128);
        QTest::newRow("2.5 almost grey") << "2.5"
                                         << "#c0c0c1" << true << QColor(192, 192, 193);
        QTest::newRow("2.5 red") << "2.5"
                                 << "#ff0000" << true << QColor(Qt::red);
        // Versions are compared by value, so 2.5.0 equals 2.5 and is still old, while 2.5.1 is
        // already newer.
        QTest::newRow("2.5.0 grey, the same version") << "2.5.0"
                                                      << "#c0c0c0" << false << grey;
        QTest::newRow("2.5.1 grey") << "2.5.1"
                                    << "#c0c0c0" << true << grey;
        QTest::newRow("2.6 grey") << "2.6"
                                  << "#c0c0c0" << true << grey;
        QTest::newRow("3.0 grey") << "3.0"
                                  << "#c0c0c0" << true << grey;
    }

    void greyBordersOfOlderFiles()
    {
        QFETCH(QString, version);
        QFETCH(QString, color);
        QFETCH(bool, visible);
        QFETCH(QColor, expectedColor);
        const JLCellGrid *grid =
            loadGrid(QStringLiteral("<h-borders><h-border row=\"1\" col=\"0\" cols=\"1\" color=\"%1\"/></h-borders>"
                                    "<v-borders><v-border row=\"1\" col=\"0\" rows=\"1\" color=\"%1\"/></v-borders>")
                         .arg(color),
                     version);
        QVERIFY(grid);
        // The hidden greys are still stored as segments, marked not visible, rather than dropped.
        QVERIFY(grid->hBorders.value(1).contains(0));
        QVERIFY(grid->vBorders.value(1).contains(0));
        for (const JLGridBorder &segment : {grid->hBorders.value(1).value(0), grid->vBorders.value(1).value(0)}) {
            QCOMPARE(segment.visible, visible);
            QCOMPARE(segment.color, expectedColor);
        }
    }

    // A colour name that cannot be read leaves an invalid QColor. It is not taken for the grey, so
    // the segment stays visible.
    void unreadableColourIsInvalidButDrawn()
    {
        const JLCellGrid *grid = loadGrid(
            QStringLiteral("<h-borders><h-border row=\"0\" col=\"0\" cols=\"1\" color=\"greyish\"/></h-borders>"));
        QVERIFY(grid);
        const JLGridBorder segment = grid->hBorders.value(0).value(0);
        QVERIFY(segment.visible);
        QVERIFY(!segment.color.isValid());
    }

    void laterBorderReplacesEarlierOne()
    {
        const JLCellGrid *grid = loadGrid(QStringLiteral(
            "<h-borders><h-border row=\"1\" col=\"0\" cols=\"2\" style=\"BoldSolid\" color=\"#ff0000\"/></h-borders>"
            "<h-borders><h-border row=\"0\" col=\"1\" cols=\"1\" pos=\"bottom\" style=\"Dotted\"/></h-borders>"));
        QVERIFY(grid);
        // The later segment replaces the earlier one whole: its missing style and colour become
        // the defaults (width 1, black) rather than keeping the bold red.
        const JLGridBorder replaced = grid->hBorders.value(1).value(1);
        QCOMPARE(replaced.width, 1.0);
        QCOMPARE(replaced.penStyle, 3);
        QCOMPARE(replaced.color, QColor(Qt::black));
        // Column 1 of the first border was the only one overwritten, so column 0 keeps width 2 and
        // red.
        const JLGridBorder kept = grid->hBorders.value(1).value(0);
        QCOMPARE(kept.width, 2.0);
        QCOMPARE(kept.color, QColor(Qt::red));
    }

    // Borders are read only as h-border inside h-borders and v-border inside v-borders, with exact
    // case. A wrong child, a plain border element or a capitalised H-borders container adds
    // nothing.
    void bordersOfOtherElementsAreIgnored()
    {
        const JLCellGrid *grid = loadGrid(QStringLiteral(
            "<h-borders><v-border row=\"0\" col=\"0\" rows=\"1\"/><border row=\"0\" col=\"0\" cols=\"1\"/></h-borders>"
            "<v-borders><h-border row=\"0\" col=\"0\" cols=\"1\"/></v-borders><H-borders><h-border "
            "cols=\"1\"/></H-borders>"));
        QVERIFY(grid);
        QVERIFY(grid->hBorders.isEmpty());
        QVERIFY(grid->vBorders.isEmpty());
    }
};

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is defined in
// this .cpp file.
QTEST_MAIN(TestGridBorders)
#include "tst_gridborders.moc"
