#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QUrl>
#include <QVersionNumber>

// The maker's version service: an XML document naming the newest version of
// the program and where its installer can be downloaded.
//
//   <CurrentVersion>
//     <LatestVersion>1.3.0</LatestVersion>
//     <DownloadUrlWin>https://host/downloads/</DownloadUrlWin>
//     <FilenameWin>JackloomSetup.exe</FilenameWin>
//   </CurrentVersion>
//
// Everything in it comes from the network and is untrusted: the parser never
// fails, the installer's name is only a suggestion, reduced by
// suggestedFileName and made unique before it touches the disk, and nothing
// downloaded is started before its authenticity is checked.
namespace JLJackloomServer {

// The answer of the version service. Travels by value from the update
// worker's thread to the main window, so it is a registered meta-type.
struct JackloomCurrentVersion
{
    QVersionNumber latestVersion; // empty: compares lower than every release
    QUrl downloadUrl; // the installer's folder, with its trailing "/"
    QString fileName; // the installer's file name
};

// The largest version document read; the real one is a few hundred bytes, and
// a hostile server must not be able to fill the memory.
inline constexpr qint64 kMaxVersionDocumentBytes = 1024 * 1024;

// Reads a version document. Never fails: whatever is missing or unreadable
// keeps its default, and an empty version never announces an update.
JackloomCurrentVersion parseVersionDocument(const QByteArray &document);

// Where the installer is: the folder text immediately followed by the file
// name, as the service writes them.
QUrl installerUrl(const JackloomCurrentVersion &version);

// True for a name that can only mean a file directly inside a folder: not
// empty, not "." or "..", no path separator, no drive colon and no control
// characters. The name comes from the server, so anything else is refused
// rather than cleaned up.
bool isPlainFileName(const QString &name);

// The name the installer is saved under, before it is made unique in the
// downloads folder: the last component of the server's name ("../x.exe" and
// "C:\\x.exe" both give "x.exe"), or empty when that is not a plain file
// name ("..", a trailing separator, control characters).
QString suggestedFileName(const QString &name);

} // namespace JLJackloomServer

Q_DECLARE_METATYPE(JLJackloomServer::JackloomCurrentVersion)
