// The print settings and the rules that tie the print dialog's boxes
// together: the state on opening, the presets of the four modes, No Gaps,
// Diagonally and Show Sockets, the patchbay list, overlap and page range.
//
// Box states are written as strings with one character per box, in this
// order: Titles, Sockets, socket Labels, Normalling, notes, Main guides,
// socket Guides, Borders, Empty frame, no gaps (X), Diagonally, same Page.

#include "JLPrintSettings.h"

#include <QTest>

namespace {

using S = JLPrintSettings;

// The characters of every state string follow this order, so index 0 is Titles and index 11 is
// Same Page. Both helpers below walk it to turn a settings object into a string.
const S::Option kOrder[S::kOptionCount] = {S::ShowTitles,     S::ShowSockets,    S::ShowSocketLabels, S::ShowNormalling,
                                           S::ShowNotes,      S::ShowMainGuides, S::ShowSocketGuides, S::ShowBorders,
                                           S::ShowEmptyFrame, S::NoGaps,         S::Diagonal,         S::SamePage};

// Builds one '1' or '0' per box in kOrder, so the result always has kOptionCount characters. For
// example, "011101011000" means Sockets, Labels, Normalling, Main guides, Borders and Empty frame
// are checked.
QString checkedStates(const S &settings)
{
    QString text;
    for (const S::Option option : kOrder)
        text += settings.isChecked(option) ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

// Same walk as checkedStates, but over isEnabled. A box can be checked and still disabled, as
// Labels is while Sockets is off, so both strings are compared.
QString enabledStates(const S &settings)
{
    QString text;
    for (const S::Option option : kOrder)
        text += settings.isEnabled(option) ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

// One bool per patchbay index from 0 to patchbayCount() - 1. The list is empty when the settings
// hold no patchbays.
QList<bool> checkedList(const S &settings)
{
    QList<bool> list;
    for (int i = 0; i < settings.patchbayCount(); ++i)
        list.append(settings.isPatchbayChecked(i));
    return list;
}

} // namespace

// Lets QTest columns and QFETCH carry the options record as a test value.
Q_DECLARE_METATYPE(JLDrawOptions)

class TestPrintSettings : public QObject
{
    Q_OBJECT

private slots:
    // The dialog opening on a copy of the main window's options and print
    // choices: the boxes follow the fields, No Gaps and Diagonally run their
    // rules on the way.
    void openedFromOptions_data()
    {
        // The mode is an int column rather than the enum, so a number that names no mode can be
        // fed in and cast at the constructor. Every row is built for three patchbays.
        QTest::addColumn<JLDrawOptions>("options");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("diagonal");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<QList<bool>>("patchbays");

        const QList<bool> all {true, true, true};
        const QList<bool> first {true, false, false};
        // Rows must stream the exact type of their column, so the enum is stored as an int here.
        const int all_ = S::AllPatchbays;
        JLDrawOptions o;
        QTest::newRow("defaults") << o << all_ << false << "011101011000"
                                  << "111111111110" << all;
        // The record is reset before each row so fields set for an earlier row do not leak into
        // this one.
        o = JLDrawOptions();
        o.noGaps = true;
        // Packed rows disable six boxes; the labels box follows Sockets.
        QTest::newRow("no gaps") << o << all_ << false << "011101011100"
                                 << "001001011110" << all;
        o = JLDrawOptions();
        o.showTitles = true;
        // Diagonally unchecks Titles, then the field checks it again.
        QTest::newRow("diagonally with titles") << o << all_ << true << "111101011010"
                                                << "111111111110" << all;
        o = JLDrawOptions();
        o.showSockets = false;
        // The Labels box stays checked (position 2 of the checked string) but turns disabled
        // (position 2 of the enabled string), because it follows Sockets.
        QTest::newRow("no sockets") << o << all_ << false << "001101011000"
                                    << "110111111110" << all;
        o = JLDrawOptions();
        // Opening in Single Patchbay keeps the boxes the fields give rather than the mode's preset
        // "111101000001". Only the patchbay list changes, to the first one alone.
        QTest::newRow("single patchbay: no preset, first only")
            << o << int(S::SinglePatchbay) << false << "011101011000"
            << "111111111110" << first;
        // Opened in Label Printer mode, the boxes are that mode's: nothing
        // around the strips, Diagonally and Same Page off and disabled.
        QTest::newRow("label printer: its boxes, first only") << o << int(S::LabelPrinter) << false << "000000011000"
                                                              << "000000011100" << first;
        // The record is not reset here, so Titles is added to default fields. Label Printer still
        // yields its own strings, which shows the mode wins over both the Titles field and the
        // diagonal choice.
        o.showTitles = true;
        QTest::newRow("label printer with titles and diagonally: neither")
            << o << int(S::LabelPrinter) << true << "000000011000"
            << "000000011100" << first;
        o = JLDrawOptions();
        // A number that names no mode (a damaged record) opens on All
        // Patchbays.
        QTest::newRow("unknown mode: all patchbays") << o << 5 << false << "011101011000"
                                                     << "111111111110" << all;
    }

    void openedFromOptions()
    {
        QFETCH(JLDrawOptions, options);
        QFETCH(int, mode);
        QFETCH(bool, diagonal);
        QFETCH(QString, checked);
        QFETCH(QString, enabled);
        QFETCH(QList<bool>, patchbays);

        S::Choices choices;
        // Any int is cast to Mode, including 5. The constructor decides what an unknown value
        // becomes.
        choices.mode = S::Mode(mode);
        choices.diagonal = diagonal;
        const S settings(options, 3, choices);
        QCOMPARE(checkedStates(settings), checked);
        QCOMPARE(enabledStates(settings), enabled);
        QCOMPARE(checkedList(settings), patchbays);
        // A known number is kept as it is; anything else reads back as All Patchbays. For example,
        // 5 gives AllPatchbays.
        QCOMPARE(int(settings.mode()), S::isKnownMode(mode) ? mode : int(S::AllPatchbays));
        // Only Label Printer draws a single row, starting at 0. The other modes report -1.
        QCOMPARE(settings.drawOptions().row, mode == S::LabelPrinter ? 0 : -1);
        // Defaults of a fresh Choices: A4 landscape, a page advance of 0.8 (1 minus the 20 %
        // overlap), every page printed, and no margin override.
        QCOMPARE(settings.pageSize().id(), QPageSize::A4);
        QCOMPARE(settings.orientation(), QPageLayout::Landscape);
        QCOMPARE(settings.pageAdvance(), 0.8);
        QVERIFY(settings.printsAllPages());
        QVERIFY(!settings.overridesMargins());
    }

    // Borders and Empty Frame start off here to show that no mode touches
    // them.
    void modePresets_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<QList<bool>>("patchbays");

        // Decoded: Titles, Sockets, Labels, Normalling, Main guides and Same Page are checked.
        // Notes, socket Guides and No Gaps are cleared even though the options set them, while
        // Borders and Empty frame keep their off state.
        QTest::newRow("single patchbay") << int(S::SinglePatchbay) << "111101000001"
                                         << "111111111111" << QList<bool> {true, false, false};
        QTest::newRow("all patchbays") << int(S::AllPatchbays) << "111101000000"
                                       << "111111111110" << QList<bool> {true, true, true};
        // Label Printer clears every box. Only Borders, Empty frame and No Gaps stay enabled.
        QTest::newRow("label printer") << int(S::LabelPrinter) << "000000000000"
                                       << "000000011100" << QList<bool> {true, false, false};
        // Overview differs from All Patchbays only in Main guides, which it clears.
        QTest::newRow("overview: no cutting guides") << int(S::Overview) << "111100000000"
                                                     << "111111111110" << QList<bool> {true, true, true};
    }

    void modePresets()
    {
        QFETCH(int, mode);
        QFETCH(QString, checked);
        QFETCH(QString, enabled);
        QFETCH(QList<bool>, patchbays);

        // Each field is set against at least one preset, so a match in the expected strings proves
        // the preset wrote that box.
        JLDrawOptions options;
        options.showBorders = false;
        options.showEmptyFrame = false;
        options.noGaps = true;
        options.showNotes = true;
        options.showSocketGuides = true;
        S settings(options, 3);
        // Whatever the previous mode left, the preset sets every box.
        settings.setMode(S::LabelPrinter);
        settings.setPatchbayChecked(2, true);
        settings.setMode(S::Mode(mode));
        QCOMPARE(int(settings.mode()), mode);
        QCOMPARE(checkedStates(settings), checked);
        QCOMPARE(enabledStates(settings), enabled);
        QCOMPARE(checkedList(settings), patchbays);
        QCOMPARE(settings.drawOptions().row, mode == S::LabelPrinter ? 0 : -1);
    }

    // Turning Diagonally off on a mode change runs its rule: Same Page
    // comes back checked and enabled.
    void modeChangeAfterDiagonally_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("single patchbay") << int(S::SinglePatchbay);
        QTest::newRow("all patchbays") << int(S::AllPatchbays);
        QTest::newRow("label printer") << int(S::LabelPrinter);
        QTest::newRow("overview") << int(S::Overview);
    }

    void modeChangeAfterDiagonally()
    {
        QFETCH(int, mode);
        // Two patchbays and default options, in All Patchbays mode.
        S settings(JLDrawOptions(), 2);
        QVERIFY(settings.setChecked(S::Diagonal, true));
        // Checking Diagonally unchecks Same Page before the mode change.
        QVERIFY(!settings.isChecked(S::SamePage));
        // Each of the four rows, including the current All Patchbays, clears Diagonally.
        settings.setMode(S::Mode(mode));
        QVERIFY(!settings.isChecked(S::Diagonal));
        QVERIFY(settings.isChecked(S::SamePage));
        QVERIFY(settings.isEnabled(S::SamePage));
    }

    // --- the rules of single boxes ---

    void noGapsRule()
    {
        JLDrawOptions options;
        options.showTitles = true;
        options.showNotes = true;
        options.showSocketGuides = true;
        // Titles, notes and socket guides are switched on so that No Gaps has more boxes to
        // uncheck and disable.
        S settings(options, 1);
        // setChecked returns true when the box was enabled and took the new state.
        QVERIFY(settings.setChecked(S::NoGaps, true));
        // After No Gaps only Main guides, Borders, Empty frame and No Gaps stay checked. Sockets
        // is unchecked as well.
        QCOMPARE(checkedStates(settings), QStringLiteral("000001011100"));
        QCOMPARE(enabledStates(settings), QStringLiteral("000001011110"));
        // A disabled box cannot be changed.
        QVERIFY(!settings.setChecked(S::ShowTitles, true));
        QVERIFY(!settings.isChecked(S::ShowTitles));

        QVERIFY(settings.setChecked(S::NoGaps, false));
        // Sockets, their labels and the normalling come back; titles, notes
        // and socket guides stay off.
        QCOMPARE(checkedStates(settings), QStringLiteral("011101011000"));
        QCOMPARE(enabledStates(settings), QStringLiteral("111111111110"));
    }

    void showSocketsRule()
    {
        S settings(JLDrawOptions(), 1);
        QVERIFY(settings.setChecked(S::ShowSockets, false));
        QVERIFY(!settings.isEnabled(S::ShowSocketLabels));
        // Labels keeps its checked state while disabled, so checking Sockets again restores it
        // without being set anew.
        QVERIFY(settings.isChecked(S::ShowSocketLabels));
        QVERIFY(settings.setChecked(S::ShowSockets, true));
        QVERIFY(settings.isEnabled(S::ShowSocketLabels));
    }

    void diagonalRule()
    {
        S settings(JLDrawOptions(), 1);
        // The Single Patchbay preset checks Titles and Same Page and enables Same Page, so the
        // Diagonal rule below has states to change.
        settings.setMode(S::SinglePatchbay);
        QVERIFY(settings.isChecked(S::ShowTitles));
        QVERIFY(settings.setChecked(S::Diagonal, true));
        QVERIFY(!settings.isChecked(S::SamePage));
        QVERIFY(!settings.isEnabled(S::SamePage));
        QVERIFY(!settings.isChecked(S::ShowTitles));
        // Titles may be checked again by hand.
        QVERIFY(settings.setChecked(S::ShowTitles, true));
        QVERIFY(settings.setChecked(S::Diagonal, false));
        QVERIFY(settings.isChecked(S::SamePage));
        QVERIFY(settings.isEnabled(S::SamePage));
        // Turning Diagonally off restores Same Page but leaves Titles as the user set it.
        QVERIFY(settings.isChecked(S::ShowTitles));
    }

    // --- the patchbay list ---

    void patchbayList_data()
    {
        QTest::addColumn<int>("mode");
        // Each action is "+n" to check patchbay n, "-n" to uncheck it, "all" for
        // checkAllPatchbays, or "first" for checkFirstPatchbayOnly.
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QList<bool>>("checked");

        const int single = S::SinglePatchbay;
        const int all = S::AllPatchbays;
        // In Single Patchbay one patchbay is always checked, so the last check cannot be removed.
        QTest::newRow("single: unchecking the only one keeps it")
            << single << QStringList {"-0"} << QList<bool> {true, false, false};
        QTest::newRow("single: checking another moves the check")
            << single << QStringList {"+2"} << QList<bool> {false, false, true};
        QTest::newRow("single: All does nothing")
            << single << QStringList {"+2", "all"} << QList<bool> {false, false, true};
        QTest::newRow("single: First") << single << QStringList {"+2", "first"} << QList<bool> {true, false, false};
        // "+1" and "+2" each move the single check, and "-2" is refused because it would leave
        // none checked.
        QTest::newRow("label printer: one only")
            << int(S::LabelPrinter) << QStringList {"+1", "+2", "-2"} << QList<bool> {false, false, true};
        QTest::newRow("all: uncheck one") << all << QStringList {"-1"} << QList<bool> {true, false, true};
        // All Patchbays, unlike the one-patchbay modes, allows every check to be removed.
        QTest::newRow("all: uncheck every one")
            << all << QStringList {"-0", "-1", "-2"} << QList<bool> {false, false, false};
        QTest::newRow("all: First then All") << all << QStringList {"first", "all"} << QList<bool> {true, true, true};
        QTest::newRow("overview: First") << int(S::Overview) << QStringList {"first"}
                                         << QList<bool> {true, false, false};
    }

    void patchbayList()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, actions);
        QFETCH(QList<bool>, checked);

        S settings(JLDrawOptions(), 3);
        settings.setMode(S::Mode(mode));
        for (const QString &action : std::as_const(actions)) {
            if (action == QLatin1String("all"))
                settings.checkAllPatchbays();
            else if (action == QLatin1String("first"))
                settings.checkFirstPatchbayOnly();
            else
                settings.setPatchbayChecked(action.mid(1).toInt(), action.startsWith(QLatin1Char('+')));
        }
        QCOMPARE(checkedList(settings), checked);
    }

    // Checking a list of patchbays as a user would, one by one.
    void checkPatchbays_data()
    {
        QTest::addColumn<int>("mode");
        // Indices are given in the order a user would click them. checkedPatchbays returns them
        // ascending, so {2, 0} reads back as {0, 2}.
        QTest::addColumn<QList<int>>("indices");
        QTest::addColumn<QList<int>>("checked");

        QTest::newRow("all: exactly those") << int(S::AllPatchbays) << QList<int> {2, 0} << QList<int> {0, 2};
        // In the one-patchbay modes the first index given is kept and later ones are dropped: {2,
        // 0} gives {2}.
        QTest::newRow("single: the first given") << int(S::SinglePatchbay) << QList<int> {2, 0} << QList<int> {2};
        QTest::newRow("label printer: the first given") << int(S::LabelPrinter) << QList<int> {1, 2} << QList<int> {1};
        // With three patchbays, 7 and -1 are skipped. Patchbays 0 and 2, checked before, end
        // unchecked, so only the given indices remain.
        QTest::newRow("out of range ignored") << int(S::AllPatchbays) << QList<int> {7, 1, -1} << QList<int> {1};
    }

    void checkPatchbays()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, indices);
        QFETCH(QList<int>, checked);

        S settings(JLDrawOptions(), 3);
        settings.setMode(S::Mode(mode));
        settings.checkPatchbays(indices);
        QCOMPARE(settings.checkedPatchbays(), checked);
    }

    void emptyProject()
    {
        // With zero patchbays, both the first-only call and index 0 change nothing, and the
        // checked list stays empty.
        S settings(JLDrawOptions(), 0);
        settings.setMode(S::SinglePatchbay);
        settings.checkFirstPatchbayOnly();
        settings.setPatchbayChecked(0, true);
        QVERIFY(settings.checkedPatchbays().isEmpty());
    }

    // --- overlap and page range ---

    void overlap_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("advance");

        // The advance is 1 minus the overlap fraction: 20 % gives 0.8 and 70 % gives 0.3. The rows
        // accept 0, 20 and 70 and reject 25, 80 and -10.
        QTest::newRow("0 %: tiles abut") << 0 << true << 1.0;
        QTest::newRow("20 %") << 20 << true << 0.8;
        QTest::newRow("70 %") << 70 << true << 0.3;
        QTest::newRow("25 %: not a step") << 25 << false << 0.8;
        QTest::newRow("80 %: too much") << 80 << false << 0.8;
        QTest::newRow("-10 %") << -10 << false << 0.8;
    }

    void overlap()
    {
        QFETCH(int, percent);
        QFETCH(bool, valid);
        QFETCH(double, advance);

        S settings;
        QCOMPARE(settings.setOverlapPercent(percent), valid);
        // A rejected percentage leaves the default of 20 in place.
        QCOMPARE(settings.overlapPercent(), valid ? percent : 20);
        // A tolerance is used because 1 - 0.7 is not exactly 0.3 in binary floating point.
        QVERIFY(qAbs(settings.pageAdvance() - advance) < 1e-12);
    }

    void pageRange_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("valid");

        // 0 to 0 is the only form meaning every page. A 0 paired with another page is rejected.
        QTest::newRow("0-0: every page") << 0 << 0 << true;
        QTest::newRow("2-3") << 2 << 3 << true;
        QTest::newRow("1-1") << 1 << 1 << true;
        QTest::newRow("3-2: end before start") << 3 << 2 << false;
        QTest::newRow("0-3") << 0 << 3 << false;
        QTest::newRow("-1-2") << -1 << 2 << false;
    }

    void pageRange()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, valid);

        S settings;
        QCOMPARE(settings.setPageRange(from, to), valid);
        // A rejected range leaves the settings printing every page.
        if (!valid) {
            QVERIFY(settings.printsAllPages());
            return;
        }
        for (int page = 1; page <= 4; ++page)
            QCOMPARE(settings.isPageInRange(page), (from == 0 && to == 0) || (page >= from && page <= to));
    }

    // The record a drawing item is built from carries the boxes and the row
    // it draws.
    void itemOptions()
    {
        S settings(JLDrawOptions(), 2);
        settings.setMode(S::LabelPrinter);
        settings.setChecked(S::ShowBorders, false);
        settings.setOrientation(QPageLayout::Portrait);
        // itemOptions sets the row to the index given, 1 here, where drawOptions in Label Printer
        // reports 0. The unchecked Borders box and the preset's Sockets off carry into the record.
        const JLDrawOptions options = settings.itemOptions(1);
        QCOMPARE(options.row, 1);
        QVERIFY(!options.showBorders);
        QVERIFY(!options.showSockets);
        // The page layout stays with the settings, for the next run.
        const S::Choices choices = settings.choices();
        QCOMPARE(choices.mode, S::LabelPrinter);
        QCOMPARE(choices.orientation, QPageLayout::Portrait);
        QVERIFY(!choices.diagonal);
    }
};

// Builds main() for the test class. The moc include that follows is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestPrintSettings)
#include "tst_printsettings.moc"
