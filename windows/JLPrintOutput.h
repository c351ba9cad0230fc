#pragma once

#include "JLPrintCorrection.h"
#include "JLPrintJob.h"
#include "JLPrompts.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class DialogProjectPrint;
class JLApplicationContext;
class JLCalibrationStore;
class JLJackloomProject;
class JLPrintSettings;
class QPageLayout;
class QPagedPaintDevice;
class QPrinter;
class QWidget;

// What the print dialog sends out: the pages composed for its preview, the
// job sent to a printer through the platform's print dialog, and the PDF
// file written by Save to PDF, each through the one JLPrintJob the command
// line runs too. It reports failures to the user and keeps the row of the
// last label strip composed. Owned by the print dialog, which hands it the
// printer, the page range and the widget to put its prompts over; it holds
// no widget of its own.
class JLPrintOutput
{
    // Its texts are the print dialog's: they are shown there.
    Q_DECLARE_TR_FUNCTIONS(DialogProjectPrint)

public:
    // Shows the platform's print dialog for printer, whose page range the
    // dialog has set to the page boxes; true when the user chose to print.
    // The chosen range is read back from the printer. Tests replace it.
    using PlatformPrintDialog = std::function<bool(QWidget *parent, QPrinter *printer, int pageCount)>;

    JLPrintOutput(JLApplicationContext *context, JLJackloomProject *project, const JLPrintSettings &settings,
                  const JLCalibrationStore &calibrationStore);

    // The name the printer's queue lists the job under (JLPrintJob::jobName).
    void setJobName(const QString &name) { m_jobName = name; }
    const QString &jobName() const { return m_jobName; }

    void setPlatformPrintDialog(PlatformPrintDialog dialog) { m_runPrintDialog = std::move(dialog); }
    // Asks for the name of the PDF file to write.
    void setFileChooser(JLPrompts::FileChooser chooser) { m_chooseFile = std::move(chooser); }
    // Shows an error to the user.
    void setErrorReporter(JLPrompts::Reporter reporter) { m_reportError = std::move(reporter); }
    const JLPrompts::Reporter &errorReporter() const { return m_reportError; }

    // The row of the last label strip composed, or row when none was
    // composed since setRow().
    int row() const { return m_row; }
    void setRow(int row) { m_row = row; }

    // Composes every page on the preview's printer, corrected as the
    // printer will print them; the diagonal warnings of the layout go to
    // warnings. False after reporting failure to parent.
    bool composePreview(QWidget *parent, QPrinter &printer, const JLPrintCorrection &correction, QStringList *warnings);
    // Asks the platform's print dialog, then prints pages pageFrom..pageTo
    // (or those chosen there) on printer, on the paper, orientation and
    // margins it had before the dialog. True when the job went out; false
    // when the user cancelled or after reporting failure.
    bool print(QWidget *parent, QPrinter &printer, int pageCount, int pageFrom, int pageTo);
    // Asks for a file name and writes pages pageFrom..pageTo on layout to
    // it as PDF. True when the file was written; false when the user
    // cancelled or after reporting failure.
    bool savePdf(QWidget *parent, const QPageLayout &layout, int pageFrom, int pageTo);

    void reportError(QWidget *parent, const QString &text) const;

private:
    // Takes a job's result: its last row, or its reason reported after
    // failure.
    bool takeJob(QWidget *parent, const JLPrintJob &job, JLPrintJob::Outcome outcome, const QString &failure);

    JLApplicationContext *m_context;
    QPointer<JLJackloomProject> m_project;
    const JLPrintSettings &m_settings;
    const JLCalibrationStore &m_calibrationStore;
    int m_row = -1;
    QString m_jobName;

    PlatformPrintDialog m_runPrintDialog;
    JLPrompts::FileChooser m_chooseFile;
    JLPrompts::Reporter m_reportError;
};
