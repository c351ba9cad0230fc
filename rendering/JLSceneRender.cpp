/*
 * Selects the scene items a source rectangle shows, back to front, leaving out hidden and fully
 * transparent ones, and paints each under a transform mapping source onto target, advancing the
 * progress once per item. itemCount and render share that selection, so the steps a caller adds
 * beforehand match the advances.
 */
#include "JLSceneRender.h"

#include "JLProgress.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>

namespace {

QList<QGraphicsItem *> shownItems(QGraphicsScene &scene, const QRectF &source)
{
    // Back to front: the order the scene paints them in.
    QList<QGraphicsItem *> items = scene.items(source, Qt::IntersectsItemBoundingRect, Qt::AscendingOrder);
    items.removeIf([](const QGraphicsItem *item) { return !item->isVisible() || item->effectiveOpacity() <= 0; });
    return items;
}

} // namespace

qint64 JLSceneRender::itemCount(QGraphicsScene &scene, const QRectF &source)
{
    return shownItems(scene, source).size();
}

bool JLSceneRender::render(QPainter &painter, QGraphicsScene &scene, const QRectF &target, const QRectF &source,
                           JLProgress *progress)
{
    // Nothing is painted, yet a progress that was stopped still makes the result false.
    if (source.isEmpty() || target.isEmpty())
        return JLProgress::goOn(progress);
    const QList<QGraphicsItem *> items = shownItems(scene, source);
    // The scale the scene's own render uses to keep the aspect ratio: the
    // source's corner on the target's, no centring.
    const double ratio = std::min(target.width() / source.width(), target.height() / source.height());
    // Example: a source of 200 x 100 into a target of 400 x 400 gives a ratio of min(2, 4) = 2,
    // filling 400 x 200 from the target's top-left corner.
    const QTransform toTarget = QTransform()
                                    .translate(target.left(), target.top())
                                    .scale(ratio, ratio)
                                    .translate(-source.left(), -source.top());
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    const QTransform base = painter.worldTransform();
    const double baseOpacity = painter.opacity();
    bool goOn = true;
    for (QGraphicsItem *item : items) {
        painter.save();
        // Item to scene first, then scene to target, then whatever transform the painter already
        // had.
        painter.setWorldTransform(item->sceneTransform() * toTarget * base);
        painter.setOpacity(baseOpacity * item->effectiveOpacity());
        if (item->flags() & QGraphicsItem::ItemClipsToShape)
            painter.setClipPath(item->shape(), Qt::IntersectClip);
        QStyleOptionGraphicsItem option;
        option.exposedRect = item->boundingRect();
        option.rect = option.exposedRect.toAlignedRect();
        item->paint(&painter, &option, nullptr);
        painter.restore();
        // Checked only after the item is painted, so a stop never leaves an item half drawn.
        if (!JLProgress::advance(progress)) {
            goOn = false;
            break;
        }
    }
    painter.restore();
    return goOn;
}
