// The program's message boxes under the application style sheet: every box
// shows its whole text, wrapped, and stays within two thirds of the screen;
// a text too long for that keeps its beginning in the box and the whole in
// the details.

#include "JLTestSupport.h"

#include "JLMessageBox.h"
#include "JLStyleSheet.h"

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

namespace {

// Break points that JLMessageBox::breakable inserts are taken to be this invisible character, so
// both tests strip it to compare what a reader sees with the original text.
const QChar kZeroWidthSpace(0x200B);

QString visibleText(const QString &text)
{
    // The copy has every zero-width space removed, so a label text carrying break points still
    // compares equal to the plain text it came from.
    return QString(text).remove(kZeroWidthSpace);
}

// One long run of directory names joined by slashes, with no spaces, used both in a message and on
// its own to check that breaking such a run keeps every character.
QString longPath()
{
    return QStringLiteral("/home/someone/Documents/Studio%20B/patchbays/rack-left/"
                          "front-panel-exports-for-the-engineer/2024/patchbay_overview_final_revised.png");
}

} // namespace

class TestMessageBox : public QObject
{
    Q_OBJECT

private:
    // The isolated user folders point into this directory; it lives as long as the test object, so
    // every test function shares it.
    QTemporaryDir m_home;

private slots:
    // Runs once before any test function, so every box is laid out and measured under the
    // application style sheet rather than the default style.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        JLTest::isolateUserFolders(m_home);
        qApp->setStyleSheet(JLStyleSheet::build(QStringLiteral("Segoe UI"), 9));
    }

    void wholeTextShown_data()
    {
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // The last two rows are the only ones expected to move their text into the details,
        // because their text cannot fit in two thirds of the screen.
        QTest::addColumn<bool>("detailed"); // whether the text must move to the details

        QTest::newRow("short error") << int(QMessageBox::Critical) << "Error"
                                     << "Error exporting to PDF." << false;
        QTest::newRow("update check failed")
            << int(QMessageBox::Information) << "Check for Updates"
            << "Could not check for updates. No Internet connection detected. Error 99" << false;
        QTest::newRow("new version") << int(QMessageBox::Question) << "Check for Updates"
                                     << "New version of Jackloom is available. Would you like to download it now?"
                                     << false;
        QTest::newRow("error with a detail line")
            << int(QMessageBox::Critical) << "Download Error"
            << "The installer could not be downloaded.\nError transferring https://downloads.example.com/"
               "jackloom/viewer/linux/JackloomViewer-1.3.0-x86_64.AppImage - server replied: Not Found"
            << false;
        QTest::newRow("long path")
            << int(QMessageBox::Critical) << "Error"
            << QStringLiteral("Could not save the image to %1: Permission denied").arg(longPath()) << false;
        QTest::newRow("detail taller than the screen") << int(QMessageBox::Critical) << "Error"
                                                       << QStringLiteral("The project could not be opened.\n")
                + QStringLiteral("Line %1: the grid document is damaged.\n").repeated(80)
                                                       << true;
        QTest::newRow("one line taller than the screen")
            << int(QMessageBox::Critical) << "Error"
            << QStringLiteral("The server answered with a page of text instead of a version: ")
                + QStringLiteral("lorem ipsum dolor sit amet ").repeated(400)
            << true;
    }

    void wholeTextShown()
    {
        QFETCH(int, icon);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(bool, detailed);

        JLMessageBox box(QMessageBox::Icon(icon), title, text, QMessageBox::Ok);
        box.show();
        // Waiting for exposure and then draining events lets pending resize and layout events land
        // before any geometry is read; without it the sizes could be those of the unshown box.
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCoreApplication::processEvents();

        const QRect screen = box.screen()->availableGeometry();
        const QRect frame = box.frameGeometry();
        const QString size = QStringLiteral("box %1 x %2 on a screen of %3 x %4")
                                 .arg(frame.width())
                                 .arg(frame.height())
                                 .arg(screen.width())
                                 .arg(screen.height());
        // Integer arithmetic: on a screen 1920 pixels wide, the bound is 1920 * 2 / 3 = 1280; the
        // frame geometry includes the window decoration, so the whole window must fit.
        QVERIFY2(frame.width() <= screen.width() * 2 / 3, qPrintable(size));
        QVERIFY2(frame.height() <= screen.height() * 2 / 3, qPrintable(size));

        // The label wraps and has all the room its text needs: as wide as its
        // longest unbreakable part and as high as the text at its width.
        const QLabel *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        QVERIFY(label->isVisible());
        QVERIFY(label->wordWrap());
        const QString room = QStringLiteral("label of %1 x %2 needs %3 wide, %4 high")
                                 .arg(label->width())
                                 .arg(label->height())
                                 .arg(label->minimumSizeHint().width())
                                 .arg(label->heightForWidth(label->width()));
        QVERIFY2(label->minimumSizeHint().width() <= label->width(), qPrintable(room));
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(room));
        QVERIFY2(box.rect().contains(label->geometry()), qPrintable(room));

        // Everything said is there to read: in the box, or in the details.
        QCOMPARE(!box.detailedText().isEmpty(), detailed);
        if (detailed) {
            QCOMPARE(box.detailedText(), text);
            const QString shown = visibleText(label->text());
            QVERIFY(!shown.isEmpty());
            // The box keeps only the beginning of the text; one trailing marker character is
            // dropped before checking that what is shown is a prefix of the full text.
            QVERIFY2(text.startsWith(shown.chopped(shown.endsWith(QChar(0x2026)) ? 1 : 0)), qPrintable(shown));
        } else {
            // Without details, the label holds the whole text once its break points are removed.
            QCOMPARE(visibleText(label->text()), text);
        }
    }

    void breakableKeepsText_data()
    {
        QTest::addColumn<QString>("text");

        QTest::newRow("short words") << "Error exporting to PDF.";
        QTest::newRow("path") << longPath();
        QTest::newRow("run without separators") << QString(100, QLatin1Char('x'));
        // An empty input must come back empty and split into a single empty run, which passes the
        // length check.
        QTest::newRow("empty") << QString();
    }

    // Break points are invisible and leave no run longer than the bound.
    void breakableKeepsText()
    {
        QFETCH(QString, text);
        const QString broken = JLMessageBox::breakable(text);
        QCOMPARE(visibleText(broken), text);
        // Splitting on whitespace or zero-width spaces leaves the pieces that cannot wrap; for the
        // row of 100 'x' characters, breakable must have inserted enough break points to keep each
        // piece within kLongestUnbrokenRun.
        const QStringList runs = broken.split(QRegularExpression(QStringLiteral("[\\s\\x{200B}]")));
        for (const QString &run : runs)
            QVERIFY2(run.size() <= JLMessageBox::kLongestUnbrokenRun, qPrintable(run));
    }
};

// The macro supplies main, creating the application object the widgets need before the test object
// runs.
QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
