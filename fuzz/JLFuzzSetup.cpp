/*
 * Sets up a process for fuzzing before its first input: a temporary folder tree becomes the home
 * and XDG folders, the offscreen platform is chosen unless one is set, and Qt messages are dropped
 * unless verbose. A Gui or widgets application is then built on arguments of its own, and a
 * context with the fuzz key and embedded fonts is returned. The environment is set before the
 * application exists, so that Qt reads it at startup.
 */
#include "JLFuzzSetup.h"

#include "JLApplicationContext.h"
#include "JLApplicationFonts.h"
#include "JLConfiguration.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace JLFuzzSetup {

namespace {

void dropMessage(QtMsgType, const QMessageLogContext &, const QString &) { }

} // namespace

bool verbose()
{
    return qEnvironmentVariableIsSet("JL_FUZZ_VERBOSE");
}

const JLApplicationContext *start(const char *programName, Application application)
{
    // Static, so the folder outlives every input and is removed only when the process exits.
    static QTemporaryDir home;
    for (const char *sub : {"home", "data", "config", "cache", "runtime"})
        QDir().mkpath(home.filePath(QLatin1String(sub)));
    qputenv("HOME", QFile::encodeName(home.filePath(QStringLiteral("home"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.filePath(QStringLiteral("runtime"))));
    // The runtime folder is made owner-only, the mode a runtime folder is expected to have.
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!verbose())
        qInstallMessageHandler(dropMessage);

    // Qt gets arguments of its own: the fuzzer's flags are not for it.
    static int qtArgc = 1;
    static QByteArray name = programName;
    // Qt requires argc and argv to stay valid for the application's lifetime, hence the statics.
    static char *qtArgv[] = {name.data(), nullptr};
    // The application is never deleted, so it lasts until the process ends.
    if (application == WidgetsApplication)
        new QApplication(qtArgc, qtArgv);
    else
        new QGuiApplication(qtArgc, qtArgv);

    auto *context = new JLApplicationContext(JLConfiguration::withKeyText(QStringLiteral(JL_FUZZ_KEY_TEXT)));
    JLApplicationFonts::registerEmbeddedFonts();
    context->setFontFamilies(JLApplicationFonts::installedFamilies());
    return context;
}

} // namespace JLFuzzSetup
