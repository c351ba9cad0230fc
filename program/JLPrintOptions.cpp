/*
 * Turns the page options of the command line into the print dialog's JLPrintSettings and a
 * JLPrintCorrection. Each reader returns a usage error or an empty text, and writes its output
 * only on success. readPrintSettings works in a fixed order: the mode, then Diagonal and Same
 * Page, then the drawing switches, then orientation, paper (through readPaper and paperNamed),
 * colour, overlap, pages and margins. That way each later check sees the mode already chosen.
 * Every change goes through the settings' own setters, and a false return from one becomes the
 * error, so the dialog's rules hold here too.
 */
#include "JLPrintOptions.h"

#include "JLPaperSizes.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The texts belong with the rest of the command line's.
QString tr(const char *text)
{
    return QCoreApplication::translate("JLCommandLine", text);
}

struct ModeName
{
    const char *name;
    JLPrintSettings::Mode mode;
};

// The words --mode accepts, compared exactly, so case counts after the value is trimmed; any other
// word is a usage error.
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
    // The checks run in this order and the first that holds is named, even when a later one also
    // stands in the way.
    if (settings.mode() == JLPrintSettings::LabelPrinter)
        return QStringLiteral("--mode label");
    if (settings.isChecked(JLPrintSettings::NoGaps))
        return QStringLiteral("--no-gaps");
    if (box == JLPrintSettings::ShowSocketLabels)
        return QStringLiteral("--no-sockets");
    return QStringLiteral("the other options given");
}

// A number of an option's value: finite, with a '%' after it where percent
// is true. Nothing when the text is not one.
std::optional<double> optionNumber(QString text, bool percent)
{
    // Trimmed before and after the '%' is cut, so " 98.5 %" becomes "98.5" and then 98.5; without
    // percent, a trailing '%' stays and the conversion fails.
    text = text.trimmed();
    if (percent && text.endsWith(QLatin1Char('%')))
        text.chop(1);
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // The finite check also turns away an infinite or not-a-number result, so callers only ever
    // compare real numbers against their bounds.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

namespace JLPrintOptions {

QString readOrientation(const QCommandLineParser &parser, QPageLayout::Orientation fallback,
                        QPageLayout::Orientation *orientation)
{
    const bool portrait = parser.isSet(QStringLiteral("portrait"));
    const bool landscape = parser.isSet(QStringLiteral("landscape"));
    if (portrait && landscape)
        return tr("Give only one of --portrait and --landscape.");
    *orientation = portrait ? QPageLayout::Portrait : (landscape ? QPageLayout::Landscape : fallback);
    return QString();
}

QPageSize paperNamed(const QString &name)
{
    // Names the dialog lists come first, so a listed paper never reaches the size pattern.
    const QPageSize standard = JLPaperSizes::standardSize(name);
    if (standard.isValid())
        return standard;
    // Up to five digits with up to three decimals a side, separated by x, X or a multiplication
    // sign, spaces allowed, with "mm" required: "12 x 482.6 mm" gives 12 by 482.6, and "12x100"
    // fails.
    static const QRegularExpression custom(
        QStringLiteral("^\\s*(\\d{1,5}(?:\\.\\d{1,3})?)\\s*[xX\u00D7]\\s*(\\d{1,5}(?:\\.\\d{1,3})?)\\s*mm\\s*$"));
    const QRegularExpressionMatch match = custom.match(name);
    if (!match.hasMatch())
        return QPageSize();
    const QSizeF mm(match.captured(1).toDouble(), match.captured(2).toDouble());
    // The bounds are inclusive, so 3x5080mm passes and 2.9x100mm fails; five digits alone would
    // let 99999 through.
    auto inBounds = [](double side) { return side >= kMinCustomPaperMm && side <= kMaxCustomPaperMm; };
    if (!inBounds(mm.width()) || !inBounds(mm.height()))
        return QPageSize();
    // Exactly this size: a tape's page must not snap to a standard paper
    // a little wider.
    return QPageSize(mm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

QString readPaper(const QCommandLineParser &parser, QPageSize *size)
{
    // Without --paper, size is left untouched and this is not an error.
    if (!parser.isSet(QStringLiteral("paper")))
        return QString();
    const QString name = parser.value(QStringLiteral("paper")).trimmed();
    const QPageSize named = paperNamed(name);
    if (!named.isValid())
        return tr("Unknown paper \"%1\"; name it as the print dialog lists it, e.g. A4, \"Letter / ANSI A\" or "
                  "\"JIS B5\", or give its size in millimetres as WxH, from %2 to %3 mm a side, e.g. 12x100mm.")
            .arg(name)
            .arg(kMinCustomPaperMm)
            .arg(kMaxCustomPaperMm);
    *size = named;
    return QString();
}

QString readCorrection(const QCommandLineParser &parser, JLPrintCorrection *correction)
{
    auto isSet = [&parser](const char *name) { return parser.isSet(QLatin1String(name)); };
    auto value = [&parser](const char *name) { return parser.value(QLatin1String(name)); };
    // With none of the three options, correction keeps the value the caller gave it.
    if (!isSet("scale-x") && !isSet("scale-y") && !isSet("offset"))
        return QString();
    const QString percentBounds = QStringLiteral("%1 to %2")
                                      .arg(JLPrintCorrection::kMinScale * 100, 0, 'f', 0)
                                      .arg(JLPrintCorrection::kMaxScale * 100, 0, 'f', 0);
    double scales[2] = {1.0, 1.0};
    const char *scaleOptions[2] = {"scale-x", "scale-y"};
    for (int i = 0; i < 2; ++i) {
        if (!isSet(scaleOptions[i]))
            continue;
        // An unset axis keeps its 1.0; "99.5%" or "99.5" gives 0.995.
        const std::optional<double> percent = optionNumber(value(scaleOptions[i]), true);
        // Written so that a value out of bounds fails like one that is no
        // number.
        if (!percent
            || !(*percent >= JLPrintCorrection::kMinScale * 100 && *percent <= JLPrintCorrection::kMaxScale * 100))
            return tr("--%1 takes a percentage from %2, not \"%3\".")
                .arg(QLatin1String(scaleOptions[i]), percentBounds, value(scaleOptions[i]));
        scales[i] = *percent / 100;
    }
    double offsets[2] = {0.0, 0.0};
    if (isSet("offset")) {
        // Exactly two comma-separated parts, each within plus or minus kMaxOffsetMm inclusive:
        // "0.5,-0.3" is valid, while "0.5" and "1,2,3" fail on their count. The loop stops at the
        // first bad part.
        const QStringList parts = value("offset").split(QLatin1Char(','));
        bool valid = parts.size() == 2;
        for (int i = 0; valid && i < 2; ++i) {
            const std::optional<double> mm = optionNumber(parts.at(i), false);
            valid = mm && std::abs(*mm) <= JLPrintCorrection::kMaxOffsetMm;
            // The zero only fills in for a part that already failed, and that part is reported
            // below.
            offsets[i] = mm.value_or(0);
        }
        if (!valid)
            return tr("--offset takes two millimetre values X,Y from -%1 to %1, e.g. 0.5,-0.3, not \"%2\".")
                .arg(JLPrintCorrection::kMaxOffsetMm, 0, 'f', 0)
                .arg(value("offset"));
    }
    QString error;
    // make applies the correction's own rules to the parsed numbers; its error is passed on as
    // written, and correction is set only when it succeeds.
    const std::optional<JLPrintCorrection> made =
        JLPrintCorrection::make(scales[0], scales[1], offsets[0], offsets[1], &error);
    if (!made)
        return error;
    *correction = *made;
    return QString();
}

QString readPrintSettings(const QCommandLineParser &parser, const QList<DrawSwitch> &switches,
                          JLPrintSettings *settings, QString *queuePaper)
{
    auto isSet = [&parser](const char *name) { return parser.isSet(QLatin1String(name)); };
    auto value = [&parser](const char *name) { return parser.value(QLatin1String(name)).trimmed(); };

    // Without --mode every patchbay is printed.
    JLPrintSettings::Mode mode = JLPrintSettings::AllPatchbays;
    if (isSet("mode")) {
        const QString text = value("mode");
        const auto found = std::find_if(std::begin(kModeNames), std::end(kModeNames),
                                        [&text](const ModeName &m) { return text == QLatin1String(m.name); });
        if (found == std::end(kModeNames))
            return tr("--mode takes single, all, label or overview, not \"%1\".").arg(text);
        mode = found->mode;
    }
    // The mode comes before every box, since the boxes' rules and the checks below depend on it.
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
        // --diagonal is applied first, so a conflict between the two is reported against
        // --same-page.
        if (!settings->setChecked(JLPrintSettings::SamePage, true))
            return tr("--same-page does not go with --diagonal.");
    }
    // No Gaps first: its rule resets the boxes the other switches change.
    for (const bool noGapsPass : {true, false}) {
        for (const DrawSwitch &s : switches) {
            if ((s.box == JLPrintSettings::NoGaps) != noGapsPass)
                continue;
            // Asking for what a disabled box already shows is harmless.
            if (settings->isChecked(s.box) == s.value)
                continue;
            if (!settings->setChecked(s.box, s.value))
                return tr("--%1 does not go with %2.").arg(QLatin1String(s.name), blockingOption(*settings, s.box));
        }
    }

    // Landscape is the page orientation when neither option is given.
    QPageLayout::Orientation orientation = QPageLayout::Landscape;
    const QString orientationError = readOrientation(parser, QPageLayout::Landscape, &orientation);
    if (!orientationError.isEmpty())
        return orientationError;
    settings->setOrientation(orientation);

    QPageSize size;
    const QString paperError = readPaper(parser, &size);
    // For a queue, the trimmed text is kept and a paper error is ignored. A name the dialog knows
    // still yields a valid size, so it also sets the page size below.
    if (queuePaper && isSet("paper"))
        *queuePaper = value("paper");
    else if (!paperError.isEmpty())
        return paperError;
    if (size.isValid())
        settings->setPageSize(size);

    if (isSet("black-and-white"))
        settings->setBlackAndWhite(true);

    // An optional trailing '%' is cut before the whole-number conversion: "25%" gives 25, while
    // "12.5" fails. setOverlapPercent enforces the range and the step.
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
        // Nine digits keep toInt within the int range.
        static const QRegularExpression range(QStringLiteral("^(\\d{1,9})(?:\\s*-\\s*(\\d{1,9}))?$"));
        const QRegularExpressionMatch match = range.match(value("pages"));
        // "2-3" gives 2 to 3 and "4" gives 4 to 4; a start of 0 is refused here, and an end before
        // the start is refused by setPageRange.
        const int from = match.hasMatch() ? match.captured(1).toInt() : 0;
        const int to = match.hasMatch() ? (match.captured(2).isEmpty() ? from : match.captured(2).toInt()) : 0;
        if (!match.hasMatch() || from < 1 || !settings->setPageRange(from, to))
            return tr("--pages takes FROM-TO with 1 <= FROM <= TO, e.g. 2-3, not \"%1\".").arg(value("pages"));
    }

    if (isSet("margins")) {
        const QStringList parts = value("margins").split(QLatin1Char(','));
        double mm[4] = {0, 0, 0, 0};
        bool valid = parts.size() == 4;
        // Each margin must be finite and not negative; there is no upper bound at this point.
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

} // namespace JLPrintOptions
