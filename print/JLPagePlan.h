#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QTransform>

// Where the drawings of a print job go and which part of them each page
// shows, worked out from nothing but their sizes and the page area, so that
// stacking, grouping into pages, tiling and page numbering can be checked
// without painting anything.
//
// Every length is in device pixels: the page area is in the coordinates of a
// painter on the page, the pieces in their own item coordinates.
//
// Pieces are stacked from the top at true scale, 10 mm apart (touching in
// Label Printer mode, where each strip is centred across the page area, and
// with No Gaps), each with the room its ink needs
// beyond its rectangle. A piece is cut into segments at the heights its
// drawing allows (between label strips, never through one); consecutive
// segments that fit share a page, so a patchbay taller than the page
// continues on the next one instead of losing its lower strips. A page's
// segments wider than the page area are cut into tiles that overlap by the
// chosen fraction, each tile a page of its own; a segment that ended on one
// tile is not drawn again on the next. The project overview is the whole
// stack scaled onto one page.
class JLPagePlan
{
public:
    static constexpr double kStartMm = 1.0;
    static constexpr double kOverviewBorderMm = 4.0;

    struct Request
    {
        QRectF pageArea; // R: where the page may be painted
        double pixelsPerMm = 0; // k
        double pageAdvance = 0.8; // 1 − overlap, the step from tile to tile
        bool labelPrinter = false; // one strip per page, touching strips
        bool overview = false; // everything scaled onto one page
        bool diagonal = false; // one piece per page along the diagonal
        bool samePage = false; // a wide piece as shifted copies, one below the other
        bool noGaps = false;
        // How far a piece's ink may reach above and below its rectangle (half
        // its widest line): each piece is stacked and paged with that much
        // room, so that a page shows its pieces' edges whole and no ink of a
        // piece on another page.
        double bleed = 0;
        // Room between the top of the page area and the paper's edge: the
        // bleed above a page's first piece goes there as far as it reaches,
        // so that the piece itself stays at the page area's top.
        double roomAbove = 0;
    };

    // One drawing to place: its bounding rectangle in item coordinates, the
    // heights (item coordinates, ascending) at which a page may end and the
    // next begin, and the right ends of its label columns (item
    // coordinates, ascending), where Diagonally cuts a piece longer than the
    // page diagonal so that it prints whole columns only.
    struct Piece
    {
        QRectF bounds;
        QList<double> breaks;
        QList<double> columnEnds;
    };

    // One drawing in the scene: piece is the index into the sizes given to
    // make(); a piece placed more than once (Same Page) needs one drawing
    // item per placement.
    struct Placement
    {
        int piece = 0;
        QPointF position;
    };

    // The part of one placement a page draws, in the scene: the page's
    // source shifted by the page's target is where it lands.
    struct Slice
    {
        int placement = 0;
        QRectF source;
    };

    // One output page: which part of the scene it shows and where. Only its
    // slices are drawn; the rest of the source stays blank.
    struct Page
    {
        int number = 0; // from 1, in output order
        QRectF source; // in the scene
        QRectF target; // in painter coordinates after transform
        QTransform transform; // identity but for Diagonally
        bool clipToPageArea = false;
        QList<Slice> slices;
        // Diagonally only: the piece's length (from the source's left) that
        // the page area holds, less than its width when it is cut.
        double shownWidth = 0;
    };

    // pieces: the bounding rectangles of the drawings in item coordinates,
    // in print order; the plan itself adds the bleed above and below them.
    // An empty or non-positive page area gives no pages. A job that would
    // place more than JLOutputLimits::kMaxPrintPages drawings or pages is
    // counted before anything is listed and gives an empty, too-large plan.
    static JLPagePlan make(const QList<Piece> &pieces, const Request &request);
    // The same for pieces that may be cut nowhere.
    static JLPagePlan make(const QList<QRectF> &pieces, const Request &request);

    // The plan of a job known to be too large before its pieces were built.
    static JLPagePlan tooLargePlan(const Request &request);

    const Request &request() const { return m_request; }
    const QList<Placement> &placements() const { return m_placements; }
    // The stacked scene: left and top of the pieces (never positive), the
    // widest piece and the stacked height without the trailing gap.
    const QRectF &sceneRect() const { return m_sceneRect; }
    // One scene rectangle per group of segments sharing a page, before
    // tiling.
    const QList<QRectF> &pageSources() const { return m_sources; }
    // Every page of the layout; the overview's single page when nothing is
    // stacked is still one (empty) page.
    const QList<Page> &pages() const { return m_pages; }
    int pageCount() const { return int(m_pages.size()); }
    // True when the job passed the bound on pages or drawings and was not
    // laid out: no placements, no pages.
    bool tooLarge() const { return m_tooLarge; }
    double gap() const { return m_gap; }

    // The horizontal starts of the tiles of a band w wide on a page area
    // width wide (both positive), stepping by advance: the last start is held
    // at w − width so that the last tile ends with the band. Empty when
    // there would be more than JLOutputLimits::kMaxPrintPages of them.
    static QList<double> tileStarts(double w, double width, double advance);
    // How many starts tileStarts() gives, counted without listing them and
    // only up to limit + 1: anything above limit is "too many".
    static qint64 tileCount(double w, double width, double advance, qint64 limit);
    // How many shifted copies Same Page places of a piece w wide on a page
    // area width wide, counted only up to limit + 1.
    static qint64 copyCount(double w, double width, double advance, qint64 limit);
    // The angle of the page area's diagonal, in degrees.
    static double diagonalDegrees(const QRectF &pageArea);
    // How long a piece of the given height may be and still lie whole along
    // the page area's diagonal as Diagonally places it; 0 when none fits.
    static double diagonalLength(const QRectF &pageArea, double height);

private:
    Request m_request;
    QList<Placement> m_placements;
    QRectF m_sceneRect;
    QList<QRectF> m_sources;
    QList<Page> m_pages;
    double m_gap = 0;
    bool m_tooLarge = false;
};
