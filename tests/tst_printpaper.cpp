// The paper sizes of the built-in PDF target in their fixed order, finding a
// size by the name a paper selector shows, and the page information texts in
// points, millimetres and inches.

#include "JLPaperSizes.h"

#include <QSet>
#include <QTest>

// Checks the paper catalogue through the JLPaperSizes functions alone, each slot with its own
// inputs and no state shared between slots.
class TestPrintPaper : public QObject
{
    Q_OBJECT

private slots:
    // Every identifier of the catalogue once, each row's media key the one
    // the toolkit gives its identifier: a wrong number in the table shows up
    // as a key that does not match.
    void standardRows()
    {
        const QList<JLPaperSizes::Row> &rows = JLPaperSizes::standardRows();
        // 119 rows: the catalogue's identifiers together with Custom.
        QCOMPARE(rows.size(), 119);
        QSet<int> ids;
        for (const JLPaperSizes::Row &row : rows) {
            ids.insert(int(row.id));
            // Custom has no media key of its own to compare against, so its row is left out of the
            // key check.
            if (row.id != QPageSize::Custom)
                QCOMPARE(QPageSize(row.id).key(), QString::fromLatin1(row.mediaKey));
        }
        // With 119 distinct values running from 0 to 118, the identifiers are exactly the range
        // 0..118 with no gaps.
        QCOMPARE(ids.size(), 119);
        QCOMPARE(*std::min_element(ids.cbegin(), ids.cend()), 0);
        QCOMPARE(*std::max_element(ids.cbegin(), ids.cend()), 118);
    }

    void offeredInFixedOrder()
    {
        const QList<QPageSize> sizes = JLPaperSizes::standardPageSizes();
        QCOMPARE(sizes.size(), 119);
        // "Custom" has no size: it stays in the list but is never offered.
        QCOMPARE(sizes.at(30).isValid(), false);
        const QStringList names = JLPaperSizes::offeredNames(sizes);
        // One name fewer than the 119 sizes, because the invalid Custom size at row 30 is dropped.
        QCOMPARE(names.size(), 118);
        QCOMPARE(names.mid(0, 5),
                 (QStringList {QPageSize(QPageSize::A4).name(), QPageSize(QPageSize::B5).name(),
                               QPageSize(QPageSize::Letter).name(), QPageSize(QPageSize::Legal).name(),
                               QPageSize(QPageSize::Executive).name()}));
        // Custom sat at row 30, so from there on each name is one place earlier than its row:
        // names.at(30) is row 31, A10.
        QCOMPARE(names.at(30), QPageSize(QPageSize::A10).name());
        QCOMPARE(names.last(), QPageSize(QPageSize::EnvelopeYou4).name());
        // No two offered names are the same, so a name picks out one size.
        QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), 118);
    }

    void telling_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QSizeF>("millimetres");
        QTest::addColumn<QSize>("points");

        // 210 mm / 25.4 × 72 = 595.28, which sizePoints() gives as 595.
        QTest::newRow("A4") << 0 << QSizeF(210, 297) << QSize(595, 842);
        QTest::newRow("ISO B5") << 1 << QSizeF(176, 250) << QSize(499, 709);
        QTest::newRow("Letter") << 2 << QSizeF(215.9, 279.4) << QSize(612, 792);
        QTest::newRow("Executive 7.5 x 10 in") << 4 << QSizeF(190.5, 254) << QSize(540, 720);
        // Ledger and Tabloid are the same 11 × 17 in sheet, transposed: 1224 × 792 against 792 ×
        // 1224.
        QTest::newRow("Ledger: landscape") << 28 << QSizeF(431.8, 279.4) << QSize(1224, 792);
        QTest::newRow("Tabloid: the same sheet portrait") << 29 << QSizeF(279.4, 431.8) << QSize(792, 1224);
        QTest::newRow("Executive 7.25 x 10.5 in") << 71 << QSizeF(184.2, 266.7) << QSize(522, 756);
    }

    void telling()
    {
        QFETCH(int, row);
        QFETCH(QSizeF, millimetres);
        QFETCH(QSize, points);

        const QPageSize size = JLPaperSizes::standardPageSizes().at(row);
        const QSizeF mm = size.size(QPageSize::Millimeter);
        // The table's millimetres are rounded to one decimal (7.25 in is 184.15 mm, written
        // 184.2), so a 0.05 mm tolerance is allowed here, while points are compared exactly.
        QVERIFY2(qAbs(mm.width() - millimetres.width()) < 0.05 && qAbs(mm.height() - millimetres.height()) < 0.05,
                 qPrintable(QStringLiteral("%1 x %2").arg(mm.width()).arg(mm.height())));
        QCOMPARE(size.sizePoints(), points);
    }

    void findByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");

        QTest::newRow("A4") << "A4" << int(QPageSize::A4);
        // A bare "B5" resolves to the ISO size; the JIS size has to be asked for by its own name.
        QTest::newRow("B5 is ISO, not JIS") << "B5" << int(QPageSize::B5);
        QTest::newRow("JIS B5") << "JIS B5" << int(QPageSize::JisB5);
        QTest::newRow("letter case ignored") << "letter / ansi a" << int(QPageSize::Letter);
        // A media key string is not matched as a name and finds nothing.
        QTest::newRow("media keys are not names") << "ISOB5" << -1;
        QTest::newRow("unknown") << "A11" << -1;
        QTest::newRow("empty") << "" << -1;
    }

    void findByName()
    {
        QFETCH(QString, name);
        QFETCH(int, id);
        const QPageSize size = JLPaperSizes::standardSize(name);
        QCOMPARE(size.isValid(), id >= 0);
        if (id >= 0)
            QCOMPARE(int(size.id()), id);
    }

    // The first size of a name wins, as a selector applies it.
    void duplicateNamePicksTheFirst()
    {
        const QPageSize custom(QSizeF(100, 50), QPageSize::Millimeter, QStringLiteral("A4"));
        const QList<QPageSize> sizes {QPageSize(), custom, QPageSize(QPageSize::A4)};
        // Index 0 is an invalid size and does not match. The custom size named "A4" at index 1
        // wins over the real A4 at index 2.
        QCOMPARE(JLPaperSizes::indexOfName(sizes, QStringLiteral("A4")), 1);
        // By default the name comparison is case-sensitive.
        QCOMPARE(JLPaperSizes::indexOfName(sizes, QStringLiteral("a4")), -1);
        QCOMPARE(JLPaperSizes::indexOfName(sizes, QStringLiteral("a4"), Qt::CaseInsensitive), 1);
    }

    // --- page information ---

    void pageInformation_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QMarginsF>("driverMargins");
        QTest::addColumn<bool>("override");
        QTest::addColumn<QString>("pageSize");
        QTest::addColumn<QString>("printable");

        const QMarginsF ten(10, 10, 10, 10);
        // 210 − 2 × 4.23 = 201.54 and 297 − 2 × 4.23 = 288.54: without override, the driver
        // margins are taken off.
        QTest::newRow("mm, driver margins") << 1 << QMarginsF(4.23, 4.23, 4.23, 4.23) << false << "210.00 x 297.00 mm"
                                            << "201.54 x 288.54 mm";
        // With override, the 10 mm margins passed at the call replace the driver's: 210 − 20 =
        // 190.
        QTest::newRow("mm, overridden 10 mm") << 1 << QMarginsF() << true << "210.00 x 297.00 mm"
                                              << "190.00 x 277.00 mm";
        QTest::newRow("inches, overridden 10 mm") << 2 << QMarginsF() << true << "8.27 x 11.69 in"
                                                  << "7.48 x 10.90 in";
        // No override and no driver margins: the printable area equals the whole page.
        QTest::newRow("points") << 0 << QMarginsF() << false << "595.00 x 842.00 pt"
                                << "595.00 x 842.00 pt";
        // Unit index 7 falls back to points. 595 − 2 × 28.35 = 538.31, taken from the rounded page
        // size.
        QTest::newRow("unknown index: points") << 7 << QMarginsF() << true << "595.00 x 842.00 pt"
                                               << "538.31 x 785.31 pt";
    }

    void pageInformation()
    {
        QFETCH(int, unit);
        QFETCH(QMarginsF, driverMargins);
        QFETCH(bool, override);
        QFETCH(QString, pageSize);
        QFETCH(QString, printable);

        QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, driverMargins, QPageLayout::Millimeter);
        // With the override the printer is in full-page mode.
        if (override)
            layout.setMode(QPageLayout::FullPageMode);
        QCOMPARE(JLPaperSizes::pageSizeText(layout, unit), pageSize);
        // These 10 mm margins only take effect in the rows where override is true.
        QCOMPARE(JLPaperSizes::printableAreaText(layout, unit, override, QMarginsF(10, 10, 10, 10)), printable);
    }

    void unitEntries()
    {
        QCOMPARE(JLPaperSizes::unitNames(), (QStringList {"Points", "Millimeters", "Inches"}));
        QCOMPARE(JLPaperSizes::unitInfo(1).unit, QPageLayout::Millimeter);
        // An index out of range gives points, as unit 7 does above.
        QCOMPARE(JLPaperSizes::unitInfo(-1).unit, QPageLayout::Point);
    }
};

// Expands to a main() that runs every private slot, each _data slot feeding its test.
QTEST_MAIN(TestPrintPaper)
#include "tst_printpaper.moc"
