// Measures drawing: building and painting every patchbay of the large
// generated project onto images at 96 and at 600 dots per inch, once as
// generated (a quarter of the cells fit their text automatically) and once
// with every cell fitting its text (at the first size given), next to a
// baseline in the same run that paints the same cell rectangles and texts
// with plain QPainter calls (JLPlainCellsItem). A second table paints the
// same items a second time, as the window does at every scroll step. A third
// shows where the drawing's time goes:
// the same drawing with one part after the other left out through the
// drawing options.
//
//   bench_draw [--patchbays 50,100,200,400] [--breakdown N]

#include "JLApplicationContext.h"
#include "JLApplicationFonts.h"
#include "JLBenchStopwatch.h"
#include "JLConfiguration.h"
#include "JLDrawOptions.h"
#include "JLGraphicsItemPatchbay.h"
#include "JLJackloomProject.h"
#include "JLLargeProjectGenerator.h"
#include "JLPatchbay.h"
#include "JLPlainCellsItem.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

QImage canvasFor(const QRectF &rect, double dotsPerInch)
{
    QImage image(rect.size().toSize() + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
    const int dotsPerMeter = qRound(dotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

// Builds an item per patchbay and paints it onto an image of its size, with
// the real drawing or the plain cells.
JLBenchFigure draw(const JLApplicationContext &context, const JLJackloomProject &project, double dotsPerInch,
                   const JLDrawOptions &options, bool plain)
{
    const JLBenchStopwatch watch;
    for (JLPatchbay *patchbay : project.patchbays()) {
        JLGraphicsItemPatchbay item(&context, patchbay, options, dotsPerInch, project.rowsBefore(patchbay));
        const QRectF bounds = item.boundingRect();
        QImage image = canvasFor(bounds, dotsPerInch);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(-bounds.topLeft());
        if (plain)
            JLPlainCellsItem::paintCells(&painter, item);
        else
            item.paint(&painter, nullptr, nullptr);
    }
    return watch.stop();
}

// Builds an item per patchbay, paints it once, and measures only a second
// paint of the same items: what the window does at every scroll step.
JLBenchFigure repaint(const JLApplicationContext &context, const JLJackloomProject &project, double dotsPerInch,
                      const JLDrawOptions &options, bool plain)
{
    std::vector<std::unique_ptr<JLGraphicsItemPatchbay>> items;
    std::vector<QImage> images;
    auto paintAll = [&] {
        for (std::size_t i = 0; i < items.size(); ++i) {
            QPainter painter(&images[i]);
            painter.translate(-items[i]->boundingRect().topLeft());
            if (plain)
                JLPlainCellsItem::paintCells(&painter, *items[i]);
            else
                items[i]->paint(&painter, nullptr, nullptr);
        }
    };
    for (JLPatchbay *patchbay : project.patchbays()) {
        items.push_back(std::make_unique<JLGraphicsItemPatchbay>(&context, patchbay, options, dotsPerInch,
                                                                 project.rowsBefore(patchbay)));
        images.push_back(canvasFor(items.back()->boundingRect(), dotsPerInch));
        images.back().fill(Qt::white);
    }
    paintAll();
    const JLBenchStopwatch watch;
    paintAll();
    return watch.stop();
}

// Best of two, so that the first run's font and glyph caching counts for
// neither.
JLBenchFigure bestOfTwo(const std::function<JLBenchFigure()> &measure)
{
    const JLBenchFigure a = measure();
    const JLBenchFigure b = measure();
    return a.seconds < b.seconds ? a : b;
}

std::unique_ptr<JLJackloomProject> generated(const JLApplicationContext &context, int bays, bool autoFitAll)
{
    QString error;
    auto project = std::make_unique<JLJackloomProject>(
        &context, QString::fromUtf8(JLLargeProjectGenerator::generate(bays, autoFitAll)), &error, nullptr, nullptr);
    if (!error.isNull()) {
        std::fprintf(stderr, "generated project does not load: %s\n", qPrintable(error));
        return nullptr;
    }
    return project;
}

void drawingTable(const JLApplicationContext &context, const QList<int> &sizes)
{
    std::printf("Drawing every patchbay of 2 x 48 sockets onto an image, best of two; processor time, wall time in "
                "brackets\n\n");
    std::printf("| patchbays | cells fitting their text | dpi | plain cells | drawing | × plain |\n");
    std::printf("|---|---|---|---|---|---|\n");
    const JLDrawOptions options = JLDrawOptions::mainWindowDefaults();
    for (const int bays : sizes) {
        // The project with every cell fitting its text only at the first
        // size: it shows what fitting costs, and the growth is the same.
        for (const bool autoFitAll : {false, true}) {
            if (autoFitAll && bays != sizes.first())
                continue;
            const auto project = generated(context, bays, autoFitAll);
            if (!project)
                return;
            for (const double dpi : {96.0, 600.0}) {
                const JLBenchFigure plain = bestOfTwo([&] { return draw(context, *project, dpi, options, true); });
                const JLBenchFigure drawing = bestOfTwo([&] { return draw(context, *project, dpi, options, false); });
                std::printf("| %d | %s | %.0f | %.3f s (%.3f s) | %.3f s (%.3f s) | %.2f |\n", bays,
                            autoFitAll ? "all" : "a quarter", dpi, plain.cpuSeconds, plain.seconds, drawing.cpuSeconds,
                            drawing.seconds, drawing.cpuSeconds / plain.cpuSeconds);
                std::fflush(stdout);
            }
        }
    }
}

void repaintTable(const JLApplicationContext &context, int bays)
{
    std::printf("\nPainting the same items a second time, as the window does when it scrolls: %d patchbays, every "
                "cell fitting its text, best of two; processor time, wall time in brackets\n\n",
                bays);
    std::printf("| dpi | plain cells | drawing | × plain |\n|---|---|---|---|\n");
    const auto project = generated(context, bays, true);
    if (!project)
        return;
    const JLDrawOptions options = JLDrawOptions::mainWindowDefaults();
    for (const double dpi : {96.0, 600.0}) {
        const JLBenchFigure plain = bestOfTwo([&] { return repaint(context, *project, dpi, options, true); });
        const JLBenchFigure drawing = bestOfTwo([&] { return repaint(context, *project, dpi, options, false); });
        std::printf("| %.0f | %.3f s (%.3f s) | %.3f s (%.3f s) | %.2f |\n", dpi, plain.cpuSeconds, plain.seconds,
                    drawing.cpuSeconds, drawing.seconds, drawing.cpuSeconds / plain.cpuSeconds);
        std::fflush(stdout);
    }
}

// The drawing with its parts left out one after the other: the difference
// between two rows is what the part left out costs.
void breakdownTable(const JLApplicationContext &context, int bays)
{
    const auto project = generated(context, bays, false);
    if (!project)
        return;
    struct Step
    {
        const char *what;
        std::function<void(JLDrawOptions &)> change;
    };
    const Step steps[] = {
        {"the whole drawing", [](JLDrawOptions &) {}},
        {"without the socket holes and numbers", [](JLDrawOptions &o) { o.showSockets = false; }},
        {"... and without the normalling text", [](JLDrawOptions &o) { o.showNormalling = false; }},
        {"... and without the cutting guides", [](JLDrawOptions &o) { o.showMainGuides = false; }},
        {"... and without the strip frames", [](JLDrawOptions &o) { o.showEmptyFrame = false; }},
        {"... and without the grid borders (cells only)", [](JLDrawOptions &o) { o.showBorders = false; }},
    };
    std::printf("\nWhere the drawing's time goes: %d patchbays, processor time, best of two\n\n", bays);
    std::printf("| drawing | 96 dpi | 600 dpi |\n|---|---|---|\n");
    JLDrawOptions options = JLDrawOptions::mainWindowDefaults();
    for (const Step &step : steps) {
        step.change(options);
        std::printf("| %s |", step.what);
        for (const double dpi : {96.0, 600.0}) {
            const JLBenchFigure figure = bestOfTwo([&] { return draw(context, *project, dpi, options, false); });
            std::printf(" %.3f s |", figure.cpuSeconds);
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    std::printf("| plain cells (baseline) |");
    for (const double dpi : {96.0, 600.0}) {
        const JLBenchFigure figure = bestOfTwo([&] { return draw(context, *project, dpi, options, true); });
        std::printf(" %.3f s |", figure.cpuSeconds);
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption patchbays(QStringLiteral("patchbays"),
                                       QStringLiteral("Sizes of the project, comma-separated."), QStringLiteral("LIST"),
                                       QStringLiteral("100"));
    const QCommandLineOption breakdown(QStringLiteral("breakdown"),
                                       QStringLiteral("Patchbays of the breakdown table; 0 leaves it out."),
                                       QStringLiteral("N"), QStringLiteral("0"));
    parser.addOptions({patchbays, breakdown});
    parser.addHelpOption();
    parser.process(app);
    QList<int> sizes;
    for (const QString &text : parser.value(patchbays).split(QLatin1Char(','))) {
        if (text.toInt() > 0)
            sizes.append(text.toInt());
    }

    JLApplicationContext context(JLConfiguration::withKeyText(QStringLiteral("BenchKey")));
    JLApplicationFonts::registerEmbeddedFonts();
    context.setFontFamilies(JLApplicationFonts::installedFamilies());

    if (!sizes.isEmpty()) {
        drawingTable(context, sizes);
        repaintTable(context, sizes.first());
    }
    if (parser.value(breakdown).toInt() > 0)
        breakdownTable(context, parser.value(breakdown).toInt());
    return 0;
}
