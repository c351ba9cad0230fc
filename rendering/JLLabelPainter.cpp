/*
 * Paints a patchbay item's label strips and notes grids: cell backgrounds, pictures, text that can
 * be fitted to its cell and given a bracket line, box-drawing connectors, and the border segments
 * kept in each grid's border maps. A painter is made for one item and a visible rectangle in item
 * pixels. Before drawing, each cell is checked with mayShow against that rectangle, widened by how
 * far the cell's drawing can reach, so cells outside the view cost nothing. Cell places are worked
 * out in millimetres by cellRect and turned into pixels by the item's px. Text and font family
 * names are shortened before any measuring.
 */
#include "JLLabelPainter.h"

#include "JLApplicationContext.h"
#include "JLCellGrid.h"
#include "JLGraphicsItemPatchbay.h"
#include "JLOutputLimits.h"
#include "JLPatchbayProperties.h"
#include "JLUnits.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>

namespace {

// A safety net for text fitting: the search normally settles within a dozen
// measurements; a text that measures the same at every size must not spin.
constexpr int kMaxFitSteps = 64;

// Which short vertical strokes end a bracket line: above the centre line, below it, both or
// neither.
enum class Tick { None, Up, Down, Both };

// The ticks at the two ends of one bracket line.
struct BracketEnds
{
    Tick left;
    Tick right;
};

// The first part of a style's name is the left end and the second the right, so BracketUpStraight
// gives an upward tick on the left and none on the right. None and Straight both give no ticks,
// and so does any value not listed.
BracketEnds bracketEnds(JLGridCell::BracketLineStyle style)
{
    switch (style) {
    case JLGridCell::BracketUpDown: return {Tick::Both, Tick::Both};
    case JLGridCell::BracketUp: return {Tick::Up, Tick::Up};
    case JLGridCell::BracketDown: return {Tick::Down, Tick::Down};
    case JLGridCell::BracketUpStraight: return {Tick::Up, Tick::None};
    case JLGridCell::BracketStraightUp: return {Tick::None, Tick::Up};
    case JLGridCell::BracketDownStraight: return {Tick::Down, Tick::None};
    case JLGridCell::BracketStraightDown: return {Tick::None, Tick::Down};
    case JLGridCell::BracketUpDownStraight: return {Tick::Both, Tick::None};
    case JLGridCell::BracketStraightUpDown: return {Tick::None, Tick::Both};
    case JLGridCell::BracketNone:
    case JLGridCell::BracketStraight: return {Tick::None, Tick::None};
    }
    return {Tick::None, Tick::None};
}

// Draws one tick at x, reaching t above the centre line cy, below it, or both; drawBracketLine
// passes half the text's tight height, so a Both tick is as tall as the text.
void drawTick(QPainter *painter, Tick tick, double x, double cy, double t)
{
    switch (tick) {
    case Tick::Up: painter->drawLine(QPointF(x, cy - t), QPointF(x, cy)); break;
    case Tick::Down: painter->drawLine(QPointF(x, cy), QPointF(x, cy + t)); break;
    case Tick::Both: painter->drawLine(QPointF(x, cy - t), QPointF(x, cy + t)); break;
    case Tick::None: break;
    }
}

// Box-drawing characters that, placed in neighbouring cells, join into
// connector brackets across several sockets.
bool drawConnector(QPainter *painter, const QString &text, const QRectF &t)
{
    // Only a text of one character can be a connector; false sends the text on to be drawn as
    // ordinary text.
    if (text.size() != 1)
        return false;
    // Every line runs from the rectangle's centre to the middle of one of its edges, so lines in
    // neighbouring cells meet edge to edge.
    const QPointF c = t.center();
    const QPointF left(t.left(), c.y());
    const QPointF right(t.right(), c.y());
    const QPointF top(c.x(), t.top());
    const QPointF bottom(c.x(), t.bottom());
    // One line per connector, so the table reads as one.
    // clang-format off
    switch (text.at(0).unicode()) {
    case 0x250C: painter->drawLine(c, right); painter->drawLine(c, bottom); return true;  // ┌
    case 0x2514: painter->drawLine(c, right); painter->drawLine(c, top); return true;     // └
    case 0x252C: painter->drawLine(left, right); painter->drawLine(c, bottom); return true; // ┬
    case 0x2534: painter->drawLine(left, right); painter->drawLine(c, top); return true;    // ┴
    case 0x2510: painter->drawLine(c, left); painter->drawLine(c, bottom); return true;    // ┐
    case 0x2518: painter->drawLine(c, left); painter->drawLine(c, top); return true;       // ┘
    default: return false;
    }
    // clang-format on
}

} // namespace

// Keeps a reference to the item, so the item must outlive the painter; a null visiblePx lets every
// cell show.
JLLabelPainter::JLLabelPainter(const JLGraphicsItemPatchbay &item, const QRectF &visiblePx)
    : m_item(item)
    , m_visiblePx(visiblePx)
{
}

// An upper bound, in mm, on how far a text's drawing reaches past its cell: up to
// kMaxDrawnCellCharacters characters, each counted as two em, plus the pen. For example, 10
// characters with a 3 mm em reach 60 mm plus kPenReachMm.
double JLLabelPainter::textReachMm(const QString &text, const QFont &font)
{
    const qsizetype characters = std::min(text.size(), JLOutputLimits::kMaxDrawnCellCharacters);
    // No glyph of a label font is twice as wide or as high as its em, and a
    // wrapped text is no longer than the same text on one line.
    const double size = font.pointSizeF() > 0 ? font.pointSizeF() : double(font.pixelSize());
    // A negative size counts as zero, which leaves only the pen's reach.
    const double emMm = JLUnits::pointsToMm(std::max(0.0, size));
    return double(characters) * 2 * emMm + kPenReachMm;
}

double JLLabelPainter::reachMm(const JLGridCell &cell, const QRectF &rectMm)
{
    // A picture is never drawn larger than its cell (see paintPicture), so only the pen can reach
    // past the cell.
    if (cell.bodyType.isPicture())
        return kPenReachMm;
    double reach = textReachMm(cell.body.toString(), cell.font);
    // Fitting grows a text only while it fits, by at most half a size at a
    // time: it ends within one and a half times the cell.
    if (cell.autoFitText)
        reach = std::max(reach, std::max(rectMm.width(), rectMm.height()) / 2 + kPenReachMm);
    return reach;
}

// Grows the cell by its reach in mm on every side, then compares it with the visible rectangle in
// item pixels.
bool JLLabelPainter::mayShow(const QRectF &rectMm, double reachMm) const
{
    if (m_visiblePx.isNull())
        return true;
    const QRectF reached = rectMm.adjusted(-reachMm, -reachMm, reachMm, reachMm);
    return m_item.px(reached).intersects(m_visiblePx);
}

const JLGridCell &JLLabelPainter::cellOf(const JLCellGrid &grid, int row, int column) const
{
    // A function-local static lives for the whole program, so the reference returned for a row or
    // column the grid lacks stays valid.
    static const JLGridCell defaultCell;
    const JLGridCell *cell = grid.cell(row, column);
    return cell ? *cell : defaultCell;
}

double JLLabelPainter::columnWidth(int column) const
{
    const auto &details = m_item.properties().cellDetails;
    // A column outside cellDetails counts as zero width.
    return column >= 0 && column < details.size() ? double(details.at(column).widthMm) : 0.0;
}

QRectF JLLabelPainter::cellRect(double x, double y, int line, int column, int rowSpan, int colSpan) const
{
    const JLPatchbayProperties &p = m_item.properties();
    const int columns = int(p.cellDetails.size());
    double width = 0;
    if (column == -1) {
        width = p.mmLabelStripPadLeft;
    } else if (column == columns) {
        width = p.mmLabelStripPadRight;
    } else {
        // A file may give any span; the cell ends at the strip's end.
        const int span = qMax(colSpan, 1);
        // Comparing the span with the columns left, rather than adding it to column, keeps a huge
        // span from overflowing. With 8 columns, column 6 and span 5 give last 8, so the cell
        // covers columns 6 and 7.
        const int last = span >= columns - column ? columns : column + span;
        for (int c = column; c < last; ++c)
            width += columnWidth(c);
    }
    const double h = p.mmLabelHoleHeight / p.rowSplitInto;
    double top = y + h * line;
    double height = rowSpan * h;
    if (p.mmLabelStripPadTop > 0 && line == 0) {
        top += p.mmLabelStripPadTop;
        height -= p.mmLabelStripPadTop;
    }
    // Added in 64 bits so that a huge rowSpan read from a file cannot overflow.
    if (p.mmLabelStripPadBottom > 0 && qint64(line) + rowSpan == p.rowSplitInto)
        height -= p.mmLabelStripPadBottom;
    return QRectF(x, top, width, height);
}

// Each socket row takes rowSplitInto + 1 grid rows, so with 2 lines socket row 3 begins at grid
// row 9. Each line is drawn as the left notes cell, then the label columns, then the right notes
// cell.
void JLLabelPainter::drawLabelLines(QPainter *painter, int socketRow, const QPointF &position) const
{
    const JLPatchbayProperties &p = m_item.properties();
    const bool borders = m_item.options().showBorders;
    const int columns = int(p.cellDetails.size());
    for (int i = 0; i < p.rowSplitInto; ++i) {
        const int g = i + (p.rowSplitInto + 1) * socketRow;
        // Parity starts at 1 and goes up with each hidden cell passed; paintCell widens a single
        // cell on an even parity. The left side cell always gets 1.
        int parity = 1;
        if (p.mmLabelStripPadLeft > 0) {
            const JLGridCell &side = cellOf(*p.leftNotes, g, 0);
            const QRectF rect = cellRect(position.x(), position.y(), i, -1, side.rowSpan, side.colSpan);
            if (mayShow(rect, reachMm(side, rect))) {
                paintCell(painter, side, 1, rect);
                // Side cells draw their own borders here; the label grid's borders come from
                // drawLabelGridBorders.
                if (borders)
                    drawCellBorders(painter, *p.leftNotes, g, i, 0, m_item.px(rect));
            }
        }
        double x = position.x() + p.mmLabelStripPadLeft;
        for (int c = 0; c < columns; ++c) {
            const JLGridCell &cell = cellOf(*p.labelGrid, g, c);
            if (cell.visible) {
                const QRectF rect = cellRect(x, position.y(), i, c, cell.rowSpan, cell.colSpan);
                if (mayShow(rect, reachMm(cell, rect)))
                    paintCell(painter, cell, parity, rect);
            } else {
                ++parity;
            }
            // x moves on by every column, hidden or not, so the columns after it keep their
            // places.
            x += columnWidth(c);
        }
        if (p.mmLabelStripPadRight > 0) {
            const JLGridCell &side = cellOf(*p.rightNotes, g, 0);
            const QRectF rect = cellRect(x, position.y(), i, columns, side.rowSpan, side.colSpan);
            if (mayShow(rect, reachMm(side, rect))) {
                paintCell(painter, side, parity, rect);
                if (borders)
                    drawCellBorders(painter, *p.rightNotes, g, i, 0, m_item.px(rect));
            }
        }
    }
}

// Draws kNotesRows rows starting at cursor. Row q is passed as the line, so it sits q line heights
// below cursor. Each visible cell also draws its own borders.
void JLLabelPainter::drawNotesGrid(QPainter *painter, const JLCellGrid &grid, const QPointF &cursor) const
{
    const JLPatchbayProperties &p = m_item.properties();
    // Notes lines take the height of a label line; without label lines they
    // have none, and nothing is drawn.
    if (p.rowSplitInto <= 0)
        return;
    const int columns = int(p.cellDetails.size());
    for (int q = 0; q < JLGraphicsItemPatchbay::kNotesRows; ++q) {
        int parity = 1;
        double x = cursor.x() + p.mmLabelStripPadLeft;
        for (int c = 0; c < columns; ++c) {
            const JLGridCell &cell = cellOf(grid, q, c);
            if (cell.visible) {
                const QRectF rect = cellRect(x, cursor.y(), q, c, cell.rowSpan, cell.colSpan);
                if (mayShow(rect, reachMm(cell, rect))) {
                    paintCell(painter, cell, parity, rect);
                    drawCellBorders(painter, grid, q, q, c, m_item.px(rect));
                }
            } else {
                ++parity;
            }
            x += columnWidth(c);
        }
    }
}

// Keeps at most kMaxDrawnCellCharacters characters. When the last one kept is a high surrogate, it
// is dropped too, so no half of a surrogate pair is drawn.
QString JLLabelPainter::drawnText(const QString &text)
{
    // Measuring and laying out a text costs time with every character, and
    // fitting measures it a dozen times; what lies beyond a label's length
    // would run far past its cell anyway.
    qsizetype n = JLOutputLimits::kMaxDrawnCellCharacters;
    if (text.size() <= n)
        return text;
    if (text.at(n - 1).isHighSurrogate())
        --n;
    return text.left(n);
}

// Drops control characters and double quotes from the family and keeps at most
// kMaxDrawnFamilyCharacters of it, with no high surrogate left alone at the end.
QFont JLLabelPainter::drawnFont(const QFont &font)
{
    const QString family = font.family();
    QString plain;
    plain.reserve(qMin(family.size(), JLOutputLimits::kMaxDrawnFamilyCharacters));
    for (const QChar c : family) {
        if (plain.size() == JLOutputLimits::kMaxDrawnFamilyCharacters)
            break;
        if (c.category() != QChar::Other_Control && c != QLatin1Char('"'))
            plain.append(c);
    }
    if (plain.size() > 0 && plain.back().isHighSurrogate())
        plain.chop(1);
    // When nothing was dropped, the font is returned as it came.
    if (plain == family)
        return font;
    QFont drawn = font;
    drawn.setFamily(plain);
    return drawn;
}

// Works in item pixels. save and restore bracket every change to the pen, font and render hints,
// on the picture path's early return as well.
void JLLabelPainter::paintCell(QPainter *painter, const JLGridCell &cell, int parity, const QRectF &rectMm) const
{
    painter->save();
    const QRectF rect = m_item.px(rectMm);
    // A cell of the reference background is left unfilled, so what lies below
    // shows through; an unreadable colour is not painted either.
    const bool black = m_item.options().blackAndWhite;
    // Black-and-white output fills no backgrounds.
    if (!black && cell.backgroundColor.isValid() && cell.backgroundColor != m_item.context()->colorPreviewBackground())
        painter->fillRect(rect, cell.backgroundColor);

    if (cell.bodyType.isPicture()) {
        paintPicture(painter, cell, rect);
        painter->restore();
        return;
    }

    const QString text = drawnText(cell.body.toString());
    QFont font = drawnFont(cell.font);
    const QPen textPen(QBrush(black ? QColor(Qt::black) : cell.textColor),
                       double(JLGraphicsItemPatchbay::kTextPenMm) * m_item.pixelsPerMm(), Qt::SolidLine, Qt::SquareCap,
                       Qt::BevelJoin);
    // Stereo pairs: a single cell on an even position reaches towards its
    // partner; everything else is drawn narrower, centred over its sockets.
    const double d = m_item.px(m_item.pairOffset());
    QRectF textRect = rect;
    // For example, with parity 2 and colSpan 1 the text rectangle grows by d on each side; in
    // every other case it shrinks by d on each side.
    if (parity % 2 == 0 && cell.colSpan == 1)
        textRect.adjust(-d, 0, d, 0);
    else
        textRect.adjust(d, 0, -d, 0);
    painter->setPen(textPen);

    // A connector is drawn as lines with the text pen instead of its glyph.
    if (!text.isEmpty() && !drawConnector(painter, text, textRect)) {
        // A text that does not fit runs past its cell rather than being cut
        // at the cell's edge.
        int flags = Qt::AlignCenter | Qt::TextDontClip;
        if (cell.wordWrap)
            flags |= Qt::TextWordWrap;
        if (cell.autoFitText)
            font.setPointSizeF(m_item.fittedFontSize(painter, textRect, font, text, cell.wordWrap));
        painter->setFont(font);
        // Only left-to-right horizontal text is drawn; any other orientation leaves just the
        // background.
        if (cell.textOrientation == JLGridCell::HorizontalLeftToRight) {
            painter->drawText(textRect, flags, text);
            if (cell.bracketLine)
                drawBracketLine(painter, cell, text, font, textRect);
        }
    }
    painter->restore();
}

// The picture is centred at its natural size at kPictureDotsPerInch, made smaller to fit the cell
// but never larger. At twice that resolution, a 100 × 50 picture takes 200 × 100 pixels; in a 150
// × 150 cell it becomes 150 × 75.
void JLLabelPainter::paintPicture(QPainter *painter, const JLGridCell &cell, const QRectF &rect) const
{
    const QImage image = cell.body.value<QImage>();
    // The negated comparisons also turn away NaN sizes.
    if (image.isNull() || !(rect.width() > 0) || !(rect.height() > 0))
        return;
    // The picture may have been decoded smaller than it is; it is sized by
    // what it is. A cell made without a natural size has its image's.
    const QSize natural = cell.pictureSize.isValid() ? cell.pictureSize : image.size();
    const double itemPixelsPerPicturePixel =
        m_item.pixelsPerMm() * double(JLGraphicsItemPatchbay::kMmPerInch) / kPictureDotsPerInch;
    QSizeF size(natural.width() * itemPixelsPerPicturePixel, natural.height() * itemPixelsPerPicturePixel);
    if (size.width() > rect.width() || size.height() > rect.height())
        size.scale(rect.size(), Qt::KeepAspectRatio);
    const QSize drawn(qRound(size.width()), qRound(size.height()));
    // A size that rounds to zero draws nothing.
    if (drawn.isEmpty())
        return;
    const QPoint topLeft(int(rect.center().x() - drawn.width() / 2), int(rect.center().y() - drawn.height() / 2));
    // The screen takes the fast path that zooming needs; on paper and in
    // exports finer than the screen a picked pixel shows as a jagged edge.
    const QPaintEngine *engine = painter->paintEngine();
    // Smoothing is used when the picture is magnified past its own resolution, on a printer, or in
    // a PDF.
    const bool smooth = m_item.pixelsPerMm() * double(JLGraphicsItemPatchbay::kMmPerInch) > kPictureDotsPerInch + 0.5
        || painter->device()->devType() == QInternal::Printer || (engine && engine->type() == QPaintEngine::Pdf);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    // A picture that needs no scaling is drawn without a target rectangle.
    if (drawn == image.size())
        painter->drawImage(topLeft, image);
    else
        painter->drawImage(QRect(topLeft, drawn), image);
}

// Searches for a point size at which the text fits rectPx. It grows the size by step while the
// text fits, shrinks it while it does not, and halves step after each shrink. It stops once step
// is at most 0.5 and the last size tried fits, or after kMaxFitSteps. Starting from 10 pt, where
// 12 pt is the largest size that fits, it ends at 11.875 pt after eleven measurements.
double JLLabelPainter::fitFontSize(QPainter *painter, const QRectF &rectPx, const QFont &font, const QString &text,
                                   bool wordWrap)
{
    double size = font.pointSizeF();
    double best = size;
    if (text.trimmed().isEmpty())
        return size;
    double step = size * 0.5;
    // A size of 1 pt or less, including a font with no point size, starts with a step of 2.
    if (step <= 0.5)
        step = 2.0;
    // Unwrapped text is measured with no flags, one line for each line break.
    const int flags = wordWrap ? int(Qt::AlignCenter | Qt::TextWordWrap) : 0;
    double measuredWidth = 0;
    double measuredHeight = 0;
    QFont trial = font;
    for (int steps = 0;
         steps < kMaxFitSteps && (step > 0.5 || measuredHeight > rectPx.height() || measuredWidth > rectPx.width());
         ++steps) {
        best = size;
        trial.setPointSizeF(size);
        const QRectF bounds = QFontMetricsF(trial, painter->device()).boundingRect(rectPx, flags, text);
        measuredWidth = bounds.width();
        measuredHeight = bounds.height();
        if (measuredHeight > rectPx.height() || measuredWidth > rectPx.width()) {
            size -= step;
            if (step > 0.5)
                step *= 0.5;
            // The search stops when the size reaches zero and returns the last size measured.
            if (size <= 0)
                break;
        } else {
            size += step;
        }
    }
    return best;
}

// Draws a line through the cell's middle on each side of the text, stopping 2 mm (m) short of it,
// with ticks at the outer ends. The right line mirrors the left one's length. When the text leaves
// less than m on its left, nothing is drawn.
void JLLabelPainter::drawBracketLine(QPainter *painter, const JLGridCell &cell, const QString &text, const QFont &font,
                                     const QRectF &t) const
{
    const double m = 2 * m_item.pixelsPerMm();
    const QRectF tight = QFontMetricsF(font, painter->device()).tightBoundingRect(text);
    const double halfTick = tight.height() / 2;
    const double cy = t.center().y();
    const double xi = t.center().x() - tight.width() / 2 - m;
    if (t.left() + m > xi)
        return;
    double outer = m;
    if (cell.colSpan > 1) {
        // A bracket over several columns runs from the middle of the first
        // spanned column to the middle of the last.
        const double e = t.width() / cell.colSpan * 0.5;
        if (xi > t.left() + e)
            outer = e;
    }
    const double length = xi - (t.left() + outer);
    const QPointF leftStart(t.left() + outer, cy);
    const QPointF rightEnd(t.right() - outer, cy);
    painter->drawLine(leftStart, QPointF(xi, cy));
    painter->drawLine(QPointF(rightEnd.x() - length, cy), rightEnd);
    const BracketEnds ends = bracketEnds(cell.bracketLineStyle);
    drawTick(painter, ends.left, leftStart.x(), cy, halfTick);
    drawTick(painter, ends.right, rightEnd.x(), cy, halfTick);
}

// Horizontal borders are looked up by grid row and then column, vertical ones by grid row and then
// column line. A missing or invisible segment draws nothing. The pen width is the segment's width
// in kBorderUnitMm units.
void JLLabelPainter::drawBorder(QPainter *painter, const JLCellGrid &grid, bool horizontal, int outer, int inner,
                                const QPointF &from, const QPointF &to) const
{
    const QMap<int, JLCellGrid::BorderLine> &borders = horizontal ? grid.hBorders : grid.vBorders;
    const auto line = borders.constFind(outer);
    if (line == borders.cend())
        return;
    const auto segment = line->constFind(inner);
    if (segment == line->cend() || !segment->visible)
        return;
    painter->save();
    painter->setPen(QPen(QBrush(m_item.options().blackAndWhite ? QColor(Qt::black) : segment->color),
                         segment->width * double(JLGraphicsItemPatchbay::kBorderUnitMm) * m_item.pixelsPerMm(),
                         Qt::PenStyle(segment->penStyle), Qt::SquareCap, Qt::BevelJoin));
    painter->drawLine(from, to);
    painter->restore();
}

// Works through every label cell as if it spanned one line and one column. It draws each cell's
// top and left edges, the bottom edge only on the last line and the right edge only in the last
// column, so each shared edge is drawn once.
void JLLabelPainter::drawLabelGridBorders(QPainter *painter, int socketRow, const QPointF &position) const
{
    const JLPatchbayProperties &p = m_item.properties();
    const JLCellGrid &grid = *p.labelGrid;
    const int columns = int(p.cellDetails.size());
    for (int i = 0; i < p.rowSplitInto; ++i) {
        const int g = i + (p.rowSplitInto + 1) * socketRow;
        double x = position.x() + p.mmLabelStripPadLeft;
        for (int c = 0; c < columns; ++c) {
            const QRectF rectMm = cellRect(x, position.y(), i, c, 1, 1);
            if (!mayShow(rectMm, kPenReachMm)) {
                x += columnWidth(c);
                continue;
            }
            const QRectF r = m_item.px(rectMm);
            drawBorder(painter, grid, true, g, c, r.topLeft(), r.topRight());
            if (i + 1 == p.rowSplitInto)
                drawBorder(painter, grid, true, g + 1, c, r.bottomLeft(), r.bottomRight());
            drawBorder(painter, grid, false, g, c, r.topLeft(), r.bottomLeft());
            if (c == columns - 1)
                drawBorder(painter, grid, false, g, c + 1, r.topRight(), r.bottomRight());
            x += columnWidth(c);
        }
    }
}

// Draws the top and left edges of one cell of grid row gridRow, and its far edges under the rule
// below.
void JLLabelPainter::drawCellBorders(QPainter *painter, const JLCellGrid &grid, int gridRow, int line, int column,
                                     const QRectF &r) const
{
    const JLGridCell &cell = cellOf(grid, gridRow, column);
    const int rowSplitInto = m_item.properties().rowSplitInto;
    drawBorder(painter, grid, true, gridRow, column, r.topLeft(), r.topRight());
    // Spans are a file's numbers: a cell's far edges are only where its grid
    // has lines, which the sums are first checked against.
    if (qint64(line) + cell.rowSpan == rowSplitInto)
        drawBorder(painter, grid, true, gridRow + cell.rowSpan, column, r.bottomLeft(), r.bottomRight());
    drawBorder(painter, grid, false, gridRow, column, r.topLeft(), r.bottomLeft());
    if (qint64(column) + cell.colSpan == grid.cols)
        drawBorder(painter, grid, false, gridRow, column + cell.colSpan, r.topRight(), r.bottomRight());
}
