/*
 * Pure string rules for the main window's file dialogs. Each purpose maps to a settings key, a
 * default suffix and the suffixes it accepts. Three helpers pick the folder a dialog starts in,
 * propose a path, and complete a typed name. Only startFolder looks at the file system, through
 * its existence checks.
 */
#include "JLFileChoice.h"

#include <QDir>
#include <QFileInfo>

namespace JLFileChoice {

QString folderKey(Purpose purpose)
{
    switch (purpose) {
    case Purpose::Open: return QStringLiteral("folders/open");
    case Purpose::Image: return QStringLiteral("folders/image");
    case Purpose::Pdf: return QStringLiteral("folders/pdf");
    case Purpose::Svg: return QStringLiteral("folders/svg");
    case Purpose::Excel: return QStringLiteral("folders/excel");
    }
    // Reached only for a value outside the enum, since the switch names every enumerator.
    return QString();
}

QString defaultSuffix(Purpose purpose)
{
    switch (purpose) {
    case Purpose::Open: return QString();
    case Purpose::Image: return QStringLiteral("png");
    case Purpose::Pdf: return QStringLiteral("pdf");
    case Purpose::Svg: return QStringLiteral("svg");
    case Purpose::Excel: return QStringLiteral("xlsx");
    }
    return QString();
}

QStringList acceptedSuffixes(Purpose purpose)
{
    // The image writers the export knows, by the suffixes they go by.
    if (purpose == Purpose::Image)
        return {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("gif"),
                QStringLiteral("bmp")};
    const QString suffix = defaultSuffix(purpose);
    // Open has no default suffix, so it accepts none. Every purpose other than Image accepts just
    // its default, so Pdf gives {"pdf"}.
    return suffix.isEmpty() ? QStringList() : QStringList {suffix};
}

QString startFolder(const QString &lastUsed, const QString &projectPath, const QString &documents, const QString &home)
{
    // The project's containing folder as an absolute path, not the project file itself.
    const QString projectFolder = projectPath.isEmpty() ? QString() : QFileInfo(projectPath).absolutePath();
    // Candidates are tried in order, and one that is empty or no longer an existing folder is
    // skipped. A stale lastUsed therefore falls through to the project's folder.
    for (const QString &folder : {lastUsed, projectFolder, documents, home}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    // Used when none of the four exists: the home folder as Qt reports it, which may differ from
    // the home argument.
    return QDir::homePath();
}

QString proposedPath(const QString &folder, const QString &projectPath, const QString &suffix)
{
    // The window title shows all of the name but its last suffix:
    // "plan.v2.jlx" is "plan.v2".
    const QString baseName = QFileInfo(projectPath).completeBaseName();
    // Example: folder "/out", project "/p/plan.v2.jlx" and suffix "pdf" give "/out/plan.v2.pdf".
    // With no project, no suffix or no file name in the path, only the folder is proposed.
    if (projectPath.isEmpty() || suffix.isEmpty() || baseName.isEmpty())
        return folder;
    return QDir(folder).filePath(baseName + QLatin1Char('.') + suffix);
}

QString withSuffix(const QString &path, const QStringList &accepted, const QString &defaultSuffix)
{
    if (path.isEmpty() || defaultSuffix.isEmpty())
        return path;
    const QString suffix = QFileInfo(path).suffix();
    // With Image's list and default "png": "shot.JPG" stays as it is, "shot" becomes "shot.png",
    // and "shot.tiff" becomes "shot.tiff.png".
    if (accepted.contains(suffix, Qt::CaseInsensitive))
        return path;
    return path + QLatin1Char('.') + defaultSuffix;
}

} // namespace JLFileChoice
