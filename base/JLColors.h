#pragma once

#include <QColor>
#include <QString>

// Colours are stored in settings and older project files as their 32-bit
// ARGB value written as a signed decimal integer ("-1" is opaque white).

// Reads such a text; text that is not a 32-bit integer gives transparent black.
QColor colorFromArgbText(const QString &text);

// The inverse, as an unsigned value: opaque black gives 4278190080.
quint32 argbFromColor(const QColor &color);
