/*
 * Starts the program's executables as child processes for the tests and reads back their exit
 * status and output, along with the PDF files they produced, through poppler's command-line tools.
 * Each runner builds a QProcess and sets its environment. runLimitedProgram and runOnFullDisk also
 * install a child modifier that calls limitChild between fork and exec. The process is then
 * started and passed to finish, which waits up to two minutes and gathers the exit code and both
 * output streams. The PDF helpers run pdfinfo or pdftoppm in the same way and parse what those
 * tools wrote.
 */
#include "JLProcessTestSupport.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace JLTest {

namespace {

// Under AddressSanitizer the programs reserve terabytes of address space
// and run several times slower: the limits then only keep a runaway case
// from running for ever, and the bounds themselves are checked by the
// regular build.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
// Under the sanitizer, a 30-second processor limit becomes 300 seconds.
constexpr int kSanitizedSlowdown = 10;

// Sets the limits in a child between fork and exec: only calls that are
// safe there. A limit of 0 is none.
void limitChild(qint64 cpuSeconds, qint64 addressSpaceBytes, qint64 fileSizeBytes)
{
    if (kSanitized) {
        cpuSeconds *= kSanitizedSlowdown;
        addressSpaceBytes = 0;
    }
    // Soft and hard limits are set alike, so the child cannot raise either one back.
    const rlimit cpu = {rlim_t(cpuSeconds), rlim_t(cpuSeconds)};
    const rlimit space = {rlim_t(addressSpaceBytes), rlim_t(addressSpaceBytes)};
    const rlimit file = {rlim_t(fileSizeBytes), rlim_t(fileSizeBytes)};
    // An ignored signal stays ignored across exec: a write beyond the file
    // size limit then fails instead of ending the process.
    if (fileSizeBytes > 0)
        signal(SIGXFSZ, SIG_IGN);
    // A failed setrlimit ends the child with 127 before exec, so the run reports exit code 127
    // instead of running without the limit.
    if ((cpuSeconds > 0 && setrlimit(RLIMIT_CPU, &cpu) != 0)
        || (addressSpaceBytes > 0 && setrlimit(RLIMIT_AS, &space) != 0)
        || (fileSizeBytes > 0 && setrlimit(RLIMIT_FSIZE, &file) != 0))
        _exit(127);
}

// A program still running after two minutes is killed and returns the default result: exit code -1
// and no output. A crash also leaves -1 but keeps whatever the program wrote.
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
    // Every JACKLOOM_ variable is removed first, so the project key set below is the only such
    // variable the child sees.
    for (const QString &name : environment.keys()) {
        if (name.startsWith(QLatin1String("JACKLOOM_")))
            environment.remove(name);
    }
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A null keyText leaves the key unset, while an empty but non-null one sets it to an empty
    // value.
    if (!keyText.isNull())
        environment.insert(QStringLiteral("JACKLOOM_PROJECT_KEY"), keyText);
    return environment;
}

ProgramRun runProgram(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
                      const QString &standardOutputFile)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    // When a file is given, the run's out stays empty, because standard output no longer reaches
    // the pipe.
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
    // A file size of zero sets no file limit and leaves SIGXFSZ as it is.
    process.setChildProcessModifier([cpuSeconds, addressSpaceBytes] { limitChild(cpuSeconds, addressSpaceBytes, 0); });
    process.start(program, arguments);
    return finish(process);
}

ProgramRun runOnFullDisk(const QString &program, const QStringList &arguments, qint64 fileSizeBytes, int cpuSeconds,
                         qint64 addressSpaceBytes, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setChildProcessModifier(
        [fileSizeBytes, cpuSeconds, addressSpaceBytes] { limitChild(cpuSeconds, addressSpaceBytes, fileSizeBytes); });
    process.start(program, arguments);
    return finish(process);
}

QList<QSizeF> pdfPageSizes(const QString &file)
{
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdfinfo.isEmpty())
        return {};
    QProcess info;
    info.start(pdfinfo,
               {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("100000"), file});
    if (!info.waitForFinished(60000) || info.exitCode() != 0)
        return {};
    QList<QSizeF> sizes;
    // Matches the per-page lines that -f and -l make pdfinfo print: "Page    1 size: 595.276 x
    // 841.89 pts" gives QSizeF(595.276, 841.89).
    static const QRegularExpression pageSize(QStringLiteral("Page\\s+\\d+ size:\\s+([0-9.]+) x ([0-9.]+) pts"));
    auto matches = pageSize.globalMatch(QString::fromUtf8(info.readAllStandardOutput()));
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        sizes.append(QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()));
    }
    return sizes;
}

QList<QImage> pdfPages(const QString &file, int dpi)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    QTemporaryDir folder;
    // The temporary folder and its files are removed when the function returns, after the images
    // have been loaded into memory.
    if (pdftoppm.isEmpty() || !folder.isValid())
        return {};
    QProcess raster;
    raster.start(pdftoppm,
                 {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi), file,
                  folder.filePath(QStringLiteral("page"))});
    if (!raster.waitForFinished(300000) || raster.exitCode() != 0)
        return {};
    // pdftoppm numbers the pages with as many digits as the last one needs.
    QDir dir(folder.path());
    QStringList names = dir.entryList({QStringLiteral("page-*.pgm")}, QDir::Files);
    // Sorting by length first keeps numeric order whatever the padding: page-9.pgm comes before
    // page-10.pgm, which a plain string sort would reverse.
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.size() != b.size() ? a.size() < b.size() : a < b; });
    QList<QImage> pages;
    for (const QString &name : std::as_const(names))
        pages.append(QImage(dir.filePath(name)).convertToFormat(QImage::Format_Grayscale8));
    return pages;
}

} // namespace JLTest
