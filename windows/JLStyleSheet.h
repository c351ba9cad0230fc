#pragma once

#include <QString>

// The application-wide style sheet that gives every window and dialog the
// program's dark look, for the interface font family and size given.
class JLStyleSheet
{
public:
    static QString build(const QString &fontFamily, int fontPointSize);
};
