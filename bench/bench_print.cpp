// Measures printing: a label-printer job of the large generated project (every
// label strip on pages of its own, wide strips tiled) composed into a PDF file
// at the printer resolution of the built-in PDF target, and a repaint of the
// print preview of the same job, each next to baselines measured in the same
// run on the same number of pages:
//   - the PDF writer alone: one rectangle per page;
//   - the same strips painted straight onto the same pages, without the
//     scene and the page layout engine (items built beforehand);
//   - the preview widget alone: one rectangle per page.
//
//   bench_print [--patchbays N] [--paper NAME] [--runs N]

#include "JLApplicationContext.h"
#include "JLApplicationFonts.h"
#include "JLConfiguration.h"
#include "JLGraphicsItemPatchbay.h"
#include "JLJackloomProject.h"
#include "JLLargeProjectGenerator.h"
#include "JLPageLayoutEngine.h"
#include "JLPaperSizes.h"
#include "JLPrintSettings.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>

namespace {

struct Figure
{
    double seconds = 0;
    double cpuSeconds = 0; // of this process: less disturbed by other load
    int pages = 0;
    qint64 bytes = 0;
};

// Best of the runs, so that the first run's font and glyph caching counts
// for none of the measurements.
Figure best(int runs, const std::function<Figure()> &measure)
{
    Figure result;
    for (int i = 0; i < runs; ++i) {
        const Figure figure = measure();
        if (i == 0 || figure.seconds < result.seconds)
            result = figure;
    }
    return result;
}

// Wall-clock and processor time from one start.
class Stopwatch
{
public:
    Stopwatch()
        : m_cpu(std::clock())
    {
        m_wall.start();
    }
    void stop(Figure *figure) const
    {
        figure->seconds = double(m_wall.nsecsElapsed()) / 1e9;
        figure->cpuSeconds = double(std::clock() - m_cpu) / CLOCKS_PER_SEC;
    }

private:
    QElapsedTimer m_wall;
    std::clock_t m_cpu;
};

std::unique_ptr<QPrinter> pdfPrinter(const JLPrintSettings &settings, const QString &path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    JLPageLayoutEngine::setUpPage(*printer, settings);
    return printer;
}

// The whole job as the dialog's Save to PDF runs it: items built for 1200
// dots per inch, stacked, tiled and rendered page by page into the file.
Figure composePdf(const JLApplicationContext &context, const JLJackloomProject &project,
                  const JLPrintSettings &settings, const QString &path)
{
    const std::unique_ptr<QPrinter> printer = pdfPrinter(settings, path);
    JLPageLayoutEngine engine;
    const Stopwatch watch;
    QString error;
    if (!engine.compose(*printer, &context, project, settings, &error))
        std::fprintf(stderr, "compose failed: %s\n", qPrintable(error));
    Figure figure;
    watch.stop(&figure);
    figure.pages = engine.pagesPainted();
    figure.bytes = QFileInfo(path).size();
    return figure;
}

// The PDF writer's own cost for that many pages.
Figure rectanglesPdf(const JLPrintSettings &settings, const QString &path, int pages)
{
    const std::unique_ptr<QPrinter> printer = pdfPrinter(settings, path);
    const QRectF area = JLPageLayoutEngine::pageArea(*printer, settings);
    const Stopwatch watch;
    QPainter painter(printer.get());
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            printer->newPage();
        painter.drawRect(area.adjusted(0, 0, -area.width() / 2, -area.height() * 0.9));
    }
    painter.end();
    Figure figure;
    watch.stop(&figure);
    figure.pages = pages;
    figure.bytes = QFileInfo(path).size();
    return figure;
}

// The same strips and tiles painted straight from the items onto the same
// kind of pages, each clipped to its tile, without the scene and the page
// layout engine (the items are built as the engine builds them).
int paintDirectly(QPagedPaintDevice &device, const JLApplicationContext &context, const JLJackloomProject &project,
                  const JLPrintSettings &settings)
{
    JLPageLayoutEngine::prepareDevice(device, settings);
    const QRectF area = JLPageLayoutEngine::pageArea(device, settings);
    JLPageLayoutEngine engine;
    engine.arrange(&context, project, settings, area, device.logicalDpiX());
    QPainter painter(&device);
    int pages = 0;
    for (JLGraphicsItemPatchbay *item : engine.items()) {
        const QRectF bounds = item->boundingRect();
        for (const double start : JLPagePlan::tileStarts(bounds.width(), area.width(), settings.pageAdvance())) {
            if (pages++ > 0)
                device.newPage();
            painter.save();
            painter.setClipRect(QRectF(
                area.topLeft(),
                QSizeF(std::min(bounds.width() - start, area.width()), std::min(bounds.height(), area.height()))));
            painter.translate(area.x() - bounds.left() - start, area.y() - bounds.top());
            item->paint(&painter, nullptr, nullptr);
            painter.restore();
        }
    }
    painter.end();
    return pages;
}

Figure directPdf(const JLApplicationContext &context, const JLJackloomProject &project, const JLPrintSettings &settings,
                 const QString &path)
{
    const std::unique_ptr<QPrinter> printer = pdfPrinter(settings, path);
    const Stopwatch watch;
    Figure figure;
    figure.pages = paintDirectly(*printer, context, project, settings);
    watch.stop(&figure);
    figure.bytes = QFileInfo(path).size();
    return figure;
}

// A repaint of the print preview: the widget asks for the pages on its
// screen-resolution printer and lays them out.
Figure preview(const JLPrintSettings &settings, const std::function<int(QPrinter *)> &paint)
{
    QPrinter printer(QPrinter::ScreenResolution);
    JLPageLayoutEngine::setUpPage(printer, settings);
    QPrintPreviewWidget widget(&printer);
    int pages = 0;
    QObject::connect(&widget, &QPrintPreviewWidget::paintRequested, [&](QPrinter *target) { pages = paint(target); });
    widget.resize(1200, 800);
    const Stopwatch watch;
    widget.updatePreview();
    Figure figure;
    watch.stop(&figure);
    figure.pages = pages;
    return figure;
}

void printRow(const char *what, const Figure &figure)
{
    std::printf("%-54s %8.3f s %8.3f s %6d", what, figure.seconds, figure.cpuSeconds, figure.pages);
    if (figure.bytes > 0)
        std::printf(" %7.1f MB", double(figure.bytes) / 1e6);
    std::printf("\n");
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption patchbaysOption(QStringLiteral("patchbays"), QStringLiteral("Patchbays in the project."),
                                             QStringLiteral("N"), QStringLiteral("200"));
    const QCommandLineOption paperOption(QStringLiteral("paper"), QStringLiteral("Paper of the job."),
                                         QStringLiteral("NAME"), QStringLiteral("A4"));
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Runs of each measurement."),
                                        QStringLiteral("N"), QStringLiteral("3"));
    parser.addOptions({patchbaysOption, paperOption, runsOption});
    parser.addHelpOption();
    parser.process(app);
    const int bays = parser.value(patchbaysOption).toInt();
    const int runs = std::max(1, parser.value(runsOption).toInt());

    JLApplicationContext context(JLConfiguration::withKeyText(QStringLiteral("BenchKey")));
    JLApplicationFonts::registerEmbeddedFonts();
    context.setFontFamilies(JLApplicationFonts::installedFamilies());
    QString error;
    const JLJackloomProject project(&context, QString::fromUtf8(JLLargeProjectGenerator::generate(bays)), &error,
                                    nullptr, nullptr);
    if (!error.isNull()) {
        std::fprintf(stderr, "generated project does not load: %s\n", qPrintable(error));
        return 1;
    }

    // Label Printer with the strips of every patchbay in one job: a whole
    // rack's labels.
    JLPrintSettings settings(JLDrawOptions::mainWindowDefaults(), int(project.patchbays().size()));
    settings.setMode(JLPrintSettings::LabelPrinter);
    QList<int> all;
    for (int i = 0; i < project.patchbays().size(); ++i)
        all.append(i);
    settings.setCheckedPatchbays(all);
    const QPageSize paper = JLPaperSizes::standardSize(parser.value(paperOption));
    if (!paper.isValid()) {
        std::fprintf(stderr, "unknown paper\n");
        return 1;
    }
    settings.setPageSize(paper);
    settings.setOrientation(QPageLayout::Landscape);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("job.pdf"));
    std::printf("Label printer job: %d patchbays of 2 x 48 sockets, %s landscape, 20 %% overlap, best of %d\n", bays,
                qPrintable(paper.name()), runs);
    std::printf("%-54s %10s %10s %6s %10s\n", "", "wall", "processor", "pages", "PDF");

    const Figure job = best(runs, [&] { return composePdf(context, project, settings, path); });
    const Figure direct = best(runs, [&] { return directPdf(context, project, settings, path); });
    const Figure plain = best(runs, [&] { return rectanglesPdf(settings, path, job.pages); });
    printRow("baseline: PDF writer, one rectangle per page", plain);
    printRow("baseline: the strips painted straight onto the pages", direct);
    printRow("compose the job into a PDF file (1200 dpi)", job);

    JLPageLayoutEngine engine;
    const Figure repaint = best(runs, [&] {
        return preview(settings, [&](QPrinter *printer) {
            engine.compose(*printer, &context, project, settings, nullptr);
            return engine.pagesPainted();
        });
    });
    const Figure emptyRepaint = best(runs, [&] {
        return preview(settings, [&](QPrinter *printer) {
            QPainter painter(printer);
            for (int page = 0; page < job.pages; ++page) {
                if (page > 0)
                    printer->newPage();
                painter.drawRect(QRectF(10, 10, 100, 20));
            }
            return job.pages;
        });
    });
    const Figure directRepaint = best(runs, [&] {
        return preview(settings,
                       [&](QPrinter *printer) { return paintDirectly(*printer, context, project, settings); });
    });
    printRow("baseline: preview widget, one rectangle per page", emptyRepaint);
    printRow("baseline: the strips painted straight onto the pages", directRepaint);
    printRow("preview repaint of the job (screen resolution)", repaint);
    return 0;
}
