// The installer download dialog against a real HTTP server on the loopback
// address: its form and size texts, complete and failed downloads, cancel,
// untrusted file names and addresses, and what it leaves on disk.

#include "tst_update_support.h"

#include "DialogJackloomDownload.h"
#include "JLJackloomServer.h"
#include "JLProcessTestSupport.h"
#include "JLUpdateNetwork.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

using JLJackloomServer::JackloomCurrentVersion;
using UpdateTest::HttpServer;
using UpdateTest::Reply;

namespace {

// Upper bound in milliseconds for every wait on the dialog or the server, so a hung run fails the
// test instead of blocking it.
constexpr int kWait = 30000;
// Set in the child that makes the large download under a memory limit.
const char kLargeDownloadChild[] = "JL_TEST_LARGE_DOWNLOAD_CHILD";
// Far more than the memory the child may take on top of what it already
// has: held in memory rather than streamed to disk, it cannot fit.
constexpr qint64 kLargeDownloadBytes = qint64(512) << 20;
// 192 MiB (201,326,592 bytes) allowed above what the child already has mapped, against a 512 MiB
// (536,870,912 byte) body: a dialog that kept the body in memory would run out of address space
// long before the end.
constexpr qint64 kLargeDownloadHeadroom = qint64(192) << 20;
// Default installer name, used for the server route, the version's file name and the expected path
// on disk; its version matches versionAt's 1.3.0, which the status label repeats as "Downloading
// Jackloom v1.3.0...".
const QString kInstaller = QStringLiteral("JackloomSetup-1.3.0.exe");

// Builds the record the dialog downloads from. The tests pass a folder address ending in '/' and
// route folder plus fileName on the server, so they expect the installer at that joined address
// and its signature at the same address plus ".sig".
JackloomCurrentVersion versionAt(const QUrl &folder, const QString &fileName)
{
    JackloomCurrentVersion version;
    version.latestVersion = QVersionNumber(1, 3, 0);
    version.downloadUrl = folder;
    version.fileName = fileName;
    return version;
}

// Reads a label by object name and returns a "<missing name>" text when there is none, so a
// renamed or absent label shows up as a readable mismatch in QCOMPARE instead of a null
// dereference.
QString text(const QWidget &dialog, const char *name)
{
    const auto *label = dialog.findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

// One dialog run: the dialog, what it reported, and how it ended.
struct Run
{
    // Owned here, so the dialog and its reporter live exactly as long as the run.
    std::unique_ptr<DialogJackloomDownload> dialog;
    // Each entry is "title|message", which lets a test compare the whole text or only the title
    // and a prefix.
    QStringList messages;
    // Spy on QDialog::finished; the first argument of its first emission is the dialog's result
    // code.
    std::unique_ptr<QSignalSpy> finished;

    // Returns -1 while the dialog has not finished, a value distinct from Rejected (0) and
    // Accepted (1), so a run that never ended cannot pass as either.
    int result() const { return finished->isEmpty() ? -1 : finished->first().at(0).toInt(); }
    // The spy is checked before waiting because the dialog may already have finished (for example
    // on an early refusal), and wait() would then sit out the whole timeout for a second emission.
    bool waitUntilFinished() { return !finished->isEmpty() || finished->wait(kWait); }
};

} // namespace

// Each test slot gets a fresh loopback server and application context from init(), while the
// isolated home folder lasts the whole run; cleanup() puts back the process-wide network limits
// that single tests lower.
class TestUpdateDownload : public QObject
{
    Q_OBJECT

private:
    // Home for the whole test case; the user folders, the downloads folder included, are pointed
    // inside it so no test touches the real ones.
    QTemporaryDir m_home;
    std::unique_ptr<HttpServer> m_server;
    std::unique_ptr<JLApplicationContext> m_context;

    QString downloadsFolder() const { return m_context->downloadsFolder(); }
    // Path the installer is expected at by default, or, with a name, any file beside it in the
    // downloads folder.
    QString target(const QString &name = kInstaller) const { return downloadsFolder() + QLatin1Char('/') + name; }

    // Creates and shows a dialog for the given version, with this test's context unless one is
    // passed. The reporter and the spy are installed before show() so nothing the dialog reports
    // or emits from then on is missed.
    std::unique_ptr<Run> start(const JackloomCurrentVersion &version, const JLApplicationContext *context = nullptr)
    {
        auto run = std::make_unique<Run>();
        run->dialog = std::make_unique<DialogJackloomDownload>(context ? context : m_context.get(), version);
        // The Run lives on the heap, so its address stays the same when the unique_ptr is
        // returned; the lambda is owned by the dialog, which the Run owns, so raw stays valid for
        // every call.
        Run *raw = run.get();
        run->dialog->setMessageReporter([raw](QWidget *parent, const QString &title, const QString &message) {
            // Every message must be parented to this dialog; on a mismatch QCOMPARE records the
            // failure and returns from the lambda, so that message is not collected.
            QCOMPARE(parent, raw->dialog.get());
            raw->messages << title + QLatin1Char('|') + message;
        });
        run->finished = std::make_unique<QSignalSpy>(run->dialog.get(), &QDialog::finished);
        run->dialog->show();
        return run;
    }

    // Shorthand for the usual case: the installer named fileName in the server's "/files/" folder.
    std::unique_ptr<Run> start(const QString &fileName = kInstaller)
    {
        return start(versionAt(m_server->url(QStringLiteral("/files/")), fileName));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        JLTest::isolateUserFolders(m_home);
        // Where the user's downloads folder is when the desktop names none.
        QVERIFY(QDir().mkpath(m_home.filePath(QStringLiteral("home/Downloads"))));
    }

    // A new server per test keeps routes and recorded requests from leaking between tests; "/"
    // answers the connection probe that the dialog makes before downloading.
    void init()
    {
        m_server = std::make_unique<HttpServer>();
        QVERIFY(m_server->listen());
        m_server->route("/", Reply::ok("<html>up</html>"));
        // The context probes the server root, so each test decides through the "/" route whether a
        // connection is found.
        m_context = UpdateTest::makeContext(m_server->url(QStringLiteral("/")),
                                            m_server->url(QStringLiteral("/versionViewer.xml")));
        // Files left by an earlier test are removed so the checks for an empty downloads folder,
        // and for the exact names in it, hold.
        QVERIFY(!downloadsFolder().isEmpty());
        QDir folder(downloadsFolder());
        for (const QString &name : folder.entryList(QDir::Files))
            QVERIFY(folder.remove(name));
    }

    // The transfer timeout and download deadline setters are process-wide, so a value lowered in
    // one test would otherwise carry into every later one.
    void cleanup()
    {
        JLUpdateNetwork::setTransferTimeout(JLUpdateNetwork::kDefaultTransferTimeout);
        JLUpdateNetwork::setMinimumDownloadDeadline(JLUpdateNetwork::kDefaultMinimumDownloadDeadline);
        m_server.reset();
    }

    void formatSize_data();
    void formatSize();
    void numberedFileName_data();
    void numberedFileName();
    void form();
    void downloads_data();
    void downloads();
    void progressWithoutLength();
    void unannouncedInstallerOverTheBound();
    void existingFilesAreKept_data();
    void existingFilesAreKept();
    void tricklingServerIsAbandoned_data();
    void tricklingServerIsAbandoned();
    void probeFails();
    void largeProbePageIsAConnection();
    void cancelDuringProbe();
    void cancelDuringDownload();
    void largeDownloadStreamsToDisk();
    void untrustedFileNames_data();
    void untrustedFileNames();
    void pathsInFileNamesAreDropped_data();
    void pathsInFileNamesAreDropped();
    void untrustedAddress();
    void noDownloadsFolder_data();
    void noDownloadsFolder();
    void neverRedirectedFromHttpsToHttp();
};

// Worked cases: 1536 / 1024 = 1.5 gives "1.50 KB"; 1048575 / 1024 = 1023.999 stays in KB and
// prints rounded as "1024.00 KB"; 2^50 is 1024 TB because terabytes are the largest unit; -1, the
// unknown length, is printed as bytes without any special text.
void TestUpdateDownload::formatSize_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << qint64(0) << "0.00 bytes";
    QTest::newRow("just below a kilobyte") << qint64(1023) << "1023.00 bytes";
    QTest::newRow("a kilobyte") << qint64(1024) << "1.00 KB";
    QTest::newRow("a kilobyte and a half") << qint64(1536) << "1.50 KB";
    // Below 1024 KB before rounding, so not yet megabytes.
    QTest::newRow("one byte short of a megabyte") << qint64(1048575) << "1024.00 KB";
    QTest::newRow("five megabytes") << qint64(5242880) << "5.00 MB";
    QTest::newRow("a gigabyte") << (qint64(1) << 30) << "1.00 GB";
    QTest::newRow("no unit beyond terabytes") << (qint64(1) << 50) << "1024.00 TB";
    QTest::newRow("unknown length") << qint64(-1) << "-1.00 bytes";
}

void TestUpdateDownload::formatSize()
{
    QFETCH(qint64, size);
    QFETCH(QString, text);
    QCOMPARE(DialogJackloomDownload::formatSize(size), text);
}

// The number goes before the last extension only; 1 leaves the name unchanged, and a name that is
// all extension, such as ".exe", gets the number at its end.
void TestUpdateDownload::numberedFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("numbered");
    QTest::newRow("first is the name itself") << kInstaller << 1 << kInstaller;
    QTest::newRow("before the extension") << kInstaller << 2 << "JackloomSetup-1.3.0 (2).exe";
    QTest::newRow("only the last extension") << "setup.tar.gz" << 12 << "setup.tar (12).gz";
    QTest::newRow("no extension") << "setup" << 3 << "setup (3)";
    QTest::newRow("all extension") << ".exe" << 2 << ".exe (2)";
}

void TestUpdateDownload::numberedFileName()
{
    QFETCH(QString, name);
    QFETCH(int, number);
    QFETCH(QString, numbered);
    QCOMPARE(DialogJackloomDownload::numberedFileName(name, number), numbered);
}

// The probe never answers, so the dialog stays in its first phase and the texts checked here are
// its starting ones and cannot change under the test.
void TestUpdateDownload::form()
{
    m_server->route("/", Reply::never());
    auto run = start();
    const DialogJackloomDownload &dialog = *run->dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("DialogJackloomDownload"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Jackloom - Downloading Templates"));
    QCOMPARE(dialog.size(), QSize(400, 220));
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(text(dialog, "label"), QStringLiteral("Please wait while downloading installer..."));
    QCOMPARE(text(dialog, "labelWaiting"), QString());
    QCOMPARE(text(dialog, "labelStatus"), QStringLiteral("Checking internet connection..."));
    QCOMPARE(text(dialog, "labelStatusDownloadProgress"), QStringLiteral("..."));
    const auto *phase = dialog.findChild<QProgressBar *>(QStringLiteral("progressBar"));
    QVERIFY(phase);
    // Three phases in all, starting at the first; progressWithoutLength expects 3 while the
    // installer is downloading.
    QCOMPARE(phase->maximum(), 3);
    QCOMPARE(phase->value(), 1);
    QVERIFY(!phase->isTextVisible());
    const auto *progress = dialog.findChild<QProgressBar *>(QStringLiteral("progressBarDownloadProgress"));
    QVERIFY(progress);
    QCOMPARE(progress->maximum(), 100);
    QCOMPARE(progress->value(), 0);
    const auto *cancel = dialog.findChild<QPushButton *>(QStringLiteral("pushButtonCancel"));
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    QVERIFY(!cancel->autoDefault());
}

// A message containing "%1" gets the installer's full address; one ending in "|" is only a prefix,
// for texts the transport words itself.
void TestUpdateDownload::downloads_data()
{
    QTest::addColumn<Reply>("installer");
    QTest::addColumn<Reply>("signature");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("progressText");
    QTest::addColumn<bool>("signatureKept");

    // 300 KiB of body, so the finished progress text reads "300.00 KB / 300.00 KB".
    const QByteArray bytes = UpdateTest::installerBytes(300 * 1024);
    const Reply signature = Reply::ok("signature bytes");
    QTest::newRow("complete") << Reply::ok(bytes) << signature << true << ""
                              << "300.00 KB / 300.00 KB" << true;
    // The authenticity check refuses it later and says why.
    QTest::newRow("no signature on the server") << Reply::ok(bytes) << Reply::notFound() << true << ""
                                                << "" << false;
    QTest::newRow("installer missing") << Reply::notFound() << signature << false
                                       << QStringLiteral(
                                              "Download Error|Error transferring %1 - server replied: Not Found")
                                       << "" << false;
    // The reply announces one byte more than kMaxInstallerBytes but stops after 1000 bytes and
    // holds the connection, so only a refusal based on the announced length can end this run with
    // the size message instead of a timeout.
    Reply huge = Reply::ok(bytes);
    huge.announcedLength = DialogJackloomDownload::kMaxInstallerBytes + 1;
    huge.holdAfter = 1000;
    QTest::newRow("larger than any installer")
        << huge << signature << false << "Download Error|The installer is larger than 1.00 GB."
        << "" << false;
    // With the one-second transfer timeout set in downloads(), the transport gives up and the
    // dialog reports its error text.
    QTest::newRow("server never answers") << Reply::never() << signature << false << "Download Error|"
                                          << "" << false;
}

void TestUpdateDownload::downloads()
{
    QFETCH(Reply, installer);
    QFETCH(Reply, signature);
    QFETCH(bool, accepted);
    QFETCH(QString, message);
    QFETCH(QString, progressText);
    QFETCH(bool, signatureKept);

    // One second instead of the default, so the "server never answers" row ends quickly.
    JLUpdateNetwork::setTransferTimeout(1000);
    m_server->route("/files/" + kInstaller.toUtf8(), installer);
    m_server->route("/files/" + kInstaller.toUtf8() + ".sig", signature);
    auto run = start();
    QVERIFY(run->waitUntilFinished());

    QCOMPARE(run->result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
    // The error names the exact address asked for, which depends on the port the server got.
    const QString expected = message.contains(QLatin1String("%1"))
        ? message.arg(m_server->url(QStringLiteral("/files/") + kInstaller).toString())
        : message;
    if (expected.endsWith(QLatin1Char('|'))) {
        // The transport's own words for a timeout are not ours to fix.
        QCOMPARE(run->messages.size(), 1);
        QVERIFY2(run->messages.first().startsWith(expected), qPrintable(run->messages.first()));
    } else {
        QCOMPARE(run->messages, expected.isEmpty() ? QStringList() : QStringList {expected});
    }
    // The installer stays on disk only when the dialog accepts, and the signature only when it was
    // served and the installer was kept.
    QCOMPARE(QFileInfo::exists(target()), accepted);
    QCOMPARE(QFileInfo::exists(target() + QStringLiteral(".sig")), signatureKept);
    if (accepted) {
        QVERIFY(run->dialog->file());
        QCOMPARE(run->dialog->file()->fileName(), target());
        // A finished download hands back its file closed, with the whole body written.
        QVERIFY(!run->dialog->file()->isOpen());
        QFile file(target());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), installer.body);
        const auto *progress = run->dialog->findChild<QProgressBar *>(QStringLiteral("progressBarDownloadProgress"));
        QCOMPARE(progress->value(), progress->maximum());
        QCOMPARE(text(*run->dialog, "labelStatus"), QStringLiteral("Downloading Jackloom v1.3.0..."));
        if (!progressText.isEmpty())
            QCOMPARE(text(*run->dialog, "labelStatusDownloadProgress"), progressText);
    } else {
        QVERIFY(!run->dialog->file());
    }
    if (signatureKept) {
        QFile file(target() + QStringLiteral(".sig"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), signature.body);
    }
}

// The server sends 2048 bytes without a length and then holds; each poll of the condition releases
// 100 more bytes, so data keeps arriving until the throttled progress text appears.
void TestUpdateDownload::progressWithoutLength()
{
    Reply installer = Reply::ok(UpdateTest::installerBytes(256 * 1024));
    installer.sendLength = false;
    installer.holdAfter = 2048;
    m_server->route("/files/" + kInstaller.toUtf8(), installer);
    m_server->route("/files/" + kInstaller.toUtf8() + ".sig", Reply::ok("sig"));
    auto run = start();

    // The total stays unknown while the body streams in. Progress is
    // reported at most every tenth of a second, so the server goes on
    // sending small pieces until the dialog shows some.
    QTRY_VERIFY_WITH_TIMEOUT(
        (m_server->sendMore(100),
         text(*run->dialog, "labelStatusDownloadProgress").endsWith(QLatin1String(" / -1.00 bytes"))),
        kWait);
    // At least 2048 bytes have arrived, which formatSize shows in KB, and the unknown total shows
    // as -1.00 bytes.
    const QString progress = text(*run->dialog, "labelStatusDownloadProgress");
    QVERIFY2(progress.endsWith(QLatin1String(" KB / -1.00 bytes")), qPrintable(progress));
    // 3 is the last phase, the one the installer download is in.
    QCOMPARE(run->dialog->findChild<QProgressBar *>(QStringLiteral("progressBar"))->value(), 3);
    // Sends the rest of the body, so the download can complete and be compared whole.
    m_server->release();
    QVERIFY(run->waitUntilFinished());
    QCOMPARE(run->result(), int(QDialog::Accepted));
    QVERIFY(run->messages.isEmpty());
    QFile file(target());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), installer.body);
}

// A server that sends no length is cut off once everything it sent adds up
// to more than the bound, though no single piece is that large: while it
// is still sending, not once the whole has reached the disk. Nothing of it
// is left in the downloads folder.
void TestUpdateDownload::unannouncedInstallerOverTheBound()
{
    constexpr qint64 bound = 300 * 1024;
    // No single piece read can pass the bound, so only a running total over the pieces can trip
    // it.
    static_assert(DialogJackloomDownload::kReadBufferBytes < bound, "every piece fits under the bound");
    // A download still waiting for the rest gives up after this instead.
    JLUpdateNetwork::setTransferTimeout(3000);
    Reply installer = Reply::ok(UpdateTest::installerBytes(3 * bound));
    installer.sendLength = false;
    // Two bounds are sent before the server holds: a dialog that only checked the total at the end
    // would wait for the transfer timeout and report that instead of the size message.
    installer.holdAfter = 2 * bound;
    m_server->route("/files/" + kInstaller.toUtf8(), installer);
    m_server->route("/files/" + kInstaller.toUtf8() + ".sig", Reply::ok("sig"));
    auto run = start();
    // Safe to lower after start(): no event loop has run since show(), so no byte of the installer
    // can have been read yet.
    run->dialog->setMaxInstallerBytes(bound);
    QVERIFY(run->waitUntilFinished());
    QCOMPARE(run->result(), int(QDialog::Rejected));
    QCOMPARE(run->messages, QStringList {QStringLiteral("Download Error|The installer is larger than 300.00 KB.")});
    QVERIFY(!run->dialog->file());
    // Hidden files are listed too, so no partial file under a hidden name can stay behind.
    QCOMPARE(QDir(downloadsFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Files already in the downloads folder are the user's, or an earlier run's:
// the new installer gets a name of its own beside them, and they stay as they
// were whether the download succeeds or not.
void TestUpdateDownload::existingFilesAreKept_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<Reply>("installer");
    QTest::addColumn<Reply>("signature");
    QTest::addColumn<QString>("savedAs"); // empty: nothing new is left

    // Names the numbering gives for the second and third tries, in the pattern numberedFileName
    // checks.
    const QString second = QStringLiteral("JackloomSetup-1.3.0 (2).exe");
    const QString third = QStringLiteral("JackloomSetup-1.3.0 (3).exe");
    const Reply installer = Reply::ok("new installer");
    const Reply signature = Reply::ok("new signature");
    // Either name of the pair being taken moves both to the next number, so an installer and its
    // signature always share a base name.
    QTest::newRow("installer of that name") << QStringList {kInstaller} << installer << signature << second;
    // An old signature must never stand in for the new installer's.
    QTest::newRow("signature of that name") << QStringList {kInstaller + ".sig"} << installer << signature << second;
    QTest::newRow("no signature on the server, old one beside")
        << QStringList {kInstaller, kInstaller + ".sig"} << installer << Reply::notFound() << second;
    // The installer name and the second signature name are taken, so the first number free for
    // both is 3.
    QTest::newRow("first two names taken")
        << QStringList {kInstaller, second + ".sig"} << installer << signature << third;
    QTest::newRow("download fails") << QStringList {kInstaller, kInstaller + ".sig"} << Reply::notFound() << signature
                                    << "";
}

void TestUpdateDownload::existingFilesAreKept()
{
    QFETCH(QStringList, existing);
    QFETCH(Reply, installer);
    QFETCH(Reply, signature);
    QFETCH(QString, savedAs);

    // Each existing file gets content naming it, so any overwrite, even by another of these files,
    // shows in the comparison below.
    QHash<QString, QByteArray> before;
    for (const QString &name : existing) {
        const QByteArray content = "the user's own " + name.toUtf8();
        QFile old(target(name));
        QVERIFY(old.open(QIODevice::WriteOnly));
        QCOMPARE(old.write(content), content.size());
        before.insert(name, content);
    }
    m_server->route("/files/" + kInstaller.toUtf8(), installer);
    m_server->route("/files/" + kInstaller.toUtf8() + ".sig", signature);
    auto run = start();
    QVERIFY(run->waitUntilFinished());
    QCOMPARE(run->result(), savedAs.isEmpty() ? int(QDialog::Rejected) : int(QDialog::Accepted));

    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        QFile old(target(it.key()));
        QVERIFY2(old.open(QIODevice::ReadOnly), qPrintable(it.key()));
        QCOMPARE(old.readAll(), it.value());
    }
    QStringList expected = existing;
    if (!savedAs.isEmpty()) {
        QCOMPARE(run->dialog->file()->fileName(), target(savedAs));
        QFile file(target(savedAs));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), installer.body);
        expected << savedAs;
        // Status 200 marks the rows where the server serves a signature; otherwise the dialog must
        // name no signature file at all.
        if (signature.status == 200) {
            QCOMPARE(run->dialog->signatureFileName(), target(savedAs + ".sig"));
            QFile sig(target(savedAs + ".sig"));
            QVERIFY(sig.open(QIODevice::ReadOnly));
            QCOMPARE(sig.readAll(), signature.body);
            expected << savedAs + ".sig";
        } else {
            QCOMPARE(run->dialog->signatureFileName(), QString());
        }
    }
    // The folder must hold exactly the old files plus the new pair: nothing else, hidden or system
    // files included.
    QStringList found = QDir(downloadsFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    found.sort();
    expected.sort();
    QCOMPARE(found, expected);
}

// A server that sends a byte now and then never lets the inactivity timeout
// fire; the whole download still ends by its deadline, and what it had
// written is gone.
void TestUpdateDownload::tricklingServerIsAbandoned_data()
{
    QTest::addColumn<Reply>("probe");
    QTest::addColumn<Reply>("installer");
    QTest::addColumn<Reply>("signature");
    // An empty savedAs-like convention does not apply here: every row ends rejected, and only the
    // message differs.
    QTest::addColumn<QString>("message"); // a prefix when it ends in "|"

    const Reply up = Reply::ok("up");
    const Reply trickle = Reply::trickle(100);
    const QString late = QStringLiteral("Download Error|The download did not finish in time.");
    // With no length, the dialog falls back to its minimum deadline.
    QTest::newRow("installer without a length") << up << trickle << Reply::ok("signature") << late;
    Reply small = trickle;
    small.sendLength = true;
    // Also ends by the minimum deadline, since a small announced length does not earn more time
    // than that.
    small.announcedLength = 1000; // far less time at the slowest rate than the minimum
    QTest::newRow("installer with a small length") << up << small << Reply::ok("signature") << late;
    // Bytes of the head do not count as progress to the transport, whose
    // inactivity timeout may come first, in its own words.
    QTest::newRow("installer's head") << up << Reply::trickle(100, true) << Reply::ok("signature") << "Download Error|";
    // The installer arrives whole, but a trickling signature still ends the run, and the installer
    // already written must go too.
    QTest::newRow("signature") << up << Reply::ok(UpdateTest::installerBytes(4096)) << trickle << late;
    // Still waiting for the probe: as good as no connection.
    QTest::newRow("probe's head") << Reply::trickle(100, true) << Reply::ok("installer") << Reply::ok("signature")
                                  << "Error|No Internet connection detected.";
}

void TestUpdateDownload::tricklingServerIsAbandoned()
{
    QFETCH(Reply, probe);
    QFETCH(Reply, installer);
    QFETCH(Reply, signature);
    QFETCH(QString, message);
    // One second of inactivity is never reached by the trickle, so only the 1.5 second deadline
    // can end the rows that expect the late message.
    JLUpdateNetwork::setTransferTimeout(1000);
    JLUpdateNetwork::setMinimumDownloadDeadline(1500);
    m_server->route("/", probe);
    m_server->route("/files/" + kInstaller.toUtf8(), installer);
    m_server->route("/files/" + kInstaller.toUtf8() + ".sig", signature);
    auto run = start();
    QVERIFY(run->waitUntilFinished());
    QCOMPARE(run->result(), int(QDialog::Rejected));
    if (message.endsWith(QLatin1Char('|'))) {
        QCOMPARE(run->messages.size(), 1);
        QVERIFY2(run->messages.first().startsWith(message), qPrintable(run->messages.first()));
    } else {
        QCOMPARE(run->messages, QStringList {message});
    }
    QVERIFY(!run->dialog->file());
    QCOMPARE(run->dialog->signatureFileName(), QString());
    // Neither the installer nor the signature, complete or partial, may remain.
    QVERIFY(QDir(downloadsFolder()).isEmpty());
}

void TestUpdateDownload::probeFails()
{
    // The probe goes to a port nothing listens on, while the installer folder is still on the live
    // server.
    auto context = UpdateTest::makeContext(UpdateTest::closedPortUrl(QStringLiteral("/")),
                                           m_server->url(QStringLiteral("/versionViewer.xml")));
    auto run = start(versionAt(m_server->url(QStringLiteral("/files/")), kInstaller), context.get());
    QVERIFY(run->waitUntilFinished());
    QCOMPARE(run->result(), int(QDialog::Rejected));
    QCOMPARE(run->messages, QStringList {QStringLiteral("Error|No Internet connection detected.")});
    // A failed probe stops the run before the dialog asks the server for any file.
    QVERIFY(m_server->requests().isEmpty());
    QVERIFY(QDir(downloadsFolder()).isEmpty());
}

// Only whether the probe succeeds counts; a portal's large home page is a
// working connection.
void TestUpdateDownload::largeProbePageIsAConnection()
{
    // 8 MiB of probe page: the dialog must accept a connection without the probe's size counting
    // against it.
    m_server->route("/", Reply::ok(QByteArray(8 * 1024 * 1024, 'p')));
    m_server->route("/files/" + kInstaller.toUtf8(), Reply::ok("installer"));
    auto run = start();
    QVERIFY(run->waitUntilFinished());
    QCOMPARE(run->result(), int(QDialog::Accepted));
    QVERIFY(run->messages.isEmpty());
    QFile file(target());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("installer"));
}

void TestUpdateDownload::cancelDuringProbe()
{
    m_server->route("/", Reply::never());
    m_server->route("/files/" + kInstaller.toUtf8(), Reply::ok("installer"));
    auto run = start();
    // Cancel only once the probe request has reached the server, so the click lands while the
    // probe is outstanding.
    QTRY_VERIFY_WITH_TIMEOUT(m_server->wasRequested("/"), kWait);
    QTest::mouseClick(run->dialog->findChild<QPushButton *>(QStringLiteral("pushButtonCancel")), Qt::LeftButton);
    // The result is checked straight after the click, so cancelling must finish the dialog at
    // once, without waiting on the network.
    QCOMPARE(run->result(), int(QDialog::Rejected));
    // Whatever the probe does now is ignored.
    QTest::qWait(200);
    QCOMPARE(run->finished->size(), 1);
    QVERIFY(run->messages.isEmpty());
    QVERIFY(!m_server->wasRequested("/files/" + kInstaller.toUtf8()));
    QVERIFY(QDir(downloadsFolder()).isEmpty());
}

void TestUpdateDownload::cancelDuringDownload()
{
    Reply installer = Reply::ok(UpdateTest::installerBytes(64 * 1024));
    // The server holds after 16 KiB of 64, so the download is left part way.
    installer.holdAfter = 16 * 1024;
    m_server->route("/files/" + kInstaller.toUtf8(), installer);
    auto run = start();
    // Exactly 16 KiB on disk shows the bytes are written as they arrive, before the cancel.
    QTRY_VERIFY_WITH_TIMEOUT(run->dialog->file() && run->dialog->file()->size() == 16 * 1024, kWait);
    QVERIFY(QFileInfo::exists(target()));

    QTest::mouseClick(run->dialog->findChild<QPushButton *>(QStringLiteral("pushButtonCancel")), Qt::LeftButton);
    QCOMPARE(run->result(), int(QDialog::Rejected));
    // The rest of the body arrives after the cancel and must not bring back the file or a message.
    m_server->release();
    QTest::qWait(200);
    QCOMPARE(run->finished->size(), 1);
    QVERIFY(run->messages.isEmpty());
    QVERIFY(!run->dialog->file());
    QVERIFY(QDir(downloadsFolder()).isEmpty());
}

// Names that leave no file name once their folders are dropped.
// A large installer goes to disk as it arrives: in a child process whose
// address space may grow by much less than the installer's size, it still
// arrives complete.
void TestUpdateDownload::largeDownloadStreamsToDisk()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer reserves more address space than the limit allows");
#endif
    // The parent branch reruns this test binary for this one slot, with the marker variable set,
    // and only checks the child's exit code and output; the download runs in the child.
    if (!qEnvironmentVariableIsSet(kLargeDownloadChild)) {
        QProcessEnvironment environment = JLTest::programEnvironment();
        environment.insert(QLatin1String(kLargeDownloadChild), QStringLiteral("1"));
        // The child tightens the address space itself once it is running;
        // this only keeps a runaway child from harming the machine.
        const JLTest::ProgramRun run = JLTest::runLimitedProgram(QCoreApplication::applicationFilePath(),
                                                                 {QStringLiteral("largeDownloadStreamsToDisk")}, 120,
                                                                 qint64(8) << 30, environment);
        QVERIFY2(run.exitCode == 0, run.out.constData());
        return;
    }

    m_server->route("/files/" + kInstaller.toUtf8(), Reply::large(kLargeDownloadBytes));
    m_server->route("/files/" + kInstaller.toUtf8() + ".sig", Reply::ok("signature"));
    // What the process has mapped now, threads and libraries included, and
    // a margin for the network thread's own stack and heap.
    QFile status(QStringLiteral("/proc/self/status"));
    QVERIFY(status.open(QIODevice::ReadOnly));
    qint64 mapped = -1;
    // A line reads like "VmSize:  400000 kB": after the 7 characters of the key, the first number
    // is in KiB, so 400000 gives 409,600,000 bytes.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmSize:"))
            mapped = line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    QVERIFY(mapped > 0);
    // With that example the soft and hard limits are 409,600,000 + 201,326,592 = 610,926,592
    // bytes, far too little to also hold a 512 MiB body in memory.
    const rlimit space = {rlim_t(mapped + kLargeDownloadHeadroom), rlim_t(mapped + kLargeDownloadHeadroom)};
    QCOMPARE(setrlimit(RLIMIT_AS, &space), 0);

    auto run = start();
    // Up to two minutes for 512 MiB; the spy is checked again in case the emission came before the
    // wait.
    QVERIFY(run->finished->wait(120000) || !run->finished->isEmpty());
    QCOMPARE(run->messages, QStringList());
    QCOMPARE(run->result(), int(QDialog::Accepted));
    QFile file(target());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.size(), kLargeDownloadBytes);
    // Compared in 512 reads of 1 MiB against the generated pattern at each offset, so the whole
    // file is never held in memory at once.
    for (qint64 offset = 0; offset < kLargeDownloadBytes; offset += 1 << 20)
        QVERIFY(file.read(1 << 20) == UpdateTest::generatedBytes(offset, 1 << 20));
}

// Names that leave no usable file name: only parent or current folder markers, nothing, a trailing
// folder separator, or a control character.
void TestUpdateDownload::untrustedFileNames_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("parent itself") << "..";
    QTest::newRow("parent of a folder") << "sub/..";
    QTest::newRow("folder itself") << ".";
    QTest::newRow("empty") << "";
    QTest::newRow("a folder") << "evil/";
    QTest::newRow("control character") << "evil\n.exe";
}

void TestUpdateDownload::untrustedFileNames()
{
    QFETCH(QString, fileName);
    // The route is there so that, if the dialog did ask for the file, it would be served and the
    // run would not be refused for that reason.
    m_server->route("/files/" + fileName.toUtf8(), Reply::ok("evil"));
    auto run = start(fileName);
    QVERIFY(run->waitUntilFinished());
    QCOMPARE(run->result(), int(QDialog::Rejected));
    QCOMPARE(run->messages,
             QStringList {QStringLiteral("Error|Could not create local file.\n"
                                         "The update server named an invalid installer file name.")});
    // Only the probe reaches the server: the name is refused before the installer is requested.
    QCOMPARE(m_server->requests(), QList<QByteArray> {"/"});
    QVERIFY(QDir(downloadsFolder()).isEmpty());
    // The folder above the downloads folder must not gain an "evil" entry either, which the
    // "evil/" row would make if it escaped.
    QVERIFY(!QFileInfo::exists(QFileInfo(downloadsFolder()).dir().filePath(QStringLiteral("evil"))));
}

// The server's name is only a suggestion: of a path, only its last component
// names the file, inside the downloads folder.
void TestUpdateDownload::pathsInFileNamesAreDropped_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("parent folder") << "../evil";
    QTest::newRow("absolute") << "/tmp/evil";
    QTest::newRow("backslash") << "..\\evil";
    QTest::newRow("drive") << "C:evil";
    QTest::newRow("drive and folders") << "C:\\Windows\\evil";
}

void TestUpdateDownload::pathsInFileNamesAreDropped()
{
    QFETCH(QString, fileName);
    // Any path is answered, so whichever address the dialog builds from the raw name, the download
    // can succeed.
    m_server->routeOthers(Reply::ok("evil"));
    auto run = start(fileName);
    QVERIFY(run->waitUntilFinished());
    QCOMPARE(run->result(), int(QDialog::Accepted));
    QVERIFY(run->messages.isEmpty());
    // Each row keeps only its last component: "C:\\Windows\\evil" and "C:evil" both become "evil",
    // written inside the downloads folder.
    QCOMPARE(run->dialog->file()->fileName(), target(QStringLiteral("evil")));
    QFile file(target(QStringLiteral("evil")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("evil"));
    QVERIFY(!QFileInfo::exists(QFileInfo(downloadsFolder()).dir().filePath(QStringLiteral("evil"))));
}

void TestUpdateDownload::untrustedAddress()
{
    // A download address that is not a web address is not followed, even
    // to a local file.
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    QFile local(elsewhere.filePath(kInstaller));
    QVERIFY(local.open(QIODevice::WriteOnly));
    local.write("local");
    local.close();
    auto run = start(versionAt(QUrl::fromLocalFile(elsewhere.path() + QLatin1Char('/')), kInstaller));
    QVERIFY(run->waitUntilFinished());
    QCOMPARE(run->result(), int(QDialog::Rejected));
    QCOMPARE(run->messages,
             QStringList {QStringLiteral("Download Error|The update server named an invalid download address.")});
    QVERIFY(QDir(downloadsFolder()).isEmpty());
}

// A missing downloads folder is made and the installer saved in it; only a
// folder that cannot be made (a file in its place, which stays the user's)
// stops the download before anything is asked of the server.
void TestUpdateDownload::noDownloadsFolder_data()
{
    // The file row's message carries the home downloads path that initTestCase made, in native
    // separators.
    QTest::addColumn<QString>("inItsPlace"); // "nothing" or "a file"
    QTest::addColumn<QString>("message"); // empty when the download succeeds

    QTest::newRow("missing: made") << "nothing"
                                   << "";
    QTest::newRow("a file in its place") << "a file"
                                         << "Error|Could not create local file.\nThere is no downloads folder.\n"
            + QDir::toNativeSeparators(m_home.filePath(QStringLiteral("home/Downloads"))) + " is not a folder.";
}

void TestUpdateDownload::noDownloadsFolder()
{
    QFETCH(QString, inItsPlace);
    QFETCH(QString, message);
    const QString folder = downloadsFolder();
    // With the folder gone before the context is made, the context reports no downloads folder,
    // and the dialog has to decide.
    QVERIFY(QDir(folder).removeRecursively());
    if (inItsPlace == QLatin1String("a file")) {
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write("the user's"), 10);
    }
    auto context = UpdateTest::makeContext(m_server->url(QStringLiteral("/")),
                                           m_server->url(QStringLiteral("/versionViewer.xml")));
    // The context finds no folder, so any folder made or refused comes from the dialog.
    QVERIFY(context->downloadsFolder().isEmpty());
    m_server->route("/files/" + kInstaller.toUtf8(), Reply::ok("installer"));

    auto run = start(versionAt(m_server->url(QStringLiteral("/files/")), kInstaller), context.get());
    QVERIFY(run->waitUntilFinished());
    if (message.isEmpty()) {
        QCOMPARE(run->messages, QStringList());
        QCOMPARE(run->result(), int(QDialog::Accepted));
        QVERIFY(QFileInfo(folder).isDir());
        QFile installer(folder + QLatin1Char('/') + kInstaller);
        QVERIFY(installer.open(QIODevice::ReadOnly));
        QCOMPARE(installer.readAll(), QByteArray("installer"));
        return;
    }
    QCOMPARE(run->result(), int(QDialog::Rejected));
    QCOMPARE(run->messages, QStringList {message});
    QFile file(folder);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The user's file in the folder's place is left untouched by the failed run.
    QCOMPARE(file.readAll(), QByteArray("the user's"));
    file.close();
    // Put back as a folder, so init() finds a downloads folder for the next tests.
    QVERIFY(file.remove());
    QVERIFY(QDir().mkpath(folder));
    // An empty folder name joined to the installer name with '/' would land at the filesystem
    // root; nothing may be written there.
    QVERIFY(!QFileInfo::exists(QStringLiteral("/") + kInstaller));
    QVERIFY(!m_server->wasRequested("/files/" + kInstaller.toUtf8()));
}

void TestUpdateDownload::neverRedirectedFromHttpsToHttp()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A TLS setup the test process trusts for its own server, made in a temporary folder; null
    // when it cannot be made, and the test then skips.
    const QSslConfiguration tls = UpdateTest::makeTrustedTlsConfiguration(dir.path());
    if (tls.isNull())
        QSKIP("no TLS test server: the openssl command or TLS support is missing");
    HttpServer secure(&tls);
    QVERIFY(secure.listen());
    secure.route("/", Reply::ok("up"));
    // The secure server answers the installer with a redirect to the same path on the plain HTTP
    // server, which serves different bytes.
    secure.route("/files/" + kInstaller.toUtf8(),
                 Reply::redirect(m_server->url(QStringLiteral("/files/") + kInstaller)));
    m_server->route("/files/" + kInstaller.toUtf8(), Reply::ok("tampered installer"));
    auto context =
        UpdateTest::makeContext(secure.url(QStringLiteral("/")), secure.url(QStringLiteral("/versionViewer.xml")));

    auto run = start(versionAt(secure.url(QStringLiteral("/files/")), kInstaller), context.get());
    QVERIFY(run->waitUntilFinished());
    QCOMPARE(run->result(), int(QDialog::Rejected));
    QCOMPARE(run->messages.size(), 1);
    QVERIFY2(run->messages.first().startsWith(QLatin1String("Download Error|")), qPrintable(run->messages.first()));
    // The plain server must never be asked for the installer, so the redirect was refused rather
    // than followed and then discarded.
    QVERIFY(!m_server->wasRequested("/files/" + kInstaller.toUtf8()));
    QVERIFY(QDir(downloadsFolder()).isEmpty());
}

// Builds the application object the dialogs need and runs every test slot in declaration order.
QTEST_MAIN(TestUpdateDownload)
#include "tst_update_download.moc"
