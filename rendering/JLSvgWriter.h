#pragma once

#include <QCoreApplication>
#include <QRectF>
#include <QString>

class JLProgress;
class QGraphicsScene;
class QIODevice;

// Writes what a scene shows as an SVG drawing for vector editors, laser
// engravers and cutters, made by the toolkit's SVG generator: the root's
// width and height are the drawing's true size in millimetres and its user
// units the scene's pixels, texts stay text in the family the label names
// followed by the installed font that stands in for it, and socket pictures
// stay the vector drawings they are. JLSceneExporter owns the file; this
// only writes to a device.
class JLSvgWriter
{
    Q_DECLARE_TR_FUNCTIONS(JLSvgWriter)

public:
    // The generator holds the whole document in memory until it is done, and
    // writing it out copies it: some six bytes for every character of the
    // file at the peak. Before anything is made, the document is estimated
    // (with room to spare: about twice the characters it will have) and
    // refused beyond this bound, which keeps the peak near the 400 MB of the
    // largest image export. The bundled sample's five patchbays repeated 40
    // times, with titles and notes, estimate 69 million and write 37 MB.
    static constexpr qint64 kMaxEstimatedCharacters = 128'000'000;

    // Draws sceneRect of the scene, whose items were built for dotsPerInch,
    // and writes it to device, which is open for writing. title names the
    // drawing in the document. Returns false with a reason when the drawing
    // is empty or too large; write errors are the device's to report. Two
    // steps of progress an item (counting, then drawing); false with no
    // reason when the progress stopped it.
    static bool write(QGraphicsScene &scene, const QRectF &sceneRect, double dotsPerInch, const QString &title,
                      QIODevice *device, QString *error, JLProgress *progress = nullptr);

    // The characters write() expects the document of sceneRect to have at
    // most, counted by drawing the scene without keeping anything. Counting
    // stops, short, once it passes stopAbove (when given) or the progress
    // stops it.
    static qint64 estimatedCharacters(QGraphicsScene &scene, const QRectF &sceneRect, double dotsPerInch,
                                      JLProgress *progress = nullptr, qint64 stopAbove = -1);

    // The characters the document of sceneRect will have at least for what
    // its patchbays hold: every text cell drawn (a state and an element,
    // and its characters up to the drawn length), every picture and every
    // socket, read from the project without drawing anything. A drawing
    // whose count is beyond the bound is refused at once, however large.
    static qint64 charactersKnownBeforeDrawing(QGraphicsScene &scene, const QRectF &sceneRect);

    // The value of a font-family attribute for family: the family itself,
    // then the installed family that draws it where that is another one
    // ("Calibri, Carlito"); names that are not plain words are quoted.
    static QString fontFamilyList(const QString &family);
};
