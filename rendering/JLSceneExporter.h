#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QRectF>
#include <QString>

class JLProgress;
class QGraphicsScene;

// Writes what a scene of patchbay drawings shows to an image, a one-page
// PDF or an SVG drawing, at the resolution the items were built for, so the
// drawing keeps its true size. Shared by the main window's exports and the command line. Both
// report failure: a file that was not written is never passed off as done.
//
// Each takes an optional progress (JLProgress): the drawing is painted item
// by item, one step each, and an export the progress stops returns false
// with no reason, its output abandoned (an older file stays as it was).
class JLSceneExporter
{
    Q_DECLARE_TR_FUNCTIONS(JLSceneExporter)

public:
    // One image is held in memory whole while it is painted and encoded:
    // 4 bytes a pixel keep an export of this size within 512 MB. A wall of
    // panels at 600 dpi needs a small part of it.
    static constexpr qint64 kMaxImagePixels = 100'000'000;

    // The format an image export to path writes: its suffix's (png, jpg,
    // jpeg, gif or bmp, in any case), PNG for standard output ("-") and
    // devices; empty for any other name.
    static QByteArray imageFormat(const QString &path);

    // Renders the whole scene onto a white image of the scene's size (times
    // the device pixel ratio) and saves it in the format named by the path's
    // suffix (png, jpg, gif, bmp) at quality 100. A ratio above 1 gives the
    // same picture in more pixels, texts included. The image records its
    // resolution (dots per inch times the ratio), so other programs print it
    // at true size.
    static bool exportImage(QGraphicsScene &scene, const QString &path, double dotsPerInch, double devicePixelRatio,
                            QString *error, JLProgress *progress = nullptr);

    // Renders the rectangle onto one PDF page of the drawing's true size in
    // millimetres (the rectangle in pixels of dotsPerInch, rounded up to
    // whole points); one scene pixel is one device pixel.
    // Both write through JLOutputFile: a failure leaves an existing file
    // whole.
    static bool exportPdf(QGraphicsScene &scene, const QRectF &sceneRect, const QString &path, double dotsPerInch,
                          QString *error, JLProgress *progress = nullptr);

    // Draws the rectangle as an SVG drawing (JLSvgWriter) whose width and
    // height are its true size in millimetres; one scene pixel is one user
    // unit. Written through JLOutputFile like the others.
    static bool exportSvg(QGraphicsScene &scene, const QRectF &sceneRect, const QString &path, double dotsPerInch,
                          QString *error, JLProgress *progress = nullptr);
};
