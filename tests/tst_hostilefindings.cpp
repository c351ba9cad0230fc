// The second round of attacks on the program, one row per finding, each run
// as a user or a script runs it: in a child process under the processor and
// address-space bounds the program promises (2 s, 512 MB), with the bytes of
// any file it must not touch compared before and after. Every fixture is
// made here, from the description of the attack, and kept small on disk
// (the huge containers are sparse).

#include "JLProcessTestSupport.h"
#include "JLProjectFile.h"
#include "JLProjectTestSupport.h"
#include "JLRenderTestSupport.h"

#include "JLOwnFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

constexpr int kPromisedCpuSeconds = 2;
constexpr qint64 kPromisedBytes = 512LL * 1024 * 1024;
constexpr qint64 kMegabyte = 1024 * 1024;

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

class TestHostileFindings : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<JLApplicationContext> m_context;
    QString m_project;
    QByteArray m_xml;
    QString m_wall;
    int m_largestImageDpi = 96;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A sparse container of size bytes: the first block of a real project
    // (so it starts like a document), zeros, and the last two blocks of a
    // real project (so its padding is valid); either end may be left zero.
    QString sparseContainer(const QString &name, qint64 size, bool validStart, bool validEnd)
    {
        const QString file = path(name);
        const QByteArray key = m_context->projectKey();
        const QByteArray cipher = JLProjectFile::encryptProjectData(m_xml, key, key);
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || !out.resize(size))
            return QString();
        if (validStart)
            out.write(cipher.left(16));
        if (validEnd && (!out.seek(size - 32) || out.write(cipher.right(32)) != 32))
            return QString();
        return file;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        JLTest::isolateUserFolders(m_dir);
        m_context = JLTest::makeContext();
        m_xml = JLTest::projectXml(QStringLiteral("3.0"), JLTest::panel(QStringLiteral("Bantam"), 2, 8, 1)).toUtf8();
        m_project = JLTest::writeProjectFile(m_dir, QStringLiteral("project.jlx"), m_xml);
        QVERIFY(!m_project.isEmpty());

        // A wall of twelve panels, and the resolution at which its drawing
        // is just within the image export's 100 megapixels.
        m_wall = JLTest::writeProjectFile(
            m_dir, QStringLiteral("wall.jlx"),
            JLTest::projectXml(QStringLiteral("3.0"), JLTest::panel(QStringLiteral("Bantam"), 2, 24, 2).repeated(12))
                .toUtf8());
        const QString probe = path(QStringLiteral("probe.png"));
        const JLTest::ProgramRun run = JLTest::runProgram(
            QStringLiteral(JL_VIEWER_EXECUTABLE),
            {QStringLiteral("--export-image"), probe, QStringLiteral("--dpi"), QStringLiteral("96"), m_wall});
        QCOMPARE(run.exitCode, 0);
        const QSize size = QImageReader(probe).size();
        QVERIFY(!size.isEmpty());
        m_largestImageDpi = int(96.0 * std::sqrt(99e6 / (double(size.width()) * size.height())));
        QVERIFY2(m_largestImageDpi <= 2400, qPrintable(QString::number(m_largestImageDpi)));
    }

    void findings_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message"); // in standard error
        QTest::addColumn<QString>("kept"); // a file whose bytes must stay as they were
        QTest::addColumn<int>("cpuSeconds");

        const QString json = path(QStringLiteral("out.json"));

        // 2. The padding of the last block is all anyone with the key needs
        // to make valid; the first block tells zeros from a document at once.
        QTest::newRow("2: 1000 MB of zeros with valid padding")
            << QStringList {QStringLiteral("--dump-json"), json,
                            sparseContainer(QStringLiteral("zeros.jlx"), 1000 * kMegabyte, false, true)}
            << 1 << "Could not open Jackloom file." << QString() << kPromisedCpuSeconds;
        // A container that starts and ends like a project but is 1000 MB of
        // garbage between: more than the promise's memory holds, which is
        // the ordinary failure to open, never an abort.
        QTest::newRow("2: 1000 MB container with a valid start and end")
            << QStringList {QStringLiteral("--dump-json"), json,
                            sparseContainer(QStringLiteral("huge.jlx"), 1000 * kMegabyte, true, true)}
            << 1 << "Could not open Jackloom file." << QString() << kPromisedCpuSeconds;
        // One that fits in memory is refused once its text is plainly not
        // text, without a copy three times its size.
        QTest::newRow("2: 200 MB container with a valid start and end")
            << QStringList {QStringLiteral("--dump-json"), json,
                            sparseContainer(QStringLiteral("large.jlx"), 200 * kMegabyte, true, true)}
            << 1 << "Could not open Jackloom file." << QString() << kPromisedCpuSeconds;

        // 5. A GIF of the largest drawing an image export may have (some 99
        // megapixels) is encoded line by line from the drawing, without a
        // copy of it, within the 512 MB of the other formats. Painting and
        // encoding that many pixels takes more than the promise's two
        // seconds, which are for reading a file.
        const QString gifOut = path(QStringLiteral("drawing.gif"));
        QTest::newRow("5: a 99-megapixel GIF")
            << QStringList {QStringLiteral("--export-image"), gifOut, QStringLiteral("--dpi"),
                            QString::number(m_largestImageDpi), m_wall}
            << 0 << QString() << QString() << 60;

        // 6. Two merged cells over the same positions in one patchbay: the
        // later one is left unmerged with a note, and the workbook of every
        // patchbay is written, as the drawing and the PDF are.
        const QString overlapping =
            JLTest::escaped(QStringLiteral("<grid><cells><cell row=\"0\" col=\"0\" colspan=\"2\">A</cell>"
                                           "<cell row=\"0\" col=\"1\" colspan=\"2\">B</cell></cells></grid>"));
        const QString damaged = JLTest::writeProjectFile(
            m_dir, QStringLiteral("overlapping.jlx"),
            JLTest::projectXml(QStringLiteral("3.0"),
                               JLTest::patchbayElement(QStringLiteral("PatchName=\"Damaged\" PatchType=\"Bantam\" "
                                                                      "RowsCount=\"1\" HolesPerRow=\"8\" "
                                                                      "RowSplitInto=\"1\""),
                                                       JLTest::panelProperties(), overlapping)
                                   + JLTest::panel(QStringLiteral("Bantam"), 2, 8, 1))
                .toUtf8());
        QTest::newRow("6: overlapping merged cells in one patchbay's workbook")
            << QStringList {QStringLiteral("--export-xlsx"), path(QStringLiteral("overlap.xlsx")), damaged} << 0
            << "left unmerged" << QString() << kPromisedCpuSeconds;

        // 8. The viewer's own files are protected as outputs like the
        // project and the editor's settings file.
        const QString calibration = JLOwnFiles::calibrationFile();
        QDir().mkpath(QFileInfo(calibration).absolutePath());
        writeAll(calibration,
                 "[Printers]\nsize=1\n1\\Name=P\n1\\ScaleX=1\n1\\ScaleY=1\n1\\OffsetXMm=0\n"
                 "1\\OffsetYMm=0\n");
        QTest::newRow("8: calibration.ini as a PDF export's output")
            << QStringList {QStringLiteral("--export-pdf"), calibration, m_project} << 2 << "calibration.ini"
            << calibration << kPromisedCpuSeconds;

        // 9. A file made read-only is not replaced, whoever runs the export.
        const QString readOnly = path(QStringLiteral("read-only.pdf"));
        writeAll(readOnly, "an older PDF");
        QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        QTest::newRow("9: a read-only output") << QStringList {QStringLiteral("--export-pdf"), readOnly, m_project} << 1
                                               << "read-only" << readOnly << kPromisedCpuSeconds;
        // A second value of a single-valued option would silently win.
        QTest::newRow("9: a second --find")
            << QStringList {QStringLiteral("--find"), QStringLiteral("kick"), QStringLiteral("--find"),
                            QStringLiteral("snare"), m_project}
            << 2 << "--find is given more than once" << QString() << kPromisedCpuSeconds;
        QTest::newRow("9: a second output")
            << QStringList {QStringLiteral("--export-pdf"), readOnly, QStringLiteral("--export-pdf"),
                            path(QStringLiteral("second.pdf")), m_project}
            << 2 << "--export-pdf is given more than once" << readOnly << kPromisedCpuSeconds;
    }

    void findings()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer reserves more address space than the limit allows");
#endif
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(QString, kept);
        QFETCH(int, cpuSeconds);
        QVERIFY(!arguments.contains(QString()));
        const QByteArray before = kept.isEmpty() ? QByteArray() : readAll(kept);
        const QFile::Permissions mode = kept.isEmpty() ? QFile::Permissions() : QFileInfo(kept).permissions();

        const JLTest::ProgramRun run =
            JLTest::runLimitedProgram(QStringLiteral(JL_VIEWER_EXECUTABLE), arguments, cpuSeconds, kPromisedBytes);
        QVERIFY2(run.exitCode == status,
                 qPrintable(QStringLiteral("exit %1: %2").arg(run.exitCode).arg(QString::fromLocal8Bit(run.err))));
        QVERIFY2(QString::fromLocal8Bit(run.err).contains(message), run.err.constData());
        // The GIF holds the whole drawing, as a reader of GIF files sees it.
        if (arguments.first() == QLatin1String("--export-image")) {
            const QSize size = QImageReader(arguments.at(1), "gif").size();
            QVERIFY2(qint64(size.width()) * size.height() > 90'000'000,
                     qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        }
        if (!kept.isEmpty()) {
            QCOMPARE(readAll(kept), before);
            QCOMPARE(QFileInfo(kept).permissions(), mode);
        }
    }

    // 4. A FIFO renamed into place of the project between a check and an
    // open would hang the read for ever (and in the window every later
    // reload, and quitting). The project is opened without blocking and
    // checked on the descriptor that is read.
    void projectReadNeverBlocksOnARenamedFifo()
    {
        const QString target = path(QStringLiteral("race.jlx"));
        const QByteArray cipher = readAll(m_project);
        const int blocked = JLTest::readsBlockedByFifoRenames(
            target, cipher,
            [&] {
                QString error;
                JLJackloomProject::load(m_context.get(), target, &error);
            },
            1000);
        QCOMPARE(blocked, 0);
    }
};

QTEST_MAIN(TestHostileFindings)
#include "tst_hostilefindings.moc"
