#include "JLUserFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The texts of the namespace's function, in a context of its name.
struct UserFolderTexts
{
    Q_DECLARE_TR_FUNCTIONS(JLUserFolders)
};

QString refuse(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return QString();
}

} // namespace

QString JLUserFolders::existing(QStandardPaths::StandardLocation type)
{
    const QStringList locations = QStandardPaths::standardLocations(type);
    for (const QString &location : locations) {
        if (QFileInfo(location).isDir())
            return location;
    }
    return QString();
}

QString JLUserFolders::ensure(QStandardPaths::StandardLocation type, QString *error)
{
    const QString found = existing(type);
    if (!found.isEmpty())
        return found;
    const QString wanted = QStandardPaths::writableLocation(type);
    if (wanted.isEmpty())
        return refuse(error, UserFolderTexts::tr("The system names no such folder."));
    const QFileInfo info(wanted);
    const QString native = QDir::toNativeSeparators(info.absoluteFilePath());
    // A file, or a link that leads nowhere, stands where the folder belongs:
    // it is the user's, and stays.
    if (info.exists() || info.isSymLink())
        return refuse(error, UserFolderTexts::tr("%1 is not a folder.").arg(native));
    QDir parent = info.absoluteDir();
    if (!parent.exists())
        return refuse(
            error,
            UserFolderTexts::tr("The folder %1 does not exist.").arg(QDir::toNativeSeparators(parent.absolutePath())));
    if (!parent.mkdir(info.fileName()) || !QFileInfo(wanted).isDir())
        return refuse(error, UserFolderTexts::tr("The folder %1 cannot be made.").arg(native));
    return info.absoluteFilePath();
}
