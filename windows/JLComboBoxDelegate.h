#pragma once

#include <QItemDelegate>

// Paints the entries of a selector whose entries are not all alike: a
// disabled entry (a duplex mode the printer cannot do) is drawn greyed so
// that the user sees at once it cannot be chosen, and entries marked by
// their accessible description (Qt::AccessibleDescriptionRole) as
// "separator", "parent" or "child" become a dividing line, an always-legible
// heading and an indented entry. Every other entry is 20 px high.
//
// Owned by the selector it is set on (pass the selector as parent).
class JLComboBoxDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit JLComboBoxDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    static constexpr int kEntryHeight = 20;
    // The text of an entry that cannot be chosen: the dialog's background,
    // so that it reads as absent on the light drop-down list.
    static const char *const kDisabledTextColor;
};
