#pragma once

#include <QString>
#include <QStringList>

// Where a file dialog of the main window starts and what it proposes: the
// folder last used for the same purpose, else the open project's folder,
// else Documents, else home; a name made of the project's base name (as the
// window title shows it) and the purpose's suffix; and the suffix added to a
// name typed without one. Plain functions, so that the rules are tested
// without a dialog.
namespace JLFileChoice {

enum class Purpose { Open, Image, Pdf, Svg, Excel };

// The key under which the viewer's settings keep the last folder used.
QString folderKey(Purpose purpose);
// The suffix a file of this purpose gets when none is typed; empty for
// opening.
QString defaultSuffix(Purpose purpose);
// The suffixes a saved file of this purpose may have.
QStringList acceptedSuffixes(Purpose purpose);

// The first of lastUsed, the project's folder, documents and home that is
// an existing folder.
QString startFolder(const QString &lastUsed, const QString &projectPath, const QString &documents, const QString &home);
// folder/<base name of projectPath>.<suffix>, or folder itself without a
// project or a suffix.
QString proposedPath(const QString &folder, const QString &projectPath, const QString &suffix);
// path with defaultSuffix added when its own suffix is none of accepted
// (compared without case); an empty path stays empty.
QString withSuffix(const QString &path, const QStringList &accepted, const QString &defaultSuffix);

} // namespace JLFileChoice
