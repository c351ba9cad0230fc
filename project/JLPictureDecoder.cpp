#include "JLPictureDecoder.h"

#include "JLReaderLimits.h"
#include "JLUnits.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace {

// libjpeg computes a JPEG at 1/1, 1/2, 1/4 or 1/8 of its size in one pass;
// what remains is scaled by the toolkit.
constexpr int kJpegScales[] = {1, 2, 4, 8};
// Each scan of a JPEG has its coded data read for every 8 × 8 block, whatever
// the scale; measured, that is about an eighth of computing every pixel.
constexpr qint64 kJpegScanShare = 8;
// A scan also costs its set-up, however small the picture: a file of many
// tiny scans is not free.
constexpr qint64 kJpegScanSetupPixels = 4096;

qint64 pixels(const QSize &size)
{
    return qint64(size.width()) * size.height();
}

qint64 ceilDiv(qint64 value, qint64 divisor)
{
    return (value + divisor - 1) / divisor;
}

// Vector drawings have no pixels to count: what rendering one costs depends
// on what it draws, which no header tells, so they are not read at all.
bool isDrawing(const QByteArray &format)
{
    return format.startsWith("svg");
}

QSize declaredSize(QImageReader &reader)
{
    if (isDrawing(reader.format()))
        return QSize();
    const QSize size = reader.size();
    return size.isValid() && !size.isEmpty() ? size : QSize();
}

// How a JPEG is stored, from its markers: whether it is progressive and how
// many scans its image has. The markers are found the way the decoder
// (libjpeg) finds them, so that no file can place them where the walk stops
// and the decoder reads on: segments are skipped by their lengths (the
// thumbnail a camera puts in its metadata does not count), and between
// segments, in coded data and in bytes that belong nowhere alike, every
// byte is passed over up to the next 0xFF that is followed, after any
// further 0xFF fill bytes, by something other than a stuffed zero. Restart
// markers carry nothing. The walk ends at the end of the image or of the
// data, where the decoder ends too; a file the decoder would give up on
// half-way costs less than counted, never more.
struct JpegLayout
{
    bool progressive = false;
    qint64 scans = 0;
};

JpegLayout jpegLayout(const QByteArray &data)
{
    JpegLayout layout;
    const qsizetype n = data.size();
    auto byte = [&data](qsizetype i) { return quint8(data.at(i)); };
    if (n < 4 || byte(0) != 0xFF || byte(1) != 0xD8)
        return layout;
    qsizetype i = 2;
    for (;;) {
        // The next marker: skip to a 0xFF, past its fill bytes; a zero
        // after them is coded data, and the search goes on.
        quint8 marker = 0;
        while (marker == 0) {
            while (i < n && byte(i) != 0xFF)
                ++i;
            while (i < n && byte(i) == 0xFF)
                ++i;
            if (i >= n)
                return layout;
            marker = byte(i++);
        }
        if (marker == 0xD9) // end of image
            return layout;
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) // markers without a segment
            continue;
        if (i + 1 >= n)
            return layout;
        const qsizetype length = (qsizetype(byte(i)) << 8) | byte(i + 1);
        if (marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE)
            layout.progressive = true;
        if (marker == 0xDA)
            ++layout.scans;
        // A length below two skips nothing past itself, as in the decoder.
        i += qMax<qsizetype>(length, 2);
    }
}

// The size a picture is read at and what reading it costs; a negative cost
// means it is not read.
struct Plan
{
    QSize size;
    qint64 cost = -1;
};

QSize fittedInto(const QSize &size, const QSize &bound)
{
    if (size.width() <= bound.width() && size.height() <= bound.height())
        return size;
    return size.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

Plan planJpeg(const QByteArray &data, const QSize &natural, const QSize &wanted, qint64 remaining)
{
    const qint64 whole = pixels(natural);
    const JpegLayout layout = jpegLayout(data);
    const qint64 scans = qMax<qint64>(layout.scans, 1);
    if (scans > JLReaderLimits::kMaxJpegScans)
        return {};
    // A progressive or multi-scan JPEG is gathered whole before any pixel
    // comes out.
    if ((layout.progressive || scans > 1) && whole > JLReaderLimits::kMaxWholePicturePixels)
        return {};
    const qint64 passes = scans * (ceilDiv(whole, kJpegScanShare) + kJpegScanSetupPixels);
    // The coarsest scale that still gives the wanted size, then coarser ones
    // while the budget is short.
    for (int scale : kJpegScales) {
        const QSize computed(int(ceilDiv(natural.width(), scale)), int(ceilDiv(natural.height(), scale)));
        const bool coarser = computed.width() < wanted.width() || computed.height() < wanted.height();
        // Finer scales than needed are never cheaper.
        const int nextScale = scale * 2;
        const QSize next(int(ceilDiv(natural.width(), nextScale)), int(ceilDiv(natural.height(), nextScale)));
        const bool nextSuffices = scale < kJpegScales[std::size(kJpegScales) - 1] && next.width() >= wanted.width()
            && next.height() >= wanted.height();
        if (nextSuffices)
            continue;
        const qint64 cost = passes + pixels(computed);
        if (cost <= remaining)
            return {coarser ? fittedInto(wanted, computed) : wanted, cost};
    }
    return {};
}

Plan plan(const QByteArray &data, const QByteArray &format, const QSize &natural, const QSize &wanted, qint64 remaining)
{
    if (format == "jpeg")
        return planJpeg(data, natural, wanted, remaining);
    // Every other decoder produces the whole picture, then it is scaled.
    const qint64 whole = pixels(natural);
    if (whole > JLReaderLimits::kMaxWholePicturePixels)
        return {};
    const qint64 cost = whole + (wanted != natural ? pixels(wanted) : 0);
    if (cost > remaining)
        return {};
    return {wanted, cost};
}

} // namespace

QSize JLPictureDecoder::decodeSize(const QSize &naturalSize, const QSizeF &roomMm)
{
    if (!naturalSize.isValid() || naturalSize.isEmpty())
        return QSize();
    const double k = JLUnits::pixelsPerMm(JLReaderLimits::kPictureDecodeDotsPerInch);
    const double roomWidth = roomMm.width() * k;
    const double roomHeight = roomMm.height() * k;
    // Also false for a room that is not a number.
    if (!(roomWidth >= 1.0 && roomHeight >= 1.0))
        return QSize();
    double scale = std::min({1.0, roomWidth / naturalSize.width(), roomHeight / naturalSize.height()});
    scale = std::min(scale, std::sqrt(double(JLReaderLimits::kMaxPicturePixels) / double(pixels(naturalSize))));
    if (scale >= 1.0)
        return naturalSize;
    return QSize(qMax(1, int(naturalSize.width() * scale)), qMax(1, int(naturalSize.height() * scale)));
}

QSize JLPictureDecoder::naturalSize(const QByteArray &base64)
{
    QBuffer buffer;
    buffer.setData(QByteArray::fromBase64(base64));
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return declaredSize(reader);
}

JLPictureDecoder::Result JLPictureDecoder::decode(const QByteArray &base64, const QSizeF &roomMm)
{
    Result result;
    const QByteArray data = QByteArray::fromBase64(base64);
    if (data.isEmpty())
        return result;
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The header tells the size before a pixel is decoded.
    result.naturalSize = declaredSize(reader);
    const QSize wanted = decodeSize(result.naturalSize, roomMm);
    if (wanted.isEmpty())
        return result;

    QByteArray key = QCryptographicHash::hash(data, QCryptographicHash::Sha1);
    key += QByteArray::number(wanted.width()) + 'x' + QByteArray::number(wanted.height());
    if (const auto found = m_decoded.constFind(key); found != m_decoded.cend()) {
        result.image = *found;
        return result;
    }
    const Plan chosen = plan(data, reader.format(), result.naturalSize, wanted,
                             JLReaderLimits::kMaxProjectPictureDecodePixels - m_spent);
    if (chosen.cost < 0)
        return result;
    // Spent before decoding, and also when decoding then fails: a damaged
    // picture costs the time until its data runs out.
    m_spent += chosen.cost;
    if (chosen.size != result.naturalSize)
        reader.setScaledSize(chosen.size);
    result.image = reader.read();
    m_decoded.insert(key, result.image);
    return result;
}
