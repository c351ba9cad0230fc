#pragma once

#include <QHash>
#include <QLocale>
#include <QString>

struct JLPreferences;

// Reads "settings.xml", the user's preference file. The viewer only ever
// reads it, once at start; it never creates or writes it.
class JLSettingsFile
{
public:
    static constexpr int kRecentFilesLimit = 10;

    // The values in force when there is no settings file.
    static void applyDefaults(JLPreferences &preferences, const QString &documentsFolder);

    // Reads the file into preferences, key by key over the defaults. Returns
    // whether a file was read; a missing, unreadable or malformed file leaves
    // the preferences as they were and is never reported.
    static bool load(const QString &path, const QLocale &locale, const QHash<QString, int> &numberingFormatCodes,
                     const QString &documentsFolder, JLPreferences &preferences);
};
