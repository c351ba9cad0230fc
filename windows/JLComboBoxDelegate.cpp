/*
 * Paints selector entries according to the kind string in their accessible description. A
 * "separator" becomes a grey line across the middle of its row. A "parent" is painted enabled. A
 * "child" is moved right by four spaces of its font. Any other entry without Qt::ItemIsEnabled
 * gets the muted text colour. sizeHint reads the same strings, so a new kind has to be handled in
 * both methods.
 */
#include "JLComboBoxDelegate.h"

#include <QFontMetrics>
#include <QPainter>

const char *const JLComboBoxDelegate::kDisabledTextColor = "#555555";

namespace {

QString kindOf(const QModelIndex &index)
{
    // An entry with no description gives an empty string, so it falls through to the ordinary
    // enabled or disabled painting.
    return index.data(Qt::AccessibleDescriptionRole).toString();
}

} // namespace

JLComboBoxDelegate::JLComboBoxDelegate(QObject *parent)
    : QItemDelegate(parent)
{
}

void JLComboBoxDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QString kind = kindOf(index);
    if (kind == QLatin1String("separator")) {
        // save and restore keep the grey pen from leaking into the entries painted after this one
        // with the same painter.
        painter->save();
        painter->setPen(QColor(Qt::gray));
        const int y = option.rect.center().y();
        painter->drawLine(option.rect.left(), y, option.rect.right(), y);
        painter->restore();
        return;
    }

    QStyleOptionViewItem entry = option;
    if (kind == QLatin1String("parent")) {
        // A heading is not selectable, but must not look disabled.
        entry.state |= QStyle::State_Enabled;
    } else if (kind == QLatin1String("child")) {
        // The indent is four spaces measured in the entry's own font, so it grows with the font.
        // With eliding off, text too long for the narrowed rectangle is cut off rather than ended
        // with an ellipsis.
        entry.rect.setLeft(entry.rect.left() + QFontMetrics(entry.font).horizontalAdvance(QStringLiteral("    ")));
        entry.textElideMode = Qt::ElideNone;
    } else if (!(index.flags() & Qt::ItemIsEnabled)) {
        // The style would paint a disabled entry much like an enabled one on
        // the light list.
        entry.state &= ~QStyle::State_Enabled;
        entry.palette.setColor(QPalette::Text, QColor(QLatin1String(kDisabledTextColor)));
    }
    QItemDelegate::paint(painter, entry, index);
}

QSize JLComboBoxDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (kindOf(index) == QLatin1String("separator"))
        return QSize(0, option.rect.height());
    // A separator keeps the height the option gives and asks for no width; every other kind gets
    // the fixed entry height.
    return QSize(option.rect.width(), kEntryHeight);
}
