// The encrypted project container: AES-128-CBC with the key doubling as the
// initialisation vector, how failures show (decryption never reports; its
// empty text fails to parse), the error sentence the user is shown, and the
// fixture tool that packs and unpacks our test files.

#include "JLPatchbay.h"
#include "JLProjectFile.h"
#include "JLProjectTestSupport.h"
#include "JLTestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The key bytes made from the shared test key text; initTestCase checks that the application
// context holds the same bytes.
const QByteArray kTestKey = JLConfiguration::keyFromText(QString::fromLatin1(JLTest::kTestKeyText));

// The key is also passed as the initialisation vector, so these bytes match what the fixture tool
// writes, as fixtureToolRoundTrip checks.
QByteArray encrypt(const QByteArray &plain, const QByteArray &key = kTestKey)
{
    return JLProjectFile::encryptProjectData(plain, key, key);
}

} // namespace

// Works in process on the encryption, the reading of project files and load, and runs the fixture
// tool as a child process; every file is written into m_dir and read through the context made in
// initTestCase.
class TestContainer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void decryptsAKnownCiphertext();
    void roundTrip_data();
    void roundTrip();
    void decryptionFailureGivesEmptyText_data();
    void decryptionFailureGivesEmptyText();
    void readProjectData_data();
    void readProjectData();
    void readProjectDataAsUtf8_data();
    void readProjectDataAsUtf8();
    void readingWithoutAUsableKey();
    void loadReportsTheSentenceAndPosition_data();
    void loadReportsTheSentenceAndPosition();
    void documentsWithoutTheUsualElements_data();
    void documentsWithoutTheUsualElements();
    void fixtureToolRoundTrip();
    void fixtureToolRefusesWrongOrMissingKey_data();
    void fixtureToolRefusesWrongOrMissingKey();

private:
    // Writes the bytes unencrypted and returns the path, or an empty string when the file cannot
    // be opened.
    QString writeRaw(const QString &name, const QByteArray &bytes);
    // Returns the tool's exit code, or -1 when it does not finish normally; stores standard error
    // through errors when given.
    int runTool(const QStringList &arguments, const QString &environmentKey, QByteArray *errors = nullptr);

    QTemporaryDir m_dir;
    // Context built by makeContext; its project key must equal kTestKey.
    std::unique_ptr<JLApplicationContext> m_context;
};

void TestContainer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    JLTest::isolateUserFolders(m_dir);
    m_context = JLTest::makeContext();
    // Without this match, files encrypted with kTestKey would not be readable through the context,
    // and each later failure would hide the cause.
    QCOMPARE(m_context->projectKey(), kTestKey);
}

QString TestContainer::writeRaw(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    // The file is truncated so that a reused name keeps none of its earlier bytes.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(bytes);
    // The file is closed when QFile is destroyed at the return, so the path is complete once the
    // caller gets it.
    return path;
}

void TestContainer::decryptsAKnownCiphertext()
{
    // Made once with a stand-alone AES tool, so that a mistake shared by our
    // encryption and decryption (byte order of the key, a zero IV, ECB) can
    // not hide behind a round trip.
    const QByteArray cipher = QByteArray::fromHex("923ace0fd3dfcefaffb0bee7e9a804ff10e55caa020b39c9d8b251892afef6e9");
    const QByteArray plain("<System Version=\"3.0\"/>");
    // The plain text is ASCII, so its Latin-1 reading equals the expected text; its 23 bytes pad
    // to two blocks, the 32 bytes given in hex.
    QCOMPARE(JLProjectFile::decryptProjectData(cipher, kTestKey, kTestKey), QString::fromLatin1(plain));
    // A fixed key and IV make encryption deterministic, so it must give these exact bytes.
    QCOMPARE(encrypt(plain), cipher);
}

void TestContainer::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("short") << QStringLiteral("<System/>");
    // "<System>ab</System>" cut to 16 characters fills exactly one block, and PKCS#7 then adds a
    // whole block of padding, giving 32 bytes.
    QTest::newRow("one full block") << QStringLiteral("<System>ab</System>").left(16);
    // Two-, three- and four-byte UTF-8 sequences must survive encryption and decoding.
    QTest::newRow("non-ASCII as UTF-8") << QStringLiteral(
        "<System SystemName=\"Salle \u00c9 \u2013 \u65e5\u672c \U0001F3B8\"/>");
    QTest::newRow("several kilobytes") << QStringLiteral("<System>%1</System>").arg(QString(5000, QLatin1Char('x')));
}

void TestContainer::roundTrip()
{
    QFETCH(QString, text);
    const QByteArray cipher = encrypt(text.toUtf8());
    // Ciphertext is always whole 16-byte blocks.
    QCOMPARE(cipher.size() % 16, 0);
    QVERIFY(cipher.size() > text.toUtf8().size()); // PKCS#7 always pads
    // Decryption returns the text decoded, which must equal the original string.
    QCOMPARE(JLProjectFile::decryptProjectData(cipher, kTestKey, kTestKey), text);
}

void TestContainer::decryptionFailureGivesEmptyText_data()
{
    QTest::addColumn<QByteArray>("cipher");
    QTest::addColumn<QByteArray>("key");

    const QByteArray good = encrypt(QByteArrayLiteral("<System><Patchbays/></System>"));
    // No bytes at all decrypt to nothing.
    QTest::newRow("no bytes") << QByteArray() << kTestKey;
    // 17 bytes are not a whole number of blocks.
    QTest::newRow("17 bytes") << good.left(17) << kTestKey;
    // One byte short of two blocks, 31 bytes, is also not a whole number of blocks.
    QTest::newRow("one byte short") << good.chopped(1) << kTestKey;
    // With another key the padding of the last block fails its check.
    QTest::newRow("other key") << good << JLConfiguration::keyFromText(QStringLiteral("Other123"));
    // AES-128 needs a 16-byte key.
    QTest::newRow("key of 15 bytes") << good << kTestKey.left(15);
    // Exactly two blocks of plain XML: the length is right, the padding is not.
    QTest::newRow("plain XML") << QByteArray("<System></System>").leftJustified(32, ' ') << kTestKey;
}

void TestContainer::decryptionFailureGivesEmptyText()
{
    QFETCH(QByteArray, cipher);
    QFETCH(QByteArray, key);
    const QString text = JLProjectFile::decryptProjectData(cipher, key, key);
    // Every failure gives the same empty text, with no error reported.
    QVERIFY(text.isEmpty());
    // Empty and null differ in meaning: readProjectData returns null when the file itself cannot
    // be read.
    QVERIFY2(!text.isNull(), "a failed decryption must give an empty, not a null text");
}

void TestContainer::readProjectData_data()
{
    QTest::addColumn<QString>("path");
    // Null means the file could not be read, empty means it was read but nothing decrypted, and 2
    // means the plain document came back.
    QTest::addColumn<int>("outcome"); // 0 null, 1 empty, 2 the document

    // A missing file and a folder fail while reading, and give null.
    QTest::newRow("missing") << m_dir.filePath(QStringLiteral("missing.jlx")) << 0;
    QTest::newRow("directory") << m_dir.path() << 0;
    // An empty file, unencrypted XML and a file with another key are all read, and give empty but
    // not null data.
    QTest::newRow("empty file") << writeRaw(QStringLiteral("empty.jlx"), QByteArray()) << 1;
    QTest::newRow("plain XML") << writeRaw(QStringLiteral("plain.jlx"), "<System><Patchbays/></System>\n") << 1;
    QTest::newRow("other key") << writeRaw(
        QStringLiteral("other.jlx"), encrypt("<System/>", JLConfiguration::keyFromText(QStringLiteral("Other123"))))
                               << 1;
    QTest::newRow("project") << JLTest::writeProjectFile(m_dir, QStringLiteral("good.jlx"), "<System/>") << 2;
}

void TestContainer::readProjectData()
{
    QFETCH(QString, path);
    QFETCH(int, outcome);
    QVERIFY(!path.isEmpty());

    QString problem;
    // The problem text is checked only when the read fails.
    const QByteArray text = JLProjectFile::readProjectData(path, m_context.get(), &problem);
    switch (outcome) {
    case 0:
        QVERIFY(text.isNull());
        QVERIFY(!problem.isEmpty());
        break;
    case 1:
        QVERIFY(text.isEmpty());
        QVERIFY(!text.isNull());
        break;
    // The decrypted bytes must be the document, byte for byte.
    default: QCOMPARE(text, QByteArray("<System/>"));
    }
}

// The file is decrypted and checked in pieces of a megabyte; characters cut
// by a piece's end are whole in the document, bytes that are not UTF-8 read
// as U+FFFD, as they would through QString.
void TestContainer::readProjectDataAsUtf8_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("read");

    // Each repeat holds a two-, a three- and a four-byte UTF-8 sequence, and more than 3 MB is
    // written so that several megabyte boundaries cut through characters at different offsets.
    QByteArray large;
    while (large.size() < 3 * 1024 * 1024 + 7)
        large += "<x a=\"\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80\"/>";
    QTest::newRow("three megabytes of letters of every length") << large << large;
    // The stray byte reads as the three UTF-8 bytes of U+FFFD.
    QTest::newRow("a stray continuation byte") << QByteArray("<r>a\x80"
                                                             "b</r>")
                                               << QByteArray("<r>a\xEF\xBF\xBD"
                                                             "b</r>");
    // A two-byte fragment at the very end gives two replacement characters, one for each byte.
    QTest::newRow("a sequence cut off at the end")
        << QByteArray("<r/>\xE2\x82") << QByteArray("<r/>\xEF\xBF\xBD\xEF\xBF\xBD");
    // Each starts as a document does: the first block is checked for that
    // before the rest is read.
    QByteArray straddling(1024 * 1024 - 1, 'a');
    straddling[0] = '<';
    straddling += "\xE2\x82\xAC";
    QTest::newRow("a letter across the first megabyte") << straddling << straddling;
    // With 1,048,574 bytes of fill, the two-byte fragment ends exactly at the first megabyte; the
    // "b" after it shows the fragment is cut, the stray byte after it is replaced, and the whole
    // sequence at the end is kept.
    QByteArray fill(1024 * 1024 - 2, 'a');
    fill[0] = '<';
    const QByteArray cut = fill
        + "\xE2\x82"
          "b\x80\xE2\x82\xAC";
    QTest::newRow("a cut sequence and a stray byte at the first megabyte") << cut
                                                                           << fill
            + "\xEF\xBF\xBD\xEF\xBF\xBD"
              "b\xEF\xBF\xBD\xE2\x82\xAC";
}

void TestContainer::readProjectDataAsUtf8()
{
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, read);

    const QString path = writeRaw(QStringLiteral("utf8.jlx"), encrypt(plain));
    const QByteArray data = JLProjectFile::readProjectData(path, m_context.get());
    // Sizes are compared first, which gives a short message when the lengths differ.
    QCOMPARE(data.size(), read.size());
    QVERIFY(data == read);
    // The expected bytes equal a decode and re-encode of the plain bytes through QString.
    QCOMPARE(data, QString::fromUtf8(plain).toUtf8());
}

void TestContainer::readingWithoutAUsableKey()
{
    const QString keyText = QStringLiteral("Ab1?Ab1?");
    // The context is given this key text instead of the test key.
    const JLApplicationContext context(JLConfiguration::withKeyText(keyText));
    const QString path = JLTest::writeProjectFile(m_dir, QStringLiteral("nokey.jlx"), "<System/>");
    QString error;
    bool unreadable = false;
    // With this context's key the project does not load, and the failure is reported as an
    // unreadable file rather than a parse error.
    QVERIFY(!JLJackloomProject::load(&context, path, &error, &unreadable));
    QVERIFY(unreadable);
    QVERIFY(error.startsWith(QLatin1String("Could not open Jackloom file.")));
    // The error starts with the sentence and does not show the key text.
    QVERIFY(!error.contains(keyText));
}

void TestContainer::loadReportsTheSentenceAndPosition_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("fileUnreadable");
    QTest::addColumn<QString>("pattern");

    // A missing file is unreadable, and any detail is allowed on an optional second line.
    QTest::newRow("missing file") << m_dir.filePath(QStringLiteral("nowhere.jlx")) << true
                                  << QStringLiteral("^Could not open Jackloom file\\.(\\n.+)?$");
    QTest::newRow("mismatched end tag") << JLTest::writeProjectFile(m_dir, QStringLiteral("damaged.jlx"),
                                                                    "<System>\n<Patchbays>\n</System>\n")
                                        << false << QStringLiteral("^Could not open Jackloom file\\.\\n3,\\d+: \\S.*$");
    QTest::newRow("text after the document")
        << JLTest::writeProjectFile(m_dir, QStringLiteral("trailing.jlx"), "<System/>\n\n<System/>") << false
        << QStringLiteral("^Could not open Jackloom file\\.\\n3,\\d+: \\S.*$");
    // An undecryptable file shows as an empty document that does not parse.
    QTest::newRow("not encrypted") << writeRaw(QStringLiteral("plain2.jlx"), "<System/>") << false
                                   << QStringLiteral("^Could not open Jackloom file\\.\\n\\d+,\\d+: \\S.*$");
}

void TestContainer::loadReportsTheSentenceAndPosition()
{
    QFETCH(QString, path);
    QFETCH(bool, fileUnreadable);
    QFETCH(QString, pattern);

    QString error;
    // The flag starts at the opposite of the expected value, so the comparison below proves that
    // load set it.
    bool unreadable = !fileUnreadable;
    const auto project = JLJackloomProject::load(m_context.get(), path, &error, &unreadable);
    QVERIFY(!project);
    QCOMPARE(unreadable, fileUnreadable);
    QVERIFY2(QRegularExpression(pattern).match(error).hasMatch(), qPrintable(error));
}

void TestContainer::documentsWithoutTheUsualElements_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<int>("patchbays");
    QTest::addColumn<QString>("systemName");

    // A document with another root loads, with no patchbays and an empty name.
    QTest::newRow("other root") << QStringLiteral("<Project/>") << 0 << QString();
    // A Patchbay directly under System is not counted without the Patchbays element around it.
    QTest::newRow("no Patchbays") << QStringLiteral("<System SystemName=\"A\"><Patchbay/></System>") << 0
                                  << QStringLiteral("A");
    // A System element below another root is found, with both its patchbays.
    QTest::newRow("System below another root") << QStringLiteral(
        "<Archive><System SystemName=\"B\"><Patchbays><Patchbay/><Patchbay/></Patchbays></System></Archive>")
                                               << 2 << QStringLiteral("B");
    // A Patchbays element nested deeper inside System is found too.
    QTest::newRow("Patchbays deeper below System")
        << QStringLiteral("<System><Group><Patchbays><Patchbay/></Patchbays></Group></System>") << 1 << QString();
    // A Patchbays element beside System, not inside it, is ignored.
    QTest::newRow("Patchbays outside System")
        << QStringLiteral("<Root><System/><Patchbays><Patchbay/></Patchbays></Root>") << 0 << QString();
    // Element names are matched case-sensitively, so lower-case names give no patchbays.
    QTest::newRow("names compared exactly")
        << QStringLiteral("<system><patchbays><Patchbay/></patchbays></system>") << 0 << QString();
}

void TestContainer::documentsWithoutTheUsualElements()
{
    QFETCH(QString, xml);
    QFETCH(int, patchbays);
    QFETCH(QString, systemName);

    const QString path = JLTest::writeProjectFile(m_dir, QStringLiteral("elements.jlx"), xml.toUtf8());
    // The error starts as "unset", so a failure message shows whether load wrote anything into it.
    QString error = QStringLiteral("unset");
    const auto project = JLJackloomProject::load(m_context.get(), path, &error);
    QVERIFY2(project, qPrintable(error));
    QCOMPARE(project->patchbays().size(), patchbays);
    QCOMPARE(project->metadata().systemName, systemName);
    // Patchbays are numbered 1, 2, … by their position in the document.
    for (int i = 0; i < patchbays; ++i)
        QCOMPARE(project->patchbays().at(i)->orderNumber(), i + 1);
}

int TestContainer::runTool(const QStringList &arguments, const QString &environmentKey, QByteArray *errors)
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The variables inherited from the test's own environment are removed, so only the row's key
    // reaches the tool.
    environment.remove(QStringLiteral("JACKLOOM_PROJECT_KEY"));
    environment.remove(QStringLiteral("JACKLOOM_CONFIG"));
    // A null key leaves the variable out entirely; an empty one would still set it.
    if (!environmentKey.isNull())
        environment.insert(QStringLiteral("JACKLOOM_PROJECT_KEY"), environmentKey);
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(JL_FIXTURE_TOOL), arguments);
    // After 60 seconds, or on a crash, the result is -1, which no expected exit code matches.
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit)
        return -1;
    // Standard error is read only after the tool has finished, so it holds all of the tool's
    // messages.
    if (errors)
        *errors = tool.readAllStandardError();
    return tool.exitCode();
}

void TestContainer::fixtureToolRoundTrip()
{
    // The name holds a two-byte UTF-8 letter, and the trailing newline must also come back byte
    // for byte.
    const QByteArray xml(
        "<System SystemName=\"Tool \xc3\x84\"><Patchbays><Patchbay PatchName=\"P\"/></Patchbays></System>\n");
    const QString plain = writeRaw(QStringLiteral("tool-in.xml"), xml);
    const QString packed = m_dir.filePath(QStringLiteral("tool.jlx"));
    const QString unpacked = m_dir.filePath(QStringLiteral("tool-out.xml"));

    QCOMPARE(runTool({QStringLiteral("encrypt"), plain, packed}, QString::fromLatin1(JLTest::kTestKeyText)), 0);
    QFile packedFile(packed);
    QVERIFY(packedFile.open(QIODevice::ReadOnly));
    const QByteArray cipher = packedFile.readAll();
    // The packed file must not show the element names in plain text.
    QVERIFY(!cipher.contains("System"));
    // The tool's output equals in-process encryption with the test key, byte for byte.
    QCOMPARE(cipher, encrypt(xml));

    QString error;
    const auto project = JLJackloomProject::load(m_context.get(), packed, &error);
    QVERIFY2(project, qPrintable(error));
    // The packed file loads through the application, with the letter decoded correctly.
    QCOMPARE(project->metadata().systemName, QStringLiteral("Tool \u00c4"));
    QCOMPARE(project->patchbays().size(), 1);

    // The key may also come from a file, so it never shows on a command line.
    const QString keyFile = writeRaw(QStringLiteral("test.key"), QByteArray(JLTest::kTestKeyText) + '\n');
    // No key variable is set for this run, so the key file, with its trailing newline, is the only
    // key the tool has.
    QCOMPARE(runTool({QStringLiteral("--key-file"), keyFile, QStringLiteral("decrypt"), packed, unpacked}, QString()),
             0);
    QFile unpackedFile(unpacked);
    QVERIFY(unpackedFile.open(QIODevice::ReadOnly));
    QCOMPARE(unpackedFile.readAll(), xml);
}

void TestContainer::fixtureToolRefusesWrongOrMissingKey_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("environmentKey");
    QTest::addColumn<QString>("secret"); // must not appear in the tool's messages

    const QString packed = JLTest::writeProjectFile(m_dir, QStringLiteral("for-tool.jlx"), "<System/>");
    const QString plain = writeRaw(QStringLiteral("for-tool.xml"), "<System/>");
    const QString out = m_dir.filePath(QStringLiteral("tool-refused.out"));
    // A well-formed key file holding a key other than the test key.
    const QString wrongKeyFile = writeRaw(QStringLiteral("wrong.key"), "Wr0ngKey");
    // A key file whose text is not a valid key.
    const QString badKeyFile = writeRaw(QStringLiteral("bad.key"), "Bad:Key:");

    QTest::newRow("decrypt with another key") << QStringList {QStringLiteral("decrypt"), packed, out}
                                              << QStringLiteral("Wr0ngKey") << QStringLiteral("Wr0ngKey");
    QTest::newRow("decrypt with another key file")
        << QStringList {QStringLiteral("--key-file"), wrongKeyFile, QStringLiteral("decrypt"), packed, out} << QString()
        << QStringLiteral("Wr0ngKey");
    QTest::newRow("malformed key file") << QStringList {QStringLiteral("--key-file"), badKeyFile,
                                                        QStringLiteral("encrypt"), plain, out}
                                        << QString() << QStringLiteral("Bad:Key:");
    // An invalid key given through the environment variable.
    QTest::newRow("malformed key variable") << QStringList {QStringLiteral("encrypt"), plain, out}
                                            << QStringLiteral("Secret-99") << QStringLiteral("Secret-99");
    // A configuration file that does not exist and no key variable, so the tool has no key at all.
    QTest::newRow("no key at all") << QStringList {
        QStringLiteral("--config"), m_dir.filePath(QStringLiteral("none.conf")), QStringLiteral("encrypt"), plain,
        out} << QString() << QString();
}

void TestContainer::fixtureToolRefusesWrongOrMissingKey()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, environmentKey);
    QFETCH(QString, secret);

    // The output is the last argument in every row; it is removed first, so the check at the end
    // proves the refused run wrote nothing.
    const QString out = arguments.last();
    QFile::remove(out);
    QByteArray errors;
    // Each refusal exits with 1 and explains itself on standard error.
    QCOMPARE(runTool(arguments, environmentKey, &errors), 1);
    QVERIFY(!errors.trimmed().isEmpty());
    // A row with no secret has no key text that could leak.
    if (!secret.isEmpty())
        QVERIFY2(!errors.contains(secret.toUtf8()), errors.constData());
    // The test key must not appear either.
    QVERIFY(!errors.contains(JLTest::kTestKeyText));
    QVERIFY(!QFile::exists(out));
}

QTEST_MAIN(TestContainer)
#include "tst_container.moc"
