// What a project document turns into: the project's metadata, its patchbays
// and their numbering, and each patchbay's properties record with the
// defaults and grid sizes derived from the panel's size.

#include "JLRenderTestSupport.h"

#include "JLPatchbay.h"
#include "JLPatchbayProperties.h"

#include <QBuffer>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

// Looks up a cell and returns its body as text, or a "<no cell>" marker when the grid has no cell
// there. A missing cell then shows up as a failed comparison instead of a crash.
QString cellText(const JLCellGrid &grid, int row, int column)
{
    const JLGridCell *cell = grid.cellAt(row, column);
    return cell ? cell->body.toString() : QStringLiteral("<no cell>");
}

// Wraps cell markup in grid and cells elements, then passes it through JLTest::escaped so it can
// be embedded as the text of another element, as the label and notes fixtures are.
QString gridDocument(const QString &cells)
{
    return JLTest::escaped(QStringLiteral("<grid><cells>%1</cells></grid>").arg(cells));
}

// Builds a 3 by 2 image with one opaque red pixel and one half-transparent blue pixel. Only its
// size is compared, and each call builds the same image, so the expected size in picture_data
// matches the encoded one.
QImage samplePicture()
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(2, 1, qRgba(0, 0, 255, 128));
    return image;
}

// Encodes the image as PNG into an in-memory buffer and returns that in base64, which is the form
// the Picture element's text takes in the fixtures.
QByteArray pngBase64(const QImage &image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data().toBase64();
}

// The millimetre elements of "Properties" and the fields they fill. A swapped
// pair would put a hole where a strip edge belongs.
double millimetres(const JLPatchbayProperties &record, const QString &element)
{
    // A static table built once, mapping each element name to a pointer to the double field it
    // should fill, so one lookup serves every data row.
    static const QHash<QString, double JLPatchbayProperties::*> fields = {
        {QStringLiteral("mmLabelStripPadLeft"), &JLPatchbayProperties::mmLabelStripPadLeft},
        {QStringLiteral("mmLabelStripPadRight"), &JLPatchbayProperties::mmLabelStripPadRight},
        {QStringLiteral("mmLabelStripPadTop"), &JLPatchbayProperties::mmLabelStripPadTop},
        {QStringLiteral("mmLabelStripPadBottom"), &JLPatchbayProperties::mmLabelStripPadBottom},
        {QStringLiteral("mmLabelHoleWidth"), &JLPatchbayProperties::mmLabelHoleWidth},
        {QStringLiteral("mmLabelHoleHeight"), &JLPatchbayProperties::mmLabelHoleHeight},
        {QStringLiteral("mmFromLabelStripToHole"), &JLPatchbayProperties::mmFromLabelStripToHole},
        {QStringLiteral("mmHoleDiameter"), &JLPatchbayProperties::mmHoleDiameter},
        {QStringLiteral("mmDividerGap"), &JLPatchbayProperties::mmDividerGap},
        {QStringLiteral("mmPadBetweenRows"), &JLPatchbayProperties::mmPadBetweenRows},
        {QStringLiteral("mmSocketsPairDistance"), &JLPatchbayProperties::mmSocketsPairDistance},
    };
    // Callers pass only the eleven names listed in millimetresAreSinglePrecision_data, and each of
    // them has an entry here.
    return record.*fields.value(element);
}

// Picks the field for one of the two font-size elements. Every other name, including
// "SocketsRotateDegree", falls through to the rotation angle.
float points(const JLPatchbayProperties &record, const QString &element)
{
    if (element == QLatin1String("labelFontSize"))
        return record.labelFontSize;
    if (element == QLatin1String("holeFontSize"))
        return record.holeFontSize;
    return record.socketsRotateDegree;
}

} // namespace

// The context is made once in initTestCase and shared by every slot. Each load replaces m_project,
// so a project or record pointer from an earlier load goes with it.
class TestProjectModel : public QObject
{
    Q_OBJECT

private:
    // The temporary folder handed to JLTest::isolateUserFolders as the home for user folders
    // during the run.
    QTemporaryDir m_home;
    std::unique_ptr<JLApplicationContext> m_context;
    // Holds the most recently loaded project. The patchbays and properties records returned by the
    // helpers belong to it.
    std::unique_ptr<JLJackloomProject> m_project;

    // Loads a whole document and returns null when the error string is set. A null error, not
    // merely an empty one, is what marks a parsed document, as parsedDocumentLeavesTheErrorNull
    // checks.
    JLJackloomProject *load(const QString &xml)
    {
        QString error;
        m_project = JLTest::projectFromXml(*m_context, xml, &error);
        // On failure the project is dropped so a QVERIFY on the result fails, and the warning
        // names the parse error.
        if (!error.isNull()) {
            qWarning() << "fixture did not load:" << error;
            m_project.reset();
        }
        return m_project.get();
    }

    // Wraps the patchbay markup in a version "3.0" project and demands exactly one patchbay.
    // Returns that patchbay's properties record, or null when loading fails.
    const JLPatchbayProperties *loadPatchbay(const QString &patchbayXml)
    {
        const JLPatchbay *patchbay =
            JLTest::loadPatchbay(m_project, *m_context, JLTest::projectXml(QStringLiteral("3.0"), patchbayXml),
                                 JLTest::PatchbayCount::ExactlyOne);
        return patchbay ? patchbay->properties() : nullptr;
    }

    // Builds a Patchbay element from its attribute text and the content of its Properties element,
    // then loads it as the only patchbay.
    const JLPatchbayProperties *loadProperties(const QString &attributes, const QString &properties)
    {
        return loadPatchbay(JLTest::patchbayElement(attributes, properties));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // The user folders are isolated before the context is made, so the context is created with
        // the isolated folders already in place.
        JLTest::isolateUserFolders(m_home);
        m_context = JLTest::makeContext();
    }

    // --- project and metadata ---

    void metadataIsReadByExactAttributeName()
    {
        // Each attribute is matched by its exact name. "Unknown" and the lower-case "systemname"
        // change nothing, the blanks around the contact address are kept, and "&amp;" arrives as
        // "&".
        QVERIFY(load(QStringLiteral(
            "<System Notes=\"n &amp; m\" Revision=\"R7\" ContactAddress=\" 1 Road \" ContactEmail=\"a@b.c\""
            " ContactNumber=\"+44 1\" ClientName=\"Client\" SystemLocation=\"Studio B\" SystemName=\"Main\""
            " Version=\"3.0\" Unknown=\"x\" systemname=\"lower case is another attribute\"><Patchbays/></System>")));
        const JLProjectMetadata &metadata = m_project->metadata();
        QCOMPARE(metadata.version, QVersionNumber(3, 0));
        QCOMPARE(metadata.systemName, QStringLiteral("Main"));
        QCOMPARE(metadata.systemLocation, QStringLiteral("Studio B"));
        QCOMPARE(metadata.clientName, QStringLiteral("Client"));
        QCOMPARE(metadata.contactNumber, QStringLiteral("+44 1"));
        QCOMPARE(metadata.contactEmail, QStringLiteral("a@b.c"));
        QCOMPARE(metadata.contactAddress, QStringLiteral(" 1 Road "));
        QCOMPARE(metadata.revision, QStringLiteral("R7"));
        QCOMPARE(metadata.notes, QStringLiteral("n & m"));
    }

    // The version is the run of digits and dots at the very start of the attribute. "2.5beta"
    // gives 2.5, while a leading "v" or blank, an empty value or no attribute give a null version
    // whose text is empty.
    void versionIsTheLeadingDottedNumber_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("expected");
        QTest::newRow("three parts") << "<System Version=\"3.0.41\"/>"
                                     << "3.0.41";
        QTest::newRow("suffix dropped") << "<System Version=\"2.5beta\"/>"
                                        << "2.5";
        QTest::newRow("not starting with a digit") << "<System Version=\"v3.0\"/>"
                                                   << "";
        QTest::newRow("leading blank") << "<System Version=\" 3.0\"/>"
                                       << "";
        QTest::newRow("empty") << "<System Version=\"\"/>"
                               << "";
        QTest::newRow("absent") << "<System/>"
                                << "";
    }

    void versionIsTheLeadingDottedNumber()
    {
        QFETCH(QString, system);
        QFETCH(QString, expected);
        QVERIFY(load(system));
        QCOMPARE(m_project->metadata().version.toString(), expected);
    }

    // Patchbays is never closed, so the document fails to parse. A project object is still
    // returned, but it has no patchbays and no metadata.
    void documentThatDoesNotParseIsReportedAndBuildsNothing()
    {
        QString error;
        int line = 0;
        int column = 0;
        const auto project = JLTest::projectFromXml(
            *m_context, QStringLiteral("<System Version=\"3.0\" SystemName=\"A\">\n<Patchbays><Patchbay/>\n</System>"),
            &error, &line, &column);
        QVERIFY(!error.isEmpty());
        // The mismatch shows on the third line, where "</System>" closes while "Patchbays" is
        // still open.
        QCOMPARE(line, 3);
        QVERIFY(column > 0);
        QVERIFY(project->patchbays().isEmpty());
        QVERIFY(project->metadata().systemName.isEmpty());
    }

    // projectXml is given a null version and null patchbay markup. The document still parses, so
    // the error string is left null.
    void parsedDocumentLeavesTheErrorNull()
    {
        QString error;
        const auto project = JLTest::projectFromXml(*m_context, JLTest::projectXml(QString(), QString()), &error);
        QVERIFY(error.isNull());
    }

    // Patchbays are read only from a Patchbays element inside System. Without a System nothing is
    // read, and a Patchbay placed directly under System is skipped.
    void documentsWithoutPatchbaysOpenEmpty_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("systemName");
        // The System element is missing here, so even the name is empty although the Patchbays
        // element holds a Patchbay.
        QTest::newRow("no System") << "<Other><Patchbays><Patchbay/></Patchbays></Other>"
                                   << "";
        QTest::newRow("no Patchbays") << "<System SystemName=\"S\"><Patchbay/></System>"
                                      << "S";
        QTest::newRow("empty Patchbays") << "<System SystemName=\"S\"><Patchbays/></System>"
                                         << "S";
    }

    void documentsWithoutPatchbaysOpenEmpty()
    {
        QFETCH(QString, xml);
        QFETCH(QString, systemName);
        QVERIFY(load(xml));
        QVERIFY(m_project->patchbays().isEmpty());
        QCOMPARE(m_project->metadata().systemName, systemName);
    }

    // System is found under Root, and Patchbays under a Wrap element inside System, so neither
    // needs to be a direct child.
    void systemAndPatchbaysAreFoundBelowOtherElements()
    {
        QVERIFY(load(QStringLiteral("<Root><System SystemName=\"Inner\"><Wrap><Patchbays><Patchbay PatchName=\"P\"/>"
                                    "</Patchbays></Wrap></System></Root>")));
        QCOMPARE(m_project->metadata().systemName, QStringLiteral("Inner"));
        QStringList names;
        for (const JLPatchbay *patchbay : m_project->patchbays())
            names << patchbay->name();
        QCOMPARE(names, QStringList({"P"}));
    }

    // The OrderNumber attributes 5, 2 and 9 are not used. The patchbays are numbered 1, 2, 3 in
    // document order, and the comment and the Other element are passed over.
    void patchbaysAreNumberedInDocumentOrder()
    {
        QVERIFY(load(JLTest::projectXml(
            QStringLiteral("3.0"),
            QStringLiteral(
                "<Patchbay OrderNumber=\"5\" PatchName=\"A\"/><!-- note --><Other PatchName=\"X\"/>"
                "<Patchbay OrderNumber=\"2\" PatchName=\"B\"/><Patchbay OrderNumber=\"9\" PatchName=\"C\"/>"))));
        const QList<JLPatchbay *> patchbays = m_project->patchbays();
        QStringList names;
        QList<int> numbers;
        for (const JLPatchbay *patchbay : patchbays) {
            names << patchbay->name();
            numbers << patchbay->orderNumber();
            // Each patchbay is a QObject child of the project, which is what
            // destroyingTheProjectDestroysItsPatchbays relies on.
            QCOMPARE(patchbay->parent(), m_project.get());
        }
        QCOMPARE(names, QStringList({"A", "B", "C"}));
        QCOMPARE(numbers, QList<int>({1, 2, 3}));
    }

    // Builds a patchbay by hand instead of loading one. Calling setOrderNumber once must emit
    // patchbayOrderNumberUpdated once, with the patchbay itself as the signal's first argument.
    void settingTheOrderNumberNotifiesOnce()
    {
        auto *record = new JLPatchbayProperties;
        // All five grids are set before the record reaches the constructor, as loaded records
        // always have them non-null (see bareAndPropertylessPatchbaysKeepEmptyGrids).
        record->labelGrid = std::make_unique<JLCellGrid>();
        record->topNotes = std::make_unique<JLCellGrid>();
        record->bottomNotes = std::make_unique<JLCellGrid>();
        record->leftNotes = std::make_unique<JLCellGrid>();
        record->rightNotes = std::make_unique<JLCellGrid>();
        JLPatchbay patchbay(m_context.get(), record);
        QSignalSpy spy(&patchbay, &JLPatchbay::patchbayOrderNumberUpdated);
        patchbay.setOrderNumber(7);
        QCOMPARE(patchbay.orderNumber(), 7);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().first().value<JLPatchbay *>(), &patchbay);
    }

    // rowsBefore sums the RowsCount of the patchbays ahead of the given one. For counts 2, 3 and 1
    // that gives 0, then 2, then 2 + 3 = 5.
    void rowsBeforeAddsUpEarlierPatchbays()
    {
        QVERIFY(load(JLTest::projectXml(QStringLiteral("3.0"),
                                        QStringLiteral("<Patchbay RowsCount=\"2\"/><Patchbay RowsCount=\"3\"/>"
                                                       "<Patchbay RowsCount=\"1\"/>"))));
        QList<int> before;
        for (const JLPatchbay *patchbay : m_project->patchbays())
            before << m_project->rowsBefore(patchbay);
        // The last patchbay's own count of 1 is not part of any result.
        QCOMPARE(before, QList<int>({0, 2, 5}));
    }

    // QPointer clears itself when its QObject is destroyed, so every pointer being null shows that
    // the project deleted each patchbay it owned.
    void destroyingTheProjectDestroysItsPatchbays()
    {
        QVERIFY(load(JLTest::projectXml(QString(), QStringLiteral("<Patchbay/><Patchbay/>"))));
        QList<QPointer<JLPatchbay>> patchbays;
        for (JLPatchbay *patchbay : m_project->patchbays())
            patchbays << QPointer<JLPatchbay>(patchbay);
        // Resetting the unique_ptr destroys the project and, through the parent link, its
        // patchbays.
        m_project.reset();
        for (const QPointer<JLPatchbay> &patchbay : patchbays)
            QVERIFY(patchbay.isNull());
    }

    // Each socket row takes RowSplitInto lines, with one separator row after each socket row
    // except the last. Separator k therefore sits at k * (RowSplitInto + 1) - 1.
    void separatorRowsLieBetweenSocketRows_data()
    {
        QTest::addColumn<int>("rowsCount");
        QTest::addColumn<int>("rowSplitInto");
        QTest::addColumn<QList<int>>("expected");
        // For 3 rows of 2 lines, k = 1 gives 1 * 3 - 1 = 2 and k = 2 gives 2 * 3 - 1 = 5. For 2
        // rows of 3 lines only k = 1 applies: 4 - 1 = 3.
        QTest::newRow("3 rows of 2 lines") << 3 << 2 << QList<int> {2, 5};
        QTest::newRow("2 rows of 3 lines") << 2 << 3 << QList<int> {3};
        QTest::newRow("one row") << 1 << 2 << QList<int> {};
        QTest::newRow("no rows") << 0 << 2 << QList<int> {};
    }

    void separatorRowsLieBetweenSocketRows()
    {
        QFETCH(int, rowsCount);
        QFETCH(int, rowSplitInto);
        QFETCH(QList<int>, expected);
        QVERIFY(load(JLTest::projectXml(
            QString(),
            QStringLiteral("<Patchbay RowsCount=\"%1\" RowSplitInto=\"%2\"/>").arg(rowsCount).arg(rowSplitInto))));
        QCOMPARE(m_project->patchbays().first()->separatorRows(), expected);
    }

    // --- "Patchbay" attributes ---

    void patchbayAttributesFillTheRecord()
    {
        // Extra is ignored, and the lower-case "rowscount" does not override RowsCount, so the
        // count stays 2. IsCustom="TRUE" shows flags ignore case.
        const JLPatchbayProperties *record = loadPatchbay(QStringLiteral(
            "<Patchbay PatchName=\"Desk\" PatchMake=\"Make\" PatchModel=\"M-1\" PatchRackName=\"Rack 3\""
            " PatchType=\"GPO / B Gauge\" RowsCount=\"2\" HolesPerRow=\"24\" RowSplitInto=\"3\" Divided=\"true\""
            " IsCustom=\"TRUE\" Extra=\"ignored\" rowscount=\"9\"/>"));
        QVERIFY(record);
        QCOMPARE(record->name, QStringLiteral("Desk"));
        QCOMPARE(record->make, QStringLiteral("Make"));
        QCOMPARE(record->model, QStringLiteral("M-1"));
        QCOMPARE(record->rackName, QStringLiteral("Rack 3"));
        QCOMPARE(record->type, QStringLiteral("GPO / B Gauge"));
        QCOMPARE(record->rowsCount, 2);
        QCOMPARE(record->holesPerRow, 24);
        QCOMPARE(record->rowSplitInto, 3);
        QVERIFY(record->divided);
        QVERIFY(record->isCustom);
        QCOMPARE(m_project->patchbays().first()->rackName(), QStringLiteral("Rack 3"));
    }

    // A flag is set only by the word "true" in any letter case. "yes", "1" and a value with a
    // leading blank all read as false.
    void flagAttributes_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("expected");
        QTest::newRow("true") << "true" << true;
        QTest::newRow("TRUE") << "TRUE" << true;
        QTest::newRow("tRuE") << "tRuE" << true;
        QTest::newRow("yes") << "yes" << false;
        QTest::newRow("1") << "1" << false;
        QTest::newRow("padded") << " true" << false;
    }

    void flagAttributes()
    {
        QFETCH(QString, value);
        QFETCH(bool, expected);
        const JLPatchbayProperties *record =
            loadPatchbay(QStringLiteral("<Patchbay Divided=\"%1\" IsCustom=\"%1\"/>").arg(value));
        QVERIFY(record);
        QCOMPARE(record->divided, expected);
        QCOMPARE(record->isCustom, expected);
    }

    // Counts take only whole numbers. A word, empty text and "2.5" all give 0.
    void countsThatAreNotNumbersGiveZero()
    {
        const JLPatchbayProperties *record =
            loadPatchbay(QStringLiteral("<Patchbay RowsCount=\"two\" HolesPerRow=\"\" RowSplitInto=\"2.5\"/>"));
        QVERIFY(record);
        QCOMPARE(record->rowsCount, 0);
        QCOMPARE(record->holesPerRow, 0);
        QCOMPARE(record->rowSplitInto, 0);
    }

    // Without a Properties element no grid is ever sized. The label and notes content in the
    // second row therefore goes nowhere, even though the counts are given.
    void bareAndPropertylessPatchbaysKeepEmptyGrids_data()
    {
        QTest::addColumn<QString>("patchbay");
        QTest::newRow("bare") << "<Patchbay/>";
        // The same escaped grid document fills both the label position and notesTopRGF, and both
        // are dropped.
        QTest::newRow("content without Properties")
            << QStringLiteral("<Patchbay RowsCount=\"2\" RowSplitInto=\"2\" HolesPerRow=\"4\">%1<Notes><notesTopRGF>%1"
                              "</notesTopRGF></Notes></Patchbay>")
                   .arg(gridDocument(QStringLiteral("<cell>X</cell>")));
    }

    // Every grid exists but is 0 by 0 with no cells, there are no column or socket details, and
    // the font name keeps its "Calibri" default.
    void bareAndPropertylessPatchbaysKeepEmptyGrids()
    {
        QFETCH(QString, patchbay);
        const JLPatchbayProperties *record = loadPatchbay(patchbay);
        QVERIFY(record);
        QVERIFY(record->cellDetails.isEmpty());
        QVERIFY(!record->socketDetails.has_value());
        for (const JLCellGrid *grid : {record->labelGrid.get(), record->topNotes.get(), record->bottomNotes.get(),
                                       record->leftNotes.get(), record->rightNotes.get()}) {
            QVERIFY(grid);
            QCOMPARE(grid->rows, 0);
            QCOMPARE(grid->cols, 0);
            QVERIFY(grid->cells.empty());
        }
        // The font name has a default but the font size does not, so the size stays 0 until
        // Properties supplies one.
        QCOMPARE(record->labelFontName, QStringLiteral("Calibri"));
        QCOMPARE(record->labelFontSize, 0.0f);
        QVERIFY(!record->pictureSize.isValid());
    }

    // --- "Properties" ---

    void defaultsFollowThePanelSize()
    {
        // With 24 divided holes there are 25 columns. The gap column sits at 24 / 2 = 12 and takes
        // the width of mmDividerGap, 5.5, while the socket columns take mmLabelHoleWidth, 12.5.
        const JLPatchbayProperties *record =
            loadProperties(QStringLiteral("RowsCount=\"2\" RowSplitInto=\"2\" HolesPerRow=\"24\" Divided=\"TRUE\""),
                           QStringLiteral("<mmDividerGap>5.5</mmDividerGap><mmLabelHoleWidth>12.5</mmLabelHoleWidth>"));
        QVERIFY(record);
        QList<int> kinds;
        QList<float> widths;
        for (const JLCellDetails &column : record->cellDetails) {
            kinds << column.kind;
            widths << column.widthMm;
        }
        // Column kinds are compared as ints. Socket and Gap are the 0 and 1 that
        // defaultLayoutPutsTheGapInTheMiddle_data writes out as plain numbers.
        QList<int> expectedKinds(25, JLCellDetails::Socket);
        expectedKinds[12] = JLCellDetails::Gap;
        QList<float> expectedWidths(25, 12.5f);
        expectedWidths[12] = 5.5f;
        QCOMPARE(kinds, expectedKinds);
        QCOMPARE(widths, expectedWidths);

        QList<int> sockets;
        for (int i = 0; i < 24; ++i)
            sockets << i;
        QVERIFY(record->socketDetails.has_value());
        // socketDetails gets one row per RowsCount, keyed 0 and 1. Each row keys its 24 sockets 0
        // to 23, all of socket type 1 with an empty label.
        QCOMPARE(record->socketDetails->keys(), QList<int>({0, 1}));
        for (const JLSocketRow &row : *record->socketDetails) {
            QCOMPARE(row.keys(), sockets);
            for (const JLSocketDetails &socket : row) {
                QCOMPARE(socket.socketType, 1);
                QVERIFY(socket.label.isEmpty());
            }
        }
    }

    // Label grid rows are RowsCount * RowSplitInto lines plus RowsCount - 1 separators. Columns
    // are HolesPerRow, plus one gap column when Divided.
    void gridSizesFollowThePanelSize_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        // 2 * 2 + 1 = 5 rows and 24 + 1 = 25 columns. The next row gives 3 * 1 + 2 = 5 rows and 5
        // columns.
        QTest::newRow("2 rows of 2 lines, 24 divided")
            << "RowsCount=\"2\" RowSplitInto=\"2\" HolesPerRow=\"24\" Divided=\"TRUE\"" << 5 << 25;
        QTest::newRow("3 rows of 1 line, 5") << "RowsCount=\"3\" RowSplitInto=\"1\" HolesPerRow=\"5\"" << 5 << 5;
        QTest::newRow("one row without text lines") << "RowsCount=\"1\" HolesPerRow=\"3\"" << 0 << 3;
        // With no RowSplitInto the split counts as 0, so one row gives 1 * 0 + 0 = 0 rows. No rows
        // gives 0 * 2 - 1 = -1.
        QTest::newRow("no rows") << "RowsCount=\"0\" RowSplitInto=\"2\" HolesPerRow=\"4\"" << -1 << 4;
    }

    void gridSizesFollowThePanelSize()
    {
        QFETCH(QString, attributes);
        QFETCH(int, rows);
        QFETCH(int, cols);
        const JLPatchbayProperties *record = loadProperties(attributes, QString());
        QVERIFY(record);
        struct Expected
        {
            const JLCellGrid *grid;
            int rows;
            int cols;
        };
        // The top and bottom notes always have 2 rows and the label grid's columns. The side grids
        // have the label grid's rows and a single column.
        const Expected grids[] = {
            {record->labelGrid.get(), rows, cols}, {record->topNotes.get(), 2, cols},
            {record->bottomNotes.get(), 2, cols},  {record->leftNotes.get(), rows, 1},
            {record->rightNotes.get(), rows, 1},
        };
        for (const Expected &expected : grids) {
            QCOMPARE(expected.grid->rows, expected.rows);
            QCOMPARE(expected.grid->cols, expected.cols);
            // Filled exactly: a cell at the last position and none past it.
            const bool hasCells = expected.rows > 0 && expected.cols > 0;
            QCOMPARE(expected.grid->cellAt(expected.rows - 1, expected.cols - 1) != nullptr, hasCells);
            QVERIFY(!expected.grid->cellAt(expected.rows, 0));
            QVERIFY(!expected.grid->cellAt(0, expected.cols));
            // When either size is 0 or -1 the grid must hold no cells at all, not merely none at
            // the probed positions.
            if (!hasCells)
                QVERIFY(expected.grid->cells.empty());
        }
    }

    // The gap column goes after HolesPerRow / 2 sockets, rounded down. 5 gives index 2 and 6
    // columns in all, 4 gives index 2 and 5 columns, and an undivided row has no gap.
    void defaultLayoutPutsTheGapInTheMiddle_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QList<int>>("kinds");
        QTest::newRow("5 divided") << "HolesPerRow=\"5\" Divided=\"TRUE\"" << QList<int> {0, 0, 1, 0, 0, 0};
        QTest::newRow("4 divided") << "HolesPerRow=\"4\" Divided=\"TRUE\"" << QList<int> {0, 0, 1, 0, 0};
        QTest::newRow("3 undivided") << "HolesPerRow=\"3\"" << QList<int> {0, 0, 0};
        QTest::newRow("none") << "HolesPerRow=\"0\"" << QList<int> {};
    }

    void defaultLayoutPutsTheGapInTheMiddle()
    {
        QFETCH(QString, attributes);
        QFETCH(QList<int>, kinds);
        const JLPatchbayProperties *record = loadProperties(QStringLiteral("RowsCount=\"1\" ") + attributes, QString());
        QVERIFY(record);
        QList<int> actual;
        for (const JLCellDetails &column : record->cellDetails)
            actual << column.kind;
        QCOMPARE(actual, kinds);
    }

    // One data row for each of the eleven millimetre elements that millimetres() knows.
    void millimetresAreSinglePrecision_data()
    {
        QTest::addColumn<QString>("element");
        for (const char *element :
             {"mmLabelStripPadLeft", "mmLabelStripPadRight", "mmLabelStripPadTop", "mmLabelStripPadBottom",
              "mmLabelHoleWidth", "mmLabelHoleHeight", "mmFromLabelStripToHole", "mmHoleDiameter", "mmDividerGap",
              "mmPadBetweenRows", "mmSocketsPairDistance"})
            QTest::newRow(element) << QString::fromLatin1(element);
    }

    void millimetresAreSinglePrecision()
    {
        QFETCH(QString, element);
        // Only this element carries a value, so a field filled from another
        // element's text stays 0 and one read into the wrong field is 0 here.
        const JLPatchbayProperties *record = loadProperties(QString(), QStringLiteral("<%1>12.7</%1>").arg(element));
        QVERIFY(record);
        // The text is read as a float and then widened, so the field equals double(12.7f).
        QCOMPARE(millimetres(*record, element), double(12.7f));
        // double(12.7f) is not 12.7, so this fails if the text is parsed straight into a double.
        QVERIFY(millimetres(*record, element) != 12.7);
    }

    // The element name starts with a capital S only for SocketsRotateDegree. Text that is not a
    // plain number gives 0.
    void pointSizesAndAngle_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("expected");
        QTest::newRow("labelFontSize") << "labelFontSize"
                                       << "7.5" << 7.5f;
        QTest::newRow("holeFontSize") << "holeFontSize"
                                      << "6" << 6.0f;
        QTest::newRow("SocketsRotateDegree") << "SocketsRotateDegree"
                                             << "-90" << -90.0f;
        QTest::newRow("not a number") << "holeFontSize"
                                      << "six" << 0.0f;
        // Only a dot is taken as the decimal separator, so "7,5" reads as 0 and not as 7.5.
        QTest::newRow("comma decimal") << "labelFontSize"
                                       << "7,5" << 0.0f;
    }

    void pointSizesAndAngle()
    {
        QFETCH(QString, element);
        QFETCH(QString, text);
        QFETCH(float, expected);
        const JLPatchbayProperties *record =
            loadProperties(QString(), QStringLiteral("<%1>%2</%1>").arg(element, text));
        QVERIFY(record);
        QCOMPARE(points(*record, element), expected);
    }

    // The later Notes replaces the earlier one, and its "&lt;b&gt;" arrives unescaped. Of the two
    // layout elements only the capitalised "Layout" counts, and Unknown is ignored.
    void textPropertiesAndRepeatedElements()
    {
        const JLPatchbayProperties *record =
            loadProperties(QString(),
                           QStringLiteral("<labelFontName>Arial Narrow</labelFontName><Notes>first</Notes>"
                                          "<Layout>1</Layout><Unknown>9</Unknown><Notes>a &lt;b&gt;</Notes>"
                                          "<layout>2</layout>"));
        QVERIFY(record);
        QCOMPARE(record->labelFontName, QStringLiteral("Arial Narrow"));
        QCOMPARE(record->notes, QStringLiteral("a <b>"));
        // The lower-case "layout" holding 2 is not read, so the value from "Layout" stays.
        QCOMPARE(record->layout, 1);
    }

    // Nothing draws the panel's picture, so only its size is read.
    void picture_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("size"); // invalid: no picture
        QTest::newRow("empty") << "" << QSize();
        QTest::newRow("png") << QString::fromLatin1(pngBase64(samplePicture())) << samplePicture().size();
        // The text decodes as base64 but is not an image, so no size is read, just as with empty
        // text.
        QTest::newRow("not an image") << QString::fromLatin1(QByteArray("plain words").toBase64()) << QSize();
    }

    void picture()
    {
        QFETCH(QString, text);
        QFETCH(QSize, size);
        const JLPatchbayProperties *record =
            loadProperties(QString(), QStringLiteral("<Picture>%1</Picture>").arg(text));
        QVERIFY(record);
        QCOMPARE(record->pictureSize, size);
    }

    // Grids get their size at the end of "Properties": content before it has
    // nowhere to go, and a second "Properties" starts the cells afresh.
    void childrenTakeEffectInDocumentOrder_data()
    {
        // The label grid is given as escaped text directly inside Patchbay. The top notes sit in
        // Notes/notesTopRGF, and Metadata turns on the bracket line of cell 0, 0 through escaped
        // inner markup.
        const QString label = gridDocument(QStringLiteral("<cell row=\"0\" col=\"0\">X</cell>"));
        const QString notes = QStringLiteral("<Notes><notesTopRGF>%1</notesTopRGF></Notes>")
                                  .arg(gridDocument(QStringLiteral("<cell>T</cell>")));
        const QString metadata =
            QStringLiteral("<Metadata><Patchbay><Cell Row=\"0\" Col=\"0\"><textBracketLine>%1</textBracketLine>"
                           "</Cell></Patchbay></Metadata>")
                .arg(JLTest::escaped(QStringLiteral("<CellTextBracketLine>true</CellTextBracketLine>")));
        const QString properties = QStringLiteral("<Properties/>");

        QTest::addColumn<QString>("children");
        QTest::addColumn<QString>("labelText");
        QTest::addColumn<QString>("topText");
        QTest::addColumn<bool>("bracketLine");
        QTest::newRow("after Properties") << properties + label + notes + metadata << "X"
                                          << "T" << true;
        QTest::newRow("before Properties") << label + notes + metadata + properties << ""
                                           << "" << false;
        // A CDATA section fills the label grid the same way escaped text does, here without any
        // notes or metadata.
        QTest::newRow("label as CDATA") << properties
                + QStringLiteral("<![CDATA[<grid><cells><cell>C</cell></cells></grid>]]>")
                                        << "C"
                                        << "" << false;
        // The second Properties gives the grids their size again and drops the label, notes and
        // bracket line the first one had let in.
        QTest::newRow("second Properties resets") << properties + label + notes + metadata + properties << ""
                                                  << "" << false;
    }

    // One row of one line and two holes gives a 1 by 2 label grid. Every data row ends up with a
    // Properties element, so cell 0, 0 exists in each case.
    void childrenTakeEffectInDocumentOrder()
    {
        QFETCH(QString, children);
        QFETCH(QString, labelText);
        QFETCH(QString, topText);
        QFETCH(bool, bracketLine);
        const JLPatchbayProperties *record =
            loadPatchbay(QStringLiteral("<Patchbay RowsCount=\"1\" RowSplitInto=\"1\" HolesPerRow=\"2\">%1</Patchbay>")
                             .arg(children));
        QVERIFY(record);
        QCOMPARE(cellText(*record->labelGrid, 0, 0), labelText);
        QCOMPARE(cellText(*record->topNotes, 0, 0), topText);
        // The cell is dereferenced without a check because the sized grid always has cell 0, 0.
        QCOMPARE(record->labelGrid->cellAt(0, 0)->bracketLine, bracketLine);
    }
};

QTEST_MAIN(TestProjectModel)
#include "tst_projectmodel.moc"
