#pragma once

#include <QList>
#include <QPrinter>
#include <QWidget>

class QComboBox;

// The print dialog's "Duplex Printing" section: the modes the chosen printer
// offers, the others shown but disabled. Owned by the settings panel; the
// dialog passes the chosen mode on to the printer.
class JLPrintDuplexWidget : public QWidget
{
    Q_OBJECT

public:
    explicit JLPrintDuplexWidget(QWidget *parent = nullptr);

    // Enables the supported modes and selects the printer's default one.
    void showModes(const QList<QPrinter::DuplexMode> &supported, QPrinter::DuplexMode chosen);
    QPrinter::DuplexMode mode() const;
    QComboBox *modeBox() const { return m_modes; }

signals:
    void modeChosen(QPrinter::DuplexMode mode);

private:
    QComboBox *m_modes = nullptr;
};
