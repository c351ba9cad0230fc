// Where the program's key and web addresses come from: the configuration file
// installed beside it, overridden by the environment. A wrong key must end in
// a clear problem text that never repeats the key itself.

#include "JLConfiguration.h"
#include "JLTestSupport.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The 16 bytes a key text stands for: its UTF-16LE code units.
QByteArray utf16le(const char *text)
{
    // Appending a zero after each character yields the little-endian code unit only for ASCII,
    // which every key text passed here is.
    QByteArray bytes;
    for (const char *c = text; *c; ++c) {
        bytes.append(*c);
        bytes.append('\0');
    }
    return bytes;
}

QProcessEnvironment environmentWith(const QString &name, const QString &value)
{
    // A default QProcessEnvironment starts empty, so the result holds only this one variable and
    // none of the runner's own.
    QProcessEnvironment environment;
    environment.insert(name, value);
    return environment;
}

} // namespace

// Each slot checks one source of configuration: keys parsed from text, which of file and
// environment wins, endpoint URLs, finding the file and the shipped file. Environments are built
// by hand, so the runner's own variables cannot change a result.
class TestAppConfiguration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keyFromText_data();
    void keyFromText();
    void keySource_data();
    void keySource();
    void endpoints_data();
    void endpoints();
    void fileIsFoundBesideProgramOrByVariable();
    void shippedConfigurationIsComplete();

private:
    QString writeConfig(const QString &name, const QString &text);

    // Holds every configuration file the slots write; it is removed with the test object.
    QTemporaryDir m_dir;
};

void TestAppConfiguration::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

QString TestAppConfiguration::writeConfig(const QString &name, const QString &text)
{
    // Files are opened with Truncate, so each data row writing key.conf replaces the previous
    // row's text.
    const QString path = m_dir.filePath(name);
    QFile file(path);
    // An empty path reports failure, which callers check with QVERIFY.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    // The QFile closes when it leaves scope at return, so the text is on disk before the caller
    // loads it.
    file.write(text.toUtf8());
    return path;
}

void TestAppConfiguration::keyFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("key");

    // Valid keys are exactly eight ASCII letters or digits and are expected as their UTF-16LE
    // bytes.
    QTest::newRow("letters and digits") << QStringLiteral("Zq9Xw7Lm") << utf16le("Zq9Xw7Lm");
    QTest::newRow("digits only") << QStringLiteral("20240101") << utf16le("20240101");
    // Every invalid row expects an empty key: no text, five or ten characters, punctuation, a
    // space, or a letter or digit outside ASCII.
    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("too short") << QStringLiteral("Zq9Xw") << QByteArray();
    QTest::newRow("too long") << QStringLiteral("Zq9Xw7LmP3") << QByteArray();
    QTest::newRow("punctuation") << QStringLiteral("Zq9Xw7L!") << QByteArray();
    QTest::newRow("inner space") << QStringLiteral("Zq9 w7Lm") << QByteArray();
    QTest::newRow("non-ASCII letter") << QStringLiteral("Zq9Xw7L\u00e9") << QByteArray();
    QTest::newRow("fullwidth digit") << QStringLiteral("Zq9Xw7L\uff19") << QByteArray();
}

void TestAppConfiguration::keyFromText()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, key);

    QString problem;
    QCOMPARE(JLConfiguration::keyFromText(text, &problem), key);
    // A rejected key must come with a problem text that does not quote the text given.
    if (key.isEmpty()) {
        QVERIFY(!problem.isEmpty());
        if (!text.isEmpty())
            QVERIFY2(!problem.contains(text), "the problem text repeats the key");
    }

    // withKeyText must agree with keyFromText: the same key, hasProjectKey true just when the key
    // is non-empty, and a problem text just when it is empty.
    const JLConfiguration configuration = JLConfiguration::withKeyText(text);
    QCOMPARE(configuration.hasProjectKey(), !key.isEmpty());
    QCOMPARE(configuration.projectKey(), key);
    QCOMPARE(configuration.keyProblem().isEmpty(), !key.isEmpty());
    if (!text.isEmpty())
        QVERIFY(!configuration.keyProblem().contains(text));
}

void TestAppConfiguration::keySource_data()
{
    QTest::addColumn<QString>("fileText"); // null: no configuration file
    QTest::addColumn<QString>("variable"); // null: JACKLOOM_PROJECT_KEY unset
    QTest::addColumn<QByteArray>("key"); // empty: no usable key

    const QString fileKey = QStringLiteral("[Project]\nKey=Fi1eKey0\n");
    QTest::newRow("file only") << fileKey << QString() << utf16le("Fi1eKey0");
    // When both are well formed, the variable wins over the file.
    QTest::newRow("variable overrides file") << fileKey << QStringLiteral("EnvKey42") << utf16le("EnvKey42");
    // A broken override is an error, not a silent fall-back to the file.
    QTest::newRow("malformed variable over good file") << fileKey << QStringLiteral("Env-Key!") << QByteArray();
    // A good variable is used even though the file's key is too short.
    QTest::newRow("good variable over malformed file")
        << QStringLiteral("[Project]\nKey=short\n") << QStringLiteral("EnvKey42") << utf16le("EnvKey42");
    QTest::newRow("variable without file") << QString() << QStringLiteral("EnvKey42") << utf16le("EnvKey42");
    // A sixteen-character file key is too long and, with no variable to help, leaves no key.
    QTest::newRow("malformed file key") << QStringLiteral("[Project]\nKey=Fi1eKey0Fi1eKey0\n") << QString()
                                        << QByteArray();
    QTest::newRow("file without key") << QStringLiteral("[Endpoints]\nWebsiteUrl=https://a.example/\n") << QString()
                                      << QByteArray();
    QTest::newRow("neither") << QString() << QString() << QByteArray();
}

void TestAppConfiguration::keySource()
{
    QFETCH(QString, fileText);
    QFETCH(QString, variable);
    QFETCH(QByteArray, key);

    // A null fileText points at a file that is never written, so the missing-file case is tested;
    // otherwise the row's text goes to key.conf.
    const QString path = fileText.isNull() ? m_dir.filePath(QStringLiteral("absent.conf"))
                                           : writeConfig(QStringLiteral("key.conf"), fileText);
    QVERIFY(!path.isEmpty());
    QProcessEnvironment environment;
    if (!variable.isNull())
        environment.insert(QStringLiteral("JACKLOOM_PROJECT_KEY"), variable);

    const JLConfiguration configuration = JLConfiguration::fromFile(path, environment);
    QCOMPARE(configuration.projectKey(), key);
    QCOMPARE(configuration.hasProjectKey(), !key.isEmpty());
    // sourceFile is empty just when no file existed, even when an existing file held no usable
    // key.
    QCOMPARE(configuration.sourceFile().isEmpty(), fileText.isNull());
    if (key.isEmpty()) {
        QVERIFY(!configuration.keyProblem().isEmpty());
        // Every key text used by any row is checked, so no row's problem text may leak any of
        // them.
        for (const QString &secret : {QStringLiteral("Fi1eKey0"), QStringLiteral("Env-Key!"), QStringLiteral("short")})
            QVERIFY2(!configuration.keyProblem().contains(secret), qPrintable(QStringLiteral("leaks %1").arg(secret)));
    } else {
        QVERIFY(configuration.keyProblem().isEmpty());
    }
}

void TestAppConfiguration::endpoints_data()
{
    QTest::addColumn<QString>("variable"); // empty: nothing overridden
    QTest::addColumn<QString>("value");
    QTest::addColumn<QUrl>("website");
    QTest::addColumn<QUrl>("version");
    QTest::addColumn<QUrl>("probe");

    const QUrl fileWebsite(QStringLiteral("https://file.example/"));
    const QUrl fileVersion(QStringLiteral("https://file.example/versionViewer.xml"));
    const QUrl fileProbe(QStringLiteral("https://probe.example/"));

    // Each row overrides at most one URL variable; the other two must still come from the file.
    QTest::newRow("from file") << QString() << QString() << fileWebsite << fileVersion << fileProbe;
    QTest::newRow("website overridden") << QStringLiteral("JACKLOOM_WEBSITE_URL")
                                        << QStringLiteral("https://mirror.example/")
                                        << QUrl(QStringLiteral("https://mirror.example/")) << fileVersion << fileProbe;
    QTest::newRow("version overridden") << QStringLiteral("JACKLOOM_VERSION_URL")
                                        << QStringLiteral("http://127.0.0.1:8080/v.xml") << fileWebsite
                                        << QUrl(QStringLiteral("http://127.0.0.1:8080/v.xml")) << fileProbe;
    QTest::newRow("probe overridden") << QStringLiteral("JACKLOOM_PROBE_URL")
                                      << QStringLiteral("https://up.example/ping") << fileWebsite << fileVersion
                                      << QUrl(QStringLiteral("https://up.example/ping"));
}

void TestAppConfiguration::endpoints()
{
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(QUrl, website);
    QFETCH(QUrl, version);
    QFETCH(QUrl, probe);

    // The file supplies all three URLs, so each override row shows that exactly one of them
    // changes.
    const QString path = writeConfig(QStringLiteral("endpoints.conf"),
                                     QStringLiteral("[Project]\nKey=Fi1eKey0\n[Endpoints]\n"
                                                    "WebsiteUrl=https://file.example/\n"
                                                    "VersionUrl=https://file.example/versionViewer.xml\n"
                                                    "ProbeUrl=https://probe.example/\n"));
    QProcessEnvironment environment;
    // An empty variable name leaves the environment empty, which is the "from file" row.
    if (!variable.isEmpty())
        environment.insert(variable, value);
    const JLConfiguration configuration = JLConfiguration::fromFile(path, environment);
    QCOMPARE(configuration.websiteUrl(), website);
    QCOMPARE(configuration.versionDocumentUrl(), version);
    QCOMPARE(configuration.probeUrl(), probe);
}

void TestAppConfiguration::fileIsFoundBesideProgramOrByVariable()
{
    QTemporaryDir programDir;
    QVERIFY(programDir.isValid());
    {
        // The inner scope closes the file before load reads it.
        QFile beside(programDir.filePath(QStringLiteral("jackloom-viewer.conf")));
        QVERIFY(beside.open(QIODevice::WriteOnly));
        beside.write("[Project]\nKey=Beside01\n");
    }
    // With an empty environment load can only use the file beside the program.
    const JLConfiguration found = JLConfiguration::load(programDir.path(), QProcessEnvironment());
    QCOMPARE(found.projectKey(), utf16le("Beside01"));

    // JACKLOOM_CONFIG names the one file to read, in place of the one beside
    // the program.
    const QString other = writeConfig(QStringLiteral("other.conf"), QStringLiteral("[Project]\nKey=Other002\n"));
    const JLConfiguration chosen =
        JLConfiguration::load(programDir.path(), environmentWith(QStringLiteral("JACKLOOM_CONFIG"), other));
    QCOMPARE(chosen.projectKey(), utf16le("Other002"));
    // sourceFile names the file JACKLOOM_CONFIG chose, not the one beside the program.
    QCOMPARE(chosen.sourceFile(), other);
}

void TestAppConfiguration::shippedConfigurationIsComplete()
{
    // Only its form is checked here; tests never use the shipped key.
    const JLConfiguration shipped = JLConfiguration::fromFile(QStringLiteral(JL_SHIPPED_CONFIG), QProcessEnvironment());
    QVERIFY2(shipped.hasProjectKey(), "the shipped configuration holds no valid key");
    // The shipped key must differ from the test key, keeping the two apart.
    QVERIFY(shipped.projectKey() != JLTest::testConfiguration().projectKey());
    for (const QUrl &url : {shipped.websiteUrl(), shipped.versionDocumentUrl(), shipped.probeUrl()}) {
        // Each URL must be valid, use https and name a host; a failure reports the URL's text.
        QVERIFY2(url.isValid() && url.scheme() == QLatin1String("https"), qPrintable(url.toString()));
        QVERIFY(!url.host().isEmpty());
    }
    QVERIFY(shipped.versionDocumentUrl().path().endsWith(QLatin1String("/versionViewer.xml")));
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, needing no display.
QTEST_GUILESS_MAIN(TestAppConfiguration)
#include "tst_appconfiguration.moc"
