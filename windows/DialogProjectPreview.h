#pragma once

#include "JLDrawOptions.h"
#include "JLFileChoice.h"
#include "JLGraphicsView.h"
#include "JLJackloomProject.h"
#include "JLMainWindowForm.h"
#include "JLPrintSettings.h"
#include "JLPrompts.h"
#include "JLUpdateReaction.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QTimer>

#include <functional>

class DialogProjectPrint;
class JLApplicationContext;
class JLFindController;
class JLProgress;
class JLProjectFollower;
class JLProjectLoader;
class JLGraphicsItemPatchbay;
class JLJackloomUpdatesController;
class JLViewerSettings;
class QAction;
class QCheckBox;
class QDialogButtonBox;
class QGraphicsScene;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenuBar;
class QRadioButton;
class QToolButton;
class QVBoxLayout;

// The program's main window: the patchbay list with a check box per
// patchbay, the display options, the exports, the zoom choice, and below
// them every checked patchbay drawn true to scale. Holds at most one open
// project; a replaced project is deleted once the current event is done.
class DialogProjectPreview : public QDialog
{
    Q_OBJECT

public:
    // Starts a downloaded installer that passed the authenticity check.
    // Tests replace it.
    using InstallerStarter = JLUpdateReaction::InstallerStarter;
    // Runs the print dialog, which is set up on the window's options, and
    // returns its result. Tests replace it to drive the dialog; the window
    // runs it modally.
    using PrintDialogRunner = std::function<int(DialogProjectPrint &dialog)>;

    DialogProjectPreview(JLApplicationContext *context, JLJackloomProject *project, int argc, char **argv,
                         QWidget *parent = nullptr);
    ~DialogProjectPreview() override;

    // Reads, decrypts and opens a project file. A file that cannot be
    // opened is reported, with its likely cause, and leaves the project
    // shown before in place.
    void openProjectFile(const QString &path);
    // Whether the project named on the command line is still being read,
    // on a worker thread, while the window is shown.
    bool isOpening() const;
    void rebuildScene();

    JLJackloomProject *project() const { return m_project; }
    QGraphicsScene *scene() const { return m_scene; }
    JLGraphicsView *view() const { return m_view; }
    const QList<JLGraphicsItemPatchbay *> &items() const { return m_items; }
    const JLDrawOptions &options() const { return m_options; }
    // The resolution the scene's items were built for.
    double sceneDotsPerInch() const { return m_sceneDotsPerInch; }

    // The prompts the window shows: a file to open or save as, errors, and
    // the update check's question and notices. Tests replace them; the
    // window uses the standard file dialogs and its own message boxes.
    void setFileChooser(JLPrompts::FileChooser chooser) { m_chooseFile = std::move(chooser); }
    void setErrorReporter(JLPrompts::Reporter reporter) { m_reportError = std::move(reporter); }
    void setQuestionAsker(JLPrompts::Asker asker) { m_updateReaction.askQuestion = std::move(asker); }
    void setInformationReporter(JLPrompts::Reporter reporter)
    {
        m_updateReaction.reportInformation = std::move(reporter);
    }
    void setInstallerStarter(InstallerStarter starter) { m_updateReaction.startInstaller = std::move(starter); }
    void setPrintDialogRunner(PrintDialogRunner runner) { m_runPrintDialog = std::move(runner); }
    // The update check; none when no version document address is configured.
    JLJackloomUpdatesController *updatesController() const { return m_updatesController; }
    // The search of Edit > Find.
    JLFindController *findController() const { return m_find; }
    // What follows the open project's file.
    JLProjectFollower *follower() const { return m_follower; }
    // The status line's text: empty unless a followed file stays unreadable.
    QString statusText() const;

signals:
    // The status line shows text.
    void statusShown(const QString &text);

public slots:
    void actionOpen_clicked();
    // File > Reload: reads the open project's file again.
    void actionReload_clicked();
    void actionPrint_clicked();
    void actionAbout_clicked();
    // Help > Check for Updates: asks the server now and always reports how
    // the check ended.
    void actionCheckForUpdates_clicked();
    // Help > Check for updates at start-up, kept in the viewer's settings.
    void setCheckUpdatesAtStart(bool check);
    void handleUpdatesAvailable(bool isUpdateAvailable, const JLJackloomServer::JackloomCurrentVersion &currentVersion,
                                const QString &message);
    void on_checkBoxShowSockets_clicked();
    void on_checkBoxShowSocketsLabels_clicked();
    void on_checkBoxShowNormalling_clicked();
    void on_checkBoxShowNotes_clicked();
    void on_listWidgetPatchbays_itemChanged(QListWidgetItem *item);
    void on_toolButtonExportImage_clicked();
    void on_toolButtonExportPDF_clicked();
    void on_toolButtonExportSVG_clicked();
    void on_radioButtonZoomActualSize_toggled(bool checked);
    void on_radioButtonZoomFitAll_toggled(bool checked);
    void on_radioButtonZoomFitWidth_toggled(bool checked);
    void on_toolButtonExportExcel_clicked();
    void on_checkBoxShowBorders_clicked();
    void on_checkBoxShowEmptyFrame_clicked();
    void on_checkBoxShowTitles_clicked();

protected:
    bool event(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Tells the user when a project is open but no patchbay is checked.
    bool hasSomethingToExport();
    // Runs an export with a busy cursor and, once it takes a while, a
    // progress dialog with Cancel (JLWorkProgress). False only when the
    // job failed; a cancelled job is no failure to report.
    bool runWithProgress(const QString &label, const std::function<bool(JLProgress *)> &job);
    void connectMenuBar();
    void syncCheckBoxes();
    static bool sameDisplay(const JLDrawOptions &a, const JLDrawOptions &b);
    static QString withLikelyCause(const QString &error);
    void fillPatchbayList();
    void applyZoom();
    void showZoomMode(JLGraphicsView::ZoomMode mode);
    // Scrolls the drawing to the patchbay of a list entry, when it is drawn.
    void scrollToPatchbay(QListWidgetItem *entry);
    void updateActions();
    void clearScene();
    QList<class JLPatchbay *> checkedPatchbays() const;
    // Asks for a file of the purpose, starting in the folder last used for it
    // (else the project's, Documents, home) with a proposed name; a name
    // chosen without a suffix of the purpose gets its default one.
    QString chooseFile(JLFileChoice::Purpose purpose, const QString &caption, const QString &filter);
    // Writes what the window remembers into the viewer's settings file.
    void saveMemory();
    // File > Open Recent: the viewer's own list, then the editor's.
    void fillRecentMenu();
    void reportError(const QString &text);
    // Checks (or unchecks) the patchbay of the given project index in the
    // list, which draws it (or takes it from the drawing).
    void showPatchbay(int projectIndex, bool shown = true);
    // Takes a project read again from its file, once no modal dialog is
    // open.
    void receiveReloadedProject(std::unique_ptr<JLJackloomProject> project);
    void applyReloadedProject();
    void showStatus(const QString &text);
    // Shows a project read from path, or reports why it could not be.
    void showOpened(const QString &path, std::unique_ptr<JLJackloomProject> project, const QString &error,
                    bool unreadable);

    JLApplicationContext *m_context;
    QPointer<JLJackloomProject> m_project;
    JLGraphicsView *m_view = nullptr;
    QGraphicsScene *m_scene = nullptr;
    QList<JLGraphicsItemPatchbay *> m_items;
    JLDrawOptions m_options;
    // The print dialog's mode, orientation and Diagonally, kept for its
    // next run.
    JLPrintSettings::Choices m_printChoices;
    double m_sceneDotsPerInch = 96.0;

    JLMainWindowForm m_ui;
    // The viewer's own settings, where the window remembers the user's
    // choices; none for a window that remembers nothing.
    std::unique_ptr<JLViewerSettings> m_memory;

    JLPrompts::FileChooser m_chooseFile;
    JLPrompts::Reporter m_reportError;
    PrintDialogRunner m_runPrintDialog;
    JLJackloomUpdatesController *m_updatesController = nullptr;
    JLUpdateReaction m_updateReaction;
    // The user asked for the check under way (or for the one already running
    // when asked): its answer is always reported.
    bool m_updateCheckRequested = false;
    JLFindController *m_find = nullptr;
    JLProjectFollower *m_follower = nullptr;
    JLProjectLoader *m_loader = nullptr;
    // A project read again while a modal dialog was open, and the timer
    // that looks for the dialog to close.
    std::unique_ptr<JLJackloomProject> m_reloaded;
    QTimer m_modalWait;
};
