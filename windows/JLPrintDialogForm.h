#pragma once

class QCheckBox;
class QComboBox;
class QDialog;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QVBoxLayout;
class QWidget;

// The widgets of the print dialog, built in code the way a form would be:
// a toolbar of print settings across the top, the preview area below it and
// a panel of advanced settings on the right. Every widget carries its fixed
// object name, so the dialog can connect its slots by name and tests can
// find them. The widgets belong to the dialog passed to setupUi; this
// record only points at them.
class JLPrintDialogForm
{
public:
    void setupUi(QDialog *dialog);

    // Toolbar, "Printer" section.
    QWidget *widgetToolbar = nullptr;
    QComboBox *comboBoxPrinters = nullptr;
    QComboBox *comboBoxPageSize = nullptr;
    QSpinBox *spinBoxPageFrom = nullptr;
    QSpinBox *spinBoxPageTo = nullptr;
    // "Layout".
    QRadioButton *radioButtonOrientationLandscape = nullptr;
    QRadioButton *radioButtonOrientationPortrait = nullptr;
    QCheckBox *checkBoxLayoutDiagonal = nullptr;
    // "Mode".
    QRadioButton *radioButtonModeSinglePatchbay = nullptr;
    QCheckBox *checkBoxSamePage = nullptr;
    QRadioButton *radioButtonModeAllPatchbays = nullptr;
    QRadioButton *radioButtonModeSingleRow = nullptr;
    QRadioButton *radioButtonModeOverview = nullptr;
    // "Options".
    QCheckBox *checkBoxShowTitle = nullptr;
    QCheckBox *checkBoxShowSockets = nullptr;
    QCheckBox *checkBoxShowSocketsLabels = nullptr;
    QCheckBox *checkBoxShowNormalling = nullptr;
    QCheckBox *checkBoxShowNotes = nullptr;
    QCheckBox *checkBoxShowMainGuides = nullptr;
    QCheckBox *checkBoxShowSocketGuides = nullptr;
    QCheckBox *checkBoxShowBorders = nullptr;
    QCheckBox *checkBoxShowEmptyFrame = nullptr;
    QCheckBox *checkBoxNoGaps = nullptr;
    // "Patchbays".
    QListWidget *listWidgetPatchbays = nullptr;
    QPushButton *pushButtonPatchbaysSelectAll = nullptr;
    QPushButton *pushButtonPatchbaySelectSingle = nullptr;
    // "Preview".
    QRadioButton *radioButtonZoomActualSize = nullptr;
    QRadioButton *radioButtonZoomFitWidth = nullptr;
    QRadioButton *radioButtonZoomFitAll = nullptr;
    // The way out.
    QPushButton *pushButtonPrint = nullptr;
    QPushButton *pushButtonPrintToPDF = nullptr;
    QPushButton *pushButtonClose = nullptr;

    // The preview area; the preview widget goes into its layout.
    QWidget *widgetPreviewContainer = nullptr;
    QVBoxLayout *verticalLayoutPreview = nullptr;

    // The settings panel.
    QWidget *widgetSettings = nullptr;
    QSlider *horizontalSliderPageOverlap = nullptr;
    QLabel *labelPageOverlap = nullptr;
    QComboBox *comboBoxPageInfoUnits = nullptr;
    QLabel *labelPageSize = nullptr;
    QLabel *labelPagePrintable = nullptr;
    QWidget *widgetMarginOverridePanel = nullptr;
    QCheckBox *checkBoxOverridePageMargins = nullptr;
    QDoubleSpinBox *doubleSpinBoxPageMarginTop = nullptr;
    QDoubleSpinBox *doubleSpinBoxPageMarginLeft = nullptr;
    QDoubleSpinBox *doubleSpinBoxPageMarginRight = nullptr;
    QDoubleSpinBox *doubleSpinBoxPageMarginBottom = nullptr;
    QLabel *labelPageImage = nullptr;
    QPushButton *pushButtonResetMargins = nullptr;
    QComboBox *comboBoxDuplexMode = nullptr;
    // "Printer Calibration": the chosen printer's correction.
    QLabel *labelCalibration = nullptr;
    QPushButton *pushButtonCalibrate = nullptr;
    QPushButton *pushButtonResetCalibration = nullptr;

    static constexpr int kToolbarHeight = 145;
    static constexpr int kSettingsWidth = 280;
    static constexpr int kTitleBarHeight = 22;
    static constexpr int kPageImageSize = 80;

private:
    QWidget *buildPrinterSection(QWidget *parent);
    QWidget *buildLayoutSection(QWidget *parent);
    QWidget *buildModeSection(QWidget *parent);
    QWidget *buildOptionsSection(QWidget *parent);
    QWidget *buildPatchbaysSection(QWidget *parent);
    QWidget *buildPreviewSection(QWidget *parent);
    QWidget *buildButtons(QWidget *parent);
    QWidget *buildSettingsPanel(QWidget *parent);
};
