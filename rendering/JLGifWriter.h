#pragma once

#include <QCoreApplication>
#include <QString>

class QImage;
class QIODevice;

// Writes GIF files, which the toolkit's image plugins can read but not write.
// The image is reduced to a palette of at most 256 colours; drawings of
// labels have far fewer.
class JLGifWriter
{
    Q_DECLARE_TR_FUNCTIONS(JLGifWriter)

public:
    static constexpr int kMaxSide = 65535;

    // Encodes the image line by line into device, without a copy of it.
    static bool write(const QImage &image, QIODevice *device, QString *error);
};
