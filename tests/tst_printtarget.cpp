// Where a print job goes, without a dialog: the targets on offer, the paper
// and margin rules on the built-in PDF target and on a CUPS queue whose
// driver claims margins, a label printer's edge-to-edge tape, and a printer
// that goes away.

#include "JLCupsTestSupport.h"
#include "JLTestSupport.h"

#include "JLJackloomProject.h"
#include "JLPageLayoutEngine.h"
#include "JLPrintJob.h"
#include "JLPrintSettings.h"
#include "JLPrintTarget.h"

#include <QPrinterInfo>
#include <QTest>

namespace {

const QString kMarginsPrinter = QString::fromLatin1(JLTest::kCupsMarginsTestPrinter);

} // namespace

class TestPrintTarget : public QObject
{
    Q_OBJECT

private slots:
    void offeredTargets()
    {
        const QStringList names = JLPrintTarget::targetNames();
        QCOMPARE(names.value(0), JLPrintTarget::pdfTargetName());
        const int start = JLPrintTarget::defaultTargetIndex(names);
        QVERIFY(start >= 0 && start < names.size());
        // Without a default printer among them the PDF target is chosen.
        QCOMPARE(JLPrintTarget::defaultTargetIndex({JLPrintTarget::pdfTargetName(), QStringLiteral("not-a-printer")}),
                 0);
    }

    void pdfTarget()
    {
        JLPrintTarget target;
        QVERIFY(target.choose(JLPrintTarget::pdfTargetName(), true));
        QVERIFY(target.isAvailable());
        QCOMPARE(target.pageSizeNames().size(), 118);
        QVERIFY(target.preferredPageSizeName().isEmpty());
        QCOMPARE(target.duplexModes(), QList<QPrinter::DuplexMode> {QPrinter::DuplexNone});

        JLPrintSettings settings;
        settings.setOrientation(QPageLayout::Portrait);
        QPrinter *printer = target.createPrinter(settings);
        QVERIFY(printer);
        QCOMPARE(printer->outputFormat(), QPrinter::PdfFormat);
        QCOMPARE(printer->resolution(), JLPrintJob::kPdfDotsPerInch);
        QVERIFY(!target.setPageSize(QStringLiteral("No Such Paper"), settings));
        QVERIFY(target.setPageSize(QPageSize(QPageSize::A5).name(), settings));
        QCOMPARE(settings.pageSize().id(), QPageSize::A5);
        QCOMPARE(printer->pageLayout().pageSize().id(), QPageSize::A5);
        QCOMPARE(printer->pageLayout().orientation(), QPageLayout::Portrait);
        target.setOrientation(QPageLayout::Landscape);
        QCOMPARE(printer->pageLayout().orientation(), QPageLayout::Landscape);

        // Margins the user enters go to the printer, or stay with the
        // program, on the whole sheet, while it overrides them.
        target.applyMargins(settings, false, QMarginsF(5, 6, 7, 8));
        QVERIFY(!printer->fullPage());
        QCOMPARE(JLTest::marginsText(target.marginsInForce(settings)), JLTest::marginsText(QMarginsF(5, 6, 7, 8)));
        target.setOverriding(true);
        target.resetMargins(true);
        target.applyMargins(settings, true, QMarginsF(1, 2, 3, 4));
        QVERIFY(printer->fullPage());
        QCOMPARE(JLTest::marginsText(target.printerMargins()), JLTest::marginsText(QMarginsF()));
        QCOMPARE(JLTest::marginsText(target.marginsInForce(settings)), JLTest::marginsText(QMarginsF(1, 2, 3, 4)));

        // Released printers are gone; a new one is made on demand.
        target.release();
        QVERIFY(!target.printer());
    }

    void sameMargins_data()
    {
        QTest::addColumn<QMarginsF>("a");
        QTest::addColumn<QMarginsF>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("equal") << QMarginsF(1, 2, 3, 4) << QMarginsF(1, 2, 3, 4) << true;
        QTest::newRow("below the shown decimals") << QMarginsF(1, 2, 3, 4) << QMarginsF(1.004, 2, 3, 4) << true;
        QTest::newRow("a hundredth on the bottom") << QMarginsF(1, 2, 3, 4) << QMarginsF(1, 2, 3, 4.01) << false;
        QTest::newRow("sides swapped") << QMarginsF(1, 2, 3, 4) << QMarginsF(2, 1, 3, 4) << false;
    }
    void sameMargins()
    {
        QFETCH(QMarginsF, a);
        QFETCH(QMarginsF, b);
        QFETCH(bool, same);
        QCOMPARE(JLPrintTarget::sameMargins(a, b), same);
    }

    // A driver that claims margins: they are the floor until the program
    // overrides them, when the floor is the paper's edge.
    void driverMargins()
    {
        const QString unavailable = JLTest::cupsTestUnavailableReason();
        if (!unavailable.isEmpty())
            QSKIP(qPrintable(unavailable));
        JLPrintTarget target;
        QVERIFY2(target.choose(kMarginsPrinter, false), "the CUPS test server does not list the margins queue");
        QVERIFY(target.pageSizeNames().contains(QPageSize(QPageSize::A4).name()));
        JLPrintSettings settings;
        settings.setOrientation(QPageLayout::Portrait);
        QVERIFY(target.createPrinter(settings));
        QVERIFY(target.setPageSize(QPageSize(QPageSize::A4).name(), settings));
        target.resetMargins(false);

        const QMarginsF driverMm = JLTest::kCupsMarginsTestMarginsPt * (25.4 / 72.0);
        QCOMPARE(JLTest::marginsText(target.minimumMargins(false)), JLTest::marginsText(driverMm));
        QCOMPARE(JLTest::marginsText(target.printerMargins()), JLTest::marginsText(driverMm));
        QCOMPARE(JLTest::marginsText(target.minimumMargins(true)), JLTest::marginsText(QMarginsF()));
        target.setOverriding(true);
        target.resetMargins(true);
        QCOMPARE(JLTest::marginsText(target.printerMargins()), JLTest::marginsText(QMarginsF()));
        target.setOverriding(false);
        target.resetMargins(false);
        QCOMPARE(JLTest::marginsText(target.printerMargins()), JLTest::marginsText(driverMm));

        // A label printer's page is laid out by the engine on the driver's
        // margins: the printer is in full-page mode, and the margins in
        // force are the driver's, turned with the page in landscape (the
        // toolkit keeps them as they are in portrait): the landscape page's
        // left edge is fed first, where the portrait page has its top.
        settings.setMode(JLPrintSettings::LabelPrinter);
        QVERIFY(target.setPageSize(QPageSize(QPageSize::A4).name(), settings));
        const QPageLayout tape = target.printer()->pageLayout();
        QCOMPARE(tape.mode(), QPageLayout::FullPageMode);
        QCOMPARE(JLTest::marginsText(target.marginsInForce(settings)), JLTest::marginsText(driverMm));
        settings.setOrientation(QPageLayout::Landscape);
        target.setOrientation(QPageLayout::Landscape);
        const QMarginsF turned(driverMm.top(), driverMm.right(), driverMm.bottom(), driverMm.left());
        QCOMPARE(JLTest::marginsText(target.marginsInForce(settings)), JLTest::marginsText(turned));
        QCOMPARE(JLTest::marginsText(JLPageLayoutEngine::printerMarginsMm(*target.printer())),
                 JLTest::marginsText(turned));
    }

    // A printer that is not installed offers nothing, and the printer made
    // before stays current.
    void missingPrinter()
    {
        JLPrintTarget target;
        JLPrintSettings settings;
        QVERIFY(target.choose(JLPrintTarget::pdfTargetName(), true));
        QPrinter *before = target.createPrinter(settings);
        QVERIFY(before);
        QVERIFY(!target.choose(QStringLiteral("JackloomNoSuchQueue"), false));
        QVERIFY(!target.isAvailable());
        QVERIFY(target.pageSizes().isEmpty());
        QVERIFY(!target.createPrinter(settings));
        QCOMPARE(target.printer(), before);
    }
};

QTEST_MAIN(TestPrintTarget)
#include "tst_printtarget.moc"
