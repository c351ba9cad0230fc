#pragma once

#include <QLayout>
#include <QList>

class QLayoutItem;

// A layout that places its items in a row and starts a new row when the
// next item would pass the right edge: the print dialog's tool sections
// wrap on a narrow screen instead of pushing the dialog wider than it. Its
// height follows its width, so the rows below it get what is left.
// Owned by the widget it is set on; owns its items.
class JLFlowLayout : public QLayout
{
public:
    explicit JLFlowLayout(QWidget *parent = nullptr, int horizontalSpacing = 10, int verticalSpacing = 6);
    ~JLFlowLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Places the items in rect (or only measures them when place is false)
    // and returns the height the rows take.
    int arrange(const QRect &rect, bool place) const;

    QList<QLayoutItem *> m_items;
    int m_horizontalSpacing;
    int m_verticalSpacing;
};
