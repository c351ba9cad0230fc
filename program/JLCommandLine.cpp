#include "JLCommandLine.h"

#include "JLApplicationContext.h"
#include "JLCommandLineJobs.h"
#include "JLPaperSizes.h"
#include "JLSceneExporter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMaxDotsPerInch = 2400.0;

QString tr(const char *text)
{
    return QCoreApplication::translate("JLCommandLine", text);
}

// The switches that change what the export modes draw, with the option each
// one sets, the value it sets it to, and the print dialog's box for it.
struct DrawSwitch
{
    const char *name;
    const char *description;
    bool JLDrawOptions::*field;
    bool value;
    JLPrintSettings::Option box;
};

const DrawSwitch kDrawSwitches[] = {
    {"show-titles", "Draw the title line of each patchbay.", &JLDrawOptions::showTitles, true,
     JLPrintSettings::ShowTitles},
    {"show-notes", "Draw the notes above and below each patchbay.", &JLDrawOptions::showNotes, true,
     JLPrintSettings::ShowNotes},
    {"socket-guides", "Draw the cutting ticks at every column boundary.", &JLDrawOptions::showSocketGuides, true,
     JLPrintSettings::ShowSocketGuides},
    {"no-sockets", "Leave out socket holes, numbers and pictures.", &JLDrawOptions::showSockets, false,
     JLPrintSettings::ShowSockets},
    {"no-socket-labels", "Leave out the socket labels of termination panels.", &JLDrawOptions::showSocketLabels, false,
     JLPrintSettings::ShowSocketLabels},
    {"no-normalling", "Leave out the normalling text between the first two rows.", &JLDrawOptions::showNormalling,
     false, JLPrintSettings::ShowNormalling},
    {"no-borders", "Leave out the border lines of the label grids.", &JLDrawOptions::showBorders, false,
     JLPrintSettings::ShowBorders},
    {"no-empty-frame", "Draw only the ends of each label strip.", &JLDrawOptions::showEmptyFrame, false,
     JLPrintSettings::ShowEmptyFrame},
    {"no-main-guides", "Leave out the cutting ticks beside every strip.", &JLDrawOptions::showMainGuides, false,
     JLPrintSettings::ShowMainGuides},
    {"no-gaps", "Pack the socket rows closer together.", &JLDrawOptions::noGaps, true, JLPrintSettings::NoGaps},
};

const char *const kValueOptions[] = {"dump-json", "export-image", "export-pdf", "export-xlsx", "print-pdf", "patchbays",
                                     "dpi",       "mode",         "paper",      "overlap",     "pages",     "margins"};

// The layout switches of --print-pdf.
const char *const kPrintSwitches[] = {"portrait", "landscape", "diagonal", "same-page"};

// The options Qt's application objects take for themselves (with one dash or
// two), and whether the next argument is their value. They are left to Qt.
struct ToolkitOption
{
    const char *name;
    bool takesValue;
};
const ToolkitOption kToolkitOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"display", true},
    {"geometry", true},
    {"name", true},
    {"title", true},
    {"visual", true},
    {"ncols", true},
    {"cmap", true},
    {"style", true},
    {"stylesheet", true},
    {"qmljsdebugger", false},
    {"reverse", false},
    {"widgetcount", false},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
};

const ToolkitOption *toolkitOption(const QString &name)
{
    for (const ToolkitOption &option : kToolkitOptions) {
        if (name == QLatin1String(option.name))
            return &option;
    }
    return nullptr;
}

// The options that only --print-pdf takes.
const char *const kPrintOnlyOptions[] = {"mode",  "paper",    "portrait",  "landscape", "overlap",
                                         "pages", "diagonal", "same-page", "margins"};

struct ModeName
{
    const char *name;
    int mode;
};

const ModeName kModeNames[] = {
    {"single", JLPrintSettings::SinglePatchbay},
    {"all", JLPrintSettings::AllPatchbays},
    {"label", JLPrintSettings::LabelPrinter},
    {"overview", JLPrintSettings::Overview},
};

// Why the print dialog would not let a box be changed, as the option that
// stands in the way.
QString blockingOption(const JLPrintSettings &settings, JLPrintSettings::Option box)
{
    if (settings.mode() == JLPrintSettings::LabelPrinter)
        return QStringLiteral("--mode label");
    if (settings.isChecked(JLPrintSettings::NoGaps))
        return QStringLiteral("--no-gaps");
    if (box == JLPrintSettings::ShowSocketLabels)
        return QStringLiteral("--no-sockets");
    return QStringLiteral("the other options given");
}

// Fills settings from the options of --print-pdf the way a user would set
// the print dialog: the mode and its preset first, then the layout, then
// the drawing switches through the dialog's own rules. Returns the usage
// error, or an empty text.
QString readPrintSettings(const QCommandLineParser &parser, JLPrintSettings *settings)
{
    auto isSet = [&parser](const char *name) { return parser.isSet(QLatin1String(name)); };
    auto value = [&parser](const char *name) { return parser.value(QLatin1String(name)).trimmed(); };

    int mode = JLPrintSettings::AllPatchbays;
    if (isSet("mode")) {
        const QString text = value("mode");
        const auto found = std::find_if(std::begin(kModeNames), std::end(kModeNames),
                                        [&text](const ModeName &m) { return text == QLatin1String(m.name); });
        if (found == std::end(kModeNames))
            return tr("--mode takes single, all, label or overview, not \"%1\".").arg(text);
        mode = found->mode;
    }
    settings->setMode(mode);
    // The dialog checks Same Page when Single Patchbay is chosen; here it is
    // what --same-page asks for, so that without it a wide patchbay is tiled
    // across pages as in every other mode.
    settings->setChecked(JLPrintSettings::SamePage, false);

    if (isSet("diagonal")) {
        if (mode != JLPrintSettings::SinglePatchbay && mode != JLPrintSettings::AllPatchbays)
            return tr("--diagonal goes with --mode single or all.");
        settings->setChecked(JLPrintSettings::Diagonal, true);
    }
    if (isSet("same-page")) {
        if (mode != JLPrintSettings::SinglePatchbay)
            return tr("--same-page goes with --mode single.");
        if (!settings->setChecked(JLPrintSettings::SamePage, true))
            return tr("--same-page does not go with --diagonal.");
    }
    // No Gaps first: its rule resets the boxes the other switches change.
    for (const bool noGapsPass : {true, false}) {
        for (const DrawSwitch &s : kDrawSwitches) {
            if (!isSet(s.name) || (s.box == JLPrintSettings::NoGaps) != noGapsPass)
                continue;
            // Asking for what a disabled box already shows is harmless.
            if (settings->isChecked(s.box) == s.value)
                continue;
            if (!settings->setChecked(s.box, s.value))
                return tr("--%1 does not go with %2.").arg(QLatin1String(s.name), blockingOption(*settings, s.box));
        }
    }

    if (isSet("portrait") && isSet("landscape"))
        return tr("Give only one of --portrait and --landscape.");
    settings->setOrientation(isSet("portrait") ? QPageLayout::Portrait : QPageLayout::Landscape);

    if (isSet("paper")) {
        const QString name = value("paper");
        const QPageSize size = JLPaperSizes::standardSize(name);
        if (!size.isValid())
            return tr("Unknown paper \"%1\"; name it as the print dialog lists it, e.g. A4, \"Letter / ANSI A\" or "
                      "\"JIS B5\".")
                .arg(name);
        settings->setPageSize(size);
    }

    if (isSet("overlap")) {
        QString text = value("overlap");
        if (text.endsWith(QLatin1Char('%')))
            text.chop(1);
        bool ok = false;
        const int percent = text.toInt(&ok);
        if (!ok || !settings->setOverlapPercent(percent))
            return tr("--overlap takes 0 to %1 in steps of %2, not \"%3\".")
                .arg(JLPrintSettings::kMaxOverlapPercent)
                .arg(JLPrintSettings::kOverlapStepPercent)
                .arg(value("overlap"));
    }

    if (isSet("pages")) {
        if (mode == JLPrintSettings::Overview)
            return tr("--pages does not go with --mode overview: the overview is always one page.");
        static const QRegularExpression range(QStringLiteral("^(\\d{1,9})(?:\\s*-\\s*(\\d{1,9}))?$"));
        const QRegularExpressionMatch match = range.match(value("pages"));
        const int from = match.hasMatch() ? match.captured(1).toInt() : 0;
        const int to = match.hasMatch() ? (match.captured(2).isEmpty() ? from : match.captured(2).toInt()) : 0;
        if (!match.hasMatch() || from < 1 || !settings->setPageRange(from, to))
            return tr("--pages takes FROM-TO with 1 <= FROM <= TO, e.g. 2-3, not \"%1\".").arg(value("pages"));
    }

    if (isSet("margins")) {
        const QStringList parts = value("margins").split(QLatin1Char(','));
        double mm[4] = {0, 0, 0, 0};
        bool valid = parts.size() == 4;
        for (int i = 0; valid && i < 4; ++i) {
            bool ok = false;
            mm[i] = parts.at(i).trimmed().toDouble(&ok);
            valid = ok && std::isfinite(mm[i]) && mm[i] >= 0;
        }
        if (!valid)
            return tr("--margins takes four millimetre values LEFT,TOP,RIGHT,BOTTOM, e.g. 5,5,5,5.");
        // Whether they leave room for the labels is known once the project
        // is read.
        settings->setOverrideMargins(true, QMarginsF(mm[0], mm[1], mm[2], mm[3]));
    }
    return QString();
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
    if (name == QLatin1String("h") || name == QLatin1String("help") || name == QLatin1String("v")
        || name == QLatin1String("version"))
        return true;
    for (const char *option : kValueOptions) {
        if (name == QLatin1String(option))
            return true;
    }
    for (const char *option : kPrintSwitches) {
        if (name == QLatin1String(option))
            return true;
    }
    return std::any_of(std::begin(kDrawSwitches), std::end(kDrawSwitches),
                       [&name](const DrawSwitch &s) { return name == QLatin1String(s.name); });
}

void JLCommandLine::usageError(const QString &message)
{
    m_request.mode = UsageError;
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
    const QCommandLineOption printPdf(
        QStringLiteral("print-pdf"),
        tr("Prints PROJECT onto the PDF file OUT as the print dialog does: on the chosen paper, true to scale, "
           "patchbays wider than the page tiled across pages."),
        QStringLiteral("OUT"));
    const QCommandLineOption patchbays(QStringLiteral("patchbays"),
                                       tr("With an export or --print-pdf: only these patchbays, by number (e.g. 1,3); "
                                          "with --mode single or label the first one given."),
                                       QStringLiteral("LIST"));
    const QCommandLineOption dpi(QStringLiteral("dpi"),
                                 tr("With an export: the resolution in dots per inch the drawing is built for "
                                    "(default: the screen's; 96 without a display)."),
                                 QStringLiteral("N"));
    const QCommandLineOption printMode(
        QStringLiteral("mode"),
        tr("With --print-pdf: single (one patchbay), all (as many patchbays on a page as fit; the default), label "
           "(each label strip on a page of its own, no margins, for label printers) or overview (the whole project "
           "scaled onto one page). What is drawn starts from the print dialog's choice for that mode."),
        QStringLiteral("MODE"));
    const QCommandLineOption paper(QStringLiteral("paper"),
                                   tr("With --print-pdf: the paper, named as the print dialog lists it (default A4)."),
                                   QStringLiteral("NAME"));
    const QCommandLineOption portrait(QStringLiteral("portrait"), tr("With --print-pdf: portrait pages."));
    const QCommandLineOption landscape(QStringLiteral("landscape"),
                                       tr("With --print-pdf: landscape pages (the default)."));
    const QCommandLineOption overlap(QStringLiteral("overlap"),
                                     tr("With --print-pdf: how much of a patchbay wider than the page each page "
                                        "repeats from the one before, 0 to 70 percent in steps of 10 (default 20)."),
                                     QStringLiteral("PERCENT"));
    const QCommandLineOption pages(QStringLiteral("pages"),
                                   tr("With --print-pdf: only pages FROM to TO of the layout (e.g. 2-3)."),
                                   QStringLiteral("FROM-TO"));
    const QCommandLineOption diagonal(QStringLiteral("diagonal"),
                                      tr("With --print-pdf --mode single or all: each patchbay on a page of its own, "
                                         "along the page's diagonal."));
    const QCommandLineOption samePage(QStringLiteral("same-page"),
                                      tr("With --print-pdf --mode single: a patchbay wider than the page as slices, "
                                         "one below the other, on the same page."));
    const QCommandLineOption margins(QStringLiteral("margins"),
                                     tr("With --print-pdf: page margins in millimetres in place of the printer's "
                                        "(a PDF page has none), e.g. 5,5,5,5."),
                                     QStringLiteral("LEFT,TOP,RIGHT,BOTTOM"));
    parser.addOptions({help, version, dumpJson, exportImage, exportPdf, exportXlsx, printPdf, patchbays, dpi, printMode,
                       paper, portrait, landscape, overlap, pages, diagonal, samePage, margins});
    QList<QCommandLineOption> switches;
    for (const DrawSwitch &s : kDrawSwitches) {
        switches.append(QCommandLineOption(QLatin1String(s.name), tr(s.description)));
        parser.addOption(switches.last());
    }
    parser.addPositionalArgument(QStringLiteral("PROJECT"), tr("The project file (.jlx) to open."));
    m_helpText = parser.helpText();
    m_helpText.replace(QStringLiteral("<executable_name>"), QStringLiteral("jackloom-viewer"));
    m_helpText.replace(QStringLiteral("[options] PROJECT"), QStringLiteral("[options] [PROJECT]"));
    m_helpText += tr("\nExit status: 0 on success, 1 when the project cannot be read or the output cannot be "
                     "written, 2 for a usage error.\n");

    // A double-dash argument that is neither ours nor the toolkit's is a
    // mistake (a typing slip, an option of a newer version) whatever else is
    // on the line: the user must not get a window instead of an error, or a
    // program waiting for a display it will never have. "--" ends the
    // options; single-dash arguments are the toolkit's to judge. The
    // toolkit's own options, and their values, are left out of what the
    // parser below sees.
    QStringList ours;
    bool ownOption = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (i == 0 || argument == QLatin1String("--")) {
            ours += i == 0 ? arguments.mid(0, 1) : arguments.mid(i);
            if (i != 0)
                break;
            continue;
        }
        if (argument.startsWith(QLatin1String("--"))) {
            const QString name = argument.mid(2).section(QLatin1Char('='), 0, 0);
            if (const ToolkitOption *toolkit = toolkitOption(name)) {
                if (toolkit->takesValue && !argument.contains(QLatin1Char('=')))
                    ++i;
                continue;
            }
            if (!namesOwnOption(argument))
                return usageError(tr("Unknown option '%1'.").arg(name));
        } else if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            if (const ToolkitOption *toolkit = toolkitOption(argument.mid(1))) {
                if (toolkit->takesValue)
                    ++i;
                continue;
            }
        }
        ownOption = ownOption || namesOwnOption(argument);
        ours.append(argument);
    }
    // Without any of the program's own options the window starts exactly as
    // it always has.
    if (!ownOption)
        return;
    if (!parser.parse(ours))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        m_request.mode = ShowHelp;
        return;
    }
    if (parser.isSet(version)) {
        m_request.mode = ShowVersion;
        return;
    }

    const QList<std::pair<const QCommandLineOption *, Mode>> outputs = {{&dumpJson, DumpJson},
                                                                        {&exportImage, ExportImage},
                                                                        {&exportPdf, ExportPdf},
                                                                        {&exportXlsx, ExportXlsx},
                                                                        {&printPdf, PrintPdf}};
    int outputCount = 0;
    for (const auto &[option, mode] : outputs) {
        if (parser.isSet(*option)) {
            ++outputCount;
            m_request.mode = mode;
            m_request.outputPath = parser.value(*option);
        }
    }
    if (outputCount == 0)
        return usageError(
            tr("Options that change the drawing go with --export-image, --export-pdf, --export-xlsx or --print-pdf."));
    if (outputCount > 1)
        return usageError(
            tr("Give only one of --dump-json, --export-image, --export-pdf, --export-xlsx and --print-pdf."));
    if (m_request.outputPath.isEmpty())
        return usageError(tr("The output file name is empty."));

    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1)
        return usageError(positional.isEmpty() ? tr("A PROJECT file is needed.")
                                               : tr("Give exactly one PROJECT file."));
    m_request.projectPath = positional.first();
    if (m_request.mode == ExportImage && JLSceneExporter::imageFormat(m_request.outputPath).isEmpty())
        return usageError(
            tr("%1 does not name an image format; use .png, .jpg, .jpeg, .gif or .bmp.").arg(m_request.outputPath));

    const bool drawing = m_request.mode == ExportImage || m_request.mode == ExportPdf;
    const bool workbook = m_request.mode == ExportXlsx;
    const bool printing = m_request.mode == PrintPdf;
    m_request.drawOptions = JLDrawOptions();
    for (int i = 0; i < switches.size(); ++i) {
        if (!parser.isSet(switches.at(i)))
            continue;
        // The workbook holds the label grids only: of the drawing options
        // just the notes apply to it.
        const bool notes = kDrawSwitches[i].field == &JLDrawOptions::showNotes;
        if (!drawing && !printing && !(workbook && notes))
            return usageError(tr("--%1 goes with --export-image, --export-pdf or --print-pdf.")
                                  .arg(QLatin1String(kDrawSwitches[i].name)));
        m_request.drawOptions.*(kDrawSwitches[i].field) = kDrawSwitches[i].value;
    }
    for (const char *option : kPrintOnlyOptions) {
        if (!printing && parser.isSet(QLatin1String(option)))
            return usageError(tr("--%1 goes with --print-pdf.").arg(QLatin1String(option)));
    }
    if (printing) {
        // The print dialog's state, built now so that every mistake in the
        // options is reported before the project is read.
        m_request.printSettings = JLPrintSettings();
        const QString error = readPrintSettings(parser, &m_request.printSettings);
        if (!error.isEmpty())
            return usageError(error);
    }
    if (parser.isSet(patchbays)) {
        if (!drawing && !workbook && !printing)
            return usageError(tr("--patchbays goes with --export-image, --export-pdf, --export-xlsx or --print-pdf."));
        const QStringList numbers = parser.value(patchbays).split(QLatin1Char(','));
        for (const QString &text : numbers) {
            bool ok = false;
            const int number = text.trimmed().toInt(&ok);
            if (!ok || number < 1)
                return usageError(tr("--patchbays takes patchbay numbers separated by commas, e.g. 1,3."));
            if (!m_request.patchbayNumbers.contains(number))
                m_request.patchbayNumbers.append(number);
        }
    }
    if (parser.isSet(dpi)) {
        if (!drawing)
            return usageError(tr("--dpi goes with --export-image or --export-pdf."));
        bool ok = false;
        m_request.dotsPerInch = parser.value(dpi).toDouble(&ok);
        // Written so that "nan" fails too: every comparison with it is false.
        if (!ok || !(m_request.dotsPerInch >= 1 && m_request.dotsPerInch <= kMaxDotsPerInch))
            return usageError(tr("--dpi takes a resolution from 1 to %1.").arg(kMaxDotsPerInch));
    }
}

int JLCommandLine::runHeadless(JLApplicationContext &context) const
{
    return JLCommandLineJobs(m_request, context).run();
}
