// The SVG export, run as a separate process the way a user or a script runs
// it, read back by an independent XML reader and rendered by an independent
// renderer (librsvg's rsvg-convert): its size in millimetres, its texts as
// text with the family and its stand-in, socket pictures kept as vectors,
// and the drawing itself against the image export at the same resolution.

#include "JLProcessTestSupport.h"
#include "JLRenderTestSupport.h"

#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QLineF>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// The colour of the filled label cells: far from the black of lines and
// texts and from the white around them.
const QColor kFill(255, 176, 0);

// The label text the fixture writes in a cell of its own, unfilled.
const QString kLabelText = QStringLiteral("MIC 1");

// A cell of the label grid, filled or holding a text in a family.
QString cell(int row, int column, const QString &content)
{
    return QStringLiteral("<cell row=\"%1\" col=\"%2\">%3</cell>").arg(row).arg(column).arg(content);
}

// Patchbay 1: a Bantam panel of two rows of four sockets under 10 mm strips
// of two text lines, four cells filled and one holding the label text in
// Calibri. Patchbay 2: a termination panel whose sockets are drawn as
// connector pictures, one cell named in a family that no system has and
// whose name holds markup and an apostrophe.
QString fixture()
{
    const QString fill = QStringLiteral("<style bgcolor=\"%1\"/>").arg(kFill.name());
    const QString grid =
        QStringLiteral("<grid><cells>%1</cells></grid>")
            .arg(
                cell(0, 0, fill) + cell(0, 2, fill) + cell(3, 1, fill) + cell(4, 3, fill)
                + cell(1, 3, kLabelText.toHtmlEscaped() + QStringLiteral("<style font=\"Calibri\" font-size=\"9\"/>")));
    const QString bantam = JLTest::patchbayElement(
        QStringLiteral("PatchName=\"Desk\" PatchType=\"Bantam\" RowsCount=\"2\" HolesPerRow=\"4\" RowSplitInto=\"2\""),
        JLTest::panelProperties(), JLTest::escaped(grid));

    const QString sockets = JLTest::escaped(
        QStringLiteral("<SocketsDetails><RowDetails num=\"0\"><SocketDetails SocketType=\"XLR Female\"/>"
                       "<SocketDetails SocketType=\"XLR Male\"/></RowDetails></SocketsDetails>"));
    const QString oddFamily = QStringLiteral("<grid><cells>%1</cells></grid>")
                                  .arg(cell(0, 0,
                                            QStringLiteral("ODD<style font=\"Odd &quot;Q&quot; &lt;b&gt; &amp; "
                                                           "Co's\" font-size=\"9\"/>")));
    const QString termination = JLTest::patchbayElement(
        QStringLiteral("PatchName=\"Stage\" PatchType=\"Termination Panel\" RowsCount=\"1\" HolesPerRow=\"2\" "
                       "RowSplitInto=\"2\""),
        JLTest::panelProperties(QStringLiteral("<SocketsDetails>%1</SocketsDetails>").arg(sockets)),
        JLTest::escaped(oddFamily));
    return JLTest::projectXml(QStringLiteral("3.0"), bantam + termination);
}

// The root's width and height in millimetres; empty unless both are given
// in millimetres.
QSizeF rootSizeMm(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QSizeF();
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("svg"))
        return QSizeF();
    const QString width = xml.attributes().value(QLatin1String("width")).toString();
    const QString height = xml.attributes().value(QLatin1String("height")).toString();
    if (!width.endsWith(QLatin1String("mm")) || !height.endsWith(QLatin1String("mm")))
        return QSizeF();
    return QSizeF(width.chopped(2).toDouble(), height.chopped(2).toDouble());
}

// What the XML reader finds in a document: every text with the font-family
// in force for it, the names of all elements, and the reader's error.
struct Contents
{
    QList<QPair<QString, QString>> texts; // text, font-family
    QStringList elements;
    QString error;
};

Contents contents(const QString &path)
{
    Contents found;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        found.error = file.errorString();
        return found;
    }
    QXmlStreamReader xml(&file);
    QStringList families {QString()};
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            found.elements << xml.name().toString();
            const QString own = xml.attributes().value(QLatin1String("font-family")).toString();
            families << (own.isNull() ? families.last() : own);
            if (xml.name() == QLatin1String("text")) {
                // Reads up to the text's end.
                const QString inForce = families.takeLast();
                found.texts.append({xml.readElementText(), inForce});
            }
        } else if (xml.isEndElement()) {
            families.removeLast();
        }
    }
    if (xml.hasError())
        found.error = xml.errorString();
    return found;
}

// Anything clearly darker or more colourful than white, the grey of strip
// frames included, leaving out the faint rim of smoothed edges, where two
// renderers differ most.
bool solidInk(QRgb pixel)
{
    return !JLTest::closeTo(pixel, Qt::white, 60);
}

// The bounding boxes, in millimetres, of the connected shapes of solid ink
// at least minMm wide or high: frames of label strips with what they hold,
// socket holes, guides. Texts are separate shapes of a few millimetres and
// are left out, as are the numbers inside the holes.
QList<QRectF> shapesMm(const QImage &image, double pixelsPerMm, double minMm)
{
    const int width = image.width();
    const int height = image.height();
    QList<bool> seen(qsizetype(width) * height, false);
    QList<QRectF> shapes;
    QList<QPoint> stack;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (seen[qsizetype(y) * width + x] || !solidInk(image.pixel(x, y)))
                continue;
            QRect box(x, y, 1, 1);
            stack = {QPoint(x, y)};
            seen[qsizetype(y) * width + x] = true;
            while (!stack.isEmpty()) {
                const QPoint p = stack.takeLast();
                box |= QRect(p, QSize(1, 1));
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + step;
                    if (q.x() < 0 || q.y() < 0 || q.x() >= width || q.y() >= height)
                        continue;
                    const qsizetype index = qsizetype(q.y()) * width + q.x();
                    if (seen[index] || !solidInk(image.pixel(q)))
                        continue;
                    seen[index] = true;
                    stack.append(q);
                }
            }
            const QRectF mm(box.x() / pixelsPerMm, box.y() / pixelsPerMm, box.width() / pixelsPerMm,
                            box.height() / pixelsPerMm);
            if (mm.width() >= minMm || mm.height() >= minMm)
                shapes.append(mm);
        }
    }
    return shapes;
}

QString describe(const QRectF &mm)
{
    return QStringLiteral("(%1, %2) %3 x %4 mm")
        .arg(mm.x(), 0, 'f', 2)
        .arg(mm.y(), 0, 'f', 2)
        .arg(mm.width(), 0, 'f', 2)
        .arg(mm.height(), 0, 'f', 2);
}

} // namespace

class TestSvgExport : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_project;

    QString out(const QString &name) const { return m_dir.filePath(name); }

    int run(const QStringList &arguments, QByteArray *errors = nullptr)
    {
        const JLTest::ProgramRun result = JLTest::runProgram(QStringLiteral(JL_VIEWER_EXECUTABLE), arguments);
        if (errors)
            *errors = result.err;
        return result.exitCode;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        JLTest::isolateUserFolders(m_dir);
        m_project = JLTest::writeProjectFile(m_dir, QStringLiteral("project.jlx"), fixture().toUtf8());
        QVERIFY(!m_project.isEmpty());
    }

    // The root's width and height are the drawing's true size: the image
    // export's pixels divided by its dots per millimetre.
    void sizeInMillimetres_data()
    {
        QTest::addColumn<QString>("dpi");
        QTest::newRow("96 dpi") << "96";
        QTest::newRow("300 dpi") << "300";
        QTest::newRow("150.5 dpi") << "150.5";
    }

    void sizeInMillimetres()
    {
        QFETCH(QString, dpi);
        const QString svg = out(QStringLiteral("size.svg"));
        const QString png = out(QStringLiteral("size.png"));
        QByteArray errors;
        QVERIFY2(run({QStringLiteral("--export-svg"), svg, QStringLiteral("--dpi"), dpi, m_project}, &errors) == 0,
                 errors.constData());
        QVERIFY2(run({QStringLiteral("--export-image"), png, QStringLiteral("--dpi"), dpi, m_project}, &errors) == 0,
                 errors.constData());
        const QImage image(png);
        QVERIFY(!image.isNull());
        const QSizeF mm = rootSizeMm(svg);
        QVERIFY(!mm.isEmpty());
        const QSizeF expected(image.width() * 1000.0 / image.dotsPerMeterX(),
                              image.height() * 1000.0 / image.dotsPerMeterY());
        const QString sizes = QStringLiteral("%1 x %2 mm, image %3 x %4 mm")
                                  .arg(mm.width())
                                  .arg(mm.height())
                                  .arg(expected.width())
                                  .arg(expected.height());
        QVERIFY2(qAbs(mm.width() - expected.width()) <= 0.5, qPrintable(sizes));
        QVERIFY2(qAbs(mm.height() - expected.height()) <= 0.5, qPrintable(sizes));
    }

    // Texts stay text, in the family the label names and then the font
    // that stands in for it here; a family name holding markup is written
    // as text of the attribute; connector pictures stay vector drawings.
    void textsAndPictures()
    {
        const QString svg = out(QStringLiteral("texts.svg"));
        QByteArray errors;
        QVERIFY2(run({QStringLiteral("--export-svg"), svg, m_project}, &errors) == 0, errors.constData());
        const Contents found = contents(svg);
        QVERIFY2(found.error.isEmpty(), qPrintable(found.error));

        QString labelFamily;
        QString oddFamily;
        for (const auto &[text, family] : found.texts) {
            if (text == kLabelText)
                labelFamily = family;
            else if (text == QLatin1String("ODD"))
                oddFamily = family;
        }
        QVERIFY2(!labelFamily.isNull(), "the label text is not a text of the drawing");
        QVERIFY2(labelFamily.startsWith(QLatin1String("Calibri")), qPrintable(labelFamily));
        if (QFontDatabase::families().contains(QStringLiteral("Carlito")))
            QCOMPARE(labelFamily, QStringLiteral("Calibri, Carlito"));
        // In CSS an apostrophe inside a quoted name ends it unless escaped.
        QVERIFY2(oddFamily.startsWith(QLatin1String("'Odd Q <b> & Co\\'s', ")), qPrintable(oddFamily));

        // The two connector pictures are drawn as the shapes they are made
        // of, never as an image: the only pictures the toolkit's generator
        // writes are images of pixels.
        QVERIFY(!found.elements.contains(QLatin1String("image")));
        const qsizetype circles = found.elements.count(QLatin1String("circle"));
        // Eight holes of patchbay 1 and the pins and rims of the pictures.
        QVERIFY2(circles > 8 + 2, qPrintable(QString::number(circles)));
    }

    // Rendered by librsvg at the resolution of the image export, the drawing
    // is the image export's: the frames of the strips with their grids and
    // guides, and the socket holes, within 0.2 mm, and the filled cells
    // overlapping by at least 95 %. Texts are left out: the renderer may
    // lack the program's embedded fonts.
    void independentRendererMatchesImage()
    {
        const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
        if (rsvg.isEmpty())
            QSKIP("rsvg-convert is not installed (librsvg2-bin)");
        const QString dpi = QStringLiteral("254"); // ten pixels a millimetre
        const double pixelsPerMm = 10.0;
        const QString svg = out(QStringLiteral("compare.svg"));
        const QString png = out(QStringLiteral("compare.png"));
        const QString rendered = out(QStringLiteral("compare-rsvg.png"));
        const QStringList options {QStringLiteral("--dpi"), dpi, QStringLiteral("--patchbays"), QStringLiteral("1"),
                                   m_project};
        QByteArray errors;
        QVERIFY2(run(QStringList {QStringLiteral("--export-svg"), svg} + options, &errors) == 0, errors.constData());
        QVERIFY2(run(QStringList {QStringLiteral("--export-image"), png} + options, &errors) == 0, errors.constData());
        QProcess renderer;
        renderer.start(rsvg,
                       {QStringLiteral("--dpi-x"), dpi, QStringLiteral("--dpi-y"), dpi,
                        QStringLiteral("--background-color"), QStringLiteral("white"), QStringLiteral("--format"),
                        QStringLiteral("png"), QStringLiteral("--output"), rendered, svg});
        QVERIFY(renderer.waitForFinished(120000));
        QVERIFY2(renderer.exitCode() == 0, renderer.readAllStandardError().constData());

        const QImage expected = QImage(png).convertToFormat(QImage::Format_RGB32);
        const QImage actual = QImage(rendered).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!expected.isNull());
        QVERIFY(!actual.isNull());
        QVERIFY2(qAbs(actual.width() - expected.width()) <= 2 && qAbs(actual.height() - expected.height()) <= 2,
                 qPrintable(QStringLiteral("%1 x %2 pixels, image %3 x %4")
                                .arg(actual.width())
                                .arg(actual.height())
                                .arg(expected.width())
                                .arg(expected.height())));

        const QList<QRectF> expectedShapes = shapesMm(expected, pixelsPerMm, 5.0);
        const QList<QRectF> actualShapes = shapesMm(actual, pixelsPerMm, 5.0);
        // Two strips and eight holes at least, so the comparison has its
        // subject.
        const auto holes = [](const QList<QRectF> &shapes) {
            return std::count_if(shapes.cbegin(), shapes.cend(), [](const QRectF &mm) {
                return qAbs(mm.width() - 8) < 0.5 && qAbs(mm.height() - 8) < 0.5;
            });
        };
        const auto strips = [](const QList<QRectF> &shapes) {
            return std::count_if(shapes.cbegin(), shapes.cend(), [](const QRectF &mm) { return mm.width() >= 40; });
        };
        QVERIFY2(holes(expectedShapes) >= 8 && strips(expectedShapes) >= 2,
                 qPrintable(QStringLiteral("%1 shapes").arg(expectedShapes.size())));
        QCOMPARE(actualShapes.size(), expectedShapes.size());
        QList<QRectF> unmatched = actualShapes;
        for (const QRectF &e : expectedShapes) {
            // Each shape of the image against the nearest of the rendering.
            const auto nearest =
                std::min_element(unmatched.begin(), unmatched.end(), [&e](const QRectF &a, const QRectF &b) {
                    return QLineF(a.center(), e.center()).length() < QLineF(b.center(), e.center()).length();
                });
            const QRectF a = *nearest;
            unmatched.erase(nearest);
            const QString report = describe(a) + QStringLiteral(" instead of ") + describe(e);
            QVERIFY2(qAbs(a.left() - e.left()) <= 0.2 && qAbs(a.right() - e.right()) <= 0.2
                         && qAbs(a.top() - e.top()) <= 0.2 && qAbs(a.bottom() - e.bottom()) <= 0.2,
                     qPrintable(report));
            QVERIFY2(QLineF(a.center(), e.center()).length() <= 0.2, qPrintable(report));
        }

        qint64 both = 0;
        qint64 either = 0;
        for (int y = 0; y < qMax(expected.height(), actual.height()); ++y) {
            for (int x = 0; x < qMax(expected.width(), actual.width()); ++x) {
                const bool inExpected = expected.valid(x, y) && JLTest::closeTo(expected.pixel(x, y), kFill, 60);
                const bool inActual = actual.valid(x, y) && JLTest::closeTo(actual.pixel(x, y), kFill, 60);
                both += inExpected && inActual;
                either += inExpected || inActual;
            }
        }
        // Four cells of 10 x 5 mm.
        QVERIFY2(either > 4 * 40 * pixelsPerMm * pixelsPerMm, qPrintable(QString::number(either)));
        QVERIFY2(both >= 0.95 * either, qPrintable(QStringLiteral("%1 of %2 pixels").arg(both).arg(either)));
    }
};

QTEST_MAIN(TestSvgExport)
#include "tst_svgexport.moc"
