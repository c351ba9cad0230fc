#include "JLApplicationContext.h"

#include "JLSettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const char kApplicationName[] = QT_TRANSLATE_NOOP("JLApplicationContext", "Jackloom Viewer");
const char kOrganizationDomain[] = "jackloom.example";

QString firstExistingLocation(QStandardPaths::StandardLocation type)
{
    const QStringList locations = QStandardPaths::standardLocations(type);
    for (const QString &location : locations) {
        if (QFileInfo(location).isDir())
            return location;
    }
    return QString();
}

} // namespace

JLApplicationContext::JLApplicationContext(const JLConfiguration &configuration)
    : m_locale()
    , m_programVersion(QVersionNumber::fromString(QLatin1String(JL_PROGRAM_VERSION)))
    , m_gridFormatVersion(2, 5)
    , m_websiteUrl(configuration.websiteUrl())
    , m_versionDocumentUrl(configuration.versionDocumentUrl())
    , m_probeUrl(configuration.probeUrl())
    , m_updatePublicKeyFile(configuration.updatePublicKeyFile())
    , m_projectKey(configuration.projectKey())
    , m_projectKeyProblem(configuration.keyProblem())
    , m_projectFileFilter(QStringLiteral("Jackloom Project File (*.jlx)"))
    , m_interfaceFontFamily(QStringLiteral("Segoe UI"))
    , m_interfaceFontSize(9)
{
    QCoreApplication::setApplicationName(QLatin1String(kApplicationName));
    QCoreApplication::setApplicationVersion(m_programVersion.toString());
    QCoreApplication::setOrganizationDomain(QLatin1String(kOrganizationDomain));

    // Project and settings files write decimals with a point, whatever the
    // user's own locale says.
    m_locale = QLocale(QLocale::English, QLocale::UnitedKingdom);
    // Numbers in messages of the command line and of headless jobs are
    // written in the default locale; without thousands separators they read
    // 1189.0 as they always have. The window makes its own language's locale
    // the default instead (JLLanguage).
    QLocale messages = m_locale;
    messages.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(messages);

    m_applicationDataFolder = QStandardPaths::standardLocations(QStandardPaths::AppDataLocation).value(0);
    m_documentsFolder = firstExistingLocation(QStandardPaths::DocumentsLocation);
    m_downloadsFolder = firstExistingLocation(QStandardPaths::DownloadLocation);
    if (!m_applicationDataFolder.isEmpty())
        m_settingsFilePath = QDir(m_applicationDataFolder).filePath(QStringLiteral("settings.xml"));

    // The settings file spells the fourth format "Prefox"; that is the name
    // files carry, so it is the name looked up.
    m_numberingFormatCodes = {
        {QStringLiteral("OneToX"), JLPreferences::OneToX},
        {QStringLiteral("OneToXWithZero"), JLPreferences::OneToXWithZero},
        {QStringLiteral("LetterPrefixOneToX"), JLPreferences::LetterPrefixOneToX},
        {QStringLiteral("LetterPrefoxOneToXWithZero"), JLPreferences::LetterPrefixOneToXWithZero},
        {QStringLiteral("ProjectLetterPrefixOneToX"), JLPreferences::ProjectLetterPrefixOneToX},
        {QStringLiteral("ProjectLetterPrefixOneToXWithZero"), JLPreferences::ProjectLetterPrefixOneToXWithZero},
    };

    JLSettingsFile::applyDefaults(m_preferences, m_documentsFolder);
    JLSettingsFile::load(m_settingsFilePath, m_locale, m_numberingFormatCodes, m_documentsFolder, m_preferences);
}

JLApplicationContext::~JLApplicationContext() = default;

QString JLApplicationContext::windowTitle() const
{
    return QCoreApplication::translate("JLApplicationContext", kApplicationName);
}

QFont JLApplicationContext::defaultLabelFont() const
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8);
    return font;
}

int JLApplicationContext::recentFilesLimit() const
{
    return JLSettingsFile::kRecentFilesLimit;
}
