// Program entry: builds the application context first, then either runs a
// headless command-line mode or starts the viewer.

#include "Application.h"
#include "DialogProjectPreview.h"
#include "JLApplicationContext.h"
#include "JLCommandLine.h"
#include "JLConfiguration.h"
#include "JLLanguage.h"
#include "JLMessageBox.h"
#include "JLViewerSettings.h"

#include <QApplication>
#include <QStringList>

#include <clocale>
#include <cstdio>
#include <vector>

namespace {

QStringList argumentList(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Headless runs promise one line on standard error for a failure; the
// toolkit's own notices (a missing runtime folder, a font fallback) would
// bury it. They are shown only when JACKLOOM_DEBUG is set.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Qt's application object hands the desktop's locale to the C library.
// The workbook library writes its numbers (font sizes, page margins) with
// printf, so on a German desktop a workbook would say "6,5" where its format
// demands 6.5, and spreadsheet programs repair or refuse it. Files keep the
// point; the window's own numbers follow QLocale, which this does not touch.
void keepFileNumbersFixed()
{
    std::setlocale(LC_NUMERIC, "C");
}

void printText(FILE *stream, const QString &text)
{
    std::fputs(qPrintable(text), stream);
    if (!text.endsWith(QLatin1Char('\n')))
        std::fputc('\n', stream);
}

// The arguments the toolkit and the window see: the program's own --lang
// (and its value) taken out, so that neither takes it for a project file.
std::vector<char *> windowArguments(int argc, char **argv)
{
    std::vector<char *> kept;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && qstrcmp(argv[i], "--") == 0) {
            kept.insert(kept.end(), argv + i, argv + argc);
            break;
        }
        if (i > 0 && qstrcmp(argv[i], "--lang") == 0) {
            ++i;
            continue;
        }
        if (i > 0 && qstrncmp(argv[i], "--lang=", 7) == 0)
            continue;
        kept.push_back(argv[i]);
    }
    kept.push_back(nullptr);
    return kept;
}

// The viewer: the application object in the user's language, then the main
// window, until the user quits.
int runWindow(int originalArgc, char **originalArgv, JLApplicationContext *context, const QString &language)
{
    std::vector<char *> arguments = windowArguments(originalArgc, originalArgv);
    int argc = int(arguments.size()) - 1;
    char **argv = arguments.data();
#ifdef Q_OS_WIN
    // Keep the Windows integration from following the desktop's dark mode:
    // the program has its own dark look. Read while the application object is
    // built, so it is set before.
    qputenv("QT_QPA_PLATFORM", "windows:darkmode=0");
#endif
    Application application(argc, argv, context);
    keepFileNumbersFixed();
    JLLanguage::install(&application, language);
    // The window remembers the user's choices in the viewer's own file.
    context->setViewerSettingsPath(JLViewerSettings::defaultPath());
    // The window comes first: a start-up message sits on top of it, never
    // alone on an empty desktop.
    DialogProjectPreview window(context, nullptr, argc, argv, nullptr);
    window.show();
    if (!Application::supportsTls()) {
        JLMessageBox::critical(
            &window, QCoreApplication::translate("Application", "Error"),
            QCoreApplication::translate("Application", "No SSL support detected.\nPlease contact Jackloom support."));
        return 1;
    }
    application.setMainWindow(&window);
    return application.exec();
}

} // namespace

int main(int argc, char **argv)
{
    JLCommandLine commandLine(argumentList(argc, argv));
    if (commandLine.mode() != JLCommandLine::StartWindow && qEnvironmentVariableIsEmpty("JACKLOOM_DEBUG"))
        qInstallMessageHandler(quietMessages);

    // The context comes before anything else is built: it fixes the
    // program's names, locale, folders, endpoints and key, and reads the
    // settings file. It lives until the process ends.
    auto *context = new JLApplicationContext(JLConfiguration::load(JLConfiguration::programDirectory(argv[0])));
    switch (commandLine.mode()) {
    case JLCommandLine::ShowHelp: printText(stdout, commandLine.helpText()); return JLCommandLine::Success;
    case JLCommandLine::ShowVersion:
        printText(stdout, JLCommandLine::versionText(*context));
        return JLCommandLine::Success;
    case JLCommandLine::UsageError:
        printText(stderr,
                  QStringLiteral("jackloom-viewer: %1\nTry 'jackloom-viewer --help'.").arg(commandLine.errorText()));
        return JLCommandLine::BadUsage;
    case JLCommandLine::StartWindow: return runWindow(argc, argv, context, commandLine.request().language);
    default: break;
    }

    // Headless modes need no display; they run offscreen unless the user
    // chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    keepFileNumbersFixed();
    return commandLine.runHeadless(*context);
}
