#pragma once

#include <QCoreApplication>
#include <QString>

class QAction;
class QCheckBox;
class QDialog;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QRadioButton;
class QVBoxLayout;
class QWidget;

// The widgets of the main window, built in code the way a form would be: a
// toolbar across the top (the patchbay list, the display options, the
// exports, the zoom choice) and the drawing's area below it, with the menu
// bar of the program's own window. Every widget carries its fixed object
// name, so the window can connect its slots by name and tests can find them.
// The widgets belong to the window passed to setupUi; this record only
// points at them.
class JLMainWindowForm
{
    Q_DECLARE_TR_FUNCTIONS(DialogProjectPreview)

public:
    // The toolbar, the drawing's area and the window's look.
    void setupUi(QDialog *window);
    // The File, Edit, View and Help menus; their actions are connected by the
    // window.
    void setupMenuBar(QDialog *window, const QString &programTitle);

    QWidget *widgetToolbar = nullptr;
    QListWidget *listWidgetPatchbays = nullptr;
    QCheckBox *checkBoxShowTitles = nullptr;
    QCheckBox *checkBoxShowSockets = nullptr;
    QCheckBox *checkBoxShowSocketsLabels = nullptr;
    QCheckBox *checkBoxShowNormalling = nullptr;
    QCheckBox *checkBoxShowNotes = nullptr;
    QCheckBox *checkBoxShowBorders = nullptr;
    QCheckBox *checkBoxShowEmptyFrame = nullptr;
    QRadioButton *radioButtonZoomActualSize = nullptr;
    QRadioButton *radioButtonZoomFitWidth = nullptr;
    QRadioButton *radioButtonZoomFitAll = nullptr;
    // The search field, hidden until Find is chosen, and its count.
    QWidget *widgetFind = nullptr;
    // The toolbar row that holds the Find group: what shows and hides it.
    QWidget *widgetFindRow = nullptr;
    QLineEdit *lineEditFind = nullptr;
    QLabel *labelFindCount = nullptr;
    // Shown only when the window is a child of another.
    QDialogButtonBox *buttonBox = nullptr;
    // The drawing's view goes into this layout.
    QVBoxLayout *verticalLayoutPreview = nullptr;
    // A line below the drawing for what the window has to say without
    // interrupting (a followed file that cannot be read); hidden when empty.
    QLabel *labelStatus = nullptr;

    QMenuBar *menuBar = nullptr;
    QAction *actionOpen = nullptr;
    // The recent projects, filled by the window.
    QMenu *menuOpenRecent = nullptr;
    QAction *actionReload = nullptr;
    QAction *actionExportImage = nullptr;
    QAction *actionExportExcel = nullptr;
    QAction *actionExportPdf = nullptr;
    QAction *actionExportSvg = nullptr;
    QAction *actionPrint = nullptr;
    QAction *actionQuit = nullptr;
    QAction *actionFind = nullptr;
    QAction *actionFindNext = nullptr;
    QAction *actionFindPrevious = nullptr;
    QAction *actionZoomIn = nullptr;
    QAction *actionZoomOut = nullptr;
    QAction *actionActualSize = nullptr;
    QAction *actionFitWidth = nullptr;
    QAction *actionFitAll = nullptr;
    QAction *actionCheckForUpdates = nullptr;
    // Checkable: whether the window asks for a newer version when it starts.
    QAction *actionCheckUpdatesAtStart = nullptr;
    QAction *actionAbout = nullptr;

private:
    QWidget *buildOptionsGroup();
    QWidget *buildExportGroup();
    QWidget *buildZoomGroup();
    QWidget *buildFindGroup();
};
