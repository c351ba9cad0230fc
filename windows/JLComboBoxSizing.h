#pragma once

#include <QSize>

class QComboBox;

// Sizing of selector entries for the print dialog, whose selectors are
// filled anew whenever the target or the paper changes.
class JLComboBoxSizing
{
public:
    // Gives every entry of combo the size hint size and makes the drop-down
    // list tall enough to show up to ten entries without scrolling, plus
    // its 1 px frame above and below. Call again after each refill: entries
    // added later keep the style's own height.
    static void setComboItemSizes(QComboBox *combo, const QSize &size);

    // How many entries the list shows before it scrolls.
    static constexpr int kVisibleEntries = 10;
};
