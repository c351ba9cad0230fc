#pragma once

#include <QString>
#include <QStringList>

class JLApplicationContext;

// The program's command line. Without any of its options the program starts
// its window and opens the first argument when it names an existing file;
// the options below work without a display and end the process when done.
class JLCommandLine
{
public:
    enum Mode { StartWindow, ShowHelp, ShowVersion, DumpJson, UsageError };

    // Exit statuses of the headless modes.
    enum Status { Success = 0, ProjectUnreadable = 1, BadUsage = 2 };

    // Reads the arguments, the program's own path first.
    explicit JLCommandLine(const QStringList &arguments);

    Mode mode() const { return m_mode; }
    QString errorText() const { return m_errorText; }
    QString helpText() const { return m_helpText; }
    QString outputPath() const { return m_outputPath; }
    QString projectPath() const { return m_projectPath; }
    // Arguments passed on to the window (program path first).
    QStringList arguments() const { return m_arguments; }

    // Runs a headless mode: needs the context, and a Gui application for the
    // label fonts. Returns the exit status and writes errors to stderr.
    int runHeadless(JLApplicationContext &context) const;

    static QString versionText(const JLApplicationContext &context);
    // Whether an argument is one of the program's own options.
    static bool namesOwnOption(const QString &argument);

private:
    int dumpJson(JLApplicationContext &context) const;

    Mode m_mode = StartWindow;
    QString m_errorText;
    QString m_helpText;
    QString m_outputPath;
    QString m_projectPath;
    QStringList m_arguments;
};
