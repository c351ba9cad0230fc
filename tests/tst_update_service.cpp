// The version service: reading its document, and the background check that
// probes the network, fetches the document and compares versions, against a
// real HTTP server on the loopback address.

#include "tst_update_support.h"

#include "JLJackloomServer.h"
#include "JLJackloomUpdatesController.h"
#include "JLUpdateNetwork.h"

#include <QSignalSpy>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <limits>

using JLJackloomServer::JackloomCurrentVersion;
using UpdateTest::HttpServer;
using UpdateTest::Reply;

namespace {

// Tests append the QNetworkReply error code as a number to this text, so a refused connection
// expects this prefix followed by the integer value of ConnectionRefusedError; the trickling rows
// compare only the prefix.
const QString kProbeLost = QStringLiteral("Could not check for updates. No Internet connection detected. Error ");
// Expected whenever the probe succeeded but the document could not be fetched: a 404, a body over
// the size limit, a silent server past the transfer timeout, a trickle past the check deadline, or
// a refused HTTPS-to-HTTP redirect. A document that arrives but cannot be parsed gives an empty
// message instead.
const QString kNoDocument = QStringLiteral("Could not retrieve latest version information from the server.");
// Long enough for a slow machine; a passing test never waits for it.
constexpr int kAnswerWait = 30000;

// Holds the three resultReady arguments in signal order: whether an update is available, the
// parsed version document, and the message; the defaults stand when no signal arrived.
struct Answer
{
    bool available = false;
    JackloomCurrentVersion version;
    QString message;
};

} // namespace

class TestUpdateService : public QObject
{
    Q_OBJECT

private:
    // Lives for the whole test object, so the folders handed to JLTest::isolateUserFolders stay
    // valid until every test has run and are removed afterwards.
    QTemporaryDir m_home;

    // Runs one check with a fresh controller and returns its answer.
    Answer check(const QUrl &probe, const QUrl &document, bool *answered)
    {
        // The context is declared before the controller, so the controller is destroyed first and
        // never outlives the context it was given.
        auto context = UpdateTest::makeContext(probe, document);
        JLJackloomUpdatesController controller(context.get());
        // The spy is connected before the check is started, so an answer emitted during the emit
        // itself is still recorded.
        QSignalSpy spy(&controller, &JLJackloomUpdatesController::resultReady);
        emit controller.checkForUpdates();
        *answered = spy.wait(kAnswerWait) || !spy.isEmpty();
        Answer answer;
        // Without an answer the fields keep their defaults, and callers must test *answered before
        // trusting them; a signal recorded before wait began also counts, because wait only
        // reports a new emission.
        if (*answered) {
            // Only the first emission is read; each call builds a new controller and spy, so
            // earlier checks cannot leak in.
            const QList<QVariant> arguments = spy.takeFirst();
            answer.available = arguments.at(0).toBool();
            answer.version = arguments.at(1).value<JackloomCurrentVersion>();
            answer.message = arguments.at(2).toString();
        }
        return answer;
    }

private slots:
    // Runs once before any test function, so every test reads and writes inside the temporary
    // folder.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        JLTest::isolateUserFolders(m_home);
    }

    // Runs after every test function and data row, restoring the three timing settings that
    // silentServerTimesOut and tricklingServerIsAbandoned shorten through static setters, so no
    // later test inherits a one-second timeout.
    void cleanup()
    {
        JLUpdateNetwork::setTransferTimeout(JLUpdateNetwork::kDefaultTransferTimeout);
        JLUpdateNetwork::setCheckDeadline(JLUpdateNetwork::kDefaultCheckDeadline);
        JLUpdateNetwork::setMinimumDownloadDeadline(JLUpdateNetwork::kDefaultMinimumDownloadDeadline);
    }

    // Each _data slot adds rows that QTest feeds, one call per row, to the slot of the same name
    // without the suffix.
    void parseVersionDocument_data();
    void parseVersionDocument();
    void parseDecodesDeclaredEncodings();
    void plainFileNames_data();
    void plainFileNames();
    void suggestedFileNames_data();
    void suggestedFileNames();
    void downloadDeadlines_data();
    void downloadDeadlines();
    void answers_data();
    void answers();
    void unreachableNetwork();
    void silentServerTimesOut();
    void tricklingServerIsAbandoned_data();
    void tricklingServerIsAbandoned();
    void closingWhileARequestIsPending();
    void neverRedirectedFromHttpsToHttp();
};

// An empty expected string means the field is absent: the version then compares against the null
// QVersionNumber from fromString(""), and the folder against an empty QUrl.
void TestUpdateService::parseVersionDocument_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("fileName");

    // The three children the reader extracts; later rows append to this document or reuse its
    // shape.
    const QByteArray complete = "<CurrentVersion><LatestVersion>1.3.0</LatestVersion>"
                                "<DownloadUrlWin>https://dl.example/files/</DownloadUrlWin>"
                                "<FilenameWin>JackloomSetup.exe</FilenameWin></CurrentVersion>";
    QTest::newRow("complete") << complete << "1.3.0"
                              << "https://dl.example/files/"
                              << "JackloomSetup.exe";
    QTest::newRow("children in any order, nested anywhere, with comments and text")
        << QByteArray("<?xml version=\"1.0\"?><Service><Other/><Wrap>"
                      "<CurrentVersion>text<!-- note --><FilenameWin>a.exe</FilenameWin><Extra>9.9</Extra>"
                      "<DownloadUrlWin>https://x.example/</DownloadUrlWin><LatestVersion>2.0</LatestVersion>"
                      "</CurrentVersion></Wrap></Service>")
        << "2.0"
        << "https://x.example/"
        << "a.exe";
    QTest::newRow("surrounding blanks are dropped")
        << QByteArray("<CurrentVersion><LatestVersion>\n  1.4.1\n</LatestVersion></CurrentVersion>") << "1.4.1"
        << ""
        << "";
    // The version keeps the segments written in the text, so "1.10" must read as two segments, 1
    // and 10.
    QTest::newRow("two segments stay two")
        << QByteArray("<CurrentVersion><LatestVersion>1.10</LatestVersion></CurrentVersion>") << "1.10"
        << ""
        << "";
    // Element names are matched case-sensitively: the lowercase wrapper is ignored, and inside the
    // real wrapper the lowercase children are ignored too, so every field stays empty.
    QTest::newRow("names in another case are not ours")
        << QByteArray("<currentversion><LatestVersion>1.3.0</LatestVersion></currentversion>"
                      "<CurrentVersion><latestversion>1.3.0</latestversion><FILENAMEWIN>a.exe</FILENAMEWIN>"
                      "</CurrentVersion>")
        << ""
        << ""
        << "";
    // The first CurrentVersion element decides; the second is ignored entirely, including its
    // FilenameWin that the first lacks.
    QTest::newRow("only the first answer counts")
        << QByteArray("<r><CurrentVersion><LatestVersion>1.3.0</LatestVersion></CurrentVersion>"
                      "<CurrentVersion><LatestVersion>9.0.0</LatestVersion><FilenameWin>b.exe</FilenameWin>"
                      "</CurrentVersion></r>")
        << "1.3.0"
        << ""
        << "";
    QTest::newRow("a repeated child: the last wins")
        << QByteArray("<CurrentVersion><LatestVersion>1.3.0</LatestVersion><LatestVersion>1.4.0</LatestVersion>"
                      "</CurrentVersion>")
        << "1.4.0"
        << ""
        << "";
    // An unreadable version empties only that field; the file name from the same element is still
    // kept.
    QTest::newRow("version text without a number") << QByteArray("<CurrentVersion><LatestVersion>latest</LatestVersion>"
                                                                 "<FilenameWin>a.exe</FilenameWin></CurrentVersion>")
                                                   << ""
                                                   << ""
                                                   << "a.exe";
    // A mismatched closing tag rejects the whole document, even though LatestVersion was complete
    // before the error.
    QTest::newRow("malformed") << QByteArray("<CurrentVersion><LatestVersion>1.3.0</CurrentVersion>") << ""
                               << ""
                               << "";
    QTest::newRow("not XML") << QByteArray("<html>Service unavailable") << ""
                             << ""
                             << "";
    QTest::newRow("empty") << QByteArray() << ""
                           << ""
                           << "";
    QTest::newRow("no answer element") << QByteArray("<Jackloom><LatestVersion>1.3.0</LatestVersion></Jackloom>") << ""
                                       << ""
                                       << "";
    // A DTD declaring nested entities rejects the whole document, not only the field that uses the
    // entity.
    QTest::newRow("entity expansion is refused")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
                      "<CurrentVersion><LatestVersion>1.3.0</LatestVersion><FilenameWin>&b;</FilenameWin>"
                      "</CurrentVersion>")
        << ""
        << ""
        << "";
    // A well-formed document followed by a comment of kMaxVersionDocumentBytes bytes is over the
    // limit by the length of the document and the comment marks, and is rejected even though it
    // parses.
    QTest::newRow("larger than any real document")
        << (complete + "<!--" + QByteArray(int(JLJackloomServer::kMaxVersionDocumentBytes), 'x') + "-->") << ""
        << ""
        << "";
}

void TestUpdateService::parseVersionDocument()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, version);
    QFETCH(QString, folder);
    QFETCH(QString, fileName);

    const JackloomCurrentVersion parsed = JLJackloomServer::parseVersionDocument(document);
    QCOMPARE(parsed.latestVersion, QVersionNumber::fromString(version));
    QCOMPARE(parsed.downloadUrl, folder.isEmpty() ? QUrl() : QUrl(folder));
    QCOMPARE(parsed.fileName, fileName);
    if (!folder.isEmpty() && !fileName.isEmpty())
        QCOMPARE(JLJackloomServer::installerUrl(parsed), QUrl(folder + fileName));
}

// The same body is fed as Latin-1 with an encoding declaration, as UTF-16LE with a byte order
// mark, and as UTF-8 with no declaration; each must yield the same file name.
void TestUpdateService::parseDecodesDeclaredEncodings()
{
    // The reader recognises the encoding by itself, as an XML parser does.
    const QString latinName = QStringLiteral("Mise à jour.exe");
    // Holds the euro sign, which Latin-1 cannot encode, so only the UTF-16 and UTF-8 cases use it
    // and the Latin-1 case uses latinName.
    const QString name = QStringLiteral("Mise à jour €.exe");
    const QString body = QStringLiteral("<CurrentVersion><LatestVersion>1.3.0</LatestVersion><FilenameWin>%1"
                                        "</FilenameWin></CurrentVersion>");
    const QByteArray latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + body.arg(latinName).toLatin1();
    QCOMPARE(JLJackloomServer::parseVersionDocument(latin1).fileName, latinName);

    // WriteBom puts a byte order mark in front of the output, which is what lets the reader tell
    // UTF-16 apart here.
    QStringEncoder toUtf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const QByteArray utf16 = toUtf16(QStringLiteral("<?xml version=\"1.0\"?>") + body.arg(name));
    QCOMPARE(JLJackloomServer::parseVersionDocument(utf16).fileName, name);

    // With no declaration and no byte order mark, the bytes are read as UTF-8.
    QCOMPARE(JLJackloomServer::parseVersionDocument(body.arg(name).toUtf8()).fileName, name);
}

// A plain name is a single path component: dots inside it are allowed, but an empty name, ".",
// "..", any slash or backslash, a drive colon and control characters are not.
void TestUpdateService::plainFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");
    QTest::newRow("installer") << "JackloomSetup-1.3.0.exe" << true;
    QTest::newRow("spaces and accents") << "Jackloom Setup é.exe" << true;
    QTest::newRow("dots inside") << "..setup..exe" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("parent") << "../evil" << false;
    QTest::newRow("absolute") << "/tmp/evil" << false;
    QTest::newRow("sub folder") << "sub/evil" << false;
    QTest::newRow("backslash") << "..\\evil.exe" << false;
    QTest::newRow("drive") << "C:evil.exe" << false;
    QTest::newRow("control character") << "evil\n.exe" << false;
}

void TestUpdateService::plainFileNames()
{
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QCOMPARE(JLJackloomServer::isPlainFileName(name), plain);
}

// The suggestion is the last component after any slash, backslash or colon, so "setup.exe:hidden"
// gives "hidden"; the result is empty when that component is empty, ".", "..", or holds a control
// character.
void TestUpdateService::suggestedFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("suggested");
    QTest::newRow("installer") << "JackloomSetup-1.3.0.exe"
                               << "JackloomSetup-1.3.0.exe";
    QTest::newRow("parent") << "../evil.exe"
                            << "evil.exe";
    QTest::newRow("absolute") << "/tmp/evil.exe"
                              << "evil.exe";
    QTest::newRow("windows path") << "C:\\Windows\\evil.exe"
                                  << "evil.exe";
    QTest::newRow("drive") << "C:evil.exe"
                           << "evil.exe";
    QTest::newRow("alternate stream") << "setup.exe:hidden"
                                      << "hidden";
    QTest::newRow("trailing separator") << "evil/"
                                        << "";
    QTest::newRow("ends in the parent") << "sub/.."
                                        << "";
    QTest::newRow("dot") << "."
                         << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("control character") << "a/evil\n.exe"
                                       << "";
}

void TestUpdateService::suggestedFileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, suggested);
    QCOMPARE(JLJackloomServer::suggestedFileName(name), suggested);
}

// Deadlines are in milliseconds. 100 kB/s is 100 bytes per millisecond, so 100,000,000 bytes gives
// 1,000,000 ms, and 60,000,000 bytes lands exactly on the 600,000 ms floor. 2^30 bytes divided by
// 100 is 10,737,418.24, truncated to 10,737,418, while 2^50 bytes would overflow an int and is
// clamped to its maximum.
void TestUpdateService::downloadDeadlines_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("deadline");
    // Ten minutes at least; beyond that, the size at 100 kB/s.
    QTest::newRow("unknown size") << qint64(-1) << 600000;
    QTest::newRow("empty") << qint64(0) << 600000;
    QTest::newRow("small") << qint64(1000) << 600000;
    QTest::newRow("ten minutes' worth") << qint64(60000000) << 600000;
    QTest::newRow("a hundred megabytes") << qint64(100000000) << 1000000;
    QTest::newRow("the largest installer") << (qint64(1) << 30) << 10737418;
    QTest::newRow("more than a timer can count") << (qint64(1) << 50) << std::numeric_limits<int>::max();
}

void TestUpdateService::downloadDeadlines()
{
    QFETCH(qint64, size);
    QFETCH(int, deadline);
    QCOMPARE(JLUpdateNetwork::downloadDeadline(size), deadline);
}

void TestUpdateService::answers_data()
{
    QTest::addColumn<Reply>("probe");
    QTest::addColumn<Reply>("document");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("message");

    const Reply probe = Reply::ok("<html>reachable</html>");
    // Each document row uses the same download folder and file name, so answers can check the
    // installer URL with one fixed value.
    auto document = [](const char *version) {
        return Reply::ok(UpdateTest::versionDocument(QLatin1String(version), QStringLiteral("https://dl.example/"),
                                                     QStringLiteral("JackloomSetup.exe")));
    };
    // The program is 1.2.0.
    QTest::newRow("newer") << probe << document("1.3.0") << true << "1.3.0"
                           << "";
    QTest::newRow("the same") << probe << document("1.2.0") << false << "1.2.0"
                              << "";
    QTest::newRow("older") << probe << document("1.1.9") << false << "1.1.9"
                           << "";
    // Segments compare as numbers, not as text: 10 is greater than 2.
    QTest::newRow("1.10 is newer than 1.2, not older") << probe << document("1.10.0") << true << "1.10.0"
                                                       << "";
    // Trailing zero segments do not make a version newer, yet the reported version keeps the
    // segments it was written with, so "1.2" is expected back as written.
    QTest::newRow("1.2 is the same as 1.2.0") << probe << document("1.2") << false << "1.2"
                                              << "";
    QTest::newRow("1.2.0.0 is the same as 1.2.0") << probe << document("1.2.0.0") << false << "1.2.0.0"
                                                  << "";
    QTest::newRow("1.2.0.1 is newer") << probe << document("1.2.0.1") << true << "1.2.0.1"
                                      << "";
    // A document that arrives but cannot be parsed gives no version and no message, unlike a
    // missing document, which reports kNoDocument.
    QTest::newRow("unreadable document says nothing") << probe << Reply::ok("<CurrentVersion><oops") << false << ""
                                                      << "";
    // The same document with sendLength cleared; it must still be read in full and give version
    // 1.3.0.
    Reply chunked = document("1.3.0");
    chunked.sendLength = false;
    QTest::newRow("document without a length") << probe << chunked << true << "1.3.0"
                                               << "";
    QTest::newRow("document missing") << probe << Reply::notFound() << false << "" << kNoDocument;
    // A body of twice the size limit is cut off and reported as a failed fetch, not treated as an
    // unreadable document.
    QTest::newRow("endless document is cut off")
        << probe << Reply::ok(QByteArray(int(JLJackloomServer::kMaxVersionDocumentBytes) * 2, ' ')) << false << ""
        << kNoDocument;
    // Only whether the probe succeeds counts: its page is never read.
    QTest::newRow("probe page far over the document limit")
        << Reply::ok(QByteArray(int(JLJackloomServer::kMaxVersionDocumentBytes) * 4, 'x')) << document("1.3.0") << true
        << "1.3.0"
        << "";
    // A 404 on the probe counts as no connection, and its message ends with the numeric code of
    // ContentNotFoundError.
    QTest::newRow("probe answered with an error")
        << Reply::notFound() << document("1.3.0") << false << ""
        << kProbeLost + QString::number(int(QNetworkReply::ContentNotFoundError));
}

void TestUpdateService::answers()
{
    QFETCH(Reply, probe);
    QFETCH(Reply, document);
    QFETCH(bool, available);
    QFETCH(QString, version);
    QFETCH(QString, message);

    HttpServer server;
    QVERIFY(server.listen());
    // The probe's reply varies by row; the document sits one redirect away, so every row also
    // crosses a plain HTTP redirect.
    server.route("/", probe);
    // Reached through a redirect, which plain HTTP may follow.
    server.route("/versionViewer.xml", Reply::redirect(server.url(QStringLiteral("/v2/versionViewer.xml"))));
    server.route("/v2/versionViewer.xml", document);

    bool answered = false;
    const Answer answer =
        check(server.url(QStringLiteral("/")), server.url(QStringLiteral("/versionViewer.xml")), &answered);
    QVERIFY(answered);
    QCOMPARE(answer.available, available);
    QCOMPARE(answer.message, message);
    QCOMPARE(answer.version.latestVersion, QVersionNumber::fromString(version));
    // The installer URL is checked only when a version was parsed, since failed rows carry an
    // empty document.
    if (!version.isEmpty())
        QCOMPARE(JLJackloomServer::installerUrl(answer.version),
                 QUrl(QStringLiteral("https://dl.example/JackloomSetup.exe")));
    // The document is asked for only once the probe succeeded.
    QCOMPARE(server.wasRequested("/versionViewer.xml"), !message.startsWith(kProbeLost));
}

// The probe targets a port with nothing listening, so the connection is refused; the separate
// document server must then receive no request at all.
void TestUpdateService::unreachableNetwork()
{
    HttpServer service;
    QVERIFY(service.listen());
    bool answered = false;
    const Answer answer = check(UpdateTest::closedPortUrl(QStringLiteral("/")),
                                service.url(QStringLiteral("/versionViewer.xml")), &answered);
    QVERIFY(answered);
    QVERIFY(!answer.available);
    QCOMPARE(answer.message, kProbeLost + QString::number(int(QNetworkReply::ConnectionRefusedError)));
    QVERIFY(service.requests().isEmpty());
}

// With the transfer timeout at one second, a document route that never answers must end in
// kNoDocument well within kAnswerWait; cleanup restores the default afterwards.
void TestUpdateService::silentServerTimesOut()
{
    JLUpdateNetwork::setTransferTimeout(1000);
    HttpServer server;
    QVERIFY(server.listen());
    server.route("/", Reply::ok("up"));
    server.route("/versionViewer.xml", Reply::never());

    auto context =
        UpdateTest::makeContext(server.url(QStringLiteral("/")), server.url(QStringLiteral("/versionViewer.xml")));
    // The controller is held in a unique_ptr so the test can destroy it while the spy and the
    // thread pointer are still in scope.
    auto controller = std::make_unique<JLJackloomUpdatesController>(context.get());
    QSignalSpy spy(controller.get(), &JLJackloomUpdatesController::resultReady);
    emit controller->checkForUpdates();
    QVERIFY(spy.wait(kAnswerWait));
    QVERIFY(!spy.first().at(0).toBool());
    QCOMPARE(spy.first().at(2).toString(), kNoDocument);

    // The thread ends with the controller.
    QPointer<QThread> thread = controller->workerThread();
    QVERIFY(thread->isRunning());
    // A null QPointer shows the worker thread object was deleted during the reset itself, with no
    // event loop turn needed.
    controller.reset();
    QVERIFY(thread.isNull());
}

// An answer that arrives a byte now and then never lets the inactivity
// timeout fire; the check as a whole still ends by its deadline, with the
// message of the request it was waiting for.
void TestUpdateService::tricklingServerIsAbandoned_data()
{
    QTest::addColumn<Reply>("probe");
    QTest::addColumn<Reply>("document");
    QTest::addColumn<QString>("message"); // a prefix when it ends in a blank

    const Reply up = Reply::ok("up");
    // Rows differ in what trickles: the document's body, the document's head (second argument
    // true), or the probe's head.
    QTest::newRow("version document") << up << Reply::trickle(100) << kNoDocument;
    QTest::newRow("version document's head") << up << Reply::trickle(100, true) << kNoDocument;
    QTest::newRow("probe's head") << Reply::trickle(100, true) << up << kProbeLost;
}

void TestUpdateService::tricklingServerIsAbandoned()
{
    QFETCH(Reply, probe);
    QFETCH(Reply, document);
    QFETCH(QString, message);
    // Both limits are shortened so each row ends in about a second and a half rather than at the
    // defaults; cleanup restores them.
    JLUpdateNetwork::setTransferTimeout(1000);
    JLUpdateNetwork::setCheckDeadline(1500);
    HttpServer server;
    QVERIFY(server.listen());
    server.route("/", probe);
    server.route("/versionViewer.xml", document);

    bool answered = false;
    const Answer answer =
        check(server.url(QStringLiteral("/")), server.url(QStringLiteral("/versionViewer.xml")), &answered);
    QVERIFY(answered);
    QVERIFY(!answer.available);
    // Only the probe row ends in a blank; its message is compared as a prefix because the row does
    // not fix which error number follows.
    if (message.endsWith(QLatin1Char(' ')))
        QVERIFY2(answer.message.startsWith(message), qPrintable(answer.message));
    else
        QCOMPARE(answer.message, message);
}

void TestUpdateService::closingWhileARequestIsPending()
{
    // The probe is never answered, and its timeout is far away: destroying
    // the controller must not wait for it.
    HttpServer server;
    QVERIFY(server.listen());
    server.route("/", Reply::never());
    auto context =
        UpdateTest::makeContext(server.url(QStringLiteral("/")), server.url(QStringLiteral("/versionViewer.xml")));
    auto controller = std::make_unique<JLJackloomUpdatesController>(context.get());
    QSignalSpy spy(controller.get(), &JLJackloomUpdatesController::resultReady);
    emit controller->checkForUpdates();
    // Waits until the probe has reached the server, so the controller is destroyed with a request
    // in flight rather than before one was sent.
    QTRY_VERIFY_WITH_TIMEOUT(server.wasRequested("/"), kAnswerWait);

    QPointer<QThread> thread = controller->workerThread();
    controller.reset();
    // The thread is gone right after the reset, although the never-answered probe's timeout has
    // not come.
    QVERIFY(thread.isNull());
    // Delivers any queued signal left from the teardown; the spy must still be empty, so no answer
    // arrives after destruction.
    QCoreApplication::processEvents();
    QVERIFY(spy.isEmpty());
}

void TestUpdateService::neverRedirectedFromHttpsToHttp()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The TLS configuration is built in the temporary folder; a null result skips the test instead
    // of failing it.
    const QSslConfiguration tls = UpdateTest::makeTrustedTlsConfiguration(dir.path());
    if (tls.isNull())
        QSKIP("no TLS test server: the openssl command or TLS support is missing");

    HttpServer plain;
    QVERIFY(plain.listen());
    // The plain server offers a newer version and an http download URL, so following the redirect
    // here would turn the answer into an available update.
    plain.route("/versionViewer.xml",
                Reply::ok(UpdateTest::versionDocument(QStringLiteral("9.0.0"), QStringLiteral("http://evil.example/"),
                                                      QStringLiteral("evil.exe"))));
    HttpServer secure(&tls);
    QVERIFY(secure.listen());
    secure.route("/", Reply::ok("up"));
    secure.route("/versionViewer.xml", Reply::redirect(plain.url(QStringLiteral("/versionViewer.xml"))));
    // A redirect that stays on the secure server, used first to show HTTPS-to-HTTPS redirects are
    // followed.
    secure.route("/moved.xml", Reply::redirect(secure.url(QStringLiteral("/real.xml"))));
    secure.route("/real.xml",
                 Reply::ok(UpdateTest::versionDocument(QStringLiteral("1.3.0"), QStringLiteral("https://dl.example/"),
                                                       QStringLiteral("JackloomSetup.exe"))));

    // HTTPS to HTTPS is followed, which also proves the test server works.
    bool answered = false;
    Answer answer = check(secure.url(QStringLiteral("/")), secure.url(QStringLiteral("/moved.xml")), &answered);
    QVERIFY(answered);
    QCOMPARE(answer.message, QString());
    QVERIFY(answer.available);

    // Reuses answered and answer; check overwrites both.
    answer = check(secure.url(QStringLiteral("/")), secure.url(QStringLiteral("/versionViewer.xml")), &answered);
    QVERIFY(answered);
    QVERIFY(!answer.available);
    QCOMPARE(answer.message, kNoDocument);
    // The plain server never saw the request, so the redirect was refused before any connection
    // was made to it.
    QVERIFY(!plain.wasRequested("/versionViewer.xml"));
}

// Generates main, which runs the private slots in declaration order, with initTestCase first and
// cleanup after each.
QTEST_MAIN(TestUpdateService)
#include "tst_update_service.moc"
