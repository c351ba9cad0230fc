#pragma once

#include "JLCellBodyType.h"

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>
#include <QVariant>

// One cell of a label or notes grid, as read from a project file. A cell that
// another cell's span covers stays in the grid, hidden.
struct JLGridCell
{
    enum BracketLineStyle {
        BracketNone = 0,
        BracketStraight,
        BracketUpDown,
        BracketUp,
        BracketDown,
        BracketUpStraight,
        BracketStraightUp,
        BracketDownStraight,
        BracketStraightDown,
        BracketUpDownStraight,
        BracketStraightUpDown,
    };

    // The one direction the drawing lays text out in.
    enum TextOrientation { HorizontalLeftToRight = 0 };

    JLGridCell();

    int rowSpan = 1;
    int colSpan = 1;
    bool visible = true;
    QColor textColor = Qt::black;
    QColor backgroundColor = Qt::white;
    JLCellBodyType bodyType;
    QVariant body; // QString for text cells, QImage for picture cells
    // A picture's own pixel size as its file declares it, whatever size body
    // was decoded to (or when it was not decoded at all); it sizes the
    // picture in drawings and exports. Invalid without a picture.
    QSize pictureSize;
    QFont font;
    Qt::Alignment alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    bool wordWrap = false;
    bool bracketLine = false;
    BracketLineStyle bracketLineStyle = BracketNone;
    TextOrientation textOrientation = HorizontalLeftToRight;
    bool autoFitText = false;

    // The label font of a fresh cell: Calibri, 8 points.
    static QFont defaultFont();
    // The cell every grid position holds until a file writes to it, shared.
    static const JLGridCell &fresh();
    // The same, covered by another cell's span.
    static const JLGridCell &freshHidden();
};
