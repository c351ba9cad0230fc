#include "JLCupsTestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

namespace JLTest {

namespace {

// The server's folder: the one holding its socket.
QString serverFolder()
{
    const QString socket = qEnvironmentVariable("CUPS_SERVER");
    if (!socket.startsWith(QLatin1Char('/')))
        return QString();
    return QFileInfo(socket).absolutePath();
}

// What lpstat says, with the given arguments, about the test queue's jobs.
QString lpstat(const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("lpstat"));
    if (program.isEmpty())
        return QString();
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return QString();
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString printer()
{
    return QString::fromLatin1(kCupsTestPrinter);
}

QString tail(const QString &file, int lines)
{
    QFile log(file);
    if (!log.open(QIODevice::ReadOnly))
        return QString();
    const QStringList all = QString::fromLocal8Bit(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return all.mid(qMax(0, int(all.size()) - lines)).join(QLatin1Char('\n'));
}

} // namespace

QString cupsTestUnavailableReason()
{
    const QString socket = qEnvironmentVariable("CUPS_SERVER");
    const QString folder = serverFolder();
    if (folder.isEmpty()) {
        return QStringLiteral("CUPS_SERVER does not name the socket of the private CUPS test server "
                              "(\"%1\"): run the test through CTest, which starts the server")
            .arg(socket);
    }
    QFile unavailable(folder + QStringLiteral("/unavailable"));
    if (unavailable.open(QIODevice::ReadOnly))
        return QStringLiteral("no CUPS test server: %1").arg(QString::fromUtf8(unavailable.readAll()).trimmed());
    if (!QFileInfo::exists(socket))
        return QStringLiteral("the CUPS test server is not running (no socket %1)").arg(socket);
    return QString();
}

QString cupsTestQueueUnavailableReason(const QString &queue)
{
    const QString reason = cupsTestUnavailableReason();
    if (!reason.isEmpty())
        return reason;
    if (!lpstat({QStringLiteral("-p"), queue}).startsWith(QStringLiteral("printer ")))
        return QStringLiteral("the CUPS test server has no queue %1 (its driver is not installed?)").arg(queue);
    return QString();
}

QString cupsTestOutputFolder()
{
    const QString folder = serverFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/output");
}

QString cupsTestPpdFile()
{
    const QString folder = serverFolder();
    return cupsTestPpdFile(printer());
}

QString cupsTestPpdFile(const QString &queue)
{
    const QString folder = serverFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/etc/ppd/") + queue + QStringLiteral(".ppd");
}

namespace {

// Waits for the job of that document name on the queue: its file in the
// folder, named <document name>-job_<id>.<suffix>, and the spooler's word
// that the job is done.
QString waitForJobFile(const QString &queue, const QString &folder, const QString &suffix, const QString &documentName,
                       QString *error, int timeoutMs)
{
    const QRegularExpression fileName(
        QStringLiteral("^%1-job_(\\d+)\\.%2$").arg(QRegularExpression::escape(documentName), suffix));
    const QDir output(folder);
    const QDeadlineTimer deadline(timeoutMs);
    int idlePolls = 0;
    for (;;) {
        QString file;
        QString job;
        for (const QString &entry : output.entryList(QDir::Files)) {
            const QRegularExpressionMatch match = fileName.match(entry);
            if (match.hasMatch()) {
                file = output.filePath(entry);
                job = queue + QLatin1Char('-') + match.captured(1);
            }
        }
        if (!file.isEmpty()) {
            const QStringList completed =
                lpstat({QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o"), queue})
                    .split(QLatin1Char('\n'));
            for (const QString &line : completed) {
                if (line.section(QLatin1Char(' '), 0, 0) == job)
                    return file;
            }
        } else {
            // Nothing left to print and still no file: the job failed. Two
            // polls in a row, since the job may be between two filters.
            const QString pending =
                lpstat({QStringLiteral("-W"), QStringLiteral("not-completed"), QStringLiteral("-o"), queue});
            idlePolls = pending.trimmed().isEmpty() ? idlePolls + 1 : 0;
        }
        if (idlePolls >= 3 || deadline.hasExpired())
            break;
        QThread::msleep(200);
    }
    if (error) {
        *error = QStringLiteral("no output for \"%1\" in %2; the spooler's jobs:\n%3\nits log:\n%4")
                     .arg(documentName, output.path(),
                          lpstat({QStringLiteral("-l"), QStringLiteral("-W"), QStringLiteral("all"),
                                  QStringLiteral("-o"), queue}),
                          tail(serverFolder() + QStringLiteral("/log/error_log"), 15));
    }
    return QString();
}

} // namespace

QString waitForCupsOutput(const QString &documentName, QString *error, int timeoutMs)
{
    // The virtual printer names a job's file <document name>-job_<id>.pdf.
    // The file is written while the job runs; the job is done, and the file
    // whole, once the spooler lists the job as completed.
    return waitForJobFile(printer(), cupsTestOutputFolder(), QStringLiteral("pdf"), documentName, error, timeoutMs);
}

QString waitForCupsLabelOutput(const QString &queue, const QString &documentName, QString *error, int timeoutMs)
{
    // The server's file backend writes each job whole under a hidden name
    // and renames it: a file that is there is complete.
    const QString folder = serverFolder();
    return waitForJobFile(queue, folder.isEmpty() ? QString() : folder + QStringLiteral("/raw"), QStringLiteral("prn"),
                          documentName, error, timeoutMs);
}

} // namespace JLTest
