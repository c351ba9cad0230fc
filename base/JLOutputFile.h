#pragma once

#include <QIODevice>
#include <QString>

#include <memory>

class QFile;

// Where every output of the program (images, PDF files, print jobs to PDF,
// workbooks, JSON) is written, so that a failure never destroys what was
// there and is never reported as success.
//
// A regular file (or a new name) is written to a temporary file beside it;
// every write is checked, and commit() flushes, checks that the file holds
// every byte given, and only then renames it over the target. Until then, and
// after cancel() or a failure, the old file is untouched. A device such as
// /dev/null is written into directly, never renamed over; a FIFO is opened
// without blocking, so that one nothing reads from is an error rather than a
// hang. "-" is standard output where the caller allows it. A file whose
// mode has no write bit is read-only and refused.
//
// Producers that write through QIODevice (image writers, the PDF engine)
// ignore many write errors; this device remembers the first one, takes and
// drops what comes after it, and commit() reports it.
class JLOutputFile : public QIODevice
{
    Q_OBJECT

public:
    explicit JLOutputFile(const QString &path, QObject *parent = nullptr);
    ~JLOutputFile() override; // cancels an uncommitted output

    // Opens the output for writing. False with a reason when it cannot be.
    bool open(QString *error);
    // Finishes the output: true only when every byte reached it. The target
    // is replaced only now.
    bool commit(QString *error);
    // Abandons the output: a temporary file is removed, the target kept.
    void cancel();

    // Whether path is written into directly (standard output, a device, a
    // FIFO) rather than replaced.
    static bool isStream(const QString &path);
    bool writesToStandardOutput() const { return m_path == QLatin1String("-"); }
    QString path() const { return m_path; }
    // Bytes written so far.
    qint64 written() const { return m_written; }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    // The device's own open, with a mode, is not for callers: an output is
    // opened only as above, with its checks.
    using QIODevice::open;

    bool failWith(const QString &reason, QString *error);
    bool fail(const QString &reason);
    void closeDescriptor();

    QString m_path;
    QString m_temporaryPath; // empty when written into directly
    std::unique_ptr<QFile> m_file;
    int m_descriptor = -1; // a FIFO's, owned here
    qint64 m_written = 0;
    QString m_failure; // the first write error
    bool m_done = false;
};
