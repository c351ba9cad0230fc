#pragma once

#include "JLJackloomServer.h"
#include "JLPrompts.h"

#include <QString>

#include <functional>

class JLApplicationContext;
class QWidget;

// What the main window does with the answer of the update check: report a
// problem, or offer a newer version, download it, check that it is genuine
// and start it. The user-facing steps are replaceable so that tests can
// answer the questions and see the reports without any box appearing.
struct JLUpdateReaction
{
    // Starts a program as a separate process; true when it started.
    using InstallerStarter = std::function<bool(const QString &program, const QString &workingDirectory)>;

    JLUpdateReaction();

    JLPrompts::Asker askQuestion;
    JLPrompts::Reporter reportInformation;
    JLPrompts::Reporter reportError;
    InstallerStarter startInstaller;

    // Returns true when a verified installer was started, after which the
    // program is to quit.
    bool handle(QWidget *window, const JLApplicationContext *context, bool isUpdateAvailable,
                const JLJackloomServer::JackloomCurrentVersion &currentVersion, const QString &message) const;

    // The answer to a check the user asked for (Help > Check for Updates),
    // which always says how it ended: up to date, the newer version offered
    // (the question of handle()), or why no answer came, with problem, the
    // reason in more words, on a line of its own. Returns what handle()
    // returns.
    bool handleRequested(QWidget *window, const JLApplicationContext *context, bool isUpdateAvailable,
                         const JLJackloomServer::JackloomCurrentVersion &currentVersion, const QString &message,
                         const QString &problem) const;

    // Starts program detached, without arguments, in workingDirectory.
    static bool startDetached(const QString &program, const QString &workingDirectory);
};
