#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

class JLCellGrid;
class JLGraphicsItemPatchbay;
class QPainter;
struct JLGridBorder;
struct JLGridCell;

// Paints the text cells of a patchbay drawing: the label lines of each socket
// row with their side cells, the top and bottom notes, the grid borders, and
// within a cell its background, picture or text, the automatic fitting of the
// text, the box-drawing connectors and the bracket line. A short-lived helper
// of JLGraphicsItemPatchbay::paint, reading the item's geometry.
class JLLabelPainter
{
public:
    // A picture's natural size is its pixel count at this resolution, the
    // one a picture has on a plain screen, whatever the resolution its file
    // records: so it measures the same millimetres in the window, in every
    // export and on paper.
    static constexpr double kPictureDotsPerInch = 96.0;
    // How far the pens of borders and texts reach past the line they draw,
    // at most, in millimetres.
    static constexpr double kPenReachMm = 1.0;

    // visiblePx is the part of the item being painted, in the item's pixels
    // (a page of a tiled print, the exposed part of the window); cells that
    // cannot reach into it are skipped. A null rectangle paints everything.
    explicit JLLabelPainter(const JLGraphicsItemPatchbay &item, const QRectF &visiblePx = QRectF());

    // How far past its rectangle a cell's drawing may reach, in millimetres.
    // Text is never cut at its cell, so it is bounded from the text's length
    // and size rather than measured: measuring is what skipping saves.
    static double reachMm(const JLGridCell &cell, const QRectF &rectMm);
    // The same bound for a text drawn in font and unclipped around its box.
    static double textReachMm(const QString &text, const QFont &font);
    // Whether a drawing inside rectMm, reaching reachMm beyond it, can fall
    // into the painted part.
    bool mayShow(const QRectF &rectMm, double reachMm) const;

    // The part of a cell's text that is measured and drawn: its first
    // JLOutputLimits::kMaxDrawnCellCharacters characters, never ending
    // inside a surrogate pair.
    static QString drawnText(const QString &text);
    // The font a cell's text is measured and drawn in: the cell's, its
    // family name cut to JLOutputLimits::kMaxDrawnFamilyCharacters and
    // without the control characters and double quotes that no installed
    // family's name holds. Outputs that write the name out (SVG) can then
    // rely on it being one short, plain line.
    static QFont drawnFont(const QFont &font);

    // The rectangle, in millimetres, of a cell of text line `line` starting at
    // column `column` (-1 for the left pad, the column count for the right
    // pad), for a strip whose top-left corner is at (x, y).
    QRectF cellRect(double x, double y, int line, int column, int rowSpan, int colSpan) const;

    void drawLabelLines(QPainter *painter, int socketRow, const QPointF &position) const;
    void drawLabelGridBorders(QPainter *painter, int socketRow, const QPointF &position) const;
    void drawNotesGrid(QPainter *painter, const JLCellGrid &grid, const QPointF &cursor) const;
    void paintCell(QPainter *painter, const JLGridCell &cell, int parity, const QRectF &rectMm) const;
    // A picture cell's picture at its natural size, or scaled down to fit
    // the cell (rect, in pixels) keeping its aspect ratio; centred.
    void paintPicture(QPainter *painter, const JLGridCell &cell, const QRectF &rect) const;
    void drawCellBorders(QPainter *painter, const JLCellGrid &grid, int gridRow, int line, int column,
                         const QRectF &rectPx) const;
    // The largest point size, in steps down to half a point, at which the
    // text fits the rectangle; may grow the text as well as shrink it.
    static double fitFontSize(QPainter *painter, const QRectF &rectPx, const QFont &font, const QString &text,
                              bool wordWrap);
    void drawBracketLine(QPainter *painter, const JLGridCell &cell, const QString &text, const QFont &font,
                         const QRectF &textRect) const;

private:
    const JLGridCell &cellOf(const JLCellGrid &grid, int row, int column) const;
    void drawBorder(QPainter *painter, const JLCellGrid &grid, bool horizontal, int outer, int inner,
                    const QPointF &from, const QPointF &to) const;
    double columnWidth(int column) const;

    const JLGraphicsItemPatchbay &m_item;
    QRectF m_visiblePx;
};
