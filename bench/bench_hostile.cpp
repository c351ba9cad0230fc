// Runs the program on files made to hurt its reader and reports how long each
// answer took and how much memory it needed. Every input is generated here
// (sizes of 2^31, spans and borders of a billion cells, entity bombs, deep
// nesting, elements with many attributes, millions of small nodes, picture
// bombs, broken containers), encrypted with the benchmark key, and opened
// by the real program in a fresh process with
// `jackloom-viewer --dump-json - FILE`; inputs the program opens are also
// drawn with --export-image. The inputs of the output side (hostile
// geometry, pages, pixels, long texts, large grids) are printed and exported
// instead, each job over an old output file that a failed job must leave
// whole and a job reported as written must replace. Wall-clock time,
// processor time and peak resident memory come from the kernel's account of
// each child (wait4). Runs over 2 s or 512 MB, old files lost and successes
// that wrote nothing are marked; rows of real work (long strips printed
// across many pages) may take longer and show how the time grows with the
// pages. This prints a table; it is not a test.
//
//   bench_hostile [--program PATH] [--only TEXT]

#include "JLConfiguration.h"
#include "JLHostileFixtures.h"
#include "JLProjectFile.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <sys/resource.h>
#include <sys/wait.h>

#include <climits>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <spawn.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

const char kBenchKeyText[] = "BenchKey";
constexpr double kLimitSeconds = 2.0;
constexpr qint64 kLimitKiB = 512 * 1024;
// A run that goes on this long is stopped and reported as such.
constexpr double kGiveUpSeconds = 60.0;
// What an output file holds before a job would replace it.
const char kOldOutput[] = "the output of an earlier run\n";

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ---- Inputs ---------------------------------------------------------------

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString project(const QString &patchbays)
{
    return QStringLiteral("<System Version=\"3.0\" SystemName=\"Hostile\"><Patchbays>%1</Patchbays></System>")
        .arg(patchbays);
}

// Sizes are written as text so that values beyond the range of int can be
// given as they would appear in a file.
QString patchbay(const QString &rows, const QString &holes, const QString &split, const QString &properties = QString(),
                 const QString &grid = QString())
{
    return QStringLiteral(
               "<Patchbay RowsCount=\"%1\" HolesPerRow=\"%2\" RowSplitInto=\"%3\"><Properties>%4</Properties>"
               "%5</Patchbay>")
        .arg(rows, holes, split, properties, escaped(grid));
}

// 4 socket rows of 8, one text line each: a label grid of 7 × 8 cells whose
// first cell says "X", then the hostile part.
QString smallBay(const QString &cells, const QString &rest = QString())
{
    return patchbay(
        QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("1"), QString(),
        QStringLiteral("<grid><cells><cell row=\"0\" col=\"0\">X</cell>%1</cells>%2</grid>").arg(cells, rest));
}

// The small bay measured so that its label cells have room for pictures:
// 10 mm columns under 10 mm label lines.
QString roomyBay(const QString &cells)
{
    return patchbay(QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("1"),
                    QStringLiteral("<mmLabelHoleWidth>10</mmLabelHoleWidth><mmLabelHoleHeight>10</mmLabelHoleHeight>"),
                    QStringLiteral("<grid><cells><cell row=\"0\" col=\"0\">X</cell>%1</cells></grid>").arg(cells));
}

QString pictureCell(int row, int column, const QByteArray &data)
{
    return QStringLiteral("<cell row=\"%1\" col=\"%2\" body-type=\"ImageCell\">data:image/png;base64,%3</cell>")
        .arg(row)
        .arg(column)
        .arg(QString::fromLatin1(data.toBase64()));
}

struct Input
{
    QString name;
    // The file's bytes, encrypted with the benchmark key unless raw.
    std::function<QByteArray()> bytes;
    bool raw = false;
    // Special files: "directory", or a sparse file of this many bytes.
    bool directory = false;
    qint64 sparseBytes = 0;
    // Outputs made from the input, each a name and the program's arguments
    // before the input's path; an argument starting with "OUT" is replaced
    // by an output path with the same suffix ("OUT.pdf").
    QList<std::pair<QString, QStringList>> outputs = {};
    // Real work rather than an attack: it may take longer than the limits,
    // in proportion to what it makes, and is not counted against them.
    bool work = false;
};

QList<Input> inputs()
{
    const QString two31 = QString::number(qint64(1) << 31);
    const QString one = QStringLiteral("1");
    const QString two = QStringLiteral("2");
    const QString span = QStringLiteral("<cell row=\"%1\" col=\"%2\" colspan=\"%3\" rowspan=\"%3\">X</cell>");
    const QString hBorder = QStringLiteral("<h-border row=\"%1\" col=\"0\" cols=\"%2\" pos=\"top\"/>");
    const QString vBorder = QStringLiteral("<v-border row=\"0\" col=\"%1\" rows=\"%2\" pos=\"left\"/>");
    const QString goodXml = project(smallBay(QString()));

    QList<Input> list;
    auto xml = [&list](const QString &name, const std::function<QString()> &make) {
        list.append({name, [make] { return make().toUtf8(); }});
    };
    const QString intMax = QString::number(INT_MAX);
    xml(QStringLiteral("2^31 - 1 socket rows"), [=] { return project(patchbay(intMax, two, one)); });
    xml(QStringLiteral("2^31 - 1 sockets per row"), [=] { return project(patchbay(one, intMax, one)); });
    xml(QStringLiteral("2^31 socket rows"), [=] { return project(patchbay(two31, two, one)); });
    xml(QStringLiteral("2^31 sockets per row"), [=] { return project(patchbay(one, two31, one)); });
    xml(QStringLiteral("2^31 text lines per row"), [=] { return project(patchbay(one, two, two31)); });
    xml(QStringLiteral("-2^31 text lines per row"),
        [=] { return project(patchbay(one, two, QLatin1Char('-') + two31)); });
    xml(QStringLiteral("256 rows × 1024 sockets × 64 lines"),
        [=] { return project(patchbay(QStringLiteral("256"), QStringLiteral("1024"), QStringLiteral("64"))); });
    xml(QStringLiteral("2 million default sockets (8 patchbays)"), [=] {
        return project(patchbay(QStringLiteral("256"), QStringLiteral("1024"), QStringLiteral("-1")).repeated(8));
    });
    xml(QStringLiteral("span of a billion × a billion cells"),
        [=] { return project(smallBay(span.arg(0).arg(0).arg(1000000000))); });
    xml(QStringLiteral("span of INT_MAX cells from the last cell"),
        [=] { return project(smallBay(span.arg(6).arg(7).arg(INT_MAX))); });
    xml(QStringLiteral("cell two billion rows down"),
        [=] { return project(smallBay(span.arg(2000000000).arg(2000000000).arg(2))); });
    xml(QStringLiteral("10 000 cells spanning a billion cells"),
        [=] { return project(smallBay(span.arg(0).arg(0).arg(1000000000).repeated(10000))); });
    xml(QStringLiteral("h-border of a billion columns"), [=] {
        return project(smallBay({}, QStringLiteral("<h-borders>%1</h-borders>").arg(hBorder.arg(0).arg(1000000000))));
    });
    xml(QStringLiteral("v-border of a billion rows"), [=] {
        return project(smallBay({}, QStringLiteral("<v-borders>%1</v-borders>").arg(vBorder.arg(0).arg(1000000000))));
    });
    xml(QStringLiteral("10 000 borders of a billion cells"), [=] {
        return project(smallBay(
            {},
            QStringLiteral("<h-borders>%1</h-borders><v-borders>%2</v-borders>")
                .arg(hBorder.arg(0).arg(1000000000).repeated(5000), vBorder.arg(0).arg(1000000000).repeated(5000))));
    });
    // Not a trick, just bulk: the most cell elements a file within the size
    // bound holds, in one nested grid.
    xml(QStringLiteral("500 000 cells in one grid (a 30 MB file)"),
        [=] { return project(smallBay(QStringLiteral("<cell row=\"1\" col=\"1\">X</cell>").repeated(500000))); });
    xml(QStringLiteral("entity bomb (a billion expansions)"), [=] {
        return JLFixtures::entityBomb(QStringLiteral("System"))
            + QStringLiteral("<System SystemName=\"&e9;\"><Patchbays/></System>");
    });
    xml(QStringLiteral("entity bomb in a nested grid"), [=] {
        return project(
            patchbay(QStringLiteral("4"), QStringLiteral("8"), one, QString(),
                     JLFixtures::entityBomb(QStringLiteral("grid"))
                         + QStringLiteral("<grid><cells><cell row=\"0\" col=\"0\">&e9;</cell></cells></grid>")));
    });
    xml(QStringLiteral("external entity"), [=] {
        return QStringLiteral("<!DOCTYPE System [<!ENTITY host SYSTEM \"file:///etc/hostname\">]>"
                              "<System SystemName=\"&host;\"><Patchbays/></System>");
    });
    for (const int depth : {20000, 100000}) {
        const QString levels = QLocale::c().toString(depth).replace(QLatin1Char(','), QLatin1Char(' '));
        xml(QStringLiteral("%1 levels of nesting").arg(levels), [=] {
            return QStringLiteral("<System><Patchbays>%1</Patchbays></System>").arg(JLFixtures::nested(depth));
        });
        xml(QStringLiteral("%1 levels inside a patchbay").arg(levels), [=] {
            return project(QStringLiteral("<Patchbay>%1</Patchbay>")
                               .arg(JLFixtures::nested(depth, QStringLiteral("<Properties/>"))));
        });
        xml(QStringLiteral("%1 levels in a nested grid").arg(levels), [=] {
            return project(patchbay(QStringLiteral("4"), QStringLiteral("8"), one, QString(),
                                    QStringLiteral("<grid><cells><cell row=\"0\" col=\"0\">X</cell></cells>%1</grid>")
                                        .arg(JLFixtures::nested(depth))));
        });
    }
    xml(QStringLiteral("2 000 001 elements"), [=] {
        return QStringLiteral("<System><Patchbays>%1</Patchbays></System>")
            .arg(QStringLiteral("<a/>").repeated(2000001));
    });
    // The parser compares each attribute of an element with all earlier ones.
    xml(QStringLiteral("80 000 attributes on the System element"), [=] {
        return QStringLiteral("<System Version=\"3.0\" SystemName=\"Hostile\" %1><Patchbays/></System>")
            .arg(JLFixtures::attributes(80000));
    });
    xml(QStringLiteral("980 elements of 256 attributes each"), [=] {
        return project(QStringLiteral("<a %1/>").arg(JLFixtures::attributes(256)).repeated(980) + smallBay(QString()));
    });
    // 9 bytes of file each, some 2.5 kB of DOM. 43 000 is about the most a
    // document may hold.
    const QString attributed = QStringLiteral("<a b=\"\"/>");
    xml(QStringLiteral("43 000 elements with an attribute"),
        [=] { return project(attributed.repeated(43000) + smallBay(QString())); });
    xml(QStringLiteral("500 000 elements with an attribute"), [=] { return project(attributed.repeated(500000)); });
    xml(QStringLiteral("1 900 000 elements with an attribute"), [=] { return project(attributed.repeated(1900000)); });
    const auto layout = [=](int count) {
        return QStringLiteral("<LayoutDetails>%1</LayoutDetails>")
            .arg(escaped(QStringLiteral("<Layout>%1</Layout>").arg(attributed.repeated(count))));
    };
    xml(QStringLiteral("500 000 elements with an attribute in a nested document"),
        [=] { return project(patchbay(QStringLiteral("4"), QStringLiteral("8"), one, layout(500000))); });
    // Both DOMs that are alive at once, each near the most it may hold.
    xml(QStringLiteral("42 900 elements with an attribute, and 43 000 in a nested document"), [=] {
        return project(attributed.repeated(42900)
                       + patchbay(QStringLiteral("4"), QStringLiteral("8"), one, layout(43000)));
    });
    // Nodes that are not elements, 5 and 4 bytes of file each.
    xml(QStringLiteral("10 000 000 processing instructions"),
        [=] { return project(QStringLiteral("<?a?>").repeated(10000000)); });
    xml(QStringLiteral("10 000 000 entity references after an external document type"), [=] {
        return QStringLiteral("<!DOCTYPE System SYSTEM \"none\">")
            + project(QStringLiteral("<Patchbay>%1</Patchbay>").arg(QStringLiteral("x&a;").repeated(10000000)));
    });

    // Made once, when the first input that holds it is written.
    const auto huge = [] {
        static const QByteArray bytes = JLFixtures::blankPng(5000, 5000);
        return bytes;
    };
    xml(QStringLiteral("one 5000 × 5000 picture"), [=] { return project(roomyBay(pictureCell(0, 1, huge()))); });
    xml(QStringLiteral("the same 5000 × 5000 picture forty times in one grid"), [=] {
        QString cells;
        for (int i = 0; i < 40; ++i)
            cells += pictureCell(i / 8 + 1, i % 8, huge());
        return project(roomyBay(cells));
    });
    // Every one a file of its own, RGBA PNG and colour JPEG: nothing is
    // decoded twice.
    xml(QStringLiteral("forty different 5000 × 5000 pictures, half PNG, half JPEG"), [=] {
        QImage image(5000, 5000, QImage::Format_ARGB32);
        image.fill(qRgba(200, 40, 40, 200));
        const QByteArray pngFile = JLFixtures::encoded(image, "PNG");
        const QByteArray jpegFile = JLFixtures::encoded(image.convertToFormat(QImage::Format_RGB32), "JPEG");
        QString cells;
        for (int i = 0; i < 40; ++i)
            cells += pictureCell(i / 8 + 1, i % 8, JLFixtures::withComment(i % 2 ? jpegFile : pngFile, i));
        return project(roomyBay(cells));
    });
    xml(QStringLiteral("forty 5000 × 5000 panel pictures, one per patchbay"), [=] {
        QString bays;
        for (int i = 0; i < 40; ++i)
            bays += patchbay(one, two, one,
                             QStringLiteral("<Picture>%1</Picture>").arg(QString::fromLatin1(huge().toBase64())));
        return project(bays);
    });
    xml(QStringLiteral("picture header claiming 2^31 × 2^31"),
        [=] { return project(roomyBay(pictureCell(0, 1, JLFixtures::pngClaiming(0x7fffffffu, 0x7fffffffu)))); });
    xml(QStringLiteral("picture header claiming 30000 × 30000"),
        [=] { return project(roomyBay(pictureCell(0, 1, JLFixtures::pngClaiming(30000, 30000)))); });

    // ---- Outputs: what a file within the reader's bounds makes the program
    // write. Each job is checked against the old file it would replace.
    auto job = [&list](const QString &name, const std::function<QString()> &make,
                       const QList<std::pair<QString, QStringList>> &outputs, bool work = false) {
        Input input {name, [make] { return make().toUtf8(); }};
        input.outputs = outputs;
        input.work = work;
        list.append(input);
    };
    const QStringList printPdf {QStringLiteral("--print-pdf"), QStringLiteral("OUT.pdf")};
    const QStringList exportPdf {QStringLiteral("--export-pdf"), QStringLiteral("OUT.pdf")};
    const QStringList exportPng {QStringLiteral("--export-image"), QStringLiteral("OUT.png")};
    const QStringList exportXlsx {QStringLiteral("--export-xlsx"), QStringLiteral("OUT.xlsx")};
    const QStringList single {QStringLiteral("--mode"), QStringLiteral("single")};
    const QStringList narrowPages {QStringLiteral("--margins"), QStringLiteral("148,0,148,0"),
                                   QStringLiteral("--overlap"), QStringLiteral("70")};
    job(QStringLiteral("infinite hole width (output)"),
        [=] {
            return project(
                patchbay(two, QStringLiteral("4"), one, QStringLiteral("<mmLabelHoleWidth>inf</mmLabelHoleWidth>")));
        },
        {{QStringLiteral("print"), printPdf},
         {QStringLiteral("same page"), printPdf + single + QStringList {QStringLiteral("--same-page")}}});
    job(QStringLiteral("strip of 4 m on pages 1 mm wide at 70 % overlap"),
        [=] {
            return project(
                patchbay(two, QStringLiteral("8"), one, QStringLiteral("<mmLabelHoleWidth>500</mmLabelHoleWidth>")));
        },
        {{QStringLiteral("print"), printPdf + narrowPages}});
    job(QStringLiteral("strip of 10 km on pages 10 mm wide at 70 % overlap"),
        [=] {
            return project(patchbay(one, QStringLiteral("1024"), one,
                                    QStringLiteral("<mmLabelHoleWidth>9999</mmLabelHoleWidth>")));
        },
        {{QStringLiteral("print"),
          printPdf + single
              + QStringList {QStringLiteral("--margins"), QStringLiteral("100,0,100,0"), QStringLiteral("--overlap"),
                             QStringLiteral("70")}},
         {QStringLiteral("same page"),
          printPdf + single
              + QStringList {QStringLiteral("--same-page"), QStringLiteral("--margins"), QStringLiteral("100,0,100,0"),
                             QStringLiteral("--overlap"), QStringLiteral("70")}}});
    job(QStringLiteral("900 patchbays of 256 empty strips"),
        [=] { return project(patchbay(QStringLiteral("256"), QStringLiteral("0"), one).repeated(900)); },
        {{QStringLiteral("pdf"), exportPdf},
         {QStringLiteral("image"), exportPng},
         {QStringLiteral("print"), printPdf}});
    job(QStringLiteral("small panel at 2400 dpi"), [=] { return project(smallBay(QString())); },
        {{QStringLiteral("image"), exportPng + QStringList {QStringLiteral("--dpi"), QStringLiteral("2400")}}});
    job(QStringLiteral("strip of 10 m as a GIF at 200 dpi"),
        [=] {
            return project(
                patchbay(one, QStringLiteral("8"), one, QStringLiteral("<mmLabelHoleWidth>1250</mmLabelHoleWidth>")));
        },
        {{QStringLiteral("gif"),
          {QStringLiteral("--export-image"), QStringLiteral("OUT.gif"), QStringLiteral("--dpi"),
           QStringLiteral("200")}}});
    job(QStringLiteral("eight label cells of 2.4 MB, fitted"),
        [=] {
            const QString text = QStringLiteral("MIC 1 ").repeated(400'000);
            QString cells;
            for (int i = 0; i < 8; ++i)
                cells += QStringLiteral("<cell row=\"%1\" col=\"%2\">%3<style autoFitText=\"true\"/></cell>")
                             .arg(i / 4 * 2)
                             .arg(i % 4)
                             .arg(text);
            return project(smallBay(cells));
        },
        {{QStringLiteral("image"), exportPng},
         {QStringLiteral("print"), printPdf},
         {QStringLiteral("workbook"), exportXlsx}});
    // Three label grids near the most a patchbay may hold: 248 lines of
    // 1 024 cells, with their side cells.
    job(QStringLiteral("three grids of 253 952 cells"),
        [=] {
            return project(patchbay(QStringLiteral("62"), QStringLiteral("1024"), QStringLiteral("3")).repeated(3));
        },
        {{QStringLiteral("workbook"), exportXlsx}, {QStringLiteral("print"), printPdf}});
    // Real work, not an attack: strips 10 m long with a fitted text in every
    // cell, printed across pages. Twice the rows make twice the pages, and
    // each page costs what it shows.
    for (const int rows : {4, 8}) {
        job(
            QStringLiteral("%1 strips of 10 m, every cell fitted").arg(rows),
            [=] {
                QString cells;
                for (int r = 0; r < rows; ++r) {
                    for (int c = 0; c < 1024; ++c)
                        cells += QStringLiteral("<cell row=\"%1\" col=\"%2\">CH %3<style autoFitText=\"true\"/></cell>")
                                     .arg(r * 3)
                                     .arg(c)
                                     .arg(c + 1);
                }
                return project(patchbay(QString::number(rows), QStringLiteral("1024"), two,
                                        QStringLiteral("<mmLabelHoleWidth>9.7</mmLabelHoleWidth>"),
                                        QStringLiteral("<grid><cells>%1</cells></grid>").arg(cells)));
            },
            {{QStringLiteral("print"), printPdf + single}}, true);
    }

    const QByteArray key = JLConfiguration::keyFromText(QString::fromLatin1(kBenchKeyText));
    const QByteArray cipher = JLProjectFile::encryptProjectData(goodXml.toUtf8(), key, key);
    const QByteArray otherKey = JLConfiguration::keyFromText(QStringLiteral("Other123"));
    list.append({QStringLiteral("truncated by 5 bytes"), [=] { return cipher.chopped(5); }, true});
    list.append({QStringLiteral("truncated by a block"), [=] { return cipher.chopped(16); }, true});
    list.append({QStringLiteral("encrypted with another key"),
                 [=] { return JLProjectFile::encryptProjectData(goodXml.toUtf8(), otherKey, otherKey); }, true});
    list.append({QStringLiteral("plain XML, not encrypted"), [=] { return goodXml.toUtf8(); }, true});
    list.append({QStringLiteral("empty file"), [] { return QByteArray(); }, true});
    list.append({QStringLiteral("a directory"), {}, true, true});
    // Zeros do not decrypt to a project: the largest file the promise covers
    // is read to its end before that is known; one past the size bound is
    // refused unread.
    list.append({QStringLiteral("sparse file of 64 MB of zeros"), {}, true, false, 64LL * 1024 * 1024});
    list.append({QStringLiteral("sparse file of 1 GB + 16 bytes"), {}, true, false, 1024LL * 1024 * 1024 + 16});
    return list;
}

// ---- Running the program --------------------------------------------------

struct Run
{
    int exitCode = -1; // -1: killed or crashed
    bool gaveUp = false;
    double seconds = 0;
    double cpuSeconds = 0;
    qint64 peakKiB = 0;
    QString message; // the first line on standard error
};

Run runProgram(const QString &program, const QStringList &arguments, const QStringList &environment,
               const QString &errorFile)
{
    QList<QByteArray> argumentBytes {QFile::encodeName(program)};
    for (const QString &argument : arguments)
        argumentBytes.append(QFile::encodeName(argument));
    QList<QByteArray> environmentBytes;
    for (const QString &entry : environment)
        environmentBytes.append(entry.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &bytes : argumentBytes)
        argv.push_back(bytes.data());
    argv.push_back(nullptr);
    std::vector<char *> envp;
    for (QByteArray &bytes : environmentBytes)
        envp.push_back(bytes.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const QByteArray errorPath = QFile::encodeName(errorFile);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorPath.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);

    Run run;
    QElapsedTimer wall;
    wall.start();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        run.message = QStringLiteral("could not start %1").arg(program);
        return run;
    }
    int status = 0;
    rusage usage {};
    for (;;) {
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid)
            break;
        if (wall.nsecsElapsed() > qint64(kGiveUpSeconds * 1e9) && !run.gaveUp) {
            run.gaveUp = true;
            kill(pid, SIGKILL);
        }
        QThread::usleep(500);
    }
    run.seconds = double(wall.nsecsElapsed()) / 1e9;
    run.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.peakKiB = usage.ru_maxrss; // kilobytes on Linux
    if (WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    QFile errors(errorFile);
    if (errors.open(QIODevice::ReadOnly))
        run.message = QString::fromUtf8(errors.readLine()).trimmed();
    if (WIFSIGNALED(status) && !run.gaveUp)
        run.message = QStringLiteral("ended by signal %1").arg(WTERMSIG(status));
    return run;
}

// What the program answered, in a few words.
QString outcome(const Run &run)
{
    if (run.gaveUp)
        return QStringLiteral("**stopped after %1 s**").arg(kGiveUpSeconds);
    if (run.exitCode == 0)
        return QStringLiteral("opened");
    if (run.exitCode < 0)
        return QStringLiteral("**crashed** (%1)").arg(run.message);
    QString text = run.message;
    for (const char *prefix : {"jackloom-viewer: ", "Could not open Jackloom file. "}) {
        if (text.startsWith(QLatin1String(prefix)))
            text = text.mid(int(qstrlen(prefix)));
    }
    // Line and column of a refusal say nothing here.
    text.remove(QRegularExpression(QStringLiteral("^\\d+,\\d+: ")));
    if (text.size() > 70)
        text = text.left(67) + QStringLiteral("...");
    return QStringLiteral("refused: %1").arg(text.replace(QLatin1Char('|'), QLatin1Char('/')));
}

QString sizeText(qint64 bytes)
{
    if (bytes < 1024)
        return QStringLiteral("%1 B").arg(bytes);
    if (bytes < 1024 * 1024)
        return QStringLiteral("%1 kB").arg(double(bytes) / 1024, 0, 'f', 0);
    return QStringLiteral("%1 MB").arg(double(bytes) / 1024 / 1024, 0, 'f', 1);
}

QString inputPath(const QString &dir, int index, const Input &input)
{
    return QStringLiteral("%1/%2%3.jlx")
        .arg(dir, input.directory ? QStringLiteral("folder") : QStringLiteral("input"))
        .arg(index);
}

// Writes every input into dir. Runs in a process of its own, so that the
// memory used to build the inputs is not counted against the program: a
// child started from a process starts its memory account from that
// process's peak.
int writeInputs(const QString &dir)
{
    const QByteArray key = JLConfiguration::keyFromText(QString::fromLatin1(kBenchKeyText));
    const QList<Input> list = inputs();
    for (int index = 0; index < list.size(); ++index) {
        const Input &input = list.at(index);
        const QString path = inputPath(dir, index, input);
        if (input.directory) {
            QDir().mkpath(path);
            continue;
        }
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        if (input.sparseBytes > 0) {
            file.resize(input.sparseBytes); // a hole: no disk used
        } else {
            const QByteArray bytes = input.bytes();
            file.write(input.raw ? bytes : JLProjectFile::encryptProjectData(bytes, key, key));
        }
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Only the writing of the inputs needs pictures; the runner stays small.
    bool writing = false;
    for (int i = 1; i < argc; ++i)
        writing = writing || qstrcmp(argv[i], "--write") == 0;
    std::unique_ptr<QCoreApplication> app =
        writing ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption programOption(QStringLiteral("program"), QStringLiteral("The jackloom-viewer to run."),
                                           QStringLiteral("PATH"), QStringLiteral(JL_VIEWER_PROGRAM));
    const QCommandLineOption onlyOption(QStringLiteral("only"), QStringLiteral("Only inputs whose name contains TEXT."),
                                        QStringLiteral("TEXT"));
    const QCommandLineOption writeOption(QStringLiteral("write"),
                                         QStringLiteral("Internal: write the inputs into DIR."), QStringLiteral("DIR"));
    parser.addOptions({programOption, onlyOption, writeOption});
    parser.addHelpOption();
    parser.process(*app);
    if (parser.isSet(writeOption))
        return writeInputs(parser.value(writeOption));
    const QString program = parser.value(programOption);

    QTemporaryDir dir;
    const QString inputDir = dir.filePath(QStringLiteral("inputs"));
    QDir().mkpath(inputDir);
    if (QProcess::execute(QCoreApplication::applicationFilePath(), {QStringLiteral("--write"), inputDir}) != 0) {
        std::fprintf(stderr, "could not write the inputs\n");
        return 1;
    }

    // The program runs offscreen, with the benchmark key and with every user
    // folder inside the temporary directory: it must neither read nor write
    // the real user's settings.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : environment.keys()) {
        if (name.startsWith(QLatin1String("JACKLOOM_")))
            environment.remove(name);
    }
    for (const char *sub : {"home", "config", "data", "cache", "runtime"})
        QDir().mkpath(dir.filePath(QLatin1String(sub)));
    QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("JACKLOOM_PROJECT_KEY"), QString::fromLatin1(kBenchKeyText));
    const QStringList environmentList = environment.toStringList();
    const QString errorFile = dir.filePath(QStringLiteral("stderr.txt"));
    const QString imageFile = dir.filePath(QStringLiteral("drawing.png"));

    std::printf("Hostile inputs, each answered by jackloom-viewer in a fresh process (limits: %.0f s, %lld MB)\n\n",
                kLimitSeconds, kLimitKiB / 1024);
    std::printf("| input | file | run | answer | wall | processor | peak memory | |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    int overLimit = 0;
    const QList<Input> list = inputs();
    for (int index = 0; index < list.size(); ++index) {
        const Input &input = list.at(index);
        if (parser.isSet(onlyOption) && !input.name.contains(parser.value(onlyOption)))
            continue;
        const QString path = inputPath(inputDir, index, input);
        const QString size = input.directory ? QStringLiteral("folder") : sizeText(QFileInfo(path).size());
        QList<std::pair<QString, QStringList>> runs {
            {QStringLiteral("open"), {QStringLiteral("--dump-json"), QStringLiteral("-"), path}}};
        for (int i = 0; i < runs.size(); ++i) {
            // An output replaces an old file, which must stay whole when the
            // job fails.
            QStringList arguments = runs.at(i).second;
            QString output;
            for (QString &argument : arguments) {
                if (argument.startsWith(QLatin1String("OUT"))) {
                    output = dir.filePath(QStringLiteral("output") + argument.mid(3));
                    argument = output;
                }
            }
            if (!output.isEmpty()) {
                QFile old(output);
                if (!old.open(QIODevice::WriteOnly) || old.write(kOldOutput) != qint64(qstrlen(kOldOutput)))
                    std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
            }
            const Run run = runProgram(program, arguments, environmentList, errorFile);
            QString answer = outcome(run);
            bool lost = false;
            if (!output.isEmpty()) {
                const QByteArray after = readAll(output);
                const bool written = after != kOldOutput && !after.isEmpty();
                lost = run.exitCode == 0 ? !written : after != kOldOutput;
                if (run.exitCode == 0)
                    answer = written ? QStringLiteral("written, %1").arg(sizeText(after.size()))
                                     : QStringLiteral("**reported written, file not**");
                else
                    answer += lost ? QStringLiteral("; **old file lost**") : QStringLiteral("; old file kept");
                QFile::remove(output);
            }
            const bool beyond = !input.work && (run.seconds > kLimitSeconds || run.peakKiB > kLimitKiB);
            const bool over = run.gaveUp || beyond || run.exitCode < 0 || lost;
            overLimit += over ? 1 : 0;
            std::printf("| %s | %s | %s | %s | %.2f s | %.2f s | %.0f MB | %s |\n",
                        i == 0 ? qPrintable(input.name) : "", i == 0 ? qPrintable(size) : "",
                        qPrintable(runs.at(i).first), qPrintable(answer), run.seconds, run.cpuSeconds,
                        double(run.peakKiB) / 1024,
                        over                      ? "**over**"
                            : input.work && i > 0 ? "work"
                                                  : "ok");
            std::fflush(stdout);
            if (i == 0 && run.exitCode == 0) {
                // What opens is drawn as well: a bounded model must draw
                // bounded. Then come the outputs the input is made for.
                if (input.outputs.isEmpty())
                    runs.append({QStringLiteral("draw"), {QStringLiteral("--export-image"), imageFile, path}});
                for (const auto &[name, outputArguments] : input.outputs)
                    runs.append({name, outputArguments + QStringList {path}});
            }
        }
    }
    std::printf("\n%d run(s) over the limits.\n", overLimit);
    return 0;
}
