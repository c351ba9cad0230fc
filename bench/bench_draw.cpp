// Measures drawing: building and painting every patchbay of the large
// generated project at 96 and at 600 dots per inch, once as generated (a
// quarter of the cells fit their text automatically) and once with every
// cell fitting its text, next to a baseline in the same run that paints the
// same cell rectangles and texts with plain QPainter calls.
//
//   bench_draw [--patchbays N]

#include "JLApplicationContext.h"
#include "JLApplicationFonts.h"
#include "JLCellGrid.h"
#include "JLConfiguration.h"
#include "JLDrawOptions.h"
#include "JLGraphicsItemPatchbay.h"
#include "JLJackloomProject.h"
#include "JLLabelPainter.h"
#include "JLLargeProjectGenerator.h"
#include "JLPatchbay.h"
#include "JLPatchbayProperties.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <memory>

namespace {

QImage canvasFor(const QRectF &rect, double dotsPerInch)
{
    QImage image(rect.size().toSize() + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
    const int dotsPerMeter = qRound(dotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

// Builds an item per patchbay and paints it onto an image of its size.
double drawItems(const JLApplicationContext &context, const JLJackloomProject &project, double dotsPerInch)
{
    const JLDrawOptions options = JLDrawOptions::mainWindowDefaults();
    QElapsedTimer timer;
    timer.start();
    for (JLPatchbay *patchbay : project.patchbays()) {
        JLGraphicsItemPatchbay item(&context, patchbay, options, dotsPerInch, project.rowsBefore(patchbay));
        const QRectF bounds = item.boundingRect();
        QImage image = canvasFor(bounds, dotsPerInch);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(-bounds.topLeft());
        item.paint(&painter, nullptr, nullptr);
    }
    return double(timer.nsecsElapsed()) / 1e9;
}

// The same cells drawn plainly: a filled rectangle and a centred text each,
// without fitting, borders, sockets or guides.
double drawBaseline(const JLApplicationContext &context, const JLJackloomProject &project, double dotsPerInch)
{
    const JLDrawOptions options = JLDrawOptions::mainWindowDefaults();
    QElapsedTimer timer;
    timer.start();
    for (JLPatchbay *patchbay : project.patchbays()) {
        JLGraphicsItemPatchbay item(&context, patchbay, options, dotsPerInch, 0);
        const JLLabelPainter cells(item);
        const JLPatchbayProperties &p = *patchbay->properties();
        const QRectF bounds = item.boundingRect();
        QImage image = canvasFor(bounds, dotsPerInch);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(-bounds.topLeft());
        for (int r = 0; r < p.rowsCount; ++r) {
            for (int i = 0; i < p.rowSplitInto; ++i) {
                const int g = i + (p.rowSplitInto + 1) * r;
                double x = p.mmLabelStripPadLeft;
                for (int c = 0; c < p.cellDetails.size(); ++c) {
                    const JLGridCell *cell = p.labelGrid->cellAt(g, c);
                    const QRectF rect = item.px(cells.cellRect(x, item.rowOffset(r), i, c, 1, 1));
                    painter.fillRect(rect, cell->backgroundColor);
                    painter.setFont(cell->font);
                    painter.setPen(cell->textColor);
                    painter.drawText(rect, Qt::AlignCenter, cell->body.toString());
                    x += double(p.cellDetails.at(c).widthMm);
                }
            }
        }
    }
    return double(timer.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption patchbays(QStringLiteral("patchbays"), QStringLiteral("Patchbays in the project."),
                                       QStringLiteral("N"), QStringLiteral("200"));
    parser.addOption(patchbays);
    parser.addHelpOption();
    parser.process(app);
    const int bays = parser.value(patchbays).toInt();

    JLApplicationContext context(JLConfiguration::withKeyText(QStringLiteral("BenchKey")));
    JLApplicationFonts::registerEmbeddedFonts();
    context.setFontFamilies(JLApplicationFonts::installedFamilies());

    std::printf("Drawing %d patchbays of 2 x 48 sockets (seconds for all of them)\n", bays);
    std::printf("%-34s %8s %12s %12s %8s\n", "project", "dpi", "baseline", "drawing", "ratio");
    for (const bool autoFitAll : {false, true}) {
        QString error;
        JLJackloomProject project(&context, QString::fromUtf8(JLLargeProjectGenerator::generate(bays, autoFitAll)),
                                  &error, nullptr, nullptr);
        if (!error.isNull()) {
            std::fprintf(stderr, "generated project does not load: %s\n", qPrintable(error));
            return 1;
        }
        for (const double dpi : {96.0, 600.0}) {
            // Best of two, so that the first run's font caching counts for neither.
            const double baseline = qMin(drawBaseline(context, project, dpi), drawBaseline(context, project, dpi));
            const double drawing = qMin(drawItems(context, project, dpi), drawItems(context, project, dpi));
            std::printf("%-34s %8.0f %12.3f %12.3f %8.2f\n",
                        autoFitAll ? "every cell fits its text" : "a quarter of cells fit their text", dpi, baseline,
                        drawing, drawing / baseline);
        }
    }
    return 0;
}
