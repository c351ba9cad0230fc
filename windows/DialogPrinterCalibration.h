#pragma once

#include "JLCalibrationStore.h"
#include "JLPrintCorrection.h"
#include "JLPrompts.h"

#include <QDialog>
#include <QPageLayout>
#include <QPageSize>

#include <functional>

class QDoubleSpinBox;
class QPushButton;

// The small dialog behind the print dialog's "Calibrate...": it prints the
// calibration page (JLCalibrationPage) on one printer and takes what the
// user measured on it, the square's width W and height H and the distances
// L and T of its corner from the paper's left and top edges, to a tenth of
// a millimetre. Save turns them into the printer's correction
// (JLPrintCorrection::fromMeasurements), refused with the reason when it is
// out of bounds, and keeps it in the calibration store in place of the old
// one. Run modally by the print dialog, which owns it.
class DialogPrinterCalibration : public QDialog
{
    Q_OBJECT

public:
    // Prints the calibration page on the printer; false with the reason.
    // Tests replace it.
    using PagePrinter = std::function<bool(const QString &printerName, const QPageSize &pageSize,
                                           QPageLayout::Orientation orientation, QString *error)>;

    DialogPrinterCalibration(const QString &printerName, const QPageSize &pageSize,
                             QPageLayout::Orientation orientation, const JLCalibrationStore &store,
                             QWidget *parent = nullptr);

    // The correction saved, once the dialog was accepted.
    const JLPrintCorrection &correction() const { return m_correction; }

    void setPagePrinter(PagePrinter printer) { m_printPage = std::move(printer); }
    void setErrorReporter(JLPrompts::Reporter reporter) { m_reportError = std::move(reporter); }

public slots:
    // Saves the measurements as the printer's correction and closes; a
    // correction out of bounds or a store that cannot be written is
    // reported and the dialog stays open.
    void accept() override;

private:
    void printPage();
    QDoubleSpinBox *measurementBox(const char *name, double value);

    QString m_printerName;
    QPageSize m_pageSize;
    QPageLayout::Orientation m_orientation;
    JLCalibrationStore m_store;
    JLPrintCorrection m_correction;

    QDoubleSpinBox *m_width = nullptr;
    QDoubleSpinBox *m_height = nullptr;
    QDoubleSpinBox *m_left = nullptr;
    QDoubleSpinBox *m_top = nullptr;

    PagePrinter m_printPage;
    JLPrompts::Reporter m_reportError;
};
