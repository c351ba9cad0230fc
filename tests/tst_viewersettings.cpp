// The viewer's own settings file: every kind of value read back as written,
// values that do not pass their check answered with the caller's default,
// and hostile files (huge, endless, blocking, not text) answered with
// defaults within the processor time and memory the program promises.

#include "JLProcessTestSupport.h"
#include "JLTestSupport.h"

#include "JLViewerSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Set in the child process that reads a hostile file, with its path.
const char kChildFile[] = "JL_VIEWER_SETTINGS_CHILD_FILE";

// The promise for any file the program reads: 2 s of processor time and
// 512 MB of address space.
constexpr int kCpuSeconds = 2;
// 512 << 20 is 512 × 1,048,576 = 536,870,912 bytes, the address-space limit handed to the child
// process.
constexpr qint64 kAddressSpaceBytes = qint64(512) << 20;

} // namespace

// One test binary plays two roles. Run plainly, it is the parent and runs every test. Run again by
// hostileFiles with kChildFile set, it is the child, and each parent-only slot skips itself.
class TestViewerSettings : public QObject
{
    Q_OBJECT

private:
    // Holds every file the tests create and, in the parent, the redirected user folders. It is
    // removed with its contents when the test object is destroyed.
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Returns true only if the file opens and every byte is written, so a short write counts as
    // failure. QFile does not create missing folders, so names passed here must sit directly in
    // the temporary folder.
    bool write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Only the parent redirects the user folders into the temporary folder. The child reads
        // nothing but the file named in the variable.
        if (!qEnvironmentVariableIsSet(kChildFile))
            JLTest::isolateUserFolders(m_dir);
    }

    void defaultPathIsBesideCalibration()
    {
        if (qEnvironmentVariableIsSet(kChildFile))
            QSKIP("parent only");
        const QString file = JLViewerSettings::defaultPath();
        QCOMPARE(QFileInfo(file).fileName(), QStringLiteral("viewer.ini"));
        // The default path must fall under the config folder that isolateUserFolders placed inside
        // the temporary folder.
        QVERIFY(file.startsWith(m_dir.filePath(QStringLiteral("config"))));
    }

    // Each kind of value written and read back by another instance, as at
    // the next start of the program.
    void valuesSurviveARestart()
    {
        if (qEnvironmentVariableIsSet(kChildFile))
            QSKIP("parent only");
        // The subfolder does not exist yet, so save must create it.
        const QString file = path(QStringLiteral("folder/viewer.ini"));
        JLViewerSettings written(file);
        // The text holds a non-ASCII letter, an equals sign, a backslash, a newline and a tab, and
        // each must survive the line-based format.
        written.setText(QStringLiteral("folders/pdf"), QStringLiteral("/home/ann/Läbels = new\\\nline\ttab"));
        written.setBoolean(QStringLiteral("options/showNotes"), true);
        written.setBoolean(QStringLiteral("options/showTitles"), false);
        // One third has no short decimal form, so the exact comparison on reading requires save to
        // write enough digits to give back the same double.
        written.setNumber(QStringLiteral("zoom/level"), 1.0 / 3);
        // The size is explicit because the literal starts with a NUL byte and would otherwise end
        // there, giving an empty array.
        written.setBytes(QStringLiteral("window/geometry"), QByteArray("\x00\x01\xff geometry", 12));
        written.setList(
            QStringLiteral("recent"),
            {QStringLiteral("/a.jlx"), QString(), QStringLiteral("/b c.jlx"), QStringLiteral("two\nlines")});
        QString error;
        QVERIFY2(written.save(&error), qPrintable(error));

        // A second instance makes each value come from the file, not from memory.
        JLViewerSettings read(file);
        QString problem;
        read.load(&problem);
        QCOMPARE(problem, QString());
        QCOMPARE(read.text(QStringLiteral("folders/pdf")), QStringLiteral("/home/ann/Läbels = new\\\nline\ttab"));
        QCOMPARE(read.boolean(QStringLiteral("options/showNotes"), false), true);
        QCOMPARE(read.boolean(QStringLiteral("options/showTitles"), true), false);
        QCOMPARE(read.number(QStringLiteral("zoom/level"), 1, 0.1, 8), 1.0 / 3);
        QCOMPARE(read.bytes(QStringLiteral("window/geometry")), QByteArray("\x00\x01\xff geometry", 12));
        // Reading back yields only the two plain paths: the empty entry and the two-line entry are
        // not returned. The second argument caps the count, so 1 keeps just the first.
        QCOMPARE(read.list(QStringLiteral("recent"), 10), (QStringList {"/a.jlx", "/b c.jlx"}));
        QCOMPARE(read.list(QStringLiteral("recent"), 1), QStringList {"/a.jlx"});
        QCOMPARE(read.keys(QStringLiteral("options/")), (QStringList {"options/showNotes", "options/showTitles"}));
    }

    // A failed write keeps the old file whole.
    void failedSaveKeepsTheOldFile()
    {
        if (qEnvironmentVariableIsSet(kChildFile))
            QSKIP("parent only");
        // The superuser ignores folder permissions, so the save would succeed and the test would
        // prove nothing.
        if (::geteuid() == 0)
            QSKIP("the superuser writes into any folder");
        const QString folder = path(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/viewer.ini");
        JLViewerSettings first(file);
        first.setBoolean(QStringLiteral("a"), true);
        QString error;
        QVERIFY(first.save(&error));
        const QByteArray before = [&] {
            QFile f(file);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        // The folder loses write permission, so no entry in it can be created, renamed or removed
        // while the old file stays readable.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        JLViewerSettings second(file);
        second.setBoolean(QStringLiteral("a"), false);
        QVERIFY(!second.save(&error));
        QVERIFY(!error.isEmpty());
        // Write permission is given back so the temporary folder can delete its contents
        // afterwards.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }

    // Each row is raw file bytes, the accessor to call and the expected answer. "fallback" means
    // the caller's default came back.
    void valuesChecked_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");

        QTest::newRow("boolean") << QByteArray("k=true") << "boolean"
                                 << "true";
        QTest::newRow("boolean, other word") << QByteArray("k=yes") << "boolean"
                                             << "fallback";
        QTest::newRow("boolean, number") << QByteArray("k=1") << "boolean"
                                         << "fallback";
        QTest::newRow("number") << QByteArray("k=2.5") << "number"
                                << "2.5";
        // Spaces around a number are allowed.
        QTest::newRow("number, with spaces") << QByteArray("k= 2.5 ") << "number"
                                             << "2.5";
        // Numbers are read with the range 0.1 to 8, so 9 and 0.01 fall outside it.
        QTest::newRow("number, above range") << QByteArray("k=9") << "number"
                                             << "fallback";
        QTest::newRow("number, below range") << QByteArray("k=0.01") << "number"
                                             << "fallback";
        QTest::newRow("number, infinite") << QByteArray("k=inf") << "number"
                                          << "fallback";
        QTest::newRow("number, not a number") << QByteArray("k=nan") << "number"
                                              << "fallback";
        // 1e308 is finite but still far above 8.
        QTest::newRow("number, huge") << QByteArray("k=1e308") << "number"
                                      << "fallback";
        QTest::newRow("number, a word") << QByteArray("k=large") << "number"
                                        << "fallback";
        // Only a decimal point is accepted.
        QTest::newRow("number, decimal comma") << QByteArray("k=2,5") << "number"
                                               << "fallback";
        QTest::newRow("integer") << QByteArray("k=7") << "integer"
                                 << "7";
        QTest::newRow("integer, fraction") << QByteArray("k=7.5") << "integer"
                                           << "fallback";
        // Twenty digits exceed the largest 64-bit integer, which has nineteen.
        QTest::newRow("integer, overflow") << QByteArray("k=99999999999999999999") << "integer"
                                           << "fallback";
        // Four Base64 characters carry 24 bits, that is three bytes, compared here as hex.
        QTest::newRow("bytes") << QByteArray("k=AAH/") << "bytes"
                               << "0001ff";
        // bytes takes no default, so undecodable input gives an empty array and an empty hex
        // string.
        QTest::newRow("bytes, not Base64") << QByteArray("k=**") << "bytes"
                                           << "";
        // The invalid byte becomes the Unicode replacement character, not a fallback.
        QTest::newRow("text, invalid UTF-8") << QByteArray("k=a\xff") << "text"
                                             << "a\ufffd";
        // Escapes for newline, backslash and hex tab are decoded, while a lone trailing backslash
        // stays as it is.
        QTest::newRow("text, escapes") << QByteArray("k=a\\nb\\\\c\\x09d\\") << "text"
                                       << "a\nb\\c\td\\";
        QTest::newRow("key with a space") << QByteArray("k y=true") << "boolean"
                                          << "fallback";
        QTest::newRow("no equals sign") << QByteArray("k") << "boolean"
                                        << "fallback";
        QTest::newRow("comment") << QByteArray("#k=true") << "boolean"
                                 << "fallback";
        // For a repeated key the later line wins, and CRLF line ends are accepted.
        QTest::newRow("last line counts") << QByteArray("k=false\r\nk=true\r\n") << "boolean"
                                          << "true";
        // One character past kMaxValueChars makes the text read answer with its default.
        QTest::newRow("value too long") << QByteArray("k=" + QByteArray(JLViewerSettings::kMaxValueChars + 1, 'a'))
                                        << "text"
                                        << "fallback";
    }

    void valuesChecked()
    {
        if (qEnvironmentVariableIsSet(kChildFile))
            QSKIP("parent only");
        QFETCH(QByteArray, line);
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        JLViewerSettings settings;
        // A default-constructed instance is filled straight from bytes, with no file involved.
        settings.parse(line);
        const QString key = QStringLiteral("k");
        QString got;
        if (kind == QLatin1String("boolean")) {
            // Reading a boolean twice with opposite defaults tells a stored value from a fallback:
            // if the answers differ, the default was used.
            const bool a = settings.boolean(key, false);
            const bool b = settings.boolean(key, true);
            got = a != b ? QStringLiteral("fallback") : (a ? QStringLiteral("true") : QStringLiteral("false"));
        } else if (kind == QLatin1String("number")) {
            // The default -1 lies outside 0.1 to 8, so a returned -1 can only be the default. The
            // integer case below works the same way with the range 0 to 100.
            const double value = settings.number(key, -1, 0.1, 8);
            got = value == -1 ? QStringLiteral("fallback") : QString::number(value);
        } else if (kind == QLatin1String("integer")) {
            const int value = settings.integer(key, -1, 0, 100);
            got = value == -1 ? QStringLiteral("fallback") : QString::number(value);
        } else if (kind == QLatin1String("bytes")) {
            got = QString::fromLatin1(settings.bytes(key).toHex());
        } else {
            got = settings.text(key, QStringLiteral("fallback"));
        }
        QCOMPARE(got, expected);
    }

    void hostileFiles_data()
    {
        QTest::addColumn<QString>("kind");
        // resize extends the file without writing data, so 4 << 30 = 4,294,967,296 bytes need no
        // disk blocks on file systems with sparse files.
        QTest::newRow("4 GB sparse file") << "huge";
        QTest::newRow("just past the bound") << "pastBound";
        QTest::newRow("FIFO nothing writes to") << "fifo";
        QTest::newRow("a device that never ends") << "device";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("one endless line") << "longLine";
        QTest::newRow("entries past the bound") << "manyEntries";
        QTest::newRow("binary garbage") << "garbage";
    }

    // A hostile file is read, in a child process under the promised limits,
    // as no file at all: every value its default. Nothing blocks, nothing
    // is read past the bound.
    void hostileFiles()
    {
        // In the child, every value is read from the hostile file and must be the default, as if
        // no file existed.
        if (const QByteArray child = qgetenv(kChildFile); !child.isEmpty()) {
            JLViewerSettings settings(QFile::decodeName(child));
            settings.load();
            // The pastBound file begins with a valid geometry line, so this proves the whole file
            // is dropped, not just its tail.
            QVERIFY(!settings.contains(QStringLiteral("window/geometry")));
            QCOMPARE(settings.boolean(QStringLiteral("options/showNotes"), false), false);
            QCOMPARE(settings.number(QStringLiteral("zoom/level"), 1, 0.1, 8), 1.0);
            return;
        }
        QFETCH(QString, kind);
        QString file = path(kind + QStringLiteral(".ini"));
        // mkfifo and link fail on an existing path, so anything already there is removed first.
        QFile::remove(file);
        if (kind == QLatin1String("huge")) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(qint64(4) << 30));
        } else if (kind == QLatin1String("pastBound")) {
            QByteArray bytes = "options/showNotes=true\nzoom/level=2\nwindow/geometry=AAAA\n";
            // Comment characters pad the file to exactly one byte past kMaxFileBytes, after three
            // valid entries.
            bytes += QByteArray(JLViewerSettings::kMaxFileBytes + 1 - bytes.size(), '#');
            QVERIFY(write(kind + QStringLiteral(".ini"), bytes));
        } else if (kind == QLatin1String("fifo")) {
            // Opening a FIFO for reading blocks until a writer appears, so the reader must avoid a
            // blocking open.
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        } else if (kind == QLatin1String("device")) {
            // A symbolic link to /dev/zero yields zero bytes without end.
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(file));
        } else if (kind == QLatin1String("longLine")) {
            // The line stays 84 bytes under the file bound, so the file size alone does not reject
            // it.
            QVERIFY(write(kind + QStringLiteral(".ini"),
                          "window/geometry=" + QByteArray(JLViewerSettings::kMaxFileBytes - 100, 'A')));
        } else if (kind == QLatin1String("manyEntries")) {
            QByteArray bytes;
            // The loop runs from 0 to kMaxEntries inclusive, making one entry past the bound, and
            // showNotes comes after them.
            for (int i = 0; i <= JLViewerSettings::kMaxEntries; ++i)
                bytes += "a" + QByteArray::number(i) + "=1\n";
            bytes += "options/showNotes=true\n";
            // This keeps the entry count, not the file size, as the bound being tested.
            QVERIFY(bytes.size() < JLViewerSettings::kMaxFileBytes);
            QVERIFY(write(kind + QStringLiteral(".ini"), bytes));
        } else {
            QByteArray bytes;
            // A repeatable pattern that includes NUL and high bytes fills the file exactly to the
            // bound.
            for (int i = 0; i < JLViewerSettings::kMaxFileBytes; ++i)
                bytes += char((i * 7919) % 256);
            QVERIFY(write(kind + QStringLiteral(".ini"), bytes));
        }

        QProcessEnvironment environment = JLTest::programEnvironment();
        environment.insert(QLatin1String(kChildFile), file);
        // The same binary runs again with only hostileFiles selected, with the file path in its
        // environment and the promised CPU and address-space limits applied.
        const JLTest::ProgramRun run =
            JLTest::runLimitedProgram(QCoreApplication::applicationFilePath(), {QStringLiteral("hostileFiles")},
                                      kCpuSeconds, kAddressSpaceBytes, environment);
        // A failed check in the child, or a breached limit, gives a nonzero exit, and the child's
        // output is shown.
        QVERIFY2(run.exitCode == 0, run.out.constData());
    }
};

// initTestCase runs in the child as well, which is why it checks the variable before isolating
// folders.
QTEST_MAIN(TestViewerSettings)
#include "tst_viewersettings.moc"
