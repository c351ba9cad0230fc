/*
 * Builds a JLConfiguration from an INI file and the process environment. load tries candidateFiles
 * in order and hands the first existing regular file to fromFile, which reads it through
 * JLSafeRead::IniFile under a size cap. Each setting is taken from the file, then replaced by the
 * matching environment variable when that is non-empty after trimming. The key text becomes bytes
 * through setKeyText and keyFromText, which record either the bytes or a problem naming where the
 * text came from, never the text itself.
 */
#include "JLConfiguration.h"

#include "JLSafeRead.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <memory>

#ifndef JL_INSTALLED_CONFIG_FILE
// Without a build-time location, the installed candidate is an empty string, which candidateFiles
// skips.
#define JL_INSTALLED_CONFIG_FILE ""
#endif

namespace {

const char kConfigFileName[] = "jackloom-viewer.conf";
const char kKeyVariable[] = "JACKLOOM_PROJECT_KEY";
// The file holds a key, three addresses and a path; one far larger is not
// ours and is not read.
constexpr qint64 kMaxConfigurationFileBytes = 256 * 1024;

// Takes the file's value for fileKey and lets a non-empty variable replace it; an empty text gives
// an empty URL, and text that StrictMode rejects gives an invalid one.
QUrl urlSetting(const QSettings *file, const char *fileKey, const QProcessEnvironment &environment,
                const char *variable)
{
    QString text;
    if (file)
        text = file->value(QLatin1String(fileKey)).toString().trimmed();
    const QString overridden = environment.value(QLatin1String(variable)).trimmed();
    if (!overridden.isEmpty())
        text = overridden;
    return QUrl(text, QUrl::StrictMode);
}

} // namespace

QByteArray JLConfiguration::keyFromText(const QString &keyText, QString *problem)
{
    auto fail = [problem](const QString &why) {
        if (problem)
            *problem = why;
        return QByteArray();
    };
    if (keyText.isEmpty())
        return fail(QStringLiteral("no project key is configured"));
    if (keyText.size() != kKeyTextLength)
        return fail(QStringLiteral("the project key must be exactly %1 characters long").arg(kKeyTextLength));
    QByteArray key;
    key.reserve(kKeyBytes);
    // Each accepted character adds its low byte, then its high byte, so eight ASCII letters or
    // digits give 16 bytes with every second one zero.
    for (QChar c : keyText) {
        const ushort u = c.unicode();
        const bool asciiAlnum = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
        if (!asciiAlnum)
            return fail(QStringLiteral("the project key may hold only ASCII letters and digits"));
        // Project files are keyed with the UTF-16LE code units of the text.
        key.append(char(u & 0xff));
        key.append(char(u >> 8));
    }
    return key;
}

void JLConfiguration::setKeyText(const QString &keyText, const QString &origin)
{
    QString problem;
    m_projectKey = keyFromText(keyText, &problem);
    // The problem names the origin, such as the environment variable, so the user knows which
    // setting to correct.
    m_keyProblem = m_projectKey.isEmpty() ? QStringLiteral("%1 (%2)").arg(problem, origin) : QString();
}

JLConfiguration JLConfiguration::withKeyText(const QString &keyText)
{
    JLConfiguration config;
    config.setKeyText(keyText, QStringLiteral("given key"));
    return config;
}

JLConfiguration JLConfiguration::fromFile(const QString &path, const QProcessEnvironment &environment)
{
    JLConfiguration config;
    // Read without blocking and from a regular file only, like every file
    // another program can put in place.
    std::unique_ptr<JLSafeRead::IniFile> ini;
    const QSettings *file = nullptr;
    if (!path.isEmpty()) {
        ini = std::make_unique<JLSafeRead::IniFile>(path, kMaxConfigurationFileBytes);
        // A file that is missing, too large, not regular or unparsable leaves file null, so every
        // setting then comes from the environment alone and sourceFile stays empty.
        if (ini->settings() && ini->settings()->status() == QSettings::NoError) {
            file = ini->settings();
            config.m_sourceFile = path;
        }
    }

    QString keyText;
    QString origin = config.m_sourceFile.isEmpty() ? QStringLiteral("no configuration file found")
                                                   : QStringLiteral("Project/Key in %1").arg(config.m_sourceFile);
    if (file)
        keyText = file->value(QStringLiteral("Project/Key")).toString().trimmed();
    // An empty variable counts as unset, as in most programs' environments.
    const QString overridden = environment.value(QLatin1String(kKeyVariable)).trimmed();
    if (!overridden.isEmpty()) {
        keyText = overridden;
        origin = QStringLiteral("environment variable %1").arg(QLatin1String(kKeyVariable));
    }
    config.setKeyText(keyText, origin);

    config.m_websiteUrl = urlSetting(file, "Endpoints/WebsiteUrl", environment, "JACKLOOM_WEBSITE_URL");
    config.m_versionDocumentUrl = urlSetting(file, "Endpoints/VersionUrl", environment, "JACKLOOM_VERSION_URL");
    config.m_probeUrl = urlSetting(file, "Endpoints/ProbeUrl", environment, "JACKLOOM_PROBE_URL");

    // A relative key path in the file counts from the file's own folder, so
    // the key can be installed beside it.
    QString publicKey;
    if (file)
        publicKey = file->value(QStringLiteral("Updates/PublicKeyFile")).toString().trimmed();
    // Only a path taken from the file is resolved against the file's folder: "keys/update.pem" in
    // /opt/app/jackloom-viewer.conf becomes /opt/app/keys/update.pem.
    if (!publicKey.isEmpty())
        publicKey = QDir::cleanPath(QFileInfo(path).absoluteDir().absoluteFilePath(publicKey));
    const QString publicKeyOverride = environment.value(QStringLiteral("JACKLOOM_UPDATE_PUBLIC_KEY")).trimmed();
    // A path from the environment is made absolute against the current folder, not the file's.
    if (!publicKeyOverride.isEmpty())
        publicKey = QFileInfo(publicKeyOverride).absoluteFilePath();
    config.m_updatePublicKeyFile = publicKey;
    return config;
}

QStringList JLConfiguration::candidateFiles(const QString &programDirectory, const QProcessEnvironment &environment)
{
    QStringList files;
    const QString explicitFile = environment.value(QStringLiteral("JACKLOOM_CONFIG"));
    // A set JACKLOOM_CONFIG is the only candidate even when it does not exist; load then falls
    // back to no file at all.
    if (!explicitFile.isEmpty())
        return {explicitFile};
    if (!programDirectory.isEmpty()) {
        const QDir dir(programDirectory);
        files << dir.filePath(QLatin1String(kConfigFileName));
        files << QDir::cleanPath(
            dir.filePath(QStringLiteral("../share/jackloom-viewer/") + QLatin1String(kConfigFileName)));
    }
    const QString installed = QStringLiteral(JL_INSTALLED_CONFIG_FILE);
    // The installed path is not added twice when its text equals a program-folder candidate.
    if (!installed.isEmpty() && !files.contains(installed))
        files << installed;
    return files;
}

JLConfiguration JLConfiguration::load(const QString &programDirectory, const QProcessEnvironment &environment)
{
    const QStringList candidates = candidateFiles(programDirectory, environment);
    for (const QString &candidate : candidates) {
        // The first candidate that is a file is read, even if it then fails to parse; later
        // candidates are not tried.
        if (QFileInfo(candidate).isFile())
            return fromFile(candidate, environment);
    }
    return fromFile(QString(), environment);
}

QString JLConfiguration::programDirectory(const char *argv0)
{
#ifdef Q_OS_LINUX
    // On Linux the resolved link of the running executable is used, so the result does not depend
    // on how the program was started; elsewhere argv0 is resolved against the current folder.
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    if (self.exists())
        return QFileInfo(self.canonicalFilePath()).absolutePath();
#endif
    if (!argv0 || !*argv0)
        return QString();
    return QFileInfo(QString::fromLocal8Bit(argv0)).absolutePath();
}
