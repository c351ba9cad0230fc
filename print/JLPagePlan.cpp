#include "JLPagePlan.h"

#include "JLOutputLimits.h"
#include "JLSceneComposer.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// Widths and heights come from millimetres times a resolution; a band that
// is the page area's width "exactly" may differ from it in the last bits.
// Without a tolerance such a band would get a second, empty-looking tile,
// and a tile start held at w − width could compare unequal to itself and
// never end the tiling.
constexpr double kTolerancePx = 1e-3;

struct Band
{
    double width;
    double height; // including the gap below the piece
    double y; // where the piece stands in the scene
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

JLPagePlan JLPagePlan::make(const QList<QRectF> &pieces, const Request &request)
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
            drawings += copyCount(pieces.at(i).width(), area.width(), advance, bound - drawings);
    }
    if (drawings > bound) {
        plan.m_tooLarge = true;
        return plan;
    }

    double y = gap > 0 ? kStartMm * k : 0.0;
    double left = 0;
    double top = 0;
    double width = 0;
    QList<Band> bands;
    for (int i = 0; i < pieces.size(); ++i) {
        const QRectF bounds = pieces.at(i).adjusted(0, -bleed, 0, bleed);
        left = std::min(left, bounds.left());
        top = std::min(top, bounds.top());
        if (samePage) {
            // Each copy is shifted left by one step, so that the page area
            // shows the next slice of the patchbay; the last copy is the one
            // whose right end the page area reaches.
            double x = 0;
            for (;;) {
                plan.m_placements.append({i, QPointF(x, y)});
                bands.append({area.width(), bounds.height() + gap, y});
                y += bounds.height() + gap;
                if (x + bounds.width() <= area.width() + kTolerancePx)
                    break;
                x -= area.width() * advance;
            }
        } else {
            width = std::max(width, bounds.width());
            plan.m_placements.append({i, QPointF(0, y)});
            bands.append({bounds.width(), bounds.height() + gap, y});
            y += bounds.height() + gap;
        }
    }
    // The gap after the last piece is not part of the scene; with nothing
    // stacked there is no gap to take away, and no height.
    y = bands.isEmpty() ? 0.0 : y - gap;
    plan.m_sceneRect = QRectF(left, top, width, y);

    if (request.overview) {
        Page page;
        page.number = 1;
        if (!bands.isEmpty()) {
            const double border = kOverviewBorderMm * k;
            page.source = plan.m_sceneRect.adjusted(-border, -border, border, border);
            page.target = area;
        }
        plan.m_pages.append(page);
        return plan;
    }

    // Group consecutive bands while they fit the page area's height; the gap
    // below the last piece of a group stays part of its page.
    const bool grouping = !request.labelPrinter && !request.diagonal;
    for (int i = 0; i < bands.size();) {
        const Band &first = bands.at(i);
        double w = first.width;
        double h = first.height;
        ++i;
        while (grouping && i < bands.size() && h + bands.at(i).height < area.height()) {
            h += bands.at(i).height;
            w = std::max(w, bands.at(i).width);
            ++i;
        }
        plan.m_sources.append(QRectF(left, first.y + top, w, h));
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
    for (const QRectF &source : std::as_const(plan.m_sources)) {
        if (request.diagonal) {
            // Along the diagonal from the top-left corner: the piece's upper
            // left corner on the top edge of the page area and its lower left
            // corner on the left edge, so that nothing starts outside it. The
            // gap below it is empty and left out.
            Page page;
            page.number = number++;
            page.source = source.adjusted(0, 0, 0, -gap);
            page.target = QRectF(QPointF(0, 0), page.source.size());
            page.transform.translate(area.x() + page.source.height() * sine, area.y());
            page.transform.rotate(angle);
            page.clipToPageArea = true;
            plan.m_pages.append(page);
            continue;
        }
        // A group taller than the page area shows its top only.
        const double tileHeight = std::min(source.height(), area.height());
        for (const double start : tileStarts(source.width(), area.width(), advance)) {
            const double tileWidth = std::min(source.width() - start, area.width());
            Page page;
            page.number = number++;
            page.source = QRectF(source.x() + start, source.y(), tileWidth, tileHeight);
            page.target = QRectF(area.topLeft() - QPointF(0, lift), page.source.size());
            plan.m_pages.append(page);
        }
    }
    return plan;
}
