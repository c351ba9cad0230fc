#include "DialogProjectPreview.h"

#include "DialogAbout.h"
#include "DialogProjectPrint.h"
#include "JLApplicationContext.h"
#include "JLExcelExporter.h"
#include "JLGraphicsItemPatchbay.h"
#include "JLGraphicsView.h"
#include "JLJackloomProject.h"
#include "JLJackloomUpdatesController.h"
#include "JLPatchbay.h"
#include "JLSceneComposer.h"
#include "JLSceneExporter.h"
#include "JLStyleSheet.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QFrame>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The window's own look on top of the application style sheet: a toolbar
// strip with a grey gradient, dark fields, flat tool buttons and blue checked
// indicators.
const char kWindowStyleSheet[] = R"(
QDialog#DialogProjectPreview { background-color: @dialog; }
QWidget#widgetToolbar {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8d8d8d, stop:1 #666666);
    border-top: 1px solid #515151; border-bottom: 1px solid #3e3e3e;
}
QWidget#widgetToolbar QLabel { color: @label; }
QWidget#widgetToolbar QCheckBox, QWidget#widgetToolbar QRadioButton { color: @text; }
QWidget#widgetToolbar QCheckBox:disabled, QWidget#widgetToolbar QRadioButton:disabled { color: @disabled; }
QListWidget {
    background-color: @field; color: @text; border: 1px solid @border;
    border-bottom: 1px solid @fieldEdge; border-radius: 5px;
}
QListWidget::item:selected { background-color: @hover; color: @text; }
QToolButton { background: transparent; border: none; color: @text; font-size: 12px; }
QToolButton:hover { background-color: @list; color: #1b1b1c; border-radius: 5px; }
QToolButton:pressed { background-color: #1b1b1c; color: @text; }
QToolButton:checked { background-color: @hover; }
QFrame#frame, QFrame#frame_2, QFrame#frame_3, QFrame#frame_4 { color: @dialog; }
QMenuBar { background-color: @field; color: @text; }
QMenuBar::item:selected { background-color: @accent; }
QMenu { background-color: @field; color: @text; border: 1px solid @border; }
QMenu::item:selected { background-color: @accent; }
QMenu::item:disabled { color: @disabled; }
)";

constexpr int kToolbarHeight = 132;
constexpr int kListWidth = 160;
constexpr int kColumnSpacing = 8;

QLabel *groupCaption(const QString &objectName, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QFrame *separator(const QString &objectName, QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(objectName);
    frame->setFrameShape(QFrame::VLine);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

QCheckBox *checkBox(const QString &objectName, const QString &text, QWidget *parent)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(objectName);
    return box;
}

QToolButton *toolButton(const QString &objectName, const QString &text, const QString &toolTip, const QString &icon,
                        QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setText(text);
    button->setToolTip(toolTip);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(false);
    return button;
}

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
    m_chooseFile = JLPrompts::fileDialog();
    m_reportError = JLPrompts::errorBox();
    m_runPrintDialog = [](DialogProjectPrint &dialog) { return dialog.exec(); };

    buildForm();

    const Qt::WindowFlags buttons = Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowFullscreenButtonHint;
    setWindowFlags((parent ? Qt::Dialog : Qt::Window) | buttons);
    setWindowState(windowState() | Qt::WindowMaximized);

    if (!parent) {
        setWindowTitle(context->windowTitle());
        setAcceptDrops(true);
        m_view->setAcceptDrops(false);
        m_buttonBox->hide();
        buildMenuBar();
        layout()->setMenuBar(m_menuBar);
    }

    m_view->setScene(m_scene);
    m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_view->setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));
    m_view->setAttribute(Qt::WA_AcceptTouchEvents, false);
    m_view->viewport()->setAttribute(Qt::WA_AcceptTouchEvents, false);
    m_verticalLayoutPreview->addWidget(m_view);

    QMetaObject::connectSlotsByName(this);

    syncCheckBoxes();
    fillPatchbayList();
    rebuildScene();
    updateActions();
    applyZoom();

    // Ask the maker's web service for a newer version, in the background.
    // Without a configured address there is no one to ask.
    if (!context->versionDocumentUrl().isEmpty()) {
        m_updatesController = new JLJackloomUpdatesController(context, this);
        connect(m_updatesController, &JLJackloomUpdatesController::resultReady, this,
                &DialogProjectPreview::handleUpdatesAvailable);
        emit m_updatesController->checkForUpdates();
    }

    // "--" ends the options: a project named like one follows it.
    int first = 1;
    if (argc > first && argv && qstrcmp(argv[first], "--") == 0)
        ++first;
    if (argc > first && argv && QFileInfo(QString::fromLocal8Bit(argv[first])).isFile())
        openProjectFile(QString::fromLocal8Bit(argv[first]));
}

DialogProjectPreview::~DialogProjectPreview()
{
    clearScene();
}

void DialogProjectPreview::buildForm()
{
    setObjectName(QStringLiteral("DialogProjectPreview"));
    setWindowTitle(tr("Project Preview"));
    setWindowModality(Qt::ApplicationModal);
    resize(986, 390);
    QFont windowFont = font();
    windowFont.setPointSize(12);
    setFont(windowFont);
    setStyleSheet(JLStyleSheet::themed(QLatin1String(kWindowStyleSheet) + JLStyleSheet::indicators()));

    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);

    m_widgetToolbar = new QWidget(this);
    m_widgetToolbar->setObjectName(QStringLiteral("widgetToolbar"));
    m_widgetToolbar->setAttribute(Qt::WA_StyledBackground, true);
    m_widgetToolbar->setFixedHeight(kToolbarHeight);
    auto *toolbarLayout = new QHBoxLayout(m_widgetToolbar);
    toolbarLayout->setSpacing(10);
    toolbarLayout->setContentsMargins(10, 10, 10, 4);

    auto *listGroup = new QWidget(m_widgetToolbar);
    auto *listLayout = new QVBoxLayout(listGroup);
    listLayout->setContentsMargins(0, 0, 0, 0);
    m_listWidgetPatchbays = new QListWidget(listGroup);
    m_listWidgetPatchbays->setObjectName(QStringLiteral("listWidgetPatchbays"));
    m_listWidgetPatchbays->setFixedWidth(kListWidth);
    listLayout->addWidget(m_listWidgetPatchbays);
    listLayout->addWidget(groupCaption(QStringLiteral("label"), tr("Patchbays"), listGroup));

    toolbarLayout->addWidget(listGroup);
    toolbarLayout->addWidget(separator(QStringLiteral("frame"), m_widgetToolbar));
    toolbarLayout->addWidget(buildOptionsGroup());
    toolbarLayout->addWidget(separator(QStringLiteral("frame_2"), m_widgetToolbar));
    toolbarLayout->addWidget(buildExportGroup());
    toolbarLayout->addWidget(separator(QStringLiteral("frame_3"), m_widgetToolbar));
    toolbarLayout->addWidget(buildZoomGroup());
    toolbarLayout->addWidget(separator(QStringLiteral("frame_4"), m_widgetToolbar));

    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Close, Qt::Vertical, m_widgetToolbar);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    toolbarLayout->addWidget(m_buttonBox);
    toolbarLayout->addStretch(1);
    mainLayout->addWidget(m_widgetToolbar);

    auto *previewContainer = new QWidget(this);
    previewContainer->setObjectName(QStringLiteral("widgetPreviewContainer"));
    m_verticalLayoutPreview = new QVBoxLayout(previewContainer);
    m_verticalLayoutPreview->setObjectName(QStringLiteral("verticalLayoutPreview"));
    m_verticalLayoutPreview->setContentsMargins(0, 0, 0, 0);
    m_verticalLayoutPreview->setSpacing(0);
    mainLayout->addWidget(previewContainer, 1);
}

QWidget *DialogProjectPreview::buildOptionsGroup()
{
    auto *group = new QWidget(m_widgetToolbar);
    auto *layout = new QVBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *columns = new QHBoxLayout;
    auto *first = new QVBoxLayout;
    auto *second = new QVBoxLayout;
    first->setSpacing(kColumnSpacing);
    second->setSpacing(kColumnSpacing);

    m_checkBoxShowTitles = checkBox(QStringLiteral("checkBoxShowTitles"), tr("Show Titles"), group);
    m_checkBoxShowSockets = checkBox(QStringLiteral("checkBoxShowSockets"), tr("Show Sockets"), group);
    m_checkBoxShowSocketsLabels =
        checkBox(QStringLiteral("checkBoxShowSocketsLabels"), tr("Show Sockets Labels"), group);
    m_checkBoxShowNormalling = checkBox(QStringLiteral("checkBoxShowNormalling"), tr("Show Normalling"), group);
    m_checkBoxShowNotes = checkBox(QStringLiteral("checkBoxShowNotes"), tr("Show Notes"), group);
    m_checkBoxShowBorders = checkBox(QStringLiteral("checkBoxShowBorders"), tr("Show Borders"), group);
    m_checkBoxShowEmptyFrame = checkBox(QStringLiteral("checkBoxShowEmptyFrame"), tr("Show Empty Frame"), group);
    // The form's own starting states; the three boxes not kept in step with
    // the options keep these.
    m_checkBoxShowNormalling->setChecked(true);
    m_checkBoxShowBorders->setChecked(true);
    m_checkBoxShowEmptyFrame->setChecked(true);

    for (QCheckBox *box :
         {m_checkBoxShowTitles, m_checkBoxShowSockets, m_checkBoxShowSocketsLabels, m_checkBoxShowNormalling})
        first->addWidget(box);
    for (QCheckBox *box : {m_checkBoxShowNotes, m_checkBoxShowBorders, m_checkBoxShowEmptyFrame})
        second->addWidget(box);
    first->addStretch(1);
    second->addStretch(1);
    columns->addLayout(first);
    columns->addLayout(second);
    layout->addLayout(columns, 1);
    layout->addWidget(groupCaption(QStringLiteral("label_2"), tr("Options"), group));
    return group;
}

QWidget *DialogProjectPreview::buildExportGroup()
{
    auto *group = new QWidget(m_widgetToolbar);
    auto *layout = new QVBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(toolButton(QStringLiteral("toolButtonExportImage"), tr("Image"), tr("Export to Image..."),
                                  QStringLiteral(":/icons/toolbar/filePNG"), group));
    buttons->addWidget(toolButton(QStringLiteral("toolButtonExportPDF"), tr("PDF"), tr("Export to PDF..."),
                                  QStringLiteral(":/icons/toolbar/filePDF"), group));
    buttons->addWidget(toolButton(QStringLiteral("toolButtonExportExcel"), tr("Excel"), tr("Export to Excel File..."),
                                  QStringLiteral(":/icons/toolbar/fileXLS"), group));
    layout->addLayout(buttons, 1);
    layout->addWidget(groupCaption(QStringLiteral("label_3"), tr("Export"), group));
    return group;
}

QWidget *DialogProjectPreview::buildZoomGroup()
{
    auto *group = new QWidget(m_widgetToolbar);
    auto *layout = new QVBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kColumnSpacing);
    m_radioButtonZoomActualSize = new QRadioButton(tr("Actual Size"), group);
    m_radioButtonZoomActualSize->setObjectName(QStringLiteral("radioButtonZoomActualSize"));
    m_radioButtonZoomFitWidth = new QRadioButton(tr("Fit Width"), group);
    m_radioButtonZoomFitWidth->setObjectName(QStringLiteral("radioButtonZoomFitWidth"));
    m_radioButtonZoomFitAll = new QRadioButton(tr("Fit All"), group);
    m_radioButtonZoomFitAll->setObjectName(QStringLiteral("radioButtonZoomFitAll"));
    m_radioButtonZoomActualSize->setChecked(true);
    layout->addWidget(m_radioButtonZoomActualSize);
    layout->addWidget(m_radioButtonZoomFitWidth);
    layout->addWidget(m_radioButtonZoomFitAll);
    layout->addStretch(1);
    layout->addWidget(groupCaption(QStringLiteral("label_4"), tr("Zoom"), group));
    return group;
}

void DialogProjectPreview::buildMenuBar()
{
    m_menuBar = new QMenuBar(this);
    QMenu *file = m_menuBar->addMenu(tr("&File"));
    QAction *open = file->addAction(QIcon(QStringLiteral(":/icons/toolbar/openProject")), tr("&Open..."));
    open->setShortcut(QKeySequence::Open);
    connect(open, &QAction::triggered, this, &DialogProjectPreview::actionOpen_clicked);
    file->addSeparator();
    m_actionExportImage = file->addAction(QIcon(QStringLiteral(":/icons/toolbar/filePNG")), tr("Export to &Image..."));
    connect(m_actionExportImage, &QAction::triggered, this, &DialogProjectPreview::on_toolButtonExportImage_clicked);
    m_actionExportExcel = file->addAction(QIcon(QStringLiteral(":/icons/toolbar/fileXLS")), tr("Export to E&xcel..."));
    connect(m_actionExportExcel, &QAction::triggered, this, &DialogProjectPreview::on_toolButtonExportExcel_clicked);
    m_actionExportPdf = file->addAction(QIcon(QStringLiteral(":/icons/toolbar/filePDF")), tr("&Export to PDF..."));
    connect(m_actionExportPdf, &QAction::triggered, this, &DialogProjectPreview::on_toolButtonExportPDF_clicked);
    file->addSeparator();
    m_actionPrint = file->addAction(QIcon(QStringLiteral(":/icons/toolbar/print")), tr("&Print..."));
    m_actionPrint->setShortcut(QKeySequence::Print);
    connect(m_actionPrint, &QAction::triggered, this, &DialogProjectPreview::actionPrint_clicked);
    file->addSeparator();
    QAction *quit = file->addAction(QIcon(QStringLiteral(":/icons/toolbar/exit")), tr("&Quit"));
    quit->setShortcut(QKeySequence::Quit);
    connect(quit, &QAction::triggered, qApp, &QCoreApplication::quit, Qt::QueuedConnection);

    QMenu *help = m_menuBar->addMenu(tr("&Help"));
    QAction *about = help->addAction(QIcon(QStringLiteral(":/icons/toolbar/about")),
                                     tr("&About %1...").arg(m_context->windowTitle()));
    about->setShortcut(QKeySequence::HelpContents);
    connect(about, &QAction::triggered, this, &DialogProjectPreview::actionAbout_clicked);
}

void DialogProjectPreview::updateActions()
{
    const bool open = !m_project.isNull();
    for (QAction *action : {m_actionExportImage, m_actionExportExcel, m_actionExportPdf, m_actionPrint}) {
        if (action)
            action->setEnabled(open);
    }
}

void DialogProjectPreview::syncCheckBoxes()
{
    m_checkBoxShowTitles->setChecked(m_options.showTitles);
    m_checkBoxShowSockets->setChecked(m_options.showSockets);
    m_checkBoxShowSocketsLabels->setChecked(m_options.showSocketLabels);
    m_checkBoxShowSocketsLabels->setEnabled(m_options.showSockets);
    m_checkBoxShowNotes->setChecked(m_options.showNotes);
}

void DialogProjectPreview::fillPatchbayList()
{
    // Filling the list must not rebuild the drawing once per entry.
    const QSignalBlocker blocker(m_listWidgetPatchbays);
    m_listWidgetPatchbays->clear();
    if (!m_project)
        return;
    const QList<JLPatchbay *> patchbays = m_project->patchbays();
    for (int i = 0; i < patchbays.size(); ++i) {
        auto *entry = new QListWidgetItem(
            QStringLiteral("%1 - %2").arg(patchbays.at(i)->orderNumber()).arg(patchbays.at(i)->name()),
            m_listWidgetPatchbays);
        entry->setData(Qt::UserRole, i);
        entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
        entry->setCheckState(Qt::Checked);
    }
}

QList<JLPatchbay *> DialogProjectPreview::checkedPatchbays() const
{
    QList<JLPatchbay *> checked;
    if (!m_project)
        return checked;
    const QList<JLPatchbay *> patchbays = m_project->patchbays();
    for (int row = 0; row < m_listWidgetPatchbays->count(); ++row) {
        const QListWidgetItem *entry = m_listWidgetPatchbays->item(row);
        const int index = entry->data(Qt::UserRole).toInt();
        if (entry->checkState() == Qt::Checked && index >= 0 && index < patchbays.size())
            checked.append(patchbays.at(index));
    }
    return checked;
}

void DialogProjectPreview::clearScene()
{
    for (JLGraphicsItemPatchbay *item : std::as_const(m_items)) {
        m_scene->removeItem(item);
        delete item;
    }
    m_items.clear();
}

void DialogProjectPreview::rebuildScene()
{
    clearScene();
    if (!m_project)
        return;
    const QScreen *screen = this->screen();
    m_sceneDotsPerInch = screen ? screen->logicalDotsPerInch() : 96.0;
    m_items =
        JLSceneComposer::compose(m_scene, m_context, *m_project, checkedPatchbays(), m_options, m_sceneDotsPerInch);
}

void DialogProjectPreview::applyZoom()
{
    if (m_radioButtonZoomActualSize->isChecked())
        m_view->zoomActualSize();
    else if (m_radioButtonZoomFitAll->isChecked())
        m_view->zoomFitAll();
    else if (m_radioButtonZoomFitWidth->isChecked())
        m_view->zoomFitWidth();
}

bool DialogProjectPreview::hasSomethingToExport()
{
    // Without a project an export writes an empty drawing, as it always
    // has; with one, an export of nothing is a mistake the user is told of
    // before choosing a file.
    if (m_project && m_items.isEmpty()) {
        reportError(tr("There is nothing to export."));
        return false;
    }
    return true;
}

void DialogProjectPreview::reportError(const QString &text)
{
    m_reportError(this, tr("Error"), text);
}

QString DialogProjectPreview::chooseFile(const QString &caption, const QString &filter, bool forSaving)
{
    return m_chooseFile(this, caption, m_context->documentsFolder(), filter, forSaving);
}

void DialogProjectPreview::openProjectFile(const QString &path)
{
    QString error;
    bool unreadable = false;
    std::unique_ptr<JLJackloomProject> project = JLJackloomProject::load(m_context, path, &error, &unreadable);
    if (!project && unreadable) {
        // The file could not be read at all: whatever was open stays open.
        reportError(error);
    } else {
        if (m_project) {
            m_project->deleteLater();
            m_project = nullptr;
        }
        if (project) {
            project->setParent(this);
            m_project = project.release();
            const QString baseName = QFileInfo(path).completeBaseName();
            setWindowTitle(path.isEmpty() ? m_context->windowTitle()
                                          : baseName + QStringLiteral(" - ") + m_context->windowTitle());
        } else {
            reportError(error);
        }
    }
    updateActions();
    syncCheckBoxes();
    fillPatchbayList();
    rebuildScene();
    applyZoom();
}

void DialogProjectPreview::actionOpen_clicked()
{
    const QString path = m_chooseFile(this, tr("Open Jackloom Project"), m_context->documentsFolder(),
                                      m_context->projectFileFilter(), false);
    if (!path.isEmpty())
        openProjectFile(path);
}

void DialogProjectPreview::actionPrint_clicked()
{
    if (!m_project)
        return;
    DialogProjectPrint dialog(m_context, m_project, m_options, this);
    m_runPrintDialog(dialog);
    // The print settings last until the program ends, however the dialog
    // was left. The window draws every row: the row the dialog ends on is
    // the last label strip it laid out.
    const int row = m_options.row;
    m_options = dialog.options();
    m_options.row = row;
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
    if (reaction.handle(this, m_context, isUpdateAvailable, currentVersion, message))
        QCoreApplication::quit();
}

void DialogProjectPreview::on_checkBoxShowSockets_clicked()
{
    m_options.showSockets = m_checkBoxShowSockets->isChecked();
    m_checkBoxShowSocketsLabels->setEnabled(m_options.showSockets);
    rebuildScene();
}

void DialogProjectPreview::on_checkBoxShowSocketsLabels_clicked()
{
    m_options.showSocketLabels = m_checkBoxShowSocketsLabels->isChecked();
    rebuildScene();
}

void DialogProjectPreview::on_checkBoxShowNormalling_clicked()
{
    m_options.showNormalling = m_checkBoxShowNormalling->isChecked();
    rebuildScene();
}

void DialogProjectPreview::on_checkBoxShowNotes_clicked()
{
    m_options.showNotes = m_checkBoxShowNotes->isChecked();
    rebuildScene();
}

void DialogProjectPreview::on_checkBoxShowBorders_clicked()
{
    m_options.showBorders = m_checkBoxShowBorders->isChecked();
    rebuildScene();
}

void DialogProjectPreview::on_checkBoxShowEmptyFrame_clicked()
{
    m_options.showEmptyFrame = m_checkBoxShowEmptyFrame->isChecked();
    rebuildScene();
}

void DialogProjectPreview::on_checkBoxShowTitles_clicked()
{
    m_options.showTitles = m_checkBoxShowTitles->isChecked();
    rebuildScene();
}

void DialogProjectPreview::on_listWidgetPatchbays_itemChanged(QListWidgetItem *)
{
    rebuildScene();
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
    const QString path = chooseFile(tr("Save to Image..."), tr("Image File (*.png *.jpg *.gif *.bmp)"), true);
    if (path.isEmpty())
        return;
    QString error;
    if (!JLSceneExporter::exportImage(*m_scene, path, m_sceneDotsPerInch, qApp->devicePixelRatio(), &error))
        reportError(error);
}

void DialogProjectPreview::on_toolButtonExportPDF_clicked()
{
    if (!hasSomethingToExport())
        return;
    const QString path = chooseFile(tr("Save to PDF..."), tr("PDF File (*.pdf)"), true);
    if (path.isEmpty())
        return;
    QString error;
    if (!JLSceneExporter::exportPdf(*m_scene, m_view->sceneRect(), path, m_sceneDotsPerInch, &error))
        reportError(error);
}

void DialogProjectPreview::on_toolButtonExportExcel_clicked()
{
    if (!hasSomethingToExport())
        return;
    const QString path = chooseFile(tr("Save to Excel..."), tr("Excel File (*.xlsx)"), true);
    if (path.isEmpty())
        return;
    QList<const JLPatchbay *> patchbays;
    for (JLPatchbay *patchbay : checkedPatchbays())
        patchbays.append(patchbay);
    const JLExcelExportResult result = JLExcelExporter::exportPatchbays(patchbays, m_options.showNotes, path);
    // A grid that could not be written is reported and skipped; an export
    // that wrote no file says so.
    for (const QString &warning : result.warnings)
        reportError(warning);
    if (!result.written)
        reportError(result.error);
}

bool DialogProjectPreview::event(QEvent *event)
{
    if (event->type() == QEvent::FileOpen) {
        openProjectFile(static_cast<QFileOpenEvent *>(event)->file());
        return true;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        // The main window is a dialog; Escape must not close it.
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
