#include "JLCommandLine.h"

#include "JLApplicationContext.h"
#include "JLCalibrationPage.h"
#include "JLCommandLineJobs.h"
#include "JLLanguage.h"
#include "JLPrintOptions.h"
#include "JLSceneExporter.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <initializer_list>

namespace {

constexpr double kMaxDotsPerInch = 2400.0;
// More copies than a run of labels needs, few enough that a slip of the
// keyboard cannot empty a roll.
constexpr int kMaxCopies = 999;

QString tr(const char *text)
{
    return QCoreApplication::translate("JLCommandLine", text);
}

// What an option does, which decides where the parser reads it.
enum class OptionKind {
    // Shows a text and ends: help and version.
    Information,
    // Chooses the headless mode and names the file it writes.
    Output,
    // Sets one of the drawing boxes the main window and the print dialog
    // share.
    DrawSwitch,
    // Lays out the pages of --print-pdf as the print dialog would; read by
    // JLPrintOptions in the dialog's order.
    PrintLayout,
    // Anything else an output takes; read by the row's own function.
    General,
    // How the window starts (its language); goes with no output.
    Window,
};

// Output modes, one bit each.
using ModeSet = unsigned;

constexpr ModeSet modeBit(JLCommandLine::Mode mode)
{
    return 1u << mode;
}

constexpr ModeSet kDrawingModes =
    modeBit(JLCommandLine::ExportImage) | modeBit(JLCommandLine::ExportPdf) | modeBit(JLCommandLine::ExportSvg);
constexpr ModeSet kWorkbookMode = modeBit(JLCommandLine::ExportXlsx);
constexpr ModeSet kPrintMode = modeBit(JLCommandLine::PrintPdf);
// --print runs the same job on a printer: it takes every option of
// --print-pdf, which the usage errors go on naming alone.
constexpr ModeSet kPrintQueueMode = modeBit(JLCommandLine::PrintQueue);
constexpr ModeSet kCalibrationMode = modeBit(JLCommandLine::PrintCalibration);

// Reads the value of a general option into the request; returns the usage
// error, or an empty text.
using ValueReader = QString (*)(const QString &value, JLCommandLine::Request *request);

// One option of the command line. Rows are made by the functions below,
// one for each kind.
struct OptionRow
{
    // A one-letter alias, or none.
    const char *shortName = nullptr;
    const char *name = nullptr;
    // What the help calls the value; none for a switch.
    const char *valueName = nullptr;
    // The help text, translated when shown.
    const char *description = nullptr;
    OptionKind kind = OptionKind::General;
    // The mode an information or output option chooses.
    JLCommandLine::Mode mode = JLCommandLine::StartWindow;
    // The output modes that take the option, as its usage error lists them.
    ModeSet modes = 0;
    // How a general option's value is read.
    ValueReader read = nullptr;
    // The drawing option a switch sets, the value it sets, and the print
    // dialog's box for it.
    bool JLDrawOptions::*field = nullptr;
    bool value = false;
    JLPrintSettings::Option box = JLPrintSettings::ShowTitles;
    // Output modes that take the option besides, left out of its usage
    // error: the error of a drawing switch points to the drawings even where
    // the workbook reads the switch too.
    ModeSet alsoModes = 0;

    bool takes(JLCommandLine::Mode output) const { return ((modes | alsoModes) & modeBit(output)) != 0; }
    constexpr OptionRow alsoWith(ModeSet more) const
    {
        OptionRow row = *this;
        row.alsoModes |= more;
        return row;
    }
};

constexpr OptionRow information(const char *shortName, const char *name, JLCommandLine::Mode mode,
                                const char *description)
{
    return {shortName, name, nullptr, description, OptionKind::Information, mode};
}

constexpr OptionRow output(const char *name, JLCommandLine::Mode mode, const char *description)
{
    return {nullptr, name, "OUT", description, OptionKind::Output, mode};
}

constexpr OptionRow general(const char *name, const char *valueName, ModeSet modes, ValueReader read,
                            const char *description)
{
    return {nullptr, name, valueName, description, OptionKind::General, JLCommandLine::StartWindow, modes, read};
}

// An option of --print-pdf (and of the modes given besides); a switch has
// no valueName.
constexpr OptionRow printLayout(const char *name, const char *valueName, const char *description, ModeSet moreModes = 0)
{
    OptionRow row = general(name, valueName, kPrintMode | moreModes, nullptr, description);
    row.kind = OptionKind::PrintLayout;
    row.alsoModes = kPrintQueueMode;
    return row;
}

constexpr OptionRow drawSwitch(const char *name, bool JLDrawOptions::*field, bool value, JLPrintSettings::Option box,
                               const char *description)
{
    OptionRow row = general(name, nullptr, kDrawingModes | kPrintMode, nullptr, description);
    row.kind = OptionKind::DrawSwitch;
    row.alsoModes = kPrintQueueMode;
    row.field = field;
    row.value = value;
    row.box = box;
    return row;
}

QString readPatchbays(const QString &value, JLCommandLine::Request *request)
{
    for (const QString &text : value.split(QLatin1Char(','))) {
        bool ok = false;
        const int number = text.trimmed().toInt(&ok);
        if (!ok || number < 1)
            return tr("--patchbays takes patchbay numbers separated by commas, e.g. 1,3.");
        if (!request->patchbayNumbers.contains(number))
            request->patchbayNumbers.append(number);
    }
    return QString();
}

QString readCopies(const QString &value, JLCommandLine::Request *request)
{
    bool ok = false;
    const int copies = value.trimmed().toInt(&ok);
    if (!ok || copies < 1 || copies > kMaxCopies)
        return tr("--copies takes a number from 1 to %1.").arg(kMaxCopies);
    request->copies = copies;
    return QString();
}

QString readNoCalibration(const QString &, JLCommandLine::Request *request)
{
    request->storedCalibration = false;
    return QString();
}

QString readColor(const QString &, JLCommandLine::Request *request)
{
    request->color = true;
    return QString();
}

QString readDotsPerInch(const QString &value, JLCommandLine::Request *request)
{
    bool ok = false;
    const double dotsPerInch = value.toDouble(&ok);
    // Written so that "nan" fails too: every comparison with it is false.
    if (!ok || !(dotsPerInch >= 1 && dotsPerInch <= kMaxDotsPerInch))
        return tr("--dpi takes a resolution from 1 to %1.").arg(kMaxDotsPerInch);
    request->dotsPerInch = dotsPerInch;
    return QString();
}

// Every option of the program, in the order the help lists them. The
// parser, the help, the test for our own options and the usage errors are
// made from this table alone.
constexpr OptionRow kOptions[] = {
    information("h", "help", JLCommandLine::ShowHelp, QT_TRANSLATE_NOOP("JLCommandLine", "Shows this help and exits.")),
    information("v", "version", JLCommandLine::ShowVersion,
                QT_TRANSLATE_NOOP("JLCommandLine", "Shows the program's version and exits.")),
    output(
        "dump-json", JLCommandLine::DumpJson,
        QT_TRANSLATE_NOOP("JLCommandLine", "Writes the model of PROJECT as JSON to OUT (\"-\" for standard output).")),
    output("export-image", JLCommandLine::ExportImage,
           QT_TRANSLATE_NOOP("JLCommandLine",
                             "Draws the patchbays of PROJECT as the window shows them into the image OUT; the suffix "
                             "(png, jpg, gif, bmp) chooses the format.")),
    output("export-pdf", JLCommandLine::ExportPdf,
           QT_TRANSLATE_NOOP("JLCommandLine",
                             "Draws the patchbays of PROJECT as the window shows them onto a one-page PDF file OUT.")),
    output(
        "export-svg", JLCommandLine::ExportSvg,
        QT_TRANSLATE_NOOP("JLCommandLine",
                          "Draws the patchbays of PROJECT as the window shows them into the SVG drawing OUT, true to "
                          "size in millimetres, its texts kept as text.")),
    output("export-xlsx", JLCommandLine::ExportXlsx,
           QT_TRANSLATE_NOOP("JLCommandLine",
                             "Writes the labels of PROJECT into the Excel workbook OUT, one sheet per patchbay (with "
                             "--patchbays and --show-notes).")),
    output("print-pdf", JLCommandLine::PrintPdf,
           QT_TRANSLATE_NOOP("JLCommandLine",
                             "Prints PROJECT onto the PDF file OUT as the print dialog does: on the chosen paper, true "
                             "to scale, patchbays wider than the page tiled across pages.")),
    output("print-calibration", JLCommandLine::PrintCalibration,
           QT_TRANSLATE_NOOP("JLCommandLine",
                             "Writes the printer calibration page onto the PDF file OUT, to be printed at actual "
                             "size (no PROJECT; default A4 portrait).")),
    // Reads like an output, but what it names is a printer.
    {nullptr, "print", "QUEUE",
     QT_TRANSLATE_NOOP("JLCommandLine",
                       "Prints PROJECT on the printer QUEUE (a CUPS queue name) as the print dialog does, with the "
                       "options of --print-pdf; --paper also takes the printer's own paper names (default: the "
                       "printer's paper). The printer's stored calibration applies unless --no-calibration, "
                       "--scale-x, --scale-y or --offset is given."),
     OptionKind::Output, JLCommandLine::PrintQueue},
    // Reads like an output, but what it names is the text to look for; the
    // matches go to standard output.
    {nullptr, "find", "TEXT",
     QT_TRANSLATE_NOOP("JLCommandLine",
                       "Prints every place of PROJECT whose text contains TEXT (ignoring accents, case and runs of "
                       "spaces; digits alone also find a socket by its number), as one JSON object a line. Searches "
                       "what the window draws with its default options, and the notes. Use --find=TEXT for a text "
                       "starting with \"--\". Takes no other option."),
     OptionKind::Output, JLCommandLine::Find},
    {nullptr, "lang", "CODE",
     QT_TRANSLATE_NOOP("JLCommandLine",
                       "Starts the window in this language (en, de, fr or es) instead of the desktop's (LANGUAGE, "
                       "LANG). The command line and the exports always speak English."),
     OptionKind::Window},
    general(
        "patchbays", "LIST", kDrawingModes | kWorkbookMode | kPrintMode | kPrintQueueMode, readPatchbays,
        QT_TRANSLATE_NOOP("JLCommandLine",
                          "With an export, --print-pdf or --print: only these patchbays, by number (e.g. 1,3); with "
                          "--mode single the first one given, with --mode label the strips of all of them in one "
                          "job.")),
    general("copies", "N", kPrintQueueMode, readCopies,
            QT_TRANSLATE_NOOP("JLCommandLine", "With --print: the number of copies (1 to 999, default 1).")),
    general("no-calibration", nullptr, kPrintQueueMode, readNoCalibration,
            QT_TRANSLATE_NOOP("JLCommandLine", "With --print: leaves the printer's stored calibration out.")),
    general("color", nullptr, kPrintQueueMode, readColor,
            QT_TRANSLATE_NOOP("JLCommandLine",
                              "With --print: keeps the colours and greys of frames, texts and cell backgrounds on a "
                              "printer that does not print in colour, where Black and white is the default.")),
    general("dpi", "N", kDrawingModes, readDotsPerInch,
            QT_TRANSLATE_NOOP("JLCommandLine",
                              "With an export: the resolution in dots per inch the drawing is built for (default: the "
                              "screen's; 96 without a display).")),
    printLayout(
        "mode", "MODE",
        QT_TRANSLATE_NOOP(
            "JLCommandLine",
            "With --print-pdf: single (one patchbay), all (as many patchbays on a page as fit; "
            "the default), label (each label strip on a page of its own, inside the printer's "
            "printable area and centred across it, for label printers; with --print on a "
            "continuous tape one piece per strip) or overview (the whole project scaled onto one page). What is drawn "
            "starts from the print dialog's choice for that mode.")),
    printLayout("paper", "NAME",
                QT_TRANSLATE_NOOP("JLCommandLine",
                                  "With --print-pdf or --print-calibration: the paper, named as the print dialog "
                                  "lists it (default A4)."),
                kCalibrationMode),
    printLayout("portrait", nullptr,
                QT_TRANSLATE_NOOP("JLCommandLine",
                                  "With --print-pdf or --print-calibration: portrait pages (the default of "
                                  "--print-calibration)."),
                kCalibrationMode),
    printLayout("landscape", nullptr,
                QT_TRANSLATE_NOOP("JLCommandLine",
                                  "With --print-pdf or --print-calibration: landscape pages (the default of "
                                  "--print-pdf)."),
                kCalibrationMode),
    printLayout("overlap", "PERCENT",
                QT_TRANSLATE_NOOP("JLCommandLine",
                                  "With --print-pdf: how much of a patchbay wider than the page each page repeats from "
                                  "the one before, 0 to 70 percent in steps of 10 (default 20).")),
    printLayout(
        "pages", "FROM-TO",
        QT_TRANSLATE_NOOP("JLCommandLine", "With --print-pdf: only pages FROM to TO of the layout (e.g. 2-3).")),
    printLayout("diagonal", nullptr,
                QT_TRANSLATE_NOOP("JLCommandLine",
                                  "With --print-pdf --mode single or all: each patchbay on a page of its own, along "
                                  "the page's diagonal.")),
    printLayout("same-page", nullptr,
                QT_TRANSLATE_NOOP("JLCommandLine",
                                  "With --print-pdf --mode single: a patchbay wider than the page as slices, one below "
                                  "the other, on the same page.")),
    printLayout("margins", "LEFT,TOP,RIGHT,BOTTOM",
                QT_TRANSLATE_NOOP("JLCommandLine",
                                  "With --print-pdf: page margins in millimetres in place of the printer's (a PDF page "
                                  "has none), e.g. 5,5,5,5.")),
    printLayout("black-and-white", nullptr,
                QT_TRANSLATE_NOOP("JLCommandLine",
                                  "With --print-pdf: frames, guides, borders and every text solid black, no cell "
                                  "backgrounds, for printers with one-bit heads (with --print, the default for a "
                                  "printer that does not print in colour).")),
    printLayout("scale-x", "PERCENT",
                QT_TRANSLATE_NOOP("JLCommandLine",
                                  "With --print-pdf: draws the pages this many percent as wide (90 to 110, default "
                                  "100), a printer's correction as calibration finds it.")),
    printLayout("scale-y", "PERCENT",
                QT_TRANSLATE_NOOP("JLCommandLine",
                                  "With --print-pdf: draws the pages this many percent as high (90 to 110, default "
                                  "100).")),
    printLayout("offset", "X,Y",
                QT_TRANSLATE_NOOP("JLCommandLine",
                                  "With --print-pdf: moves the pages right and down by X and Y millimetres (-20 to "
                                  "20 each, default 0,0), after the scale, which works from the paper's top-left "
                                  "corner.")),
    drawSwitch("show-titles", &JLDrawOptions::showTitles, true, JLPrintSettings::ShowTitles,
               QT_TRANSLATE_NOOP("JLCommandLine", "Draw the title line of each patchbay.")),
    // The workbook holds the label grids only: of the drawing switches just
    // the notes apply to it.
    drawSwitch("show-notes", &JLDrawOptions::showNotes, true, JLPrintSettings::ShowNotes,
               QT_TRANSLATE_NOOP("JLCommandLine", "Draw the notes above and below each patchbay."))
        .alsoWith(kWorkbookMode),
    drawSwitch("socket-guides", &JLDrawOptions::showSocketGuides, true, JLPrintSettings::ShowSocketGuides,
               QT_TRANSLATE_NOOP("JLCommandLine", "Draw the cutting ticks at every column boundary.")),
    drawSwitch("no-sockets", &JLDrawOptions::showSockets, false, JLPrintSettings::ShowSockets,
               QT_TRANSLATE_NOOP("JLCommandLine", "Leave out socket holes, numbers and pictures.")),
    drawSwitch("no-socket-labels", &JLDrawOptions::showSocketLabels, false, JLPrintSettings::ShowSocketLabels,
               QT_TRANSLATE_NOOP("JLCommandLine", "Leave out the socket labels of termination panels.")),
    drawSwitch("no-normalling", &JLDrawOptions::showNormalling, false, JLPrintSettings::ShowNormalling,
               QT_TRANSLATE_NOOP("JLCommandLine", "Leave out the normalling text between the first two rows.")),
    drawSwitch("no-borders", &JLDrawOptions::showBorders, false, JLPrintSettings::ShowBorders,
               QT_TRANSLATE_NOOP("JLCommandLine", "Leave out the border lines of the label grids.")),
    drawSwitch("no-empty-frame", &JLDrawOptions::showEmptyFrame, false, JLPrintSettings::ShowEmptyFrame,
               QT_TRANSLATE_NOOP("JLCommandLine", "Draw only the ends of each label strip.")),
    drawSwitch("no-main-guides", &JLDrawOptions::showMainGuides, false, JLPrintSettings::ShowMainGuides,
               QT_TRANSLATE_NOOP("JLCommandLine", "Leave out the cutting ticks beside every strip.")),
    drawSwitch("no-gaps", &JLDrawOptions::noGaps, true, JLPrintSettings::NoGaps,
               QT_TRANSLATE_NOOP("JLCommandLine", "Pack the socket rows closer together.")),
};

QCommandLineOption parserOption(const OptionRow &row)
{
    QStringList names;
    if (row.shortName)
        names << QLatin1String(row.shortName);
    names << QLatin1String(row.name);
    return row.valueName ? QCommandLineOption(names, tr(row.description), QLatin1String(row.valueName))
                         : QCommandLineOption(names, tr(row.description));
}

// The options of the given output modes, as usage errors list them:
// "--a, --b or --c", or with "and" where all of them are meant.
QString outputOptions(ModeSet modes, bool all)
{
    QStringList names;
    for (const OptionRow &row : kOptions) {
        if (row.kind == OptionKind::Output && (modes & modeBit(row.mode)))
            names << QStringLiteral("--") + QLatin1String(row.name);
    }
    if (names.size() < 2)
        return names.value(0);
    const QString last = names.takeLast();
    return (all ? tr("%1 and %2") : tr("%1 or %2")).arg(names.join(QStringLiteral(", ")), last);
}

QString goesWithError(const OptionRow &row)
{
    return tr("--%1 goes with %2.").arg(QLatin1String(row.name), outputOptions(row.modes, false));
}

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
    return std::any_of(std::begin(kOptions), std::end(kOptions), [&name](const OptionRow &row) {
        return name == QLatin1String(row.name) || (row.shortName && name == QLatin1String(row.shortName));
    });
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
    for (const OptionRow &row : kOptions)
        parser.addOption(parserOption(row));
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
    // Every option with a value takes one: a second would silently win
    // over the first (a second --find, a second output), so it is a
    // mistake in the command.
    for (const OptionRow &row : kOptions) {
        if (row.valueName && parser.values(QLatin1String(row.name)).size() > 1)
            return usageError(tr("--%1 is given more than once.").arg(QLatin1String(row.name)));
    }
    auto isSet = [&parser](const OptionRow &row) { return parser.isSet(QLatin1String(row.name)); };
    for (const OptionRow &row : kOptions) {
        if (row.kind == OptionKind::Information && isSet(row)) {
            m_request.mode = row.mode;
            return;
        }
    }

    // The window's own options: alone, they start the window.
    bool otherOption = false;
    for (const OptionRow &row : kOptions) {
        if (!isSet(row))
            continue;
        if (row.kind != OptionKind::Window) {
            otherOption = true;
            continue;
        }
        const QString code = parser.value(QLatin1String(row.name));
        if (!JLLanguage::isLanguageCode(code))
            return usageError(tr("--lang takes a language code such as de, fr or es, not \"%1\".").arg(code));
        m_request.language = code;
    }
    if (!otherOption)
        return;
    if (!m_request.language.isEmpty())
        return usageError(tr("--lang chooses the language of the window and goes with no other option."));

    // Every output, and those some other option goes with: what the first
    // two errors below offer.
    ModeSet allOutputs = 0;
    ModeSet optionOutputs = 0;
    int outputCount = 0;
    bool find = false;
    for (const OptionRow &row : kOptions) {
        if (row.kind == OptionKind::Output) {
            // --find writes no file: it stands apart from the outputs.
            if (row.mode != Find)
                allOutputs |= modeBit(row.mode);
            if (isSet(row)) {
                ++outputCount;
                m_request.mode = row.mode;
                find = find || row.mode == Find;
                QString &target = row.mode == Find
                    ? m_request.findText
                    : (row.mode == PrintQueue ? m_request.printerName : m_request.outputPath);
                target = parser.value(QLatin1String(row.name));
            }
        }
        optionOutputs |= row.modes;
    }
    if (find) {
        m_request.mode = Find;
        for (const OptionRow &row : kOptions) {
            if (row.mode != Find && isSet(row))
                return usageError(tr("--find takes no other option than the text and PROJECT."));
        }
        if (m_request.findText.trimmed().isEmpty())
            return usageError(tr("--find needs a text to look for."));
    } else {
        if (outputCount == 0)
            return usageError(
                tr("Options that change the drawing go with %1.").arg(outputOptions(optionOutputs, false)));
        if (outputCount > 1)
            return usageError(tr("Give only one of %1.").arg(outputOptions(allOutputs, true)));
        if (m_request.mode == PrintQueue) {
            if (m_request.printerName.trimmed().isEmpty())
                return usageError(tr("--print needs the name of a printer."));
        } else if (m_request.outputPath.isEmpty()) {
            return usageError(tr("The output file name is empty."));
        }
    }

    const QStringList positional = parser.positionalArguments();
    if (m_request.mode == PrintCalibration) {
        // The page belongs to the printer, not to a project.
        if (!positional.isEmpty())
            return usageError(tr("--print-calibration takes no PROJECT."));
    } else if (positional.size() != 1) {
        return usageError(positional.isEmpty() ? tr("A PROJECT file is needed.")
                                               : tr("Give exactly one PROJECT file."));
    }
    m_request.projectPath = positional.value(0);
    if (m_request.mode == ExportImage && JLSceneExporter::imageFormat(m_request.outputPath).isEmpty())
        return usageError(
            tr("%1 does not name an image format; use .png, .jpg, .jpeg, .gif or .bmp.").arg(m_request.outputPath));

    // The drawing switches, then the print layout, then the other options
    // each with its value: a line with several mistakes is always answered
    // with the same one.
    m_request.drawOptions = JLDrawOptions();
    for (const OptionKind kind : {OptionKind::DrawSwitch, OptionKind::PrintLayout}) {
        for (const OptionRow &row : kOptions) {
            if (row.kind != kind || !isSet(row))
                continue;
            if (!row.takes(m_request.mode))
                return usageError(goesWithError(row));
            if (kind == OptionKind::DrawSwitch)
                m_request.drawOptions.*(row.field) = row.value;
        }
    }
    if (m_request.mode == PrintPdf || m_request.mode == PrintQueue) {
        // The print dialog's state, built now so that every mistake in the
        // options is reported before the project is read.
        m_request.printSettings = JLPrintSettings();
        QList<JLPrintOptions::DrawSwitch> switches;
        for (const OptionRow &row : kOptions) {
            if (row.kind == OptionKind::DrawSwitch && isSet(row))
                switches.append({row.name, row.box, row.value});
        }
        QString error = JLPrintOptions::readPrintSettings(
            parser, switches, &m_request.printSettings, m_request.mode == PrintQueue ? &m_request.queuePaper : nullptr);
        if (error.isEmpty())
            error = JLPrintOptions::readCorrection(parser, &m_request.correction);
        m_request.correctionGiven = parser.isSet(QStringLiteral("scale-x")) || parser.isSet(QStringLiteral("scale-y"))
            || parser.isSet(QStringLiteral("offset"));
        if (!error.isEmpty())
            return usageError(error);
    }
    if (m_request.mode == PrintCalibration) {
        m_request.calibrationPaper = QPageSize(QPageSize::A4);
        QString error =
            JLPrintOptions::readOrientation(parser, QPageLayout::Portrait, &m_request.calibrationOrientation);
        if (error.isEmpty())
            error = JLPrintOptions::readPaper(parser, &m_request.calibrationPaper);
        if (error.isEmpty())
            error = JLCalibrationPage::paperProblem(m_request.calibrationPaper, m_request.calibrationOrientation);
        if (!error.isEmpty())
            return usageError(error);
    }
    for (const OptionRow &row : kOptions) {
        if (row.kind != OptionKind::General || !isSet(row))
            continue;
        if (!row.takes(m_request.mode))
            return usageError(goesWithError(row));
        const QString error = row.read(parser.value(QLatin1String(row.name)), &m_request);
        if (!error.isEmpty())
            return usageError(error);
    }
    if (m_request.color && m_request.printSettings.blackAndWhite())
        return usageError(tr("--color does not go with --black-and-white."));
}

int JLCommandLine::runHeadless(JLApplicationContext &context) const
{
    return JLCommandLineJobs(m_request, context).run();
}
