// The main window following its project's file while another program
// changes it: a file written in place or written anew and renamed over the
// old one is drawn with the checks, the zoom and the scroll position kept; a
// file caught half-written is tried again without a word; one that stays
// unreadable is reported once in the status line, and the last good drawing
// stays. File > Reload reads the file on demand.

#include "JLRenderTestSupport.h"

#include "DialogProjectPreview.h"
#include "DialogProjectPrint.h"
#include "JLCellGrid.h"
#include "JLGraphicsItemPatchbay.h"
#include "JLGraphicsView.h"
#include "JLPatchbay.h"
#include "JLPatchbayProperties.h"
#include "JLProjectFile.h"
#include "JLProjectFollower.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// Patchbays 1 to count, Bantam, two socket rows of one line and four 10 mm
// sockets; the first cell of each says word and the order number.
QByteArray projectFile(const QString &word, int count)
{
    QString patchbays;
    for (int number = 1; number <= count; ++number) {
        const QString grid = JLTest::escaped(
            QStringLiteral("<grid><cells><cell row=\"0\" col=\"0\">%1%2</cell></cells></grid>").arg(word).arg(number));
        patchbays += JLTest::patchbayElement(
            QStringLiteral("OrderNumber=\"%1\" PatchName=\"Bay %1\" PatchType=\"Bantam\" RowsCount=\"2\" "
                           "HolesPerRow=\"4\" RowSplitInto=\"1\"")
                .arg(number),
            JLTest::panelProperties(), grid);
    }
    const QByteArray key = JLTest::testConfiguration().projectKey();
    return JLProjectFile::encryptProjectData(JLTest::projectXml(QStringLiteral("3.0"), patchbays).toUtf8(), key, key);
}

// One patchbay per name, in order; its first cell says its name, and its
// rack, make and model are the same for all.
QByteArray namedProjectFile(const QStringList &names)
{
    QString patchbays;
    for (int i = 0; i < names.size(); ++i) {
        const QString grid = JLTest::escaped(
            QStringLiteral("<grid><cells><cell row=\"0\" col=\"0\">%1</cell></cells></grid>").arg(names.at(i)));
        patchbays += JLTest::patchbayElement(
            QStringLiteral("OrderNumber=\"%1\" PatchName=\"%2\" PatchType=\"Bantam\" RowsCount=\"2\" "
                           "HolesPerRow=\"4\" RowSplitInto=\"1\"")
                .arg(i + 1)
                .arg(names.at(i)),
            JLTest::panelProperties(), grid);
    }
    const QByteArray key = JLTest::testConfiguration().projectKey();
    return JLProjectFile::encryptProjectData(JLTest::projectXml(QStringLiteral("3.0"), patchbays).toUtf8(), key, key);
}

enum class Save { InPlace, ThenRename };

bool save(const QString &path, const QByteArray &bytes, Save how)
{
    if (how == Save::ThenRename) {
        QSaveFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The first cell of each drawn patchbay.
QStringList drawnLabels(const DialogProjectPreview &window)
{
    QStringList labels;
    for (const JLGraphicsItemPatchbay *item : window.items())
        labels << item->properties().labelGrid->cellAt(0, 0)->body.toString();
    return labels;
}

} // namespace

Q_DECLARE_METATYPE(Save)

class TestWindowFollow : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<JLApplicationContext> m_context;
    QString m_file;
    QStringList m_errors;
    char m_program[16] = "jackloom-viewer";
    char *m_argv[2] = {m_program, nullptr};

    std::unique_ptr<DialogProjectPreview> openWindow() { return openWindow(m_file); }

    std::unique_ptr<DialogProjectPreview> openWindow(const QString &path)
    {
        if (!save(path, projectFile(QStringLiteral("OLD"), 3), Save::InPlace))
            qWarning() << "fixture not written";
        auto window = std::make_unique<DialogProjectPreview>(m_context.get(), nullptr, 1, m_argv);
        window->setErrorReporter([this](QWidget *, const QString &title, const QString &text) {
            m_errors << title + QLatin1Char('|') + text;
        });
        window->setWindowState(Qt::WindowNoState);
        window->resize(700, 420);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning() << "window not exposed";
        window->openProjectFile(path);
        return window;
    }

    static const QStringList &oldLabels()
    {
        static const QStringList labels = {QStringLiteral("OLD1"), QStringLiteral("OLD2"), QStringLiteral("OLD3")};
        return labels;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        JLTest::isolateUserFolders(m_dir);
        m_context = JLTest::makeContext();
        m_file = m_dir.filePath(QStringLiteral("followed.jlx"));
    }

    void init() { m_errors.clear(); }

    void replacedFileIsDrawn_data()
    {
        QTest::addColumn<Save>("how");
        QTest::newRow("written in place") << Save::InPlace;
        QTest::newRow("written anew and renamed over it") << Save::ThenRename;
    }

    void replacedFileIsDrawn()
    {
        QFETCH(Save, how);
        auto window = openWindow();
        QCOMPARE(drawnLabels(*window), oldLabels());
        // Patchbay 2 unchecked, the width fitted, scrolled down a little.
        auto *list = window->findChild<QListWidget *>(QStringLiteral("listWidgetPatchbays"));
        list->item(1)->setCheckState(Qt::Unchecked);
        window->findChild<QRadioButton *>(QStringLiteral("radioButtonZoomFitWidth"))->click();
        QScrollBar *scroll = window->view()->verticalScrollBar();
        // Fit Width stays in force: once the scroll bar it needs has taken
        // its room, the width is fitted again.
        QTRY_VERIFY(scroll->isVisible());
        QCoreApplication::processEvents();
        QVERIFY(scroll->maximum() > 60);
        scroll->setValue(60);
        QSignalSpy reports(window.get(), &DialogProjectPreview::statusShown);

        // The new file has another text and a fourth patchbay.
        QVERIFY(save(m_file, projectFile(QStringLiteral("NEW"), 4), how));
        QTRY_COMPARE_WITH_TIMEOUT(drawnLabels(*window).value(0), QStringLiteral("NEW1"), 10000);

        QCOMPARE(drawnLabels(*window),
                 (QStringList {QStringLiteral("NEW1"), QStringLiteral("NEW3"), QStringLiteral("NEW4")}));
        QCOMPARE(list->count(), 4);
        QCOMPARE(list->item(1)->checkState(), Qt::Unchecked);
        QCOMPARE(list->item(3)->checkState(), Qt::Checked);
        // Still fitted to the width, as the new drawing is fitted.
        QVERIFY(window->findChild<QRadioButton *>(QStringLiteral("radioButtonZoomFitWidth"))->isChecked());
        const QTransform zoom = window->view()->transform();
        QVERIFY(zoom.m11() > 1.5);
        QCOMPARE(scroll->value(), 60);
        window->view()->zoomFitWidth();
        QCOMPARE(window->view()->transform(), zoom);
        QVERIFY(window->statusText().isEmpty());
        QCOMPARE(reports.count(), 0);
        QVERIFY(m_errors.isEmpty());

        // And it goes on following the file.
        QVERIFY(save(m_file, projectFile(QStringLiteral("AGAIN"), 4), how));
        QTRY_COMPARE_WITH_TIMEOUT(drawnLabels(*window).value(0), QStringLiteral("AGAIN1"), 10000);
    }

    // The project's folder renamed away and a new one put in its place, as
    // a restored backup, an unzip or a sync tool does: the watches stayed
    // with the old folder, yet the file in the new one is drawn, and then
    // followed as before. A folder renamed away with nothing in its place
    // is reported in the status line, never left silently stale.
    void folderRenamedAndReplaced()
    {
        const QString folder = m_dir.filePath(QStringLiteral("site"));
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/project.jlx");
        auto window = openWindow(file);
        QCOMPARE(drawnLabels(*window), oldLabels());

        QVERIFY(QDir().rename(folder, folder + QStringLiteral("-old")));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(save(file, projectFile(QStringLiteral("NEW"), 2), Save::InPlace));
        QTRY_COMPARE_WITH_TIMEOUT(drawnLabels(*window), (QStringList {QStringLiteral("NEW1"), QStringLiteral("NEW2")}),
                                  10000);
        QVERIFY(save(file, projectFile(QStringLiteral("AGAIN"), 2), Save::ThenRename));
        QTRY_COMPARE_WITH_TIMEOUT(drawnLabels(*window).value(0), QStringLiteral("AGAIN1"), 10000);
        QVERIFY(window->statusText().isEmpty());

        QVERIFY(QDir().rename(folder, folder + QStringLiteral("-gone")));
        QTRY_VERIFY_WITH_TIMEOUT(!window->statusText().isEmpty(), 20000);
        QCOMPARE(drawnLabels(*window).value(0), QStringLiteral("AGAIN1"));
        QVERIFY(m_errors.isEmpty());
    }

    // A save caught half-way: the first read fails, and the file written
    // whole soon after is drawn without any report.
    void halfWrittenThenWhole()
    {
        auto window = openWindow();
        QSignalSpy reports(window.get(), &DialogProjectPreview::statusShown);
        const QByteArray whole = projectFile(QStringLiteral("NEW"), 3);
        QVERIFY(save(m_file, whole.left(whole.size() / 2), Save::InPlace));
        // Long enough for the half file to be read and found wanting, well
        // within the time it is tried again.
        QTest::qWait(JLProjectFollower::kSettleMs + 2 * JLProjectFollower::kRetryMs);
        QCOMPARE(drawnLabels(*window), oldLabels());
        QVERIFY(save(m_file, whole, Save::InPlace));
        QTRY_COMPARE_WITH_TIMEOUT(drawnLabels(*window).value(0), QStringLiteral("NEW1"), 10000);
        QCOMPARE(reports.count(), 0);
        QVERIFY(window->statusText().isEmpty());
        QVERIFY(m_errors.isEmpty());
    }

    // A file that stays broken is reported once, in the status line and in
    // no message box; the drawing stays as it was. A good file clears it.
    void brokenFileReportedOnce()
    {
        auto window = openWindow();
        QSignalSpy reports(window.get(), &DialogProjectPreview::statusShown);
        const QByteArray whole = projectFile(QStringLiteral("NEW"), 3);
        QVERIFY(save(m_file, whole.left(whole.size() / 2), Save::InPlace));
        QTRY_COMPARE_WITH_TIMEOUT(reports.count(), 1, 20000);
        QVERIFY(window->findChild<QLabel *>(QStringLiteral("labelStatus"))->isVisible());
        QVERIFY(window->statusText().contains(QStringLiteral("could not be read again")));
        QCOMPARE(drawnLabels(*window), oldLabels());

        // Broken once more: no second report.
        QVERIFY(save(m_file, whole.left(whole.size() / 3), Save::InPlace));
        QTest::qWait(JLProjectFollower::kSettleMs + 3 * JLProjectFollower::kRetryMs);
        QCOMPARE(reports.count(), 1);
        QVERIFY(m_errors.isEmpty());
        QCOMPARE(drawnLabels(*window), oldLabels());

        QVERIFY(save(m_file, whole, Save::InPlace));
        QTRY_COMPARE_WITH_TIMEOUT(drawnLabels(*window).value(0), QStringLiteral("NEW1"), 10000);
        QVERIFY(window->statusText().isEmpty());
        QVERIFY(!window->findChild<QLabel *>(QStringLiteral("labelStatus"))->isVisible());

        // A new spell of failures gets its own time to recover: a save
        // caught half-way soon after is no report, however long ago the
        // last spell began.
        const QByteArray again = projectFile(QStringLiteral("AGAIN"), 3);
        QVERIFY(save(m_file, again.left(again.size() / 2), Save::InPlace));
        QTest::qWait(JLProjectFollower::kSettleMs + 2 * JLProjectFollower::kRetryMs);
        QVERIFY(save(m_file, again, Save::InPlace));
        QTRY_COMPARE_WITH_TIMEOUT(drawnLabels(*window).value(0), QStringLiteral("AGAIN1"), 10000);
        QCOMPARE(reports.count(), 1);
        QVERIFY(window->statusText().isEmpty());

        // And a file that stays broken after the good read is reported again.
        QVERIFY(save(m_file, again.left(again.size() / 3), Save::InPlace));
        QTRY_COMPARE_WITH_TIMEOUT(reports.count(), 2, 20000);
        QVERIFY(window->statusText().contains(QStringLiteral("could not be read again")));
        QCOMPARE(drawnLabels(*window).value(0), QStringLiteral("AGAIN1"));
        QVERIFY(m_errors.isEmpty());
    }

    // A read that was under way when the file changed again may hold the
    // old file or a half-written one: it is dropped, never handed on, and
    // only the file as it is now is drawn.
    void readOvertakenByAChangeIsDropped()
    {
        // Large enough that reading it takes a while after the file is open.
        QVERIFY(save(m_file, projectFile(QStringLiteral("OLD"), 200), Save::InPlace));
        QStringList delivered;
        JLProjectFollower follower(
            m_context.get(),
            [&delivered](std::unique_ptr<JLJackloomProject> project) {
                delivered << project->patchbays().value(0)->properties()->labelGrid->cellAt(0, 0)->body.toString();
            },
            [this](const QString &error) { m_errors << error; });
        follower.follow(m_file);
        follower.reloadNow();
        // Changed while the first read goes on, and read once more.
        QVERIFY(save(m_file, projectFile(QStringLiteral("NEW"), 3), Save::ThenRename));
        follower.reloadNow();
        QTRY_VERIFY_WITH_TIMEOUT(!delivered.isEmpty() && !follower.isBusy(), 20000);
        // The change the folder reports may bring one more read of it.
        QTest::qWait(JLProjectFollower::kSettleMs + 100);
        QTRY_VERIFY_WITH_TIMEOUT(!follower.isBusy(), 20000);
        for (const QString &label : std::as_const(delivered))
            QCOMPARE(label, QStringLiteral("NEW1"));
        QVERIFY(m_errors.isEmpty());
    }

    // While the print dialog is open the drawing stays; the file read in the
    // meantime is drawn once the dialog is closed.
    void reloadWaitsForTheDialog()
    {
        auto window = openWindow();
        bool waited = false;
        QStringList drawnMeanwhile;
        window->setPrintDialogRunner([&](DialogProjectPrint &dialog) {
            dialog.setWindowModality(Qt::ApplicationModal);
            dialog.show();
            save(m_file, projectFile(QStringLiteral("NEW"), 3), Save::InPlace);
            // Read, and held back.
            QTest::qWait(JLProjectFollower::kSettleMs);
            waited = QTest::qWaitFor([&] { return !window->follower()->isBusy(); }, 10000);
            QTest::qWait(500);
            drawnMeanwhile = drawnLabels(*window);
            dialog.reject();
            return int(QDialog::Rejected);
        });
        QAction *print = nullptr;
        for (QAction *action : window->findChildren<QAction *>()) {
            if (action->text() == QStringLiteral("&Print..."))
                print = action;
        }
        QVERIFY(print);
        print->trigger();
        QVERIFY(waited);
        QCOMPARE(drawnMeanwhile, oldLabels());
        QCOMPARE(drawnLabels(*window).value(0), QStringLiteral("NEW1"));
        QVERIFY(m_errors.isEmpty());
    }

    // File > Reload (F5) reads the file again when asked; a file it cannot
    // read is reported at once.
    void reloadOnDemand()
    {
        auto window = openWindow();
        QAction *reload = nullptr;
        for (QAction *action : window->findChildren<QAction *>()) {
            if (action->text() == QStringLiteral("&Reload"))
                reload = action;
        }
        QVERIFY(reload);
        QCOMPARE(reload->shortcut(), QKeySequence(Qt::Key_F5));
        QVERIFY(reload->isEnabled());

        // Not watched: only the reload can bring the new text.
        window->follower()->follow(QString());
        QVERIFY(save(m_file, projectFile(QStringLiteral("NEW"), 3), Save::ThenRename));
        window->follower()->follow(m_file);
        QCOMPARE(drawnLabels(*window), oldLabels());
        reload->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(drawnLabels(*window).value(0), QStringLiteral("NEW1"), 10000);

        QSignalSpy reports(window.get(), &DialogProjectPreview::statusShown);
        window->follower()->follow(QString());
        QVERIFY(QFile::remove(m_file));
        window->follower()->follow(m_file);
        reload->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(reports.count(), 1, 10000);
        QCOMPARE(drawnLabels(*window).value(0), QStringLiteral("NEW1"));
        QVERIFY(m_errors.isEmpty());
    }

    // A reload keeps unchecked the patchbays the user unchecked, found by
    // name, rack, make and model wherever the editor moved them; among
    // identical ones by their place among them. Unchecked entries are given
    // as list rows, before and after.
    void reloadKeepsUncheckedByIdentity_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QList<int>>("unchecked");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("one inserted before an unchecked one")
            << QStringList {"Mics", "Lines", "Outs"} << QList<int> {1} << QStringList {"New", "Mics", "Lines", "Outs"}
            << QList<int> {2};
        QTest::newRow("one removed before an unchecked one") << QStringList {"Mics", "Lines", "Outs"} << QList<int> {2}
                                                             << QStringList {"Lines", "Outs"} << QList<int> {1};
        QTest::newRow("moved to the end") << QStringList {"Mics", "Lines", "Outs"} << QList<int> {0}
                                          << QStringList {"Lines", "Outs", "Mics"} << QList<int> {2};
        QTest::newRow("identical ones by their place among them")
            << QStringList {"Twin", "Twin", "Outs"} << QList<int> {1} << QStringList {"New", "Twin", "Twin", "Outs"}
            << QList<int> {2};
        QTest::newRow("renamed counts as new")
            << QStringList {"Mics", "Lines"} << QList<int> {1} << QStringList {"Mics", "Line inputs"} << QList<int> {};
    }

    void reloadKeepsUncheckedByIdentity()
    {
        QFETCH(QStringList, before);
        QFETCH(QList<int>, unchecked);
        QFETCH(QStringList, after);
        QFETCH(QList<int>, expected);
        QVERIFY(save(m_file, namedProjectFile(before), Save::InPlace));
        auto window = std::make_unique<DialogProjectPreview>(m_context.get(), nullptr, 1, m_argv);
        window->setErrorReporter([this](QWidget *, const QString &title, const QString &text) {
            m_errors << title + QLatin1Char('|') + text;
        });
        window->openProjectFile(m_file);
        auto *list = window->findChild<QListWidget *>(QStringLiteral("listWidgetPatchbays"));
        QCOMPARE(list->count(), before.size());
        for (int row : unchecked)
            list->item(row)->setCheckState(Qt::Unchecked);

        QVERIFY(save(m_file, namedProjectFile(after), Save::ThenRename));
        window->actionReload_clicked();
        const auto listed = [list] {
            QStringList texts;
            for (int row = 0; row < list->count(); ++row)
                texts << list->item(row)->text();
            return texts;
        };
        QStringList expectedTexts;
        for (int row = 0; row < after.size(); ++row)
            expectedTexts << QStringLiteral("%1 - %2").arg(row + 1).arg(after.at(row));
        QTRY_COMPARE_WITH_TIMEOUT(listed(), expectedTexts, 10000);
        QList<int> uncheckedAfter;
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->checkState() != Qt::Checked)
                uncheckedAfter << row;
        }
        QCOMPARE(uncheckedAfter, expected);
        QStringList drawn;
        for (int row = 0; row < after.size(); ++row) {
            if (!expected.contains(row))
                drawn << after.at(row);
        }
        QCOMPARE(drawnLabels(*window), drawn);
        QVERIFY(m_errors.isEmpty());
    }
};

QTEST_MAIN(TestWindowFollow)
#include "tst_window_follow.moc"
