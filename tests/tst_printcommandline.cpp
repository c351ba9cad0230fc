// jackloom-viewer --print-pdf, run as a separate process the way a script
// runs it: the modes with the dialog's presets, paper, orientation, overlap,
// page range, margins and patchbay choice read back from the PDF with
// poppler, and the exit statuses and messages of everything that goes wrong.

#include "JLProcessTestSupport.h"
#include "JLRenderTestSupport.h"
#include "JLTestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace {

// A Bantam panel of the given rows of 10 mm sockets under a 10 mm strip.
QString panel(int rows, int holes, const QString &name)
{
    // The name goes into the panel's PatchName attribute, so the project lists panels under these
    // names in the order they are concatenated in initTestCase.
    return JLTest::panel(QStringLiteral("Bantam"), rows, holes, 2, QStringLiteral("PatchName=\"%1\"").arg(name));
}

// One finished viewer process: its exit code, and its standard error as text.
struct Run
{
    // Stays -1 when the process timed out or did not exit normally, so it never equals the 0, 1 or
    // 2 the tests expect.
    int status = -1;
    QString errors;
};

// Page sizes in PDF points of 1/72 inch: A4 is 210 x 297 mm, or 595.28 x 841.89 pt, and Letter is
// 8.5 x 11 in, or 612 x 792 pt.
const QSizeF kA4Landscape(841.89, 595.28);
const QSizeF kA4Portrait(595.28, 841.89);
const QSizeF kLetterPortrait(612, 792);

} // namespace

class TestPrintCommandLine : public QObject
{
    Q_OBJECT

private:
    // Holds the isolated user folders, the project file and the out folder that every output path
    // lies in.
    QTemporaryDir m_dir;
    // 1 Desk: 2 rows of 8, 2 FX: 1 row of 4, 3 Wide: 1 row of 60 (600 mm),
    // 4 Rack: 3 rows of 8.
    QString m_project;
    // Both poppler tools are looked up in initTestCase; if either is missing, the whole test case
    // is skipped.
    QString m_pdfinfo;
    QString m_pdftoppm;

    // Resolves a file name inside the out folder that initTestCase creates.
    QString out(const QString &name) const { return m_dir.filePath(QStringLiteral("out/") + name); }

    // Runs the viewer with the given arguments and waits up to two minutes; on timeout the process
    // is killed and the Run keeps status -1 and no errors.
    Run run(const QStringList &arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Passed to the child through the environment, so the viewer can read the test project.
        environment.insert(QStringLiteral("JACKLOOM_PROJECT_KEY"), QString::fromLatin1(JLTest::kTestKeyText));
        // Lets the viewer start without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Sets the user and XDG folder variables to the values this test process has when run is
        // called, so the child uses the same folders as the test.
        for (const char *variable : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            environment.insert(QLatin1String(variable), qEnvironmentVariable(variable));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(JL_VIEWER_EXECUTABLE), arguments);
        Run result;
        // The second wait after kill reaps the process before the empty Run is returned.
        if (!process.waitForFinished(120000)) {
            process.kill();
            process.waitForFinished();
            return result;
        }
        // A crash gives -1 rather than its exit code, so a crashed run cannot pass for a usage
        // error or a failure.
        result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        // Standard error is decoded with the local 8-bit encoding, which is the encoding the child
        // writes in.
        result.errors = QString::fromLocal8Bit(process.readAllStandardError());
        return result;
    }

private slots:
    void initTestCase()
    {
        // Isolates the user folders before any viewer is started, so no run reads or writes the
        // real ones.
        QVERIFY(m_dir.isValid());
        JLTest::isolateUserFolders(m_dir);
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("out"))));
        // Writes four panels; their order in the XML gives the numbers 1 to 4 that --patchbays
        // uses.
        m_project = JLTest::writeProjectFile(
            m_dir, QStringLiteral("project.jlx"),
            JLTest::projectXml(QStringLiteral("3.0"),
                               panel(2, 8, QStringLiteral("Desk")) + panel(1, 4, QStringLiteral("FX"))
                                   + panel(1, 60, QStringLiteral("Wide")) + panel(3, 8, QStringLiteral("Rack")))
                .toUtf8());
        // An empty path means the project was not written, and every later run would fail for that
        // reason alone.
        QVERIFY(!m_project.isEmpty());
        m_pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        m_pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        // Skips the whole test case; the rows below then never start the viewer.
        if (m_pdfinfo.isEmpty() || m_pdftoppm.isEmpty())
            QSKIP("poppler's pdfinfo and pdftoppm are needed to read the pages back");
    }

    // --- what is printed ---

    void printed_data()
    {
        // Each row lists the options placed between the output path and the project, the expected
        // page count, and the size that every page must have.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QSizeF>("pageSize");

        using L = QStringList;
        // Without --mode, the defaults print patchbays 1 and 2 together on a single A4 landscape
        // page.
        QTest::newRow("defaults: all, A4 landscape") << L {"--patchbays", "1,2"} << 1 << kA4Landscape;
        QTest::newRow("Letter portrait") << L {"--paper", "Letter / ANSI A", "--portrait", "--patchbays", "1"} << 1
                                         << kLetterPortrait;
        QTest::newRow("paper name in any letter case") << L {"--paper", "a4", "--patchbays", "1"} << 1 << kA4Landscape;
        // Without --patchbays only the first patchbay is printed, one page per strip; Desk has two
        // rows.
        QTest::newRow("label: the first patchbay's two strips") << L {"--mode", "label"} << 2 << kA4Landscape;
        // Desk's two strips and FX's one, in the project's order.
        QTest::newRow("label: every one listed, in one job")
            << L {"--mode", "label", "--patchbays", "2,1"} << 3 << kA4Landscape;
        // Rack's three rows give three pages, and margins of 5 mm on each side are accepted.
        QTest::newRow("label with margins kept by the program")
            << L {"--mode", "label", "--margins", "5,5,5,5", "--patchbays", "4"} << 3 << kA4Landscape;
        // 620 mm with its guides on 297 mm: tiles at 0, 237.6 and 323 mm.
        QTest::newRow("single: tiled") << L {"--mode", "single", "--patchbays", "3"} << 3 << kA4Landscape;
        // In portrait the page is 210 mm wide; at 20 % overlap it steps 168 mm, giving tiles at 0,
        // 168 and 336 mm plus a last one at 620 - 210 = 410 mm: four pages.
        QTest::newRow("single: portrait")
            << L {"--mode", "single", "--patchbays", "3", "--portrait"} << 4 << kA4Portrait;
        // 70 % overlap steps 297 * 0.3 = 89.1 mm, giving tiles at 0, 89.1, 178.2 and 267.3 mm plus
        // a last at 323 mm: five pages.
        QTest::newRow("overlap 70: five tiles")
            << L {"--mode", "single", "--patchbays", "3", "--overlap", "70"} << 5 << kA4Landscape;
        // The value may carry a percent sign. With no overlap the tiles fall at 0 and 297 mm, and
        // 297 + 297 = 594 < 620 adds a last tile at 323 mm.
        QTest::newRow("overlap 0") << L {"--mode", "single", "--patchbays", "3", "--overlap", "0%"} << 3
                                   << kA4Landscape;
        // 197 mm wide: 0, 157.6, 315.2 and 423 mm.
        QTest::newRow("margins narrow the page area")
            << L {"--mode", "single", "--patchbays", "3", "--margins", "50,10,50,10"} << 4 << kA4Landscape;
        // All of Wide's tiles are drawn onto one page.
        QTest::newRow("same page") << L {"--mode", "single", "--patchbays", "3", "--same-page"} << 1 << kA4Landscape;
        QTest::newRow("pages 2-3") << L {"--mode", "single", "--patchbays", "3", "--pages", "2-3"} << 2 << kA4Landscape;
        QTest::newRow("page 2") << L {"--mode", "single", "--patchbays", "3", "--pages", "2"} << 1 << kA4Landscape;
        // A range that starts inside the layout is cut at its last page: 2-9 of three pages prints
        // pages 2 and 3.
        QTest::newRow("pages past the end: to the last")
            << L {"--mode", "single", "--patchbays", "3", "--pages", "2-9"} << 2 << kA4Landscape;
        // All four patchbays are scaled onto one page.
        QTest::newRow("overview") << L {"--mode", "overview"} << 1 << kA4Landscape;
        QTest::newRow("diagonal: a page per patchbay") << L {"--diagonal", "--patchbays", "1,2,4"} << 3 << kA4Landscape;
        // A mode of single without --patchbays prints Desk alone, and Desk fits on one page.
        QTest::newRow("display options with the preset")
            << L {"--mode", "single", "--no-sockets", "--show-notes"} << 1 << kA4Landscape;
    }

    // Removes any earlier output so a stale PDF cannot pass. It then needs exit 0, an empty
    // standard error, and every page within 0.5 pt of the expected size.
    void printed()
    {
        QFETCH(QStringList, options);
        QFETCH(int, pages);
        QFETCH(QSizeF, pageSize);

        const QString path = out(QStringLiteral("printed.pdf"));
        QFile::remove(path);
        const Run result = run(QStringList {QStringLiteral("--print-pdf"), path} + options + QStringList {m_project});
        QVERIFY2(result.status == 0, qPrintable(result.errors));
        QCOMPARE(result.errors, QString());
        const QList<QSizeF> sizes = JLTest::pdfPageSizes(path);
        QCOMPARE(sizes.size(), pages);
        for (const QSizeF &size : sizes)
            QVERIFY2(qAbs(size.width() - pageSize.width()) < 0.5 && qAbs(size.height() - pageSize.height()) < 0.5,
                     qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    }

    // The PDF writer of the command line draws at true scale too: the 80 mm
    // strip of a label job measures 80 mm from the page's left edge, on a
    // row through its middle: it is centred across the 210 mm of the
    // landscape A4 page, read from 80 mm down.
    void labelStripAtTrueScale()
    {
        // Without --patchbays this prints Desk's first strip.
        const QString path = out(QStringLiteral("strip.pdf"));
        const Run result =
            run({QStringLiteral("--print-pdf"), path, QStringLiteral("--mode"), QStringLiteral("label"), m_project});
        QVERIFY2(result.status == 0, qPrintable(result.errors));
        const QString prefix = out(QStringLiteral("strip"));
        QProcess raster;
        // Renders a grey band 1200 px (50.8 mm) high at 600 dpi, starting 80 / 25.4 * 600 = 1890
        // px down; -singlefile names the output prefix.pgm.
        raster.start(m_pdftoppm,
                     {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-y"),
                      QString::number(qRound(80 / 25.4 * 600)), QStringLiteral("-H"), QStringLiteral("1200"),
                      QStringLiteral("-singlefile"), path, prefix});
        QVERIFY(raster.waitForFinished(60000));
        const QImage page = QImage(prefix + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
        QVERIFY(!page.isNull());
        // The frame's grey is #a9a9a9: count a pixel at least half covered.
        int right = -1;
        // Row 105 mm from the top, the middle of the 210 mm page: 25 mm into the band, which is
        // 590.55, rounded to 591 px.
        const int y = qRound((105 - 80) / 25.4 * 600);
        for (int x = 0; x < page.width(); ++x) {
            // 212 is halfway between the frame's 169 and white's 255; the loop keeps the last
            // darker pixel of the whole row.
            if (page.constScanLine(y)[x] < 212)
                right = x;
        }
        // right + 1 is the far edge of that pixel. 80 mm is 1889.8 px, and 0.1 mm allows about 2.4
        // px either way.
        QVERIFY2(qAbs((right + 1) * 25.4 / 600 - 80) < 0.1, qPrintable(QString::number(right)));
    }

    // --- usage errors: exit 2, a message naming the problem, no file ---

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("options");
        // A piece of text that the error message must contain.
        QTest::addColumn<QString>("mentions");

        using L = QStringList;
        QTest::newRow("unknown mode") << L {"--mode", "poster"} << "--mode";
        QTest::newRow("unknown paper") << L {"--paper", "A11"} << "A11";
        // --overlap accepts 0, 20, 50 and 70 elsewhere in these runs, but not 25.
        QTest::newRow("overlap not a step") << L {"--overlap", "25"} << "--overlap";
        QTest::newRow("overlap too large") << L {"--overlap", "80"} << "--overlap";
        QTest::newRow("overlap not a number") << L {"--overlap", "lots"} << "--overlap";
        QTest::newRow("pages ending before they start") << L {"--pages", "3-2"} << "--pages";
        QTest::newRow("page 0") << L {"--pages", "0-2"} << "--pages";
        QTest::newRow("pages not numbers") << L {"--pages", "two"} << "--pages";
        // An overview is a single page, so it takes no page range.
        QTest::newRow("pages of an overview") << L {"--pages", "1-1", "--mode", "overview"} << "overview";
        QTest::newRow("three margins") << L {"--margins", "1,2,3"} << "--margins";
        QTest::newRow("negative margin") << L {"--margins", "-1,0,0,0"} << "--margins";
        QTest::newRow("portrait and landscape") << L {"--portrait", "--landscape"} << "--portrait";
        QTest::newRow("same page beyond single") << L {"--same-page"} << "--same-page";
        QTest::newRow("same page and diagonal") << L {"--mode", "single", "--diagonal", "--same-page"} << "--diagonal";
        QTest::newRow("diagonal label printer") << L {"--mode", "label", "--diagonal"} << "--diagonal";
        QTest::newRow("titles on a label printer") << L {"--mode", "label", "--show-titles"} << "--mode label";
        QTest::newRow("notes without gaps") << L {"--no-gaps", "--show-notes"} << "--no-gaps";
        // --dpi is refused together with --print-pdf.
        QTest::newRow("resolution of a printer") << L {"--dpi", "300"} << "--dpi";
        // --export-pdf together with --print-pdf asks for two outputs.
        QTest::newRow("two outputs") << L {"--export-pdf", "other.pdf"} << "only one";
        QTest::newRow("patchbays not numbers") << L {"--patchbays", "x"} << "--patchbays";
    }

    // Each usage error must exit with 2, begin with the program's name, mention the option at
    // fault, and create no file.
    void usageErrors()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, mentions);

        const QString path = out(QStringLiteral("usage.pdf"));
        QFile::remove(path);
        const Run result = run(QStringList {QStringLiteral("--print-pdf"), path} + options + QStringList {m_project});
        QCOMPARE(result.status, 2);
        QVERIFY2(result.errors.startsWith(QStringLiteral("jackloom-viewer: ")) && result.errors.contains(mentions),
                 qPrintable(result.errors));
        QVERIFY(!QFile::exists(path));
    }

    // The reverse case: a print option given with --export-pdf instead of --print-pdf is also a
    // usage error.
    void printOptionsNeedPrintPdf()
    {
        const Run result = run({QStringLiteral("--export-pdf"), out(QStringLiteral("export.pdf")),
                                QStringLiteral("--mode"), QStringLiteral("label"), m_project});
        QCOMPARE(result.status, 2);
        QVERIFY2(result.errors.contains(QStringLiteral("--mode goes with --print-pdf")), qPrintable(result.errors));
    }

    // Found wrong only once the project is read: still usage errors, and an
    // earlier file of that name is left as it was.
    void wrongForThisProject_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("mentions");

        // The project has only four patchbays.
        QTest::newRow("no such patchbay") << QStringList {"--patchbays", "9"} << "no patchbay 9";
        // Wide printed alone makes three pages, so a range that starts past page 3 is refused
        // rather than cut, unlike 2-9.
        QTest::newRow("range past the layout")
            << QStringList {"--mode", "single", "--patchbays", "3", "--pages", "5-6"} << "3 page";
    }

    void wrongForThisProject()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, mentions);

        const QString path = out(QStringLiteral("kept.pdf"));
        // Writes a known file first, so the run is shown to neither truncate nor replace it.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier");
        old.close();
        const Run result = run(QStringList {QStringLiteral("--print-pdf"), path} + options + QStringList {m_project});
        QCOMPARE(result.status, 2);
        QVERIFY2(result.errors.contains(mentions), qPrintable(result.errors));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("earlier"));
    }

    // --- failures: exit 1, never a silent success ---

    // The page area the margins leave must hold the tallest strip of the
    // job with its guides and be 10 mm wide; otherwise the job would tile
    // into thousands of slivers. Known only once the project is read.
    void marginsThatLeaveNoRoom_data()
    {
        QTest::addColumn<QStringList>("options");
        // 150 + 150 mm of margin exceed the page's 297 mm width.
        QTest::newRow("wider than the page") << QStringList {"--margins", "150,0,150,0"};
        // 297 - 296 leaves 1 mm of width.
        QTest::newRow("1 mm of page with 70 % overlap") << QStringList {"--margins", "148,0,148,0", "--overlap", "70"};
        // 297 - 288 leaves 9 mm, under the 10 mm minimum.
        QTest::newRow("9 mm wide") << QStringList {"--margins", "144,0,144,0"};
        // 210 - 205 leaves 5 mm of height, less than the tallest strip with its guides.
        QTest::newRow("5 mm high") << QStringList {"--margins", "0,100,0,105"};
        // Even a single label strip of Desk does not fit in 5 mm of height.
        QTest::newRow("a label printer's strip does not fit")
            << QStringList {"--mode", "label", "--patchbays", "1", "--margins", "0,100,0,105"};
    }

    void marginsThatLeaveNoRoom()
    {
        QFETCH(QStringList, options);
        const QString path = out(QStringLiteral("room.pdf"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier");
        old.close();
        const Run result = run(QStringList {QStringLiteral("--print-pdf"), path} + options + QStringList {m_project});
        // The runs parse as valid usage, so this is a failure with exit 1, not exit 2.
        QCOMPARE(result.status, 1);
        QVERIFY2(result.errors.startsWith(QStringLiteral("jackloom-viewer: The page margins leave ")),
                 qPrintable(result.errors));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("earlier"));
    }

    void failures_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("project");

        // The names "project" and "garbage" are placeholders that failures() turns into real
        // paths.
        const QString good = QStringLiteral("project");
        QTest::newRow("missing project") << out(QStringLiteral("f1.pdf")) << m_dir.filePath(QStringLiteral("none.jlx"));
        QTest::newRow("not a project") << out(QStringLiteral("f2.pdf")) << QStringLiteral("garbage");
        QTest::newRow("output folder missing") << m_dir.filePath(QStringLiteral("nowhere/out.pdf")) << good;
        // The output path is the existing out folder itself.
        QTest::newRow("output is a folder") << m_dir.filePath(QStringLiteral("out")) << good;
    }

    void failures()
    {
        QFETCH(QString, output);
        QFETCH(QString, project);

        // Resolves the placeholder names from the data table into real paths.
        if (project == QLatin1String("project")) {
            project = m_project;
        } else if (project == QLatin1String("garbage")) {
            project = m_dir.filePath(QStringLiteral("garbage.jlx"));
            // The QFile closes when this block ends, so the text is on disk before the viewer
            // reads it.
            QFile file(project);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("this is not a project");
        }
        const Run result = run({QStringLiteral("--print-pdf"), output, project});
        QCOMPARE(result.status, 1);
        QVERIFY2(result.errors.startsWith(QStringLiteral("jackloom-viewer: ")), qPrintable(result.errors));
        // isFile rather than exists, because in the folder case the path exists but must still be
        // a folder afterwards.
        QVERIFY(!QFileInfo(output).isFile());
    }

    // Starts the viewer directly rather than through run(), with the inherited environment, and
    // reads its help text from standard output.
    void helpNamesTheOptions()
    {
        QProcess process;
        process.start(QStringLiteral(JL_VIEWER_EXECUTABLE), {QStringLiteral("--help")});
        QVERIFY(process.waitForFinished(60000));
        const QString help = QString::fromUtf8(process.readAllStandardOutput());
        for (const char *option : {"--print-pdf", "--mode", "--paper", "--overlap", "--pages", "--margins",
                                   "--same-page", "--diagonal", "--portrait"})
            QVERIFY2(help.contains(QLatin1String(option)), option);
    }
};

// Builds the test runner's main function around this class.
QTEST_MAIN(TestPrintCommandLine)
#include "tst_printcommandline.moc"
