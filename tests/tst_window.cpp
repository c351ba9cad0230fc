// The main window as the user meets it: the empty start, opening a project and
// what stays open when a file cannot be read or does not parse, the patchbay
// list, the display options, the zoom modes, the pinch limits of the view and
// Escape, which must not close the window.

#include "JLProjectTestSupport.h"
#include "JLTestSupport.h"

#include "DialogProjectPreview.h"
#include "JLGraphicsItemPatchbay.h"
#include "JLGraphicsView.h"
#include "JLPatchbay.h"
#include "JLProjectFollower.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGraphicsScene>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <iterator>

namespace {

// Four socket rows of 24 sockets of 10 mm: a drawing taller than wide and
// larger than the offscreen screen, so that fitting it has to shrink it.
QString patchbay(const QString &name)
{
    // The name is put in with arg() and no escaping, so it has to be plain text with no XML markup
    // characters; each call gives one Patchbay element, and callers concatenate several to build a
    // project.
    return QStringLiteral("<Patchbay PatchName=\"%1\" PatchType=\"Bantam\" RowsCount=\"4\" HolesPerRow=\"24\" "
                          "RowSplitInto=\"2\"><Properties><mmLabelHoleWidth>10</mmLabelHoleWidth>"
                          "<mmLabelHoleHeight>10</mmLabelHoleHeight><mmFromLabelStripToHole>5</mmFromLabelStripToHole>"
                          "<mmHoleDiameter>8</mmHoleDiameter></Properties></Patchbay>")
        .arg(name);
}

// The order matters: the list entries are numbered 1 to 3 in this order, drawnNames is compared
// against it, and uncheckingEntryClosesGap removes by index from a copy of it.
const QStringList kNames = {QStringLiteral("Main outs"), QStringLiteral("Desk returns"), QStringLiteral("FX")};

// One call to the window's error reporter, recorded so a test can check how many messages came,
// where they were parented and what they said, with no message box shown.
struct ErrorReport
{
    // The widget the message would have been shown over; tests expect it to be the window itself.
    QWidget *parent;
    QString title;
    QString text;
};

// The menu bar's entry whose text, without its mnemonic, is text.
QAction *findAction(const QWidget &window, const QString &text)
{
    // findChildren walks the whole widget tree, so actions outside the menu bar are searched too,
    // and the first one whose text matches wins.
    const QList<QAction *> actions = window.findChildren<QAction *>();
    for (QAction *action : actions) {
        // The ampersand is stripped from a copy, so "Export to E&xcel..." matches "Export to
        // Excel..." while the action keeps its mnemonic.
        if (QString(action->text()).remove(QLatin1Char('&')) == text)
            return action;
    }
    // qFatal ends the whole test program rather than failing one test, so callers can dereference
    // the result without a null check.
    qFatal("no menu entry %s", qPrintable(text));
}

// What changes the drawing or the room it has while a Fit mode is in force.
enum class Change { ShowSockets, UncheckPatchbay, Resize };

// Whether the menu bar has an entry of that text in the given state.
bool menuEntryEnabled(const QWidget &window, const QString &text, bool enabled)
{
    // Unlike findAction, this compares the raw text with its ampersand, which is why the names
    // passed in are spelled with their mnemonics.
    const QList<QAction *> actions = window.findChildren<QAction *>();
    for (const QAction *action : actions) {
        // Only the first entry of that text decides; the result is whether its enabled state
        // equals the wanted one.
        if (action->text() == text)
            return action->isEnabled() == enabled;
    }
    // A missing entry counts as a failed check, so a misspelt name makes the test fail rather than
    // pass quietly.
    return false;
}

// The entries that need an open project: verifyNoProject expects each disabled, and the opening
// tests expect each enabled; they keep their ampersands because menuEntryEnabled compares raw
// text.
const QStringList kProjectActions = {QStringLiteral("Export to &Image..."), QStringLiteral("Export to E&xcel..."),
                                     QStringLiteral("&Export to PDF..."), QStringLiteral("Export to &SVG..."),
                                     QStringLiteral("&Print...")};

// Each option box and the option it sets.
struct OptionBox
{
    // The object name, looked up with findChild and also used as the data row name.
    const char *box;
    // A pointer to member, so one test body reads the same option from the window's options and
    // from each drawing's options with .*.
    bool JLDrawOptions::*option;
};

// One data row per entry is made from this table by its index, so adding a box here adds a test
// row.
const OptionBox kOptionBoxes[] = {
    {"checkBoxShowTitles", &JLDrawOptions::showTitles},
    {"checkBoxShowSockets", &JLDrawOptions::showSockets},
    {"checkBoxShowSocketsLabels", &JLDrawOptions::showSocketLabels},
    {"checkBoxShowNormalling", &JLDrawOptions::showNormalling},
    {"checkBoxShowNotes", &JLDrawOptions::showNotes},
    {"checkBoxShowBorders", &JLDrawOptions::showBorders},
    {"checkBoxShowEmptyFrame", &JLDrawOptions::showEmptyFrame},
};

} // namespace

// Registers Change with the meta-type system so it can be a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(Change)

class TestWindow : public QObject
{
    Q_OBJECT

private:
    // Handed to JLTest::isolateUserFolders in initTestCase; QTemporaryDir removes it when the test
    // object is destroyed.
    QTemporaryDir m_home;
    // Holds every project file the tests write; rows that reuse a file name overwrite the earlier
    // file.
    QTemporaryDir m_files;
    // One context, made once in initTestCase, is shared by every window the tests create.
    std::unique_ptr<JLApplicationContext> m_context;
    QString m_studio; // three patchbays, in a name with several dots
    // Filled by the reporter installed in newWindow and emptied before each test by init, so a
    // test sees only its own messages.
    QList<ErrorReport> m_errors;
    // Sixteen bytes hold the fifteen-character name plus its terminating null.
    char m_program[16] = "jackloom-viewer";
    // A null-terminated argument vector; newWindow passes it with a count of 1, so the window sees
    // only the program name and no file to open.
    char *m_argv[2] = {m_program, nullptr};

    // Each window is top-level, with no parent, and owned by the returned pointer, so it is
    // destroyed when the test function returns.
    std::unique_ptr<DialogProjectPreview> newWindow()
    {
        auto window = std::make_unique<DialogProjectPreview>(m_context.get(), nullptr, 1, m_argv);
        // The lambda captures this, so a window must not outlive the test object; every report
        // goes into m_errors instead of a dialog.
        window->setErrorReporter([this](QWidget *parent, const QString &title, const QString &text) {
            m_errors.append({parent, title, text});
        });
        return window;
    }

    // Most tests start from this state: the three-patchbay studio open and drawn.
    std::unique_ptr<DialogProjectPreview> windowWithStudio()
    {
        auto window = newWindow();
        window->openProjectFile(m_studio);
        // A failed open only warns here; each test's own checks on project() or m_errors then
        // fail.
        if (!window->project() || !m_errors.isEmpty())
            qWarning() << "fixture did not open";
        return window;
    }

    // Returns null when no child has that name, so callers that dereference at once depend on the
    // name being right.
    template <typename T> static T *child(const QWidget &window, const char *name)
    {
        return window.findChild<T *>(QLatin1String(name));
    }

    // Texts in list row order, which is the order the entries were added.
    static QStringList listTexts(const DialogProjectPreview &window)
    {
        QStringList texts;
        const auto *list = child<QListWidget>(window, "listWidgetPatchbays");
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->text();
        return texts;
    }

    // Taken from window.items(), so only checked patchbays appear, in drawing order; an unchecked
    // entry drops out of this list.
    static QStringList drawnNames(const DialogProjectPreview &window)
    {
        QStringList names;
        for (const JLGraphicsItemPatchbay *item : window.items())
            names << item->patchbay()->name();
        return names;
    }

    // The drawings start 2 pixels from the top, each the next 10 mm below the
    // one before it.
    static void verifyStacking(const DialogProjectPreview &window)
    {
        // Ten millimetres in scene pixels: dots per inch divided by 25.4 gives pixels per
        // millimetre; at 96 dpi the gap is about 37.8 pixels.
        const double gap = window.sceneDotsPerInch() / 25.4 * 10.0;
        double y = 2.0;
        for (const JLGraphicsItemPatchbay *item : window.items()) {
            // All drawings share the left edge.
            QCOMPARE(item->pos().x(), 0.0);
            // Compared with a tolerance of 1e-6 because the positions come from summed
            // floating-point heights.
            QVERIFY2(qAbs(item->pos().y() - y) < 1e-6,
                     qPrintable(QStringLiteral("item at %1, expected %2").arg(item->pos().y()).arg(y)));
            // The next drawing is expected right after this one plus the gap, so a hole left by a
            // removed drawing or a stale height fails the check.
            y += item->boundingRect().height() + gap;
        }
    }

    // Checks both the window's item list and the scene itself, so drawings left behind in the
    // scene would be caught even if the list was cleared.
    static void verifyNoProject(const DialogProjectPreview &window)
    {
        QVERIFY(!window.project());
        QCOMPARE(child<QListWidget>(window, "listWidgetPatchbays")->count(), 0);
        QVERIFY(window.items().isEmpty());
        QVERIFY(window.scene()->items().isEmpty());
        for (const QString &text : kProjectActions)
            QVERIFY2(menuEntryEnabled(window, text, false), qPrintable(text));
    }

    static void showAndWait(DialogProjectPreview &window)
    {
        // Waiting for exposure makes the viewport size real before the zoom tests measure it.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

private slots:
    // Runs once before all tests; the studio file holds the three kNames patchbays, concatenated
    // in that order.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(m_files.isValid());
        JLTest::isolateUserFolders(m_home);
        m_context = JLTest::makeContext();
        QString patchbays;
        for (const QString &name : kNames)
            patchbays += patchbay(name);
        // The name has several dots so the title tests can show that only the last extension is
        // dropped.
        m_studio = JLTest::writeProjectFile(m_files, QStringLiteral("Studio A.final.jlx"),
                                            JLTest::projectXml(QString(), patchbays).toUtf8());
        // Every test that uses windowWithStudio opens this path, so stop here if none came back.
        QVERIFY(!m_studio.isEmpty());
    }

    // Clears reports left by the previous test, since the member outlives each test function.
    void init() { m_errors.clear(); }

    // --- start and open ---

    void startsEmpty()
    {
        // No project is opened; the window is checked exactly as construction leaves it.
        auto window = newWindow();
        verifyNoProject(*window);
        // With no file open the title is the bare program name.
        QCOMPARE(window->windowTitle(), QStringLiteral("Jackloom Viewer"));
        QVERIFY(menuEntryEnabled(*window, QStringLiteral("&Open..."), true));
        QVERIFY(child<QRadioButton>(*window, "radioButtonZoomActualSize")->isChecked());
        QVERIFY(!child<QRadioButton>(*window, "radioButtonZoomFitWidth")->isChecked());
        QVERIFY(!child<QRadioButton>(*window, "radioButtonZoomFitAll")->isChecked());

        // The expected default state of each display option box at start.
        const QList<QPair<const char *, bool>> boxes = {
            {"checkBoxShowTitles", false},    {"checkBoxShowSockets", true}, {"checkBoxShowSocketsLabels", true},
            {"checkBoxShowNormalling", true}, {"checkBoxShowNotes", false},  {"checkBoxShowBorders", true},
            {"checkBoxShowEmptyFrame", true}};
        for (const auto &[name, checked] : boxes) {
            const auto *box = child<QCheckBox>(*window, name);
            QVERIFY2(box, name);
            QVERIFY2(box->isChecked() == checked, name);
            QVERIFY2(box->isEnabled(), name);
        }
        // The exports wait for a project.
        for (const char *name :
             {"toolButtonExportImage", "toolButtonExportPDF", "toolButtonExportSVG", "toolButtonExportExcel"})
            QVERIFY2(!child<QToolButton>(*window, name)->isEnabled(), name);
        // The dialog's standard button box is not shown in this window.
        QVERIFY(child<QDialogButtonBox>(*window, "buttonBox")->isHidden());
        // Files are dropped on the window, never on the view.
        QVERIFY(window->acceptDrops());
        QVERIFY(!window->view()->acceptDrops());
        QVERIFY(m_errors.isEmpty());
    }

    void opensProject()
    {
        // Opening straight from an empty window, the path a command-line file or a drop would
        // take.
        auto window = newWindow();
        window->openProjectFile(m_studio);
        QVERIFY(m_errors.isEmpty());
        QVERIFY(window->project());
        // The title drops only the last extension, ".jlx", and keeps ".final".
        QCOMPARE(window->windowTitle(), QStringLiteral("Studio A.final - Jackloom Viewer"));
        // Each entry is its one-based position, a dash and the patchbay's name.
        QCOMPARE(listTexts(*window),
                 QStringList(
                     {QStringLiteral("1 - Main outs"), QStringLiteral("2 - Desk returns"), QStringLiteral("3 - FX")}));
        const auto *list = child<QListWidget>(*window, "listWidgetPatchbays");
        for (int row = 0; row < list->count(); ++row) {
            QCOMPARE(list->item(row)->checkState(), Qt::Checked);
            // Each entry is checkable and starts checked, so every patchbay is drawn at once.
            QVERIFY(list->item(row)->flags() & Qt::ItemIsUserCheckable);
        }
        QCOMPARE(drawnNames(*window), kNames);
        verifyStacking(*window);
        for (const QString &text : kProjectActions)
            QVERIFY2(menuEntryEnabled(*window, text, true), qPrintable(text));
    }

    void titleKeepsAllButLastExtension_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("title");

        // Expected: one extension removed, the rest of the name kept, and a name without an
        // extension kept whole.
        QTest::newRow("one extension") << "Desk.jlx"
                                       << "Desk - Jackloom Viewer";
        QTest::newRow("several dots") << "Studio A.v2.final.jlx"
                                      << "Studio A.v2.final - Jackloom Viewer";
        QTest::newRow("no extension") << "Desk"
                                      << "Desk - Jackloom Viewer";
    }

    void titleKeepsAllButLastExtension()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, title);

        // Each row writes its own file holding a single patchbay, so only the file name differs
        // between rows.
        const QString path = JLTest::writeProjectFile(m_files, fileName,
                                                      JLTest::projectXml(QString(), patchbay(kNames.first())).toUtf8());
        auto window = newWindow();
        window->openProjectFile(path);
        QVERIFY(m_errors.isEmpty());
        QCOMPARE(window->windowTitle(), title);
    }

    // A replaced project lives until the current event is done, then goes.
    void openingAgainReplacesProject()
    {
        auto window = windowWithStudio();
        // A QPointer turns null when its object is deleted, which is how the test sees the old
        // project go.
        const QPointer<JLJackloomProject> first = window->project();
        window->openProjectFile(m_studio);
        QVERIFY(window->project());
        // Opening the same path again still builds a new project object.
        QVERIFY(window->project() != first.data());
        QCOMPARE(drawnNames(*window), kNames);
        // Running the deferred deletions stands in for the end of the current event; only then is
        // the old project gone, and the new drawings must survive that.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        QCOMPARE(drawnNames(*window), kNames);
    }

    void unreadableFileKeepsProject_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");

        // One path that does not exist and one that is a directory; each gets its own reason line.
        QTest::newRow("missing") << m_files.filePath(QStringLiteral("gone.jlx")) << "The file does not exist.";
        QTest::newRow("folder") << m_files.path() << "This is a folder, not a project file.";
    }

    // Nothing was read, so nothing is lost: the open project stays as the
    // user left it, its unchecked entries unchecked and its drawing as it
    // was.
    void unreadableFileKeepsProject()
    {
        QFETCH(QString, path);
        QFETCH(QString, reason);

        auto window = windowWithStudio();
        JLJackloomProject *project = window->project();
        const QString title = window->windowTitle();
        // Unchecking the middle entry before the failed open shows that the user's choices survive
        // it, not just the project pointer.
        child<QListWidget>(*window, "listWidgetPatchbays")->item(1)->setCheckState(Qt::Unchecked);

        window->openProjectFile(path);
        QCOMPARE(m_errors.size(), 1);
        // The message is parented on the window that tried to open the file.
        QCOMPARE(m_errors.first().parent, window.get());
        QCOMPARE(m_errors.first().title, QStringLiteral("Error"));
        // The first line is fixed and the second is the reason for this row.
        QCOMPARE(m_errors.first().text, QStringLiteral("Could not open Jackloom file.\n") + reason);
        // Any deletion the failed open scheduled happens now, so the checks below see the state
        // after the event has finished.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(window->project(), project);
        QCOMPARE(window->windowTitle(), title);
        QCOMPARE(listTexts(*window).size(), 3);
        const auto *list = child<QListWidget>(*window, "listWidgetPatchbays");
        for (int row = 0; row < list->count(); ++row)
            QCOMPARE(list->item(row)->checkState(), row == 1 ? Qt::Unchecked : Qt::Checked);
        // Still drawn without the unchecked middle patchbay, so the drawing was left alone, not
        // rebuilt.
        QCOMPARE(drawnNames(*window), (QStringList {kNames.at(0), kNames.at(2)}));
        for (const QString &text : kProjectActions)
            QVERIFY2(menuEntryEnabled(*window, text, true), qPrintable(text));
    }

    void damagedFileKeepsProject_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("encrypt");
        // Zero means the row does not pin the parser's line.
        QTest::addColumn<int>("line"); // the line the parser must point at, 0 for any

        QTest::newRow("mismatched tag") << QByteArray("<System>\n<Patchbays>\n<Patchbay></System>") << true << 3;
        QTest::newRow("plain XML, not encrypted")
            << JLTest::projectXml(QString(), patchbay(QStringLiteral("Plain"))).toUtf8() << false << 0;
        QTest::newRow("empty file") << QByteArray() << false << 0;
        // 37 bytes is 2 blocks of 16 plus 5, a length encrypted data cannot have.
        QTest::newRow("length not a multiple of 16") << QByteArray(37, 'x') << false << 0;
    }

    // A file that is read but is no project of ours (damaged, not
    // encrypted, or written with another key) leaves the open project as it
    // was, shown and followed; the message keeps its first line, gives the
    // likely cause and then the reader's detail.
    void damagedFileKeepsProject()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, encrypt);
        QFETCH(int, line);

        QString path;
        // Rows marked encrypt go through writeProjectFile; the others are written byte for byte
        // with QFile.
        if (encrypt) {
            path = JLTest::writeProjectFile(m_files, QStringLiteral("damaged.jlx"), content);
        } else {
            path = m_files.filePath(QStringLiteral("damaged.jlx"));
            QFile file(path);
            // Truncate clears any earlier row's content in the same file; the QFile closes and
            // flushes when the block ends, before the open below.
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(content);
        }
        auto window = windowWithStudio();
        const QPointer<JLJackloomProject> old = window->project();
        const QString title = window->windowTitle();
        // Recorded so the test can show the follower still watches the old file after the failed
        // open.
        const QString followed = window->follower()->path();

        window->openProjectFile(path);
        QCOMPARE(m_errors.size(), 1);
        QCOMPARE(m_errors.first().title, QStringLiteral("Error"));
        // Captures the line and column from the reader's detail; DotMatchesEverythingOption lets
        // the detail text after them run over several lines.
        const QRegularExpression format(
            QStringLiteral("^Could not open Jackloom file\\.\\nThe file is not a project of this program, or it was "
                           "written with another key\\.\\nDetails: (\\d+),(\\d+): \\S.*$"),
            QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch match = format.match(m_errors.first().text);
        QVERIFY2(match.hasMatch(), qPrintable(m_errors.first().text));
        if (line > 0)
            QCOMPARE(match.captured(1).toInt(), line);
        QCOMPARE(window->windowTitle(), title);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Unlike a replacement, a failed open must not schedule the old project for deletion, so
        // it survives the flush.
        QVERIFY(!old.isNull());
        QCOMPARE(window->project(), old.data());
        QCOMPARE(drawnNames(*window), kNames);
        QCOMPARE(window->follower()->path(), followed);
    }

    // Well-formed XML without patchbays is an open project with nothing to
    // draw, not an error.
    void projectWithoutPatchbays()
    {
        // Valid XML with a different root and an empty Patchbays element.
        const QString path =
            JLTest::writeProjectFile(m_files, QStringLiteral("Empty.jlx"), QByteArray("<Other><Patchbays/></Other>"));
        auto window = newWindow();
        window->openProjectFile(path);
        QVERIFY(m_errors.isEmpty());
        QVERIFY(window->project());
        QCOMPARE(window->windowTitle(), QStringLiteral("Empty - Jackloom Viewer"));
        QCOMPARE(child<QListWidget>(*window, "listWidgetPatchbays")->count(), 0);
        // Nothing is drawn, yet Print stays enabled because a project is open.
        QVERIFY(window->scene()->items().isEmpty());
        QVERIFY(menuEntryEnabled(*window, QStringLiteral("&Print..."), true));
    }

    // --- the patchbay list ---

    void uncheckingEntryClosesGap_data()
    {
        // First, middle and last, so each position of the gap is covered.
        QTest::addColumn<int>("row");
        QTest::newRow("first") << 0;
        QTest::newRow("middle") << 1;
        QTest::newRow("last") << 2;
    }

    void uncheckingEntryClosesGap()
    {
        QFETCH(int, row);

        auto window = windowWithStudio();
        QListWidgetItem *entry = child<QListWidget>(*window, "listWidgetPatchbays")->item(row);
        // Unchecking alone triggers the redraw; nothing else is called.
        entry->setCheckState(Qt::Unchecked);
        QStringList expected = kNames;
        expected.removeAt(row);
        QCOMPARE(drawnNames(*window), expected);
        // The scene holds exactly two items, so the unchecked drawing was removed from the scene,
        // not just hidden.
        QCOMPARE(window->scene()->items().size(), 2);
        verifyStacking(*window);

        // Checking it again puts it back in its original place, not at the end.
        entry->setCheckState(Qt::Checked);
        QCOMPARE(drawnNames(*window), kNames);
        verifyStacking(*window);
    }

    // --- display options ---

    void optionBoxSetsOption_data()
    {
        QTest::addColumn<int>("index");
        // One row per table entry, named after the box's object name.
        for (int i = 0; i < int(std::size(kOptionBoxes)); ++i)
            QTest::newRow(kOptionBoxes[i].box) << i;
    }

    // A click copies the box's state into the window's options and redraws:
    // the new drawings carry it.
    void optionBoxSetsOption()
    {
        QFETCH(int, index);
        // Copies both fields of the entry, so box and option can be used by name.
        const auto [box, option] = kOptionBoxes[index];

        auto window = windowWithStudio();
        auto *checkBox = child<QCheckBox>(*window, box);
        QVERIFY(checkBox);
        // Two clicks flip the box away from its default and back, so both states are checked
        // whatever the default is.
        for (int click = 0; click < 2; ++click) {
            checkBox->click();
            const bool checked = checkBox->isChecked();
            // The window's own options follow the box after each click.
            QCOMPARE(window->options().*option, checked);
            // Still three drawings after the redraw, each carrying the new value.
            QCOMPARE(window->items().size(), 3);
            for (const JLGraphicsItemPatchbay *item : window->items())
                QCOMPARE(item->options().*option, checked);
            verifyStacking(*window);
        }
    }

    // Hiding sockets both disables the socket-labels box and shrinks each drawing.
    void hidingSocketsDisablesSocketLabels()
    {
        auto window = windowWithStudio();
        auto *sockets = child<QCheckBox>(*window, "checkBoxShowSockets");
        auto *labels = child<QCheckBox>(*window, "checkBoxShowSocketsLabels");
        // The heights before the change, kept for an exact comparison after the second click.
        const double fullHeight = window->items().first()->bodyHeight();
        const double fullSceneHeight = window->scene()->sceneRect().height();

        sockets->click();
        QVERIFY(!labels->isEnabled());
        QVERIFY(window->items().first()->bodyHeight() < fullHeight);
        // The scene rect shrinks with the drawings, so the scroll range does not keep the old
        // height.
        QVERIFY(window->scene()->sceneRect().height() < fullSceneHeight);
        verifyStacking(*window);

        sockets->click();
        QVERIFY(labels->isEnabled());
        QCOMPARE(window->items().first()->bodyHeight(), fullHeight);
        // Showing sockets again restores exactly the same heights.
        QCOMPARE(window->scene()->sceneRect().height(), fullSceneHeight);
    }

    // A disabled option box greys its text like every disabled text; white
    // would read as available.
    void disabledOptionTextIsGrey()
    {
        // Shown so that grab renders the real style; the test does not wait for exposure.
        auto window = windowWithStudio();
        window->show();
        auto *sockets = child<QCheckBox>(*window, "checkBoxShowSockets");
        auto *labels = child<QCheckBox>(*window, "checkBoxShowSocketsLabels");
        // The labels box is disabled through the window's own logic, not by calling setEnabled.
        sockets->click();
        QVERIFY(!labels->isEnabled());
        // Grabbed with the window, so that the toolbar's gradient lies behind.
        const QImage image = window->grab(QRect(labels->mapTo(window.get(), QPoint(0, 0)), labels->size())).toImage();
        // Right of the indicator, whose check mark is white on purpose.
        const QFontMetrics metrics(labels->font());
        // The width of the label text in the box's font.
        const int textWidth = metrics.horizontalAdvance(labels->text());
        // The text is taken as the rightmost textWidth pixels plus a two-pixel margin, which keeps
        // the check mark out of the measured area.
        const QRect text(labels->width() - textWidth - 2, 0, textWidth + 2, labels->height());
        // The highest grey level over every pixel of the text area; the background is darker, so
        // the text decides it.
        int brightest = 0;
        for (int y = text.top(); y <= text.bottom(); ++y) {
            for (int x = text.left(); x <= text.right(); ++x)
                brightest = qMax(brightest, qGray(image.pixel(x, y)));
        }
        // #999999 text on the toolbar's darker grey, never near-white.
        QVERIFY2(brightest <= 0x99 + 16, qPrintable(QString::number(brightest)));
        QVERIFY(brightest >= 0x99 - 16);
    }

    // --- zoom ---

    void zoomModes()
    {
        // Shown and exposed first, because the fit modes depend on the viewport's real size.
        auto window = windowWithStudio();
        showAndWait(*window);
        JLGraphicsView *view = window->view();
        const QRectF sceneRect = window->scene()->sceneRect();
        const QSize viewport = view->viewport()->size();
        // If the drawing fitted at true size, the fit modes could not be told apart from it.
        QVERIFY2(sceneRect.height() > viewport.height() && sceneRect.width() > viewport.width(),
                 "the fixture must not fit the screen at true size");

        child<QRadioButton>(*window, "radioButtonZoomFitAll")->click();
        // m11 is the horizontal scale; m22 equal to it means the drawing keeps its shape.
        const double fitAll = view->transform().m11();
        QVERIFY(fitAll < 1.0);
        QCOMPARE(view->transform().m22(), fitAll);
        const QRectF shown = view->mapFromScene(sceneRect).boundingRect();
        // One pixel of slack allows for rounding in the mapping.
        QVERIFY2(shown.width() <= viewport.width() + 1 && shown.height() <= viewport.height() + 1,
                 "Fit All must show the whole drawing");

        child<QRadioButton>(*window, "radioButtonZoomFitWidth")->click();
        const double fitWidth = view->transform().m11();
        // Fitting only the width shrinks less than fitting both, because the drawing is taller
        // than wide.
        QVERIFY(fitWidth > fitAll);
        const double shownWidth = sceneRect.width() * fitWidth;
        // The width must be filled to within 10 pixels without going over by more than one.
        QVERIFY2(shownWidth <= viewport.width() + 1 && shownWidth > viewport.width() - 10,
                 "Fit Width must fill the width");
        // Fit Width leaves the height larger than the viewport, so there is something to scroll.
        QVERIFY(view->verticalScrollBar()->maximum() > 0);

        child<QRadioButton>(*window, "radioButtonZoomActualSize")->click();
        // Actual Size brings back the unscaled transform.
        QVERIFY(view->transform().isIdentity());
    }

    void fitModeKept_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<Change>("change");
        // Two fit modes times three changes give six rows.
        for (const char *mode : {"radioButtonZoomFitAll", "radioButtonZoomFitWidth"}) {
            QTest::addRow("%s, option", mode) << QString::fromLatin1(mode) << Change::ShowSockets;
            QTest::addRow("%s, patchbay unchecked", mode) << QString::fromLatin1(mode) << Change::UncheckPatchbay;
            QTest::addRow("%s, window resized", mode) << QString::fromLatin1(mode) << Change::Resize;
        }
    }

    // A Fit mode stays in force: after an option, a patchbay unchecked or a
    // resize the drawing is fitted again, exactly as choosing the mode anew
    // would fit it.
    void fitModeKept()
    {
        QFETCH(QString, mode);
        QFETCH(Change, change);
        auto window = windowWithStudio();
        // A maximised window would ignore the resizes below.
        window->setWindowState(Qt::WindowNoState);
        window->resize(900, 600);
        showAndWait(*window);
        auto *button = child<QRadioButton>(*window, mode.toLatin1().constData());
        button->click();
        // The zoom the mode gave before the change.
        const double before = window->view()->zoom();
        switch (change) {
        // Showing sockets here turns them off, since they start shown, making the drawing shorter.
        case Change::ShowSockets: child<QCheckBox>(*window, "checkBoxShowSockets")->click(); break;
        case Change::UncheckPatchbay:
            child<QListWidget>(*window, "listWidgetPatchbays")->item(0)->setCheckState(Qt::Unchecked);
            break;
        case Change::Resize:
            window->resize(1200, 800);
            // A top-level resize arrives only when the platform confirms it, so the test waits for
            // the zoom to move.
            QTRY_VERIFY(window->view()->zoom() != before);
            break;
        }
        // The change must not switch the mode button off.
        QVERIFY(button->isChecked());
        const double kept = window->view()->zoom();
        child<QRadioButton>(*window, "radioButtonZoomActualSize")->click();
        // Leaving the mode and choosing it again fits from scratch; an equal zoom shows the kept
        // mode refitted exactly.
        button->click();
        QCOMPARE(window->view()->zoom(), kept);
        // Fewer patchbays are less tall, a larger window has more room.
        if (change == Change::Resize || (change == Change::UncheckPatchbay && mode.endsWith(QLatin1String("FitAll"))))
            QVERIFY(kept != before);
    }

    void zoomSteps_data()
    {
        // The rows expect fixed levels, among them 1/3, 0.5, 2/3, 0.9, 1, 1.1, 1.25 and 1.5, with
        // 0.1 as the lowest and 8 as the highest.
        QTest::addColumn<double>("from");
        QTest::addColumn<int>("steps");
        QTest::addColumn<double>("to");
        QTest::newRow("in from true size") << 1.0 << 1 << 1.1;
        QTest::newRow("out from true size") << 1.0 << -1 << 0.9;
        // Three steps up from 1 go 1.1, 1.25, 1.5.
        QTest::newRow("three in") << 1.0 << 3 << 1.5;
        // A value between levels moves to the nearest level in the step's direction: 0.43 goes up
        // to 0.5 and down to 1/3.
        QTest::newRow("in from between steps") << 0.43 << 1 << 0.5;
        QTest::newRow("out from between steps") << 0.43 << -1 << 1.0 / 3;
        // 0.49999 counts as the level 0.5, so one step up reaches 2/3, not 0.5.
        QTest::newRow("in from almost a step") << 0.49999 << 1 << 2.0 / 3;
        // Steps past either end stop at 8 or 0.1.
        QTest::newRow("stops at the top") << 6.0 << 5 << 8.0;
        QTest::newRow("stops at the bottom") << 0.25 << -5 << 0.1;
        // A value above 8 steps down onto 8 itself.
        QTest::newRow("from beyond the top") << 20.0 << -1 << 8.0;
        QTest::newRow("none") << 0.43 << 0 << 0.43;
    }

    void zoomSteps()
    {
        QFETCH(double, from);
        QFETCH(int, steps);
        QFETCH(double, to);
        // steppedZoom is static, so no window is needed; QCOMPARE on doubles uses a fuzzy
        // comparison.
        QCOMPARE(JLGraphicsView::steppedZoom(from, steps), to);
    }

    void zoomCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QString>("checked");
        // A command is a comma-separated list of parts; an empty checked column means no mode
        // button may be checked afterwards.
        QTest::newRow("Ctrl+plus") << "Ctrl++" << 1.1 << "";
        QTest::newRow("Ctrl+equals") << "Ctrl+=" << 1.1 << "";
        QTest::newRow("Ctrl+minus") << "Ctrl+-" << 0.9 << "";
        QTest::newRow("Ctrl+0 after a step") << "Ctrl+-,Ctrl+0" << 1.0 << "radioButtonZoomActualSize";
        QTest::newRow("Ctrl+wheel up") << "wheel+" << 1.1 << "";
        QTest::newRow("Ctrl+wheel down twice") << "wheel-,wheel-" << 0.75 << "";
        // A touchpad sends 60, half of a 120 notch: two halves make one step, and a single half
        // leaves the zoom and Actual Size unchanged.
        QTest::newRow("touchpad: half a notch twice") << "half+,half+" << 1.1 << "";
        QTest::newRow("touchpad: half a notch") << "half+" << 1.0 << "radioButtonZoomActualSize";
        // Without Ctrl the wheel scrolls and the zoom stays at 1.
        QTest::newRow("wheel without Ctrl scrolls") << "scroll-" << 1.0 << "radioButtonZoomActualSize";
        // A zoom of 0 means the level is not checked, only which button is.
        QTest::newRow("View > Fit All") << "Fit All" << 0.0 << "radioButtonZoomFitAll";
    }

    // The zoom commands of keys, wheel and View menu: a step leaves every
    // mode button unchecked, Ctrl+0 and a mode check theirs.
    void zoomCommands()
    {
        QFETCH(QString, command);
        QFETCH(double, zoom);
        QFETCH(QString, checked);
        auto window = windowWithStudio();
        showAndWait(*window);
        JLGraphicsView *view = window->view();
        // Each row starts at true size.
        QVERIFY(view->transform().isIdentity());
        for (const QString &part : command.split(QLatin1Char(','))) {
            // The wheel events are aimed at the viewport's centre.
            const QPoint centre = view->viewport()->rect().center();
            // No pixel delta and no scroll phase: a plain wheel event of delta along y with the
            // given modifiers, sent straight to the viewport.
            auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
                QWheelEvent event(centre, view->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, delta),
                                  Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
                QApplication::sendEvent(view->viewport(), &event);
            };
            if (part == QLatin1String("wheel+"))
                wheel(120, Qt::ControlModifier);
            else if (part == QLatin1String("wheel-"))
                wheel(-120, Qt::ControlModifier);
            else if (part == QLatin1String("half+"))
                wheel(60, Qt::ControlModifier);
            else if (part == QLatin1String("scroll-"))
                wheel(-120, Qt::NoModifier);
            else if (part.startsWith(QLatin1String("Ctrl")))
                QTest::keySequence(window.get(), QKeySequence(part));
            else
                findAction(*window, part)->trigger();
        }
        // The zoom is checked to within 1e-9 only when the row gives one.
        if (zoom > 0)
            QVERIFY2(qAbs(view->zoom() - zoom) < 1e-9, qPrintable(QString::number(view->zoom())));
        for (const char *name : {"radioButtonZoomActualSize", "radioButtonZoomFitWidth", "radioButtonZoomFitAll"})
            QCOMPARE(child<QRadioButton>(*window, name)->isChecked(), checked == QLatin1String(name));
    }

    // A step keeps the drawing under the pointer where it was.
    void wheelZoomsAroundThePointer()
    {
        auto window = windowWithStudio();
        showAndWait(*window);
        JLGraphicsView *view = window->view();
        // A third of the way in, not the centre, so zooming about the centre instead of the
        // pointer would move the point and fail.
        const QPoint pointer(view->viewport()->width() / 3, view->viewport()->height() / 3);
        // The scene point under the pointer before any step.
        const QPointF under = view->mapToScene(pointer);
        for (int delta : {120, 120, -120, 120}) {
            QWheelEvent event(pointer, view->viewport()->mapToGlobal(pointer), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view->viewport(), &event);
            const QPointF now = view->mapFromScene(under);
            // After each step the point must map back to within 1.5 pixels of the pointer.
            QVERIFY2(QLineF(now, pointer).length() <= 1.5, qPrintable(QString::number(view->zoom())));
        }
        // The deltas go 1.1, 1.25, back to 1.1, then 1.25.
        QCOMPARE(view->zoom(), 1.25);
    }

    // Every open applies the chosen zoom to the new drawing.
    void openAppliesZoom()
    {
        auto window = newWindow();
        showAndWait(*window);
        // The mode is chosen before any project exists.
        child<QRadioButton>(*window, "radioButtonZoomFitAll")->click();
        window->openProjectFile(m_studio);
        // The open fits the new drawing at once, with no further click.
        QVERIFY(window->view()->transform().m11() < 1.0);
        QVERIFY(child<QRadioButton>(*window, "radioButtonZoomFitAll")->isChecked());
    }

    void pinchLimits_data()
    {
        QTest::addColumn<bool>("fitAllFirst");
        QTest::addColumn<QList<double>>("pinches");
        QTest::addColumn<double>("scale");

        // Pinch factors multiply onto the last pinch zoom and are clamped between 0.1 and 1.9: 0.5
        // twice gives 0.25, 1.5 twice gives 2.25, clamped to 1.9.
        QTest::newRow("stops at 1.9") << false << QList<double> {2.5} << 1.9;
        QTest::newRow("stops at 0.1") << false << QList<double> {0.05} << 0.1;
        QTest::newRow("builds on the last pinch") << false << QList<double> {0.5, 0.5} << 0.25;
        QTest::newRow("limit also across pinches") << false << QList<double> {1.5, 1.5} << 1.9;
        // Fit All leaves the pinch zoom at 1, so a pinch of 1.1 gives 1.1, not the fit zoom times
        // 1.1.
        QTest::newRow("after Fit All from the last pinch") << true << QList<double> {1.1} << 1.1;
    }

    // A pinch scales from the last pinch zoom, not from what a zoom mode set;
    // it is a zoom of the user's own, so no mode stays checked.
    void pinchLimits()
    {
        QFETCH(bool, fitAllFirst);
        QFETCH(QList<double>, pinches);
        QFETCH(double, scale);

        auto window = windowWithStudio();
        showAndWait(*window);
        JLGraphicsView *view = window->view();
        if (fitAllFirst) {
            child<QRadioButton>(*window, "radioButtonZoomFitAll")->click();
            QVERIFY(view->transform().m11() < 0.9);
            // scaleFactor tracks pinches only; Fit All changed the transform but not it.
            QCOMPARE(view->scaleFactor(), 1.0);
        }
        // Created after Fit All, so only the pinches are counted.
        QSignalSpy changed(view, &JLGraphicsView::scaleChanged);
        for (double factor : pinches)
            view->applyPinch(factor);
        // One signal per pinch, including a pinch that hits a limit.
        QCOMPARE(changed.size(), pinches.size());
        QVERIFY(qFuzzyCompare(view->scaleFactor(), scale));
        QVERIFY(qFuzzyCompare(view->transform().m11(), scale));
        // A pinch replaces the whole transform, so both scales equal the pinch zoom.
        QVERIFY(qFuzzyCompare(view->transform().m22(), scale));
        QVERIFY(!child<QRadioButton>(*window, "radioButtonZoomFitAll")->isChecked());
        QVERIFY(!child<QRadioButton>(*window, "radioButtonZoomActualSize")->isChecked());
        // The view's mode goes to Free, which is why no mode button stays checked.
        QCOMPARE(view->zoomMode(), JLGraphicsView::ZoomMode::Free);
    }

    // Resizing the view announces the new size and keeps the scroll range in
    // step with it, so the whole drawing stays reachable.
    void resizeKeepsScrollRange()
    {
        // A child view gets its resize events at once, unlike a window,
        // whose geometry the platform confirms later.
        QWidget host;
        // The host is larger than the view, so the view's resize is not limited by it.
        host.resize(800, 800);
        // A square scene of 1000 by 1000 starting at 0, larger than the view.
        QGraphicsScene scene(0, 0, 1000, 1000);
        auto *view = new JLGraphicsView(&host);
        view->setScene(&scene);
        view->setGeometry(0, 0, 300, 300);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // The spy starts after show so the sizes from showing are not counted.
        QSignalSpy sized(view, &JLGraphicsView::sizeChanged);

        // The view hears of the resize through its viewport.
        view->resize(500, 400);
        QVERIFY(!sized.isEmpty());
        // The signal carries the viewport size, not the size of the view's frame.
        QCOMPARE(sized.last().first().toSize(), view->viewport()->size());
        // With the scene starting at 0, maximum plus page height equals the scene height, so
        // scrolling reaches its bottom edge.
        QCOMPARE(view->verticalScrollBar()->maximum() + view->viewport()->height(), 1000);
        QCOMPARE(view->horizontalScrollBar()->maximum() + view->viewport()->width(), 1000);
    }

    // --- keys ---

    void escapeDoesNotClose_data()
    {
        // An empty target means the window itself receives the key.
        QTest::addColumn<QString>("target");
        QTest::newRow("window") << "";
        QTest::newRow("patchbay list") << "listWidgetPatchbays";
        QTest::newRow("view") << "graphicsView";
    }

    void escapeDoesNotClose()
    {
        QFETCH(QString, target);

        auto window = windowWithStudio();
        showAndWait(*window);
        // finished would be emitted if Escape rejected the dialog.
        QSignalSpy finished(window.get(), &QDialog::finished);
        // Escape is sent to the list and the view too, since a focused child would get it first
        // and might pass it up.
        QWidget *receiver = target.isEmpty() ? window.get() : window->findChild<QWidget *>(target);
        QVERIFY(receiver);
        QTest::keyClick(receiver, Qt::Key_Escape);
        QVERIFY(window->isVisible());
        QCOMPARE(finished.size(), 0);
        // The project is still open, so Escape did not reset the window either.
        QVERIFY(window->project());
    }
};

// QTEST_MAIN makes the application object and runs every private slot; the moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestWindow)
#include "tst_window.moc"
