#pragma once

#include <QList>
#include <QMarginsF>
#include <QWidget>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

// The print dialog's "Page Margins" section: the switch that overrides the
// driver's margins with its hint, a box per side around a picture of the
// page, and the button that sets every side to its minimum. It holds no
// printer: the dialog gives it the limits and margins of the current one
// and hears when the user changed something. Owned by the settings panel.
class JLPrintMarginsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit JLPrintMarginsWidget(QWidget *parent = nullptr);

    // The margins in the boxes, in millimetres.
    QMarginsF margins() const;
    // Shows margins in the boxes, without their signals.
    void showMargins(const QMarginsF &margins);
    void setMinimumMargins(const QMarginsF &minimum);
    void setMaximumMargins(const QMarginsF &maximum);
    // Every box at its minimum, without their signals.
    void showMinimumMargins();
    bool isOverriding() const;
    // The page picture in its orientation.
    void showPageImage(bool landscape);
    // The controls a recomposition must not be started from twice.
    QList<QWidget *> editingControls() const;

    QCheckBox *overrideBox() const { return m_override; }
    QDoubleSpinBox *topBox() const { return m_top; }
    QDoubleSpinBox *leftBox() const { return m_left; }
    QDoubleSpinBox *rightBox() const { return m_right; }
    QDoubleSpinBox *bottomBox() const { return m_bottom; }
    QPushButton *resetButton() const { return m_reset; }

    static constexpr int kPageImageSize = 80;

signals:
    // A box was left after typing or stepping.
    void marginEdited();
    void overrideToggled(bool checked);
    void resetClicked();

private:
    QList<QDoubleSpinBox *> boxes() const;

    QCheckBox *m_override = nullptr;
    QDoubleSpinBox *m_top = nullptr;
    QDoubleSpinBox *m_left = nullptr;
    QDoubleSpinBox *m_right = nullptr;
    QDoubleSpinBox *m_bottom = nullptr;
    QLabel *m_pageImage = nullptr;
    QPushButton *m_reset = nullptr;
};
