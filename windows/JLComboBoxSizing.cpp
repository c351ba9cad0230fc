#include "JLComboBoxSizing.h"

#include <QAbstractItemView>
#include <QComboBox>

#include <algorithm>

void JLComboBoxSizing::setComboItemSizes(QComboBox *combo, const QSize &size)
{
    if (!combo)
        return;
    for (int i = 0; i < combo->count(); ++i)
        combo->setItemData(i, size, Qt::SizeHintRole);
    const int visible = std::min(combo->count(), kVisibleEntries);
    // Without a minimum the style sheet's list keeps the height of its first
    // filling; two pixels leave room for the list's frame.
    combo->view()->setMinimumHeight(size.height() * visible + 2);
}
