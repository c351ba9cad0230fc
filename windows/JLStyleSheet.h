#pragma once

#include <QString>

// The application-wide style sheet that gives every window and dialog the
// program's dark look, for the interface font family and size given, and
// the one palette every style sheet takes its colours from.
class JLStyleSheet
{
public:
    static QString build(const QString &fontFamily, int fontPointSize);

    // A dialog's own style sheet with the palette's colours put in for their
    // names: "@field" becomes the colour of fields. A name the palette does
    // not hold is left as it is.
    static QString themed(const QString &sheet);
    // The check boxes and radio buttons of the windows that have them: dark
    // squares and circles, blue when checked; palette names, for themed().
    static QString indicators();
    // The palette: each colour by its name, as "#rrggbb".
    static QString colour(const QString &name);
};
