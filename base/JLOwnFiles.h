#pragma once

#include <QString>
#include <QStringList>

// The files an output must never replace: the project being read, the
// editor's settings file and every file the viewer keeps of its own. The
// viewer's own files are listed in viewerFiles(), in one place, so that a
// file added to them is protected as an output from the day it is added.
namespace JLOwnFiles {

// The per-user configuration folder the viewer keeps its own files in.
QString configurationFolder();
// calibration.ini: the printers' corrections; the other is the viewer's
// settings file (JLViewerSettings).
QString calibrationFile();
// Every file of the viewer's own. A new one is added here.
QStringList viewerFiles();

// Whether both paths name the same existing file, under any name, through
// hard or symbolic links.
bool isSameFile(const QString &a, const QString &b);

// Why output may not be written, or an empty text: it is the project under
// any name, the editor's settings file or one of the viewer's own files.
QString outputRefusal(const QString &output, const QString &project, const QString &editorSettingsFile);

} // namespace JLOwnFiles
