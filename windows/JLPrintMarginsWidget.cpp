/*
 * Builds the "Page Margins" section: an override checkbox with a hint, four millimetre spin boxes
 * arranged in a cross around a picture of the page, and a reset button. Finished edits, checkbox
 * toggles and reset clicks are forwarded as the widget's own signals. The dialog sets each side's
 * limits with setMinimumMargins and setMaximumMargins before it shows values, because each box
 * clamps what it is given to its range. showMargins and showMinimumMargins write values with the
 * boxes' signals blocked, and margins() reads them back as one QMarginsF.
 */
#include "JLPrintMarginsWidget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Each box shows two decimals and steps by 1 mm. Its range stays at QDoubleSpinBox's default of 0
// to 99.99 until the dialog sets the limits.
QDoubleSpinBox *marginBox(const char *name, QWidget *parent)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setDecimals(2);
    box->setSingleStep(1.0);
    box->setSuffix(QStringLiteral(" mm"));
    box->setFixedWidth(80);
    return box;
}

} // namespace

JLPrintMarginsWidget::JLPrintMarginsWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("widgetPageMargins"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 2, 8, 6);
    layout->setSpacing(6);

    // The print dialog's texts are translated under the dialog's name,
    // whichever widget shows them.
    auto *overridePanel = new QWidget(this);
    overridePanel->setObjectName(QStringLiteral("widgetMarginOverridePanel"));
    // Without this attribute, a plain QWidget ignores a style sheet's background, so the panel
    // could not be shaded by its object name.
    overridePanel->setAttribute(Qt::WA_StyledBackground, true);
    auto *overrideLayout = new QVBoxLayout(overridePanel);
    overrideLayout->setContentsMargins(8, 6, 8, 6);
    m_override =
        new QCheckBox(QCoreApplication::translate("DialogProjectPrint", "Override Page Margins"), overridePanel);
    m_override->setObjectName(QStringLiteral("checkBoxOverridePageMargins"));
    auto *hint = new QLabel(
        QCoreApplication::translate(
            "DialogProjectPrint",
            "<html><head/><body><p>The margins start at the printer driver's own, turned with the page; the preview "
            "shades what the printer cannot print. Override them only for a driver that claims more margin than its "
            "printer needs: whatever lies where the printer cannot print is lost.</p></body></html>"),
        overridePanel);
    hint->setWordWrap(true);
    overrideLayout->addWidget(m_override);
    overrideLayout->addWidget(hint);
    layout->addWidget(overridePanel);

    m_top = marginBox("doubleSpinBoxPageMarginTop", this);
    m_left = marginBox("doubleSpinBoxPageMarginLeft", this);
    m_right = marginBox("doubleSpinBoxPageMarginRight", this);
    m_bottom = marginBox("doubleSpinBoxPageMarginBottom", this);
    m_pageImage = new QLabel(this);
    m_pageImage->setObjectName(QStringLiteral("labelPageImage"));
    m_pageImage->setFixedSize(kPageImageSize, kPageImageSize);
    m_pageImage->setAlignment(Qt::AlignCenter);
    // This is a three-by-three grid with the page picture in the centre cell: top sits above it,
    // bottom below it, left and right beside it.
    auto *grid = new QGridLayout;
    grid->setSpacing(4);
    grid->addWidget(m_top, 0, 1, Qt::AlignCenter);
    grid->addWidget(m_left, 1, 0, Qt::AlignCenter);
    grid->addWidget(m_pageImage, 1, 1, Qt::AlignCenter);
    grid->addWidget(m_right, 1, 2, Qt::AlignCenter);
    grid->addWidget(m_bottom, 2, 1, Qt::AlignCenter);
    layout->addLayout(grid);

    m_reset = new QPushButton(QCoreApplication::translate("DialogProjectPrint", "Reset Margins to Minimum"), this);
    m_reset->setObjectName(QStringLiteral("pushButtonResetMargins"));
    // If it stayed auto-default, the button could become the dialog's default when focused, and
    // Enter could reset the margins.
    m_reset->setAutoDefault(false);
    m_reset->setFixedHeight(24);
    layout->addWidget(m_reset);

    // editingFinished fires on Enter or when focus leaves, not on each keystroke or arrow step, so
    // marginEdited comes once per finished edit.
    for (QDoubleSpinBox *box : boxes())
        connect(box, &QDoubleSpinBox::editingFinished, this, &JLPrintMarginsWidget::marginEdited);
    connect(m_override, &QCheckBox::toggled, this, &JLPrintMarginsWidget::overrideToggled);
    connect(m_reset, &QPushButton::clicked, this, &JLPrintMarginsWidget::resetClicked);
}

QList<QDoubleSpinBox *> JLPrintMarginsWidget::boxes() const
{
    // In the order of QMarginsF's sides.
    return {m_left, m_top, m_right, m_bottom};
}

QMarginsF JLPrintMarginsWidget::margins() const
{
    return QMarginsF(m_left->value(), m_top->value(), m_right->value(), m_bottom->value());
}

void JLPrintMarginsWidget::showMargins(const QMarginsF &margins)
{
    // These values are in the same left, top, right, bottom order that boxes() returns.
    const double values[] = {margins.left(), margins.top(), margins.right(), margins.bottom()};
    const QList<QDoubleSpinBox *> sides = boxes();
    for (int i = 0; i < sides.size(); ++i) {
        const QSignalBlocker blocker(sides.at(i));
        // setValue clamps to the box's current range. A margin of 3 mm shown in a box whose
        // minimum is 5 mm therefore reads 5 mm.
        sides.at(i)->setValue(values[i]);
    }
}

void JLPrintMarginsWidget::setMinimumMargins(const QMarginsF &minimum)
{
    // Raising a minimum above a box's value also raises the value, and this happens with signals
    // unblocked.
    m_left->setMinimum(minimum.left());
    m_top->setMinimum(minimum.top());
    m_right->setMinimum(minimum.right());
    m_bottom->setMinimum(minimum.bottom());
}

void JLPrintMarginsWidget::setMaximumMargins(const QMarginsF &maximum)
{
    m_left->setMaximum(maximum.left());
    m_top->setMaximum(maximum.top());
    m_right->setMaximum(maximum.right());
    m_bottom->setMaximum(maximum.bottom());
}

void JLPrintMarginsWidget::showMinimumMargins()
{
    for (QDoubleSpinBox *box : boxes()) {
        const QSignalBlocker blocker(box);
        // Each box drops to its own minimum, the floor last set by setMinimumMargins.
        box->setValue(box->minimum());
    }
}

bool JLPrintMarginsWidget::isOverriding() const
{
    return m_override->isChecked();
}

void JLPrintMarginsWidget::showPageImage(bool landscape)
{
    const QPixmap picture(landscape ? QStringLiteral(":/icons/toolbar/pageLandscape")
                                    : QStringLiteral(":/icons/toolbar/page"));
    // If the resource is missing, the null pixmap is set as it is, which leaves the label blank.
    // Otherwise the picture is scaled to fit the square while keeping its proportions.
    m_pageImage->setPixmap(picture.isNull() ? picture
                                            : picture.scaled(kPageImageSize, kPageImageSize, Qt::KeepAspectRatio,
                                                             Qt::SmoothTransformation));
}

QList<QWidget *> JLPrintMarginsWidget::editingControls() const
{
    // Only the four boxes and the reset button are listed; the override checkbox is not.
    return {m_top, m_left, m_right, m_bottom, m_reset};
}
