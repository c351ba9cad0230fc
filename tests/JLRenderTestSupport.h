#pragma once

#include "JLProjectTestSupport.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>

class JLCellGrid;
class JLGraphicsItemPatchbay;
class JLPatchbay;

// Helpers of the tests that build patchbays from project XML and of those that
// check drawings on their pixels.
namespace JLTest {

// --- patchbay fixtures ---

// The measures most drawing cases start from: label strips 10 mm high over
// columns 10 mm wide, holes of 8 mm 5 mm below the strips. extra follows them
// inside "Properties".
QString panelProperties(const QString &extra = QString());

// A "Patchbay" element with the given attributes, "Properties" content and
// further children.
QString patchbayElement(const QString &attributes, const QString &properties = panelProperties(),
                        const QString &children = QString());

// A panel of the given type: rows socket rows of holes sockets, lines text
// lines per socket row, measured as panelProperties(extraProperties) says.
QString panel(const QString &type, int rows, int holes, int lines, const QString &extraAttributes = QString(),
              const QString &extraProperties = QString());

// A project of version 3.0 for searching, the word "drum" in every place a
// drawing shows text, in several spellings:
//  1 "Stage", Bantam, 2 socket rows of one line, 4 sockets, 10 mm side pads:
//    label (0,0) "DRUM OH L", (0,1) "Drüm  oh R", (0,2) a connector "┌",
//    (2,3) "Bass"; normalling (1,1) "drum normal"; top notes (0,2)
//    "Drum   notes"; left notes (2,0) "Side DRUM";
//  2 "Patch \"B\"", Termination Panel, one row of 3 sockets labelled
//    "Kick drum", "Keys" and "Drüm 3";
//  3 "Spare", Bantam, one row of 2 sockets: label (0,1) "drum spare".
QString searchProjectXml();

// A "LayoutDetails" property of count socket columns of width mm, nested the
// way project files store it.
QString socketColumns(int count, double width);

// Joins span cells of a grid row into the one at column, hiding the cells it
// covers.
void cover(const JLCellGrid &grid, int row, int column, int span);

enum class PatchbayCount { AtLeastOne, ExactlyOne };

// Builds project from plain XML and returns its first patchbay; null, with a
// warning, when the project reports an error or holds no patchbay (with
// ExactlyOne: any other number than one).
JLPatchbay *loadPatchbay(std::unique_ptr<JLJackloomProject> &project, const JLApplicationContext &context,
                         const QString &xml, PatchbayCount count = PatchbayCount::AtLeastOne);

// The label grid read from the grid document gridText, of a panel of 2
// socket rows of 2 text lines and 4 sockets (5 rows × 4 columns), measured as
// panelProperties() says so that its cells have room for pictures, in a
// project of the given version; null, with a warning, when it does not load.
const JLCellGrid *loadLabelGrid(std::unique_ptr<JLJackloomProject> &project, const JLApplicationContext &context,
                                const QString &gridText, const QString &version);

// A colour as the settings file stores it: its ARGB value as a signed number.
QString argb(const QColor &color);

// A context that read the given attributes of "settings" from the settings
// file, which is removed again afterwards; null when it cannot be written.
std::unique_ptr<JLApplicationContext> contextWithSettings(const QString &attributes);

// --- pixels ---

// Ten pixels per millimetre.
inline constexpr double kRenderDpi = 254.0;

bool reddish(QRgb pixel);
bool closeTo(QRgb pixel, const QColor &color, int tolerance = 60);
// Anything clearly darker or more colourful than white.
bool ink(QRgb pixel);

// An empty ARGB image that records the given resolution.
QImage imageAt(int width, int height, double dotsPerInch = kRenderDpi);

// A band around a point, for lines that may fall on either side of a pixel
// boundary.
QRectF around(double xMm, double yMm, double half = 0.15);

// An item painted into an image with room around it; positions are given in
// the item's millimetres.
struct Rendered
{
    QImage image;
    QPoint origin;
    double k = 0; // pixels per millimetre

    QPoint at(double xMm, double yMm) const;
    QRgb pixel(double xMm, double yMm) const;
    // Whether any pixel of the rectangle (in mm, edges included) matches.
    bool any(const QRectF &mm, const std::function<bool(QRgb)> &test) const;
    bool anyRed(const QRectF &mm) const;
    bool anyInk(const QRectF &mm) const;
    bool anyOf(const QRectF &mm, const QColor &color) const;
    // The first and last red pixel of the pixel row at yMm, in mm; -1000 when
    // the row has none.
    QPair<double, double> redExtent(double yMm) const;
};

// Paints item on canvas with marginMm of room on every side, in an image that
// records the item's resolution.
Rendered render(JLGraphicsItemPatchbay &item, double marginMm = 10, const QColor &canvas = Qt::white);

// The bands of pixel rows of area that hold a pixel passing test, top to
// bottom, as [first, last] row pairs: the lines of a text as drawn.
QList<QPair<int, int>> inkBands(const QImage &image, const QRect &area, const std::function<bool(QRgb)> &test = ink);

// The smallest rectangle holding every pixel of a greyscale (Format_Grayscale8)
// image darker than threshold; empty when there is none.
QRect inkBounds(const QImage &image, int threshold);

} // namespace JLTest
