#pragma once

#include <QFont>

// What a patchbay drawing shows. The main window keeps one record (its
// display options), the print dialog another; every drawing item keeps its
// own copy, so changing options means building new items.
struct JLDrawOptions
{
    enum Mode { SinglePatchbay = 0, AllPatchbays = 1, SingleRow = 2, Overview = 10 };

    int mode = AllPatchbays; // page layout of the print dialog; not read by drawing
    int orientation = 1; // 0 portrait, 1 landscape; not read by drawing
    bool printing = false; // set by the print dialog; not read by drawing
    bool diagonal = false; // page layout of the print dialog; not read by drawing
    bool showSockets = true;
    bool showSocketLabels = true;
    bool showNormalling = true;
    bool showSocketGuides = false;
    bool showMainGuides = true;
    bool showTitles = false;
    QFont titleFont;
    bool showEmptyFrame = true;
    bool showNotes = false;
    bool showBorders = true;
    bool noGaps = false;
    int row = -1; // the one socket row to draw, or -1 for all

    // The main window's options: these defaults with the application's
    // font at 14 points for titles. Needs a Gui application.
    static JLDrawOptions mainWindowDefaults();
};
