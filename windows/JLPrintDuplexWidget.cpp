/*
 * Builds the "Duplex Printing" selector as one combo box whose row index is the
 * QPrinter::DuplexMode value, so rows and modes need no lookup table. The dialog calls showModes
 * to enable only what the printer supports and select a mode, reads the choice back through
 * mode(), and hears each change through modeChosen.
 */
#include "JLPrintDuplexWidget.h"

#include "JLComboBoxDelegate.h"
#include "JLComboBoxSizing.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStandardItemModel>

#include <algorithm>

namespace {

// Every entry of the list is this high, like the dialog's other selectors.
constexpr int kEntryHeight = 20;

} // namespace

JLPrintDuplexWidget::JLPrintDuplexWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("widgetDuplex"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 2, 8, 6);
    m_modes = new QComboBox(this);
    m_modes->setObjectName(QStringLiteral("comboBoxDuplexMode"));
    // In the order of the platform's duplex modes: the index is the mode.
    // The texts are the print dialog's, translated under its name.
    m_modes->addItems({QCoreApplication::translate("DialogProjectPrint", "Simplex (one side)"),
                       QCoreApplication::translate("DialogProjectPrint", "Auto (printer's default)"),
                       QCoreApplication::translate("DialogProjectPrint", "Duplex - Long Side"),
                       QCoreApplication::translate("DialogProjectPrint", "Duplex - Short Side")});
    m_modes->setItemDelegate(new JLComboBoxDelegate(m_modes));
    layout->addWidget(new QLabel(QCoreApplication::translate("DialogProjectPrint", "Duplex Mode"), this));
    layout->addWidget(m_modes, 1);
    JLComboBoxSizing::setComboItemSizes(m_modes, QSize(m_modes->width(), kEntryHeight));

    connect(m_modes, &QComboBox::currentIndexChanged, this, [this](int index) {
        // An index of -1 means no entry is selected, which maps to no duplex mode, so nothing is
        // emitted.
        if (index >= 0)
            emit modeChosen(QPrinter::DuplexMode(index));
    });
}

void JLPrintDuplexWidget::showModes(const QList<QPrinter::DuplexMode> &supported, QPrinter::DuplexMode chosen)
{
    // A QComboBox's default model is a QStandardItemModel. If it were replaced, the cast would
    // yield null, the loop would not run, and every entry would stay enabled.
    auto *model = qobject_cast<QStandardItemModel *>(m_modes->model());
    for (int i = 0; model && i < model->rowCount(); ++i)
        model->item(i)->setEnabled(supported.contains(QPrinter::DuplexMode(i)));
    // If the index changes, this emits currentIndexChanged and so modeChosen, just as a user's
    // choice would. For example, DuplexLongSide (2) selects "Duplex - Long Side".
    m_modes->setCurrentIndex(int(chosen));
}

QPrinter::DuplexMode JLPrintDuplexWidget::mode() const
{
    // With no selection, currentIndex is -1; it is clamped to 0, which reads back as simplex.
    return QPrinter::DuplexMode(std::max(0, m_modes->currentIndex()));
}
