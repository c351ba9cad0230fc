#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

// The user's preferences as read from the settings file. Most keys belong to
// windows and editing tools of the full edition; the viewer keeps them so that
// the whole file is understood, and consults only the socket numbering, the
// drawing colours and the guide thickness.
struct JLPreferences
{
    // How sockets are numbered when numbered by row: 7, 07, B7, B07, then
    // the same with the row letters counted across the whole project.
    enum NumberingFormat {
        OneToX = 0,
        OneToXWithZero = 1,
        LetterPrefixOneToX = 2,
        LetterPrefixOneToXWithZero = 3,
        ProjectLetterPrefixOneToX = 4,
        ProjectLetterPrefixOneToXWithZero = 5,
    };

    // Window preferences of the full edition.
    QChar windowState = QLatin1Char('M'); // 'M' maximised, 'F' full screen, 'N' normal
    int windowPositionX = 0;
    int windowPositionY = 0;
    int windowSizeWidth = 800;
    int windowSizeHeight = 600;
    bool showPanelTemplateManager = true;
    bool showPanelPreview = true;
    int heightPanelPreview = 100;
    bool showPanelNotes = false;
    QString units = QStringLiteral("Millimeters");

    bool numberSocketsByRow = true;
    int socketsNumberingFormat = OneToX; // a NumberingFormat
    bool collapseTemplatesPanelAfterAdd = false;
    bool enterMovesSelection = true;
    bool overrideTemplateFont = false;
    QString defaultTemplateFont;
    bool overrideTemplateFontSize = false;
    double defaultTemplateFontSize = 8.0;
    bool autoSave = false;

    QStringList recentFiles; // oldest first
    QString lastOpenSaveFolder;

    QColor colorPreviewBackground = Qt::white;
    QColor colorPatchbayStripBorder = QColor(0xA9, 0xA9, 0xA9);
    QColor colorPatchbayHoles = Qt::black;
    QColor colorPrintTitles = QColor(0x80, 0x80, 0x80);
    QColor colorPrintGuides = QColor(0xD3, 0xD3, 0xD3);
    double thicknessPrintGuides = 0.1;
    double zoomLevel = 1.0;
};
