#include "JLProcessTestSupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace JLTest {

namespace {

ProgramRun finish(QProcess &process)
{
    ProgramRun result;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    if (process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

} // namespace

QProcessEnvironment programEnvironment(const QString &keyText)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : environment.keys()) {
        if (name.startsWith(QLatin1String("JACKLOOM_")))
            environment.remove(name);
    }
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!keyText.isNull())
        environment.insert(QStringLiteral("JACKLOOM_PROJECT_KEY"), keyText);
    return environment;
}

ProgramRun runProgram(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
                      const QString &standardOutputFile)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!standardOutputFile.isEmpty())
        process.setStandardOutputFile(standardOutputFile);
    process.start(program, arguments);
    return finish(process);
}

ProgramRun runLimitedProgram(const QString &program, const QStringList &arguments, int cpuSeconds,
                             qint64 addressSpaceBytes, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    // Runs in the child between fork and exec: only calls that are safe there.
    process.setChildProcessModifier([cpuSeconds, addressSpaceBytes] {
        const rlimit cpu = {rlim_t(cpuSeconds), rlim_t(cpuSeconds)};
        const rlimit space = {rlim_t(addressSpaceBytes), rlim_t(addressSpaceBytes)};
        if (setrlimit(RLIMIT_CPU, &cpu) != 0 || setrlimit(RLIMIT_AS, &space) != 0)
            _exit(127);
    });
    process.start(program, arguments);
    return finish(process);
}

ProgramRun runOnFullDisk(const QString &program, const QStringList &arguments, qint64 fileSizeBytes,
                         int cpuSeconds, qint64 addressSpaceBytes, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setChildProcessModifier([fileSizeBytes, cpuSeconds, addressSpaceBytes] {
        const rlimit file = {rlim_t(fileSizeBytes), rlim_t(fileSizeBytes)};
        const rlimit cpu = {rlim_t(cpuSeconds), rlim_t(cpuSeconds)};
        const rlimit space = {rlim_t(addressSpaceBytes), rlim_t(addressSpaceBytes)};
        // An ignored signal stays ignored across exec.
        signal(SIGXFSZ, SIG_IGN);
        if (setrlimit(RLIMIT_FSIZE, &file) != 0 || setrlimit(RLIMIT_CPU, &cpu) != 0
            || setrlimit(RLIMIT_AS, &space) != 0)
            _exit(127);
    });
    process.start(program, arguments);
    return finish(process);
}

QList<QSizeF> pdfPageSizes(const QString &file)
{
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdfinfo.isEmpty())
        return {};
    QProcess info;
    info.start(pdfinfo, {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("100000"), file});
    if (!info.waitForFinished(60000) || info.exitCode() != 0)
        return {};
    QList<QSizeF> sizes;
    static const QRegularExpression pageSize(QStringLiteral("Page\\s+\\d+ size:\\s+([0-9.]+) x ([0-9.]+) pts"));
    auto matches = pageSize.globalMatch(QString::fromUtf8(info.readAllStandardOutput()));
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        sizes.append(QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()));
    }
    return sizes;
}

} // namespace JLTest
