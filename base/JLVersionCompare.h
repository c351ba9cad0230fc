#pragma once

#include <QVersionNumber>

// Version strings in project files and on the update server are written with
// as many segments as their author liked: "3", "3.0" and "3.0.0" are the same
// version. QVersionNumber orders a shorter number below a longer one that
// starts with it, so it is not used for ordering; missing segments count as 0.
namespace JLVersionCompare {

// Negative, zero or positive as a is below, equal to or above b.
int compare(const QVersionNumber &a, const QVersionNumber &b);

inline bool isBelow(const QVersionNumber &a, const QVersionNumber &b)
{
    return compare(a, b) < 0;
}
inline bool isAbove(const QVersionNumber &a, const QVersionNumber &b)
{
    return compare(a, b) > 0;
}

} // namespace JLVersionCompare
