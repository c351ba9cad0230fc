#pragma once

#include "JLConfiguration.h"
#include "JLPreferences.h"

#include <QFont>
#include <QHash>
#include <QLocale>
#include <QStringList>
#include <QUrl>
#include <QVersionNumber>

#include <memory>

// The one object every window, project, patchbay, drawing item and dialog is
// handed: the process-wide facts (versions, locale, folders, endpoints, the
// project key, the interface font), the user's preferences from the settings
// file. Created first at start, before the
// application object, and never destroyed; after construction only the list
// of font families changes, once.
class JLApplicationContext
{
public:
    // Builds everything from the configuration; needs no application object.
    explicit JLApplicationContext(const JLConfiguration &configuration);
    ~JLApplicationContext();
    JLApplicationContext(const JLApplicationContext &) = delete;
    JLApplicationContext &operator=(const JLApplicationContext &) = delete;

    QLocale locale() const { return m_locale; }

    // Every font family known once the embedded fonts are registered; the
    // label readers check cell fonts against it.
    const QStringList &fontFamilies() const { return m_fontFamilies; }
    void setFontFamilies(const QStringList &families) { m_fontFamilies = families; }

    QVersionNumber programVersion() const { return m_programVersion; }
    // Files older than this store label text and grey borders differently.
    QVersionNumber gridFormatVersion() const { return m_gridFormatVersion; }

    QUrl websiteUrl() const { return m_websiteUrl; }
    QUrl versionDocumentUrl() const { return m_versionDocumentUrl; }
    QUrl probeUrl() const { return m_probeUrl; }
    // The PEM file that downloaded updates are checked against; may be empty.
    QString updatePublicKeyFile() const { return m_updatePublicKeyFile; }

    // The 16 bytes that decrypt project files; empty when none is configured.
    QByteArray projectKey() const { return m_projectKey; }
    bool hasProjectKey() const { return !m_projectKey.isEmpty(); }
    // Why no key is available, naming the setting but never a value.
    QString projectKeyProblem() const { return m_projectKeyProblem; }

    QString applicationDataFolder() const { return m_applicationDataFolder; }
    QString documentsFolder() const { return m_documentsFolder; }
    QString downloadsFolder() const { return m_downloadsFolder; }
    QString settingsFilePath() const { return m_settingsFilePath; }
    // The viewer's own settings file (JLViewerSettings), where the main
    // window remembers its choices between runs; empty, as until the
    // program sets it, for a window that remembers nothing (the tests' windows,
    // each of which starts as the first run would).
    QString viewerSettingsPath() const { return m_viewerSettingsPath; }
    void setViewerSettingsPath(const QString &path) { m_viewerSettingsPath = path; }
    QString projectFileFilter() const { return m_projectFileFilter; }
    QString interfaceFontFamily() const { return m_interfaceFontFamily; }
    int interfaceFontSize() const { return m_interfaceFontSize; }
    QString windowTitle() const;
    // The label font of grids that name none: Arial, 8 points.
    QFont defaultLabelFont() const;

    const JLPreferences &preferences() const { return m_preferences; }
    bool numberSocketsByRow() const { return m_preferences.numberSocketsByRow; }
    int socketsNumberingFormat() const { return m_preferences.socketsNumberingFormat; }
    QColor colorPreviewBackground() const { return m_preferences.colorPreviewBackground; }
    QColor colorPatchbayStripBorder() const { return m_preferences.colorPatchbayStripBorder; }
    QColor colorPatchbayHoles() const { return m_preferences.colorPatchbayHoles; }
    QColor colorPrintTitles() const { return m_preferences.colorPrintTitles; }
    QColor colorPrintGuides() const { return m_preferences.colorPrintGuides; }
    double thicknessPrintGuides() const { return m_preferences.thicknessPrintGuides; }
    int recentFilesLimit() const;

    // Settings names of the socket numbering formats and their codes.
    const QHash<QString, int> &numberingFormatCodes() const { return m_numberingFormatCodes; }

private:
    QLocale m_locale;
    QStringList m_fontFamilies;
    QVersionNumber m_programVersion;
    QVersionNumber m_gridFormatVersion;
    QUrl m_websiteUrl;
    QUrl m_versionDocumentUrl;
    QUrl m_probeUrl;
    QString m_updatePublicKeyFile;
    QByteArray m_projectKey;
    QString m_projectKeyProblem;
    QString m_applicationDataFolder;
    QString m_documentsFolder;
    QString m_downloadsFolder;
    QString m_settingsFilePath;
    QString m_viewerSettingsPath;
    QString m_projectFileFilter;
    QString m_interfaceFontFamily;
    int m_interfaceFontSize = 9;
    JLPreferences m_preferences;
    QHash<QString, int> m_numberingFormatCodes;
};
