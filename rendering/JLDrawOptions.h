#pragma once

#include <QFont>

// What a patchbay drawing shows, and nothing else: how pages are laid out is
// the print settings' business. The main window keeps one record (its display
// options), the print dialog another; every drawing item keeps its own copy,
// so changing options means building new items.
struct JLDrawOptions
{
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
    // For printers with one-bit heads (tape, roll and label printers): the
    // frame, guides, borders and every text solid black and no cell
    // backgrounds, so that nothing is halftoned into dots and no text is
    // lost on a dark fill. Only print jobs set it; the window never does.
    bool blackAndWhite = false;
    int row = -1; // the one socket row to draw, or -1 for all

    // The main window's options: these defaults with the application's
    // font at 14 points for titles. Needs a Gui application.
    static JLDrawOptions mainWindowDefaults();
};
