#include "JLCommandLine.h"

#include "JLApplicationContext.h"
#include "JLApplicationFonts.h"
#include "JLJackloomProject.h"
#include "JLProjectJson.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("JLCommandLine", text);
}

void printError(const QString &text)
{
    // One line on standard error: the sentence, then the detail.
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stderr, "jackloom-viewer: %s\n", qPrintable(line));
}

} // namespace

QString JLCommandLine::versionText(const JLApplicationContext &context)
{
    return QStringLiteral("%1 %2").arg(context.windowTitle(), context.programVersion().toString());
}

bool JLCommandLine::namesOwnOption(const QString &argument)
{
    if (!argument.startsWith(QLatin1Char('-')))
        return false;
    QString name = argument;
    while (name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    name = name.section(QLatin1Char('='), 0, 0);
    static const QStringList own = {QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("v"),
                                    QStringLiteral("version"), QStringLiteral("dump-json")};
    return own.contains(name);
}

JLCommandLine::JLCommandLine(const QStringList &arguments) : m_arguments(arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Shows patchbay project files (.jlx) true to scale, prints their labels and exports them.\n"
           "Without options, opens PROJECT in the window. The options below work without a display."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, tr("Shows this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     tr("Shows the program's version and exits."));
    const QCommandLineOption dumpJson(QStringLiteral("dump-json"),
                                      tr("Writes the model of PROJECT as JSON to OUT (\"-\" for standard output)."),
                                      QStringLiteral("OUT"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(dumpJson);
    parser.addPositionalArgument(QStringLiteral("PROJECT"), tr("The project file (.jlx) to open."));
    m_helpText = parser.helpText();
    m_helpText.replace(QStringLiteral("<executable_name>"), QStringLiteral("jackloom-viewer"));
    m_helpText.replace(QStringLiteral("[options] PROJECT"), QStringLiteral("[options] [PROJECT]"));
    if (!arguments.isEmpty())
        m_helpText.replace(arguments.first(), QStringLiteral("jackloom-viewer"));

    // Without any of the program's own options the window starts exactly as
    // it always has; toolkit options such as -platform are left to it.
    if (std::none_of(arguments.cbegin(), arguments.cend(), &JLCommandLine::namesOwnOption))
        return;

    if (!parser.parse(arguments)) {
        m_mode = UsageError;
        m_errorText = parser.errorText();
        return;
    }
    if (parser.isSet(help)) {
        m_mode = ShowHelp;
        return;
    }
    if (parser.isSet(version)) {
        m_mode = ShowVersion;
        return;
    }
    const QStringList positional = parser.positionalArguments();
    if (parser.isSet(dumpJson)) {
        if (positional.size() != 1) {
            m_mode = UsageError;
            m_errorText = positional.isEmpty() ? tr("--dump-json needs a PROJECT file.")
                                               : tr("--dump-json takes exactly one PROJECT file.");
            return;
        }
        m_mode = DumpJson;
        m_outputPath = parser.value(dumpJson);
        m_projectPath = positional.first();
        return;
    }
    m_mode = StartWindow;
}

int JLCommandLine::runHeadless(JLApplicationContext &context) const
{
    switch (m_mode) {
    case DumpJson:
        return dumpJson(context);
    default:
        return BadUsage;
    }
}

int JLCommandLine::dumpJson(JLApplicationContext &context) const
{
    JLApplicationFonts::registerEmbeddedFonts();
    context.setFontFamilies(JLApplicationFonts::installedFamilies());
    QString error;
    const std::unique_ptr<JLJackloomProject> project = JLJackloomProject::load(&context, m_projectPath, &error);
    if (!project) {
        printError(error);
        return ProjectUnreadable;
    }
    const QByteArray json = JLProjectJson::toJson(*project);
    if (m_outputPath == QLatin1String("-")) {
        if (std::fwrite(json.constData(), 1, size_t(json.size()), stdout) != size_t(json.size()) || std::fflush(stdout) != 0) {
            printError(tr("Could not write the JSON to standard output."));
            return ProjectUnreadable;
        }
        return Success;
    }
    QSaveFile out(m_outputPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(json) != json.size() || !out.commit()) {
        printError(tr("Could not write %1: %2").arg(m_outputPath, out.errorString()));
        return ProjectUnreadable;
    }
    return Success;
}
