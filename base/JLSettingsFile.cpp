#include "JLSettingsFile.h"

#include "JLColors.h"
#include "JLPreferences.h"
#include "JLSafeRead.h"
#include "JLXmlDocument.h"
#include "JLXmlParser.h"

#include <QFileInfo>

#include <cmath>

namespace {

// Settings files are small; anything far larger is not one of ours.
constexpr qint64 kMaxSettingsFileBytes = 4 * 1024 * 1024;
constexpr double kMaxDecimal = 1000.0;

class AttributeReader
{
public:
    AttributeReader(const JLXmlElement &element, const QLocale &locale)
        : m_element(element)
        , m_locale(locale)
    {
    }

    QString text(const QString &key, const QString &ifAbsent) const
    {
        return m_element.hasAttribute(key) ? m_element.attribute(key) : ifAbsent;
    }
    bool boolean(const QString &key, bool ifAbsent) const
    {
        return m_element.hasAttribute(key) ? m_element.attribute(key).toLower() == QLatin1String("true") : ifAbsent;
    }
    int integer(const QString &key, int ifAbsent) const
    {
        return m_element.hasAttribute(key) ? m_element.attribute(key).toInt() : ifAbsent;
    }
    // Decimal numbers are stored with single precision, as the full edition
    // writes them.
    // A value that is not finite or beyond kMaxDecimal (no line thickness,
    // zoom or font size comes near it) is treated as absent: guides an
    // infinite width wide would make every page of a print job ink.
    double decimal(const QString &key, double ifAbsent) const
    {
        if (!m_element.hasAttribute(key))
            return ifAbsent;
        const double value = double(m_locale.toFloat(m_element.attribute(key)));
        return std::isfinite(value) && std::abs(value) <= kMaxDecimal ? value : ifAbsent;
    }
    QColor color(const QString &key, const QString &ifAbsent) const { return colorFromArgbText(text(key, ifAbsent)); }

private:
    const JLXmlElement &m_element;
    const QLocale &m_locale;
};

void readRecentFiles(const JLXmlElement &list, QStringList &recentFiles)
{
    for (JLXmlElement file = list.firstChildElement(QStringLiteral("RecentlyOpenFile")); !file.isNull();
         file = file.nextSiblingElement(QStringLiteral("RecentlyOpenFile"))) {
        const QString path = file.attribute(QStringLiteral("filename"));
        if (path.isEmpty() || !QFileInfo::exists(path))
            continue;
        if (recentFiles.size() >= JLSettingsFile::kRecentFilesLimit)
            recentFiles.removeFirst();
        recentFiles.append(path);
    }
}

void readSettingsElement(const JLXmlElement &element, const QLocale &locale, const QHash<QString, int> &codes,
                         const QString &documentsFolder, JLPreferences &p)
{
    const AttributeReader a(element, locale);
    p.showPanelTemplateManager = a.boolean(QStringLiteral("showPanelTemplateManager"), true);
    p.showPanelPreview = a.boolean(QStringLiteral("showPanelPreview"), true);
    p.heightPanelPreview = a.integer(QStringLiteral("heightPanelPreview"), 100);
    p.showPanelNotes = a.boolean(QStringLiteral("showPanelNotes"), false);
    p.units = a.text(QStringLiteral("Units"), QStringLiteral("Millimeter"));
    p.numberSocketsByRow = a.boolean(QStringLiteral("NumberSocketsByRow"), true);
    p.socketsNumberingFormat =
        codes.value(a.text(QStringLiteral("SocketsNumberingFormat"), QStringLiteral("OneToX")), JLPreferences::OneToX);
    p.collapseTemplatesPanelAfterAdd = a.boolean(QStringLiteral("CollapseTemplatesPanelAfterAdd"), false);
    p.overrideTemplateFont = a.boolean(QStringLiteral("OverrideTemplateFont"), false);
    p.defaultTemplateFont = a.text(QStringLiteral("DefaultTemplateFont"), QString());
    p.overrideTemplateFontSize = a.boolean(QStringLiteral("OverrideTemplateFontSize"), false);
    p.defaultTemplateFontSize = a.decimal(QStringLiteral("DefaultTemplateFontSize"), 8.0);
    p.autoSave = a.boolean(QStringLiteral("AutoSave"), false);
    p.colorPreviewBackground = a.color(QStringLiteral("colorPreviewBackground"), QStringLiteral("-1"));
    p.colorPatchbayStripBorder = a.color(QStringLiteral("colorPatchbayStripBorder"), QStringLiteral("-5658199"));
    p.colorPatchbayHoles = a.color(QStringLiteral("colorPatchbayHoles"), QStringLiteral("-16777216"));
    p.colorPrintTitles = a.color(QStringLiteral("colorPrintTitles"), QStringLiteral("-8355712"));
    p.colorPrintGuides = a.color(QStringLiteral("colorPrintGuides"), QStringLiteral("-2894893"));
    // A settings file without the key gets a heavier guide than no settings
    // file at all; files of the full edition rely on this.
    p.thicknessPrintGuides = a.decimal(QStringLiteral("thicknessPrintGuides"), 0.2);
    p.enterMovesSelection = a.boolean(QStringLiteral("enterMovesSelection"), true);
    p.zoomLevel = a.decimal(QStringLiteral("zoomLevel"), 1.0);
    p.lastOpenSaveFolder = a.text(QStringLiteral("lastOpenSaveFolder"), documentsFolder);

    const QString state = a.text(QStringLiteral("windowState"), QStringLiteral("M"));
    p.windowState = state == QLatin1String("M") ? QLatin1Char('M')
        : state == QLatin1String("F")           ? QLatin1Char('F')
                                                : QLatin1Char('N');
    p.windowPositionX = a.integer(QStringLiteral("windowPositionX"), 0);
    p.windowPositionY = a.integer(QStringLiteral("windowPositionY"), 0);
    p.windowSizeWidth = a.integer(QStringLiteral("windowSizeWidth"), 0);
    p.windowSizeHeight = a.integer(QStringLiteral("windowSizeHeight"), 0);

    if (p.units == QLatin1String("Millimeter"))
        p.units = QStringLiteral("Millimeters");
    else if (p.units == QLatin1String("Inch"))
        p.units = QStringLiteral("Inches");

    for (JLXmlElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == QLatin1String("RecentlyOpenFiles"))
            readRecentFiles(child, p.recentFiles);
        // The colour pickers' custom lists belong to the full edition.
    }
}

} // namespace

void JLSettingsFile::applyDefaults(JLPreferences &preferences, const QString &documentsFolder)
{
    preferences = JLPreferences();
    preferences.lastOpenSaveFolder = documentsFolder;
}

bool JLSettingsFile::load(const QString &path, const QLocale &locale, const QHash<QString, int> &numberingFormatCodes,
                          const QString &documentsFolder, JLPreferences &preferences)
{
    if (path.isEmpty())
        return false;
    // Read as bytes: the text mode's line-ending translation would break
    // UTF-16, and the encoding is the document's own to declare.
    // Only a regular file, checked on the descriptor that is read: a FIFO
    // would wait for a writer for ever, and a device may never end. Anything
    // else, or a file past the bound, counts as no settings file.
    const JLSafeRead::Result read = JLSafeRead::readFile(path, kMaxSettingsFileBytes);
    if (!read.ok())
        return false;
    const QString text = JLXmlParser::decode(read.bytes);

    JLXmlDocument document;
    JLXmlParser::parse(text, document); // a malformed file leaves an empty document

    for (const JLXmlElement &element : document.elementsByTagName(QLatin1String("settings")))
        readSettingsElement(element, locale, numberingFormatCodes, documentsFolder, preferences);
    return true;
}
