#pragma once

#include <QCoreApplication>

class JLPrintCalibrationWidget;
class JLPrintDuplexWidget;
class JLPrintMarginsWidget;
class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QVBoxLayout;
class QWidget;

// The widgets of the print dialog, built in code the way a form would be:
// a toolbar of print settings across the top, whose sections wrap into
// more rows on a narrow screen while the buttons that end the dialog stay
// at its right end; the preview area below it and a scrolling panel of
// advanced settings on the right, whose margins, duplex and calibration
// sections are widgets of their own. Every widget carries its fixed
// object name, so the dialog can connect its slots by name and tests can
// find them. The widgets belong to the dialog passed to setupUi; this
// record only points at them.
class JLPrintDialogForm
{
    // Its texts are the dialog's, under the dialog's name.
    Q_DECLARE_TR_FUNCTIONS(DialogProjectPrint)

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
    QLabel *labelDiagonalWarning = nullptr;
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
    // "Page Margins", "Duplex Printing" and "Printer Calibration".
    JLPrintMarginsWidget *widgetMargins = nullptr;
    JLPrintDuplexWidget *widgetDuplex = nullptr;
    JLPrintCalibrationWidget *widgetCalibration = nullptr;

    // The height of one row of tool sections, their captions included.
    static constexpr int kToolRowHeight = 133;
    static constexpr int kSettingsWidth = 280;
    static constexpr int kTitleBarHeight = 22;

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
