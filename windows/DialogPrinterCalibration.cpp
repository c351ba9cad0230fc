/*
 * Builds the calibration dialog and turns its four measurements into a saved correction. Print
 * Calibration Page goes through the page printer, which is replaceable and prints
 * JLCalibrationPage by default. Save runs the measurements through
 * JLPrintCorrection::fromMeasurements and writes the result to the store for this printer and
 * orientation. Only then does the dialog keep the correction and close accepted; every failure
 * goes to the replaceable reporter and leaves the dialog open.
 */
#include "DialogPrinterCalibration.h"

#include "JLCalibrationPage.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Measured with a ruler: a tenth of a millimetre is what the eye resolves.
constexpr int kMeasurementDecimals = 1;
// Room for any sheet a printer takes; the correction's own bounds decide
// what is plausible, with a message that says why.
constexpr double kMaxMeasurementMm = 999.9;

} // namespace

DialogPrinterCalibration::DialogPrinterCalibration(const QString &printerName, const QPageSize &pageSize,
                                                   QPageLayout::Orientation orientation,
                                                   const JLCalibrationStore &store, QWidget *parent)
    : QDialog(parent)
    , m_printerName(printerName)
    , m_pageSize(pageSize)
    , m_orientation(orientation)
    , m_store(store)
{
    setObjectName(QStringLiteral("DialogPrinterCalibration"));
    setWindowTitle(tr("Calibrate %1").arg(printerName));
    setWindowModality(Qt::ApplicationModal);

    // The lambda captures nothing; tr is the class's static translator. setPagePrinter replaces
    // this default.
    m_printPage = [](const QString &name, const QPageSize &size, QPageLayout::Orientation turn, QString *error) {
        return JLCalibrationPage::print(name, size, turn, tr("Calibration page"), error);
    };
    m_reportError = JLPrompts::errorBox();

    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(
        tr("Print the calibration page on %1 and measure it to a tenth of a millimetre, between the centres of "
           "the lines. A printer true to scale gives 100.0, 100.0, 20.0 and 20.0 mm.")
            .arg(printerName),
        this);
    intro->setObjectName(QStringLiteral("labelCalibrationIntro"));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto *print = new QPushButton(tr("Print Calibration Page"), this);
    print->setObjectName(QStringLiteral("pushButtonPrintCalibrationPage"));
    // Without this, the button could become the one Enter presses, so Enter in a measurement box
    // would print another page instead of saving.
    print->setAutoDefault(false);
    connect(print, &QPushButton::clicked, this, &DialogPrinterCalibration::printPage);
    layout->addWidget(print, 0, Qt::AlignLeft);

    const double square = JLPrintCorrection::kSquareMm;
    const double corner = JLPrintCorrection::kCornerMm;
    // Each box starts at the size from JLPrintCorrection for that measure, so the user edits only
    // what differs on paper.
    m_width = measurementBox("doubleSpinBoxMeasuredWidth", square);
    m_height = measurementBox("doubleSpinBoxMeasuredHeight", square);
    m_left = measurementBox("doubleSpinBoxMeasuredLeft", corner);
    m_top = measurementBox("doubleSpinBoxMeasuredTop", corner);
    auto *form = new QFormLayout;
    form->addRow(tr("W, width of the square:"), m_width);
    form->addRow(tr("H, height of the square:"), m_height);
    form->addRow(tr("L, paper's left edge to the square:"), m_left);
    form->addRow(tr("T, paper's top edge to the square:"), m_top);
    layout->addLayout(form);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Save)->setObjectName(QStringLiteral("pushButtonSaveCalibration"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("pushButtonCancelCalibration"));
    connect(buttons, &QDialogButtonBox::accepted, this, &DialogPrinterCalibration::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DialogPrinterCalibration::reject);
    layout->addWidget(buttons);
}

QDoubleSpinBox *DialogPrinterCalibration::measurementBox(const char *name, double value)
{
    auto *box = new QDoubleSpinBox(this);
    box->setObjectName(QLatin1String(name));
    box->setDecimals(kMeasurementDecimals);
    // Typed values are held to this range by the spin box; whether a measurement is plausible is
    // left to fromMeasurements.
    box->setRange(0.0, kMaxMeasurementMm);
    box->setSingleStep(0.1);
    box->setSuffix(QStringLiteral(" mm"));
    box->setValue(value);
    return box;
}

void DialogPrinterCalibration::printPage()
{
    QString error;
    // The printer's reason follows the headline on a line of its own; the dialog stays open for
    // another try.
    if (!m_printPage(m_printerName, m_pageSize, m_orientation, &error))
        m_reportError(this, tr("Error"), tr("Could not print the calibration page.") + QLatin1Char('\n') + error);
}

void DialogPrinterCalibration::accept()
{
    QString error;
    // An empty result means the measurements are out of bounds, with the reason in error.
    const std::optional<JLPrintCorrection> correction = JLPrintCorrection::fromMeasurements(
        m_width->value(), m_height->value(), m_left->value(), m_top->value(), &error);
    if (!correction) {
        m_reportError(this, tr("Calibration"), error);
        return;
    }
    // The old correction is replaced only for this orientation. If writing fails, m_correction
    // keeps its previous value.
    if (!m_store.setCorrection(m_printerName, *correction, &error, m_orientation)) {
        m_reportError(this, tr("Error"), error);
        return;
    }
    m_correction = *correction;
    // This is the only path that closes the dialog accepted, after the store has taken the
    // correction.
    QDialog::accept();
}
