#pragma once

#include <QGraphicsView>
#include <QSize>

// The frameless, zoomable view of the main window through which the scene of
// patchbay drawings is seen. Zooms on a pinch within fixed limits and offers
// the three zoom modes of the window.
class JLGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    static constexpr double kMinPinchScale = 0.1;
    static constexpr double kMaxPinchScale = 1.9;

    explicit JLGraphicsView(QWidget *parent = nullptr);
    ~JLGraphicsView() override;

    // The zoom last set by a pinch; the zoom modes leave it alone.
    double scaleFactor() const { return m_scaleFactor; }

    // One scene pixel per screen pixel: the drawing at its true size.
    void zoomActualSize();
    // The whole scene in the viewport.
    void zoomFitAll();
    // The scene's width across the viewport; its height scrolls.
    void zoomFitWidth();

    // Applies a pinch of the given factor, as a gesture does.
    void applyPinch(double factor);

signals:
    void sizeChanged(QSize size);
    void scaleChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    double m_scaleFactor = 1.0;
};
