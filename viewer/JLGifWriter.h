#pragma once

#include <QString>

class QImage;

// Writes GIF files, which the toolkit's image plugins can read but not write.
// The image is reduced to a palette of at most 256 colours; drawings of
// labels have far fewer.
class JLGifWriter
{
public:
    static bool write(const QImage &image, const QString &path, QString *error);
};
