// Printer calibration, measured on what comes out: the calibration page of
// jackloom-viewer --print-calibration rasterised by poppler at 1200 dpi, its
// square 100 mm between line centres and 20 mm from the paper's corner; the
// correction --scale-x, --scale-y and --offset give a --print-pdf job,
// measured on a label strip; the print job's correction in every mode, with
// and without a printer's margins; the correction worked out from measurements
// and its bounds; and the store of corrections in calibration.ini, read
// back as written and refusing entries it did not write.

#include "JLProcessTestSupport.h"
#include "JLRenderTestSupport.h"
#include "JLTestSupport.h"

#include "JLCalibrationPage.h"
#include "JLCalibrationStore.h"
#include "JLPrintCorrection.h"
#include "JLPrintJob.h"
#include "JLPrintSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <cmath>

namespace {

constexpr int kDotsPerInch = 1200;
constexpr double kMmPerPixel = 25.4 / kDotsPerInch;

// A Bantam panel of the given rows of 10 mm sockets under a 10 mm strip.
QString panel(int rows, int holes, const QString &name)
{
    return JLTest::panel(QStringLiteral("Bantam"), rows, holes, 2, QStringLiteral("PatchName=\"%1\"").arg(name));
}

// Pixels darker than this are ink: the square's black line, or a strip's
// grey frame (#a9a9a9) at least half covering the pixel.
constexpr int kInk = 212;

// The centre of the dark pixels along a line of the image, weighted by
// their darkness, between from and to (in pixels along the line); -1 when
// there are none. at(i) gives the grey of the line's pixel i.
template <typename At> double inkCentre(int from, int to, At at)
{
    double sum = 0;
    double weight = 0;
    for (int i = std::max(from, 0); i < to; ++i) {
        const int grey = at(i);
        if (grey >= kInk)
            continue;
        sum += i * double(255 - grey);
        weight += 255 - grey;
    }
    // The centre of pixel i is at i + 0.5.
    return weight > 0 ? sum / weight + 0.5 : -1;
}

int pixel(double mm)
{
    return int(std::lround(mm / kMmPerPixel));
}

// The square of a calibration page as drawn: its line centres in mm from
// the paper's corner.
struct Square
{
    double left = -1;
    double right = -1;
    double top = -1;
    double bottom = -1;
};

// Finds each of the square's lines within 3 mm of where it belongs, along
// a row and a column of the page (one pixel high, one pixel wide, from the
// paper's edge) 52.5 mm into the square, where no ruler tick and no text
// lies.
Square measureSquare(const QImage &row, const QImage &column)
{
    const double corner = JLPrintCorrection::kCornerMm;
    const double side = JLPrintCorrection::kSquareMm;
    auto across = [&row](int x) { return x < row.width() ? int(row.constScanLine(0)[x]) : 255; };
    auto down = [&column](int y) { return y < column.height() ? int(column.constScanLine(y)[0]) : 255; };
    auto find = [](double mm, auto at) {
        const double centre = inkCentre(pixel(mm - 3), pixel(mm + 3), at);
        return centre < 0 ? -1 : centre * kMmPerPixel;
    };
    Square square;
    square.left = find(corner, across);
    square.right = find(corner + side, across);
    square.top = find(corner, down);
    square.bottom = find(corner + side, down);
    return square;
}

QString describe(const Square &s)
{
    return QStringLiteral("left %1, right %2, top %3, bottom %4 mm: %5 x %6 mm")
        .arg(s.left, 0, 'f', 3)
        .arg(s.right, 0, 'f', 3)
        .arg(s.top, 0, 'f', 3)
        .arg(s.bottom, 0, 'f', 3)
        .arg(s.right - s.left, 0, 'f', 3)
        .arg(s.bottom - s.top, 0, 'f', 3);
}

// The ink of a page in mm from its corner.
QRectF inkMm(const QImage &page, double mmPerPixel = kMmPerPixel)
{
    const QRect ink = JLTest::inkBounds(page, kInk);
    if (ink.isEmpty())
        return QRectF();
    return QRectF(ink.left() * mmPerPixel, ink.top() * mmPerPixel, ink.width() * mmPerPixel, ink.height() * mmPerPixel);
}

QString describe(const QRectF &mm)
{
    return QStringLiteral("%1 x %2 mm at %3, %4 mm")
        .arg(mm.width(), 0, 'f', 3)
        .arg(mm.height(), 0, 'f', 3)
        .arg(mm.left(), 0, 'f', 3)
        .arg(mm.top(), 0, 'f', 3);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qWarning("cannot write %s", qPrintable(path));
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One entry of calibration.ini as the store writes it, with the values as
// given.
QByteArray entry(int index, const QByteArray &name, const QByteArray &scaleX, const QByteArray &scaleY = "1",
                 const QByteArray &offsetX = "0", const QByteArray &offsetY = "0")
{
    const QByteArray i = QByteArray::number(index);
    return i + "\\Name=" + name + "\n" + i + "\\ScaleX=" + scaleX + "\n" + i + "\\ScaleY=" + scaleY + "\n" + i
        + "\\OffsetXMm=" + offsetX + "\n" + i + "\\OffsetYMm=" + offsetY + "\n";
}

} // namespace

class TestPrintCalibration : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<JLApplicationContext> m_context;
    std::unique_ptr<JLJackloomProject> m_model;
    // 1 Desk: 2 rows of 8 (80 mm), 2 FX: 1 row of 4 (40 mm).
    QString m_project;
    QString m_pdftoppm;
    QString m_pdftotext;

    QString out(const QString &name) const { return m_dir.filePath(QStringLiteral("out/") + name); }

    JLTest::ProgramRun run(const QStringList &arguments)
    {
        return JLTest::runProgram(QStringLiteral(JL_VIEWER_EXECUTABLE), arguments);
    }

    // The top-left widthMm × heightMm of a PDF's first page in grey at
    // 1200 dpi.
    QImage raster(const QString &file, double widthMm, double heightMm)
    {
        return raster(file, QRect(0, 0, pixel(widthMm), pixel(heightMm)));
    }

    // The pixels of area of a PDF's first page in grey at 1200 dpi.
    QImage raster(const QString &file, const QRect &area)
    {
        const QString prefix = file + QStringLiteral("-raster");
        QProcess process;
        process.start(m_pdftoppm,
                      {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(kDotsPerInch),
                       QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                       QStringLiteral("-x"), QString::number(area.x()), QStringLiteral("-y"), QString::number(area.y()),
                       QStringLiteral("-W"), QString::number(area.width()), QStringLiteral("-H"),
                       QString::number(area.height()), QStringLiteral("-singlefile"), file, prefix});
        if (!process.waitForFinished(120000) || process.exitCode() != 0)
            return QImage();
        const QImage image = QImage(prefix + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
        QFile::remove(prefix + QStringLiteral(".pgm"));
        return image;
    }

    QString pdfText(const QString &file)
    {
        QProcess process;
        process.start(m_pdftotext, {file, QStringLiteral("-")});
        if (!process.waitForFinished(60000))
            return QString();
        return QString::fromUtf8(process.readAllStandardOutput()).simplified();
    }

    // The ink of the FX strip printed alone by a label job, with options.
    QRectF stripInk(const QString &name, const QStringList &options, QString *errors)
    {
        const QString path = out(name);
        const JLTest::ProgramRun result =
            run(QStringList {QStringLiteral("--print-pdf"), path, QStringLiteral("--mode"), QStringLiteral("label"),
                             QStringLiteral("--patchbays"), QStringLiteral("2"), QStringLiteral("--portrait")}
                + options + QStringList {m_project});
        *errors = QString::fromLocal8Bit(result.err);
        if (result.exitCode != 0)
            return QRectF();
        // A portrait A4 page: the strip is centred across its 297 mm, and
        // the corrections below keep it between 120 and 200 mm.
        constexpr double kFromMm = 120;
        const QRectF ink = inkMm(raster(path, QRect(0, pixel(kFromMm), pixel(80), pixel(80))));
        return ink.isEmpty() ? ink : ink.translated(0, kFromMm);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        JLTest::isolateUserFolders(m_dir);
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("out"))));
        const QString xml = JLTest::projectXml(QStringLiteral("3.0"),
                                               panel(2, 8, QStringLiteral("Desk")) + panel(1, 4, QStringLiteral("FX")));
        m_project = JLTest::writeProjectFile(m_dir, QStringLiteral("project.jlx"), xml.toUtf8());
        QVERIFY(!m_project.isEmpty());
        m_context = JLTest::makeContext();
        m_model = JLTest::projectFromXml(*m_context, xml);
        QVERIFY(m_model);
        m_pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        m_pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (m_pdftoppm.isEmpty() || m_pdftotext.isEmpty())
            QSKIP("poppler's pdftoppm and pdftotext are needed to read the pages back");
    }

    // --- the calibration page ---

    // The square measures 100 mm between line centres with its corner 20 mm
    // from the paper's edges, on the paper and in the orientation asked
    // for, and the page says what to measure.
    void calibrationPage_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QSizeF>("pagePoints");

        QTest::newRow("default: A4 portrait") << QStringList() << QSizeF(595.28, 841.89);
        QTest::newRow("A4 landscape") << QStringList {"--landscape"} << QSizeF(841.89, 595.28);
        QTest::newRow("Letter portrait") << QStringList {"--paper", "Letter / ANSI A", "--portrait"}
                                         << QSizeF(612, 792);
    }

    void calibrationPage()
    {
        QFETCH(QStringList, options);
        QFETCH(QSizeF, pagePoints);
        const QString path =
            out(QStringLiteral("calibration-%1.pdf").arg(QTest::currentDataTag()).remove(QLatin1Char(' ')));
        const JLTest::ProgramRun result = run(QStringList {QStringLiteral("--print-calibration"), path} + options);
        QVERIFY2(result.exitCode == 0, result.err.constData());
        QVERIFY(result.err.isEmpty());

        const QList<QSizeF> pages = JLTest::pdfPageSizes(path);
        QCOMPARE(pages.size(), 1);
        QVERIFY2(qAbs(pages.first().width() - pagePoints.width()) < 1
                     && qAbs(pages.first().height() - pagePoints.height()) < 1,
                 qPrintable(QStringLiteral("%1 x %2 pt").arg(pages.first().width()).arg(pages.first().height())));

        // One row and one column of pixels through the square, at 1200 dpi.
        const int through = pixel(72.5);
        const QImage row = raster(path, QRect(0, through, pixel(130), 1));
        const QImage column = raster(path, QRect(through, 0, 1, pixel(130)));
        QVERIFY(!row.isNull() && !column.isNull());
        const Square square = measureSquare(row, column);
        const QString measured = describe(square);
        QVERIFY2(qAbs(square.right - square.left - 100) <= 0.1, qPrintable(measured));
        QVERIFY2(qAbs(square.bottom - square.top - 100) <= 0.1, qPrintable(measured));
        QVERIFY2(qAbs(square.left - 20) <= 0.1 && qAbs(square.top - 20) <= 0.1, qPrintable(measured));
        // The pen is a tenth of a millimetre: 4.7 pixels at 1200 dpi.
        int dark = 0;
        for (int x = pixel(17); x < pixel(23); ++x)
            dark += row.constScanLine(0)[x] < 128 ? 1 : 0;
        QVERIFY2(dark >= 4 && dark <= 6, qPrintable(QString::number(dark)));

        // The rulers' marks and the instructions are there as text.
        const QString text = pdfText(path);
        for (const char *expected :
             {"Printer calibration page", "100", "50", "measure", "W", "H", "L", "T", "Calibrate..."})
            QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(text));
    }

    // Exit 2 without a file for what the page cannot be made with.
    void calibrationUsageErrors_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("mentions");

        using L = QStringList;
        QTest::newRow("a project") << L {m_project} << "takes no PROJECT";
        QTest::newRow("unknown paper") << L {"--paper", "A11"} << "A11";
        QTest::newRow("paper too small") << L {"--paper", "A6"} << "at least 140 x 160 mm";
        QTest::newRow("A5 landscape too low") << L {"--paper", "A5", "--landscape"} << "A5 landscape";
        QTest::newRow("portrait and landscape") << L {"--portrait", "--landscape"} << "--portrait";
        QTest::newRow("a print mode") << L {"--mode", "label"} << "--mode goes with --print-pdf.";
        QTest::newRow("a correction") << L {"--scale-x", "101"} << "--scale-x goes with --print-pdf.";
        QTest::newRow("a drawing switch") << L {"--no-borders"} << "--no-borders goes with";
    }

    void calibrationUsageErrors()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, mentions);
        const QString path = out(QStringLiteral("calibration-usage.pdf"));
        const JLTest::ProgramRun result = run(QStringList {QStringLiteral("--print-calibration"), path} + options);
        QCOMPARE(result.exitCode, 2);
        const QString errors = QString::fromLocal8Bit(result.err);
        QVERIFY2(errors.startsWith(QStringLiteral("jackloom-viewer: ")) && errors.contains(mentions),
                 qPrintable(errors));
        QVERIFY(!QFile::exists(path));
    }

    // Exit 1 when the file cannot be written; an older file stays whole
    // and no temporary file is left beside it.
    void calibrationPageNotWritten()
    {
        const JLTest::ProgramRun missing =
            run({QStringLiteral("--print-calibration"), m_dir.filePath(QStringLiteral("nowhere/page.pdf"))});
        QCOMPARE(missing.exitCode, 1);
        QVERIFY2(missing.err.startsWith("jackloom-viewer: Could not write "), missing.err.constData());

        const QString folder = m_dir.filePath(QStringLiteral("full"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/page.pdf");
        const QByteArray old(3000, 'o');
        writeFile(path, old);
        // Room for the old file, not for the page.
        const JLTest::ProgramRun full =
            JLTest::runOnFullDisk(QStringLiteral(JL_VIEWER_EXECUTABLE), {QStringLiteral("--print-calibration"), path},
                                  4096, 20, 512LL * 1024 * 1024);
        QVERIFY2(full.exitCode == 1, full.err.constData());
        QVERIFY2(full.err.startsWith("jackloom-viewer: ") && full.err.count('\n') == 1, full.err.constData());
        QCOMPARE(readFile(path), old);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("page.pdf")});
    }

    // --- a correction for one --print-pdf job ---

    // The 40 mm strip of a label job, drawn from the paper's left edge and
    // centred across it: the correction scales it from the paper's corner
    // and then moves it.
    void printPdfCorrection_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<double>("scaleX");
        QTest::addColumn<double>("scaleY");
        QTest::addColumn<QPointF>("offset");

        using L = QStringList;
        QTest::newRow("101 % by 99 %") << L {"--scale-x", "101", "--scale-y", "99"} << 1.01 << 0.99 << QPointF();
        QTest::newRow("percent signs") << L {"--scale-x", "101%", "--scale-y", "99%"} << 1.01 << 0.99 << QPointF();
        QTest::newRow("offset alone") << L {"--offset", "2.5,4"} << 1.0 << 1.0 << QPointF(2.5, 4);
        QTest::newRow("scale, then offset")
            << L {"--scale-x", "110", "--scale-y", "90", "--offset", "3,-0"} << 1.1 << 0.9 << QPointF(3, 0);
        QTest::newRow("offset of exactly 20 mm") << L {"--offset", "20,20"} << 1.0 << 1.0 << QPointF(20, 20);
    }

    void printPdfCorrection()
    {
        QFETCH(QStringList, options);
        QFETCH(double, scaleX);
        QFETCH(double, scaleY);
        QFETCH(QPointF, offset);

        QString errors;
        const QRectF plain = stripInk(QStringLiteral("strip-plain.pdf"), {}, &errors);
        QVERIFY2(!plain.isEmpty(), qPrintable(errors));
        // Uncorrected, the strip is 40 mm from the left edge.
        QVERIFY2(qAbs(plain.right() - 40) <= 0.1 && plain.left() <= 0.1, qPrintable(describe(plain)));

        const QRectF corrected = stripInk(QStringLiteral("strip-corrected.pdf"), options, &errors);
        QVERIFY2(!corrected.isEmpty(), qPrintable(errors));
        const QString measured = describe(plain) + QStringLiteral(" became ") + describe(corrected);
        // (x, y) went to (x·sx + ox, y·sy + oy), every edge of the ink with it.
        QVERIFY2(qAbs(corrected.left() - (plain.left() * scaleX + offset.x())) <= 0.1, qPrintable(measured));
        QVERIFY2(qAbs(corrected.right() - (plain.right() * scaleX + offset.x())) <= 0.1, qPrintable(measured));
        QVERIFY2(qAbs(corrected.top() - (plain.top() * scaleY + offset.y())) <= 0.1, qPrintable(measured));
        QVERIFY2(qAbs(corrected.height() - plain.height() * scaleY) <= 0.1, qPrintable(measured));
        QVERIFY2(qAbs(corrected.width() - 40 * scaleX) <= 0.1, qPrintable(measured));
    }

    // The one print job corrects every page of every mode the same way,
    // from the paper's corner, whether the device's painter starts there
    // (full-page mode: label printers) or at the corner of a printer's
    // printable area: the ink of the first page, corrected, lies where the
    // formula sends the uncorrected ink.
    void everyModeCorrected_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("patchbays");
        QTest::addColumn<double>("printerMarginMm"); // 0: a PDF page's none

        using S = JLPrintSettings;
        QTest::newRow("all patchbays") << int(S::AllPatchbays) << QList<int> {0, 1} << 0.0;
        QTest::newRow("single patchbay") << int(S::SinglePatchbay) << QList<int> {0} << 0.0;
        QTest::newRow("label printer") << int(S::LabelPrinter) << QList<int> {1} << 0.0;
        QTest::newRow("overview") << int(S::Overview) << QList<int> {0, 1} << 0.0;
        QTest::newRow("a printer's margins") << int(S::AllPatchbays) << QList<int> {0, 1} << 12.0;
        QTest::newRow("label printer, a printer's margins") << int(S::LabelPrinter) << QList<int> {1} << 12.0;
    }

    void everyModeCorrected()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, patchbays);
        QFETCH(double, printerMarginMm);

        JLPrintSettings settings(JLDrawOptions::mainWindowDefaults(), int(m_model->patchbays().size()));
        settings.setMode(JLPrintSettings::Mode(mode));
        settings.setChecked(JLPrintSettings::SamePage, false);
        settings.setCheckedPatchbays(patchbays);
        const QMarginsF margins(printerMarginMm, printerMarginMm, printerMarginMm, printerMarginMm);
        const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Landscape, margins, QPageLayout::Millimeter);
        const JLPrintCorrection correction = *JLPrintCorrection::make(1.02, 0.97, 3, 2, nullptr);

        // At 300 dpi a whole page stays within the image reader's limit.
        constexpr int dpi = 300;
        QRectF ink[2];
        for (int corrected = 0; corrected < 2; ++corrected) {
            const QString file = out(QStringLiteral("mode-%1.pdf").arg(corrected));
            JLPrintJob job(m_context.get(), *m_model, settings);
            if (corrected)
                job.setCorrection(correction);
            QCOMPARE(job.writePdf(file, QString(), &layout, 0, 0), JLPrintJob::Outcome::Done);
            const QList<QImage> pages = JLTest::pdfPages(file, dpi);
            QVERIFY(!pages.isEmpty());
            ink[corrected] = inkMm(pages.first(), 25.4 / dpi);
            QVERIFY(!ink[corrected].isEmpty());
        }
        const QString measured = describe(ink[0]) + QStringLiteral(" became ") + describe(ink[1]);
        const QPointF topLeft = correction.map(ink[0].topLeft());
        const QPointF bottomRight = correction.map(ink[0].bottomRight());
        // Two pixels at 300 dpi.
        constexpr double tolerance = 0.17;
        QVERIFY2(qAbs(ink[1].left() - topLeft.x()) <= tolerance && qAbs(ink[1].top() - topLeft.y()) <= tolerance,
                 qPrintable(measured));
        QVERIFY2(qAbs(ink[1].right() - bottomRight.x()) <= tolerance
                     && qAbs(ink[1].bottom() - bottomRight.y()) <= tolerance,
                 qPrintable(measured));
    }

    // Values out of a printer's bounds are usage errors: exit 2, no file.
    void printPdfCorrectionUsageErrors_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("mentions");

        using L = QStringList;
        QTest::newRow("scale below 90 %") << L {"--scale-x", "89.9"} << "--scale-x takes a percentage from 90 to 110";
        QTest::newRow("scale above 110 %") << L {"--scale-y", "110.1"} << "--scale-y takes a percentage from 90 to 110";
        QTest::newRow("scale not a number") << L {"--scale-x", "wide"} << "--scale-x";
        QTest::newRow("scale nan") << L {"--scale-x", "nan"} << "--scale-x";
        QTest::newRow("offset beyond 20 mm") << L {"--offset", "20.1,0"} << "--offset takes two millimetre values";
        QTest::newRow("offset beyond -20 mm") << L {"--offset", "0,-21"} << "--offset";
        QTest::newRow("offset of one value") << L {"--offset", "1"} << "--offset";
        QTest::newRow("offset of three values") << L {"--offset", "1,2,3"} << "--offset";
        QTest::newRow("offset inf") << L {"--offset", "inf,0"} << "--offset";
    }

    void printPdfCorrectionUsageErrors()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, mentions);
        const QString path = out(QStringLiteral("correction-usage.pdf"));
        const JLTest::ProgramRun result =
            run(QStringList {QStringLiteral("--print-pdf"), path} + options + QStringList {m_project});
        QCOMPARE(result.exitCode, 2);
        const QString errors = QString::fromLocal8Bit(result.err);
        QVERIFY2(errors.startsWith(QStringLiteral("jackloom-viewer: ")) && errors.contains(mentions),
                 qPrintable(errors));
        QVERIFY(!QFile::exists(path));
    }

    // --- the correction from measurements ---

    void fromMeasurements_data()
    {
        QTest::addColumn<QList<double>>("measured"); // W, H, L, T
        QTest::addColumn<QList<double>>("expected"); // sx, sy, ox, oy; empty: refused
        QTest::addColumn<QString>("why");

        using D = QList<double>;
        QTest::newRow("true to scale") << D {100, 100, 20, 20} << D {1, 1, 0, 0} << QString();
        // sx = 100 / 99.6, ox = 20 − 20.3·sx.
        QTest::newRow("office printer") << D {99.6, 100.2, 20.3, 19.5}
                                        << D {100 / 99.6, 100 / 100.2, 20 - 20.3 * 100 / 99.6, 20 - 19.5 * 100 / 100.2}
                                        << QString();
        QTest::newRow("label printer offset") << D {100, 100, 24.5, 17} << D {1, 1, -4.5, 3} << QString();
        QTest::newRow("scale near 90 %") << D {111.1, 100, 20, 20} << D {100 / 111.1, 1, 20 - 20 * 100 / 111.1, 0}
                                         << QString();
        QTest::newRow("width makes the scale 125 %") << D {80, 100, 20, 20} << D {} << "125.0 %";
        QTest::newRow("height makes the scale 80 %") << D {100, 125, 20, 20} << D {} << "between 90 % and 110 %";
        QTest::newRow("no width") << D {0, 100, 20, 20} << D {} << "more than 0 mm";
        QTest::newRow("width not a number") << D {qQNaN(), 100, 20, 20} << D {} << "more than 0 mm";
        QTest::newRow("offsets of exactly 20 mm either way") << D {100, 100, 0, 40} << D {1, 1, 20, -20} << QString();
        QTest::newRow("corner 45 mm from the left") << D {100, 100, 45, 20} << D {} << "within 20 mm";
        QTest::newRow("corner at the top edge") << D {100, 100, 20, -0.5} << D {} << "top edge";
        QTest::newRow("distance not a number") << D {100, 100, qQNaN(), 20} << D {} << "offset";
    }

    void fromMeasurements()
    {
        QFETCH(QList<double>, measured);
        QFETCH(QList<double>, expected);
        QFETCH(QString, why);
        QString error;
        const std::optional<JLPrintCorrection> correction =
            JLPrintCorrection::fromMeasurements(measured[0], measured[1], measured[2], measured[3], &error);
        QCOMPARE(correction.has_value(), !expected.isEmpty());
        if (!correction) {
            QVERIFY2(error.contains(why), qPrintable(error));
            return;
        }
        QVERIFY(qAbs(correction->scaleX() - expected[0]) < 1e-9);
        QVERIFY(qAbs(correction->scaleY() - expected[1]) < 1e-9);
        QVERIFY(qAbs(correction->offsetXMm() - expected[2]) < 1e-9);
        QVERIFY(qAbs(correction->offsetYMm() - expected[3]) < 1e-9);
        // The corner the printer put at (L, T) comes out where it belongs
        // once the printer moves the corrected drawing the same way:
        // drawing at 20 mm lands at (L, T), so the printer maps p to
        // p·W/100 + (L − 20·W/100).
        const QPointF drawn = correction->map(QPointF(20, 20));
        const double printedX = drawn.x() * measured[0] / 100 + (measured[2] - 20 * measured[0] / 100);
        const double printedY = drawn.y() * measured[1] / 100 + (measured[3] - 20 * measured[1] / 100);
        QVERIFY2(qAbs(printedX - 20) < 1e-9 && qAbs(printedY - 20) < 1e-9,
                 qPrintable(QStringLiteral("%1, %2").arg(printedX).arg(printedY)));
    }

    void summary()
    {
        const std::optional<JLPrintCorrection> correction = JLPrintCorrection::make(1.004, 0.998, 0.5, -0.3, nullptr);
        QVERIFY(correction);
        QCOMPARE(correction->summary(), QStringLiteral("Calibrated: X 100.4 %, Y 99.8 %, offset 0.5, -0.3 mm"));
        QCOMPARE(JLPrintCorrection::make(1, 1, -0.01, 0, nullptr)->summary(),
                 QStringLiteral("Calibrated: X 100.0 %, Y 100.0 %, offset 0.0, 0.0 mm"));
    }

    // --- calibration.ini ---

    // In the user's configuration folder, which the tests point into their
    // own folder; a correction stored is read back as it was, under any
    // printer name, the name percent-encoded in the file; storing again
    // replaces it, and a reset forgets only that printer's.
    void storeRoundTrip()
    {
        const QString path = JLCalibrationStore::defaultPath();
        QVERIFY2(path.startsWith(m_dir.filePath(QStringLiteral("config/"))), qPrintable(path));
        QVERIFY(path.endsWith(QStringLiteral("/calibration.ini")));
        QFile::remove(path);

        const JLCalibrationStore store;
        const QString office = QStringLiteral("Büro / Etage 2 [A3]");
        const QString label = QStringLiteral("LabelWriter_450");
        const JLPrintCorrection first = *JLPrintCorrection::make(1.004, 0.998, 0.5, -0.3, nullptr);
        const JLPrintCorrection second = *JLPrintCorrection::make(0.95, 1.05, -12.25, 19.5, nullptr);
        QString error;
        QVERIFY2(store.setCorrection(office, first, &error), qPrintable(error));
        QVERIFY2(store.setCorrection(label, second, &error), qPrintable(error));
        QVERIFY(store.correction(office) == first);
        QVERIFY(store.correction(label) == second);
        QVERIFY(!store.correction(QStringLiteral("Other")).has_value());

        const QByteArray text = readFile(path);
        QVERIFY2(text.contains("Name=B%C3%BCro%20%2F%20Etage%202%20%5BA3%5D"), text.constData());
        QVERIFY2(!text.contains("Büro"), text.constData());

        // New measurements replace the old correction.
        QVERIFY(store.setCorrection(office, second, &error));
        QVERIFY(store.correction(office) == second);
        QCOMPARE(store.corrections().size(), 2);

        QVERIFY(store.reset(office, &error));
        QVERIFY(!store.correction(office).has_value());
        QVERIFY(store.correction(label) == second);
    }

    // A correction belongs to the paper as fed: one measured in landscape
    // is kept beside the portrait one and applies to landscape jobs only;
    // an entry of a file written before orientations were kept is portrait,
    // the calibration page's default; the bound counts entries, each
    // orientation of a printer one.
    void storeKeepsOrientations()
    {
        const QString path = m_dir.filePath(QStringLiteral("orientations.ini"));
        writeFile(path, "[Printers]\nsize=1\n" + entry(1, "Old", "1.01"));
        const JLCalibrationStore store(path);
        QVERIFY(store.correction(QStringLiteral("Old"), QPageLayout::Portrait).has_value());
        QVERIFY(!store.correction(QStringLiteral("Old"), QPageLayout::Landscape).has_value());

        const JLPrintCorrection portrait = *JLPrintCorrection::make(1.004, 0.998, 0.5, -0.3, nullptr);
        const JLPrintCorrection landscape = *JLPrintCorrection::make(0.998, 1.004, -0.3, 0.5, nullptr);
        QString error;
        QVERIFY2(store.setCorrection(QStringLiteral("Tape"), portrait, &error, QPageLayout::Portrait),
                 qPrintable(error));
        QVERIFY2(store.setCorrection(QStringLiteral("Tape"), landscape, &error, QPageLayout::Landscape),
                 qPrintable(error));
        QVERIFY(store.correction(QStringLiteral("Tape"), QPageLayout::Portrait) == portrait);
        QVERIFY(store.correction(QStringLiteral("Tape"), QPageLayout::Landscape) == landscape);
        QCOMPARE(store.corrections().size(), 3);
        // Written back, the old entry still has no orientation.
        const QByteArray text = readFile(path);
        QCOMPARE(text.count("Orientation="), 1);
        QVERIFY2(text.contains("Orientation=Landscape"), text.constData());

        // A reset forgets both.
        QVERIFY(store.reset(QStringLiteral("Tape"), &error));
        QVERIFY(!store.correction(QStringLiteral("Tape"), QPageLayout::Portrait).has_value());
        QVERIFY(!store.correction(QStringLiteral("Tape"), QPageLayout::Landscape).has_value());

        // The bound counts entries: a full store takes no printer's second
        // orientation.
        QByteArray full = "[Printers]\nsize=" + QByteArray::number(JLCalibrationStore::kMaxEntries) + "\n";
        for (int i = 1; i <= JLCalibrationStore::kMaxEntries; ++i)
            full += entry(i, "P" + QByteArray::number(i), "1");
        writeFile(path, full);
        QCOMPARE(store.corrections().size(), JLCalibrationStore::kMaxEntries);
        QVERIFY(!store.setCorrection(QStringLiteral("P1"), portrait, &error, QPageLayout::Landscape));
        QVERIFY2(error.contains(QString::number(JLCalibrationStore::kMaxEntries)), qPrintable(error));
        QVERIFY(store.setCorrection(QStringLiteral("P1"), portrait, &error, QPageLayout::Portrait));
    }

    // What the store did not write is ignored, entry by entry, and the rest
    // of the file is still read.
    void storeRefusesBadEntries_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("read");

        const QByteArray good = entry(1, "Good", "1.01", "0.99", "0.5", "-0.5");
        auto file = [&good](int size, const QByteArray &bad) {
            return "[Printers]\nsize=" + QByteArray::number(size) + "\n" + good + bad;
        };
        using L = QStringList;
        QTest::newRow("a good entry") << file(1, "") << L {"Good"};
        QTest::newRow("scale above 110 %") << file(2, entry(2, "Bad", "1.2")) << L {"Good"};
        QTest::newRow("scale below 90 %") << file(2, entry(2, "Bad", "1", "0.5")) << L {"Good"};
        QTest::newRow("offset beyond 20 mm") << file(2, entry(2, "Bad", "1", "1", "25")) << L {"Good"};
        QTest::newRow("offset beyond -20 mm") << file(2, entry(2, "Bad", "1", "1", "0", "-20.5")) << L {"Good"};
        QTest::newRow("offsets of exactly 20 mm are kept")
            << file(2, entry(2, "Edge", "1", "1", "20", "-20")) << L {"Edge", "Good"};
        QTest::newRow("not a number") << file(2, entry(2, "Bad", "wide")) << L {"Good"};
        QTest::newRow("nan") << file(2, entry(2, "Bad", "nan")) << L {"Good"};
        QTest::newRow("infinite offset") << file(2, entry(2, "Bad", "1", "1", "inf")) << L {"Good"};
        QTest::newRow("a list for a number") << file(2, entry(2, "Bad", "1, 2")) << L {"Good"};
        QTest::newRow("a value missing") << file(2, "2\\Name=Bad\n2\\ScaleX=1\n2\\ScaleY=1\n2\\OffsetXMm=0\n")
                                         << L {"Good"};
        QTest::newRow("no name") << file(2, entry(2, "", "1")) << L {"Good"};
        QTest::newRow("a name not percent-encoded") << file(2, entry(2, "Two Words", "1")) << L {"Good"};
        QTest::newRow("a name that is not UTF-8") << file(2, entry(2, "Bad%FF", "1")) << L {"Good"};
        QTest::newRow("a name past the bound")
            << file(2, entry(2, QByteArray(JLCalibrationStore::kMaxEncodedNameBytes + 1, 'x'), "1")) << L {"Good"};
        QTest::newRow("a name twice: the first counts") << file(2, entry(2, "Good", "1")) << L {"Good"};
        QTest::newRow("entries past the bound") << file(1000000, entry(2, "Second", "1")) << L {"Good", "Second"};
        QTest::newRow("more entries than listed") << file(1, entry(2, "Unlisted", "1")) << L {"Good"};
        QTest::newRow("an orientation that is neither")
            << file(2, entry(2, "Bad", "1") + "2\\Orientation=Sideways\n") << L {"Good"};
        QTest::newRow("no array") << QByteArray("[General]\nName=Good\nScaleX=1\n") << L {};
        QTest::newRow("not INI at all") << QByteArray("\x00\x01\xff[[[=\n\n==", 11) << L {};
        QTest::newRow("larger than the bound")
            << file(1, "; " + QByteArray(JLCalibrationStore::kMaxFileBytes, 'x') + "\n") << L {};
    }

    void storeRefusesBadEntries()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, read);
        const QString path = m_dir.filePath(QStringLiteral("bad.ini"));
        writeFile(path, file);
        const JLCalibrationStore store(path);
        QString problem;
        const QMap<JLCalibrationStore::Key, JLPrintCorrection> entries = store.corrections(&problem);
        QStringList names;
        for (const JLCalibrationStore::Key &key : entries.keys())
            names.append(key.printerName);
        QCOMPARE(names, read);
        if (read.contains(QStringLiteral("Good"))) {
            const JLPrintCorrection good = entries.value(JLCalibrationStore::Key {QStringLiteral("Good")});
            QCOMPARE(good.scaleX(), 1.01);
            QCOMPARE(good.offsetYMm(), -0.5);
        }
        // A file that is read whole reports nothing; one that is not, why.
        if (QTest::currentDataTag() == QByteArray("a good entry"))
            QVERIFY2(problem.isNull(), qPrintable(problem));
        if (QTest::currentDataTag() == QByteArray("larger than the bound"))
            QVERIFY2(problem.contains(QStringLiteral("larger than 65536 bytes")), qPrintable(problem));
    }

    // What the store would not read back is refused when it is saved, with
    // the reason: a name past the read bound, a file past the size bound.
    // Everything it said it saved is read back.
    void storeRefusesWhatItWouldNotReadBack()
    {
        const QString path = m_dir.filePath(QStringLiteral("read-back.ini"));
        QFile::remove(path);
        const JLCalibrationStore store(path);
        QString error;
        const JLPrintCorrection correction = *JLPrintCorrection::make(1.01, 0.99, 0.5, -0.5, nullptr);
        QVERIFY(!store.setCorrection(QString(JLCalibrationStore::kMaxEncodedNameBytes + 1, QLatin1Char('x')),
                                     correction, &error));
        QVERIFY2(error.contains(QStringLiteral("too long")), qPrintable(error));
        // Short in characters, long once encoded: six bytes for each.
        error.clear();
        QVERIFY(!store.setCorrection(QString(JLCalibrationStore::kMaxEncodedNameBytes / 6 + 1, QChar(0xe9)), correction,
                                     &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFileInfo::exists(path));

        // Long names fill the file's bound long before the printer bound.
        QStringList saved;
        for (int i = 0; i < JLCalibrationStore::kMaxEntries; ++i) {
            const QString name = QStringLiteral("%1-").arg(i) + QString(500, QLatin1Char('p'));
            error.clear();
            if (!store.setCorrection(name, correction, &error))
                break;
            saved.append(name);
        }
        QVERIFY2(saved.size() < JLCalibrationStore::kMaxEntries, "the file bound was never reached");
        QVERIFY2(error.contains(QStringLiteral("65536")), qPrintable(error));
        QVERIFY(QFileInfo(path).size() <= JLCalibrationStore::kMaxFileBytes);
        QString problem;
        const QMap<JLCalibrationStore::Key, JLPrintCorrection> read = store.corrections(&problem);
        QVERIFY2(problem.isNull(), qPrintable(problem));
        QStringList readNames;
        for (const JLCalibrationStore::Key &key : read.keys())
            readNames.append(key.printerName);
        saved.sort();
        QCOMPARE(readNames, saved);
    }

    // A file that could not be read whole is never written anew: what was
    // not read would be lost. The save says so, and the file stays.
    void storeKeepsAFileItCannotReadWhole_data()
    {
        QTest::addColumn<QByteArray>("file");
        const QByteArray good = entry(1, "Good", "1.01", "0.99", "0.5", "-0.5");
        QTest::newRow("larger than the bound")
            << "[Printers]\nsize=1\n" + good + "; " + QByteArray(JLCalibrationStore::kMaxFileBytes, 'x') + "\n";
        QTest::newRow("more entries than the bound") << "[Printers]\nsize=1000\n" + good;
    }

    void storeKeepsAFileItCannotReadWhole()
    {
        QFETCH(QByteArray, file);
        const QString path = m_dir.filePath(QStringLiteral("not-whole.ini"));
        writeFile(path, file);
        const JLCalibrationStore store(path);
        QString error;
        QVERIFY(!store.setCorrection(QStringLiteral("New"), JLPrintCorrection(), &error));
        QVERIFY2(error.contains(path), qPrintable(error));
        store.reset(QStringLiteral("Good"), &error);
        QCOMPARE(readFile(path), file);
    }

    // A store that cannot be written says so and keeps what it had.
    void storeNotWritten()
    {
        const QString blocker = m_dir.filePath(QStringLiteral("a-file"));
        writeFile(blocker, "not a folder");
        const JLCalibrationStore store(blocker + QStringLiteral("/calibration.ini"));
        QString error;
        QVERIFY(!store.setCorrection(QStringLiteral("P"), JLPrintCorrection(), &error));
        QVERIFY2(error.contains(QStringLiteral("calibration.ini")), qPrintable(error));
        QCOMPARE(readFile(blocker), QByteArray("not a folder"));

        // A folder where the file belongs.
        const QString folder = m_dir.filePath(QStringLiteral("folder.ini"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/inside")));
        const JLCalibrationStore inFolder(folder);
        QVERIFY(!inFolder.setCorrection(QStringLiteral("P"), JLPrintCorrection(), &error));
        QVERIFY(QFileInfo(folder + QStringLiteral("/inside")).isDir());
        QVERIFY(inFolder.corrections().isEmpty());
    }
};

QTEST_MAIN(TestPrintCalibration)
#include "tst_printcalibration.moc"
