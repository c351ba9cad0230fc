#include "JLPrintOutput.h"

#include "JLApplicationContext.h"
#include "JLBusyCursor.h"
#include "JLCalibrationStore.h"
#include "JLJackloomProject.h"
#include "JLPageLayoutEngine.h"
#include "JLPrintSettings.h"
#include "JLStyleSheet.h"
#include "JLUserFolders.h"
#include "JLWorkProgress.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace {

// What names a PDF file.
const QLatin1String kPdfSuffix(".pdf");

// The system's print dialog inherits the print dialog's white option texts
// but would draw its tab pages light: its panels are made dark to match.
const char kSystemPrintDialogStyleSheet[] = R"(
QTabWidget::pane { background-color: @panel; border: 1px solid @border; }
QTabBar::tab {
    background-color: @field; color: @label; border: 1px solid @border; padding: 3px 10px;
}
QTabBar::tab:selected { background-color: @panel; color: @text; }
QGroupBox { color: @label; }
)";

} // namespace

JLPrintOutput::JLPrintOutput(JLApplicationContext *context, JLJackloomProject *project, const JLPrintSettings &settings,
                             const JLCalibrationStore &calibrationStore)
    : m_context(context)
    , m_project(project)
    , m_settings(settings)
    , m_calibrationStore(calibrationStore)
{
    m_runPrintDialog = [](QWidget *parentWidget, QPrinter *printer, int pageCount) {
        QPrintDialog dialog(printer, parentWidget);
        dialog.setStyleSheet(JLStyleSheet::themed(QLatin1String(kSystemPrintDialogStyleSheet)));
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        dialog.setMinMax(1, std::max(1, pageCount));
        return dialog.exec() == QDialog::Accepted;
    };
    // The dialog adds the extension itself to a name typed without one,
    // before it asks about replacing a file: the file confirmed is then the
    // file written.
    m_chooseFile = JLPrompts::fileDialog(kPdfSuffix.mid(1));
    m_reportError = JLPrompts::errorBox();
}

bool JLPrintOutput::composePreview(QWidget *parent, QPrinter &printer, const JLPrintCorrection &correction,
                                   QStringList *warnings)
{
    if (!m_project)
        return false;
    // The preview always shows every page; a range applies to the output.
    // What the printer leaves blank is shaded.
    JLPrintJob job(m_context, *m_project, m_settings);
    job.setCorrection(correction);
    job.setPreview(true);
    JLPrintJob::Outcome outcome;
    {
        // Hundreds of patchbays take a moment to compose.
        const JLBusyCursor busy;
        outcome = job.print(printer, 0, 0);
    }
    const bool done = takeJob(parent, job, outcome, tr("Error generating preview."));
    if (warnings)
        *warnings = done ? job.engine().warnings() : QStringList();
    return done;
}

bool JLPrintOutput::print(QWidget *parent, QPrinter &printer, int pageCount, int pageFrom, int pageTo)
{
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(pageFrom, pageTo);
    // The platform's dialog, its Properties above all, may put the printer
    // on the driver's default paper, orientation or margins without a word:
    // the job is the one previewed, on the paper chosen in the print dialog.
    const QPageLayout chosen = printer.pageLayout();
    const bool fullPage = printer.fullPage();
    if (!m_runPrintDialog(parent, &printer, pageCount))
        return false;
    if (printer.fullPage() != fullPage)
        printer.setFullPage(fullPage);
    if (!printer.pageLayout().isEquivalentTo(chosen) || printer.pageLayout().margins() != chosen.margins())
        printer.setPageLayout(chosen);
    if (printer.printRange() == QPrinter::PageRange) {
        pageFrom = printer.fromPage();
        pageTo = printer.toPage();
    } else {
        pageFrom = 0;
        pageTo = 0;
    }
    if (!m_project)
        return false;
    // The platform's dialog may have sent the job to another printer, or
    // to a file: the correction is the one of where the pages now go.
    JLPrintCorrection correction;
    if (printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty())
        correction = m_calibrationStore.correction(printer.printerName(), printer.pageLayout().orientation())
                         .value_or(JLPrintCorrection());
    if (!m_jobName.isEmpty())
        printer.setDocName(m_jobName);
    JLPrintJob job(m_context, *m_project, m_settings);
    job.setCorrection(correction);
    JLPrintJob::Outcome outcome;
    {
        JLWorkProgress work(parent, tr("Printing…"));
        outcome = job.print(printer, pageFrom, pageTo, work.progress());
    }
    return takeJob(parent, job, outcome, tr("Could not print."));
}

bool JLPrintOutput::savePdf(QWidget *parent, const QPageLayout &layout, int pageFrom, int pageTo)
{
    // Documents, made when missing; a dialog told of no folder would start
    // in whatever folder the program was started from.
    QString documents = JLUserFolders::ensure(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath();
    QString fileName = m_chooseFile(parent, tr("Save to PDF"), documents, tr("PDF File (*.pdf)"), true);
    if (fileName.isEmpty() || !m_project)
        return false;
    // Only PDF files are offered, so a name typed without the extension
    // still means one; without it, file managers and mail programs would not
    // know the file for a PDF. Any other extension is part of the name.
    if (!fileName.endsWith(kPdfSuffix, Qt::CaseInsensitive))
        fileName += kPdfSuffix;
    // The same pages the preview shows: the printer's paper and margins, on
    // a PDF file instead of the printer. A file is never corrected for a
    // printer: it may be printed anywhere.
    JLPrintJob job(m_context, *m_project, m_settings);
    JLPrintJob::Outcome outcome;
    {
        JLWorkProgress work(parent, tr("Saving the PDF file…"));
        outcome =
            job.writePdf(fileName, QFileInfo(fileName).completeBaseName(), &layout, pageFrom, pageTo, work.progress());
    }
    return takeJob(parent, job, outcome, tr("Could not write %1:").arg(fileName));
}

bool JLPrintOutput::takeJob(QWidget *parent, const JLPrintJob &job, JLPrintJob::Outcome outcome, const QString &failure)
{
    switch (outcome) {
    case JLPrintJob::Outcome::Done: m_row = job.engine().lastItemOptions().row; return true;
    // The user stopped it: nothing went out, and there is nothing to say.
    case JLPrintJob::Outcome::Cancelled: return false;
    case JLPrintJob::Outcome::RangeOutside:
    case JLPrintJob::Outcome::Refused:
    case JLPrintJob::Outcome::Failed: break;
    }
    reportError(parent, failure + QLatin1Char('\n') + job.errorString());
    return false;
}

void JLPrintOutput::reportError(QWidget *parent, const QString &text) const
{
    m_reportError(parent, tr("Error"), text);
}
