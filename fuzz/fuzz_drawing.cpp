// Fuzz target for everything after the reader: the input bytes are taken as
// the decrypted project document and read; every patchbay it holds is then
// laid out for printing (all patchbays on A4 landscape, and again as label
// strips) and the window's drawing is rendered into a small image. Lengths,
// fonts, grids and pictures that the reader lets through must neither crash
// the drawing nor make the page layout run away: the layout's page count is
// checked against the print job's own bound.

#include "JLApplicationContext.h"
#include "JLDrawOptions.h"
#include "JLFuzzSetup.h"
#include "JLJackloomProject.h"
#include "JLPageLayoutEngine.h"
#include "JLPagePlan.h"
#include "JLPrintSettings.h"
#include "JLSceneComposer.h"

#include <QByteArray>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const JLApplicationContext *g_context = nullptr;

// Small resolutions keep each input fast; the geometry is the same at any.
constexpr double kDotsPerInch = 24.0;
constexpr double kPixelsPerMm = kDotsPerInch / 25.4;
// A page count no layout of a document this size may reach.
constexpr int kMaxPages = 100'000;

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_drawing: %s\n", what);
    std::abort();
}

void layOut(const JLJackloomProject &project, JLPrintSettings::Mode mode)
{
    JLPrintSettings settings(JLDrawOptions::mainWindowDefaults(), int(project.patchbays().size()));
    settings.setMode(mode);
    settings.checkAllPatchbays();
    const QRectF page(0, 0, 297 * kPixelsPerMm, 210 * kPixelsPerMm);
    JLPageLayoutEngine engine;
    const JLPagePlan &plan = engine.arrange(g_context, project, settings, page, kDotsPerInch);
    if (plan.pageCount() > kMaxPages)
        fail("the print layout made more pages than any job may have");
    // The first page, painted as a printer would get it.
    if (plan.pageCount() > 0) {
        QImage image(64, 48, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        const JLPagePlan::Page &first = plan.pages().first();
        if (!first.source.isEmpty())
            engine.scene().render(&painter, QRectF(image.rect()), first.source, Qt::KeepAspectRatio);
    }
}

void drawAndPrint(const QString &text)
{
    QString error;
    int line = 0;
    int column = 0;
    const JLJackloomProject project(g_context, text, &error, &line, &column);
    if (!error.isNull() || project.patchbays().isEmpty())
        return;

    // The window's drawing, scaled into a small image.
    QGraphicsScene scene;
    JLDrawOptions options = JLDrawOptions::mainWindowDefaults();
    options.showTitles = true;
    options.showNotes = true;
    JLSceneComposer::compose(&scene, g_context, project, project.patchbays(), options, kDotsPerInch);
    QImage image(128, 128, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        if (!scene.sceneRect().isEmpty())
            scene.render(&painter, QRectF(image.rect()), scene.sceneRect(), Qt::KeepAspectRatio);
    }

    layOut(project, JLPrintSettings::AllPatchbays);
    layOut(project, JLPrintSettings::LabelPrinter);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Graphics scenes need a widgets application.
    g_context = JLFuzzSetup::start("fuzz_drawing", JLFuzzSetup::WidgetsApplication);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    drawAndPrint(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
