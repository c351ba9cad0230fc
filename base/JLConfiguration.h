#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QUrl>

// The program's configuration: the key that decrypts project files and the
// addresses of the maker's web services. None of it is compiled into the
// program: a configuration file installed beside it holds the shipped values
// and the environment overrides each of them, so a test, a company mirror or a
// site with its own key can point the program elsewhere.
//
// The key is a secret. Nothing here prints, logs or formats it; error texts
// name the setting, never its value.
class JLConfiguration
{
public:
    static constexpr int kKeyTextLength = 8;
    static constexpr int kKeyBytes = 16;

    JLConfiguration() = default;

    // Reads the first configuration file found (see candidateFiles) and
    // applies the environment on top of it.
    static JLConfiguration load(const QString &programDirectory,
                                const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

    // Reads the given file (which may be absent) and applies the environment.
    static JLConfiguration fromFile(const QString &path,
                                    const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

    // A configuration with the given key text and no file; for tools and tests.
    static JLConfiguration withKeyText(const QString &keyText);

    // The folder of the running program, found without an application object.
    static QString programDirectory(const char *argv0);

    // The files looked for, in order: $JACKLOOM_CONFIG, the program's folder,
    // ../share/jackloom-viewer next to it, and the installed location.
    static QStringList candidateFiles(const QString &programDirectory, const QProcessEnvironment &environment);

    // The 16 key bytes (UTF-16LE code units of the key text), or empty when
    // no valid key is configured.
    QByteArray projectKey() const { return m_projectKey; }
    bool hasProjectKey() const { return m_projectKey.size() == kKeyBytes; }
    // Why there is no key, for the user; empty when there is one.
    QString keyProblem() const { return m_keyProblem; }

    QUrl websiteUrl() const { return m_websiteUrl; }
    QUrl versionDocumentUrl() const { return m_versionDocumentUrl; }
    QUrl probeUrl() const { return m_probeUrl; }
    // The PEM file of the public key that downloaded updates must be signed
    // for; empty when none is configured, and then no update is started.
    QString updatePublicKeyFile() const { return m_updatePublicKeyFile; }
    // The file that was read, or empty when none was found.
    QString sourceFile() const { return m_sourceFile; }

    // Turns an 8-character key text into the 16 key bytes; returns empty and
    // sets problem when the text is not eight ASCII letters or digits.
    static QByteArray keyFromText(const QString &keyText, QString *problem = nullptr);

private:
    void setKeyText(const QString &keyText, const QString &origin);

    QByteArray m_projectKey;
    QString m_keyProblem;
    QUrl m_websiteUrl;
    QUrl m_versionDocumentUrl;
    QUrl m_probeUrl;
    QString m_updatePublicKeyFile;
    QString m_sourceFile;
};
