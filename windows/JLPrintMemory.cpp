/*
 * Keeps each printer's print choices in the viewer's settings under a section named after the
 * printer, plus a list of printer names with the most recently used first. read() fetches every
 * value of a section and keeps only the ones that pass its checks. write() first forgets the whole
 * section, so a choice left unset is not read back from an earlier write. It then stores the
 * values that are set, moves the printer to the front of the list, and forgets the sections of
 * printers that fall off the end. lastTarget() is the first entry of that list.
 */
#include "JLPrintMemory.h"

#include "JLPaperSizes.h"
#include "JLPrintSettings.h"
#include "JLViewerSettings.h"

#include <QUrl>

namespace {

// The remembered printer names, most recent first, kept as one list value.
const QString kOrder = QStringLiteral("print/printers");
const QString kPrefix = QStringLiteral("print/printer/");

// A printer's name may hold any character; the settings file's keys hold
// only a few. Percent-encoding keeps the name readable and one to one ("~"
// is encoded too, since keys do not allow it).
QString section(const QString &target)
{
    // Example: "HP Laser 4/5" becomes "HP%20Laser%204%2F5", so its section is
    // "print/printer/HP%20Laser%204%2F5/".
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(target, QByteArray(), "~"));
    const QString key = kPrefix + encoded + QLatin1Char('/');
    // Room for the longest value name after it.
    if (target.isEmpty() || key.size() + 16 > JLViewerSettings::kMaxKeyChars)
        return QString();
    return key;
}

// The value names under a section, which forget() removes one by one so that no earlier choice
// survives.
const char *const kValues[] = {"paper",       "orientation",  "overrideMargins", "marginLeft", "marginTop",
                               "marginRight", "marginBottom", "overlap",         "units"};

void forget(JLViewerSettings *settings, const QString &target)
{
    const QString key = section(target);
    if (key.isEmpty())
        return;
    for (const char *value : kValues)
        settings->remove(key + QLatin1String(value));
}

} // namespace

namespace JLPrintMemory {

PrinterChoices read(const JLViewerSettings &settings, const QString &target)
{
    PrinterChoices choices;
    const QString key = section(target);
    if (key.isEmpty())
        return choices;
    const QString paper = settings.text(key + QLatin1String("paper"));
    if (!paper.isEmpty())
        choices.paper = paper;
    const QString orientation = settings.text(key + QLatin1String("orientation"));
    if (orientation == QLatin1String("portrait"))
        choices.orientation = QPageLayout::Portrait;
    else if (orientation == QLatin1String("landscape"))
        choices.orientation = QPageLayout::Landscape;
    const QString overrideKey = key + QLatin1String("overrideMargins");
    // Reading with both defaults tells a stored boolean from a missing or unreadable one. Only
    // when the two readings agree did the value not come from the default.
    if (settings.boolean(overrideKey, false) == settings.boolean(overrideKey, true))
        choices.overrideMargins = settings.boolean(overrideKey, false);
    // All four or none: one side's margin alone means nothing.
    constexpr double kUnread = -1.0;
    const double left = settings.number(key + QLatin1String("marginLeft"), kUnread, 0.0, kMaxMarginMm);
    const double top = settings.number(key + QLatin1String("marginTop"), kUnread, 0.0, kMaxMarginMm);
    const double right = settings.number(key + QLatin1String("marginRight"), kUnread, 0.0, kMaxMarginMm);
    const double bottom = settings.number(key + QLatin1String("marginBottom"), kUnread, 0.0, kMaxMarginMm);
    if (left != kUnread && top != kUnread && right != kUnread && bottom != kUnread)
        choices.margins = QMarginsF(left, top, right, bottom);
    constexpr int kUnreadInt = -1;
    const int overlap =
        settings.integer(key + QLatin1String("overlap"), kUnreadInt, 0, JLPrintSettings::kMaxOverlapPercent);
    // The value must lie in range and also pass isValidOverlap(), or the dialog keeps its own
    // default.
    if (overlap != kUnreadInt && JLPrintSettings::isValidOverlap(overlap))
        choices.overlapPercent = overlap;
    const int units =
        settings.integer(key + QLatin1String("units"), kUnreadInt, 0, int(JLPaperSizes::unitNames().size()) - 1);
    if (units != kUnreadInt)
        choices.units = units;
    return choices;
}

void write(JLViewerSettings *settings, const QString &target, const PrinterChoices &choices)
{
    const QString key = section(target);
    if (key.isEmpty())
        return;
    // Clears the section first, so a choice now absent is removed rather than left from the last
    // write.
    forget(settings, target);
    if (choices.paper)
        settings->setText(key + QLatin1String("paper"), *choices.paper);
    if (choices.orientation)
        settings->setText(key + QLatin1String("orientation"),
                          *choices.orientation == QPageLayout::Portrait ? QStringLiteral("portrait")
                                                                        : QStringLiteral("landscape"));
    if (choices.overrideMargins)
        settings->setBoolean(key + QLatin1String("overrideMargins"), *choices.overrideMargins);
    if (choices.margins) {
        settings->setNumber(key + QLatin1String("marginLeft"), choices.margins->left());
        settings->setNumber(key + QLatin1String("marginTop"), choices.margins->top());
        settings->setNumber(key + QLatin1String("marginRight"), choices.margins->right());
        settings->setNumber(key + QLatin1String("marginBottom"), choices.margins->bottom());
    }
    if (choices.overlapPercent)
        settings->setNumber(key + QLatin1String("overlap"), *choices.overlapPercent);
    if (choices.units)
        settings->setNumber(key + QLatin1String("units"), *choices.units);

    // Writing a known printer only moves it to the front, because removeAll() drops its old place.
    // With 32 names remembered, a new one makes 33, and the last one is forgotten, along with its
    // section.
    QStringList order = settings->list(kOrder, kMaxPrinters + 1);
    order.removeAll(target);
    order.prepend(target);
    while (order.size() > kMaxPrinters)
        forget(settings, order.takeLast());
    settings->setList(kOrder, order);
}

QString lastTarget(const JLViewerSettings &settings)
{
    // value(0) gives an empty string when no printer has been remembered yet.
    return settings.list(kOrder, 1).value(0);
}

} // namespace JLPrintMemory
