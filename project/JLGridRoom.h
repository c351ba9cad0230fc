#pragma once

#include <QList>
#include <QSizeF>

struct JLPatchbayProperties;

// The room, in millimetres, that a drawing gives the cells of one grid: the
// width of each column and the height of one text line. The reader decodes
// a picture no larger than its cell can show, so this is an upper bound of
// the drawing's layout: it leaves the strip's pads on the first and last
// lines in, and counts only the positive part of each width. Made by the
// patchbay reader for each grid it reads; plain values.
struct JLGridRoom
{
    QList<double> columnWidthsMm;
    double lineHeightMm = 0;

    // The room of a cell at column that spans rowSpan lines and colSpan
    // columns (the columns within the grid); empty where nothing is drawn.
    QSizeF cellSizeMm(int column, int rowSpan, int colSpan) const;

    // The label grid and the notes above and below it: the strip's columns,
    // lines as high as a label line.
    static JLGridRoom labelLines(const JLPatchbayProperties &record);
    // A notes column beside the strip, padMm wide, drawn only when its pad
    // has a width.
    static JLGridRoom sideColumn(const JLPatchbayProperties &record, double padMm);
};
