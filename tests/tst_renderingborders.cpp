// Lines drawn around and beside label texts, checked on pixels: the bracket
// line and its end ticks, the border lines of the label grid, of the side
// cells and of the notes grids, with their styles and weights.

#include "JLRenderTestSupport.h"

#include "JLGraphicsItemPatchbay.h"
#include "JLPatchbay.h"
#include "JLPatchbayProperties.h"

#include <QTest>

namespace {

using JLTest::around;
using JLTest::reddish;
using JLTest::Rendered;

// One socket row of four sockets (10 mm unless given) under a 10 mm strip.
QString panel(int lines, const QString &extraProperties = QString())
{
    return JLTest::panel(QStringLiteral("Bantam"), 1, 4, lines, QString(), extraProperties);
}

JLGridBorder redBorder(int style = Qt::SolidLine, double width = 1.0)
{
    JLGridBorder border;
    border.visible = true;
    border.color = Qt::red;
    border.penStyle = style;
    border.width = width;
    return border;
}

} // namespace

class TestRenderingBorders : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    std::unique_ptr<JLApplicationContext> m_context;
    std::unique_ptr<JLJackloomProject> m_project;

    const JLPatchbayProperties *load(const QString &patchbay)
    {
        const JLPatchbay *loaded = JLTest::loadPatchbay(m_project, *m_context, JLTest::projectXml(QString(), patchbay));
        return loaded ? loaded->properties() : nullptr;
    }

    Rendered draw(bool borders = true, bool notes = false)
    {
        JLDrawOptions options = JLDrawOptions::mainWindowDefaults();
        options.showSockets = false;
        options.showMainGuides = false;
        options.showBorders = borders;
        options.showNotes = notes;
        JLGraphicsItemPatchbay item(m_context.get(), m_project->patchbays().first(), options, JLTest::kRenderDpi, 0);
        return JLTest::render(item);
    }

    // A text with a bracket line in the given cell, drawn in red.
    JLGridCell *bracketCell(const JLPatchbayProperties &p, int column, int span, const QString &text, int style)
    {
        JLTest::cover(*p.labelGrid, 0, column, span);
        JLGridCell *cell = p.labelGrid->cellAt(0, column);
        cell->body = text;
        cell->textColor = Qt::red;
        cell->bracketLine = true;
        cell->bracketLineStyle = JLGridCell::BracketLineStyle(style);
        return cell;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        JLTest::isolateUserFolders(m_home);
        m_context = JLTest::makeContext();
    }

    // --- bracket lines ---

    void bracketLineTicks_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("leftUp");
        QTest::addColumn<bool>("leftDown");
        QTest::addColumn<bool>("rightUp");
        QTest::addColumn<bool>("rightDown");

        QTest::newRow("none") << 0 << false << false << false << false;
        QTest::newRow("straight") << 1 << false << false << false << false;
        QTest::newRow("up and down") << 2 << true << true << true << true;
        QTest::newRow("up") << 3 << true << false << true << false;
        QTest::newRow("down") << 4 << false << true << false << true;
        QTest::newRow("up, straight") << 5 << true << false << false << false;
        QTest::newRow("straight, up") << 6 << false << false << true << false;
        QTest::newRow("down, straight") << 7 << false << true << false << false;
        QTest::newRow("straight, down") << 8 << false << false << false << true;
        QTest::newRow("up and down, straight") << 9 << true << true << false << false;
        QTest::newRow("straight, up and down") << 10 << false << false << true << true;
    }

    // Over three columns the bracket runs from the middle of the first
    // column to the middle of the last, with ticks at its outer ends.
    void bracketLineTicks()
    {
        QFETCH(int, style);
        QFETCH(bool, leftUp);
        QFETCH(bool, leftDown);
        QFETCH(bool, rightUp);
        QFETCH(bool, rightDown);

        const JLPatchbayProperties *p = load(panel(1));
        QVERIFY(p);
        bracketCell(*p, 0, 3, QStringLiteral("X"), style);
        const Rendered r = draw();

        const double cy = 5;
        QVERIFY(r.anyRed(around(6, cy)));
        QVERIFY(r.anyRed(around(24, cy)));
        QVERIFY(!r.anyRed(around(4.3, cy)));
        QVERIFY(!r.anyRed(around(25.7, cy)));
        QCOMPARE(r.anyRed(QRectF(4.9, cy - 0.6, 0.2, 0.3)), leftUp);
        QCOMPARE(r.anyRed(QRectF(4.9, cy + 0.3, 0.2, 0.3)), leftDown);
        QCOMPARE(r.anyRed(QRectF(24.9, cy - 0.6, 0.2, 0.3)), rightUp);
        QCOMPARE(r.anyRed(QRectF(24.9, cy + 0.3, 0.2, 0.3)), rightDown);
    }

    // In a single cell the segments keep 2 mm from the cell's ends; when the
    // text leaves no room for them nothing is drawn beside it.
    void bracketLineInOneCell_data()
    {
        QTest::addColumn<bool>("wide");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");

        QTest::newRow("30 mm cell") << true << "X" << 2.0 << 28.0;
        QTest::newRow("no room") << false << "MMM" << -1.0 << -1.0;
    }

    void bracketLineInOneCell()
    {
        QFETCH(bool, wide);
        QFETCH(QString, text);
        QFETCH(double, start);
        QFETCH(double, end);

        const JLPatchbayProperties *p = load(panel(1, wide ? JLTest::socketColumns(4, 30) : QString()));
        QVERIFY(p);
        bracketCell(*p, 0, 1, text, JLGridCell::BracketUpDown);
        const Rendered r = draw();
        const double cy = 5;
        if (start < 0) {
            // The text spans about 2 to 8 mm: nothing left or right of it.
            QVERIFY(!r.anyRed(QRectF(0.3, 3, 1.2, 4)));
            QVERIFY(!r.anyRed(QRectF(8.7, 3, 1.2, 4)));
            return;
        }
        QVERIFY(r.anyRed(around(start + 0.3, cy)));
        QVERIFY(r.anyRed(around(end - 0.3, cy)));
        QVERIFY(r.anyRed(around(start, cy - 0.4)));
        QVERIFY(!r.anyRed(around(start - 0.4, cy)));
        QVERIFY(!r.anyRed(around(end + 0.4, cy)));
    }

    // --- border lines ---

    void labelGridBorderPlaces_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("index");
        QTest::addColumn<QPointF>("red"); // a point on the line, in mm
        QTest::addColumn<QPointF>("notRed"); // where the line would be if misplaced

        // Two text lines of 5 mm; left pad 0-5, columns 5-45, right pad 45-50.
        QTest::newRow("top of line 1") << "label" << true << 1 << 1 << QPointF(20, 5) << QPointF(30, 5);
        QTest::newRow("bottom of the strip") << "label" << true << 2 << 1 << QPointF(20, 10) << QPointF(20, 5);
        QTest::newRow("left of column 2") << "label" << false << 0 << 2 << QPointF(25, 2.5) << QPointF(25, 7.5);
        QTest::newRow("right of the last column") << "label" << false << 1 << 4 << QPointF(45, 7.5) << QPointF(45, 2.5);
        QTest::newRow("left side cell, top") << "left" << true << 0 << 0 << QPointF(2.5, 0) << QPointF(2.5, 5);
        QTest::newRow("left side cell, bottom of the strip")
            << "left" << true << 2 << 0 << QPointF(2.5, 10) << QPointF(2.5, 5);
        QTest::newRow("right side cell, right edge")
            << "right" << false << 1 << 1 << QPointF(50, 7.5) << QPointF(50, 2.5);
        QTest::newRow("right side cell, left edge")
            << "right" << false << 0 << 0 << QPointF(45, 2.5) << QPointF(45, 7.5);
    }

    void labelGridBorderPlaces()
    {
        QFETCH(QString, grid);
        QFETCH(bool, horizontal);
        QFETCH(int, line);
        QFETCH(int, index);
        QFETCH(QPointF, red);
        QFETCH(QPointF, notRed);

        const JLPatchbayProperties *p = load(panel(2,
                                                   QStringLiteral("<mmLabelStripPadLeft>5</mmLabelStripPadLeft>"
                                                                  "<mmLabelStripPadRight>5</mmLabelStripPadRight>")));
        QVERIFY(p);
        JLCellGrid &target = grid == QLatin1String("left") ? *p->leftNotes
            : grid == QLatin1String("right")               ? *p->rightNotes
                                                           : *p->labelGrid;
        (horizontal ? target.hBorders : target.vBorders)[line][index] = redBorder();

        const Rendered shown = draw(true);
        QVERIFY(shown.anyRed(around(red.x(), red.y())));
        QVERIFY(!shown.anyRed(around(notRed.x(), notRed.y())));
        QVERIFY(!draw(false).anyRed(QRectF(-1, -1, 52, 12)));
    }

    void borderStyles_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<double>("weight");
        QTest::addColumn<int>("thickness"); // pixels
        QTest::addColumn<int>("longestDash"); // pixels, at most
        QTest::addColumn<int>("shortestDash"); // pixels, at least

        // 0.2 mm per unit of weight: 2 pixels; a bold line is twice that.
        QTest::newRow("solid") << int(Qt::SolidLine) << 1.0 << 2 << 1000 << 85;
        QTest::newRow("bold solid") << int(Qt::SolidLine) << 2.0 << 4 << 1000 << 85;
        QTest::newRow("dashed") << int(Qt::DashLine) << 1.0 << 2 << 14 << 6;
        QTest::newRow("dotted") << int(Qt::DotLine) << 1.0 << 2 << 5 << 1;
    }

    void borderStyles()
    {
        QFETCH(int, style);
        QFETCH(double, weight);
        QFETCH(int, thickness);
        QFETCH(int, longestDash);
        QFETCH(int, shortestDash);

        const JLPatchbayProperties *p = load(panel(2));
        QVERIFY(p);
        p->labelGrid->hBorders[1][1] = redBorder(style, weight);
        const Rendered r = draw();

        // Along the line: the longest red run and whether it has gaps.
        int longest = 0;
        int run = 0;
        int rowOfLine = -1;
        const QPoint start = r.at(10.5, 5);
        for (int dy = -3; dy <= 3 && rowOfLine < 0; ++dy) {
            if (reddish(r.image.pixel(start + QPoint(0, dy))) || reddish(r.image.pixel(start + QPoint(2, dy)))
                || reddish(r.image.pixel(start + QPoint(4, dy))))
                rowOfLine = start.y() + dy;
        }
        QVERIFY(rowOfLine >= 0);
        for (int x = start.x(); x <= r.at(19.5, 5).x(); ++x) {
            run = reddish(r.image.pixel(x, rowOfLine)) ? run + 1 : 0;
            longest = qMax(longest, run);
        }
        QVERIFY2(longest <= longestDash && longest >= shortestDash, qPrintable(QString::number(longest)));

        // Across the line, where it is drawn.
        int across = 0;
        for (int x = start.x(); x <= r.at(19.5, 5).x() && across == 0; ++x) {
            if (!reddish(r.image.pixel(x, rowOfLine)))
                continue;
            for (int y = r.at(0, 4).y(); y <= r.at(0, 6).y(); ++y)
                across += reddish(r.image.pixel(x, y)) ? 1 : 0;
        }
        QCOMPARE(across, thickness);
    }

    // --- notes grids ---

    // The notes grids draw their borders whatever the borders option says.
    void notesBordersIgnoreTheBordersOption_data()
    {
        QTest::addColumn<bool>("borders");
        QTest::newRow("borders shown") << true;
        QTest::newRow("borders hidden") << false;
    }

    void notesBordersIgnoreTheBordersOption()
    {
        QFETCH(bool, borders);
        const JLPatchbayProperties *p = load(panel(2));
        QVERIFY(p);
        p->topNotes->hBorders[1][1] = redBorder();
        p->bottomNotes->vBorders[0][4] = redBorder();
        const Rendered r = draw(borders, true);
        // Top notes at 0-10 mm, the body (one strip and the gap below it,
        // no sockets) at 15-30, the bottom notes at 35-45.
        QVERIFY(r.anyRed(around(15, 5)));
        QVERIFY(!r.anyRed(around(15, 0)));
        QVERIFY(r.anyRed(around(40, 37.5)));
        QVERIFY(!r.anyRed(around(40, 42.5)));
    }

    // Without text lines the notes have no line height and draw nothing.
    void notesWithoutTextLinesDrawNothing()
    {
        const JLPatchbayProperties *p = load(panel(0));
        QVERIFY(p);
        QCOMPARE(p->topNotes->rows, 2);
        for (JLCellGrid *grid : {p->topNotes.get(), p->bottomNotes.get()}) {
            grid->cellAt(0, 0)->backgroundColor = Qt::red;
            grid->cellAt(1, 1)->body = QStringLiteral("\u252C");
            grid->cellAt(1, 1)->textColor = Qt::red;
            grid->hBorders[1][1] = redBorder();
        }
        const Rendered r = draw(true, true);
        QVERIFY(!r.anyRed(QRectF(-5, -5, 50, 50)));
    }
};

QTEST_MAIN(TestRenderingBorders)
#include "tst_renderingborders.moc"
