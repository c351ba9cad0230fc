#include "DialogProjectPrint.h"

#include "DialogPrinterCalibration.h"
#include "JLApplicationContext.h"
#include "JLComboBoxSizing.h"
#include "JLJackloomProject.h"
#include "JLPageLayoutEngine.h"
#include "JLPaperSizes.h"
#include "JLPatchbay.h"
#include "JLPatchbayList.h"
#include "JLPrintCalibrationWidget.h"
#include "JLPrintDuplexWidget.h"
#include "JLPrintJob.h"
#include "JLPrintMarginsWidget.h"
#include "JLPrintMemory.h"
#include "JLPrintTarget.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The background of the preview area.
const char kStageColor[] = "#232323";

// Every selector entry is this high; the lists are sized from it.
constexpr int kEntryHeight = 20;

// The slider moves in tenths of a page; the settings count in percent.
constexpr int kPercentPerOverlapStep = 10;

void sizeEntries(QComboBox *combo)
{
    JLComboBoxSizing::setComboItemSizes(combo, QSize(combo->width(), kEntryHeight));
}

} // namespace

DialogProjectPrint::DialogProjectPrint(JLApplicationContext *context, JLJackloomProject *project,
                                       const JLDrawOptions &options, const JLPrintSettings::Choices &choices,
                                       QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_project(project)
    , m_settings(options, project ? int(project->patchbays().size()) : 0, choices)
    , m_output(context, project, m_settings, m_calibrationStore)
{
    m_runCalibration = [](DialogPrinterCalibration &dialog) { return dialog.exec(); };

    m_ui.setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowState(windowState() | Qt::WindowMaximized);

    m_output.setRow(m_settings.drawOptions().row);
    fillPatchbayList();
    showSettings();

    m_ui.comboBoxPageInfoUnits->addItems(JLPaperSizes::unitNames());
    m_ui.comboBoxPageInfoUnits->setCurrentIndex(JLPaperSizes::Points);
    sizeEntries(m_ui.comboBoxPageInfoUnits);

    QMetaObject::connectSlotsByName(this);
    connectOptionBoxes();
    connectSettingsPanel();

    // The first preview is built at once, for whichever target is chosen:
    // the dialog never opens on an empty stage.
    fillTargets();
    updateDuplexModes();
    updateCalibration();
    rebuildPrinter();
}

DialogProjectPrint::~DialogProjectPrint()
{
    // Hiding the dialog, which the base class does after this, takes the
    // focus from a margin box and would report an edit to a dialog already
    // taken apart: the widgets stop talking to it first.
    for (QObject *widget : {static_cast<QObject *>(m_ui.widgetMargins), static_cast<QObject *>(m_ui.widgetDuplex),
                            static_cast<QObject *>(m_ui.widgetCalibration)})
        disconnect(widget, nullptr, this, nullptr);
    // Previews draw on the printers; they go first, the printers after them
    // with the members.
    qDeleteAll(m_ui.widgetPreviewContainer->findChildren<QPrintPreviewWidget *>(Qt::FindDirectChildrenOnly));
}

JLDrawOptions DialogProjectPrint::options() const
{
    JLDrawOptions options = m_settings.drawOptions();
    options.row = m_output.row();
    // Black and white belongs to the printer, never to the window.
    options.blackAndWhite = false;
    return options;
}

// --- settings and widgets ---

QList<QPair<JLPrintSettings::Option, QCheckBox *>> DialogProjectPrint::optionBoxes() const
{
    using S = JLPrintSettings;
    return {
        {S::ShowTitles, m_ui.checkBoxShowTitle},
        {S::ShowSockets, m_ui.checkBoxShowSockets},
        {S::ShowSocketLabels, m_ui.checkBoxShowSocketsLabels},
        {S::ShowNormalling, m_ui.checkBoxShowNormalling},
        {S::ShowNotes, m_ui.checkBoxShowNotes},
        {S::ShowMainGuides, m_ui.checkBoxShowMainGuides},
        {S::ShowSocketGuides, m_ui.checkBoxShowSocketGuides},
        {S::ShowBorders, m_ui.checkBoxShowBorders},
        {S::ShowEmptyFrame, m_ui.checkBoxShowEmptyFrame},
        {S::NoGaps, m_ui.checkBoxNoGaps},
        {S::Diagonal, m_ui.checkBoxLayoutDiagonal},
        {S::SamePage, m_ui.checkBoxSamePage},
    };
}

QList<QPair<JLPrintSettings::Mode, QRadioButton *>> DialogProjectPrint::modeButtons() const
{
    return {
        {JLPrintSettings::SinglePatchbay, m_ui.radioButtonModeSinglePatchbay},
        {JLPrintSettings::AllPatchbays, m_ui.radioButtonModeAllPatchbays},
        {JLPrintSettings::LabelPrinter, m_ui.radioButtonModeSingleRow},
        {JLPrintSettings::Overview, m_ui.radioButtonModeOverview},
    };
}

void DialogProjectPrint::connectOptionBoxes()
{
    // Any change of a box's state that the dialog did not make itself (it
    // shows the settings with signals blocked) is the user's: the settings
    // apply their rules to it.
    for (const auto &[option, box] : optionBoxes()) {
        const JLPrintSettings::Option changed = option;
        connect(box, &QCheckBox::toggled, this, [this, changed](bool checked) { optionBoxToggled(changed, checked); });
    }
    // Black and white is no drawing option of the window's: it belongs to
    // the printer, and choosing one sets its default.
    connect(m_ui.checkBoxBlackAndWhite, &QCheckBox::toggled, this, [this](bool checked) {
        m_settings.setBlackAndWhite(checked);
        refreshPreview();
    });
    for (const auto &[mode, button] : modeButtons()) {
        const JLPrintSettings::Mode chosen = mode;
        connect(button, &QRadioButton::toggled, this, [this, chosen](bool checked) {
            if (checked)
                modeChosen(chosen);
        });
    }
}

JLDrawOptions DialogProjectPrint::handBack(const JLDrawOptions &windowOptions) const
{
    JLDrawOptions options = windowOptions;
    for (const auto &[option, checked] : m_setByHand) {
        switch (option) {
        case JLPrintSettings::ShowTitles: options.showTitles = checked; break;
        case JLPrintSettings::ShowSockets: options.showSockets = checked; break;
        case JLPrintSettings::ShowSocketLabels: options.showSocketLabels = checked; break;
        case JLPrintSettings::ShowNormalling: options.showNormalling = checked; break;
        case JLPrintSettings::ShowNotes: options.showNotes = checked; break;
        case JLPrintSettings::ShowBorders: options.showBorders = checked; break;
        case JLPrintSettings::ShowEmptyFrame: options.showEmptyFrame = checked; break;
        // The window has no box for these: they belong to printing.
        case JLPrintSettings::ShowMainGuides:
        case JLPrintSettings::ShowSocketGuides:
        case JLPrintSettings::NoGaps:
        case JLPrintSettings::Diagonal:
        case JLPrintSettings::SamePage: break;
        }
    }
    return options;
}

void DialogProjectPrint::optionBoxToggled(JLPrintSettings::Option option, bool checked)
{
    m_setByHand.removeIf([option](const QPair<JLPrintSettings::Option, bool> &set) { return set.first == option; });
    m_setByHand.append({option, checked});
    m_settings.setChecked(option, checked);
    showSettings();
    refreshPreview();
}

void DialogProjectPrint::modeChosen(JLPrintSettings::Mode mode)
{
    const bool wasLabelPrinter = m_settings.mode() == JLPrintSettings::LabelPrinter;
    m_settings.setMode(mode);
    m_output.setRow(m_settings.drawOptions().row);
    showSettings();
    // The engine keeps a label printer's margins on the whole paper, and the
    // printer keeps them in any other mode: the printer's page layout
    // changes with the mode, not only at the next change of paper.
    if ((mode == JLPrintSettings::LabelPrinter) != wasLabelPrinter && m_target.printer())
        rebuildPrinter();
    else
        refreshPreview();
}

void DialogProjectPrint::showSettings()
{
    {
        const QSignalBlocker blocker(m_ui.checkBoxBlackAndWhite);
        m_ui.checkBoxBlackAndWhite->setChecked(m_settings.blackAndWhite());
    }
    for (const auto &[option, box] : optionBoxes()) {
        const QSignalBlocker blocker(box);
        box->setChecked(m_settings.isChecked(option));
        box->setEnabled(m_settings.isEnabled(option));
    }

    for (const auto &[mode, button] : modeButtons()) {
        if (mode != m_settings.mode())
            continue;
        const QSignalBlocker blocker(button);
        button->setChecked(true);
    }

    const bool landscape = m_settings.orientation() == QPageLayout::Landscape;
    for (QRadioButton *button : {m_ui.radioButtonOrientationLandscape, m_ui.radioButtonOrientationPortrait}) {
        const QSignalBlocker blocker(button);
        button->setChecked((button == m_ui.radioButtonOrientationLandscape) == landscape);
    }

    const QSignalBlocker blocker(m_ui.listWidgetPatchbays);
    for (int row = 0; row < m_ui.listWidgetPatchbays->count(); ++row) {
        QListWidgetItem *entry = m_ui.listWidgetPatchbays->item(row);
        const bool checked = m_settings.isPatchbayChecked(JLPatchbayList::projectIndex(entry));
        entry->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
}

void DialogProjectPrint::fillPatchbayList()
{
    JLPatchbayList::fill(m_ui.listWidgetPatchbays, m_project);
}

void DialogProjectPrint::refreshPreview()
{
    if (m_preview)
        m_preview->updatePreview();
}

void DialogProjectPrint::regenerate()
{
    // A second change must not start while the first is composed.
    QList<QWidget *> controls = m_ui.widgetMargins->editingControls();
    controls.append(m_ui.horizontalSliderPageOverlap);
    // Disabling takes the focus from the box being edited; it comes back, so
    // that typing goes on where it was.
    QWidget *focused = controls.contains(focusWidget()) ? focusWidget() : nullptr;
    for (QWidget *control : controls)
        control->setEnabled(false);
    refreshPreview();
    for (QWidget *control : controls)
        control->setEnabled(true);
    if (focused)
        focused->setFocus();
}

void DialogProjectPrint::applyOverlap()
{
    const int percent = m_ui.horizontalSliderPageOverlap->value() * kPercentPerOverlapStep;
    if (percent == m_settings.overlapPercent())
        return;
    m_settings.setOverlapPercent(percent);
    regenerate();
}

void DialogProjectPrint::on_horizontalSliderPageOverlap_valueChanged(int value)
{
    m_ui.labelPageOverlap->setText(locale().toString(value * kPercentPerOverlapStep) + locale().percent());
    // While the handle is dragged only the label follows; keys and clicks on
    // the groove move it without a release, so they apply at once.
    if (!m_ui.horizontalSliderPageOverlap->isSliderDown())
        applyOverlap();
}

void DialogProjectPrint::on_horizontalSliderPageOverlap_sliderReleased()
{
    applyOverlap();
}

void DialogProjectPrint::on_listWidgetPatchbays_itemChanged(QListWidgetItem *item)
{
    m_settings.setPatchbayChecked(JLPatchbayList::projectIndex(item), item->checkState() == Qt::Checked);
    showSettings();
    refreshPreview();
}

void DialogProjectPrint::on_pushButtonPatchbaysSelectAll_clicked()
{
    if (m_settings.printsOnePatchbay())
        return;
    m_settings.checkAllPatchbays();
    showSettings();
    refreshPreview();
}

void DialogProjectPrint::on_pushButtonPatchbaySelectSingle_clicked()
{
    if (m_settings.patchbayCount() == 0)
        return;
    m_settings.checkFirstPatchbayOnly();
    showSettings();
    refreshPreview();
}

void DialogProjectPrint::on_radioButtonOrientationLandscape_toggled(bool checked)
{
    if (!checked)
        return;
    m_settings.setOrientation(QPageLayout::Landscape);
    // Calibration is kept per orientation of the paper as fed.
    updateCalibration();
    if (m_target.printer()) {
        m_target.setOrientation(QPageLayout::Landscape);
        updatePageImage();
        updatePageInfo();
        refreshPreview();
    }
}

void DialogProjectPrint::on_radioButtonOrientationPortrait_toggled(bool checked)
{
    if (!checked)
        return;
    m_settings.setOrientation(QPageLayout::Portrait);
    updateCalibration();
    if (m_target.printer()) {
        m_target.setOrientation(QPageLayout::Portrait);
        updatePageImage();
        updatePageInfo();
        refreshPreview();
    }
}

void DialogProjectPrint::on_radioButtonZoomActualSize_toggled(bool checked)
{
    if (checked && m_preview)
        m_preview->setZoomFactor(1.0);
}

void DialogProjectPrint::on_radioButtonZoomFitWidth_toggled(bool checked)
{
    if (checked && m_preview)
        m_preview->fitToWidth();
}

void DialogProjectPrint::on_radioButtonZoomFitAll_toggled(bool checked)
{
    if (checked && m_preview)
        m_preview->fitInView();
}

void DialogProjectPrint::keyPressEvent(QKeyEvent *event)
{
    // Return confirms a typed page number or margin; it must not also press
    // the default button and send the job to the printer.
    const bool confirm = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (confirm && qobject_cast<QAbstractSpinBox *>(focusWidget())) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// --- targets and paper ---

void DialogProjectPrint::fillTargets()
{
    QComboBox *targets = m_ui.comboBoxPrinters;
    const QSignalBlocker blocker(targets);
    targets->clear();
    const QStringList names = JLPrintTarget::targetNames();
    targets->addItems(names);
    sizeEntries(targets);
    targets->setCurrentIndex(JLPrintTarget::defaultTargetIndex(names));
    // The built-in target writes files; only a real printer prints.
    m_ui.pushButtonPrint->setEnabled(!isPdfTarget());
    populatePageSizes(targets->currentText());
}

bool DialogProjectPrint::isPdfTarget() const
{
    return m_ui.comboBoxPrinters->currentIndex() == 0;
}

void DialogProjectPrint::populatePageSizes(const QString &printerName)
{
    QComboBox *papers = m_ui.comboBoxPageSize;
    // The caller builds the printer and preview for the new list once; the
    // selector's own change would build them a second time.
    const QSignalBlocker blocker(papers);
    papers->clear();
    if (!m_target.choose(printerName, isPdfTarget()))
        return;
    papers->addItems(m_target.pageSizeNames());
    // Without a match (a default the printer does not list) the first size
    // stays selected.
    const QString &preferred = m_target.preferredPageSizeName();
    const int index = papers->findText(preferred);
    if (!preferred.isEmpty() && index >= 0)
        papers->setCurrentIndex(index);
    sizeEntries(papers);
}

void DialogProjectPrint::on_comboBoxPrinters_currentTextChanged(const QString &text)
{
    // What was set for the printer left behind is kept for its next turn.
    rememberChoices();
    m_ui.pushButtonPrint->setEnabled(!isPdfTarget());
    populatePageSizes(text);
    restorePaper();
    m_target.applyColorDefault(m_settings);
    showSettings();
    updateDuplexModes();
    updateCalibration();
    rebuildPrinter();
    restorePanel();
}

// --- remembered per printer ---

void DialogProjectPrint::setMemory(JLViewerSettings *memory)
{
    m_memory = memory;
    if (!m_memory)
        return;
    const QString last = JLPrintMemory::lastTarget(*m_memory);
    QComboBox *targets = m_ui.comboBoxPrinters;
    const int index = last == JLPrintMemory::kPdfTarget ? 0 : (last.isEmpty() ? -1 : targets->findText(last));
    // A printer removed since keeps the default target.
    if (index >= 0 && index != targets->currentIndex()) {
        targets->setCurrentIndex(index);
        return;
    }
    // The default target is the one chosen last: its choices, on its printer.
    m_shownTarget.clear();
    restorePaper();
    showSettings();
    updateCalibration();
    rebuildPrinter();
    restorePanel();
}

QString DialogProjectPrint::targetKey() const
{
    return isPdfTarget() ? JLPrintMemory::kPdfTarget : m_ui.comboBoxPrinters->currentText();
}

void DialogProjectPrint::rememberChoices()
{
    if (!m_memory || m_shownTarget.isEmpty())
        return;
    JLPrintMemory::PrinterChoices choices;
    if (!m_ui.comboBoxPageSize->currentText().isEmpty())
        choices.paper = m_ui.comboBoxPageSize->currentText();
    choices.orientation = m_settings.orientation();
    choices.overrideMargins = overridingMargins();
    choices.margins = boxMargins();
    choices.overlapPercent = m_settings.overlapPercent();
    choices.units = m_ui.comboBoxPageInfoUnits->currentIndex();
    JLPrintMemory::write(m_memory, m_shownTarget, choices);
}

void DialogProjectPrint::restorePaper()
{
    if (!m_memory)
        return;
    const JLPrintMemory::PrinterChoices choices = JLPrintMemory::read(*m_memory, targetKey());
    // A paper the printer no longer lists keeps its default one.
    const int paper = choices.paper ? m_ui.comboBoxPageSize->findText(*choices.paper) : -1;
    if (paper >= 0) {
        const QSignalBlocker blocker(m_ui.comboBoxPageSize);
        m_ui.comboBoxPageSize->setCurrentIndex(paper);
    }
    if (choices.orientation)
        m_settings.setOrientation(*choices.orientation);
}

void DialogProjectPrint::restorePanel()
{
    if (!m_memory)
        return;
    m_shownTarget = targetKey();
    const JLPrintMemory::PrinterChoices choices = JLPrintMemory::read(*m_memory, m_shownTarget);
    if (choices.units)
        m_ui.comboBoxPageInfoUnits->setCurrentIndex(*choices.units);
    if (choices.overlapPercent && *choices.overlapPercent != m_settings.overlapPercent()) {
        const QSignalBlocker blocker(m_ui.horizontalSliderPageOverlap);
        m_ui.horizontalSliderPageOverlap->setValue(*choices.overlapPercent / kPercentPerOverlapStep);
        m_settings.setOverlapPercent(*choices.overlapPercent);
        m_ui.labelPageOverlap->setText(locale().toString(*choices.overlapPercent) + locale().percent());
    }
    if (!m_target.printer()) {
        refreshPreview();
        return;
    }
    if (choices.overrideMargins && *choices.overrideMargins != overridingMargins()) {
        const QSignalBlocker blocker(m_ui.widgetMargins->overrideBox());
        m_ui.widgetMargins->overrideBox()->setChecked(*choices.overrideMargins);
        m_target.setOverriding(*choices.overrideMargins);
        resetMarginLimits();
        readMargins();
    }
    if (choices.margins) {
        const QMarginsF before = boxMargins();
        // The boxes keep each side within the printer's limits.
        m_ui.widgetMargins->showMargins(*choices.margins);
        // Margins that leave no room for this project's pages are not used.
        if (m_project
            && !m_target.marginsProblem(m_context, *m_project, m_settings, overridingMargins(), boxMargins()).isNull())
            m_ui.widgetMargins->showMargins(before);
    }
    applyMargins(false);
    refreshPreview();
}

void DialogProjectPrint::on_comboBoxPageSize_currentTextChanged(const QString &)
{
    rebuildPrinter();
}

void DialogProjectPrint::rebuildPrinter()
{
    recreatePrinter();
    applyPageSize(m_ui.comboBoxPageSize->currentText());
    createPreview();
}

void DialogProjectPrint::recreatePrinter()
{
    if (m_ui.comboBoxPrinters->currentText().isEmpty())
        return;
    discardPreview();
    // A printer removed since the list was made: the previous printer stays
    // current.
    if (!m_target.createPrinter(m_settings))
        return;
    updatePageImage();
    applyMargins(false);
}

void DialogProjectPrint::applyPageSize(const QString &name)
{
    if (!m_target.setPageSize(name, m_settings))
        return;
    m_ui.widgetMargins->setMaximumMargins(m_target.maximumMargins());
    resetMarginLimits();
    readMargins();
    updatePageInfo();
}

void DialogProjectPrint::createPreview()
{
    QPrinter *printer = m_target.printer();
    if (!printer || m_ui.comboBoxPrinters->currentText().isEmpty())
        return;
    auto *preview = new QPrintPreviewWidget(printer, m_ui.widgetPreviewContainer);
    preview->setObjectName(QStringLiteral("printPreview"));
    preview->setViewMode(QPrintPreviewWidget::SinglePageView);
    if (m_ui.radioButtonZoomActualSize->isChecked())
        preview->setZoomFactor(1.0);
    else if (m_ui.radioButtonZoomFitWidth->isChecked())
        preview->fitToWidth();
    else
        preview->fitInView();
    // The pages stand on the dark stage of the preview area, not on the
    // widget's own grey.
    for (QGraphicsView *view : preview->findChildren<QGraphicsView *>()) {
        if (view->scene())
            view->scene()->setBackgroundBrush(QColor(QLatin1String(kStageColor)));
    }
    connect(preview, &QPrintPreviewWidget::paintRequested, this, &DialogProjectPrint::generatePreview);
    connect(preview, &QPrintPreviewWidget::previewChanged, this, &DialogProjectPrint::previewChanged);
    m_preview = preview;
    // Composed now rather than when first shown, so that the page boxes are
    // right from the start.
    preview->updatePreview();
    m_ui.verticalLayoutPreview->addWidget(preview);
}

void DialogProjectPrint::discardPreview()
{
    if (!m_preview)
        return;
    QPrintPreviewWidget *preview = m_preview;
    m_preview = nullptr;
    disconnect(preview, nullptr, this, nullptr);
    m_ui.verticalLayoutPreview->removeWidget(preview);
    preview->hide();
    // A change of target or paper may arrive while the preview is still
    // busy with an event of its own.
    preview->deleteLater();
}

void DialogProjectPrint::previewChanged()
{
    const int pages = m_preview ? m_preview->pageCount() : 0;
    const int first = pages > 0 ? 1 : 0;
    m_ui.spinBoxPageFrom->setRange(first, pages);
    m_ui.spinBoxPageFrom->setValue(first);
    m_ui.spinBoxPageTo->setRange(first, pages);
    m_ui.spinBoxPageTo->setValue(pages);
}

void DialogProjectPrint::on_spinBoxPageTo_valueChanged(int value)
{
    m_ui.spinBoxPageFrom->setMaximum(m_preview ? std::min(value, m_preview->pageCount()) : value);
}

void DialogProjectPrint::updateDuplexModes()
{
    if (isPdfTarget() || !m_target.isAvailable())
        return;
    m_ui.widgetDuplex->showModes(m_target.duplexModes(), m_target.defaultDuplexMode());
}

void DialogProjectPrint::updatePageImage()
{
    if (!m_target.printer())
        return;
    m_ui.widgetMargins->showPageImage(m_target.printer()->pageLayout().orientation() == QPageLayout::Landscape);
}

void DialogProjectPrint::updatePageInfo()
{
    if (!m_target.printer())
        return;
    const int unit = m_ui.comboBoxPageInfoUnits->currentIndex();
    const QPageLayout layout = m_target.printer()->pageLayout();
    m_ui.labelPageSize->setText(JLPaperSizes::pageSizeText(layout, unit));
    // A label printer's page has the margins the engine keeps, on the whole
    // paper.
    const bool label = m_settings.mode() == JLPrintSettings::LabelPrinter;
    m_ui.labelPagePrintable->setText(JLPaperSizes::printableAreaText(
        layout, unit, overridingMargins() || label, label ? m_target.marginsInForce(m_settings) : boxMargins()));
}

void DialogProjectPrint::on_comboBoxPageInfoUnits_currentIndexChanged(int)
{
    updatePageInfo();
}

// --- margins ---

void DialogProjectPrint::connectSettingsPanel()
{
    connect(m_ui.widgetMargins, &JLPrintMarginsWidget::marginEdited, this, &DialogProjectPrint::marginEdited);
    connect(m_ui.widgetMargins, &JLPrintMarginsWidget::overrideToggled, this, &DialogProjectPrint::overrideToggled);
    connect(m_ui.widgetMargins, &JLPrintMarginsWidget::resetClicked, this, &DialogProjectPrint::resetMargins);
    connect(m_ui.widgetDuplex, &JLPrintDuplexWidget::modeChosen, this,
            [this](QPrinter::DuplexMode mode) { m_target.setDuplex(mode); });
    connect(m_ui.widgetCalibration, &JLPrintCalibrationWidget::calibrateClicked, this, &DialogProjectPrint::calibrate);
    connect(m_ui.widgetCalibration, &JLPrintCalibrationWidget::resetClicked, this,
            &DialogProjectPrint::resetCalibration);
}

QMarginsF DialogProjectPrint::boxMargins() const
{
    return m_ui.widgetMargins->margins();
}

bool DialogProjectPrint::overridingMargins() const
{
    return m_ui.widgetMargins->isOverriding();
}

void DialogProjectPrint::resetMarginLimits()
{
    if (!m_target.printer())
        return;
    m_ui.widgetMargins->setMinimumMargins(m_target.minimumMargins(overridingMargins()));
    m_target.resetMargins(overridingMargins());
}

void DialogProjectPrint::readMargins()
{
    QPrinter *printer = m_target.printer();
    if (!printer)
        return;
    // A label printer's page has the driver's margins turned with it, kept
    // by the engine, until the user overrides them.
    const bool label = m_settings.mode() == JLPrintSettings::LabelPrinter && !overridingMargins();
    m_ui.widgetMargins->showMargins(label ? JLPageLayoutEngine::printerMarginsMm(*printer) : m_target.printerMargins());
}

void DialogProjectPrint::applyMargins(bool regenerating)
{
    m_target.applyMargins(m_settings, overridingMargins(), boxMargins());
    if (!m_target.printer())
        return;
    updatePageInfo();
    if (regenerating)
        regenerate();
}

void DialogProjectPrint::marginEdited()
{
    if (!m_target.printer())
        return;
    const QMarginsF current = m_target.marginsInForce(m_settings);
    if (JLPrintTarget::sameMargins(boxMargins(), current))
        return;
    const QString problem = m_project
        ? m_target.marginsProblem(m_context, *m_project, m_settings, overridingMargins(), boxMargins())
        : QString();
    if (!problem.isNull()) {
        // The boxes go back to the margins in force, and the user is told
        // why the new ones cannot be used.
        m_ui.widgetMargins->showMargins(current);
        reportError(problem);
        return;
    }
    applyMargins(true);
}

void DialogProjectPrint::overrideToggled(bool checked)
{
    if (!m_target.printer()) {
        m_settings.setOverrideMargins(checked, boxMargins());
        return;
    }
    m_target.setOverriding(checked);
    resetMarginLimits();
    readMargins();
    applyMargins(true);
}

void DialogProjectPrint::resetMargins()
{
    m_ui.widgetMargins->showMinimumMargins();
    applyMargins(true);
}

// --- calibration ---

void DialogProjectPrint::updateCalibration()
{
    const bool printer = !isPdfTarget() && m_target.isAvailable();
    m_correction = JLPrintCorrection();
    if (printer) {
        if (const std::optional<JLPrintCorrection> stored =
                m_calibrationStore.correction(m_target.name(), m_settings.orientation()))
            m_correction = *stored;
    }
    m_ui.widgetCalibration->showCorrection(printer, m_correction, m_settings.orientation());
}

void DialogProjectPrint::calibrate()
{
    if (isPdfTarget() || !m_target.isAvailable())
        return;
    // The page goes on the paper and in the orientation chosen here.
    const QPageSize paper = m_target.printer() ? m_target.printer()->pageLayout().pageSize() : m_settings.pageSize();
    DialogPrinterCalibration dialog(m_target.name(), paper, m_settings.orientation(), m_calibrationStore, this);
    dialog.setErrorReporter(m_output.errorReporter());
    if (m_runCalibration(dialog) != QDialog::Accepted)
        return;
    updateCalibration();
    refreshPreview();
}

void DialogProjectPrint::resetCalibration()
{
    if (isPdfTarget() || !m_target.isAvailable())
        return;
    QString error;
    if (!m_calibrationStore.reset(m_target.name(), &error))
        reportError(error);
    updateCalibration();
    refreshPreview();
}

// --- composition and output ---

void DialogProjectPrint::generatePreview(QPrinter *printer)
{
    if (!printer)
        return;
    // A printer that went away since the preview was made.
    if (m_preview && m_target.printer() && !printer->isValid())
        return;
    // Each page is shown as it will reach the printer, corrected.
    QStringList warnings;
    m_output.composePreview(this, *printer, m_correction, &warnings);
    m_ui.labelDiagonalWarning->setText(warnings.join(QLatin1Char('\n')));
    m_ui.labelDiagonalWarning->setVisible(!warnings.isEmpty());
}

void DialogProjectPrint::on_pushButtonPrint_clicked()
{
    QPrinter *printer = m_target.printer();
    if (!m_preview || !printer)
        return;
    m_target.setDuplex(m_ui.widgetDuplex->mode());
    if (!m_output.print(this, *printer, m_preview->pageCount(), m_ui.spinBoxPageFrom->value(),
                        m_ui.spinBoxPageTo->value()))
        return;
    releasePrintResources();
    accept();
}

void DialogProjectPrint::on_pushButtonPrintToPDF_clicked()
{
    if (!m_preview || !m_target.printer())
        return;
    if (!m_output.savePdf(this, m_target.printer()->pageLayout(), m_ui.spinBoxPageFrom->value(),
                          m_ui.spinBoxPageTo->value()))
        return;
    releasePrintResources();
    accept();
}

void DialogProjectPrint::releasePrintResources()
{
    discardPreview();
    // Every preview, current or discarded, goes before the printers it
    // draws on.
    qDeleteAll(m_ui.widgetPreviewContainer->findChildren<QPrintPreviewWidget *>(Qt::FindDirectChildrenOnly));
    m_target.release();
}

void DialogProjectPrint::on_pushButtonClose_clicked()
{
    reject();
}

void DialogProjectPrint::reportError(const QString &text)
{
    m_output.reportError(this, text);
}
