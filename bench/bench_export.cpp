// Measures what the program does with a large project once it is open: the
// composition of the main window's preview and its paint, and every export
// (image, PDF page, workbook, print to PDF), through the same functions the
// window and the command line call. Each step stands next to baselines
// measured in the same run that make the same kind of output of the same
// size the cheapest way:
//   - "writer alone": the output's writer with next to nothing in it (a
//     blank image of the same pixel size, one rectangle on each page of the
//     same size and number, the same cells as plain text in the workbook);
//   - "plain cells": the same layout and pages, with every patchbay drawn as
//     its label cells only (JLPlainCellsItem), through the same exporter.
// The ratio is taken against the plain cells (processor time): it shows what
// the full drawing (fitting, borders, sockets, guides) costs on top.
//
//   bench_export [--patchbays 50,100,200,400] [--runs R] [--formats png,jpg,gif,bmp] [--images-only]

#include "JLApplicationContext.h"
#include "JLApplicationFonts.h"
#include "JLBenchStopwatch.h"
#include "JLCellGrid.h"
#include "JLConfiguration.h"
#include "JLExcelExporter.h"
#include "JLGraphicsItemPatchbay.h"
#include "JLJackloomProject.h"
#include "JLLargeProjectGenerator.h"
#include "JLPageLayoutEngine.h"
#include "JLPatchbay.h"
#include "JLPatchbayProperties.h"
#include "JLPlainCellsItem.h"
#include "JLPrintSettings.h"
#include "JLProgress.h"
#include "JLSceneComposer.h"
#include "JLSceneExporter.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QImage>
#include <QImageWriter>
#include <QMap>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// The headless command line draws for this resolution; the window for the
// screen's, which is the same on most desktops.
constexpr double kDotsPerInch = 96.0;
// The window's size when the preview is painted fitted into it.
const QSize kViewSize(1280, 800);

struct Measurement
{
    JLBenchFigure figure;
    qint64 outputBytes = 0;
    int pages = 0;
};

Measurement best(int runs, const std::function<Measurement()> &measure)
{
    Measurement result;
    for (int i = 0; i < runs; ++i) {
        const Measurement m = measure();
        if (i == 0 || m.figure.seconds < result.figure.seconds)
            result = m;
    }
    return result;
}

qint64 fileSize(const QString &path)
{
    return QFileInfo(path).size();
}

// One row of a step: a baseline or the program itself.
struct Row
{
    QString step;
    QString what;
    Measurement m;
    bool program = false;
    double ratio = 0; // processor time over the plain cells' (program rows)
    // Why the program refused the output, when it did: the figures are then
    // only what the refusal cost.
    QString refusal;
};

QString bytesText(qint64 bytes)
{
    if (bytes <= 0)
        return QStringLiteral("");
    if (bytes < 1000000)
        return QStringLiteral("%1 kB").arg(double(bytes) / 1e3, 0, 'f', 0);
    return QStringLiteral("%1 MB").arg(double(bytes) / 1e6, 0, 'f', 1);
}

class ExportBench
{
public:
    ExportBench(const JLApplicationContext &context, const JLJackloomProject &project, int runs, const QString &dir)
        : m_context(context)
        , m_project(project)
        , m_runs(runs)
        , m_dir(dir)
    {
        m_options = JLDrawOptions::mainWindowDefaults();
        JLSceneComposer::compose(&m_scene, &m_context, m_project, m_project.patchbays(), m_options, kDotsPerInch);
        // The plain scene: the same layout, every item replaced by its cells.
        for (QGraphicsItem *item : m_scene.items()) {
            auto *plain = new JLPlainCellsItem(static_cast<JLGraphicsItemPatchbay *>(item));
            plain->setPos(item->pos());
            m_plainScene.addItem(plain);
        }
        m_plainScene.setSceneRect(m_scene.sceneRect());
    }

    QList<Row> run(const QStringList &formats, bool imagesOnly)
    {
        if (!imagesOnly) {
            compose();
            previewPaint();
        }
        for (const QString &format : formats)
            exportImage(format);
        if (!imagesOnly) {
            exportPdf();
            exportWorkbook();
            printPdf();
        }
        return m_rows;
    }

private:
    void add(const QString &step, const QString &what, const Measurement &m, bool program = false,
             const QString &refusal = QString())
    {
        Row row {step, what, m, program, 0, refusal};
        if (program) {
            // Against the plain cells where the step has them, else against
            // its only baseline.
            const Row *reference = nullptr;
            for (const Row &other : std::as_const(m_rows)) {
                if (other.step == step && (!reference || other.what == QLatin1String("plain cells")))
                    reference = &other;
            }
            if (reference && reference->m.figure.cpuSeconds > 0)
                row.ratio = m.figure.cpuSeconds / reference->m.figure.cpuSeconds;
        }
        m_rows.append(row);
    }

    // The window's scene: one item per patchbay, stacked. The baseline
    // stacks one plain rectangle of the same size per patchbay.
    void compose()
    {
        QList<QSizeF> sizes;
        for (QGraphicsItem *item : m_scene.items())
            sizes.append(item->boundingRect().size());
        const QString step = QStringLiteral("preview: compose the scene");
        add(step, QStringLiteral("plain rectangles"), best(m_runs, [&] {
                QGraphicsScene scene;
                const JLBenchStopwatch watch;
                double y = JLSceneComposer::kTopPixels;
                for (const QSizeF &size : sizes) {
                    scene.addRect(QRectF(QPointF(0, y), size));
                    y += size.height() + kDotsPerInch / 25.4 * JLSceneComposer::kGapMm;
                }
                scene.setSceneRect(scene.itemsBoundingRect());
                return Measurement {watch.stop(), 0, 0};
            }));
        add(step, QStringLiteral("program"),
            best(m_runs,
                 [&] {
                     QGraphicsScene scene;
                     const JLBenchStopwatch watch;
                     JLSceneComposer::compose(&scene, &m_context, m_project, m_project.patchbays(), m_options,
                                              kDotsPerInch);
                     return Measurement {watch.stop(), 0, 0};
                 }),
            true);
    }

    // What the window paints with Fit All: the whole scene scaled into it.
    void previewPaint()
    {
        const QString step =
            QStringLiteral("preview: paint it fitted into %1 × %2").arg(kViewSize.width()).arg(kViewSize.height());
        auto paint = [&](QGraphicsScene &scene) {
            return best(m_runs, [&] {
                QImage image(kViewSize, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::white);
                const JLBenchStopwatch watch;
                QPainter painter(&image);
                scene.render(&painter, QRectF(image.rect()), scene.sceneRect(), Qt::KeepAspectRatio);
                painter.end();
                return Measurement {watch.stop(), 0, 0};
            });
        };
        add(step, QStringLiteral("plain cells"), paint(m_plainScene));
        add(step, QStringLiteral("program"), paint(m_scene), true);
    }

    void exportImage(const QString &format)
    {
        const QString path = QStringLiteral("%1/drawing.%2").arg(m_dir, format);
        const QSize size = m_scene.sceneRect().toRect().size();
        const QString step =
            QStringLiteral("export %1 image (%2 × %3 px)").arg(format.toUpper()).arg(size.width()).arg(size.height());
        // What the exporter answered when it refused the image (past its
        // size bound), shown in place of figures.
        QString refusal;
        add(step, QStringLiteral("writer alone"),
            best(m_runs,
                 [&] {
                     // The exporter itself with an empty scene: a blank white
                     // image of the same size, saved the same way.
                     QGraphicsScene empty;
                     empty.setSceneRect(m_scene.sceneRect());
                     const JLBenchStopwatch watch;
                     refusal.clear();
                     if (!JLSceneExporter::exportImage(empty, path, kDotsPerInch, 1.0, &refusal))
                         return Measurement {watch.stop(), 0, 0};
                     return Measurement {watch.stop(), fileSize(path), 0};
                 }),
            false, refusal);
        add(step, QStringLiteral("plain cells"),
            best(m_runs,
                 [&] {
                     const JLBenchStopwatch watch;
                     refusal.clear();
                     if (!JLSceneExporter::exportImage(m_plainScene, path, kDotsPerInch, 1.0, &refusal))
                         return Measurement {watch.stop(), 0, 0};
                     return Measurement {watch.stop(), fileSize(path), 0};
                 }),
            false, refusal);
        add(step, QStringLiteral("program"),
            best(m_runs,
                 [&] {
                     const JLBenchStopwatch watch;
                     refusal.clear();
                     if (!JLSceneExporter::exportImage(m_scene, path, kDotsPerInch, 1.0, &refusal))
                         return Measurement {watch.stop(), 0, 0};
                     return Measurement {watch.stop(), fileSize(path), 0};
                 }),
            true, refusal);
        // Every size has the same rows, so that the growth table lines them
        // up; a refused image is not drawn.
        if (format == QLatin1String("png") && !refusal.isEmpty())
            add(step, QStringLiteral("of which drawing the scene"), Measurement {}, false, refusal);
        if (format == QLatin1String("png") && refusal.isEmpty()) {
            // Where the export's time goes: the drawing alone, without saving.
            add(step, QStringLiteral("of which drawing the scene"), best(m_runs, [&] {
                    QImage image(size, QImage::Format_ARGB32);
                    const JLBenchStopwatch watch;
                    image.fill(Qt::white);
                    QPainter painter(&image);
                    m_scene.render(&painter, QRectF(image.rect()), m_scene.sceneRect(), Qt::KeepAspectRatio);
                    painter.end();
                    return Measurement {watch.stop(), 0, 0};
                }));
        }
    }

    void exportPdf()
    {
        const QString path = m_dir + QStringLiteral("/drawing.pdf");
        const QString step = QStringLiteral("export PDF page");
        add(step, QStringLiteral("writer alone"), best(m_runs, [&] {
                QGraphicsScene scene;
                scene.setSceneRect(m_scene.sceneRect());
                scene.addRect(QRectF(m_scene.sceneRect().topLeft(), QSizeF(100, 20)));
                const JLBenchStopwatch watch;
                QString error;
                JLSceneExporter::exportPdf(scene, scene.sceneRect(), path, kDotsPerInch, &error);
                return Measurement {watch.stop(), fileSize(path), 1};
            }));
        add(step, QStringLiteral("plain cells"), best(m_runs, [&] {
                const JLBenchStopwatch watch;
                QString error;
                JLSceneExporter::exportPdf(m_plainScene, m_plainScene.sceneRect(), path, kDotsPerInch, &error);
                return Measurement {watch.stop(), fileSize(path), 1};
            }));
        add(step, QStringLiteral("program"),
            best(m_runs,
                 [&] {
                     const JLBenchStopwatch watch;
                     QString error;
                     if (!JLSceneExporter::exportPdf(m_scene, m_scene.sceneRect(), path, kDotsPerInch, &error))
                         std::fprintf(stderr, "PDF export failed: %s\n", qPrintable(error));
                     return Measurement {watch.stop(), fileSize(path), 1};
                 }),
            true);
        // The exporter paints item by item so that a progress can follow it
        // and stop it: the same page painted by the scene in one call, and
        // the exporter with a listener that never stops it, show what that
        // costs.
        add(step, QStringLiteral("scene painted whole"), best(m_runs, [&] {
                const JLBenchStopwatch watch;
                QPdfWriter writer(path);
                writer.setResolution(int(kDotsPerInch));
                const QSizeF points = m_scene.sceneRect().size() * (72.0 / kDotsPerInch);
                writer.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point), QPageLayout::Portrait,
                                                 QMarginsF(), QPageLayout::Point, QMarginsF()));
                QPainter painter(&writer);
                m_scene.render(&painter, QRectF(QPointF(0, 0), m_scene.sceneRect().size()), m_scene.sceneRect(),
                               Qt::KeepAspectRatio);
                painter.end();
                return Measurement {watch.stop(), fileSize(path), 1};
            }));
        add(step, QStringLiteral("program, followed by a progress"), best(m_runs, [&] {
                qint64 reports = 0;
                JLProgress progress([&](qint64, qint64) { return ++reports > 0; });
                const JLBenchStopwatch watch;
                QString error;
                if (!JLSceneExporter::exportPdf(m_scene, m_scene.sceneRect(), path, kDotsPerInch, &error, &progress))
                    std::fprintf(stderr, "PDF export failed: %s\n", qPrintable(error));
                return Measurement {watch.stop(), fileSize(path), 1};
            }));
    }

    // The workbook baseline writes the cells the export writes (label grid
    // and side notes), each as a plain string without format or merge, into
    // the same sheets, with the library the export uses.
    void exportWorkbook()
    {
        const QString path = m_dir + QStringLiteral("/labels.xlsx");
        const QString step = QStringLiteral("export XLSX workbook");
        QList<const JLPatchbay *> patchbays;
        QStringList fullNames;
        for (const JLPatchbay *patchbay : m_project.patchbays()) {
            patchbays.append(patchbay);
            fullNames.append(JLExcelExporter::sheetName(patchbay->orderNumber(), patchbay->name()));
        }
        const QStringList names = JLExcelExporter::sheetNames(fullNames);
        add(step, QStringLiteral("plain cells"), best(m_runs, [&] {
                const JLBenchStopwatch watch;
                lxw_workbook *workbook = workbook_new(QFile::encodeName(path).constData());
                for (int i = 0; i < patchbays.size(); ++i) {
                    lxw_worksheet *sheet = workbook_add_worksheet(workbook, names.at(i).toUtf8().constData());
                    const JLPatchbayProperties &p = *patchbays.at(i)->properties();
                    const std::pair<const JLCellGrid *, int> grids[] = {
                        {p.leftNotes.get(), 2},
                        {p.labelGrid.get(), 3},
                        {p.rightNotes.get(), 3 + int(p.cellDetails.size())}};
                    for (const auto &[grid, firstColumn] : grids) {
                        for (int r = 0; grid && r < grid->rows; ++r) {
                            for (int c = 0; c < grid->cols; ++c) {
                                if (const JLGridCell *cell = grid->cell(r, c))
                                    worksheet_write_string(sheet, lxw_row_t(r + 2), lxw_col_t(firstColumn + c),
                                                           cell->body.toString().toUtf8().constData(), nullptr);
                            }
                        }
                    }
                }
                workbook_close(workbook);
                return Measurement {watch.stop(), fileSize(path), 0};
            }));
        add(step, QStringLiteral("program"),
            best(m_runs,
                 [&] {
                     const JLBenchStopwatch watch;
                     const JLExcelExportResult result = JLExcelExporter::exportPatchbays(patchbays, false, path);
                     if (!result.written || !result.warnings.isEmpty())
                         std::fprintf(stderr, "workbook export failed: %s\n", qPrintable(result.error));
                     return Measurement {watch.stop(), fileSize(path), 0};
                 }),
            true);
    }

    // Print to PDF as --print-pdf does it with its defaults: every patchbay,
    // A4 landscape, at the PDF writer's 1200 dots per inch.
    void printPdf()
    {
        const QString path = m_dir + QStringLiteral("/print.pdf");
        JLPrintSettings settings;
        settings.setMode(JLPrintSettings::AllPatchbays);
        settings.setChecked(JLPrintSettings::SamePage, false);
        settings.setOrientation(QPageLayout::Landscape);
        settings.setTitleFont(JLDrawOptions::mainWindowDefaults().titleFont);
        settings.setPatchbayCount(int(m_project.patchbays().size()));

        auto setUp = [&](QPdfWriter &writer) {
            JLPageLayoutEngine::setUpPage(writer, settings);
            return JLPageLayoutEngine::pageArea(writer, settings);
        };
        const Measurement program = best(m_runs, [&] {
            QPdfWriter writer(path);
            const QRectF area = setUp(writer);
            const JLBenchStopwatch watch;
            JLPageLayoutEngine engine;
            engine.arrange(&m_context, m_project, settings, area, writer.logicalDpiX());
            QString error;
            if (!engine.paint(writer, 0, 0, &error))
                std::fprintf(stderr, "print to PDF failed: %s\n", qPrintable(error));
            Measurement m {watch.stop(), 0, engine.pagesPainted()};
            return m;
        });
        const QString step = QStringLiteral("print to PDF (%1 pages)").arg(program.pages);
        add(step, QStringLiteral("writer alone"), best(m_runs, [&] {
                QPdfWriter writer(path);
                const QRectF area = setUp(writer);
                const JLBenchStopwatch watch;
                QPainter painter(&writer);
                for (int page = 0; page < program.pages; ++page) {
                    if (page > 0)
                        writer.newPage();
                    painter.drawRect(QRectF(area.topLeft(), QSizeF(area.width() / 2, area.height() / 10)));
                }
                painter.end();
                return Measurement {watch.stop(), fileSize(path), program.pages};
            }));
        // The same arrangement and pages, each item drawn as its plain cells.
        add(step, QStringLiteral("plain cells"), best(m_runs, [&] {
                QPdfWriter writer(path);
                const QRectF area = setUp(writer);
                const JLBenchStopwatch watch;
                JLPageLayoutEngine engine;
                const JLPagePlan &plan = engine.arrange(&m_context, m_project, settings, area, writer.logicalDpiX());
                QGraphicsScene scene;
                for (JLGraphicsItemPatchbay *item : engine.items()) {
                    auto *plain = new JLPlainCellsItem(item);
                    plain->setPos(item->pos());
                    scene.addItem(plain);
                }
                scene.setSceneRect(plan.sceneRect());
                QPainter painter(&writer);
                int pages = 0;
                for (const JLPagePlan::Page &page : plan.pages()) {
                    if (pages++ > 0)
                        writer.newPage();
                    painter.save();
                    if (page.clipToPageArea)
                        painter.setClipRect(area);
                    painter.setTransform(page.transform, true);
                    scene.render(&painter, page.target, page.source, Qt::KeepAspectRatio);
                    painter.restore();
                }
                painter.end();
                return Measurement {watch.stop(), fileSize(path), pages};
            }));
        Measurement written = program;
        written.outputBytes = fileSize(path);
        // The program's file was overwritten by the baselines: write it once
        // more for its size.
        {
            QPdfWriter writer(path);
            const QRectF area = setUp(writer);
            JLPageLayoutEngine engine;
            engine.arrange(&m_context, m_project, settings, area, writer.logicalDpiX());
            engine.paint(writer, 0, 0, nullptr);
        }
        written.outputBytes = fileSize(path);
        add(step, QStringLiteral("program"), written, true);
    }

    const JLApplicationContext &m_context;
    const JLJackloomProject &m_project;
    const int m_runs;
    const QString m_dir;
    JLDrawOptions m_options;
    QGraphicsScene m_scene;
    QGraphicsScene m_plainScene;
    QList<Row> m_rows;
};

QString seconds(double value)
{
    if (value < 0.1)
        return QStringLiteral("%1 ms").arg(value * 1e3, 0, 'f', 1);
    return QStringLiteral("%1 s").arg(value, 0, 'f', value < 10 ? 3 : 2);
}

void printRows(int bays, const QList<Row> &rows)
{
    std::printf("\n%d patchbays:\n\n", bays);
    std::printf("| step | measured | wall | processor | added peak memory | output | × baseline |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    QString last;
    for (const Row &row : rows) {
        const QString step = row.step == last ? QString() : row.step;
        last = row.step;
        const QString memory = row.m.figure.addedPeakKiB >= 0
            ? QStringLiteral("%1 MB").arg(double(row.m.figure.addedPeakKiB) / 1024, 0, 'f', 0)
            : QString();
        const QString what = row.program ? QStringLiteral("**program**") : row.what;
        const QString ratio = row.ratio > 0 ? QStringLiteral("%1").arg(row.ratio, 0, 'f', 2) : QString();
        if (!row.refusal.isEmpty()) {
            std::printf("| %s | %s | refused: %s |  |  |  |  |\n", qPrintable(step), qPrintable(what),
                        qPrintable(row.refusal));
            continue;
        }
        std::printf("| %s | %s | %s | %s | %s | %s | %s |\n", qPrintable(step), qPrintable(what),
                    qPrintable(seconds(row.m.figure.seconds)), qPrintable(seconds(row.m.figure.cpuSeconds)),
                    qPrintable(memory), qPrintable(bytesText(row.m.outputBytes)), qPrintable(ratio));
    }
    std::fflush(stdout);
}

// The program's figures at every size, and how much they grew from the
// smallest size to the largest next to how much the project grew.
void printGrowth(const QList<int> &sizes, const QMap<int, QList<Row>> &results)
{
    std::printf("\nGrowth with the number of patchbays (program, processor time; wall time in brackets):\n\n|"
                " step |");
    for (int bays : sizes)
        std::printf(" %d |", bays);
    std::printf(" ×%d patchbays |\n|---|", sizes.size() > 1 ? sizes.last() / std::max(1, sizes.first()) : 1);
    for (int i = 0; i <= sizes.size(); ++i)
        std::printf("---|");
    std::printf("\n");
    const QList<Row> &first = results.value(sizes.first());
    for (int i = 0; i < first.size(); ++i) {
        if (!first.at(i).program)
            continue;
        QString step = first.at(i).step;
        // Step names carry sizes that change with the project; the first
        // words name the step.
        step = step.section(QLatin1Char('('), 0, 0).trimmed();
        std::printf("| %s |", qPrintable(step));
        for (int bays : sizes) {
            const Row &row = results.value(bays).at(i);
            if (!row.refusal.isEmpty()) {
                std::printf(" refused |");
                continue;
            }
            std::printf(" %s (%s) |", qPrintable(seconds(row.m.figure.cpuSeconds)),
                        qPrintable(seconds(row.m.figure.seconds)));
        }
        const double from = first.at(i).m.figure.cpuSeconds;
        const Row &last = results.value(sizes.last()).at(i);
        const double to = last.m.figure.cpuSeconds;
        if (!last.refusal.isEmpty() || from <= 0)
            std::printf("  |\n");
        else
            std::printf(" ×%.1f |\n", to / from);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption patchbaysOption(QStringLiteral("patchbays"),
                                             QStringLiteral("Sizes of the project, comma-separated."),
                                             QStringLiteral("LIST"), QStringLiteral("100"));
    const QCommandLineOption runsOption(QStringLiteral("runs"),
                                        QStringLiteral("Runs of each measurement; the best counts."),
                                        QStringLiteral("R"), QStringLiteral("2"));
    const QCommandLineOption formatsOption(QStringLiteral("formats"), QStringLiteral("Image formats to export."),
                                           QStringLiteral("LIST"), QStringLiteral("png"));
    const QCommandLineOption imagesOnlyOption(QStringLiteral("images-only"), QStringLiteral("Only the image exports."));
    parser.addOptions({patchbaysOption, runsOption, formatsOption, imagesOnlyOption});
    parser.addHelpOption();
    parser.process(app);
    QList<int> sizes;
    for (const QString &text : parser.value(patchbaysOption).split(QLatin1Char(','))) {
        if (text.toInt() > 0)
            sizes.append(text.toInt());
    }
    if (sizes.isEmpty()) {
        std::fprintf(stderr, "--patchbays takes sizes such as 50,100\n");
        return 2;
    }
    const int runs = std::max(1, parser.value(runsOption).toInt());
    const QStringList formats = parser.value(formatsOption).split(QLatin1Char(','), Qt::SkipEmptyParts);

    JLApplicationContext context(JLConfiguration::withKeyText(QStringLiteral("BenchKey")));
    JLApplicationFonts::registerEmbeddedFonts();
    context.setFontFamilies(JLApplicationFonts::installedFamilies());
    QTemporaryDir dir;

    std::printf("Exports of the generated project (2 × 48 bantam sockets per patchbay), drawn for %.0f dpi,"
                " best of %d\n",
                kDotsPerInch, runs);
    QMap<int, QList<Row>> results;
    for (const int bays : sizes) {
        QString error;
        const JLJackloomProject project(&context, QString::fromUtf8(JLLargeProjectGenerator::generate(bays)), &error,
                                        nullptr, nullptr);
        if (!error.isNull()) {
            std::fprintf(stderr, "generated project does not load: %s\n", qPrintable(error));
            return 1;
        }
        ExportBench bench(context, project, runs, dir.path());
        results.insert(bays, bench.run(formats, parser.isSet(imagesOnlyOption)));
        printRows(bays, results.value(bays));
    }
    if (sizes.size() > 1)
        printGrowth(sizes, results);
    return 0;
}
