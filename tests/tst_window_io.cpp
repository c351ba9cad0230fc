// The ways a file reaches the main window (open dialog, command line, the
// operating system's file-open request, a drop) and the ways a drawing leaves
// it (image, PDF and SVG export), plus the about box run from its Help menu.

#include "JLProjectTestSupport.h"
#include "JLTestSupport.h"

#include "DialogAbout.h"
#include "DialogProjectPreview.h"
#include "JLGraphicsItemPatchbay.h"
#include "JLGraphicsView.h"
#include "JLPatchbay.h"
#include "JLProjectFile.h"
#include "JLProjectFollower.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileOpenEvent>
#include <QGraphicsScene>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QXmlStreamReader>

namespace {

// Builds one patchbay element for a project's XML, with the given name in PatchName. Every
// patchbay built here has 2 rows of 8 holes and the same millimetre sizes, so fixtures differ only
// by name.
QString patchbay(const QString &name)
{
    return QStringLiteral("<Patchbay PatchName=\"%1\" PatchType=\"Bantam\" RowsCount=\"2\" HolesPerRow=\"8\" "
                          "RowSplitInto=\"2\"><Properties><mmLabelHoleWidth>10</mmLabelHoleWidth>"
                          "<mmLabelHoleHeight>10</mmLabelHoleHeight><mmFromLabelStripToHole>5</mmFromLabelStripToHole>"
                          "<mmHoleDiameter>8</mmHoleDiameter></Properties></Patchbay>")
        .arg(name);
}

// One call made to the file chooser hook that installHooks() sets up. It keeps what the window
// passed, so a test can check the caption, the start folder or proposed path, the filter and
// whether a save was asked for.
struct FileRequest
{
    QString caption;
    QString folder;
    QString filter;
    bool forSaving;
};

// Finds an action by its exact text, including the mnemonic ampersand and any trailing dots. It
// returns the first match in findChildren() order, or null when no action has that text, so
// callers check it with QVERIFY before triggering it.
QAction *menuAction(const QWidget &window, const QString &text)
{
    const QList<QAction *> actions = window.findChildren<QAction *>();
    for (QAction *action : actions) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// While alive, closes every message box and about box that opens and notes
// what it showed, so that an unexpected modal box fails a test instead of
// blocking it.
class DialogCloser : public QObject
{
public:
    // One entry per box closed. A message box gives "title|text". An about box gives
    // "title|product label", followed by "|modal" when it was modal.
    QStringList seen;

    DialogCloser()
    {
        // Each tick looks at every visible top-level widget. A box started with exec() runs its
        // own event loop, and the timer still fires inside it, so the box is rejected from within
        // that loop and exec() returns to the code that opened it.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const QList<QWidget *> windows = QApplication::topLevelWidgets();
            for (QWidget *window : windows) {
                if (!window->isVisible())
                    continue;
                if (auto *box = qobject_cast<QMessageBox *>(window)) {
                    seen << box->windowTitle() + QLatin1Char('|') + box->text();
                    box->reject();
                } else if (auto *about = qobject_cast<DialogAbout *>(window)) {
                    // When the about box has no label with this object name, the entry just has
                    // nothing after the bar.
                    const auto *product = about->findChild<QLabel *>(QStringLiteral("labelJackloom"));
                    seen << about->windowTitle() + QLatin1Char('|') + (product ? product->text() : QString())
                            + (about->isModal() ? QStringLiteral("|modal") : QString());
                    about->reject();
                }
            }
        });
        // Polls every 20 ms, so a box is closed within about one tick of appearing.
        m_timer.start(20);
    }

private:
    // The timer is owned by the closer, so polling stops when the closer goes out of scope at the
    // end of a test.
    QTimer m_timer;
};

} // namespace

class TestWindowIo : public QObject
{
    Q_OBJECT

private:
    // m_home is handed to JLTest::isolateUserFolders() in initTestCase(). m_files holds the
    // fixture projects and every exported file, and a QTemporaryDir removes it when the test
    // object is destroyed.
    QTemporaryDir m_home;
    QTemporaryDir m_files;
    // One context is made in initTestCase() and shared by every window the tests build.
    std::unique_ptr<JLApplicationContext> m_context;
    QString m_desk; // two patchbays
    QString m_racks; // one patchbay
    // Every error the window reports through the hook is kept here as "title|text". init() clears
    // it before each test function and each data row.
    QStringList m_errors;
    // m_requests gets one entry per chooser call. m_answer is what every chooser call returns:
    // openDialog's cancelled row, exportImageCancelled and every other test that leaves it as
    // init() clears it get an empty answer, which those tests expect to count as a cancel.
    QList<FileRequest> m_requests;
    QString m_answer; // what the file chooser returns

    void installHooks(DialogProjectPreview &window)
    {
        // The reporter hook replaces the window's own message box, and the QCOMPARE requires every
        // report to be parented to this window. Each report is kept as "title|text" so tests can
        // split it at the first bar.
        window.setErrorReporter([this, &window](QWidget *parent, const QString &title, const QString &text) {
            QCOMPARE(parent, &window);
            m_errors << title + QLatin1Char('|') + text;
        });
        // The chooser hook replaces the real file dialog. It records the arguments and hands back
        // m_answer, so a test decides the chosen path, or a cancel with an empty answer, without
        // any dialog being shown.
        window.setFileChooser(
            [this](QWidget *, const QString &caption, const QString &folder, const QString &filter, bool forSaving) {
                m_requests.append({caption, folder, filter, forSaving});
                return m_answer;
            });
    }

    // Builds a window as if it were started with the given command line. The default holds only
    // the program name, so no file is opened.
    std::unique_ptr<DialogProjectPreview> newWindow(const QList<QByteArray> &arguments = {"jackloom-viewer"})
    {
        // argv needs mutable char pointers, so storage is a non-const copy whose data() gives char
        // *. argc does not count the closing null entry. For example, {program, desk} gives argc 2
        // and an argv of three entries.
        QList<QByteArray> storage = arguments;
        QList<char *> argv;
        for (QByteArray &argument : storage)
            argv << argument.data();
        argv << nullptr;
        auto window =
            std::make_unique<DialogProjectPreview>(m_context.get(), nullptr, int(arguments.size()), argv.data());
        installHooks(*window);
        return window;
    }

    // Opens Desk.jlx (Inputs and Outputs) through openProjectFile(), whose result the tests check
    // as soon as it returns. A failure only warns here, so tests that need the project still check
    // project() themselves.
    std::unique_ptr<DialogProjectPreview> windowWithDesk()
    {
        auto window = newWindow();
        window->openProjectFile(m_desk);
        if (!window->project())
            qWarning() << "fixture did not open";
        return window;
    }

    // Names of the patchbays drawn now, in items() order. Comparing the list before and after an
    // action shows whether the drawing was rebuilt with other content.
    static QStringList drawnNames(const DialogProjectPreview &window)
    {
        QStringList names;
        for (const JLGraphicsItemPatchbay *item : window.items())
            names << item->patchbay()->name();
        return names;
    }

private slots:
    // Runs once before all test functions. The user folders are redirected before the context is
    // made, and both happen before any window exists.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(m_files.isValid());
        JLTest::isolateUserFolders(m_home);
        m_context = JLTest::makeContext();
        // Desk.jlx gets two patchbays and Racks.jlx gets one; projectXml() is called with an empty
        // first argument for both. An empty path back from writeProjectFile() is caught by the
        // check below.
        m_desk = JLTest::writeProjectFile(
            m_files, QStringLiteral("Desk.jlx"),
            JLTest::projectXml(QString(), patchbay(QStringLiteral("Inputs")) + patchbay(QStringLiteral("Outputs")))
                .toUtf8());
        m_racks = JLTest::writeProjectFile(m_files, QStringLiteral("Racks.jlx"),
                                           JLTest::projectXml(QString(), patchbay(QStringLiteral("Rack"))).toUtf8());
        QVERIFY(!m_desk.isEmpty() && !m_racks.isEmpty());
    }

    // Runs before every test function and every data row, so records and answers from one row
    // never carry into the next.
    void init()
    {
        m_errors.clear();
        m_requests.clear();
        m_answer.clear();
    }

    // --- opening ---

    void openDialog_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("chosen") << false;
        QTest::newRow("cancelled") << true;
    }

    // Without a folder used before or a project, the open dialog starts in
    // the documents folder, or at home when there is none, and only offers
    // project files; cancelling leaves the window as it was.
    void openDialog()
    {
        QFETCH(bool, cancel);

        // With m_answer empty, the chooser returns an empty path, and the window must treat that
        // as a cancel.
        auto window = newWindow();
        m_answer = cancel ? QString() : m_desk;
        QAction *open = menuAction(*window, QStringLiteral("&Open..."));
        QVERIFY(open);
        open->trigger();
        QCOMPARE(m_requests.size(), 1);
        QCOMPARE(m_requests.first().caption, QStringLiteral("Open Jackloom Project"));
        // The expected start folder is worked out the same way: the context's documents folder, or
        // the home path when that is empty.
        QCOMPARE(m_requests.first().folder,
                 m_context->documentsFolder().isEmpty() ? QDir::homePath() : m_context->documentsFolder());
        QCOMPARE(m_requests.first().filter, QStringLiteral("Jackloom Project File (*.jlx)"));
        QVERIFY(!m_requests.first().forSaving);
        QVERIFY(m_errors.isEmpty());
        // A project exists only when a file was chosen, and the title names it by its base name,
        // "Desk".
        QCOMPARE(window->project() != nullptr, !cancel);
        QCOMPARE(window->windowTitle(),
                 cancel ? QStringLiteral("Jackloom Viewer") : QStringLiteral("Desk - Jackloom Viewer"));
    }

    void commandLine_data()
    {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<QString>("title");

        const QByteArray program("jackloom-viewer");
        // Paths are given as bytes through QFile::encodeName(), in the local 8-bit encoding a real
        // argv carries.
        const QByteArray desk = QFile::encodeName(m_desk);
        const QByteArray racks = QFile::encodeName(m_racks);
        QTest::newRow("no argument") << QList<QByteArray> {program} << "Jackloom Viewer";
        QTest::newRow("project file") << QList<QByteArray> {program, desk} << "Desk - Jackloom Viewer";
        // Only the first argument after the program counts, so Racks.jlx after Desk.jlx is never
        // read.
        QTest::newRow("only the first of several")
            << QList<QByteArray> {program, desk, racks} << "Desk - Jackloom Viewer";
        QTest::newRow("missing file, silently")
            << QList<QByteArray> {program, QFile::encodeName(m_files.filePath(QStringLiteral("gone.jlx")))}
            << "Jackloom Viewer";
        // A missing first argument is not followed by a try at the next one: the existing Desk.jlx
        // after it is not opened.
        QTest::newRow("missing first, existing second")
            << QList<QByteArray> {program, QFile::encodeName(m_files.filePath(QStringLiteral("gone.jlx"))), desk}
            << "Jackloom Viewer";
        QTest::newRow("folder, silently")
            << QList<QByteArray> {program, QFile::encodeName(m_files.path())} << "Jackloom Viewer";
    }

    // The path is read on a worker thread from the moment the window is
    // built, so that the window is shown while a large file is read; a box
    // shown before a test could set its error reporter is caught by the
    // closer.
    void commandLine()
    {
        QFETCH(QList<QByteArray>, arguments);
        QFETCH(QString, title);

        DialogCloser closer;
        // Construction starts the read, so the cursor is checked at once, in whichever state the
        // read is then.
        auto window = newWindow(arguments);
        // While the file is read the window's cursor says so, and only then.
        QCOMPARE(window->cursor().shape(), window->isOpening() ? Qt::BusyCursor : Qt::ArrowCursor);
        // Waits up to 10 seconds for the read to end. processEvents() then delivers anything the
        // window has queued, before the cursor, title and project are checked.
        QTRY_VERIFY_WITH_TIMEOUT(!window->isOpening(), 10000);
        QCoreApplication::processEvents();
        QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
        // No box may appear in any row, including the missing file and the folder.
        QVERIFY2(closer.seen.isEmpty(), qPrintable(closer.seen.join(QLatin1Char('\n'))));
        QCOMPARE(window->windowTitle(), title);
        // A project exists exactly when the title names one.
        QCOMPARE(window->project() != nullptr, title != QLatin1String("Jackloom Viewer"));
    }

    // A file that cannot be opened, however it comes (open dialog, drop,
    // the operating system), leaves the project shown as it was, under its
    // title and followed; the message keeps its first line and names the
    // likely cause.
    void failedOpenKeepsProject_data()
    {
        // Three bad contents times three ways of arriving gives nine rows. An empty cause means
        // only the message's first line is checked.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("cause");
        const QByteArray other = "AnotherKey";
        const QByteArray xml = JLTest::projectXml(QString(), patchbay(QStringLiteral("Rack"))).toUtf8();
        const QString notOurs =
            QStringLiteral("The file is not a project of this program, or it was written with another key.");
        for (const QString &how : {QStringLiteral("open"), QStringLiteral("drop"), QStringLiteral("event")}) {
            QTest::addRow("another program's file, %s", qPrintable(how))
                << QByteArray("%PDF-1.4\nnot a project at all\n") << how << notOurs;
            // This is the same project XML a readable file would carry, passed through
            // encryptProjectData() with another value for both arguments. The window must answer
            // it with the same cause as a foreign file.
            QTest::addRow("another key, %s", qPrintable(how))
                << JLProjectFile::encryptProjectData(xml, other, other) << how << notOurs;
            QTest::addRow("empty file, %s", qPrintable(how)) << QByteArray() << how << QString();
        }
    }

    void failedOpenKeepsProject()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, how);
        QFETCH(QString, cause);
        // One path serves every row. Truncate drops the previous row's bytes, and the empty row
        // writes zero bytes, which leaves an empty file.
        const QString bad = m_files.filePath(QStringLiteral("not-a-project.jlx"));
        {
            QFile file(bad);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(bytes), bytes.size());
        }
        auto window = windowWithDesk();
        // The pointer is kept for an identity check afterwards: the same object means the project
        // was neither replaced nor read again.
        const JLJackloomProject *shown = window->project();
        QVERIFY(shown);
        const QStringList drawn = drawnNames(*window);
        if (how == QLatin1String("open")) {
            m_answer = bad;
            menuAction(*window, QStringLiteral("&Open..."))->trigger();
        } else if (how == QLatin1String("drop")) {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(bad)});
            QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            // QWidget::event() is protected, but QObject::event() is public. Calling through a
            // QObject pointer therefore compiles and still reaches the window's override by
            // virtual dispatch.
            static_cast<QObject *>(window.get())->event(&event);
        } else {
            QFileOpenEvent event(bad);
            // sendEvent() returns what the window's event() returned, so the window must claim the
            // request.
            QVERIFY(QCoreApplication::sendEvent(window.get(), &event));
        }
        QCOMPARE(m_errors.size(), 1);
        // section(…, 1) drops the title up to the first bar, and split() gives the message's
        // lines. value(1) returns an empty string when there is no second line, so a missing cause
        // fails the comparison instead of indexing past the end.
        const QStringList lines = m_errors.first().section(QLatin1Char('|'), 1).split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), QStringLiteral("Could not open Jackloom file."));
        if (!cause.isEmpty())
            QCOMPARE(lines.value(1), cause);
        QCOMPARE(window->project(), shown);
        QCOMPARE(window->windowTitle(), QStringLiteral("Desk - Jackloom Viewer"));
        QCOMPARE(drawnNames(*window), drawn);
        // The follower still watches Desk.jlx, and Reload stays available for it.
        QCOMPARE(window->follower()->path(), m_desk);
        QVERIFY(menuAction(*window, QStringLiteral("&Reload"))->isEnabled());
    }

    // The operating system's request to open a file is handled like the
    // open dialog and goes no further.
    void fileOpenEvent()
    {
        // Opening Racks.jlx replaces Desk's two drawings with its single "Rack" and reports no
        // error.
        auto window = windowWithDesk();
        QFileOpenEvent event(m_racks);
        QVERIFY(QCoreApplication::sendEvent(window.get(), &event));
        QCOMPARE(window->windowTitle(), QStringLiteral("Racks - Jackloom Viewer"));
        QCOMPARE(drawnNames(*window), QStringList {QStringLiteral("Rack")});
        QVERIFY(m_errors.isEmpty());
    }

    void dragEnter_data()
    {
        QTest::addColumn<bool>("urls");
        QTest::newRow("files") << true;
        QTest::newRow("text only") << false;
    }

    void dragEnter()
    {
        QFETCH(bool, urls);

        // A fresh window with no project, so accepting depends only on the drag's data.
        auto window = newWindow();
        QMimeData data;
        if (urls)
            data.setUrls({QUrl::fromLocalFile(m_desk)});
        else
            data.setText(m_desk);
        // The event is marked ignored before delivery, so isAccepted() afterwards reflects only
        // what the window did.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        enter.ignore();
        // Straight to the window: the application's own delivery of drag
        // events expects a drag in progress, which a test cannot start.
        QObject *receiver = window.get();
        receiver->event(&enter);
        // Only data with URLs is accepted. Plain text holding the same path is refused, both on
        // enter and on move.
        QCOMPARE(enter.isAccepted(), urls);
        QDragMoveEvent move(QPoint(12, 12), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        move.ignore();
        receiver->event(&move);
        QCOMPARE(move.isAccepted(), urls);
    }

    void drop_data()
    {
        QTest::addColumn<bool>("urls");
        QTest::addColumn<QString>("title");
        // The several-files row drops Racks.jlx first, then Desk.jlx, so the title must name
        // Racks.
        QTest::newRow("several files") << true << "Racks - Jackloom Viewer";
        QTest::newRow("text only") << false << "Desk - Jackloom Viewer";
    }

    // Of several dropped files only the first is opened; a drop without
    // files changes nothing.
    void drop()
    {
        QFETCH(bool, urls);
        QFETCH(QString, title);

        auto window = windowWithDesk();
        QMimeData data;
        if (urls)
            data.setUrls({QUrl::fromLocalFile(m_racks), QUrl::fromLocalFile(m_desk)});
        else
            data.setText(m_racks);
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Straight to the window, as in dragEnter().
        static_cast<QObject *>(window.get())->event(&event);
        QCOMPARE(window->windowTitle(), title);
        QVERIFY(window->project());
        QVERIFY(m_errors.isEmpty());
        // Acceptance is asserted only for the row with files.
        if (urls)
            QVERIFY(event.isAccepted());
    }

    // --- exports ---

    void exportImage_data()
    {
        QTest::addColumn<QString>("fileName");
        // format is handed to QImage::load(), so the file's contents must decode as that format,
        // not merely carry its name.
        QTest::addColumn<QString>("written"); // the file written
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<bool>("viaMenu");

        QTest::newRow("png from the button") << "drawing.png"
                                             << "drawing.png" << QByteArray("png") << false;
        QTest::newRow("jpg from the menu") << "drawing.jpg"
                                           << "drawing.jpg" << QByteArray("jpeg") << true;
        // The upper-case suffix is kept as typed and still produces JPEG data.
        QTest::newRow("upper-case suffix") << "drawing.JPG"
                                           << "drawing.JPG" << QByteArray("jpeg") << false;
        QTest::newRow("no suffix: PNG") << "drawing"
                                        << "drawing.png" << QByteArray("png") << false;
        // "v2" is not an image suffix, so ".png" is appended to the whole name and nothing is
        // replaced.
        QTest::newRow("not an image suffix: PNG added") << "drawing.v2"
                                                        << "drawing.v2.png" << QByteArray("png") << false;
    }

    // The image is the scene at the screen's resolution. The dialog proposes
    // the project's name in the project's folder; a name without an image
    // suffix gets ".png".
    void exportImage()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, written);
        QFETCH(QByteArray, format);
        QFETCH(bool, viaMenu);

        auto window = windowWithDesk();
        // The target is removed first, so a successful load proves this export wrote it.
        m_answer = m_files.filePath(fileName);
        const QString target = m_files.filePath(written);
        QFile::remove(target);
        if (viaMenu) {
            QAction *exportImage = menuAction(*window, QStringLiteral("Export to &Image..."));
            QVERIFY(exportImage);
            exportImage->trigger();
        } else {
            window->findChild<QToolButton *>(QStringLiteral("toolButtonExportImage"))->click();
        }

        QCOMPARE(m_requests.size(), 1);
        QCOMPARE(m_requests.first().caption, QStringLiteral("Save to Image..."));
        // The folder field carries a full proposed path: the project's folder plus its base name
        // "Desk" with ".png".
        QCOMPARE(m_requests.first().folder, m_files.filePath(QStringLiteral("Desk.png")));
        QCOMPARE(m_requests.first().filter, QStringLiteral("Image File (*.png *.jpg *.gif *.bmp)"));
        QVERIFY(m_requests.first().forSaving);
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(QLatin1Char('\n'))));
        QImage image;
        QVERIFY(image.load(target, format.constData()));
        // The expected size is the scene rectangle's integer size times the device pixel ratio.
        // For example, a 400×300 scene at ratio 2 gives an 800×600 image.
        const QSize expected = window->scene()->sceneRect().toRect().size() * qApp->devicePixelRatio();
        QCOMPARE(image.size(), expected);
        // The empty margin around the drawings stays white.
        QCOMPARE(QColor(image.pixel(1, 1)).lightness(), 255);
    }

    // m_answer is still empty from init(), so the single chooser call comes back cancelled and no
    // error may follow.
    void exportImageCancelled()
    {
        auto window = windowWithDesk();
        window->findChild<QToolButton *>(QStringLiteral("toolButtonExportImage"))->click();
        QCOMPARE(m_requests.size(), 1);
        QVERIFY(m_errors.isEmpty());
    }

    void exportPdf_data()
    {
        QTest::addColumn<bool>("withProject");
        QTest::addColumn<bool>("writable");

        QTest::newRow("drawing") << true << true;
        QTest::newRow("no project: nothing asked, nothing written") << false << true;
        QTest::newRow("folder does not exist") << true << false;
    }

    void exportPdf()
    {
        QFETCH(bool, withProject);
        QFETCH(bool, writable);

        // The no-project row builds a bare window, with no file opened.
        auto window = withProject ? windowWithDesk() : newWindow();
        m_answer = writable ? m_files.filePath(QStringLiteral("drawing.pdf"))
                            : m_files.filePath(QStringLiteral("no such folder/drawing.pdf"));
        // The path is removed first, so the exists check in the no-project row can only see a file
        // this test wrote.
        QFile::remove(m_answer);
        auto *button = window->findChild<QToolButton *>(QStringLiteral("toolButtonExportPDF"));
        // Without a project the export waits for one: its button and entry
        // are disabled, and a click does nothing.
        QCOMPARE(button->isEnabled(), withProject);
        QCOMPARE(menuAction(*window, QStringLiteral("&Export to PDF..."))->isEnabled(), withProject);
        button->click();
        if (!withProject) {
            // Not even when the slot is reached some other way.
            QMetaObject::invokeMethod(window.get(), "on_toolButtonExportPDF_clicked");
            QVERIFY(m_requests.isEmpty());
            QVERIFY(m_errors.isEmpty());
            QVERIFY(!QFile::exists(m_answer));
            return;
        }

        QCOMPARE(m_requests.size(), 1);
        QCOMPARE(m_requests.first().caption, QStringLiteral("Save to PDF..."));
        QCOMPARE(m_requests.first().filter, QStringLiteral("PDF File (*.pdf)"));
        QVERIFY(m_requests.first().forSaving);
        if (!writable) {
            // The reason is given, not just that it failed.
            QCOMPARE(m_errors.size(), 1);
            // The report must read "Error|Could not export to PDF <path>: <reason>". The
            // endsWith() check requires a non-empty reason after the colon.
            QVERIFY2(m_errors.first().startsWith(QStringLiteral("Error|Could not export to PDF %1: ").arg(m_answer))
                         && !m_errors.first().endsWith(QLatin1String(": ")),
                     qPrintable(m_errors.first()));
            return;
        }
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(QLatin1Char('\n'))));
        QFile pdf(m_answer);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // The first five bytes must be the PDF header.
        QVERIFY(pdf.read(5) == "%PDF-");
    }

    void exportSvg_data()
    {
        QTest::addColumn<bool>("viaMenu");
        QTest::addColumn<bool>("writable");

        QTest::newRow("from the button") << false << true;
        QTest::newRow("from the menu") << true << true;
        QTest::newRow("folder does not exist") << false << false;
    }

    // The drawing the window shows, its width and height the scene's
    // rectangle in millimetres at the resolution it was built for; a file
    // that cannot be written is reported with the reason.
    void exportSvg()
    {
        QFETCH(bool, viaMenu);
        QFETCH(bool, writable);

        auto window = windowWithDesk();
        m_answer = writable ? m_files.filePath(QStringLiteral("drawing.svg"))
                            : m_files.filePath(QStringLiteral("no such folder/drawing.svg"));
        QFile::remove(m_answer);
        if (viaMenu) {
            QAction *exportSvg = menuAction(*window, QStringLiteral("Export to &SVG..."));
            QVERIFY(exportSvg);
            exportSvg->trigger();
        } else {
            window->findChild<QToolButton *>(QStringLiteral("toolButtonExportSVG"))->click();
        }

        QCOMPARE(m_requests.size(), 1);
        QCOMPARE(m_requests.first().caption, QStringLiteral("Save to SVG..."));
        QCOMPARE(m_requests.first().filter, QStringLiteral("SVG Drawing (*.svg)"));
        QVERIFY(m_requests.first().forSaving);
        if (!writable) {
            QCOMPARE(m_errors.size(), 1);
            QVERIFY2(m_errors.first().startsWith(QStringLiteral("Error|Could not export to SVG %1: ").arg(m_answer))
                         && !m_errors.first().endsWith(QLatin1String(": ")),
                     qPrintable(m_errors.first()));
            // A failed SVG export must leave no file behind.
            QVERIFY(!QFile::exists(m_answer));
            return;
        }
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(QLatin1Char('\n'))));
        QFile svg(m_answer);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&svg);
        // Moves to the document's root element, whose width and height attributes are read below.
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name(), QLatin1String("svg"));
        // Pixels per millimetre are the scene's dots per inch divided by 25.4. For example, at 96
        // dpi a scene 960 pixels wide should give a width of "254mm", within 0.01.
        const double pixelsPerMm = window->sceneDotsPerInch() / 25.4;
        const QSizeF expected = window->scene()->sceneRect().size() / pixelsPerMm;
        const QString width = xml.attributes().value(QLatin1String("width")).toString();
        const QString height = xml.attributes().value(QLatin1String("height")).toString();
        QVERIFY2(width.endsWith(QLatin1String("mm")) && height.endsWith(QLatin1String("mm")),
                 qPrintable(width + QLatin1Char(' ') + height));
        // chopped(2) strips the "mm" before the number is compared.
        QVERIFY2(qAbs(width.chopped(2).toDouble() - expected.width()) < 0.01, qPrintable(width));
        QVERIFY2(qAbs(height.chopped(2).toDouble() - expected.height()) < 0.01, qPrintable(height));
    }

    // A project with no patchbay checked draws nothing: no scroll range or
    // image size is left from the drawing before, and every export says so
    // before asking for a file.
    void nothingCheckedNothingToExport_data()
    {
        QTest::addColumn<QString>("button");
        // The Excel button is checked the same way as the three drawing exports.
        QTest::newRow("image") << "toolButtonExportImage";
        QTest::newRow("pdf") << "toolButtonExportPDF";
        QTest::newRow("svg") << "toolButtonExportSVG";
        QTest::newRow("excel") << "toolButtonExportExcel";
    }

    void nothingCheckedNothingToExport()
    {
        QFETCH(QString, button);
        auto window = windowWithDesk();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Scaling by 20 makes the drawing larger than the viewport, so the scroll range checked
        // next is non-zero before anything is unchecked.
        window->view()->setTransform(QTransform::fromScale(20, 20));
        QVERIFY(window->view()->verticalScrollBar()->maximum() + window->view()->horizontalScrollBar()->maximum() > 0);

        auto *list = window->findChild<QListWidget *>(QStringLiteral("listWidgetPatchbays"));
        // Every entry is unchecked. processEvents() then lets the window react before the drawing
        // and scroll ranges are checked.
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setCheckState(Qt::Unchecked);
        QCoreApplication::processEvents();
        QVERIFY(window->items().isEmpty());
        QVERIFY(window->scene()->sceneRect().isEmpty());
        QCOMPARE(window->view()->verticalScrollBar()->maximum(), 0);
        QCOMPARE(window->view()->horizontalScrollBar()->maximum(), 0);

        window->findChild<QToolButton *>(button)->click();
        QVERIFY(m_requests.isEmpty());
        // Exactly this one error is reported, and the chooser is never called.
        QCOMPARE(m_errors, QStringList {QStringLiteral("Error|There is nothing to export.")});

        // Checked again, the drawing and its size come back.
        list->item(1)->setCheckState(Qt::Checked);
        QCOMPARE(drawnNames(*window), QStringList {QStringLiteral("Outputs")});
        QVERIFY(!window->scene()->sceneRect().isEmpty());
    }

    // --- about ---

    void aboutFromHelpMenu()
    {
        auto window = newWindow();
        // The closer is made after the window and before the trigger, so it catches the about box
        // the action opens and rejects it.
        QAction *about = menuAction(*window, QStringLiteral("&About Jackloom Viewer..."));
        QVERIFY(about);
        DialogCloser closer;
        about->trigger();
        // Exactly one box is seen: the about box, showing its product label and marked modal.
        QCOMPARE(closer.seen, QStringList {QStringLiteral("About Jackloom Viewer|Jackloom Viewer v1.2.0|modal")});
    }

    void aboutEscapeRejects()
    {
        // Built directly with the context and shown without exec(), so the Escape key alone has to
        // close it.
        DialogAbout about(m_context.get());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QTest::keyClick(&about, Qt::Key_Escape);
        QVERIFY(!about.isVisible());
        QCOMPARE(about.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestWindowIo)
#include "tst_window_io.moc"
