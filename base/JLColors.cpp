/*
 * Converts between QColor and the packed ARGB integer, with alpha in the top byte and blue in the
 * lowest.
 */
#include "JLColors.h"

QColor colorFromArgbText(const QString &text)
{
    bool ok = false;
    const qint32 value = text.toInt(&ok);
    // A negative value keeps its bits when cast.
    const quint32 argb = ok ? quint32(value) : 0u;
    return QColor((argb >> 16) & 0xff, (argb >> 8) & 0xff, argb & 0xff, (argb >> 24) & 0xff);
}

quint32 argbFromColor(const QColor &color)
{
    return (quint32(color.alpha()) << 24) | (quint32(color.red()) << 16) | (quint32(color.green()) << 8)
        | quint32(color.blue());
}
