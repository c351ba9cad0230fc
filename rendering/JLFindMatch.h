#pragma once

#include <QString>

// One place of a patchbay drawing whose text matched a search: which
// patchbay, which part of its drawing, which cell or socket, and the whole
// text found there. Plain value; JLTextSearch makes them, the window
// highlights them and the command line prints them.
struct JLFindMatch
{
    // The parts of a drawing that hold searchable text.
    enum Place { Label, Normalling, TopNotes, BottomNotes, LeftNotes, RightNotes, Socket };

    // The patchbay's index in the project's list (not its order number).
    int patchbayIndex = -1;
    Place place = Label;
    // For a grid cell its grid row and column (the top-left position of a
    // span); for a socket its socket row and its position in that row,
    // both from 0 (gap columns not counted).
    int row = 0;
    int column = 0;
    QString text;

    bool samePlace(const JLFindMatch &other) const
    {
        return patchbayIndex == other.patchbayIndex && place == other.place && row == other.row
            && column == other.column;
    }
};
