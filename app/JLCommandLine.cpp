/*
 * Turns the process arguments into a mode and the settings that mode needs, then runs the modes
 * that work without a window. The constructor calls parse once. parse builds a QCommandLineParser
 * from fixed options and the kDrawSwitches table and stores the help text. With no option of the
 * program's own, the window mode stays; otherwise parse checks the combination and fills in the
 * output path, project path, draw options, patchbay numbers and resolution. runHeadless comes
 * after that: it registers fonts, gives the family list to the context and hands off to one export
 * routine. Each routine loads the project through loadProject, prints errors to standard error as
 * single lines and returns an exit status.
 */
#include "JLCommandLine.h"

#include "JLApplicationContext.h"
#include "JLApplicationFonts.h"
#include "JLExcelExporter.h"
#include "JLJackloomProject.h"
#include "JLPatchbay.h"
#include "JLProjectJson.h"
#include "JLSceneComposer.h"
#include "JLSceneExporter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScreen>

#include <algorithm>
#include <cstdio>

namespace {

// Resolution used when --dpi is not given and no screen exists, as under an offscreen platform.
constexpr double kHeadlessDotsPerInch = 96.0;
// Upper bound for --dpi; the lower bound of 1 is checked where the value is read.
constexpr double kMaxDotsPerInch = 2400.0;

// Translates under the "JLCommandLine" context, since this namespace has no QObject to supply one.
QString tr(const char *text)
{
    return QCoreApplication::translate("JLCommandLine", text);
}

void printError(const QString &text)
{
    // One line on standard error: the sentence, then the detail.
    QString line = text;
    // A message such as "Could not read\nfile" prints as "jackloom-viewer: Could not read file".
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stderr, "jackloom-viewer: %s\n", qPrintable(line));
}

// The switches that change what the export modes draw, with the option each
// one sets and the value it sets it to.
struct DrawSwitch
{
    const char *name;
    const char *description;
    // parse stores value through this member pointer, so one table both registers a switch and
    // applies it; the "no-" switches store false into a show flag.
    bool JLDrawOptions::*field;
    bool value;
};

// Order matters: parse creates its parser options in this order and finds a switch's row by the
// same index.
const DrawSwitch kDrawSwitches[] = {
    {"show-titles", "Draw the title line of each patchbay.", &JLDrawOptions::showTitles, true},
    {"show-notes", "Draw the notes above and below each patchbay.", &JLDrawOptions::showNotes, true},
    {"socket-guides", "Draw the cutting ticks at every column boundary.", &JLDrawOptions::showSocketGuides, true},
    {"no-sockets", "Leave out socket holes, numbers and pictures.", &JLDrawOptions::showSockets, false},
    {"no-socket-labels", "Leave out the socket labels of termination panels.", &JLDrawOptions::showSocketLabels, false},
    {"no-normalling", "Leave out the normalling text between the first two rows.", &JLDrawOptions::showNormalling, false},
    {"no-borders", "Leave out the border lines of the label grids.", &JLDrawOptions::showBorders, false},
    {"no-empty-frame", "Draw only the ends of each label strip.", &JLDrawOptions::showEmptyFrame, false},
    {"no-main-guides", "Leave out the cutting ticks beside every strip.", &JLDrawOptions::showMainGuides, false},
    {"no-gaps", "Pack the socket rows closer together.", &JLDrawOptions::noGaps, true},
};

// Options that take a value; namesOwnOption checks these together with help, version and the
// switch names, so a new value option belongs both here and in parse.
const char *const kValueOptions[] = {"dump-json", "export-image", "export-pdf", "export-xlsx", "patchbays", "dpi"};

} // namespace

QString JLCommandLine::versionText(const JLApplicationContext &context)
{
    return QStringLiteral("%1 %2").arg(context.windowTitle(), context.programVersion().toString());
}

bool JLCommandLine::namesOwnOption(const QString &argument)
{
    // Only dashed arguments can be options; a bare path such as "a.jlx" is positional.
    if (!argument.startsWith(QLatin1Char('-')))
        return false;
    QString name = argument;
    // Any number of leading dashes is stripped, so "-dpi" and "--dpi" compare alike, matching the
    // parser's single-dash long-option mode.
    while (name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    // Drops an attached value: "--dpi=300" becomes "dpi".
    name = name.section(QLatin1Char('='), 0, 0);
    if (name == QLatin1String("h") || name == QLatin1String("help") || name == QLatin1String("v")
        || name == QLatin1String("version"))
        return true;
    for (const char *option : kValueOptions) {
        if (name == QLatin1String(option))
            return true;
    }
    return std::any_of(std::begin(kDrawSwitches), std::end(kDrawSwitches),
                       [&name](const DrawSwitch &s) { return name == QLatin1String(s.name); });
}

void JLCommandLine::usageError(const QString &message)
{
    // parse writes "return usageError(...)", which ends parsing with the mode and message both
    // set.
    m_mode = UsageError;
    m_errorText = message;
}

JLCommandLine::JLCommandLine(const QStringList &arguments)
{
    parse(arguments);
}

void JLCommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Shows patchbay project files (.jlx) true to scale, prints their labels and exports them.\n"
           "Without options, opens PROJECT in the window. The options below work without a display."));
    // Makes "-dpi 300" mean --dpi rather than the single-letter options -d, -p and -i.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, tr("Shows this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     tr("Shows the program's version and exits."));
    const QCommandLineOption dumpJson(QStringLiteral("dump-json"),
                                      tr("Writes the model of PROJECT as JSON to OUT (\"-\" for standard output)."),
                                      QStringLiteral("OUT"));
    const QCommandLineOption exportImage(
        QStringLiteral("export-image"),
        tr("Draws the patchbays of PROJECT as the window shows them into the image OUT; the suffix "
           "(png, jpg, gif, bmp) chooses the format."),
        QStringLiteral("OUT"));
    const QCommandLineOption exportPdf(QStringLiteral("export-pdf"),
                                       tr("Draws the patchbays of PROJECT as the window shows them onto a "
                                          "one-page PDF file OUT."),
                                       QStringLiteral("OUT"));
    const QCommandLineOption exportXlsx(QStringLiteral("export-xlsx"),
                                        tr("Writes the labels of PROJECT into the Excel workbook OUT, one sheet per "
                                           "patchbay (with --patchbays and --show-notes)."),
                                        QStringLiteral("OUT"));
    const QCommandLineOption patchbays(QStringLiteral("patchbays"),
                                       tr("With an export: only these patchbays, by number (e.g. 1,3)."),
                                       QStringLiteral("LIST"));
    const QCommandLineOption dpi(QStringLiteral("dpi"),
                                 tr("With an export: the resolution in dots per inch the drawing is built for "
                                    "(default: the screen's; 96 without a display)."),
                                 QStringLiteral("N"));
    parser.addOptions({help, version, dumpJson, exportImage, exportPdf, exportXlsx, patchbays, dpi});
    QList<QCommandLineOption> switches;
    for (const DrawSwitch &s : kDrawSwitches) {
        switches.append(QCommandLineOption(QLatin1String(s.name), tr(s.description)));
        parser.addOption(switches.last());
    }
    parser.addPositionalArgument(QStringLiteral("PROJECT"), tr("The project file (.jlx) to open."));
    // Built before parsing, so help text exists even when the arguments fail to parse.
    m_helpText = parser.helpText();
    m_helpText.replace(QStringLiteral("<executable_name>"), QStringLiteral("jackloom-viewer"));
    // The window mode needs no project, so the usage line shows PROJECT as optional.
    m_helpText.replace(QStringLiteral("[options] PROJECT"), QStringLiteral("[options] [PROJECT]"));
    m_helpText += tr("\nExit status: 0 on success, 1 when the project cannot be read or the output cannot be "
                     "written, 2 for a usage error.\n");

    // Without any of the program's own options the window starts exactly as
    // it always has; toolkit options such as -platform are left to it.
    if (std::none_of(arguments.cbegin(), arguments.cend(), &JLCommandLine::namesOwnOption))
        return;
    // Reached only when some argument names an own option; an unknown option such as -platform
    // next to --export-pdf then fails, and the parser's message becomes the usage error.
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    // Help wins over version, and both win over every export option and every later check.
    if (parser.isSet(help)) {
        m_mode = ShowHelp;
        return;
    }
    if (parser.isSet(version)) {
        m_mode = ShowVersion;
        return;
    }

    // Each output option given is counted; m_mode and m_outputPath keep the last one in this list,
    // but more than one is refused below.
    const QList<std::pair<const QCommandLineOption *, Mode>> outputs = {
        {&dumpJson, DumpJson}, {&exportImage, ExportImage}, {&exportPdf, ExportPdf}, {&exportXlsx, ExportXlsx}};
    int outputCount = 0;
    for (const auto &[option, mode] : outputs) {
        if (parser.isSet(*option)) {
            ++outputCount;
            m_mode = mode;
            m_outputPath = parser.value(*option);
        }
    }
    // Reached when only draw switches, --patchbays or --dpi are given, since those alone still
    // count as own options.
    if (outputCount == 0)
        return usageError(tr("Options that change the drawing go with --export-image, --export-pdf or --export-xlsx."));
    if (outputCount > 1)
        return usageError(tr("Give only one of --dump-json, --export-image, --export-pdf and --export-xlsx."));
    if (m_outputPath.isEmpty())
        return usageError(tr("The output file name is empty."));

    const QStringList positional = parser.positionalArguments();
    // "--export-pdf out.pdf a.jlx b.jlx" gives two positional arguments and is refused.
    if (positional.size() != 1)
        return usageError(positional.isEmpty() ? tr("A PROJECT file is needed.")
                                               : tr("Give exactly one PROJECT file."));
    m_projectPath = positional.first();

    const bool drawing = m_mode == ExportImage || m_mode == ExportPdf;
    const bool workbook = m_mode == ExportXlsx;
    // Starts from the defaults so that only the switches given change anything.
    m_drawOptions = JLDrawOptions();
    // switches[i] was built from kDrawSwitches[i], so the index ties each parser option to its
    // table row.
    for (int i = 0; i < switches.size(); ++i) {
        if (!parser.isSet(switches.at(i)))
            continue;
        // The workbook holds the label grids only: of the drawing options
        // just the notes apply to it.
        const bool notes = kDrawSwitches[i].field == &JLDrawOptions::showNotes;
        // --show-notes passes with --export-xlsx; --no-borders with --export-xlsx, or any switch
        // with --dump-json, is refused.
        if (!drawing && !(workbook && notes))
            return usageError(tr("--%1 goes with --export-image or --export-pdf.").arg(QLatin1String(kDrawSwitches[i].name)));
        m_drawOptions.*(kDrawSwitches[i].field) = kDrawSwitches[i].value;
    }
    if (parser.isSet(patchbays)) {
        if (!drawing && !workbook)
            return usageError(tr("--patchbays goes with --export-image, --export-pdf or --export-xlsx."));
        // "1, 3,3" gives [1, 3]: pieces are trimmed, repeats dropped and first-seen order kept; an
        // empty piece, as in "1,", fails toInt and is a usage error.
        const QStringList numbers = parser.value(patchbays).split(QLatin1Char(','));
        for (const QString &text : numbers) {
            bool ok = false;
            const int number = text.trimmed().toInt(&ok);
            // Numbers beyond the project's patchbay count can only be checked once the project is
            // loaded, in chosenPatchbays.
            if (!ok || number < 1)
                return usageError(tr("--patchbays takes patchbay numbers separated by commas, e.g. 1,3."));
            if (!m_patchbayNumbers.contains(number))
                m_patchbayNumbers.append(number);
        }
    }
    if (parser.isSet(dpi)) {
        // --dpi has no meaning for a workbook or JSON, so it is refused there.
        if (!drawing)
            return usageError(tr("--dpi goes with --export-image or --export-pdf."));
        bool ok = false;
        m_dotsPerInch = parser.value(dpi).toDouble(&ok);
        // Written so that "nan" fails too: every comparison with it is false.
        if (!ok || !(m_dotsPerInch >= 1 && m_dotsPerInch <= kMaxDotsPerInch))
            return usageError(tr("--dpi takes a resolution from 1 to %1.").arg(kMaxDotsPerInch));
    }
}

int JLCommandLine::runHeadless(JLApplicationContext &context)
{
    JLApplicationFonts::registerEmbeddedFonts();
    context.setFontFamilies(JLApplicationFonts::installedFamilies());
    switch (m_mode) {
    case DumpJson:
        return dumpJson(context);
    case ExportImage:
    case ExportPdf:
        return exportDrawing(context);
    case ExportXlsx:
        return exportWorkbook(context);
    // Window, help, version and usage-error modes are not headless jobs and yield BadUsage.
    default:
        return BadUsage;
    }
}

// Returns null after printing the loader's error and setting *status to Failure; on success
// *status is untouched, so callers preset it to Success.
std::unique_ptr<JLJackloomProject> JLCommandLine::loadProject(JLApplicationContext &context, int *status)
{
    QString error;
    std::unique_ptr<JLJackloomProject> project = JLJackloomProject::load(&context, m_projectPath, &error);
    if (!project) {
        printError(error);
        *status = Failure;
    }
    return project;
}

int JLCommandLine::dumpJson(JLApplicationContext &context)
{
    int status = Success;
    const std::unique_ptr<JLJackloomProject> project = loadProject(context, &status);
    if (!project)
        return status;
    const QByteArray json = JLProjectJson::toJson(*project);
    // "-" means standard output; the bytes are written raw and flushed so that a write error shows
    // here rather than going unnoticed at exit.
    if (m_outputPath == QLatin1String("-")) {
        if (std::fwrite(json.constData(), 1, size_t(json.size()), stdout) != size_t(json.size())
            || std::fflush(stdout) != 0) {
            printError(tr("Could not write the JSON to standard output."));
            return Failure;
        }
        return Success;
    }
    // QSaveFile writes to a temporary and replaces the target only on commit, so a failed write
    // leaves an existing file as it was.
    QSaveFile out(m_outputPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(json) != json.size() || !out.commit()) {
        printError(tr("Could not write %1: %2").arg(m_outputPath, out.errorString()));
        return Failure;
    }
    return Success;
}

// An empty number list means every patchbay. Otherwise patchbays are matched by orderNumber and
// keep the project's order, so "3,1" yields 1 then 3. Any number above the patchbay count sets
// *error and returns an empty list: with 2 patchbays, "1,5" reports that there is no patchbay 5.
QList<JLPatchbay *> JLCommandLine::chosenPatchbays(const JLJackloomProject &project, QString *error) const
{
    const QList<JLPatchbay *> all = project.patchbays();
    if (m_patchbayNumbers.isEmpty())
        return all;
    QList<JLPatchbay *> chosen;
    for (JLPatchbay *patchbay : all) {
        if (m_patchbayNumbers.contains(patchbay->orderNumber()))
            chosen.append(patchbay);
    }
    for (int number : m_patchbayNumbers) {
        if (number > all.size()) {
            *error = QCoreApplication::translate("JLCommandLine", "The project has %n patchbay(s); there is no patchbay %1.",
                                                nullptr, int(all.size()))
                         .arg(number);
            return {};
        }
    }
    return chosen;
}

int JLCommandLine::exportWorkbook(JLApplicationContext &context)
{
    int status = Success;
    const std::unique_ptr<JLJackloomProject> project = loadProject(context, &status);
    if (!project)
        return status;
    QString error;
    const QList<JLPatchbay *> chosen = chosenPatchbays(*project, &error);
    // A patchbay number the project lacks is a usage error (2), not an unreadable project.
    if (!error.isEmpty()) {
        printError(error);
        return BadUsage;
    }
    // The exporter takes pointers to const, so the list is converted element by element.
    const QList<const JLPatchbay *> patchbays(chosen.cbegin(), chosen.cend());
    const JLExcelExportResult result = JLExcelExporter::exportPatchbays(patchbays, m_drawOptions.showNotes, m_outputPath);
    // Grids that could not be written are named but do not stop the export;
    // a workbook that was not written is a failure.
    for (const QString &warning : result.warnings)
        printError(warning);
    if (!result.written) {
        printError(result.error);
        return Failure;
    }
    // Warnings make the exit status non-zero even though the workbook was written.
    return result.warnings.isEmpty() ? Success : Failure;
}

int JLCommandLine::exportDrawing(JLApplicationContext &context)
{
    int status = Success;
    const std::unique_ptr<JLJackloomProject> project = loadProject(context, &status);
    if (!project)
        return status;
    QString error;
    const QList<JLPatchbay *> patchbays = chosenPatchbays(*project, &error);
    if (!error.isEmpty()) {
        printError(error);
        return BadUsage;
    }

    double dotsPerInch = m_dotsPerInch;
    // A value at or below zero means no resolution was chosen: the primary screen's logical DPI is
    // used, or 96 without a screen.
    if (dotsPerInch <= 0) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        dotsPerInch = screen ? screen->logicalDotsPerInch() : kHeadlessDotsPerInch;
    }
    JLDrawOptions options = m_drawOptions;
    // The title font always comes from the main window's defaults, so exported titles match the
    // window.
    options.titleFont = JLDrawOptions::mainWindowDefaults().titleFont;

    QGraphicsScene scene;
    // The scene is composed for the same resolution the exporter receives, keeping the drawing
    // true to scale.
    JLSceneComposer::compose(&scene, &context, *project, patchbays, options, dotsPerInch);
    // An image takes the whole scene at scale 1.0; the PDF is given the scene rectangle as its
    // page area.
    const bool written = m_mode == ExportImage
        ? JLSceneExporter::exportImage(scene, m_outputPath, dotsPerInch, 1.0, &error)
        : JLSceneExporter::exportPdf(scene, scene.sceneRect(), m_outputPath, dotsPerInch, &error);
    if (!written) {
        printError(error);
        return Failure;
    }
    return Success;
}
