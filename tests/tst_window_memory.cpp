// What the main window remembers between runs in the viewer's own settings
// file (two windows, one after the other, with the same file), the recent
// projects of File > Open Recent, where the file dialogs start and what they
// propose, and the patchbay list's click and tooltips.

#include "JLProjectTestSupport.h"
#include "JLTestSupport.h"

#include "DialogProjectPreview.h"
#include "DialogProjectPrint.h"
#include "JLFileChoice.h"
#include "JLGraphicsItemPatchbay.h"
#include "JLGraphicsView.h"
#include "JLPatchbay.h"
#include "JLViewerMemory.h"
#include "JLViewerSettings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// The same builder as in the window I/O tests, but each patchbay here has 4 rows of 24 holes.
QString patchbay(const QString &name)
{
    return QStringLiteral("<Patchbay PatchName=\"%1\" PatchType=\"Bantam\" RowsCount=\"4\" HolesPerRow=\"24\" "
                          "RowSplitInto=\"2\"><Properties><mmLabelHoleWidth>10</mmLabelHoleWidth>"
                          "<mmLabelHoleHeight>10</mmLabelHoleHeight><mmFromLabelStripToHole>5</mmFromLabelStripToHole>"
                          "<mmHoleDiameter>8</mmHoleDiameter></Properties></Patchbay>")
        .arg(name);
}

// One chooser call. Only the start folder or proposed path, the filter and the save flag are kept,
// since these tests never check the caption.
struct FileRequest
{
    QString folder;
    QString filter;
    bool forSaving = false;
};

} // namespace

class TestWindowMemory : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    QTemporaryDir m_files;
    std::unique_ptr<JLApplicationContext> m_context;
    QString m_settingsPath;
    QString m_desk;
    QList<FileRequest> m_requests;
    QString m_answer;
    // "jackloom-viewer" is 15 characters plus the terminating null, which fills the 16 bytes.
    // m_argv ends in nullptr, and every window is built with argc 1, so none opens a file from the
    // command line.
    char m_program[16] = "jackloom-viewer";
    char *m_argv[2] = {m_program, nullptr};

    // Every window shares the context and its one settings file. Errors are only logged here, not
    // collected, so a failed open shows in the output while the later checks fail on the window's
    // state.
    std::unique_ptr<DialogProjectPreview> newWindow()
    {
        auto window = std::make_unique<DialogProjectPreview>(m_context.get(), nullptr, 1, m_argv);
        window->setErrorReporter([](QWidget *, const QString &, const QString &text) { qWarning() << text; });
        window->setFileChooser(
            [this](QWidget *, const QString &, const QString &folder, const QString &filter, bool forSaving) {
                m_requests.append({folder, filter, forSaving});
                return m_answer;
            });
        return window;
    }

    static void showAndWait(QWidget &window)
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    // Looks up a child by object name and returns null when there is none.
    template <typename T> static T *child(const QWidget &window, const char *name)
    {
        return window.findChild<T *>(QLatin1String(name));
    }

    // Reads each entry's data(), which holds the path, not the menu text. Separators are skipped,
    // and enabledOnly drops the greyed entries.
    static QStringList recentEntries(const DialogProjectPreview &window, bool enabledOnly = false)
    {
        QStringList entries;
        const auto *menu = child<QMenu>(window, "menuOpenRecent");
        for (const QAction *action : menu->actions()) {
            if (!action->isSeparator() && (!enabledOnly || action->isEnabled()))
                entries << action->data().toString();
        }
        return entries;
    }

    // Writes, or overwrites, a project in m_files with three patchbays. The third has a long name
    // for the tooltip checks.
    QString project(const QString &name) const
    {
        return JLTest::writeProjectFile(
            m_files, name,
            JLTest::projectXml(QString(),
                               patchbay(QStringLiteral("Inputs")) + patchbay(QStringLiteral("Outputs"))
                                   + patchbay(QStringLiteral("A long name that the list cuts off at its edge")))
                .toUtf8());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid() && m_files.isValid());
        JLTest::isolateUserFolders(m_home);
        m_context = JLTest::makeContext();
        // Read after the user folders are redirected. The context is pointed at this one file, so
        // every window reads and writes the same settings.
        m_settingsPath = JLViewerSettings::defaultPath();
        QVERIFY(!m_settingsPath.isEmpty());
        m_context->setViewerSettingsPath(m_settingsPath);
        // The dot inside "Desk.v2" makes the proposed export names keep the whole base name, such
        // as "Desk.v2.png".
        m_desk = project(QStringLiteral("Desk.v2.jlx"));
        QVERIFY(!m_desk.isEmpty());
    }

    void init()
    {
        // Removing the settings file makes every test function and every row start as a first run.
        QFile::remove(m_settingsPath);
        m_requests.clear();
        m_answer.clear();
    }

    void remembered_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("an option switched off") << "option off";
        QTest::newRow("an option switched on") << "option on";
        QTest::newRow("Fit All") << "fit all";
        QTest::newRow("Fit Width") << "fit width";
        QTest::newRow("a zoom of the user's own") << "zoom";
        QTest::newRow("window geometry") << "geometry";
        QTest::newRow("window maximized") << "maximized";
    }

    // A choice made in one run is there in the next: the first window is
    // closed, a second one opened with the same settings file.
    void remembered()
    {
        QFETCH(QString, what);
        const QRect placed(60, 50, 900, 600);
        {
            auto first = newWindow();
            if (what == QLatin1String("geometry")) {
                // The state is cleared first because a window starts maximized by default, as the
                // last branch below expects. A geometry is then set on a normal window.
                first->setWindowState(Qt::WindowNoState);
                first->setGeometry(placed);
            }
            showAndWait(*first);
            first->openProjectFile(m_desk);
            if (what == QLatin1String("option off"))
                child<QCheckBox>(*first, "checkBoxShowNormalling")->click();
            else if (what == QLatin1String("option on"))
                child<QCheckBox>(*first, "checkBoxShowNotes")->click();
            else if (what == QLatin1String("fit all"))
                child<QRadioButton>(*first, "radioButtonZoomFitAll")->click();
            else if (what == QLatin1String("fit width"))
                child<QRadioButton>(*first, "radioButtonZoomFitWidth")->click();
            else if (what == QLatin1String("zoom"))
                first->view()->zoomBy(3, QPoint());
            else if (what == QLatin1String("geometry"))
                QTRY_COMPARE(first->geometry().size(), placed.size());
            first->close();
        }
        // After close() and the window's destruction at the end of the scope, the settings file
        // must exist.
        QVERIFY(QFile::exists(m_settingsPath));

        auto second = newWindow();
        showAndWait(*second);
        second->openProjectFile(m_desk);
        const auto *normalling = child<QCheckBox>(*second, "checkBoxShowNormalling");
        const auto *notes = child<QCheckBox>(*second, "checkBoxShowNotes");
        // Normalling is on unless switched off, and notes are off unless switched on, both in the
        // check box and in the window's options.
        QCOMPARE(normalling->isChecked(), what != QLatin1String("option off"));
        QCOMPARE(second->options().showNormalling, what != QLatin1String("option off"));
        QCOMPARE(notes->isChecked(), what == QLatin1String("option on"));
        QCOMPARE(second->options().showNotes, what == QLatin1String("option on"));
        JLGraphicsView::ZoomMode mode = JLGraphicsView::ZoomMode::ActualSize;
        if (what == QLatin1String("fit all"))
            mode = JLGraphicsView::ZoomMode::FitAll;
        else if (what == QLatin1String("fit width"))
            mode = JLGraphicsView::ZoomMode::FitWidth;
        else if (what == QLatin1String("zoom"))
            mode = JLGraphicsView::ZoomMode::Free;
        QCOMPARE(second->view()->zoomMode(), mode);
        QCOMPARE(child<QRadioButton>(*second, "radioButtonZoomFitAll")->isChecked(),
                 mode == JLGraphicsView::ZoomMode::FitAll);
        // zoomBy(3, QPoint()) in the first run comes back as a zoom of 1.5 in the second.
        if (mode == JLGraphicsView::ZoomMode::Free)
            QCOMPARE(second->view()->zoom(), 1.5);
        // Fit All is expected to give a zoom below actual size for this project.
        if (mode == JLGraphicsView::ZoomMode::FitAll)
            QVERIFY(second->view()->zoom() < 1.0);
        if (what == QLatin1String("geometry")) {
            QVERIFY(!second->isMaximized());
            QTRY_COMPARE(second->geometry().size(), placed.size());
        } else {
            // Every row but geometry expects the default, maximized state.
            QVERIFY(second->windowState() & Qt::WindowMaximized);
        }
    }

    // A settings file that is not the viewer's leaves every choice at its
    // default: the window starts as on a first run.
    void unreadableSettingsGiveDefaults_data()
    {
        QTest::addColumn<QByteArray>("content");
        // The explicit length of 16 keeps the embedded null byte and the bytes after it.
        QTest::newRow("garbage") << QByteArray("\xff\xfe\x00garbage=\x01\n=\n", 16);
        // Every key here has a value of the wrong kind, and the recent entry is a relative path.
        QTest::newRow("wrong types") << QByteArray("options/showNormalling=no\nzoom/mode=huge\nzoom/level=1e999\n"
                                                   "window/geometry=%%%\nrecent/projects=relative.jlx\n");
        QTest::newRow("zoom out of range") << QByteArray("zoom/mode=free\nzoom/level=1000\n");
        // The valid first line plus kMaxFileBytes filler puts the file past the bound. The test
        // then expects normalling on, so even the readable line must be ignored.
        QTest::newRow("past the size bound")
            << QByteArray("options/showNormalling=false\n") + QByteArray(JLViewerSettings::kMaxFileBytes, '#');
    }

    void unreadableSettingsGiveDefaults()
    {
        QFETCH(QByteArray, content);
        // The folder is made in case no run has saved there yet.
        QVERIFY(QDir().mkpath(QFileInfo(m_settingsPath).absolutePath()));
        QFile file(m_settingsPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        auto window = newWindow();
        showAndWait(*window);
        // The defaults expected are normalling on, a maximized window, actual size at zoom 1.0,
        // and no recent projects.
        QVERIFY(window->options().showNormalling);
        QVERIFY(child<QCheckBox>(*window, "checkBoxShowNormalling")->isChecked());
        QVERIFY(window->windowState() & Qt::WindowMaximized);
        QCOMPARE(window->view()->zoom(), 1.0);
        QVERIFY(child<QRadioButton>(*window, "radioButtonZoomActualSize")->isChecked());
        QCOMPARE(recentEntries(*window), QStringList());
    }

    // --- Open Recent ---

    void recentProjects_data()
    {
        // Each row opens projects p0 to p(opened − 1) in order, then reopens, then deletes by
        // index after the first window is gone. listed and greyed are indices into the same paths.
        QTest::addColumn<int>("opened"); // projects opened, p0 first
        QTest::addColumn<QList<int>>("reopened");
        QTest::addColumn<QList<int>>("deleted");
        QTest::addColumn<QList<int>>("listed"); // newest first
        QTest::addColumn<QList<int>>("greyed");

        QTest::newRow("newest first") << 3 << QList<int> {} << QList<int> {} << QList<int> {2, 1, 0} << QList<int> {};
        QTest::newRow("opened again moves to the top, once")
            << 3 << QList<int> {0} << QList<int> {} << QList<int> {0, 2, 1} << QList<int> {};
        // Twelve projects are opened but only ten are kept, so p0 and p1 drop off the end.
        QTest::newRow("ten at most") << 12 << QList<int> {} << QList<int> {}
                                     << QList<int> {11, 10, 9, 8, 7, 6, 5, 4, 3, 2} << QList<int> {};
        QTest::newRow("a missing file stays, greyed")
            << 3 << QList<int> {} << QList<int> {1} << QList<int> {2, 1, 0} << QList<int> {1};
    }

    void recentProjects()
    {
        QFETCH(int, opened);
        QFETCH(QList<int>, reopened);
        QFETCH(QList<int>, deleted);
        QFETCH(QList<int>, listed);
        QFETCH(QList<int>, greyed);
        QStringList paths;
        for (int i = 0; i < opened; ++i)
            paths << project(QStringLiteral("recent %1.jlx").arg(i));
        {
            // The first window's scope ends before any file is deleted, so every project existed
            // while it ran.
            auto first = newWindow();
            for (const QString &path : std::as_const(paths))
                first->openProjectFile(path);
            for (int i : reopened)
                first->openProjectFile(paths.at(i));
        }
        for (int i : deleted)
            QVERIFY(QFile::remove(paths.at(i)));

        auto second = newWindow();
        QStringList expected;
        QStringList enabled;
        for (int i : listed) {
            expected << paths.at(i);
            if (!greyed.contains(i))
                enabled << paths.at(i);
        }
        // Greyed entries are still listed, but they are left out when only enabled entries are
        // asked for.
        QCOMPARE(recentEntries(*second), expected);
        QCOMPARE(recentEntries(*second, true), enabled);

        // An entry opens its project.
        const auto *menu = child<QMenu>(*second, "menuOpenRecent");
        // The last entry is the oldest listed, and it exists in every row: p0, p1, p2 and p0. The
        // title uses completeBaseName(), so "recent 0.jlx" gives "recent 0 - Jackloom Viewer".
        menu->actions().constLast()->trigger();
        QCOMPARE(second->windowTitle(),
                 QFileInfo(expected.constLast()).completeBaseName() + QStringLiteral(" - Jackloom Viewer"));
    }

    // --- file dialogs ---

    void fileDialogs_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("lastFolder"); // "", "used" or "gone"
        QTest::addColumn<QString>("proposed"); // relative to the test's files
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");

        // Four exports times three rows gives twelve rows.
        const struct
        {
            const char *button;
            const char *suffix;
        } exports[] = {{"toolButtonExportImage", "png"},
                       {"toolButtonExportPDF", "pdf"},
                       {"toolButtonExportSVG", "svg"},
                       {"toolButtonExportExcel", "xlsx"}};
        for (const auto &e : exports) {
            const QString suffix = QLatin1String(e.suffix);
            // With no stored folder, the proposal is the project's folder plus "Desk.v2" and the
            // export's suffix. A name typed with its suffix is written as typed.
            QTest::addRow("%s: the project's folder and name", e.suffix)
                << e.button << ""
                << "Desk.v2." + suffix << "out." + suffix << "out." + suffix;
            // The stored folder is proposed instead, and "used/out" typed without a suffix is
            // written as "used/out.<suffix>".
            QTest::addRow("%s: the folder last used", e.suffix) << e.button << "used"
                                                                << "used/Desk.v2." + suffix << "used/out"
                                                                << "used/out." + suffix;
            // A stored folder that no longer exists falls back to the project's folder.
            QTest::addRow("%s: a last folder since removed", e.suffix) << e.button << "gone"
                                                                       << "Desk.v2." + suffix << "out"
                                                                       << "out." + suffix;
        }
    }

    // Each export's dialog starts in the folder last used for it, else the
    // project's; proposes the project's name with the export's suffix;
    // adds that suffix to a name typed without one; and remembers the
    // folder for the next time, also in the next run.
    void fileDialogs()
    {
        QFETCH(QString, button);
        QFETCH(QString, lastFolder);
        QFETCH(QString, proposed);
        QFETCH(QString, typed);
        QFETCH(QString, written);

        const QString used = m_files.filePath(QStringLiteral("used"));
        QVERIFY(QDir().mkpath(used));
        if (!lastFolder.isEmpty()) {
            // The same folder is stored for all four purposes and saved before any window reads
            // the file.
            JLViewerSettings settings(m_settingsPath);
            const QString folder = lastFolder == QLatin1String("used") ? used : m_files.filePath("gone");
            for (auto purpose : {JLFileChoice::Purpose::Image, JLFileChoice::Purpose::Pdf, JLFileChoice::Purpose::Svg,
                                 JLFileChoice::Purpose::Excel})
                settings.setText(JLFileChoice::folderKey(purpose), folder);
            QString error;
            QVERIFY(settings.save(&error));
        }
        const QString target = m_files.filePath(written);
        QFile::remove(target);
        m_answer = m_files.filePath(typed);
        {
            auto window = newWindow();
            window->openProjectFile(m_desk);
            child<QToolButton>(*window, button.toLatin1().constData())->click();
            QCOMPARE(m_requests.size(), 1);
            QCOMPARE(m_requests.first().folder, m_files.filePath(proposed));
            QVERIFY(m_requests.first().forSaving);
            // The file must exist once the click returns, so the export ran to completion inside
            // it.
            QVERIFY2(QFile::exists(target), qPrintable(target));
        }
        // The next run starts where this one saved.
        auto next = newWindow();
        next->openProjectFile(m_desk);
        child<QToolButton>(*next, button.toLatin1().constData())->click();
        QCOMPARE(m_requests.size(), 2);
        // The second run's proposal lies in the target's folder: "used" in the second row, the
        // test's files in the others.
        QCOMPARE(QFileInfo(m_requests.last().folder).absolutePath(), QFileInfo(target).absolutePath());
    }

    // The print dialog opened from the window comes back, in the next run,
    // on the target chosen last with the paper and orientation set for it.
    void printChoicesKeptBetweenRuns()
    {
        // A3's name comes from QPageSize, so it matches what the paper combo box lists.
        const QString a3 = QPageSize(QPageSize::A3).name();
        {
            auto window = newWindow();
            window->openProjectFile(m_desk);
            // The runner replaces running the dialog. It picks the first target, A3 and portrait,
            // then rejects, and the next run must still show those choices.
            window->setPrintDialogRunner([&](DialogProjectPrint &dialog) {
                child<QComboBox>(dialog, "comboBoxPrinters")->setCurrentIndex(0);
                auto *papers = child<QComboBox>(dialog, "comboBoxPageSize");
                papers->setCurrentIndex(papers->findText(a3));
                child<QRadioButton>(dialog, "radioButtonOrientationPortrait")->click();
                return int(QDialog::Rejected);
            });
            // The slot is called directly, with no menu involved.
            window->actionPrint_clicked();
        }
        auto next = newWindow();
        next->openProjectFile(m_desk);
        QString paper;
        bool portrait = false;
        next->setPrintDialogRunner([&](DialogProjectPrint &dialog) {
            paper = child<QComboBox>(dialog, "comboBoxPageSize")->currentText();
            portrait = child<QRadioButton>(dialog, "radioButtonOrientationPortrait")->isChecked();
            return int(QDialog::Rejected);
        });
        next->actionPrint_clicked();
        QCOMPARE(paper, a3);
        QVERIFY(portrait);
    }

    void exportsMakeDocuments_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("image") << "toolButtonExportImage"
                               << "png";
        QTest::newRow("PDF") << "toolButtonExportPDF"
                             << "pdf";
        QTest::newRow("SVG") << "toolButtonExportSVG"
                             << "svg";
        QTest::newRow("Excel") << "toolButtonExportExcel"
                               << "xlsx";
    }

    // With no folder of its own left (the project's folder removed since it
    // was opened) an export starts in Documents, made when the home lacks it,
    // and the file is saved there.
    void exportsMakeDocuments()
    {
        QFETCH(QString, button);
        QFETCH(QString, suffix);
        // Documents is looked up under the redirected home. removeRecursively() also returns true
        // when the folder is already absent.
        const QString documents = QDir::home().filePath(QStringLiteral("Documents"));
        QVERIFY(QDir(documents).removeRecursively());
        auto window = newWindow();
        {
            // The temporary folder and the project in it are deleted at the end of this scope,
            // after the project was opened.
            QTemporaryDir removed;
            QVERIFY(removed.isValid());
            const QString path =
                JLTest::writeProjectFile(removed, QStringLiteral("Rack.jlx"),
                                         JLTest::projectXml(QString(), patchbay(QStringLiteral("Inputs"))).toUtf8());
            window->openProjectFile(path);
            QVERIFY(window->project());
        }
        const QString written = documents + QStringLiteral("/out.") + suffix;
        m_answer = written;
        child<QToolButton>(*window, button.toLatin1().constData())->click();
        QCOMPARE(m_requests.size(), 1);
        // The proposal is inside the recreated Documents folder, with the project's base name
        // "Rack" and the export's suffix.
        QCOMPARE(m_requests.first().folder, documents + QStringLiteral("/Rack.") + suffix);
        QVERIFY(QFileInfo(documents).isDir());
        QVERIFY2(QFileInfo(written).isFile(), qPrintable(written));
    }

    void fileChoiceRules_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("accepted");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("result");
        const QStringList images {"png", "jpg", "jpeg", "gif", "bmp"};
        // The first suffix given is the one appended, and a suffix in the accepted list is kept
        // whatever its case.
        QTest::newRow("no suffix") << "/a/plan" << images << "png"
                                   << "/a/plan.png";
        QTest::newRow("accepted suffix") << "/a/plan.gif" << images << "png"
                                         << "/a/plan.gif";
        QTest::newRow("accepted suffix, upper case") << "/a/plan.PDF" << QStringList {"pdf"} << "pdf"
                                                     << "/a/plan.PDF";
        QTest::newRow("another suffix") << "/a/plan.v2" << QStringList {"xlsx"} << "xlsx"
                                        << "/a/plan.v2.xlsx";
        // The dot in "a.b" is in a folder's name, not the file's, so "plan" still counts as having
        // no suffix.
        QTest::newRow("dot in a folder's name") << "/a.b/plan" << QStringList {"svg"} << "svg"
                                                << "/a.b/plan.svg";
        // An empty path, as from a cancelled dialog, stays empty and gets no suffix.
        QTest::newRow("cancelled") << "" << QStringList {"svg"} << "svg"
                                   << "";
    }

    void fileChoiceRules()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, accepted);
        QFETCH(QString, suffix);
        QFETCH(QString, result);
        QCOMPARE(JLFileChoice::withSuffix(path, accepted, suffix), result);
    }

    void startFolders_data()
    {
        QTest::addColumn<bool>("last");
        QTest::addColumn<bool>("project");
        QTest::addColumn<bool>("documents");
        QTest::addColumn<QString>("expected");
        QTest::newRow("last used first") << true << true << true << "last";
        QTest::newRow("else the project's") << false << true << true << "project";
        QTest::newRow("else Documents") << false << false << true << "documents";
        QTest::newRow("else home") << false << false << false << "home";
    }

    void startFolders()
    {
        QFETCH(bool, last);
        QFETCH(bool, project);
        QFETCH(bool, documents);
        QFETCH(QString, expected);
        const QString root = m_files.filePath(QStringLiteral("folders"));
        // All four real folders are made, and the "-missing" names never are, so each flag picks
        // an existing or an absent folder.
        for (const char *name : {"last", "project", "documents", "home"})
            QVERIFY(QDir().mkpath(root + QLatin1Char('/') + QLatin1String(name)));
        auto folder = [&](const char *name, bool exists) {
            return root + QLatin1Char('/') + QLatin1String(name) + (exists ? QString() : QStringLiteral("-missing"));
        };
        // startFolder() takes the last folder, a project file path whose folder counts, Documents
        // and home. It is expected to return the first of these that exists, tried in that order.
        QCOMPARE(JLFileChoice::startFolder(folder("last", last), folder("project", project) + "/p.jlx",
                                           folder("documents", documents), root + QStringLiteral("/home")),
                 root + QLatin1Char('/') + expected);
    }

    // --- the patchbay list ---

    // Every entry shows its whole text as a tooltip; a click brings its
    // patchbay's drawing to the view's top.
    void patchbayListBringsIntoView()
    {
        auto window = newWindow();
        // A normal 800×500 window keeps the view smaller than the drawing, so the view can scroll
        // to a patchbay.
        window->setWindowState(Qt::WindowNoState);
        window->resize(800, 500);
        showAndWait(*window);
        window->openProjectFile(m_desk);
        auto *list = child<QListWidget>(*window, "listWidgetPatchbays");
        QCOMPARE(list->count(), 3);
        for (int row = 0; row < list->count(); ++row)
            QCOMPARE(list->item(row)->toolTip(), list->item(row)->text());
        QVERIFY(list->item(2)->toolTip().endsWith(QLatin1String("cuts off at its edge")));

        JLGraphicsView *view = window->view();
        QCOMPARE(view->verticalScrollBar()->value(), 0);
        const QRect rect = list->visualItemRect(list->item(1));
        // On the text, away from the check box.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(rect.right() - 5, rect.center().y()));
        QCOMPARE(list->item(1)->checkState(), Qt::Checked);
        const JLGraphicsItemPatchbay *item = window->items().at(1);
        // The second patchbay's top-left corner must land at the view's top edge, y 0.
        QCOMPARE(view->mapFromScene(item->sceneBoundingRect().topLeft()).y(), 0);

        // Enter on the first brings it back.
        list->setCurrentRow(0);
        // Return on the current row brings Inputs back to the top, as the click did for Outputs.
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(view->mapFromScene(window->items().at(0)->sceneBoundingRect().topLeft()).y(), 0);
    }
};

QTEST_MAIN(TestWindowMemory)
#include "tst_window_memory.moc"
