// The page plan of a print job, worked out from sizes alone: stacking with
// and without gaps, grouping into pages, horizontal tiling with overlap, Same
// Page copies, Diagonally, the overview and the degenerate cases. No drawing
// is built here; tst_printpdf checks the same rules on real PDF pages.

#include "JLOutputLimits.h"
#include "JLPagePlan.h"

#include <QTest>

namespace {

// A device of 10 pixels per millimetre keeps the figures readable: the gap
// is 100 px, the start offset 10 px.
constexpr double kK = 10.0;

JLPagePlan::Request request(const QRectF &area)
{
    JLPagePlan::Request r;
    r.pageArea = area;
    r.pixelsPerMm = kK;
    r.pageAdvance = 0.8;
    return r;
}

QList<QRectF> pieces(const QList<QSizeF> &sizes, const QPointF &topLeft = QPointF())
{
    QList<QRectF> rects;
    for (const QSizeF &size : sizes)
        rects.append(QRectF(topLeft, size));
    return rects;
}

QList<double> pageStarts(const JLPagePlan &plan)
{
    QList<double> starts;
    for (const JLPagePlan::Page &page : plan.pages())
        starts.append(page.source.x());
    return starts;
}

} // namespace

class TestPrintLayout : public QObject
{
    Q_OBJECT

private slots:
    // --- tiling ---

    void tileStarts_data()
    {
        QTest::addColumn<double>("band");
        QTest::addColumn<double>("advance");
        QTest::addColumn<QList<double>>("starts");

        // The page area is 1000 px wide throughout.
        QTest::newRow("2600 px, 20 % overlap") << 2600.0 << 0.8 << QList<double> {0, 800, 1600};
        QTest::newRow("2600 px, no overlap: last start held at w - width")
            << 2600.0 << 1.0 << QList<double> {0, 1000, 1600};
        QTest::newRow("1500 px, 20 %: two tiles, overlap has no effect") << 1500.0 << 0.8 << QList<double> {0, 500};
        QTest::newRow("1500 px, 50 %") << 1500.0 << 0.5 << QList<double> {0, 500};
        QTest::newRow("1500 px, 70 %: three tiles") << 1500.0 << 0.3 << QList<double> {0, 300, 500};
        QTest::newRow("narrower than the page") << 600.0 << 0.8 << QList<double> {0};
        QTest::newRow("exactly the page width") << 1000.0 << 0.8 << QList<double> {0};
        QTest::newRow("the page width but for rounding") << 1000.0000001 << 0.8 << QList<double> {0};
    }

    void tileStarts()
    {
        QFETCH(double, band);
        QFETCH(double, advance);
        QFETCH(QList<double>, starts);

        QCOMPARE(JLPagePlan::tileStarts(band, 1000, advance), starts);

        // The same through a whole plan: one page per tile, numbered in
        // order, each tile as wide as the page area but the band's end.
        JLPagePlan::Request r = request(QRectF(50, 30, 1000, 700));
        r.pageAdvance = advance;
        const JLPagePlan plan = JLPagePlan::make(pieces({QSizeF(band, 200)}), r);
        QCOMPARE(pageStarts(plan), starts);
        for (int i = 0; i < plan.pageCount(); ++i) {
            const JLPagePlan::Page &page = plan.pages().at(i);
            QCOMPARE(page.number, i + 1);
            QCOMPARE(page.target.topLeft(), QPointF(50, 30));
            QCOMPARE(page.target.size(), page.source.size());
            QVERIFY(page.source.width() <= 1000 + 1e-9);
            QVERIFY(qAbs(page.source.right() - std::min(band, starts.at(i) + 1000)) < 1e-6);
            QVERIFY(page.transform.isIdentity());
        }
    }

    // --- stacking and grouping ---

    void grouping_data()
    {
        QTest::addColumn<QList<double>>("heights");
        QTest::addColumn<double>("areaHeight");
        QTest::addColumn<bool>("noGaps");
        QTest::addColumn<QList<int>>("groupSizes");

        // Pieces 200 px high, 100 px gap: 300 px per band.
        QTest::newRow("three fit twice: 2 + 1") << QList<double> {200, 200, 200} << 700.0 << false << QList<int> {2, 1};
        // 300 + 300 equals 600: a band must fit strictly.
        QTest::newRow("exactly two bands high: 1 + 1 + 1")
            << QList<double> {200, 200, 200} << 600.0 << false << QList<int> {1, 1, 1};
        QTest::newRow("all fit") << QList<double> {200, 200, 200} << 1000.0 << false << QList<int> {3};
        QTest::newRow("no gaps: three of 200 in 601")
            << QList<double> {200, 200, 200} << 601.0 << true << QList<int> {3};
        QTest::newRow("a tall one alone") << QList<double> {200, 2000, 200} << 700.0 << false << QList<int> {1, 1, 1};
    }

    void grouping()
    {
        QFETCH(QList<double>, heights);
        QFETCH(double, areaHeight);
        QFETCH(bool, noGaps);
        QFETCH(QList<int>, groupSizes);

        QList<QSizeF> sizes;
        for (double h : heights)
            sizes.append(QSizeF(500, h));
        JLPagePlan::Request r = request(QRectF(0, 0, 1000, areaHeight));
        r.noGaps = noGaps;
        const JLPagePlan plan = JLPagePlan::make(pieces(sizes), r);
        const double gap = noGaps ? 0 : 10 * kK;
        QCOMPARE(plan.gap(), gap);

        // Each group's source starts at its first piece and is as high as
        // its pieces with the gap below each, the last one's included.
        QCOMPARE(plan.pageSources().size(), groupSizes.size());
        int first = 0;
        for (int g = 0; g < groupSizes.size(); ++g) {
            const QRectF source = plan.pageSources().at(g);
            QCOMPARE(source.y(), plan.placements().at(first).position.y());
            double height = 0;
            for (int i = first; i < first + groupSizes.at(g); ++i)
                height += heights.at(i) + gap;
            QCOMPARE(source.height(), height);
            first += groupSizes.at(g);
        }
        // Whatever a group holds, a page shows at most the page area's
        // height of it: a tall piece prints its top part only.
        QCOMPARE(plan.pageCount(), groupSizes.size());
        for (const JLPagePlan::Page &page : plan.pages())
            QVERIFY(page.source.height() <= areaHeight);
    }

    void stacking_data()
    {
        QTest::addColumn<bool>("noGaps");
        QTest::addColumn<bool>("labelPrinter");
        QTest::addColumn<QList<double>>("ys");

        QTest::newRow("10 mm apart, 1 mm from the top") << false << false << QList<double> {10, 310, 610};
        QTest::newRow("no gaps: touching, from the origin") << true << false << QList<double> {0, 200, 400};
        QTest::newRow("label printer: touching") << false << true << QList<double> {0, 200, 400};
    }

    void stacking()
    {
        QFETCH(bool, noGaps);
        QFETCH(bool, labelPrinter);
        QFETCH(QList<double>, ys);

        JLPagePlan::Request r = request(QRectF(0, 0, 1000, 5000));
        r.noGaps = noGaps;
        r.labelPrinter = labelPrinter;
        // Pieces drawn with cutting guides reach left of and above their
        // origin; the scene and the sources start there.
        const JLPagePlan plan = JLPagePlan::make(
            {QRectF(-100, -50, 700, 200), QRectF(-100, -50, 900, 200), QRectF(-100, -50, 500, 200)}, r);
        QList<double> placed;
        for (const JLPagePlan::Placement &placement : plan.placements()) {
            QCOMPARE(placement.position.x(), 0.0);
            placed.append(placement.position.y());
        }
        QCOMPARE(placed, ys);
        // The scene: from the pieces' left and top, the widest piece, the
        // stacked height without the trailing gap.
        QCOMPARE(plan.sceneRect(), QRectF(-100, -50, 900, ys.last() + 200));
        for (const QRectF &source : plan.pageSources())
            QCOMPARE(source.x(), -100.0);
        QCOMPARE(plan.pageSources().first().y(), ys.first() - 50);
    }

    // A piece's edge lines reach the bleed past its rectangle. Each page
    // starts the bleed above its first piece and ends before the bleed above
    // the next page's first piece, so no line prints on two pages; the bleed
    // above goes into the room over the page area as far as there is any,
    // and otherwise moves the drawing down.
    void bleedKeepsEdgesOnTheirPage_data()
    {
        QTest::addColumn<bool>("noGaps");
        QTest::addColumn<double>("roomAbove");
        QTest::addColumn<double>("lift");

        // Bleed 2 px; page area 30 px below the paper's top or at it.
        QTest::newRow("gaps, margin above") << false << 30.0 << 2.0;
        QTest::newRow("gaps, no margin") << false << 0.0 << 0.0;
        QTest::newRow("gaps, a thinner margin than the bleed") << false << 1.5 << 1.5;
        QTest::newRow("no gaps, margin above") << true << 30.0 << 2.0;
        QTest::newRow("no gaps, no margin") << true << 0.0 << 0.0;
    }

    void bleedKeepsEdgesOnTheirPage()
    {
        QFETCH(bool, noGaps);
        QFETCH(double, roomAbove);
        QFETCH(double, lift);

        constexpr double bleed = 2;
        const QRectF area(20, 30, 1000, 700);
        JLPagePlan::Request r = request(area);
        r.noGaps = noGaps;
        r.bleed = bleed;
        r.roomAbove = roomAbove;
        // 400 px each: two never share a page.
        const QList<QRectF> rects = pieces({QSizeF(500, 400), QSizeF(500, 400), QSizeF(500, 400)}, QPointF(-100, -50));
        const JLPagePlan plan = JLPagePlan::make(rects, r);
        QCOMPARE(plan.pageCount(), 3);
        for (int i = 0; i < 3; ++i) {
            const QPointF at = plan.placements().at(i).position;
            const QRectF inked = rects.at(i).translated(at).adjusted(0, -bleed, 0, bleed);
            const JLPagePlan::Page &page = plan.pages().at(i);
            // The whole of the piece's ink, and nothing of its neighbours'.
            QVERIFY2(
                page.source.top() <= inked.top() + 1e-9 && page.source.bottom() >= inked.bottom() - 1e-9,
                qPrintable(QStringLiteral("page %1: %2..%3").arg(i).arg(page.source.top()).arg(page.source.bottom())));
            for (int j = 0; j < 3; ++j) {
                if (j == i)
                    continue;
                const QRectF other =
                    rects.at(j).translated(plan.placements().at(j).position).adjusted(0, -bleed, 0, bleed);
                QVERIFY2(!page.source.intersects(other),
                         qPrintable(QStringLiteral("page %1 shows piece %2").arg(i).arg(j)));
            }
            // The piece's rectangle lands at the page area's top, or lower
            // by what the room above could not take.
            const double pieceTop = page.target.top() + (rects.at(i).top() + at.y() - page.source.top());
            QVERIFY2(qAbs(pieceTop - (area.top() + bleed - lift)) < 1e-9, qPrintable(QString::number(pieceTop)));
            QVERIFY(page.target.top() >= area.top() - roomAbove - 1e-9);
            QVERIFY(page.target.bottom() <= area.bottom() + 1e-9);
        }
    }

    // Label Printer: every strip on a page of its own even where several
    // would fit; a strip wider than the page is tiled.
    void labelPrinterPagePerStrip()
    {
        JLPagePlan::Request r = request(QRectF(0, 0, 1000, 700));
        r.labelPrinter = true;
        const JLPagePlan plan =
            JLPagePlan::make(pieces({QSizeF(800, 100), QSizeF(800, 100), QSizeF(2600, 100), QSizeF(400, 100)}), r);
        QCOMPARE(plan.pageSources().size(), 4);
        QCOMPARE(pageStarts(plan), (QList<double> {0, 0, 0, 800, 1600, 0}));
        QCOMPARE(plan.pages().at(1).source, QRectF(0, 100, 800, 100));
        QCOMPARE(plan.pages().at(4).source, QRectF(1600, 200, 1000, 100));
    }

    // A piece taller than the page area continues on the next page, cut
    // only at its breaks: every stretch between two breaks is on exactly
    // one page, whole, and the pages follow each other down the piece.
    void tallPieceContinuesBetweenStrips_data()
    {
        QTest::addColumn<double>("areaHeight");
        QTest::addColumn<bool>("noGaps");
        QTest::addColumn<QList<int>>("rowsPerPage");

        // Eight rows of 100 px; 100 px gap below the piece.
        QTest::newRow("three rows a page") << 350.0 << false << QList<int> {3, 3, 2};
        // 700 + 100 equals the page: the gap would not fit strictly.
        QTest::newRow("seven of eight") << 800.0 << false << QList<int> {7, 1};
        // A piece that fits the page stays whole: one part.
        QTest::newRow("no gaps: all eight, whole") << 801.0 << true << QList<int> {8};
        QTest::newRow("one row a page") << 150.0 << true << QList<int> {1, 1, 1, 1, 1, 1, 1, 1};
    }

    void tallPieceContinuesBetweenStrips()
    {
        QFETCH(double, areaHeight);
        QFETCH(bool, noGaps);
        QFETCH(QList<int>, rowsPerPage);

        JLPagePlan::Request r = request(QRectF(0, 0, 1000, areaHeight));
        r.noGaps = noGaps;
        JLPagePlan::Piece tall {QRectF(0, 0, 600, 800), {}, {}};
        for (int row = 1; row < 8; ++row)
            tall.breaks.append(row * 100.0);
        const JLPagePlan plan = JLPagePlan::make(QList<JLPagePlan::Piece> {tall}, r);
        QCOMPARE(plan.pageCount(), rowsPerPage.size());
        const double y = plan.placements().first().position.y();
        int row = 0;
        for (int p = 0; p < plan.pageCount(); ++p) {
            const JLPagePlan::Page &page = plan.pages().at(p);
            QCOMPARE(page.number, p + 1);
            QVERIFY(page.source.height() <= areaHeight);
            // The page starts with its first row and holds its rows whole.
            QCOMPARE(page.source.top(), y + row * 100.0);
            const bool whole = rowsPerPage.size() == 1;
            QCOMPARE(page.slices.size(), whole ? 1 : rowsPerPage.at(p));
            for (const JLPagePlan::Slice &slice : page.slices) {
                const int rows = whole ? 8 : 1;
                QCOMPARE(slice.placement, 0);
                QCOMPARE(slice.source.top(), y + row * 100.0);
                QVERIFY(slice.source.bottom() >= y + (row + rows) * 100.0);
                QVERIFY(page.source.contains(slice.source));
                row += rows;
            }
        }
        QCOMPARE(row, 8);
    }

    // Pieces of different widths sharing a page are tiled at the widest; a
    // narrower one is drawn on a tile only where the tile before did not
    // show its end, and never an empty tile is made.
    void noFragmentTwice_data()
    {
        QTest::addColumn<double>("narrow");
        QTest::addColumn<QList<int>>("slicesPerTile");

        // The wide piece is 2600 px: tiles at 0, 800 and 1600.
        QTest::newRow("narrow ends on the first tile") << 800.0 << QList<int> {2, 1, 1};
        QTest::newRow("narrow continues onto the second") << 1200.0 << QList<int> {2, 2, 1};
        QTest::newRow("narrow ends where the second tile ends") << 1800.0 << QList<int> {2, 2, 1};
        QTest::newRow("narrow reaches the third") << 1900.0 << QList<int> {2, 2, 2};
    }

    void noFragmentTwice()
    {
        QFETCH(double, narrow);
        QFETCH(QList<int>, slicesPerTile);

        const JLPagePlan plan =
            JLPagePlan::make(pieces({QSizeF(2600, 100), QSizeF(narrow, 100)}), request(QRectF(0, 0, 1000, 700)));
        QCOMPARE(pageStarts(plan), (QList<double> {0, 800, 1600}));
        for (int t = 0; t < plan.pageCount(); ++t) {
            const JLPagePlan::Page &page = plan.pages().at(t);
            QCOMPARE(page.slices.size(), slicesPerTile.at(t));
            QCOMPARE(page.slices.first().placement, 0);
            if (page.slices.size() > 1) {
                const QRectF &slice = page.slices.at(1).source;
                QCOMPARE(page.slices.at(1).placement, 1);
                QCOMPARE(slice.left(), page.source.left());
                QCOMPARE(slice.right(), std::min(narrow, page.source.right()));
            }
        }
    }

    // --- Same Page ---

    void samePageCopies_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("advance");
        QTest::addColumn<QList<double>>("xs");

        QTest::newRow("2.5 page widths, 20 %") << 2500.0 << 0.8 << QList<double> {0, -800, -1600};
        QTest::newRow("2.5 page widths, no overlap") << 2500.0 << 1.0 << QList<double> {0, -1000, -2000};
        QTest::newRow("narrower than the page: one copy") << 900.0 << 0.8 << QList<double> {0};
        QTest::newRow("exactly the page: one copy") << 1000.0 << 0.8 << QList<double> {0};
    }

    // The copies are shifted left by the step, each shows the next slice;
    // when their heights fit they all land on one page.
    void samePageCopies()
    {
        QFETCH(double, width);
        QFETCH(double, advance);
        QFETCH(QList<double>, xs);

        JLPagePlan::Request r = request(QRectF(0, 0, 1000, 700));
        r.samePage = true;
        r.pageAdvance = advance;
        const JLPagePlan plan = JLPagePlan::make(pieces({QSizeF(width, 100)}), r);
        QList<double> placed;
        double y = 10;
        for (const JLPagePlan::Placement &placement : plan.placements()) {
            QCOMPARE(placement.piece, 0);
            QCOMPARE(placement.position.y(), y);
            y += 100 + 100;
            placed.append(placement.position.x());
        }
        QCOMPARE(placed, xs);
        QCOMPARE(plan.pageCount(), 1);
        QCOMPARE(plan.pages().first().source.width(), 1000.0);
    }

    // Same Page belongs to the pages of one patchbay: an overview or a label
    // job stacks each piece once.
    void samePageLeftAsideWhereItDoesNotApply_data()
    {
        QTest::addColumn<bool>("overview");
        QTest::newRow("overview") << true;
        QTest::newRow("label printer") << false;
    }

    void samePageLeftAsideWhereItDoesNotApply()
    {
        QFETCH(bool, overview);
        JLPagePlan::Request r = request(QRectF(0, 0, 1000, 700));
        r.samePage = true;
        r.overview = overview;
        r.labelPrinter = !overview;
        const JLPagePlan plan = JLPagePlan::make(pieces({QSizeF(2500, 100)}), r);
        QCOMPARE(plan.placements().size(), 1);
        QCOMPARE(plan.sceneRect().width(), 2500.0);
    }

    // --- Diagonally ---

    // One piece per page, never tiled, laid along the diagonal of the page
    // area starting in its top-left corner without leaving it.
    void diagonal()
    {
        const QRectF area(40, 20, 1200, 900);
        JLPagePlan::Request r = request(area);
        r.diagonal = true;
        const JLPagePlan plan = JLPagePlan::make(pieces({QSizeF(3000, 80), QSizeF(500, 80)}), r);
        QCOMPARE(plan.pageCount(), 2);
        const JLPagePlan::Page &page = plan.pages().first();
        QCOMPARE(page.source.size(), QSizeF(3000, 80));
        QCOMPARE(page.target, QRectF(0, 0, 3000, 80));
        QVERIFY(page.clipToPageArea);

        const QTransform &t = page.transform;
        // Upper left corner on the top edge, lower left corner on the left.
        QCOMPARE(t.map(QPointF(0, 0)).y(), area.top());
        QVERIFY(qAbs(t.map(QPointF(0, 80)).x() - area.left()) < 1e-9);
        QVERIFY(t.map(QPointF(0, 0)).x() > area.left());
        // Along the diagonal: 3 : 4 here, the page area's own proportion.
        const QPointF along = t.map(QPointF(1000, 0)) - t.map(QPointF(0, 0));
        QVERIFY(qAbs(along.y() / along.x() - 900.0 / 1200.0) < 1e-9);
        QVERIFY(qAbs(JLPagePlan::diagonalDegrees(area) - 36.8699) < 1e-4);
    }

    // A piece longer than the page diagonal is cut after its last column
    // that fits whole, and the plan says how much it shows.
    void diagonalCutsAtWholeColumns()
    {
        // 1200 x 900: the diagonal is 1500 px; a piece 80 px high fits
        // 1500 - 80 * 4 / 3 = 1393.3 px of its length.
        const QRectF area(40, 20, 1200, 900);
        JLPagePlan::Request r = request(area);
        r.diagonal = true;
        QCOMPARE(JLPagePlan::diagonalLength(area, 80), 1500 - 80 * 4.0 / 3.0);
        JLPagePlan::Piece longPiece {QRectF(0, 0, 3000, 80), {}, {}};
        for (int c = 1; c <= 30; ++c)
            longPiece.columnEnds.append(c * 100.0);
        const JLPagePlan::Piece shortPiece {QRectF(0, 0, 1300, 80), {}, {1300}};
        const JLPagePlan plan = JLPagePlan::make(QList<JLPagePlan::Piece> {longPiece, shortPiece}, r);
        QCOMPARE(plan.pageCount(), 2);
        QCOMPARE(plan.pages().at(0).shownWidth, 1300.0);
        QCOMPARE(plan.pages().at(0).slices.size(), 1);
        QCOMPARE(plan.pages().at(0).slices.first().source.width(), 1300.0);
        QCOMPARE(plan.pages().at(1).shownWidth, 1300.0);
        QCOMPARE(plan.pages().at(1).slices.first().source.width(), 1300.0);
        // Every corner of what is drawn lies in the page area.
        for (const JLPagePlan::Page &page : plan.pages()) {
            const QRectF drawn = page.transform.mapRect(QRectF(QPointF(0, 0), page.slices.first().source.size()));
            QVERIFY2(area.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(drawn),
                     qPrintable(QStringLiteral("%1 %2 %3 %4")
                                    .arg(drawn.left())
                                    .arg(drawn.top())
                                    .arg(drawn.right())
                                    .arg(drawn.bottom())));
        }
    }

    // --- overview ---

    void overview()
    {
        const QRectF area(30, 30, 1000, 700);
        JLPagePlan::Request r = request(area);
        r.overview = true;
        const JLPagePlan plan = JLPagePlan::make(pieces({QSizeF(2600, 300), QSizeF(800, 3000)}), r);
        QCOMPARE(plan.pageCount(), 1);
        const JLPagePlan::Page &page = plan.pages().first();
        QCOMPARE(page.number, 1);
        QCOMPARE(page.target, area);
        // The whole scene with 4 mm around it.
        QCOMPARE(page.source, plan.sceneRect().adjusted(-40, -40, 40, 40));
        QCOMPARE(plan.sceneRect(), QRectF(0, 0, 2600, 10 + 300 + 100 + 3000));
    }

    // --- degenerate cases ---

    void nothingToPrint_data()
    {
        QTest::addColumn<bool>("overview");
        QTest::addColumn<int>("pages");
        QTest::newRow("pages") << false << 0;
        QTest::newRow("overview: still its one page") << true << 1;
    }

    void nothingToPrint()
    {
        QFETCH(bool, overview);
        QFETCH(int, pages);
        JLPagePlan::Request r = request(QRectF(0, 0, 1000, 700));
        r.overview = overview;
        const JLPagePlan plan = JLPagePlan::make(QList<QRectF>(), r);
        QCOMPARE(plan.pageCount(), pages);
        // No trailing gap is taken from an empty stack.
        QCOMPARE(plan.sceneRect().height(), 0.0);
        if (overview)
            QVERIFY(plan.pages().first().source.isEmpty());
    }

    // Margins larger than the page or an impossible step must not hang the
    // tiling.
    void unusableRequests_data()
    {
        QTest::addColumn<QRectF>("area");
        QTest::addColumn<double>("advance");
        QTest::addColumn<int>("pages");

        QTest::newRow("no width") << QRectF(0, 0, 0, 700) << 0.8 << 0;
        QTest::newRow("negative height") << QRectF(0, 0, 1000, -5) << 0.8 << 0;
        QTest::newRow("zero step falls back to abutting tiles") << QRectF(0, 0, 1000, 700) << 0.0 << 3;
    }

    void unusableRequests()
    {
        QFETCH(QRectF, area);
        QFETCH(double, advance);
        QFETCH(int, pages);
        JLPagePlan::Request r = request(area);
        r.pageAdvance = advance;
        r.samePage = advance == 0.0;
        const JLPagePlan plan = JLPagePlan::make(pieces({QSizeF(2600, 100)}), r);
        QCOMPARE(plan.pageCount(), pages == 0 ? 0 : 1);
        r.samePage = false;
        QCOMPARE(JLPagePlan::make(pieces({QSizeF(2600, 100)}), r).pageCount(), pages);
    }

    // --- the bound on pages and drawings ---

    // Bands of whole page widths at no overlap: a band n page areas wide
    // makes n tiles, or n Same Page copies. At the bound the job is laid
    // out; one page or copy past it, nothing is.
    void pageBound_data()
    {
        QTest::addColumn<bool>("samePage");
        QTest::addColumn<int>("bands");
        QTest::addColumn<qint64>("pagesPerBand");
        QTest::addColumn<bool>("tooLarge");

        const qint64 bound = JLOutputLimits::kMaxPrintPages;
        QTest::newRow("one band tiled to the bound") << false << 1 << bound << false;
        QTest::newRow("one band tiled a page past it") << false << 1 << bound + 1 << true;
        QTest::newRow("two bands tiled to half each") << false << 2 << bound / 2 << false;
        QTest::newRow("two bands, one page past") << false << 2 << bound / 2 + 1 << true;
        QTest::newRow("same page copies to the bound") << true << 1 << bound << false;
        QTest::newRow("same page, a copy past it") << true << 1 << bound + 1 << true;
        QTest::newRow("a strip 10 m long on a page 10 mm wide, far past it") << false << 1 << bound * 1000 << true;
    }

    void pageBound()
    {
        QFETCH(bool, samePage);
        QFETCH(int, bands);
        QFETCH(qint64, pagesPerBand);
        QFETCH(bool, tooLarge);

        // Bands taller than half the page area never share a page.
        JLPagePlan::Request r = request(QRectF(0, 0, 1000, 700));
        r.pageAdvance = 1.0;
        r.samePage = samePage;
        QList<QSizeF> sizes;
        for (int i = 0; i < bands; ++i)
            sizes.append(QSizeF(1000.0 * double(pagesPerBand), 400));
        const JLPagePlan plan = JLPagePlan::make(pieces(sizes), r);
        QCOMPARE(plan.tooLarge(), tooLarge);
        if (tooLarge) {
            QCOMPARE(plan.pageCount(), 0);
            QVERIFY(plan.placements().isEmpty());
        } else {
            QCOMPARE(qint64(plan.pageCount()), bands * pagesPerBand);
            QCOMPARE(plan.pages().last().number, plan.pageCount());
        }
        if (!samePage && bands == 1) {
            QCOMPARE(JLPagePlan::tileCount(sizes.first().width(), 1000, 1.0, JLOutputLimits::kMaxPrintPages),
                     std::min(pagesPerBand, JLOutputLimits::kMaxPrintPages + 1));
            QCOMPARE(JLPagePlan::tileStarts(sizes.first().width(), 1000, 1.0).size(), tooLarge ? 0 : pagesPerBand);
        }
    }
};

QTEST_GUILESS_MAIN(TestPrintLayout)
#include "tst_printlayout.moc"
