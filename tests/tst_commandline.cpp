// The program's command line, run as the real executable: help and version,
// the JSON dump that scripts rely on, and the exit status and one-line
// message of every way a run can fail. Fixtures are packed by the fixture tool.

#include "JLProcessTestSupport.h"

#include "JLCommandLine.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Run = JLTest::ProgramRun;

QSet<QString> keysOf(const QJsonObject &object)
{
    const QStringList keys = object.keys();
    return QSet<QString>(keys.cbegin(), keys.cend());
}

// Builds a label grid whose style is Arial 8, with one dashed blue top border at row 0, column 0,
// spanning two columns, and one red cell at row 0, column 0 holding "IN 1". The dump test expects
// this grid as 1 row by 2 columns, the border under hBorders keys "0" then "1", and the colours as
// "#FF0000FF" and "#FFFF0000".
QString labelGridDocument()
{
    return QStringLiteral("<grid><style font=\"Arial\" font-size=\"8\"/>"
                          "<h-borders><h-border row=\"0\" col=\"0\" cols=\"2\" pos=\"top\" color=\"#0000ff\" "
                          "style=\"Dashed\"/></h-borders>"
                          "<cells><cell row=\"0\" col=\"0\">IN 1<style bgcolor=\"#ff0000\"/></cell></cells></grid>");
}

// The second socket of row 2 has no SocketType attribute, and the dump test expects type 1 for it
// and type 100 for the Bantam socket beside it.
QString socketsDocument()
{
    // Row 10 before row 2 in the file; the dump orders them by number.
    return QStringLiteral(
        "<SocketsDetails><RowDetails num=\"10\"><SocketDetails SocketType=\"JackTRS\" SocketLabel=\"B1\"/>"
        "</RowDetails><RowDetails num=\"2\"><SocketDetails SocketType=\"Bantam\" SocketLabel=\"A1\"/>"
        "<SocketDetails SocketLabel=\"A2\"/></RowDetails></SocketsDetails>");
}

} // namespace

// Runs the built viewer as a child process where exit status and output streams matter, and builds
// JLCommandLine directly where only the parse result matters; the packed fixtures are made once in
// initTestCase and shared by every slot.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void helpAndVersion_data();
    void helpAndVersion();
    void dumpJsonToFileAndStandardOutput();
    void dumpJsonOfProjectWithoutVersion();
    void unreadableProject_data();
    void unreadableProject();
    void outputThatCannotBeWritten_data();
    void outputThatCannotBeWritten();
    void usageErrors_data();
    void usageErrors();
    void optionsLeftToTheToolkit_data();
    void optionsLeftToTheToolkit();
    void parsedInProcess_data();
    void parsedInProcess();
    void everyListedOptionIsOurs_data();
    void everyListedOptionIsOurs();
    void whereOptionsGo_data();
    void whereOptionsGo();

private:
    // Returns an empty string when writing the XML or running the fixture tool fails, which
    // initTestCase checks before any test uses the path.
    QString pack(const QString &name, const QString &xml);
    // Every run gets the test key unless a row passes another key text, and an optional file for
    // standard output that runProgram receives unchanged.
    Run run(const QStringList &arguments, const QString &keyText = QString::fromLatin1(JLTest::kTestKeyText),
            const QString &standardOutputFile = QString());

    // Holds the plain and packed fixtures, the outputs of every run and the isolated user folders;
    // QTemporaryDir removes it when the test object is destroyed.
    QTemporaryDir m_dir;
    // Packed project with two patchbays, sockets, a label grid and an escaped ampersand in its
    // name, used by most runs.
    QString m_project;
    // Packed project with an empty Patchbays element and no Version attribute.
    QString m_minimal;
    QString m_damaged;
};

void TestCommandLine::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Called before any fixture is packed or any program is run, so both already see the isolated
    // folders.
    JLTest::isolateUserFolders(m_dir);

    // Bay A carries OrderNumber 7 and Bay B OrderNumber 3, yet the dump test expects Bay A first
    // with orderNumber 1 and Bay B with 2. The sockets and label grid are whole XML documents, so
    // they are escaped to sit as text inside their elements rather than as child elements.
    const QString patchbays =
        QStringLiteral(
            "<Patchbay OrderNumber=\"7\" PatchName=\"Bay A\" RowsCount=\"1\" HolesPerRow=\"2\" RowSplitInto=\"1\">"
            "<Properties><mmLabelHoleWidth>12.7</mmLabelHoleWidth><SocketsDetails>%1</SocketsDetails>"
            "</Properties>%2</Patchbay>"
            "<Patchbay OrderNumber=\"3\" PatchName=\"Bay B\" RowsCount=\"3\" HolesPerRow=\"1\"/>")
            .arg(JLTest::escaped(socketsDocument()), JLTest::escaped(labelGridDocument()));
    // The name is entity-escaped as XML requires; the dump must show it as "Studio & Co".
    m_project = pack(QStringLiteral("project"),
                     QStringLiteral("<System Version=\"3.0.41\" SystemName=\"Studio &amp; Co\" Revision=\"C\">"
                                    "<Patchbays>%1</Patchbays></System>")
                         .arg(patchbays));
    m_minimal = pack(QStringLiteral("minimal"), QStringLiteral("<System><Patchbays/></System>"));
    m_damaged = pack(QStringLiteral("damaged"), QStringLiteral("<System>\n<Patchbays>\n</System>\n"));
    // An empty path means pack failed, and stopping here keeps every later test from running
    // against a missing fixture.
    QVERIFY(!m_project.isEmpty() && !m_minimal.isEmpty() && !m_damaged.isEmpty());
}

// Packs plain XML with the fixture tool, as the build packs the samples.
QString TestCommandLine::pack(const QString &name, const QString &xml)
{
    const QString plain = m_dir.filePath(name + QStringLiteral(".xml"));
    const QString packed = m_dir.filePath(name + QStringLiteral(".jlx"));
    QFile file(plain);
    // On failure the empty path reaches initTestCase's check instead of a half-written fixture.
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(xml.toUtf8());
    file.close();
    // The encrypt subcommand of the fixture tool reads the plain file and writes the packed one; a
    // nonzero exit gives an empty path.
    if (JLTest::runProgram(QStringLiteral(JL_FIXTURE_TOOL), {QStringLiteral("encrypt"), plain, packed}).exitCode != 0)
        return QString();
    return packed;
}

Run TestCommandLine::run(const QStringList &arguments, const QString &keyText, const QString &standardOutputFile)
{
    // JL_VIEWER_EXECUTABLE is the viewer's path as set by the build, and programEnvironment turns
    // the key text into the child's environment.
    return JLTest::runProgram(QStringLiteral(JL_VIEWER_EXECUTABLE), arguments, JLTest::programEnvironment(keyText),
                              standardOutputFile);
}

void TestCommandLine::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("keyText");
    // Each entry must appear as a substring of standard output.
    QTest::addColumn<QStringList>("mentions");

    const QStringList help = {QStringLiteral("--dump-json"), QStringLiteral("--version"), QStringLiteral("PROJECT")};
    // The newline is part of the expected text, so the version must end its line right after the
    // number.
    const QStringList version = {QStringLiteral("Jackloom Viewer 1.2.0\n")};
    const QString key = QString::fromLatin1(JLTest::kTestKeyText);
    QTest::newRow("--help") << QStringList {QStringLiteral("--help")} << key << help;
    QTest::newRow("-h") << QStringList {QStringLiteral("-h")} << key << help;
    QTest::newRow("--version") << QStringList {QStringLiteral("--version")} << key << version;
    QTest::newRow("-v") << QStringList {QStringLiteral("-v")} << key << version;
    // Neither needs the key, so a broken key configuration does not stop them.
    QTest::newRow("--version with a malformed key")
        << QStringList {QStringLiteral("--version")} << QStringLiteral("x") << version;
}

void TestCommandLine::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, keyText);
    QFETCH(QStringList, mentions);

    const Run r = run(arguments, keyText);
    // Both modes exit 0 and write nothing to standard error, whatever key is configured.
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, QByteArray());
    // The whole standard output is printed when a mention is missing, to show what was written
    // instead.
    for (const QString &text : mentions)
        QVERIFY2(r.out.contains(text.toUtf8()), r.out.constData());
}

void TestCommandLine::dumpJsonToFileAndStandardOutput()
{
    const QString out = m_dir.filePath(QStringLiteral("project.json"));
    // The same project is dumped twice: first to a file, then to standard output.
    const Run toFile = run({QStringLiteral("--dump-json"), out, m_project});
    QCOMPARE(toFile.exitCode, 0);
    QCOMPARE(toFile.err, QByteArray());
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray json = file.readAll();

    // "-" as the output names standard output, and the bytes must match the file exactly, so both
    // destinations share one serialisation.
    const Run toStdout = run({QStringLiteral("--dump-json"), QStringLiteral("-"), m_project});
    QCOMPARE(toStdout.exitCode, 0);
    QCOMPARE(toStdout.out, json);

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    QVERIFY2(parseError.error == QJsonParseError::NoError, qPrintable(parseError.errorString()));
    const QJsonObject top = document.object();
    // The document has exactly these two top-level keys, nothing more.
    QCOMPARE(keysOf(top), (QSet<QString> {QStringLiteral("metadata"), QStringLiteral("patchbays")}));

    const QJsonObject metadata = top.value(QStringLiteral("metadata")).toObject();
    // All nine metadata keys are written even when the project lacks them; clientName, for one, is
    // absent from the fixture and comes out as an empty string.
    QCOMPARE(keysOf(metadata),
             (QSet<QString> {"version", "systemName", "systemLocation", "clientName", "contactNumber", "contactEmail",
                             "contactAddress", "revision", "notes"}));
    QCOMPARE(metadata.value(QStringLiteral("version")).toString(), QStringLiteral("3.0.41"));
    QCOMPARE(metadata.value(QStringLiteral("systemName")).toString(), QStringLiteral("Studio & Co"));
    QCOMPARE(metadata.value(QStringLiteral("clientName")).toString(), QString());

    const QJsonArray patchbays = top.value(QStringLiteral("patchbays")).toArray();
    QCOMPARE(patchbays.size(), 2);
    const QJsonObject a = patchbays.at(0).toObject();
    const QJsonObject b = patchbays.at(1).toObject();
    // The dump numbers patchbays by position from 1, not by the OrderNumber attribute, which is 7
    // for Bay A.
    QCOMPARE(a.value(QStringLiteral("orderNumber")).toInt(), 1);
    QCOMPARE(b.value(QStringLiteral("orderNumber")).toInt(), 2);
    QCOMPARE(a.value(QStringLiteral("name")).toString(), QStringLiteral("Bay A"));
    // rowsBefore counts the rows of the patchbays before each one: Bay A has none before it, and
    // Bay B follows Bay A's RowsCount of 1, giving 1.
    QCOMPARE(a.value(QStringLiteral("rowsBefore")).toInt(), 0);
    QCOMPARE(b.value(QStringLiteral("rowsBefore")).toInt(), 1);
    // The internal id and lastEdit are kept out of the dump.
    QVERIFY(!a.contains(QStringLiteral("id")) && !a.contains(QStringLiteral("lastEdit")));
    // These keys are written even when the project gives them no value.
    for (const char *key : {"separatorRows", "cellDetails", "blackLionAudioLabels", "layout", "mmDividerGap",
                            "labelFontName", "socketsRotateDegree", "picture"})
        QVERIFY2(a.contains(QLatin1String(key)), key);
    // A missing picture, like Bay B's missing sockets, is JSON null rather than an absent key.
    QVERIFY(a.value(QStringLiteral("picture")).isNull());
    QVERIFY(b.value(QStringLiteral("socketDetails")).isNull());

    // Millimetres are single-precision values printed in full.
    QVERIFY2(json.contains("\"mmLabelHoleWidth\": 12.699999809265137"), json.constData());
    // The parsed value equals the float 12.7 widened to double, not the double 12.7.
    QCOMPARE(a.value(QStringLiteral("mmLabelHoleWidth")).toDouble(), double(12.7f));

    // Numeric keys in numeric order: "2" before "10".
    const qsizetype sockets = json.indexOf("\"socketDetails\"");
    QVERIFY(sockets >= 0);
    const qsizetype row2 = json.indexOf("\"2\":", sockets);
    const qsizetype row10 = json.indexOf("\"10\":", sockets);
    // Both row keys must come after "socketDetails", and row 2 before row 10.
    QVERIFY(row2 > sockets && row10 > row2);
    const QJsonArray socketRow =
        a.value(QStringLiteral("socketDetails")).toObject().value(QStringLiteral("2")).toArray();
    QCOMPARE(socketRow.size(), 2);
    // Bantam maps to socket type 100; the socket with no SocketType comes out as type 1.
    QCOMPARE(socketRow.at(0).toObject(), (QJsonObject {{"socketType", 100}, {"label", "A1"}}));
    QCOMPARE(socketRow.at(1).toObject(), (QJsonObject {{"socketType", 1}, {"label", "A2"}}));

    const QJsonObject grid = a.value(QStringLiteral("labelGrid")).toObject();
    // The grid has exactly these five keys; vBorders is present although the fixture declares no
    // vertical borders.
    QCOMPARE(keysOf(grid), (QSet<QString> {"rows", "cols", "cells", "hBorders", "vBorders"}));
    QCOMPARE(grid.value(QStringLiteral("rows")).toInt(), 1);
    QCOMPARE(grid.value(QStringLiteral("cols")).toInt(), 2);
    // cells is an array of rows, each an array of columns, so the one-row, two-column grid gives 1
    // row of 2 entries.
    const QJsonArray cells = grid.value(QStringLiteral("cells")).toArray();
    QCOMPARE(cells.size(), 1);
    QCOMPARE(cells.at(0).toArray().size(), 2);
    const QJsonObject cell = cells.at(0).toArray().at(0).toObject();
    QCOMPARE(cell.value(QStringLiteral("body")).toString(), QStringLiteral("IN 1"));
    // Colours are written as "#AARRGGBB" in upper case: "#ff0000" becomes "#FFFF0000", and a cell
    // with no text colour gets opaque black.
    QCOMPARE(cell.value(QStringLiteral("backgroundColor")).toString(), QStringLiteral("#FFFF0000"));
    QCOMPARE(cell.value(QStringLiteral("textColor")).toString(), QStringLiteral("#FF000000"));
    QCOMPARE(keysOf(cell.value(QStringLiteral("font")).toObject()),
             (QSet<QString> {"family", "pointSize", "weight", "italic", "underline", "strikeOut"}));
    // The second cell of the row has no text, and its body is null rather than an empty string.
    QVERIFY(cells.at(0).toArray().at(1).toObject().value(QStringLiteral("body")).isNull());

    // Borders are keyed by row and then by column, both as strings.
    const QJsonObject border = grid.value(QStringLiteral("hBorders"))
                                   .toObject()
                                   .value(QStringLiteral("0"))
                                   .toObject()
                                   .value(QStringLiteral("1"))
                                   .toObject();
    QCOMPARE(keysOf(border), (QSet<QString> {"visible", "width", "color", "penStyle"}));
    // The fixture's "#0000ff" is given full opacity and upper case, as the cell colours are.
    QCOMPARE(border.value(QStringLiteral("color")).toString(), QStringLiteral("#FF0000FF"));
    // The style name "Dashed" is stored as the integer value of Qt::DashLine.
    QCOMPARE(border.value(QStringLiteral("penStyle")).toInt(), int(Qt::DashLine));
    QVERIFY(border.value(QStringLiteral("visible")).toBool());

    QCOMPARE(a.value(QStringLiteral("topNotes")).toObject().value(QStringLiteral("rows")).toInt(), 2);
    QCOMPARE(a.value(QStringLiteral("leftNotes")).toObject().value(QStringLiteral("cols")).toInt(), 1);
    // A patchbay without properties has empty grids: no rows of cells at all.
    QCOMPARE(b.value(QStringLiteral("labelGrid")).toObject().value(QStringLiteral("cells")).toArray(), QJsonArray());
}

void TestCommandLine::dumpJsonOfProjectWithoutVersion()
{
    // m_minimal has no Version attribute and no patchbays.
    const Run r = run({QStringLiteral("--dump-json"), QStringLiteral("-"), m_minimal});
    QCOMPARE(r.exitCode, 0);
    const QJsonObject top = QJsonDocument::fromJson(r.out).object();
    // The version is an empty string, not null or a missing key; a missing key would give an
    // undefined value and fail this comparison.
    QCOMPARE(top.value(QStringLiteral("metadata")).toObject().value(QStringLiteral("version")), QJsonValue(QString()));
    // No patchbays give an empty array, not null.
    QCOMPARE(top.value(QStringLiteral("patchbays")), QJsonValue(QJsonArray()));
}

void TestCommandLine::unreadableProject_data()
{
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<QString>("detail"); // pattern of what follows the sentence

    const QString key = QString::fromLatin1(JLTest::kTestKeyText);
    // After the sentence comes one space, then "line,column", a colon, a space and the start of
    // the parser's message.
    const QString position = QStringLiteral("^ \\d+,\\d+: \\S");
    // A missing file and a folder fail before any parsing, so no position is checked.
    QTest::newRow("missing") << m_dir.filePath(QStringLiteral("nothing-here.jlx")) << key << QString();
    QTest::newRow("directory") << m_dir.path() << key << QString();
    QTest::newRow("damaged") << m_damaged << key << QStringLiteral("^ 3,\\d+: \\S");
    // With another key, decryption yields empty text, and the failure is then reported as a parse
    // error with a position.
    QTest::newRow("another key") << m_project << QStringLiteral("Wr0ngKey") << position;
    // Each malformed key text must fail with the same sentence; only the absence of the key in the
    // message is checked.
    QTest::newRow("key too long") << m_project << QStringLiteral("TestKey9X") << QString();
    QTest::newRow("key with punctuation") << m_project << QStringLiteral("TestKey!") << QString();
    QTest::newRow("empty key") << m_project << QString(QLatin1String("")) << QString();
}

void TestCommandLine::unreadableProject()
{
    QFETCH(QString, project);
    QFETCH(QString, keyText);
    QFETCH(QString, detail);

    const QString out = m_dir.filePath(QStringLiteral("unreadable.json"));
    // The output is removed first, so the check after the run proves that this failed run created
    // no file.
    QFile::remove(out);
    const Run r = run({QStringLiteral("--dump-json"), out, project}, keyText);
    // An unreadable project exits with 1, distinct from the usage errors' 2, and writes nothing to
    // standard output.
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.out, QByteArray());
    QVERIFY(!QFile::exists(out));

    const QString message = QString::fromUtf8(r.err);
    // The message is exactly one line, so the position follows the sentence on that line instead
    // of on a second line, as load reports it.
    QVERIFY2(message.endsWith(QLatin1Char('\n')) && message.count(QLatin1Char('\n')) == 1, qPrintable(message));
    const QString sentence = QStringLiteral("jackloom-viewer: Could not open Jackloom file.");
    QVERIFY2(message.startsWith(sentence), qPrintable(message));
    if (!detail.isEmpty())
        QVERIFY2(QRegularExpression(detail).match(message.mid(sentence.size())).hasMatch(), qPrintable(message));
    // An empty key text is skipped, because every message contains the empty string.
    if (!keyText.isEmpty())
        QVERIFY2(!message.contains(keyText), "the message shows the key");
    // The configured test key must not leak either, whichever key the row used.
    QVERIFY(!message.contains(QLatin1String(JLTest::kTestKeyText)));
}

void TestCommandLine::outputThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("standardOutputFile");

    QTest::newRow("folder that does not exist")
        << m_dir.filePath(QStringLiteral("no/such/folder/out.json")) << QString();
    QTest::newRow("output is a folder") << m_dir.path() << QString();
    // On Linux every write to /dev/full fails for lack of space, so the dump to standard output
    // cannot be written although the file opens.
    QTest::newRow("full standard output") << QStringLiteral("-") << QStringLiteral("/dev/full");
}

void TestCommandLine::outputThatCannotBeWritten()
{
    QFETCH(QString, output);
    QFETCH(QString, standardOutputFile);
    // Systems without the device skip only that row.
    if (!standardOutputFile.isEmpty() && !QFile::exists(standardOutputFile))
        QSKIP("this system has no /dev/full");

    const Run r = run({QStringLiteral("--dump-json"), output, m_project}, QString::fromLatin1(JLTest::kTestKeyText),
                      standardOutputFile);
    QCOMPARE(r.exitCode, 1);
    // The one-line message starts with the program's name, as every error does.
    QVERIFY2(r.err.startsWith("jackloom-viewer: "), r.err.constData());
    // With the temporary folder given as the output, the run must leave it a folder rather than
    // replace it with a file.
    QVERIFY(QFileInfo(m_dir.path()).isDir());
}

void TestCommandLine::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    const QString out = m_dir.filePath(QStringLiteral("usage.json"));

    // Every row must exit with 2, write nothing to standard output and create no output file.
    QTest::newRow("--dump-json alone") << QStringList {QStringLiteral("--dump-json")};
    // The option takes its output, but no project follows.
    QTest::newRow("no project") << QStringList {QStringLiteral("--dump-json"), out};
    // Only one project is accepted.
    QTest::newRow("two projects") << QStringList {QStringLiteral("--dump-json"), out, m_project, m_minimal};
    // Unknown options are refused before and after the known ones alike.
    QTest::newRow("unknown option before")
        << QStringList {QStringLiteral("--bogus"), QStringLiteral("--dump-json"), out, m_project};
    QTest::newRow("unknown option after")
        << QStringList {QStringLiteral("--dump-json"), out, m_project, QStringLiteral("--frobnicate")};
    // Without any option of ours these once started the window, which
    // without a display waits forever.
    QTest::newRow("misspelt option alone") << QStringList {QStringLiteral("--export-imgae")};
    QTest::newRow("misspelt option with a project") << QStringList {QStringLiteral("--export-imgae"), out, m_project};
    // An unknown option with a value after "=" is refused as a whole word, not split at the "=".
    QTest::newRow("newer option with a value") << QStringList {QStringLiteral("--colour-profile=cmyk"), m_project};
    QTest::newRow("unknown option after a project") << QStringList {m_project, QStringLiteral("--bogus")};
    // An option the toolkit takes does not make an unknown option beside it acceptable.
    QTest::newRow("toolkit option beside an unknown one")
        << QStringList {QStringLiteral("--platform"), QStringLiteral("offscreen"), QStringLiteral("--bogus")};
    // --lang is the window's: an export speaks English whatever it is told.
    QTest::newRow("--lang with an export")
        << QStringList {QStringLiteral("--lang"), QStringLiteral("de"), QStringLiteral("--dump-json"), out, m_project};
    // The language must be a language code; a value with a path in it is refused.
    QTest::newRow("--lang with no language code") << QStringList {QStringLiteral("--lang=../de"), m_project};
    // A trailing --lang with nothing after it has no language to give.
    QTest::newRow("--lang without its value") << QStringList {QStringLiteral("--lang")};
}

// The toolkit's own options stay its own, with ours or without; "--" ends
// the options, so what follows is a project name however it looks.
void TestCommandLine::optionsLeftToTheToolkit_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    const QString out = m_dir.filePath(QStringLiteral("toolkit.json"));
    // --platform takes its value, "offscreen", before our options are read.
    QTest::newRow("--platform before") << QStringList {QStringLiteral("--platform"), QStringLiteral("offscreen"),
                                                       QStringLiteral("--dump-json"), out, m_project}
                                       << 0;
    // The toolkit's single-dash spelling also passes when it comes after the project.
    QTest::newRow("-platform after") << QStringList {QStringLiteral("--dump-json"), out, m_project,
                                                     QStringLiteral("-platform"), QStringLiteral("offscreen")}
                                     << 0;
    // --reverse takes no value, so the option after it is read as ours.
    QTest::newRow("--reverse") << QStringList {QStringLiteral("--reverse"), QStringLiteral("--dump-json"), out,
                                               m_project}
                               << 0;
    // After "--", "--no-such-project" is a project path; no such file exists, so the run exits
    // with 1, a read failure, and not with 2, a usage error.
    QTest::newRow("option-like project after --")
        << QStringList {QStringLiteral("--dump-json"), out, QStringLiteral("--"), QStringLiteral("--no-such-project")}
        << 1;
}

void TestCommandLine::optionsLeftToTheToolkit()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    const Run r = run(arguments);
    QCOMPARE(r.exitCode, exitCode);
    // Even the row that exits with 1 must not have treated any argument as an unknown option.
    QVERIFY2(!r.err.contains("Unknown option"), r.err.constData());
}

void TestCommandLine::usageErrors()
{
    QFETCH(QStringList, arguments);
    const QString out = m_dir.filePath(QStringLiteral("usage.json"));
    // The output is removed first, so the last check proves that the usage error created nothing.
    QFile::remove(out);

    const Run r = run(arguments);
    QCOMPARE(r.exitCode, 2);
    QCOMPARE(r.out, QByteArray());
    // The message names the program and points the user to --help.
    QVERIFY2(r.err.startsWith("jackloom-viewer: ") && r.err.contains("--help"), r.err.constData());
    QVERIFY(!QFile::exists(out));
}

// What the parser makes of the arguments, without a process: the mode, the
// output, the project, the chosen patchbays and the resolution. Exit
// statuses and standard error are the process tests' above.
void TestCommandLine::parsedInProcess_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QList<int>>("patchbays");
    // 0.0 stands where no --dpi is given.
    QTest::addColumn<double>("dpi");
    using C = JLCommandLine;
    const QString out = m_dir.filePath(QStringLiteral("parsed.png"));
    QTest::newRow("nothing: the window") << QStringList {} << int(C::StartWindow) << ""
                                         << "" << QList<int> {} << 0.0;
    // The window opens the first argument itself.
    QTest::newRow("a project: the window") << QStringList {m_project} << int(C::StartWindow) << ""
                                           << "" << QList<int> {} << 0.0;
    // --lang takes "fr" as its value, and the project stays unrecorded, since the window opens it
    // itself.
    QTest::newRow("a language: the window")
        << QStringList {QStringLiteral("--lang"), QStringLiteral("fr"), m_project} << int(C::StartWindow) << ""
        << "" << QList<int> {} << 0.0;
    QTest::newRow("help") << QStringList {QStringLiteral("--help")} << int(C::ShowHelp) << ""
                          << "" << QList<int> {} << 0.0;
    QTest::newRow("version") << QStringList {QStringLiteral("-v")} << int(C::ShowVersion) << ""
                             << "" << QList<int> {} << 0.0;
    // "-" is stored as the output path unchanged, for the dump to read as standard output.
    QTest::newRow("dump") << QStringList {QStringLiteral("--dump-json"), QStringLiteral("-"), m_project}
                          << int(C::DumpJson) << "-" << m_project << QList<int> {} << 0.0;
    // Options after the project are still read, and the patchbay list keeps the typed order 3,1
    // instead of sorting it.
    QTest::newRow("image with patchbays and resolution")
        << QStringList {QStringLiteral("--export-image"),
                        out,
                        QStringLiteral("--patchbays"),
                        QStringLiteral("3,1"),
                        m_project,
                        QStringLiteral("--dpi"),
                        QStringLiteral("300")}
        << int(C::ExportImage) << out << m_project << QList<int> {3, 1} << 300.0;
    QTest::newRow("SVG with a resolution")
        << QStringList {QStringLiteral("--export-svg"), out + QStringLiteral(".svg"), QStringLiteral("--dpi"),
                        QStringLiteral("150"), m_project}
        << int(C::ExportSvg) << out + QStringLiteral(".svg") << m_project << QList<int> {} << 150.0;
    // "--option=value" gives the same result as the value in the next argument.
    QTest::newRow("workbook, value after =")
        << QStringList {QStringLiteral("--export-xlsx=") + out + QStringLiteral(".xlsx"), m_project}
        << int(C::ExportXlsx) << out + QStringLiteral(".xlsx") << m_project << QList<int> {} << 0.0;
    // The label mode is checked through printSettings in parsedInProcess.
    QTest::newRow("print") << QStringList {QStringLiteral("--print-pdf"), out + QStringLiteral(".pdf"),
                                           QStringLiteral("--mode"), QStringLiteral("label"), m_project}
                           << int(C::PrintPdf) << out + QStringLiteral(".pdf") << m_project << QList<int> {} << 0.0;
    QTest::newRow("an option without its value")
        << QStringList {QStringLiteral("--dump-json")} << int(C::UsageError) << ""
        << "" << QList<int> {} << 0.0;
    // The image format is chosen from the suffix, and a suffix with no image writer is refused
    // while parsing.
    QTest::newRow("an image suffix no one reads")
        << QStringList {QStringLiteral("--export-image"), m_dir.filePath(QStringLiteral("x.ico")), m_project}
        << int(C::UsageError) << ""
        << "" << QList<int> {} << 0.0;
    QTest::newRow("an unknown option") << QStringList {QStringLiteral("--bogus"), m_project} << int(C::UsageError) << ""
                                       << "" << QList<int> {} << 0.0;
}

void TestCommandLine::parsedInProcess()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, mode);
    QFETCH(QString, output);
    QFETCH(QString, project);
    QFETCH(QList<int>, patchbays);
    QFETCH(double, dpi);
    // The program name is put first as argv[0], since the parser reads only the arguments after
    // it.
    const JLCommandLine line(QStringList {QStringLiteral("jackloom-viewer")} + arguments);
    QCOMPARE(int(line.mode()), mode);
    // errorText is empty exactly when the mode is not UsageError.
    QCOMPARE(line.errorText().isEmpty(), mode != JLCommandLine::UsageError);
    // After a usage error the other fields are left unchecked.
    if (mode == JLCommandLine::UsageError)
        return;
    const qsizetype lang = arguments.indexOf(QStringLiteral("--lang"));
    // The expected language is the argument after --lang, and empty when --lang is absent; every
    // row with --lang gives it a value.
    QCOMPARE(line.request().language, lang < 0 ? QString() : arguments.at(lang + 1));
    QCOMPARE(line.outputPath(), output);
    QCOMPARE(line.projectPath(), project);
    QCOMPARE(line.patchbayNumbers(), patchbays);
    QCOMPARE(line.dotsPerInch(), dpi);
    // "--mode label" sets the print settings to the label printer.
    if (mode == JLCommandLine::PrintPdf)
        QCOMPARE(line.printSettings().mode(), int(JLPrintSettings::LabelPrinter));
}

// Every option the help lists, in each spelling the parser takes, is one of
// ours: with a project beside it the program neither starts the window
// (which without a display waits forever) nor calls the option unknown.
void TestCommandLine::everyListedOptionIsOurs_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The help text comes from the parser in process, so the rows follow the options the help
    // actually lists.
    const JLCommandLine help(QStringList {QStringLiteral("jackloom-viewer"), QStringLiteral("--help")});
    // "  -h, --help    Shows ..." and "  --dump-json <OUT>    Writes ...".
    static const QRegularExpression optionLine(QStringLiteral("^  (-\\S+(?:, -\\S+)*)( <[^>]+>)?  "),
                                               QRegularExpression::MultilineOption);
    QRegularExpressionMatchIterator lines = optionLine.globalMatch(help.helpText());
    // Without this check a change in the help's layout would give no rows, and the test would pass
    // having checked nothing.
    if (!lines.hasNext())
        QFAIL("The help lists no options.");
    while (lines.hasNext()) {
        const QRegularExpressionMatch line = lines.next();
        // Options that show a placeholder get "1" as their value, so the project stays the next
        // argument.
        const QStringList value = line.captured(2).isEmpty() ? QStringList() : QStringList {QStringLiteral("1")};
        for (QString name : line.captured(1).split(QStringLiteral(", "))) {
            // All leading dashes are stripped so that each name is tried with one dash and with
            // two: "-h, --help" gives rows for -h, --h, -help and --help.
            while (name.startsWith(QLatin1Char('-')))
                name.remove(0, 1);
            for (const QString &dashes : {QStringLiteral("-"), QStringLiteral("--")})
                QTest::addRow("%s", qPrintable(dashes + name))
                    << QStringList {dashes + name} + value + QStringList {m_project};
        }
    }
}

void TestCommandLine::everyListedOptionIsOurs()
{
    QFETCH(QStringList, arguments);
    const JLCommandLine line(QStringList {QStringLiteral("jackloom-viewer")} + arguments);
    // Any of our options, with a project beside it, keeps the program from starting the window.
    QVERIFY(line.mode() != JLCommandLine::StartWindow);
    // Another error, such as a value the option refuses, is allowed; only being called unknown is
    // not.
    QVERIFY2(!line.errorText().startsWith(QStringLiteral("Unknown option")), qPrintable(line.errorText()));
}

// Which outputs an option goes with, word for word as scripts and users see
// it, and which mistake is named when a line holds several: always the same
// one, whatever order the options were typed in. An empty error: accepted.
void TestCommandLine::whereOptionsGo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    const QString pdf = m_dir.filePath(QStringLiteral("where.pdf"));
    const QString xlsx = m_dir.filePath(QStringLiteral("where.xlsx"));
    // This is the tail of each message for switches that only change a drawing.
    const QString drawingsOnly = QStringLiteral("goes with --export-image, --export-pdf, --export-svg or --print-pdf.");
    using L = QStringList;

    QTest::newRow("a drawing switch with the dump")
        << L {"--dump-json", "-", "--no-borders", m_project} << "--no-borders " + drawingsOnly;
    // --show-notes is accepted with the workbook.
    QTest::newRow("notes in the workbook") << L {"--export-xlsx", xlsx, "--show-notes", m_project} << QString();
    // The workbook reads the notes alone; the error still points to the
    // drawings the switch is made for.
    QTest::newRow("notes with the dump") << L {"--dump-json", "-", "--show-notes", m_project}
                                         << "--show-notes " + drawingsOnly;
    // --show-titles is not, although the workbook takes --show-notes.
    QTest::newRow("titles in the workbook")
        << L {"--export-xlsx", xlsx, "--show-titles", m_project} << "--show-titles " + drawingsOnly;
    // Page layout belongs to printing, not to exports.
    QTest::newRow("a page layout with an export")
        << L {"--export-pdf", pdf, "--landscape", m_project}
        << QStringLiteral("--landscape goes with --print-pdf or --print-calibration.");
    QTest::newRow("patchbays with the dump")
        << L {"--dump-json", "-", "--patchbays", "1", m_project}
        << QStringLiteral("--patchbays goes with --export-image, --export-pdf, --export-svg, --export-xlsx, "
                          "--print-pdf or --print.");
    QTest::newRow("a resolution when printing")
        << L {"--print-pdf", pdf, "--dpi", "300", m_project}
        << QStringLiteral("--dpi goes with --export-image, --export-pdf or --export-svg.");
    // A drawing option with no output mode at all gets the general sentence, which lists every
    // mode that draws.
    QTest::newRow("no output") << L {"--no-gaps", m_project}
                               << QStringLiteral("Options that change the drawing go with --export-image, "
                                                 "--export-pdf, --export-svg, --export-xlsx, --print-pdf, "
                                                 "--print-calibration or --print.");
    // Two output modes on one line are named together as a single mistake.
    QTest::newRow("two outputs") << L {"--export-pdf", pdf, "--dump-json", "-", m_project}
                                 << QStringLiteral("Give only one of --dump-json, --export-image, --export-pdf, "
                                                   "--export-svg, --export-xlsx, --print-pdf, --print-calibration "
                                                   "and --print.");
    // --dpi is typed first, yet --show-titles is the one named, so the order of the checks decides
    // which error is named, not the order of typing.
    QTest::newRow("a switch is named before the resolution")
        << L {"--dump-json", "-", "--dpi", "3", "--show-titles", m_project} << "--show-titles " + drawingsOnly;
    // --pages is named before the misplaced --patchbays.
    QTest::newRow("a page layout is named before the patchbays")
        << L {"--dump-json", "-", "--patchbays", "1", "--pages", "1-2", m_project}
        << QStringLiteral("--pages goes with --print-pdf.");
    // The bad --mode value is reported although the patchbay list "x" is bad too.
    QTest::newRow("the print mode is read before the patchbays")
        << L {"--print-pdf", pdf, "--patchbays", "x", "--mode", "bogus", m_project}
        << QStringLiteral("--mode takes single, all, label or overview, not \"bogus\".");
    // The patchbay list "x" is reported before --dpi is found misplaced with printing.
    QTest::newRow("the patchbays are read before the resolution is placed")
        << L {"--print-pdf", pdf, "--dpi", "3", "--patchbays", "x", m_project}
        << QStringLiteral("--patchbays takes patchbay numbers separated by commas, e.g. 1,3.");
    // The calibration page takes a paper and an orientation, nothing of a
    // project's print job.
    QTest::newRow("the calibration page on Letter, landscape")
        << L {"--print-calibration", pdf, "--paper", "Letter / ANSI A", "--landscape"} << QString();
    // A print mode belongs to a project's print job, which the calibration page does not have.
    QTest::newRow("the calibration page with a print mode")
        << L {"--print-calibration", pdf, "--mode", "label"} << QStringLiteral("--mode goes with --print-pdf.");
    // A scale correction is refused with an export, even one to PDF.
    QTest::newRow("a correction with an export")
        << L {"--export-pdf", pdf, "--scale-x", "101", m_project} << QStringLiteral("--scale-x goes with --print-pdf.");
    // All three corrections are accepted together when printing, the offset given as "x,y" in one
    // argument.
    QTest::newRow("a correction when printing")
        << L {"--print-pdf", pdf, "--scale-x", "101", "--scale-y", "99", "--offset", "0.5,-0.3", m_project}
        << QString();
}

void TestCommandLine::whereOptionsGo()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const JLCommandLine line(QStringList {QStringLiteral("jackloom-viewer")} + arguments);
    // The error must match word for word, and an empty expectation means no error.
    QCOMPARE(line.errorText(), error);
    // Any error means UsageError, and no error means any other mode.
    QCOMPARE(line.mode() == JLCommandLine::UsageError, !error.isEmpty());
}

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
