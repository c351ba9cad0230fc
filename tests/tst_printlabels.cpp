// Label strips printed on label printers through their own drivers: queues
// of the private CUPS server made from the PPDs of a tape printer, a roll
// printer and a label writer, whose printer data is decoded back into dots
// (JLLabelRasterDecoder) and measured. What reaches the tape is what the
// installer sticks on the panel: the strip's length and height must be those
// of the model. Without a server, or without a queue's driver, the cases
// skip, saying why.

#include "JLCupsTestSupport.h"
#include "JLLabelRasterDecoder.h"
#include "JLProcessTestSupport.h"
#include "JLRenderTestSupport.h"
#include "JLTestSupport.h"

#include "JLPageLayoutEngine.h"
#include "JLPrintJob.h"
#include "JLPrintSettings.h"
#include "JLPrintTarget.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTest>

namespace {

using S = JLPrintSettings;

constexpr double kMmPerInch = 25.4;
// Within this of the model, a strip fits its panel: three dots at 300 dpi,
// two at 180.
constexpr double kToleranceMm = 0.3;

enum class Language { Tape, LabelWriter };

struct Queue
{
    const char *name;
    int dotsPerInch;
    Language language;
};

Queue queueNamed(const QString &name)
{
    static const Queue queues[] = {
        {JLTest::kCupsTapeTestPrinter, 180, Language::Tape},
        {JLTest::kCupsRollTestPrinter, 300, Language::Tape},
        {JLTest::kCupsLabelWriterTestPrinter, 300, Language::LabelWriter},
    };
    for (const Queue &queue : queues) {
        if (name == QLatin1String(queue.name))
            return queue;
    }
    return {nullptr, 0, Language::Tape};
}

// One patchbay of rows rows of holes sockets holeMm wide under strips
// stripMm high: strips holes × holeMm long.
QString panel(int holes, double stripMm, const QString &name, double holeMm = 10, int rows = 1)
{
    return QStringLiteral("<Patchbay PatchName=\"%1\" PatchType=\"Bantam\" RowsCount=\"%5\" HolesPerRow=\"%2\" "
                          "RowSplitInto=\"1\"><Properties><mmLabelHoleWidth>%4</mmLabelHoleWidth>"
                          "<mmLabelHoleHeight>%3</mmLabelHoleHeight><mmFromLabelStripToHole>5</mmFromLabelStripToHole>"
                          "<mmHoleDiameter>8</mmHoleDiameter></Properties></Patchbay>")
        .arg(name)
        .arg(holes)
        .arg(stripMm)
        .arg(holeMm)
        .arg(rows);
}

// The file name the server's backend makes of a job's title: every byte
// of its UTF-8 but letters, digits, '-' and '_' becomes '_'.
QString backendName(const QString &title)
{
    QString name;
    for (const char byte : title.toUtf8()) {
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9')
            || byte == '-' || byte == '_';
        name += plain ? QLatin1Char(byte) : QLatin1Char('_');
    }
    return name;
}

// The bounding box of the ink on a decoded page, in dots.
QRect inkBounds(const QImage &page)
{
    int left = page.width(), top = page.height(), right = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        const uchar *line = page.constScanLine(y);
        for (int x = 0; x < page.width(); ++x) {
            if (line[x] < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

class TestPrintLabels : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<JLApplicationContext> m_context;
    int m_jobs = 0;

    // Prints the project's first patchbay in Label Printer mode on the
    // queue's paper of that name, as the print dialog's job does, and
    // returns the pages the printer would print; empty with a message when
    // the job did not come out.
    QList<QImage> decode(const QString &queue, const QString &file, QString *error)
    {
        QFile data(file);
        if (!data.open(QIODevice::ReadOnly)) {
            *error = data.errorString();
            return {};
        }
        const Queue model = queueNamed(queue);
        return model.language == Language::Tape ? JLTest::decodeTapeRaster(data.readAll(), error)
                                                : JLTest::decodeLabelWriterRaster(data.readAll(), error);
    }

    // Checks that the first page holds a strip of the model's length and
    // height, lines fed along it and the head's dots across it.
    static void checkStrip(const QList<QImage> &pages, const QString &queue, double lengthMm, double heightMm,
                           int index = 0)
    {
        QVERIFY(pages.size() > index);
        const QRect ink = inkBounds(pages.at(index));
        QVERIFY(!ink.isNull());
        const double mmPerDot = kMmPerInch / queueNamed(queue).dotsPerInch;
        const double length = ink.height() * mmPerDot;
        const double height = ink.width() * mmPerDot;
        QVERIFY2(qAbs(length - lengthMm) <= kToleranceMm, qPrintable(QStringLiteral("length %1 mm").arg(length)));
        QVERIFY2(qAbs(height - heightMm) <= kToleranceMm, qPrintable(QStringLiteral("height %1 mm").arg(height)));
        // The frame's four lines are solid, not halftoned into dots: the
        // queues print no colour, so the job is in black and white.
        const QImage &page = pages.at(index);
        int gaps = 0;
        for (int x = ink.left(); x <= ink.right(); ++x)
            gaps += (page.pixelColor(x, ink.top()).value() > 127) + (page.pixelColor(x, ink.bottom()).value() > 127);
        for (int y = ink.top(); y <= ink.bottom(); ++y)
            gaps += (page.pixelColor(ink.left(), y).value() > 127) + (page.pixelColor(ink.right(), y).value() > 127);
        QVERIFY2(gaps == 0, qPrintable(QStringLiteral("%1 dots missing from the frame").arg(gaps)));
    }

    // The strip's ink is centred across the band: its middle within the
    // tolerance of the band's.
    static void checkCentred(const QImage &page, const QRect &band, const QString &queue)
    {
        const QRect ink = inkBounds(page);
        const double mmPerDot = kMmPerInch / queueNamed(queue).dotsPerInch;
        const double off = ((ink.left() + ink.right()) - (band.left() + band.right())) / 2.0 * mmPerDot;
        QVERIFY2(qAbs(off) <= kToleranceMm,
                 qPrintable(QStringLiteral("strip across dots %1..%2, band %3..%4: %5 mm off centre")
                                .arg(ink.left())
                                .arg(ink.right())
                                .arg(band.left())
                                .arg(band.right())
                                .arg(off)));
    }

    // The band across the tape that the driver prints, in dots as decoded:
    // the ink of a page painted black to its edges on the queue's paper of
    // that name, as the driver sends it. Null with a message when the page
    // did not come out.
    QRect printedBand(const QString &queue, const QString &paper, QPageLayout::Orientation orientation, QString *error)
    {
        const QPrinterInfo info = QPrinterInfo::printerInfo(queue);
        QPrinter printer(info, QPrinter::HighResolution);
        bool found = false;
        for (const QPageSize &size : info.supportedPageSizes()) {
            if (size.name() == paper) {
                printer.setPageSize(size);
                found = true;
            }
        }
        if (!found) {
            *error = QStringLiteral("no paper \"%1\"").arg(paper);
            return {};
        }
        printer.setPageOrientation(orientation);
        printer.setFullPage(true);
        const QString name =
            QStringLiteral("jackloom-black-%1-%2").arg(QCoreApplication::applicationPid()).arg(++m_jobs);
        printer.setDocName(name);
        QPainter painter;
        if (!painter.begin(&printer)) {
            *error = QStringLiteral("cannot paint on the queue");
            return {};
        }
        painter.fillRect(printer.pageLayout().fullRectPixels(printer.resolution()), Qt::black);
        painter.end();
        const QString file = JLTest::waitForCupsLabelOutput(queue, name, error);
        const QList<QImage> pages = file.isEmpty() ? QList<QImage>() : decode(queue, file, error);
        return pages.isEmpty() ? QRect() : inkBounds(pages.first());
    }

    QList<QImage> printLabels(const QString &queue, const QString &paper, QPageLayout::Orientation orientation,
                              const QString &projectXml, QString *error, QStringList *warnings = nullptr)
    {
        QString problem;
        std::unique_ptr<JLJackloomProject> project = JLTest::projectFromXml(*m_context, projectXml, &problem);
        if (!project || !problem.isNull()) {
            *error = QStringLiteral("the fixture does not load: %1").arg(problem);
            return {};
        }
        S settings(JLDrawOptions::mainWindowDefaults(), int(project->patchbays().size()));
        settings.setMode(S::LabelPrinter);
        // Every patchbay of the project, as checked in the dialog's list.
        QList<int> all;
        for (int i = 0; i < project->patchbays().size(); ++i)
            all.append(i);
        settings.setCheckedPatchbays(all);
        settings.setOrientation(orientation);
        JLPrintTarget target;
        if (!target.choose(queue, false) || !target.createPrinter(settings)) {
            *error = QStringLiteral("the queue cannot be chosen");
            return {};
        }
        // As the dialog does on choosing the printer.
        target.applyColorDefault(settings);
        if (!target.setPageSize(paper, settings)) {
            *error = QStringLiteral("no paper \"%1\" among %2").arg(paper, target.pageSizeNames().join(u", "));
            return {};
        }
        QPrinter *printer = target.printer();
        // A name no other job of the run has: tests print at the same time.
        const QString name =
            QStringLiteral("jackloom-labels-%1-%2").arg(QCoreApplication::applicationPid()).arg(++m_jobs);
        printer->setDocName(name);
        JLPrintJob job(m_context.get(), *project, settings);
        if (job.print(*printer, 0, 0) != JLPrintJob::Outcome::Done) {
            *error = job.errorString();
            return {};
        }
        if (warnings)
            *warnings = job.engine().warnings();
        target.release();
        const QString file = JLTest::waitForCupsLabelOutput(queue, name, error);
        return file.isEmpty() ? QList<QImage>() : decode(queue, file, error);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        JLTest::isolateUserFolders(m_dir);
        // The cases that print skip on their own without a server.
        m_context = JLTest::makeContext();
    }

    // --- the page check ---

    // A tape holds a strip when it is as high as the strip, to half a point,
    // whatever the width of the tape; along the strip 10 mm are needed.
    void pageCheck_data()
    {
        QTest::addColumn<double>("stripMm");
        QTest::addColumn<QSizeF>("areaMm");
        QTest::addColumn<bool>("fits");

        const double point = 25.4 / 72;
        QTest::newRow("6 mm strip, 9 mm tape") << 6.0 << QSizeF(100.2, 9.2) << true;
        QTest::newRow("6 mm strip, 6 mm tape") << 6.0 << QSizeF(100.2, 17 * point) << true;
        QTest::newRow("12 mm strip, 12 mm tape of 34 pt") << 12.0 << QSizeF(100.2, 34 * point) << true;
        QTest::newRow("12 mm strip, 33 pt") << 12.0 << QSizeF(100.2, 33 * point) << false;
        QTest::newRow("9 mm strip, 6 mm tape") << 9.0 << QSizeF(100.2, 17 * point) << false;
        QTest::newRow("10 mm along the strip") << 6.0 << QSizeF(10.0 - 0.5 * point, 9.2) << true;
        QTest::newRow("9 mm along the strip") << 6.0 << QSizeF(9.0, 9.2) << false;
    }

    void pageCheck()
    {
        QFETCH(double, stripMm);
        QFETCH(QSizeF, areaMm);
        QFETCH(bool, fits);
        QString problem;
        const std::unique_ptr<JLJackloomProject> project = JLTest::projectFromXml(
            *m_context, JLTest::projectXml(QStringLiteral("3.0"), panel(4, stripMm, QStringLiteral("Strip"))),
            &problem);
        QVERIFY2(project && problem.isNull(), qPrintable(problem));
        S settings(JLDrawOptions::mainWindowDefaults(), 1);
        settings.setMode(S::LabelPrinter);
        QCOMPARE(JLPageLayoutEngine::tallestStripMm(m_context.get(), *project, settings), stripMm);
        const QString refusal = JLPageLayoutEngine::pageAreaProblem(m_context.get(), *project, settings, areaMm);
        QVERIFY2(refusal.isNull() == fits, qPrintable(refusal));
    }

    // --- the decoders, on data made here ---

    void decodeTape()
    {
        // Compression on; a blank line, a packed line of 0xF0 then 0x0F x 2,
        // a raw-count line; the page ends; a second page of one blank line.
        QByteArray data(10, '\0');
        data += "\x1b@\x1biz";
        data += QByteArray(10, '\0');
        data += QByteArrayLiteral("M\x02Z");
        data += QByteArrayLiteral("G\x04\x00\x00\xf0\xff\x0f");
        data += QByteArrayLiteral("\x0cZ\x1a");
        QString error;
        const QList<QImage> pages = JLTest::decodeTapeRaster(data, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages[0].height(), 2);
        QCOMPARE(pages[0].width(), 24);
        QCOMPARE(inkBounds(pages[0]), QRect(QPoint(0, 1), QPoint(23, 1)));
        QCOMPARE(pages[0].pixelColor(4, 1).value(), 255);
        QCOMPARE(pages[1].height(), 1);
        QVERIFY(inkBounds(pages[1]).isNull());

        // Cut short: a message, never a page.
        QVERIFY(JLTest::decodeTapeRaster(data.left(data.size() - 4), &error).isEmpty());
        QVERIFY(!error.isEmpty());
    }

    void decodeLabelWriter()
    {
        // Two bytes a line after one blank byte; a raw line, two skipped
        // lines, a line in runs (3 white, 10 black, 3 white); the page ends
        // twice.
        QByteArray data(20, '\x1b');
        data += QByteArrayLiteral("\x1b"
                                  "D\x02\x1b"
                                  "B\x01\x16\xff\x00\x1b"
                                  "f\x01\x02\x17\x02\x89\x02\x1bG\x1b"
                                  "E");
        QString error;
        const QList<QImage> pages = JLTest::decodeLabelWriterRaster(data, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages[0].height(), 4);
        QCOMPARE(pages[0].width(), 24);
        QCOMPARE(inkBounds(pages[0]), QRect(QPoint(8, 0), QPoint(20, 3)));
        QCOMPARE(pages[0].pixelColor(11, 3).value(), 0);
        QCOMPARE(pages[0].pixelColor(10, 3).value(), 255);
        QCOMPARE(pages[0].pixelColor(10, 1).value(), 255);
        QCOMPARE(pages[0].pixelColor(21, 3).value(), 255);
    }

    // --- strips through the drivers ---

    // A strip comes out whole, at the model's length and height, centred
    // across the band of the tape that the driver prints (measured with a
    // black page on the same paper): inside the driver's margins, turned
    // with the landscape page, on the roll printer and the label writer
    // too, and inside the band a narrower head prints of a wide tape.
    void stripTrueToScale_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<int>("holes");
        QTest::addColumn<double>("stripMm");

        const QString tape = QString::fromLatin1(JLTest::kCupsTapeTestPrinter);
        const QString roll = QString::fromLatin1(JLTest::kCupsRollTestPrinter);
        const QString writer = QString::fromLatin1(JLTest::kCupsLabelWriterTestPrinter);
        QTest::newRow("tape 12 mm, 40 mm strip") << tape << "12mm (TZ Tape)" << 4 << 10.0;
        QTest::newRow("tape 24 mm, 80 mm strip") << tape << "24mm (TZ Tape)" << 8 << 15.0;
        QTest::newRow("tape 9 mm, 6 mm strip") << tape << "9mm (TZ Tape)" << 4 << 6.0;
        QTest::newRow("tape 12 mm, 9 mm strip") << tape << "12mm (TZ Tape)" << 4 << 9.0;
        QTest::newRow("roll 62 mm, 20 mm strip") << roll << "62mm (2.4\")" << 6 << 20.0;
        QTest::newRow("roll 29 mm, 6 mm strip") << roll << "29mm (1.1\")" << 5 << 6.0;
        QTest::newRow("label writer, 20 mm strip") << writer << "30256 Shipping" << 8 << 20.0;
        QTest::newRow("label writer, 9 mm strip") << writer << "30256 Shipping" << 4 << 9.0;
    }

    void stripTrueToScale()
    {
        QFETCH(QString, queue);
        QFETCH(QString, paper);
        QFETCH(int, holes);
        QFETCH(double, stripMm);
        const QString reason = JLTest::cupsTestQueueUnavailableReason(queue);
        if (!reason.isEmpty())
            QSKIP(qPrintable(reason));

        QString error;
        QStringList warnings;
        const QList<QImage> pages =
            printLabels(queue, paper, QPageLayout::Landscape,
                        JLTest::projectXml(QStringLiteral("3.0"), panel(holes, stripMm, QStringLiteral("Strip"))),
                        &error, &warnings);
        QVERIFY2(!pages.isEmpty(), qPrintable(error));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
        checkStrip(pages, queue, holes * 10.0, stripMm);
        const QRect band = printedBand(queue, paper, QPageLayout::Landscape, &error);
        QVERIFY2(!band.isNull(), qPrintable(error));
        checkCentred(pages.first(), band, queue);
    }

    // A strip taller than the band the printer prints still prints,
    // centred, losing the same on both edges, and the job says how much.
    void stripBeyondThePrintedBand()
    {
        const QString queue = QString::fromLatin1(JLTest::kCupsTapeTestPrinter);
        const QString reason = JLTest::cupsTestQueueUnavailableReason(queue);
        if (!reason.isEmpty())
            QSKIP(qPrintable(reason));
        QString error;
        QStringList warnings;
        const QList<QImage> pages = printLabels(
            queue, QStringLiteral("24mm (TZ Tape)"), QPageLayout::Landscape,
            JLTest::projectXml(QStringLiteral("3.0"), panel(4, 20, QStringLiteral("Strip"))), &error, &warnings);
        QVERIFY2(!pages.isEmpty(), qPrintable(error));
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(QStringLiteral("20.0 mm"))
                     && warnings.first().contains(QStringLiteral("1.4 mm")),
                 qPrintable(warnings.first()));
        const QRect band = printedBand(queue, QStringLiteral("24mm (TZ Tape)"), QPageLayout::Landscape, &error);
        QVERIFY2(!band.isNull(), qPrintable(error));
        checkCentred(pages.first(), band, queue);
    }

    // One piece of tape per strip on continuous media, in one job: every
    // page as long as the job's longest strip and the driver's margins at
    // its ends, through the dialog's job and through --print alike; each
    // strip whole, true to scale and centred across the printed band.
    void onePiecePerStrip_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QString>("patchbays");
        QTest::addColumn<QList<QSizeF>>("strips");
        QTest::addColumn<bool>("commandLine");

        const QString tape = QString::fromLatin1(JLTest::kCupsTapeTestPrinter);
        const QString roll = QString::fromLatin1(JLTest::kCupsRollTestPrinter);
        struct Case
        {
            const char *name;
            QString queue;
            QString paper;
            QString patchbays;
            QList<QSizeF> strips;
        };
        const Case cases[] = {
            {"tape 12 mm, a 19-inch strip",
             tape,
             "12mm (TZ Tape)",
             panel(24, 9, QStringLiteral("Rack"), 482.6 / 24),
             {QSizeF(482.6, 9)}},
            {"tape 9 mm, two patchbays",
             tape,
             "9mm (TZ Tape)",
             panel(4, 6, QStringLiteral("Desk")) + panel(7, 6, QStringLiteral("FX")),
             {QSizeF(40, 6), QSizeF(70, 6)}},
            {"tape 12 mm, two rows",
             tape,
             "12mm (TZ Tape)",
             panel(5, 9, QStringLiteral("Two"), 24, 2),
             {QSizeF(120, 9), QSizeF(120, 9)}},
        };
        for (const Case &c : cases) {
            for (const bool commandLine : {false, true}) {
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(
                    QLatin1String(c.name), commandLine ? QStringLiteral("--print") : QStringLiteral("dialog"))))
                    << c.queue << c.paper << c.patchbays << c.strips << commandLine;
            }
        }
    }

    void onePiecePerStrip()
    {
        QFETCH(QString, queue);
        QFETCH(QString, paper);
        QFETCH(QString, patchbays);
        QFETCH(QList<QSizeF>, strips);
        QFETCH(bool, commandLine);
        const QString reason = JLTest::cupsTestQueueUnavailableReason(queue);
        if (!reason.isEmpty())
            QSKIP(qPrintable(reason));

        const QString xml = JLTest::projectXml(QStringLiteral("3.0"), patchbays);
        QString error;
        QList<QImage> pages;
        if (commandLine) {
            const QString base = QStringLiteral("pieces-%1-%2").arg(QCoreApplication::applicationPid()).arg(++m_jobs);
            const QString project = JLTest::writeProjectFile(m_dir, base + QStringLiteral(".jlx"), xml.toUtf8());
            QVERIFY(!project.isEmpty());
            QStringList numbers;
            for (int n = 1; n <= patchbays.count(QStringLiteral("<Patchbay ")); ++n)
                numbers.append(QString::number(n));
            const JLTest::ProgramRun run = JLTest::runProgram(
                QStringLiteral(JL_VIEWER_EXECUTABLE),
                {QStringLiteral("--print"), queue, QStringLiteral("--mode"), QStringLiteral("label"),
                 QStringLiteral("--paper"), paper, QStringLiteral("--patchbays"), numbers.join(u','), project});
            QVERIFY2(run.exitCode == 0, run.err.constData());
            QVERIFY2(run.err.isEmpty(), run.err.constData());
            const QString file =
                JLTest::waitForCupsLabelOutput(queue, backendName(base + QStringLiteral(" \u2013 labels")), &error);
            QVERIFY2(!file.isEmpty(), qPrintable(error));
            pages = decode(queue, file, &error);
        } else {
            QStringList warnings;
            pages = printLabels(queue, paper, QPageLayout::Landscape, xml, &error, &warnings);
            QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
        }
        QVERIFY2(!pages.isEmpty(), qPrintable(error));
        QCOMPARE(pages.size(), strips.size());
        const QRect band = printedBand(queue, paper, QPageLayout::Landscape, &error);
        QVERIFY2(!band.isNull(), qPrintable(error));
        const double mmPerDot = kMmPerInch / queueNamed(queue).dotsPerInch;
        double longest = 0;
        for (const QSizeF &strip : strips)
            longest = std::max(longest, strip.width());
        for (int i = 0; i < strips.size(); ++i) {
            checkStrip(pages, queue, strips.at(i).width(), strips.at(i).height(), i);
            checkCentred(pages.at(i), band, queue);
            // A piece of its own, no longer than the longest strip needs.
            const double piece = pages.at(i).height() * mmPerDot;
            QVERIFY2(piece <= longest + 2.0, qPrintable(QStringLiteral("a piece of %1 mm").arg(piece)));
        }
    }

    // What a label job cannot print as one piece per strip is said, and the
    // job still prints: a strip longer than a die-cut label, a strip taller
    // than the band the head prints, strips cut across a tape in portrait.
    void labelWarnings_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<bool>("portrait");
        QTest::addColumn<QString>("patchbays");
        QTest::addColumn<QString>("warning");

        const QString tape = QString::fromLatin1(JLTest::kCupsTapeTestPrinter);
        const QString writer = QString::fromLatin1(JLTest::kCupsLabelWriterTestPrinter);
        QTest::newRow("die-cut label shorter than the strip")
            << writer << "30256 Shipping" << false << panel(12, 10, QStringLiteral("Long"))
            << "The strips are up to 120.0 mm long, but the page holds";
        QTest::newRow("portrait on tape") << tape << "12mm (TZ Tape)" << true << panel(4, 10, QStringLiteral("Up"))
                                          << "In portrait the strips run across the tape";
    }

    void labelWarnings()
    {
        QFETCH(QString, queue);
        QFETCH(QString, paper);
        QFETCH(bool, portrait);
        QFETCH(QString, patchbays);
        QFETCH(QString, warning);
        const QString reason = JLTest::cupsTestQueueUnavailableReason(queue);
        if (!reason.isEmpty())
            QSKIP(qPrintable(reason));
        QString error;
        QStringList warnings;
        const QList<QImage> pages =
            printLabels(queue, paper, portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
                        JLTest::projectXml(QStringLiteral("3.0"), patchbays), &error, &warnings);
        QVERIFY2(!pages.isEmpty(), qPrintable(error));
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(warning), qPrintable(warnings.first()));
    }

    // --- the command line's --print ---

    // The same job from the command line, on the queue's own paper names,
    // named after the project.
    void printFromCommandLine_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QString>("paper");

        QTest::newRow("tape, its own paper name")
            << QString::fromLatin1(JLTest::kCupsTapeTestPrinter) << "12mm (TZ Tape)";
        QTest::newRow("tape, the driver's key") << QString::fromLatin1(JLTest::kCupsTapeTestPrinter) << "tz-12";
        // A custom size: the driver gets it in whole points, rounded up, and
        // the strip, centred across it, keeps all four frame lines.
        QTest::newRow("tape, a size in millimetres") << QString::fromLatin1(JLTest::kCupsTapeTestPrinter) << "12x100mm";
    }

    void printFromCommandLine()
    {
        QFETCH(QString, queue);
        QFETCH(QString, paper);
        const QString reason = JLTest::cupsTestQueueUnavailableReason(queue);
        if (!reason.isEmpty())
            QSKIP(qPrintable(reason));
        const QString base = QStringLiteral("cli-%1-%2").arg(QCoreApplication::applicationPid()).arg(++m_jobs);
        const QString project = JLTest::writeProjectFile(
            m_dir, base + QStringLiteral(".jlx"),
            JLTest::projectXml(QStringLiteral("3.0"), panel(4, 10, QStringLiteral("Strip"))).toUtf8());
        QVERIFY(!project.isEmpty());
        const JLTest::ProgramRun run =
            JLTest::runProgram(QStringLiteral(JL_VIEWER_EXECUTABLE),
                               {QStringLiteral("--print"), queue, QStringLiteral("--mode"), QStringLiteral("label"),
                                QStringLiteral("--paper"), paper, project});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        // The queue lists the job as the window's title names the project.
        QString error;
        const QString file =
            JLTest::waitForCupsLabelOutput(queue, backendName(base + QStringLiteral(" \u2013 labels")), &error);
        QVERIFY2(!file.isEmpty(), qPrintable(error));
        checkStrip(decode(queue, file, &error), queue, 40.0, 10.0);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // --color keeps the drawing's greys on a printer that prints no colour:
    // the grey frame reaches the tape halftoned into dots, where Black and
    // white, the queue's default, prints it solid.
    void colorKeepsGrey()
    {
        const QString queue = QString::fromLatin1(JLTest::kCupsTapeTestPrinter);
        const QString reason = JLTest::cupsTestQueueUnavailableReason(queue);
        if (!reason.isEmpty())
            QSKIP(qPrintable(reason));
        const QString base = QStringLiteral("colour-%1-%2").arg(QCoreApplication::applicationPid()).arg(++m_jobs);
        const QString project = JLTest::writeProjectFile(
            m_dir, base + QStringLiteral(".jlx"),
            JLTest::projectXml(QStringLiteral("3.0"), panel(4, 10, QStringLiteral("Strip"))).toUtf8());
        QVERIFY(!project.isEmpty());
        const JLTest::ProgramRun run = JLTest::runProgram(
            QStringLiteral(JL_VIEWER_EXECUTABLE),
            {QStringLiteral("--print"), queue, QStringLiteral("--mode"), QStringLiteral("label"),
             QStringLiteral("--paper"), QStringLiteral("12mm (TZ Tape)"), QStringLiteral("--color"), project});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QString error;
        const QString file =
            JLTest::waitForCupsLabelOutput(queue, backendName(base + QStringLiteral(" \u2013 labels")), &error);
        QVERIFY2(!file.isEmpty(), qPrintable(error));
        const QList<QImage> pages = decode(queue, file, &error);
        QVERIFY2(!pages.isEmpty(), qPrintable(error));
        const QImage &page = pages.first();
        const QRect ink = inkBounds(page);
        QVERIFY(!ink.isNull());
        int gaps = 0;
        for (int y = ink.top(); y <= ink.bottom(); ++y)
            gaps += page.pixelColor(ink.left(), y).value() > 127;
        QVERIFY2(gaps > 0, "the frame came out solid, in black and white");
    }

    // What cannot be printed is said in one line, with the exit status of
    // every other job: 1 for a printer that is not there, 2 for a mistake
    // on the line.
    void printFromCommandLineRefused_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // Lines on standard error: a mistake found in the options adds the
        // pointer to --help.
        QTest::addColumn<int>("lines");

        const QString tape = QString::fromLatin1(JLTest::kCupsTapeTestPrinter);
        QTest::newRow("no such printer") << QStringList {"--print", "JackloomNoSuchQueue"} << 1
                                         << "There is no printer named JackloomNoSuchQueue." << 1;
        QTest::newRow("a paper the printer does not have")
            << QStringList {"--print", tape, "--paper", "A11"} << 2 << "Unknown paper \"A11\" for " + tape << 1;
        QTest::newRow("no copies") << QStringList {"--print", tape, "--copies", "0"} << 2
                                   << "--copies takes a number from 1 to 999." << 2;
        QTest::newRow("copies with a PDF")
            << QStringList {"--print-pdf", "out.pdf", "--copies", "2"} << 2 << "--copies goes with --print." << 2;
        QTest::newRow("colour and black and white") << QStringList {"--print", tape, "--color", "--black-and-white"}
                                                    << 2 << "--color does not go with --black-and-white." << 2;
        QTest::newRow("an empty printer name")
            << QStringList {"--print", ""} << 2 << "--print needs the name of a printer." << 2;
    }

    void printFromCommandLineRefused()
    {
        QFETCH(QStringList, options);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(int, lines);
        const QString tape = QString::fromLatin1(JLTest::kCupsTapeTestPrinter);
        const QString reason = JLTest::cupsTestQueueUnavailableReason(tape);
        if (options.contains(tape) && !reason.isEmpty())
            QSKIP(qPrintable(reason));
        const QString project = JLTest::writeProjectFile(
            m_dir, QStringLiteral("refused.jlx"),
            JLTest::projectXml(QStringLiteral("3.0"), panel(4, 10, QStringLiteral("Strip"))).toUtf8());
        const JLTest::ProgramRun run =
            JLTest::runProgram(QStringLiteral(JL_VIEWER_EXECUTABLE), options + QStringList {project});
        QCOMPARE(run.exitCode, status);
        QVERIFY2(QString::fromLocal8Bit(run.err).contains(message), run.err.constData());
        QCOMPARE(run.err.count('\n'), lines);
    }
};

QTEST_MAIN(TestPrintLabels)
#include "tst_printlabels.moc"
