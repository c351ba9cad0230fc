/*
 * Builds the print dialog's widgets in code: a toolbar of captioned sections that wrap in a flow
 * layout, with the Print, Save to PDF and Close buttons kept at its right, and below it the dark
 * preview area beside a scrolling settings panel. setupUi names the dialog, sizes it within the
 * screen and applies the themed style sheet, then calls each build function. Each build function
 * creates its widgets under fixed object names, stores them in the form's members and returns one
 * section widget. The helpers in the anonymous namespace create, name and translate the widgets,
 * so every text is looked up under DialogProjectPrint.
 */
#include "JLPrintDialogForm.h"

#include "JLFlowLayout.h"
#include "JLPrintCalibrationWidget.h"
#include "JLPrintDuplexWidget.h"
#include "JLPrintMarginsWidget.h"
#include "JLStyleSheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The dialog's texts are translated under the dialog's name, whichever file
// builds them. The helpers below take texts marked at their call sites with
// QT_TRANSLATE_NOOP, where lupdate finds them.
QString dialogText(const char *text)
{
    // The lookup happens at run time; the marking macro at the call site only records the string
    // for extraction, so both must name the same context or the translation is never found.
    return QCoreApplication::translate("DialogProjectPrint", text);
}

// The dialog's look on top of the application's: a grey gradient toolbar,
// dark fields and buttons, a light drop-down list, blue checked indicators
// and a dark stage for the pages.
const char kStyleSheet[] = R"(
QDialog#DialogProjectPrint { background-color: @dialog; }
QWidget#widgetToolbar {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8d8d8d, stop:1 #666666);
    border-top: 1px solid #515151; border-bottom: 1px solid #3e3e3e;
}
QLabel { color: @label; }
QCheckBox, QRadioButton { color: @text; }
QCheckBox:disabled, QRadioButton:disabled { color: @disabled; }
QPushButton {
    background-color: @field; color: @text; border: 1px solid @border;
    border-bottom: 1px solid @fieldEdge; border-radius: 5px; padding: 0px 4px; height: 20px;
}
QPushButton:default { background-color: @accent; }
QPushButton:pressed, QPushButton:default:pressed { background-color: @pressed; }
QPushButton:disabled, QPushButton:default:disabled { background-color: @field; color: @disabled; }
QComboBox, QSpinBox, QDoubleSpinBox {
    background-color: @field; color: @text; border: 1px solid @border;
    border-bottom: 1px solid @fieldEdge; border-radius: 5px; padding-left: 4px;
}
QComboBox:disabled, QSpinBox:disabled, QDoubleSpinBox:disabled { color: @disabled; }
QComboBox QAbstractItemView {
    background-color: @handle; color: #2b2b2b; border: 1px solid @border;
    selection-background-color: @accent; selection-color: @text; outline: 0px;
}
QComboBox QAbstractItemView::item { min-height: 20px; }
QComboBox QAbstractItemView::item:disabled { color: @list; }
QListWidget {
    background-color: @field; color: @text; border: 1px solid @border;
    border-bottom: 1px solid @fieldEdge; border-radius: 5px;
}
QListWidget::item:selected { background-color: @hover; color: @text; }
QFrame#toolbarSeparator { color: @dialog; }
QWidget#widgetPreviewContainer { background-color: #232323; }
QWidget#widgetPreviewContainer QGraphicsView { border: none; }
QWidget#widgetSettings { background-color: @panel; border-left: 1px solid @border; }
QLabel#settingsTitleBar {
    background-color: @field; color: @text; font-weight: bold; padding-left: 6px;
    border-top: 1px solid @hover; border-bottom: 1px solid @border;
}
QWidget#widgetMarginOverridePanel { background-color: @label; border-radius: 5px; }
QWidget#widgetMarginOverridePanel QLabel, QWidget#widgetMarginOverridePanel QCheckBox { color: #2b2b2b; }
QLabel#labelPageSize, QLabel#labelPagePrintable, QLabel#labelPageOverlap, QLabel#labelCalibration { color: @text; }
QSlider::groove:horizontal { height: 4px; background: @border; border-radius: 2px; }
QSlider::sub-page:horizontal { background: @accent; border-radius: 2px; }
QSlider::handle:horizontal {
    width: 12px; margin: -5px 0px; background: @label; border: 1px solid @border; border-radius: 6px;
}
QSlider::handle:horizontal:disabled { background: #939393; }
)";

// Returns the widget it was given, so creating, naming and storing it fit in one expression. The
// name is what the style sheet's selectors and lookups by name match.
template <typename T> T *named(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QCheckBox *checkBox(const char *name, const char *text, QWidget *parent)
{
    // text is the untranslated source string; dialogText translates it here.
    return named(new QCheckBox(dialogText(text), parent), name);
}

QRadioButton *radioButton(const char *name, const char *text, QWidget *parent)
{
    return named(new QRadioButton(dialogText(text), parent), name);
}

QPushButton *pushButton(const char *name, const char *text, QSize size, QWidget *parent)
{
    auto *button = named(new QPushButton(dialogText(text), parent), name);
    // As wide as the form wants it, or as its text needs in a longer
    // language.
    button->setFixedSize(qMax(size.width(), button->sizeHint().width()), size.height());
    // Off so that a button with focus does not take over Enter from the button that buildButtons
    // makes the default.
    button->setAutoDefault(false);
    return button;
}

QLabel *plainLabel(const char *text, QWidget *parent)
{
    // Left without an object name; the style sheet's QLabel rule colours these captions.
    return new QLabel(dialogText(text), parent);
}

// A toolbar section: its widgets above, its caption centred below.
QWidget *section(QWidget *parent, const char *caption, QLayout *content)
{
    auto *widget = new QWidget(parent);
    // Every section is one row high, so that wrapped rows line up.
    widget->setFixedHeight(JLPrintDialogForm::kToolRowHeight);
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // The content takes the stretch, so the caption sits at the bottom of the fixed height
    // whatever the content needs.
    layout->addLayout(content, 1);
    // A null caption, as buildButtons passes, gives a section with no label below its widgets.
    if (caption) {
        auto *label = new QLabel(dialogText(caption), widget);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    return widget;
}

// A bare vertical layout with no margins; the caller gives it to a section or adds it to another
// layout.
QVBoxLayout *column(int spacing = 4)
{
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QFrame *separator(QWidget *parent)
{
    // Every separator shares one object name, which the style sheet's QFrame#toolbarSeparator rule
    // colours.
    auto *frame = named(new QFrame(parent), "toolbarSeparator");
    frame->setFrameShape(QFrame::VLine);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

QLabel *titleBar(const char *text, QWidget *parent)
{
    auto *label = named(new QLabel(dialogText(text), parent), "settingsTitleBar");
    label->setFixedHeight(JLPrintDialogForm::kTitleBarHeight);
    // Without WA_StyledBackground a plain widget does not paint the style sheet's background, and
    // the title band would not show its colour or borders.
    label->setAttribute(Qt::WA_StyledBackground, true);
    return label;
}

} // namespace

void JLPrintDialogForm::setupUi(QDialog *dialog)
{
    // The name has to match the style sheet's QDialog#DialogProjectPrint selector for the dialog's
    // background to apply.
    dialog->setObjectName(QStringLiteral("DialogProjectPrint"));
    dialog->setWindowTitle(tr("Jackloom - Print"));
    dialog->setWindowModality(Qt::ApplicationModal);
    // The size it has when not maximized: never more than the screen has.
    QSize size(1307, 758);
    // boundedTo takes the smaller of each dimension: on an available area of 1280 by 720 the
    // dialog opens at 1280 by 720; on a larger one it keeps 1307 by 758.
    if (const QScreen *screen = dialog->screen())
        size = size.boundedTo(screen->availableGeometry().size());
    dialog->resize(size);
    // The indicator rules are appended before theming, so both parts pass through
    // JLStyleSheet::themed together.
    dialog->setStyleSheet(JLStyleSheet::themed(QLatin1String(kStyleSheet) + JLStyleSheet::indicators()));

    auto *mainLayout = new QVBoxLayout(dialog);
    // No margins or spacing, so the toolbar and the body reach the dialog's edges and meet without
    // a gap.
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);

    widgetToolbar = named(new QWidget(dialog), "widgetToolbar");
    widgetToolbar->setAttribute(Qt::WA_StyledBackground, true);
    // The 12 point font is inherited by every toolbar widget that sets none of its own, the
    // sections' labels and buttons included.
    QFont toolbarFont = widgetToolbar->font();
    toolbarFont.setPointSize(12);
    widgetToolbar->setFont(toolbarFont);
    auto *toolbarLayout = new QHBoxLayout(widgetToolbar);
    toolbarLayout->setContentsMargins(10, 8, 10, 4);
    toolbarLayout->setSpacing(10);
    // The sections wrap into further rows where the screen is too narrow
    // for one; the buttons that end the dialog stay at the right end of the
    // first, always in sight.
    auto *sections = named(new QWidget(widgetToolbar), "widgetToolSections");
    auto *flow = new JLFlowLayout(sections, 10, 4);
    flow->setContentsMargins(0, 0, 0, 0);
    for (QWidget *part :
         {buildPrinterSection(sections), buildLayoutSection(sections), buildModeSection(sections),
          buildOptionsSection(sections), buildPatchbaysSection(sections), buildPreviewSection(sections)}) {
        // A section carries its separator with it onto the next row.
        auto *withSeparator = new QWidget(sections);
        auto *row = new QHBoxLayout(withSeparator);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(10);
        // Each section is built under sections and moved into its wrapper here, before it is added
        // to the row's layout.
        part->setParent(withSeparator);
        row->addWidget(part);
        row->addWidget(separator(withSeparator));
        flow->addWidget(withSeparator);
    }
    // Height for width lets the toolbar grow taller when the flow layout wraps into more rows; the
    // preferred horizontal policy lets the sections shrink below their one-row width.
    auto sectionsPolicy = sections->sizePolicy();
    sectionsPolicy.setHeightForWidth(true);
    sectionsPolicy.setHorizontalPolicy(QSizePolicy::Preferred);
    sections->setSizePolicy(sectionsPolicy);
    // Stretch 1 gives the sections all the extra width; the buttons, aligned to the top, stay
    // beside the first row however many rows wrap.
    toolbarLayout->addWidget(sections, 1);
    toolbarLayout->addWidget(buildButtons(widgetToolbar), 0, Qt::AlignTop);
    mainLayout->addWidget(widgetToolbar);

    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    widgetPreviewContainer = named(new QWidget(dialog), "widgetPreviewContainer");
    // Needed for the container's dark background from the style sheet to paint.
    widgetPreviewContainer->setAttribute(Qt::WA_StyledBackground, true);
    // The layout is empty after setup; the style sheet removes the border of any QGraphicsView
    // placed in the container.
    verticalLayoutPreview = named(new QVBoxLayout(widgetPreviewContainer), "verticalLayoutPreview");
    verticalLayoutPreview->setContentsMargins(0, 0, 0, 0);
    verticalLayoutPreview->setSpacing(0);
    body->addWidget(widgetPreviewContainer, 1);
    // On a screen too low for every setting the panel scrolls, rather than
    // squeezing its wrapped texts until their lines are cut off.
    auto *settingsScroll = named(new QScrollArea(dialog), "scrollAreaSettings");
    settingsScroll->setFrameShape(QFrame::NoFrame);
    settingsScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The panel is resized with the scroll area, so it fills the area's height when it needs less
    // and scrolls only when it needs more.
    settingsScroll->setWidgetResizable(true);
    settingsScroll->setWidget(buildSettingsPanel(settingsScroll));
    // The scroll bar's width is added to kSettingsWidth, so the panel keeps its full width whether
    // or not the bar shows; horizontal scrolling is turned off.
    settingsScroll->setFixedWidth(kSettingsWidth + settingsScroll->verticalScrollBar()->sizeHint().width());
    body->addWidget(settingsScroll);
    mainLayout->addLayout(body, 1);
}

QWidget *JLPrintDialogForm::buildPrinterSection(QWidget *parent)
{
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);
    // The grid is handed to section before the widgets exist, so each widget below is created with
    // the section as its parent.
    auto *widget = section(parent, QT_TRANSLATE_NOOP("DialogProjectPrint", "Printer"), grid);

    comboBoxPrinters = named(new QComboBox(widget), "comboBoxPrinters");
    comboBoxPrinters->setFixedSize(178, 24);
    comboBoxPrinters->setDuplicatesEnabled(true);
    comboBoxPageSize = named(new QComboBox(widget), "comboBoxPageSize");
    comboBoxPageSize->setFixedSize(178, 24);
    spinBoxPageFrom = named(new QSpinBox(widget), "spinBoxPageFrom");
    spinBoxPageTo = named(new QSpinBox(widget), "spinBoxPageTo");
    for (QSpinBox *box : {spinBoxPageFrom, spinBoxPageTo}) {
        // Both start with a range of 0 to 0, so each shows 0 until its range is widened.
        box->setRange(0, 0);
        box->setFixedSize(78, 24);
    }
    auto *pages = new QHBoxLayout;
    pages->setSpacing(4);
    pages->addWidget(spinBoxPageFrom);
    pages->addWidget(new QLabel(QStringLiteral("-"), widget));
    pages->addWidget(spinBoxPageTo);
    pages->addStretch(1);

    grid->addWidget(plainLabel(QT_TRANSLATE_NOOP("DialogProjectPrint", "Printer:"), widget), 0, 0);
    grid->addWidget(comboBoxPrinters, 0, 1);
    grid->addWidget(plainLabel(QT_TRANSLATE_NOOP("DialogProjectPrint", "Page Size:"), widget), 1, 0);
    grid->addWidget(comboBoxPageSize, 1, 1);
    grid->addWidget(plainLabel(QT_TRANSLATE_NOOP("DialogProjectPrint", "Pages:"), widget), 2, 0);
    grid->addLayout(pages, 2, 1);
    // An empty stretching fourth row keeps the three rows at the top of the fixed-height section.
    grid->setRowStretch(3, 1);
    return widget;
}

QWidget *JLPrintDialogForm::buildLayoutSection(QWidget *parent)
{
    auto *layout = column(8);
    auto *widget = section(parent, QT_TRANSLATE_NOOP("DialogProjectPrint", "Layout"), layout);
    radioButtonOrientationLandscape =
        radioButton("radioButtonOrientationLandscape", QT_TRANSLATE_NOOP("DialogProjectPrint", "Landscape"), widget);
    // Radio buttons are exclusive among those with the same parent, so Landscape and Portrait form
    // their own group, apart from the mode and zoom choices in their own sections.
    radioButtonOrientationLandscape->setChecked(true);
    radioButtonOrientationPortrait =
        radioButton("radioButtonOrientationPortrait", QT_TRANSLATE_NOOP("DialogProjectPrint", "Portrait"), widget);
    checkBoxLayoutDiagonal =
        checkBox("checkBoxLayoutDiagonal", QT_TRANSLATE_NOOP("DialogProjectPrint", "Diagonally"), widget);
    checkBoxLayoutDiagonal->setToolTip(tr("Print every patchbay diagonally on every page") + QLatin1Char('\n')
                                       + tr("Hint: Turn off guides and sockets to fit more patchbay on the page"));
    layout->addWidget(radioButtonOrientationLandscape);
    layout->addWidget(radioButtonOrientationPortrait);
    layout->addWidget(checkBoxLayoutDiagonal);
    // What Diagonally leaves out, said beside the choice; hidden while
    // everything fits.
    labelDiagonalWarning = named(new QLabel(widget), "labelDiagonalWarning");
    labelDiagonalWarning->setWordWrap(true);
    labelDiagonalWarning->setStyleSheet(QStringLiteral("color: #b00000;"));
    // Hidden at first; nothing in the form shows it.
    labelDiagonalWarning->hide();
    layout->addWidget(labelDiagonalWarning);
    layout->addStretch(1);
    return widget;
}

QWidget *JLPrintDialogForm::buildModeSection(QWidget *parent)
{
    auto *layout = column(3);
    auto *widget = section(parent, QT_TRANSLATE_NOOP("DialogProjectPrint", "Mode"), layout);
    radioButtonModeSinglePatchbay = radioButton("radioButtonModeSinglePatchbay",
                                                QT_TRANSLATE_NOOP("DialogProjectPrint", "Single Patchbay"), widget);
    radioButtonModeSinglePatchbay->setToolTip(tr("Print only onle patchbay"));
    checkBoxSamePage = checkBox("checkBoxSamePage", QT_TRANSLATE_NOOP("DialogProjectPrint", "Same Page"), widget);
    checkBoxSamePage->setToolTip(tr("Draw all parts of a patchbay on the same page"));
    // Disabled at first; Same Page only has meaning with Single Patchbay, below which it is
    // indented.
    checkBoxSamePage->setEnabled(false);
    radioButtonModeAllPatchbays =
        radioButton("radioButtonModeAllPatchbays", QT_TRANSLATE_NOOP("DialogProjectPrint", "All Patchbays"), widget);
    radioButtonModeAllPatchbays->setToolTip(
        tr("Print all the selected patchbays and try to fit as many as possible on one page."));
    // All Patchbays is the mode checked when the dialog opens.
    radioButtonModeAllPatchbays->setChecked(true);
    radioButtonModeSingleRow =
        radioButton("radioButtonModeSingleRow", QT_TRANSLATE_NOOP("DialogProjectPrint", "Label Printer"), widget);
    radioButtonModeSingleRow->setToolTip(tr("Print just the label strip of each row of each patchbay.")
                                         + QLatin1Char('\n') + tr("Ideal for label printers."));
    radioButtonModeOverview =
        radioButton("radioButtonModeOverview", QT_TRANSLATE_NOOP("DialogProjectPrint", "Project Overview"), widget);
    radioButtonModeOverview->setToolTip(tr("Print an overview of the whole project on one page"));

    auto *samePage = new QHBoxLayout;
    // Same Page belongs to Single Patchbay: indented below it.
    samePage->setContentsMargins(20, 0, 0, 0);
    samePage->addWidget(checkBoxSamePage);
    layout->addWidget(radioButtonModeSinglePatchbay);
    layout->addLayout(samePage);
    layout->addWidget(radioButtonModeAllPatchbays);
    layout->addWidget(radioButtonModeSingleRow);
    layout->addWidget(radioButtonModeOverview);
    layout->addStretch(1);
    return widget;
}

QWidget *JLPrintDialogForm::buildOptionsSection(QWidget *parent)
{
    auto *columns = new QHBoxLayout;
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(12);
    auto *widget = section(parent, QT_TRANSLATE_NOOP("DialogProjectPrint", "Options"), columns);
    checkBoxShowTitle = checkBox("checkBoxShowTitle", QT_TRANSLATE_NOOP("DialogProjectPrint", "Show Titles"), widget);
    checkBoxShowSockets =
        checkBox("checkBoxShowSockets", QT_TRANSLATE_NOOP("DialogProjectPrint", "Show Sockets"), widget);
    checkBoxShowSocketsLabels =
        checkBox("checkBoxShowSocketsLabels", QT_TRANSLATE_NOOP("DialogProjectPrint", "Show Sockets Labels"), widget);
    checkBoxShowSocketsLabels->setToolTip(tr("Show or hide the socket labels of termination panels"));
    checkBoxShowNormalling =
        checkBox("checkBoxShowNormalling", QT_TRANSLATE_NOOP("DialogProjectPrint", "Show Normalling"), widget);
    checkBoxShowNotes = checkBox("checkBoxShowNotes", QT_TRANSLATE_NOOP("DialogProjectPrint", "Show Notes"), widget);
    checkBoxShowMainGuides =
        checkBox("checkBoxShowMainGuides", QT_TRANSLATE_NOOP("DialogProjectPrint", "Main Cutting Guides"), widget);
    checkBoxShowSocketGuides =
        checkBox("checkBoxShowSocketGuides", QT_TRANSLATE_NOOP("DialogProjectPrint", "Socket Cutting Guides"), widget);
    checkBoxShowBorders =
        checkBox("checkBoxShowBorders", QT_TRANSLATE_NOOP("DialogProjectPrint", "Show Borders"), widget);
    checkBoxShowEmptyFrame =
        checkBox("checkBoxShowEmptyFrame", QT_TRANSLATE_NOOP("DialogProjectPrint", "Show Empty Frame"), widget);
    checkBoxNoGaps = checkBox("checkBoxNoGaps", QT_TRANSLATE_NOOP("DialogProjectPrint", "No Gaps"), widget);

    auto *left = column(3);
    auto *right = column(3);
    // Ten options in two columns of five; each column ends in a stretch so its boxes stay at the
    // top.
    for (QCheckBox *box :
         {checkBoxShowTitle, checkBoxShowSockets, checkBoxShowSocketsLabels, checkBoxShowNormalling, checkBoxShowNotes})
        left->addWidget(box);
    for (QCheckBox *box : {checkBoxShowMainGuides, checkBoxShowSocketGuides, checkBoxShowBorders,
                           checkBoxShowEmptyFrame, checkBoxNoGaps})
        right->addWidget(box);
    left->addStretch(1);
    right->addStretch(1);
    columns->addLayout(left);
    columns->addLayout(right);
    return widget;
}

QWidget *JLPrintDialogForm::buildPatchbaysSection(QWidget *parent)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    auto *widget = section(parent, QT_TRANSLATE_NOOP("DialogProjectPrint", "Patchbays"), row);
    listWidgetPatchbays = named(new QListWidget(widget), "listWidgetPatchbays");
    // A fixed width keeps the section the same size whatever the patchbay names, so the flow
    // layout's rows do not shift with the project.
    listWidgetPatchbays->setFixedWidth(160);
    // The entries cannot be edited in place, whatever their flags.
    listWidgetPatchbays->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pushButtonPatchbaysSelectAll = pushButton("pushButtonPatchbaysSelectAll",
                                              QT_TRANSLATE_NOOP("DialogProjectPrint", "All"), QSize(78, 20), widget);
    pushButtonPatchbaysSelectAll->setToolTip(tr("Select all patchbays"));
    pushButtonPatchbaySelectSingle = pushButton(
        "pushButtonPatchbaySelectSingle", QT_TRANSLATE_NOOP("DialogProjectPrint", "First"), QSize(78, 20), widget);
    pushButtonPatchbaySelectSingle->setToolTip(tr("Select first patchbay only"));
    auto *buttons = column(6);
    buttons->addWidget(pushButtonPatchbaysSelectAll);
    buttons->addWidget(pushButtonPatchbaySelectSingle);
    buttons->addStretch(1);
    row->addWidget(listWidgetPatchbays);
    row->addLayout(buttons);
    return widget;
}

QWidget *JLPrintDialogForm::buildPreviewSection(QWidget *parent)
{
    auto *layout = column(8);
    auto *widget = section(parent, QT_TRANSLATE_NOOP("DialogProjectPrint", "Preview"), layout);
    radioButtonZoomActualSize =
        radioButton("radioButtonZoomActualSize", QT_TRANSLATE_NOOP("DialogProjectPrint", "Actual Size"), widget);
    radioButtonZoomFitWidth =
        radioButton("radioButtonZoomFitWidth", QT_TRANSLATE_NOOP("DialogProjectPrint", "Fit Width"), widget);
    radioButtonZoomFitAll =
        radioButton("radioButtonZoomFitAll", QT_TRANSLATE_NOOP("DialogProjectPrint", "Fit All"), widget);
    // Fit All is the zoom checked when the dialog opens.
    radioButtonZoomFitAll->setChecked(true);
    layout->addWidget(radioButtonZoomActualSize);
    layout->addWidget(radioButtonZoomFitWidth);
    layout->addWidget(radioButtonZoomFitAll);
    layout->addStretch(1);
    return widget;
}

QWidget *JLPrintDialogForm::buildButtons(QWidget *parent)
{
    auto *layout = column(8);
    // No caption: the dialog's buttons sit in a section of the same fixed height as the others,
    // without a label below.
    auto *widget = section(parent, nullptr, layout);
    const QSize size(100, 24);
    pushButtonPrint = pushButton("pushButtonPrint", QT_TRANSLATE_NOOP("DialogProjectPrint", "Print"), size, widget);
    // Print is the dialog's default button, reached with Enter; every other button here has
    // autoDefault off.
    pushButtonPrint->setDefault(true);
    pushButtonPrintToPDF =
        pushButton("pushButtonPrintToPDF", QT_TRANSLATE_NOOP("DialogProjectPrint", "Save to PDF..."), size, widget);
    pushButtonClose = pushButton("pushButtonClose", QT_TRANSLATE_NOOP("DialogProjectPrint", "Close"), size, widget);
    layout->addWidget(pushButtonPrint);
    layout->addWidget(pushButtonPrintToPDF);
    layout->addWidget(pushButtonClose);
    layout->addStretch(1);
    return widget;
}

QWidget *JLPrintDialogForm::buildSettingsPanel(QWidget *parent)
{
    widgetSettings = named(new QWidget(parent), "widgetSettings");
    widgetSettings->setAttribute(Qt::WA_StyledBackground, true);
    // The minimum width matches the width that setupUi gives the scroll area besides the scroll
    // bar.
    widgetSettings->setMinimumWidth(kSettingsWidth);
    auto *panel = new QVBoxLayout(widgetSettings);
    panel->setContentsMargins(0, 0, 0, 8);
    panel->setSpacing(6);
    // Each call adds a new padded layout to the panel after whatever was added last, so the order
    // of calls decides where each group of settings goes.
    auto content = [panel]() {
        auto *layout = new QVBoxLayout;
        layout->setContentsMargins(8, 2, 8, 6);
        layout->setSpacing(6);
        panel->addLayout(layout);
        return layout;
    };

    panel->addWidget(titleBar(QT_TRANSLATE_NOOP("DialogProjectPrint", "Advanced"), widgetSettings));
    QVBoxLayout *advanced = content();
    advanced->addWidget(plainLabel(QT_TRANSLATE_NOOP("DialogProjectPrint", "Page Overlap"), widgetSettings));
    horizontalSliderPageOverlap = named(new QSlider(Qt::Horizontal, widgetSettings), "horizontalSliderPageOverlap");
    horizontalSliderPageOverlap->setRange(0, 7);
    // A page step of 1 makes Page Up, Page Down and clicks on the groove move one position, like
    // the arrow keys.
    horizontalSliderPageOverlap->setPageStep(1);
    horizontalSliderPageOverlap->setValue(2);
    horizontalSliderPageOverlap->setToolTip(
        tr("The percentage of overlap of a patchbay between pages. ") + QLatin1Char('\n')
        + tr("Note: Only applies to patchbays that are spread across more than 2 pages."));
    labelPageOverlap = named(new QLabel(QStringLiteral("20%"), widgetSettings), "labelPageOverlap");
    // A minimum width and right alignment keep the slider's length steady as the percentage text
    // changes width.
    labelPageOverlap->setMinimumWidth(36);
    labelPageOverlap->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *overlap = new QHBoxLayout;
    overlap->addWidget(horizontalSliderPageOverlap, 1);
    overlap->addWidget(labelPageOverlap);
    advanced->addLayout(overlap);

    panel->addWidget(titleBar(QT_TRANSLATE_NOOP("DialogProjectPrint", "Page Information"), widgetSettings));
    auto *info = new QGridLayout;
    // The grid is not made by the content lambda, so it repeats that lambda's margins to line up
    // with the other groups.
    info->setContentsMargins(8, 2, 8, 6);
    info->setHorizontalSpacing(8);
    info->setVerticalSpacing(6);
    comboBoxPageInfoUnits = named(new QComboBox(widgetSettings), "comboBoxPageInfoUnits");
    labelPageSize = named(new QLabel(widgetSettings), "labelPageSize");
    labelPagePrintable = named(new QLabel(widgetSettings), "labelPagePrintable");
    info->addWidget(plainLabel(QT_TRANSLATE_NOOP("DialogProjectPrint", "Measurement Units"), widgetSettings), 0, 0);
    info->addWidget(comboBoxPageInfoUnits, 0, 1);
    info->addWidget(plainLabel(QT_TRANSLATE_NOOP("DialogProjectPrint", "Page Size"), widgetSettings), 1, 0);
    info->addWidget(labelPageSize, 1, 1);
    info->addWidget(plainLabel(QT_TRANSLATE_NOOP("DialogProjectPrint", "Printable Area"), widgetSettings), 2, 0);
    info->addWidget(labelPagePrintable, 2, 1);
    // The second column takes the extra width, so the values get the room and the captions stay at
    // their natural width.
    info->setColumnStretch(1, 1);
    panel->addLayout(info);

    panel->addWidget(titleBar(QT_TRANSLATE_NOOP("DialogProjectPrint", "Page Margins"), widgetSettings));
    // The margins, duplex and calibration sections each build their own layout; the form only
    // places them under their title bars.
    widgetMargins = new JLPrintMarginsWidget(widgetSettings);
    panel->addWidget(widgetMargins);

    panel->addWidget(titleBar(QT_TRANSLATE_NOOP("DialogProjectPrint", "Duplex Printing"), widgetSettings));
    widgetDuplex = new JLPrintDuplexWidget(widgetSettings);
    panel->addWidget(widgetDuplex);

    panel->addWidget(titleBar(QT_TRANSLATE_NOOP("DialogProjectPrint", "Printer Calibration"), widgetSettings));
    widgetCalibration = new JLPrintCalibrationWidget(widgetSettings);
    panel->addWidget(widgetCalibration);
    // The final stretch keeps every group at the top when the scroll area is taller than the panel
    // needs.
    panel->addStretch(1);
    return widgetSettings;
}
