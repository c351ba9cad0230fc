#include "JLSceneExporter.h"

#include "JLGifWriter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <cmath>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("JLSceneExporter", text);
}

bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

int dotsPerMeter(double dotsPerInch)
{
    constexpr double kMetresPerInch = 0.0254;
    return qRound(dotsPerInch / kMetresPerInch);
}

} // namespace

bool JLSceneExporter::exportImage(QGraphicsScene &scene, const QString &path, double dotsPerInch,
                                  double devicePixelRatio, QString *error)
{
    const QString format = QFileInfo(path).suffix();
    const QByteArray lowerFormat = format.toLatin1().toLower();
    const bool gif = lowerFormat == "gif";
    if (format.isEmpty() || !(gif || QImageWriter::supportedImageFormats().contains(lowerFormat)))
        return fail(error, tr("\"%1\" does not name an image format; use .png, .jpg, .gif or .bmp.").arg(path));
    const QSize sceneSize = scene.sceneRect().toRect().size();
    const QSize size(int(std::round(sceneSize.width() * devicePixelRatio)),
                     int(std::round(sceneSize.height() * devicePixelRatio)));
    if (size.isEmpty())
        return fail(error, tr("There is nothing to export."));

    QImage image(size, QImage::Format_ARGB32);
    if (image.isNull())
        return fail(error, tr("The image of %1 × %2 pixels is too large.").arg(size.width()).arg(size.height()));
    // Texts are measured at the resolution of the device they paint on, and
    // the render below already scales the scene up by the ratio. While
    // painting, the image therefore claims the resolution the items were
    // built for; claiming the ratio as well would enlarge every text twice
    // over while the geometry stayed right.
    image.setDotsPerMeterX(dotsPerMeter(dotsPerInch));
    image.setDotsPerMeterY(dotsPerMeter(dotsPerInch));
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(image.rect()), scene.sceneRect(), Qt::KeepAspectRatio);
    painter.end();
    // The file records the resolution of its pixels, the ratio's finer grid,
    // so other programs still print it at the drawing's true size.
    image.setDotsPerMeterX(dotsPerMeter(dotsPerInch * devicePixelRatio));
    image.setDotsPerMeterY(dotsPerMeter(dotsPerInch * devicePixelRatio));

    if (gif)
        return JLGifWriter::write(image, path, error);
    QImageWriter writer(path, format.toLatin1());
    // Best quality for lossy formats. For PNG the writer reads "quality" as
    // the inverse of compression, and 100 would store the pixels
    // uncompressed: lossless formats keep the writer's own setting.
    if (lowerFormat == "jpg" || lowerFormat == "jpeg")
        writer.setQuality(100);
    if (!writer.write(image))
        return fail(error, tr("Could not save the image to %1: %2").arg(path, writer.errorString()));
    return true;
}

bool JLSceneExporter::exportPdf(QGraphicsScene &scene, const QRectF &sceneRect, const QString &path,
                                double dotsPerInch, QString *error)
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setResolution(qRound(dotsPerInch));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // The drawing starts at the page's corner: no margin may cut its edges.
    printer.setFullPage(true);
    printer.setPageOrientation(QPageLayout::Portrait);
    // The page is the scene rectangle taken as points, which leaves room to
    // spare at screen resolutions; below 72 dots per inch that would be
    // smaller than the drawing, so the page never shrinks below its true size.
    const double scale = qMax(1.0, 72.0 / dotsPerInch);
    printer.setPageSize(QPageSize(sceneRect.size() * scale, QPageSize::Point, QString(), QPageSize::FuzzyMatch));
    QPainter painter;
    if (!painter.begin(&printer))
        return fail(error, tr("Error exporting to PDF."));
    scene.render(&painter, QRectF(QPointF(0, 0), sceneRect.size()), sceneRect,
                                               Qt::KeepAspectRatio);
    if (!painter.end())
        return fail(error, tr("Error exporting to PDF."));
    return true;
}
