/*
 * Builds patchbay fixtures as project XML strings and inspects the pixels of drawings made from
 * them. The string builders nest: panelProperties feeds patchbayElement, which panel and
 * searchProjectXml wrap, and projectXml from the shared support turns the result into a whole
 * project that loadPatchbay and loadLabelGrid hand to projectFromXml. On the pixel side, render
 * paints an item into an image and records the pixel origin and the pixels per millimetre in a
 * Rendered. Its at maps millimetres to pixels for every query, and any, anyRed, anyInk and anyOf
 * all scan through that mapping with reddish, ink or closeTo as the test.
 */
#include "JLRenderTestSupport.h"

#include "JLCellGrid.h"
#include "JLGraphicsItemPatchbay.h"
#include "JLPatchbay.h"
#include "JLPatchbayProperties.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QtMath>

namespace JLTest {

QString panelProperties(const QString &extra)
{
    // The %1 placeholder comes last, so extra properties always follow the four fixed measures;
    // with the default empty extra the result is just those four elements.
    return QStringLiteral("<mmLabelHoleWidth>10</mmLabelHoleWidth><mmLabelHoleHeight>10</mmLabelHoleHeight>"
                          "<mmFromLabelStripToHole>5</mmFromLabelStripToHole><mmHoleDiameter>8</mmHoleDiameter>%1")
        .arg(extra);
}

QString patchbayElement(const QString &attributes, const QString &properties, const QString &children)
{
    // All three values are substituted in one multi-argument call, so a % sequence inside
    // attributes or properties is not taken as a further placeholder.
    return QStringLiteral("<Patchbay %1><Properties>%2</Properties>%3</Patchbay>")
        .arg(attributes, properties, children);
}

QString panel(const QString &type, int rows, int holes, int lines, const QString &extraAttributes,
              const QString &extraProperties)
{
    // The attributes are filled by chained arg calls, with extraAttributes last; when it is empty
    // a trailing space is left inside the start tag, which XML allows. panel("Bantam", 2, 4, 1)
    // gives PatchType="Bantam" RowsCount="2" HolesPerRow="4" RowSplitInto="1".
    return patchbayElement(QStringLiteral("PatchType=\"%1\" RowsCount=\"%2\" HolesPerRow=\"%3\" RowSplitInto=\"%4\" %5")
                               .arg(type)
                               .arg(rows)
                               .arg(holes)
                               .arg(lines)
                               .arg(extraAttributes),
                           panelProperties(extraProperties));
}

QString searchProjectXml()
{
    // Grid documents are stored inside the project XML as escaped text, so each grid is escaped
    // once here before it becomes element content.
    auto grid = [](const QString &cells) {
        return escaped(QStringLiteral("<grid><cells>%1</cells></grid>").arg(cells));
    };
    // Cell text is escaped before it enters the grid, so a text holding < or & stays inside its
    // cell element; grid then escapes the whole document a second time.
    auto cell = [](int row, int column, const QString &text) {
        return QStringLiteral("<cell row=\"%1\" col=\"%2\">%3</cell>").arg(row).arg(column).arg(text.toHtmlEscaped());
    };
    // Stage carries text in its label grid and in both notes grids; the Notes element follows the
    // label grid as a further child of Patchbay.
    const QString stage = patchbayElement(
        QStringLiteral("OrderNumber=\"1\" PatchName=\"Stage\" PatchType=\"Bantam\" RowsCount=\"2\" HolesPerRow=\"4\" "
                       "RowSplitInto=\"1\""),
        panelProperties(QStringLiteral("<mmLabelStripPadLeft>10</mmLabelStripPadLeft>"
                                       "<mmLabelStripPadRight>10</mmLabelStripPadRight>")),
        grid(cell(0, 0, QStringLiteral("DRUM OH L")) + cell(0, 1, QStringLiteral("Drüm  oh R"))
             + cell(0, 2, QStringLiteral("\u250C")) + cell(1, 1, QStringLiteral("drum normal"))
             + cell(2, 3, QStringLiteral("Bass")))
            + QStringLiteral("<Notes><notesTopRGF>%1</notesTopRGF><notesLeftRGF>%2</notesLeftRGF></Notes>")
                  .arg(grid(cell(0, 2, QStringLiteral("Drum   notes"))),
                       grid(cell(2, 0, QStringLiteral("Side DRUM")))));
    // The sockets document is escaped here and then placed inside another SocketsDetails property
    // element, so the stored value is an escaped document whose root has the same name.
    const QString sockets = escaped(QStringLiteral(
        "<SocketsDetails><RowDetails num=\"0\"><SocketDetails SocketType=\"XLR3Female\" SocketLabel=\"Kick drum\"/>"
        "<SocketDetails SocketLabel=\"Keys\"/><SocketDetails SocketType=\"XLR3Male\" SocketLabel=\"Drüm 3\"/>"
        "</RowDetails></SocketsDetails>"));
    // The &quot; entities make the parsed patch name contain literal double quotes.
    const QString patch = patchbayElement(
        QStringLiteral("OrderNumber=\"2\" PatchName=\"Patch &quot;B&quot;\" PatchType=\"Termination Panel\" "
                       "RowsCount=\"1\" HolesPerRow=\"3\" RowSplitInto=\"1\""),
        panelProperties(QStringLiteral("<SocketsDetails>%1</SocketsDetails>").arg(sockets)));
    // Spare uses the default measures only, without the side pads Stage has.
    const QString spare = patchbayElement(
        QStringLiteral("OrderNumber=\"3\" PatchName=\"Spare\" PatchType=\"Bantam\" RowsCount=\"1\" HolesPerRow=\"2\" "
                       "RowSplitInto=\"1\""),
        panelProperties(), grid(cell(0, 1, QStringLiteral("drum spare"))));
    // The patchbays are concatenated in the order of their OrderNumber attributes, 1, 2, 3.
    return projectXml(QStringLiteral("3.0"), stage + patch + spare);
}

QString socketColumns(int count, double width)
{
    QString columns;
    for (int i = 0; i < count; ++i)
        columns += QStringLiteral("<CellDetails Type=\"Socket\" Width=\"%1\"/>").arg(width);
    // Columns are wrapped in LayoutDetails, escaped, then wrapped in a second LayoutDetails, so
    // the property holds an escaped document; count 2 and width 12.5 give two CellDetails with
    // Width="12.5".
    return QStringLiteral("<LayoutDetails>%1</LayoutDetails>")
        .arg(escaped(QStringLiteral("<LayoutDetails>%1</LayoutDetails>").arg(columns)));
}

void cover(const JLCellGrid &grid, int row, int column, int span)
{
    // cellAt is called on a const grid and its result is written, so it must hand back a non-const
    // cell pointer. Nothing checks bounds: column + span must stay inside the row, and a span of 1
    // or less hides nothing.
    grid.cellAt(row, column)->colSpan = span;
    for (int c = column + 1; c < column + span; ++c)
        grid.cellAt(row, c)->visible = false;
}

JLPatchbay *loadPatchbay(std::unique_ptr<JLJackloomProject> &project, const JLApplicationContext &context,
                         const QString &xml, PatchbayCount count)
{
    QString error;
    // project is replaced whatever the outcome, and the patchbay returned below is owned by it, so
    // the pointer stays valid only while the caller keeps project.
    project = projectFromXml(context, xml, &error);
    const int patchbays = int(project->patchbays().size());
    // Only a null error string means success; an empty but non-null one also fails. With
    // AtLeastOne a project of three patchbays passes and its first is returned, with ExactlyOne it
    // is rejected.
    if (!error.isNull() || patchbays == 0 || (count == PatchbayCount::ExactlyOne && patchbays != 1)) {
        qWarning() << "fixture did not load:" << error;
        return nullptr;
    }
    return project->patchbays().first();
}

const JLCellGrid *loadLabelGrid(std::unique_ptr<JLJackloomProject> &project, const JLApplicationContext &context,
                                const QString &gridText, const QString &version)
{
    // gridText is escaped and placed after Properties as the panel's grid document, in a panel of
    // 2 rows split into 2 lines with 4 holes.
    const JLPatchbay *patchbay =
        loadPatchbay(project, context,
                     projectXml(version,
                                QStringLiteral("<Patchbay RowsCount=\"2\" RowSplitInto=\"2\" HolesPerRow=\"4\">"
                                               "<Properties>%1</Properties>%2</Patchbay>")
                                    .arg(panelProperties(), escaped(gridText))),
                     PatchbayCount::ExactlyOne);
    // The grid is owned by the patchbay's properties, so like the patchbay it lives only as long
    // as project.
    return patchbay ? patchbay->properties()->labelGrid.get() : nullptr;
}

QString argb(const QColor &color)
{
    // rgba() is unsigned; the qint32 cast makes any colour with alpha of 128 or more negative, so
    // opaque white, 0xFFFFFFFF, becomes -1.
    return QString::number(qint32(color.rgba()));
}

std::unique_ptr<JLApplicationContext> contextWithSettings(const QString &attributes)
{
    // A throwaway context is made only to learn where the settings file lives.
    const QString path = makeContext()->settingsFilePath();
    // In a fresh temporary home the settings folder may not exist yet, so it is created before
    // writing.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return nullptr;
    // attributes go into the start tag unescaped, so callers pass ready-made attribute text.
    file.write(QStringLiteral("<settings %1/>").arg(attributes).toUtf8());
    file.close();
    // The second context is made after the file is written, so it reads these settings; removing
    // the file then keeps later contexts from reading them.
    auto context = makeContext();
    QFile::remove(path);
    return context;
}

bool reddish(QRgb pixel)
{
    // Only strong reds pass: 200,40,40 does, while 150,0,0 fails because red must exceed 150.
    return qRed(pixel) > 150 && qGreen(pixel) < 110 && qBlue(pixel) < 110;
}

bool closeTo(QRgb pixel, const QColor &color, int tolerance)
{
    // Alpha is ignored and each colour channel must be within tolerance: with the default 60,
    // 100,100,100 is close to 60,60,60 but 100,100,200 is not.
    return qAbs(qRed(pixel) - color.red()) <= tolerance && qAbs(qGreen(pixel) - color.green()) <= tolerance
        && qAbs(qBlue(pixel) - color.blue()) <= tolerance;
}

bool ink(QRgb pixel)
{
    // With tolerance 40 a grey of 220 on every channel still counts as white, while 200 counts as
    // ink.
    return !closeTo(pixel, Qt::white, 40);
}

QImage imageAt(int width, int height, double dotsPerInch)
{
    // A new QImage is not filled, so its pixels are undefined until the caller fills or paints it.
    QImage image(width, height, QImage::Format_ARGB32);
    // Qt stores resolution per metre: 254 dpi divided by 0.0254 metres per inch gives 10000 dots
    // per metre.
    const int dotsPerMeter = qRound(dotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

QRectF around(double xMm, double yMm, double half)
{
    // The default half of 0.15 gives a band 0.3 mm wide, three pixels at ten pixels per
    // millimetre.
    return QRectF(xMm - half, yMm - half, 2 * half, 2 * half);
}

QPoint Rendered::at(double xMm, double yMm) const
{
    // Millimetres are scaled by k and rounded before the origin is added; at k = 10 and origin
    // (100, 100), (2.34, 1.25) mm maps to (123, 113).
    return QPoint(origin.x() + qRound(xMm * k), origin.y() + qRound(yMm * k));
}

QRgb Rendered::pixel(double xMm, double yMm) const
{
    return image.pixel(at(xMm, yMm));
}

bool Rendered::any(const QRectF &mm, const std::function<bool(QRgb)> &test) const
{
    // Both corners go through at and both ends are scanned, so a zero-sized rectangle still tests
    // the one pixel it maps to; rows and columns outside the image are skipped.
    const QPoint from = at(mm.left(), mm.top());
    const QPoint to = at(mm.right(), mm.bottom());
    for (int y = qMax(0, from.y()); y <= qMin(image.height() - 1, to.y()); ++y) {
        for (int x = qMax(0, from.x()); x <= qMin(image.width() - 1, to.x()); ++x) {
            if (test(image.pixel(x, y)))
                return true;
        }
    }
    return false;
}

bool Rendered::anyRed(const QRectF &mm) const
{
    return any(mm, reddish);
}

bool Rendered::anyInk(const QRectF &mm) const
{
    return any(mm, ink);
}

bool Rendered::anyOf(const QRectF &mm, const QColor &color) const
{
    return any(mm, [&color](QRgb p) { return closeTo(p, color); });
}

QPair<double, double> Rendered::redExtent(double yMm) const
{
    // Only the one pixel row holding yMm is scanned, across the full image width including the
    // margin.
    const int y = at(0, yMm).y();
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (reddish(image.pixel(x, y))) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    if (first < 0)
        return {-1000, -1000};
    // last + 1 turns the last red pixel into that pixel's right edge: red pixels 110 to 129 with
    // origin.x 100 and k 10 give 1.0 to 3.0 mm.
    return {(first - origin.x()) / k, (last + 1 - origin.x()) / k};
}

Rendered render(JLGraphicsItemPatchbay &item, double marginMm, const QColor &canvas)
{
    Rendered r;
    // The image records k * 25.4 dots per inch, so k of 10 gives 254 dpi, matching the item's
    // scale.
    r.k = item.pixelsPerMm();
    const QRectF rect = item.boundingRect();
    const int margin = qRound(marginMm * r.k);
    // qCeil keeps a fractional item size inside the image, with the margin added on each side.
    r.image = imageAt(qCeil(rect.width()) + 2 * margin, qCeil(rect.height()) + 2 * margin, r.k * 25.4);
    r.image.fill(canvas);
    // The origin moves the bounding rectangle's top-left corner to (margin, margin), even when it
    // starts at negative coordinates; at maps through the same origin.
    r.origin = QPoint(margin - qRound(rect.left()), margin - qRound(rect.top()));
    QPainter painter(&r.image);
    painter.translate(r.origin);
    item.paint(&painter, nullptr, nullptr);
    return r;
}

QList<QPair<int, int>> inkBands(const QImage &image, const QRect &area, const std::function<bool(QRgb)> &test)
{
    QList<QPair<int, int>> bands;
    // The area is clipped to the image first, so an area reaching past its edges scans only
    // existing pixels.
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        bool inked = false;
        // The scan of a row stops at its first passing pixel.
        for (int x = clipped.left(); x <= clipped.right() && !inked; ++x)
            inked = test(image.pixel(x, y));
        if (!inked)
            continue;
        // A row joins the last band only if it directly follows it, so inked rows 3 to 5 and 7
        // give the bands (3,5) and (7,7).
        if (!bands.isEmpty() && bands.last().second == y - 1)
            bands.last().second = y;
        else
            bands.append({y, y});
    }
    return bands;
}

QRect inkBounds(const QImage &image, int threshold)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        // One byte is read per pixel, which matches only the 8-bit greyscale format the caller
        // must supply.
        const uchar *line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] < threshold)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace JLTest
