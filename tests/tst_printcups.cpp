// Printing on a real system printer: the virtual PDF queue of the private
// CUPS server that CTest starts for this test. The toolkit must list the
// queue with the papers and duplex modes its driver offers, and a job that
// the page layout engine composes on it must go through the spooler, its
// filters and its backend, and come out with the pages the engine laid out,
// read back by poppler. Without a server the test skips, saying why.

#include "JLCupsTestSupport.h"
#include "JLProcessTestSupport.h"
#include "JLRenderTestSupport.h"
#include "JLTestSupport.h"

#include "JLCalibrationPage.h"
#include "JLPageLayoutEngine.h"
#include "JLPrintCorrection.h"
#include "JLPrintSettings.h"

#include <QFile>
#include <QImage>
#include <QMap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>

namespace {

using S = JLPrintSettings;

constexpr double kPointsPerMm = 72 / 25.4;

// Pixels darker than this are the strip's frame (#a9a9a9), not paper.
constexpr int kStripInk = 212;

// A Bantam panel of the given rows of 10 mm sockets under a 10 mm strip.
QString panel(int rows, int holes, const QString &name)
{
    return JLTest::panel(QStringLiteral("Bantam"), rows, holes, 2, QStringLiteral("PatchName=\"%1\"").arg(name));
}

QString printerName()
{
    return QString::fromLatin1(JLTest::kCupsTestPrinter);
}

// What the queue's driver description says about paper, read from the file
// itself rather than through the toolkit.
struct DriverPapers
{
    QString defaultPaper;
    QMap<QString, QSizeF> papers; // by media key, in points
};

DriverPapers readDriverPapers(const QString &ppd)
{
    DriverPapers driver;
    QFile file(ppd);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return driver;
    static const QRegularExpression dimension(
        QStringLiteral("^\\*PaperDimension\\s+([^/:]+)(?:/[^:]*)?:\\s*\"([0-9.]+)\\s+([0-9.]+)\""));
    static const QRegularExpression defaultSize(QStringLiteral("^\\*DefaultPageSize:\\s*(\\S+)"));
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        const QRegularExpressionMatch paper = dimension.match(line);
        if (paper.hasMatch())
            driver.papers.insert(paper.captured(1), QSizeF(paper.captured(2).toDouble(), paper.captured(3).toDouble()));
        const QRegularExpressionMatch fallback = defaultSize.match(line);
        if (fallback.hasMatch())
            driver.defaultPaper = fallback.captured(1);
    }
    return driver;
}

} // namespace

class TestPrintCups : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<JLApplicationContext> m_context;
    // 1 Desk: 2 rows of 8 (80 mm), 2 FX: 1 row of 4 (40 mm),
    // 3 Wide: 1 row of 60 (600 mm), 4 Rack: 3 rows of 8 (80 mm).
    std::unique_ptr<JLJackloomProject> m_project;
    DriverPapers m_driver;
    QString m_pdfinfo;
    QString m_pdftoppm;
    int m_jobs = 0;

    S settingsFor(S::Mode mode, const QList<int> &patchbays) const
    {
        S settings(JLDrawOptions::mainWindowDefaults(), int(m_project->patchbays().size()));
        settings.setMode(mode);
        settings.setChecked(S::SamePage, false);
        settings.setCheckedPatchbays(patchbays);
        return settings;
    }

    // Prints the settings on the queue as the print dialog does on a system
    // printer, and returns the PDF the job came out as; empty with a message
    // when it did not.
    QString print(const S &settings, const QString &what, QString *error, JLPageLayoutEngine *engine = nullptr)
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(printerName());
        if (printer.printerName() != printerName() || printer.outputFormat() != QPrinter::NativeFormat) {
            *error = QStringLiteral("the queue cannot be chosen");
            return QString();
        }
        // A name no other job of the run has: tests print at the same time.
        const QString name =
            QStringLiteral("jackloom-%1-%2-%3").arg(what).arg(QCoreApplication::applicationPid()).arg(++m_jobs);
        printer.setDocName(name);
        JLPageLayoutEngine::setUpPage(printer, settings);
        JLPageLayoutEngine own;
        if (!(engine ? engine : &own)->compose(printer, m_context.get(), *m_project, settings, error))
            return QString();
        return JLTest::waitForCupsOutput(name, error);
    }

    // One page in grey at the given resolution.
    QImage raster(const QString &file, int page, int dpi)
    {
        const QString prefix = m_dir.filePath(QStringLiteral("raster"));
        QProcess process;
        process.start(m_pdftoppm,
                      {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                       QString::number(page), QStringLiteral("-l"), QString::number(page),
                       QStringLiteral("-singlefile"), file, prefix});
        if (!process.waitForFinished(120000) || process.exitCode() != 0)
            return QImage();
        return QImage(prefix + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        JLTest::isolateUserFolders(m_dir);
        const QString reason = JLTest::cupsTestUnavailableReason();
        if (!reason.isEmpty())
            QSKIP(qPrintable(reason));
        m_context = JLTest::makeContext();
        m_project = JLTest::projectFromXml(
            *m_context,
            JLTest::projectXml(QStringLiteral("3.0"),
                               panel(2, 8, QStringLiteral("Desk")) + panel(1, 4, QStringLiteral("FX"))
                                   + panel(1, 60, QStringLiteral("Wide")) + panel(3, 8, QStringLiteral("Rack"))));
        QCOMPARE(m_project->patchbays().size(), 4);
        m_driver = readDriverPapers(JLTest::cupsTestPpdFile());
        QVERIFY(!m_driver.papers.isEmpty());
        m_pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        m_pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        if (m_pdfinfo.isEmpty() || m_pdftoppm.isEmpty())
            QSKIP("poppler's pdfinfo and pdftoppm are needed to read the printed pages back");
    }

    // --- the queue as the print dialog sees it ---

    // Listed with the driver's default paper and without duplex: the
    // virtual printer's driver offers no two-sided printing.
    void queueListed()
    {
        QVERIFY(QPrinterInfo::availablePrinterNames().contains(printerName()));
        const QPrinterInfo info = QPrinterInfo::printerInfo(printerName());
        QVERIFY(!info.isNull());
        QCOMPARE(info.defaultPageSize().key(), m_driver.defaultPaper);
        QCOMPARE(info.defaultPageSize().id(), QPageSize::A4);
        QCOMPARE(info.supportedDuplexModes(), QList<QPrinter::DuplexMode> {QPrinter::DuplexNone});
        QCOMPARE(info.defaultDuplexMode(), QPrinter::DuplexNone);
    }

    // Every paper of the driver is offered, by its media key.
    void everyPaperOfTheDriver()
    {
        QStringList offered;
        for (const QPageSize &size : QPrinterInfo::printerInfo(printerName()).supportedPageSizes())
            offered.append(size.key());
        offered.sort();
        QCOMPARE(offered, m_driver.papers.keys());
    }

    // The papers a label job is usually set up with are known to the
    // toolkit by their identifiers, at the driver's size, so that the
    // settings' paper meets the driver's.
    void standardPapers_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QPageSize::PageSizeId>("id");

        QTest::newRow("A4") << "A4" << QPageSize::A4;
        QTest::newRow("A5") << "A5" << QPageSize::A5;
        QTest::newRow("Letter") << "Letter" << QPageSize::Letter;
        QTest::newRow("Legal") << "Legal" << QPageSize::Legal;
    }

    void standardPapers()
    {
        QFETCH(QString, key);
        QFETCH(QPageSize::PageSizeId, id);
        const QList<QPageSize> sizes = QPrinterInfo::printerInfo(printerName()).supportedPageSizes();
        const auto found =
            std::find_if(sizes.cbegin(), sizes.cend(), [&](const QPageSize &size) { return size.key() == key; });
        QVERIFY(found != sizes.cend());
        QCOMPARE(found->id(), id);
        // The driver gives whole points: A5 is 420.94 x 595.28 pt.
        const QSizeF size = found->size(QPageSize::Point);
        const QSizeF driver = m_driver.papers.value(key);
        QVERIFY2(qAbs(size.width() - driver.width()) <= 1 && qAbs(size.height() - driver.height()) <= 1,
                 qPrintable(QStringLiteral("%1 x %2 pt").arg(size.width()).arg(size.height())));
    }

    // --- jobs through the spooler ---

    // A job composed on the queue leaves the spooler with the pages the
    // engine painted, each on the job's paper. The spooler feeds landscape
    // pages as the paper lies, turned, so only the paper's two sides are
    // compared, not which one is the width.
    void printThroughSpooler_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("patchbays");
        QTest::addColumn<QString>("layout"); // "portrait", "letter", "2-3"
        QTest::addColumn<int>("pages"); // -1: as many as the engine planned

        QTest::newRow("label printer: 3 rows and 2 rows") << int(S::LabelPrinter) << QList<int> {3, 0} << "" << 5;
        QTest::newRow("label printer on Letter") << int(S::LabelPrinter) << QList<int> {3, 0} << "letter" << 5;
        QTest::newRow("all patchbays on A4") << int(S::AllPatchbays) << QList<int> {0, 1, 2, 3} << "" << -1;
        QTest::newRow("single: tiled on portrait pages") << int(S::SinglePatchbay) << QList<int> {2} << "portrait" << 4;
        QTest::newRow("pages 2-3 of 3") << int(S::SinglePatchbay) << QList<int> {2} << "2-3" << 2;
    }

    void printThroughSpooler()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, patchbays);
        QFETCH(QString, layout);
        QFETCH(int, pages);

        S settings = settingsFor(S::Mode(mode), patchbays);
        if (layout == QLatin1String("portrait"))
            settings.setOrientation(QPageLayout::Portrait);
        if (layout == QLatin1String("letter"))
            settings.setPageSize(QPageSize(QPageSize::Letter));
        if (layout.contains(QLatin1Char('-')))
            QVERIFY(settings.setPageRange(layout.section(QLatin1Char('-'), 0, 0).toInt(),
                                          layout.section(QLatin1Char('-'), 1, 1).toInt()));

        JLPageLayoutEngine engine;
        QString error;
        const QString file = print(settings, QStringLiteral("pages"), &error, &engine);
        QVERIFY2(!file.isEmpty(), qPrintable(error));
        if (pages < 0)
            pages = engine.plan().pageCount();
        QCOMPARE(engine.pagesPainted(), pages);
        const QList<QSizeF> sizes = JLTest::pdfPageSizes(file);
        QCOMPARE(sizes.size(), pages);

        const QSizeF paper = settings.pageSize().size(QPageSize::Millimeter) * kPointsPerMm;
        for (const QSizeF &size : sizes) {
            QVERIFY2(qAbs(qMin(size.width(), size.height()) - qMin(paper.width(), paper.height())) < 1
                         && qAbs(qMax(size.width(), size.height()) - qMax(paper.width(), paper.height())) < 1,
                     qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        }
    }

    // The filters on the way neither scale the page to fit nor add margins:
    // a label printer's 80 × 10 mm strip comes out 80 × 10 mm, from an end
    // of the paper and centred across it.
    void trueScaleThroughSpooler()
    {
        const S settings = settingsFor(S::LabelPrinter, {0});
        QString error;
        const QString file = print(settings, QStringLiteral("scale"), &error);
        QVERIFY2(!file.isEmpty(), qPrintable(error));

        constexpr int dpi = 300;
        const double mmPerPixel = 25.4 / dpi;
        const QImage page = raster(file, 1, dpi);
        QVERIFY(!page.isNull());
        const QRect ink = JLTest::inkBounds(page, kStripInk);
        QVERIFY(!ink.isEmpty());
        const QSizeF strip(ink.width() * mmPerPixel, ink.height() * mmPerPixel);
        const QString measured = QStringLiteral("%1 x %2 mm at %3, %4 px on %5 x %6 px")
                                     .arg(strip.width())
                                     .arg(strip.height())
                                     .arg(ink.left())
                                     .arg(ink.top())
                                     .arg(page.width())
                                     .arg(page.height());
        QVERIFY2(qAbs(qMax(strip.width(), strip.height()) - 80) < 0.3
                     && qAbs(qMin(strip.width(), strip.height()) - 10) < 0.3,
                 qPrintable(measured));
        // From one end of the paper, centred across it: the strip is the
        // taller of its two sides on the page as the spooler turned it.
        const bool upright = strip.height() > strip.width();
        const double offCentre = upright ? (ink.left() + ink.right() + 1 - page.width()) / 2.0
                                         : (ink.top() + ink.bottom() + 1 - page.height()) / 2.0;
        const bool centred = qAbs(offCentre) * mmPerPixel < 0.3;
        const bool atEnd = upright
            ? ink.top() * mmPerPixel < 0.3 || (page.height() - 1 - ink.bottom()) * mmPerPixel < 0.3
            : ink.left() * mmPerPixel < 0.3 || (page.width() - 1 - ink.right()) * mmPerPixel < 0.3;
        QVERIFY2(centred && atEnd, qPrintable(measured));
    }

    // The calibration page printed on the queue comes out of the spooler
    // as drawn: its square 100 mm between line centres, its corner 20 mm
    // from the paper's edges, whatever the driver's margins.
    void calibrationPageThroughSpooler()
    {
        const QString name = QStringLiteral("jackloom-calibration-%1").arg(QCoreApplication::applicationPid());
        QString error;
        QVERIFY2(JLCalibrationPage::print(printerName(), QPageSize(QPageSize::A4), QPageLayout::Portrait, name, &error),
                 qPrintable(error));
        const QString file = JLTest::waitForCupsOutput(name, &error);
        QVERIFY2(!file.isEmpty(), qPrintable(error));
        QCOMPARE(JLTest::pdfPageSizes(file).size(), 1);

        // The whole page at a resolution that stays within the image
        // reader's allocation limit; the weighted centre of a line finds it
        // to a fraction of a pixel.
        constexpr int dpi = 400;
        const double mmPerPixel = 25.4 / dpi;
        const QImage page = raster(file, 1, dpi);
        QVERIFY(!page.isNull());
        // Line centres along a row and a column 52.5 mm into the square,
        // clear of ticks and text, each looked for within 3 mm of its place.
        const int through = qRound((JLPrintCorrection::kCornerMm + 52.5) / mmPerPixel);
        auto centre = [&](double mm, bool across) {
            double sum = 0;
            double weight = 0;
            for (int i = qRound((mm - 3) / mmPerPixel); i < qRound((mm + 3) / mmPerPixel); ++i) {
                const int grey = across ? page.constScanLine(through)[i] : page.constScanLine(i)[through];
                if (grey < kStripInk) {
                    sum += (i + 0.5) * (255 - grey);
                    weight += 255 - grey;
                }
            }
            return weight > 0 ? sum / weight * mmPerPixel : -1.0;
        };
        const double left = centre(20, true);
        const double right = centre(120, true);
        const double top = centre(20, false);
        const double bottom = centre(120, false);
        const QString measured =
            QStringLiteral("left %1, right %2, top %3, bottom %4 mm").arg(left).arg(right).arg(top).arg(bottom);
        QVERIFY2(qAbs(right - left - 100) <= 0.1 && qAbs(bottom - top - 100) <= 0.1, qPrintable(measured));
        QVERIFY2(qAbs(left - 20) <= 0.1 && qAbs(top - 20) <= 0.1, qPrintable(measured));
    }
};

QTEST_MAIN(TestPrintCups)
#include "tst_printcups.moc"
