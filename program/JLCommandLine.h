#pragma once

#include "JLDrawOptions.h"
#include "JLPrintCorrection.h"
#include "JLPrintSettings.h"

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>

class JLApplicationContext;

// The program's command line. Without any of its options the program starts
// its window and opens the first argument when it names an existing file; the
// options work without a display and end the process when done. Every
// option is one row of the table in JLCommandLine.cpp: the parser, the help
// text, the recognition of our own options (and so the choice between the
// window and a headless run) and the usage errors are all made from it, so
// they cannot disagree. This class only reads the arguments into a request;
// the runs are JLCommandLineJobs'.
class JLCommandLine
{
public:
    enum Mode {
        StartWindow,
        ShowHelp,
        ShowVersion,
        DumpJson,
        ExportImage,
        ExportPdf,
        ExportSvg,
        ExportXlsx,
        PrintPdf,
        PrintCalibration,
        PrintQueue,
        Find,
        UsageError
    };

    // Exit statuses of the headless modes.
    enum Status { Success = 0, Failure = 1, BadUsage = 2 };

    // What the arguments ask a headless run to do.
    struct Request
    {
        Mode mode = StartWindow;
        QString outputPath;
        QString projectPath;
        // The display options the export modes draw with: the main window's
        // defaults changed by the options given.
        JLDrawOptions drawOptions;
        // Order numbers of the patchbays to draw; empty for all.
        QList<int> patchbayNumbers;
        // The resolution drawings are built for; 0 for the screen's.
        double dotsPerInch = 0;
        // What --print-pdf prints: the print dialog's state after choosing the
        // mode and the options given. The patchbays are checked once the
        // project is read.
        JLPrintSettings printSettings;
        // The printer correction --print-pdf applies to its pages: none
        // unless --scale-x, --scale-y or --offset ask for one.
        JLPrintCorrection correction;
        bool correctionGiven = false;
        // --print: the printer, the paper as given (tried among the
        // printer's own names first), the copies and whether the printer's
        // stored calibration applies (unless a correction is given).
        QString printerName;
        QString queuePaper;
        int copies = 1;
        bool storedCalibration = true;
        // --color: a printer that prints no colour keeps the drawing's
        // colours and greys instead of Black and white.
        bool color = false;
        // The paper and orientation of --print-calibration.
        QPageSize calibrationPaper;
        QPageLayout::Orientation calibrationOrientation = QPageLayout::Portrait;
        // What --find looks for, as given.
        QString findText;
        // The window's language as --lang gives it; empty for the desktop's.
        QString language;
    };

    // Reads the arguments, the program's own path first.
    explicit JLCommandLine(const QStringList &arguments);

    const Request &request() const { return m_request; }
    Mode mode() const { return m_request.mode; }
    QString errorText() const { return m_errorText; }
    QString helpText() const { return m_helpText; }
    QString outputPath() const { return m_request.outputPath; }
    QString projectPath() const { return m_request.projectPath; }
    const JLDrawOptions &drawOptions() const { return m_request.drawOptions; }
    const QList<int> &patchbayNumbers() const { return m_request.patchbayNumbers; }
    double dotsPerInch() const { return m_request.dotsPerInch; }
    const JLPrintSettings &printSettings() const { return m_request.printSettings; }
    const JLPrintCorrection &correction() const { return m_request.correction; }

    // Runs a headless mode: needs the context and a Gui application. Returns
    // the exit status; errors go to standard error as one line.
    int runHeadless(JLApplicationContext &context) const;

    static QString versionText(const JLApplicationContext &context);
    // Whether an argument is one of the program's own options.
    static bool namesOwnOption(const QString &argument);

private:
    void parse(const QStringList &arguments);
    void usageError(const QString &message);

    Request m_request;
    QString m_errorText;
    QString m_helpText;
};
