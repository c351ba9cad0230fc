/*
 * Lays out one patchbay in millimetres and paints it as a graphics item. The constructor works out
 * the strip width, body, notes and title heights, the item's pixel rectangle and a per-row reach
 * cache, and it must do so before anything paints. paint then moves a cursor down from the title
 * to the top notes, the body and the bottom notes, and paintBody draws each row's frame, labels,
 * sockets and guides. pageBreaks and matchRect use the same millimetre geometry (title room, notes
 * room, rowOffset), so page splits and found matches line up with what is painted. fittedFontSize
 * keeps a bounded cache of font sizes that JLLabelPainter has fitted.
 */
#include "JLGraphicsItemPatchbay.h"

#include "JLApplicationContext.h"
#include "JLCellGrid.h"
#include "JLLabelPainter.h"
#include "JLPatchbay.h"
#include "JLPatchbayProperties.h"
#include "JLSocketCatalogue.h"
#include "JLSocketNumbering.h"
#include "JLSocketPictures.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <algorithm>

namespace {

// All these lengths are millimetres; px() turns them into device pixels.
constexpr double kSocketLabelHeightMm = 7.0;
constexpr double kTitleGapMm = 5.0;
constexpr double kNotesGapMm = 5.0;
constexpr double kGuideInsetMm = 3.0;
constexpr double kSocketLabelOffsetMm = 1.0;
// Used when the patchbay's hole font size is zero or negative.
constexpr int kDefaultHoleFontSize = 12;

// The family is only requested; Qt's font matching picks a substitute when Calibri is not
// installed.
QFont calibri(int pointSize)
{
    QFont font(QStringLiteral("Calibri"));
    font.setPointSize(pointSize);
    return font;
}

} // namespace

JLGraphicsItemPatchbay::JLGraphicsItemPatchbay(const JLApplicationContext *context, const JLPatchbay *patchbay,
                                               const JLDrawOptions &options, double dotsPerInch, int rowsBefore)
    : m_context(context)
    , m_patchbay(patchbay)
    , m_options(options)
    , m_dotsPerInch(dotsPerInch)
    , m_pixelsPerMm(JLUnits::drawingPixelsPerMm(dotsPerInch))
    , m_rowsBefore(rowsBefore)
{
    // m_pixelsPerMm is set in the initialiser list before makePen uses it, and m_normallingGap and
    // m_socketLabelHeight are set before rowPitch() reads them for the body height.
    const JLPatchbayProperties &p = properties();
    const bool black = options.blackAndWhite;
    // Pen widths are given in millimetres and scaled by makePen; black-and-white output swaps
    // every context colour for black.
    m_stripPen =
        makePen(black ? QColor(Qt::black) : context->colorPatchbayStripBorder(), double(kBorderUnitMm), Qt::SolidLine);
    m_holePen =
        makePen(black ? QColor(Qt::black) : context->colorPatchbayHoles(), double(kBorderUnitMm), Qt::SolidLine);
    m_guidePen =
        makePen(black ? QColor(Qt::black) : context->colorPrintGuides(), context->thicknessPrintGuides(), Qt::DashLine);
    const int holeFontSize = int(p.holeFontSize);
    m_holeNumberFont = calibri(holeFontSize > 0 ? holeFontSize : kDefaultHoleFontSize);
    m_socketLabelFont = calibri(8);
    m_normallingFont = calibri(9);

    const bool terminationPanel = p.kind == JLPatchbayProperties::TerminationPanel;
    // Room for socket labels exists only on termination panels with labels shown; at zero,
    // rowPitch and the socket boxes leave it out.
    m_socketLabelHeight = options.showSocketLabels && terminationPanel ? kSocketLabelHeightMm : 0.0;
    // Worked example: a hole width of 20 mm and a pair distance of 6 mm give (20 - 12) * 0.5 = 4
    // mm, by which paintSocket moves odd sockets right and even ones left. Any other layout gets
    // no shift.
    m_pairOffset =
        p.layout == JLPatchbayProperties::StereoSpaced ? (p.mmLabelHoleWidth - 2 * p.mmSocketsPairDistance) * 0.5 : 0.0;
    // The gap is the tight ink height of the arrow glyph at the build resolution. On termination
    // panels it keeps its initial value.
    if (options.showNormalling && !terminationPanel)
        m_normallingGap = fontHeightMm(m_normallingFont, QStringLiteral("\u2195"), true);

    // Column widths are summed as float before the pads are added as double.
    float columns = 0.0f;
    for (const JLCellDetails &column : p.cellDetails)
        columns += column.widthMm;
    m_stripWidth = double(columns) + p.mmLabelStripPadLeft + p.mmLabelStripPadRight;

    const double H = p.mmLabelHoleHeight;
    if (options.row == -1) {
        // Without gaps the body still keeps the normalling line's room
        // between rows, and no room for socket labels below the last.
        const double g = m_normallingGap;
        const double s = m_socketLabelHeight;
        const double R = p.rowsCount;
        // Worked example: H = 10, F = 2, D = 8, g = 3, s = 0 with sockets shown give a pitch of
        // 25, so two rows give 2 * 25 - 3 = 47 mm. The last row's normalling gap is dropped
        // because nothing follows it.
        m_bodyHeight = R * rowPitch() - g + (options.noGaps ? R * (g - s) : 0.0) + normallingRoom();
    } else {
        // A single drawn row is only its strip; its holes and gaps are not counted in the body
        // height.
        m_bodyHeight = H;
    }

    // A notes line is as high as a label line, so with one line per strip
    // the two notes lines need two strips' height; with more lines per strip
    // they share one strip's height, as they always have.
    m_notesHeight = H;
    // A split count of zero or less keeps one label line's height and avoids dividing by zero.
    if (p.rowSplitInto > 0)
        m_notesHeight = std::max(H, kNotesRows * H / p.rowSplitInto);

    QRectF titleBounds;
    // When titles are hidden, the null rectangle gives a title height of zero.
    if (options.showTitles)
        titleBounds = textBoundsMm(options.titleFont, titleText());
    m_titleHeight = titleBounds.height();
    const double title = options.showTitles ? m_titleHeight + kTitleGapMm : 0.0;
    // Two notes grids, top and bottom, each with its gap. bodyTop counts only the top one.
    const double notes = options.showNotes ? 2 * (m_notesHeight + kNotesGapMm) : 0.0;
    double left = 0;
    double top = 0;
    double right = m_stripWidth;
    double bottom = title + notes + m_bodyHeight;
    // Socket guides stick out above and below, so the rectangle's top becomes negative, above the
    // item's origin, where titleTop then places the title.
    if (options.showSocketGuides) {
        top -= kGuideLengthMm;
        bottom += kGuideLengthMm;
    }
    if (options.showMainGuides) {
        left -= kGuideLengthMm;
        right += kGuideLengthMm;
    }
    // A long title on a narrow patchbay reaches past the strip; the item
    // covers it, or exports and pages would cut it off at the strip's end.
    if (options.showTitles)
        right = std::max(right, titleBounds.right());
    // Converted to pixels once; boundingRect and shape both return this rectangle.
    m_itemRect = px(QRectF(QPointF(left, top), QPointF(right, bottom)));

    // paintBody reads this cache to skip rows outside the clip without measuring every cell again.
    m_rowReachMm.reserve(p.rowsCount);
    for (int r = 0; r < p.rowsCount; ++r)
        m_rowReachMm.append(rowReachMm(r));
}

JLGraphicsItemPatchbay::~JLGraphicsItemPatchbay() = default;

// The patchbay and its properties must outlive the item, since every method dereferences them.
const JLPatchbayProperties &JLGraphicsItemPatchbay::properties() const
{
    return *m_patchbay->properties();
}

double JLGraphicsItemPatchbay::fittedFontSize(QPainter *painter, const QRectF &rectPx, const QFont &font,
                                              const QString &text, bool wordWrap) const
{
    // Everything the measurement depends on: the text, the font, where and
    // how it is laid out, and the resolution the device measures at.
    const QPaintDevice *device = painter->device();
    QString key;
    // Seventeen significant digits make distinct doubles give distinct keys. A painter without a
    // device contributes zeros for the device type and resolution.
    QTextStream(&key) << font.key() << '|' << wordWrap << '|' << qSetRealNumberPrecision(17) << rectPx.x() << ','
                      << rectPx.y() << ',' << rectPx.width() << ',' << rectPx.height() << '|'
                      << (device ? device->devType() : 0) << ',' << (device ? device->logicalDpiX() : 0) << ','
                      << (device ? device->logicalDpiY() : 0) << '|' << text;
    const auto found = m_fittedSizes.constFind(key);
    if (found != m_fittedSizes.constEnd())
        return found.value();
    // When the entry count or the total key length would pass its limit, the whole cache is
    // dropped rather than single entries, which bounds the memory that long label texts can take.
    if (m_fittedSizes.size() >= kMaxFittedSizes || m_fittedKeyCharacters + key.size() > kMaxFittedKeyCharacters) {
        m_fittedSizes.clear();
        m_fittedKeyCharacters = 0;
    }
    // The cache is changed from a const method, so repeated paints of the same text reuse the
    // fitted size.
    const double size = JLLabelPainter::fitFontSize(painter, rectPx, font, text, wordWrap);
    m_fittedSizes.insert(key, size);
    m_fittedKeyCharacters += key.size();
    return size;
}

QRectF JLGraphicsItemPatchbay::boundingRect() const
{
    return m_itemRect;
}

// Strokes are centred on their edges, so half of the widest pen is how far ink can reach past the
// item's millimetre geometry.
double JLGraphicsItemPatchbay::inkBeyondEdges() const
{
    // Grid borders are at most bold: two units.
    const double border = 2 * px(double(kBorderUnitMm));
    return std::max({m_stripPen.widthF(), m_guidePen.widthF(), border}) / 2;
}

// The whole rectangle is the shape, so a hit anywhere in the item, including its guide margins,
// counts.
QPainterPath JLGraphicsItemPatchbay::shape() const
{
    QPainterPath path;
    path.addRect(m_itemRect);
    return path;
}

// Pure scaling with no offset: the millimetre origin maps to the pixel origin.
QRectF JLGraphicsItemPatchbay::px(const QRectF &mm) const
{
    return QRectF(mm.x() * m_pixelsPerMm, mm.y() * m_pixelsPerMm, mm.width() * m_pixelsPerMm,
                  mm.height() * m_pixelsPerMm);
}

// Square caps make lines meet fully at the frame corners, since paintStripFrame draws four
// separate lines.
QPen JLGraphicsItemPatchbay::makePen(const QColor &color, double widthMm, Qt::PenStyle style) const
{
    return QPen(QBrush(color), widthMm * m_pixelsPerMm, style, Qt::SquareCap, Qt::BevelJoin);
}

namespace {

// A stand-in device of the given resolution to measure text on.
QImage measuringDevice(double dotsPerInch)
{
    // The 1x1 image only carries a resolution for QFontMetrics; nothing is drawn on it.
    QImage device(1, 1, QImage::Format_ARGB32);
    // Example: 600 dpi / 0.0254 gives about 23622 dots per metre.
    const int dotsPerMeter = qRound(dotsPerInch / 0.0254);
    device.setDotsPerMeterX(dotsPerMeter);
    device.setDotsPerMeterY(dotsPerMeter);
    return device;
}

} // namespace

// Text heights that decide the item's size are measured at the resolution the
// item is built for, so that an item built for a 600 dpi printer reserves the
// same room in millimetres as one built for the screen.
double JLGraphicsItemPatchbay::fontHeightMm(const QFont &font, const QString &text, bool tight) const
{
    QImage device = measuringDevice(m_dotsPerInch);
    const QFontMetrics metrics(font, &device);
    const QRect bounds = tight ? metrics.tightBoundingRect(text) : metrics.boundingRect(text);
    // A zero or negative scale gives a height of zero instead of a division by zero.
    return m_pixelsPerMm > 0 ? bounds.height() / m_pixelsPerMm : 0.0;
}

// The line box of a text drawn from the origin, widened to the ink of its
// last glyph where that reaches past the advance, in millimetres.
QRectF JLGraphicsItemPatchbay::textBoundsMm(const QFont &font, const QString &text) const
{
    // Written as a negation so that NaN also returns the empty rectangle.
    if (!(m_pixelsPerMm > 0))
        return QRectF();
    QImage device = measuringDevice(m_dotsPerInch);
    const QFontMetricsF metrics(font, &device);
    const QRectF line = metrics.boundingRect(text);
    const QRectF ink = metrics.tightBoundingRect(text);
    // An italic or overhanging last glyph can put its ink right of the advance; the larger of the
    // two is kept.
    const double right = std::max(line.width(), ink.right());
    return QRectF(0, 0, right / m_pixelsPerMm, line.height() / m_pixelsPerMm);
}

// Worked example: H = 10, F = 2, D = 8, g = 3, s = 0 give 10 + 4 + 8 + 3 = 25 mm. With sockets
// hidden it is 25 - 10 = 15 mm, and with no gaps as well it is 13 mm.
double JLGraphicsItemPatchbay::rowPitch() const
{
    const JLPatchbayProperties &p = properties();
    const double H = p.mmLabelHoleHeight;
    const double F = p.mmFromLabelStripToHole;
    const double D = p.mmHoleDiameter;
    // A strip, the gap to its holes, the holes, the gap below them, the
    // normalling line and the socket labels; less the holes and their gap
    // when sockets are hidden, less the gap below when there are no gaps.
    double pitch = H + 2 * F + D + m_normallingGap + m_socketLabelHeight;
    if (!m_options.showSockets)
        pitch -= D + F;
    if (m_options.noGaps)
        pitch -= F;
    return pitch;
}

double JLGraphicsItemPatchbay::normallingRoom() const
{
    const JLPatchbayProperties &p = properties();
    // The extra room applies only when all rows are drawn without gaps, normalling is shown and
    // there are at least two rows.
    if (!m_options.noGaps || !m_options.showNormalling || p.rowsCount < 2 || m_options.row != -1)
        return 0.0;
    // Without gaps the second row starts g + s below the first row's holes
    // (or its strip), while the normalling line drawn there is F + g high:
    // its texts would run across the second strip's top edge by F - s.
    return std::max(0.0, p.mmFromLabelStripToHole - m_socketLabelHeight);
}

double JLGraphicsItemPatchbay::rowOffset(int row) const
{
    // The room is added once for every row after the first, not once per row: a pitch of 25 and a
    // room of 2 put row 2 at 52 mm.
    return row * rowPitch() + (row > 0 ? normallingRoom() : 0.0);
}

// The same title and top-notes room that paint and matchRect put above the body.
double JLGraphicsItemPatchbay::bodyTop() const
{
    return (m_options.showTitles ? m_titleHeight + kTitleGapMm : 0.0)
        + (m_options.showNotes ? m_notesHeight + kNotesGapMm : 0.0);
}

// Breaks are pixel offsets from the item's origin, where pages may be cut without splitting a
// part.
QList<double> JLGraphicsItemPatchbay::pageBreaks() const
{
    QList<double> breaks;
    const double body = bodyTop();
    // The socket cutting guides stand in the 10 mm above and below the body,
    // over the notes' edges: with them the notes stay with the body.
    const bool guides = m_options.showSocketGuides;
    // Between the title and the top notes.
    if (m_options.showTitles && m_options.showNotes)
        breaks.append(px(m_titleHeight + kTitleGapMm));
    // Without guides the top notes get a break of their own before the body. A title alone breaks
    // above the body, moved up by the guide length when guides are shown, so that the guides stay
    // with the body.
    if (m_options.showNotes && !guides)
        breaks.append(px(body));
    else if (m_options.showTitles && !m_options.showNotes)
        breaks.append(px(body - (guides ? kGuideLengthMm : 0.0)));
    if (m_options.row == -1) {
        // One break at the top of each row after the first; a single drawn row has none.
        for (int r = 1; r < properties().rowsCount; ++r)
            breaks.append(px(body + rowOffset(r)));
    }
    if (m_options.showNotes && !guides)
        breaks.append(px(body + m_bodyHeight + kNotesGapMm));
    return breaks;
}

QList<double> JLGraphicsItemPatchbay::columnEnds() const
{
    const JLPatchbayProperties &p = properties();
    QList<double> ends;
    ends.reserve(p.cellDetails.size());
    // Example: a 5 mm left pad and widths of 10 and 12 mm give ends at 15 and 27 mm, converted to
    // pixels.
    double x = p.mmLabelStripPadLeft;
    for (const JLCellDetails &column : p.cellDetails) {
        x += double(column.widthMm);
        ends.append(px(x));
    }
    return ends;
}

// The top socket cutting guides stand in the 10 mm above the body, which
// is where the title would be: the title then moves up into the room the
// item keeps above its origin for those guides, and the guides keep their
// place at the strips.
double JLGraphicsItemPatchbay::titleTop() const
{
    return m_options.showSocketGuides ? -kGuideLengthMm : 0.0;
}

QString JLGraphicsItemPatchbay::titleText() const
{
    const JLPatchbayProperties &p = properties();
    // Names come from the file and may be of any length; the title is
    // measured and drawn up to the same length as a cell's text.
    return JLLabelPainter::drawnText(
        QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6")
            .arg(QString::number(p.orderNumber), p.name, p.rackName, p.make, p.model, p.type));
}

QString JLGraphicsItemPatchbay::rowLetters(int k)
{
    return JLSocketNumbering::rowLetters(k);
}

QString JLGraphicsItemPatchbay::socketNumberText(int row, int socket, int total) const
{
    // Uses this item's context and the count of rows drawn before it, so numbering goes on across
    // patchbays.
    return socketNumberText(m_context, m_rowsBefore, row, socket, total);
}

QString JLGraphicsItemPatchbay::socketNumberText(const JLApplicationContext *context, int rowsBefore, int row,
                                                 int socket, int total)
{
    // A numbering object is built from the context on each call.
    return JLSocketNumbering(*context).text(rowsBefore, row, socket, total);
}

double JLGraphicsItemPatchbay::socketReachMm(int row, int socket) const
{
    const JLPatchbayProperties &p = properties();
    // A number has at most a dozen characters: row letters and digits.
    static const QString longestNumber(12, QLatin1Char('0'));
    double reach = JLLabelPainter::textReachMm(longestNumber, m_holeNumberFont);
    if (p.kind == JLPatchbayProperties::TerminationPanel && m_options.showSocketLabels) {
        JLSocketDetails details;
        // Without socket details, or for a row or socket out of range, QList::value gives default
        // details.
        if (p.socketDetails)
            details = p.socketDetails->value(row).value(socket - 1);
        // Type name, the longest number and the label are measured together, covering the longest
        // label text a socket can get.
        const QString text =
            JLSocketCatalogue::instance().displayName(details.socketType) + longestNumber + details.label;
        reach = std::max(reach, JLLabelPainter::textReachMm(text, m_socketLabelFont));
    }
    return reach;
}

double JLGraphicsItemPatchbay::rowReachMm(int row) const
{
    const JLPatchbayProperties &p = properties();
    const JLLabelPainter labels(*this);
    const int columns = int(p.cellDetails.size());
    double reach = JLLabelPainter::kPenReachMm;
    for (int i = 0; i < p.rowSplitInto; ++i) {
        // Each strip row takes rowSplitInto + 1 grid rows, and the last of them is left out here.
        // Example: three lines per strip put row 2 at grid rows 8 to 10.
        const int g = i + (p.rowSplitInto + 1) * row;
        for (int c = -1; c <= columns; ++c) {
            // Column -1 is the left notes grid and column `columns` the right one; both are read
            // at their column 0.
            const JLCellGrid &grid = c == -1 ? *p.leftNotes : c == columns ? *p.rightNotes : *p.labelGrid;
            const JLGridCell *cell = grid.cell(g, c == -1 || c == columns ? 0 : c);
            if (cell && cell->visible)
                reach = std::max(
                    reach, JLLabelPainter::reachMm(*cell, labels.cellRect(0, 0, i, c, cell->rowSpan, cell->colSpan)));
        }
    }
    if (m_options.showSockets) {
        int socket = 1;
        // Socket numbers count only socket columns, from 1, as paintBody does.
        for (const JLCellDetails &column : p.cellDetails) {
            if (column.kind == JLCellDetails::Socket)
                reach = std::max(reach, socketReachMm(row, socket++));
        }
    }
    return reach;
}

void JLGraphicsItemPatchbay::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const JLPatchbayProperties &p = properties();
    // Only what reaches into the painted part is drawn: a patchbay printed
    // across many pages is painted once per page, and each page then costs
    // what it shows rather than the whole patchbay.
    const QRectF visible = painter->hasClipping() ? painter->clipBoundingRect() : QRectF();
    painter->save();
    QPointF cursor(0, 0);

    if (m_options.showTitles) {
        painter->save();
        const QString title = titleText();
        // The title is measured on the painter's own device here, while the constructor measured
        // it at the item's resolution.
        const QFontMetricsF metrics(m_options.titleFont, painter->device());
        QRectF bounds = metrics.boundingRect(title);
        // Above the origin when socket guides are shown; see titleTop.
        bounds.moveTopLeft(QPointF(0, px(titleTop())));
        painter->setFont(m_options.titleFont);
        painter->setPen(m_options.blackAndWhite ? QColor(Qt::black) : m_context->colorPrintTitles());
        // Unclipped, like every other text: the measured box ends at the last
        // glyph's advance, and at some resolutions its ink reaches past it.
        painter->drawText(bounds, Qt::AlignLeft | Qt::TextDontClip, title);
        painter->restore();
        // The cursor is in millimetres and moves by the painted title height plus its gap, as
        // bodyTop assumes.
        cursor.ry() += bounds.height() / m_pixelsPerMm + kTitleGapMm;
    }

    const JLLabelPainter labels(*this, visible);
    if (m_options.showNotes) {
        labels.drawNotesGrid(painter, *p.topNotes, cursor);
        cursor.ry() += m_notesHeight + kNotesGapMm;
    }

    paintBody(painter, cursor, visible);

    if (m_options.showNotes) {
        // Skips the body and the gap, to where pageBreaks puts the last break.
        cursor.ry() += m_bodyHeight + kNotesGapMm;
        labels.drawNotesGrid(painter, *p.bottomNotes, cursor);
    }
    painter->restore();
}

void JLGraphicsItemPatchbay::paintBody(QPainter *painter, const QPointF &origin, const QRectF &visiblePx) const
{
    const JLPatchbayProperties &p = properties();
    const JLLabelPainter labels(*this, visiblePx);
    painter->save();
    const QPen initialPen = painter->pen();
    // Needed to work out the first socket number of each row when all rows are drawn.
    const int socketsPerRow =
        int(std::count_if(p.cellDetails.cbegin(), p.cellDetails.cend(),
                          [](const JLCellDetails &c) { return c.kind == JLCellDetails::Socket; }));
    // A row's strip, its sockets with their labels and its guides.
    const double rowHeight =
        p.mmLabelHoleHeight + 2 * p.mmFromLabelStripToHole + p.mmHoleDiameter + m_normallingGap + m_socketLabelHeight;
    for (int r = 0; r < p.rowsCount; ++r) {
        if (m_options.row != -1 && m_options.row != r)
            continue;
        QPointF position = origin;
        if (m_options.row == -1)
            position.ry() += rowOffset(r);
        // Numbering across rows counts the sockets of the rows skipped too.
        int total = 1 + (m_options.row == -1 ? r * socketsPerRow : 0);
        // Widened by the guide length on both sides so that the main guides count as part of the
        // row.
        const QRectF rowRect(position.x() - kGuideLengthMm, position.y(), m_stripWidth + 2 * kGuideLengthMm, rowHeight);
        // A missing cache entry gives a reach of zero.
        if (!labels.mayShow(rowRect, m_rowReachMm.value(r)))
            continue;
        paintStripFrame(painter, position);
        labels.drawLabelLines(painter, r, position);
        if (m_options.showBorders)
            labels.drawLabelGridBorders(painter, r, position);
        if (m_options.showSockets) {
            painter->save();
            int socket = 1;
            // The top-left of the first column's hole area: below the strip and its gap.
            QPointF at(position.x() + p.mmLabelStripPadLeft,
                       position.y() + p.mmLabelHoleHeight + p.mmFromLabelStripToHole);
            for (const JLCellDetails &column : p.cellDetails) {
                if (column.kind == JLCellDetails::Socket) {
                    const double width = double(column.widthMm);
                    const QRectF room(at.x(), at.y(), width,
                                      p.mmHoleDiameter + kSocketLabelOffsetMm + m_socketLabelHeight);
                    if (labels.mayShow(room, socketReachMm(r, socket)))
                        paintSocket(painter, r, width, at, socket, total, initialPen);
                    // Both counters advance even for sockets skipped as off-page, so later numbers
                    // stay right.
                    ++socket;
                    ++total;
                }
                // Every column, gaps included, moves the position along.
                at.rx() += double(column.widthMm);
            }
            painter->restore();
        }
        if (m_options.showMainGuides)
            paintMainGuides(painter, position);
    }
    // Drawn once for the body after all rows, and only when there is more than one row.
    if (m_options.showNormalling && p.rowsCount > 1)
        paintNormalling(painter, origin, labels);
    if (m_options.showSocketGuides)
        paintSocketGuides(painter, origin);
    painter->restore();
}

void JLGraphicsItemPatchbay::paintStripFrame(QPainter *painter, const QPointF &position) const
{
    const QRectF frame = px(QRectF(position, QSizeF(m_stripWidth, properties().mmLabelHoleHeight)));
    painter->save();
    // A full frame in the strip pen, or else only the two short sides as dashed guides.
    if (m_options.showEmptyFrame) {
        painter->setPen(m_stripPen);
        painter->drawLine(frame.topLeft(), frame.topRight());
        painter->drawLine(frame.topRight(), frame.bottomRight());
        painter->drawLine(frame.bottomLeft(), frame.bottomRight());
        painter->drawLine(frame.topLeft(), frame.bottomLeft());
    } else {
        painter->setPen(m_guidePen);
        painter->drawLine(frame.topLeft(), frame.bottomLeft());
        painter->drawLine(frame.topRight(), frame.bottomRight());
    }
    painter->restore();
}

void JLGraphicsItemPatchbay::paintSocket(QPainter *painter, int row, double columnWidth, const QPointF &at, int socket,
                                         int total, const QPen &initialPen) const
{
    const JLPatchbayProperties &p = properties();
    const double D = p.mmHoleDiameter;
    // Stereo pairs: odd sockets move right, even ones left, towards each other.
    const double offset = socket % 2 == 1 ? m_pairOffset : -m_pairOffset;
    // The hole is centred in its column and then moved by the pair offset.
    const double holeLeft = at.x() + (columnWidth - D) / 2 + offset;
    const QRectF hole = px(QRectF(holeLeft, at.y(), D, D));
    // The number box spans the full column and moves with the hole.
    const QRectF numberRect = px(QRectF(at.x() + offset, at.y(), columnWidth, D));
    const QString number = socketNumberText(row, socket, total);

    auto drawCircle = [&] {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(m_holePen);
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(hole);
        painter->restore();
    };

    // A termination panel gets a circle, a picture or nothing, with an optional label below and no
    // number inside. The early return skips the number drawing further down.
    if (p.kind == JLPatchbayProperties::TerminationPanel) {
        JLSocketDetails details;
        if (p.socketDetails)
            details = p.socketDetails->value(row).value(socket - 1);
        const bool generic = details.socketType == JLSocketCatalogue::kGenericCode;
        if (generic) {
            drawCircle();
        } else if (QSvgRenderer *renderer = JLSocketPictures::renderer(details.socketType)) {
            painter->save();
            // The picture turns about the hole's centre, so it stays in place.
            if (p.socketsRotateDegree != 0.0f) {
                painter->translate(hole.center());
                painter->rotate(double(p.socketsRotateDegree));
                painter->translate(-hole.center());
            }
            renderer->render(painter, hole);
            painter->restore();
        }
        if (m_options.showSocketLabels) {
            // Example: a type name, a line break, "(12)", then a space and the label when there is
            // one.
            QString text = JLSocketCatalogue::instance().displayName(details.socketType) + QStringLiteral("\n(")
                + number + QLatin1Char(')');
            if (!details.label.isEmpty())
                text += QLatin1Char(' ') + details.label;
            // As wide as the hole and set below it after the label offset; Qt::TextDontClip lets
            // longer text spill out to the sides.
            const QRectF box = px(QRectF(holeLeft, at.y() + D + kSocketLabelOffsetMm, D, m_socketLabelHeight));
            painter->save();
            painter->setFont(m_socketLabelFont);
            // Generic sockets take the hole colour; others take the pen the painter had when the
            // body began.
            painter->setPen(generic ? QPen(m_holePen.color()) : initialPen);
            painter->drawText(box, Qt::AlignCenter | Qt::TextDontClip, text);
            painter->restore();
        }
        return;
    }

    // Data panels get square holes and every other kind gets circles; the number is then drawn
    // over the hole.
    if (p.kind == JLPatchbayProperties::Data) {
        painter->save();
        painter->setPen(m_holePen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(hole);
        painter->restore();
    } else {
        drawCircle();
    }
    painter->save();
    painter->setFont(m_holeNumberFont);
    painter->setPen(QPen(m_holePen.color()));
    painter->drawText(numberRect, Qt::AlignCenter | Qt::TextDontClip, number);
    painter->restore();
}

void JLGraphicsItemPatchbay::paintNormalling(QPainter *painter, const QPointF &origin,
                                             const JLLabelPainter &labels) const
{
    const JLPatchbayProperties &p = properties();
    painter->save();
    painter->setFont(m_normallingFont);
    double x = origin.x() + p.mmLabelStripPadLeft;
    const double y =
        origin.y() + p.mmLabelHoleHeight + (m_options.showSockets ? p.mmFromLabelStripToHole + p.mmHoleDiameter : 0.0);
    for (int c = 0; c < p.cellDetails.size(); ++c) {
        const double width = double(p.cellDetails.at(c).widthMm);
        // Gap columns have no normalling text, but x still advances by their width below.
        if (p.cellDetails.at(c).kind != JLCellDetails::Gap) {
            // Reads grid row rowSplitInto, the line that rowReachMm leaves out.
            const JLGridCell *cell = p.labelGrid->cell(p.rowSplitInto, c);
            const QString text = cell ? JLLabelPainter::drawnText(cell->body.toString()) : QString();
            const QRectF box(x, y, width, p.mmFromLabelStripToHole + m_normallingGap);
            if (!text.isEmpty() && labels.mayShow(box, JLLabelPainter::textReachMm(text, m_normallingFont)))
                painter->drawText(px(box), Qt::AlignCenter | Qt::TextDontClip, text);
        }
        x += width;
    }
    painter->restore();
}

void JLGraphicsItemPatchbay::paintMainGuides(QPainter *painter, const QPointF &position) const
{
    const double H = properties().mmLabelHoleHeight;
    painter->save();
    painter->setPen(m_guidePen);
    // Horizontal ticks at the strip's top and bottom edges, from the guide length out to the
    // inset, on both sides.
    for (const double y : {position.y(), position.y() + H}) {
        painter->drawLine(px(QPointF(position.x() - kGuideLengthMm, y)), px(QPointF(position.x() - kGuideInsetMm, y)));
        painter->drawLine(px(QPointF(position.x() + m_stripWidth + kGuideInsetMm, y)),
                          px(QPointF(position.x() + m_stripWidth + kGuideLengthMm, y)));
    }
    painter->restore();
}

void JLGraphicsItemPatchbay::paintSocketGuides(QPainter *painter, const QPointF &origin) const
{
    const JLPatchbayProperties &p = properties();
    painter->save();
    painter->setPen(m_guidePen);
    double x = origin.x() + p.mmLabelStripPadLeft;
    auto tick = [&](double atX) {
        // Vertical ticks at the left pad edge and at every column's right edge, above and below
        // the whole body.
        painter->drawLine(px(QPointF(atX, origin.y() - kGuideLengthMm)), px(QPointF(atX, origin.y() - kGuideInsetMm)));
        painter->drawLine(px(QPointF(atX, origin.y() + m_bodyHeight + kGuideInsetMm)),
                          px(QPointF(atX, origin.y() + m_bodyHeight + kGuideLengthMm)));
    };
    tick(x);
    for (const JLCellDetails &column : p.cellDetails) {
        x += double(column.widthMm);
        tick(x);
    }
    painter->restore();
}

// Gives the pixel rectangle, in item coordinates, of a find match, or an empty rectangle when the
// match is not drawn or out of range.
QRectF JLGraphicsItemPatchbay::matchRect(const JLFindMatch &match) const
{
    const JLPatchbayProperties &p = properties();
    const JLLabelPainter labels(*this);
    const int columns = int(p.cellDetails.size());
    const int lines = p.rowSplitInto;
    if (lines <= 0 || match.column < 0 || match.row < 0)
        return QRectF();
    // Left edges of the columns, from the strip's left edge, and the right
    // pad's.
    QVector<double> left(columns + 1, p.mmLabelStripPadLeft);
    for (int c = 0; c < columns; ++c)
        left[c + 1] = left[c] + double(p.cellDetails.at(c).widthMm);
    const double titleRoom = m_options.showTitles ? m_titleHeight + kTitleGapMm : 0.0;
    const double notesRoom = m_options.showNotes ? m_notesHeight + kNotesGapMm : 0.0;
    const double bodyTop = titleRoom + notesRoom;
    const bool allRows = m_options.row == -1;

    auto cellOf = [](const JLCellGrid &grid, int row, int column) {
        const JLGridCell *cell = grid.cell(row, column);
        // A grid without a cell there gives a span of one by one.
        return cell ? QSize(cell->colSpan, cell->rowSpan) : QSize(1, 1);
    };

    switch (match.place) {
    case JLFindMatch::TopNotes:
    case JLFindMatch::BottomNotes: {
        if (!m_options.showNotes || match.column >= columns || match.row >= kNotesRows)
            return QRectF();
        const bool top = match.place == JLFindMatch::TopNotes;
        // Bottom notes sit after the body and its gap, as paint draws them.
        const double y = top ? titleRoom : bodyTop + m_bodyHeight + kNotesGapMm;
        const QSize span = cellOf(top ? *p.topNotes : *p.bottomNotes, match.row, match.column);
        return px(labels.cellRect(left[match.column], y, match.row, match.column, span.height(), span.width()));
    }
    case JLFindMatch::Label:
    case JLFindMatch::LeftNotes:
    case JLFindMatch::RightNotes: {
        const int r = match.row / (lines + 1);
        const int i = match.row % (lines + 1);
        if (i == lines || r >= p.rowsCount || (!allRows && r != m_options.row))
            return QRectF();
        const double y = bodyTop + (allRows ? rowOffset(r) : 0.0);
        if (match.place == JLFindMatch::Label) {
            if (match.column >= columns)
                return QRectF();
            const QSize span = cellOf(*p.labelGrid, match.row, match.column);
            return px(labels.cellRect(left[match.column], y, i, match.column, span.height(), span.width()));
        }
        const bool leftSide = match.place == JLFindMatch::LeftNotes;
        const QSize span = cellOf(leftSide ? *p.leftNotes : *p.rightNotes, match.row, 0);
        // Right notes start at the right pad; left notes start at the strip's left edge.
        return px(labels.cellRect(leftSide ? 0.0 : left[columns], y, i, leftSide ? -1 : columns, span.height(),
                                  span.width()));
    }
    case JLFindMatch::Normalling: {
        if (!m_options.showNormalling || !allRows || match.column >= columns)
            return QRectF();
        // Placed below the first row's holes, where paintNormalling draws.
        const double y =
            bodyTop + p.mmLabelHoleHeight + (m_options.showSockets ? p.mmFromLabelStripToHole + p.mmHoleDiameter : 0.0);
        return px(QRectF(left[match.column], y, double(p.cellDetails.at(match.column).widthMm),
                         p.mmFromLabelStripToHole + m_normallingGap));
    }
    case JLFindMatch::Socket: {
        if (!m_options.showSockets || match.row >= p.rowsCount || (!allRows && match.row != m_options.row))
            return QRectF();
        int socket = 0;
        for (int c = 0; c < columns; ++c) {
            if (p.cellDetails.at(c).kind != JLCellDetails::Socket)
                continue;
            // match.column counts socket columns from 0; the increment here makes socket 1-based
            // for the parity test, as in paintSocket.
            if (socket++ != match.column)
                continue;
            const double width = double(p.cellDetails.at(c).widthMm);
            const double y =
                bodyTop + (allRows ? rowOffset(match.row) : 0.0) + p.mmLabelHoleHeight + p.mmFromLabelStripToHole;
            const double offset = socket % 2 == 1 ? m_pairOffset : -m_pairOffset;
            // The hole with the number drawn in it, or with the label box
            // below it.
            const double height = p.mmHoleDiameter
                + (p.kind == JLPatchbayProperties::TerminationPanel && m_options.showSocketLabels
                       ? kSocketLabelOffsetMm + m_socketLabelHeight
                       : 0.0);
            // The full column width, moved by the pair offset like the number box in paintSocket.
            return px(QRectF(left[c] + offset, y, width, height));
        }
        return QRectF();
    }
    }
    return QRectF();
}
