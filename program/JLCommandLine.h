#pragma once

#include "JLDrawOptions.h"
#include "JLPrintSettings.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class JLApplicationContext;
class JLJackloomProject;
class JLPatchbay;

// The program's command line. Without any of its options the program starts
// its window and opens the first argument when it names an existing file; the
// options below work without a display and end the process when done.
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
        ExportXlsx,
        PrintPdf,
        UsageError
    };

    // Exit statuses of the headless modes.
    enum Status { Success = 0, Failure = 1, BadUsage = 2 };

    // Reads the arguments, the program's own path first.
    explicit JLCommandLine(const QStringList &arguments);

    Mode mode() const { return m_mode; }
    QString errorText() const { return m_errorText; }
    QString helpText() const { return m_helpText; }
    QString outputPath() const { return m_outputPath; }
    QString projectPath() const { return m_projectPath; }
    // The display options the export modes draw with: the main window's
    // defaults changed by the options given.
    const JLDrawOptions &drawOptions() const { return m_drawOptions; }
    // Order numbers of the patchbays to draw; empty for all.
    const QList<int> &patchbayNumbers() const { return m_patchbayNumbers; }
    // The resolution drawings are built for; 0 for the screen's.
    double dotsPerInch() const { return m_dotsPerInch; }
    // What --print-pdf prints: the print dialog's state after choosing the
    // mode and the options given. The patchbays are checked once the project
    // is read.
    const JLPrintSettings &printSettings() const { return m_printSettings; }

    // Runs a headless mode: needs the context and a Gui application. Returns
    // the exit status; errors go to standard error as one line.
    int runHeadless(JLApplicationContext &context);

    static QString versionText(const JLApplicationContext &context);
    // Why output may not be written, or an empty text: it is the project
    // (under any name), the settings file, an existing project file, or a
    // name the system cannot hold.
    static QString outputRefusal(const QString &output, const QString &project, const QString &settingsFile);
    // Whether an argument is one of the program's own options.
    static bool namesOwnOption(const QString &argument);

private:
    void parse(const QStringList &arguments);
    std::unique_ptr<JLJackloomProject> loadProject(JLApplicationContext &context, int *status);
    int dumpJson(JLApplicationContext &context);
    int exportDrawing(JLApplicationContext &context);
    int exportWorkbook(JLApplicationContext &context);
    int printPdf(JLApplicationContext &context);
    // The one rule for --patchbays: the project indices of the patchbays
    // whose order numbers it names, in the order given (print jobs of one
    // patchbay take the first); sets an error when no patchbay of the
    // project has one of the numbers.
    QList<int> chosenPatchbayIndices(const JLJackloomProject &project, QString *error) const;
    // The same patchbays in the project's order, or all without --patchbays.
    QList<JLPatchbay *> chosenPatchbays(const JLJackloomProject &project, QString *error) const;
    void usageError(const QString &message);

    Mode m_mode = StartWindow;
    QString m_errorText;
    QString m_helpText;
    QString m_outputPath;
    QString m_projectPath;
    JLDrawOptions m_drawOptions;
    QList<int> m_patchbayNumbers;
    double m_dotsPerInch = 0;
    JLPrintSettings m_printSettings;
};
