#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QSizeF>

// Decodes the pictures of one project while it is read: each no larger than
// the room it is drawn in, within the project's decoding budget
// (JLReaderLimits). A picture is never a reason to refuse a file: one that
// cannot be decoded within the bounds is left out and its natural size is
// still known. Owned by the project reader and alive as long as it is.
class JLPictureDecoder
{
public:
    // What became of one picture: the decoded image (null when nothing was
    // decoded) and its natural size, the pixel size its file declares (invalid
    // when the data is no picture this program reads).
    struct Result
    {
        QImage image;
        QSize naturalSize;
    };

    // Decodes Base64 picture data for a cell that has roomMm millimetres
    // for it in the largest drawing.
    Result decode(const QByteArray &base64, const QSizeF &roomMm);
    // Only the declared size, for a picture that nothing draws.
    static QSize naturalSize(const QByteArray &base64);

    // The size a picture of naturalSize pixels is decoded to for roomMm:
    // scaled down, keeping its aspect ratio, to what the room shows at the
    // decoding resolution and to the per-picture bound; never enlarged.
    // Empty when the room shows nothing.
    static QSize decodeSize(const QSize &naturalSize, const QSizeF &roomMm);

    qint64 spentPixels() const { return m_spent; }

private:
    qint64 m_spent = 0;
    // The same picture in several cells (a logo on every patchbay) is decoded
    // once for each size it is needed at; QImage shares the pixels.
    QHash<QByteArray, QImage> m_decoded;
};
