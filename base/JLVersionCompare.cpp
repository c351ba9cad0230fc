#include "JLVersionCompare.h"

#include <algorithm>

namespace JLVersionCompare {

int compare(const QVersionNumber &a, const QVersionNumber &b)
{
    const int segments = std::max(a.segmentCount(), b.segmentCount());
    for (int i = 0; i < segments; ++i) {
        // segmentAt() would assert past the end; a missing segment is 0.
        const int left = i < a.segmentCount() ? a.segmentAt(i) : 0;
        const int right = i < b.segmentCount() ? b.segmentAt(i) : 0;
        if (left != right)
            return left < right ? -1 : 1;
    }
    return 0;
}

} // namespace JLVersionCompare
