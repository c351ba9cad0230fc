#pragma once

#include "JLCommandLine.h"

#include <QList>
#include <QString>

#include <memory>

class JLApplicationContext;
class JLJackloomProject;
class JLPatchbay;
class JLPrintJob;
class JLPrintSettings;

// The headless runs of the command line, one per output mode. Each reads the
// project as the window does and hands it to the job the window or the print
// dialog uses for the same output, so that a file written from the command
// line is the one the window would write. Made for one run by
// JLCommandLine::runHeadless; it holds the request and the context, which
// outlive it, by reference.
class JLCommandLineJobs
{
public:
    JLCommandLineJobs(const JLCommandLine::Request &request, JLApplicationContext &context);

    // Runs the request's mode and returns the exit status; an error goes to
    // standard error as one line.
    int run();

    // Why output may not be written, or an empty text: it is the project
    // (under any name), the settings file, one of the viewer's own
    // files, an existing project file, or a
    // name the system cannot hold.
    static QString outputRefusal(const QString &output, const QString &project, const QString &settingsFile);

private:
    std::unique_ptr<JLJackloomProject> loadProject(int *status) const;
    int dumpJson() const;
    int exportDrawing() const;
    int exportWorkbook() const;
    int printPdf() const;
    int printQueue() const;
    // The print dialog's state for the project: the request's settings with
    // the main window's title font and the chosen patchbays checked. False,
    // with the status set, on a usage error.
    bool printSettings(const JLJackloomProject &project, JLPrintSettings *settings, int *status) const;
    // The exit status of a print job's outcome; what failed goes to
    // standard error, failure when the output itself failed.
    int printStatus(const JLPrintJob &job, int outcome, const JLPrintSettings &settings, const QString &failure) const;
    int printCalibration() const;
    int find() const;
    // The one rule for --patchbays: the project indices of the patchbays
    // whose order numbers it names, in the order given (print jobs of one
    // patchbay take the first); sets an error when no patchbay of the
    // project has one of the numbers.
    QList<int> chosenPatchbayIndices(const JLJackloomProject &project, QString *error) const;
    // The same patchbays in the project's order, or all without --patchbays.
    QList<JLPatchbay *> chosenPatchbays(const JLJackloomProject &project, QString *error) const;

    const JLCommandLine::Request &m_request;
    JLApplicationContext &m_context;
};
