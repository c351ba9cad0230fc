#include "JLGifWriter.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QIODevice>
#include <QImage>

#include <gif_lib.h>

#include <QHash>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

// The encoder's output goes straight to the device: an output file keeps
// the first failure and reports it when it is committed.
int appendToDevice(GifFileType *file, const GifByteType *bytes, int length)
{
    auto *device = static_cast<QIODevice *>(file->UserData);
    return device->write(reinterpret_cast<const char *>(bytes), length) == length ? length : 0;
}

// The image is never copied whole: it is read line by line, its colours
// counted, then encoded line by line through one line of palette indices.
// A drawing of 100 megapixels is held once, at 4 bytes a pixel, and the GIF
// adds a few megabytes, within the export's 512 MB. Colours are counted up
// to kMaxCountedColours; a picture of more (a photograph in a cell) has the
// rest, rare shades, mapped to the nearest counted ones, and the nearest
// palette entry of at most kMaxCachedColours colours is remembered.
constexpr qsizetype kMaxCountedColours = 1 << 16;
constexpr qsizetype kMaxCachedColours = 1 << 18;

QRgb opaque(QRgb pixel)
{
    return pixel | 0xff000000u;
}

// The 256 most frequent colours. Label drawings are flat colours with a rim
// of anti-aliased shades, so the frequent colours are exactly the ones that
// matter; a fixed web palette would shift pale label colours visibly.
QList<QRgb> paletteOf(const QImage &image)
{
    QHash<QRgb, qint64> counts;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = opaque(line[x]);
            const auto found = counts.find(c);
            if (found != counts.end())
                ++*found;
            else if (counts.size() < kMaxCountedColours)
                counts.insert(c, 1);
        }
    }
    QList<std::pair<qint64, QRgb>> byFrequency;
    byFrequency.reserve(counts.size());
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byFrequency.append({it.value(), it.key()});
    std::sort(byFrequency.begin(), byFrequency.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    QList<QRgb> palette;
    for (int i = 0; i < byFrequency.size() && i < 256; ++i)
        palette.append(byFrequency.at(i).second);
    return palette;
}

uchar nearest(const QList<QRgb> &palette, QRgb c)
{
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < palette.size(); ++i) {
        const int dr = qRed(c) - qRed(palette.at(i));
        const int dg = qGreen(c) - qGreen(palette.at(i));
        const int db = qBlue(c) - qBlue(palette.at(i));
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
            if (distance == 0)
                break;
        }
    }
    return uchar(best);
}

} // namespace

bool JLGifWriter::write(const QImage &image, QIODevice *device, QString *error)
{
    auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    if (image.isNull())
        return fail(tr("There is no image to write."));
    // The format stores sizes in 16 bits; a larger image would be written
    // with its size cut off and be unreadable.
    if (image.width() > kMaxSide || image.height() > kMaxSide)
        return fail(tr("A GIF image can be at most %1 pixels wide and high; this one is %2 x %3. Use PNG.")
                        .arg(kMaxSide)
                        .arg(image.width())
                        .arg(image.height()));

    // Any 32-bit layout is read as it is; other formats are converted,
    // which only small images from elsewhere need.
    const bool direct = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
    const QImage source = direct ? image : image.convertToFormat(QImage::Format_RGB32);
    const QList<QRgb> colors = paletteOf(source);
    // The palette of a GIF has a power-of-two size.
    int bits = 1;
    while ((1 << bits) < colors.size())
        ++bits;
    const auto freeMap = [](ColorMapObject *map) { GifFreeMapObject(map); };
    std::unique_ptr<ColorMapObject, decltype(freeMap)> map(GifMakeMapObject(1 << bits, nullptr), freeMap);
    if (!map)
        return fail(tr("Out of memory while writing the GIF image."));
    for (int i = 0; i < map->ColorCount; ++i) {
        const QRgb rgb = i < colors.size() ? colors.at(i) : qRgb(0, 0, 0);
        map->Colors[i] = GifColorType {GifByteType(qRed(rgb)), GifByteType(qGreen(rgb)), GifByteType(qBlue(rgb))};
    }

    int code = 0;
    GifFileType *gif = EGifOpen(device, appendToDevice, &code);
    if (!gif)
        return fail(tr("Could not start the GIF image: %1").arg(QString::fromLatin1(GifErrorString(code))));
    bool ok = EGifPutScreenDesc(gif, source.width(), source.height(), bits, 0, map.get()) == GIF_OK
        && EGifPutImageDesc(gif, 0, 0, source.width(), source.height(), false, nullptr) == GIF_OK;
    QHash<QRgb, uchar> index;
    QByteArray line(source.width(), Qt::Uninitialized);
    for (int y = 0; ok && y < source.height(); ++y) {
        const auto *pixels = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const QRgb c = opaque(pixels[x]);
            const auto found = index.constFind(c);
            if (found != index.cend()) {
                line[x] = char(*found);
                continue;
            }
            const uchar best = nearest(colors, c);
            if (index.size() < kMaxCachedColours)
                index.insert(c, best);
            line[x] = char(best);
        }
        ok = EGifPutLine(gif, reinterpret_cast<GifPixelType *>(line.data()), source.width()) == GIF_OK;
    }
    const int writeError = gif->Error;
    if (EGifCloseFile(gif, &code) != GIF_OK || !ok)
        return fail(
            tr("Could not write the GIF image: %1").arg(QString::fromLatin1(GifErrorString(ok ? code : writeError))));
    return true;
}
