#pragma once

#include <QWidget>

class JLPrintCorrection;
class QLabel;
class QPushButton;

// The print dialog's "Printer Calibration" section: what correction the
// chosen printer's pages get, and the buttons that calibrate it anew or
// forget its calibration. The dialog owns the store and runs the
// calibration; this section shows the state and asks. Owned by the
// settings panel.
class JLPrintCalibrationWidget : public QWidget
{
    Q_OBJECT

public:
    explicit JLPrintCalibrationWidget(QWidget *parent = nullptr);

    // forPrinter is false for the PDF target and for a printer that went
    // away: nothing is calibrated then.
    void showCorrection(bool forPrinter, const JLPrintCorrection &correction);

    QLabel *stateLabel() const { return m_state; }
    QPushButton *calibrateButton() const { return m_calibrate; }
    QPushButton *resetButton() const { return m_reset; }

signals:
    void calibrateClicked();
    void resetClicked();

private:
    QLabel *m_state = nullptr;
    QPushButton *m_calibrate = nullptr;
    QPushButton *m_reset = nullptr;
};
