// Authenticity of downloaded updates, the setting that names the key, and
// the main window's reaction to the update check, with its questions and
// reports answered by the test and the installer start observed rather than
// run.

#include "tst_update_support.h"

#include "DialogJackloomDownload.h"
#include "DialogProjectPreview.h"
#include "JLJackloomUpdatesController.h"
#include "JLUpdateAuthenticity.h"
#include "JLViewerSettings.h"

#include <QAction>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace {

// Every wait for the check's answer, and every QTRY with an explicit timeout, gives up after this
// many milliseconds. A check crosses the loopback network and, as closingWindowWhileChecking
// shows, a worker thread, so the bound is generous.
constexpr int kWait = 30000;
// The file name the version document offers. The download lands under this name in the downloads
// folder unless that name is already taken; then existingFilesBesideTheDownload expects " (2)"
// before the extension.
const QString kInstaller = QStringLiteral("JackloomSetup-1.3.0.exe");
// Title and text joined by '|', the same way the question asker in newWindow records them, so a
// recorded question can be compared exactly.
const QString kQuestion = QStringLiteral("Jackloom Update|New version of Jackloom is available. "
                                         "Would you like to download it now?");
// The start of the error shown when verification fails. reaction_data appends the verdict's
// problem after the trailing newline, so the reason stands on a line of its own.
const QString kRefused = QStringLiteral("Error|The downloaded update could not be verified as genuine, "
                                        "so it was deleted and not started.\n");

// The file is written whole or the running test fails. A failed QVERIFY or QCOMPARE here returns
// only from this helper, so the caller carries on after the failure is recorded.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Comparing the count of bytes written with the data's size catches a short write as well as
    // an error, which returns -1.
    QCOMPARE(file.write(data), data.size());
}

} // namespace

// Each slot builds its own loopback server, context and window. Only the temporary folders and
// keys made in initTestCase are shared across tests.
class TestUpdateWindow : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so the folders JLTest::isolateUserFolders is given stay in
    // place for every test.
    QTemporaryDir m_home;
    // Holds the ec, rsa and other key pairs plus garbage.pub; keyFile builds its paths here.
    QTemporaryDir m_keys;
    // A 200 KiB body in the installerBytes pattern. It is served as the download and is always
    // what gets signed, so a tampered copy no longer matches its signature.
    QByteArray m_installer = UpdateTest::installerBytes(200 * 1024);
    // False when openssl is missing or any of the three key pairs could not be made; the tests
    // that need signatures then skip.
    bool m_haveKeys = false;

    // An empty name gives an empty path, which makeContext treats as no key configured. A name
    // without a key pair, such as "absent", gives the path of a file that does not exist.
    QString keyFile(const QString &name) const
    {
        return name.isEmpty() ? QString() : m_keys.filePath(name + QStringLiteral(".pub"));
    }

    // What the window asked, reported and started.
    struct Seen
    {
        QStringList questions;
        QStringList reports;
        QStringList errors;
        QStringList started;
    };

    // The window gets argc 1 and an argv holding one program name and a terminating null. Every
    // dialog and the installer start go through hooks that record into seen instead of showing or
    // running anything.
    std::unique_ptr<DialogProjectPreview> newWindow(JLApplicationContext *context, Seen *seen, bool answerYes = true,
                                                    bool startSucceeds = true)
    {
        QList<QByteArray> arguments {"jackloom-viewer"};
        char *argv[] = {arguments[0].data(), nullptr};
        auto window = std::make_unique<DialogProjectPreview>(context, nullptr, 1, argv);
        // The check's answer arrives through the event loop, after these.
        window->setQuestionAsker([seen, answerYes](QWidget *, const QString &title, const QString &text) {
            // No dialog appears; the returned answerYes decides whether the download goes ahead.
            // The "user says no" row relies on false here.
            seen->questions << title + QLatin1Char('|') + text;
            return answerYes;
        });
        window->setInformationReporter([seen](QWidget *, const QString &title, const QString &text) {
            seen->reports << title + QLatin1Char('|') + text;
        });
        window->setErrorReporter([seen](QWidget *, const QString &title, const QString &text) {
            seen->errors << title + QLatin1Char('|') + text;
        });
        // The program is never run. The return value stands for the start's outcome: false makes
        // the window report that the update could not be started.
        window->setInstallerStarter([seen, startSucceeds](const QString &program, const QString &folder) {
            seen->started << program + QLatin1Char('|') + folder;
            return startSucceeds;
        });
        return window;
    }

    // Waits until the window has dealt with the check's answer.
    static bool waitForAnswer(DialogProjectPreview &window)
    {
        // A window built without a version URL has no controller, so there is nothing to wait for
        // and the wait counts as failed.
        if (!window.updatesController())
            return false;
        // Connected after the window, so it fires once the window is done.
        QSignalSpy spy(window.updatesController(), &JLJackloomUpdatesController::resultReady);
        // Runs the event loop until the first resultReady or kWait ms. A later emission is not
        // waited for.
        return spy.wait(kWait);
    }

private slots:
    // Runs once, before every other slot.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(m_keys.isValid());
        JLTest::isolateUserFolders(m_home);
        QVERIFY(QDir().mkpath(m_home.filePath(QStringLiteral("home/Downloads"))));
        // The && chain stops at the first failing pair. Both ec and other are EC keys, so "signed
        // by someone else" differs only in the key, not in its type.
        m_haveKeys = UpdateTest::makeKeyPair(m_keys.path(), QStringLiteral("ec"), QStringLiteral("EC"))
            && UpdateTest::makeKeyPair(m_keys.path(), QStringLiteral("rsa"), QStringLiteral("RSA"))
            && UpdateTest::makeKeyPair(m_keys.path(), QStringLiteral("other"), QStringLiteral("EC"));
        // A PEM header over a body that is no key, for the "not a key" verdict. It is written even
        // when openssl is missing.
        writeFile(m_keys.filePath(QStringLiteral("garbage.pub")), "-----BEGIN PUBLIC KEY-----\nnot a key\n");
    }

    // Qt Test runs these slots in declaration order, which matters because
    // existingFilesBesideTheDownload clears the downloads folder for the tests after it.
    void publicKeySetting_data();
    void publicKeySetting();
    void verdicts_data();
    void verdicts();
    void windowWithoutAddressChecksNothing();
    void reaction_data();
    void reaction();
    void existingFilesBesideTheDownload_data();
    void existingFilesBesideTheDownload();
    void reports_data();
    void reports();
    void downloadedFileVanished();
    void closingWindowWhileChecking();
    void checkAskedFor_data();
    void checkAskedFor();
    void checkAskedForWithoutServer();
    void checkAskedForDuringTheStartUpCheck();
    void startUpSwitch_data();
    void startUpSwitch();
    void startUpSwitchKept();
};

void TestUpdateWindow::publicKeySetting_data()
{
    QTest::addColumn<QString>("fileValue");
    QTest::addColumn<QString>("environmentValue");
    QTest::addColumn<QString>("expected"); // "@" stands for the configuration file's folder

    QTest::newRow("none") << ""
                          << ""
                          << "";
    // A relative value resolves against the folder of the configuration file, so "@" stands for
    // that folder in the expected path.
    QTest::newRow("relative to the configuration file") << "keys/update.pem"
                                                        << ""
                                                        << "@/keys/update.pem";
    QTest::newRow("absolute") << "/etc/jackloom/update.pem"
                              << ""
                              << "/etc/jackloom/update.pem";
    // When both are set, the environment overrides the configuration file.
    QTest::newRow("environment wins") << "keys/update.pem"
                                      << "/opt/mirror/update.pem"
                                      << "/opt/mirror/update.pem";
    QTest::newRow("environment alone") << ""
                                       << "/opt/mirror/update.pem"
                                       << "/opt/mirror/update.pem";
}

void TestUpdateWindow::publicKeySetting()
{
    QFETCH(QString, fileValue);
    QFETCH(QString, environmentValue);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("jackloom-viewer.conf"));
    // An empty fileValue writes "PublicKeyFile=" with nothing after it, which must yield an empty
    // setting.
    writeFile(path, "[Project]\nKey=TestKey9\n[Updates]\nPublicKeyFile=" + fileValue.toUtf8() + "\n");
    QProcessEnvironment environment;
    // An empty environmentValue leaves the variable out altogether instead of setting it to an
    // empty string.
    if (!environmentValue.isEmpty())
        environment.insert(QStringLiteral("JACKLOOM_UPDATE_PUBLIC_KEY"), environmentValue);

    const JLConfiguration configuration = JLConfiguration::fromFile(path, environment);
    // For example, "@/keys/update.pem" becomes "<temporary dir>/keys/update.pem", with the
    // directory made absolute.
    expected.replace(QLatin1Char('@'), QFileInfo(dir.path()).absoluteFilePath());
    QCOMPARE(configuration.updatePublicKeyFile(), expected);
    // The context built from the configuration must report the same key file as the configuration
    // itself.
    QCOMPARE(JLApplicationContext(configuration).updatePublicKeyFile(), expected);
}

void TestUpdateWindow::verdicts_data()
{
    QTest::addColumn<QString>("key"); // a key file base name, or empty for none
    QTest::addColumn<QString>("signer"); // whose key signs, or empty for no signature
    QTest::addColumn<bool>("tampered"); // the file changes after signing
    QTest::addColumn<QString>("problem"); // empty when genuine; ": " at the end matches a prefix

    QTest::newRow("EC signature") << "ec"
                                  << "ec" << false << "";
    QTest::newRow("RSA signature") << "rsa"
                                   << "rsa" << false << "";
    // Signed with other's key against the ec key: the key type matches, but the key does not.
    QTest::newRow("signed by someone else")
        << "ec"
        << "other" << false << "The signature does not match the downloaded update.";
    QTest::newRow("changed after signing") << "ec"
                                           << "ec" << true << "The signature does not match the downloaded update.";
    // An EC signature checked against an RSA key gets the same mismatch message as a wrong key.
    QTest::newRow("signature of another key type")
        << "rsa"
        << "ec" << false << "The signature does not match the downloaded update.";
    // An empty signer writes no signature file at all.
    QTest::newRow("no signature") << "ec"
                                  << "" << false << "No signature was found for the downloaded update.";
    // "empty" is a marker handled in verdicts, not a key name: it writes a signature file of zero
    // bytes.
    QTest::newRow("empty signature") << "ec"
                                     << "empty" << false << "The signature of the downloaded update could not be read.";
    QTest::newRow("no key configured") << ""
                                       << "ec" << false << "No public key for checking updates is configured.";
    // No key pair is called "absent", so the path points at a missing file. Only the message's
    // prefix is compared, as the ": " ending asks.
    QTest::newRow("key file missing") << "absent"
                                      << "ec" << false << "The public key for checking updates could not be read: ";
    // The garbage.pub file written in initTestCase.
    QTest::newRow("not a key") << "garbage"
                               << "ec" << false << "The configured file is not a public key in PEM form.";
}

void TestUpdateWindow::verdicts()
{
    if (!m_haveKeys)
        QSKIP("the openssl command is needed to make test keys and signatures");
    QFETCH(QString, key);
    QFETCH(QString, signer);
    QFETCH(bool, tampered);
    QFETCH(QString, problem);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString installer = dir.filePath(kInstaller);
    // A tampered file gets one extra byte after signing, since the signature is always made over
    // m_installer.
    writeFile(installer, tampered ? m_installer + "!" : m_installer);
    if (signer == QLatin1String("empty")) {
        writeFile(JLUpdateAuthenticity::signaturePath(installer), QByteArray());
    } else if (!signer.isEmpty()) {
        // The signature is written where JLUpdateAuthenticity::signaturePath says, which is where
        // check looks for it.
        const QByteArray signature = UpdateTest::sign(m_keys.path(), signer, m_installer);
        QVERIFY(!signature.isEmpty());
        writeFile(JLUpdateAuthenticity::signaturePath(installer), signature);
    }

    // keyFile("") gives an empty path, the "no key configured" case.
    const JLUpdateAuthenticity::Verdict verdict = JLUpdateAuthenticity::check(installer, keyFile(key));
    // Genuine exactly when the row expects no problem.
    QCOMPARE(verdict.genuine, problem.isEmpty());
    if (problem.endsWith(QLatin1String(": ")))
        QVERIFY2(verdict.problem.startsWith(problem), qPrintable(verdict.problem));
    else
        QCOMPARE(verdict.problem, problem);
    // Checking never touches the files; deleting is the caller's decision.
    QVERIFY(QFileInfo::exists(installer));
}

// JLTest::makeContext gives no version URL, and without one the window builds no updates
// controller.
void TestUpdateWindow::windowWithoutAddressChecksNothing()
{
    auto context = JLTest::makeContext();
    QVERIFY(context->versionDocumentUrl().isEmpty());
    Seen seen;
    auto window = newWindow(context.get(), &seen);
    QVERIFY(!window->updatesController());
}

void TestUpdateWindow::reaction_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<QString>("signer"); // empty: the server has no signature
    QTest::addColumn<QString>("key"); // empty: none configured
    QTest::addColumn<bool>("startSucceeds");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("started");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("installerKept");

    // The columns after the version read: answer, signer, key, start outcome, asked, started,
    // error, kept.
    QTest::newRow("genuine, EC key") << "1.3.0" << true << "ec"
                                     << "ec" << true << true << true << "" << true;
    QTest::newRow("genuine, RSA key") << "1.3.0" << true << "rsa"
                                      << "rsa" << true << true << true << "" << true;
    // A refused download is deleted, so it is not kept. The error is kRefused followed by the
    // verdict's problem.
    QTest::newRow("bad signature") << "1.3.0" << true << "other"
                                   << "ec" << true << true << false
                                   << kRefused + "The signature does not match the downloaded update." << false;
    QTest::newRow("missing signature") << "1.3.0" << true << ""
                                       << "ec" << true << true << false
                                       << kRefused + "No signature was found for the downloaded update." << false;
    QTest::newRow("no key configured") << "1.3.0" << true << "ec"
                                       << "" << true << true << false
                                       << kRefused + "No public key for checking updates is configured." << false;
    // The start fails after a genuine download: an error naming the file, with "@" replaced later
    // by the target's native path, and the file is kept.
    QTest::newRow("installer does not start")
        << "1.3.0" << true << "ec"
        << "ec" << false << true << true << "Error|The downloaded update could not be started.\n@" << true;
    // The question is asked and answered no: nothing is downloaded, so nothing is kept.
    QTest::newRow("user says no") << "1.3.0" << false << "ec"
                                  << "ec" << true << true << false << "" << false;
    // 1.2.0 is the running version, as the reports in checkAskedFor_data show, so no question is
    // asked.
    QTest::newRow("up to date") << "1.2.0" << true << "ec"
                                << "ec" << true << false << false << "" << false;
}

void TestUpdateWindow::reaction()
{
    if (!m_haveKeys)
        QSKIP("the openssl command is needed to make test keys and signatures");
    QFETCH(QString, version);
    QFETCH(bool, answerYes);
    QFETCH(QString, signer);
    QFETCH(QString, key);
    QFETCH(bool, startSucceeds);
    QFETCH(bool, asked);
    QFETCH(bool, started);
    QFETCH(QString, error);
    QFETCH(bool, installerKept);

    UpdateTest::HttpServer server;
    QVERIFY(server.listen());
    // The probe must answer; at a closed port the check reports no Internet connection instead
    // (see reports).
    server.route("/", UpdateTest::Reply::ok("up"));
    // The download folder in the document points back at this server's /files/ path.
    server.route("/versionViewer.xml",
                 UpdateTest::Reply::ok(UpdateTest::versionDocument(
                     version, server.url(QStringLiteral("/files/")).toString(), kInstaller)));
    const QByteArray path = "/files/" + kInstaller.toUtf8();
    server.route(path, UpdateTest::Reply::ok(m_installer));
    // Without a signer there is no .sig route, so that request gets the default 404.
    if (!signer.isEmpty())
        server.route(path + ".sig", UpdateTest::Reply::ok(UpdateTest::sign(m_keys.path(), signer, m_installer)));

    auto context = UpdateTest::makeContext(server.url(QStringLiteral("/")),
                                           server.url(QStringLiteral("/versionViewer.xml")), keyFile(key));
    // The target is removed first because an existing file makes the download pick another name,
    // as existingFilesBesideTheDownload shows.
    const QString target = context->downloadsFolder() + QLatin1Char('/') + kInstaller;
    QFile::remove(target);
    Seen seen;
    auto window = newWindow(context.get(), &seen, answerYes, startSucceeds);
    QVERIFY(waitForAnswer(*window));

    QCOMPARE(seen.questions, asked ? QStringList {kQuestion} : QStringList());
    QCOMPARE(seen.reports, QStringList());
    // The installer is fetched only when the question was asked and answered yes.
    QCOMPARE(server.wasRequested(path), asked && answerYes);
    // The starter records the program as the downloaded file and the working folder as the
    // downloads folder.
    QCOMPARE(seen.started,
             started ? QStringList {target + QLatin1Char('|') + context->downloadsFolder()} : QStringList());
    // "@" becomes the target path with native separators, as the error shows it.
    error.replace(QLatin1Char('@'), QDir::toNativeSeparators(target));
    QCOMPARE(seen.errors, error.isEmpty() ? QStringList() : QStringList {error});
    QCOMPARE(QFileInfo::exists(target), installerKept);
    // The signature has done its work either way.
    QVERIFY(!QFileInfo::exists(JLUpdateAuthenticity::signaturePath(target)));
    // The download dialog does not outlive the reaction.
    QTRY_VERIFY(!window->findChild<DialogJackloomDownload *>());
}

// The window starts, or refuses and deletes, the file the download made under
// its own name; what stood in the downloads folder before is left alone.
void TestUpdateWindow::existingFilesBesideTheDownload_data()
{
    QTest::addColumn<QString>("signer");
    QTest::addColumn<bool>("started");
    // Signed with other's key while ec is configured, so the fresh download is refused.
    QTest::newRow("genuine") << "ec" << true;
    QTest::newRow("bad signature") << "other" << false;
}

void TestUpdateWindow::existingFilesBesideTheDownload()
{
    if (!m_haveKeys)
        QSKIP("the openssl command is needed to make test keys and signatures");
    QFETCH(QString, signer);
    QFETCH(bool, started);

    UpdateTest::HttpServer server;
    QVERIFY(server.listen());
    server.route("/", UpdateTest::Reply::ok("up"));
    server.route("/versionViewer.xml",
                 UpdateTest::Reply::ok(UpdateTest::versionDocument(
                     QStringLiteral("1.3.0"), server.url(QStringLiteral("/files/")).toString(), kInstaller)));
    const QByteArray path = "/files/" + kInstaller.toUtf8();
    server.route(path, UpdateTest::Reply::ok(m_installer));
    server.route(path + ".sig", UpdateTest::Reply::ok(UpdateTest::sign(m_keys.path(), signer, m_installer)));

    auto context =
        UpdateTest::makeContext(server.url(QStringLiteral("/")), server.url(QStringLiteral("/versionViewer.xml")),
                                keyFile(QStringLiteral("ec")));
    QDir downloads(context->downloadsFolder());
    // Emptied first so that the file list compared at the end holds only what this test expects.
    for (const QString &name : downloads.entryList(QDir::Files))
        QVERIFY(downloads.remove(name));
    const QString old = downloads.filePath(kInstaller);
    // Occupies the installer's name with the user's own file and signature. Both must come through
    // untouched.
    writeFile(old, "the user's own installer");
    writeFile(JLUpdateAuthenticity::signaturePath(old), "the user's own signature");
    // The name the download is expected to take because kInstaller already exists.
    const QString fresh = downloads.filePath(QStringLiteral("JackloomSetup-1.3.0 (2).exe"));

    Seen seen;
    auto window = newWindow(context.get(), &seen);
    QVERIFY(waitForAnswer(*window));

    QCOMPARE(seen.started,
             started ? QStringList {fresh + QLatin1Char('|') + context->downloadsFolder()} : QStringList());
    // A refused download gives one error; a started one gives none.
    QCOMPARE(seen.errors.size(), started ? 0 : 1);
    // The old pair always remains. The fresh installer appears only when started, and its
    // signature never does, since it is removed either way.
    QStringList expected {kInstaller, kInstaller + QStringLiteral(".sig")};
    if (started)
        expected << QFileInfo(fresh).fileName();
    QStringList found = downloads.entryList(QDir::Files);
    // entryList order is not relied on, so both lists are sorted before comparing.
    found.sort();
    expected.sort();
    QCOMPARE(found, expected);
    QFile oldInstaller(old);
    QVERIFY(oldInstaller.open(QIODevice::ReadOnly));
    QCOMPARE(oldInstaller.readAll(), QByteArray("the user's own installer"));
    QFile oldSignature(JLUpdateAuthenticity::signaturePath(old));
    QVERIFY(oldSignature.open(QIODevice::ReadOnly));
    QCOMPARE(oldSignature.readAll(), QByteArray("the user's own signature"));
    if (started) {
        QFile installer(fresh);
        QVERIFY(installer.open(QIODevice::ReadOnly));
        QCOMPARE(installer.readAll(), m_installer);
    }
    // The download dialog must be gone once the window has reacted, whatever the outcome.
    QTRY_VERIFY(!window->findChild<DialogJackloomDownload *>());
    // The fixtures go, so that later tests find the folder as they expect.
    for (const QString &name : downloads.entryList(QDir::Files))
        QVERIFY(downloads.remove(name));
}

void TestUpdateWindow::reports_data()
{
    QTest::addColumn<bool>("offline");
    QTest::addColumn<QString>("report");
    QTest::newRow("offline") << true
                             << "Check for Updates|Could not check for updates. No Internet connection detected. Error "
            + QString::number(int(QNetworkReply::ConnectionRefusedError));
    // No route for the version document, so the server answers with its default 404.
    QTest::newRow("no version document") << false
                                         << "Check for Updates|Could not retrieve latest version information from "
                                            "the server.";
}

void TestUpdateWindow::reports()
{
    QFETCH(bool, offline);
    QFETCH(QString, report);
    UpdateTest::HttpServer server;
    QVERIFY(server.listen());
    server.route("/", UpdateTest::Reply::ok("up"));
    // offline points the probe at a closed port; otherwise the probe is the server's "/".
    const QUrl probe = offline ? UpdateTest::closedPortUrl(QStringLiteral("/")) : server.url(QStringLiteral("/"));
    auto context = UpdateTest::makeContext(probe, server.url(QStringLiteral("/versionViewer.xml")), keyFile("ec"));
    Seen seen;
    auto window = newWindow(context.get(), &seen);
    // A failed check asks nothing and reports nothing as an error, only as information.
    QVERIFY(waitForAnswer(*window));
    QCOMPARE(seen.reports, QStringList {report});
    QVERIFY(seen.questions.isEmpty());
    QVERIFY(seen.errors.isEmpty());
}

void TestUpdateWindow::downloadedFileVanished()
{
    UpdateTest::HttpServer server;
    QVERIFY(server.listen());
    server.route("/", UpdateTest::Reply::ok("up"));
    server.route("/versionViewer.xml",
                 UpdateTest::Reply::ok(UpdateTest::versionDocument(
                     QStringLiteral("1.3.0"), server.url(QStringLiteral("/files/")).toString(), kInstaller)));
    // No signature route: the expected error comes before any verification.
    server.route("/files/" + kInstaller.toUtf8(), UpdateTest::Reply::ok(m_installer));
    auto context = UpdateTest::makeContext(server.url(QStringLiteral("/")),
                                           server.url(QStringLiteral("/versionViewer.xml")), keyFile("ec"));
    Seen seen;
    auto window = newWindow(context.get(), &seen);

    // Something removes the installer the moment the download ends.
    QTimer watch;
    // Polls every 5 ms because the download dialog appears only after the question has been
    // answered.
    QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
        auto *download = window->findChild<DialogJackloomDownload *>();
        // The "watched" property marks a dialog already handled, so accepted is connected to it
        // only once.
        if (!download || download->property("watched").toBool())
            return;
        download->setProperty("watched", true);
        // The dialog's file is removed as it is accepted; the expected error shows the window then
        // finds no file.
        QObject::connect(download, &QDialog::accepted, download, [download] { download->file()->remove(); });
    });
    watch.start(5);
    QVERIFY(waitForAnswer(*window));
    QCOMPARE(seen.errors,
             QStringList {QStringLiteral("Error|Error downloading update. Download process finished but "
                                         "local file could not be found.")});
    QVERIFY(seen.started.isEmpty());
}

// The probe never answers, so the check stays in progress for as long as the window lives.
void TestUpdateWindow::closingWindowWhileChecking()
{
    UpdateTest::HttpServer server;
    QVERIFY(server.listen());
    server.route("/", UpdateTest::Reply::never());
    auto context =
        UpdateTest::makeContext(server.url(QStringLiteral("/")), server.url(QStringLiteral("/versionViewer.xml")));
    Seen seen;
    auto window = newWindow(context.get(), &seen);
    QVERIFY(window->updatesController());
    // Waits until the probe request has reached the server, so the worker is really busy.
    QTRY_VERIFY_WITH_TIMEOUT(server.wasRequested("/"), kWait);

    // A QPointer becomes null once the thread object is destroyed.
    QPointer<QThread> thread = window->updatesController()->workerThread();
    QVERIFY(thread && thread->isRunning());
    // Destroying the window must destroy the worker thread right away, not in some later event.
    window.reset();
    QVERIFY(thread.isNull());
    // Gives any queued result a chance to arrive; none may be reported after the window is gone.
    QCoreApplication::processEvents();
    QVERIFY(seen.reports.isEmpty());
    QVERIFY(seen.errors.isEmpty());
}

namespace {

// A viewer settings file with the start-up check switched on or off.
QString settingsWithStartUpCheck(const QTemporaryDir &dir, bool check)
{
    // Writes updates/checkAtStart into viewer.ini. A failed save is only warned about; the path is
    // returned either way.
    const QString path = dir.filePath(QStringLiteral("viewer.ini"));
    JLViewerSettings settings(path);
    settings.setBoolean(QStringLiteral("updates/checkAtStart"), check);
    QString error;
    if (!settings.save(&error))
        qWarning("%s", qPrintable(error));
    return path;
}

QAction *menuAction(DialogProjectPreview &window, const char *name)
{
    // Looks up the action by object name; null when the window has no such action.
    return window.findChild<QAction *>(QLatin1String(name));
}

} // namespace

// Help > Check for Updates against a loopback server: every way the check
// can end is reported, a failure with its reason on a line of its own.
void TestUpdateWindow::checkAskedFor_data()
{
    QTest::addColumn<bool>("offline");
    QTest::addColumn<QString>("document"); // a version, or "404", "garbage", "large"
    QTest::addColumn<QString>("report"); // the first lines of the report, or empty for none
    QTest::addColumn<QString>("reason"); // its last line: exact, "~text" containing text, "" none
    QTest::addColumn<bool>("asked"); // the question of a newer version

    // The running version is 1.2.0, so an equal version counts as up to date.
    QTest::newRow("up to date") << false << "1.2.0"
                                << "Check for Updates|You are using the newest version.\nThis is version 1.2.0; the "
                                   "newest offered is 1.2.0."
                                << "" << false;
    QTest::newRow("older offered") << false << "1.1.9"
                                   << "Check for Updates|You are using the newest version.\nThis is version 1.2.0; "
                                      "the newest offered is 1.1.9."
                                   << "" << false;
    // A newer version is asked about and answered no (see checkAskedFor), so nothing is reported.
    QTest::newRow("newer offered") << false << "1.3.0"
                                   << ""
                                   << "" << true;
    // The reason line need only contain "refused", in any case.
    QTest::newRow("offline") << true << "1.3.0"
                             << "Check for Updates|Could not check for updates. No Internet connection detected. "
                                "Error "
            + QString::number(int(QNetworkReply::ConnectionRefusedError))
                             << "~refused" << false;
    QTest::newRow("no version document") << false << "404"
                                         << "Check for Updates|Could not retrieve latest version information from "
                                            "the server."
                                         << "~404" << false;
    // The body is one byte over the limit and must be refused with this exact reason.
    QTest::newRow("version document too large")
        << false << "large"
        << "Check for Updates|Could not retrieve latest version information from the server."
        << "The server's answer is larger than " + QString::number(JLJackloomServer::kMaxVersionDocumentBytes)
            + " bytes."
        << false;
    // The body is HTML with no version in it; the report has no reason line.
    QTest::newRow("no version named") << false << "garbage"
                                      << "Check for Updates|The server's answer names no version, so whether a "
                                         "newer one exists is not known."
                                      << "" << false;
}

void TestUpdateWindow::checkAskedFor()
{
    QFETCH(bool, offline);
    QFETCH(QString, document);
    QFETCH(QString, report);
    QFETCH(QString, reason);
    QFETCH(bool, asked);

    UpdateTest::HttpServer server;
    QVERIFY(server.listen());
    server.route("/", UpdateTest::Reply::ok("up"));
    if (document == QLatin1String("404"))
        server.route("/versionViewer.xml", UpdateTest::Reply::notFound());
    else if (document == QLatin1String("garbage"))
        server.route("/versionViewer.xml", UpdateTest::Reply::ok("<html>not a version</html>"));
    else if (document == QLatin1String("large"))
        server.route("/versionViewer.xml", UpdateTest::Reply::large(JLJackloomServer::kMaxVersionDocumentBytes + 1));
    else
        server.route("/versionViewer.xml",
                     UpdateTest::Reply::ok(UpdateTest::versionDocument(
                         document, server.url(QStringLiteral("/files/")).toString(), kInstaller)));
    const QUrl probe = offline ? UpdateTest::closedPortUrl(QStringLiteral("/")) : server.url(QStringLiteral("/"));
    auto context = UpdateTest::makeContext(probe, server.url(QStringLiteral("/versionViewer.xml")), keyFile("ec"));
    // Without the start-up check, the one asked for is the only one.
    QTemporaryDir settings;
    QVERIFY(settings.isValid());
    // With the start-up check switched off, only the triggered check runs.
    context->setViewerSettingsPath(settingsWithStartUpCheck(settings, false));
    Seen seen;
    // Answers no, so the newer-version row downloads nothing.
    auto window = newWindow(context.get(), &seen, /*answerYes=*/false);
    QVERIFY(window->updatesController());
    QVERIFY(!window->updatesController()->isChecking());

    QAction *check = menuAction(*window, "actionCheckForUpdates");
    QVERIFY(check);
    QVERIFY(check->isEnabled());
    // Asked for twice: the same answer again, each time reported.
    for (int round = 0; round < 2; ++round) {
        // Each round starts with empty records, so the second answer is checked on its own.
        seen = Seen();
        check->trigger();
        // Triggering starts the check at once, before any event is processed.
        QVERIFY(window->updatesController()->isChecking());
        QVERIFY(waitForAnswer(*window));
        QVERIFY(seen.errors.isEmpty());
        QCOMPARE(seen.questions, asked ? QStringList {kQuestion} : QStringList());
        if (report.isEmpty()) {
            QVERIFY2(seen.reports.isEmpty(), qPrintable(seen.reports.join(QLatin1Char(';'))));
            continue;
        }
        QCOMPARE(seen.reports.size(), 1);
        const QString shown = seen.reports.first();
        if (reason.isEmpty()) {
            QCOMPARE(shown, report);
            continue;
        }
        // The shown report must be the report, a newline, then exactly one reason line. For
        // example, the too-large row shows "...from the server.\nThe server's answer is larger
        // than N bytes."
        QVERIFY2(shown.startsWith(report + QLatin1Char('\n')), qPrintable(shown));
        const QString last = shown.mid(report.size() + 1);
        // The remainder must be non-empty and a single line.
        QVERIFY2(!last.isEmpty() && !last.contains(QLatin1Char('\n')), qPrintable(shown));
        if (reason.startsWith(QLatin1Char('~')))
            QVERIFY2(last.contains(reason.mid(1), Qt::CaseInsensitive), qPrintable(last));
        else
            QCOMPARE(last, reason);
    }
}

// Without a server configured there is no one to ask, and the user is told.
void TestUpdateWindow::checkAskedForWithoutServer()
{
    // Empty probe and version URLs mean no controller. The menu action must still answer the user.
    auto context = UpdateTest::makeContext(QUrl(), QUrl());
    Seen seen;
    auto window = newWindow(context.get(), &seen);
    QVERIFY(!window->updatesController());
    QAction *check = menuAction(*window, "actionCheckForUpdates");
    QVERIFY(check);
    check->trigger();
    QCOMPARE(seen.reports,
             QStringList {QStringLiteral("Check for Updates|Could not check for updates.\nNo update server is "
                                         "configured.")});
}

// Asked for while the start-up check still waits for the server: that check's
// answer is reported, once, even an empty "up to date".
void TestUpdateWindow::checkAskedForDuringTheStartUpCheck()
{
    UpdateTest::HttpServer server;
    QVERIFY(server.listen());
    server.route("/", UpdateTest::Reply::ok("up"));
    UpdateTest::Reply held = UpdateTest::Reply::ok(UpdateTest::versionDocument(
        QStringLiteral("1.2.0"), server.url(QStringLiteral("/files/")).toString(), kInstaller));
    // holdAfter 0 sends the head and keeps the whole body back until release().
    held.holdAfter = 0;
    server.route("/versionViewer.xml", held);
    auto context = UpdateTest::makeContext(server.url(QStringLiteral("/")),
                                           server.url(QStringLiteral("/versionViewer.xml")), keyFile("ec"));
    Seen seen;
    auto window = newWindow(context.get(), &seen);
    // No settings path is set, so the start-up check runs by default and is under way as the
    // constructor returns.
    QVERIFY(window->updatesController()->isChecking());
    // The document request has arrived, so the trigger below happens in the middle of the check.
    QTRY_VERIFY_WITH_TIMEOUT(server.wasRequested("/versionViewer.xml"), kWait);
    menuAction(*window, "actionCheckForUpdates")->trigger();
    // Sends the held body and closes the connection, letting the start-up check finish.
    server.release();
    QVERIFY(waitForAnswer(*window));
    // A start-up check alone reports nothing when up to date (see reaction). The trigger makes
    // this answer reported, and only once.
    QCOMPARE(seen.reports,
             QStringList {QStringLiteral("Check for Updates|You are using the newest version.\nThis is version "
                                         "1.2.0; the newest offered is 1.2.0.")});
    // A single request for the document shows that the trigger joined the running check instead of
    // starting another.
    QCOMPARE(server.requests().count("/versionViewer.xml"), 1);
}

// The start-up check follows the switch in the viewer's settings: switched
// off, an offline start shows nothing and asks no one.
void TestUpdateWindow::startUpSwitch_data()
{
    QTest::addColumn<QString>("setting"); // "on", "off", or "none" for no settings file
    QTest::addColumn<bool>("checks");

    QTest::newRow("switched off") << "off" << false;
    QTest::newRow("switched on") << "on" << true;
    // Without a settings file the switch counts as on.
    QTest::newRow("no settings: on") << "none" << true;
}

void TestUpdateWindow::startUpSwitch()
{
    QFETCH(QString, setting);
    QFETCH(bool, checks);

    // Both URLs are closed ports, so a check that runs fails quickly with a refused connection.
    auto context = UpdateTest::makeContext(UpdateTest::closedPortUrl(QStringLiteral("/")),
                                           UpdateTest::closedPortUrl(QStringLiteral("/versionViewer.xml")));
    QTemporaryDir settings;
    QVERIFY(settings.isValid());
    // For "none" no settings path is set on the context.
    if (setting != QLatin1String("none"))
        context->setViewerSettingsPath(settingsWithStartUpCheck(settings, setting == QLatin1String("on")));
    Seen seen;
    auto window = newWindow(context.get(), &seen);
    QVERIFY(window->updatesController());
    QAction *atStart = menuAction(*window, "actionCheckUpdatesAtStart");
    QVERIFY(atStart && atStart->isCheckable());
    QCOMPARE(atStart->isChecked(), checks);
    // The check is asked for in the constructor or never.
    QCOMPARE(window->updatesController()->isChecking(), checks);
    if (checks) {
        QVERIFY(waitForAnswer(*window));
        QCOMPARE(seen.reports.size(), 1);
        // Unlike an up-to-date answer, a failed start-up check is reported.
        QVERIFY(seen.reports.first().startsWith(QLatin1String("Check for Updates|Could not check for updates.")));
    } else {
        // Lets any stray answer arrive before checking that nothing was reported.
        QCoreApplication::processEvents();
        QVERIFY(seen.reports.isEmpty());
    }
    QVERIFY(seen.questions.isEmpty());
    QVERIFY(seen.errors.isEmpty());
}

// The switch of the Help menu is kept for the next start.
void TestUpdateWindow::startUpSwitchKept()
{
    auto context = UpdateTest::makeContext(UpdateTest::closedPortUrl(QStringLiteral("/")),
                                           UpdateTest::closedPortUrl(QStringLiteral("/versionViewer.xml")));
    QTemporaryDir settings;
    QVERIFY(settings.isValid());
    // The file does not exist yet, so the switch starts out on.
    const QString path = settings.filePath(QStringLiteral("viewer.ini"));
    context->setViewerSettingsPath(path);
    Seen seen;
    {
        auto first = newWindow(context.get(), &seen);
        QAction *atStart = menuAction(*first, "actionCheckUpdatesAtStart");
        QVERIFY(atStart->isChecked());
        // Lets the start-up check end before the switch is changed.
        QVERIFY(waitForAnswer(*first));
        // Triggering a checkable action toggles it, here from on to off.
        atStart->trigger();
        QVERIFY(!atStart->isChecked());
        // Kept at once, not only when the window closes.
        JLViewerSettings written(path);
        written.load();
        // The default passed is true, so only a false actually written to the file passes.
        QCOMPARE(written.boolean(QStringLiteral("updates/checkAtStart"), true), false);
    }
    // The first window was destroyed at the end of the block; the second reads the file afresh.
    seen = Seen();
    auto second = newWindow(context.get(), &seen);
    QVERIFY(!menuAction(*second, "actionCheckUpdatesAtStart")->isChecked());
    // Switched off, the second window starts no check.
    QVERIFY(!second->updatesController()->isChecking());
    menuAction(*second, "actionCheckUpdatesAtStart")->trigger();
    JLViewerSettings written(path);
    written.load();
    // The default passed is false this time, so the true must have been written.
    QCOMPARE(written.boolean(QStringLiteral("updates/checkAtStart"), false), true);
}

// Creates the application object and runs every private slot of the test class in order.
QTEST_MAIN(TestUpdateWindow)
#include "tst_update_window.moc"
