/*
 * Builds the printer calibration section: a wrapping state label above a Calibrate and a Reset
 * button, whose clicks are passed on as the widget's own signals. showCorrection sets the label's
 * text and which buttons are enabled, from whether a printer is chosen and whether its correction
 * is the identity. The widget keeps no correction of its own; each call replaces what the previous
 * one showed.
 */
#include "JLPrintCalibrationWidget.h"

#include "JLPrintCorrection.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

JLPrintCalibrationWidget::JLPrintCalibrationWidget(QWidget *parent)
    : QWidget(parent)
{
    // Fixed object names let the section and its parts be found by name; the dialog's style sheet
    // colours labelCalibration.
    setObjectName(QStringLiteral("widgetCalibration"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 2, 8, 6);
    layout->setSpacing(6);
    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("labelCalibration"));
    m_state->setWordWrap(true);
    layout->addWidget(m_state);

    // The print dialog's texts are translated under the dialog's name.
    m_calibrate = new QPushButton(QCoreApplication::translate("DialogProjectPrint", "Calibrate..."), this);
    m_calibrate->setObjectName(QStringLiteral("pushButtonCalibrate"));
    m_calibrate->setToolTip(QCoreApplication::translate(
        "DialogProjectPrint",
        "Print a calibration page on the chosen printer, measure it and enter what you measured: every job on "
        "the printer is then corrected for its scale and offset."));
    m_reset = new QPushButton(QCoreApplication::translate("DialogProjectPrint", "Reset"), this);
    m_reset->setObjectName(QStringLiteral("pushButtonResetCalibration"));
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {m_calibrate, m_reset}) {
        // With autoDefault off, a focused button does not become the dialog's default. Both
        // buttons get stretch 1, so they share the row equally.
        button->setAutoDefault(false);
        button->setFixedHeight(24);
        buttons->addWidget(button, 1);
    }
    layout->addLayout(buttons);

    // Signal to signal: the clicked argument is dropped, and the widget's own signals fire with no
    // slot in this class.
    connect(m_calibrate, &QPushButton::clicked, this, &JLPrintCalibrationWidget::calibrateClicked);
    connect(m_reset, &QPushButton::clicked, this, &JLPrintCalibrationWidget::resetClicked);
}

void JLPrintCalibrationWidget::showCorrection(bool forPrinter, const JLPrintCorrection &correction)
{
    QString text;
    // The PDF target, or a printer that is gone, comes first: the summary of a correction is never
    // shown for it.
    if (!forPrinter)
        text = QCoreApplication::translate("DialogProjectPrint", "A PDF file is never corrected; calibrate a printer.");
    else if (correction.isIdentity())
        text = QCoreApplication::translate("DialogProjectPrint", "Not calibrated.");
    else
        // The preview shows the pages as this printer gets them; a PDF
        // saved from the same dialog is not corrected, and says so here.
        text = correction.summary() + QLatin1Char('\n')
            + QCoreApplication::translate("DialogProjectPrint",
                                          "The preview shows the pages corrected for this printer; Save to PDF "
                                          "writes them uncorrected.");
    m_state->setText(text);
    m_calibrate->setEnabled(forPrinter);
    // Reset is enabled only when the printer has a correction that is not the identity, so there
    // is something to forget.
    m_reset->setEnabled(forPrinter && !correction.isIdentity());
}
