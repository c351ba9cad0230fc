/*
 * Decides whether an output path would overwrite a protected file. It compares the path, through
 * isSameFile, with the project, the editor's settings file and each path viewerFiles returns.
 * viewerFiles drops entries that are empty because no configuration folder is known.
 */
#include "JLOwnFiles.h"

#include "JLViewerSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// The texts of the namespace's functions, in a context of its name.
struct OwnFilesTexts
{
    Q_DECLARE_TR_FUNCTIONS(JLOwnFiles)
};

} // namespace

QString JLOwnFiles::configurationFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString JLOwnFiles::calibrationFile()
{
    const QString folder = configurationFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("calibration.ini"));
}

QStringList JLOwnFiles::viewerFiles()
{
    QStringList files {calibrationFile(), JLViewerSettings::defaultPath()};
    files.removeAll(QString());
    return files;
}

bool JLOwnFiles::isSameFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
#ifdef Q_OS_UNIX
    // The device and inode identify a file whatever its name; stat follows
    // symbolic links.
    struct stat first, second;
    // Both paths must stat successfully, so a missing file never matches.
    return ::stat(QFile::encodeName(a).constData(), &first) == 0
        && ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev
        && first.st_ino == second.st_ino;
#else
    // canonicalFilePath is empty for a missing file, so a must exist or two missing paths would
    // compare equal.
    return QFileInfo::exists(a) && QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath();
#endif
}

QString JLOwnFiles::outputRefusal(const QString &output, const QString &project, const QString &editorSettingsFile)
{
    // An empty output or standard output cannot collide with a file.
    if (output.isEmpty() || output == QLatin1String("-"))
        return QString();
    if (isSameFile(output, project))
        return OwnFilesTexts::tr("The output %1 is the project itself; it would be overwritten.").arg(output);
    if (isSameFile(output, editorSettingsFile))
        return OwnFilesTexts::tr("The output %1 is the settings file; it would be overwritten.").arg(output);
    // The first match decides which file the message names.
    for (const QString &own : viewerFiles()) {
        if (isSameFile(output, own))
            return OwnFilesTexts::tr("The output %1 is the viewer's own %2; it would be overwritten.")
                .arg(output, QFileInfo(own).fileName());
    }
    return QString();
}
