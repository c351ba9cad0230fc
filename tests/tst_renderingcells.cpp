// Painting of one label cell, checked on pixels: the background and the
// colour that is left unfilled, picture cells and their size in millimetres
// at every resolution, the box-drawing connectors,
// the sideways adjustment of texts in stereo-spaced rows, and automatic
// fitting of the text.

#include "JLHostileFixtures.h"
#include "JLRenderTestSupport.h"

#include "JLGraphicsItemPatchbay.h"
#include "JLLabelPainter.h"
#include "JLPatchbay.h"
#include "JLPatchbayProperties.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

using JLFixtures::encoded;
using JLTest::around;
using JLTest::cover;
using JLTest::reddish;
using JLTest::Rendered;

const QColor kCanvas(128, 128, 128);

QByteArray png(const QImage &image)
{
    return encoded(image, "PNG");
}

// A panel as panel() makes it, read from a file whose second label cell of
// the 15 mm wide columns holds the picture.
QString pictureBay(const QByteArray &picture, const QString &properties = JLTest::socketColumns(4, 15))
{
    const QString grid =
        QStringLiteral("<grid><cells><cell row=\"0\" col=\"1\" body-type=\"ImageCell\">data:image/png;base64,%1</cell>"
                       "</cells></grid>")
            .arg(QString::fromLatin1(picture.toBase64()));
    return JLTest::patchbayElement(
        QStringLiteral("PatchType=\"Bantam\" RowsCount=\"1\" HolesPerRow=\"4\" RowSplitInto=\"1\""),
        JLTest::panelProperties(properties), JLTest::escaped(grid));
}

// The smallest rectangle holding every red pixel.
QRect redBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (reddish(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// One socket row of four 10 mm sockets (or the given widths) under a 10 mm
// strip of one text line.
QString panel(const QString &extraProperties = QString(), int lines = 1)
{
    return JLTest::panel(QStringLiteral("Bantam"), 1, 4, lines, QString(), extraProperties);
}

const QString kStereo = QStringLiteral("<Layout>1</Layout><mmSocketsPairDistance>3</mmSocketsPairDistance>");
const QString kPads = QStringLiteral("<mmLabelStripPadLeft>10</mmLabelStripPadLeft>"
                                     "<mmLabelStripPadRight>10</mmLabelStripPadRight>");

} // namespace

class TestRenderingCells : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    std::unique_ptr<JLApplicationContext> m_context;
    std::unique_ptr<JLJackloomProject> m_project;

    const JLPatchbayProperties *load(const QString &patchbay, const JLApplicationContext *context = nullptr)
    {
        const JLPatchbay *loaded =
            JLTest::loadPatchbay(m_project, context ? *context : *m_context, JLTest::projectXml(QString(), patchbay));
        return loaded ? loaded->properties() : nullptr;
    }

    // Labels only: no holes, numbers or guides to get in the way.
    Rendered draw(const QColor &canvas = Qt::white, const JLApplicationContext *context = nullptr,
                  double dotsPerInch = JLTest::kRenderDpi, int patchbay = 0)
    {
        JLDrawOptions options = JLDrawOptions::mainWindowDefaults();
        options.showSockets = false;
        options.showMainGuides = false;
        JLGraphicsItemPatchbay item(context ? context : m_context.get(), m_project->patchbays().at(patchbay), options,
                                    dotsPerInch, 0);
        return JLTest::render(item, 10, canvas);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        JLTest::isolateUserFolders(m_home);
        m_context = JLTest::makeContext();
    }

    // --- backgrounds ---

    void cellBackground_data()
    {
        QTest::addColumn<QColor>("previewBackground"); // invalid: no settings file
        QTest::addColumn<QColor>("cellColor");
        QTest::addColumn<bool>("filled");

        QTest::newRow("white under the default setting") << QColor() << QColor(Qt::white) << false;
        QTest::newRow("red under the default setting") << QColor() << QColor(Qt::red) << true;
        QTest::newRow("the set colour is left unfilled") << QColor(Qt::yellow) << QColor(Qt::yellow) << false;
        QTest::newRow("white is filled when another colour is set") << QColor(Qt::yellow) << QColor(Qt::white) << true;
        QTest::newRow("unreadable colour") << QColor() << QColor() << false;
    }

    void cellBackground()
    {
        QFETCH(QColor, previewBackground);
        QFETCH(QColor, cellColor);
        QFETCH(bool, filled);

        const std::unique_ptr<JLApplicationContext> context = previewBackground.isValid()
            ? JLTest::contextWithSettings(
                QStringLiteral("colorPreviewBackground=\"%1\"").arg(JLTest::argb(previewBackground)))
            : JLTest::makeContext();
        QVERIFY(context);
        const JLPatchbayProperties *p = load(panel(), context.get());
        QVERIFY(p);
        p->labelGrid->cellAt(0, 1)->backgroundColor = cellColor;
        const Rendered r = draw(kCanvas, context.get());
        // What lies below shows through an unfilled cell.
        QCOMPARE(QColor(r.pixel(15, 5)), filled ? cellColor : kCanvas);
        QCOMPARE(QColor(r.pixel(11, 1)), filled ? cellColor : kCanvas);
        // The neighbour keeps the default white background.
        QCOMPARE(QColor(r.pixel(5, 5)), previewBackground.isValid() ? QColor(Qt::white) : kCanvas);
    }

    // Side cells are painted even where the grid marks them covered.
    void coveredSideCellIsPainted()
    {
        const JLPatchbayProperties *p = load(panel(kPads));
        QVERIFY(p);
        p->leftNotes->cellAt(0, 0)->backgroundColor = Qt::red;
        p->leftNotes->cellAt(0, 0)->visible = false;
        const Rendered r = draw();
        QCOMPARE(QColor(r.pixel(5, 5)), QColor(Qt::red));
    }

    // --- pictures ---

    void pictureCell_data()
    {
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<QRect>("expected"); // pixels, relative to the 150 x 100 cell

        QTest::newRow("wide picture is scaled down") << QSize(300, 100) << QRect(0, 25, 150, 50);
        QTest::newRow("tall picture is scaled down") << QSize(100, 300) << QRect(59, 0, 33, 100);
        // 40 × 20 pixels at 96 per inch are 10.6 × 5.3 mm: 106 × 53 pixels here.
        QTest::newRow("small picture keeps its natural size") << QSize(40, 20) << QRect(22, 24, 106, 53);
        QTest::newRow("picture of the cell's size") << QSize(150, 100) << QRect(0, 0, 150, 100);
    }

    void pictureCell()
    {
        QFETCH(QSize, pictureSize);
        QFETCH(QRect, expected);

        // 15 mm columns: the second cell is 150 x 100 pixels at (150, 0).
        const JLPatchbayProperties *p = load(panel(JLTest::socketColumns(4, 15)));
        QVERIFY(p);
        QImage picture(pictureSize, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        JLGridCell *cell = p->labelGrid->cellAt(0, 1);
        cell->bodyType = QStringLiteral("ImageCell");
        cell->body = picture;
        const Rendered r = draw();

        const QPoint cellOrigin = r.at(15, 0);
        const QRect inner = expected.adjusted(2, 2, -2, -2).translated(cellOrigin);
        const QRect outer = expected.adjusted(-2, -2, 2, 2).translated(cellOrigin);
        const QRect cellRect(cellOrigin, QSize(150, 100));
        for (int y = cellRect.top() + 3; y <= cellRect.bottom() - 3; ++y) {
            for (int x = cellRect.left() + 3; x <= cellRect.right() - 3; ++x) {
                const bool red = reddish(r.image.pixel(x, y));
                if (inner.contains(x, y))
                    QVERIFY2(red, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
                else if (!outer.contains(x, y))
                    QVERIFY2(!red, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            }
        }
    }

    // On the screen scaling picks pixels, which is fast; printers and finer
    // exports blend them, where picked pixels would show jagged edges.
    void pictureScaling_data()
    {
        QTest::addColumn<double>("dotsPerInch");
        QTest::addColumn<bool>("smooth");
        QTest::newRow("screen, 96 dpi") << 96.0 << false;
        QTest::newRow("export, 300 dpi") << 300.0 << true;
        QTest::newRow("print, 1200 dpi") << 1200.0 << true;
    }

    void pictureScaling()
    {
        QFETCH(double, dotsPerInch);
        QFETCH(bool, smooth);
        const JLPatchbayProperties *p = load(panel(JLTest::socketColumns(4, 15)));
        QVERIFY(p);
        QImage stripes(300, 100, QImage::Format_ARGB32);
        for (int x = 0; x < stripes.width(); ++x) {
            for (int y = 0; y < stripes.height(); ++y)
                stripes.setPixel(x, y, x % 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
        }
        JLGridCell *cell = p->labelGrid->cellAt(0, 1);
        cell->bodyType = QStringLiteral("ImageCell");
        cell->body = stripes;
        const Rendered r = draw(Qt::white, nullptr, dotsPerInch);
        // Inside the picture, 15 × 5 mm in the middle of the cell.
        const QRect drawn(r.at(15.5, 3), r.at(29.5, 7));
        bool blended = false;
        for (int y = drawn.top(); y <= drawn.bottom(); ++y) {
            for (int x = drawn.left(); x <= drawn.right(); ++x) {
                const QRgb pixel = r.image.pixel(x, y);
                blended = blended || (pixel != qRgb(255, 0, 0) && pixel != qRgb(0, 0, 255));
            }
        }
        QCOMPARE(blended, smooth);
    }

    // A picture's natural size is its pixel count at 96 per inch, whatever
    // resolution its file records: the window, every export and every
    // print show it at the same millimetres. Larger than its cell, it is
    // scaled down to fit.
    void pictureKeepsItsMillimetres_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<int>("recordedDpi");
        QTest::addColumn<double>("dotsPerInch");
        QTest::addColumn<QSizeF>("expectedMm");

        for (const double dpi : {96.0, 300.0, 1200.0}) {
            const QByteArray at = QByteArray::number(dpi) + " dpi";
            QTest::newRow("24 px logo at " + at) << QSize(24, 24) << 72 << dpi << QSizeF(6.35, 6.35);
            QTest::newRow("48 × 24 px recording 300 dpi at " + at) << QSize(48, 24) << 300 << dpi << QSizeF(12.7, 6.35);
            // 105.8 × 26.5 mm into the 15 × 10 mm cell.
            QTest::newRow("400 × 100 px larger than its cell at " + at)
                << QSize(400, 100) << 96 << dpi << QSizeF(15, 3.75);
        }
    }

    void pictureKeepsItsMillimetres()
    {
        QFETCH(QSize, pixels);
        QFETCH(int, recordedDpi);
        QFETCH(double, dotsPerInch);
        QFETCH(QSizeF, expectedMm);

        QImage picture(pixels, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        const int dotsPerMeter = qRound(recordedDpi / 0.0254);
        picture.setDotsPerMeterX(dotsPerMeter);
        picture.setDotsPerMeterY(dotsPerMeter);
        QVERIFY(load(pictureBay(png(picture))));
        const Rendered r = draw(Qt::white, nullptr, dotsPerInch);

        const QRect red = redBounds(r.image);
        QVERIFY(!red.isEmpty());
        // Within a device pixel of the natural size, centred in the cell.
        const double pixel = 1.0 / r.k;
        QVERIFY2(qAbs(red.width() / r.k - expectedMm.width()) <= pixel + 1e-6,
                 qPrintable(QString::number(red.width() / r.k)));
        QVERIFY2(qAbs(red.height() / r.k - expectedMm.height()) <= pixel + 1e-6,
                 qPrintable(QString::number(red.height() / r.k)));
        const QPointF centre((red.left() + red.width() / 2.0 - r.origin.x()) / r.k,
                             (red.top() + red.height() / 2.0 - r.origin.y()) / r.k);
        QVERIFY2(qAbs(centre.x() - 22.5) <= pixel && qAbs(centre.y() - 5) <= pixel,
                 qPrintable(QStringLiteral("%1, %2").arg(centre.x()).arg(centre.y())));
    }

    // A picture is decoded for the room its cell gives it, at the finest
    // resolution anything prints: never beyond its own pixels, and the same
    // picture in a wide cell and a narrow one gets the detail each needs.
    void pictureDecodedForEachCell_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<QSize>("wideDecoded"); // 30 × 10 mm, two columns spanned
        QTest::addColumn<QSize>("narrowDecoded"); // 15 × 10 mm

        const double k = 1200 / 25.4;
        QTest::newRow("smaller than both cells is never enlarged") << QSize(40, 20) << QSize(40, 20) << QSize(40, 20);
        // 2000 × 500 pixels fill each cell's width.
        QTest::newRow("larger than both cells")
            << QSize(2000, 500) << QSize(int(30 * k), int(30 * k / 4)) << QSize(int(15 * k), int(15 * k / 4));
    }

    void pictureDecodedForEachCell()
    {
        QFETCH(QSize, pixels);
        QFETCH(QSize, wideDecoded);
        QFETCH(QSize, narrowDecoded);

        QImage picture(pixels, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        const QString data = QString::fromLatin1(png(picture).toBase64());
        const QString grid = QStringLiteral("<grid><cells>"
                                            "<cell row=\"0\" col=\"0\" colspan=\"2\" body-type=\"ImageCell\">%1</cell>"
                                            "<cell row=\"0\" col=\"2\" body-type=\"ImageCell\">%1</cell>"
                                            "</cells></grid>")
                                 .arg(data);
        const JLPatchbayProperties *p = load(JLTest::patchbayElement(
            QStringLiteral("PatchType=\"Bantam\" RowsCount=\"1\" HolesPerRow=\"4\" RowSplitInto=\"1\""),
            JLTest::panelProperties(JLTest::socketColumns(4, 15)), JLTest::escaped(grid)));
        QVERIFY(p);
        const QImage wide = p->labelGrid->cellAt(0, 0)->body.value<QImage>();
        const QImage narrow = p->labelGrid->cellAt(0, 2)->body.value<QImage>();
        // Within a pixel of rounding.
        QVERIFY2(qAbs(wide.width() - wideDecoded.width()) <= 1 && qAbs(wide.height() - wideDecoded.height()) <= 1,
                 qPrintable(QStringLiteral("%1 × %2").arg(wide.width()).arg(wide.height())));
        QVERIFY2(qAbs(narrow.width() - narrowDecoded.width()) <= 1
                     && qAbs(narrow.height() - narrowDecoded.height()) <= 1,
                 qPrintable(QStringLiteral("%1 × %2").arg(narrow.width()).arg(narrow.height())));
        // Both show the picture at its millimetres, centred in its cell.
        const Rendered r = draw();
        QVERIFY(reddish(r.pixel(15, 5)));
        QVERIFY(reddish(r.pixel(37.5, 5)));
    }

    // As many pictures as a real project has: a 1024 × 1024 logo on each of
    // 33 patchbays and a 4032 × 3024 phone photograph of the panel on three.
    // The project opens and every logo shows in its cell; the photographs,
    // which nothing draws, keep their size.
    void picturesOfARealProjectAllShow()
    {
        constexpr int kPatchbays = 33;
        QString bays;
        for (int i = 0; i < kPatchbays; ++i) {
            // A logo of its own on every patchbay, so that none is a repeat.
            QImage logo(1024, 1024, QImage::Format_ARGB32);
            logo.fill(qRgb(255, 2 * i, 0));
            QString properties = JLTest::socketColumns(4, 15);
            if (i < 3) {
                QImage photo(4032, 3024, QImage::Format_RGB32);
                photo.fill(qRgb(20 * i, 90, 160));
                properties +=
                    QStringLiteral("<Picture>%1</Picture>").arg(QString::fromLatin1(encoded(photo, "JPEG").toBase64()));
            }
            bays += pictureBay(png(logo), properties);
        }
        QString error;
        m_project = JLTest::projectFromXml(*m_context, JLTest::projectXml(QString(), bays), &error);
        QVERIFY2(error.isNull(), qPrintable(error));
        QCOMPARE(m_project->patchbays().size(), kPatchbays);
        for (int i = 0; i < kPatchbays; ++i) {
            const JLPatchbayProperties *p = m_project->patchbays().at(i)->properties();
            QCOMPARE(p->pictureSize, i < 3 ? QSize(4032, 3024) : QSize());
            QCOMPARE(p->labelGrid->cellAt(0, 1)->pictureSize, QSize(1024, 1024));
            // The logo fills the 15 × 10 mm cell's height, centred.
            const Rendered r = draw(Qt::white, nullptr, 96, i);
            QVERIFY2(JLTest::closeTo(r.pixel(22.5, 5), QColor(255, 2 * i, 0), 8), qPrintable(QString::number(i)));
            QVERIFY2(JLTest::closeTo(r.pixel(18.5, 1), QColor(255, 2 * i, 0), 8), qPrintable(QString::number(i)));
        }
    }

    // A picture cell whose body is no picture draws its background only.
    void pictureCellWithoutPicture()
    {
        const JLPatchbayProperties *p = load(panel());
        QVERIFY(p);
        JLGridCell *cell = p->labelGrid->cellAt(0, 1);
        cell->bodyType = QStringLiteral("ImageCell");
        cell->body = QStringLiteral("not a picture");
        cell->backgroundColor = QColor(0, 200, 0);
        const Rendered r = draw();
        QVERIFY(!r.any(QRectF(10.3, 0.3, 9.4, 9.4), [](QRgb p) { return !JLTest::closeTo(p, QColor(0, 200, 0), 10); }));
    }

    // --- connectors ---

    void connectorCell_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("up");
        QTest::addColumn<bool>("down");

        QTest::newRow("corner down right") << QStringLiteral("\u250C") << false << true << false << true;
        QTest::newRow("corner up right") << QStringLiteral("\u2514") << false << true << true << false;
        QTest::newRow("tee down") << QStringLiteral("\u252C") << true << true << false << true;
        QTest::newRow("tee up") << QStringLiteral("\u2534") << true << true << true << false;
        QTest::newRow("corner down left") << QStringLiteral("\u2510") << true << false << false << true;
        QTest::newRow("corner up left") << QStringLiteral("\u2518") << true << false << true << false;
        QTest::newRow("ordinary text") << QStringLiteral("x") << false << false << false << false;
    }

    void connectorCell()
    {
        QFETCH(QString, text);
        QFETCH(bool, left);
        QFETCH(bool, right);
        QFETCH(bool, up);
        QFETCH(bool, down);

        const JLPatchbayProperties *p = load(panel());
        QVERIFY(p);
        JLGridCell *cell = p->labelGrid->cellAt(0, 1);
        cell->body = text;
        cell->textColor = Qt::red;
        const Rendered r = draw();
        // The cell spans 10 to 20 mm, its centre is at (15, 5).
        QCOMPARE(r.anyRed(around(11, 5)), left);
        QCOMPARE(r.anyRed(around(19, 5)), right);
        QCOMPARE(r.anyRed(around(15, 1)), up);
        QCOMPARE(r.anyRed(around(15, 9)), down);
        QVERIFY(!r.anyRed(around(8, 5)));
        QVERIFY(!r.anyRed(around(22, 5)));
    }

    // Neighbouring connectors join into one bracket from the first cell's
    // centre to the last one's, with a stub down from each.
    void connectorsJoinIntoABracket()
    {
        const JLPatchbayProperties *p = load(panel());
        QVERIFY(p);
        const QString texts[3] = {QStringLiteral("\u250C"), QStringLiteral("\u252C"), QStringLiteral("\u2510")};
        for (int c = 0; c < 3; ++c) {
            p->labelGrid->cellAt(0, c)->body = texts[c];
            p->labelGrid->cellAt(0, c)->textColor = Qt::red;
        }
        const Rendered r = draw();
        const QPair<double, double> extent = r.redExtent(5);
        QVERIFY2(qAbs(extent.first - 5) < 0.2 && qAbs(extent.second - 25) < 0.2,
                 qPrintable(QStringLiteral("%1 to %2").arg(extent.first).arg(extent.second)));
        for (double x = 5.5; x < 25; x += 0.5)
            QVERIFY2(r.anyRed(around(x, 5, 0.1)), qPrintable(QString::number(x)));
        for (const double x : {5.0, 15.0, 25.0}) {
            QVERIFY(r.anyRed(around(x, 8)));
            QVERIFY(!r.anyRed(around(x, 2)));
        }
    }

    // --- stereo text rectangles ---

    // A tee connector draws across its whole text rectangle, so its line
    // shows where the text of that cell would be centred.
    void stereoTextRectangles_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("twoColumnFirst"); // cells 0 and 1 joined, covering one position
        QTest::addColumn<QString>("grid"); // "label", "left" or "right"
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("span");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("right");

        // Left pad 0-10, columns 10-20, 20-30, 30-40, 40-50, right pad 50-60.
        QTest::newRow("mono: the cell itself") << QString() << false << "label" << 1 << 1 << 20.0 << 30.0;
        QTest::newRow("stereo, odd parity: narrowed") << kStereo << false << "label" << 1 << 1 << 22.0 << 28.0;
        QTest::newRow("stereo, even parity: widened") << kStereo << true << "label" << 2 << 1 << 28.0 << 42.0;
        QTest::newRow("stereo, even parity, two columns: narrowed")
            << kStereo << true << "label" << 2 << 2 << 32.0 << 48.0;
        QTest::newRow("stereo, pair cell") << kStereo << false << "label" << 0 << 2 << 12.0 << 28.0;
        QTest::newRow("stereo, left side cell: narrowed") << kStereo << true << "left" << 0 << 1 << 2.0 << 8.0;
        QTest::newRow("stereo, right side cell: narrowed") << kStereo << false << "right" << 0 << 1 << 52.0 << 58.0;
        QTest::newRow("stereo, right side cell after a covered position: widened")
            << kStereo << true << "right" << 0 << 1 << 48.0 << 62.0;
    }

    void stereoTextRectangles()
    {
        QFETCH(QString, layout);
        QFETCH(bool, twoColumnFirst);
        QFETCH(QString, grid);
        QFETCH(int, column);
        QFETCH(int, span);
        QFETCH(double, left);
        QFETCH(double, right);

        const JLPatchbayProperties *p = load(panel(layout + kPads));
        QVERIFY(p);
        if (twoColumnFirst)
            cover(*p->labelGrid, 0, 0, 2);
        const JLCellGrid &target = grid == QLatin1String("left") ? *p->leftNotes
            : grid == QLatin1String("right")                     ? *p->rightNotes
                                                                 : *p->labelGrid;
        if (span > 1)
            cover(target, 0, column, span);
        JLGridCell *cell = target.cellAt(0, column);
        cell->body = QStringLiteral("\u252C");
        cell->textColor = Qt::red;
        const Rendered r = draw();
        const QPair<double, double> extent = r.redExtent(5);
        QVERIFY2(qAbs(extent.first - left) < 0.2 && qAbs(extent.second - right) < 0.2,
                 qPrintable(QStringLiteral("%1 to %2").arg(extent.first).arg(extent.second)));
    }

    // --- text ---

    // Fitting shrinks a long text into its cell; without it the text runs
    // over the neighbours. A blank text draws nothing either way.
    void autoFitText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("autoFit");
        QTest::addColumn<bool>("inside");
        QTest::addColumn<bool>("outside");

        QTest::newRow("long text, fitted") << "MMMMMMMM" << true << true << false;
        QTest::newRow("long text, not fitted") << "MMMMMMMM" << false << true << true;
        QTest::newRow("blank text, fitted") << "   " << true << false << false;
        QTest::newRow("empty text, fitted") << "" << true << false << false;
    }

    void autoFitText()
    {
        QFETCH(QString, text);
        QFETCH(bool, autoFit);
        QFETCH(bool, inside);
        QFETCH(bool, outside);

        const JLPatchbayProperties *p = load(panel());
        QVERIFY(p);
        JLGridCell *cell = p->labelGrid->cellAt(0, 1);
        cell->body = text;
        cell->textColor = Qt::red;
        cell->autoFitText = autoFit;
        const Rendered r = draw();
        QCOMPARE(r.anyRed(QRectF(10.2, 0.2, 9.6, 9.6)), inside);
        QCOMPARE(r.anyRed(QRectF(0, 0, 9.8, 10)) || r.anyRed(QRectF(20.2, 0, 9.8, 10)), outside);
    }

    // Fitting also grows a short text.
    void autoFitGrowsShortText()
    {
        const JLPatchbayProperties *p = load(panel());
        QVERIFY(p);
        JLGridCell *cell = p->labelGrid->cellAt(0, 1);
        cell->body = QStringLiteral("H");
        cell->textColor = Qt::red;
        // At 8 points the letter is about 2 mm high, around the cell's middle.
        QCOMPARE(draw().anyRed(QRectF(10.2, 2.8, 9.6, 0.8)), false);
        cell->autoFitText = true;
        QCOMPARE(draw().anyRed(QRectF(10.2, 2.8, 9.6, 0.8)), true);
    }

    // A "word-break" cell whose text does not fit on one line draws two
    // lines inside the cell, with blank rows between them; without it the
    // text is one line. The cell is the sample's "2-TRACK RETURN": 6.5 pt,
    // two text lines high and two 6 mm columns wide.
    void wordBreakLines_data()
    {
        QTest::addColumn<bool>("wordBreak");
        QTest::addColumn<int>("lines");

        QTest::newRow("word-break: two lines") << true << 2;
        QTest::newRow("no wrap: one line") << false << 1;
    }

    void wordBreakLines()
    {
        QFETCH(bool, wordBreak);
        QFETCH(int, lines);
        const QString grid =
            QStringLiteral(
                "<grid><cells><cell row=\"0\" col=\"0\" rowspan=\"2\" colspan=\"2\" body-type=\"text\">2-TRACK RETURN"
                "<style color=\"#ff0000\" font-size=\"6.5\"%1/></cell></cells></grid>")
                .arg(wordBreak ? QStringLiteral(" text-wrap=\"word-break\"") : QString());
        const QString bay = JLTest::patchbayElement(
            QStringLiteral("PatchType=\"Bantam\" RowsCount=\"1\" HolesPerRow=\"4\" RowSplitInto=\"2\""),
            JLTest::panelProperties(JLTest::socketColumns(4, 6)), JLTest::escaped(grid));
        const JLPatchbayProperties *p = load(bay);
        QVERIFY(p);
        QCOMPARE(p->labelGrid->cellAt(0, 0)->wordWrap, wordBreak);

        JLDrawOptions options = JLDrawOptions::mainWindowDefaults();
        options.showSockets = false;
        options.showMainGuides = false;
        JLGraphicsItemPatchbay item(m_context.get(), m_project->patchbays().first(), options, 600.0, 0);
        const Rendered r = JLTest::render(item, 10);
        // The text's lines across the whole drawing and its margin.
        const QList<QPair<int, int>> bands = JLTest::inkBands(r.image, r.image.rect(), reddish);
        QVERIFY2(bands.size() == lines, qPrintable(QString::number(bands.size())));
        if (lines == 2)
            QVERIFY2(bands.at(1).first - bands.at(0).second > 2, qPrintable(QString::number(bands.at(1).first)));
        if (wordBreak) {
            // Nothing of it outside the cell: 12 × 10 mm from the corner.
            const QRect cell(r.at(0, 0), r.at(12, 10));
            QVERIFY(!r.anyRed(QRectF(-10, -10, 50, 10)));
            QVERIFY(!r.anyRed(QRectF(-10, 10, 50, 10)));
            QVERIFY(!r.anyRed(QRectF(-10, 0, 10, 10)));
            QVERIFY(!r.anyRed(QRectF(12, 0, 20, 10)));
            QVERIFY(cell.contains(QPoint(cell.center().x(), bands.first().first)));
        }
    }

    // Only horizontal text is drawn.
    void otherOrientationDrawsNothing()
    {
        const JLPatchbayProperties *p = load(panel());
        QVERIFY(p);
        JLGridCell *cell = p->labelGrid->cellAt(0, 1);
        cell->body = QStringLiteral("Text");
        cell->textColor = Qt::red;
        cell->textOrientation = JLGridCell::TextOrientation(1); // a direction the drawing does not lay out
        QVERIFY(!draw().anyRed(QRectF(0, 0, 40, 10)));
    }

    void fitFontSize_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("fitsUpTo"); // the rectangle holds the text at this size
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<double>("expected");

        // Glyphs are laid out at whole pixel sizes (3.53 pixels per point at
        // this resolution), so the limits keep clear of the sizes measured.
        QTest::newRow("grows a little") << 8.0 << 9.6 << false << 9.0;
        QTest::newRow("shrinks a lot") << 8.0 << 1.5 << false << 1.0;
        QTest::newRow("grows from a small size") << 1.0 << 5.2 << false << 5.0;
        QTest::newRow("exact start size") << 8.0 << 8.2 << false << 8.0;
    }

    void fitFontSize()
    {
        QFETCH(double, start);
        QFETCH(double, fitsUpTo);
        QFETCH(bool, wrap);
        QFETCH(double, expected);

        QImage device = JLTest::imageAt(10, 10);
        QPainter painter(&device);
        const QString text = QStringLiteral("Send 12");
        QFont font = JLGridCell::defaultFont();
        font.setPointSizeF(fitsUpTo);
        const QRectF bounds = QFontMetricsF(font, &device).boundingRect(QRectF(0, 0, 1000, 1000), 0, text);
        font.setPointSizeF(start);
        QCOMPARE(JLLabelPainter::fitFontSize(&painter, QRectF(QPointF(5, 5), bounds.size()), font, text, wrap),
                 expected);
    }

    // With word wrap a text may use several lines, so it fits larger.
    void fitFontSizeWithWordWrap()
    {
        QImage device = JLTest::imageAt(10, 10);
        QPainter painter(&device);
        QFont font = JLGridCell::defaultFont();
        font.setPointSizeF(9.6);
        const QFontMetricsF metrics(font, &device);
        const QString text = QStringLiteral("Kick Snare");
        const QRectF rect(0, 0, metrics.horizontalAdvance(QStringLiteral("Snare")) + 1,
                          metrics.height() + metrics.lineSpacing() + 1);
        font.setPointSizeF(8);
        QCOMPARE(JLLabelPainter::fitFontSize(&painter, rect, font, text, true), 9.0);
        QVERIFY(JLLabelPainter::fitFontSize(&painter, rect, font, text, false) < 8.0);
    }

    // A fitted size is worked out once per item and reused: painting the
    // item again draws the same pixels, and painting it on a device that
    // measures fonts at another resolution draws what a fresh item draws
    // there.
    void fittedTextPaintedAgain()
    {
        const JLPatchbayProperties *p = load(panel());
        QVERIFY(p);
        for (int column = 0; column < 4; ++column) {
            JLGridCell *cell = p->labelGrid->cellAt(0, column);
            QVERIFY(cell);
            cell->body = column % 2 ? QStringLiteral("Kick") : QStringLiteral("Overheads left");
            cell->autoFitText = true;
        }
        JLDrawOptions options = JLDrawOptions::mainWindowDefaults();
        options.showSockets = false;
        options.showMainGuides = false;
        const JLPatchbay *patchbay = m_project->patchbays().first();
        auto paint = [](JLGraphicsItemPatchbay &item, double deviceDpi) {
            const QRectF rect = item.boundingRect();
            QImage image = JLTest::imageAt(qCeil(rect.width()) + 2, qCeil(rect.height()) + 2, deviceDpi);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.translate(-rect.topLeft() + QPointF(1, 1));
            item.paint(&painter, nullptr, nullptr);
            return image;
        };
        const double other = 3 * JLTest::kRenderDpi;
        JLGraphicsItemPatchbay item(m_context.get(), patchbay, options, JLTest::kRenderDpi, 0);
        const QImage first = paint(item, JLTest::kRenderDpi);
        QVERIFY(first != JLTest::imageAt(first.width(), first.height()));
        QCOMPARE(paint(item, JLTest::kRenderDpi), first);
        const QImage again = paint(item, other);
        JLGraphicsItemPatchbay fresh(m_context.get(), patchbay, options, JLTest::kRenderDpi, 0);
        const QImage expected = paint(fresh, other);
        QVERIFY(expected != first);
        QCOMPARE(again, expected);
    }

    void fitFontSizeKeepsSizeOfBlankText()
    {
        QImage device = JLTest::imageAt(10, 10);
        QPainter painter(&device);
        QFont font = JLGridCell::defaultFont();
        font.setPointSizeF(7.5);
        QCOMPARE(JLLabelPainter::fitFontSize(&painter, QRectF(0, 0, 1, 1), font, QStringLiteral(" \t "), false), 7.5);
    }
};

QTEST_MAIN(TestRenderingCells)
#include "tst_renderingcells.moc"
