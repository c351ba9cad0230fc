// The application context: the fixed facts every part is handed, the
// preferences in force when the user has no settings file, and the
// socket-type lookups.

#include "JLTestSupport.h"
#include "JLUserFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

// Every slot except keyAndEndpointsComeFromConfiguration, unusableKeyIsReportedWithoutTheKey and
// userFolders reads the one context built in initTestCase; those three build their own context or
// call JLUserFolders directly.
class TestAppContext : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every other slot, so the folders are isolated before the shared context exists;
    // the context therefore resolves its data and documents folders under m_dir.
    void initTestCase();
    void fixedFacts();
    void settingsFileIsLookedForButNotCreated();
    void defaultsWithoutSettingsFile();
    void keyAndEndpointsComeFromConfiguration();
    void unusableKeyIsReportedWithoutTheKey_data();
    void unusableKeyIsReportedWithoutTheKey();
    void userFolders_data();
    void userFolders();

private:
    // Declared before m_context, so the context is destroyed first and the temporary folders are
    // removed only after it.
    QTemporaryDir m_dir;
    // Built once by initTestCase and only read afterwards; fixedFacts,
    // settingsFileIsLookedForButNotCreated and defaultsWithoutSettingsFile all look at this same
    // object.
    std::unique_ptr<JLApplicationContext> m_context;
};

void TestAppContext::initTestCase()
{
    // If the temporary directory could not be made, stop here rather than isolate the user folders
    // into a path that does not exist.
    QVERIFY(m_dir.isValid());
    JLTest::isolateUserFolders(m_dir);
    m_context = JLTest::makeContext();
}

void TestAppContext::fixedFacts()
{
    const JLApplicationContext &c = *m_context;
    QCOMPARE(c.windowTitle(), QStringLiteral("Jackloom Viewer"));
    QCOMPARE(c.programVersion(), QVersionNumber(1, 2, 0));
    QCOMPARE(c.gridFormatVersion(), QVersionNumber(2, 5));
    // The application-wide name and version match the context's window title and program version,
    // with the version as the text "1.2.0".
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Jackloom Viewer"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.2.0"));
    QCOMPARE(c.projectFileFilter(), QStringLiteral("Jackloom Project File (*.jlx)"));
    QCOMPARE(c.interfaceFontFamily(), QStringLiteral("Segoe UI"));
    QCOMPARE(c.interfaceFontSize(), 9);

    // Decimals in settings and project files use a point whatever the
    // user's own locale is.
    QCOMPARE(c.locale(), QLocale(QLocale::English, QLocale::UnitedKingdom));
    // The default locale, used by the command line's and the jobs' messages,
    // is the same but writes no group separators: 1189.5, never 1,189.5.
    QCOMPARE(QLocale().language(), QLocale::English);
    QCOMPARE(QLocale().territory(), QLocale::UnitedKingdom);
    QCOMPARE(QLocale().toString(1189.5, 'f', 1), QStringLiteral("1189.5"));

    // The label font is checked field by field (family, size, weight, italic), so another default
    // in any one of them fails the test.
    const QFont label = c.defaultLabelFont();
    QCOMPARE(label.family(), QStringLiteral("Arial"));
    QCOMPARE(label.pointSizeF(), 8.0);
    QCOMPARE(label.weight(), QFont::Normal);
    QVERIFY(!label.italic());
}

void TestAppContext::settingsFileIsLookedForButNotCreated()
{
    // The expected folder is built from XDG_DATA_HOME as the isolation step left it; an empty
    // value would make the path comparisons below meaningless, hence the check.
    const QString dataHome = QProcessEnvironment::systemEnvironment().value(QStringLiteral("XDG_DATA_HOME"));
    QVERIFY(!dataHome.isEmpty());
    const QString folder = QDir(dataHome).filePath(QStringLiteral("Jackloom Viewer"));
    QCOMPARE(m_context->applicationDataFolder(), folder);
    QCOMPARE(m_context->settingsFilePath(), QDir(folder).filePath(QStringLiteral("settings.xml")));
    // The viewer only reads its settings; it leaves no trace in the user's folders.
    QVERIFY(!QFileInfo::exists(folder));
}

void TestAppContext::defaultsWithoutSettingsFile()
{
    const JLApplicationContext &c = *m_context;
    // Colours are compared as rgba numbers so that alpha counts too: white here means opaque
    // 0xFFFFFFFF.
    QCOMPARE(c.colorPreviewBackground().rgba(), QColor(Qt::white).rgba());
    QCOMPARE(c.colorPatchbayStripBorder().rgba(), qRgb(0xA9, 0xA9, 0xA9));
    QCOMPARE(c.colorPatchbayHoles().rgba(), QColor(Qt::black).rgba());
    QCOMPARE(c.colorPrintTitles().rgba(), qRgb(0x80, 0x80, 0x80));
    QCOMPARE(c.colorPrintGuides().rgba(), qRgb(0xD3, 0xD3, 0xD3));
    // 0.1 without a file; a file without the key gives 0.2 (see the settings test).
    QCOMPARE(c.thicknessPrintGuides(), 0.1);
    QVERIFY(c.numberSocketsByRow());
    // Code 0 is the first numbering format, which the settings file calls "OneToX".
    QCOMPARE(c.socketsNumberingFormat(), 0);
    QCOMPARE(c.recentFilesLimit(), 10);

    const JLPreferences &p = c.preferences();
    QCOMPARE(p.units, QStringLiteral("Millimeters"));
    QCOMPARE(p.windowState, QLatin1Char('M'));
    QCOMPARE(p.windowSizeWidth, 800);
    QCOMPARE(p.windowSizeHeight, 600);
    QCOMPARE(p.heightPanelPreview, 100);
    QVERIFY(p.showPanelPreview && p.showPanelTemplateManager && !p.showPanelNotes);
    QVERIFY(p.enterMovesSelection && !p.autoSave && !p.overrideTemplateFont && !p.overrideTemplateFontSize);
    QCOMPARE(p.defaultTemplateFontSize, 8.0);
    QCOMPARE(p.zoomLevel, 1.0);
    QVERIFY(p.recentFiles.isEmpty());
    // With no settings file, the last open and save folder falls back to the documents folder,
    // which also lies under the isolated folders.
    QCOMPARE(p.lastOpenSaveFolder, c.documentsFolder());
}

// The configuration file named here does not exist, so the key and the three URLs can only come
// from the environment object built here; the process environment is not passed.
void TestAppContext::keyAndEndpointsComeFromConfiguration()
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("JACKLOOM_PROJECT_KEY"), QStringLiteral("Ctx0Key1"));
    environment.insert(QStringLiteral("JACKLOOM_WEBSITE_URL"), QStringLiteral("https://site.example/"));
    environment.insert(QStringLiteral("JACKLOOM_VERSION_URL"), QStringLiteral("https://svc.example/versionViewer.xml"));
    environment.insert(QStringLiteral("JACKLOOM_PROBE_URL"), QStringLiteral("https://probe.example/"));
    const JLConfiguration configuration =
        JLConfiguration::fromFile(m_dir.filePath(QStringLiteral("no-such.conf")), environment);

    const JLApplicationContext context(configuration);
    QVERIFY(context.hasProjectKey());
    // The context holds whatever keyFromText makes of the text, not the text itself; eight letters
    // and digits are accepted, unlike the rows of the next test.
    QCOMPARE(context.projectKey(), JLConfiguration::keyFromText(QStringLiteral("Ctx0Key1")));
    QVERIFY(context.projectKeyProblem().isEmpty());
    QCOMPARE(context.websiteUrl(), QUrl(QStringLiteral("https://site.example/")));
    QCOMPARE(context.versionDocumentUrl(), QUrl(QStringLiteral("https://svc.example/versionViewer.xml")));
    QCOMPARE(context.probeUrl(), QUrl(QStringLiteral("https://probe.example/")));
}

// Each row is a key text that must be rejected: no text at all, one character more than the
// accepted eight, and eight characters that include a '?'.
void TestAppContext::unusableKeyIsReportedWithoutTheKey_data()
{
    QTest::addColumn<QString>("keyText");
    QTest::newRow("empty") << QString();
    QTest::newRow("nine characters") << QStringLiteral("Ctx0Key12");
    QTest::newRow("punctuation") << QStringLiteral("Ctx0Key?");
}

void TestAppContext::unusableKeyIsReportedWithoutTheKey()
{
    QFETCH(QString, keyText);
    const JLApplicationContext context(JLConfiguration::withKeyText(keyText));
    QVERIFY(!context.hasProjectKey());
    QVERIFY(context.projectKey().isEmpty());
    QVERIFY(!context.projectKeyProblem().isEmpty());
    // The message must describe the problem without quoting the key; the empty row is skipped
    // because every string contains the empty string.
    if (!keyText.isEmpty())
        QVERIFY(!context.projectKeyProblem().contains(keyText));
}

// Documents and Downloads are made when missing, with a temporary home; what
// stands in their place, or a home that is gone, is left alone.
void TestAppContext::userFolders_data()
{
    // In the expected error, '@' stands for the folder path and '#' for the home path; userFolders
    // substitutes them, since the temporary paths are known only when the row runs.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("before"); // "folder", "nothing", "file", "no home"
    QTest::addColumn<QString>("error"); // empty when the folder is there after

    // Documents and Downloads each get the same four rows; the location is stored as an int and
    // turned back into the enum before ensure is called.
    for (const auto &[type, name] : {std::pair {QStandardPaths::DocumentsLocation, "Documents"},
                                     std::pair {QStandardPaths::DownloadLocation, "Downloads"}}) {
        QTest::addRow("%s there", name) << int(type) << name << "folder"
                                        << "";
        QTest::addRow("%s missing: made", name) << int(type) << name << "nothing"
                                                << "";
        QTest::addRow("%s: a file in its place", name) << int(type) << name << "file"
                                                       << "@ is not a folder.";
        QTest::addRow("%s: home gone", name) << int(type) << name << "no home"
                                             << "The folder # does not exist.";
    }
}

void TestAppContext::userFolders()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QString, before);
    QFETCH(QString, error);

    // A fresh temporary directory for each row, so a folder or file made for one row cannot affect
    // the next; "home" inside it exists only when the row asks for it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString folder = home + QLatin1Char('/') + name;
    if (before != QLatin1String("no home"))
        QVERIFY(QDir().mkpath(home));
    if (before == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(folder));
    if (before == QLatin1String("file")) {
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // HOME is swapped only around the ensure call and restored right after, so later rows and the
    // temporary directory's cleanup see the old value.
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home));
    QString problem;
    // On success ensure returns the folder path and leaves problem empty; on failure it returns an
    // empty string and writes the message into problem.
    const QString made = JLUserFolders::ensure(QStandardPaths::StandardLocation(type), &problem);
    qputenv("HOME", oldHome);

    if (error.isEmpty()) {
        QCOMPARE(made, folder);
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(problem, QString());
        return;
    }
    QCOMPARE(made, QString());
    // Example: for Documents with a file in its place, "@ is not a folder." becomes the full path
    // ending in "home/Documents" followed by " is not a folder.".
    QCOMPARE(problem, QString(error).replace(QLatin1Char('@'), folder).replace(QLatin1Char('#'), home));
    // Nothing made up: no home, and a file stays a file.
    QCOMPARE(QFileInfo::exists(home), before != QLatin1String("no home"));
    QCOMPARE(QFileInfo(folder).isFile(), before == QLatin1String("file"));
}

// QTEST_MAIN creates the application object and runs the private slots in declaration order,
// feeding each slot the rows of its _data slot.
QTEST_MAIN(TestAppContext)
#include "tst_appcontext.moc"
