// Every label cell printed once and whole: jobs in every mode, on office
// paper and a label tape, written as PDF by the job the print dialog runs and
// by --print-pdf, rasterised by pdftoppm and searched for every cell. Each
// cell of the fixture is filled in a colour of its own that encodes its
// patchbay, row and column, so that a page's pixels say which cells it shows
// and how much of each. A cell must appear on some page in full, and on a
// second page only where its strip continues onto the next tile (the chosen
// overlap). Rasterising is the slow part: pages are read at a resolution just
// fine enough to tell a cell's inside from its edges, and the table names
// each risky pairing once rather than the cross product.

#include "JLProcessTestSupport.h"
#include "JLRenderTestSupport.h"
#include "JLTestSupport.h"

#include "JLPageLayoutEngine.h"
#include "JLPrintJob.h"
#include "JLPrintSettings.h"

#include <QDir>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

using S = JLPrintSettings;

// 40 dots per inch: a 10 mm cell is 15.7 pixels square, 13 of them inside
// its edges.
constexpr int kDpi = 40;
constexpr double kCellMm = 10.0;

// Patchbays of the fixture, by index: rows × columns.
struct Shape
{
    const char *name;
    int rows;
    int columns;
};
constexpr Shape kShapes[] = {
    {"Tall", 8, 12}, // 266 mm high with its sockets: continues on later pages
    {"Long", 1, 40}, // 400 mm: tiled
    {"Narrow", 2, 6}, // 60 mm: stacked with the long one
};
constexpr int kPatchbays = int(std::size(kShapes));

QColor cellColor(int patchbay, int row, int column)
{
    return QColor(40 + 60 * patchbay, 20 + 12 * row, 20 + 5 * column);
}

// The cell a pixel's colour names, as patchbay * 10000 + row * 100 + column;
// -1 for anything else (paper, lines, the blend at a cell's edge).
int cellOf(QRgb pixel)
{
    auto decode = [](int value, int base, int step, int count) {
        const int index = int(std::lround(double(value - base) / step));
        if (index < 0 || index >= count || std::abs(base + index * step - value) > 1)
            return -1;
        return index;
    };
    const int p = decode(qRed(pixel), 40, 60, kPatchbays);
    if (p < 0)
        return -1;
    const int r = decode(qGreen(pixel), 20, 12, kShapes[p].rows);
    const int c = decode(qBlue(pixel), 20, 5, kShapes[p].columns);
    if (r < 0 || c < 0)
        return -1;
    return p * 10000 + r * 100 + c;
}

QString cellName(int cell)
{
    return QStringLiteral("patchbay %1 row %2 column %3").arg(cell / 10000 + 1).arg(cell / 100 % 100).arg(cell % 100);
}

QString projectXml()
{
    QString patchbays;
    for (int p = 0; p < kPatchbays; ++p) {
        QString cells;
        for (int r = 0; r < kShapes[p].rows; ++r) {
            // One text line a strip: strip r is grid row 2r, the line
            // between strips (the normalling) the odd row between.
            for (int c = 0; c < kShapes[p].columns; ++c)
                cells += QStringLiteral("<cell row=\"%1\" col=\"%2\"><style bgcolor=\"%3\"/></cell>")
                             .arg(2 * r)
                             .arg(c)
                             .arg(cellColor(p, r, c).name());
        }
        patchbays += JLTest::patchbayElement(
            QStringLiteral("OrderNumber=\"%1\" PatchName=\"%2\" PatchType=\"Bantam\" RowsCount=\"%3\" "
                           "HolesPerRow=\"%4\" RowSplitInto=\"1\"")
                .arg(p + 1)
                .arg(QLatin1String(kShapes[p].name))
                .arg(kShapes[p].rows)
                .arg(kShapes[p].columns),
            JLTest::panelProperties(), JLTest::escaped(QStringLiteral("<grid><cells>%1</cells></grid>").arg(cells)));
    }
    return JLTest::projectXml(QStringLiteral("3.0"), patchbays);
}

// What one page shows of each cell: its count of pixels and the column of
// its rightmost one; and how wide the page is.
struct PageCells
{
    QHash<int, int> count;
    QHash<int, int> right;
    int width = 0;

    int value(int cell) const { return count.value(cell); }
};

} // namespace

class TestPrintCoverage : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<JLApplicationContext> m_context;
    std::unique_ptr<JLJackloomProject> m_project;
    QString m_projectFile;
    QString m_pdftoppm;

    QList<PageCells> rasterise(const QString &pdf)
    {
        const QString prefix = m_dir.filePath(QStringLiteral("page"));
        for (const QString &old : QDir(m_dir.path()).entryList({QStringLiteral("page-*.ppm")}))
            QFile::remove(m_dir.filePath(old));
        QProcess process;
        process.start(m_pdftoppm, {QStringLiteral("-r"), QString::number(kDpi), pdf, prefix});
        if (!process.waitForFinished(120000) || process.exitCode() != 0)
            return {};
        QList<PageCells> pages;
        const QStringList files = QDir(m_dir.path()).entryList({QStringLiteral("page-*.ppm")}, QDir::Files, QDir::Name);
        for (const QString &file : files) {
            const QImage image = QImage(m_dir.filePath(file)).convertToFormat(QImage::Format_RGB32);
            PageCells cells;
            cells.width = image.width();
            for (int y = 0; y < image.height(); ++y) {
                const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
                for (int x = 0; x < image.width(); ++x) {
                    const int cell = cellOf(line[x]);
                    if (cell >= 0) {
                        ++cells.count[cell];
                        cells.right[cell] = std::max(cells.right.value(cell), x);
                    }
                }
            }
            pages.append(cells);
        }
        return pages;
    }

    // Every cell of the checked patchbays on some page in full; on a second
    // page only after a page where its strip did not end (its strip
    // continues onto the next tile: its last cell, or the cutting guide
    // after it, runs off the page). cut: columns from which on a patchbay
    // is left out (Diagonally); scaled: the overview, where a cell only has
    // to be there; copies: Same Page, whose copies repeat the chosen
    // overlap on whichever page the next copy lands.
    void checkCoverage(const QList<PageCells> &pages, const QList<int> &patchbays, const QHash<int, int> &cut = {},
                       bool scaled = false, bool copies = false)
    {
        const double guide = 10.0 / 25.4 * kDpi;
        const double side = kCellMm / 25.4 * kDpi;
        const double inside = (side - 2) * (side - 2);
        const int full = int(0.8 * inside);
        const int seen = scaled ? 4 : int(0.2 * inside);
        for (const int p : patchbays) {
            for (int r = 0; r < kShapes[p].rows; ++r) {
                for (int c = 0; c < kShapes[p].columns; ++c) {
                    const int cell = p * 10000 + r * 100 + c;
                    const bool leftOut = cut.contains(p) && c >= cut.value(p);
                    QList<int> on;
                    bool whole = false;
                    for (int n = 0; n < pages.size(); ++n) {
                        const int count = pages.at(n).value(cell);
                        if (count >= seen)
                            on.append(n);
                        whole = whole || count >= full;
                    }
                    if (leftOut) {
                        QVERIFY2(on.isEmpty(), qPrintable(cellName(cell) + QStringLiteral(" is printed")));
                        continue;
                    }
                    QVERIFY2(!on.isEmpty(), qPrintable(cellName(cell) + QStringLiteral(" is on no page")));
                    if (scaled)
                        continue;
                    QVERIFY2(whole, qPrintable(cellName(cell) + QStringLiteral(" is on no page in full")));
                    for (int i = 1; i < on.size() && !copies; ++i) {
                        const int before = on.at(i - 1);
                        const int last = p * 10000 + r * 100 + kShapes[p].columns - 1;
                        const PageCells &page = pages.at(before);
                        const bool continues =
                            page.value(last) < full || page.right.value(last) + guide >= page.width - 1;
                        QVERIFY2(
                            on.at(i) == before + 1 && continues,
                            qPrintable(cellName(cell)
                                       + QStringLiteral(" is on pages %1 and %2").arg(before + 1).arg(on.at(i) + 1)));
                    }
                }
            }
        }
    }

private slots:
    void initTestCase()
    {
#ifdef JL_SANITIZE_BUILD
        QSKIP("Rasterising every page is left to the plain test pass.");
#endif
        m_pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        if (m_pdftoppm.isEmpty())
            QSKIP("pdftoppm is not installed");
        QVERIFY(m_dir.isValid());
        m_context = JLTest::makeContext();
        QVERIFY(m_context);
        const QString xml = projectXml();
        QString error;
        m_project = JLTest::projectFromXml(*m_context, xml, &error);
        QVERIFY2(error.isNull(), qPrintable(error));
        QCOMPARE(int(m_project->patchbays().size()), kPatchbays);
        m_projectFile = JLTest::writeProjectFile(m_dir, QStringLiteral("coverage.jlx"), xml.toUtf8());
    }

    void everyCellOnceAndWhole_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("paper"); // a name --paper takes, or W x H in mm
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("overlap");
        QTest::addColumn<QList<int>>("patchbays");
        QTest::addColumn<bool>("noGaps");
        QTest::addColumn<bool>("samePage");
        QTest::addColumn<bool>("commandLine"); // also through --print-pdf

        const QList<int> all {0, 1, 2};
        QTest::newRow("all, A4 landscape: tall continues, narrow beside long")
            << int(S::AllPatchbays) << "A4" << true << 20 << all << false << false << true;
        QTest::newRow("all, Letter portrait, 70 % overlap")
            << int(S::AllPatchbays) << "Letter / ANSI A" << false << 70 << all << false << false << true;
        QTest::newRow("all, A4 portrait, no gaps, no overlap")
            << int(S::AllPatchbays) << "A4" << false << 0 << all << true << false << false;
        QTest::newRow("single tall on A7 landscape: tiled and continued")
            << int(S::SinglePatchbay) << "A7" << true << 20 << QList<int> {0} << false << false << true;
        QTest::newRow("single tall on A7 portrait, no gaps")
            << int(S::SinglePatchbay) << "A7" << false << 30 << QList<int> {0} << true << false << false;
        QTest::newRow("single long, same page, Letter landscape")
            << int(S::SinglePatchbay) << "Letter / ANSI A" << true << 20 << QList<int> {1} << false << true << false;
        QTest::newRow("single tall, same page, A7 landscape")
            << int(S::SinglePatchbay) << "A7" << true << 30 << QList<int> {0} << false << true << false;
        QTest::newRow("label printer on 62 mm tape")
            << int(S::LabelPrinter) << "62x29" << true << 20 << all << false << false << false;
        QTest::newRow("label printer on A7, tall")
            << int(S::LabelPrinter) << "A7" << true << 50 << QList<int> {0} << false << false << true;
    }

    void everyCellOnceAndWhole()
    {
        QFETCH(int, mode);
        QFETCH(QString, paper);
        QFETCH(bool, landscape);
        QFETCH(int, overlap);
        QFETCH(QList<int>, patchbays);
        QFETCH(bool, noGaps);
        QFETCH(bool, samePage);
        QFETCH(bool, commandLine);

        S settings(JLDrawOptions::mainWindowDefaults(), kPatchbays);
        settings.setMode(S::Mode(mode));
        QVERIFY(settings.setOverlapPercent(overlap));
        settings.setOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        const QStringList tape = paper.split(QLatin1Char('x'));
        QPageSize size;
        if (tape.size() == 2)
            size = QPageSize(QSizeF(tape.at(0).toDouble(), tape.at(1).toDouble()), QPageSize::Millimeter);
        else
            size = QPageSize(paper == QLatin1String("A4")       ? QPageSize::A4
                                 : paper == QLatin1String("A7") ? QPageSize::A7
                                                                : QPageSize::Letter);
        settings.setPageSize(size);
        if (noGaps)
            QVERIFY(settings.setChecked(S::NoGaps, true));
        if (mode != S::LabelPrinter)
            settings.setChecked(S::SamePage, samePage);
        settings.setCheckedPatchbays(patchbays);

        // The dialog's Save to PDF: the job on its printer's page layout.
        const QString pdf = m_dir.filePath(QStringLiteral("dialog.pdf"));
        JLPrintJob job(m_context.get(), *m_project, settings);
        const QPageLayout layout(size, settings.orientation(), QMarginsF(), QPageLayout::Millimeter);
        QCOMPARE(job.writePdf(pdf, QString(), &layout, 0, 0), JLPrintJob::Outcome::Done);
        const QList<PageCells> pages = rasterise(pdf);
        QCOMPARE(pages.size(), job.pageCount());
        checkCoverage(pages, patchbays, {}, false, samePage);

        if (!commandLine)
            return;
        const char *modes[] = {"single", "all", "label"};
        const QString out = m_dir.filePath(QStringLiteral("command.pdf"));
        QStringList arguments {QStringLiteral("--print-pdf"),
                               out,
                               QStringLiteral("--mode"),
                               QLatin1String(modes[mode]),
                               QStringLiteral("--paper"),
                               paper,
                               landscape ? QStringLiteral("--landscape") : QStringLiteral("--portrait"),
                               QStringLiteral("--overlap"),
                               QString::number(overlap),
                               QStringLiteral("--patchbays")};
        QStringList numbers;
        for (const int p : patchbays)
            numbers.append(QString::number(p + 1));
        arguments << numbers.join(QLatin1Char(',')) << m_projectFile;
        const JLTest::ProgramRun run = JLTest::runProgram(QStringLiteral(JL_VIEWER_EXECUTABLE), arguments);
        QVERIFY2(run.exitCode == 0, run.err.constData());
        const QList<PageCells> printed = rasterise(out);
        QCOMPARE(printed.size(), pages.size());
        checkCoverage(printed, patchbays, {}, false, samePage);
    }

    // The overview scales everything onto one page: every cell is there.
    void overviewShowsEveryCell()
    {
        S settings(JLDrawOptions::mainWindowDefaults(), kPatchbays);
        settings.setMode(S::Overview);
        settings.setCheckedPatchbays({0, 1, 2});
        const QString pdf = m_dir.filePath(QStringLiteral("overview.pdf"));
        JLPrintJob job(m_context.get(), *m_project, settings);
        QCOMPARE(job.writePdf(pdf, QString(), nullptr, 0, 0), JLPrintJob::Outcome::Done);
        const QList<PageCells> pages = rasterise(pdf);
        QCOMPARE(pages.size(), 1);
        checkCoverage(pages, {0, 1, 2}, {}, true);
    }

    // Diagonally prints what fits along the diagonal, whole columns only,
    // and says, one line per patchbay on standard error, which columns are
    // left out; the job still succeeds. A patchbay that fits prints whole.
    void diagonalSaysWhatIsLeftOut_data()
    {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QList<int>>("patchbays");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<QList<int>>("printedColumns"); // per patchbay, -1: all

        // A4 landscape without margins: 297 x 210 mm, a diagonal of
        // 363.7 mm; the long patchbay's row with its sockets, 28 mm high,
        // leaves 363.7 - 28 * 297 / 210 = 324 mm of its length: 10 mm of
        // cutting guide and 31 columns of 10 mm.
        QTest::newRow("narrow fits on A4") << "A4" << QList<int> {2} << QStringList() << QList<int> {-1};
        QTest::newRow("long cut on A4")
            << "A4" << QList<int> {1, 2}
            << QStringList {QStringLiteral("Patchbay 2 - Long is longer than the page diagonal: columns 32 to 40 of 40 "
                                           "are not printed.")}
            << QList<int> {31, -1};
    }

    void diagonalSaysWhatIsLeftOut()
    {
        QFETCH(QString, paper);
        QFETCH(QList<int>, patchbays);
        QFETCH(QStringList, warnings);
        QFETCH(QList<int>, printedColumns);

        const QString out = m_dir.filePath(QStringLiteral("diagonal.pdf"));
        QStringList numbers;
        for (const int p : patchbays)
            numbers.append(QString::number(p + 1));
        const JLTest::ProgramRun run = JLTest::runProgram(
            QStringLiteral(JL_VIEWER_EXECUTABLE),
            {QStringLiteral("--print-pdf"), out, QStringLiteral("--mode"), QStringLiteral("all"),
             QStringLiteral("--paper"), paper, QStringLiteral("--landscape"), QStringLiteral("--diagonal"),
             QStringLiteral("--patchbays"), numbers.join(QLatin1Char(',')), m_projectFile});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QStringList lines = QString::fromUtf8(run.err).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (QString &line : lines)
            line.remove(QStringLiteral("jackloom-viewer: "));
        QCOMPARE(lines, warnings);

        QHash<int, int> cut;
        for (int i = 0; i < patchbays.size(); ++i) {
            if (printedColumns.at(i) >= 0)
                cut.insert(patchbays.at(i), printedColumns.at(i));
        }
        const QList<PageCells> pages = rasterise(out);
        QCOMPARE(pages.size(), patchbays.size());
        checkCoverage(pages, patchbays, cut);
    }
};

QTEST_MAIN(TestPrintCoverage)
#include "tst_printcoverage.moc"
