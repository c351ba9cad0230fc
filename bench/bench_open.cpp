// Measures opening a large project: the time and peak memory of the whole
// open (read, decrypt, parse, build the model), next to a baseline on the
// same bytes (decryption alone plus a bare DOM parse of the document and of
// every document nested in it). Each measurement runs in a fresh process so
// that peak memory belongs to it alone.
//
//   bench_open [--patchbays N] [--runs R] [--write FILE]

#include "JLApplicationContext.h"
#include "JLApplicationFonts.h"
#include "JLConfiguration.h"
#include "JLJackloomProject.h"
#include "JLLargeProjectGenerator.h"
#include "JLPatchbay.h"
#include "JLProjectFile.h"

#include <QCommandLineParser>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const char kBenchKeyText[] = "BenchKey";

qint64 peakMemoryKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

int parseNested(const QString &text)
{
    QDomDocument document;
    document.setContent(text.trimmed(), false);
    return 1;
}

// Every document nested as text in the project, parsed bare.
int parseNestedDocuments(const QDomElement &patchbays)
{
    int parsed = 0;
    for (QDomElement bay = patchbays.firstChildElement(QStringLiteral("Patchbay")); !bay.isNull();
         bay = bay.nextSiblingElement(QStringLiteral("Patchbay"))) {
        for (QDomNode node = bay.firstChild(); !node.isNull(); node = node.nextSibling()) {
            if (node.isText())
                parsed += parseNested(node.nodeValue());
        }
        const QDomElement properties = bay.firstChildElement(QStringLiteral("Properties"));
        for (const char *name : {"LayoutDetails", "SocketsDetails", "BlackLionAudioLabels"}) {
            const QDomElement nested = properties.firstChildElement(QLatin1String(name));
            if (!nested.isNull())
                parsed += parseNested(nested.text());
        }
        const QDomElement notes = bay.firstChildElement(QStringLiteral("Notes"));
        for (QDomElement grid = notes.firstChildElement(); !grid.isNull(); grid = grid.nextSiblingElement())
            parsed += parseNested(grid.text());
        const QDomElement metadata = bay.firstChildElement(QStringLiteral("Metadata"));
        for (QDomElement area = metadata.firstChildElement(); !area.isNull(); area = area.nextSiblingElement()) {
            for (QDomElement cell = area.firstChildElement(); !cell.isNull(); cell = cell.nextSiblingElement()) {
                for (QDomElement item = cell.firstChildElement(); !item.isNull(); item = item.nextSiblingElement())
                    parsed += parseNested(item.text());
            }
        }
    }
    return parsed;
}

int measure(const QString &what, const QString &path)
{
    JLApplicationContext context(JLConfiguration::withKeyText(QString::fromLatin1(kBenchKeyText)));
    context.setFontFamilies(JLApplicationFonts::installedFamilies());
    QElapsedTimer timer;
    timer.start();
    int count = 0;
    if (what == QLatin1String("baseline")) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QByteArray key = context.projectKey();
        const QString text = JLProjectFile::decryptProjectData(file.readAll(), key, key);
        QDomDocument document;
        document.setContent(text, false);
        const QDomElement system = document.elementsByTagName(QStringLiteral("System")).at(0).toElement();
        count = parseNestedDocuments(system.firstChildElement(QStringLiteral("Patchbays")));
    } else {
        QString error;
        const auto project = JLJackloomProject::load(&context, path, &error);
        if (!project) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        count = int(project->patchbays().size());
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("%.4f %lld %d\n", seconds, peakMemoryKiB(), count);
    return 0;
}

struct Figures
{
    double seconds = 1e300;
    qint64 peakKiB = 0;
};

Figures runChild(const QString &what, const QString &path, int runs)
{
    Figures best;
    best.peakKiB = std::numeric_limits<qint64>::max();
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--measure"), what, path});
        child.waitForFinished(-1);
        const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
        if (child.exitCode() != 0 || fields.size() < 2) {
            std::fprintf(stderr, "measurement %s failed: %s\n", qPrintable(what), child.readAllStandardError().constData());
            return Figures();
        }
        best.seconds = qMin(best.seconds, fields[0].toDouble());
        best.peakKiB = qMin(best.peakKiB, fields[1].toLongLong());
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption patchbays(QStringLiteral("patchbays"), QStringLiteral("Patchbays in the project."),
                                       QStringLiteral("N"), QStringLiteral("200"));
    const QCommandLineOption runs(QStringLiteral("runs"), QStringLiteral("Runs per figure; the best is kept."),
                                  QStringLiteral("R"), QStringLiteral("3"));
    const QCommandLineOption measureOption(QStringLiteral("measure"), QStringLiteral("Internal: one measurement."),
                                           QStringLiteral("WHAT"));
    const QCommandLineOption writeOption(QStringLiteral("write"),
                                         QStringLiteral("Only write the encrypted project (key \"BenchKey\") to FILE."),
                                         QStringLiteral("FILE"));
    parser.addOptions({patchbays, runs, measureOption, writeOption});
    parser.addHelpOption();
    parser.process(app);
    if (parser.isSet(measureOption))
        return measure(parser.value(measureOption), parser.positionalArguments().value(0));

    QTemporaryDir dir;
    const int bays = parser.value(patchbays).toInt();
    const QByteArray xml = JLLargeProjectGenerator::generate(bays);
    const QByteArray key = JLConfiguration::keyFromText(QString::fromLatin1(kBenchKeyText));
    const QString path = parser.isSet(writeOption) ? parser.value(writeOption) : dir.filePath(QStringLiteral("large.jlx"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(JLProjectFile::encryptProjectData(xml, key, key));
    file.close();
    if (parser.isSet(writeOption))
        return 0;

    const int runCount = qMax(1, parser.value(runs).toInt());
    const Figures baseline = runChild(QStringLiteral("baseline"), path, runCount);
    const Figures open = runChild(QStringLiteral("open"), path, runCount);
    std::printf("Large project: %d patchbays of 2 x 48 sockets, %.1f MB of XML, %.1f MB encrypted\n", bays,
                xml.size() / 1e6, QFileInfo(path).size() / 1e6);
    std::printf("%-44s %10s %14s\n", "", "time (s)", "peak mem (MB)");
    std::printf("%-44s %10.3f %14.1f\n", "baseline: decrypt + bare DOM parse (all docs)", baseline.seconds,
                baseline.peakKiB / 1024.0);
    std::printf("%-44s %10.3f %14.1f\n", "open: read, decrypt, parse, build model", open.seconds, open.peakKiB / 1024.0);
    std::printf("ratio open / baseline: time %.2f, memory %.2f\n", open.seconds / baseline.seconds,
                double(open.peakKiB) / double(baseline.peakKiB));
    return 0;
}
