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

int appendToBuffer(GifFileType *file, const GifByteType *bytes, int length)
{
    static_cast<QByteArray *>(file->UserData)->append(reinterpret_cast<const char *>(bytes), length);
    return length;
}

// Reduces the image to its 256 most frequent colours, every other colour
// taking the nearest of them. Label drawings are flat colours with a rim of
// anti-aliased shades, so the frequent colours are exactly the ones that
// matter; a fixed web palette would shift pale label colours visibly.
QImage toPalette(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, qint64> counts;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++counts[line[x]];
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
        palette.append(byFrequency.at(i).second | 0xff000000u);

    QHash<QRgb, uchar> index;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const QRgb c = it.key();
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
        index.insert(c, uchar(best));
    }

    QImage indexed(image.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            out[x] = index.value(line[x]);
    }
    return indexed;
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

    const QImage indexed = toPalette(image);
    const QList<QRgb> colors = indexed.colorTable();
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

    QByteArray data;
    int code = 0;
    GifFileType *gif = EGifOpen(&data, appendToBuffer, &code);
    if (!gif)
        return fail(tr("Could not start the GIF image: %1").arg(QString::fromLatin1(GifErrorString(code))));
    bool ok = EGifPutScreenDesc(gif, indexed.width(), indexed.height(), bits, 0, map.get()) == GIF_OK
        && EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < indexed.height(); ++y)
        ok = EGifPutLine(gif, const_cast<GifPixelType *>(indexed.constScanLine(y)), indexed.width()) == GIF_OK;
    const int writeError = gif->Error;
    if (EGifCloseFile(gif, &code) != GIF_OK || !ok)
        return fail(
            tr("Could not write the GIF image: %1").arg(QString::fromLatin1(GifErrorString(ok ? code : writeError))));

    if (device->write(data) != data.size())
        return fail(tr("Could not write the GIF image: %1").arg(device->errorString()));
    return true;
}
