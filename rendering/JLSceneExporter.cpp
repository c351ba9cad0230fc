#include "JLSceneExporter.h"

#include "JLGifWriter.h"
#include "JLOutputFile.h"
#include "JLProgress.h"
#include "JLSceneRender.h"
#include "JLSvgWriter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace {

// Sizes in points that are whole but for the last bits of a product are
// taken as whole, not rounded up a point.
constexpr double kPointSlack = 1e-6;

bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

// Passes an image encoder's output on to the file, asking the progress at
// every write whether to go on: encoding a large image takes about as long
// as drawing it, and the user may cancel meanwhile. How many bytes the
// encoder will write is not known, so the writes are no steps; a write
// after the progress stopped fails, and the encoder gives up.
class FollowedOutput : public QIODevice
{
public:
    FollowedOutput(QIODevice *target, JLProgress *progress)
        : m_target(target)
        , m_progress(progress)
    {
        QIODevice::open(QIODevice::WriteOnly);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        if (!JLProgress::goOn(m_progress))
            return -1;
        return m_target->write(data, size);
    }

private:
    QIODevice *m_target;
    JLProgress *m_progress;
};

int dotsPerMeter(double dotsPerInch)
{
    constexpr double kMetresPerInch = 0.0254;
    return qRound(dotsPerInch / kMetresPerInch);
}

} // namespace

QByteArray JLSceneExporter::imageFormat(const QString &path)
{
    // Standard output and devices get PNG: there is no suffix to go by.
    if (JLOutputFile::isStream(path))
        return QByteArrayLiteral("png");
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    for (const char *format : {"png", "jpg", "jpeg", "gif", "bmp"}) {
        if (suffix == format)
            return suffix;
    }
    return QByteArray();
}

bool JLSceneExporter::exportImage(QGraphicsScene &scene, const QString &path, double dotsPerInch,
                                  double devicePixelRatio, QString *error, JLProgress *progress)
{
    const QByteArray format = imageFormat(path);
    if (format.isEmpty())
        return fail(error, tr("\"%1\" does not name an image format; use .png, .jpg, .gif or .bmp.").arg(path));
    const QSizeF sceneSize = scene.sceneRect().size();
    const double width = std::round(std::round(sceneSize.width()) * devicePixelRatio);
    const double height = std::round(std::round(sceneSize.height()) * devicePixelRatio);
    if (!(width >= 1 && height >= 1))
        return fail(error, tr("There is nothing to export."));
    // The whole image is held in memory while it is painted and encoded.
    if (width * height > double(kMaxImagePixels))
        return fail(error,
                    tr("The image would be %1 x %2 pixels, more than the %3 megapixels an image export may "
                       "have. Choose a lower resolution or fewer patchbays.")
                        .arg(width, 0, 'f', 0)
                        .arg(height, 0, 'f', 0)
                        .arg(kMaxImagePixels / 1000000));
    const QSize size(static_cast<int>(width), static_cast<int>(height));
    if (format == "gif" && (size.width() > JLGifWriter::kMaxSide || size.height() > JLGifWriter::kMaxSide))
        return fail(error,
                    tr("A GIF image can be at most %1 pixels wide and high; this one would be %2 x %3. "
                       "Use PNG.")
                        .arg(JLGifWriter::kMaxSide)
                        .arg(size.width())
                        .arg(size.height()));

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
    // Encoding the image takes about as long as drawing it: as many steps
    // again, counted when it is done.
    const qint64 items = JLSceneRender::itemCount(scene, scene.sceneRect());
    const qint64 encodingSteps = std::max<qint64>(1, items);
    JLProgress::addSteps(progress, items + encodingSteps);
    QPainter painter(&image);
    const bool painted = JLSceneRender::render(painter, scene, QRectF(image.rect()), scene.sceneRect(), progress);
    painter.end();
    // Stopped: nothing was opened yet, so nothing is left behind.
    if (!painted)
        return fail(error, QString());
    // The file records the resolution of its pixels, the ratio's finer grid,
    // so other programs still print it at the drawing's true size.
    image.setDotsPerMeterX(dotsPerMeter(dotsPerInch * devicePixelRatio));
    image.setDotsPerMeterY(dotsPerMeter(dotsPerInch * devicePixelRatio));

    JLOutputFile out(path);
    QString reason;
    if (!out.open(&reason))
        return fail(error, tr("Could not save the image to %1: %2").arg(path, reason));
    FollowedOutput followed(&out, progress);
    const auto stopped = [&] { return progress && progress->stopped(); };
    if (format == "gif") {
        if (!JLGifWriter::write(image, &followed, error)) {
            if (stopped() && error)
                error->clear();
            return false;
        }
    } else {
        QImageWriter writer(&followed, format);
        // Best quality for lossy formats. For PNG the writer reads "quality"
        // as the inverse of compression, and 100 would store the pixels
        // uncompressed: lossless formats keep the writer's own setting.
        if (format == "jpg" || format == "jpeg")
            writer.setQuality(100);
        if (!writer.write(image)) {
            if (stopped())
                return fail(error, QString());
            return fail(error,
                        tr("Could not save the image to %1: %2")
                            .arg(path, out.errorString().isEmpty() ? writer.errorString() : out.errorString()));
        }
    }
    // The last chance to stop: the file is not in place before the commit.
    if (!JLProgress::advance(progress, encodingSteps)) {
        out.cancel();
        return fail(error, QString());
    }
    if (!out.commit(&reason))
        return fail(error, tr("Could not save the image to %1: %2").arg(path, reason));
    return true;
}

bool JLSceneExporter::exportPdf(QGraphicsScene &scene, const QRectF &sceneRect, const QString &path, double dotsPerInch,
                                QString *error, JLProgress *progress)
{
    JLOutputFile out(path);
    QString reason;
    if (!out.open(&reason))
        return fail(error, tr("Could not export to PDF %1: %2").arg(path, reason));
    {
        QPdfWriter writer(&out);
        writer.setResolution(qRound(dotsPerInch));
        // The page is the drawing's own size: the scene rectangle in pixels
        // of the given resolution, in points. A PDF page is a whole number
        // of points, so it is rounded up, never cutting the drawing, which
        // starts at the page's corner: no margin may cut its edges.
        const double pointsPerPixel = 72.0 / writer.resolution();
        const QSizeF points(std::ceil(sceneRect.width() * pointsPerPixel - kPointSlack),
                            std::ceil(sceneRect.height() * pointsPerPixel - kPointSlack));
        writer.setPageLayout(
            QPageLayout(QPageSize(points.expandedTo(QSizeF(1, 1)), QPageSize::Point, QString(), QPageSize::ExactMatch),
                        QPageLayout::Portrait, QMarginsF(), QPageLayout::Point, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&writer))
            return fail(error, tr("Could not export to PDF %1: the PDF could not be started.").arg(path));
        // Item by item, each once: the file holds every text once, and a
        // stop takes effect after the item being drawn.
        JLProgress::addSteps(progress, JLSceneRender::itemCount(scene, sceneRect));
        const bool painted =
            JLSceneRender::render(painter, scene, QRectF(QPointF(0, 0), sceneRect.size()), sceneRect, progress);
        const bool ended = painter.end();
        if (!painted) {
            out.cancel();
            return fail(error, QString());
        }
        if (!ended)
            return fail(error, tr("Could not export to PDF %1: %2").arg(path, out.errorString()));
    }
    if (!out.commit(&reason))
        return fail(error, tr("Could not export to PDF %1: %2").arg(path, reason));
    return true;
}

bool JLSceneExporter::exportSvg(QGraphicsScene &scene, const QRectF &sceneRect, const QString &path, double dotsPerInch,
                                QString *error, JLProgress *progress)
{
    JLOutputFile out(path);
    QString reason;
    if (!out.open(&reason))
        return fail(error, tr("Could not export to SVG %1: %2").arg(path, reason));
    // The drawing's name in the document: the file's, as a user chose it.
    const QString title = out.writesToStandardOutput() ? QString() : QFileInfo(path).completeBaseName();
    // A drawing that is refused says why; a failed write is the commit's to
    // report.
    if (!JLSvgWriter::write(scene, sceneRect, dotsPerInch, title, &out, &reason, progress)) {
        out.cancel();
        return fail(error, reason);
    }
    if (!out.commit(&reason))
        return fail(error, tr("Could not export to SVG %1: %2").arg(path, reason));
    return true;
}
