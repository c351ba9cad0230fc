#include "DialogProjectPreview.h"

#include "DialogAbout.h"
#include "DialogProjectPrint.h"
#include "JLApplicationContext.h"
#include "JLBusyCursor.h"
#include "JLExcelExporter.h"
#include "JLFileChoice.h"
#include "JLFindController.h"
#include "JLGraphicsItemPatchbay.h"
#include "JLGraphicsView.h"
#include "JLJackloomProject.h"
#include "JLJackloomUpdatesController.h"
#include "JLOwnFiles.h"
#include "JLPatchbay.h"
#include "JLPatchbayList.h"
#include "JLPrintJob.h"
#include "JLProjectFollower.h"
#include "JLProjectLoader.h"
#include "JLSceneComposer.h"
#include "JLSceneExporter.h"
#include "JLUserFolders.h"
#include "JLViewerMemory.h"
#include "JLViewerSettings.h"
#include "JLWorkProgress.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// How often the window looks whether the modal dialog that holds back a
// reload has closed.
constexpr int kModalPollMs = 200;

} // namespace

DialogProjectPreview::DialogProjectPreview(JLApplicationContext *context, JLJackloomProject *project, int argc,
                                           char **argv, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_project(project)
    , m_options(JLDrawOptions::mainWindowDefaults())
{
    m_view = new JLGraphicsView(this);
    m_view->setObjectName(QStringLiteral("graphicsView"));
    m_scene = new QGraphicsScene(this);
    // The standard dialog, adding the filter's first suffix to a name typed
    // without one before it asks about replacing a file.
    m_chooseFile = [](QWidget *parent, const QString &caption, const QString &folder, const QString &filter,
                      bool forSaving) {
        const qsizetype star = filter.indexOf(QLatin1String("*."));
        QString suffix;
        if (forSaving && star >= 0) {
            for (qsizetype i = star + 2; i < filter.size() && filter.at(i).isLetterOrNumber(); ++i)
                suffix += filter.at(i);
        }
        return JLPrompts::fileDialog(suffix)(parent, caption, folder, filter, forSaving);
    };
    m_reportError = JLPrompts::errorBox();
    m_runPrintDialog = [](DialogProjectPrint &dialog) { return dialog.exec(); };

    m_ui.setupUi(this);
    m_find = new JLFindController(
        m_ui.widgetFindRow, m_ui.lineEditFind, m_ui.labelFindCount, m_view, [this](int index) { showPatchbay(index); },
        this);
    m_find->setPatchbayHider([this](int index) { showPatchbay(index, false); });
    m_follower = new JLProjectFollower(
        context, [this](std::unique_ptr<JLJackloomProject> reloaded) { receiveReloadedProject(std::move(reloaded)); },
        [this](const QString &error) {
            showStatus(tr("The project file could not be read again; the drawing shows it as it was last read. %1")
                           .arg(error));
        },
        this);
    m_loader = new JLProjectLoader(
        context,
        [this](JLProjectLoader::Outcome outcome) {
            showOpened(outcome.path, std::move(outcome.project), outcome.error, outcome.unreadable);
        },
        this);
    m_modalWait.setInterval(kModalPollMs);
    connect(&m_modalWait, &QTimer::timeout, this, &DialogProjectPreview::applyReloadedProject);

    const Qt::WindowFlags buttons = Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowFullscreenButtonHint;
    setWindowFlags((parent ? Qt::Dialog : Qt::Window) | buttons);
    setWindowState(windowState() | Qt::WindowMaximized);

    if (!parent) {
        setWindowTitle(context->windowTitle());
        setAcceptDrops(true);
        m_view->setAcceptDrops(false);
        // Its toolbar row goes with it.
        m_ui.buttonBox->hide();
        m_ui.buttonBox->parentWidget()->hide();
        m_ui.setupMenuBar(this, context->windowTitle());
        connectMenuBar();
        layout()->setMenuBar(m_ui.menuBar);
    }

    m_view->setScene(m_scene);
    connect(m_view, &JLGraphicsView::zoomModeChanged, this, &DialogProjectPreview::showZoomMode);
    // A click, or Enter, on a patchbay brings its drawing into view; the
    // check box beside it still draws or hides it.
    connect(m_ui.listWidgetPatchbays, &QListWidget::itemClicked, this, &DialogProjectPreview::scrollToPatchbay);
    connect(m_ui.listWidgetPatchbays, &QListWidget::itemActivated, this, &DialogProjectPreview::scrollToPatchbay);
    m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_view->setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));
    m_view->setAttribute(Qt::WA_AcceptTouchEvents, false);
    m_view->viewport()->setAttribute(Qt::WA_AcceptTouchEvents, false);
    m_ui.verticalLayoutPreview->addWidget(m_view);

    QMetaObject::connectSlotsByName(this);

    if (!context->viewerSettingsPath().isEmpty()) {
        m_memory = std::make_unique<JLViewerSettings>(context->viewerSettingsPath());
        // A file that cannot be read leaves every choice at its default.
        m_memory->load();
        JLViewerMemory::readOptions(*m_memory, &m_options);
        const QByteArray geometry = m_memory->bytes(QStringLiteral("window/geometry"));
        // What cannot be restored (another screen, a damaged value) keeps
        // the window maximized.
        if (!geometry.isEmpty())
            restoreGeometry(geometry);
    }
    fillRecentMenu();

    syncCheckBoxes();
    fillPatchbayList();
    rebuildScene();
    updateActions();
    applyZoom();
    if (m_memory) {
        const JLViewerMemory::Zoom zoom = JLViewerMemory::readZoom(*m_memory);
        switch (zoom.mode) {
        case JLGraphicsView::ZoomMode::ActualSize: m_view->zoomActualSize(); break;
        case JLGraphicsView::ZoomMode::FitWidth: m_view->zoomFitWidth(); break;
        case JLGraphicsView::ZoomMode::FitAll: m_view->zoomFitAll(); break;
        case JLGraphicsView::ZoomMode::Free: m_view->setFreeZoom(zoom.level); break;
        }
    }

    // Ask the maker's web service for a newer version, in the background,
    // unless the user switched that off (a studio offline by policy would
    // otherwise be told at every start). Without a configured address there
    // is no one to ask.
    const bool checkAtStart = !m_memory || JLViewerMemory::checkUpdatesAtStart(*m_memory);
    if (m_ui.actionCheckUpdatesAtStart) {
        // Showing the choice read is no choice of the user's to write back.
        const QSignalBlocker quiet(m_ui.actionCheckUpdatesAtStart);
        m_ui.actionCheckUpdatesAtStart->setChecked(checkAtStart);
    }
    if (!context->versionDocumentUrl().isEmpty()) {
        m_updatesController = new JLJackloomUpdatesController(context, this);
        connect(m_updatesController, &JLJackloomUpdatesController::resultReady, this,
                &DialogProjectPreview::handleUpdatesAvailable);
        if (checkAtStart)
            emit m_updatesController->checkForUpdates();
    }

    // "--" ends the options: a project named like one follows it. It is
    // opened once the event loop runs, after the window has been shown, so
    // that a message about it sits on top of the window rather than
    // appearing alone before it.
    int first = 1;
    if (argc > first && argv && qstrcmp(argv[first], "--") == 0)
        ++first;
    // Read on a worker thread: the window is drawn and answers meanwhile,
    // however long a large file takes.
    if (argc > first && argv && QFileInfo(QString::fromLocal8Bit(argv[first])).isFile()) {
        // The window answers meanwhile; its cursor says that a file is
        // still being read.
        setCursor(Qt::BusyCursor);
        m_loader->load(QString::fromLocal8Bit(argv[first]));
    }
}

DialogProjectPreview::~DialogProjectPreview()
{
    saveMemory();
    clearScene();
}

void DialogProjectPreview::saveMemory()
{
    if (!m_memory)
        return;
    m_memory->setBytes(QStringLiteral("window/geometry"), saveGeometry());
    JLViewerMemory::writeOptions(m_memory.get(), m_options);
    JLViewerMemory::writeZoom(m_memory.get(), {m_view->zoomMode(), m_view->zoom()});
    // A settings file that cannot be written costs the user only the
    // remembered choices; the window does not interrupt work to say so.
    QString error;
    m_memory->save(&error);
}

void DialogProjectPreview::fillRecentMenu()
{
    QMenu *menu = m_ui.menuOpenRecent;
    if (!menu)
        return;
    menu->clear();
    QStringList own = m_memory ? JLViewerMemory::recentProjects(*m_memory) : QStringList();
    for (const QString &path : std::as_const(own)) {
        QAction *action = menu->addAction(QDir::toNativeSeparators(path));
        action->setData(path);
        // A project moved or deleted since stays listed, greyed, so that
        // the user sees what became of it.
        action->setEnabled(QFileInfo(path).isFile());
        connect(action, &QAction::triggered, this, [this, path] { openProjectFile(path); });
    }
    // The editor's list, newest first, without the projects already listed.
    QStringList editors = m_context->preferences().recentFiles;
    std::reverse(editors.begin(), editors.end());
    bool separated = false;
    for (const QString &path : std::as_const(editors)) {
        const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
        if (own.contains(file))
            continue;
        if (!separated && !menu->isEmpty()) {
            menu->addSeparator();
            separated = true;
        }
        own.append(file);
        QAction *action = menu->addAction(QDir::toNativeSeparators(file));
        action->setData(file);
        action->setEnabled(QFileInfo(file).isFile());
        connect(action, &QAction::triggered, this, [this, file] { openProjectFile(file); });
    }
    menu->setEnabled(!menu->isEmpty());
}

void DialogProjectPreview::connectMenuBar()
{
    connect(m_ui.actionOpen, &QAction::triggered, this, &DialogProjectPreview::actionOpen_clicked);
    connect(m_ui.actionReload, &QAction::triggered, this, &DialogProjectPreview::actionReload_clicked);
    connect(m_ui.actionZoomIn, &QAction::triggered, m_view, &JLGraphicsView::zoomIn);
    connect(m_ui.actionZoomOut, &QAction::triggered, m_view, &JLGraphicsView::zoomOut);
    connect(m_ui.actionActualSize, &QAction::triggered, m_view, &JLGraphicsView::zoomActualSize);
    connect(m_ui.actionFitWidth, &QAction::triggered, m_view, &JLGraphicsView::zoomFitWidth);
    connect(m_ui.actionFitAll, &QAction::triggered, m_view, &JLGraphicsView::zoomFitAll);
    connect(m_ui.actionExportImage, &QAction::triggered, this, &DialogProjectPreview::on_toolButtonExportImage_clicked);
    connect(m_ui.actionExportExcel, &QAction::triggered, this, &DialogProjectPreview::on_toolButtonExportExcel_clicked);
    connect(m_ui.actionExportPdf, &QAction::triggered, this, &DialogProjectPreview::on_toolButtonExportPDF_clicked);
    connect(m_ui.actionExportSvg, &QAction::triggered, this, &DialogProjectPreview::on_toolButtonExportSVG_clicked);
    connect(m_ui.actionPrint, &QAction::triggered, this, &DialogProjectPreview::actionPrint_clicked);
    connect(m_ui.actionQuit, &QAction::triggered, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    connect(m_ui.actionAbout, &QAction::triggered, this, &DialogProjectPreview::actionAbout_clicked);
    connect(m_ui.actionCheckForUpdates, &QAction::triggered, this,
            &DialogProjectPreview::actionCheckForUpdates_clicked);
    connect(m_ui.actionCheckUpdatesAtStart, &QAction::toggled, this, &DialogProjectPreview::setCheckUpdatesAtStart);
    connect(m_ui.actionFind, &QAction::triggered, m_find, &JLFindController::open);
    connect(m_ui.actionFindNext, &QAction::triggered, m_find, &JLFindController::findNext);
    connect(m_ui.actionFindPrevious, &QAction::triggered, m_find, &JLFindController::findPrevious);
}

void DialogProjectPreview::updateActions()
{
    const bool open = !m_project.isNull();
    for (QAction *action : {m_ui.actionReload, m_ui.actionExportImage, m_ui.actionExportExcel, m_ui.actionExportPdf,
                            m_ui.actionExportSvg, m_ui.actionPrint}) {
        if (action)
            action->setEnabled(open);
    }
    // Without a project there is nothing to export: the entries wait for one.
    for (QToolButton *button : m_ui.widgetToolbar->findChildren<QToolButton *>()) {
        if (button->objectName().startsWith(QLatin1String("toolButtonExport")))
            button->setEnabled(open);
    }
}

void DialogProjectPreview::syncCheckBoxes()
{
    m_ui.checkBoxShowTitles->setChecked(m_options.showTitles);
    m_ui.checkBoxShowSockets->setChecked(m_options.showSockets);
    m_ui.checkBoxShowSocketsLabels->setChecked(m_options.showSocketLabels);
    m_ui.checkBoxShowSocketsLabels->setEnabled(m_options.showSockets);
    m_ui.checkBoxShowNormalling->setChecked(m_options.showNormalling);
    m_ui.checkBoxShowNotes->setChecked(m_options.showNotes);
    m_ui.checkBoxShowBorders->setChecked(m_options.showBorders);
    m_ui.checkBoxShowEmptyFrame->setChecked(m_options.showEmptyFrame);
}

bool DialogProjectPreview::sameDisplay(const JLDrawOptions &a, const JLDrawOptions &b)
{
    return a.showTitles == b.showTitles && a.showSockets == b.showSockets && a.showSocketLabels == b.showSocketLabels
        && a.showNormalling == b.showNormalling && a.showNotes == b.showNotes && a.showBorders == b.showBorders
        && a.showEmptyFrame == b.showEmptyFrame && a.showMainGuides == b.showMainGuides
        && a.showSocketGuides == b.showSocketGuides && a.noGaps == b.noGaps && a.row == b.row;
}

void DialogProjectPreview::fillPatchbayList()
{
    JLPatchbayList::fill(m_ui.listWidgetPatchbays, m_project);
}

QList<JLPatchbay *> DialogProjectPreview::checkedPatchbays() const
{
    QList<JLPatchbay *> checked;
    if (!m_project)
        return checked;
    const QList<JLPatchbay *> patchbays = m_project->patchbays();
    for (int row = 0; row < m_ui.listWidgetPatchbays->count(); ++row) {
        const QListWidgetItem *entry = m_ui.listWidgetPatchbays->item(row);
        const int index = JLPatchbayList::projectIndex(entry);
        if (entry->checkState() == Qt::Checked && index >= 0 && index < patchbays.size())
            checked.append(patchbays.at(index));
    }
    return checked;
}

void DialogProjectPreview::clearScene()
{
    // The view's pictures are of these items; new ones at the same
    // addresses must not inherit them.
    m_view->clearDrawingCache();
    m_find->setItems({});
    for (JLGraphicsItemPatchbay *item : std::as_const(m_items)) {
        m_scene->removeItem(item);
        delete item;
    }
    m_items.clear();
}

void DialogProjectPreview::rebuildScene()
{
    // Hundreds of patchbays take a moment to lay out.
    const JLBusyCursor busy;
    clearScene();
    m_find->setSource(m_context, m_project, m_options);
    if (!m_project)
        return;
    const QScreen *screen = this->screen();
    m_sceneDotsPerInch = screen ? screen->logicalDotsPerInch() : 96.0;
    m_items =
        JLSceneComposer::compose(m_scene, m_context, *m_project, checkedPatchbays(), m_options, m_sceneDotsPerInch);
    m_find->setItems(m_items);
    // A Fit mode fits the changed drawing; any other zoom stays.
    m_view->refit();
}

void DialogProjectPreview::showPatchbay(int projectIndex, bool shown)
{
    for (int row = 0; row < m_ui.listWidgetPatchbays->count(); ++row) {
        QListWidgetItem *entry = m_ui.listWidgetPatchbays->item(row);
        // Checking or unchecking it rebuilds the drawing.
        if (JLPatchbayList::projectIndex(entry) == projectIndex)
            entry->setCheckState(shown ? Qt::Checked : Qt::Unchecked);
    }
}

void DialogProjectPreview::applyZoom()
{
    m_view->refit();
}

// The radio buttons show the zoom mode in force, and none of them a zoom of
// the user's own.
void DialogProjectPreview::showZoomMode(JLGraphicsView::ZoomMode mode)
{
    const std::pair<QRadioButton *, JLGraphicsView::ZoomMode> buttons[] = {
        {m_ui.radioButtonZoomActualSize, JLGraphicsView::ZoomMode::ActualSize},
        {m_ui.radioButtonZoomFitWidth, JLGraphicsView::ZoomMode::FitWidth},
        {m_ui.radioButtonZoomFitAll, JLGraphicsView::ZoomMode::FitAll},
    };
    for (const auto &[button, shown] : buttons) {
        const QSignalBlocker blocker(button);
        // An exclusive button cannot be unchecked while it is exclusive.
        button->setAutoExclusive(false);
        button->setChecked(shown == mode);
        button->setAutoExclusive(true);
    }
}

bool DialogProjectPreview::hasSomethingToExport()
{
    // Without a project the export entries are disabled; a call that comes
    // all the same does nothing. With one, an export of nothing is a mistake
    // the user is told of before choosing a file.
    if (!m_project)
        return false;
    if (m_items.isEmpty()) {
        reportError(tr("There is nothing to export."));
        return false;
    }
    return true;
}

void DialogProjectPreview::reportError(const QString &text)
{
    m_reportError(this, tr("Error"), text);
}

QString DialogProjectPreview::chooseFile(JLFileChoice::Purpose purpose, const QString &caption, const QString &filter)
{
    const QString key = JLFileChoice::folderKey(purpose);
    const QString projectPath = m_project ? m_follower->path() : QString();
    const QString lastUsed = m_memory ? m_memory->text(key) : QString();
    const bool forSaving = purpose != JLFileChoice::Purpose::Open;
    // Documents is made when a file is to be saved there and it is missing;
    // not for opening (an empty new folder holds nothing to open), nor when
    // the dialog starts elsewhere.
    const bool ownFolder = (!lastUsed.isEmpty() && QFileInfo(lastUsed).isDir())
        || (!projectPath.isEmpty() && QFileInfo(QFileInfo(projectPath).absolutePath()).isDir());
    const QString documents = forSaving && !ownFolder ? JLUserFolders::ensure(QStandardPaths::DocumentsLocation)
                                                      : JLUserFolders::existing(QStandardPaths::DocumentsLocation);
    const QString folder = JLFileChoice::startFolder(lastUsed, projectPath, documents, QDir::homePath());
    const QString suffix = JLFileChoice::defaultSuffix(purpose);
    const QString start = forSaving ? JLFileChoice::proposedPath(folder, projectPath, suffix) : folder;
    QString path = m_chooseFile(this, caption, start, filter, forSaving);
    if (path.isEmpty())
        return path;
    if (forSaving)
        path = JLFileChoice::withSuffix(path, JLFileChoice::acceptedSuffixes(purpose), suffix);
    if (m_memory) {
        m_memory->setText(key, QFileInfo(path).absolutePath());
        saveMemory();
    }
    // An export never replaces the project, the editor's settings file or
    // the viewer's own files, whatever name the user picked them under.
    const QString refusal =
        forSaving ? JLOwnFiles::outputRefusal(path, m_follower->path(), m_context->settingsFilePath()) : QString();
    if (!refusal.isEmpty()) {
        reportError(refusal);
        return QString();
    }
    return path;
}

void DialogProjectPreview::openProjectFile(const QString &path)
{
    // A file still being read from the command line is not wanted any more.
    m_loader->cancel();
    unsetCursor();
    QString error;
    bool unreadable = false;
    std::unique_ptr<JLJackloomProject> project;
    {
        const JLBusyCursor busy;
        project = JLJackloomProject::load(m_context, path, &error, &unreadable);
    }
    showOpened(path, std::move(project), error, unreadable);
}

bool DialogProjectPreview::isOpening() const
{
    return m_loader->isBusy();
}

void DialogProjectPreview::showOpened(const QString &path, std::unique_ptr<JLJackloomProject> project,
                                      const QString &error, bool unreadable)
{
    unsetCursor();
    if (!project) {
        // Whatever was open stays open, shown and followed, under its title:
        // a wrong file dropped by mistake costs the user nothing.
        reportError(unreadable ? error : withLikelyCause(error));
        return;
    }
    if (m_project) {
        m_project->deleteLater();
        m_project = nullptr;
    }
    project->setParent(this);
    m_project = project.release();
    m_follower->follow(path);
    m_reloaded.reset();
    if (m_memory) {
        JLViewerMemory::addRecentProject(m_memory.get(), path);
        saveMemory();
        fillRecentMenu();
    }
    showStatus(QString());
    const QString baseName = QFileInfo(path).completeBaseName();
    setWindowTitle(path.isEmpty() ? m_context->windowTitle()
                                  : baseName + QStringLiteral(" - ") + m_context->windowTitle());
    updateActions();
    syncCheckBoxes();
    fillPatchbayList();
    rebuildScene();
    applyZoom();
}

QString DialogProjectPreview::withLikelyCause(const QString &error)
{
    // The file was read but is no project: the reader's detail (a line and
    // column deep in decrypted bytes) means little to a user, the likely
    // cause does. The first line stays the reader's headline.
    const qsizetype firstBreak = error.indexOf(QLatin1Char('\n'));
    const QString headline = firstBreak < 0 ? error : error.left(firstBreak);
    const QString detail = firstBreak < 0 ? QString() : error.mid(firstBreak + 1);
    QString text = headline + QLatin1Char('\n')
        + tr("The file is not a project of this program, or it was written with another key.");
    if (!detail.isEmpty())
        text += QLatin1Char('\n') + tr("Details: %1").arg(detail);
    return text;
}

void DialogProjectPreview::actionOpen_clicked()
{
    const QString path =
        chooseFile(JLFileChoice::Purpose::Open, tr("Open Jackloom Project"), m_context->projectFileFilter());
    if (!path.isEmpty())
        openProjectFile(path);
}

void DialogProjectPreview::actionReload_clicked()
{
    if (m_project)
        m_follower->reloadNow();
}

void DialogProjectPreview::receiveReloadedProject(std::unique_ptr<JLJackloomProject> project)
{
    m_reloaded = std::move(project);
    applyReloadedProject();
}

// The new drawing keeps what the user chose: the patchbays left unchecked
// (by identity: name, rack, make and model, so that a patchbay the editor
// inserted or moved does not take another's place; new ones are checked),
// the display options, the zoom mode and the scroll position as far as the
// new drawing reaches.
void DialogProjectPreview::applyReloadedProject()
{
    if (!m_reloaded) {
        m_modalWait.stop();
        return;
    }
    // A dialog of this window works on the project shown; the new one waits
    // until it is closed. The window itself is modal to the application.
    // So does an export or print job under way: it draws the scene a reload
    // would replace.
    const QWidget *modal = QApplication::activeModalWidget();
    if ((modal && modal != this) || JLWorkProgress::isRunning()) {
        m_modalWait.start();
        return;
    }
    m_modalWait.stop();
    const JLBusyCursor busy;
    QSet<const JLPatchbay *> uncheckedBefore;
    QList<JLPatchbay *> before;
    if (m_project) {
        before = m_project->patchbays();
        for (int row = 0; row < m_ui.listWidgetPatchbays->count(); ++row) {
            const QListWidgetItem *entry = m_ui.listWidgetPatchbays->item(row);
            const int index = JLPatchbayList::projectIndex(entry);
            if (entry->checkState() != Qt::Checked && index >= 0 && index < before.size())
                uncheckedBefore.insert(before.at(index));
        }
    }
    // Identities are taken over the whole project, so that the second of
    // two identical patchbays stays the second.
    QList<QString> unchecked;
    const QList<QString> identities = JLPatchbayList::identities(before);
    for (int i = 0; i < before.size(); ++i) {
        if (uncheckedBefore.contains(before.at(i)))
            unchecked.append(identities.at(i));
    }
    const int horizontal = m_view->horizontalScrollBar()->value();
    const int vertical = m_view->verticalScrollBar()->value();

    if (m_project)
        m_project->deleteLater();
    m_reloaded->setParent(this);
    m_project = m_reloaded.release();
    fillPatchbayList();
    {
        const QSignalBlocker blocker(m_ui.listWidgetPatchbays);
        const QList<int> found = JLPatchbayList::indexesOf(unchecked, m_project->patchbays());
        const QSet<int> stillUnchecked(found.cbegin(), found.cend());
        for (int row = 0; row < m_ui.listWidgetPatchbays->count(); ++row) {
            QListWidgetItem *entry = m_ui.listWidgetPatchbays->item(row);
            if (stillUnchecked.contains(JLPatchbayList::projectIndex(entry)))
                entry->setCheckState(Qt::Unchecked);
        }
    }
    updateActions();
    rebuildScene();
    applyZoom();
    m_view->horizontalScrollBar()->setValue(horizontal);
    m_view->verticalScrollBar()->setValue(vertical);
    showStatus(QString());
}

QString DialogProjectPreview::statusText() const
{
    return m_ui.labelStatus->text();
}

void DialogProjectPreview::showStatus(const QString &text)
{
    m_ui.labelStatus->setText(text);
    m_ui.labelStatus->setVisible(!text.isEmpty());
    if (!text.isEmpty())
        emit statusShown(text);
}

void DialogProjectPreview::actionPrint_clicked()
{
    if (!m_project)
        return;
    DialogProjectPrint dialog(m_context, m_project, m_options, m_printChoices, this);
    dialog.setJobName(JLPrintJob::jobName(m_follower->path()));
    // Each printer's paper, orientation, margins, overlap and units, kept in
    // the viewer's settings; the printer chosen last is chosen again.
    dialog.setMemory(m_memory.get());
    m_runPrintDialog(dialog);
    if (m_memory) {
        dialog.rememberChoices();
        saveMemory();
    }
    // The print choices last until the program ends, however the dialog
    // was left. Of the drawing options the window takes back only the boxes
    // it has that the user changed there by hand; the window's boxes then
    // show what it draws.
    const JLDrawOptions before = m_options;
    m_options = dialog.handBack(m_options);
    m_printChoices = dialog.choices();
    syncCheckBoxes();
    if (!sameDisplay(before, m_options))
        rebuildScene();
    // A reload that waited for the dialog is shown now.
    applyReloadedProject();
}

void DialogProjectPreview::actionAbout_clicked()
{
    DialogAbout about(m_context, this);
    about.exec();
}

void DialogProjectPreview::handleUpdatesAvailable(bool isUpdateAvailable,
                                                  const JLJackloomServer::JackloomCurrentVersion &currentVersion,
                                                  const QString &message)
{
    // Errors of the download show the way the window's other errors do.
    JLUpdateReaction reaction = m_updateReaction;
    reaction.reportError = m_reportError;
    const bool requested = std::exchange(m_updateCheckRequested, false);
    const bool started = requested
        ? reaction.handleRequested(this, m_context, isUpdateAvailable, currentVersion, message,
                                   m_updatesController ? m_updatesController->lastProblem() : QString())
        : reaction.handle(this, m_context, isUpdateAvailable, currentVersion, message);
    if (started)
        QCoreApplication::quit();
}

void DialogProjectPreview::actionCheckForUpdates_clicked()
{
    if (!m_updatesController) {
        m_updateReaction.reportInformation(this, tr("Check for Updates"),
                                           tr("Could not check for updates.") + QLatin1Char('\n')
                                               + tr("No update server is configured."));
        return;
    }
    // Asked while the start-up check still runs, that check's answer is the
    // one reported.
    m_updateCheckRequested = true;
    if (!m_updatesController->isChecking())
        emit m_updatesController->checkForUpdates();
}

void DialogProjectPreview::setCheckUpdatesAtStart(bool check)
{
    if (!m_memory)
        return;
    JLViewerMemory::setCheckUpdatesAtStart(m_memory.get(), check);
    // Kept at once: the choice is about the next start, whatever ends this run.
    QString error;
    m_memory->save(&error);
}

void DialogProjectPreview::on_checkBoxShowSockets_clicked()
{
    m_options.showSockets = m_ui.checkBoxShowSockets->isChecked();
    m_ui.checkBoxShowSocketsLabels->setEnabled(m_options.showSockets);
    rebuildScene();
}

void DialogProjectPreview::on_checkBoxShowSocketsLabels_clicked()
{
    m_options.showSocketLabels = m_ui.checkBoxShowSocketsLabels->isChecked();
    rebuildScene();
}

void DialogProjectPreview::on_checkBoxShowNormalling_clicked()
{
    m_options.showNormalling = m_ui.checkBoxShowNormalling->isChecked();
    rebuildScene();
}

void DialogProjectPreview::on_checkBoxShowNotes_clicked()
{
    m_options.showNotes = m_ui.checkBoxShowNotes->isChecked();
    rebuildScene();
}

void DialogProjectPreview::on_checkBoxShowBorders_clicked()
{
    m_options.showBorders = m_ui.checkBoxShowBorders->isChecked();
    rebuildScene();
}

void DialogProjectPreview::on_checkBoxShowEmptyFrame_clicked()
{
    m_options.showEmptyFrame = m_ui.checkBoxShowEmptyFrame->isChecked();
    rebuildScene();
}

void DialogProjectPreview::on_checkBoxShowTitles_clicked()
{
    m_options.showTitles = m_ui.checkBoxShowTitles->isChecked();
    rebuildScene();
}

void DialogProjectPreview::on_listWidgetPatchbays_itemChanged(QListWidgetItem *)
{
    rebuildScene();
}

void DialogProjectPreview::scrollToPatchbay(QListWidgetItem *entry)
{
    if (!entry || !m_project)
        return;
    const int index = JLPatchbayList::projectIndex(entry);
    const QList<JLPatchbay *> patchbays = m_project->patchbays();
    for (const JLGraphicsItemPatchbay *item : std::as_const(m_items)) {
        if (index >= 0 && index < patchbays.size() && item->patchbay() == patchbays.at(index)) {
            // Its top left corner at the view's top left, as far as the
            // drawing lets it scroll; the whole of it when it fits.
            const QRectF place = item->sceneBoundingRect();
            m_view->ensureVisible(place, 0, 0);
            const QPoint corner = m_view->mapFromScene(place.topLeft());
            m_view->horizontalScrollBar()->setValue(m_view->horizontalScrollBar()->value() + corner.x());
            m_view->verticalScrollBar()->setValue(m_view->verticalScrollBar()->value() + corner.y());
            return;
        }
    }
}

void DialogProjectPreview::on_radioButtonZoomActualSize_toggled(bool checked)
{
    if (checked)
        m_view->zoomActualSize();
}

void DialogProjectPreview::on_radioButtonZoomFitAll_toggled(bool checked)
{
    if (checked)
        m_view->zoomFitAll();
}

void DialogProjectPreview::on_radioButtonZoomFitWidth_toggled(bool checked)
{
    if (checked)
        m_view->zoomFitWidth();
}

void DialogProjectPreview::on_toolButtonExportImage_clicked()
{
    if (!hasSomethingToExport())
        return;
    const QString path =
        chooseFile(JLFileChoice::Purpose::Image, tr("Save to Image..."), tr("Image File (*.png *.jpg *.gif *.bmp)"));
    if (path.isEmpty())
        return;
    QString error;
    if (!runWithProgress(tr("Exporting the image…"), [&](JLProgress *progress) {
            return JLSceneExporter::exportImage(*m_scene, path, m_sceneDotsPerInch, qApp->devicePixelRatio(), &error,
                                                progress);
        }))
        reportError(error);
}

void DialogProjectPreview::on_toolButtonExportPDF_clicked()
{
    if (!hasSomethingToExport())
        return;
    const QString path = chooseFile(JLFileChoice::Purpose::Pdf, tr("Save to PDF..."), tr("PDF File (*.pdf)"));
    if (path.isEmpty())
        return;
    QString error;
    if (!runWithProgress(tr("Exporting the PDF file…"), [&](JLProgress *progress) {
            return JLSceneExporter::exportPdf(*m_scene, m_view->sceneRect(), path, m_sceneDotsPerInch, &error,
                                              progress);
        }))
        reportError(error);
}

void DialogProjectPreview::on_toolButtonExportSVG_clicked()
{
    if (!hasSomethingToExport())
        return;
    const QString path = chooseFile(JLFileChoice::Purpose::Svg, tr("Save to SVG..."), tr("SVG Drawing (*.svg)"));
    if (path.isEmpty())
        return;
    QString error;
    if (!runWithProgress(tr("Exporting the SVG drawing…"), [&](JLProgress *progress) {
            return JLSceneExporter::exportSvg(*m_scene, m_view->sceneRect(), path, m_sceneDotsPerInch, &error,
                                              progress);
        }))
        reportError(error);
}

void DialogProjectPreview::on_toolButtonExportExcel_clicked()
{
    if (!hasSomethingToExport())
        return;
    const QString path = chooseFile(JLFileChoice::Purpose::Excel, tr("Save to Excel..."), tr("Excel File (*.xlsx)"));
    if (path.isEmpty())
        return;
    QList<const JLPatchbay *> patchbays;
    for (JLPatchbay *patchbay : checkedPatchbays())
        patchbays.append(patchbay);
    JLExcelExportResult result;
    const bool ended = runWithProgress(tr("Exporting the workbook…"), [&](JLProgress *progress) {
        result = JLExcelExporter::exportPatchbays(patchbays, m_options.showNotes, path, false, progress);
        return result.written;
    });
    // A grid that could not be written is reported and skipped; an export
    // that wrote no file says so. A cancelled one wrote nothing and says
    // nothing more.
    if (!result.written && ended)
        return;
    for (const QString &warning : result.warnings + result.notes)
        reportError(warning);
    if (!result.written)
        reportError(result.error);
}

bool DialogProjectPreview::runWithProgress(const QString &label, const std::function<bool(JLProgress *)> &job)
{
    // Reports wait until the busy cursor and the progress dialog are gone.
    JLWorkProgress work(this, label);
    return job(work.progress()) || work.cancelled();
}

bool DialogProjectPreview::event(QEvent *event)
{
    if (event->type() == QEvent::FileOpen) {
        openProjectFile(static_cast<QFileOpenEvent *>(event)->file());
        return true;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        // The main window is a dialog; Escape must not close it. It ends a
        // search, wherever the focus is.
        m_find->close();
        event->accept();
        return true;
    }
    return QDialog::event(event);
}

void DialogProjectPreview::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void DialogProjectPreview::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void DialogProjectPreview::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
}

void DialogProjectPreview::dropEvent(QDropEvent *event)
{
    if (!event->mimeData()->hasUrls())
        return;
    openProjectFile(event->mimeData()->urls().first().toLocalFile());
    event->acceptProposedAction();
}
