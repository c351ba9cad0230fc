// The four notes areas around a patchbay, the single side notes of files
// before version 3.0 and their conversion into the side grids, and the
// per-cell metadata (text orientation, bracket line) of all five grids.

#include "JLRenderTestSupport.h"

#include "JLPatchbay.h"
#include "JLPatchbayProperties.h"

#include <QTest>

namespace {

// Builds a whole grid document with a <grid> root and passes it through JLTest::escaped before the
// tests place it inside a notes element.
QString gridDocument(const QString &content)
{
    return JLTest::escaped(QStringLiteral("<grid>%1</grid>").arg(content));
}

// A missing cell yields a marker text instead of a null dereference, so a comparison fails with a
// readable value.
QString cellText(const JLCellGrid &grid, int row, int column)
{
    const JLGridCell *cell = grid.cellAt(row, column);
    return cell ? cell->body.toString() : QStringLiteral("<no cell>");
}

// A cell is default only if it exists and matches a freshly constructed cell in every checked
// field: visible, no body, same font and colours, no wrap and no bracket line.
bool isDefaultCell(const JLGridCell *cell)
{
    const JLGridCell fresh;
    return cell && cell->visible && !cell->body.isValid() && cell->font == fresh.font
        && cell->textColor == fresh.textColor && cell->backgroundColor == fresh.backgroundColor && !cell->wordWrap
        && !cell->bracketLine;
}

// Checks every rows × cols position; a position with no cell fails through isDefaultCell, and a
// grid with no rows passes.
bool allDefault(const JLCellGrid &grid)
{
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < grid.cols; ++c) {
            if (!isDefaultCell(grid.cellAt(r, c)))
                return false;
        }
    }
    return true;
}

// Any name other than the four sides, "label" included, gives the label grid.
const JLCellGrid &gridNamed(const JLPatchbayProperties &record, const QString &name)
{
    if (name == QLatin1String("top"))
        return *record.topNotes;
    if (name == QLatin1String("bottom"))
        return *record.bottomNotes;
    if (name == QLatin1String("left"))
        return *record.leftNotes;
    if (name == QLatin1String("right"))
        return *record.rightNotes;
    return *record.labelGrid;
}

// Wraps a value in a CellTextBracketLine document and escapes it the same way as the grid
// documents.
QString bracketDocument(const QString &text)
{
    return JLTest::escaped(QStringLiteral("<CellTextBracketLine>%1</CellTextBracketLine>").arg(text));
}

} // namespace

class TestNotes : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    std::unique_ptr<JLApplicationContext> m_context;
    // Passed to JLTest::loadPatchbay on each load; the records load returns are taken from the
    // patchbay that call gives back.
    std::unique_ptr<JLJackloomProject> m_project;

    // A panel of 2 socket rows with 2 text lines and 3 sockets: the side
    // grids have 5 rows, the top and bottom grids 2 rows of 3 cells.
    const JLPatchbayProperties *load(const QString &version, const QString &children,
                                     const QString &attributes = QStringLiteral("RowsCount=\"2\""))
    {
        // ExactlyOne makes the helper refuse a project with any other number of patchbays; on
        // failure load returns null, which every caller checks with QVERIFY.
        const JLPatchbay *patchbay = JLTest::loadPatchbay(
            m_project, *m_context,
            JLTest::projectXml(version,
                               QStringLiteral("<Patchbay %1 RowSplitInto=\"2\" HolesPerRow=\"3\"><Properties/>"
                                              "%2</Patchbay>")
                                   .arg(attributes, children)),
            JLTest::PatchbayCount::ExactlyOne);
        return patchbay ? patchbay->properties() : nullptr;
    }

    const JLPatchbayProperties *loadNotes(const QString &version, const QString &notes)
    {
        return load(version, QStringLiteral("<Notes>%1</Notes>").arg(notes));
    }

    const JLGridCell *legacyLeftCell(const QString &notes)
    {
        // Version 2.4 takes the path for files before 3.0, so the single left note is converted
        // and lands in cell (0,0) of the left grid.
        const JLPatchbayProperties *record = loadNotes(QStringLiteral("2.4"), notes);
        return record ? record->leftNotes->cellAt(0, 0) : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // The folders are isolated before the context is made so no real user settings reach the
        // tests.
        JLTest::isolateUserFolders(m_home);
        m_context = JLTest::makeContext();
    }

    // --- notes grids ---

    void notesGridsGoToTheirAreas_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("area");
        QTest::newRow("top") << "notesTopRGF"
                             << "top";
        QTest::newRow("bottom") << "notesBottomRGF"
                                << "bottom";
        QTest::newRow("left") << "notesLeftRGF"
                              << "left";
        QTest::newRow("right") << "notesRightRGF"
                               << "right";
    }

    void notesGridsGoToTheirAreas()
    {
        QFETCH(QString, element);
        QFETCH(QString, area);
        // A lower-case notestoprgf element with a cell at (0,0) sits beside each element under
        // test; it must be ignored, so element names are matched case-sensitively.
        const JLPatchbayProperties *record = loadNotes(
            QStringLiteral("3.0"),
            QStringLiteral("<%1>%2</%1><notestoprgf>%3</notestoprgf>")
                .arg(element, gridDocument(QStringLiteral("<cells><cell row=\"1\" col=\"0\">N</cell></cells>")),
                     gridDocument(QStringLiteral("<cells><cell>lower case name</cell></cells>"))));
        QVERIFY(record);
        for (const QString &name : QStringList {"top", "bottom", "left", "right", "label"}) {
            const JLCellGrid &grid = gridNamed(*record, name);
            if (name == area) {
                QCOMPARE(cellText(grid, 1, 0), QStringLiteral("N"));
                // Cell (0,0) stays default even in the chosen area, which shows both that the row
                // attribute placed N at row 1 and that the lower-case element was not read.
                QVERIFY(isDefaultCell(grid.cellAt(0, 0)));
            } else {
                // The label grid is checked as well, so a notes grid that leaked into it would
                // fail here.
                QVERIFY2(allDefault(grid), qPrintable(name));
            }
        }
    }

    void notesGridsKeepBordersAndStyles()
    {
        const JLPatchbayProperties *record = loadNotes(
            QStringLiteral("3.0"),
            QStringLiteral("<notesBottomRGF>%1</notesBottomRGF>")
                .arg(gridDocument(QStringLiteral("<style font=\"Verdana\" font-size=\"11\"/><cells><cell col=\"2\">B"
                                                 "</cell></cells><h-borders><h-border row=\"1\" col=\"0\" cols=\"3\""
                                                 " pos=\"bottom\"/></h-borders>"))));
        QVERIFY(record);
        const JLGridCell *cell = record->bottomNotes->cellAt(0, 2);
        QCOMPARE(cell->body.toString(), QStringLiteral("B"));
        // The grid's style gives the cell its 11-point font.
        QCOMPARE(cell->font.pointSizeF(), 11.0);
        QVERIFY(record->bottomNotes->hBorders.value(2).value(2).visible);
    }

    // From version 3.0 the side grids are the notes; older single side notes
    // in the same file are ignored.
    void sideGridsFromVersion3_data()
    {
        QTest::addColumn<QString>("version");
        QTest::newRow("3.0") << "3.0";
        QTest::newRow("3.0.1") << "3.0.1";
        // "3" is compared as 3.0.0, so it still counts as version 3.
        QTest::newRow("3, missing segments count as 0") << "3";
        QTest::newRow("3.0.0") << "3.0.0";
        QTest::newRow("4") << "4";
    }

    void sideGridsFromVersion3()
    {
        QFETCH(QString, version);
        // The old single note "old" must not appear anywhere; only the grid's "new" at row 2 is
        // read.
        const JLPatchbayProperties *record =
            loadNotes(version,
                      QStringLiteral("<padLeftText>old</padLeftText><notesLeftRGF>%1</notesLeftRGF>")
                          .arg(gridDocument(QStringLiteral("<cells><cell row=\"2\">new</cell></cells>"))));
        QVERIFY(record);
        QCOMPARE(cellText(*record->leftNotes, 2, 0), QStringLiteral("new"));
        // Cell (0,0) is where a converted left note would go, so its staying default shows the old
        // note was dropped.
        QVERIFY(isDefaultCell(record->leftNotes->cellAt(0, 0)));
    }

    // --- side notes of older files ---

    void legacySideNotesReplaceTheSideGrids_data()
    {
        QTest::addColumn<QString>("version");
        QTest::newRow("2.4") << "2.4";
        QTest::newRow("2.9.9") << "2.9.9";
        // "2.99" is still below 3, because its first segment, 2, is lower.
        QTest::newRow("2.99") << "2.99";
        QTest::newRow("no version") << "";
    }

    void legacySideNotesReplaceTheSideGrids()
    {
        QFETCH(QString, version);
        // The same grid document goes to all four sides, with its only cell at row 1.
        const QString grid = gridDocument(QStringLiteral("<cells><cell row=\"1\">grid</cell></cells>"));
        const JLPatchbayProperties *record =
            loadNotes(version,
                      QStringLiteral("<notesLeftRGF>%1</notesLeftRGF><notesRightRGF>%1</notesRightRGF>"
                                     "<notesTopRGF>%1</notesTopRGF><notesBottomRGF>%1</notesBottomRGF>"
                                     "<padRightText>Right note</padRightText>")
                          .arg(grid));
        QVERIFY(record);
        // The left grid loses its cell at row 1 although the file has no left note: the conversion
        // replaces the upper rows of both side grids.
        QVERIFY(allDefault(*record->leftNotes));
        QCOMPARE(cellText(*record->rightNotes, 0, 0), QStringLiteral("Right note"));
        QVERIFY(isDefaultCell(record->rightNotes->cellAt(1, 0)));
        // Top and bottom grids are not side notes, so they keep their grid documents even in old
        // files.
        QCOMPARE(cellText(*record->topNotes, 1, 0), QStringLiteral("grid"));
        QCOMPARE(cellText(*record->bottomNotes, 1, 0), QStringLiteral("grid"));
    }

    void legacySideNoteFormat()
    {
        // -65536 as a signed 32-bit ARGB value is 0xFFFF0000, which the test expects as opaque
        // red.
        const JLPatchbayProperties *record =
            loadNotes(QStringLiteral("2.4"),
                      QStringLiteral("<padLeftText>Line in</padLeftText><padLeftForeColor>-65536</padLeftForeColor>"
                                     "<padLeftWordWrap>True</padLeftWordWrap><padLeftFont>Tahoma, 9.75pt</padLeftFont>"
                                     "<padRightText>plain</padRightText>"));
        QVERIFY(record);
        const JLGridCell *left = record->leftNotes->cellAt(0, 0);
        QCOMPARE(left->body.toString(), QStringLiteral("Line in"));
        QCOMPARE(left->textColor, QColor(255, 0, 0, 255));
        QVERIFY(left->wordWrap);
        QCOMPARE(left->font.family(), QStringLiteral("Tahoma"));
        QCOMPARE(left->font.pointSize(), 9);
        // Only the first row takes the note; every row below stays default.
        for (int r = 1; r < record->leftNotes->rows; ++r)
            QVERIFY(isDefaultCell(record->leftNotes->cellAt(r, 0)));
        // Each side takes only its own values; the right note names no font,
        // colour or wrapping.
        const JLGridCell *right = record->rightNotes->cellAt(0, 0);
        QCOMPARE(right->body.toString(), QStringLiteral("plain"));
        // The right note names no colour, so its colour stays invalid rather than taking the left
        // side's red.
        QVERIFY(!right->textColor.isValid());
        QVERIFY(!right->wordWrap);
        QCOMPARE(right->font, QFont());
    }

    void legacyNotesWithoutText_data()
    {
        QTest::addColumn<QString>("text");
        // "n/a", an empty text and no text element all count as no note, and then the colour and
        // font alone create nothing.
        QTest::newRow("n/a") << "<padLeftText>n/a</padLeftText>";
        QTest::newRow("empty") << "<padLeftText></padLeftText>";
        QTest::newRow("absent") << "";
    }

    void legacyNotesWithoutText()
    {
        QFETCH(QString, text);
        const JLPatchbayProperties *record =
            loadNotes(QStringLiteral("2.4"),
                      text
                          + QStringLiteral("<padLeftForeColor>-65536</padLeftForeColor>"
                                           "<padLeftFont>Tahoma, 12</padLeftFont>"));
        QVERIFY(record);
        QVERIFY(allDefault(*record->leftNotes));
    }

    void legacyFont_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pointSize");
        QTest::newRow("family and size") << "Tahoma, 9.75pt"
                                         << "Tahoma" << 9;
        QTest::newRow("family with a blank, no blank after the comma") << "Courier New,12"
                                                                       << "Courier New" << 12;
        // A size without digits keeps the family but gives 8 points; any font text that is not
        // exactly two comma-separated pieces falls back to Arial at 8 points.
        QTest::newRow("no digits") << "Tahoma, large"
                                   << "Tahoma" << 8;
        QTest::newRow("three pieces") << "Arial, Bold, 10"
                                      << "Arial" << 8;
        QTest::newRow("one piece") << "Verdana"
                                   << "Arial" << 8;
    }

    void legacyFont()
    {
        QFETCH(QString, font);
        QFETCH(QString, family);
        QFETCH(int, pointSize);
        const JLGridCell *cell =
            legacyLeftCell(QStringLiteral("<padLeftFont>%1</padLeftFont><padLeftText>x</padLeftText>").arg(font));
        QVERIFY(cell);
        QCOMPARE(cell->font.family(), family);
        QCOMPARE(cell->font.pointSize(), pointSize);
    }

    void legacyColour_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("color");
        QTest::newRow("opaque black") << "-16777216" << QColor(0, 0, 0, 255);
        // -1 is 0xFFFFFFFF, opaque white; 2130706687 is 0x7F0000FF, blue with alpha 127.
        QTest::newRow("opaque white") << "-1" << QColor(255, 255, 255, 255);
        QTest::newRow("half transparent blue") << "2130706687" << QColor(0, 0, 255, 127);
        // Text that is no number comes out as fully transparent black.
        QTest::newRow("not a number") << "red" << QColor(0, 0, 0, 0);
    }

    void legacyColour()
    {
        QFETCH(QString, text);
        QFETCH(QColor, color);
        const JLGridCell *cell = legacyLeftCell(
            QStringLiteral("<padLeftForeColor>%1</padLeftForeColor><padLeftText>x</padLeftText>").arg(text));
        QVERIFY(cell);
        QCOMPARE(cell->textColor, color);
    }

    void legacyWordWrap_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wrap");
        QTest::newRow("true") << "true" << true;
        QTest::newRow("TRUE") << "TRUE" << true;
        // Only "true" in any case turns wrapping on; "yes" and "1" leave it off.
        QTest::newRow("yes") << "yes" << false;
        QTest::newRow("1") << "1" << false;
    }

    void legacyWordWrap()
    {
        QFETCH(QString, text);
        QFETCH(bool, wrap);
        const JLGridCell *cell = legacyLeftCell(
            QStringLiteral("<padLeftWordWrap>%1</padLeftWordWrap><padLeftText>x</padLeftText>").arg(text));
        QVERIFY(cell);
        QCOMPARE(cell->wordWrap, wrap);
    }

    // The conversion replaces the borders of the first rowsCount rows and
    // lines only; what a side grid document put further down stays.
    void legacyConversionReplacesTheUpperBorders()
    {
        const QString side = gridDocument(QStringLiteral(
            "<v-borders><v-border row=\"0\" rows=\"5\" col=\"0\"/><v-border row=\"0\" rows=\"5\" "
            "col=\"1\"/></v-borders>"
            "<h-borders><h-border row=\"0\" col=\"0\" cols=\"1\"/><h-border row=\"3\" col=\"0\" cols=\"1\"/>"
            "<h-border row=\"5\" col=\"0\" cols=\"1\"/></h-borders>"));
        const JLPatchbayProperties *record =
            loadNotes(QStringLiteral("2.4"), QStringLiteral("<notesLeftRGF>%1</notesLeftRGF>").arg(side));
        QVERIFY(record);
        const JLCellGrid &grid = *record->leftNotes;
        for (int r = 0; r < 5; ++r) {
            const bool replaced = r < 2; // rowsCount
            // The replaced rows keep the same two column keys, now holding hidden borders, while
            // rows 2 to 4 keep the visible ones.
            QCOMPARE(grid.vBorders.value(r).keys(), QList<int>({0, 1}));
            QCOMPARE(grid.vBorders.value(r).value(0).visible, !replaced);
            QCOMPARE(grid.vBorders.value(r).value(1).visible, !replaced);
        }
        for (int line : {0, 1, 2}) {
            QCOMPARE(grid.hBorders.value(line).keys(), QList<int>({0}));
            QVERIFY(!grid.hBorders.value(line).value(0).visible);
        }
        QVERIFY(grid.hBorders.value(3).value(0).visible);
        QVERIFY(grid.hBorders.value(5).value(0).visible);
    }

    void legacyNoteOnAPanelWithoutRows()
    {
        // With RowsCount 0 the left grid has no cells, so the note has nowhere to go and cellAt
        // gives null.
        const JLPatchbayProperties *record =
            load(QStringLiteral("2.4"), QStringLiteral("<Notes><padLeftText>x</padLeftText></Notes>"),
                 QStringLiteral("RowsCount=\"0\""));
        QVERIFY(record);
        QVERIFY(record->leftNotes->cells.empty());
        QVERIFY(!record->leftNotes->cellAt(0, 0));
    }

    // --- cell metadata ---

    void metadataReachesEachGrid_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("area");
        QTest::newRow("TopNotes") << "TopNotes"
                                  << "top";
        QTest::newRow("BottomNotes") << "BottomNotes"
                                     << "bottom";
        QTest::newRow("LeftNotes") << "LeftNotes"
                                   << "left";
        QTest::newRow("RightNotes") << "RightNotes"
                                    << "right";
        // The Patchbay element of the metadata addresses the label grid.
        QTest::newRow("Patchbay") << "Patchbay"
                                  << "label";
    }

    void metadataReachesEachGrid()
    {
        QFETCH(QString, element);
        QFETCH(QString, area);
        const JLPatchbayProperties *record =
            load(QStringLiteral("3.0"),
                 QStringLiteral("<Metadata><%1><Cell Row=\"1\" Col=\"0\"><textBracketLine>%2"
                                "</textBracketLine></Cell></%1><Other><Cell><textBracketLine>%2"
                                "</textBracketLine></Cell></Other></Metadata>")
                     .arg(element, bracketDocument(QStringLiteral("true"))));
        QVERIFY(record);
        for (const QString &name : QStringList {"top", "bottom", "left", "right", "label"}) {
            const JLCellGrid &grid = gridNamed(*record, name);
            QCOMPARE(grid.cellAt(1, 0)->bracketLine, name == area);
            QVERIFY(!grid.cellAt(0, 0)->bracketLine);
        }
    }

    // The label cell (0,0) starts with a bracket line from its own style;
    // the metadata document decides whether it keeps it.
    void bracketLineMetadata_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<bool>("bracketLine");
        // Only the exact text "true" keeps the line; any other value in a well-formed document
        // clears it, padding and capitals included.
        QTest::newRow("true") << bracketDocument(QStringLiteral("true")) << true;
        QTest::newRow("TRUE clears") << bracketDocument(QStringLiteral("TRUE")) << false;
        QTest::newRow("false clears") << bracketDocument(QStringLiteral("false")) << false;
        QTest::newRow("padded clears") << bracketDocument(QStringLiteral(" true ")) << false;
        // A value that is not an XML document, or one with another root, leaves the cell's bracket
        // line as its style set it.
        QTest::newRow("not XML") << QStringLiteral("true") << true;
        QTest::newRow("other root") << JLTest::escaped(QStringLiteral("<BracketLine>false</BracketLine>")) << true;
    }

    void bracketLineMetadata()
    {
        QFETCH(QString, document);
        QFETCH(bool, bracketLine);
        const QString label =
            gridDocument(QStringLiteral("<cells><cell>x<style bracketLine=\"true\"/></cell></cells>"));
        const JLPatchbayProperties *record = load(
            QStringLiteral("3.0"),
            label
                + QStringLiteral("<Metadata><Patchbay><Cell Row=\"0\" Col=\"0\"><textBracketLine>%1</textBracketLine>"
                                 "</Cell></Patchbay></Metadata>")
                      .arg(document));
        QVERIFY(record);
        QCOMPARE(record->labelGrid->cellAt(0, 0)->bracketLine, bracketLine);
    }

    void metadataPositions()
    {
        const QString on = bracketDocument(QStringLiteral("true"));
        const JLPatchbayProperties *record = load(
            QStringLiteral("3.0"),
            QStringLiteral("<Metadata><Patchbay><Cell row=\"2\" col=\"2\"><textBracketLine>%1</textBracketLine></Cell>"
                           "<Cell Row=\"4\" Col=\"2\"><textOrientation>%2</textOrientation>"
                           "<textBracketLine>%1</textBracketLine></Cell>"
                           "<Cell Row=\"9\" Col=\"0\"><textBracketLine>%1</textBracketLine></Cell>"
                           "<Cell Row=\"0\" Col=\"-1\"><textBracketLine>%1</textBracketLine></Cell>"
                           "</Patchbay></Metadata>")
                .arg(on,
                     JLTest::escaped(QStringLiteral("<CellTextOrientation>HorizontalLeftToRight"
                                                    "</CellTextOrientation>"))));
        QVERIFY(record);
        const JLCellGrid &grid = *record->labelGrid;
        // Lower-case position attributes are not the ones read: position 0,0.
        QVERIFY(grid.cellAt(0, 0)->bracketLine);
        // Cell (2,2) is addressed only by the lower-case attributes, so it stays without a bracket
        // line.
        QVERIFY(!grid.cellAt(2, 2)->bracketLine);
        // The textOrientation document for HorizontalLeftToRight gives orientation 0, and it goes
        // to the same cell as the bracket line beside it.
        QVERIFY(grid.cellAt(4, 2)->bracketLine);
        QCOMPARE(grid.cellAt(4, 2)->textOrientation, 0);
    }
};

QTEST_MAIN(TestNotes)
#include "tst_notes.moc"
