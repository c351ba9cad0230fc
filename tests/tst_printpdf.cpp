// The page layout engine on the built-in PDF target: real drawing items
// composed into PDF files that poppler reads back. Page counts and sizes come
// from pdfinfo; positions and lengths are measured on pages rasterised by
// pdftoppm, so "true scale" means what a printer would put on paper.

#include "JLProcessTestSupport.h"
#include "JLRenderTestSupport.h"
#include "JLTestSupport.h"

#include "JLGraphicsItemPatchbay.h"
#include "JLPageLayoutEngine.h"
#include "JLPrintJob.h"
#include "JLPrintSettings.h"

#include <QDir>
#include <QImage>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace {

using S = JLPrintSettings;

// A panel of the given rows and sockets: hole columns of holeWidth mm, a
// 10 mm strip in two text lines with a bold line between them, 8 mm holes
// 5 mm below it. The strip is holes × holeWidth wide.
QString panel(int rows, int holes, const QString &name, double holeWidth = 10)
{
    const QString grid = JLTest::escaped(
        QStringLiteral(
            "<grid><h-borders><h-border row=\"1\" col=\"0\" cols=\"%1\" style=\"BoldSolid\"/></h-borders></grid>")
            .arg(holes));
    return QStringLiteral("<Patchbay PatchName=\"%1\" PatchType=\"Bantam\" RowsCount=\"%2\" HolesPerRow=\"%3\" "
                          "RowSplitInto=\"2\"><Properties><mmLabelHoleWidth>%4</mmLabelHoleWidth>"
                          "<mmLabelHoleHeight>10</mmLabelHoleHeight><mmFromLabelStripToHole>5</mmFromLabelStripToHole>"
                          "<mmHoleDiameter>8</mmHoleDiameter></Properties>%5</Patchbay>")
        .arg(name)
        .arg(rows)
        .arg(holes)
        .arg(holeWidth)
        .arg(grid);
}

constexpr double kPointsPerMm = 72 / 25.4;

// Pixels lighter than this are paper. The strip frame is #a9a9a9 and the
// cutting guides #d3d3d3; a threshold halfway between a line and the paper
// puts a line's edges where it covers half a pixel.
constexpr int kStripInk = 212;
constexpr int kAnyInk = 240;

// The dark runs of one row of pixels, as [first, last] pairs.
QList<QPair<int, int>> inkRuns(const QImage &image, int y, int threshold)
{
    QList<QPair<int, int>> runs;
    const uchar *line = image.constScanLine(y);
    for (int x = 0; x < image.width(); ++x) {
        if (line[x] >= threshold)
            continue;
        if (!runs.isEmpty() && runs.last().second == x - 1)
            runs.last().second = x;
        else
            runs.append({x, x});
    }
    return runs;
}

// The dark runs of one column of pixels, as [first, last] pairs.
QList<QPair<int, int>> inkRunsDown(const QImage &image, int x, int threshold)
{
    QList<QPair<int, int>> runs;
    for (int y = 0; y < image.height(); ++y) {
        if (image.constScanLine(y)[x] >= threshold)
            continue;
        if (!runs.isEmpty() && runs.last().second == y - 1)
            runs.last().second = y;
        else
            runs.append({y, y});
    }
    return runs;
}

} // namespace

class TestPrintPdf : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<JLApplicationContext> m_context;
    // 1 Desk: 2 rows of 8 (80 mm), 2 FX: 1 row of 4 (40 mm),
    // 3 Wide: 1 row of 60 (600 mm), 4 Rack: 3 rows of 8 (80 mm).
    std::unique_ptr<JLJackloomProject> m_project;
    QString m_pdfinfo;
    QString m_pdftoppm;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // settings for the fixture project: the mode's preset, then exactly the
    // given patchbays checked (several strips in one label job included).
    S settingsFor(S::Mode mode, const QList<int> &patchbays) const
    {
        S settings(JLDrawOptions::mainWindowDefaults(), int(m_project->patchbays().size()));
        settings.setMode(mode);
        settings.setChecked(S::SamePage, false);
        settings.setCheckedPatchbays(patchbays);
        return settings;
    }

    // The job as --print-pdf runs it, on the settings' paper; kept, when
    // asked, to look at its layout afterwards.
    bool print(const JLJackloomProject &project, const S &settings, const QString &file,
               std::unique_ptr<JLPrintJob> *kept = nullptr, QString *error = nullptr)
    {
        auto job = std::make_unique<JLPrintJob>(m_context.get(), project, settings);
        const bool done = job->writePdf(file, QString(), nullptr, settings.pageFrom(), settings.pageTo())
            == JLPrintJob::Outcome::Done;
        if (error)
            *error = job->errorString();
        if (kept)
            *kept = std::move(job);
        return done;
    }

    // One page in grey at the given resolution, optionally only the top
    // strip of it (heightMm) to keep 600 dpi pages small.
    QImage raster(const QString &file, int page, int dpi, double heightMm = 0)
    {
        const QString prefix = path(QStringLiteral("raster"));
        QStringList arguments {QStringLiteral("-gray"), QStringLiteral("-r"),         QString::number(dpi),
                               QStringLiteral("-f"),    QString::number(page),        QStringLiteral("-l"),
                               QString::number(page),   QStringLiteral("-singlefile")};
        if (heightMm > 0)
            arguments << QStringLiteral("-H") << QString::number(qRound(heightMm / 25.4 * dpi));
        QProcess process;
        process.start(m_pdftoppm, arguments << file << prefix);
        if (!process.waitForFinished(120000) || process.exitCode() != 0)
            return QImage();
        return QImage(prefix + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        JLTest::isolateUserFolders(m_dir);
        m_context = JLTest::makeContext();
        m_project = JLTest::projectFromXml(
            *m_context,
            JLTest::projectXml(QStringLiteral("3.0"),
                               panel(2, 8, QStringLiteral("Desk")) + panel(1, 4, QStringLiteral("FX"))
                                   + panel(1, 60, QStringLiteral("Wide")) + panel(3, 8, QStringLiteral("Rack"))));
        QCOMPARE(m_project->patchbays().size(), 4);
        m_pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        m_pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        if (m_pdfinfo.isEmpty() || m_pdftoppm.isEmpty())
            QSKIP("poppler's pdfinfo and pdftoppm are needed to read the pages back");
    }

    // --- page counts and sizes ---

    void pages_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("patchbays");
        QTest::addColumn<QString>("layout"); // "diagonal", "same page", "portrait", "letter", "2-3" ...
        QTest::addColumn<int>("pages");

        const int single = S::SinglePatchbay;
        const int all = S::AllPatchbays;
        const int label = S::LabelPrinter;
        const int overview = S::Overview;
        QTest::newRow("all: two patchbays share a page") << all << QList<int> {0, 1} << "" << 1;
        // 620 mm with its guides on 297 mm: tiles at 0, 237.6 and 323 mm.
        QTest::newRow("single: wide patchbay tiled") << single << QList<int> {2} << "" << 3;
        // On 210 mm: 0, 168, 336 and 410 mm.
        QTest::newRow("single: tiled on portrait pages") << single << QList<int> {2} << "portrait" << 4;
        QTest::newRow("single: same page copies") << single << QList<int> {2} << "same page" << 1;
        QTest::newRow("label printer: 3 rows and 2 rows") << label << QList<int> {3, 0} << "" << 5;
        QTest::newRow("label printer on Letter") << label << QList<int> {3, 0} << "letter" << 5;
        QTest::newRow("label printer: a strip wider than the page") << label << QList<int> {2} << "" << 3;
        QTest::newRow("diagonally: a page per patchbay") << all << QList<int> {0, 1, 3} << "diagonal" << 3;
        QTest::newRow("overview: one page") << overview << QList<int> {0, 1, 2, 3} << "" << 1;
        QTest::newRow("overview: the range does not apply") << overview << QList<int> {0, 1, 2, 3} << "2-3" << 1;
        QTest::newRow("pages 2-3 of 3") << single << QList<int> {2} << "2-3" << 2;
        QTest::newRow("pages 3-3 of 3") << single << QList<int> {2} << "3-3" << 1;
        QTest::newRow("nothing checked: one empty page") << all << QList<int> {} << "" << 1;
    }

    void pages()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, patchbays);
        QFETCH(QString, layout);
        QFETCH(int, pages);

        S settings = settingsFor(S::Mode(mode), patchbays);
        if (layout == QLatin1String("diagonal"))
            QVERIFY(settings.setChecked(S::Diagonal, true));
        if (layout == QLatin1String("same page"))
            QVERIFY(settings.setChecked(S::SamePage, true));
        if (layout == QLatin1String("portrait"))
            settings.setOrientation(QPageLayout::Portrait);
        if (layout == QLatin1String("letter"))
            settings.setPageSize(QPageSize(QPageSize::Letter));
        if (layout.contains(QLatin1Char('-')))
            QVERIFY(settings.setPageRange(layout.section(QLatin1Char('-'), 0, 0).toInt(),
                                          layout.section(QLatin1Char('-'), 1, 1).toInt()));

        const QString file = path(QStringLiteral("pages.pdf"));
        std::unique_ptr<JLPrintJob> job;
        QString error;
        QVERIFY2(print(*m_project, settings, file, &job, &error), qPrintable(error));
        const QList<QSizeF> sizes = JLTest::pdfPageSizes(file);
        QCOMPARE(sizes.size(), pages);
        QCOMPARE(job->engine().pagesPainted(), pages);

        QSizeF expected = settings.pageSize().size(QPageSize::Millimeter) * kPointsPerMm;
        if (settings.orientation() == QPageLayout::Landscape)
            expected.transpose();
        for (const QSizeF &size : sizes) {
            QVERIFY2(qAbs(size.width() - expected.width()) < 0.5 && qAbs(size.height() - expected.height()) < 0.5,
                     qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        }
        // Every page shows something, but for the empty job's page.
        const QRect ink = JLTest::inkBounds(raster(file, 1, 50), kAnyInk);
        QCOMPARE(ink.isEmpty(), patchbays.isEmpty());
    }

    // A range prints the pages it names from its first page on: page 1 of
    // pages 2-3 is page 2 of the whole job, not an empty page.
    void rangeStartsWithItsFirstPage()
    {
        S settings = settingsFor(S::SinglePatchbay, {2});
        const QString whole = path(QStringLiteral("whole.pdf"));
        QVERIFY(print(*m_project, settings, whole));
        QVERIFY(settings.setPageRange(2, 3));
        const QString part = path(QStringLiteral("part.pdf"));
        QVERIFY(print(*m_project, settings, part));
        QCOMPARE(JLTest::pdfPageSizes(part).size(), 2);
        const QImage second = raster(whole, 2, 72);
        QVERIFY(!second.isNull());
        QVERIFY(!JLTest::inkBounds(second, kAnyInk).isEmpty());
        QCOMPARE(raster(part, 1, 72), second);
        QCOMPARE(raster(part, 2, 72), raster(whole, 3, 72));
    }

    // --- true scale and margins ---

    // A strip W mm wide measures W mm on paper, and stands where the margins
    // put it: 10 mm of cutting guides right of the left margin. Margins kept
    // by the program (override, full page) and margins kept by the printer
    // (the painter then starts at the printable area) give the same page.
    void trueScale_data()
    {
        QTest::addColumn<int>("holes");
        QTest::addColumn<double>("holeWidth");
        QTest::addColumn<bool>("override");

        QTest::newRow("4 x 12.7 mm, override") << 4 << 12.7 << true;
        QTest::newRow("24 x 9.2 mm, override") << 24 << 9.2 << true;
        QTest::newRow("4 x 12.7 mm, printer margins") << 4 << 12.7 << false;
        QTest::newRow("24 x 9.2 mm, printer margins") << 24 << 9.2 << false;
    }

    void trueScale()
    {
        QFETCH(int, holes);
        QFETCH(double, holeWidth);
        QFETCH(bool, override);

        const double width = holes * holeWidth;
        const std::unique_ptr<JLJackloomProject> project = JLTest::projectFromXml(
            *m_context, JLTest::projectXml(QStringLiteral("3.0"), panel(1, holes, QStringLiteral("Strip"), holeWidth)));
        S settings(JLDrawOptions::mainWindowDefaults(), 1);
        settings.setMode(S::AllPatchbays);
        // No title: the strip's top is the item's top.
        settings.setChecked(S::ShowTitles, false);
        const QMarginsF margins(20, 15, 20, 15);
        if (override)
            settings.setOverrideMargins(true, margins);

        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString file = path(QStringLiteral("scale.pdf"));
        printer.setOutputFileName(file);
        JLPageLayoutEngine::setUpPage(printer, settings);
        if (!override)
            QVERIFY(printer.setPageMargins(margins, QPageLayout::Millimeter));
        JLPageLayoutEngine engine;
        QVERIFY(engine.compose(printer, m_context.get(), *project, settings));

        constexpr int dpi = 600;
        const double mmPerPixel = 25.4 / dpi;
        const QImage page = raster(file, 1, dpi, 40);
        QVERIFY(!page.isNull());
        // Halfway down the upper text line: only the strip's two ends.
        const int y = qRound((15 + 2.5) / mmPerPixel);
        const QList<QPair<int, int>> runs = inkRuns(page, y, kStripInk);
        QVERIFY(runs.size() >= 2);
        const double left = (runs.first().first + runs.first().second + 1) / 2.0 * mmPerPixel;
        const double right = (runs.last().first + runs.last().second + 1) / 2.0 * mmPerPixel;
        QVERIFY2(qAbs(left - 30) < 0.1, qPrintable(QString::number(left)));
        QVERIFY2(qAbs(right - left - width) < 0.1, qPrintable(QString::number(right - left)));
        // And the strip's top 15 mm down: the frame line's centre.
        const QRect ink = JLTest::inkBounds(page.copy(runs.first().first, 0, 1, page.height()), kStripInk);
        QVERIFY2(qAbs(ink.top() * mmPerPixel + 0.1 - 15) < 0.1, qPrintable(QString::number(ink.top() * mmPerPixel)));
    }

    // Two patchbays too tall to share a page: each page shows its own
    // patchbay only, nothing of the next one at its bottom, and the strip's
    // top edge in full at its top, as thick as the same strip's bottom edge.
    // A PDF page has no margin, so the drawing moves down by half a line.
    void pageBreakKeepsEdgesWhole_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("first page") << 1;
        QTest::newRow("next page") << 2;
    }

    void pageBreakKeepsEdgesWhole()
    {
        QFETCH(int, page);
        // 5 rows of 28 mm and the normalling gaps: some 150 mm each.
        const std::unique_ptr<JLJackloomProject> project = JLTest::projectFromXml(
            *m_context,
            JLTest::projectXml(QStringLiteral("3.0"),
                               panel(5, 4, QStringLiteral("Upper")) + panel(5, 4, QStringLiteral("Lower"))));
        S settings(JLDrawOptions::mainWindowDefaults(), 2);
        settings.setMode(S::AllPatchbays);
        settings.setChecked(S::ShowTitles, false);
        const QString file = path(QStringLiteral("break.pdf"));
        std::unique_ptr<JLPrintJob> job;
        QVERIFY(print(*project, settings, file, &job));
        QCOMPARE(JLTest::pdfPageSizes(file).size(), 2);
        const JLGraphicsItemPatchbay *item = job->engine().items().at(page - 1);
        const double heightMm = item->boundingRect().height() / item->pixelsPerMm();
        QVERIFY(heightMm > 140 && heightMm < 180);

        // Below the page's own patchbay the page is blank.
        {
            constexpr int dpi = 300;
            const QImage whole = raster(file, page, dpi);
            QVERIFY(!whole.isNull());
            const int below = qRound((heightMm + 0.5) / 25.4 * dpi);
            const QRect ink = JLTest::inkBounds(whole.copy(0, below, whole.width(), whole.height() - below), kAnyInk);
            QVERIFY2(
                ink.isEmpty(),
                qPrintable(QStringLiteral("ink %1 mm below the patchbay's top").arg((below + ink.top()) * 25.4 / dpi)));
        }

        // The first strip's top edge, down a column 15 mm into the strip
        // (which starts right of 10 mm of guides), is as thick as its left
        // edge, the same line, which no page boundary crosses.
        constexpr int dpi = 600;
        const QImage top = raster(file, page, dpi, 20);
        QVERIFY(!top.isNull());
        const QList<QPair<int, int>> down = inkRunsDown(top, qRound(25 / 25.4 * dpi), kStripInk);
        const QList<QPair<int, int>> across = inkRuns(top, qRound(2.5 / 25.4 * dpi), kStripInk);
        QVERIFY(!down.isEmpty() && !across.isEmpty());
        const int topEdge = down.first().second - down.first().first + 1;
        const int leftEdge = across.first().second - across.first().first + 1;
        QVERIFY2(qAbs(topEdge - leftEdge) <= 1,
                 qPrintable(QStringLiteral("top edge %1 px, left edge %2 px").arg(topEdge).arg(leftEdge)));
        QVERIFY2(down.first().first * 25.4 / dpi < 0.5, qPrintable(QString::number(down.first().first)));
        QVERIFY2(qAbs(across.first().first * 25.4 / dpi - 10) < 0.2, qPrintable(QString::number(across.first().first)));
    }

    // A label printer's page is laid out on the driver's margins (a PDF
    // file has none), not on margins left in the printer, and shows one
    // strip: 80 × 10 mm from the left edge, centred across the page.
    void labelPrinterCentredAcross()
    {
        const S settings = settingsFor(S::LabelPrinter, {0});
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString file = path(QStringLiteral("label.pdf"));
        printer.setOutputFileName(file);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Landscape);
        QVERIFY(printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        JLPageLayoutEngine engine;
        QVERIFY(engine.compose(printer, m_context.get(), *m_project, settings));
        QCOMPARE(printer.pageLayout().mode(), QPageLayout::FullPageMode);
        // The record handed back holds the last strip laid out.
        QCOMPARE(engine.lastItemOptions().row, 1);

        constexpr int dpi = 600;
        const double mmPerPixel = 25.4 / dpi;
        const QList<QSizeF> sizes = JLTest::pdfPageSizes(file);
        QCOMPARE(sizes.size(), 2);
        for (int page = 1; page <= 2; ++page) {
            const QRect ink = JLTest::inkBounds(raster(file, page, dpi, 115), kStripInk);
            // A4 landscape: 210 mm across, the strip from 100 mm.
            const double top = (210.0 - 10.0) / 2;
            QVERIFY2(ink.left() * mmPerPixel < 0.1 && qAbs(ink.top() * mmPerPixel - top) < 0.1,
                     qPrintable(QStringLiteral("%1, %2").arg(ink.left()).arg(ink.top())));
            QVERIFY2(qAbs((ink.right() + 1) * mmPerPixel - 80) < 0.1, qPrintable(QString::number(ink.right())));
            QVERIFY2(qAbs((ink.bottom() + 1) * mmPerPixel - (top + 10)) < 0.1,
                     qPrintable(QString::number(ink.bottom())));
        }
    }

    // A preview shades the paper the driver does not print, its margins
    // turned with the landscape page: a roll printer's 62 x 100 mm page
    // whose driver keeps 1, 2, 3 and 4 mm from a portrait page's left,
    // top, right and bottom edges loses 2 mm at the landscape page's left
    // end, 3 mm along its top, 4 mm at its right end and 1 mm along its
    // bottom. The output itself is never shaded, and the strip lies
    // inside the printed area, centred across it.
    void previewShadesUnprintable_data()
    {
        QTest::addColumn<bool>("preview");
        QTest::newRow("preview") << true;
        QTest::newRow("output") << false;
    }

    void previewShadesUnprintable()
    {
        QFETCH(bool, preview);
        const S settings = settingsFor(S::LabelPrinter, {0});
        const QString file = path(QStringLiteral("shaded.pdf"));
        {
            QPdfWriter writer(file);
            writer.setResolution(600);
            const QMarginsF driver(1, 2, 3, 4);
            writer.setPageLayout(
                QPageLayout(QPageSize(QSizeF(62, 100), QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                            QPageLayout::Landscape, driver, QPageLayout::Millimeter, driver));
            JLPrintJob job(m_context.get(), *m_project, settings);
            job.setPreview(preview);
            QCOMPARE(job.print(writer, 1, 1), JLPrintJob::Outcome::Done);
        }
        constexpr int dpi = 300;
        const QImage page = raster(file, 1, dpi);
        QVERIFY(!page.isNull());
        auto at = [&](double xMm, double yMm) {
            return qGray(page.pixel(qRound(xMm / 25.4 * dpi), qRound(yMm / 25.4 * dpi)));
        };
        auto shaded = [&](double xMm, double yMm) {
            const int grey = at(xMm, yMm);
            return preview ? grey > 150 && grey < 235 : grey > 250;
        };
        QVERIFY2(shaded(1, 30), qPrintable(QString::number(at(1, 30))));
        QVERIFY2(shaded(50, 2.5), qPrintable(QString::number(at(50, 2.5))));
        QVERIFY2(shaded(97, 30), qPrintable(QString::number(at(97, 30))));
        QVERIFY2(shaded(50, 61.5), qPrintable(QString::number(at(50, 61.5))));
        QVERIFY2(at(50, 10) > 250, qPrintable(QString::number(at(50, 10))));
        // The 80 x 10 mm strip from the printed area's left end, centred in
        // its 58 mm across (measured where nothing is shaded).
        if (preview)
            return;
        const QRect ink = JLTest::inkBounds(page, kStripInk);
        const double mmPerPixel = 25.4 / dpi;
        QVERIFY2(qAbs(ink.top() * mmPerPixel - (3 + (58.0 - 10) / 2)) < 0.2, qPrintable(QString::number(ink.top())));
        QVERIFY2(qAbs(ink.left() * mmPerPixel - 2) < 0.2, qPrintable(QString::number(ink.left())));
    }

    // --- Same Page and Diagonally ---

    void samePageCopies()
    {
        S settings = settingsFor(S::SinglePatchbay, {2});
        QVERIFY(settings.setChecked(S::SamePage, true));
        std::unique_ptr<JLPrintJob> job;
        QVERIFY(print(*m_project, settings, path(QStringLiteral("copies.pdf")), &job));
        // Shifted by 80 % of the 297 mm page area each.
        const double k = 1200 / 25.4;
        const QList<JLGraphicsItemPatchbay *> &items = job->engine().items();
        QCOMPARE(items.size(), 3);
        for (int i = 0; i < 3; ++i)
            QVERIFY(qAbs(items.at(i)->pos().x() + i * 0.8 * 297 * k) < 1e-6);
    }

    // Rotated along the diagonal: the strip starts in the page's top-left
    // corner, touching both edges, and runs down to the right.
    void diagonalFromTheCorner()
    {
        S settings = settingsFor(S::AllPatchbays, {1});
        QVERIFY(settings.setChecked(S::Diagonal, true));
        // The bare 40 × 10 mm strip, so that the drawing's corners carry
        // ink: No Gaps leaves out the sockets and the room below the strip.
        settings.setChecked(S::ShowMainGuides, false);
        QVERIFY(settings.setChecked(S::NoGaps, true));
        const QString file = path(QStringLiteral("diagonal.pdf"));
        QVERIFY(print(*m_project, settings, file));
        const double mmPerPixel = 25.4 / 300;
        const QRect ink = JLTest::inkBounds(raster(file, 1, 300), kStripInk);
        QVERIFY2(ink.left() * mmPerPixel < 0.2 && ink.top() * mmPerPixel < 0.2,
                 qPrintable(QStringLiteral("%1, %2").arg(ink.left()).arg(ink.top())));
        // Turned by the angle of A4 landscape's diagonal.
        const double angle = std::atan2(210.0, 297.0);
        const QSizeF turned(40 * std::cos(angle) + 10 * std::sin(angle), 40 * std::sin(angle) + 10 * std::cos(angle));
        QVERIFY2(qAbs(ink.width() * mmPerPixel - turned.width()) < 0.3, qPrintable(QString::number(ink.width())));
        QVERIFY2(qAbs(ink.height() * mmPerPixel - turned.height()) < 0.3, qPrintable(QString::number(ink.height())));
    }

    // --- failures ---

    void failures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QMarginsF>("margins");

        QTest::newRow("output folder missing") << "missing/out.pdf" << QMarginsF();
        QTest::newRow("margins leave no room") << "room.pdf" << QMarginsF(150, 10, 150, 10);
    }

    void failures()
    {
        QFETCH(QString, file);
        QFETCH(QMarginsF, margins);
        S settings = settingsFor(S::AllPatchbays, {0});
        if (!margins.isNull())
            settings.setOverrideMargins(true, margins);
        QString error;
        QVERIFY(!print(*m_project, settings, path(file), nullptr, &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_MAIN(TestPrintPdf)
#include "tst_printpdf.moc"
