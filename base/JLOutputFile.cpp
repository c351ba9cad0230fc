#include "JLOutputFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// The system's words for the last error when Qt has none of its own.
QString systemReason(const QString &qtReason)
{
    const int code = errno;
    if (code != 0 && (qtReason.isEmpty() || qtReason == QLatin1String("Unknown error")))
        return QString::fromLocal8Bit(std::strerror(code));
    return qtReason;
}

// Replaces target by source in one step where the system allows it.
bool replaceFile(const QString &source, const QString &target)
{
#ifdef Q_OS_WIN
    return MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(source).utf16()),
                       reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(target).utf16()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
#else
    return ::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0;
#endif
}

} // namespace

JLOutputFile::JLOutputFile(const QString &path, QObject *parent)
    : QIODevice(parent)
    , m_path(path)
{
}

JLOutputFile::~JLOutputFile()
{
    if (!m_done)
        cancel();
}

bool JLOutputFile::isStream(const QString &path)
{
    if (path == QLatin1String("-"))
        return true;
    const QFileInfo info(path);
    return info.exists() && !info.isFile() && !info.isDir();
}

bool JLOutputFile::open(QString *error)
{
    m_file = std::make_unique<QFile>();
    if (writesToStandardOutput()) {
        if (!m_file->open(stdout, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
            return failWith(m_file->errorString(), error);
        return QIODevice::open(QIODevice::WriteOnly);
    }
    const QFileInfo info(m_path);
    if (info.isDir())
        return failWith(tr("it is a folder"), error);
#ifdef Q_OS_UNIX
    struct stat status;
    if (::stat(QFile::encodeName(m_path).constData(), &status) == 0 && S_ISFIFO(status.st_mode)) {
        // Opened without blocking: with nothing reading from it, the open
        // fails at once instead of waiting for ever. Writes then block as
        // usual, so a slow reader gets every byte.
        m_descriptor = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (m_descriptor < 0)
            return failWith(errno == ENXIO ? tr("nothing reads from it") : QString::fromLocal8Bit(std::strerror(errno)),
                            error);
        ::fcntl(m_descriptor, F_SETFL, ::fcntl(m_descriptor, F_GETFL) & ~O_NONBLOCK);
        if (!m_file->open(m_descriptor, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
            return failWith(m_file->errorString(), error);
        return QIODevice::open(QIODevice::WriteOnly);
    }
#endif
    if (isStream(m_path)) {
        m_file->setFileName(m_path);
        if (!m_file->open(QIODevice::WriteOnly))
            return failWith(m_file->errorString(), error);
        return QIODevice::open(QIODevice::WriteOnly);
    }

    // A link is followed, as an editor saving through it would: the file it
    // points to is replaced, the link stays.
    const QString target = info.isSymLink() && info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    const QFileInfo targetInfo(target);
    // A file whose mode grants no one writing was made read-only on purpose:
    // it is not replaced, even by a user (such as root) whom the system would
    // let write anyway. Decided from the mode bits, not from what this user
    // may do.
    constexpr QFileDevice::Permissions kAnyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (targetInfo.exists() && targetInfo.isFile() && !(targetInfo.permissions() & kAnyWrite))
        return failWith(tr("it is read-only"), error);
    auto temporary = std::make_unique<QTemporaryFile>(targetInfo.absolutePath() + QStringLiteral("/.")
                                                      + targetInfo.fileName() + QStringLiteral(".XXXXXX"));
    if (!temporary->open())
        return failWith(temporary->errorString(), error);
    temporary->setAutoRemove(false);
    m_temporaryPath = temporary->fileName();
    // The new file gets the old one's permissions, or the usual ones.
    temporary->setPermissions(targetInfo.exists() ? targetInfo.permissions()
                                                  : QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    m_path = target;
    m_file = std::move(temporary);
    return QIODevice::open(QIODevice::WriteOnly);
}

qint64 JLOutputFile::readData(char *, qint64)
{
    return -1;
}

qint64 JLOutputFile::writeData(const char *data, qint64 size)
{
    if (!m_file)
        return -1;
    // After a failure the rest is taken and dropped: some encoders print
    // their own complaint about a failed write, and the failure is reported
    // once, by commit().
    if (!m_failure.isNull())
        return size;
    errno = 0;
    const qint64 written = m_file->write(data, size);
    if (written != size) {
        fail(systemReason(m_file->errorString()));
        return size;
    }
    m_written += size;
    return size;
}

bool JLOutputFile::fail(const QString &reason)
{
    if (m_failure.isNull())
        m_failure = reason.isEmpty() ? tr("the data could not be written") : reason;
    setErrorString(m_failure);
    return false;
}

bool JLOutputFile::failWith(const QString &reason, QString *error)
{
    fail(reason);
    if (error)
        *error = m_failure;
    return false;
}

bool JLOutputFile::commit(QString *error)
{
    if (m_done)
        return failWith(tr("the output was already finished"), error);
    if (!m_file || !m_file->isOpen())
        return failWith(m_failure.isNull() ? tr("the output is not open") : m_failure, error);
    errno = 0;
    if (m_failure.isNull() && !m_file->flush())
        fail(systemReason(m_file->errorString()));
    if (m_failure.isNull() && !m_temporaryPath.isEmpty()) {
        // The file must hold every byte the producer gave, whatever the
        // buffers on the way said.
        if (m_file->size() != m_written)
            fail(tr("only %1 of %2 bytes could be written").arg(m_file->size()).arg(m_written));
#ifdef Q_OS_UNIX
        else if (::fsync(m_file->handle()) != 0)
            fail(QString::fromLocal8Bit(std::strerror(errno)));
#endif
    }
    m_file->close();
    if (m_failure.isNull() && m_file->error() != QFileDevice::NoError)
        fail(m_file->errorString());
    closeDescriptor();
    QIODevice::close();
    m_done = true;
    if (m_temporaryPath.isEmpty())
        return m_failure.isNull() || failWith(m_failure, error);
    if (m_failure.isNull() && !replaceFile(m_temporaryPath, m_path))
        fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (!m_failure.isNull()) {
        QFile::remove(m_temporaryPath);
        return failWith(m_failure, error);
    }
    return true;
}

void JLOutputFile::closeDescriptor()
{
#ifdef Q_OS_UNIX
    if (m_descriptor >= 0)
        ::close(m_descriptor);
#endif
    m_descriptor = -1;
}

void JLOutputFile::cancel()
{
    if (m_file && m_file->isOpen())
        m_file->close();
    closeDescriptor();
    if (!m_temporaryPath.isEmpty())
        QFile::remove(m_temporaryPath);
    if (isOpen())
        QIODevice::close();
    m_done = true;
}
