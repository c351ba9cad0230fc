/*
 * Builds the preview dialog's widgets in code. setupUi stacks a toolbar strip of groups in a
 * JLFlowLayout, a preview area that takes the spare height, and a hidden status label.
 * setupMenuBar makes the menus and stores their actions. The group builders parent their widgets
 * to widgetToolbar, so it must exist before they run; addGroup then moves each group into a
 * fixed-height row with its separator. The object names set here are what the style sheet selects
 * on, so renaming a widget drops its look. Apart from the button box, nothing is connected here.
 */
#include "JLMainWindowForm.h"

#include "JLFlowLayout.h"
#include "JLStyleSheet.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QRadioButton>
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
QLineEdit#lineEditFind {
    background-color: @field; color: @text; border: 1px solid @border; border-radius: 5px; padding: 2px 4px;
}
QLabel#labelFindCount[found="false"] { color: @disabled; }
QLabel#labelStatus { color: @text; background-color: @field; padding: 4px 10px; }
)";

// Height of one toolbar row with the layout's margins. Each row is 14 px shorter, which is the
// toolbar layout's top and bottom margins (10 + 4).
constexpr int kToolbarHeight = 132;
// Fixed, so the list group's width does not follow the patchbay names.
constexpr int kListWidth = 160;
constexpr int kColumnSpacing = 8;
// Fixed, so typing does not change the Find group's width and the flow does not rewrap while the
// user types.
constexpr int kFindFieldWidth = 200;

// The centred caption under a group; the object name keeps the name each caption label has in this
// form.
QLabel *groupCaption(const QString &objectName, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A sunken vertical line after a group. The style sheet colours frame to frame_4 by name, so a
// separator under any other name keeps the style's colour.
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

// The icon is drawn 32 px above the text. With no focus, clicking a tool button leaves keyboard
// focus where it was, such as in the find field.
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

void JLMainWindowForm::setupUi(QDialog *window)
{
    // This name matches the QDialog#DialogProjectPreview selector that gives the dialog its
    // background.
    window->setObjectName(QStringLiteral("DialogProjectPreview"));
    window->setWindowTitle(tr("Project Preview"));
    window->setWindowModality(Qt::ApplicationModal);
    window->resize(986, 390);
    QFont windowFont = window->font();
    windowFont.setPointSize(12);
    window->setFont(windowFont);
    // The window rules and the indicator rules are joined first, so the @-words in both pass
    // through JLStyleSheet::themed together.
    window->setStyleSheet(JLStyleSheet::themed(QLatin1String(kWindowStyleSheet) + JLStyleSheet::indicators()));

    auto *mainLayout = new QVBoxLayout(window);
    // With no margins or spacing, the toolbar gradient reaches the window's edges and meets the
    // preview directly.
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);

    widgetToolbar = new QWidget(window);
    widgetToolbar->setObjectName(QStringLiteral("widgetToolbar"));
    // Makes the style sheet's gradient and borders paint on this plain QWidget.
    widgetToolbar->setAttribute(Qt::WA_StyledBackground, true);
    // The groups wrap into another row where the screen is too narrow for
    // one: opening Find must never push the window wider than the screen.
    auto *toolbarLayout = new JLFlowLayout(widgetToolbar, 10, 4);
    toolbarLayout->setContentsMargins(10, 10, 10, 4);
    // The height-for-width flag makes the main layout ask the flow layout's heightForWidth, so the
    // strip grows by a row when the groups wrap.
    QSizePolicy toolbarPolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    toolbarPolicy.setHeightForWidth(true);
    widgetToolbar->setSizePolicy(toolbarPolicy);
    // A group with the separator after it, one row high.
    auto addGroup = [this, toolbarLayout](QWidget *group, const QString &separatorName) {
        auto *row = new QWidget(widgetToolbar);
        // Each group row is the same height, so wrapped rows line up and the flow's row height is
        // predictable.
        row->setFixedHeight(kToolbarHeight - 14);
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(10);
        // The group was built with widgetToolbar as parent and is moved into the row, which then
        // owns it.
        group->setParent(row);
        rowLayout->addWidget(group);
        // An empty name adds no separator; the Find group and the button box use this.
        if (!separatorName.isEmpty())
            rowLayout->addWidget(separator(separatorName, row));
        toolbarLayout->addWidget(row);
        return row;
    };

    auto *listGroup = new QWidget(widgetToolbar);
    auto *listLayout = new QVBoxLayout(listGroup);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listWidgetPatchbays = new QListWidget(listGroup);
    listWidgetPatchbays->setObjectName(QStringLiteral("listWidgetPatchbays"));
    listWidgetPatchbays->setFixedWidth(kListWidth);
    listLayout->addWidget(listWidgetPatchbays);
    listLayout->addWidget(groupCaption(QStringLiteral("label"), tr("Patchbays"), listGroup));

    addGroup(listGroup, QStringLiteral("frame"));
    addGroup(buildOptionsGroup(), QStringLiteral("frame_2"));
    addGroup(buildExportGroup(), QStringLiteral("frame_3"));
    addGroup(buildZoomGroup(), QStringLiteral("frame_4"));
    // The Find group's row is shown and hidden with it, so that a hidden
    // Find takes no place in the flow.
    QWidget *findRow = addGroup(buildFindGroup(), QString());
    // buildFindGroup hid widgetFind. It is shown again so that only findRow's visibility decides
    // whether Find appears. A hidden row counts as empty, and the flow layout skips it.
    widgetFind->show();
    findRow->hide();
    findRow->setObjectName(QStringLiteral("widgetFindRow"));
    // Kept so that the row, not widgetFind, is what gets shown and hidden.
    widgetFindRow = findRow;

    // A vertical box holding only Close. Its rejected signal closes the dialog through reject.
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Close, Qt::Vertical, widgetToolbar);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, window, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, window, &QDialog::reject);
    // Last in the flow and without a separator, so Close wraps with the other groups on a narrow
    // screen.
    addGroup(buttonBox, QString());
    mainLayout->addWidget(widgetToolbar);

    auto *previewContainer = new QWidget(window);
    previewContainer->setObjectName(QStringLiteral("widgetPreviewContainer"));
    // Left empty here; the preview content is added to this layout later.
    verticalLayoutPreview = new QVBoxLayout(previewContainer);
    verticalLayoutPreview->setObjectName(QStringLiteral("verticalLayoutPreview"));
    verticalLayoutPreview->setContentsMargins(0, 0, 0, 0);
    verticalLayoutPreview->setSpacing(0);
    // Stretch 1 gives the preview all spare height, while the toolbar and status label keep their
    // own.
    mainLayout->addWidget(previewContainer, 1);

    labelStatus = new QLabel(window);
    labelStatus->setObjectName(QStringLiteral("labelStatus"));
    // Word wrap lets a long status message take more lines rather than one wide line.
    labelStatus->setWordWrap(true);
    // Starts hidden, so the label takes no height in the main layout until it is shown.
    labelStatus->hide();
    mainLayout->addWidget(labelStatus);
}

QWidget *JLMainWindowForm::buildFindGroup()
{
    // Stored in the member before the return, because setupUi uses widgetFind directly after
    // addGroup.
    widgetFind = new QWidget(widgetToolbar);
    widgetFind->setObjectName(QStringLiteral("widgetFind"));
    auto *layout = new QVBoxLayout(widgetFind);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kColumnSpacing);
    lineEditFind = new QLineEdit(widgetFind);
    lineEditFind->setObjectName(QStringLiteral("lineEditFind"));
    lineEditFind->setPlaceholderText(tr("Find a label"));
    // The clear button empties the field, which emits textChanged like any other edit.
    lineEditFind->setClearButtonEnabled(true);
    lineEditFind->setFixedWidth(kFindFieldWidth);
    labelFindCount = new QLabel(widgetFind);
    labelFindCount->setObjectName(QStringLiteral("labelFindCount"));
    layout->addWidget(lineEditFind);
    layout->addWidget(labelFindCount);
    // The stretch pushes the caption down to the bottom of the row, level with the other groups'
    // captions.
    layout->addStretch(1);
    layout->addWidget(groupCaption(QStringLiteral("labelFindCaption"), tr("Find"), widgetFind));
    // Hidden here; setupUi shows it again and hides its row instead.
    widgetFind->hide();
    return widgetFind;
}

QWidget *JLMainWindowForm::buildOptionsGroup()
{
    auto *group = new QWidget(widgetToolbar);
    auto *layout = new QVBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *columns = new QHBoxLayout;
    auto *first = new QVBoxLayout;
    auto *second = new QVBoxLayout;
    first->setSpacing(kColumnSpacing);
    second->setSpacing(kColumnSpacing);

    // Each box keeps the object name the rest of the program can look it up by.
    checkBoxShowTitles = checkBox(QStringLiteral("checkBoxShowTitles"), tr("Show Titles"), group);
    checkBoxShowSockets = checkBox(QStringLiteral("checkBoxShowSockets"), tr("Show Sockets"), group);
    checkBoxShowSocketsLabels = checkBox(QStringLiteral("checkBoxShowSocketsLabels"), tr("Show Sockets Labels"), group);
    checkBoxShowNormalling = checkBox(QStringLiteral("checkBoxShowNormalling"), tr("Show Normalling"), group);
    checkBoxShowNotes = checkBox(QStringLiteral("checkBoxShowNotes"), tr("Show Notes"), group);
    checkBoxShowBorders = checkBox(QStringLiteral("checkBoxShowBorders"), tr("Show Borders"), group);
    checkBoxShowEmptyFrame = checkBox(QStringLiteral("checkBoxShowEmptyFrame"), tr("Show Empty Frame"), group);
    // The form's own starting states; the three boxes not kept in step with
    // the options keep these.
    checkBoxShowNormalling->setChecked(true);
    checkBoxShowBorders->setChecked(true);
    checkBoxShowEmptyFrame->setChecked(true);

    // Four boxes in the first column and three in the second.
    for (QCheckBox *box : {checkBoxShowTitles, checkBoxShowSockets, checkBoxShowSocketsLabels, checkBoxShowNormalling})
        first->addWidget(box);
    for (QCheckBox *box : {checkBoxShowNotes, checkBoxShowBorders, checkBoxShowEmptyFrame})
        second->addWidget(box);
    // The stretches keep the boxes packed at the top of each column.
    first->addStretch(1);
    second->addStretch(1);
    columns->addLayout(first);
    columns->addLayout(second);
    // Stretch factor 1 lets the columns take the row's height, so the caption stays at the bottom.
    layout->addLayout(columns, 1);
    layout->addWidget(groupCaption(QStringLiteral("label_2"), tr("Options"), group));
    return group;
}

QWidget *JLMainWindowForm::buildExportGroup()
{
    auto *group = new QWidget(widgetToolbar);
    auto *layout = new QVBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *buttons = new QHBoxLayout;
    // Each button pairs a short label with a longer tooltip and an icon from the program's
    // resources.
    buttons->addWidget(toolButton(QStringLiteral("toolButtonExportImage"), tr("Image"), tr("Export to Image..."),
                                  QStringLiteral(":/icons/toolbar/filePNG"), group));
    buttons->addWidget(toolButton(QStringLiteral("toolButtonExportPDF"), tr("PDF"), tr("Export to PDF..."),
                                  QStringLiteral(":/icons/toolbar/filePDF"), group));
    buttons->addWidget(toolButton(QStringLiteral("toolButtonExportSVG"), tr("SVG"), tr("Export to SVG..."),
                                  QStringLiteral(":/icons/toolbar/fileSVG"), group));
    buttons->addWidget(toolButton(QStringLiteral("toolButtonExportExcel"), tr("Excel"), tr("Export to Excel File..."),
                                  QStringLiteral(":/icons/toolbar/fileXLS"), group));
    layout->addLayout(buttons, 1);
    layout->addWidget(groupCaption(QStringLiteral("label_3"), tr("Export"), group));
    return group;
}

QWidget *JLMainWindowForm::buildZoomGroup()
{
    auto *group = new QWidget(widgetToolbar);
    auto *layout = new QVBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kColumnSpacing);
    // The three buttons share the group as parent, so Qt makes them mutually exclusive without a
    // QButtonGroup.
    radioButtonZoomActualSize = new QRadioButton(tr("Actual Size"), group);
    radioButtonZoomActualSize->setObjectName(QStringLiteral("radioButtonZoomActualSize"));
    radioButtonZoomFitWidth = new QRadioButton(tr("Fit Width"), group);
    radioButtonZoomFitWidth->setObjectName(QStringLiteral("radioButtonZoomFitWidth"));
    radioButtonZoomFitAll = new QRadioButton(tr("Fit All"), group);
    radioButtonZoomFitAll->setObjectName(QStringLiteral("radioButtonZoomFitAll"));
    // The form starts at Actual Size.
    radioButtonZoomActualSize->setChecked(true);
    layout->addWidget(radioButtonZoomActualSize);
    layout->addWidget(radioButtonZoomFitWidth);
    layout->addWidget(radioButtonZoomFitAll);
    layout->addStretch(1);
    layout->addWidget(groupCaption(QStringLiteral("label_4"), tr("Zoom"), group));
    return group;
}

void JLMainWindowForm::setupMenuBar(QDialog *window, const QString &programTitle)
{
    // Parented to the dialog; where the bar is placed is not set in this function.
    menuBar = new QMenuBar(window);
    QMenu *file = menuBar->addMenu(tr("&File"));
    actionOpen = file->addAction(QIcon(QStringLiteral(":/icons/toolbar/openProject")), tr("&Open..."));
    // Platform-standard sequences are used where Qt has one, so the keys follow each platform's
    // conventions.
    actionOpen->setShortcut(QKeySequence::Open);
    // Created empty under a name, to be filled with recent projects.
    menuOpenRecent = file->addMenu(tr("Open &Recent"));
    menuOpenRecent->setObjectName(QStringLiteral("menuOpenRecent"));
    actionReload = file->addAction(tr("&Reload"));
    // F5 is given explicitly, as Qt has no standard sequence for reload.
    actionReload->setShortcut(QKeySequence(Qt::Key_F5));
    file->addSeparator();
    actionExportImage = file->addAction(QIcon(QStringLiteral(":/icons/toolbar/filePNG")), tr("Export to &Image..."));
    actionExportExcel = file->addAction(QIcon(QStringLiteral(":/icons/toolbar/fileXLS")), tr("Export to E&xcel..."));
    actionExportPdf = file->addAction(QIcon(QStringLiteral(":/icons/toolbar/filePDF")), tr("&Export to PDF..."));
    actionExportSvg = file->addAction(QIcon(QStringLiteral(":/icons/toolbar/fileSVG")), tr("Export to &SVG..."));
    file->addSeparator();
    actionPrint = file->addAction(QIcon(QStringLiteral(":/icons/toolbar/print")), tr("&Print..."));
    actionPrint->setShortcut(QKeySequence::Print);
    file->addSeparator();
    actionQuit = file->addAction(QIcon(QStringLiteral(":/icons/toolbar/exit")), tr("&Quit"));
    actionQuit->setShortcut(QKeySequence::Quit);

    QMenu *edit = menuBar->addMenu(tr("&Edit"));
    actionFind = edit->addAction(tr("&Find..."));
    actionFind->setShortcut(QKeySequence::Find);
    actionFindNext = edit->addAction(tr("Find &Next"));
    // F3 and Shift+F3 are the steps the find controller describes; Enter and Shift+Enter in the
    // field do the same.
    actionFindNext->setShortcut(QKeySequence(Qt::Key_F3));
    actionFindPrevious = edit->addAction(tr("Find &Previous"));
    actionFindPrevious->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));

    QMenu *view = menuBar->addMenu(tr("&View"));
    actionZoomIn = view->addAction(tr("Zoom &In"));
    // Ctrl+= as well: on most layouts "+" needs Shift, "=" shares its key.
    actionZoomIn->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    actionZoomOut = view->addAction(tr("Zoom &Out"));
    // Only the standard sequence; its Ctrl+"-" needs no Shift on common layouts.
    actionZoomOut->setShortcut(QKeySequence::ZoomOut);
    view->addSeparator();
    actionActualSize = view->addAction(tr("&Actual Size"));
    // Ctrl+0 for Actual Size.
    actionActualSize->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    actionFitWidth = view->addAction(tr("Fit &Width"));
    // Fit Width and Fit All have no shortcut and are reached through the menu or the radio
    // buttons.
    actionFitAll = view->addAction(tr("Fit A&ll"));

    QMenu *help = menuBar->addMenu(tr("&Help"));
    actionCheckForUpdates = help->addAction(tr("Check for &Updates..."));
    actionCheckForUpdates->setObjectName(QStringLiteral("actionCheckForUpdates"));
    actionCheckUpdatesAtStart = help->addAction(tr("Check for updates at start-up"));
    actionCheckUpdatesAtStart->setObjectName(QStringLiteral("actionCheckUpdatesAtStart"));
    // A checkable action that starts checked; its state is just the menu mark.
    actionCheckUpdatesAtStart->setCheckable(true);
    actionCheckUpdatesAtStart->setChecked(true);
    help->addSeparator();
    // The program's title is put into the About entry's text through %1.
    actionAbout = help->addAction(QIcon(QStringLiteral(":/icons/toolbar/about")), tr("&About %1...").arg(programTitle));
    // HelpContents maps to the platform's help key.
    actionAbout->setShortcut(QKeySequence::HelpContents);
}
