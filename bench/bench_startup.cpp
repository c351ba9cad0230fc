// Measures start-up: the time from starting a process to the first paint of
// the sample's drawing in the main window, next to the baseline from the
// same run, a bare Qt widgets window with the same fonts and style sheet
// (bench_startup_bare, linked like a plain Qt program) that exits at its own
// first paint. Each start is a fresh process, timed from outside from its
// start to its end; it ends right after the first paint, without tearing
// anything down. The window here is built as the program's own start builds
// it, from the same libraries.
//
//   bench_startup [--runs R] SAMPLE.jlx
//
// The key comes from JACKLOOM_CONFIG or JACKLOOM_PROJECT_KEY; the update
// check stays off when the configuration names no version address.

#include "Application.h"
#include "DialogProjectPreview.h"
#include "JLApplicationContext.h"
#include "JLApplicationFonts.h"
#include "JLConfiguration.h"
#include "JLFirstPaint.h"
#include "JLGraphicsView.h"
#include "JLStyleSheet.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEvent>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

void watchViews(QObject *filter)
{
    for (QWidget *widget : QApplication::allWidgets()) {
        if (auto *view = qobject_cast<QGraphicsView *>(widget))
            view->viewport()->installEventFilter(filter);
    }
}

int runWindow(int argc, char **argv)
{
    auto *context = new JLApplicationContext(JLConfiguration::load(JLConfiguration::programDirectory(argv[0])));
    Application application(argc, argv, context);
    if (!Application::supportsTls())
        return 1;
    // The window's own arguments: the program name and the project.
    char *windowArguments[] = {argv[0], argv[argc - 1], nullptr};
    DialogProjectPreview window(context, nullptr, 2, windowArguments, nullptr);
    JLFirstPaint filter(true);
    watchViews(&filter);
    window.show();
    application.setMainWindow(&window);
    return application.exec();
}

struct Start
{
    double seconds = 0;
    double cpuSeconds = 0;
    bool ok = false;
};

Start timeStart(const char *program, const char *sample)
{
    char *arguments[] = {const_cast<char *>(program), const_cast<char *>("--measure"), const_cast<char *>(sample),
                         nullptr};
    Start start;
    QElapsedTimer wall;
    wall.start();
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, arguments, environ) != 0)
        return start;
    int status = 0;
    rusage usage {};
    wait4(pid, &status, 0, &usage);
    start.seconds = double(wall.nsecsElapsed()) / 1e9;
    start.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    start.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return start;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && qstrcmp(argv[1], "--measure") == 0)
        return runWindow(argc, argv);

    int runs = 9;
    const char *sample = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = qMax(1, atoi(argv[++i]));
        else
            sample = argv[i];
    }
    if (!sample) {
        std::fprintf(stderr, "usage: bench_startup [--runs R] SAMPLE.jlx\n");
        return 2;
    }
    std::vector<double> window[2];
    std::vector<double> bare[2];
    // Alternating, so that a change in the machine's load touches both.
    for (int i = 0; i < runs; ++i) {
        const Start w = timeStart(argv[0], sample);
        const Start b = timeStart(JL_BARE_WINDOW_PROGRAM, sample);
        if (!w.ok || !b.ok) {
            std::fprintf(stderr, "a start failed\n");
            return 1;
        }
        window[0].push_back(w.seconds);
        window[1].push_back(w.cpuSeconds);
        bare[0].push_back(b.seconds);
        bare[1].push_back(b.cpuSeconds);
    }
    std::printf("Start to the first paint of the drawing, each in a fresh process, median of %d: wall time "
                "(processor time)\n\n",
                runs);
    std::printf("| baseline: bare window, same fonts and style sheet | the viewer on the sample | × baseline (wall) | "
                "× baseline (processor) |\n|---|---|---|---|\n");
    std::printf("| %.3f s (%.3f s) | %.3f s (%.3f s) | %.2f | %.2f |\n", median(bare[0]), median(bare[1]),
                median(window[0]), median(window[1]), median(window[0]) / median(bare[0]),
                median(window[1]) / median(bare[1]));
    return 0;
}
