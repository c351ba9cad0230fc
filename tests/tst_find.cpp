// Finding a text in what the drawings show: the compared form of a text,
// which places match under which display options and in which order, where
// the drawing shows each match, and the command line that prints them.

#include "JLProcessTestSupport.h"
#include "JLRenderTestSupport.h"

#include "JLGraphicsItemPatchbay.h"
#include "JLPatchbay.h"
#include "JLTextSearch.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A match as "patchbay order number:place:row:column:text".
QStringList described(const JLJackloomProject &project, const QList<JLFindMatch> &matches)
{
    // Each match becomes one line, in the order find returned them. The patchbay is looked up by
    // patchbayIndex in project.patchbays(), but the line shows its orderNumber. So expected
    // strings name patchbays by order number, as in "1:label:0:0:DRUM OH L".
    QStringList lines;
    for (const JLFindMatch &match : matches)
        lines << QStringLiteral("%1:%2:%3:%4:%5")
                     .arg(project.patchbays().at(match.patchbayIndex)->orderNumber())
                     .arg(JLTextSearch::placeName(match.place))
                     .arg(match.row)
                     .arg(match.column)
                     .arg(match.text);
    return lines;
}

// Every value except Defaults changes one display option. Defaults itself hides notes and shows
// normalling, sockets and socket labels.
enum class Options { Defaults, WithNotes, NoNormalling, NoSockets, NoSocketLabels };

JLDrawOptions drawOptions(Options which)
{
    JLDrawOptions options;
    // Only WithNotes turns notes on, so the other four values all search with notes hidden.
    options.showNotes = which == Options::WithNotes;
    options.showNormalling = which != Options::NoNormalling;
    options.showSockets = which != Options::NoSockets;
    options.showSocketLabels = which != Options::NoSocketLabels;
    return options;
}

} // namespace

// Registering the type lets Options serve as a QTest column through addColumn<Options> and QFETCH.
Q_DECLARE_METATYPE(Options)

class TestFind : public QObject
{
    Q_OBJECT

private:
    // The temporary folder lasts the whole test case. The isolated user folders, the written
    // project file and the "@missing" path all point into it.
    QTemporaryDir m_dir;
    // The context and project are loaded once in initTestCase and shared by the tests that use
    // default settings. Tests that need other settings build their own context.
    std::unique_ptr<JLApplicationContext> m_context;
    std::unique_ptr<JLJackloomProject> m_project;
    QString m_file;

    // Starts the viewer executable named by JL_VIEWER_EXECUTABLE with the given arguments. Its
    // exit code and both output streams come back for comparison.
    JLTest::ProgramRun run(const QStringList &arguments)
    {
        return JLTest::runProgram(QStringLiteral(JL_VIEWER_EXECUTABLE), arguments);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // User folders are isolated before makeContext runs, so the context is created afterwards.
        JLTest::isolateUserFolders(m_dir);
        m_context = JLTest::makeContext();
        QVERIFY(JLTest::loadPatchbay(m_project, *m_context, JLTest::searchProjectXml()));
        // The expected strings below name patchbays 1 to 3, so the project must hold exactly
        // three.
        QCOMPARE(m_project->patchbays().size(), 3);
        // The same project XML is written to disk so the command-line tests search the data the
        // in-process tests search. An empty path fails initTestCase.
        m_file = JLTest::writeProjectFile(m_dir, QStringLiteral("search.jlx"), JLTest::searchProjectXml().toUtf8());
        QVERIFY(!m_file.isEmpty());
    }

    // Each row pairs a text with the form find compares. The compared form is folded in case,
    // stripped of accents, collapsed in white space and free of connector characters.
    void normalized_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("compared");
        QTest::newRow("case") << "DRUM Oh"
                              << "drum oh";
        QTest::newRow("accents, composed") << "Dr\u00fcm caf\u00e9"
                                           << "drum cafe";
        QTest::newRow("accents, decomposed") << "Dru\u0308m"
                                             << "drum";
        // Lower-casing alone would keep the final sigma. Folding turns it into the ordinary sigma,
        // and the accent on the omicron is dropped.
        QTest::newRow("folded beyond lower case: final sigma") << "\u039f\u03b4\u03cc\u03c2"
                                                               << "\u03bf\u03b4\u03bf\u03c3";
        // Runs of spaces, tabs and newlines become one space, and the ends are trimmed.
        QTest::newRow("white space runs and ends") << "  drum \t\n oh  "
                                                   << "drum oh";
        QTest::newRow("connector characters") << "\u250C\u2500\u2510"
                                              << "";
        QTest::newRow("connector between words") << "a \u2534 b"
                                                 << "a b";
        // Letters with strokes and ligatures have no decomposition: each is
        // spelt as a keyboard without it types it.
        QTest::newRow("o with stroke") << "\u00d8resund"
                                       << "oresund";
        QTest::newRow("l with stroke and accents") << "\u0141\u00f3d\u017a"
                                                   << "lodz";
        QTest::newRow("ae") << "\u00c6ther"
                            << "aether";
        QTest::newRow("oe") << "\u0152uvre"
                            << "oeuvre";
        // One letter can become two, so the compared form may be longer than the text.
        QTest::newRow("sharp s") << "Stra\u00dfe"
                                 << "strasse";
        QTest::newRow("capital sharp s") << "STRA\u1e9eE"
                                         << "strasse";
        QTest::newRow("d with stroke") << "\u0110akovo"
                                       << "dakovo";
        QTest::newRow("eth") << "\u00d0ing"
                             << "ding";
        QTest::newRow("thorn") << "\u00de\u00f3r"
                               << "thor";
        // Compatibility forms show the letters they decompose to.
        QTest::newRow("fi ligature") << "\ufb01lter"
                                     << "filter";
        // Full-width letters and digits fold to their plain forms and then to lower case, so
        // full-width "MIC2" compares as "mic2".
        QTest::newRow("full-width") << "\uff2d\uff29\uff23\uff12"
                                    << "mic2";
        QTest::newRow("superscript two") << "m\u00b2"
                                         << "m2";
        // A no-break space counts as white space and folds to a plain space.
        QTest::newRow("no-break space") << "drum\u00a0oh"
                                        << "drum oh";
    }

    void normalized()
    {
        QFETCH(QString, text);
        QFETCH(QString, compared);
        QCOMPARE(JLTextSearch::normalized(text), compared);
    }

    // Expected lists are in the exact order find returns them, so an ordering change fails these
    // rows.
    void matches_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<Options>("options");
        QTest::addColumn<QStringList>("expected");

        const QString oh = QStringLiteral("1:label:0:0:DRUM OH L");
        // The reported text keeps the drawn spelling and double space; only the comparison is
        // normalized.
        const QString ohR = QStringLiteral("1:label:0:1:Dr\u00fcm  oh R");
        const QString normal = QStringLiteral("1:normalling:1:1:drum normal");
        const QString side = QStringLiteral("1:leftNotes:2:0:Side DRUM");
        const QString top = QStringLiteral("1:topNotes:0:2:Drum   notes");
        const QString kick = QStringLiteral("2:socket:0:0:Kick drum");
        const QString drum3 = QStringLiteral("2:socket:0:2:Dr\u00fcm 3");
        const QString spare = QStringLiteral("3:label:0:1:drum spare");

        // Patchbay 1's top note comes first, even though it sits at column 2. Its labels on row 0
        // follow, then normalling on row 1, then the left note on row 2. Patchbays 2 and 3 come
        // after.
        QTest::newRow("every place, in reading order")
            << "drum" << Options::WithNotes << QStringList {top, oh, ohR, normal, side, kick, drum3, spare};
        // With notes hidden, the top note drops out but the left note stays.
        QTest::newRow("notes hidden: top notes not searched, side notes drawn")
            << "drum" << Options::Defaults << QStringList {oh, ohR, normal, side, kick, drum3, spare};
        QTest::newRow("accented, upper-case query with spaces")
            << "  DR\u00dcM   OH " << Options::Defaults << QStringList {oh, ohR};
        QTest::newRow("normalling hidden") << "normal" << Options::NoNormalling << QStringList {};
        // The socket text "Kick drum" disappears when either socket labels or sockets are hidden.
        QTest::newRow("socket labels hidden") << "kick" << Options::NoSocketLabels << QStringList {};
        QTest::newRow("sockets hidden") << "kick" << Options::NoSockets << QStringList {};
        QTest::newRow("the connector's name is not searched") << "xlr" << Options::Defaults << QStringList {};
        // A connector-only query normalizes to nothing, so like the blank query below it matches
        // nothing.
        QTest::newRow("connector characters never match") << "\u250C" << Options::Defaults << QStringList {};
        QTest::newRow("digits: socket numbers by row, and labels")
            << "3" << Options::Defaults
            << QStringList {QStringLiteral("1:socket:0:2:3"), QStringLiteral("1:socket:1:2:3"), drum3};
        // Leading zeros in the query are ignored for numbers. "002" finds socket 2 on both rows of
        // patchbay 1 and once each in patchbays 2 and 3.
        QTest::newRow("digits with leading zeros")
            << "002" << Options::Defaults
            << QStringList {QStringLiteral("1:socket:0:1:2"), QStringLiteral("1:socket:1:1:2"),
                            QStringLiteral("2:socket:0:1:2"), QStringLiteral("3:socket:0:1:2")};
        QTest::newRow("digits: numbers not drawn without sockets") << "2" << Options::NoSockets << QStringList {};
        QTest::newRow("nothing") << "cymbal" << Options::Defaults << QStringList {};
        // A blank query finds nothing rather than every place.
        QTest::newRow("empty query") << "   " << Options::Defaults << QStringList {};
    }

    void matches()
    {
        QFETCH(QString, query);
        QFETCH(Options, options);
        QFETCH(QStringList, expected);
        // The search takes its display options here. The same project gives different matches
        // under different options.
        const JLTextSearch search(m_context.get(), *m_project, drawOptions(options));
        QCOMPARE(described(*m_project, search.find(query)), expected);
    }

    // A socket is found by the number the drawing shows beside it, in each
    // of the editor's numbering formats, whatever its case or leading zeros;
    // row letters in a query must be the ones drawn.
    void socketNumbers_data()
    {
        // Each settings string is handed to contextWithSettings. A null context fails the row.
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("expected");

        const QString plain = QStringLiteral("SocketsNumberingFormat=\"OneToX\"");
        const QString zero = QStringLiteral("SocketsNumberingFormat=\"OneToXWithZero\"");
        const QString letters = QStringLiteral("SocketsNumberingFormat=\"LetterPrefixOneToX\"");
        // The editor writes this format's name with its own misspelling.
        const QString lettersZero = QStringLiteral("SocketsNumberingFormat=\"LetterPrefoxOneToXWithZero\"");
        const QString project = QStringLiteral("SocketsNumberingFormat=\"ProjectLetterPrefixOneToX\"");
        const QString projectZero = QStringLiteral("SocketsNumberingFormat=\"ProjectLetterPrefixOneToXWithZero\"");
        // This setting makes socket numbers count on across rows instead of restarting per row.
        const QString total = QStringLiteral("NumberSocketsByRow=\"False\"");
        const QString drum3 = QStringLiteral("2:socket:0:2:Dr\u00fcm 3");

        QTest::newRow("3: 3") << plain << "3" << QStringList {"1:socket:0:2:3", "1:socket:1:2:3", drum3};
        QTest::newRow("3: 03") << plain << "03" << QStringList {"1:socket:0:2:3", "1:socket:1:2:3", "2:socket:0:2:3"};
        QTest::newRow("3: letters not drawn") << plain << "B3" << QStringList {};
        QTest::newRow("03: 03") << zero << "03"
                                << QStringList {"1:socket:0:2:03", "1:socket:1:2:03", "2:socket:0:2:03"};
        // The drawn text "03" is reported even when the query "3" has no zero.
        QTest::newRow("03: 3") << zero << "3" << QStringList {"1:socket:0:2:03", "1:socket:1:2:03", drum3};
        // The query is case-folded, so "b3" finds only the second row, drawn "B3".
        QTest::newRow("B3: b3") << letters << "b3" << QStringList {"1:socket:1:2:B3"};
        QTest::newRow("B3: B03") << letters << "B03" << QStringList {"1:socket:1:2:B3"};
        // A bare number matches in every row whatever letter precedes it. The label match still
        // comes along.
        QTest::newRow("B3: 3, every row")
            << letters << "3" << QStringList {"1:socket:0:2:A3", "1:socket:1:2:B3", drum3};
        QTest::newRow("B03: B03") << lettersZero << "B03" << QStringList {"1:socket:1:2:B03"};
        QTest::newRow("B03: b3") << lettersZero << "b3" << QStringList {"1:socket:1:2:B03"};
        QTest::newRow("B03: spaces around") << lettersZero << "  B03 " << QStringList {"1:socket:1:2:B03"};
        QTest::newRow("B03: full-width") << lettersZero << "\uff22\uff10\uff13" << QStringList {"1:socket:1:2:B03"};
        // In this format row letters restart per patchbay, so "A02" is found in all three.
        QTest::newRow("B03: A02 in every patchbay")
            << lettersZero << "A02" << QStringList {"1:socket:0:1:A02", "2:socket:0:1:A02", "3:socket:0:1:A02"};
        QTest::newRow("B03: no such socket") << lettersZero << "B05" << QStringList {};
        QTest::newRow("B03: no such row") << lettersZero << "Z3" << QStringList {};
        // A zero never matches a socket number.
        QTest::newRow("B03: zero") << lettersZero << "B00" << QStringList {};
        // Project formats continue letters across patchbays. Patchbay 1 uses A and B, so patchbay
        // 2's row is C and patchbay 3's is D.
        QTest::newRow("project C3: c3") << project << "c3" << QStringList {"2:socket:0:2:C3"};
        // Letters are not reused, so "A3" exists only in patchbay 1.
        QTest::newRow("project C3: A3 only in the first row") << project << "A3" << QStringList {"1:socket:0:2:A3"};
        QTest::newRow("project C03: C03") << projectZero << "C03" << QStringList {"2:socket:0:2:C03"};
        QTest::newRow("project C03: D2") << projectZero << "D2" << QStringList {"3:socket:0:1:D02"};
        // The second row's third socket is 7, so patchbay 1's first row counts four sockets.
        QTest::newRow("across rows: 7") << total << "7" << QStringList {"1:socket:1:2:7"};
        QTest::newRow("across rows: letters not drawn") << total << "B3" << QStringList {};
    }

    void socketNumbers()
    {
        QFETCH(QString, settings);
        QFETCH(QString, query);
        QFETCH(QStringList, expected);
        // m_project was loaded with m_context, yet the numbering follows the context handed to the
        // search.
        const auto context = JLTest::contextWithSettings(settings);
        QVERIFY(context);
        const JLTextSearch search(context.get(), *m_project, drawOptions(Options::Defaults));
        QCOMPARE(described(*m_project, search.find(query)), expected);
    }

    // What a search reports for a place, typed in as a query, finds that
    // place again: the command line's "text" is something a user can search
    // for, in every numbering format.
    void reportedTextsFindTheirPlace_data()
    {
        QTest::addColumn<QString>("settings");
        // One row per numbering format name the settings accept, plus the across-rows setting
        // below.
        for (const char *format : {"OneToX", "OneToXWithZero", "LetterPrefixOneToX", "LetterPrefoxOneToXWithZero",
                                   "ProjectLetterPrefixOneToX", "ProjectLetterPrefixOneToXWithZero"})
            QTest::newRow(format) << QStringLiteral("SocketsNumberingFormat=\"%1\"").arg(QLatin1String(format));
        QTest::newRow("across rows") << QStringLiteral("NumberSocketsByRow=\"False\"");
    }

    void reportedTextsFindTheirPlace()
    {
        QFETCH(QString, settings);
        const auto context = JLTest::contextWithSettings(settings);
        QVERIFY(context);
        // Notes are shown so their places are among those checked.
        const JLTextSearch search(context.get(), *m_project, drawOptions(Options::WithNotes));
        QList<JLFindMatch> reported;
        // These queries cover labels, notes and every socket number from 1 to 8.
        for (const char *query : {"drum", "keys", "bass", "1", "2", "3", "4", "5", "6", "7", "8"})
            reported += search.find(QLatin1String(query));
        // Without this, queries finding nothing would let the loop below pass with nothing
        // checked.
        QVERIFY(reported.size() > 20);
        for (const JLFindMatch &match : reported) {
            // Other places may match too. Only one of them needs to be the reported place,
            // compared with samePlace.
            const QList<JLFindMatch> again = search.find(match.text);
            QVERIFY2(
                std::any_of(again.cbegin(), again.cend(), [&](const JLFindMatch &m) { return m.samePlace(match); }),
                qPrintable(match.text));
        }
    }

    // Socket numbers counted across the rows: the second row's third socket
    // is 7, and its number within the row is no match.
    void socketNumbersCountedAcrossRows()
    {
        const std::unique_ptr<JLApplicationContext> context =
            JLTest::contextWithSettings(QStringLiteral("NumberSocketsByRow=\"false\""));
        QVERIFY(context);
        std::unique_ptr<JLJackloomProject> project;
        // Unlike socketNumbers, the project is loaded afresh with the across-rows context.
        QVERIFY(JLTest::loadPatchbay(project, *context, JLTest::searchProjectXml()));
        const JLTextSearch search(context.get(), *project, drawOptions(Options::Defaults));
        QCOMPARE(described(*project, search.find(QStringLiteral("7"))), QStringList {QStringLiteral("1:socket:1:2:7")});
        // Numbered across rows, the second row's third socket shows 7, so "3" finds only the first
        // row's. Patchbay 2 still matches by its label.
        QCOMPARE(described(*project, search.find(QStringLiteral("3"))),
                 (QStringList {QStringLiteral("1:socket:0:2:3"), QStringLiteral("2:socket:0:2:Dr\u00fcm 3")}));
    }

    // A cell that another cell's span covers is not drawn, so its text is
    // no match, though the file holds it.
    void cellCoveredBySpanIsNoMatch()
    {
        // The first cell spans two columns and so covers column 1. Column 2 lies beside the span.
        const QString grid = JLTest::escaped(
            QStringLiteral("<grid><cells><cell row=\"0\" col=\"0\" colspan=\"2\">drum wide</cell>"
                           "<cell row=\"0\" col=\"1\">drum covered</cell><cell row=\"0\" col=\"2\">drum "
                           "beside</cell></cells></grid>"));
        std::unique_ptr<JLJackloomProject> project;
        // A one-row Bantam patchbay with four holes is enough to hold the three cells.
        QVERIFY(JLTest::loadPatchbay(
            project, *m_context,
            JLTest::projectXml(QStringLiteral("3.0"),
                               JLTest::patchbayElement(QStringLiteral("OrderNumber=\"1\" PatchType=\"Bantam\" "
                                                                      "RowsCount=\"1\" HolesPerRow=\"4\" "
                                                                      "RowSplitInto=\"1\""),
                                                       JLTest::panelProperties(), grid))));
        const JLTextSearch search(m_context.get(), *project, drawOptions(Options::Defaults));
        QCOMPARE(described(*project, search.find(QStringLiteral("drum"))),
                 (QStringList {QStringLiteral("1:label:0:0:drum wide"), QStringLiteral("1:label:0:2:drum beside")}));
    }

    // Every match's place, as the drawing gives it, holds the ink of the
    // text found there, and no two places of a patchbay overlap: the
    // window's marks fall on what was found, a number on the second row on
    // that row's socket.
    void matchPlacesHoldTheirText_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("count");
        // Eight is the count in the "every place" row of matches_data, because notes are shown.
        QTest::newRow("texts everywhere") << "drum" << 8;
        // Three are the two row numbers on patchbay 1 and patchbay 2's label.
        QTest::newRow("socket numbers on both rows, and a label") << "3" << 3;
    }

    void matchPlacesHoldTheirText()
    {
        QFETCH(QString, query);
        QFETCH(int, count);
        // The same options drive both search and drawing, so every match is on something drawn.
        const JLDrawOptions options = drawOptions(Options::WithNotes);
        const JLTextSearch search(m_context.get(), *m_project, options);
        const QList<JLFindMatch> found = search.find(query);
        QCOMPARE(found.size(), count);
        // Places are grouped by patchbay. The overlap check only compares places within one
        // patchbay.
        QHash<int, QList<QRectF>> places;
        for (const JLFindMatch &match : found) {
            const JLPatchbay *patchbay = m_project->patchbays().at(match.patchbayIndex);
            // rowsBefore is passed so the item draws the same row letters and numbers the search
            // matched.
            JLGraphicsItemPatchbay item(m_context.get(), patchbay, options, JLTest::kRenderDpi,
                                        m_project->rowsBefore(patchbay));
            const QRectF place = item.matchRect(match);
            // A null rectangle means the item could not locate the match.
            QVERIFY2(!place.isNull(), qPrintable(match.text));
            const JLTest::Rendered drawn = JLTest::render(item);
            const QRectF mm(place.x() / drawn.k, place.y() / drawn.k, place.width() / drawn.k,
                            place.height() / drawn.k);
            // Inside the outline, clear of the strip's frame and the holes'
            // rings.
            const QRectF inside = mm.adjusted(1, 0.5, -1, -0.5);
            // A 40 by 16 mark leaves 38 by 15 to test for ink.
            QVERIFY2(drawn.anyInk(inside), qPrintable(match.text));
            // Something of the place stays blank: the mark is no larger
            // than a cell, a box or a socket.
            QVERIFY2(mm.width() <= 40.01 && mm.height() <= 16.01, qPrintable(match.text));
            // Each place is checked before it is appended, so it is compared only with earlier
            // places, never itself.
            for (const QRectF &other : places.value(match.patchbayIndex))
                QVERIFY2(!other.intersects(place), qPrintable(match.text));
            places[match.patchbayIndex].append(place);
        }
    }

    void commandLinePrintsEveryMatch()
    {
        const JLTest::ProgramRun result = run({QStringLiteral("--find"), QStringLiteral("drum"), m_file});
        // Finding matches exits with 0 and writes nothing to the error stream.
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.err, QByteArray());
        // There is one JSON line per match, in the order of the in-process "every place" row, top
        // notes included. Quotes in a name are escaped. Non-ASCII text appears as raw UTF-8 bytes,
        // and original spacing is kept.
        const QByteArray expected =
            "{\"patchbay\":1,\"name\":\"Stage\",\"place\":\"topNotes\",\"row\":0,\"column\":2,\"text\":\"Drum   "
            "notes\"}\n"
            "{\"patchbay\":1,\"name\":\"Stage\",\"place\":\"label\",\"row\":0,\"column\":0,\"text\":\"DRUM OH L\"}\n"
            "{\"patchbay\":1,\"name\":\"Stage\",\"place\":\"label\",\"row\":0,\"column\":1,\"text\":\"Dr\xc3\xbcm  oh "
            "R\"}\n"
            "{\"patchbay\":1,\"name\":\"Stage\",\"place\":\"normalling\",\"row\":1,\"column\":1,\"text\":\"drum "
            "normal\"}\n"
            "{\"patchbay\":1,\"name\":\"Stage\",\"place\":\"leftNotes\",\"row\":2,\"column\":0,\"text\":\"Side "
            "DRUM\"}\n"
            "{\"patchbay\":2,\"name\":\"Patch \\\"B\\\"\",\"place\":\"socket\",\"row\":0,\"column\":0,\"text\":\"Kick "
            "drum\"}\n"
            "{\"patchbay\":2,\"name\":\"Patch "
            "\\\"B\\\"\",\"place\":\"socket\",\"row\":0,\"column\":2,\"text\":\"Dr\xc3\xbcm 3\"}\n"
            "{\"patchbay\":3,\"name\":\"Spare\",\"place\":\"label\",\"row\":0,\"column\":1,\"text\":\"drum spare\"}\n";
        QCOMPARE(result.out, expected);
    }

    void commandLineRuns_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QString>("error");

        // The placeholder is swapped for the written project file in commandLineRuns.
        const QString project = QStringLiteral("@project");
        const QByteArray spare =
            "{\"patchbay\":3,\"name\":\"Spare\",\"place\":\"label\",\"row\":0,\"column\":1,\"text\":\"drum spare\"}\n";
        // "SPARE" is case-folded and finds only "drum spare".
        QTest::newRow("--find=TEXT") << QStringList {"--find=SPARE", project} << 0 << spare << QString();
        // Text after "=" is the query even when it starts with "--". It finds nothing and exits
        // with 0.
        QTest::newRow("--find=TEXT starting with --")
            << QStringList {"--find=--spare", project} << 0 << QByteArray() << QString();
        // Finding nothing is still a success, with empty output.
        QTest::newRow("nothing found") << QStringList {"--find", "cymbal", project} << 0 << QByteArray() << QString();
        // An empty or blank text is a usage error with status 2.
        QTest::newRow("empty text") << QStringList {"--find=", project} << 2 << QByteArray() << "--find needs a text";
        QTest::newRow("blank text") << QStringList {"--find", "  ", project} << 2 << QByteArray()
                                    << "--find needs a text";
        // --find rejects any other option or output with status 2.
        QTest::newRow("another option") << QStringList {"--find", "drum", "--show-notes", project} << 2 << QByteArray()
                                        << "--find takes no other option";
        QTest::newRow("an output besides") << QStringList {"--find", "drum", "--dump-json", "-", project} << 2
                                           << QByteArray() << "--find takes no other option";
        QTest::newRow("no project") << QStringList {"--find", "drum"} << 2 << QByteArray() << "A PROJECT file";
        // A project that cannot be read gives status 1. The message starts with the program name.
        QTest::newRow("unreadable project")
            << QStringList {"--find", "drum", "@missing"} << 1 << QByteArray() << "jackloom-viewer: ";
    }

    void commandLineRuns()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        QFETCH(QString, error);
        // Arguments are edited in place by reference so placeholders become real paths before the
        // run.
        for (QString &argument : arguments) {
            if (argument == QLatin1String("@project"))
                argument = m_file;
            else if (argument == QLatin1String("@missing"))
                argument = m_dir.filePath(QStringLiteral("missing.jlx"));
        }
        const JLTest::ProgramRun result = run(arguments);
        QCOMPARE(result.exitCode, status);
        QCOMPARE(result.out, out);
        // With no error expected, the error stream must be empty. Otherwise only a containing
        // check is made, and the raw stream is shown on failure.
        if (error.isEmpty())
            QCOMPARE(result.err, QByteArray());
        else
            QVERIFY2(QString::fromUtf8(result.err).contains(error), result.err.constData());
    }
};

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is defined in
// this source file.
QTEST_MAIN(TestFind)
#include "tst_find.moc"
