/*
 * Opens files only when they are regular and reads them under a byte limit. openRegular refuses
 * missing paths, folders and other non-regular entries with a Status and a translated reason.
 * readFile adds the size checks. IniFile copies the bytes it has read into a private temporary
 * folder, so QSettings parses that copy, not the original path, and the copy lives as long as the
 * IniFile.
 */
#include "JLSafeRead.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#endif

namespace {

// The texts of the namespace's functions, in a context of its name.
struct SafeReadTexts
{
    Q_DECLARE_TR_FUNCTIONS(JLSafeRead)
};

// Stores the reason when the caller asked for one and passes the status through, so each refusal
// is a single return.
JLSafeRead::Status refuse(JLSafeRead::Status status, const QString &why, QString *problem)
{
    if (problem)
        *problem = why;
    return status;
}

} // namespace

JLSafeRead::Status JLSafeRead::openRegular(const QString &path, QFile &file, QString *problem)
{
    if (path.isEmpty())
        return refuse(Status::Missing, SafeReadTexts::tr("The file does not exist."), problem);
#ifdef Q_OS_UNIX
    // O_NONBLOCK makes the open of a FIFO return at once instead of waiting
    // for a writer; on a regular file it changes nothing.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        const int code = errno;
        // Only ENOENT counts as missing; any other failure, such as a permission error, is
        // Unreadable with the system's message.
        if (code == ENOENT)
            return refuse(Status::Missing, SafeReadTexts::tr("The file does not exist."), problem);
        return refuse(Status::Unreadable, QString::fromLocal8Bit(std::strerror(code)), problem);
    }
    struct stat status
    {
    };
    // The type is checked on the opened descriptor, so it applies to the object actually read, not
    // to whatever the path names later.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        const bool folder = S_ISDIR(status.st_mode);
        ::close(descriptor);
        if (folder)
            return refuse(Status::Folder, SafeReadTexts::tr("This is a folder, not a file."), problem);
        return refuse(Status::NotRegular, SafeReadTexts::tr("This is not a regular file."), problem);
    }
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    // With AutoCloseHandle the QFile owns the descriptor once the open succeeds; on failure it is
    // closed here.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return refuse(Status::Unreadable, file.errorString(), problem);
    }
    return Status::Ok;
#else
    // Without descriptors, the checks go by the path and are separate from the open.
    const QFileInfo info(path);
    if (!info.exists())
        return refuse(Status::Missing, SafeReadTexts::tr("The file does not exist."), problem);
    if (info.isDir())
        return refuse(Status::Folder, SafeReadTexts::tr("This is a folder, not a file."), problem);
    if (!info.isFile())
        return refuse(Status::NotRegular, SafeReadTexts::tr("This is not a regular file."), problem);
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::ExistingOnly))
        return refuse(Status::Unreadable, file.errorString(), problem);
    return Status::Ok;
#endif
}

JLSafeRead::Result JLSafeRead::readFile(const QString &path, qint64 maxBytes)
{
    Result result;
    QFile file;
    result.status = openRegular(path, file, &result.problem);
    if (!result.ok())
        return result;
    const QString tooLarge = SafeReadTexts::tr("The file is larger than %1 bytes.").arg(maxBytes);
    // The size is checked before reading, so an oversized file is never loaded: with a limit of
    // 262144, a 300000-byte file stops here.
    if (file.size() > maxBytes) {
        result.status = Status::TooLarge;
        result.problem = tooLarge;
        return result;
    }
    // One byte past the bound tells a file that grew since it was measured.
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        result.status = Status::Unreadable;
        result.problem = file.errorString();
        return result;
    }
    // With a limit of 10, a file measured at 10 bytes that then grew reads 11 bytes and is
    // refused.
    if (bytes.size() > maxBytes) {
        result.status = Status::TooLarge;
        result.problem = tooLarge;
        return result;
    }
    result.bytes = std::move(bytes);
    return result;
}

JLSafeRead::IniFile::IniFile(const QString &path, qint64 maxBytes)
{
    const Result read = readFile(path, maxBytes);
    m_status = read.status;
    m_problem = read.problem;
    if (!read.ok())
        return;
    m_folder = std::make_unique<QTemporaryDir>();
    const QString copyPath = m_folder->filePath(QStringLiteral("copy.ini"));
    QFile copy(copyPath);
    // A failure to create the folder or to write the whole copy marks the file Unreadable and
    // leaves the settings null.
    if (!m_folder->isValid() || !copy.open(QIODevice::WriteOnly) || copy.write(read.bytes) != read.bytes.size()
        || !copy.flush()) {
        m_status = Status::Unreadable;
        m_problem = SafeReadTexts::tr("No private copy of the file could be made to read it.");
        return;
    }
    copy.close();
    m_settings = std::make_unique<QSettings>(copyPath, QSettings::IniFormat);
}

JLSafeRead::IniFile::~IniFile() = default;
