// What a patchbay drawing puts on the page outside the text cells, checked on
// the pixels of an image it is painted into: the hole outlines and pictures
// of every panel type, the socket label boxes, stereo pairs, divided rows, the
// strip frame, the cutting guides, the normalling text, single-row drawings
// and the stacking of title, notes and body, with titles never cut and
// notes lines that never vanish.

#include "JLRenderTestSupport.h"

#include "JLGraphicsItemPatchbay.h"
#include "JLPatchbay.h"
#include "JLPatchbayProperties.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QtMath>

namespace {

using JLTest::around;
using JLTest::ink;
using JLTest::Rendered;

const QColor kStripColor(0, 160, 0);
const QColor kHoleColor(220, 0, 0);
const QColor kGuideColor(0, 0, 255);
const QColor kTitleColor(200, 0, 200);

// Drawings get 15 mm of room, enough for the guides and their ends.
Rendered render(JLGraphicsItemPatchbay &item)
{
    return JLTest::render(item, 15);
}

QString panel(const QString &type, int rows, int holes, const QString &extraAttributes = QString(),
              const QString &extraProperties = QString())
{
    return JLTest::panel(type, rows, holes, 2, extraAttributes, extraProperties);
}

// The socket types of row 0, stored the way project files nest them.
QString socketTypes(const QStringList &types)
{
    QString sockets;
    for (const QString &type : types)
        sockets += QStringLiteral("<SocketDetails SocketType=\"%1\"/>").arg(type);
    return QStringLiteral("<SocketsDetails>%1</SocketsDetails>")
        .arg(JLTest::escaped(
            QStringLiteral("<SocketsDetails><RowDetails num=\"0\">%1</RowDetails></SocketsDetails>").arg(sockets)));
}

// The smallest rectangle of pixels of the image inside area that pass test.
QRect inkIn(const QImage &image, const QRect &area, const std::function<bool(QRgb)> &test = ink)
{
    QRect bounds;
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            if (test(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

class TestRenderingSockets : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    std::unique_ptr<JLApplicationContext> m_context; // distinct drawing colours
    std::unique_ptr<JLJackloomProject> m_project;

    JLPatchbay *load(const QString &patchbays, const JLApplicationContext *context = nullptr)
    {
        return JLTest::loadPatchbay(m_project, context ? *context : *m_context,
                                    JLTest::projectXml(QString(), patchbays));
    }

    std::unique_ptr<JLGraphicsItemPatchbay> item(JLPatchbay *patchbay, const JLDrawOptions &options,
                                                 const JLApplicationContext *context = nullptr)
    {
        return std::make_unique<JLGraphicsItemPatchbay>(context ? context : m_context.get(), patchbay, options,
                                                        JLTest::kRenderDpi, 0);
    }

    static JLDrawOptions defaults() { return JLDrawOptions::mainWindowDefaults(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        JLTest::isolateUserFolders(m_home);
        m_context = JLTest::contextWithSettings(
            QStringLiteral("colorPatchbayStripBorder=\"%1\" colorPatchbayHoles=\"%2\" colorPrintGuides=\"%3\" "
                           "colorPrintTitles=\"%4\" thicknessPrintGuides=\"0.3\"")
                .arg(JLTest::argb(kStripColor), JLTest::argb(kHoleColor), JLTest::argb(kGuideColor),
                     JLTest::argb(kTitleColor)));
        QVERIFY(m_context);
        QCOMPARE(m_context->colorPatchbayHoles(), kHoleColor);
    }

    // --- holes ---

    void holeOutlines_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("socketLabels");
        QTest::addColumn<bool>("squareCorner");
        QTest::addColumn<bool>("numberInHole");
        QTest::addColumn<bool>("labelBox");

        QTest::newRow("Bantam: round hole, number") << "Bantam" << true << false << true << false;
        QTest::newRow("TT: round hole, number") << "TT" << true << false << true << false;
        QTest::newRow("Data: square hole, number") << "Data" << true << true << true << false;
        QTest::newRow("termination panel: round, label box") << "Termination Panel" << true << false << false << true;
        QTest::newRow("termination panel without labels") << "Termination Panel" << false << false << false << false;
    }

    void holeOutlines()
    {
        QFETCH(QString, type);
        QFETCH(bool, socketLabels);
        QFETCH(bool, squareCorner);
        QFETCH(bool, numberInHole);
        QFETCH(bool, labelBox);

        JLPatchbay *patchbay = load(panel(type, 1, 4));
        QVERIFY(patchbay);
        JLDrawOptions options = defaults();
        options.showSocketLabels = socketLabels;
        auto drawing = item(patchbay, options);
        const Rendered r = render(*drawing);

        // First hole: 8 mm, centred in the first 10 mm column, 5 mm below the
        // 10 mm strip, so its box is (1, 15) to (9, 23).
        QVERIFY(r.anyOf(around(1, 19), kHoleColor));
        QVERIFY(r.anyOf(around(9, 19), kHoleColor));
        QVERIFY(r.anyOf(around(5, 15), kHoleColor));
        QCOMPARE(r.anyOf(around(1.05, 15.05, 0.2), kHoleColor), squareCorner);
        QCOMPARE(r.anyInk(QRectF(3.5, 17.5, 3, 3)), numberInHole);
        if (numberInHole)
            QVERIFY(r.anyOf(QRectF(3.5, 17.5, 3, 3), kHoleColor));
        QCOMPARE(r.anyInk(QRectF(1, 24, 8, 7)), labelBox);
    }

    // The socket number is as high as the digit in Calibri at holeFontSize
    // truncated to whole points, the file format's rule (7.6 is 7 pt, not 8),
    // and at 12 pt where the size is missing or not positive. Measured at
    // 600 dpi, where a point more is some 5 pixels more ink.
    void socketNumberHeight_data()
    {
        QTest::addColumn<QString>("size"); // the file's text; null: no element
        QTest::addColumn<int>("points");

        QTest::newRow("absent: 12 pt") << QString() << 12;
        QTest::newRow("0: 12 pt") << "0" << 12;
        QTest::newRow("whole 20") << "20" << 20;
        QTest::newRow("7.6 truncated to 7") << "7.6" << 7;
        QTest::newRow("15.9 truncated to 15") << "15.9" << 15;
    }

    void socketNumberHeight()
    {
        QFETCH(QString, size);
        QFETCH(int, points);
        constexpr double dpi = 600;
        // One 14 mm hole in a 16 mm column: the number has room, far from
        // the outline.
        QString properties = QStringLiteral("<mmHoleDiameter>14</mmHoleDiameter>") + JLTest::socketColumns(1, 16);
        if (!size.isNull())
            properties += QStringLiteral("<holeFontSize>%1</holeFontSize>").arg(size);
        JLPatchbay *patchbay = load(JLTest::panel(QStringLiteral("Bantam"), 1, 1, 1, QString(), properties));
        QVERIFY(patchbay);
        JLDrawOptions options = defaults();
        options.showMainGuides = false;
        JLGraphicsItemPatchbay drawing(m_context.get(), patchbay, options, dpi, 0);
        const Rendered r = JLTest::render(drawing, 5);
        // Hole (1, 15) to (15, 29); the number is "1".
        const QRect middle(r.at(4, 18), r.at(12, 26));
        const QList<QPair<int, int>> drawn = JLTest::inkBands(r.image, middle, JLTest::reddish);
        QCOMPARE(drawn.size(), 1);
        const int height = drawn.first().second - drawn.first().first + 1;

        // The digit drawn at a known size, the same way up.
        auto digitHeight = [&](int pt) {
            QImage image = JLTest::imageAt(400, 400, dpi);
            image.fill(Qt::white);
            QPainter painter(&image);
            QFont font(QStringLiteral("Calibri"));
            font.setPointSize(pt);
            painter.setFont(font);
            painter.setPen(kHoleColor);
            painter.drawText(QRectF(image.rect()), Qt::AlignCenter, QStringLiteral("1"));
            painter.end();
            const QList<QPair<int, int>> bands = JLTest::inkBands(image, image.rect(), JLTest::reddish);
            return bands.size() == 1 ? bands.first().second - bands.first().first + 1 : -1;
        };
        const int expected = digitHeight(points);
        const int neighbour = digitHeight(points + 1);
        QVERIFY2(neighbour - expected >= 3, qPrintable(QStringLiteral("%1 %2").arg(expected).arg(neighbour)));
        QVERIFY2(qAbs(height - expected) <= 1,
                 qPrintable(QStringLiteral("the number is %1 px high, %2 pt would be %3 px, %4 pt %5 px")
                                .arg(height)
                                .arg(points)
                                .arg(expected)
                                .arg(points + 1)
                                .arg(neighbour)));
    }

    // A termination panel's socket label is two lines below the socket: the
    // connector's name, then "(number)" and the user's label, each its own
    // band of ink with blank rows between.
    void terminationLabelLines_data()
    {
        QTest::addColumn<QString>("socketType");
        QTest::addColumn<QString>("label");

        QTest::newRow("generic with a label") << "Generic"
                                              << "Mic 3";
        QTest::newRow("generic without a label") << "Generic"
                                                 << "";
        QTest::newRow("XLR female with a label") << "XLR Female"
                                                 << "Kick In";
    }

    void terminationLabelLines()
    {
        QFETCH(QString, socketType);
        QFETCH(QString, label);
        constexpr double dpi = 600;
        const QString sockets = JLTest::escaped(
            QStringLiteral("<SocketsDetails><RowDetails num=\"0\"><SocketDetails SocketType=\"%1\" SocketLabel=\"%2\"/>"
                           "</RowDetails></SocketsDetails>")
                .arg(socketType, label));
        JLPatchbay *patchbay = load(
            panel(QStringLiteral("Termination Panel"), 1, 1, QString(),
                  JLTest::socketColumns(1, 30) + QStringLiteral("<SocketsDetails>%1</SocketsDetails>").arg(sockets)));
        QVERIFY(patchbay);
        JLDrawOptions options = defaults();
        options.showMainGuides = false;
        JLGraphicsItemPatchbay drawing(m_context.get(), patchbay, options, dpi, 0);
        const Rendered r = JLTest::render(drawing, 5);
        // The hole is (11, 15) to (19, 23); the label box (11, 24), 8 × 7 mm,
        // and its text may run wider than the box.
        const QList<QPair<int, int>> bands = JLTest::inkBands(r.image, QRect(r.at(0, 23.5), r.at(30, 33)));
        QVERIFY2(bands.size() == 2, qPrintable(QString::number(bands.size())));
        const double k = r.k;
        const double first = (bands.at(0).first - r.origin.y()) / k;
        const double last = (bands.at(1).second + 1 - r.origin.y()) / k;
        QVERIFY2(first > 24 && last < 31, qPrintable(QStringLiteral("%1 to %2 mm").arg(first).arg(last)));
        // Blank rows between the lines.
        QVERIFY2(bands.at(1).first - bands.at(0).second > 2, qPrintable(QString::number(bands.at(1).first)));
    }

    // A generic socket is a circle in the hole colour and so is its label; a
    // socket with a picture shows the picture and a label in the painter's
    // own pen.
    void terminationPanelSockets_data()
    {
        QTest::addColumn<QString>("socketType");
        QTest::addColumn<bool>("generic");

        QTest::newRow("generic") << "Generic" << true;
        QTest::newRow("XLR female") << "XLR Female" << false;
        QTest::newRow("TRS jack") << "JackTRS" << false;
    }

    void terminationPanelSockets()
    {
        QFETCH(QString, socketType);
        QFETCH(bool, generic);

        // One wide column, so the label text has room.
        JLPatchbay *patchbay = load(panel(QStringLiteral("Termination Panel"), 1, 1, QString(),
                                          JLTest::socketColumns(1, 30) + socketTypes({socketType})));
        QVERIFY(patchbay);
        QCOMPARE(patchbay->properties()->cellDetails.size(), 1);
        auto drawing = item(patchbay, defaults());
        const Rendered r = render(*drawing);

        const QRectF hole(11, 15, 8, 8);
        const QRectF label(0, 24, 30, 8);
        QVERIFY(r.anyInk(hole));
        QCOMPARE(r.anyOf(hole, kHoleColor), generic);
        QCOMPARE(r.anyOf(label, kHoleColor), generic);
        if (!generic)
            QVERIFY(r.any(label, [](QRgb p) { return qRed(p) < 90 && qGreen(p) < 90 && qBlue(p) < 90; }));
    }

    // Rotating the pictures by 180 degrees turns them about the hole's centre.
    void socketPictureRotation()
    {
        QImage holes[2];
        const int degrees[2] = {0, 180};
        for (int i = 0; i < 2; ++i) {
            JLPatchbay *patchbay = load(panel(QStringLiteral("Termination Panel"), 1, 1, QString(),
                                              QStringLiteral("<SocketsRotateDegree>%1</SocketsRotateDegree>%2")
                                                  .arg(degrees[i])
                                                  .arg(socketTypes({QStringLiteral("XLR Female")}))));
            QVERIFY(patchbay);
            auto drawing = item(patchbay, defaults());
            const Rendered r = render(*drawing);
            holes[i] = r.image.copy(QRect(r.at(1, 15), r.at(9, 23) - QPoint(1, 1)));
        }
        const QImage turned = holes[0].mirrored(true, true);
        QVERIFY2(turned != holes[0], "the picture must not look the same upside down");
        for (int y = 0; y < turned.height(); ++y) {
            for (int x = 0; x < turned.width(); ++x) {
                QVERIFY2(JLTest::closeTo(holes[1].pixel(x, y), QColor::fromRgb(turned.pixel(x, y)), 80),
                         qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
            }
        }
    }

    // Stereo pairs move towards each other: odd sockets right, even ones left.
    void stereoPairsMoveTogether_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QList<double>>("centres");

        QTest::newRow("stereo spaced") << 1 << QList<double> {7, 13, 27, 33};
        QTest::newRow("mono spaced") << 0 << QList<double> {5, 15, 25, 35};
    }

    void stereoPairsMoveTogether()
    {
        QFETCH(int, layout);
        QFETCH(QList<double>, centres);

        JLPatchbay *patchbay = load(
            panel(QStringLiteral("Bantam"), 1, 4, QString(),
                  QStringLiteral("<Layout>%1</Layout><mmSocketsPairDistance>3</mmSocketsPairDistance>").arg(layout)));
        QVERIFY(patchbay);
        auto drawing = item(patchbay, defaults());
        const Rendered r = render(*drawing);
        for (double centre : centres) {
            QVERIFY2(r.anyOf(around(centre - 4, 19), kHoleColor), qPrintable(QString::number(centre)));
            QVERIFY2(r.anyOf(around(centre + 4, 19), kHoleColor), qPrintable(QString::number(centre)));
            QVERIFY2(!r.anyInk(around(centre - 4.6, 19, 0.1)), qPrintable(QString::number(centre)));
        }
    }

    // A divided row: the gap column has no hole and does not count, so the
    // socket after it takes the third socket's details.
    void gapColumnIsSkipped()
    {
        JLPatchbay *patchbay =
            load(panel(QStringLiteral("Termination Panel"), 1, 4, QStringLiteral("Divided=\"true\""),
                       QStringLiteral("<mmDividerGap>6</mmDividerGap>%1")
                           .arg(socketTypes({QStringLiteral("Generic"), QStringLiteral("Generic"),
                                             QStringLiteral("XLR Female"), QStringLiteral("Generic")}))));
        QVERIFY(patchbay);
        QCOMPARE(patchbay->properties()->cellDetails.at(2).kind, int(JLCellDetails::Gap));
        JLDrawOptions options = defaults();
        options.showSocketLabels = false;
        auto drawing = item(patchbay, options);
        const Rendered r = render(*drawing);
        // Columns: 0-10, 10-20, gap 20-26, 26-36, 36-46.
        QVERIFY(r.anyOf(QRectF(1, 15, 8, 8), kHoleColor));
        QVERIFY(!r.anyInk(QRectF(20.3, 12, 5.4, 18)));
        QVERIFY(r.anyInk(QRectF(27, 15, 8, 8)));
        QVERIFY(!r.anyOf(QRectF(27, 15, 8, 8), kHoleColor));
        QVERIFY(r.anyOf(QRectF(37, 15, 8, 8), kHoleColor));
    }

    // --- strip frame and guides ---

    void stripFrame_data()
    {
        QTest::addColumn<bool>("emptyFrame");
        QTest::newRow("full outline") << true;
        QTest::newRow("ends only") << false;
    }

    void stripFrame()
    {
        QFETCH(bool, emptyFrame);
        JLPatchbay *patchbay = load(panel(QStringLiteral("Bantam"), 2, 4));
        QVERIFY(patchbay);
        JLDrawOptions options = defaults();
        options.showEmptyFrame = emptyFrame;
        options.showMainGuides = false;
        auto drawing = item(patchbay, options);
        const Rendered r = render(*drawing);

        for (const double top : {0.0, drawing->rowOffset(1)}) {
            QCOMPARE(r.anyOf(around(20, top), kStripColor), emptyFrame);
            QCOMPARE(r.anyOf(around(20, top + 10), kStripColor), emptyFrame);
            QCOMPARE(r.anyInk(around(20, top)), emptyFrame);
            for (const double x : {0.0, 40.0}) {
                const QRectF end(x - 0.1, top + 0.5, 0.1, 9);
                QCOMPARE(r.anyOf(end, kStripColor), emptyFrame);
                // Without the outline the ends are dashed in the guide colour.
                QCOMPARE(r.anyOf(end, kGuideColor), !emptyFrame);
                QCOMPARE(r.any(end, [](QRgb p) { return !ink(p); }), !emptyFrame);
            }
        }
    }

    void mainGuides_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("shown") << true;
        QTest::newRow("hidden") << false;
    }

    void mainGuides()
    {
        QFETCH(bool, shown);
        JLPatchbay *patchbay = load(panel(QStringLiteral("Bantam"), 2, 4));
        QVERIFY(patchbay);
        JLDrawOptions options = defaults();
        options.showMainGuides = shown;
        auto drawing = item(patchbay, options);
        const Rendered r = render(*drawing);

        for (const double top : {0.0, drawing->rowOffset(1)}) {
            for (const double y : {top, top + 10}) {
                QCOMPARE(r.anyOf(QRectF(-10, y - 0.1, 7, 0.2), kGuideColor), shown);
                QCOMPARE(r.anyOf(QRectF(43, y - 0.1, 7, 0.2), kGuideColor), shown);
                QVERIFY(!r.anyInk(QRectF(-2.7, y - 0.3, 2.4, 0.6)));
                QVERIFY(!r.anyInk(QRectF(40.3, y - 0.3, 2.4, 0.6)));
                QVERIFY(!r.anyInk(QRectF(-12, y - 0.3, 1.7, 0.6)));
                QVERIFY(!r.anyInk(QRectF(50.3, y - 0.3, 1.7, 0.6)));
            }
        }
        // No ticks beside the space between the strips.
        QVERIFY(!r.anyInk(QRectF(-12, 12, 8, drawing->rowOffset(1) - 14)));
    }

    // Ticks above and below the body at the left pad's edge and at every
    // column boundary, the gap's included.
    void socketGuides()
    {
        JLPatchbay *patchbay = load(panel(QStringLiteral("Bantam"), 2, 4, QStringLiteral("Divided=\"true\""),
                                          QStringLiteral("<mmDividerGap>6</mmDividerGap>"
                                                         "<mmLabelStripPadLeft>3</mmLabelStripPadLeft>")));
        QVERIFY(patchbay);
        JLDrawOptions options = defaults();
        options.showSocketGuides = true;
        options.showMainGuides = false;
        auto drawing = item(patchbay, options);
        const Rendered r = render(*drawing);
        const double body = drawing->bodyHeight();

        for (const double x : {3.0, 13.0, 23.0, 29.0, 39.0, 49.0}) {
            QVERIFY2(r.anyOf(QRectF(x - 0.1, -10, 0.2, 7), kGuideColor), qPrintable(QString::number(x)));
            QVERIFY2(r.anyOf(QRectF(x - 0.1, body + 3, 0.2, 7), kGuideColor), qPrintable(QString::number(x)));
        }
        QVERIFY(!r.anyInk(QRectF(7, -11, 2, 10.5)));
        QVERIFY(!r.anyInk(QRectF(7, body + 0.5, 2, 10.5)));
        QVERIFY(!r.anyInk(QRectF(0, -2.7, 52, 2.4)));
        QVERIFY(!r.anyInk(QRectF(-1, -12, 52, 1.7)));
    }

    // --- normalling ---

    void normallingText_data()
    {
        QTest::addColumn<bool>("normalling");
        QTest::addColumn<bool>("sockets");
        QTest::newRow("below the holes") << true << true;
        QTest::newRow("below the strip without sockets") << true << false;
        QTest::newRow("hidden") << false << true;
    }

    void normallingText()
    {
        QFETCH(bool, normalling);
        QFETCH(bool, sockets);
        JLPatchbay *patchbay = load(panel(QStringLiteral("Bantam"), 3, 4));
        QVERIFY(patchbay);
        const JLPatchbayProperties &p = *patchbay->properties();
        // The lines between rows 0 and 1 (grid row 2) and rows 1 and 2 (row 5).
        for (const int line : {2, 5}) {
            p.labelGrid->cellAt(line, 0)->body = QStringLiteral("NN");
            p.labelGrid->cellAt(line, 2)->body = QStringLiteral("NN");
        }
        JLDrawOptions options = defaults();
        options.showNormalling = normalling;
        options.showSockets = sockets;
        options.showMainGuides = false;
        auto drawing = item(patchbay, options);
        const Rendered r = render(*drawing);

        const double g = drawing->normallingGap();
        const double top = sockets ? 23.0 : 10.0;
        const double height = 5.0 + g;
        QCOMPARE(r.anyInk(QRectF(0.5, top + 0.3, 9, height - 0.6)), normalling);
        QCOMPARE(r.anyInk(QRectF(20.5, top + 0.3, 9, height - 0.6)), normalling);
        QVERIFY(!r.anyInk(QRectF(10.5, top + 0.3, 9, height - 0.6)));
        // Only the first line between rows is shown.
        const double second = drawing->rowOffset(1) + top;
        QVERIFY(!r.anyInk(QRectF(0.5, second + 0.3, 39, height - 0.6)));
    }

    // With No Gaps the normalling line keeps its own height: its texts, in
    // a font taller than the room No Gaps leaves, end above the second
    // row's strip, whose top edge lies clear of any text ink.
    void normallingClearOfNextStripWithNoGaps_data()
    {
        QTest::addColumn<bool>("sockets");
        QTest::newRow("below the holes") << true;
        QTest::newRow("below the strip without sockets") << false;
    }

    void normallingClearOfNextStripWithNoGaps()
    {
        QFETCH(bool, sockets);
        JLPatchbay *patchbay = load(panel(QStringLiteral("Bantam"), 2, 4));
        QVERIFY(patchbay);
        const JLPatchbayProperties &p = *patchbay->properties();
        for (int column = 0; column < 4; ++column)
            p.labelGrid->cellAt(2, column)->body = QStringLiteral("Ngy");
        JLDrawOptions options = defaults();
        options.noGaps = true;
        options.showMainGuides = false;
        options.showSockets = sockets;
        options.showBorders = false;
        options.showEmptyFrame = false;
        auto drawing = item(patchbay, options);
        const Rendered r = render(*drawing);

        // Between the first row's holes (or strip) and the second strip: the
        // texts are drawn there.
        const double top = sockets ? 23.0 : 10.0;
        const double second = drawing->rowOffset(1);
        QVERIFY(r.anyInk(QRectF(0.5, top, 39, second - top)));
        // Nothing of them on or inside the second strip.
        QVERIFY2(!r.anyInk(QRectF(0.5, second - 0.05, 39, 10)),
                 qPrintable(QStringLiteral("second strip at %1 mm").arg(second)));
        QVERIFY(second >= top + 5.0 + drawing->normallingGap() - 1e-9);
    }

    // --- what an item draws ---

    // A single-row drawing shows that row at the top, numbered from 1 when
    // sockets are counted across rows.
    void singleRowDrawing()
    {
        const std::unique_ptr<JLApplicationContext> context =
            JLTest::contextWithSettings(QStringLiteral("NumberSocketsByRow=\"false\""));
        QVERIFY(context);
        JLPatchbay *patchbay = load(panel(QStringLiteral("Bantam"), 3, 4), context.get());
        QVERIFY(patchbay);
        JLDrawOptions options = defaults();
        options.showMainGuides = false;
        QImage rows[2];
        for (int row = 0; row < 2; ++row) {
            options.row = row;
            auto drawing = item(patchbay, options, context.get());
            rows[row] = render(*drawing).image;
        }
        QCOMPARE(rows[1].size(), rows[0].size());
        QVERIFY2(rows[1] == rows[0], "row 1 alone must look like row 0 alone");

        // Drawn together, row 1 carries other numbers than row 0.
        options.row = -1;
        auto all = item(patchbay, options, context.get());
        const Rendered r = render(*all);
        const QRect firstHoles(r.at(0, 14), r.at(40, 24));
        const QRect secondHoles = firstHoles.translated(0, r.at(0, all->rowOffset(1)).y() - r.at(0, 0).y());
        QVERIFY(r.image.copy(firstHoles) != r.image.copy(secondHoles));
    }

    // --- the title ---

    // The title's last glyph keeps all its ink: the title measures as wide as
    // the same text drawn unclipped in the same font on the same device. The
    // final "m" of "Bantam" lost its right stems at print resolutions, where
    // its ink reaches past the advance the title's box is measured by.
    void titleIsDrawnWhole_data()
    {
        QTest::addColumn<QString>("family"); // empty: the application's font
        QTest::addColumn<double>("dpi");
        for (const QString &family : {QString(), QStringLiteral("Carlito"), QStringLiteral("Liberation Sans")}) {
            for (const double dpi : {300.0, 600.0}) {
                const QString name = family.isEmpty() ? QStringLiteral("application font") : family;
                QTest::addRow("%s, %g dpi", qPrintable(name), dpi) << family << dpi;
            }
        }
    }

    void titleIsDrawnWhole()
    {
        QFETCH(QString, family);
        QFETCH(double, dpi);
        JLPatchbay *patchbay = load(panel(QStringLiteral("Bantam"), 1, 4, QStringLiteral("PatchName=\"Desk\"")));
        QVERIFY(patchbay);
        JLDrawOptions options = defaults();
        options.showTitles = true;
        options.showMainGuides = false;
        if (!family.isEmpty())
            options.titleFont.setFamily(family);
        JLGraphicsItemPatchbay drawing(m_context.get(), patchbay, options, dpi, 0);
        const Rendered r = JLTest::render(drawing, 15);
        // Only the title lies above the body.
        const QRect titleArea(QPoint(0, 0), r.at(0, drawing.boundingRect().height() / r.k - drawing.bodyHeight() - 1));
        const QRect drawn = inkIn(r.image, QRect(titleArea.topLeft(), QSize(r.image.width(), titleArea.height())));
        QVERIFY(!drawn.isEmpty());

        QImage reference = JLTest::imageAt(r.image.width(), r.image.height(), dpi);
        reference.fill(Qt::white);
        {
            QPainter painter(&reference);
            painter.setFont(options.titleFont);
            painter.setPen(kTitleColor);
            const QFontMetricsF metrics(options.titleFont, &reference);
            painter.drawText(QPointF(r.origin) + QPointF(0, metrics.ascent()), drawing.titleText());
        }
        const QRect unclipped = inkIn(reference, reference.rect());
        QVERIFY(!unclipped.isEmpty());
        QVERIFY2(qAbs(drawn.left() - unclipped.left()) <= 1,
                 qPrintable(QStringLiteral("%1 %2").arg(drawn.left()).arg(unclipped.left())));
        QVERIFY2(
            qAbs(drawn.right() - unclipped.right()) <= 1,
            qPrintable(
                QStringLiteral("title ends at %1 px, unclipped at %2 px").arg(drawn.right()).arg(unclipped.right())));
    }

    // A title longer than its patchbay is wide stays inside the item's
    // rectangle, which exports and pages are cut to.
    void longTitleInsideTheItem_data()
    {
        QTest::addColumn<bool>("mainGuides");
        QTest::addColumn<bool>("socketGuides");
        QTest::newRow("no guides") << false << false;
        QTest::newRow("main guides") << true << false;
        QTest::newRow("socket guides") << false << true;
    }

    void longTitleInsideTheItem()
    {
        QFETCH(bool, mainGuides);
        QFETCH(bool, socketGuides);
        JLPatchbay *patchbay = load(panel(QStringLiteral("Bantam"), 1, 2,
                                          QStringLiteral("PatchName=\"Drum room tie lines\" PatchMake=\"Maker\"")));
        QVERIFY(patchbay);
        JLDrawOptions options = defaults();
        options.showTitles = true;
        options.showMainGuides = mainGuides;
        options.showSocketGuides = socketGuides;
        auto drawing = item(patchbay, options);
        const Rendered r = render(*drawing);
        const QRect drawn = inkIn(r.image, r.image.rect(), [](QRgb p) { return JLTest::closeTo(p, kTitleColor, 100); });
        const QRectF rect = drawing->boundingRect().translated(r.origin);
        // The title reaches far beyond the 20 mm strip.
        QVERIFY2(drawn.right() > r.at(40, 0).x(), qPrintable(QString::number(drawn.right())));
        QVERIFY2(rect.adjusted(-1, -1, 1, 1).contains(QRectF(drawn)),
                 qPrintable(QStringLiteral("ink %1..%2 x %3..%4, item %5..%6 x %7..%8")
                                .arg(drawn.left())
                                .arg(drawn.right())
                                .arg(drawn.top())
                                .arg(drawn.bottom())
                                .arg(rect.left())
                                .arg(rect.right())
                                .arg(rect.top())
                                .arg(rect.bottom())));
    }

    // With the socket cutting guides, the ticks stay 3 to 10 mm above the
    // strips and the title moves up out of their way: no tick crosses it.
    void titleAboveTheSocketGuides()
    {
        JLPatchbay *patchbay = load(panel(QStringLiteral("Bantam"), 1, 4, QStringLiteral("PatchName=\"Desk\"")));
        QVERIFY(patchbay);
        JLDrawOptions options = defaults();
        options.showTitles = true;
        options.showSocketGuides = true;
        options.showMainGuides = false;
        auto drawing = item(patchbay, options);
        const Rendered r = render(*drawing);
        const QRectF rect = drawing->boundingRect();
        const double body = (rect.bottom() / r.k) - 10 - drawing->bodyHeight();
        QVERIFY(r.anyOf(around(20, body), kStripColor));
        for (const double x : {0.0, 10.0, 40.0})
            QVERIFY(r.anyOf(QRectF(x - 0.1, body - 10, 0.2, 7), kGuideColor));

        const QRect title = inkIn(r.image, QRect(QPoint(0, 0), QSize(r.image.width(), r.at(0, body - 10.5).y())),
                                  [](QRgb p) { return JLTest::closeTo(p, kTitleColor); });
        QVERIFY(!title.isEmpty());
        // Above the ticks, inside the item, and nothing of a tick inside it.
        QVERIFY2(title.bottom() < r.at(0, body - 10).y(), qPrintable(QString::number(title.bottom())));
        QVERIFY(title.top() >= qFloor(rect.top() + r.origin.y()));
        QVERIFY(inkIn(r.image, title, [](QRgb p) { return JLTest::closeTo(p, kGuideColor, 100); }).isEmpty());
    }

    // --- notes ---

    // Each notes line is as high as a label line. With one text line per
    // strip the two notes lines are two strips high and the body moves down
    // to make room; with more lines per strip today's layout stays. Every
    // line shows, inside the item, and none hides under a strip.
    void notesLinesAllShow_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<double>("bodyTop");

        QTest::newRow("one line per strip") << 1 << 25.0;
        QTest::newRow("two lines") << 2 << 15.0;
        QTest::newRow("three lines") << 3 << 15.0;
    }

    void notesLinesAllShow()
    {
        QFETCH(int, lines);
        QFETCH(double, bodyTop);
        JLPatchbay *patchbay = load(JLTest::panel(QStringLiteral("Bantam"), 1, 4, lines));
        QVERIFY(patchbay);
        const JLPatchbayProperties &p = *patchbay->properties();
        const QColor colours[2][2] = {{Qt::cyan, Qt::yellow}, {QColor(255, 128, 0), QColor(0, 128, 128)}};
        const JLCellGrid *grids[2] = {p.topNotes.get(), p.bottomNotes.get()};
        for (int g = 0; g < 2; ++g) {
            for (int row = 0; row < 2; ++row)
                grids[g]->cellAt(row, 1)->backgroundColor = colours[g][row];
        }
        JLDrawOptions options = defaults();
        options.showNotes = true;
        options.showMainGuides = false;
        auto drawing = item(patchbay, options);
        const Rendered r = render(*drawing);
        const double line = 10.0 / lines;

        QVERIFY(r.anyOf(around(25, bodyTop), kStripColor));
        const double bottomNotes = bodyTop + drawing->bodyHeight() + 5;
        const double tops[2] = {0.0, bottomNotes};
        const QRectF rect = drawing->boundingRect();
        for (int g = 0; g < 2; ++g) {
            for (int row = 0; row < 2; ++row) {
                const double middle = tops[g] + (row + 0.5) * line;
                const QString where = QStringLiteral("grid %1 row %2").arg(g).arg(row);
                QVERIFY2(r.anyOf(around(15, middle), colours[g][row]), qPrintable(where));
                QVERIFY2(rect.contains(QPointF(15, middle + 0.5 * line) * r.k), qPrintable(where));
            }
        }
        // Nothing of the top notes below their two lines, where the body is.
        QVERIFY(!r.anyOf(QRectF(11, 2 * line + 0.3, 8, bodyTop - 2 * line - 0.6), colours[0][1]));
        QVERIFY(qAbs(rect.bottom() / r.k - (bottomNotes + drawing->notesHeight())) < 1e-6);
    }

    // Title, 5 mm, top notes, 5 mm, body, 5 mm, bottom notes: the item's
    // rectangle ends where the bottom notes end.
    void titleNotesAndBodyStack()
    {
        JLPatchbay *patchbay = load(panel(QStringLiteral("Bantam"), 2, 4));
        QVERIFY(patchbay);
        const JLPatchbayProperties &p = *patchbay->properties();
        p.topNotes->cellAt(0, 0)->backgroundColor = Qt::cyan;
        p.bottomNotes->cellAt(1, 0)->backgroundColor = Qt::yellow;
        JLDrawOptions options = defaults();
        options.showTitles = true;
        options.showNotes = true;
        options.showMainGuides = false;
        auto drawing = item(patchbay, options);
        const Rendered r = render(*drawing);

        const double height = drawing->boundingRect().height() / r.k;
        const double title = height - 2 * (10 + 5) - drawing->bodyHeight() - 5;
        QVERIFY2(title > 4, qPrintable(QString::number(title)));
        QVERIFY(r.anyOf(QRectF(0, 0, 40, title), kTitleColor));
        QVERIFY(!r.anyInk(QRectF(0, title + 0.5, 40, 4)));
        const double topNotes = title + 5;
        QVERIFY(r.anyOf(around(5, topNotes + 0.5), Qt::cyan));
        QVERIFY(!r.anyOf(around(5, topNotes - 0.5), Qt::cyan));
        const double body = topNotes + 10 + 5;
        QVERIFY(r.anyOf(around(20, body), kStripColor));
        QVERIFY(!r.anyInk(QRectF(0.5, body - 4.5, 39, 4)));
        QVERIFY(r.anyOf(around(5, height - 0.5), Qt::yellow));
        QVERIFY(!r.anyInk(QRectF(0, height + 0.3, 40, 5)));
    }
};

QTEST_MAIN(TestRenderingSockets)
#include "tst_renderingsockets.moc"
