#pragma once

#include "JLCalibrationStore.h"
#include "JLDrawOptions.h"
#include "JLPrintDialogForm.h"
#include "JLPrintOutput.h"
#include "JLPrintSettings.h"
#include "JLPrintTarget.h"
#include "JLPrompts.h"

#include <QDialog>
#include <QList>
#include <QMarginsF>
#include <QPageSize>
#include <QPair>
#include <QPointer>
#include <QPrintPreviewWidget>

#include <functional>
#include <memory>
#include <vector>

class DialogPrinterCalibration;
class JLApplicationContext;
class JLJackloomProject;
class JLViewerSettings;
class QCheckBox;
class QListWidgetItem;
class QPagedPaintDevice;
class QPrinter;
class QRadioButton;

// The print dialog: a toolbar of print settings, a live preview of exactly
// the pages that will come out, and a panel of page overlap, page
// information, margins and duplex. It prints through the platform's print
// dialog or saves a PDF file.
//
// The dialog is a layer of widgets over JLPrintSettings, which holds the
// rules that tie the boxes together, JLPrintTarget, which holds the printer
// with its paper, margins and duplex, and JLPrintJob, which composes the
// pages: every user change is forwarded to them and the widgets then show
// them again. The printers are released once the output is done, or with
// the dialog.
//
// Run modally by the main window on a copy of its drawing options. What it
// takes back afterwards, whatever the result, is only what the user changed
// by hand here among the boxes the window has itself (see handBack()):
// states a print mode forces and the print-only choices stay here.
class DialogProjectPrint : public QDialog
{
    Q_OBJECT

public:
    using PlatformPrintDialog = JLPrintOutput::PlatformPrintDialog;
    // Runs the calibration dialog modally and returns its result. Tests
    // replace it.
    using CalibrationRunner = std::function<int(DialogPrinterCalibration &dialog)>;

    DialogProjectPrint(JLApplicationContext *context, JLJackloomProject *project, const JLDrawOptions &options,
                       const JLPrintSettings::Choices &choices = JLPrintSettings::Choices(), QWidget *parent = nullptr);
    ~DialogProjectPrint() override;

    // The drawing options as edited here. Its row is that of the last label
    // strip laid out when the last composition was in Label Printer mode;
    // the main window takes back every other field.
    JLDrawOptions options() const;
    // The window's display options, with every box the window has that the
    // user set by hand here, as last set. A state a mode or another box's
    // rule forced on it, and every print-only choice (guides, No Gaps,
    // Diagonally, Same Page), is not handed back.
    JLDrawOptions handBack(const JLDrawOptions &windowOptions) const;
    // The mode, orientation and Diagonally as last chosen, for the next run.
    JLPrintSettings::Choices choices() const { return m_settings.choices(); }
    const JLPrintSettings &settings() const { return m_settings; }

    // The name the printer's queue lists the job under (JLPrintJob::jobName).
    void setJobName(const QString &name) { m_output.setJobName(name); }
    const QString &jobName() const { return m_output.jobName(); }

    QPrinter *currentPrinter() const { return m_target.printer(); }
    QPrintPreviewWidget *preview() const { return m_preview; }
    // The page sizes offered for the current target, in offer order.
    const QList<QPageSize> &currentPageSizes() const { return m_target.pageSizes(); }

    // What the dialog sends out and how it asks and reports (see
    // JLPrintOutput); tests replace the prompts.
    JLPrintOutput &output() { return m_output; }
    void setPlatformPrintDialog(PlatformPrintDialog dialog) { m_output.setPlatformPrintDialog(std::move(dialog)); }
    // Asks for the name of the PDF file to write.
    void setFileChooser(JLPrompts::FileChooser chooser) { m_output.setFileChooser(std::move(chooser)); }
    // Shows an error to the user.
    void setErrorReporter(JLPrompts::Reporter reporter) { m_output.setErrorReporter(std::move(reporter)); }
    void setCalibrationRunner(CalibrationRunner runner) { m_runCalibration = std::move(runner); }
    // Remembers the choices of each printer in the viewer's settings (not
    // owned; the caller writes the file): chooses the printer chosen last,
    // with what was set for it, and each printer chosen later comes with
    // its own. Without it the dialog remembers nothing.
    void setMemory(JLViewerSettings *memory);
    // Keeps the shown printer's choices in the memory; the dialog does it
    // itself when another printer is chosen, the owner when the dialog ends.
    void rememberChoices();
    // The correction every page for the chosen target gets: the printer's
    // stored one, none for the PDF target.
    const JLPrintCorrection &correction() const { return m_correction; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

public slots:
    // Composes the pages on printer: called by the preview for every
    // repaint, with output to the preview.
    void generatePreview(QPrinter *printer);
    // The preview's page count changed: the page boxes follow.
    void previewChanged();

private slots:
    void on_comboBoxPrinters_currentTextChanged(const QString &text);
    void on_comboBoxPageSize_currentTextChanged(const QString &text);
    void on_spinBoxPageTo_valueChanged(int value);
    void on_radioButtonOrientationLandscape_toggled(bool checked);
    void on_radioButtonOrientationPortrait_toggled(bool checked);
    void on_listWidgetPatchbays_itemChanged(QListWidgetItem *item);
    void on_pushButtonPatchbaysSelectAll_clicked();
    void on_pushButtonPatchbaySelectSingle_clicked();
    void on_radioButtonZoomActualSize_toggled(bool checked);
    void on_radioButtonZoomFitWidth_toggled(bool checked);
    void on_radioButtonZoomFitAll_toggled(bool checked);
    void on_pushButtonPrint_clicked();
    void on_pushButtonPrintToPDF_clicked();
    void on_pushButtonClose_clicked();
    void on_horizontalSliderPageOverlap_valueChanged(int value);
    void on_horizontalSliderPageOverlap_sliderReleased();
    void on_comboBoxPageInfoUnits_currentIndexChanged(int index);

private:
    // --- settings and widgets ---
    void connectOptionBoxes();
    void optionBoxToggled(JLPrintSettings::Option option, bool checked);
    void modeChosen(JLPrintSettings::Mode mode);
    QList<QPair<JLPrintSettings::Option, QCheckBox *>> optionBoxes() const;
    QList<QPair<JLPrintSettings::Mode, QRadioButton *>> modeButtons() const;
    // Shows the settings in the boxes, the mode and orientation buttons and
    // the list, with every widget's signals blocked.
    void showSettings();
    void fillPatchbayList();
    void refreshPreview();
    // Disables the controls that start a regeneration while one runs.
    void regenerate();
    void applyOverlap();

    // --- targets and paper ---
    void fillTargets();
    bool isPdfTarget() const;
    void populatePageSizes(const QString &printerName);
    // A new printer for the selected target with the selected paper and a
    // new preview on it: what a change of target or paper does.
    void rebuildPrinter();
    void recreatePrinter();
    void applyPageSize(const QString &name);
    void createPreview();
    void discardPreview();
    void updateDuplexModes();
    void updatePageImage();
    void updatePageInfo();

    // --- margins ---
    void connectSettingsPanel();
    QMarginsF boxMargins() const;
    bool overridingMargins() const;
    // The boxes' range follows the printer's; the printer's margins go to
    // the floor of that range.
    void resetMarginLimits();
    void readMargins();
    void applyMargins(bool regenerate);
    // A margin box was left: new margins are used when they leave room for
    // the job, and refused with the reason otherwise.
    void marginEdited();
    void overrideToggled(bool checked);
    void resetMargins();

    // --- remembered per printer ---
    QString targetKey() const;
    // Before the printer is made: the paper and orientation remembered.
    void restorePaper();
    // Once it is made: margins, overlap and units remembered.
    void restorePanel();

    // --- calibration ---
    // The chosen printer's stored correction, read afresh, and what the
    // panel shows of it. A PDF target is never corrected.
    void updateCalibration();
    void calibrate();
    void resetCalibration();

    // --- output ---
    void releasePrintResources();
    void reportError(const QString &text);

    JLApplicationContext *m_context;
    QPointer<JLJackloomProject> m_project;
    JLPrintSettings m_settings;
    // The boxes the user set by hand, with the state last given.
    QList<QPair<JLPrintSettings::Option, bool>> m_setByHand;

    JLPrintDialogForm m_ui;
    JLPrintTarget m_target;
    QPointer<QPrintPreviewWidget> m_preview;

    // calibration.ini in the user's configuration folder.
    JLCalibrationStore m_calibrationStore;
    JLPrintCorrection m_correction;
    // Holds the row the options hand back: set by the mode, then by every
    // composition.
    JLPrintOutput m_output;

    CalibrationRunner m_runCalibration;
    JLViewerSettings *m_memory = nullptr;
    // The target whose choices the widgets show, by its key in the memory.
    QString m_shownTarget;
};
