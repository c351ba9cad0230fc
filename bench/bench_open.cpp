// Measures opening a large project: the time and peak memory of the whole
// open (read, decrypt, parse, build the model), next to two baselines on the
// same bytes: the standard tools (one `openssl enc` process decrypting the
// file, then one `xmllint --noout` process given the document and every
// document nested in it, extracted beforehand as files of their own), and
// decryption plus a bare Qt DOM parse of the same documents, in-process.
// Each measurement runs in a fresh process so that peak memory belongs to
// it alone.
//
// A second table runs the program itself, as a user would: printing the
// first patchbay to PDF (which reads the whole project) and the JSON dump,
// each against the tools baseline, and their memory above the same command
// on a project without patchbays, against the decrypted document (the
// generated projects hold no pictures).
//
//   bench_open [--patchbays 50,100,200,400] [--runs R] [--write FILE]

#include "JLApplicationContext.h"
#include "JLApplicationFonts.h"
#include "JLBenchStopwatch.h"
#include "JLConfiguration.h"
#include "JLJackloomProject.h"
#include "JLLargeProjectGenerator.h"
#include "JLPatchbay.h"
#include "JLProjectFile.h"

#include <QCommandLineParser>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <limits>

#include <sys/resource.h>

namespace {

// The key text shared by the whole run: main derives the encryption key from it, each measuring
// child builds its context from it, and the viewer receives it through its environment, so every
// process reads the files with the same key.
const char kBenchKeyText[] = "BenchKey";

using NestedVisitor = std::function<int(const QString &text)>;

// Parses one nested document and counts it as 1 whether or not the parse succeeds, so the total
// tells how many documents were visited. The text is trimmed, as writeToolInputs trims it before
// writing, so this baseline and the tools see the same bytes.
int parseNested(const QString &text)
{
    QDomDocument document;
    document.setContent(text.trimmed(), false);
    return 1;
}

// Every document nested as text in the project, handed to parseNested.
int parseNestedDocuments(const QDomElement &patchbays, const NestedVisitor &visit = parseNested)
{
    // For each Patchbay it visits the text nodes directly under it, the three named children of
    // Properties, each child of Notes, and each third-level element under Metadata. A missing
    // section gives a null element, whose loop never starts. The result is the sum of what visit
    // returns.
    int parsed = 0;
    for (QDomElement bay = patchbays.firstChildElement(QStringLiteral("Patchbay")); !bay.isNull();
         bay = bay.nextSiblingElement(QStringLiteral("Patchbay"))) {
        // Only text nodes that are direct children of the Patchbay count; text inside its child
        // elements is reached by the loops below.
        for (QDomNode node = bay.firstChild(); !node.isNull(); node = node.nextSibling()) {
            if (node.isText())
                parsed += visit(node.nodeValue());
        }
        const QDomElement properties = bay.firstChildElement(QStringLiteral("Properties"));
        for (const char *name : {"LayoutDetails", "SocketsDetails", "BlackLionAudioLabels"}) {
            const QDomElement nested = properties.firstChildElement(QLatin1String(name));
            if (!nested.isNull())
                parsed += visit(nested.text());
        }
        const QDomElement notes = bay.firstChildElement(QStringLiteral("Notes"));
        for (QDomElement grid = notes.firstChildElement(); !grid.isNull(); grid = grid.nextSiblingElement())
            parsed += visit(grid.text());
        const QDomElement metadata = bay.firstChildElement(QStringLiteral("Metadata"));
        for (QDomElement area = metadata.firstChildElement(); !area.isNull(); area = area.nextSiblingElement()) {
            for (QDomElement cell = area.firstChildElement(); !cell.isNull(); cell = cell.nextSiblingElement()) {
                for (QDomElement item = cell.firstChildElement(); !item.isNull(); item = item.nextSiblingElement())
                    parsed += visit(item.text());
            }
        }
    }
    return parsed;
}

// Prints a measurement made by child processes, which this process only
// waited for: their processor time and peak memory, the wall time since the
// watch started, and count.
int reportChildren(const JLBenchStopwatch &watch, int count)
{
    // Wall time comes from the watch, but processor time is replaced by the children's user plus
    // system time. For example, 1 s 300000 µs of user time and 0 s 200000 µs of system time give
    // 1.5 s.
    JLBenchFigure figure = watch.stop();
    rusage children {};
    // RUSAGE_CHILDREN covers children that have ended and been waited for. Its ru_maxrss is the
    // largest of them (kilobytes on Linux), so the tools figure is the bigger of openssl and
    // xmllint, not their sum.
    getrusage(RUSAGE_CHILDREN, &children);
    figure.cpuSeconds = double(children.ru_utime.tv_sec + children.ru_stime.tv_sec)
        + double(children.ru_utime.tv_usec + children.ru_stime.tv_usec) / 1e6;
    // The same four fields measure prints (wall seconds, processor seconds, peak KiB, count),
    // which runChild splits on spaces.
    std::printf("%.4f %.4f %lld %d\n", figure.seconds, figure.cpuSeconds, qlonglong(children.ru_maxrss), count);
    return 0;
}

// Runs in a child started by runChild with --measure. It dispatches on what: print, dump, tools,
// baseline, unbounded, and anything else loads the file as the program opens it. On success it
// prints one line of figures to stdout. On failure it returns 1 after a message on stderr, whose
// last line runChild keeps.
int measure(const QString &what, const QString &path)
{
    JLApplicationContext context(JLConfiguration::withKeyText(QString::fromLatin1(kBenchKeyText)));
    context.setFontFamilies(JLApplicationFonts::installedFamilies());
    // The watch starts after the context and fonts are set up, so that set-up stays outside the
    // figure.
    const JLBenchStopwatch watch;
    int count = 0;
    // A project too large for the program is measured from its plain XML.
    const bool plain = path.endsWith(QLatin1String(".xml"));
    auto readText = [&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QByteArray key = context.projectKey();
        // The project key is passed as both key arguments, the same pair main encrypts with and
        // that openssl receives as -K and -iv.
        return plain ? QString::fromUtf8(file.readAll()) : JLProjectFile::decryptProjectData(file.readAll(), key, key);
    };
    if (what == QLatin1String("print") || what == QLatin1String("dump")) {
        // The program in a process of its own; its figures are the child's.
        QTemporaryDir out;
        QProcess viewer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("JACKLOOM_PROJECT_KEY"), QString::fromLatin1(kBenchKeyText));
        viewer.setProcessEnvironment(environment);
        viewer.setStandardOutputFile(QProcess::nullDevice());
        viewer.setStandardErrorFile(QProcess::nullDevice());
        // Print mode asks for a PDF of the first patchbay only; dump mode writes JSON. Both
        // outputs go into the temporary folder, which is removed when out goes out of scope.
        const QStringList arguments = what == QLatin1String("print")
            ? QStringList {QStringLiteral("--print-pdf"), out.filePath(QStringLiteral("out.pdf")),
                           QStringLiteral("--mode"), QStringLiteral("single"), path}
            : QStringList {QStringLiteral("--dump-json"), out.filePath(QStringLiteral("out.json")), path};
        viewer.start(QStringLiteral(JL_VIEWER_PROGRAM), arguments);
        viewer.waitForFinished(-1);
        // A project without patchbays prints nothing; what it cost still
        // tells the program's own footprint.
        if (viewer.exitStatus() != QProcess::NormalExit) {
            std::fprintf(stderr, "jackloom-viewer did not finish\n");
            return 1;
        }
        // The viewer's exit code stands in the count field of the printed line.
        return reportChildren(watch, viewer.exitCode());
    }
    if (what == QLatin1String("tools")) {
        // The tools' own processes: their processor time and peak memory are
        // the children's, which this process only waits for.
        const QDir folder(path);
        QStringList documents;
        // Sorted by name, the zero-padded names from writeToolInputs put 000000.xml, the whole
        // document, first. project.jlx is not matched and is handled separately below.
        for (const QString &name : folder.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
            documents << folder.filePath(name);
        const QString cipherFile = folder.filePath(QStringLiteral("project.jlx"));
        // The encrypted copy exists only when the measured file was encrypted; for a plain-XML
        // project the tools baseline is xmllint alone.
        if (QFileInfo::exists(cipherFile)) {
            const QString hexKey = QString::fromLatin1(context.projectKey().toHex());
            if (QProcess::execute(QStringLiteral("openssl"),
                                  {QStringLiteral("enc"), QStringLiteral("-d"), QStringLiteral("-aes-128-cbc"),
                                   QStringLiteral("-K"), hexKey, QStringLiteral("-iv"), hexKey, QStringLiteral("-in"),
                                   cipherFile, QStringLiteral("-out"), QStringLiteral("/dev/null")})
                != 0) {
                std::fprintf(stderr, "openssl enc could not decrypt the project\n");
                return 1;
            }
        }
        // A single xmllint process reads every document, so its start-up cost is paid once.
        if (QProcess::execute(QStringLiteral("xmllint"), QStringList(QStringLiteral("--noout")) + documents) != 0) {
            std::fprintf(stderr, "xmllint refused a document\n");
            return 1;
        }
        return reportChildren(watch, int(documents.size()));
    }
    if (what == QLatin1String("baseline")) {
        const QString text = readText();
        QDomDocument document;
        document.setContent(text, false);
        // The first System element is used. If there is none, the element is null, Patchbays is
        // null too, and the count is 0.
        const QDomElement system = document.elementsByTagName(QStringLiteral("System")).at(0).toElement();
        count = parseNestedDocuments(system.firstChildElement(QStringLiteral("Patchbays")));
    } else if (what == QLatin1String("unbounded")) {
        // What opening does past the file: read the project from the text.
        QString error;
        const JLJackloomProject project(&context, readText(), &error, nullptr, nullptr);
        if (!error.isNull()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        count = int(project.patchbays().size());
    } else {
        QString error;
        const auto project = JLJackloomProject::load(&context, path, &error);
        if (!project) {
            std::fprintf(stderr, "%s\n", qPrintable(error.simplified()));
            return 1;
        }
        count = int(project->patchbays().size());
    }
    // Unlike the child modes, the peak here is this process's own, from JLBenchStopwatch::peakKiB.
    const JLBenchFigure figure = watch.stop();
    // The peak of the whole process: the measurement is all it does.
    std::printf("%.4f %.4f %lld %d\n", figure.seconds, figure.cpuSeconds, JLBenchStopwatch::peakKiB(), count);
    return 0;
}

// Writes what the tools baseline reads into folder: the encrypted file as it
// is (when it is one), the plain document and every nested document as a
// file of its own. Done before any timing.
bool writeToolInputs(const QString &folder, const QString &path, const QByteArray &xml)
{
    // A plain .xml source has no encrypted form to copy; any other path is copied as project.jlx,
    // the name the tools mode looks for.
    if (!path.endsWith(QLatin1String(".xml")) && !QFile::copy(path, folder + QStringLiteral("/project.jlx")))
        return false;
    auto write = [&folder](int index, const QByteArray &bytes) {
        // Index 7 gives "000007.xml". The six-digit padding keeps name order equal to index order
        // for the tools mode.
        QFile file(QStringLiteral("%1/%2.xml").arg(folder).arg(index, 6, 10, QLatin1Char('0')));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    if (!write(0, xml))
        return false;
    QDomDocument document;
    document.setContent(QString::fromUtf8(xml), false);
    const QDomElement system = document.elementsByTagName(QStringLiteral("System")).at(0).toElement();
    int written = 0;
    bool ok = true;
    parseNestedDocuments(system.firstChildElement(QStringLiteral("Patchbays")), [&](const QString &text) {
        // write is called before && ok, so after one failure the remaining documents are still
        // written, and ok stays false.
        ok = write(++written, text.trimmed().toUtf8()) && ok;
        return 1;
    });
    return ok;
}

struct Figures
{
    // Starts at 1e300 so the first successful run always replaces it; cpuSeconds is taken from
    // that same run.
    double seconds = 1e300;
    double cpuSeconds = 0;
    qint64 peakKiB = 0;
    // Non-empty marks a refused measurement, and cell prints it in place of the figures.
    QString failure;
};

// Starts a fresh copy of this program for each run, so each peak belongs to one measurement. The
// first failing run ends the loop and returns only the last line of its stderr.
Figures runChild(const QString &what, const QString &path, int runs)
{
    Figures best;
    best.peakKiB = std::numeric_limits<qint64>::max();
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--measure"), what, path});
        child.waitForFinished(-1);
        const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
        if (child.exitCode() != 0 || fields.size() < 3) {
            Figures failed;
            failed.failure = QString::fromUtf8(child.readAllStandardError()).trimmed().section(QLatin1Char('\n'), -1);
            return failed;
        }
        // Runs of 2.1, 1.9 and 2.0 s keep 1.9 s together with that run's processor time.
        if (fields[0].toDouble() < best.seconds) {
            best.seconds = fields[0].toDouble();
            best.cpuSeconds = fields[1].toDouble();
        }
        // The peak is the smallest across runs, kept independently of which run was fastest.
        best.peakKiB = qMin(best.peakKiB, fields[2].toLongLong());
    }
    return best;
}

// Processor time first, wall time in parentheses. A peak of 204800 KiB prints as 200 MB.
QString cell(const Figures &figures)
{
    if (!figures.failure.isEmpty())
        return QStringLiteral("refused: %1").arg(figures.failure);
    return QStringLiteral("%1 s (%2 s), %3 MB")
        .arg(figures.cpuSeconds, 0, 'f', 2)
        .arg(figures.seconds, 0, 'f', 2)
        .arg(double(figures.peakKiB) / 1024, 0, 'f', 0);
}

struct ProgramRow
{
    int bays = 0;
    // The size of the generated XML before encryption, used to compare the "memory above empty"
    // figures.
    qint64 decryptedBytes = 0;
    Figures tools;
    Figures print;
    Figures dump;
};

void printProgramTable(const QList<ProgramRow> &rows, const QString &emptyPath, int runs)
{
    if (rows.isEmpty())
        return;
    // A project with zero patchbays, encrypted like the others, measures the viewer's own
    // footprint for each command; both printed memory columns subtract it.
    const QByteArray key = JLConfiguration::keyFromText(QString::fromLatin1(kBenchKeyText));
    QFile empty(emptyPath);
    empty.open(QIODevice::WriteOnly);
    empty.write(JLProjectFile::encryptProjectData(JLLargeProjectGenerator::generate(0), key, key));
    empty.close();
    const Figures emptyPrint = runChild(QStringLiteral("print"), emptyPath, runs);
    const Figures emptyDump = runChild(QStringLiteral("dump"), emptyPath, runs);

    std::printf("\nThe program itself, in a fresh process each time, best of %d: `jackloom-viewer --print-pdf OUT "
                "--mode single PROJECT` (reads the whole project, prints its first patchbay) and `--dump-json OUT "
                "PROJECT`, against the tools baseline above; memory is the peak above the same command on a project "
                "without patchbays (print %.0f MB, dump %.0f MB), against the decrypted document\n\n",
                runs, double(emptyPrint.peakKiB) / 1024, double(emptyDump.peakKiB) / 1024);
    std::printf("| patchbays | decrypted | baseline | print single | / baseline | memory above empty | / decrypted | "
                "dump JSON | / baseline | memory above empty | / decrypted |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
    // Left blank when the divisor is not positive; for example, a failed tools row keeps
    // cpuSeconds at 0.
    auto ratio = [](double a, double b) { return b > 0 ? QString::number(a / b, 'f', 2) : QString(); };
    for (const ProgramRow &row : rows) {
        auto columns = [&](const Figures &figures, const Figures &emptyFigures) {
            // The difference in KiB is turned into bytes. 300000 KiB minus 100000 KiB gives
            // 204800000 bytes, shown as 205 MB; against 50e6 decrypted bytes the ratio is 4.10.
            const double above = double(figures.peakKiB - emptyFigures.peakKiB) * 1024;
            return QStringLiteral("%1 | %2 | %3 MB | %4")
                .arg(cell(figures), ratio(figures.cpuSeconds, row.tools.cpuSeconds))
                .arg(above / 1e6, 0, 'f', 0)
                .arg(ratio(above, double(row.decryptedBytes)));
        };
        std::printf("| %d | %.1f MB | %s | %s | %s |\n", row.bays, row.decryptedBytes / 1e6,
                    qPrintable(cell(row.tools)), qPrintable(columns(row.print, emptyPrint)),
                    qPrintable(columns(row.dump, emptyDump)));
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Without a display the GUI application uses the offscreen platform, unless the caller chose a
    // platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption patchbays(QStringLiteral("patchbays"),
                                       QStringLiteral("Sizes of the project, comma-separated."), QStringLiteral("LIST"),
                                       QStringLiteral("200"));
    const QCommandLineOption runs(QStringLiteral("runs"), QStringLiteral("Runs per figure; the best is kept."),
                                  QStringLiteral("R"), QStringLiteral("3"));
    const QCommandLineOption measureOption(QStringLiteral("measure"), QStringLiteral("Internal: one measurement."),
                                           QStringLiteral("WHAT"));
    const QCommandLineOption writeOption(QStringLiteral("write"),
                                         QStringLiteral("Only write the encrypted project (key \"BenchKey\") of the "
                                                        "first size to FILE."),
                                         QStringLiteral("FILE"));
    parser.addOptions({patchbays, runs, measureOption, writeOption});
    parser.addHelpOption();
    parser.process(app);
    // Child mode: a single measurement, with the path as the first positional argument; nothing
    // else runs.
    if (parser.isSet(measureOption))
        return measure(parser.value(measureOption), parser.positionalArguments().value(0));

    QList<int> sizes;
    // Entries that are not positive numbers are dropped, so "50,abc,-1,100" yields 50 and 100.
    for (const QString &text : parser.value(patchbays).split(QLatin1Char(','))) {
        if (text.toInt() > 0)
            sizes.append(text.toInt());
    }
    if (sizes.isEmpty()) {
        std::fprintf(stderr, "--patchbays takes sizes such as 50,100\n");
        return 2;
    }
    // A missing or invalid --runs value still gives one run.
    const int runCount = qMax(1, parser.value(runs).toInt());
    const QByteArray key = JLConfiguration::keyFromText(QString::fromLatin1(kBenchKeyText));
    QTemporaryDir dir;
    if (!parser.isSet(writeOption)) {
        std::printf("Opening the generated project (2 x 48 sockets per patchbay) in a fresh process each time, best of "
                    "%d: processor time (wall time), peak memory of the process\n\n",
                    runCount);
        std::printf("| patchbays | XML | file | baseline: openssl enc + xmllint --noout | open | open / baseline "
                    "(processor) | decrypt + bare Qt DOM parse | open / Qt DOM |\n");
        std::printf("|---|---|---|---|---|---|---|---|\n");
    }
    QList<ProgramRow> programRows;
    for (const int bays : sizes) {
        const QByteArray xml = JLLargeProjectGenerator::generate(bays);
        // Every size overwrites the same large.jlx unless --write names a file.
        const QString path =
            parser.isSet(writeOption) ? parser.value(writeOption) : dir.filePath(QStringLiteral("large.jlx"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(JLProjectFile::encryptProjectData(xml, key, key));
        file.close();
        // With --write, only the first size is written, and the program stops there.
        if (parser.isSet(writeOption))
            return 0;

        Figures open = runChild(QStringLiteral("open"), path, runCount);
        QString openText = cell(open);
        QString measured = path;
        // A refused open switches measured to a plain-XML copy. The baseline and the tools then
        // run on that copy, and the open figures are replaced by the unbounded read.
        if (!open.failure.isEmpty()) {
            // Beyond the file-size bound: the refusal, and what reading the
            // same project from its plain XML costs, next to the baseline on
            // the same XML.
            measured = dir.filePath(QStringLiteral("large.xml"));
            QFile plain(measured);
            plain.open(QIODevice::WriteOnly);
            plain.write(xml);
            plain.close();
            open = runChild(QStringLiteral("unbounded"), measured, runCount);
            openText += QStringLiteral("; read from the plain XML: ") + cell(open);
        }
        const Figures baseline = runChild(QStringLiteral("baseline"), measured, runCount);
        const QString tools = dir.filePath(QStringLiteral("tools-%1").arg(bays));
        Figures toolsBaseline;
        // If the folder or any document cannot be written, the row shows that message instead of
        // tools figures.
        if (!QDir().mkpath(tools) || !writeToolInputs(tools, measured, xml))
            toolsBaseline.failure = QStringLiteral("the documents could not be written for the tools");
        else
            toolsBaseline = runChild(QStringLiteral("tools"), tools, runCount);
        // Each size's documents are deleted before the next size is generated.
        QDir(tools).removeRecursively();
        // Only projects the program opened from the encrypted file get a row in the program table.
        if (measured == path) {
            programRows.append({bays, xml.size(), toolsBaseline, runChild(QStringLiteral("print"), path, runCount),
                                runChild(QStringLiteral("dump"), path, runCount)});
        }
        // Processor time of the open divided by the compared figure; blank when either side failed
        // or the divisor is 0.
        auto ratio = [&open](const Figures &to) {
            return open.failure.isEmpty() && to.failure.isEmpty() && to.cpuSeconds > 0
                ? QString::number(open.cpuSeconds / to.cpuSeconds, 'f', 2)
                : QString();
        };
        std::printf("| %d | %.1f MB | %.1f MB | %s | %s | %s | %s | %s |\n", bays, xml.size() / 1e6,
                    QFileInfo(path).size() / 1e6, qPrintable(cell(toolsBaseline)), qPrintable(openText),
                    qPrintable(ratio(toolsBaseline)), qPrintable(cell(baseline)), qPrintable(ratio(baseline)));
        // Each row is flushed when it is done, so it appears before the next, slower size
        // finishes.
        std::fflush(stdout);
    }
    // The empty project is written into the same temporary folder, which is removed when dir goes
    // out of scope.
    printProgramTable(programRows, dir.filePath(QStringLiteral("empty.jlx")), runCount);
    return 0;
}
