// The program's headless exports, run as a separate process the way a user
// or a script runs them: images and PDF files written at the chosen
// resolution, the options that change the drawing, and the exit statuses and
// messages of everything that goes wrong.

#include "JLProcessTestSupport.h"
#include "JLRenderTestSupport.h"

#include "JLGraphicsItemPatchbay.h"
#include "JLLargeProjectGenerator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A Bantam panel of the given rows: four 10 mm sockets, a 10 mm strip, 8 mm
// holes 5 mm below it, two text lines per row with a border between them.
QString panel(int rows, const QString &name)
{
    const QString grid = JLTest::escaped(QStringLiteral(
        "<grid><h-borders><h-border row=\"1\" col=\"0\" cols=\"4\" style=\"BoldSolid\"/></h-borders></grid>"));
    return JLTest::patchbayElement(
        QStringLiteral("PatchName=\"%1\" PatchType=\"Bantam\" RowsCount=\"%2\" HolesPerRow=\"4\" RowSplitInto=\"2\"")
            .arg(name)
            .arg(rows),
        JLTest::panelProperties(), grid);
}

struct Run
{
    int status = -1;
    QString errors;
};

// The size of an image in millimetres at the resolution it records.
QSizeF sizeMm(const QImage &image)
{
    return QSizeF(image.width() * 1000.0 / image.dotsPerMeterX(), image.height() * 1000.0 / image.dotsPerMeterY());
}

} // namespace

class TestExportCommandLine : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_project; // two patchbays: 2 rows, then 1 row
    QString m_emptyProject; // no patchbays
    double m_normallingGap = 0; // mm, of the drawings the program makes

    Run run(const QStringList &arguments)
    {
        const JLTest::ProgramRun result = JLTest::runProgram(QStringLiteral(JL_VIEWER_EXECUTABLE), arguments);
        return {result.exitCode, QString::fromLocal8Bit(result.err)};
    }

    QString out(const QString &name) const { return m_dir.filePath(QStringLiteral("out/") + name); }

    // Exports patchbay 1 at 254 dpi with the given options and returns the
    // image's size in millimetres.
    QSizeF exportedSize(const QStringList &options)
    {
        const QString path = out(QStringLiteral("size.png"));
        QFile::remove(path);
        const Run result = run(QStringList {QStringLiteral("--export-image"), path, QStringLiteral("--dpi"),
                                            QStringLiteral("254"), QStringLiteral("--patchbays"), QStringLiteral("1")}
                               + options + QStringList {m_project});
        if (result.status != 0) {
            qWarning() << options << result.status << result.errors;
            return QSizeF();
        }
        return sizeMm(QImage(path));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        JLTest::isolateUserFolders(m_dir);
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("out"))));
        m_project = JLTest::writeProjectFile(
            m_dir, QStringLiteral("project.jlx"),
            JLTest::projectXml(QStringLiteral("3.0"), panel(2, QStringLiteral("Desk")) + panel(1, QStringLiteral("FX")))
                .toUtf8());
        m_emptyProject = JLTest::writeProjectFile(m_dir, QStringLiteral("empty.jlx"),
                                                  JLTest::projectXml(QStringLiteral("3.0"), QString()).toUtf8());
        QVERIFY(!m_project.isEmpty());
        QVERIFY(!m_emptyProject.isEmpty());

        // The height the normalling text reserves, measured the way the
        // program's own drawings measure it.
        const std::unique_ptr<JLApplicationContext> context = JLTest::makeContext();
        const std::unique_ptr<JLJackloomProject> project = JLTest::projectFromXml(
            *context, JLTest::projectXml(QStringLiteral("3.0"), panel(2, QStringLiteral("Desk"))));
        QCOMPARE(project->patchbays().size(), 1);
        const JLGraphicsItemPatchbay item(context.get(), project->patchbays().first(),
                                          JLDrawOptions::mainWindowDefaults(), 254.0, 0);
        m_normallingGap = item.normallingGap();
        QVERIFY(m_normallingGap > 1.0);
    }

    // --- what is written ---

    void imageAtChosenResolution_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");

        QTest::newRow("png") << "drawing.png" << QByteArray("png");
        QTest::newRow("jpeg") << "drawing.jpg" << QByteArray("jpeg");
    }

    // The image records its resolution and shows the drawing at true size:
    // the strips with their guides, 60 mm wide, and 20 pixels of margin.
    void imageAtChosenResolution()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);

        const QString path = out(name);
        const Run result =
            run({QStringLiteral("--export-image"), path, QStringLiteral("--dpi"), QStringLiteral("300"), m_project});
        QVERIFY2(result.status == 0, qPrintable(result.errors));
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), format);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.dotsPerMeterX(), 11811);
        QCOMPARE(image.dotsPerMeterY(), 11811);
        const double marginMm = 20 * 25.4 / 300;
        QVERIFY2(qAbs(sizeMm(image).width() - (60 + marginMm)) < 0.2, qPrintable(QString::number(image.width())));
    }

    // A resolution that is no whole number of dots per inch draws at that
    // resolution, not a rounded one: a panel of 48 sockets, 480 mm with 10 mm
    // guides either side, is 500 mm and the 20 pixels of margin in the image
    // (to its last, partly covered pixel) and in the SVG drawing's root. At
    // 151 dpi instead of 150.5 it would be 1.7 mm wider.
    void fractionalResolutionKeepsTheMillimetres_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("name");
        QTest::newRow("image") << "--export-image"
                               << "fractional.png";
        QTest::newRow("svg") << "--export-svg"
                             << "fractional.svg";
    }

    void fractionalResolutionKeepsTheMillimetres()
    {
        QFETCH(QString, mode);
        QFETCH(QString, name);
        const QString project = JLTest::writeProjectFile(
            m_dir, QStringLiteral("wide.jlx"),
            JLTest::projectXml(QStringLiteral("3.0"), JLTest::panel(QStringLiteral("Bantam"), 1, 48, 1)).toUtf8());
        QVERIFY(!project.isEmpty());
        const QString path = out(name);
        const double dpi = 150.5;
        const Run result = run({mode, path, QStringLiteral("--dpi"), QString::number(dpi), project});
        QVERIFY2(result.status == 0, qPrintable(result.errors));
        const double pixelMm = 25.4 / dpi;
        const double expected = 500 + 20 * pixelMm;
        double widthMm = 0;
        double tolerance = 0.01;
        if (mode == QLatin1String("--export-image")) {
            const QImage image(path);
            QVERIFY(!image.isNull());
            QCOMPARE(image.dotsPerMeterX(), qRound(dpi / 0.0254));
            widthMm = image.width() * pixelMm;
            tolerance = pixelMm;
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QRegularExpressionMatch root = QRegularExpression(QStringLiteral("<svg width=\"([0-9.]+)mm\""))
                                                     .match(QString::fromUtf8(file.read(4096)));
            QVERIFY(root.hasMatch());
            widthMm = root.captured(1).toDouble();
        }
        QVERIFY2(widthMm >= expected - 0.01 && widthMm <= expected + tolerance,
                 qPrintable(QStringLiteral("%1 mm, expected %2 mm").arg(widthMm).arg(expected)));
    }

    void pdfHasOnePage()
    {
        const QString path = out(QStringLiteral("drawing.pdf"));
        const Run result = run({QStringLiteral("--export-pdf"), path, m_project});
        QVERIFY2(result.status == 0, qPrintable(result.errors));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        QVERIFY(data.startsWith("%PDF-"));
        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        if (pdfinfo.isEmpty()) {
            // Page objects, not the page tree ("/Pages").
            QCOMPARE(QString::fromLatin1(data).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), 1);
            return;
        }
        QProcess info;
        info.start(pdfinfo, {path});
        QVERIFY(info.waitForFinished(60000));
        const QString text = QString::fromUtf8(info.readAllStandardOutput());
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(text));
    }

    // Whatever the resolution, the page is the drawing's size in
    // millimetres: the image export of the same drawing shows its size in
    // pixels (to a pixel), and the page is a whole number of points.
    void pdfPageHoldsTheDrawing_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::newRow("50 dpi") << 50;
        QTest::newRow("96 dpi") << 96;
        QTest::newRow("150 dpi") << 150;
        QTest::newRow("300 dpi") << 300;
    }

    void pdfPageHoldsTheDrawing()
    {
        QFETCH(int, dpi);
        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        if (pdfinfo.isEmpty())
            QSKIP("pdfinfo is not installed");
        const QString pdf = out(QStringLiteral("page.pdf"));
        const QString png = out(QStringLiteral("page.png"));
        const QString resolution = QString::number(dpi);
        QCOMPARE(run({QStringLiteral("--export-pdf"), pdf, QStringLiteral("--dpi"), resolution, m_project}).status, 0);
        QCOMPARE(run({QStringLiteral("--export-image"), png, QStringLiteral("--dpi"), resolution, m_project}).status,
                 0);
        const QImage image(png);
        QVERIFY(!image.isNull());

        QProcess info;
        info.start(pdfinfo, {pdf});
        QVERIFY(info.waitForFinished(60000));
        const QString text = QString::fromUtf8(info.readAllStandardOutput());
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(text);
        QVERIFY2(size.hasMatch(), qPrintable(text));
        const double mmPerPoint = 25.4 / 72;
        const double pixelMm = 25.4 / dpi;
        const QSizeF pageMm(size.captured(1).toDouble() * mmPerPoint, size.captured(2).toDouble() * mmPerPoint);
        const QSizeF drawingMm(image.width() * pixelMm, image.height() * pixelMm);
        const QString sizes = QStringLiteral("page %1 x %2 mm, drawing %3 x %4 mm")
                                  .arg(pageMm.width())
                                  .arg(pageMm.height())
                                  .arg(drawingMm.width())
                                  .arg(drawingMm.height());
        QVERIFY2(qAbs(pageMm.width() - drawingMm.width()) < 0.5 + pixelMm
                     && qAbs(pageMm.height() - drawingMm.height()) < 0.5 + pixelMm,
                 qPrintable(sizes));
    }

    // Choosing one patchbay draws that one only.
    void chosenPatchbaysOnly()
    {
        const QString all = out(QStringLiteral("all.png"));
        const QString second = out(QStringLiteral("second.png"));
        const QString both = out(QStringLiteral("both.png"));
        QCOMPARE(run({QStringLiteral("--export-image"), all, m_project}).status, 0);
        QCOMPARE(run({QStringLiteral("--export-image"), second, QStringLiteral("--patchbays"), QStringLiteral("2"),
                      m_project})
                     .status,
                 0);
        QCOMPARE(run({QStringLiteral("--export-image"), both, QStringLiteral("--patchbays"), QStringLiteral("2,1"),
                      m_project})
                     .status,
                 0);
        const QImage allImage(all);
        const QImage secondImage(second);
        QCOMPARE(secondImage.width(), allImage.width());
        QVERIFY2(secondImage.height() < allImage.height(),
                 qPrintable(QStringLiteral("%1 vs %2").arg(secondImage.height()).arg(allImage.height())));
        QCOMPARE(QImage(both), allImage);
    }

    // --- options that change the drawing ---

    void drawingOptions_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<double>("widthChange"); // mm
        // The height changes by heightMm + heightGaps normalling gaps; only
        // its sign is checked when it is not exact.
        QTest::addColumn<double>("heightMm");
        QTest::addColumn<double>("heightGaps");
        QTest::addColumn<bool>("exact");
        // The title is wider than this patchbay: the drawing grows to hold
        // it, so that the export does not cut it off.
        QTest::addColumn<bool>("widthExact");

        // Patchbay 1: two rows of a 10 mm strip, 5 mm to the 8 mm holes.
        QTest::newRow("no main guides") << "--no-main-guides" << -20.0 << 0.0 << 0.0 << true << true;
        QTest::newRow("socket guides") << "--socket-guides" << 0.0 << 20.0 << 0.0 << true << true;
        QTest::newRow("notes") << "--show-notes" << 0.0 << 30.0 << 0.0 << true << true;
        QTest::newRow("no sockets") << "--no-sockets" << 0.0 << -26.0 << 0.0 << true << true;
        QTest::newRow("no normalling") << "--no-normalling" << 0.0 << 0.0 << -1.0 << true << true;
        // No Gaps takes F from both rows but keeps the normalling line's
        // F + g between them.
        QTest::newRow("no gaps") << "--no-gaps" << 0.0 << -5.0 << 2.0 << true << true;
        QTest::newRow("titles") << "--show-titles" << 0.0 << 1.0 << 0.0 << false << false;
    }

    void drawingOptions()
    {
        QFETCH(QString, option);
        QFETCH(double, widthChange);
        QFETCH(double, heightMm);
        QFETCH(double, heightGaps);
        QFETCH(bool, exact);
        QFETCH(bool, widthExact);

        const QSizeF plain = exportedSize({});
        const QSizeF changed = exportedSize({option});
        QVERIFY(!plain.isEmpty());
        QVERIFY(!changed.isEmpty());
        const QString sizes = QStringLiteral("%1 x %2 -> %3 x %4 (gap %5)")
                                  .arg(plain.width())
                                  .arg(plain.height())
                                  .arg(changed.width())
                                  .arg(changed.height())
                                  .arg(m_normallingGap);
        if (widthExact)
            QVERIFY2(qAbs(changed.width() - plain.width() - widthChange) < 0.2, qPrintable(sizes));
        else
            QVERIFY2(changed.width() - plain.width() - widthChange > 0.1, qPrintable(sizes));
        const double heightChange = heightMm + heightGaps * m_normallingGap;
        if (exact)
            QVERIFY2(qAbs(changed.height() - plain.height() - heightChange) < 0.2, qPrintable(sizes));
        else
            QVERIFY2((changed.height() - plain.height()) * heightChange > 0.1, qPrintable(sizes));
    }

    // Options that keep the size still change what is drawn.
    void drawingOptionsThatKeepTheSize_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("no borders") << "--no-borders";
        QTest::newRow("no empty frame") << "--no-empty-frame";
    }

    void drawingOptionsThatKeepTheSize()
    {
        QFETCH(QString, option);
        const QString plain = out(QStringLiteral("plain.png"));
        const QString changed = out(QStringLiteral("changed.png"));
        QCOMPARE(run({QStringLiteral("--export-image"), plain, m_project}).status, 0);
        QCOMPARE(run({QStringLiteral("--export-image"), changed, option, m_project}).status, 0);
        const QImage before(plain);
        const QImage after(changed);
        QCOMPARE(after.size(), before.size());
        QVERIFY(after != before);
    }

    // --- failures ---

    // The output cannot be written: status 1, a message, and no file.
    void outputFailures_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("name");

        QTest::newRow("image in a missing folder") << "--export-image"
                                                   << "missing/drawing.png";
        QTest::newRow("PDF in a missing folder") << "--export-pdf"
                                                 << "missing/drawing.pdf";
        QTest::newRow("SVG in a missing folder") << "--export-svg"
                                                 << "missing/drawing.svg";
    }

    // --- outputs that fail, and outputs that are not files ---

    // A disk that fills up during the export: the run fails with a reason,
    // the file that was there keeps every byte, and nothing half-written
    // stays beside it. Answered within the hostile-input bounds.
    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("extra");
        const QStringList none;
        QTest::newRow("png") << "--export-image"
                             << "full.png" << QStringList {"--dpi", "300"};
        QTest::newRow("jpeg") << "--export-image"
                              << "full.jpg" << QStringList {"--dpi", "300"};
        QTest::newRow("gif") << "--export-image"
                             << "full.gif" << QStringList {"--dpi", "300"};
        QTest::newRow("bmp") << "--export-image"
                             << "full.bmp" << none;
        QTest::newRow("pdf") << "--export-pdf"
                             << "full.pdf" << none;
        QTest::newRow("svg") << "--export-svg"
                             << "full.svg" << none;
        QTest::newRow("print to pdf") << "--print-pdf"
                                      << "full-print.pdf" << none;
        QTest::newRow("workbook") << "--export-xlsx"
                                  << "full.xlsx" << none;
        QTest::newRow("json") << "--dump-json"
                              << "full.json" << none;
    }

    void fullDiskKeepsTheOldFile()
    {
        QFETCH(QString, mode);
        QFETCH(QString, name);
        QFETCH(QStringList, extra);
        const QString folder = m_dir.filePath(QStringLiteral("full-") + QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QLatin1Char('/') + name;
        const QByteArray old(3000, 'o');
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        // Room for the old file, not for the new one.
        const JLTest::ProgramRun run = JLTest::runOnFullDisk(QStringLiteral(JL_VIEWER_EXECUTABLE),
                                                             QStringList {mode, path} + extra + QStringList {m_project},
                                                             4096, 2, 512LL * 1024 * 1024);
        QVERIFY2(run.exitCode == 1, run.err.constData());
        QVERIFY2(run.err.startsWith("jackloom-viewer: ") && run.err.count('\n') == 1, run.err.constData());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList {name});
    }

    // A file written over keeps the permissions its owner gave it: a drawing
    // shared with the group stays shared, a private one stays private.
    void replacedFileKeepsItsPermissions_data()
    {
        QTest::addColumn<int>("permissions");
        QTest::newRow("shared with the group")
            << int(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup);
        QTest::newRow("private") << int(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void replacedFileKeepsItsPermissions()
    {
        QFETCH(int, permissions);
        const QString path =
            out(QStringLiteral("kept-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-')
                + QStringLiteral(".svg"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old");
        }
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions(permissions)));
        const Run result = run({QStringLiteral("--export-svg"), path, m_project});
        QVERIFY2(result.status == 0, qPrintable(result.errors));
        QVERIFY(QFileInfo(path).size() > 3);
        // The "user" flags say what this process may do, not what the file says.
        const QFileDevice::Permissions userFlags =
            QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
        QCOMPARE(int(QFileInfo(path).permissions() & ~userFlags), permissions);
    }

    // Devices are written into, never replaced; a FIFO nothing reads from
    // is an error, not a hang; "-" is standard output.
    void outputsThatAreNotFiles_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("standardOutputStart");
        const QString fifo = m_dir.filePath(QStringLiteral("nobody-reads"));
        ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
        for (const char *mode :
             {"--export-image", "--export-pdf", "--export-svg", "--print-pdf", "--export-xlsx", "--dump-json"}) {
            QTest::addRow("%s to /dev/null", mode) << mode << "/dev/null" << 0 << QByteArray();
            QTest::addRow("%s to a FIFO nobody reads", mode) << mode << fifo << 1 << QByteArray();
        }
        QTest::newRow("image to standard output") << "--export-image"
                                                  << "-" << 0 << QByteArray("\x89PNG");
        QTest::newRow("pdf to standard output") << "--export-pdf"
                                                << "-" << 0 << QByteArray("%PDF-");
        QTest::newRow("svg to standard output") << "--export-svg"
                                                << "-" << 0 << QByteArray("<?xml");
        QTest::newRow("print to standard output") << "--print-pdf"
                                                  << "-" << 0 << QByteArray("%PDF-");
        QTest::newRow("workbook to standard output") << "--export-xlsx"
                                                     << "-" << 0 << QByteArray("PK");
    }

    void outputsThatAreNotFiles()
    {
        QFETCH(QString, mode);
        QFETCH(QString, output);
        QFETCH(int, status);
        QFETCH(QByteArray, standardOutputStart);
        if (!QFileInfo::exists(output) && output != QLatin1String("-"))
            QSKIP("no such device here");
        const JLTest::ProgramRun run = JLTest::runLimitedProgram(QStringLiteral(JL_VIEWER_EXECUTABLE),
                                                                 {mode, output, m_project}, 5, 1024LL * 1024 * 1024);
        QVERIFY2(run.exitCode == status, run.err.constData());
        QVERIFY(run.out.startsWith(standardOutputStart));
        QVERIFY(!QFileInfo::exists(QDir::current().filePath(QStringLiteral("-"))));
        if (output != QLatin1String("-"))
            QVERIFY(!QFileInfo(output).isFile());
    }

    // A workbook is built in a folder of its own; folders that runs killed
    // before they could remove theirs are removed by the next export, and
    // those of runs still going are left alone.
    void abandonedWorkbookFoldersAreRemoved()
    {
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        QProcess ended;
        ended.start(QStringLiteral("true"));
        QVERIFY(ended.waitForStarted());
        const qint64 endedPid = ended.processId();
        QVERIFY(ended.waitForFinished());
        const QString abandoned = temp.filePath(QStringLiteral("jackloom-workbook-%1-abcdef").arg(endedPid));
        const QString running =
            temp.filePath(QStringLiteral("jackloom-workbook-%1-abcdef").arg(QCoreApplication::applicationPid()));
        for (const QString &folder : {abandoned, running}) {
            QVERIFY(QDir().mkpath(folder));
            QFile part(folder + QStringLiteral("/workbook.xlsx"));
            QVERIFY(part.open(QIODevice::WriteOnly));
            part.write("half a workbook");
        }
        QProcessEnvironment environment = JLTest::programEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), temp.path());
        const JLTest::ProgramRun run = JLTest::runProgram(
            QStringLiteral(JL_VIEWER_EXECUTABLE),
            {QStringLiteral("--export-xlsx"), out(QStringLiteral("cleaned.xlsx")), m_project}, environment);
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QVERIFY(!QFileInfo::exists(abandoned));
        QVERIFY(QFileInfo::exists(running));
        // Nothing of this run stays either.
        QCOMPARE(QDir(temp.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList {QFileInfo(running).fileName()});
    }

    // The program never writes over the project it reads, the settings file
    // or any project file, under whatever name: refused before reading.
    void protectedOutputs_data()
    {
        QTest::addColumn<QString>("output");
        const QString copy = m_dir.filePath(QStringLiteral("other.jlx"));
        QFile::copy(m_project, copy);
        const QString symbolic = m_dir.filePath(QStringLiteral("symbolic.png"));
        QFile::link(m_project, symbolic);
        const QString hard = m_dir.filePath(QStringLiteral("hard.png"));
        ::link(QFile::encodeName(m_project).constData(), QFile::encodeName(hard).constData());
        QTest::newRow("the project") << m_project;
        QTest::newRow("a symbolic link to it") << symbolic;
        QTest::newRow("a hard link to it") << hard;
        QTest::newRow("another project file") << copy;
    }

    void protectedOutputs()
    {
        QFETCH(QString, output);
        QFile project(m_project);
        QVERIFY(project.open(QIODevice::ReadOnly));
        const QByteArray before = project.readAll();
        project.close();
        QFile target(output);
        QVERIFY(target.open(QIODevice::ReadOnly));
        const QByteArray targetBefore = target.readAll();
        target.close();
        for (const char *mode :
             {"--export-image", "--export-pdf", "--export-svg", "--print-pdf", "--export-xlsx", "--dump-json"}) {
            const Run result = run({QLatin1String(mode), output, m_project});
            QVERIFY2(result.status == 2, qPrintable(QLatin1String(mode) + QLatin1Char(' ') + result.errors));
        }
        QVERIFY(project.open(QIODevice::ReadOnly));
        QCOMPARE(project.readAll(), before);
        QVERIFY(target.open(QIODevice::ReadOnly));
        QCOMPARE(target.readAll(), targetBefore);
    }

    // Only the image suffixes the export writes are accepted; any other is
    // a mistake in the command, found before the project is read.
    void imageSuffixes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("status");
        QTest::newRow("png") << "drawing.png" << 0;
        QTest::newRow("jpeg") << "drawing.jpeg" << 0;
        QTest::newRow("upper-case JPG") << "drawing.JPG" << 0;
        QTest::newRow("bmp") << "drawing.bmp" << 0;
        QTest::newRow("no suffix") << "drawing" << 2;
        QTest::newRow("unknown suffix") << "drawing.xyz" << 2;
        QTest::newRow("icon, once scaled to 256 px") << "drawing.ico" << 2;
        QTest::newRow("tiff, not offered") << "drawing.tiff" << 2;
    }

    void imageSuffixes()
    {
        QFETCH(QString, name);
        QFETCH(int, status);
        const QString path = out(name);
        QFile::remove(path);
        const Run result = run({QStringLiteral("--export-image"), path, m_project});
        QVERIFY2(result.status == status,
                 qPrintable(QStringLiteral("status %1: %2").arg(result.status).arg(result.errors)));
        QCOMPARE(QFile::exists(path), status == 0);
    }

    void outputFailures()
    {
        QFETCH(QString, mode);
        QFETCH(QString, name);
        const QString path = out(name);
        const Run result = run({mode, path, m_project});
        QVERIFY2(result.status == 1, qPrintable(QStringLiteral("status %1: %2").arg(result.status).arg(result.errors)));
        QVERIFY(result.errors.contains(QStringLiteral("jackloom-viewer: ")));
        QVERIFY(!QFile::exists(path));
    }

    void unreadableProject_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("name");
        QTest::newRow("image") << "--export-image"
                               << "x.png";
        QTest::newRow("PDF") << "--export-pdf"
                             << "x.pdf";
        QTest::newRow("SVG") << "--export-svg"
                             << "x.svg";
    }

    void unreadableProject()
    {
        QFETCH(QString, mode);
        QFETCH(QString, name);
        const QString path = out(name);
        const Run result = run({mode, path, m_dir.filePath(QStringLiteral("no such project.jlx"))});
        QCOMPARE(result.status, 1);
        QVERIFY(!result.errors.trimmed().isEmpty());
        QVERIFY(!QFile::exists(path));
    }

    // A project without patchbays gives nothing to draw: no image.
    void emptyProjectWritesNoImage()
    {
        const QString path = out(QStringLiteral("empty.png"));
        const Run result = run({QStringLiteral("--export-image"), path, m_emptyProject});
        QCOMPARE(result.status, 1);
        QVERIFY(!result.errors.trimmed().isEmpty());
        QVERIFY(!QFile::exists(path));
    }

    // Bad option values are usage errors: status 2, a message, no file.
    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("options");

        QTest::newRow("patchbays: not a number") << QStringList {QStringLiteral("--patchbays"), QStringLiteral("one")};
        QTest::newRow("patchbays: zero") << QStringList {QStringLiteral("--patchbays"), QStringLiteral("0")};
        QTest::newRow("patchbays: empty") << QStringList {QStringLiteral("--patchbays"), QString()};
        QTest::newRow("patchbays: empty item") << QStringList {QStringLiteral("--patchbays"), QStringLiteral("1,,2")};
        QTest::newRow("patchbays: beyond the project")
            << QStringList {QStringLiteral("--patchbays"), QStringLiteral("1,3")};
        QTest::newRow("dpi: not a number") << QStringList {QStringLiteral("--dpi"), QStringLiteral("fine")};
        QTest::newRow("dpi: zero") << QStringList {QStringLiteral("--dpi"), QStringLiteral("0")};
        QTest::newRow("dpi: negative") << QStringList {QStringLiteral("--dpi"), QStringLiteral("-96")};
        QTest::newRow("dpi: too high") << QStringList {QStringLiteral("--dpi"), QStringLiteral("100000")};
        QTest::newRow("dpi: not a number at all") << QStringList {QStringLiteral("--dpi"), QStringLiteral("nan")};
        QTest::newRow("dpi: infinite") << QStringList {QStringLiteral("--dpi"), QStringLiteral("inf")};
    }

    void usageErrors()
    {
        QFETCH(QStringList, options);
        const QString path = out(QStringLiteral("usage.png"));
        const Run result =
            run(QStringList {QStringLiteral("--export-image"), path} + options + QStringList {m_project});
        QVERIFY2(result.status == 2, qPrintable(QStringLiteral("status %1: %2").arg(result.status).arg(result.errors)));
        QVERIFY(result.errors.contains(QStringLiteral("jackloom-viewer: ")));
        QVERIFY(!QFile::exists(path));
    }

    // A drawing far beyond the SVG export's bound is refused from what the
    // project holds, before anything is drawn: counting it by drawing every
    // one of its long labels would take many times the processor time the
    // run is given here. The older file stays as it was.
    void svgRefusedBeforeDrawing()
    {
        // 24 patchbays of 245 label cells of 4 000 characters: some 24
        // million drawn characters, well past the bound once written.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString project = JLTest::writeProjectFile(dir, QStringLiteral("Long labels.jlx"),
                                                         JLLargeProjectGenerator::generate(24, false, 4000));
        QVERIFY(!project.isEmpty());
        const QString path = dir.filePath(QStringLiteral("drawing.svg"));
        const QByteArray old("<svg>older drawing</svg>");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        const JLTest::ProgramRun run =
            JLTest::runLimitedProgram(QStringLiteral(JL_VIEWER_EXECUTABLE),
                                      {QStringLiteral("--export-svg"), path, project}, 4, 1024LL * 1024 * 1024);
        QVERIFY2(run.exitCode > 0, run.err.constData());
        QVERIFY2(run.err.contains("The SVG drawing would hold up to "), run.err.constData());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
    }

    // On a German desktop the workbook keeps the point in the numbers its
    // format fixes (page margins, font sizes): "0.7", never "0,7". The
    // German locale is made for the test with localedef, so the machine
    // needs none installed.
    void workbookNumbersOnGermanDesktop()
    {
        const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
        if (localedef.isEmpty() || !QFileInfo::exists(QStringLiteral("/usr/share/i18n/locales/de_DE")))
            QSKIP("localedef and the de_DE locale source (package locales) make the German desktop");
        const QString locales = m_dir.filePath(QStringLiteral("locales"));
        QVERIFY(QDir().mkpath(locales));
        QProcess make;
        make.start(localedef,
                   {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                    locales + QStringLiteral("/de_DE.UTF-8")});
        QVERIFY(make.waitForFinished(120000));
        QVERIFY2(QFileInfo::exists(locales + QStringLiteral("/de_DE.UTF-8/LC_NUMERIC")), make.readAllStandardError());

        QProcessEnvironment german = JLTest::programEnvironment();
        german.insert(QStringLiteral("LOCPATH"), locales);
        german.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
        german.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
        const QString path = out(QStringLiteral("german.xlsx"));
        const JLTest::ProgramRun run = JLTest::runProgram(QStringLiteral(JL_VIEWER_EXECUTABLE),
                                                          {QStringLiteral("--export-xlsx"), path, m_project}, german);
        QVERIFY2(run.exitCode == 0, run.err.constData());

        // Every XML part of the workbook, as its own zip reader sees it.
        QProcess python;
        python.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import sys, zipfile\n"
                                     "z = zipfile.ZipFile(sys.argv[1])\n"
                                     "print(''.join(z.read(n).decode() for n in z.namelist() if n.endswith('.xml')))"),
                      path});
        QVERIFY(python.waitForFinished(60000));
        QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
        const QString xml = QString::fromUtf8(python.readAllStandardOutput());
        QVERIFY2(xml.contains(QStringLiteral("left=\"0.7\"")), qPrintable(xml.left(400)));
        const QRegularExpressionMatch comma = QRegularExpression(QStringLiteral("=\"-?\\d+,\\d+\"")).match(xml);
        QVERIFY2(!comma.hasMatch(), qPrintable(comma.captured()));
    }
};

QTEST_MAIN(TestExportCommandLine)
#include "tst_exportcommandline.moc"
