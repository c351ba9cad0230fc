// Size and layout of a patchbay drawing: the body height and row offsets for
// every option that changes them, the item rectangle with titles, notes and
// guides, the stereo pair offset, the title and socket number texts, the cell
// rectangles of the label lines, and how the scene stacks the drawings.

#include "JLRenderTestSupport.h"

#include "JLGraphicsItemPatchbay.h"
#include "JLLabelPainter.h"
#include "JLPatchbay.h"
#include "JLPatchbayProperties.h"
#include "JLSceneComposer.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QTest>

namespace {

// The panel most cases start from: label strips 10 mm high, holes of 8 mm
// 5 mm below them, four sockets of 10 mm, two text lines per socket row.
QString bantam(int rows)
{
    return JLTest::panel(QStringLiteral("Bantam"), rows, 4, 2);
}

} // namespace

class TestRenderingGeometry : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    std::unique_ptr<JLApplicationContext> m_context;
    // Holds the project built by the latest load(); the scene tests read its patchbays back
    // through m_project->patchbays() and pass the same object to JLSceneComposer::compose.
    std::unique_ptr<JLJackloomProject> m_project;

    // Returns the patchbay loaded from the given patchbay XML, or null when loading fails, which
    // is why every caller checks it with QVERIFY before use.
    JLPatchbay *load(const QString &patchbays, const JLApplicationContext *context = nullptr)
    {
        // An explicit context replaces the shared one only for this load, so a case with its own
        // numbering settings loads and draws with the same context.
        return JLTest::loadPatchbay(m_project, context ? *context : *m_context,
                                    JLTest::projectXml(QString(), patchbays));
    }

    // Every case starts from the main window's draw options and switches only the flags it tests,
    // so the expected sizes assume those defaults for everything else.
    static JLDrawOptions defaults() { return JLDrawOptions::mainWindowDefaults(); }

private slots:
    // Runs once before all cases: the temporary home must exist before user folders are redirected
    // into it, and the shared context is made after that redirection.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        JLTest::isolateUserFolders(m_home);
        m_context = JLTest::makeContext();
    }

    // --- body height and row offsets ---

    void bodyHeightAndRowOffsets_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("normalling");
        QTest::addColumn<bool>("sockets");
        QTest::addColumn<bool>("noGaps");
        QTest::addColumn<bool>("socketLabels");
        QTest::addColumn<bool>("gapExpected");
        // Both lengths are "fixed millimetres + multiples of the normalling gap".
        QTest::addColumn<double>("bodyMm");
        QTest::addColumn<double>("bodyGaps");
        QTest::addColumn<double>("row1Mm");
        QTest::addColumn<double>("row1Gaps");

        // Two rows of the Bantam helper panel: per row 10 mm strip + 5 mm + 8 mm hole + 5 mm gives
        // 28 mm, and 2 × 28 = 56 mm, plus one normalling gap g in both lengths when normalling is
        // shown.
        QTest::newRow("window defaults") << "Bantam" << true << true << false << true << true << 56.0 << 1.0 << 28.0
                                         << 1.0;
        QTest::newRow("no normalling") << "Bantam" << false << true << false << true << false << 56.0 << 0.0 << 28.0
                                       << 0.0;
        // Without sockets only the strip and the 5 mm below it remain, so each row is 15 mm and
        // the body 30 mm.
        QTest::newRow("no normalling, no sockets")
            << "Bantam" << false << false << false << true << false << 30.0 << 0.0 << 15.0 << 0.0;
        // With noGaps each row drops to 10 + 5 + 8 = 23 mm, which gives the 46 mm body.
        QTest::newRow("no normalling, no gaps")
            << "Bantam" << false << true << true << true << false << 46.0 << 0.0 << 23.0 << 0.0;
        // The normalling line keeps its own height (F + g) between the first
        // two rows, so that its texts stay off the second strip.
        QTest::newRow("normalling, no gaps")
            << "Bantam" << true << true << true << true << true << 51.0 << 3.0 << 28.0 << 1.0;
        QTest::newRow("normalling, no gaps, no sockets")
            << "Bantam" << true << false << true << true << true << 25.0 << 3.0 << 15.0 << 1.0;
        // With socket labels on, each row grows by the 7 mm label height checked below: 28 + 7 =
        // 35 mm and 2 × 35 = 70 mm; the normalling gap is 0 here even though normalling is shown.
        QTest::newRow("termination panel with labels")
            << "Termination Panel" << true << true << false << true << false << 70.0 << 0.0 << 35.0 << 0.0;
        QTest::newRow("termination panel without labels")
            << "Termination Panel" << true << true << false << false << false << 56.0 << 0.0 << 28.0 << 0.0;
        QTest::newRow("termination panel, labels, no gaps")
            << "Termination Panel" << true << true << true << true << false << 46.0 << 0.0 << 30.0 << 0.0;
        // The type is compared exactly: another spelling is an ordinary panel.
        QTest::newRow("lower-case termination panel")
            << "termination panel" << true << true << false << true << true << 56.0 << 1.0 << 28.0 << 1.0;
    }

    void bodyHeightAndRowOffsets()
    {
        QFETCH(QString, type);
        QFETCH(bool, normalling);
        QFETCH(bool, sockets);
        QFETCH(bool, noGaps);
        QFETCH(bool, socketLabels);
        QFETCH(bool, gapExpected);
        QFETCH(double, bodyMm);
        QFETCH(double, bodyGaps);
        QFETCH(double, row1Mm);
        QFETCH(double, row1Gaps);

        // Two rows with four sockets and two text lines each, so the table rows need only the type
        // and the option flags.
        JLPatchbay *patchbay = load(JLTest::panel(type, 2, 4, 2));
        QVERIFY(patchbay);
        JLDrawOptions options = defaults();
        options.showNormalling = normalling;
        options.showSockets = sockets;
        options.noGaps = noGaps;
        options.showSocketLabels = socketLabels;
        // Built at 96 dpi with no rows before it; the last constructor argument is the count of
        // earlier project rows used for project-wide row letters.
        const JLGraphicsItemPatchbay item(m_context.get(), patchbay, options, 96.0, 0);

        // The gap comes from the item rather than the table because it is a text height, so the
        // case checks only its range when it is expected and exact zero otherwise.
        const double g = item.normallingGap();
        if (gapExpected)
            QVERIFY2(g > 1.0 && g < 6.0, qPrintable(QString::number(g)));
        else
            QCOMPARE(g, 0.0);
        // The 7 mm label height is expected only when the type is exactly "Termination Panel" and
        // socket labels are on; any other type or spelling gives 0.
        QCOMPARE(item.socketLabelHeight(), type == QLatin1String("Termination Panel") && socketLabels ? 7.0 : 0.0);
        // Compared with a tolerance because g is a measured text height, so fixed millimetres plus
        // a multiple of g are not exact in floating point.
        QVERIFY(qAbs(item.bodyHeight() - (bodyMm + bodyGaps * g)) < 1e-6);
        QCOMPARE(item.rowOffset(0), 0.0);
        // The first row always starts at offset 0, so only the second row's offset carries the
        // per-row height being tested.
        QVERIFY(qAbs(item.rowOffset(1) - (row1Mm + row1Gaps * g)) < 1e-6);
    }

    // A drawing of one socket row is one strip high and starts at the top.
    void singleRowItemIsOneStripHigh()
    {
        JLPatchbay *patchbay = load(bantam(3));
        QVERIFY(patchbay);
        JLDrawOptions options = defaults();
        options.row = 1;
        options.showMainGuides = false;
        // At 254 dpi one millimetre is exactly 10 pixels (254 / 25.4), which keeps
        // pixel-to-millimetre conversions exact; main guides are off because they would widen the
        // item.
        const JLGraphicsItemPatchbay item(m_context.get(), patchbay, options, 254.0, 0);
        QCOMPARE(item.bodyHeight(), 10.0);
        // boundingRect is in pixels, so dividing by pixelsPerMm gives millimetres; with
        // options.row = 1 the height must equal just the 10 mm strip.
        QVERIFY(qAbs(item.boundingRect().height() / item.pixelsPerMm() - 10.0) < 1e-6);
    }

    // --- item rectangle ---

    void itemRectangle_data()
    {
        QTest::addColumn<bool>("notes");
        QTest::addColumn<bool>("socketGuides");
        QTest::addColumn<bool>("mainGuides");
        QTest::addColumn<QRectF>("expectedMm"); // without title

        // Strip 40 mm wide; body 56 mm with normalling off.
        QTest::newRow("plain") << false << false << false << QRectF(0, 0, 40, 56);
        // Main guides add 10 mm on each side horizontally: x moves to −10 and the width becomes 40
        // + 2 × 10 = 60 mm.
        QTest::newRow("main guides") << false << false << true << QRectF(-10, 0, 60, 56);
        // Socket guides add 10 mm above and below: y moves to −10 and the height becomes 56 + 2 ×
        // 10 = 76 mm.
        QTest::newRow("socket guides") << false << true << false << QRectF(0, -10, 40, 76);
        // Notes add 30 mm below the body only, so the height becomes 56 + 30 = 86 mm and the top
        // stays at 0.
        QTest::newRow("notes") << true << false << false << QRectF(0, 0, 40, 86);
        // All three extensions add up independently: width 40 + 20 = 60 and height 56 + 20 + 30 =
        // 106 mm.
        QTest::newRow("everything") << true << true << true << QRectF(-10, -10, 60, 106);
    }

    void itemRectangle()
    {
        QFETCH(bool, notes);
        QFETCH(bool, socketGuides);
        QFETCH(bool, mainGuides);
        QFETCH(QRectF, expectedMm);

        JLPatchbay *patchbay = load(bantam(2));
        QVERIFY(patchbay);
        JLDrawOptions options = defaults();
        options.showNormalling = false;
        options.showNotes = notes;
        options.showSocketGuides = socketGuides;
        options.showMainGuides = mainGuides;
        const JLGraphicsItemPatchbay item(m_context.get(), patchbay, options, 254.0, 0);
        const QRectF rect = item.boundingRect();
        const double k = item.pixelsPerMm();
        // Each edge is converted separately so the comparison below can report all four millimetre
        // values when it fails.
        const QRectF mm(rect.x() / k, rect.y() / k, rect.width() / k, rect.height() / k);
        QVERIFY2(qAbs(mm.x() - expectedMm.x()) < 1e-6 && qAbs(mm.y() - expectedMm.y()) < 1e-6
                     && qAbs(mm.width() - expectedMm.width()) < 1e-6 && qAbs(mm.height() - expectedMm.height()) < 1e-6,
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(mm.x()).arg(mm.y()).arg(mm.width()).arg(mm.height())));
        // The shape must cover exactly the bounding rectangle, so hit testing and the scene's
        // layout see the same area.
        QCOMPARE(item.shape().boundingRect(), rect);
    }

    // The title adds its own height and 5 mm. Heights that size the item are
    // measured at the resolution the item is built for, so a drawing for a
    // 600 dpi printer reserves the same millimetres as one for the screen.
    void textHeightsDoNotDependOnResolution()
    {
        JLPatchbay *patchbay = load(bantam(2));
        QVERIFY(patchbay);
        JLDrawOptions plain = defaults();
        JLDrawOptions titled = plain;
        titled.showTitles = true;

        double titleMm[2] = {};
        double gapMm[2] = {};
        // 96 dpi is a common screen resolution and 600 dpi a printer one; the loop builds an
        // untitled and a titled item at each.
        const double resolutions[2] = {96.0, 600.0};
        for (int i = 0; i < 2; ++i) {
            const JLGraphicsItemPatchbay without(m_context.get(), patchbay, plain, resolutions[i], 0);
            const JLGraphicsItemPatchbay with(m_context.get(), patchbay, titled, resolutions[i], 0);
            // The height difference between the titled and untitled item, in millimetres, minus
            // the fixed 5 mm leaves the title line's own height.
            titleMm[i] = (with.boundingRect().height() - without.boundingRect().height()) / with.pixelsPerMm() - 5.0;
            gapMm[i] = with.normallingGap();
        }
        // 14 pt is 4.9 mm; a line of text is somewhat higher.
        QVERIFY2(titleMm[0] > 4.5 && titleMm[0] < 9.0, qPrintable(QString::number(titleMm[0])));
        QVERIFY2(qAbs(titleMm[1] - titleMm[0]) < 0.5,
                 qPrintable(QStringLiteral("%1 %2").arg(titleMm[0]).arg(titleMm[1])));
        // The normalling gap is also a text height, so it is checked against the same 0.5 mm
        // resolution tolerance as the title.
        QVERIFY2(qAbs(gapMm[1] - gapMm[0]) < 0.5, qPrintable(QStringLiteral("%1 %2").arg(gapMm[0]).arg(gapMm[1])));
    }

    // --- widths and offsets ---

    void stripWidthCountsColumnsGapAndPads()
    {
        JLPatchbay *patchbay = load(JLTest::panel(QStringLiteral("Bantam"), 1, 4, 1, QStringLiteral("Divided=\"true\""),
                                                  QStringLiteral("<mmDividerGap>6</mmDividerGap>"
                                                                 "<mmLabelStripPadLeft>3</mmLabelStripPadLeft>"
                                                                 "<mmLabelStripPadRight>4</mmLabelStripPadRight>")));
        QVERIFY(patchbay);
        const JLGraphicsItemPatchbay item(m_context.get(), patchbay, defaults(), 96.0, 0);
        // 4 sockets × 10 mm + 6 mm divider gap + 3 mm left pad + 4 mm right pad = 53 mm.
        QVERIFY(qAbs(item.stripWidth() - 53.0) < 1e-6);
    }

    void pairOffset_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<double>("pairDistance");
        QTest::addColumn<double>("expected");

        // Layout 1 is stereo: with 10 mm columns, (10 − 2 × 3) / 2 = 2 mm.
        QTest::newRow("stereo spaced") << 1 << 3.0 << 2.0;
        // The same formula goes negative rather than clamping: (10 − 2 × 6) / 2 = −1 mm.
        QTest::newRow("stereo, pair wider than the column") << 1 << 6.0 << -1.0;
        // Layouts 0 and 2 give no pair offset whatever the pair distance.
        QTest::newRow("mono spaced") << 0 << 3.0 << 0.0;
        QTest::newRow("custom") << 2 << 3.0 << 0.0;
    }

    void pairOffset()
    {
        QFETCH(int, layout);
        QFETCH(double, pairDistance);
        QFETCH(double, expected);

        JLPatchbay *patchbay =
            load(JLTest::panel(QStringLiteral("Bantam"), 1, 4, 1, QString(),
                               QStringLiteral("<Layout>%1</Layout><mmSocketsPairDistance>%2</mmSocketsPairDistance>")
                                   .arg(layout)
                                   .arg(pairDistance)));
        QVERIFY(patchbay);
        const JLGraphicsItemPatchbay item(m_context.get(), patchbay, defaults(), 96.0, 0);
        QVERIFY(qAbs(item.pairOffset() - expected) < 1e-6);
    }

    // --- texts ---

    void titleText_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("expected");

        QTest::newRow("all fields")
            << "PatchName=\"Desk returns\" PatchRackName=\"Rack 1\" PatchMake=\"Brand\" PatchModel=\"PB-48\" "
               "PatchType=\"Bantam\""
            << "1 | Desk returns | Rack 1 | Brand | PB-48 | Bantam";
        // Missing fields still produce their separators, so the fields stay at fixed positions
        // between the " | " marks.
        QTest::newRow("empty fields keep their places") << "PatchName=\"Desk\" PatchType=\"TT\""
                                                        << "1 | Desk |  |  |  | TT";
        // Names containing %1 or %2 must come out unchanged, which would not hold if the fields
        // were filled in one after another with QString::arg.
        QTest::newRow("placeholders in names stay") << "PatchName=\"%2 of %1\""
                                                    << "1 | %2 of %1 |  |  |  | ";
    }

    void titleText()
    {
        QFETCH(QString, attributes);
        QFETCH(QString, expected);
        // RowsCount, HolesPerRow and RowSplitInto are appended to every case, so only the naming
        // attributes vary between rows.
        JLPatchbay *patchbay = load(JLTest::patchbayElement(
            attributes + QStringLiteral(" RowsCount=\"1\" HolesPerRow=\"2\" RowSplitInto=\"1\"")));
        QVERIFY(patchbay);
        const JLGraphicsItemPatchbay item(m_context.get(), patchbay, defaults(), 96.0, 0);
        QCOMPARE(item.titleText(), expected);
    }

    void rowLetters_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("expected");

        // Zero and negative counts give an empty string rather than a letter.
        QTest::newRow("0") << 0 << "";
        QTest::newRow("negative") << -3 << "";
        QTest::newRow("1") << 1 << "A";
        QTest::newRow("8") << 8 << "H";
        QTest::newRow("9 skips I") << 9 << "J";
        QTest::newRow("14 skips O") << 14 << "P";
        QTest::newRow("24") << 24 << "Z";
        // Past Z the letters work like base-24 digits without a zero: 25 = 1 × 24 + 1 gives AA.
        QTest::newRow("25") << 25 << "AA";
        // 48 = 1 × 24 + 24 gives AZ, with Z standing for a full 24 rather than carrying into the
        // next letter.
        QTest::newRow("48") << 48 << "AZ";
        QTest::newRow("49") << 49 << "BA";
        // 600 = 24 × 24 + 24 is the last two-letter value, ZZ.
        QTest::newRow("600") << 600 << "ZZ";
        // 601 is the first value needing three letters.
        QTest::newRow("601") << 601 << "AAA";
    }

    void rowLetters()
    {
        QFETCH(int, k);
        QFETCH(QString, expected);
        QCOMPARE(JLGraphicsItemPatchbay::rowLetters(k), expected);
    }

    void socketNumberText_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<int>("rowsBefore");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("socket");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("expected");

        // When numbering by row is off, the socket's overall count (total) is printed instead of
        // its position in the row, and no letter prefix appears even though a letter format is
        // set.
        QTest::newRow("counted across rows")
            << "NumberSocketsByRow=\"false\" SocketsNumberingFormat=\"LetterPrefixOneToX\"" << 0 << 1 << 3 << 27
            << "27";
        // Numbered by row, the socket's place in its row (3) is printed and total is ignored.
        QTest::newRow("one to x") << "NumberSocketsByRow=\"true\" SocketsNumberingFormat=\"OneToX\"" << 0 << 1 << 3
                                  << 27 << "3";
        // An empty settings string makes the case use the default context, which gives the same
        // result as OneToX by row.
        QTest::newRow("no settings file") << "" << 0 << 1 << 3 << 27 << "3";
        // The zero variant pads to two digits: 3 becomes 03.
        QTest::newRow("with zero") << "SocketsNumberingFormat=\"OneToXWithZero\"" << 0 << 0 << 3 << 3 << "03";
        // Padding never cuts digits: 100 stays 100.
        QTest::newRow("with zero, three digits")
            << "SocketsNumberingFormat=\"OneToXWithZero\"" << 0 << 0 << 100 << 100 << "100";
        // The plain letter prefix comes from the row within this patchbay: row 0 is A, and
        // rowsBefore (5) does not shift it.
        QTest::newRow("letter, row 0") << "SocketsNumberingFormat=\"LetterPrefixOneToX\"" << 5 << 0 << 24 << 24
                                       << "A24";
        // Row 1 gives B while the number printed is the socket's place in the row (12), not total
        // (36).
        QTest::newRow("letter, row 1") << "SocketsNumberingFormat=\"LetterPrefixOneToX\"" << 5 << 1 << 12 << 36
                                       << "B12";
        QTest::newRow("letter with zero, row 8")
            << "SocketsNumberingFormat=\"LetterPrefoxOneToXWithZero\"" << 0 << 8 << 1 << 1 << "J01";
        // The project letter counts rows of earlier patchbays too: rowsBefore 2 + row 0 is the
        // third row, C.
        QTest::newRow("project letter") << "SocketsNumberingFormat=\"ProjectLetterPrefixOneToX\"" << 2 << 0 << 1 << 1
                                        << "C1";
        QTest::newRow("project letter with zero")
            << "SocketsNumberingFormat=\"ProjectLetterPrefixOneToXWithZero\"" << 8 << 0 << 5 << 5 << "J05";
    }

    void socketNumberText()
    {
        QFETCH(QString, settings);
        QFETCH(int, rowsBefore);
        QFETCH(int, row);
        QFETCH(int, socket);
        QFETCH(int, total);
        QFETCH(QString, expected);

        // Each case gets its own context from its settings string, so numbering formats from one
        // case cannot reach another.
        const std::unique_ptr<JLApplicationContext> context =
            settings.isEmpty() ? JLTest::makeContext() : JLTest::contextWithSettings(settings);
        QVERIFY(context);
        JLPatchbay *patchbay = load(bantam(9), context.get());
        QVERIFY(patchbay);
        // rowsBefore goes to the item's constructor, so it shifts only formats that count rows
        // across the whole project.
        const JLGraphicsItemPatchbay item(context.get(), patchbay, defaults(), 96.0, rowsBefore);
        QCOMPARE(item.socketNumberText(row, socket, total), expected);
    }

    // --- cell rectangles ---

    void cellRectangles_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("rowSpan");
        QTest::addColumn<int>("colSpan");
        QTest::addColumn<QRectF>("expected");

        // Strip at (100, 200); pads 1 mm top and bottom, 3 mm left, 4 mm
        // right; two lines in a 10 mm strip.
        QTest::newRow("first line loses the top pad") << 0 << 0 << 1 << 1 << QRectF(100, 201, 10, 4);
        QTest::newRow("last line loses the bottom pad") << 1 << 2 << 1 << 1 << QRectF(100, 205, 10, 4);
        QTest::newRow("both lines") << 0 << 1 << 2 << 1 << QRectF(100, 201, 10, 8);
        // Two columns of 10 mm give a width of 20 mm.
        QTest::newRow("two columns") << 1 << 1 << 1 << 2 << QRectF(100, 205, 20, 4);
        // The span is cut at the last socket column: starting at column 2 of 4, only columns 2 and
        // 3 remain, so the width is 20 rather than 50.
        QTest::newRow("span past the last column") << 0 << 2 << 1 << 5 << QRectF(100, 201, 20, 4);
        // Column −1 is the left pad, so its width is the 3 mm pad.
        QTest::newRow("left pad") << 0 << -1 << 1 << 1 << QRectF(100, 201, 3, 4);
        // Column 4, one past the last socket, is the right pad, 4 mm wide.
        QTest::newRow("right pad") << 1 << 4 << 1 << 1 << QRectF(100, 205, 4, 4);
    }

    void cellRectangles()
    {
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(int, rowSpan);
        QFETCH(int, colSpan);
        QFETCH(QRectF, expected);

        JLPatchbay *patchbay = load(JLTest::panel(QStringLiteral("Bantam"), 1, 4, 2, QString(),
                                                  QStringLiteral("<mmLabelStripPadTop>1</mmLabelStripPadTop>"
                                                                 "<mmLabelStripPadBottom>1</mmLabelStripPadBottom>"
                                                                 "<mmLabelStripPadLeft>3</mmLabelStripPadLeft>"
                                                                 "<mmLabelStripPadRight>4</mmLabelStripPadRight>")));
        QVERIFY(patchbay);
        const JLGraphicsItemPatchbay item(m_context.get(), patchbay, defaults(), 96.0, 0);
        // cellRect takes the strip's top-left corner as 100, 200 and returns the cell in the same
        // units.
        const QRectF rect = JLLabelPainter(item).cellRect(100, 200, line, column, rowSpan, colSpan);
        QVERIFY2(
            qAbs(rect.x() - expected.x()) < 1e-6 && qAbs(rect.y() - expected.y()) < 1e-6
                && qAbs(rect.width() - expected.width()) < 1e-6 && qAbs(rect.height() - expected.height()) < 1e-6,
            qPrintable(QStringLiteral("%1 %2 %3 %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height())));
    }

    // --- stacking in the scene ---

    void sceneStacksItemsTenMillimetresApart_data()
    {
        QTest::addColumn<double>("dpi");
        QTest::newRow("96 dpi") << 96.0;
        QTest::newRow("300 dpi") << 300.0;
        QTest::newRow("150.5 dpi") << 150.5;
    }

    void sceneStacksItemsTenMillimetresApart()
    {
        QFETCH(double, dpi);
        // Three patchbays of 2, 1 and 3 rows, so the expected rowsBefore values are running sums
        // of these counts.
        QVERIFY(load(bantam(2) + bantam(1) + bantam(3)));
        const QList<JLPatchbay *> all = m_project->patchbays();
        QGraphicsScene scene;
        const QList<JLGraphicsItemPatchbay *> items =
            JLSceneComposer::compose(&scene, m_context.get(), *m_project, all, defaults(), dpi);
        QCOMPARE(items.size(), 3);

        // Ten millimetres expressed in scene pixels: at 96 dpi that is 96 / 25.4 × 10 ≈ 37.8 px,
        // so 150.5 dpi also checks fractional gaps.
        const double gap = dpi / 25.4 * 10.0;
        // The first item sits 2 pixels below the top, and each next one starts below the previous
        // item's height plus the gap.
        double y = 2.0;
        QRectF covered;
        for (int i = 0; i < items.size(); ++i) {
            // Each item must draw the patchbay at the same index of the list given to compose.
            QCOMPARE(items.at(i)->patchbay(), all.at(i));
            QCOMPARE(items.at(i)->pos().x(), 0.0);
            QVERIFY2(qAbs(items.at(i)->pos().y() - y) < 1e-6, qPrintable(QString::number(items.at(i)->pos().y())));
            y += items.at(i)->boundingRect().height() + gap;
            // The union of all item rectangles in scene coordinates is what the scene rectangle
            // must enclose.
            covered |= items.at(i)->boundingRect().translated(items.at(i)->pos());
        }
        // Rows of the earlier patchbays count for project-wide letters.
        QCOMPARE(items.at(1)->rowsBefore(), 2);
        // The third item follows rows of the first two patchbays: 2 + 1 = 3.
        QCOMPARE(items.at(2)->rowsBefore(), 3);

        // The scene rectangle must be the covered area with a 10-pixel margin on every side.
        const QRectF expected = covered.adjusted(-10, -10, 10, 10);
        const QRectF actual = scene.sceneRect();
        QVERIFY2(qAbs(actual.left() - expected.left()) < 1e-6 && qAbs(actual.top() - expected.top()) < 1e-6
                     && qAbs(actual.right() - expected.right()) < 1e-6
                     && qAbs(actual.bottom() - expected.bottom()) < 1e-6,
                 qPrintable(QStringLiteral("%1 %2 %3 %4")
                                .arg(actual.x())
                                .arg(actual.y())
                                .arg(actual.width())
                                .arg(actual.height())));
    }

    // A chosen subset starts at the top; its row letters still count the
    // patchbays left out before it.
    void sceneOfChosenPatchbays()
    {
        const std::unique_ptr<JLApplicationContext> context =
            JLTest::contextWithSettings(QStringLiteral("SocketsNumberingFormat=\"ProjectLetterPrefixOneToX\""));
        QVERIFY(context);
        QVERIFY(load(bantam(2) + bantam(1), context.get()));
        QGraphicsScene scene;
        const QList<JLGraphicsItemPatchbay *> items = JLSceneComposer::compose(
            &scene, context.get(), *m_project, {m_project->patchbays().at(1)}, defaults(), 96.0);
        QCOMPARE(items.size(), 1);
        // Even when it is second in the project, a patchbay drawn alone starts at the same place
        // as the first item of a full scene.
        QCOMPARE(items.first()->pos(), QPointF(0, 2));
        // Row 0 of this patchbay is the project's third row, so the project letter format gives C.
        QCOMPARE(items.first()->socketNumberText(0, 1, 1), QStringLiteral("C1"));
    }

    // Without patchbays the scene is empty: nothing of an earlier drawing's
    // size stays to scroll over or export.
    void emptySceneIsEmpty()
    {
        QVERIFY(load(bantam(1)));
        QGraphicsScene scene;
        auto items = JLSceneComposer::compose(&scene, m_context.get(), *m_project, {m_project->patchbays().at(0)},
                                              defaults(), 96.0);
        // A scene with one item must have a non-empty rectangle, so the check at the end shows the
        // rectangle shrinking rather than never growing.
        QVERIFY(!scene.sceneRect().isEmpty());
        // Deleting the items also takes them out of the scene, so nothing is left in it for the
        // next compose.
        qDeleteAll(items);
        // An empty list yields no items at all.
        QVERIFY(JLSceneComposer::compose(&scene, m_context.get(), *m_project, {}, defaults(), 96.0).isEmpty());
        // QGraphicsScene without an explicit rectangle keeps the largest area ever covered by
        // items, so this check holds only if compose sets the rectangle itself.
        QVERIFY(scene.sceneRect().isEmpty());
        // The rectangle is empty but not null, so at least one of its sides is nonzero while the
        // area is still empty.
        QVERIFY(!scene.sceneRect().isNull());
    }

    // --- painting part of a drawing ---

    // Pages and the window paint a drawing one part at a time, clipped to
    // that part; what falls into a part must not depend on how the drawing
    // was cut, even where a text runs far past its cell into the next part.
    void partsPaintWhatTheWholeShows_data()
    {
        QTest::addColumn<QString>("bay");
        QTest::addColumn<bool>("notes");
        // The cells mix a large font, a text running across the row, an auto-fitted text and a
        // word-wrapped text, each placed so it can spill over a cell boundary.
        const QString runningText = QStringLiteral(
            "<grid><cells><cell row=\"0\" col=\"3\">WIDE TEXT THAT RUNS OVER MANY COLUMNS<style "
            "font-size=\"14\"/></cell>"
            "<cell row=\"1\" col=\"0\">LEFT</cell><cell row=\"2\" col=\"4\">NORMALLED ACROSS THE ROW</cell><cell "
            "row=\"3\" col=\"7\">FITTED TEXT<style autoFitText=\"true\"/>"
            "</cell><cell row=\"4\" col=\"2\">WRAPPED WORDS OF A LONG NOTE<style text-wrap=\"word-break\"/></cell>"
            "</cells></grid>");
        // Eight sockets of 10 mm in two rows split into two lines; notes are on in this row only,
        // so the note area is painted too.
        QTest::newRow("texts running past their cells")
            << JLTest::patchbayElement(QStringLiteral("PatchType=\"Bantam\" RowsCount=\"2\" HolesPerRow=\"8\" "
                                                      "RowSplitInto=\"2\""),
                                       JLTest::panelProperties(JLTest::socketColumns(8, 10)),
                                       JLTest::escaped(runningText))
            << true;
        // A span as a file may give it, reaching far past the strip's end.
        QTest::newRow("a span of 2^31 - 1 columns") << JLTest::patchbayElement(
            QStringLiteral("PatchType=\"Bantam\" RowsCount=\"2\" HolesPerRow=\"8\" "
                           "RowSplitInto=\"1\""),
            JLTest::panelProperties(JLTest::socketColumns(8, 10)),
            JLTest::escaped(QStringLiteral("<grid><cells><cell row=\"2\" col=\"1\" colspan=\"2147483647\">WIDE</cell>"
                                           "</cells></grid>")))
                                                    << false;
        // The escaped socket details give socket 0 of row 0 a label much wider than a 12 mm
        // socket.
        const QString sockets = JLTest::escaped(
            QStringLiteral("<SocketsDetails><RowDetails num=\"0\"><SocketDetails SocketType=\"1\" "
                           "SocketLabel=\"A SOCKET LABEL WIDER THAN ITS SOCKET\"/></RowDetails></SocketsDetails>"));
        // A termination panel with six 12 mm sockets per row, so the socket labels are drawn and
        // can run into the next socket.
        QTest::newRow("socket labels running past their sockets") << JLTest::panel(
            QStringLiteral("Termination Panel"), 2, 6, 1, QString(),
            JLTest::socketColumns(6, 12) + QStringLiteral("<SocketsDetails>%1</SocketsDetails>").arg(sockets))
                                                                  << false;
    }

    void partsPaintWhatTheWholeShows()
    {
        QFETCH(QString, bay);
        QFETCH(bool, notes);
        JLPatchbay *patchbay = load(bay);
        QVERIFY(patchbay);
        JLDrawOptions options = defaults();
        options.showTitles = true;
        options.showNotes = notes;
        options.showSocketGuides = true;
        // Titles, socket guides and the case's notes flag are turned on so the parts cover every
        // area of the drawing; 150 dpi matches the part images made below.
        JLGraphicsItemPatchbay drawing(m_context.get(), patchbay, options, 150, 0);
        // The whole drawing rendered once gives the reference image, its pixels per millimetre (k)
        // and the origin at which the drawing was placed.
        const JLTest::Rendered whole = JLTest::render(drawing, 5);

        // Parts of 7 × 9 mm: no edge falls on a cell's edge.
        const int partWidth = qRound(7 * whole.k);
        // 7 × 9 mm parts are not whole multiples of the 10 or 12 mm socket columns, so part edges
        // cut through cells and texts.
        const int partHeight = qRound(9 * whole.k);
        int parts = 0;
        for (int top = 0; top < whole.image.height(); top += partHeight) {
            for (int left = 0; left < whole.image.width(); left += partWidth) {
                const QRect part(left, top, partWidth, partHeight);
                // Each part is painted into a fresh white image of the whole's size, so only
                // pixels inside the clip can differ from white.
                QImage image = JLTest::imageAt(whole.image.width(), whole.image.height(), 150);
                image.fill(Qt::white);
                QPainter painter(&image);
                // The clip stands in for a page or window showing just this part; painting is the
                // full paint call, not one limited to the part.
                painter.setClipRect(part);
                // Translating by the whole's origin puts the drawing at the same pixels as in the
                // reference image.
                painter.translate(whole.origin);
                drawing.paint(&painter, nullptr, nullptr);
                painter.end();
                // Parts in the last row and column can reach past the image, so the comparison
                // uses only the area inside it.
                const QRect inside = part & image.rect();
                QVERIFY2(image.copy(inside) == whole.image.copy(inside),
                         qPrintable(QStringLiteral("part at %1, %2 px differs").arg(left).arg(top)));
                ++parts;
            }
        }
        // Guards against the loops silently running too few times, for example if the rendered
        // image came out far smaller than expected.
        QVERIFY(parts > 20);
    }
};

QTEST_MAIN(TestRenderingGeometry)
#include "tst_renderinggeometry.moc"
