#include "JLUpdateReaction.h"

#include "DialogJackloomDownload.h"
#include "JLApplicationContext.h"
#include "JLUpdateAuthenticity.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>

namespace {

// The texts belong to the main window, which shows them.
QString text(const char *source)
{
    return QCoreApplication::translate("DialogProjectPreview", source);
}

} // namespace

JLUpdateReaction::JLUpdateReaction()
    : askQuestion(JLPrompts::questionBox())
    , reportInformation(JLPrompts::informationBox())
    , reportError(JLPrompts::errorBox())
    , startInstaller(&JLUpdateReaction::startDetached)
{
}

bool JLUpdateReaction::startDetached(const QString &program, const QString &workingDirectory)
{
#ifndef Q_OS_WIN
    // A download arrives without the permission to run; it is given only to
    // a file that passed the authenticity check, and only for its owner.
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
#endif
    return QProcess::startDetached(program, QStringList(), workingDirectory);
}

bool JLUpdateReaction::handleRequested(QWidget *window, const JLApplicationContext *context, bool isUpdateAvailable,
                                       const JLJackloomServer::JackloomCurrentVersion &currentVersion,
                                       const QString &message, const QString &problem) const
{
    if (isUpdateAvailable)
        return handle(window, context, isUpdateAvailable, currentVersion, message);
    const QString title = text(QT_TRANSLATE_NOOP("DialogProjectPreview", "Check for Updates"));
    QString report;
    if (!message.isEmpty()) {
        report = message;
    } else if (currentVersion.latestVersion.isNull()) {
        // An answer that names no version says nothing either way; at
        // start-up it passes silently, asked for by hand it is a failure.
        report = text(QT_TRANSLATE_NOOP("DialogProjectPreview",
                                        "The server's answer names no version, so whether a newer one exists is not "
                                        "known."));
    } else {
        report = text(QT_TRANSLATE_NOOP("DialogProjectPreview",
                                        "You are using the newest version.\nThis is version %1; the newest "
                                        "offered is %2."))
                     .arg(context->programVersion().toString(), currentVersion.latestVersion.toString());
    }
    if (!problem.isEmpty())
        report += QLatin1Char('\n') + problem;
    reportInformation(window, title, report);
    return false;
}

bool JLUpdateReaction::handle(QWidget *window, const JLApplicationContext *context, bool isUpdateAvailable,
                              const JLJackloomServer::JackloomCurrentVersion &currentVersion,
                              const QString &message) const
{
    if (!isUpdateAvailable) {
        // An empty message means the program is up to date: nothing to say.
        if (!message.isEmpty())
            reportInformation(window, text(QT_TRANSLATE_NOOP("DialogProjectPreview", "Check for Updates")), message);
        return false;
    }
    if (!askQuestion(
            window, text(QT_TRANSLATE_NOOP("DialogProjectPreview", "Jackloom Update")),
            text(QT_TRANSLATE_NOOP("DialogProjectPreview",
                                   "New version of Jackloom is available. Would you like to download it now?"))))
        return false;

    QPointer<DialogJackloomDownload> download = new DialogJackloomDownload(context, currentVersion, window);
    download->setMessageReporter(reportError);
    const bool accepted = download->exec() == QDialog::Accepted;
    if (!download)
        return false; // the window went away meanwhile
    // The dialog chose the names; the server's was only a suggestion.
    const QString installer = download->file() ? download->file()->fileName() : QString();
    const QString signature = download->signatureFileName();
    download->deleteLater();
    if (!accepted)
        return false;

    if (installer.isEmpty() || !QFileInfo(installer).isFile()) {
        reportError(window, text(QT_TRANSLATE_NOOP("DialogProjectPreview", "Error")),
                    text(QT_TRANSLATE_NOOP(
                        "DialogProjectPreview",
                        "Error downloading update. Download process finished but local file could not be found.")));
        return false;
    }

    // Nothing that came from the network runs before it proved to come from
    // the maker.
    const JLUpdateAuthenticity::Verdict verdict =
        JLUpdateAuthenticity::check(installer, context->updatePublicKeyFile());
    if (!verdict.genuine) {
        JLUpdateAuthenticity::discard(installer, signature);
        reportError(window, text(QT_TRANSLATE_NOOP("DialogProjectPreview", "Error")),
                    text(QT_TRANSLATE_NOOP(
                        "DialogProjectPreview",
                        "The downloaded update could not be verified as genuine, so it was deleted and not started."))
                        + QLatin1Char('\n') + verdict.problem);
        return false;
    }
    if (!signature.isEmpty())
        QFile::remove(signature);
    if (!startInstaller(installer, QFileInfo(installer).absolutePath())) {
        reportError(window, text(QT_TRANSLATE_NOOP("DialogProjectPreview", "Error")),
                    text(QT_TRANSLATE_NOOP("DialogProjectPreview", "The downloaded update could not be started."))
                        + QLatin1Char('\n') + QDir::toNativeSeparators(installer));
        return false;
    }
    return true;
}
