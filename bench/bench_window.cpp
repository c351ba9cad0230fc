// Measures the main window itself on a large generated project: the real
// window opens the encrypted file and shows it offscreen at a fixed size.
//
//  - scrolling: the vertical scroll bar moved by a tenth of the viewport per
//    frame of a 60 Hz screen at the true size and the whole viewport painted
//    at once; a frame counts from the moment it is due, so that work the
//    window does between frames and overruns the next one counts in it
//    (median and worst of 60 frames);
//  - a zoom step: three steps in and three out, each the time to the end of
//    the first frame the window paints after it and the time until the
//    exact drawing is shown once the zooming has stopped (median; worst in
//    brackets);
//  - Fit All: the first frame after choosing it, the exact drawing, and a
//    repaint of the fitted drawing as when the window is uncovered.
//
// Each size is measured twice in the same run: first with the view drawing
// every item at every frame (the baseline), then with its pictures.
//
//   bench_window [--patchbays 50,100,200,400] [--frames 60]

#include "DialogProjectPreview.h"
#include "JLApplicationContext.h"
#include "JLApplicationFonts.h"
#include "JLConfiguration.h"
#include "JLGraphicsView.h"
#include "JLLargeProjectGenerator.h"
#include "JLProjectFile.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const char kBenchKeyText[] = "BenchKey";
const QSize kWindowSize(1280, 800);
// A frame of a 60 Hz screen.
constexpr double kFrameMs = 1000.0 / 60;

double milliseconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

double worst(const std::vector<double> &values)
{
    return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}

// Lets the window run until the view shows the exact drawing and every
// pending frame is painted.
void waitUntilExact(JLGraphicsView *view)
{
    while (!view->isDrawingExact())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
}

// Counts the frames the viewport paints, so that a step is timed to the end
// of the frame it brings about, as the window paints it.
class FrameCounter : public QObject
{
public:
    explicit FrameCounter(QWidget *viewport) { viewport->installEventFilter(this); }
    int frames() const { return m_frames; }

    // Lets the window run until it has painted another frame.
    void waitForFrame()
    {
        const int before = m_frames;
        while (m_frames == before)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_frames;
        return false;
    }

private:
    int m_frames = 0;
};

struct WindowFigures
{
    std::vector<double> scroll;
    std::vector<double> zoomFirst;
    std::vector<double> zoomExact;
    double fitAllFirst = 0;
    double fitAllExact = 0;
    double fitAllRepaint = 0;
};

void click(DialogProjectPreview &window, const char *radio)
{
    window.findChild<QRadioButton *>(QLatin1String(radio))->click();
}

WindowFigures measure(DialogProjectPreview &window, bool cached, int frames)
{
    WindowFigures figures;
    JLGraphicsView *view = window.view();
    QWidget *viewport = view->viewport();
    FrameCounter counter(viewport);
    view->setDrawingCacheEnabled(cached);

    click(window, "radioButtonZoomActualSize");
    view->verticalScrollBar()->setValue(0);
    viewport->repaint();
    waitUntilExact(view);

    // Scrolling at a fixed zoom, back up where the drawing ends.
    QScrollBar *bar = view->verticalScrollBar();
    const int step = std::max(1, viewport->height() / 10);
    int direction = 1;
    QElapsedTimer clock;
    clock.start();
    double due = 0;
    for (int frame = 0; frame < frames; ++frame) {
        // The window runs between frames as it would at 60 frames a second;
        // what it does then and overruns the next frame counts in that frame.
        due = std::max(due + kFrameMs, milliseconds(clock));
        while (milliseconds(clock) < due) {
            QCoreApplication::processEvents();
            QThread::usleep(100);
        }
        if (bar->value() + direction * step > bar->maximum() || bar->value() + direction * step < 0)
            direction = -direction;
        bar->setValue(bar->value() + direction * step);
        viewport->repaint();
        figures.scroll.push_back(milliseconds(clock) - due);
    }
    bar->setValue(0);
    viewport->repaint();
    waitUntilExact(view);

    // Zoom steps from the true size, each waited out.
    for (const double factor : {1.25, 1.25, 1.25, 0.8, 0.8, 0.8}) {
        QElapsedTimer timer;
        timer.start();
        view->applyPinch(factor);
        counter.waitForFrame();
        figures.zoomFirst.push_back(milliseconds(timer));
        waitUntilExact(view);
        figures.zoomExact.push_back(milliseconds(timer));
    }

    click(window, "radioButtonZoomActualSize");
    viewport->repaint();
    waitUntilExact(view);
    {
        QElapsedTimer timer;
        timer.start();
        click(window, "radioButtonZoomFitAll");
        counter.waitForFrame();
        figures.fitAllFirst = milliseconds(timer);
        waitUntilExact(view);
        figures.fitAllExact = milliseconds(timer);
    }
    std::vector<double> repaints;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        viewport->repaint();
        repaints.push_back(milliseconds(timer));
    }
    figures.fitAllRepaint = median(repaints);
    click(window, "radioButtonZoomActualSize");
    waitUntilExact(view);
    return figures;
}

void printRow(int bays, const char *drawing, const WindowFigures &f)
{
    std::printf("| %d | %s | %.1f | %.1f | %.1f (%.1f) | %.0f (%.0f) | %.1f | %.0f | %.1f |\n", bays, drawing,
                median(f.scroll), worst(f.scroll), median(f.zoomFirst), worst(f.zoomFirst), median(f.zoomExact),
                worst(f.zoomExact), f.fitAllFirst, f.fitAllExact, f.fitAllRepaint);
    std::fflush(stdout);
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
                                       QStringLiteral("200"));
    const QCommandLineOption framesOption(QStringLiteral("frames"), QStringLiteral("Scrolling frames measured."),
                                          QStringLiteral("N"), QStringLiteral("60"));
    parser.addOptions({patchbays, framesOption});
    parser.addHelpOption();
    parser.process(app);
    QList<int> sizes;
    for (const QString &text : parser.value(patchbays).split(QLatin1Char(','))) {
        if (text.toInt() > 0)
            sizes.append(text.toInt());
    }
    const int frames = std::max(1, parser.value(framesOption).toInt());

    JLApplicationContext context(JLConfiguration::withKeyText(QString::fromLatin1(kBenchKeyText)));
    JLApplicationFonts::registerEmbeddedFonts();
    context.setFontFamilies(JLApplicationFonts::installedFamilies());
    const QByteArray key = JLConfiguration::keyFromText(QString::fromLatin1(kBenchKeyText));
    QTemporaryDir dir;

    bool headed = false;
    for (const int bays : sizes) {
        const QString path = dir.filePath(QStringLiteral("window-%1.jlx").arg(bays));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)
            || !file.write(JLProjectFile::encryptProjectData(JLLargeProjectGenerator::generate(bays), key, key))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        file.close();

        char program[] = "bench_window";
        char *arguments[] = {program, nullptr};
        DialogProjectPreview window(&context, nullptr, 1, arguments);
        // A benchmark shows no message box: what the window would report is
        // printed in the table instead.
        QString reported;
        window.setErrorReporter(
            [&reported](QWidget *, const QString &, const QString &text) { reported = text.simplified(); });
        window.setWindowState(Qt::WindowNoState);
        window.resize(kWindowSize);
        window.show();
        window.openProjectFile(path);
        QCoreApplication::processEvents();
        if (!headed) {
            const QSize viewport = window.view()->viewport()->size();
            std::printf("The main window at %d × %d (drawing %d × %d pixels), offscreen; wall time of synchronous "
                        "frames in milliseconds. Scrolling: %d frames due at 60 Hz at the true size, a tenth of "
                        "the viewport's height each, timed from when each was due. Zoom steps: three in (× 1.25) and "
                        "three out, median (worst). \"Exact\" is the "
                        "time from the step until the drawing at the new zoom is shown, %d ms of waiting for the "
                        "end of zooming included.\n\n",
                        kWindowSize.width(), kWindowSize.height(), viewport.width(), viewport.height(), frames,
                        JLGraphicsView::kSettleMs);
            std::printf("| patchbays | drawing | scroll frame, median | scroll frame, worst | zoom step: first frame "
                        "| zoom step: exact | Fit All: first frame | Fit All: exact | Fit All: repaint |\n");
            std::printf("|---|---|---|---|---|---|---|---|---|\n");
            headed = true;
        }
        if (!window.project()) {
            std::printf("| %d | the window does not open the generated file: %s |||||||\n", bays, qPrintable(reported));
            std::fflush(stdout);
            continue;
        }
        // Once untimed in either way, so that fonts, glyphs and fitted text
        // sizes (kept per kind of device: the screen, a picture) are cached
        // for both.
        for (const bool cached : {false, true}) {
            window.view()->setDrawingCacheEnabled(cached);
            click(window, "radioButtonZoomFitAll");
            window.view()->viewport()->repaint();
            waitUntilExact(window.view());
            click(window, "radioButtonZoomActualSize");
            waitUntilExact(window.view());
        }

        printRow(bays, "every item at every frame (baseline)", measure(window, false, frames));
        printRow(bays, "pictures kept by the view", measure(window, true, frames));
    }
    return 0;
}
