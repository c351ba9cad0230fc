#pragma once

#include <QGraphicsView>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QTimer>
#include <QTransform>

class QGraphicsItem;

// The frameless, zoomable view of the main window through which the scene of
// patchbay drawings is seen. Zooms on a pinch within fixed limits, in steps
// on Ctrl+wheel or a command around the pointer or the centre, and offers the
// three zoom modes of the window. A Fit mode stays in force, fitting again
// on every resize and on refit() after the drawing changed, until the user
// zooms otherwise.
//
// A large project takes far longer to draw than a frame lasts, so the view
// keeps a picture of every item it shows, drawn at the zoom in use: scrolling
// then only copies pictures. A zoom step first shows the pictures of the
// previous zoom scaled, and once zooming has stopped for a moment draws them
// again exactly, a few at a time so that the window keeps answering. The
// pictures belong to this view alone: exports and printing draw the items
// themselves, never what is kept here.
//
// Search matches are highlighted over the drawing by the view alone, after
// the items (and their pictures) are painted: the pictures and every export
// stay free of them.
class JLGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    static constexpr double kMinPinchScale = 0.1;
    static constexpr double kMaxPinchScale = 1.9;
    // How long zooming must have stopped before the pictures are drawn again
    // at the new zoom: longer than the pause between two steps of a pinch or
    // of a held key, short enough not to be noticed.
    static constexpr int kSettleMs = 75;
    // The bounds of the kept pictures, in device pixels of 4 bytes. All of
    // them together stay below 64 megapixels (256 MiB), some thirty screens
    // of 1920 × 1080; the visible items come first, their neighbours fill
    // what is left. One item whose picture would pass 16 megapixels (a
    // patchbay zoomed twentyfold) is drawn directly at every frame instead.
    static constexpr qint64 kMaxCachePixels = 64LL * 1024 * 1024;
    static constexpr qint64 kMaxItemPixels = 16LL * 1024 * 1024;
    // How far, in scene pixels, a picture reaches out of its item's bounds.
    // A drawing draws there: its edge lines by half their width, and the
    // lines of a text too long for its cell, which are centred on the cell
    // and not cut off, by several lines. Half the 10 mm between two
    // patchbays is some 19 pixels at 96 dpi; a picture never covers its
    // neighbour's half.
    static constexpr double kOverflowScenePixels = 24.0;

    // The zoom of a step or a restored zoom stays within these: a tenth
    // shows a rack of panels at once, eightfold a single socket's label.
    static constexpr double kMinZoom = 0.1;
    static constexpr double kMaxZoom = 8.0;

    // What decides the zoom: one of the three modes, or the user's own zoom
    // of a step or a pinch.
    enum class ZoomMode { ActualSize, FitWidth, FitAll, Free };

    explicit JLGraphicsView(QWidget *parent = nullptr);
    ~JLGraphicsView() override;

    // The zoom last set by a pinch or a step; the zoom modes leave it alone.
    double scaleFactor() const { return m_scaleFactor; }
    // The zoom in use: screen pixels per scene pixel.
    double zoom() const { return transform().m11(); }
    ZoomMode zoomMode() const { return m_zoomMode; }

    // The next zoom of the fixed steps (10 % to 800 %) from current, steps
    // up (positive) or down; a zoom between two steps goes to the nearer one
    // in that direction first.
    static double steppedZoom(double current, int steps);
    // Zooms by steps keeping the scene point under viewportPoint in place.
    void zoomBy(int steps, const QPoint &viewportPoint);
    // Zooms by one step around the viewport's centre.
    void zoomIn();
    void zoomOut();
    // Sets a zoom of the user's own (kept within the limits), around the
    // viewport's centre.
    void setFreeZoom(double zoom);
    // Fits the drawing again when a Fit mode is in force, after the scene's
    // items were replaced; otherwise keeps the zoom.
    void refit();

    // One scene pixel per screen pixel: the drawing at its true size.
    void zoomActualSize();
    // The whole scene in the viewport.
    void zoomFitAll();
    // The scene's width across the viewport; its height scrolls.
    void zoomFitWidth();

    // Applies a pinch of the given factor, as a gesture does.
    void applyPinch(double factor);

    // Whether the view keeps pictures of its items. On by default; the
    // benchmark and the tests switch it off to compare with drawing every
    // item at every frame.
    bool isDrawingCacheEnabled() const { return m_cacheEnabled; }
    void setDrawingCacheEnabled(bool enabled);
    // Forgets every picture. The owner of the scene calls it whenever it
    // replaces or changes the items, which the view cannot see.
    void clearDrawingCache();
    // Whether every item in the viewport is shown as drawn at the current
    // zoom: no scaled picture of an earlier zoom, nothing left to draw.
    bool isDrawingExact() const;

    // Marks these scene rectangles over the drawing; current (an index into
    // them, or -1) more strongly than the others.
    void setHighlights(const QList<QRectF> &sceneRects, int current);
    const QList<QRectF> &highlights() const { return m_highlights; }
    int currentHighlight() const { return m_currentHighlight; }

signals:
    void sizeChanged(QSize size);
    void scaleChanged();
    // The zoom mode changed: by a mode chosen, a step or a pinch.
    void zoomModeChanged(JLGraphicsView::ZoomMode mode);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // The picture of one item, drawn at a transformation of the view.
    struct CachedDrawing
    {
        QImage image;
        QTransform transform;
        // The item's place in the scene when it was drawn.
        QRectF sceneRect;
        // Its top left pixel in the view's coordinates before scrolling.
        QPoint origin;
        quint64 lastUsed = 0;
        qint64 pixels() const { return qint64(image.width()) * image.height(); }
    };

    bool isExact(const QGraphicsItem *item, const CachedDrawing &drawing) const;
    QRect deviceRect(const QRectF &sceneRect) const;
    QRect pictureRect(const QGraphicsItem *item) const;
    bool fitsInCache(const QGraphicsItem *item) const;
    // Draws the item's picture at the current zoom and keeps it; nullptr
    // when no room can be made for it.
    const CachedDrawing *drawPicture(QGraphicsItem *item);
    bool makeRoom(qint64 pixels);
    bool reachesPast(const CachedDrawing &drawing, const QRect &itemPixels, QRgb background) const;
    void dropPicture(QHash<const QGraphicsItem *, CachedDrawing>::iterator it);
    void paintDirectly(QPainter *painter, QGraphicsItem *item, const QTransform &toViewport);
    void noteTransform();
    bool isZooming() const { return m_settleTimer.isActive() || m_refining; }
    void settle();
    // Draws, a slice of time at a time, what the viewport still shows from
    // an earlier zoom, then the neighbours that scrolling reaches next.
    void refine();
    // How far the view is scrolled, in whole pixels.
    QPoint scrollOffset() const;
    QList<QGraphicsItem *> itemsIn(const QRect &viewportRect) const;

    void setZoomMode(ZoomMode mode);
    void zoomAround(double zoom, const QPoint &viewportPoint);

    double m_scaleFactor = 1.0;
    ZoomMode m_zoomMode = ZoomMode::ActualSize;
    // Set while a Fit mode fits: the scroll bars it shows or hides resize
    // the viewport, which must not fit again from inside the fit.
    bool m_fitting = false;
    // Wheel turns of less than a notch (a touchpad's), added up until they
    // make one.
    int m_wheelRemainder = 0;

    bool m_cacheEnabled = true;
    QHash<const QGraphicsItem *, CachedDrawing> m_cache;
    qint64 m_cachedPixels = 0;
    quint64 m_frame = 0;
    // What drawing one picture has lately taken, in milliseconds.
    double m_drawingMs = 0;
    // The transformation of the last frame; a change is a zoom step.
    QTransform m_shownTransform;
    // Set from the end of zooming until the viewport shows no scaled picture.
    bool m_refining = false;
    // Set when a drawing was found to reach past its picture's margin: the
    // items are then drawn directly until the scene's items are replaced.
    bool m_overflowing = false;
    QTimer m_settleTimer;
    QTimer m_refineTimer;

    QList<QRectF> m_highlights;
    int m_currentHighlight = -1;
};
