#pragma once

#include <QRectF>

class JLProgress;
class QGraphicsScene;
class QPainter;

// Paints the part of a scene a source rectangle shows into a target
// rectangle, one item after another, asking the progress between items
// whether to go on. It paints what QGraphicsScene::render paints for our
// scenes (the same transform, the same clip, items in stacking order, no
// background), but a long export or print job can show how far it is and be
// stopped within an item's time rather than only at its end. Each item is
// painted once: a PDF or SVG file holds every text once, as the scene does.
namespace JLSceneRender {

// Items (visible ones, children included) the source rectangle shows: the
// steps render() reports.
qint64 itemCount(QGraphicsScene &scene, const QRectF &source);

// Paints source into target at one scale for both directions (the smaller
// of the two ratios), clipped to target. Every item painted advances the
// progress by one (the caller adds the steps, itemCount(), beforehand);
// false when the progress asked to stop, leaving the rest unpainted.
bool render(QPainter &painter, QGraphicsScene &scene, const QRectF &target, const QRectF &source,
            JLProgress *progress = nullptr);

} // namespace JLSceneRender
