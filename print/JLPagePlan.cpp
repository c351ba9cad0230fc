#include "JLPagePlan.h"

#include "JLOutputLimits.h"
#include "JLSceneComposer.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Widths and heights come from millimetres times a resolution; a band that
// is the page area's width "exactly" may differ from it in the last bits.
// Without a tolerance such a band would get a second, empty-looking tile,
// and a tile start held at w − width could compare unequal to itself and
// never end the tiling.
constexpr double kTolerancePx = 1e-3;

// One part of a placed piece that a page may show: from a break (or the
// piece's top) to the next break (or its bottom and the gap below it).
struct Segment
{
    int placement;
    double top; // in the scene
    double height; // including the gap below when it ends its piece
    double right; // in the scene
    double gapBelow;
    // The first part of a piece too tall for a page: it starts a page, as a
    // tall piece always has, and the rest follows on the next pages.
    bool startsPage = false;
};
} // namespace

QList<double> JLPagePlan::tileStarts(double w, double width, double advance)
{
    QList<double> starts;
    if (!(w > 0) || !(width > 0) || !(advance > 0))
        return starts;
    if (tileCount(w, width, advance, JLOutputLimits::kMaxPrintPages) > JLOutputLimits::kMaxPrintPages)
        return starts;
    const double lastStart = w - width;
    double offset = 0;
    double tile = std::min(w, width);
    starts.append(offset);
    while (lastStart - offset > kTolerancePx) {
        offset = std::min(offset + tile * advance, lastStart);
        tile = std::min(w - offset, width);
        starts.append(offset);
    }
    return starts;
}

qint64 JLPagePlan::tileCount(double w, double width, double advance, qint64 limit)
{
    if (!(w > 0) || !(width > 0) || !(advance > 0))
        return 0;
    // The same steps as tileStarts(), so that the count is exactly its
    // length; a step can be tiny, so the walk stops once past the limit.
    const double lastStart = w - width;
    double offset = 0;
    double tile = std::min(w, width);
    qint64 count = 1;
    while (lastStart - offset > kTolerancePx && count <= limit) {
        offset = std::min(offset + tile * advance, lastStart);
        tile = std::min(w - offset, width);
        ++count;
    }
    return count;
}

qint64 JLPagePlan::copyCount(double w, double width, double advance, qint64 limit)
{
    // The same steps as the placing loop in make().
    double x = 0;
    qint64 count = 1;
    while (!(x + w <= width + kTolerancePx) && count <= limit) {
        x -= width * advance;
        ++count;
    }
    return count;
}

JLPagePlan JLPagePlan::tooLargePlan(const Request &request)
{
    JLPagePlan plan;
    plan.m_request = request;
    plan.m_tooLarge = true;
    return plan;
}

double JLPagePlan::diagonalDegrees(const QRectF &pageArea)
{
    return qRadiansToDegrees(std::atan2(pageArea.height(), pageArea.width()));
}

double JLPagePlan::diagonalLength(const QRectF &pageArea, double height)
{
    const double w = pageArea.width();
    const double h = pageArea.height();
    if (!(w > 0) || !(h > 0))
        return 0.0;
    // A piece laid from the top-left corner along the diagonal touches the
    // page area's top edge with its upper left corner and its left edge with
    // its lower left one; its far corners then meet the right and the bottom
    // edge after the diagonal less its height times the steeper of the two
    // slopes.
    const double length = std::hypot(w, h) - std::max(0.0, height) * std::max(h / w, w / h);
    return std::max(0.0, length);
}

JLPagePlan JLPagePlan::make(const QList<QRectF> &pieces, const Request &request)
{
    QList<Piece> whole;
    whole.reserve(pieces.size());
    for (const QRectF &bounds : pieces)
        whole.append({bounds, {}, {}});
    return make(whole, request);
}

JLPagePlan JLPagePlan::make(const QList<Piece> &pieces, const Request &request)
{
    JLPagePlan plan;
    plan.m_request = request;
    const QRectF &area = request.pageArea;
    const double k = request.pixelsPerMm;
    if (!(area.width() > 0) || !(area.height() > 0) || !(k > 0))
        return plan;
    // The engine's callers keep the overlap within 0 to 70 %; anything else
    // here would stall the tiling, so it falls back to tiles that abut.
    const double advance = request.pageAdvance > 0 && request.pageAdvance <= 1 ? request.pageAdvance : 1.0;

    const double gap = request.labelPrinter || request.noGaps ? 0.0 : JLSceneComposer::kGapMm * k;
    plan.m_gap = gap;
    // Copies side by side belong to a page of their own patchbay; neither a
    // strip of a label printer nor an overview is one.
    const bool samePage = request.samePage && !request.labelPrinter && !request.overview;

    // A line on a piece's edge is centred on it; half of it lies outside the
    // rectangle and would print on the page before, cut from its own.
    const double bleed = request.bleed > 0 && std::isfinite(request.bleed) ? request.bleed : 0.0;
    const double lift = request.roomAbove > 0 && !request.diagonal ? std::min(bleed, request.roomAbove) : 0.0;

    // Every drawing placed is an item to build and every page one to
    // render: both are counted before any list is made, so that a job past
    // the bound costs no more than counting up to it.
    const qint64 bound = JLOutputLimits::kMaxPrintPages;
    qint64 drawings = pieces.size();
    if (samePage) {
        drawings = 0;
        for (int i = 0; i < pieces.size() && drawings <= bound; ++i)
            drawings += copyCount(pieces.at(i).bounds.width(), area.width(), advance, bound - drawings);
    }
    if (drawings > bound) {
        plan.m_tooLarge = true;
        return plan;
    }

    double left = 0;
    for (const Piece &piece : pieces)
        left = std::min(left, piece.bounds.left());

    double y = gap > 0 ? kStartMm * k : 0.0;
    double top = 0;
    double width = 0;
    QList<Segment> segments;
    auto place = [&](int index, double x) {
        const Piece &piece = pieces.at(index);
        const QRectF bounds = piece.bounds.adjusted(0, -bleed, 0, bleed);
        const int placement = int(plan.m_placements.size());
        plan.m_placements.append({index, QPointF(x, y)});
        // A copy of Same Page shows the page area's width of the scene; any
        // other piece the scene from its left to the piece's right end.
        const double right = samePage ? left + area.width() : bounds.right();
        // A piece that fits a page stays whole, as it always was; a taller
        // one is cut at its breaks, a page ending where the ink of the
        // strip below a break begins.
        const bool cut = !(bounds.height() + gap < area.height()) || request.diagonal;
        double from = bounds.top();
        const int first = int(segments.size());
        for (const double at : cut ? piece.breaks : QList<double>()) {
            const double end = at - bleed;
            if (!(end - from > kTolerancePx) || !(bounds.bottom() - end > kTolerancePx))
                continue;
            segments.append({placement, y + from, end - from, right, 0.0});
            from = end;
        }
        segments.append({placement, y + from, bounds.bottom() - from + gap, right, gap});
        segments[first].startsPage = cut;
        y += bounds.height() + gap;
    };
    for (int i = 0; i < pieces.size(); ++i) {
        const QRectF bounds = pieces.at(i).bounds.adjusted(0, -bleed, 0, bleed);
        top = std::min(top, bounds.top());
        if (samePage) {
            // Each copy is shifted left by one step, so that the page area
            // shows the next slice of the patchbay; the last copy is the one
            // whose right end the page area reaches.
            double x = 0;
            for (;;) {
                place(i, x);
                if (x + bounds.width() <= area.width() + kTolerancePx)
                    break;
                x -= area.width() * advance;
            }
        } else {
            width = std::max(width, bounds.width());
            place(i, 0);
        }
    }
    // The gap after the last piece is not part of the scene; with nothing
    // stacked there is no gap to take away, and no height.
    y = segments.isEmpty() ? 0.0 : y - gap;
    plan.m_sceneRect = QRectF(left, top, width, y);

    if (request.overview) {
        Page page;
        page.number = 1;
        if (!segments.isEmpty()) {
            const double border = kOverviewBorderMm * k;
            page.source = plan.m_sceneRect.adjusted(-border, -border, border, border);
            page.target = area;
        }
        plan.m_pages.append(page);
        return plan;
    }

    // Group consecutive segments while they fit the page area's height; the
    // gap below the last piece of a group stays part of its page. A label
    // strip has a page of its own. Diagonally lays one piece along the
    // diagonal, with as many of its segments as leave the whole piece's
    // length on the page, and at least one.
    struct Group
    {
        int first;
        int count;
        double height;
        double right;
    };
    QList<Group> groups;
    for (int i = 0; i < segments.size();) {
        Group group {i, 1, segments.at(i).height, segments.at(i).right};
        ++i;
        while (i < segments.size() && !request.labelPrinter) {
            const Segment &next = segments.at(i);
            if (request.diagonal) {
                const double length = segments.at(group.first).right - left;
                if (next.placement != segments.at(group.first).placement
                    || diagonalLength(area, group.height - segments.at(i - 1).gapBelow + next.height - next.gapBelow)
                        < length - kTolerancePx)
                    break;
            } else if (next.startsPage || !(group.height + next.height < area.height())) {
                break;
            }
            group.height += next.height;
            group.right = std::max(group.right, next.right);
            ++group.count;
            ++i;
        }
        groups.append(group);
        plan.m_sources.append(QRectF(left, segments.at(group.first).top, group.right - left, group.height));
    }

    if (!request.diagonal) {
        qint64 pages = 0;
        for (int i = 0; i < plan.m_sources.size() && pages <= bound; ++i)
            pages += tileCount(plan.m_sources.at(i).width(), area.width(), advance, bound - pages);
        if (pages > bound) {
            return tooLargePlan(request);
        }
    }

    int number = 1;
    const double angle = diagonalDegrees(area);
    const double sine = std::sin(qDegreesToRadians(angle));
    for (int g = 0; g < groups.size(); ++g) {
        const Group &group = groups.at(g);
        const QRectF &source = plan.m_sources.at(g);
        if (request.diagonal) {
            // Along the diagonal from the top-left corner: the piece's upper
            // left corner on the top edge of the page area and its lower left
            // corner on the left edge, so that nothing starts outside it. The
            // gap below it is empty and left out.
            const double gapBelow = segments.at(group.first + group.count - 1).gapBelow;
            Page page;
            page.number = number++;
            page.source = source.adjusted(0, 0, 0, -gapBelow);
            page.target = QRectF(QPointF(0, 0), page.source.size());
            page.transform.translate(area.x() + page.source.height() * sine, area.y());
            page.transform.rotate(angle);
            page.clipToPageArea = true;
            // A piece longer than the diagonal is cut after the last whole
            // column that fits, never through one.
            const double length = diagonalLength(area, page.source.height());
            double shown = page.source.width();
            if (shown > length + kTolerancePx) {
                const Piece &piece = pieces.at(plan.m_placements.at(segments.at(group.first).placement).piece);
                shown = piece.columnEnds.isEmpty() ? length : 0.0;
                for (const double end : piece.columnEnds) {
                    if (end - left + bleed <= length + kTolerancePx)
                        shown = std::max(shown, end - left + bleed);
                }
            }
            page.shownWidth = shown;
            for (int i = group.first; i < group.first + group.count; ++i) {
                const Segment &segment = segments.at(i);
                const QRectF slice(left, segment.top, shown, segment.height - segment.gapBelow);
                if (!slice.isEmpty())
                    page.slices.append({segment.placement, slice});
            }
            plan.m_pages.append(page);
            continue;
        }
        // A group taller than the page area (a segment the page cannot
        // hold, which callers refuse before laying out) shows its top only.
        // A label strip is centred across the band its printer prints; one
        // taller than the band is shown whole, reaching beyond both of its
        // edges alike, where the tape may still hold it.
        const double tileHeight = request.labelPrinter ? source.height() : std::min(source.height(), area.height());
        const double across = request.labelPrinter ? (area.height() - source.height()) / 2 : -lift;
        double shownUpTo = -std::numeric_limits<double>::infinity();
        for (const double start : tileStarts(source.width(), area.width(), advance)) {
            const double tileWidth = std::min(source.width() - start, area.width());
            Page page;
            page.number = number++;
            page.source = QRectF(source.x() + start, source.y(), tileWidth, tileHeight);
            page.target = QRectF(area.topLeft() + QPointF(0, across), page.source.size());
            // A segment continues onto this tile only where the tiles before
            // did not show its end.
            for (int i = group.first; i < group.first + group.count; ++i) {
                const Segment &segment = segments.at(i);
                if (!(segment.right > shownUpTo + kTolerancePx))
                    continue;
                const QRectF slice =
                    QRectF(page.source.left(), segment.top, segment.right - page.source.left(), segment.height)
                        .intersected(page.source);
                if (slice.width() > kTolerancePx && slice.height() > kTolerancePx)
                    page.slices.append({segment.placement, slice});
            }
            shownUpTo = page.source.right();
            plan.m_pages.append(page);
        }
    }
    return plan;
}
