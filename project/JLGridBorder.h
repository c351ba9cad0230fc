#pragma once

#include <QColor>

// One border segment of a label or notes grid: a piece of a horizontal line
// above a column, or of a vertical line beside a row. Segments that are
// absent or not visible draw nothing.
struct JLGridBorder
{
    bool visible = false;
    double width = 1.0; // weight factor on the drawing's base pen: 1 normal, 2 bold
    QColor color = Qt::black;
    int penStyle = 1; // as Qt::PenStyle: 1 solid, 2 dashed, 3 dotted
};
