// The label strip's column layout, the type and label of every socket, the
// hardware maker's label table, and the catalogue that turns the socket ids of
// the files into codes, display names and pictures.

#include "JLRenderTestSupport.h"

#include "JLPatchbay.h"
#include "JLPatchbayProperties.h"
#include "JLSocketCatalogue.h"
#include "JLSocketPictures.h"

#include <QSvgRenderer>
#include <QTest>

namespace {

using Labels = QMap<int, QMap<int, QString>>;

// Row → (socket index → "code:label"), compact enough to compare whole rows.
using SocketSummary = QMap<int, QStringList>;

// Turns parsed socket rows into row → list of "code:label" so whole rows compare in one QCOMPARE.
// Within a row the sockets are walked in key order while expectedIndex counts from 0, and any key
// that is not the next expected one adds an "index N!" entry in front of it. For keys 0 and 2 with
// generic sockets labelled a and b, the list is "1:a", "index 2!", "1:b", so a hole fails the
// comparison.
SocketSummary summary(const JLSocketRows &rows)
{
    SocketSummary result;
    for (auto row = rows.cbegin(); row != rows.cend(); ++row) {
        QStringList sockets;
        int expectedIndex = 0;
        // The iterator and expectedIndex advance together, so expectedIndex is always the position
        // of the current socket in the row.
        for (auto socket = row->cbegin(); socket != row->cend(); ++socket, ++expectedIndex) {
            // Indexes run 0, 1, 2, ... without holes.
            if (socket.key() != expectedIndex)
                sockets << QStringLiteral("index %1!").arg(socket.key());
            // The code and the label, e.g. "200:Cam 1" for a BNC socket labelled Cam 1; a socket
            // without a label gives "301:".
            sockets << QStringLiteral("%1:%2").arg(socket->socketType).arg(socket->label);
        }
        // A row without sockets is still inserted with an empty list, so an empty row ({5, {}})
        // differs from a row that is not there.
        result.insert(row.key(), sockets);
    }
    return result;
}

// The property values tested here are whole XML documents carried as the text of their property
// element, so each one is passed through JLTest::escaped before it is placed inside that element.
QString nested(const QString &document)
{
    return JLTest::escaped(document);
}

} // namespace

// Checks how the patchbay properties read the column layout, the socket rows and the Black Lion
// Audio labels, including the fallbacks and repeated elements, and what the socket catalogue and
// its pictures give for each id and code.
class TestSockets : public QObject
{
    Q_OBJECT

private:
    // Temporary home for the user folders, isolated before any context exists.
    QTemporaryDir m_home;
    // Made once in initTestCase and shared by every test.
    std::unique_ptr<JLApplicationContext> m_context;
    // Holds the project of the latest load; the properties records the tests read come from its
    // patchbays.
    std::unique_ptr<JLJackloomProject> m_project;

    // A panel of 2 rows with 2 sockets of 10 mm each unless the properties
    // say otherwise.
    const JLPatchbayProperties *loadProperties(const QString &properties)
    {
        // Loads a version 3.0 project with exactly one patchbay of 2 rows, split into 1, 2 holes a
        // row and a 10 mm label hole width, with the given text added inside its Properties
        // element.
        const JLPatchbay *patchbay = JLTest::loadPatchbay(
            m_project, *m_context,
            JLTest::projectXml(
                QStringLiteral("3.0"),
                QStringLiteral("<Patchbay RowsCount=\"2\" RowSplitInto=\"1\" HolesPerRow=\"2\"><Properties>"
                               "<mmLabelHoleWidth>10</mmLabelHoleWidth>%1</Properties></Patchbay>")
                    .arg(properties)),
            JLTest::PatchbayCount::ExactlyOne);
        // Null when no patchbay was loaded, which is why every caller checks the record with
        // QVERIFY before reading it.
        return patchbay ? patchbay->properties() : nullptr;
    }

private slots:
    void initTestCase()
    {
        // Without a valid home the user folders cannot be isolated, so the test stops here.
        QVERIFY(m_home.isValid());
        JLTest::isolateUserFolders(m_home);
        // The context is made only after the folders are isolated.
        m_context = JLTest::makeContext();
    }

    // --- "LayoutDetails" ---

    void layoutDetails_data()
    {
        QTest::addColumn<QString>("document");
        // 0 marks a socket column and 1 a gap column, as the rows below show.
        QTest::addColumn<QList<int>>("kinds");
        QTest::addColumn<QList<float>>("widths");

        // Widths keep their fraction: 12.5 reads as 12.5f.
        QTest::newRow("sockets and a gap")
            << "<CellDetailsList><CellDetails Type=\"Socket\" Width=\"12.5\"/><CellDetails Type=\"Socket\" "
               "Width=\"12.5\"/>"
               "<CellDetails Type=\"Gap\" Width=\"6\"/><CellDetails Type=\"Socket\" Width=\"12.5\"/></CellDetailsList>"
            << QList<int> {0, 0, 1, 0} << QList<float> {12.5f, 12.5f, 6.0f, 12.5f};
        // Type is compared exactly: "socket" yields kind 1 as Gap does, while a missing Type
        // yields 0.
        QTest::newRow("type is case-sensitive, missing type is a socket")
            << "<Any><CellDetails Type=\"socket\" Width=\"3\"/><CellDetails Width=\"4\"/></Any>" << QList<int> {1, 0}
            << QList<float> {3.0f, 4.0f};
        // Children other than CellDetails and loose text are skipped; a Width that is not a number
        // or is missing becomes 0.
        QTest::newRow("other children and bad widths")
            << "<L><Note/><CellDetails Type=\"Socket\" Width=\"wide\"/>text<CellDetails Type=\"Socket\"/></L>"
            << QList<int> {0, 0} << QList<float> {0.0f, 0.0f};
        // What follows falls back to the default layout: 2 sockets of 10 mm.
        QTest::newRow("empty text") << "" << QList<int> {0, 0} << QList<float> {10.0f, 10.0f};
        // Text that is not XML falls back to the default layout.
        QTest::newRow("not XML") << "Socket, Socket, Gap" << QList<int> {0, 0} << QList<float> {10.0f, 10.0f};
        // A list without columns falls back as well, rather than giving zero columns.
        QTest::newRow("no columns listed") << "<CellDetailsList/>" << QList<int> {0, 0} << QList<float> {10.0f, 10.0f};
        // A declaration as the first node also gives the default, even though the document lists a
        // Gap.
        QTest::newRow("declaration is the first node")
            << "<?xml version=\"1.0\"?><CellDetailsList><CellDetails Type=\"Gap\" Width=\"1\"/></CellDetailsList>"
            << QList<int> {0, 0} << QList<float> {10.0f, 10.0f};
    }

    // Wraps the nested document in a LayoutDetails element and reads back the kind and width of
    // each column.
    void layoutDetails()
    {
        QFETCH(QString, document);
        QFETCH(QList<int>, kinds);
        QFETCH(QList<float>, widths);
        const JLPatchbayProperties *record =
            loadProperties(QStringLiteral("<LayoutDetails>%1</LayoutDetails>").arg(nested(document)));
        QVERIFY(record);
        QList<int> actualKinds;
        QList<float> actualWidths;
        for (const JLCellDetails &column : record->cellDetails) {
            actualKinds << column.kind;
            actualWidths << column.widthMm;
        }
        QCOMPARE(actualKinds, kinds);
        QCOMPARE(actualWidths, widths);
        // The layout decides the columns of the label grid and the notes above and below.
        QCOMPARE(record->labelGrid->cols, int(kinds.size()));
        QCOMPARE(record->topNotes->cols, int(kinds.size()));
        QCOMPARE(record->bottomNotes->cols, int(kinds.size()));
    }

    // Two gaps first, then one socket of 2 mm: the result is the single socket column, so the
    // second element replaces the first whole instead of adding to it.
    void laterLayoutDetailsReplaceEarlierOnes()
    {
        const JLPatchbayProperties *record = loadProperties(
            QStringLiteral("<LayoutDetails>%1</LayoutDetails><LayoutDetails>%2</LayoutDetails>")
                .arg(nested(QStringLiteral("<L><CellDetails Type=\"Gap\"/><CellDetails Type=\"Gap\"/></L>")),
                     nested(QStringLiteral("<L><CellDetails Type=\"Socket\" Width=\"2\"/></L>"))));
        QVERIFY(record);
        QList<int> kinds;
        for (const JLCellDetails &column : record->cellDetails)
            kinds << column.kind;
        QCOMPARE(kinds, QList<int>({0}));
    }

    // --- "SocketsDetails" ---

    void socketTypeIdsBecomeCodes_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<int>("code");
        // The current id and the older spaced id map to the same code, 103.
        QTest::newRow("current id") << "SocketType=\"XLR3Male\"" << 103;
        QTest::newRow("older id with a space") << "SocketType=\"XLR Male\"" << 103;
        QTest::newRow("TRS") << "SocketType=\"JackTRS\"" << 102;
        // Ids are matched case-sensitively; a wrong case gets the generic code 1, as an unknown or
        // missing type does.
        QTest::newRow("different capitals") << "SocketType=\"jacktrs\"" << 1;
        QTest::newRow("unknown") << "SocketType=\"Foo\"" << 1;
        QTest::newRow("missing") << "" << 1;
    }

    void socketTypeIdsBecomeCodes()
    {
        QFETCH(QString, attribute);
        QFETCH(int, code);
        // One socket labelled In in row 0 only, so the summary has row 0 alone, with the code in
        // front of In.
        const JLPatchbayProperties *record = loadProperties(
            QStringLiteral("<SocketsDetails>%1</SocketsDetails>")
                .arg(
                    nested(QStringLiteral("<SocketsDetails><RowDetails num=\"0\"><SocketDetails %1 SocketLabel=\"In\"/>"
                                          "</RowDetails></SocketsDetails>")
                               .arg(attribute))));
        QVERIFY(record);
        QCOMPARE(summary(*record->socketDetails), SocketSummary({{0, {QStringLiteral("%1:In").arg(code)}}}));
    }

    void socketRows_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<SocketSummary>("expected");
        // Spacer is not a socket and is not counted; the RJ45 socket without SocketLabel gets an
        // empty label.
        QTest::newRow("labels in order, other children not counted")
            << "<RowDetails num=\"1\"><SocketDetails SocketType=\"BNC\" SocketLabel=\"Cam 1\"/><Spacer/>"
               "<SocketDetails SocketType=\"RJ45\"/></RowDetails>"
            << SocketSummary {{1, {"200:Cam 1", "301:"}}};
        // Only rows 0 and 2 exist afterwards: the missing row 1 is not filled in, although the
        // panel has 2 rows.
        QTest::newRow("rows as given, nothing added")
            << "<RowDetails num=\"2\"><SocketDetails SocketLabel=\"c\"/></RowDetails>"
               "<RowDetails num=\"0\"><SocketDetails SocketLabel=\"a\"/></RowDetails>"
            << SocketSummary {{0, {"1:a"}}, {2, {"1:c"}}};
        // The second row 0 replaces the first as a whole: a and b are gone, not merged with z.
        QTest::newRow("same row twice: the later one wins")
            << "<RowDetails num=\"0\"><SocketDetails SocketLabel=\"a\"/><SocketDetails SocketLabel=\"b\"/></RowDetails>"
               "<RowDetails num=\"0\"><SocketDetails SocketType=\"BNC\" SocketLabel=\"z\"/></RowDetails>"
            << SocketSummary {{0, {"200:z"}}};
        // A RowDetails without num goes to row 0, and a row listed without sockets stays as an
        // empty row.
        QTest::newRow("missing num is row 0, empty row kept")
            << "<RowDetails><SocketDetails SocketLabel=\"a\"/></RowDetails><RowDetails num=\"5\"/>"
            << SocketSummary {{0, {"1:a"}}, {5, {}}};
    }

    void socketRows()
    {
        QFETCH(QString, rows);
        QFETCH(SocketSummary, expected);
        const JLPatchbayProperties *record =
            loadProperties(QStringLiteral("<SocketsDetails>%1</SocketsDetails>")
                               .arg(nested(QStringLiteral("<SocketsDetails>%1</SocketsDetails>").arg(rows))));
        QVERIFY(record);
        QCOMPARE(summary(*record->socketDetails), expected);
    }

    void socketDetailsFallBackToGenericRows_data()
    {
        QTest::addColumn<QString>("document");
        // Unfinished XML, empty text and a root other than SocketsDetails all fall back alike.
        QTest::newRow("not XML") << "<SocketsDetails><RowDetails>";
        QTest::newRow("empty") << "";
        QTest::newRow("other root") << "<Sockets><RowDetails num=\"0\"><SocketDetails/></RowDetails></Sockets>";
    }

    void socketDetailsFallBackToGenericRows()
    {
        QFETCH(QString, document);
        const JLPatchbayProperties *record =
            loadProperties(QStringLiteral("<SocketsDetails>%1</SocketsDetails>").arg(nested(document)));
        QVERIFY(record);
        // The fallback fills the loaded panel, 2 rows of 2 holes, with generic sockets without
        // labels.
        QCOMPARE(summary(*record->socketDetails), SocketSummary({{0, {"1:", "1:"}}, {1, {"1:", "1:"}}}));
    }

    // The first element fills rows 0 and 1, the second only row 1. Row 0 survives but empty, and
    // row 1 holds only c, so a later element empties the earlier rows and then sets its own.
    void secondSocketsDetailsEmptiesTheRowsOfTheFirst()
    {
        const JLPatchbayProperties *record = loadProperties(
            QStringLiteral("<SocketsDetails>%1</SocketsDetails><SocketsDetails>%2</SocketsDetails>")
                .arg(nested(QStringLiteral("<SocketsDetails><RowDetails num=\"0\"><SocketDetails SocketLabel=\"a\"/>"
                                           "</RowDetails><RowDetails num=\"1\"><SocketDetails SocketLabel=\"b\"/>"
                                           "</RowDetails></SocketsDetails>")),
                     nested(QStringLiteral("<SocketsDetails><RowDetails num=\"1\"><SocketDetails SocketLabel=\"c\"/>"
                                           "</RowDetails></SocketsDetails>"))));
        QVERIFY(record);
        QCOMPARE(summary(*record->socketDetails), SocketSummary({{0, {}}, {1, {"1:c"}}}));
    }

    // Without socket details the default rows follow RowsCount and HolesPerRow.
    void defaultSocketsFollowThePanelSize_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("holes");
        QTest::addColumn<SocketSummary>("expected");
        QTest::newRow("2 x 3") << 2 << 3 << SocketSummary {{0, {"1:", "1:", "1:"}}, {1, {"1:", "1:", "1:"}}};
        // Rows without holes still appear, each with an empty list.
        QTest::newRow("rows without holes") << 2 << 0 << SocketSummary {{0, {}}, {1, {}}};
        // No rows gives an empty map, whatever HolesPerRow says.
        QTest::newRow("no rows") << 0 << 4 << SocketSummary {};
    }

    void defaultSocketsFollowThePanelSize()
    {
        QFETCH(int, rows);
        QFETCH(int, holes);
        QFETCH(SocketSummary, expected);
        QString error;
        // Loaded directly, not through loadProperties, because that helper fixes the panel at 2 x
        // 2.
        m_project =
            JLTest::projectFromXml(*m_context,
                                   JLTest::projectXml(QStringLiteral("3.0"),
                                                      QStringLiteral("<Patchbay RowsCount=\"%1\" HolesPerRow=\"%2\">"
                                                                     "<Properties/></Patchbay>")
                                                          .arg(rows)
                                                          .arg(holes)),
                                   &error);
        // A null error text means the project loaded.
        QVERIFY(error.isNull());
        const JLPatchbayProperties *record = m_project->patchbays().first()->properties();
        // Even with an empty Properties element, default socket details are present.
        QVERIFY(record->socketDetails.has_value());
        QCOMPARE(summary(*record->socketDetails), expected);
    }

    // --- "BlackLionAudioLabels" ---

    void blackLionAudioLabels_data()
    {
        QTest::addColumn<QString>("labels");
        QTest::addColumn<Labels>("expected");
        // Labels are keyed by row, then column; a label element without a label attribute stores
        // an empty text.
        QTest::newRow("stored by row and column")
            << "<BlackLionAudioLabel row=\"1\" col=\"3\" label=\"Mic\"/><BlackLionAudioLabel row=\"0\" col=\"0\"/>"
            << Labels {{0, {{0, ""}}}, {1, {{3, "Mic"}}}};
        // The same cell twice keeps the later label.
        QTest::newRow("later replaces earlier") << "<BlackLionAudioLabel row=\"0\" col=\"1\" "
                                                   "label=\"a\"/><BlackLionAudioLabel row=\"0\" col=\"1\" label=\"b\"/>"
                                                << Labels {{0, {{1, "b"}}}};
        // Elements without row or col, or with a negative one, are skipped; only the complete one
        // at 2, 2 is kept.
        QTest::newRow("missing or negative position skipped")
            << "<BlackLionAudioLabel row=\"0\" label=\"no col\"/><BlackLionAudioLabel col=\"0\" label=\"no row\"/>"
               "<BlackLionAudioLabel row=\"-1\" col=\"0\" label=\"neg\"/><BlackLionAudioLabel row=\"2\" col=\"2\" "
               "label=\"ok\"/>"
            << Labels {{2, {{2, "ok"}}}};
    }

    void blackLionAudioLabels()
    {
        QFETCH(QString, labels);
        QFETCH(Labels, expected);
        const JLPatchbayProperties *record = loadProperties(
            QStringLiteral("<BlackLionAudioLabels>%1</BlackLionAudioLabels>")
                .arg(nested(QStringLiteral("<BlackLionAudioLabels>%1</BlackLionAudioLabels>").arg(labels))));
        QVERIFY(record);
        QCOMPARE(record->blackLionAudioLabels, expected);
    }

    // Unlike SocketsDetails, each BlackLionAudioLabels element adds its cells to those already
    // read: a at column 0 and b at column 1 of row 0 both remain, and the third element, which is
    // not XML, removes nothing.
    void blackLionAudioLabelsAccumulate()
    {
        const QString first = nested(QStringLiteral(
            "<BlackLionAudioLabels><BlackLionAudioLabel row=\"0\" col=\"0\" label=\"a\"/></BlackLionAudioLabels>"));
        const QString second = nested(QStringLiteral(
            "<BlackLionAudioLabels><BlackLionAudioLabel row=\"0\" col=\"1\" label=\"b\"/></BlackLionAudioLabels>"));
        const JLPatchbayProperties *record =
            loadProperties(QStringLiteral("<BlackLionAudioLabels>%1</BlackLionAudioLabels><BlackLionAudioLabels>%2"
                                          "</BlackLionAudioLabels><BlackLionAudioLabels>not xml</BlackLionAudioLabels>")
                               .arg(first, second));
        QVERIFY(record);
        QCOMPARE(record->blackLionAudioLabels, Labels({{0, {{0, "a"}, {1, "b"}}}}));
    }

    // --- the socket-type catalogue ---

    void socketCodes_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("code");
        // Both the older spaced id and the current id give the same code.
        QTest::newRow("XLR Male") << "XLR Male" << 103;
        QTest::newRow("XLR3Male") << "XLR3Male" << 103;
        QTest::newRow("XLR Female") << "XLR Female" << 104;
        QTest::newRow("XLR3Female") << "XLR3Female" << 104;
        QTest::newRow("Speakon4Pole") << "Speakon4Pole" << 118;
        QTest::newRow("F") << "F" << 205;
        QTest::newRow("EtherCONCAT6A") << "EtherCONCAT6A" << 411;
        // Although code 411 is displayed as "etherCON CAT6E", that text is not an id; only
        // EtherCONCAT6A maps to 411.
        QTest::newRow("CAT6E is not an id") << "EtherCONCAT6E" << 1;
        // The blanking panel has code 0, apart from the generic code 1 that unknown ids get.
        QTest::newRow("BlankingPanel") << "BlankingPanel" << 0;
        // Lookup is case-sensitive, as in the files.
        QTest::newRow("other capitals") << "xlr3male" << 1;
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("unknown") << "Foo" << 1;
    }

    void socketCodes()
    {
        QFETCH(QString, id);
        QFETCH(int, code);
        // The catalogue is reached through its single shared instance.
        QCOMPARE(JLSocketCatalogue::instance().codeOfId(id), code);
    }

    void socketDisplayNames_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        // Display names may differ from ids, e.g. 411 shows as "etherCON CAT6E".
        QTest::newRow("103") << 103 << "XLR Male";
        QTest::newRow("411") << 411 << "etherCON CAT6E";
        QTest::newRow("0") << 0 << "Blanking Panel";
        QTest::newRow("1") << 1 << "Generic";
        // Codes that are unused within the numbered range give an empty name, as do negative codes
        // and codes past the last.
        QTest::newRow("unused 119") << 119 << "";
        QTest::newRow("unused 203") << 203 << "";
        QTest::newRow("negative") << -1 << "";
        QTest::newRow("far past the last") << 99999 << "";
    }

    void socketDisplayNames()
    {
        QFETCH(int, code);
        QFETCH(QString, name);
        QCOMPARE(JLSocketCatalogue::instance().displayName(code), name);
    }

    void everyCodeHasAPicture()
    {
        // Every code the catalogue lists must have both a valid picture renderer and a display
        // name; the code is printed when one is missing.
        const QList<int> codes = JLSocketCatalogue::instance().codes();
        QVERIFY(!codes.isEmpty());
        for (int code : codes) {
            QSvgRenderer *renderer = JLSocketPictures::renderer(code);
            QVERIFY2(renderer && renderer->isValid(), qPrintable(QString::number(code)));
            QVERIFY2(!JLSocketCatalogue::instance().displayName(code).isEmpty(), qPrintable(QString::number(code)));
        }
    }

    void codesSharingAPictureHaveTheirOwnRenderer()
    {
        const JLSocketCatalogue &catalogue = JLSocketCatalogue::instance();
        // Codes 107 and 118 read the same picture file.
        QCOMPARE(catalogue.picturePath(107), QStringLiteral(":/patchbay/sockets/Speakon"));
        QCOMPARE(catalogue.picturePath(118), catalogue.picturePath(107));
        // Yet each code gets a renderer of its own, not one shared between them.
        QVERIFY(JLSocketPictures::renderer(118) != JLSocketPictures::renderer(107));
        // Unused codes give no renderer at all.
        QVERIFY(!JLSocketPictures::renderer(203));
        QVERIFY(!JLSocketPictures::renderer(119));
    }
};

// Creates the application object and runs the private slots in the order they are declared, the
// *_data slots feeding their tests.
QTEST_MAIN(TestSockets)
#include "tst_sockets.moc"
