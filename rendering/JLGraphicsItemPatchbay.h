#pragma once

#include "JLDrawOptions.h"
#include "JLFindMatch.h"
#include "JLUnits.h"

#include <QFont>
#include <QGraphicsItem>
#include <QHash>
#include <QPen>
#include <QVector>

class JLApplicationContext;
class JLLabelPainter;
class JLPatchbay;
struct JLPatchbayProperties;

// Draws one patchbay true to scale: title, top and bottom notes, one label
// strip per socket row with its text cells, the socket holes with numbers or
// connector pictures, the normalling text and the cutting guides. Geometry is
// held in millimetres and multiplied by pixelsPerMm, fixed at construction
// for the resolution of the target (screen, image, PDF or printer). The scene
// it is added to owns it; it owns nothing but its pens, fonts and options.
class JLGraphicsItemPatchbay : public QGraphicsItem
{
public:
    // The unit of grid border weights and of the strip and hole pens, and the
    // width of the pen of cell texts. Kept in single precision, as the
    // layouts these drawings must match were computed.
    static constexpr float kBorderUnitMm = 0.2f;
    static constexpr float kTextPenMm = 0.1f;
    static constexpr double kGuideLengthMm = 10.0;
    // The top and bottom notes are drawn as two text lines each.
    static constexpr int kNotesRows = 2;
    // The drawing's divisor from inches to millimetres (JLUnits).
    static constexpr float kMmPerInch = JLUnits::kDrawingMmPerInch;

    JLGraphicsItemPatchbay(const JLApplicationContext *context, const JLPatchbay *patchbay,
                           const JLDrawOptions &options, double dotsPerInch, int rowsBefore);
    ~JLGraphicsItemPatchbay() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

    const JLApplicationContext *context() const { return m_context; }
    const JLPatchbay *patchbay() const { return m_patchbay; }
    const JLPatchbayProperties &properties() const;
    const JLDrawOptions &options() const { return m_options; }
    double pixelsPerMm() const { return m_pixelsPerMm; }
    int rowsBefore() const { return m_rowsBefore; }
    double bodyHeight() const { return m_bodyHeight; }
    // The point size at which a cell's text fits its rectangle, as
    // JLLabelPainter::fitFontSize finds it, worked out once per item for
    // each text, font, rectangle and device resolution: fitting lays the
    // text out a dozen times, and the window paints the same cells again
    // with every scroll step.
    double fittedFontSize(QPainter *painter, const QRectF &rectPx, const QFont &font, const QString &text,
                          bool wordWrap) const;
    double pairOffset() const { return m_pairOffset; }
    double normallingGap() const { return m_normallingGap; }
    double socketLabelHeight() const { return m_socketLabelHeight; }
    // Width of a label strip in millimetres: all columns and both pads.
    double stripWidth() const { return m_stripWidth; }
    // Height in millimetres kept for the top notes and for the bottom notes:
    // both of their lines in full, and never less than one strip.
    double notesHeight() const { return m_notesHeight; }
    // Top of the title in millimetres: the item's origin, or above the top
    // socket cutting guides when they are shown.
    double titleTop() const;

    // How far the item's ink may reach past its rectangle, in pixels: half
    // its widest line (a strip edge, a cutting guide, a bold border), which
    // is centred on the rectangle's edge where it runs along it.
    double inkBeyondEdges() const;

    // Distance from the top of one socket row to the next, in mm: the one
    // measure both the row offsets and the body height come from.
    double rowPitch() const;
    // Room added between the first two rows with No Gaps, in mm, so that
    // the normalling line keeps its own height instead of reaching onto the
    // second row's strip; 0 wherever the line is not drawn or has room.
    double normallingRoom() const;
    // Top of the body (the first row's strip) in mm below the item origin.
    double bodyTop() const;
    // Heights in the item's pixels where a printed page may end and the next
    // begin: above every strip but the first, and between the title, the
    // notes and the body where the cutting guides do not cross; never
    // through a strip.
    QList<double> pageBreaks() const;
    // The right end of every label column (gaps included), in the item's
    // pixels, left to right.
    QList<double> columnEnds() const;
    // Distance from the top of the body to the top of socket row r, in mm.
    double rowOffset(int row) const;
    QString titleText() const;
    // The number shown for socket n (from 1) of row r; total counts sockets
    // across the rows this item draws.
    QString socketNumberText(int row, int socket, int total) const;
    // The same for any patchbay: rowsBefore counts the socket rows of the
    // patchbays before it, for numbering that runs across the project.
    static QString socketNumberText(const JLApplicationContext *context, int rowsBefore, int row, int socket,
                                    int total);
    // Where a search match is drawn, in the item's pixels: the cell (with its
    // span), the normalling text's box, or the socket with its number or
    // label box. Null when this item does not draw that place.
    QRectF matchRect(const JLFindMatch &match) const;
    // k written in bijective base 24 without I and O: 1 A, 24 Z, 25 AA.
    static QString rowLetters(int k);

    // Converts millimetres to this item's pixels.
    double px(double mm) const { return mm * m_pixelsPerMm; }
    QRectF px(const QRectF &mm) const;
    QPointF px(const QPointF &mm) const { return mm * m_pixelsPerMm; }

private:
    void paintBody(QPainter *painter, const QPointF &origin, const QRectF &visiblePx) const;
    // How far a socket's number or label may reach past the socket's column
    // and hole, in millimetres (socket counts from 1).
    double socketReachMm(int row, int socket) const;
    // The same for everything a socket row draws: its cells and sockets.
    double rowReachMm(int row) const;
    void paintStripFrame(QPainter *painter, const QPointF &position) const;
    void paintSocket(QPainter *painter, int row, double columnWidth, const QPointF &at, int socket, int total,
                     const QPen &initialPen) const;
    void paintNormalling(QPainter *painter, const QPointF &origin, const JLLabelPainter &labels) const;
    void paintMainGuides(QPainter *painter, const QPointF &position) const;
    void paintSocketGuides(QPainter *painter, const QPointF &origin) const;
    QPen makePen(const QColor &color, double widthMm, Qt::PenStyle style) const;
    double fontHeightMm(const QFont &font, const QString &text, bool tight) const;
    QRectF textBoundsMm(const QFont &font, const QString &text) const;

    const JLApplicationContext *m_context;
    const JLPatchbay *m_patchbay;
    JLDrawOptions m_options;
    double m_dotsPerInch;
    double m_pixelsPerMm;
    int m_rowsBefore;
    double m_bodyHeight = 0;
    QRectF m_itemRect;
    QPen m_stripPen;
    QPen m_holePen;
    QPen m_guidePen;
    QFont m_holeNumberFont;
    QFont m_socketLabelFont;
    QFont m_normallingFont;
    double m_pairOffset = 0;
    double m_normallingGap = 0;
    double m_socketLabelHeight = 0;
    double m_stripWidth = 0;
    double m_notesHeight = 0;
    // The title's height in millimetres, as measured for the item's size.
    double m_titleHeight = 0;
    // rowReachMm of each socket row, worked out once: a tiled print paints
    // the item once for every page and skips the rows a page cannot show.
    QVector<double> m_rowReachMm;
    // fittedFontSize's answers, at most kMaxFittedSizes of them and at most
    // kMaxFittedKeyCharacters characters of keys (each key holds its text):
    // more than a drawing has cells, and a few megabytes however long the
    // texts a file gives its cells.
    static constexpr qsizetype kMaxFittedSizes = 65536;
    static constexpr qsizetype kMaxFittedKeyCharacters = 4 * 1024 * 1024;
    mutable QHash<QString, double> m_fittedSizes;
    mutable qsizetype m_fittedKeyCharacters = 0;
};
