// The print dialog driven through its widgets, as a user would: the mode
// presets and the check-box rules, the patchbay list, the page overlap, the
// built-in PDF target with its papers, page boxes, margins and page
// information, Save to PDF read back by poppler, the options the main window
// takes back, the selector sizing and the duplex entries' delegate.
//
// Cases that need a system printer use the CUPS queues of the test print
// server, "JackloomTestPDF" and, for a driver with margins,
// "JackloomTestMargins", and are skipped when the server is not there.

#include "JLCupsTestSupport.h"
#include "JLProcessTestSupport.h"
#include "JLRenderTestSupport.h"

#include "DialogPrinterCalibration.h"
#include "DialogProjectPreview.h"
#include "DialogProjectPrint.h"
#include "JLCalibrationStore.h"
#include "JLComboBoxDelegate.h"
#include "JLComboBoxSizing.h"
#include "JLPaperSizes.h"
#include "JLPrintMemory.h"
#include "JLViewerSettings.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTest>

namespace {

// What the calibration panel says of a printer with a correction: the
// correction, and that the preview shows it while a PDF is never corrected.
QString corrected(const QString &summary)
{
    return summary
        + QStringLiteral("\nThe preview shows the pages corrected for this printer; Save to PDF writes them "
                         "uncorrected.");
}

const QString kTestPrinter = QString::fromLatin1(JLTest::kCupsTestPrinter);
const QString kMarginsPrinter = QString::fromLatin1(JLTest::kCupsMarginsTestPrinter);

// Why the test queue cannot be used; empty when it can.
QString testPrinterMissing()
{
    if (!QPrinterInfo::printerInfo(kTestPrinter).isNull())
        return QString();
    const QString reason = JLTest::cupsTestUnavailableReason();
    return reason.isEmpty() ? QStringLiteral("the CUPS test server does not list the queue %1").arg(kTestPrinter)
                            : reason;
}

// The boxes in the order of the state strings below: Titles, Sockets,
// socket Labels, Normalling, notes, Main guides, socket Guides, Borders,
// Empty frame, no gaps (X), Diagonally, same Page.
const char *const kBoxes[] = {"checkBoxShowTitle",        "checkBoxShowSockets",    "checkBoxShowSocketsLabels",
                              "checkBoxShowNormalling",   "checkBoxShowNotes",      "checkBoxShowMainGuides",
                              "checkBoxShowSocketGuides", "checkBoxShowBorders",    "checkBoxShowEmptyFrame",
                              "checkBoxNoGaps",           "checkBoxLayoutDiagonal", "checkBoxSamePage"};

template <typename T> T *child(const QWidget &parent, const char *name)
{
    T *widget = parent.findChild<T *>(QLatin1String(name));
    if (!widget)
        qWarning("no widget %s", name);
    return widget;
}

QString checkedStates(const QWidget &dialog)
{
    QString text;
    for (const char *name : kBoxes)
        text += child<QCheckBox>(dialog, name)->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

QString enabledStates(const QWidget &dialog)
{
    QString text;
    for (const char *name : kBoxes)
        text += child<QCheckBox>(dialog, name)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

QList<bool> listChecks(const QWidget &dialog)
{
    QList<bool> checks;
    const auto *list = child<QListWidget>(dialog, "listWidgetPatchbays");
    for (int row = 0; row < list->count(); ++row)
        checks.append(list->item(row)->checkState() == Qt::Checked);
    return checks;
}

QStringList comboTexts(const QComboBox &combo)
{
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts << combo.itemText(i);
    return texts;
}

// Every field the main window takes back, as text, so that a difference
// names the field.
QString describe(const JLDrawOptions &o)
{
    return QStringLiteral("sockets %1 labels %2 normalling %3 socketGuides %4 mainGuides %5 titles %6 font %7 "
                          "frame %8 notes %9 borders %10 noGaps %11")
        .arg(o.showSockets)
        .arg(o.showSocketLabels)
        .arg(o.showNormalling)
        .arg(o.showSocketGuides)
        .arg(o.showMainGuides)
        .arg(o.showTitles)
        .arg(o.titleFont.toString())
        .arg(o.showEmptyFrame)
        .arg(o.showNotes)
        .arg(o.showBorders)
        .arg(o.noGaps);
}

// The darkest grey of an image: where text or a line was drawn on white.
int darkest(const QImage &image)
{
    int value = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            value = std::min(value, qGray(image.pixel(x, y)));
    }
    return value;
}

// The largest difference in grey between two greyscale images of one size.
int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar *p = a.constScanLine(y);
        const uchar *q = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x)
            largest = std::max(largest, std::abs(int(p[x]) - int(q[x])));
    }
    return largest;
}

struct ErrorReport
{
    QString title;
    QString text;
};

// The ink of a PDF's first page in mm from its corner, at 300 dpi: a strip
// frame's grey (#a9a9a9) at least half covering a pixel counts.
QRectF pdfInkMm(const QString &file, const QString &folder)
{
    constexpr int dpi = 300;
    const QString prefix = folder + QStringLiteral("/ink");
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")),
                  {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                   QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"), file,
                   prefix});
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return QRectF();
    const QImage page = QImage(prefix + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
    const QRect ink = JLTest::inkBounds(page, 212);
    const double mm = 25.4 / dpi;
    return ink.isEmpty() ? QRectF() : QRectF(ink.left() * mm, ink.top() * mm, ink.width() * mm, ink.height() * mm);
}

QString describeMm(const QRectF &mm)
{
    return QStringLiteral("%1 x %2 mm at %3, %4 mm")
        .arg(mm.width(), 0, 'f', 2)
        .arg(mm.height(), 0, 'f', 2)
        .arg(mm.left(), 0, 'f', 2)
        .arg(mm.top(), 0, 'f', 2);
}

} // namespace

class TestPrintDialog : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    QTemporaryDir m_files;
    std::unique_ptr<JLApplicationContext> m_context;
    // 1 Desk: 2 rows of 8 (80 mm), 2 FX: 1 row of 4 (40 mm),
    // 3 Wide: 1 row of 60 (620 mm with its guides).
    std::unique_ptr<JLJackloomProject> m_project;
    QString m_projectXml;
    QString m_pdfinfo;
    QList<ErrorReport> m_errors;

    // The dialog on the fixture project, shown, its hooks answering nothing
    // and recording errors; on the built-in PDF target unless told.
    std::unique_ptr<DialogProjectPrint> openDialog(bool pdfTarget = true,
                                                   const JLDrawOptions &options = JLDrawOptions::mainWindowDefaults())
    {
        auto dialog = std::make_unique<DialogProjectPrint>(m_context.get(), m_project.get(), options);
        takeHooks(*dialog);
        if (pdfTarget)
            child<QComboBox>(*dialog, "comboBoxPrinters")->setCurrentIndex(0);
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog.get()))
            qWarning("dialog not exposed");
        return dialog;
    }

    void takeHooks(DialogProjectPrint &dialog)
    {
        dialog.setErrorReporter([this](QWidget *, const QString &title, const QString &text) {
            m_errors.append({title, text});
        });
        dialog.setFileChooser(
            [](QWidget *, const QString &, const QString &, const QString &, bool) { return QString(); });
        dialog.setPlatformPrintDialog([](QWidget *, QPrinter *, int) { return false; });
    }

    static int pageCount(const DialogProjectPrint &dialog)
    {
        return dialog.preview() ? dialog.preview()->pageCount() : -1;
    }

    // Types text into a margin box and confirms it with Return.
    static void enterMargin(DialogProjectPrint &dialog, const char *box, const QString &text)
    {
        auto *spinBox = child<QDoubleSpinBox>(dialog, box);
        spinBox->setFocus();
        spinBox->selectAll();
        QTest::keyClicks(spinBox, text);
        QTest::keyClick(spinBox, Qt::Key_Return);
    }

    // One property of the four margin boxes, as margins.
    static QMarginsF marginBoxes(const DialogProjectPrint &dialog, double (QDoubleSpinBox::*property)() const)
    {
        return QMarginsF((child<QDoubleSpinBox>(dialog, "doubleSpinBoxPageMarginLeft")->*property)(),
                         (child<QDoubleSpinBox>(dialog, "doubleSpinBoxPageMarginTop")->*property)(),
                         (child<QDoubleSpinBox>(dialog, "doubleSpinBoxPageMarginRight")->*property)(),
                         (child<QDoubleSpinBox>(dialog, "doubleSpinBoxPageMarginBottom")->*property)());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(m_files.isValid());
        JLTest::isolateUserFolders(m_home);
        m_context = JLTest::makeContext();
        const QString name = QStringLiteral("PatchName=\"%1\"");
        m_projectXml = JLTest::projectXml(
            QStringLiteral("3.0"),
            JLTest::panel(QStringLiteral("Bantam"), 2, 8, 2, name.arg(QStringLiteral("Desk")))
                + JLTest::panel(QStringLiteral("Bantam"), 1, 4, 2, name.arg(QStringLiteral("FX")))
                + JLTest::panel(QStringLiteral("Bantam"), 1, 60, 2, name.arg(QStringLiteral("Wide"))));
        QString error;
        m_project = JLTest::projectFromXml(*m_context, m_projectXml, &error);
        QVERIFY2(error.isNull(), qPrintable(error));
        QCOMPARE(m_project->patchbays().size(), 3);
        m_pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        QVERIFY2(!m_pdfinfo.isEmpty(), "poppler's pdfinfo reads the saved PDF files back");
    }

    void init() { m_errors.clear(); }

    void cleanup()
    {
        // A composition that failed unnoticed would leave its report here.
        for (const ErrorReport &report : std::as_const(m_errors))
            qWarning() << "reported:" << report.title << report.text;
    }

    // --- selector helpers ---

    void comboItemSizes_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("listHeight");
        QTest::newRow("3 entries") << 3 << 62;
        QTest::newRow("10 entries") << 10 << 202;
        QTest::newRow("15 entries: ten shown") << 15 << 202;
        QTest::newRow("empty") << 0 << 2;
    }

    void comboItemSizes()
    {
        QFETCH(int, entries);
        QFETCH(int, listHeight);
        QComboBox combo;
        for (int i = 0; i < entries; ++i)
            combo.addItem(QString::number(i));
        JLComboBoxSizing::setComboItemSizes(&combo, QSize(120, 20));
        QCOMPARE(combo.view()->minimumHeight(), listHeight);
        for (int i = 0; i < entries; ++i)
            QCOMPARE(combo.itemData(i, Qt::SizeHintRole).toSize(), QSize(120, 20));
    }

    // A duplex mode the printer cannot do must look unavailable on the light
    // drop-down list; a separator is a line, not an entry.
    void comboDelegate_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QSize>("sizeHint");
        QTest::addColumn<int>("minInk");
        QTest::addColumn<int>("maxInk");
        QTest::newRow("enabled entry: black text") << QString() << true << QSize(120, 20) << 0 << 0x30;
        // Text in the dialog's background grey, antialiased at its edges.
        QTest::newRow("disabled entry: grey text") << QString() << false << QSize(120, 20) << 0x48 << 0x60;
        QTest::newRow("heading stays legible") << QStringLiteral("parent") << false << QSize(120, 20) << 0 << 0x30;
        // Qt::gray is #a0a0a0.
        QTest::newRow("separator: a grey line") << QStringLiteral("separator") << true << QSize(0, 24) << 0x90 << 0xb0;
    }

    void comboDelegate()
    {
        QFETCH(QString, kind);
        QFETCH(bool, enabled);
        QFETCH(QSize, sizeHint);
        QFETCH(int, minInk);
        QFETCH(int, maxInk);

        QStandardItemModel model;
        auto *item = new QStandardItem(QStringLiteral("MMMMMM"));
        item->setEnabled(enabled);
        if (!kind.isEmpty())
            item->setData(kind, Qt::AccessibleDescriptionRole);
        model.appendRow(item);
        JLComboBoxDelegate delegate;
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 120, 24);
        option.state = QStyle::State_Enabled;
        option.palette.setColor(QPalette::Text, Qt::black);
        option.font = QFont(QStringLiteral("DejaVu Sans"), 12);
        option.fontMetrics = QFontMetrics(option.font);
        QCOMPARE(delegate.sizeHint(option, model.index(0, 0)), sizeHint);

        QImage image(120, 24, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        delegate.paint(&painter, option, model.index(0, 0));
        painter.end();
        const int ink = darkest(image);
        QVERIFY2(ink >= minInk && ink <= maxInk, qPrintable(QString::number(ink, 16)));
    }

    // --- opening ---

    void opensOnPdfTarget()
    {
        auto dialog = openDialog();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Jackloom - Print"));
        QVERIFY(dialog->isModal());
        const auto *targets = child<QComboBox>(*dialog, "comboBoxPrinters");
        QCOMPARE(targets->itemText(0), QStringLiteral("Jackloom PDF Printer"));
        QCOMPARE(targets->count(), 1 + int(QPrinterInfo::availablePrinterNames().size()));
        // The built-in target writes files; it does not print.
        QVERIFY(!child<QPushButton>(*dialog, "pushButtonPrint")->isEnabled());
        QVERIFY(child<QPushButton>(*dialog, "pushButtonPrintToPDF")->isEnabled());

        const auto *papers = child<QComboBox>(*dialog, "comboBoxPageSize");
        const QStringList names = comboTexts(*papers);
        QCOMPARE(names.size(), 118);
        const QStringList first = {QPageSize(QPageSize::A4).name(), QPageSize(QPageSize::B5).name(),
                                   QPageSize(QPageSize::Letter).name(), QPageSize(QPageSize::Legal).name(),
                                   QPageSize(QPageSize::Executive).name()};
        QCOMPARE(names.mid(0, 5), first);
        QVERIFY(!names.contains(QStringLiteral("Custom")));
        QCOMPARE(QStringList(names).removeDuplicates(), 0);
        QCOMPARE(papers->currentIndex(), 0);
        QVERIFY(dialog->currentPrinter());
        QCOMPARE(dialog->currentPrinter()->outputFormat(), QPrinter::PdfFormat);
        QCOMPARE(dialog->currentPrinter()->pageLayout().pageSize().id(), QPageSize::A4);

        // The first preview is there at once, with every page in the boxes.
        QVERIFY(dialog->preview());
        QVERIFY(pageCount(*dialog) >= 1);
        QCOMPARE(child<QSpinBox>(*dialog, "spinBoxPageFrom")->value(), 1);
        QCOMPARE(child<QSpinBox>(*dialog, "spinBoxPageTo")->value(), pageCount(*dialog));

        QVERIFY(child<QRadioButton>(*dialog, "radioButtonOrientationLandscape")->isChecked());
        QVERIFY(child<QRadioButton>(*dialog, "radioButtonModeAllPatchbays")->isChecked());
        QVERIFY(child<QRadioButton>(*dialog, "radioButtonZoomFitAll")->isChecked());
        QCOMPARE(child<QSlider>(*dialog, "horizontalSliderPageOverlap")->value(), 2);
        QCOMPARE(child<QLabel>(*dialog, "labelPageOverlap")->text(), QStringLiteral("20%"));
        QCOMPARE(comboTexts(*child<QComboBox>(*dialog, "comboBoxPageInfoUnits")),
                 QStringList({QStringLiteral("Points"), QStringLiteral("Millimeters"), QStringLiteral("Inches")}));
        QCOMPARE(comboTexts(*child<QComboBox>(*dialog, "comboBoxDuplexMode")),
                 QStringList({QStringLiteral("Simplex (one side)"), QStringLiteral("Auto (printer's default)"),
                              QStringLiteral("Duplex - Long Side"), QStringLiteral("Duplex - Short Side")}));
        QCOMPARE(listChecks(*dialog), QList<bool>({true, true, true}));
        QCOMPARE(child<QListWidget>(*dialog, "listWidgetPatchbays")->item(2)->text(), QStringLiteral("3 - Wide"));
        QVERIFY(m_errors.isEmpty());
    }

    // --- modes and boxes ---

    void modeRules_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<QList<bool>>("patchbays");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("row"); // of the options handed back
        QTest::addColumn<int>("pages"); // -1: not checked

        const QList<bool> all {true, true, true};
        const QList<bool> first {true, false, false};
        // Only the label strips of the first patchbay, each on its own page;
        // the row handed back is the last one laid out.
        QTest::newRow("label printer") << QStringList {QStringLiteral("radioButtonModeSingleRow")} << "000000011000"
                                       << "000000011100" << first << 2 << 1 << 2;
        QTest::newRow("label printer and back to all")
            << QStringList {QStringLiteral("radioButtonModeSingleRow"), QStringLiteral("radioButtonModeAllPatchbays")}
            << "111101011000"
            << "111111111110" << all << 1 << -1 << -1;
        QTest::newRow("single patchbay") << QStringList {QStringLiteral("radioButtonModeSinglePatchbay")}
                                         << "111101011001"
                                         << "111111111111" << first << 0 << -1 << 1;
        // Turning Diagonally off on the way brings Same Page back, even where
        // the mode would leave it off.
        QTest::newRow("diagonally, then overview")
            << QStringList {QStringLiteral("checkBoxLayoutDiagonal"), QStringLiteral("radioButtonModeOverview")}
            << "111100011001"
            << "111111111111" << all << 10 << -1 << 1;
        // A mode button already checked changes nothing.
        QTest::newRow("diagonally, then all again")
            << QStringList {QStringLiteral("checkBoxLayoutDiagonal"), QStringLiteral("radioButtonModeAllPatchbays")}
            << "011101011010"
            << "111111111110" << all << 1 << -1 << 3;
        QTest::newRow("overview drops the cutting guides")
            << QStringList {QStringLiteral("radioButtonModeOverview")} << "111100011000"
            << "111111111110" << all << 10 << -1 << 1;
        QTest::newRow("diagonally") << QStringList {QStringLiteral("checkBoxLayoutDiagonal")} << "011101011010"
                                    << "111111111110" << all << 1 << -1 << 3;
    }

    void modeRules()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, checked);
        QFETCH(QString, enabled);
        QFETCH(QList<bool>, patchbays);
        QFETCH(int, mode);
        QFETCH(int, row);
        QFETCH(int, pages);

        auto dialog = openDialog();
        for (const QString &name : std::as_const(clicks)) {
            auto *button = dialog->findChild<QAbstractButton *>(name);
            QVERIFY(button);
            button->click();
        }
        QCOMPARE(checkedStates(*dialog), checked);
        QCOMPARE(enabledStates(*dialog), enabled);
        QCOMPARE(listChecks(*dialog), patchbays);
        QCOMPARE(int(dialog->choices().mode), mode);
        QCOMPARE(dialog->options().row, row);
        if (pages >= 0) {
            QCOMPARE(pageCount(*dialog), pages);
            QCOMPARE(child<QSpinBox>(*dialog, "spinBoxPageTo")->value(), pages);
        }
        QVERIFY(m_errors.isEmpty());
    }

    void singlePatchbayList()
    {
        auto dialog = openDialog();
        child<QRadioButton>(*dialog, "radioButtonModeSinglePatchbay")->click();
        auto *list = child<QListWidget>(*dialog, "listWidgetPatchbays");
        QCOMPARE(listChecks(*dialog), QList<bool>({true, false, false}));

        // Unchecking the only one checks it again.
        list->item(0)->setCheckState(Qt::Unchecked);
        QCOMPARE(listChecks(*dialog), QList<bool>({true, false, false}));
        // Checking another one moves the check.
        list->item(2)->setCheckState(Qt::Checked);
        QCOMPARE(listChecks(*dialog), QList<bool>({false, false, true}));
        QCOMPARE(dialog->settings().checkedPatchbays(), QList<int>({2}));
        child<QPushButton>(*dialog, "pushButtonPatchbaysSelectAll")->click();
        QCOMPARE(listChecks(*dialog), QList<bool>({false, false, true}));
        child<QPushButton>(*dialog, "pushButtonPatchbaySelectSingle")->click();
        QCOMPARE(listChecks(*dialog), QList<bool>({true, false, false}));

        // Where all may be printed, "All" checks every one and the pages
        // follow the list.
        child<QRadioButton>(*dialog, "radioButtonModeAllPatchbays")->click();
        list->item(2)->setCheckState(Qt::Unchecked);
        QCOMPARE(listChecks(*dialog), QList<bool>({true, true, false}));
        const int withoutWide = pageCount(*dialog);
        child<QPushButton>(*dialog, "pushButtonPatchbaysSelectAll")->click();
        QCOMPARE(listChecks(*dialog), QList<bool>({true, true, true}));
        QVERIFY(pageCount(*dialog) > withoutWide);
    }

    // Diagonally with a patchbay longer than the page diagonal: the pages
    // hold what fits, and beside the choice the dialog says, one line per
    // patchbay, which columns are left out; nothing when all fits.
    void diagonalSaysWhatIsLeftOut()
    {
        auto dialog = openDialog();
        auto *warning = child<QLabel>(*dialog, "labelDiagonalWarning");
        QVERIFY(warning->isHidden());
        child<QCheckBox>(*dialog, "checkBoxLayoutDiagonal")->click();
        QTRY_VERIFY(!warning->isHidden());
        const QStringList lines = warning->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^Patchbay 3 - Wide is longer than the page diagonal: columns "
                                                   "[1-9][0-9] to 60 of 60 are not printed\\.$"))
                     .match(lines.first())
                     .hasMatch(),
                 qPrintable(lines.first()));
        // Desk and FX alone fit.
        child<QListWidget>(*dialog, "listWidgetPatchbays")->item(2)->setCheckState(Qt::Unchecked);
        QTRY_VERIFY(warning->isHidden());
        child<QListWidget>(*dialog, "listWidgetPatchbays")->item(2)->setCheckState(Qt::Checked);
        QTRY_VERIFY(!warning->isHidden());
        child<QCheckBox>(*dialog, "checkBoxLayoutDiagonal")->click();
        QTRY_VERIFY(warning->isHidden());
    }

    // Opened in Label Printer mode, as a user left it, the dialog shows
    // that mode's boxes: no title can reach the tape, no Diagonally.
    void labelPrinterBoxesOnReopen()
    {
        JLDrawOptions options = JLDrawOptions::mainWindowDefaults();
        options.showTitles = true;
        JLPrintSettings::Choices choices;
        choices.mode = JLPrintSettings::LabelPrinter;
        choices.diagonal = true;
        auto dialog = std::make_unique<DialogProjectPrint>(m_context.get(), m_project.get(), options, choices);
        takeHooks(*dialog);
        child<QComboBox>(*dialog, "comboBoxPrinters")->setCurrentIndex(0);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QVERIFY(child<QRadioButton>(*dialog, "radioButtonModeSingleRow")->isChecked());
        for (const char *name : {"checkBoxShowTitle", "checkBoxLayoutDiagonal", "checkBoxSamePage",
                                 "checkBoxShowSockets", "checkBoxShowMainGuides"}) {
            auto *box = child<QCheckBox>(*dialog, name);
            QVERIFY2(!box->isChecked() && !box->isEnabled(), name);
        }
    }

    void noGaps()
    {
        auto dialog = openDialog();
        auto *noGaps = child<QCheckBox>(*dialog, "checkBoxNoGaps");
        noGaps->click();
        // Titles, sockets, their labels, normalling, notes and socket guides
        // off and locked.
        QCOMPARE(checkedStates(*dialog), QStringLiteral("000001011100"));
        QCOMPARE(enabledStates(*dialog), QStringLiteral("000001011110"));
        QVERIFY(dialog->options().noGaps);
        noGaps->click();
        QCOMPARE(checkedStates(*dialog), QStringLiteral("011101011000"));
        QCOMPARE(enabledStates(*dialog), QStringLiteral("111111111110"));

        // Show Sockets governs its labels' box.
        child<QCheckBox>(*dialog, "checkBoxShowSockets")->click();
        QVERIFY(!child<QCheckBox>(*dialog, "checkBoxShowSocketsLabels")->isEnabled());
        QVERIFY(!dialog->options().showSockets);
    }

    void overlapSlider_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<double>("advance");
        QTest::addColumn<QString>("label");
        QTest::newRow("0: tiles abut") << 0 << 1.0 << "0%";
        QTest::newRow("2: the default") << 2 << 0.8 << "20%";
        QTest::newRow("7: the most") << 7 << 0.3 << "70%";
    }

    void overlapSlider()
    {
        QFETCH(int, value);
        QFETCH(double, advance);
        QFETCH(QString, label);
        auto dialog = openDialog();
        auto *slider = child<QSlider>(*dialog, "horizontalSliderPageOverlap");
        slider->setValue(value == 0 ? 1 : 0);
        slider->setValue(value);
        QVERIFY(qFuzzyCompare(dialog->settings().pageAdvance(), advance));
        QCOMPARE(child<QLabel>(*dialog, "labelPageOverlap")->text(), label);
        QVERIFY(slider->isEnabled());
    }

    // The 620 mm patchbay on 297 mm pages: tiles at 0, 297 and 323 mm
    // without overlap, at 0, 89.1, 178.2, 267.3 and 323 mm with 70 %.
    void overlapChangesThePages()
    {
        auto dialog = openDialog();
        auto *slider = child<QSlider>(*dialog, "horizontalSliderPageOverlap");
        slider->setValue(0);
        const int abutting = pageCount(*dialog);
        slider->setValue(7);
        QCOMPARE(pageCount(*dialog), abutting + 2);
        QCOMPARE(child<QSpinBox>(*dialog, "spinBoxPageTo")->value(), abutting + 2);
    }

    // A slider dragged with the mouse applies its value when released.
    void overlapAppliesOnRelease()
    {
        auto dialog = openDialog();
        auto *slider = child<QSlider>(*dialog, "horizontalSliderPageOverlap");
        const int before = pageCount(*dialog);
        slider->setSliderDown(true);
        slider->setValue(7);
        QCOMPARE(child<QLabel>(*dialog, "labelPageOverlap")->text(), QStringLiteral("70%"));
        QCOMPARE(pageCount(*dialog), before);
        slider->setSliderDown(false);
        QVERIFY(qFuzzyCompare(dialog->settings().pageAdvance(), 0.3));
        QVERIFY(pageCount(*dialog) > before);
    }

    // --- pages, margins, page information ---

    void pageBoxes()
    {
        auto dialog = openDialog();
        const int pages = pageCount(*dialog);
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
        auto *from = child<QSpinBox>(*dialog, "spinBoxPageFrom");
        auto *to = child<QSpinBox>(*dialog, "spinBoxPageTo");
        QCOMPARE(from->value(), 1);
        QCOMPARE(to->value(), pages);
        QCOMPARE(to->maximum(), pages);
        to->setValue(2);
        QCOMPARE(from->maximum(), 2);
        from->setValue(3);
        QCOMPARE(from->value(), 2);
        // A new layout starts again from every page.
        child<QRadioButton>(*dialog, "radioButtonModeOverview")->click();
        QCOMPARE(from->value(), 1);
        QCOMPARE(to->value(), 1);
    }

    // The built-in target has no driver minimum: its margins start at 0 and
    // the override keeps them itself on a full page.
    void marginOverrideOnPdfTarget()
    {
        auto dialog = openDialog();
        QPrinter *printer = dialog->currentPrinter();
        QVERIFY(!printer->fullPage());
        QCOMPARE(printer->pageLayout().margins(QPageLayout::Millimeter), QMarginsF());
        auto *override = child<QCheckBox>(*dialog, "checkBoxOverridePageMargins");
        override->click();
        QVERIFY(printer->fullPage());
        QCOMPARE(child<QDoubleSpinBox>(*dialog, "doubleSpinBoxPageMarginLeft")->minimum(), 0.0);
        enterMargin(*dialog, "doubleSpinBoxPageMarginLeft", QStringLiteral("15"));
        QVERIFY(dialog->settings().overridesMargins());
        QCOMPARE(dialog->settings().overrideMarginsMm().left(), 15.0);
        override->click();
        QVERIFY(!printer->fullPage());
        QVERIFY(!dialog->settings().overridesMargins());
        QCOMPARE(child<QDoubleSpinBox>(*dialog, "doubleSpinBoxPageMarginLeft")->value(), 0.0);
        QVERIFY(m_errors.isEmpty());
    }

    // Only a margin that changes composes the pages again. Overridden
    // margins are compared with what was last applied, not with the
    // printer's, which has none in full-page mode.
    void marginEntry_data()
    {
        QTest::addColumn<bool>("overriding");
        QTest::addColumn<QString>("before"); // typed first; empty: nothing
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("regenerates");
        QTest::newRow("the printer's own value") << false << ""
                                                 << "0" << false;
        QTest::newRow("a new value") << false << ""
                                     << "12" << true;
        QTest::newRow("the same value again") << false << "12"
                                              << "12" << false;
        QTest::newRow("overriding: the same value") << true << ""
                                                    << "0" << false;
        QTest::newRow("overriding: a new value") << true << ""
                                                 << "8" << true;
        QTest::newRow("overriding: the same value again") << true << "8"
                                                          << "8" << false;
        QTest::newRow("overriding: back to none") << true << "8"
                                                  << "0" << true;
    }

    void marginEntry()
    {
        QFETCH(bool, overriding);
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(bool, regenerates);
        auto dialog = openDialog();
        if (overriding)
            child<QCheckBox>(*dialog, "checkBoxOverridePageMargins")->click();
        if (!before.isEmpty())
            enterMargin(*dialog, "doubleSpinBoxPageMarginTop", before);
        QSignalSpy compositions(dialog->preview(), &QPrintPreviewWidget::paintRequested);
        enterMargin(*dialog, "doubleSpinBoxPageMarginTop", typed);
        QCOMPARE(compositions.count(), regenerates ? 1 : 0);
        const double top = overriding ? dialog->settings().overrideMarginsMm().top()
                                      : dialog->currentPrinter()->pageLayout().margins(QPageLayout::Millimeter).top();
        QCOMPARE(top, typed.toDouble());
        // The box is usable again after the regeneration, and still the one
        // being typed in.
        auto *box = child<QDoubleSpinBox>(*dialog, "doubleSpinBoxPageMarginTop");
        QVERIFY(box->isEnabled());
        QCOMPARE(dialog->focusWidget(), box);
    }

    // Margins that leave less page than the tallest strip needs, or less
    // than 10 mm of width, are refused with the reason, and the margins in
    // force stay, in the boxes as in the job.
    void marginsThatLeaveNoRoom_data()
    {
        QTest::addColumn<bool>("overriding");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::newRow("printer margins: 5 mm high") << false << "doubleSpinBoxPageMarginBottom"
                                                    << "105";
        QTest::newRow("overriding: 5 mm high") << true << "doubleSpinBoxPageMarginBottom"
                                               << "105";
        QTest::newRow("overriding: 7 mm wide") << true << "doubleSpinBoxPageMarginRight"
                                               << "190";
    }

    void marginsThatLeaveNoRoom()
    {
        QFETCH(bool, overriding);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        auto dialog = openDialog();
        if (overriding)
            child<QCheckBox>(*dialog, "checkBoxOverridePageMargins")->click();
        const QString other = box.endsWith(QLatin1String("Bottom")) ? QStringLiteral("doubleSpinBoxPageMarginTop")
                                                                    : QStringLiteral("doubleSpinBoxPageMarginLeft");
        enterMargin(*dialog, other.toLatin1().constData(), QStringLiteral("100"));
        QVERIFY(m_errors.isEmpty());
        const QMarginsF before = marginBoxes(*dialog, &QDoubleSpinBox::value);
        QSignalSpy compositions(dialog->preview(), &QPrintPreviewWidget::paintRequested);

        enterMargin(*dialog, box.toLatin1().constData(), typed);
        QCOMPARE(m_errors.size(), 1);
        QVERIFY2(m_errors.first().text.startsWith(QStringLiteral("The page margins leave ")),
                 qPrintable(m_errors.first().text));
        QCOMPARE(marginBoxes(*dialog, &QDoubleSpinBox::value), before);
        const QMarginsF inForce = overriding ? dialog->settings().overrideMarginsMm()
                                             : dialog->currentPrinter()->pageLayout().margins(QPageLayout::Millimeter);
        QCOMPARE(inForce, before);
        QCOMPARE(compositions.count(), 0);
        // The page information never shows a negative area.
        QVERIFY(!child<QLabel>(*dialog, "labelPagePrintable")->text().contains(QLatin1Char('-')));
    }

    void resetMargins()
    {
        auto dialog = openDialog();
        enterMargin(*dialog, "doubleSpinBoxPageMarginBottom", QStringLiteral("9"));
        QCOMPARE(dialog->currentPrinter()->pageLayout().margins(QPageLayout::Millimeter).bottom(), 9.0);
        child<QPushButton>(*dialog, "pushButtonResetMargins")->click();
        QCOMPARE(dialog->currentPrinter()->pageLayout().margins(QPageLayout::Millimeter), QMarginsF());
        QCOMPARE(child<QDoubleSpinBox>(*dialog, "doubleSpinBoxPageMarginBottom")->value(), 0.0);
    }

    void pageInformation_data()
    {
        QTest::addColumn<bool>("portrait");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("margin"); // overridden on every side; empty: the printer's
        QTest::addColumn<QString>("pageSize");
        QTest::addColumn<QString>("printable");
        QTest::newRow("A4 portrait in mm") << true << 1 << ""
                                           << "210.00 x 297.00 mm"
                                           << "210.00 x 297.00 mm";
        QTest::newRow("A4 portrait in mm, 10 mm margins") << true << 1 << "10"
                                                          << "210.00 x 297.00 mm"
                                                          << "190.00 x 277.00 mm";
        // 20 mm less in each direction: 20 / 25.4 in.
        QTest::newRow("A4 portrait in inches, 10 mm margins") << true << 2 << "10"
                                                              << "8.27 x 11.69 in"
                                                              << "7.48 x 10.90 in";
        QTest::newRow("A4 landscape in mm, 10 mm margins") << false << 1 << "10"
                                                           << "297.00 x 210.00 mm"
                                                           << "277.00 x 190.00 mm";
        QTest::newRow("A4 portrait in points") << true << 0 << ""
                                               << "595.00 x 842.00 pt"
                                               << "595.00 x 842.00 pt";
    }

    void pageInformation()
    {
        QFETCH(bool, portrait);
        QFETCH(int, unit);
        QFETCH(QString, margin);
        QFETCH(QString, pageSize);
        QFETCH(QString, printable);
        auto dialog = openDialog();
        if (portrait)
            child<QRadioButton>(*dialog, "radioButtonOrientationPortrait")->click();
        if (!margin.isEmpty()) {
            child<QCheckBox>(*dialog, "checkBoxOverridePageMargins")->click();
            for (const char *box : {"doubleSpinBoxPageMarginLeft", "doubleSpinBoxPageMarginTop",
                                    "doubleSpinBoxPageMarginRight", "doubleSpinBoxPageMarginBottom"})
                enterMargin(*dialog, box, margin);
        }
        child<QComboBox>(*dialog, "comboBoxPageInfoUnits")->setCurrentIndex(unit);
        QCOMPARE(child<QLabel>(*dialog, "labelPageSize")->text(), pageSize);
        QCOMPARE(child<QLabel>(*dialog, "labelPagePrintable")->text(), printable);
    }

    // A new paper gives a new printer and a new preview on it.
    void paperChange()
    {
        auto dialog = openDialog();
        QPrinter *before = dialog->currentPrinter();
        auto *papers = child<QComboBox>(*dialog, "comboBoxPageSize");
        papers->setCurrentIndex(papers->findText(QPageSize(QPageSize::Letter).name()));
        QVERIFY(dialog->currentPrinter() != before);
        QCOMPARE(dialog->currentPrinter()->pageLayout().pageSize().id(), QPageSize::Letter);
        QCOMPARE(dialog->currentPrinter()->pageLayout().orientation(), QPageLayout::Landscape);
        QVERIFY(dialog->preview());
        QCOMPARE(dialog->preview()->parentWidget(), child<QWidget>(*dialog, "widgetPreviewContainer"));
        QCOMPARE(child<QLabel>(*dialog, "labelPageSize")->text(), QStringLiteral("792.00 x 612.00 pt"));
    }

    // --- Save to PDF ---

    void saveToPdf_data()
    {
        QTest::addColumn<QString>("modeButton");
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::addColumn<bool>("portrait");
        QTest::addColumn<int>("from"); // 0: the boxes as they come
        QTest::addColumn<int>("to");
        QTest::newRow("all patchbays on A4 landscape")
            << "radioButtonModeAllPatchbays" << QPageSize::A4 << false << 0 << 0;
        QTest::newRow("label printer on Letter portrait")
            << "radioButtonModeSingleRow" << QPageSize::Letter << true << 0 << 0;
        QTest::newRow("pages 2 to 3") << "radioButtonModeAllPatchbays" << QPageSize::A4 << false << 2 << 3;
        QTest::newRow("overview on A3") << "radioButtonModeOverview" << QPageSize::A3 << false << 0 << 0;
    }

    void saveToPdf()
    {
        QFETCH(QString, modeButton);
        QFETCH(QPageSize::PageSizeId, paper);
        QFETCH(bool, portrait);
        QFETCH(int, from);
        QFETCH(int, to);

        auto dialog = openDialog();
        child<QRadioButton>(*dialog, qPrintable(modeButton))->click();
        auto *papers = child<QComboBox>(*dialog, "comboBoxPageSize");
        papers->setCurrentIndex(papers->findText(QPageSize(paper).name()));
        if (portrait)
            child<QRadioButton>(*dialog, "radioButtonOrientationPortrait")->click();
        int expectedPages = pageCount(*dialog);
        if (from > 0) {
            child<QSpinBox>(*dialog, "spinBoxPageTo")->setValue(to);
            child<QSpinBox>(*dialog, "spinBoxPageFrom")->setValue(from);
            expectedPages = to - from + 1;
        }

        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("labels.pdf"));
        QString askedCaption;
        QString askedFolder;
        QString askedFilter;
        dialog->setFileChooser(
            [&](QWidget *, const QString &caption, const QString &startFolder, const QString &filter, bool) {
                askedCaption = caption;
                askedFolder = startFolder;
                askedFilter = filter;
                return file;
            });
        child<QPushButton>(*dialog, "pushButtonPrintToPDF")->click();
        QCOMPARE(askedCaption, QStringLiteral("Save to PDF"));
        // Documents, made when the home lacks it.
        QCOMPARE(askedFolder, QDir::home().filePath(QStringLiteral("Documents")));
        QVERIFY(QFileInfo(askedFolder).isDir());
        QCOMPARE(askedFilter, QStringLiteral("PDF File (*.pdf)"));
        QVERIFY(m_errors.isEmpty());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(!dialog->isVisible());
        QVERIFY(!dialog->currentPrinter());
        QVERIFY(!dialog->preview());

        // Nothing but the PDF in the folder: no temporary file left behind.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList {QStringLiteral("labels.pdf")});
        const QList<QSizeF> sizes = JLTest::pdfPageSizes(file);
        QCOMPARE(sizes.size(), expectedPages);
        QSizeF expected = QPageSize(paper).size(QPageSize::Point);
        if (!portrait)
            expected.transpose();
        for (const QSizeF &size : sizes) {
            QVERIFY2(qAbs(size.width() - expected.width()) < 1 && qAbs(size.height() - expected.height()) < 1,
                     qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        }
    }

    void saveToPdfWithoutOutput_data()
    {
        QTest::addColumn<QString>("fileName"); // relative to a fresh folder; empty: cancelled
        QTest::addColumn<bool>("reported");
        QTest::newRow("cancelled") << "" << false;
        QTest::newRow("folder does not exist") << "missing/labels.pdf" << true;
    }

    void saveToPdfWithoutOutput()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, reported);
        auto dialog = openDialog();
        QTemporaryDir folder;
        const QString path = fileName.isEmpty() ? QString() : folder.filePath(fileName);
        dialog->setFileChooser(
            [&](QWidget *, const QString &, const QString &, const QString &, bool) { return path; });
        child<QPushButton>(*dialog, "pushButtonPrintToPDF")->click();

        // The dialog stays open as it was, ready for another try.
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->preview());
        QVERIFY(dialog->currentPrinter());
        QCOMPARE(m_errors.size(), reported ? 1 : 0);
        if (reported) {
            QCOMPARE(m_errors.first().title, QStringLiteral("Error"));
            QVERIFY2(m_errors.first().text.contains(path), qPrintable(m_errors.first().text));
        }
        m_errors.clear();
        QVERIFY(QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    }

    // The file is named as chosen, with ".pdf" added when the name does not
    // already end so, in any case.
    void saveToPdfSuffix_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "labels"
                                      << "labels.pdf";
        QTest::newRow("upper case extension kept") << "labels.PDF"
                                                   << "labels.PDF";
        QTest::newRow("mixed case extension kept") << "labels.Pdf"
                                                   << "labels.Pdf";
        QTest::newRow("another extension is part of the name") << "labels.txt"
                                                               << "labels.txt.pdf";
        QTest::newRow("a dot inside the name") << "rack.v2"
                                               << "rack.v2.pdf";
        QTest::newRow("pdf without the dot") << "labelspdf"
                                             << "labelspdf.pdf";
    }

    void saveToPdfSuffix()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        auto dialog = openDialog();
        const int pages = pageCount(*dialog);
        QTemporaryDir folder;
        const QString path = folder.filePath(chosen);
        dialog->setFileChooser(
            [&](QWidget *, const QString &, const QString &, const QString &, bool) { return path; });
        child<QPushButton>(*dialog, "pushButtonPrintToPDF")->click();
        QVERIFY(m_errors.isEmpty());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList {written});
        QCOMPARE(JLTest::pdfPageSizes(folder.filePath(written)).size(), pages);
    }

    // --- the main window ---

    // The window runs the dialog on its options and takes back every field
    // but the row, however the dialog was left.
    // The dialog's Save to PDF and --print-pdf run one print job: with the
    // same settings they put the same pages on paper, in every mode.
    void dialogAndCommandLinePrintAlike_data()
    {
        QTest::addColumn<QString>("modeButton");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::addColumn<bool>("portrait");
        QTest::newRow("all patchbays, A4 landscape")
            << "radioButtonModeAllPatchbays" << QStringList {"--mode", "all"} << QPageSize::A4 << false;
        QTest::newRow("single patchbay, A5 portrait")
            << "radioButtonModeSinglePatchbay" << QStringList {"--mode", "single", "--portrait"} << QPageSize::A5
            << true;
        QTest::newRow("label printer, A6 landscape")
            << "radioButtonModeSingleRow" << QStringList {"--mode", "label"} << QPageSize::A6 << false;
        QTest::newRow("overview, A3 landscape")
            << "radioButtonModeOverview" << QStringList {"--mode", "overview"} << QPageSize::A3 << false;
    }

    void dialogAndCommandLinePrintAlike()
    {
        QFETCH(QString, modeButton);
        QFETCH(QStringList, options);
        QFETCH(QPageSize::PageSizeId, paper);
        QFETCH(bool, portrait);

        auto dialog = openDialog();
        // A mode chosen, as on the command line, brings its own preset of
        // what to draw; the dialog opened on the window's choice.
        const char *other = modeButton == QLatin1String("radioButtonModeOverview") ? "radioButtonModeAllPatchbays"
                                                                                   : "radioButtonModeOverview";
        child<QRadioButton>(*dialog, other)->click();
        child<QRadioButton>(*dialog, qPrintable(modeButton))->click();
        auto *papers = child<QComboBox>(*dialog, "comboBoxPageSize");
        papers->setCurrentIndex(papers->findText(QPageSize(paper).name()));
        if (portrait)
            child<QRadioButton>(*dialog, "radioButtonOrientationPortrait")->click();
        QTemporaryDir folder;
        const QString fromDialog = folder.filePath(QStringLiteral("dialog.pdf"));
        dialog->setFileChooser(
            [&](QWidget *, const QString &, const QString &, const QString &, bool) { return fromDialog; });
        child<QPushButton>(*dialog, "pushButtonPrintToPDF")->click();
        QVERIFY(m_errors.isEmpty());

        const QString project = JLTest::writeProjectFile(m_files, QStringLiteral("Alike.jlx"), m_projectXml.toUtf8());
        const QString fromCommandLine = folder.filePath(QStringLiteral("command-line.pdf"));
        const JLTest::ProgramRun run =
            JLTest::runProgram(QStringLiteral(JL_VIEWER_EXECUTABLE),
                               QStringList {QStringLiteral("--print-pdf"), fromCommandLine, QStringLiteral("--paper"),
                                            QPageSize(paper).name()}
                                   + options + QStringList {project});
        QVERIFY2(run.exitCode == 0, run.err.constData());

        const QList<QImage> dialogPages = JLTest::pdfPages(fromDialog, 300);
        const QList<QImage> commandLinePages = JLTest::pdfPages(fromCommandLine, 300);
        QVERIFY(!dialogPages.isEmpty());
        QCOMPARE(commandLinePages.size(), dialogPages.size());
        for (int i = 0; i < dialogPages.size(); ++i) {
            const QImage &dialogPage = dialogPages.at(i);
            const QImage &commandLinePage = commandLinePages.at(i);
            QVERIFY2(darkest(dialogPage) < 200, qPrintable(QStringLiteral("page %1 is blank").arg(i + 1)));
            QCOMPARE(commandLinePage.size(), dialogPage.size());
            // The same drawing, up to the shading of a line's last pixel.
            const int difference = largestDifference(dialogPage, commandLinePage);
            QVERIFY2(difference <= 64, qPrintable(QStringLiteral("page %1 differs by %2").arg(i + 1).arg(difference)));
        }
    }

    // The window takes back only the boxes it has that the user changed in
    // the dialog by hand; what a mode forces and the print-only choices stay
    // in the dialog, and the window's boxes show what it draws. "changes"
    // names the window's fields that end different from its defaults.
    void mainWindowTakesOptionsBack_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("clicked");
        QTest::addColumn<QStringList>("changes");
        for (const bool save : {true, false}) {
            const char *how = save ? "saved as PDF" : "closed";
            QTest::addRow("%s: a mode's presets stay", how)
                << save << "radioButtonModeSingleRow" << QStringList() << QStringList();
            QTest::addRow("%s: a box set by hand comes back", how)
                << save << "radioButtonModeSingleRow" << QStringList {"checkBoxShowBorders"} << QStringList {"borders"};
            QTest::addRow("%s: No Gaps stays", how)
                << save << QString() << QStringList {"checkBoxNoGaps"} << QStringList();
            QTest::addRow("%s: guides stay", how)
                << save << QString() << QStringList {"checkBoxShowMainGuides", "checkBoxShowSocketGuides"}
                << QStringList();
            QTest::addRow("%s: two boxes by hand", how)
                << save << QString() << QStringList {"checkBoxShowNormalling", "checkBoxShowTitle"}
                << QStringList {"normalling", "titles"};
            QTest::addRow("%s: a box set back by hand", how)
                << save << QString() << QStringList {"checkBoxShowNotes", "checkBoxShowNotes"} << QStringList();
        }
    }

    void mainWindowTakesOptionsBack()
    {
        QFETCH(bool, save);
        QFETCH(QString, mode);
        QFETCH(QStringList, clicked);
        QFETCH(QStringList, changes);
        const QString project = JLTest::writeProjectFile(m_files, QStringLiteral("Rack.jlx"), m_projectXml.toUtf8());
        QVERIFY(!project.isEmpty());
        char program[] = "jackloom-viewer";
        char *argv[] = {program, nullptr};
        DialogProjectPreview window(m_context.get(), nullptr, 1, argv);
        window.setErrorReporter([this](QWidget *, const QString &title, const QString &text) {
            m_errors.append({title, text});
        });
        window.openProjectFile(project);
        QVERIFY(window.project());

        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("strips.pdf"));
        JLDrawOptions given;
        int runs = 0;
        window.setPrintDialogRunner([&](DialogProjectPrint &dialog) {
            ++runs;
            given = dialog.options();
            takeHooks(dialog);
            dialog.setFileChooser(
                [&](QWidget *, const QString &, const QString &, const QString &, bool) { return file; });
            if (!mode.isEmpty())
                child<QRadioButton>(dialog, qPrintable(mode))->click();
            for (const QString &box : clicked)
                child<QCheckBox>(dialog, qPrintable(box))->click();
            child<QPushButton>(dialog, save ? "pushButtonPrintToPDF" : "pushButtonClose")->click();
            return dialog.result();
        });

        QAction *print = nullptr;
        for (QAction *action : window.findChildren<QAction *>()) {
            if (action->text() == QStringLiteral("&Print..."))
                print = action;
        }
        QVERIFY(print);
        QVERIFY(print->isEnabled());
        print->trigger();
        QCOMPARE(runs, 1);
        QVERIFY(m_errors.isEmpty());
        QCOMPARE(QFileInfo::exists(file), save);

        // The dialog opened on the window's options...
        const JLDrawOptions defaults = JLDrawOptions::mainWindowDefaults();
        QCOMPARE(describe(given), describe(defaults));
        // ...and the window took back exactly the boxes changed by hand.
        JLDrawOptions expected = defaults;
        const QList<QPair<QString, bool JLDrawOptions::*>> fields = {
            {QStringLiteral("borders"), &JLDrawOptions::showBorders},
            {QStringLiteral("normalling"), &JLDrawOptions::showNormalling},
            {QStringLiteral("titles"), &JLDrawOptions::showTitles},
        };
        for (const auto &[name, field] : fields) {
            if (changes.contains(name))
                expected.*field = !(defaults.*field);
        }
        QCOMPARE(describe(window.options()), describe(expected));
        QCOMPARE(window.options().row, -1);
        // The window's boxes show what it draws.
        const QList<QPair<const char *, bool JLDrawOptions::*>> boxes = {
            {"checkBoxShowTitles", &JLDrawOptions::showTitles},
            {"checkBoxShowSockets", &JLDrawOptions::showSockets},
            {"checkBoxShowSocketsLabels", &JLDrawOptions::showSocketLabels},
            {"checkBoxShowNormalling", &JLDrawOptions::showNormalling},
            {"checkBoxShowNotes", &JLDrawOptions::showNotes},
            {"checkBoxShowBorders", &JLDrawOptions::showBorders},
            {"checkBoxShowEmptyFrame", &JLDrawOptions::showEmptyFrame},
        };
        for (const auto &[name, field] : boxes)
            QCOMPARE(child<QCheckBox>(window, name)->isChecked(), window.options().*field);
        // ...and the next run opens in the mode the last one ended in.
        JLPrintSettings::Mode reopened = JLPrintSettings::AllPatchbays;
        window.setPrintDialogRunner([&](DialogProjectPrint &dialog) {
            reopened = dialog.choices().mode;
            return int(QDialog::Rejected);
        });
        print->trigger();
        QCOMPARE(reopened, mode.isEmpty() ? JLPrintSettings::AllPatchbays : JLPrintSettings::LabelPrinter);
    }

    // --- a system printer (the test print server's PDF queue) ---

    void systemPrinter()
    {
        const QString missing = testPrinterMissing();
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        const QPrinterInfo info = QPrinterInfo::printerInfo(kTestPrinter);
        auto dialog = openDialog(false);
        auto *targets = child<QComboBox>(*dialog, "comboBoxPrinters");
        const int index = targets->findText(kTestPrinter);
        QVERIFY(index > 0);
        targets->setCurrentIndex(index);

        QVERIFY(child<QPushButton>(*dialog, "pushButtonPrint")->isEnabled());
        QVERIFY(dialog->currentPrinter());
        QCOMPARE(dialog->currentPrinter()->printerName(), kTestPrinter);
        QCOMPARE(dialog->currentPrinter()->outputFormat(), QPrinter::NativeFormat);
        const auto *papers = child<QComboBox>(*dialog, "comboBoxPageSize");
        QCOMPARE(comboTexts(*papers), JLPaperSizes::offeredNames(info.supportedPageSizes()));
        if (papers->findText(info.defaultPageSize().name()) >= 0)
            QCOMPARE(papers->currentText(), info.defaultPageSize().name());
        else
            QCOMPARE(papers->currentIndex(), 0);

        const auto *duplex = child<QComboBox>(*dialog, "comboBoxDuplexMode");
        const auto *model = qobject_cast<const QStandardItemModel *>(duplex->model());
        QVERIFY(model);
        for (int i = 0; i < model->rowCount(); ++i)
            QCOMPARE(model->item(i)->isEnabled(), info.supportedDuplexModes().contains(QPrinter::DuplexMode(i)));
        QCOMPARE(duplex->currentIndex(), int(info.defaultDuplexMode()));
        QVERIFY(dialog->preview());
        QVERIFY(pageCount(*dialog) >= 1);

        // Return confirms a margin; it does not press Print.
        int printDialogs = 0;
        dialog->setPlatformPrintDialog([&](QWidget *, QPrinter *, int) {
            ++printDialogs;
            return false;
        });
        enterMargin(*dialog, "doubleSpinBoxPageMarginLeft", QStringLiteral("5"));
        QCOMPARE(printDialogs, 0);
        QVERIFY(dialog->isVisible());

        // Back to the built-in target: it does not print.
        targets->setCurrentIndex(0);
        QVERIFY(!child<QPushButton>(*dialog, "pushButtonPrint")->isEnabled());
        QCOMPARE(comboTexts(*papers).size(), 118);
    }

    // A driver that claims margins (the second queue of the test server):
    // its minimums bound the margin boxes and give the printable area; the
    // override lowers the boxes' minimums to 0 and accepts less than the
    // driver claims; turning it off raises them again and gives the printer
    // its minimum margins back.
    void systemPrinterMarginOverride()
    {
        const QString unavailable = JLTest::cupsTestUnavailableReason();
        if (!unavailable.isEmpty())
            QSKIP(qPrintable(unavailable));
        // The server is up: a missing queue is a fault of its start script.
        const QString missing = QStringLiteral("the CUPS test server does not list the queue %1").arg(kMarginsPrinter);
        QVERIFY2(!QPrinterInfo::printerInfo(kMarginsPrinter).isNull(), qPrintable(missing));
        auto dialog = openDialog(false);
        auto *targets = child<QComboBox>(*dialog, "comboBoxPrinters");
        targets->setCurrentIndex(targets->findText(kMarginsPrinter));
        QCOMPARE(dialog->currentPrinter()->printerName(), kMarginsPrinter);
        // Portrait, the driver's own orientation: its sides are the page's.
        child<QRadioButton>(*dialog, "radioButtonOrientationPortrait")->click();
        auto *papers = child<QComboBox>(*dialog, "comboBoxPageSize");
        papers->setCurrentIndex(papers->findText(QPageSize(QPageSize::A4).name()));
        QCOMPARE(dialog->currentPrinter()->pageLayout().pageSize().id(), QPageSize::A4);
        QCOMPARE(dialog->currentPrinter()->pageLayout().orientation(), QPageLayout::Portrait);

        // What the toolkit read from the driver, and the boxes and the
        // printer's margins bound by it.
        const QMarginsF driverPt = JLTest::kCupsMarginsTestMarginsPt;
        const QMarginsF driverMm = driverPt * (25.4 / 72.0);
        QPageLayout layout = dialog->currentPrinter()->pageLayout();
        layout.setUnits(QPageLayout::Point);
        QCOMPARE(JLTest::marginsText(layout.minimumMargins()), JLTest::marginsText(driverPt));
        QCOMPARE(JLTest::marginsText(marginBoxes(*dialog, &QDoubleSpinBox::minimum)), JLTest::marginsText(driverMm));
        QCOMPARE(JLTest::marginsText(marginBoxes(*dialog, &QDoubleSpinBox::value)), JLTest::marginsText(driverMm));
        QCOMPARE(JLTest::marginsText(dialog->currentPrinter()->pageLayout().margins(QPageLayout::Millimeter)),
                 JLTest::marginsText(driverMm));
        // A4 is 595 x 842 pt; the driver prints on 10 + 18 pt less across
        // and 22 + 14 pt less down.
        auto *units = child<QComboBox>(*dialog, "comboBoxPageInfoUnits");
        auto *printable = child<QLabel>(*dialog, "labelPagePrintable");
        units->setCurrentIndex(JLPaperSizes::Points);
        QCOMPARE(printable->text(), QStringLiteral("567.00 x 806.00 pt"));

        auto *override = child<QCheckBox>(*dialog, "checkBoxOverridePageMargins");
        override->click();
        QVERIFY(dialog->currentPrinter()->fullPage());
        QCOMPARE(JLTest::marginsText(marginBoxes(*dialog, &QDoubleSpinBox::minimum)), JLTest::marginsText(QMarginsF()));
        // Every side less than the driver's 3.53, 7.76, 6.35 and 4.94 mm.
        const QMarginsF below(1, 2, 3, 4);
        enterMargin(*dialog, "doubleSpinBoxPageMarginLeft", QStringLiteral("1"));
        enterMargin(*dialog, "doubleSpinBoxPageMarginTop", QStringLiteral("2"));
        enterMargin(*dialog, "doubleSpinBoxPageMarginRight", QStringLiteral("3"));
        enterMargin(*dialog, "doubleSpinBoxPageMarginBottom", QStringLiteral("4"));
        QCOMPARE(JLTest::marginsText(marginBoxes(*dialog, &QDoubleSpinBox::value)), JLTest::marginsText(below));
        QVERIFY(dialog->settings().overridesMargins());
        QCOMPARE(JLTest::marginsText(dialog->settings().overrideMarginsMm()), JLTest::marginsText(below));
        // The whole sheet less the overridden margins: 210 - 1 - 3 across,
        // 297 - 2 - 4 down.
        units->setCurrentIndex(JLPaperSizes::Millimeters);
        QCOMPARE(printable->text(), QStringLiteral("206.00 x 291.00 mm"));

        override->click();
        QVERIFY(!dialog->currentPrinter()->fullPage());
        QVERIFY(!dialog->settings().overridesMargins());
        QCOMPARE(JLTest::marginsText(marginBoxes(*dialog, &QDoubleSpinBox::minimum)), JLTest::marginsText(driverMm));
        QCOMPARE(JLTest::marginsText(marginBoxes(*dialog, &QDoubleSpinBox::value)), JLTest::marginsText(driverMm));
        QCOMPARE(JLTest::marginsText(dialog->currentPrinter()->pageLayout().margins(QPageLayout::Millimeter)),
                 JLTest::marginsText(driverMm));
        units->setCurrentIndex(JLPaperSizes::Points);
        QCOMPARE(printable->text(), QStringLiteral("567.00 x 806.00 pt"));
        QVERIFY(m_errors.isEmpty());
    }

    void systemPrinterPrint_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("properties");
        QTest::newRow("printed") << true << false;
        QTest::newRow("cancelled in the print dialog") << false << false;
        QTest::newRow("paper changed in the platform's Properties") << true << true;
    }

    void systemPrinterPrint()
    {
        QFETCH(bool, accepted);
        QFETCH(bool, properties);
        const QString missing = testPrinterMissing();
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        auto dialog = openDialog(false);
        auto *targets = child<QComboBox>(*dialog, "comboBoxPrinters");
        targets->setCurrentIndex(targets->findText(kTestPrinter));
        auto *papers = child<QComboBox>(*dialog, "comboBoxPageSize");
        papers->setCurrentIndex(papers->findText(QPageSize(QPageSize::A5).name()));
        const QSizeF chosenPt = dialog->currentPrinter()->pageLayout().fullRect(QPageLayout::Point).size();
        const int pages = pageCount(*dialog);
        QPrinter *asked = nullptr;
        int askedFrom = -1;
        int askedTo = -1;
        // The spooler names the job's file after the document.
        const QString document = QStringLiteral("printdialog-%1-%2")
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(' '), 0, 0));
        dialog->setPlatformPrintDialog([&](QWidget *, QPrinter *printer, int pageCount) {
            asked = printer;
            askedFrom = printer->fromPage();
            askedTo = printer->toPage();
            printer->setDocName(document);
            // The platform's Properties put the printer back on the
            // driver's default paper and turn it, as they do.
            if (properties) {
                printer->setPageSize(QPageSize(QPageSize::A4));
                printer->setPageOrientation(QPageLayout::Portrait);
            }
            return accepted && pageCount == pages;
        });
        QPrinter *printer = dialog->currentPrinter();
        child<QPushButton>(*dialog, "pushButtonPrint")->click();
        QCOMPARE(asked, printer);
        QCOMPARE(askedFrom, 1);
        QCOMPARE(askedTo, pages);
        QVERIFY(m_errors.isEmpty());
        QCOMPARE(dialog->isVisible(), !accepted);
        QCOMPARE(dialog->result(), accepted ? int(QDialog::Accepted) : 0);
        QCOMPARE(dialog->currentPrinter() == nullptr, accepted);
        if (accepted) {
            // Every page went through the spooler.
            QString error;
            const QString output = JLTest::waitForCupsOutput(document, &error);
            QVERIFY2(!output.isEmpty(), qPrintable(error));
            const QList<QSizeF> sizes = JLTest::pdfPageSizes(output);
            QCOMPARE(sizes.size(), pages);
            // On the paper chosen and previewed here, whatever the platform's
            // dialog did (the spooler may feed the page turned).
            const QSizeF size = sizes.first();
            // Whole points either side: A5 is 420.94 x 595.28 pt.
            auto near = [](double a, double b) { return qAbs(a - b) <= 1.5; };
            const bool same = (near(size.width(), chosenPt.width()) && near(size.height(), chosenPt.height()))
                || (near(size.width(), chosenPt.height()) && near(size.height(), chosenPt.width()));
            QVERIFY2(same,
                     qPrintable(QStringLiteral("%1 x %2 pt, chosen %3 x %4 pt")
                                    .arg(size.width())
                                    .arg(size.height())
                                    .arg(chosenPt.width())
                                    .arg(chosenPt.height())));
        }
    }

    // --- printer calibration ---

    // A PDF file may be printed anywhere: the built-in target is never
    // corrected and offers no calibration.
    // A printer that prints dots of one colour gets Black and white by
    // default, a PDF file and a colour printer do not; the user's choice
    // holds until the next printer is chosen, and never reaches the window.
    void blackAndWhiteFollowsThePrinter()
    {
        const QString tape = QString::fromLatin1(JLTest::kCupsTapeTestPrinter);
        const QString missing = JLTest::cupsTestQueueUnavailableReason(tape);
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        auto dialog = openDialog(false);
        auto *targets = child<QComboBox>(*dialog, "comboBoxPrinters");
        auto *box = child<QCheckBox>(*dialog, "checkBoxBlackAndWhite");
        targets->setCurrentIndex(0);
        QVERIFY(!box->isChecked());
        QVERIFY(!dialog->settings().blackAndWhite());
        targets->setCurrentIndex(targets->findText(tape));
        QVERIFY(box->isChecked());
        QVERIFY(dialog->settings().blackAndWhite());
        box->click();
        QVERIFY(!dialog->settings().blackAndWhite());
        box->click();
        QVERIFY(!dialog->options().blackAndWhite);
        targets->setCurrentIndex(targets->findText(kTestPrinter));
        QVERIFY(!box->isChecked());
    }

    void calibrationOnPdfTarget()
    {
        auto dialog = openDialog();
        QVERIFY(!child<QPushButton>(*dialog, "pushButtonCalibrate")->isEnabled());
        QVERIFY(!child<QPushButton>(*dialog, "pushButtonResetCalibration")->isEnabled());
        QCOMPARE(child<QLabel>(*dialog, "labelCalibration")->text(),
                 QStringLiteral("A PDF file is never corrected; calibrate a printer."));
        QVERIFY(dialog->correction().isIdentity());
    }

    // Calibrate... for the chosen printer: the measurements entered become
    // its correction, shown in the panel and kept in calibration.ini; new
    // ones replace it; plainly wrong ones are refused with the reason and
    // keep the dialog open; Reset forgets it.
    void calibrateAndReset()
    {
        const QString missing = testPrinterMissing();
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        const JLCalibrationStore store;
        QString error;
        QVERIFY(store.reset(kTestPrinter, &error));
        auto dialog = openDialog(false);
        auto *targets = child<QComboBox>(*dialog, "comboBoxPrinters");
        targets->setCurrentIndex(targets->findText(kTestPrinter));
        auto *label = child<QLabel>(*dialog, "labelCalibration");
        auto *reset = child<QPushButton>(*dialog, "pushButtonResetCalibration");
        // Kept per orientation of the paper as fed; the dialog opens in
        // landscape.
        QCOMPARE(label->text(), QStringLiteral("Not calibrated for landscape."));
        QVERIFY(child<QPushButton>(*dialog, "pushButtonCalibrate")->isEnabled());
        QVERIFY(!reset->isEnabled());

        // W, H, L, T as typed, then Save or Cancel; the dialog's result.
        QList<double> measured;
        bool save = true;
        QString calibrated;
        int decimals = 0;
        const DialogProjectPrint::CalibrationRunner runner = [&](DialogPrinterCalibration &calibration) {
            calibrated = calibration.windowTitle();
            const char *boxes[] = {"doubleSpinBoxMeasuredWidth", "doubleSpinBoxMeasuredHeight",
                                   "doubleSpinBoxMeasuredLeft", "doubleSpinBoxMeasuredTop"};
            for (int i = 0; i < 4; ++i) {
                auto *box = child<QDoubleSpinBox>(calibration, boxes[i]);
                box->selectAll();
                QTest::keyClicks(box, QString::number(measured.at(i), 'f', 1));
                decimals = std::max(decimals, box->decimals());
            }
            child<QPushButton>(calibration, "pushButtonSaveCalibration")->click();
            if (!save && calibration.result() != QDialog::Accepted)
                child<QPushButton>(calibration, "pushButtonCancelCalibration")->click();
            return calibration.result();
        };
        auto *calibrate = child<QPushButton>(*dialog, "pushButtonCalibrate");

        // The calibration page goes to the chosen printer, on the dialog's
        // paper and in its orientation.
        child<QRadioButton>(*dialog, "radioButtonOrientationPortrait")->click();
        auto *papers = child<QComboBox>(*dialog, "comboBoxPageSize");
        papers->setCurrentIndex(papers->findText(QPageSize(QPageSize::A5).name()));
        QString pagePrinter;
        QPageSize pagePaper;
        QPageLayout::Orientation pageOrientation = QPageLayout::Landscape;
        dialog->setCalibrationRunner([&](DialogPrinterCalibration &calibration) {
            calibration.setPagePrinter(
                [&](const QString &name, const QPageSize &size, QPageLayout::Orientation turn, QString *why) {
                    pagePrinter = name;
                    pagePaper = size;
                    pageOrientation = turn;
                    *why = QStringLiteral("out of paper");
                    return false;
                });
            child<QPushButton>(calibration, "pushButtonPrintCalibrationPage")->click();
            child<QPushButton>(calibration, "pushButtonCancelCalibration")->click();
            return calibration.result();
        });
        calibrate->click();
        QCOMPARE(pagePrinter, kTestPrinter);
        QCOMPARE(pagePaper.id(), QPageSize::A5);
        QCOMPARE(pageOrientation, QPageLayout::Portrait);
        // A page that could not be printed is reported; nothing is stored.
        QCOMPARE(m_errors.size(), 1);
        QVERIFY2(m_errors.first().text.contains(QStringLiteral("out of paper")), qPrintable(m_errors.first().text));
        m_errors.clear();
        QCOMPARE(label->text(), QStringLiteral("Not calibrated for portrait."));

        dialog->setCalibrationRunner(runner);
        measured = {99.6, 100.2, 20.3, 19.5};
        calibrate->click();
        QCOMPARE(calibrated, QStringLiteral("Calibrate %1").arg(kTestPrinter));
        // Measured to a tenth of a millimetre.
        QCOMPARE(decimals, 1);
        QVERIFY(m_errors.isEmpty());
        // 100 / 99.6 = 100.4 %, 100 / 100.2 = 99.8 %, 20 − 20.3 · 1.004 = −0.4,
        // 20 − 19.5 · 0.998 = 0.5.
        QCOMPARE(label->text(),
                 corrected(QStringLiteral("Calibrated: X 100.4 %, Y 99.8 %, offset -0.4, 0.5 mm (portrait)")));
        QVERIFY(reset->isEnabled());
        QVERIFY(store.correction(kTestPrinter) == dialog->correction());
        QCOMPARE(dialog->correction().scaleX(), 100 / 99.6);

        measured = {100.0, 100.0, 24.5, 17.0};
        calibrate->click();
        QCOMPARE(label->text(),
                 corrected(QStringLiteral("Calibrated: X 100.0 %, Y 100.0 %, offset -4.5, 3.0 mm (portrait)")));

        // A square measured 80 mm wide is not a printer's error.
        measured = {80.0, 100.0, 20.0, 20.0};
        save = false;
        calibrate->click();
        QCOMPARE(m_errors.size(), 1);
        QVERIFY2(m_errors.first().text.contains(QStringLiteral("125.0 %")), qPrintable(m_errors.first().text));
        QVERIFY2(m_errors.first().text.contains(QStringLiteral("between 90 % and 110 %")),
                 qPrintable(m_errors.first().text));
        m_errors.clear();
        QCOMPARE(label->text(),
                 corrected(QStringLiteral("Calibrated: X 100.0 %, Y 100.0 %, offset -4.5, 3.0 mm (portrait)")));
        QCOMPARE(store.correction(kTestPrinter)->offsetXMm(), -4.5);

        // Other printers have a correction of their own, the PDF target none.
        targets->setCurrentIndex(0);
        QVERIFY(dialog->correction().isIdentity());
        targets->setCurrentIndex(targets->findText(kTestPrinter));
        QCOMPARE(dialog->correction().offsetXMm(), -4.5);

        // Measured in portrait, it does not hold for landscape.
        child<QRadioButton>(*dialog, "radioButtonOrientationLandscape")->click();
        QCOMPARE(label->text(), QStringLiteral("Not calibrated for landscape."));
        QVERIFY(dialog->correction().isIdentity());
        child<QRadioButton>(*dialog, "radioButtonOrientationPortrait")->click();
        QCOMPARE(dialog->correction().offsetXMm(), -4.5);

        reset->click();
        QCOMPARE(label->text(), QStringLiteral("Not calibrated for portrait."));
        QVERIFY(!store.correction(kTestPrinter).has_value());
        QVERIFY(dialog->correction().isIdentity());
        QVERIFY(!reset->isEnabled());
        QVERIFY(m_errors.isEmpty());
    }

    // The correction stored for the printer reaches the paper: a label
    // printer's 40 mm strip, printed on the test queue and read back from
    // what the spooler wrote, is scaled from the paper's corner and moved;
    // the preview draws the same page; Save to PDF from the same printer
    // is not corrected.
    void storedCorrectionPrinted()
    {
        const QString missing = testPrinterMissing();
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        const double sx = 1.05;
        const double sy = 0.95;
        const QPointF offset(5, 8);
        const JLCalibrationStore store;
        QString error;
        QVERIFY(store.setCorrection(kTestPrinter, *JLPrintCorrection::make(sx, sy, offset.x(), offset.y(), &error),
                                    &error));
        auto dialog = openDialog(false);
        auto *targets = child<QComboBox>(*dialog, "comboBoxPrinters");
        targets->setCurrentIndex(targets->findText(kTestPrinter));
        child<QRadioButton>(*dialog, "radioButtonModeSingleRow")->click();
        child<QRadioButton>(*dialog, "radioButtonOrientationPortrait")->click();
        auto *papers = child<QComboBox>(*dialog, "comboBoxPageSize");
        papers->setCurrentIndex(papers->findText(QPageSize(QPageSize::A4).name()));
        // FX: one strip of 4 sockets, 40 mm.
        child<QListWidget>(*dialog, "listWidgetPatchbays")->item(1)->setCheckState(Qt::Checked);
        child<QListWidget>(*dialog, "listWidgetPatchbays")->item(0)->setCheckState(Qt::Unchecked);
        QCOMPARE(dialog->settings().checkedPatchbays(), QList<int>({1}));
        QCOMPARE(child<QLabel>(*dialog, "labelCalibration")->text(),
                 corrected(QStringLiteral("Calibrated: X 105.0 %, Y 95.0 %, offset 5.0, 8.0 mm (portrait)")));

        QTemporaryDir folder;
        // What the preview is given to draw, on a PDF printer of its own.
        QPrinter previewed(QPrinter::ScreenResolution);
        previewed.setOutputFormat(QPrinter::PdfFormat);
        previewed.setOutputFileName(folder.filePath(QStringLiteral("preview.pdf")));
        previewed.setPageLayout(dialog->currentPrinter()->pageLayout());
        dialog->generatePreview(&previewed);
        const QRectF preview = pdfInkMm(previewed.outputFileName(), folder.path());

        const QString document = QStringLiteral("calibrated-%1").arg(QCoreApplication::applicationPid());
        dialog->setPlatformPrintDialog([&](QWidget *, QPrinter *printer, int) {
            printer->setDocName(document);
            return true;
        });
        child<QPushButton>(*dialog, "pushButtonPrint")->click();
        QVERIFY(m_errors.isEmpty());
        const QString output = JLTest::waitForCupsOutput(document, &error);
        QVERIFY2(!output.isEmpty(), qPrintable(error));
        const QRectF printed = pdfInkMm(output, folder.path());

        // The strip's frame starts at the paper's left edge, centred across
        // the 297 mm of the portrait page (the queue has no margins), its
        // outer half cut off by the tape's edge: its ink is 40 mm by some
        // 10 mm from (0, 143.5), scaled from the corner and moved.
        const QString measured =
            QStringLiteral("printed %1, previewed %2").arg(describeMm(printed), describeMm(preview));
        const double top = (297.0 - 10.0) / 2 * sy + offset.y();
        for (const QRectF &ink : {printed, preview}) {
            QVERIFY2(qAbs(ink.left() - offset.x()) <= 0.3 && qAbs(ink.top() - top) <= 0.3, qPrintable(measured));
            QVERIFY2(qAbs(ink.width() - 40 * sx) <= 0.3, qPrintable(measured));
            QVERIFY2(qAbs(ink.height() - 10 * sy) <= 0.5, qPrintable(measured));
        }

        // Save to PDF, from a dialog on the same calibrated printer.
        auto again = openDialog(false);
        auto *againTargets = child<QComboBox>(*again, "comboBoxPrinters");
        againTargets->setCurrentIndex(againTargets->findText(kTestPrinter));
        child<QRadioButton>(*again, "radioButtonModeSingleRow")->click();
        child<QRadioButton>(*again, "radioButtonOrientationPortrait")->click();
        child<QListWidget>(*again, "listWidgetPatchbays")->item(1)->setCheckState(Qt::Checked);
        child<QListWidget>(*again, "listWidgetPatchbays")->item(0)->setCheckState(Qt::Unchecked);
        const QString file = folder.filePath(QStringLiteral("saved.pdf"));
        again->setFileChooser([&](QWidget *, const QString &, const QString &, const QString &, bool) { return file; });
        child<QPushButton>(*again, "pushButtonPrintToPDF")->click();
        QVERIFY(m_errors.isEmpty());
        const QRectF saved = pdfInkMm(file, folder.path());
        QVERIFY2(saved.left() <= 0.3 && qAbs(saved.top() - (297.0 - 10.0) / 2) <= 0.3
                     && qAbs(saved.width() - 40) <= 0.3,
                 qPrintable(describeMm(saved)));
        QVERIFY(store.reset(kTestPrinter, &error));
    }

    // The platform's print dialog may send the job to another printer than
    // the one chosen here: the pages get that printer's correction, not the
    // first one's. The first queue is calibrated at 105 %, the one the job
    // goes to is not: its strip is printed 40 mm wide.
    void correctionOfThePrinterTheJobGoesTo()
    {
        const QString missing = testPrinterMissing();
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        if (QPrinterInfo::printerInfo(kMarginsPrinter).isNull())
            QSKIP("the CUPS test server does not list the second queue");
        const JLCalibrationStore store;
        QString error;
        QVERIFY(store.setCorrection(kMarginsPrinter, *JLPrintCorrection::make(1.05, 0.95, 5, 8, &error), &error));
        QVERIFY(!store.correction(kTestPrinter).has_value());
        auto dialog = openDialog(false);
        auto *targets = child<QComboBox>(*dialog, "comboBoxPrinters");
        targets->setCurrentIndex(targets->findText(kMarginsPrinter));
        child<QRadioButton>(*dialog, "radioButtonModeSingleRow")->click();
        child<QRadioButton>(*dialog, "radioButtonOrientationPortrait")->click();
        child<QListWidget>(*dialog, "listWidgetPatchbays")->item(1)->setCheckState(Qt::Checked);
        child<QListWidget>(*dialog, "listWidgetPatchbays")->item(0)->setCheckState(Qt::Unchecked);
        QCOMPARE(dialog->correction().scaleX(), 1.05);

        const QString document = QStringLiteral("redirected-%1").arg(QCoreApplication::applicationPid());
        dialog->setPlatformPrintDialog([&](QWidget *, QPrinter *printer, int) {
            printer->setPrinterName(kTestPrinter);
            printer->setDocName(document);
            return true;
        });
        child<QPushButton>(*dialog, "pushButtonPrint")->click();
        QVERIFY(store.reset(kMarginsPrinter, &error));
        QVERIFY(m_errors.isEmpty());
        const QString output = JLTest::waitForCupsOutput(document, &error);
        QVERIFY2(!output.isEmpty(), qPrintable(error));
        QTemporaryDir folder;
        const QRectF printed = pdfInkMm(output, folder.path());
        QVERIFY2(qAbs(printed.width() - 40) <= 0.3, qPrintable(describeMm(printed)));
    }

    // --- remembered per printer ---

    static QString describeChoices(const JLPrintMemory::PrinterChoices &c)
    {
        const auto orDash = [](bool present, const QString &text) { return present ? text : QStringLiteral("-"); };
        return QStringLiteral("paper=%1;orientation=%2;override=%3;margins=%4;overlap=%5;units=%6")
            .arg(orDash(bool(c.paper), c.paper.value_or(QString())),
                 orDash(bool(c.orientation),
                        c.orientation == QPageLayout::Portrait ? QStringLiteral("portrait")
                                                               : QStringLiteral("landscape")),
                 orDash(bool(c.overrideMargins),
                        c.overrideMargins.value_or(false) ? QStringLiteral("true") : QStringLiteral("false")),
                 orDash(bool(c.margins),
                        c.margins ? QStringLiteral("%1,%2,%3,%4")
                                        .arg(c.margins->left())
                                        .arg(c.margins->top())
                                        .arg(c.margins->right())
                                        .arg(c.margins->bottom())
                                  : QString()),
                 orDash(bool(c.overlapPercent), QString::number(c.overlapPercent.value_or(0))),
                 orDash(bool(c.units), QString::number(c.units.value_or(0))));
    }

    // Each value kept for a printer is checked when read; one that does not
    // pass is absent, and the dialog keeps its default for it.
    void printerMemoryValues_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("expected");
        const QByteArray valid = "print/printer/Office/paper=A4\n"
                                 "print/printer/Office/orientation=portrait\n"
                                 "print/printer/Office/overrideMargins=true\n"
                                 "print/printer/Office/marginLeft=1.5\n"
                                 "print/printer/Office/marginTop=2\n"
                                 "print/printer/Office/marginRight=3\n"
                                 "print/printer/Office/marginBottom=4\n"
                                 "print/printer/Office/overlap=30\n"
                                 "print/printer/Office/units=1\n";
        const QString all = "paper=A4;orientation=portrait;override=true;margins=1.5,2,3,4;overlap=30;units=1";
        QTest::newRow("all readable") << valid << all;
        QTest::newRow("nothing kept") << QByteArray() << "paper=-;orientation=-;override=-;margins=-;overlap=-;units=-";
        const struct
        {
            const char *name;
            const char *line;
            const char *value;
            const char *absent;
        } broken[] = {
            {"orientation sideways", "orientation=sideways", "orientation=portrait", "orientation=-"},
            {"override a word", "overrideMargins=yes", "override=true", "override=-"},
            {"margin not a number", "marginTop=nan", "margins=1.5,2,3,4", "margins=-"},
            {"margin negative", "marginLeft=-1", "margins=1.5,2,3,4", "margins=-"},
            {"margin huge", "marginRight=1e300", "margins=1.5,2,3,4", "margins=-"},
            {"overlap between steps", "overlap=35", "overlap=30", "overlap=-"},
            {"overlap past its bound", "overlap=990", "overlap=30", "overlap=-"},
            {"units past the list", "units=7", "units=1", "units=-"},
            {"units a fraction", "units=1.5", "units=1", "units=-"},
        };
        for (const auto &b : broken) {
            // The broken line comes last, and the last line of a key counts.
            QTest::newRow(b.name) << valid + "print/printer/Office/" + b.line + "\n"
                                  << QString(all).replace(QLatin1String(b.value), QLatin1String(b.absent));
        }
    }

    void printerMemoryValues()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QString, expected);
        JLViewerSettings settings;
        settings.parse(lines);
        QCOMPARE(describeChoices(JLPrintMemory::read(settings, QStringLiteral("Office"))), expected);
    }

    // Written, saved, read back by the next run: the values, the printer
    // chosen last, any printer name, and the bound on printers kept.
    void printerMemoryRoundTrip()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("viewer.ini"));
        const QString odd = QStringLiteral("Büro ~ Etiketten/2 = neu");
        JLPrintMemory::PrinterChoices choices;
        choices.paper = QStringLiteral("Letter");
        choices.orientation = QPageLayout::Landscape;
        choices.overrideMargins = false;
        choices.margins = QMarginsF(0.1, 6.35, 12.7, 0);
        choices.overlapPercent = 70;
        choices.units = 2;
        {
            JLViewerSettings settings(path);
            for (int i = 0; i < JLPrintMemory::kMaxPrinters; ++i)
                JLPrintMemory::write(&settings, QStringLiteral("Queue %1").arg(i), choices);
            JLPrintMemory::write(&settings, odd, choices);
            QString error;
            QVERIFY2(settings.save(&error), qPrintable(error));
        }
        JLViewerSettings settings(path);
        QString problem;
        settings.load(&problem);
        QCOMPARE(problem, QString());
        QCOMPARE(JLPrintMemory::lastTarget(settings), odd);
        QCOMPARE(describeChoices(JLPrintMemory::read(settings, odd)), describeChoices(choices));
        QCOMPARE(describeChoices(JLPrintMemory::read(settings, QStringLiteral("Queue 1"))), describeChoices(choices));
        // The printer used longest ago is forgotten.
        QCOMPARE(describeChoices(JLPrintMemory::read(settings, QStringLiteral("Queue 0"))),
                 describeChoices(JLPrintMemory::PrinterChoices()));
        QVERIFY(settings.keys(QStringLiteral("print/printer/Queue%200/")).isEmpty());
        // A name too long for a key is not kept, and nothing else is lost.
        JLPrintMemory::write(&settings, QString(300, QLatin1Char('x')), choices);
        QCOMPARE(JLPrintMemory::lastTarget(settings), odd);
    }

    // The dialog restores each printer's choices when it is chosen, and the
    // printer chosen last when it opens again.
    void printerChoicesRemembered()
    {
        const QString missing = testPrinterMissing();
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("viewer.ini"));
        const QString a3 = QPageSize(QPageSize::A3).name();
        QString printerPaper;
        QMarginsF printerMargins;
        {
            JLViewerSettings memory(path);
            auto dialog = openDialog();
            dialog->setMemory(&memory);
            auto *targets = child<QComboBox>(*dialog, "comboBoxPrinters");
            auto *papers = child<QComboBox>(*dialog, "comboBoxPageSize");
            targets->setCurrentIndex(targets->findText(kTestPrinter));
            QVERIFY(papers->count() > 1);
            papers->setCurrentIndex(papers->count() - 1);
            printerPaper = papers->currentText();
            child<QRadioButton>(*dialog, "radioButtonOrientationPortrait")->click();
            child<QComboBox>(*dialog, "comboBoxPageInfoUnits")->setCurrentIndex(JLPaperSizes::Millimeters);
            child<QSlider>(*dialog, "horizontalSliderPageOverlap")->setValue(4);
            child<QCheckBox>(*dialog, "checkBoxOverridePageMargins")->click();
            enterMargin(*dialog, "doubleSpinBoxPageMarginLeft", QStringLiteral("12"));
            enterMargin(*dialog, "doubleSpinBoxPageMarginTop", QStringLiteral("7"));
            printerMargins = marginBoxes(*dialog, &QDoubleSpinBox::value);
            QCOMPARE(printerMargins.left(), 12.0);

            // The PDF target keeps choices of its own.
            targets->setCurrentIndex(0);
            papers->setCurrentIndex(papers->findText(a3));
            child<QRadioButton>(*dialog, "radioButtonOrientationLandscape")->click();
            dialog->rememberChoices();
            QString error;
            QVERIFY2(memory.save(&error), qPrintable(error));
        }
        JLViewerSettings memory(path);
        memory.load();
        auto dialog = openDialog(false);
        dialog->setMemory(&memory);
        auto *targets = child<QComboBox>(*dialog, "comboBoxPrinters");
        auto *papers = child<QComboBox>(*dialog, "comboBoxPageSize");
        QCOMPARE(targets->currentIndex(), 0);
        QCOMPARE(papers->currentText(), a3);
        QVERIFY(child<QRadioButton>(*dialog, "radioButtonOrientationLandscape")->isChecked());

        targets->setCurrentIndex(targets->findText(kTestPrinter));
        QCOMPARE(papers->currentText(), printerPaper);
        QVERIFY(child<QRadioButton>(*dialog, "radioButtonOrientationPortrait")->isChecked());
        QCOMPARE(dialog->currentPrinter()->pageLayout().orientation(), QPageLayout::Portrait);
        QCOMPARE(dialog->currentPrinter()->pageLayout().pageSize().name(), printerPaper);
        QCOMPARE(child<QComboBox>(*dialog, "comboBoxPageInfoUnits")->currentIndex(), int(JLPaperSizes::Millimeters));
        QCOMPARE(child<QSlider>(*dialog, "horizontalSliderPageOverlap")->value(), 4);
        QCOMPARE(dialog->settings().overlapPercent(), 40);
        QVERIFY(child<QCheckBox>(*dialog, "checkBoxOverridePageMargins")->isChecked());
        QCOMPARE(marginBoxes(*dialog, &QDoubleSpinBox::value), printerMargins);
        QVERIFY(m_errors.isEmpty());
    }

    // Choices that cannot be read leave the dialog as it opens without any.
    void unreadablePrinterChoicesGiveDefaults()
    {
        auto plain = openDialog();
        JLViewerSettings memory;
        memory.parse("print/printers=pdf\n"
                     "print/printer/pdf/paper=No such paper\n"
                     "print/printer/pdf/orientation=sideways\n"
                     "print/printer/pdf/overrideMargins=perhaps\n"
                     "print/printer/pdf/marginLeft=inf\n"
                     "print/printer/pdf/marginTop=1\n"
                     "print/printer/pdf/marginRight=1\n"
                     "print/printer/pdf/marginBottom=1\n"
                     "print/printer/pdf/overlap=-10\n"
                     "print/printer/pdf/units=99\n");
        auto dialog = openDialog();
        dialog->setMemory(&memory);
        for (const char *combo : {"comboBoxPrinters", "comboBoxPageSize", "comboBoxPageInfoUnits"})
            QCOMPARE(child<QComboBox>(*dialog, combo)->currentText(), child<QComboBox>(*plain, combo)->currentText());
        QCOMPARE(dialog->settings().orientation(), plain->settings().orientation());
        QCOMPARE(dialog->settings().overlapPercent(), plain->settings().overlapPercent());
        QCOMPARE(child<QCheckBox>(*dialog, "checkBoxOverridePageMargins")->isChecked(),
                 child<QCheckBox>(*plain, "checkBoxOverridePageMargins")->isChecked());
        QCOMPARE(marginBoxes(*dialog, &QDoubleSpinBox::value), marginBoxes(*plain, &QDoubleSpinBox::value));
        QCOMPARE(pageCount(*dialog), pageCount(*plain));
        QVERIFY(m_errors.isEmpty());
    }
};

QTEST_MAIN(TestPrintDialog)
#include "tst_printdialog.moc"
