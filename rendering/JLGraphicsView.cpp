#include "JLGraphicsView.h"

#include <QGestureEvent>
#include <QPinchGesture>
#include <QResizeEvent>

JLGraphicsView::JLGraphicsView(QWidget *parent)
    : QGraphicsView(parent)
{
    setStyleSheet(QStringLiteral("JLGraphicsView { border: 0; }"));
    viewport()->grabGesture(Qt::PinchGesture);
}

JLGraphicsView::~JLGraphicsView() = default;

void JLGraphicsView::zoomActualSize()
{
    resetTransform();
}

void JLGraphicsView::zoomFitAll()
{
    // An empty drawing has nothing to fit; its zoom stays as it was.
    if (sceneRect().isEmpty())
        return;
    fitInView(sceneRect(), Qt::KeepAspectRatio);
}

void JLGraphicsView::zoomFitWidth()
{
    if (sceneRect().isEmpty())
        return;
    fitInView(QRectF(0, 0, sceneRect().width(), 1), Qt::KeepAspectRatio);
}

void JLGraphicsView::applyPinch(double factor)
{
    m_scaleFactor = qBound(kMinPinchScale, factor * m_scaleFactor, kMaxPinchScale);
    setTransform(QTransform::fromScale(m_scaleFactor, m_scaleFactor));
    emit scaleChanged();
}

void JLGraphicsView::resizeEvent(QResizeEvent *event)
{
    // The base class recomputes the scroll ranges for the new size; without
    // it part of a large drawing could no longer be scrolled to.
    QGraphicsView::resizeEvent(event);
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
