#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QFile;
class QSettings;
class QTemporaryDir;

// Reading a file that a user or another program can put in place (a
// project, the editor's settings.xml, calibration.ini, the viewer's own
// settings, the configuration file). Checking a path and then opening it
// leaves a gap: a FIFO renamed into place between the two makes a blocking
// open wait for a writer for ever. So the file is opened without blocking,
// the descriptor that was opened is checked to be a regular file, and only
// that descriptor is read, never more than the caller's bound.
namespace JLSafeRead {

enum class Status {
    Ok,
    Missing, // nothing at the path
    Folder, // a folder
    NotRegular, // a FIFO, a device or a socket
    TooLarge, // more bytes than the bound
    Unreadable, // any other failure; the problem says which
};

struct Result
{
    Status status = Status::Unreadable;
    QByteArray bytes; // the whole file when ok
    QString problem; // a sentence for the user when not ok
    bool ok() const { return status == Status::Ok; }
};

// Opens path for reading as described above; on success file is open on the
// checked descriptor (which it owns) and its size() is the one the
// descriptor had. Otherwise file stays closed and the status says why.
Status openRegular(const QString &path, QFile &file, QString *problem = nullptr);

// Reads the whole file, refusing one of more than maxBytes, however large it
// claims to be or grows while it is read.
Result readFile(const QString &path, qint64 maxBytes);

// An INI file read through readFile and parsed by QSettings from a private
// copy of the bytes read, since QSettings opens its file itself, blocking.
class IniFile
{
public:
    IniFile(const QString &path, qint64 maxBytes);
    ~IniFile();
    IniFile(const IniFile &) = delete;
    IniFile &operator=(const IniFile &) = delete;

    Status status() const { return m_status; }
    // The settings read, or null when the file could not be read.
    QSettings *settings() const { return m_settings.get(); }
    QString problem() const { return m_problem; }

private:
    Status m_status = Status::Unreadable;
    QString m_problem;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QSettings> m_settings;
};

} // namespace JLSafeRead
