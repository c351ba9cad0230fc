#include "JLGraphicsView.h"

#include <QElapsedTimer>
#include <QGestureEvent>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPaintEvent>
#include <QPainter>
#include <QPinchGesture>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyleOptionGraphicsItem>
#include <QWheelEvent>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The time a frame after a zoom step may spend drawing pictures the view has
// none of yet; scaled pictures and copies fill the rest of a 16 ms frame.
constexpr double kZoomFrameBudgetMs = 10;
// The longest slice of drawing between two turns of the event loop while the
// pictures are drawn again after zooming, or ahead of scrolling. A slice
// draws at least one picture, however long that takes.
constexpr double kRefineSliceMs = 10;

// The marks of search matches: a translucent yellow over each, so that the
// text stays legible, and an orange with an outline over the current one.
const QColor kHighlightFill(255, 214, 0, 96);
const QColor kCurrentFill(255, 128, 0, 128);
const QColor kCurrentOutline(230, 90, 0);
constexpr int kCurrentOutlinePixels = 2;

// The zoom steps, as document viewers offer them: round percentages, closer
// together near true size where the eye compares most.
constexpr std::array<double, 18> kZoomSteps = {0.1,  0.25, 1.0 / 3, 0.5, 2.0 / 3, 0.75, 0.9, 1.0, 1.1,
                                               1.25, 1.5,  1.75,    2.0, 2.5,     3.0,  4.0, 6.0, 8.0};
// A zoom this close to a step counts as the step itself.
constexpr double kStepTolerance = 1e-3;
// The room a fit leaves around the drawing, as QGraphicsView::fitInView does.
constexpr int kFitMarginPixels = 2;
// Two zooms this close are the same: refitting to it would only shift the
// scroll position by rounding.
constexpr double kSameZoom = 1e-9;
// One notch of a mouse wheel, in eighths of a degree.
constexpr int kWheelNotch = 120;

} // namespace

JLGraphicsView::JLGraphicsView(QWidget *parent)
    : QGraphicsView(parent)
{
    setStyleSheet(QStringLiteral("JLGraphicsView { border: 0; }"));
    viewport()->grabGesture(Qt::PinchGesture);

    m_settleTimer.setSingleShot(true);
    m_settleTimer.setInterval(kSettleMs);
    connect(&m_settleTimer, &QTimer::timeout, this, &JLGraphicsView::settle);
    m_refineTimer.setSingleShot(true);
    m_refineTimer.setInterval(0);
    connect(&m_refineTimer, &QTimer::timeout, this, &JLGraphicsView::refine);
}

JLGraphicsView::~JLGraphicsView() = default;

void JLGraphicsView::setZoomMode(ZoomMode mode)
{
    if (mode == m_zoomMode)
        return;
    m_zoomMode = mode;
    emit zoomModeChanged(mode);
}

void JLGraphicsView::zoomActualSize()
{
    setZoomMode(ZoomMode::ActualSize);
    resetTransform();
}

void JLGraphicsView::zoomFitAll()
{
    setZoomMode(ZoomMode::FitAll);
    refit();
}

void JLGraphicsView::zoomFitWidth()
{
    setZoomMode(ZoomMode::FitWidth);
    refit();
}

void JLGraphicsView::refit()
{
    // An empty drawing has nothing to fit; its zoom stays as it was.
    if (m_fitting || sceneRect().isEmpty())
        return;
    if (m_zoomMode != ZoomMode::FitAll && m_zoomMode != ZoomMode::FitWidth)
        return;
    const QScopedValueRollback<bool> fitting(m_fitting, true);
    // A fit can show or hide a scroll bar, which changes the room it fitted
    // to; fitting once more to the new room settles it.
    constexpr int kMaxFits = 3;
    for (int i = 0; i < kMaxFits; ++i) {
        const QSize room = viewport()->size();
        const double width = room.width() - 2 * kFitMarginPixels;
        const double height = room.height() - 2 * kFitMarginPixels;
        if (width <= 0 || height <= 0)
            return;
        double scale = width / sceneRect().width();
        if (m_zoomMode == ZoomMode::FitAll)
            scale = std::min(scale, height / sceneRect().height());
        // The same fit again changes nothing, not even the scroll position:
        // a window resized in height keeps Fit Width where the user scrolled.
        if (std::abs(scale - zoom()) > kSameZoom * scale) {
            // What was at the top left stays there, as far as the drawing
            // lets it. The scroll position scales with the zoom, rounded to
            // the nearest pixel: a fit undone by the next one (a scroll bar
            // shown, then hidden) comes back to where it was.
            const double ratio = scale / zoom();
            const int x = qRound(horizontalScrollBar()->value() * ratio);
            const int y = qRound(verticalScrollBar()->value() * ratio);
            setTransform(QTransform::fromScale(scale, scale));
            horizontalScrollBar()->setValue(x);
            verticalScrollBar()->setValue(y);
        }
        if (viewport()->size() == room)
            break;
    }
}

void JLGraphicsView::applyPinch(double factor)
{
    m_scaleFactor = qBound(kMinPinchScale, factor * m_scaleFactor, kMaxPinchScale);
    setZoomMode(ZoomMode::Free);
    setTransform(QTransform::fromScale(m_scaleFactor, m_scaleFactor));
    emit scaleChanged();
}

double JLGraphicsView::steppedZoom(double current, int steps)
{
    double zoom = current;
    for (; steps > 0; --steps) {
        const auto next = std::find_if(kZoomSteps.cbegin(), kZoomSteps.cend(),
                                       [&](double step) { return step > zoom * (1 + kStepTolerance); });
        zoom = next == kZoomSteps.cend() ? kZoomSteps.back() : *next;
    }
    for (; steps < 0; ++steps) {
        const auto next = std::find_if(kZoomSteps.crbegin(), kZoomSteps.crend(),
                                       [&](double step) { return step < zoom * (1 - kStepTolerance); });
        zoom = next == kZoomSteps.crend() ? kZoomSteps.front() : *next;
    }
    return qBound(kMinZoom, zoom, kMaxZoom);
}

void JLGraphicsView::zoomAround(double zoom, const QPoint &viewportPoint)
{
    zoom = qBound(kMinZoom, zoom, kMaxZoom);
    const QPointF scenePoint = mapToScene(viewportPoint);
    m_scaleFactor = zoom;
    setZoomMode(ZoomMode::Free);
    setTransform(QTransform::fromScale(zoom, zoom));
    // Scroll so that the point under the pointer (or the centre) stays where
    // it was; at the ends of the scroll range it moves as little as it can.
    const QPoint moved = mapFromScene(scenePoint) - viewportPoint;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + moved.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + moved.y());
    emit scaleChanged();
}

void JLGraphicsView::zoomBy(int steps, const QPoint &viewportPoint)
{
    if (steps != 0)
        zoomAround(steppedZoom(zoom(), steps), viewportPoint);
}

void JLGraphicsView::zoomIn()
{
    zoomBy(1, viewport()->rect().center());
}

void JLGraphicsView::zoomOut()
{
    zoomBy(-1, viewport()->rect().center());
}

void JLGraphicsView::setFreeZoom(double zoom)
{
    // A zoom read from elsewhere may be anything: only a finite one is used.
    if (std::isfinite(zoom))
        zoomAround(zoom, viewport()->rect().center());
}

void JLGraphicsView::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        m_wheelRemainder = 0;
        QGraphicsView::wheelEvent(event);
        return;
    }
    event->accept();
    m_wheelRemainder += event->angleDelta().y();
    const int steps = m_wheelRemainder / kWheelNotch;
    m_wheelRemainder -= steps * kWheelNotch;
    zoomBy(steps, event->position().toPoint());
}

void JLGraphicsView::setDrawingCacheEnabled(bool enabled)
{
    if (enabled == m_cacheEnabled)
        return;
    m_cacheEnabled = enabled;
    clearDrawingCache();
    viewport()->update();
}

void JLGraphicsView::clearDrawingCache()
{
    m_cache.clear();
    m_cachedPixels = 0;
    m_overflowing = false;
    m_settleTimer.stop();
    m_refineTimer.stop();
    m_refining = false;
}

bool JLGraphicsView::isDrawingExact() const
{
    if (!m_cacheEnabled || m_overflowing)
        return true;
    // A zoom not yet painted shows the pictures of the last one at the next
    // frame, when there are any.
    if (transform() != m_shownTransform && !m_cache.isEmpty())
        return false;
    return !isZooming();
}

void JLGraphicsView::resizeEvent(QResizeEvent *event)
{
    // The base class recomputes the scroll ranges for the new size; without
    // it part of a large drawing could no longer be scrolled to.
    QGraphicsView::resizeEvent(event);
    refit();
    emit sizeChanged(event->size());
}

bool JLGraphicsView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::Gesture) {
        auto *gestureEvent = static_cast<QGestureEvent *>(event);
        if (auto *pinch = static_cast<QPinchGesture *>(gestureEvent->gesture(Qt::PinchGesture)))
            applyPinch(pinch->scaleFactor());
    }
    return QGraphicsView::viewportEvent(event);
}

bool JLGraphicsView::isExact(const QGraphicsItem *item, const CachedDrawing &drawing) const
{
    return drawing.transform == transform() && drawing.sceneRect == item->sceneBoundingRect();
}

// The pixels an item covers at the current zoom, before scrolling. Scrolling
// moves the view by whole pixels, so a picture drawn here lands on exactly
// the pixels the item itself would.
QRect JLGraphicsView::deviceRect(const QRectF &sceneRect) const
{
    const QRectF mapped = transform().mapRect(sceneRect);
    const QPoint topLeft(int(std::floor(mapped.left())), int(std::floor(mapped.top())));
    const QPoint end(int(std::ceil(mapped.right())), int(std::ceil(mapped.bottom())));
    return QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
}

// The pixels an item's picture holds: its own and a margin for what the
// drawing puts beside it. Between two items the margin stops half way, so
// that no picture covers what its neighbour draws there.
QRect JLGraphicsView::pictureRect(const QGraphicsItem *item) const
{
    const QRect device = deviceRect(item->sceneBoundingRect());
    const int margin = qMax(1, qCeil(kOverflowScenePixels * transform().m11()));
    QRect picture = device.adjusted(-margin, -margin, margin, margin);
    // Neighbours as far as two margins away share the space between.
    const QRect reach = device.adjusted(-2 * margin, -2 * margin, 2 * margin, 2 * margin);
    const QList<QGraphicsItem *> near = scene()->items(transform().inverted().mapRect(QRectF(reach)));
    for (const QGraphicsItem *other : near) {
        if (other == item)
            continue;
        const QRect theirs = deviceRect(other->sceneBoundingRect());
        const bool besideVertically =
            theirs.left() < device.x() + device.width() && device.left() < theirs.x() + theirs.width();
        const bool besideHorizontally =
            theirs.top() < device.y() + device.height() && device.top() < theirs.y() + theirs.height();
        if (besideVertically && theirs.top() >= device.y() + device.height())
            picture.setBottom(qMin(picture.bottom(), (device.y() + device.height() + theirs.top()) / 2 - 1));
        else if (besideVertically && theirs.y() + theirs.height() <= device.top())
            picture.setTop(qMax(picture.top(), (theirs.y() + theirs.height() + device.top()) / 2));
        else if (besideHorizontally && theirs.left() >= device.x() + device.width())
            picture.setRight(qMin(picture.right(), (device.x() + device.width() + theirs.left()) / 2 - 1));
        else if (besideHorizontally && theirs.x() + theirs.width() <= device.left())
            picture.setLeft(qMax(picture.left(), (theirs.x() + theirs.width() + device.left()) / 2));
    }
    return picture;
}

bool JLGraphicsView::fitsInCache(const QGraphicsItem *item) const
{
    const QRectF mapped = transform().mapRect(item->sceneBoundingRect());
    const double ratio = viewport()->devicePixelRatio();
    return mapped.width() * ratio * mapped.height() * ratio <= double(kMaxItemPixels);
}

void JLGraphicsView::dropPicture(QHash<const QGraphicsItem *, CachedDrawing>::iterator it)
{
    m_cachedPixels -= it->pixels();
    m_cache.erase(it);
}

// Makes room by forgetting the pictures used longest ago, never one shown in
// the current frame.
bool JLGraphicsView::makeRoom(qint64 pixels)
{
    while (m_cachedPixels + pixels > kMaxCachePixels) {
        auto oldest = m_cache.end();
        for (auto it = m_cache.begin(); it != m_cache.end(); ++it) {
            if (it->lastUsed < m_frame && (oldest == m_cache.end() || it->lastUsed < oldest->lastUsed))
                oldest = it;
        }
        if (oldest == m_cache.end())
            return false;
        dropPicture(oldest);
    }
    return true;
}

const JLGraphicsView::CachedDrawing *JLGraphicsView::drawPicture(QGraphicsItem *item)
{
    const QRectF sceneRect = item->sceneBoundingRect();
    const QRect device = pictureRect(item);
    if (device.isEmpty())
        return nullptr;
    const double ratio = viewport()->devicePixelRatio();
    const QSize size(qCeil(device.width() * ratio), qCeil(device.height() * ratio));

    auto previous = m_cache.find(item);
    if (previous != m_cache.end())
        dropPicture(previous);
    if (!makeRoom(qint64(size.width()) * size.height()))
        return nullptr;

    QElapsedTimer timer;
    timer.start();
    CachedDrawing drawing;
    // The view's own background behind the item, as the item is drawn on it
    // when it is drawn directly; a pattern would not line up, so anything
    // but a plain colour leaves the picture transparent.
    const QBrush background = backgroundBrush();
    const bool opaque = background.style() == Qt::SolidPattern && background.color().alpha() == 255;
    drawing.image = QImage(size, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    drawing.image.setDevicePixelRatio(ratio);
    // Texts are measured at the resolution of the device they are drawn on:
    // the picture's is the screen's.
    drawing.image.setDotsPerMeterX(qRound(viewport()->logicalDpiX() / 0.0254));
    drawing.image.setDotsPerMeterY(qRound(viewport()->logicalDpiY() / 0.0254));
    drawing.image.fill(opaque ? background.color() : QColor(Qt::transparent));
    {
        QPainter painter(&drawing.image);
        painter.setRenderHints(renderHints());
        painter.setWorldTransform(item->sceneTransform() * transform()
                                  * QTransform::fromTranslate(-device.left(), -device.top()));
        QStyleOptionGraphicsItem option;
        option.exposedRect = item->boundingRect();
        option.rect = option.exposedRect.toAlignedRect();
        item->paint(&painter, &option, viewport());
    }
    // The items of a project cost much the same to draw: the last few
    // foretell whether the next fits in what is left of a frame.
    m_drawingMs = m_drawingMs * 0.75 + double(timer.nsecsElapsed()) / 1e6 * 0.25;
    drawing.transform = transform();
    drawing.sceneRect = sceneRect;
    drawing.origin = device.topLeft();
    if (reachesPast(drawing, deviceRect(sceneRect), opaque ? background.color().rgb() : qRgba(0, 0, 0, 0))) {
        m_overflowing = true;
        viewport()->update();
        return nullptr;
    }
    drawing.lastUsed = m_frame;
    m_cachedPixels += drawing.pixels();
    return &*m_cache.insert(item, std::move(drawing));
}

// Whether the drawing touches the outer edge of its picture where the margin
// is wide enough to tell: then it may well reach further, over a neighbour
// that a picture would hide it under. A text reaching past the margin
// crosses its edge but for the space between two lines, which the band of
// two pixels mostly spans. Where the margin is thinner (two patchbays a few
// pixels apart when the whole drawing is fitted in) what reaches further
// is cut off.
bool JLGraphicsView::reachesPast(const CachedDrawing &drawing, const QRect &itemPixels, QRgb background) const
{
    constexpr int kBand = 2;
    const QImage &image = drawing.image;
    const double ratio = image.devicePixelRatio();
    const QRect picture(drawing.origin, image.deviceIndependentSize().toSize());
    auto inked = [&](const QRect &band) {
        const QRect pixels = QRect(qFloor(band.x() * ratio), qFloor(band.y() * ratio), qCeil(band.width() * ratio),
                                   qCeil(band.height() * ratio))
                                 .intersected(image.rect());
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                if (line[x] != background)
                    return true;
            }
        }
        return false;
    };
    // The band must lie clear of the item's own edge lines.
    const int clearance = kBand + 2;
    const int w = picture.width();
    const int h = picture.height();
    return (itemPixels.top() - picture.top() >= clearance && inked(QRect(0, 0, w, kBand)))
        || (picture.bottom() - itemPixels.bottom() >= clearance && inked(QRect(0, h - kBand, w, kBand)))
        || (itemPixels.left() - picture.left() >= clearance && inked(QRect(0, 0, kBand, h)))
        || (picture.right() - itemPixels.right() >= clearance && inked(QRect(w - kBand, 0, kBand, h)));
}

void JLGraphicsView::paintDirectly(QPainter *painter, QGraphicsItem *item, const QTransform &toViewport)
{
    painter->save();
    painter->setWorldTransform(item->sceneTransform() * toViewport);
    QStyleOptionGraphicsItem option;
    option.exposedRect = item->boundingRect();
    option.rect = option.exposedRect.toAlignedRect();
    item->paint(painter, &option, viewport());
    painter->restore();
}

void JLGraphicsView::noteTransform()
{
    if (transform() == m_shownTransform)
        return;
    m_shownTransform = transform();
    // A zoom step with pictures at hand shows them scaled until zooming has
    // stopped; with none (a new drawing) there is nothing to scale, and it is
    // drawn as it is.
    if (!m_cache.isEmpty()) {
        m_refining = false;
        m_refineTimer.stop();
        m_settleTimer.start();
    }
}

void JLGraphicsView::settle()
{
    m_refining = true;
    m_refineTimer.start();
}

QPoint JLGraphicsView::scrollOffset() const
{
    return (viewportTransform().map(QPointF(0, 0)) - transform().map(QPointF(0, 0))).toPoint();
}

QList<QGraphicsItem *> JLGraphicsView::itemsIn(const QRect &viewportRect) const
{
    return scene()->items(mapToScene(viewportRect).boundingRect(), Qt::IntersectsItemBoundingRect, Qt::AscendingOrder);
}

void JLGraphicsView::paintEvent(QPaintEvent *event)
{
    // A rotated or sheared view would need pictures that are not rectangles
    // of pixels; the window never turns its drawing, so it is drawn directly.
    if (!m_cacheEnabled || m_overflowing || !scene() || transform().type() > QTransform::TxScale) {
        QGraphicsView::paintEvent(event);
        return;
    }
    noteTransform();
    ++m_frame;
    QElapsedTimer frameTimer;
    frameTimer.start();
    const bool zooming = isZooming();

    const QTransform toViewport = viewportTransform();
    const QPoint scroll = scrollOffset();
    const QRectF exposedScene = mapToScene(event->rect()).boundingRect();

    QPainter painter(viewport());
    painter.setClipRegion(event->region());
    painter.setWorldTransform(toViewport);
    drawBackground(&painter, exposedScene);
    painter.resetTransform();
    painter.setRenderHints(renderHints());

    const QList<QGraphicsItem *> items = itemsIn(event->rect());
    for (QGraphicsItem *item : items) {
        if (!item->isVisible())
            continue;
        if (!fitsInCache(item)) {
            paintDirectly(&painter, item, toViewport);
            continue;
        }
        auto found = m_cache.find(item);
        const CachedDrawing *drawing = found != m_cache.end() && isExact(item, *found) ? &*found : nullptr;
        if (!drawing && (!zooming || frameTimer.elapsed() + m_drawingMs <= kZoomFrameBudgetMs)) {
            drawing = drawPicture(item);
            found = m_cache.find(item);
        }
        if (drawing) {
            found->lastUsed = m_frame;
            painter.drawImage(drawing->origin + scroll, drawing->image);
        } else if (zooming && found != m_cache.end()) {
            // The picture of the last zoom, stretched over where the item is
            // now: quick and slightly blurred until it is drawn again.
            found->lastUsed = m_frame;
            const QRect drawnAt(found->origin, found->image.deviceIndependentSize().toSize());
            const QRectF covered = found->transform.inverted().mapRect(QRectF(drawnAt));
            painter.drawImage(toViewport.mapRect(covered), found->image, QRectF(found->image.rect()));
        } else if (!zooming) {
            // No room is left in the pictures' memory.
            paintDirectly(&painter, item, toViewport);
        }
    }

    painter.setWorldTransform(toViewport);
    drawForeground(&painter, exposedScene);
    painter.end();
    if (m_overflowing) {
        // A drawing in this frame reached past its picture: the frame is
        // painted again, directly, so that it shows no picture covering it.
        QGraphicsView::paintEvent(event);
        return;
    }

    // Once zooming has stopped, what is missing is drawn in slices; at rest
    // the neighbours are drawn ahead of scrolling.
    if (!m_settleTimer.isActive())
        m_refineTimer.start();
}

void JLGraphicsView::refine()
{
    if (!m_cacheEnabled || m_overflowing || !scene())
        return;
    QElapsedTimer slice;
    slice.start();
    int drawn = 0;
    const QRect viewportRect = viewport()->rect();

    // First what the viewport shows, then the items a viewport's width or
    // height away, which scrolling reaches next.
    const QList<QGraphicsItem *> visible = itemsIn(viewportRect);
    // Whether the item still needs its picture drawn at this zoom; a slice
    // that has run its time stops and hands the rest to the next turn.
    enum class Next { Skip, Draw, Later };
    auto next = [&](QGraphicsItem *item) {
        if (!item->isVisible() || !fitsInCache(item))
            return Next::Skip;
        const auto found = m_cache.constFind(item);
        if (found != m_cache.constEnd() && isExact(item, *found))
            return Next::Skip;
        if (drawn > 0 && slice.elapsed() + m_drawingMs > kRefineSliceMs) {
            m_refineTimer.start();
            return Next::Later;
        }
        ++drawn;
        return Next::Draw;
    };
    for (QGraphicsItem *item : visible) {
        const Next step = next(item);
        if (step == Next::Later)
            return;
        if (step == Next::Skip)
            continue;
        if (const CachedDrawing *drawing = drawPicture(item))
            viewport()->update(
                QRect(drawing->origin + scrollOffset(), drawing->image.deviceIndependentSize().toSize()));
        else
            viewport()->update();
    }
    if (m_refining) {
        // The viewport is exact: the pictures of earlier zooms are of no
        // more use.
        m_refining = false;
        for (auto it = m_cache.begin(); it != m_cache.end();) {
            if (it->transform != transform()) {
                m_cachedPixels -= it->pixels();
                it = m_cache.erase(it);
            } else {
                ++it;
            }
        }
    }

    const int width = viewportRect.width();
    const int height = viewportRect.height();
    const QList<QGraphicsItem *> near = itemsIn(viewportRect.adjusted(-width, -height, width, height));
    // The neighbours' pictures are kept over older ones, but never push out
    // one another: when they do not all fit, the rest wait for the scroll
    // that shows them.
    for (QGraphicsItem *item : near) {
        const auto found = m_cache.find(item);
        if (found != m_cache.end())
            found->lastUsed = m_frame;
    }
    for (QGraphicsItem *item : near) {
        const Next step = next(item);
        if (step == Next::Later)
            return;
        if (step == Next::Skip)
            continue;
        if (!drawPicture(item))
            return;
    }
}

void JLGraphicsView::setHighlights(const QList<QRectF> &sceneRects, int current)
{
    m_highlights = sceneRects;
    m_currentHighlight = current >= 0 && current < sceneRects.size() ? current : -1;
    viewport()->update();
}

void JLGraphicsView::drawForeground(QPainter *painter, const QRectF &rect)
{
    if (m_highlights.isEmpty())
        return;
    painter->save();
    painter->setPen(Qt::NoPen);
    for (qsizetype i = 0; i < m_highlights.size(); ++i) {
        const QRectF &mark = m_highlights.at(i);
        if (i != m_currentHighlight && mark.intersects(rect))
            painter->fillRect(mark, kHighlightFill);
    }
    if (m_currentHighlight >= 0) {
        const QRectF &mark = m_highlights.at(m_currentHighlight);
        painter->fillRect(mark, kCurrentFill);
        QPen outline(kCurrentOutline, kCurrentOutlinePixels);
        outline.setCosmetic(true);
        painter->setPen(outline);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(mark);
    }
    painter->restore();
}
