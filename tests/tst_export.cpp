// Image, PDF and SVG export of a scene of patchbay drawings: the image's size,
// resolution, format and white background, where the drawing lands on the
// image and on the PDF page, and the failures that must be reported rather
// than passed off as a written file.

#include "JLRenderTestSupport.h"

#include "JLCellGrid.h"
#include "JLGraphicsItemPatchbay.h"
#include "JLGridCell.h"
#include "JLLargeProjectGenerator.h"
#include "JLPatchbay.h"
#include "JLPatchbayProperties.h"
#include "JLProgress.h"
#include "JLSceneComposer.h"
#include "JLSceneExporter.h"
#include "JLSceneRender.h"
#include "JLSvgWriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QXmlStreamReader>

#include <functional>

namespace {

using JLTest::reddish;

QString panel()
{
    return JLTest::panel(QStringLiteral("Bantam"), 2, 4, 2);
}

// The bounding box of the red pixels of an image; empty when there are none.
QRect redArea(const QImage &image)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (reddish(image.pixel(x, y)))
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

// The bounding box of the dark text pixels inside a red cell, leaving out
// the cell's edges where its borders lie.
QRect textOnRed(const QImage &image, const QRect &cell)
{
    QRect text;
    const QRect inside = cell.adjusted(3, 3, -3, -3);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (qRed(image.pixel(x, y)) < 128)
                text |= QRect(x, y, 1, 1);
        }
    }
    return text;
}

QString tool(const char *name)
{
    return QStandardPaths::findExecutable(QLatin1String(name));
}

// An item that draws many small squares, each an element of an SVG document
// of its own: as many as a wall of real patchbays has elements, or more.
class SquaresItem : public QGraphicsItem
{
public:
    explicit SquaresItem(int count)
        : m_count(count)
    {
    }
    QRectF boundingRect() const override { return QRectF(0, 0, 1000, 1000); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        for (int i = 0; i < m_count; ++i)
            painter->drawRect(QRectF(i % 1000, (i / 1000) % 1000, 0.5, 0.5));
    }

private:
    int m_count;
};

} // namespace

class TestExport : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    QTemporaryDir m_out;
    std::unique_ptr<JLApplicationContext> m_context;
    std::unique_ptr<JLJackloomProject> m_project;

    // The project's drawing at the given resolution, its second cell of the
    // first line painted red: 10 to 20 mm from the strip's left edge, the
    // top 5 mm of the strip.
    void compose(QGraphicsScene &scene, double dpi)
    {
        QString error;
        m_project = JLTest::projectFromXml(*m_context, JLTest::projectXml(QString(), panel()), &error);
        QVERIFY2(error.isNull(), qPrintable(error));
        m_project->patchbays().first()->properties()->labelGrid->cellAt(0, 1)->backgroundColor = Qt::red;
        JLSceneComposer::compose(&scene, m_context.get(), *m_project, m_project->patchbays(),
                                 JLDrawOptions::mainWindowDefaults(), dpi);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(m_out.isValid());
        JLTest::isolateUserFolders(m_home);
        m_context = JLTest::makeContext();
    }

    // --- painting item by item ---

    void itemByItemPaintsAsTheScene_data()
    {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<bool>("tile"); // a part of the scene, placed off the corner, as a page shows it
        QTest::newRow("whole at 96 dpi") << 96.0 << false;
        QTest::newRow("whole at 300 dpi") << 300.0 << false;
        QTest::newRow("a tile at 96 dpi") << 96.0 << true;
        QTest::newRow("a tile at 300 dpi") << 300.0 << true;
    }

    // The exports and print jobs paint item by item, so that a progress can
    // follow them: the pixels are those the scene paints in one call, and
    // every item is a step.
    void itemByItemPaintsAsTheScene()
    {
        QFETCH(double, dpi);
        QFETCH(bool, tile);
        QString error;
        const auto project =
            JLTest::projectFromXml(*m_context, QString::fromUtf8(JLLargeProjectGenerator::generate(3)), &error);
        QVERIFY2(project && error.isNull(), qPrintable(error));
        QGraphicsScene scene;
        JLSceneComposer::compose(&scene, m_context.get(), *project, project->patchbays(),
                                 JLDrawOptions::mainWindowDefaults(), dpi);
        const QRectF whole = scene.sceneRect();
        const QRectF source = tile ? QRectF(whole.left() + whole.width() / 3, whole.top() + whole.height() / 4,
                                            whole.width() / 2, whole.height() / 2)
                                   : whole;
        const QRectF target =
            tile ? QRectF(QPointF(13.5, 7.25), source.size() * 0.75) : QRectF(QPointF(), source.size());
        const QSize size(int(target.right()) + 20, int(target.bottom()) + 20);
        auto paint = [&](const std::function<void(QPainter &)> &draw) {
            QImage image(size, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            draw(painter);
            painter.end();
            return image;
        };
        const QImage byScene =
            paint([&](QPainter &painter) { scene.render(&painter, target, source, Qt::KeepAspectRatio); });
        qint64 steps = 0;
        JLProgress progress([&](qint64 done, qint64) {
            steps = done;
            return true;
        });
        progress.addSteps(JLSceneRender::itemCount(scene, source));
        const QImage byItem = paint(
            [&](QPainter &painter) { QVERIFY(JLSceneRender::render(painter, scene, target, source, &progress)); });
        QCOMPARE(steps, tile ? JLSceneRender::itemCount(scene, source) : qint64(3));
        QCOMPARE(progress.done(), progress.total());
        // Something was drawn, and the same.
        QImage blank(size, QImage::Format_ARGB32);
        blank.fill(Qt::white);
        QVERIFY(byScene != blank);
        QVERIFY(byScene == byItem);
    }

    // --- images ---

    void imageSizeAndResolution_data()
    {
        QTest::addColumn<QRectF>("sceneRect");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QSize>("expectedSize");
        QTest::addColumn<int>("expectedDotsPerMeter");

        QTest::newRow("ratio 1.5, halves rounded up")
            << QRectF(0, 0, 800, 301) << 96.0 << 1.5 << QSize(1200, 452) << 5669;
        QTest::newRow("corners rounded to whole pixels")
            << QRectF(-10.4, 2.6, 100.2, 50.3) << 300.0 << 1.0 << QSize(100, 50) << 11811;
    }

    void imageSizeAndResolution()
    {
        QFETCH(QRectF, sceneRect);
        QFETCH(double, dpi);
        QFETCH(double, ratio);
        QFETCH(QSize, expectedSize);
        QFETCH(int, expectedDotsPerMeter);

        QGraphicsScene scene;
        scene.setSceneRect(sceneRect);
        const QString path = m_out.filePath(QStringLiteral("size.png"));
        QString error;
        QVERIFY2(JLSceneExporter::exportImage(scene, path, dpi, ratio, &error), qPrintable(error));
        const QImage image(path);
        QCOMPARE(image.size(), expectedSize);
        QCOMPARE(image.dotsPerMeterX(), expectedDotsPerMeter);
        QCOMPARE(image.dotsPerMeterY(), expectedDotsPerMeter);
    }

    // On a screen of a higher pixel density the image holds more pixels of
    // the same picture: the text of a cell grows with the ratio exactly as
    // the cell does, and is not enlarged a second time.
    void imageTextScalesWithRatio_data()
    {
        QTest::addColumn<double>("ratio");

        QTest::newRow("ratio 1.5") << 1.5;
        QTest::newRow("ratio 2") << 2.0;
    }

    void imageTextScalesWithRatio()
    {
        QFETCH(double, ratio);

        QGraphicsScene scene;
        compose(scene, 96.0);
        JLGridCell *cell = m_project->patchbays().first()->properties()->labelGrid->cellAt(0, 1);
        cell->bodyType = QStringLiteral("text");
        cell->body = QStringLiteral("HH");
        cell->font = QFont(QStringLiteral("Liberation Sans"), 9);
        scene.update();

        const QString single = m_out.filePath(QStringLiteral("ratio1.png"));
        const QString dense = m_out.filePath(QStringLiteral("ratio.png"));
        QString error;
        QVERIFY2(JLSceneExporter::exportImage(scene, single, 96.0, 1.0, &error), qPrintable(error));
        QVERIFY2(JLSceneExporter::exportImage(scene, dense, 96.0, ratio, &error), qPrintable(error));

        const QImage singleImage(single);
        const QImage denseImage(dense);
        const QRect singleCell = redArea(singleImage);
        const QRect denseCell = redArea(denseImage);
        const QRect singleText = textOnRed(singleImage, singleCell);
        const QRect denseText = textOnRed(denseImage, denseCell);
        QVERIFY(!singleText.isEmpty());
        QVERIFY(!denseText.isEmpty());

        // Pixel rounding of the cell and of the glyph edges: a pixel or two.
        const auto near = [ratio](double single, double dense) { return qAbs(single * ratio - dense) <= ratio + 1; };
        const QString report = QStringLiteral("text %1 x %2 at (%3, %4) in the cell at ratio 1, %5 x %6 at (%7, %8) "
                                              "at ratio %9")
                                   .arg(singleText.width())
                                   .arg(singleText.height())
                                   .arg(singleText.left() - singleCell.left())
                                   .arg(singleText.top() - singleCell.top())
                                   .arg(denseText.width())
                                   .arg(denseText.height())
                                   .arg(denseText.left() - denseCell.left())
                                   .arg(denseText.top() - denseCell.top())
                                   .arg(ratio);
        QVERIFY2(near(singleText.width(), denseText.width()), qPrintable(report));
        QVERIFY2(near(singleText.height(), denseText.height()), qPrintable(report));
        QVERIFY2(near(singleText.left() - singleCell.left(), denseText.left() - denseCell.left()), qPrintable(report));
        QVERIFY2(near(singleText.top() - singleCell.top(), denseText.top() - denseCell.top()), qPrintable(report));
        // The file still prints at true size: its pixels are the ratio finer.
        QCOMPARE(denseImage.dotsPerMeterX(), qRound(96.0 * ratio / 0.0254));
        QFile::remove(single);
        QFile::remove(dense);
    }

    void imageFormats_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<bool>("recordsResolution");

        QTest::newRow("png") << "drawing.png" << QByteArray("png") << true;
        QTest::newRow("upper-case PNG") << "drawing.PNG" << QByteArray("png") << true;
        QTest::newRow("jpg") << "drawing.jpg" << QByteArray("jpeg") << true;
        QTest::newRow("jpeg") << "drawing.jpeg" << QByteArray("jpeg") << true;
        QTest::newRow("bmp") << "drawing.bmp" << QByteArray("bmp") << true;
        // GIF files have no field for a resolution.
        QTest::newRow("gif") << "drawing.gif" << QByteArray("gif") << false;
    }

    // The suffix chooses the format; the file keeps the drawing's resolution,
    // its white background and the cell colours.
    void imageFormats()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QFETCH(bool, recordsResolution);

        QGraphicsScene scene;
        compose(scene, 254.0);
        const QString path = m_out.filePath(name);
        QString error;
        QVERIFY2(JLSceneExporter::exportImage(scene, path, 254.0, 1.0, &error), qPrintable(error));
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), format);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        if (recordsResolution)
            QCOMPARE(image.dotsPerMeterX(), 10000);

        // The scene starts 10 pixels before the item's guides (10 mm) and 10
        // pixels above the item, which sits 2 pixels from the top: the image
        // shows scene point (-110, -8) at its corner, and the red cell at 210
        // to 310 by 10 to 60.
        QVERIFY(reddish(image.pixel(212, 12)));
        QVERIFY(reddish(image.pixel(307, 57)));
        QVERIFY(!reddish(image.pixel(207, 35)));
        QVERIFY(!reddish(image.pixel(260, 63)));
        // White where nothing is drawn and in the white cells.
        QVERIFY(QColor(image.pixel(2, 2)).lightness() > 250);
        QVERIFY(QColor(image.pixel(160, 35)).lightness() > 250);
        QFile::remove(path);
    }

    void imageFailures_data()
    {
        QTest::addColumn<QString>("path");

        QTest::newRow("no suffix") << "drawing";
        QTest::newRow("not an image suffix") << "drawing.txt";
        QTest::newRow("folder that does not exist") << "missing/drawing.png";
        QTest::newRow("gif in a folder that does not exist") << "missing/drawing.gif";
    }

    void imageFailures()
    {
        QFETCH(QString, path);
        QGraphicsScene scene;
        compose(scene, 96.0);
        const QString target = m_out.filePath(path);
        QString error;
        QVERIFY(!JLSceneExporter::exportImage(scene, target, 96.0, 1.0, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(target));
    }

    // Without items there is nothing to draw and no image is written.
    void emptySceneWritesNoImage()
    {
        QGraphicsScene scene;
        const QString path = m_out.filePath(QStringLiteral("empty.png"));
        QString error;
        QVERIFY(!JLSceneExporter::exportImage(scene, path, 96.0, 1.0, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(path));
    }

    // --- PDF ---

    // One page of the drawing's size in millimetres at any resolution,
    // within half a millimetre, and never smaller than the drawing.
    void pdfPage_data()
    {
        QTest::addColumn<double>("dpi");
        QTest::newRow("96 dpi") << 96.0;
        QTest::newRow("150 dpi") << 150.0;
        QTest::newRow("300 dpi") << 300.0;
    }

    void pdfPage()
    {
        QFETCH(double, dpi);
        const QString pdfinfo = tool("pdfinfo");
        if (pdfinfo.isEmpty())
            QSKIP("pdfinfo is not installed");
        QGraphicsScene scene;
        compose(scene, dpi);
        const QRectF rect = scene.sceneRect();
        const QString path = m_out.filePath(QStringLiteral("drawing.pdf"));
        QString error;
        QVERIFY2(JLSceneExporter::exportPdf(scene, rect, path, dpi, &error), qPrintable(error));

        QProcess info;
        info.start(pdfinfo, {path});
        QVERIFY(info.waitForFinished(60000));
        const QString text = QString::fromUtf8(info.readAllStandardOutput());
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(text));
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(text);
        QVERIFY2(size.hasMatch(), qPrintable(text));
        const double mmPerPoint = 25.4 / 72;
        const QSizeF pageMm(size.captured(1).toDouble() * mmPerPoint, size.captured(2).toDouble() * mmPerPoint);
        const QSizeF drawingMm = rect.size() * (25.4 / dpi);
        const QString sizes = QStringLiteral("page %1 x %2 mm, drawing %3 x %4 mm")
                                  .arg(pageMm.width())
                                  .arg(pageMm.height())
                                  .arg(drawingMm.width())
                                  .arg(drawingMm.height());
        QVERIFY2(pageMm.width() >= drawingMm.width() - 1e-6 && pageMm.height() >= drawingMm.height() - 1e-6,
                 qPrintable(sizes));
        QVERIFY2(pageMm.width() - drawingMm.width() < 0.5 && pageMm.height() - drawingMm.height() < 0.5,
                 qPrintable(sizes));
    }

    // The drawing starts at the page's corner, one scene pixel to one device
    // pixel: rendered at the scene's resolution it matches the image export.
    void pdfDrawingMatchesImage()
    {
        const QString pdftoppm = tool("pdftoppm");
        if (pdftoppm.isEmpty())
            QSKIP("pdftoppm is not installed");
        QGraphicsScene scene;
        compose(scene, 96.0);
        const QString pdf = m_out.filePath(QStringLiteral("place.pdf"));
        const QString png = m_out.filePath(QStringLiteral("place.png"));
        QString error;
        QVERIFY2(JLSceneExporter::exportPdf(scene, scene.sceneRect(), pdf, 96.0, &error), qPrintable(error));
        QVERIFY2(JLSceneExporter::exportImage(scene, png, 96.0, 1.0, &error), qPrintable(error));

        QProcess raster;
        raster.start(pdftoppm,
                     {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                      pdf, m_out.filePath(QStringLiteral("page"))});
        QVERIFY(raster.waitForFinished(60000));
        const QImage page(m_out.filePath(QStringLiteral("page.png")));
        QVERIFY(!page.isNull());
        const QRect expected = redArea(QImage(png));
        const QRect found = redArea(page);
        QVERIFY(!expected.isEmpty());
        QVERIFY2(qAbs(found.left() - expected.left()) <= 2 && qAbs(found.top() - expected.top()) <= 2
                     && qAbs(found.right() - expected.right()) <= 2 && qAbs(found.bottom() - expected.bottom()) <= 2,
                 qPrintable(QStringLiteral("(%1, %2, %3 x %4) instead of (%5, %6, %7 x %8)")
                                .arg(found.x())
                                .arg(found.y())
                                .arg(found.width())
                                .arg(found.height())
                                .arg(expected.x())
                                .arg(expected.y())
                                .arg(expected.width())
                                .arg(expected.height())));
    }

    // --- SVG ---

    void svgFailures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("squares"); // -1: the patchbay drawing
        QTest::addColumn<QString>("error");

        QTest::newRow("folder that does not exist") << "missing/drawing.svg" << -1 << "Could not export to SVG ";
        QTest::newRow("nothing to draw") << "empty.svg" << 0 << "There is nothing to export.";
        // 700 000 elements, estimated at 200 characters each.
        QTest::newRow("past the bound on its size") << "large.svg" << 700'000 << "The SVG drawing would hold up to ";
    }

    // A drawing that cannot be written or is refused is reported, and an
    // existing file keeps its bytes.
    void svgFailures()
    {
        QFETCH(QString, name);
        QFETCH(int, squares);
        QFETCH(QString, error);
        QGraphicsScene scene;
        if (squares < 0)
            compose(scene, 96.0);
        else if (squares > 0)
            scene.addItem(new SquaresItem(squares));
        const QString path = m_out.filePath(name);
        const QByteArray old("<svg>older drawing</svg>");
        if (!name.contains(QLatin1Char('/'))) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        QString message;
        QVERIFY(!JLSceneExporter::exportSvg(scene, scene.sceneRect(), path, 96.0, &message));
        QVERIFY2(message.startsWith(error), qPrintable(message));
        if (name.contains(QLatin1Char('/'))) {
            QVERIFY(!QFile::exists(path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), old);
        }
        // Nothing half-written stays beside it.
        const QString fileName = QFileInfo(path).fileName();
        QCOMPARE(QDir(QFileInfo(path).path())
                     .entryList({fileName, QStringLiteral(".") + fileName + QStringLiteral(".*")},
                                QDir::Files | QDir::Hidden)
                     .size(),
                 name.contains(QLatin1Char('/')) ? 0 : 1);
    }

    // The size a drawing is refused at is judged on an estimate made before
    // the document is: it must never fall short of the document written,
    // whatever the drawing is made of, and not be so generous that drawings
    // well within the bound are refused.
    void svgEstimateAgainstTheDocument_data()
    {
        QTest::addColumn<bool>("pictures"); // else texts
        QTest::newRow("mostly pictures") << true;
        QTest::newRow("mostly text") << false;
    }

    void svgEstimateAgainstTheDocument()
    {
        QFETCH(bool, pictures);
        // Pictures in 96 cells of 10 mm; texts on 16 lines of one 1500 mm
        // column, long enough to be most of what the document holds.
        const int rows = pictures ? 4 : 8;
        const QString patchbay = pictures
            ? JLTest::panel(QStringLiteral("Bantam"), rows, 12, 2)
            : JLTest::panel(QStringLiteral("Bantam"), rows, 1, 2, QString(), JLTest::socketColumns(1, 1500));
        QString error;
        m_project = JLTest::projectFromXml(*m_context, JLTest::projectXml(QString(), patchbay), &error);
        QVERIFY2(error.isNull(), qPrintable(error));
        const JLCellGrid &grid = *m_project->patchbays().first()->properties()->labelGrid;
        QRandomGenerator noise(30);
        for (int row = 0; row < rows; ++row) {
            for (int line = 0; line < 2; ++line) {
                for (int column = 0; column < (pictures ? 12 : 1); ++column) {
                    JLGridCell *cell = grid.cellAt(row * 3 + line, column);
                    QVERIFY(cell);
                    if (pictures) {
                        // Noise, which no compression makes smaller.
                        QImage picture(120, 60, QImage::Format_RGB32);
                        for (int y = 0; y < picture.height(); ++y) {
                            for (int x = 0; x < picture.width(); ++x)
                                picture.setPixel(x, y, noise.generate() | 0xff000000u);
                        }
                        cell->bodyType = QStringLiteral("ImageCell");
                        cell->body = picture;
                    } else {
                        // A character the document writes as five.
                        cell->body = QString(600, QLatin1Char('&'));
                    }
                }
            }
        }
        QGraphicsScene scene;
        JLDrawOptions options = JLDrawOptions::mainWindowDefaults();
        options.showSockets = pictures;
        JLSceneComposer::compose(&scene, m_context.get(), *m_project, m_project->patchbays(), options, 300.0);
        const qint64 estimate = JLSvgWriter::estimatedCharacters(scene, scene.sceneRect(), 300.0);
        // What is known before drawing never exceeds the count made by
        // drawing: the early refusal refuses nothing the count would take.
        const qint64 known = JLSvgWriter::charactersKnownBeforeDrawing(scene, scene.sceneRect());
        QVERIFY2(known > 0 && known <= estimate,
                 qPrintable(QStringLiteral("known %1, estimated %2").arg(known).arg(estimate)));
        QBuffer document;
        QVERIFY(document.open(QIODevice::WriteOnly));
        QVERIFY2(JLSvgWriter::write(scene, scene.sceneRect(), 300.0, QStringLiteral("estimate"), &document, &error),
                 qPrintable(error));
        const qint64 written = QString::fromUtf8(document.data()).size();
        const QString sizes = QStringLiteral("estimated %1, written %2").arg(estimate).arg(written);
        QVERIFY2(estimate >= written && estimate <= 4 * written, qPrintable(sizes));
    }

    // The drawing is titled after its file, whatever characters the name
    // holds, and the document stays well-formed XML.
    void svgTitleFromAnyFileName()
    {
        QGraphicsScene scene;
        compose(scene, 96.0);
        const QString path = m_out.filePath(QStringLiteral("Rack \x01<A & B>.svg"));
        QString error;
        QVERIFY2(JLSceneExporter::exportSvg(scene, scene.sceneRect(), path, 96.0, &error), qPrintable(error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString title;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("title"))
                title = xml.readElementText();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(title, QStringLiteral("Rack <A & B>"));
    }

    void pdfToFolderThatDoesNotExist()
    {
        QGraphicsScene scene;
        compose(scene, 96.0);
        const QString path = m_out.filePath(QStringLiteral("missing/drawing.pdf"));
        QString error;
        QVERIFY(!JLSceneExporter::exportPdf(scene, scene.sceneRect(), path, 96.0, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_MAIN(TestExport)
#include "tst_export.moc"
