/*
 * Draws the printer calibration page and sends it to a PDF file or a named printer. paperProblem
 * checks that the sheet fits in the chosen orientation. paint then sets a margin-free full-page
 * layout on the device, starts a painter and has drawPage lay out the square, rulers and text in
 * millimetres, scaled by pixels per millimetre taken from the device's logical DPI. writePdf and
 * print each run that size check first, before touching the file or printer, and then call paint
 * on a QPdfWriter or QPrinter.
 */
#include "JLCalibrationPage.h"

#include "JLOutputFile.h"
#include "JLPrintCorrection.h"
#include "JLPrintJob.h"
#include "JLUnits.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace {

// The rulers stand this far outside the square's lines, their ticks as
// long as on a school ruler: every millimetre, longer every fifth and
// tenth.
constexpr double kRulerGapMm = 1.0;
constexpr double kTickMm = 1.5;
constexpr double kHalfTickMm = 2.5;
constexpr double kLongTickMm = 4.0;
// Point sizes are resolved against the painter's device, so the labels keep their printed size
// whatever the pixels per millimetre.
constexpr double kRulerFontPoints = 6.5;
constexpr double kTextFontPoints = 9.0;
// The text starts this far below the square.
constexpr double kTextGapMm = 10.0;

// Sets the error only when the caller passed a place for it, and always returns false so callers
// can write return fail(...).
bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

// In the locale of the window that shows or prints it (the command line's
// default has a point and no thousands separator).
QString mm(double value)
{
    // Whole values lose their decimals and others keep one: 297.0 gives "297" and 215.9 gives
    // "215.9".
    return QLocale().toString(value, 'f', value == std::round(value) ? 0 : 1);
}

// A painter in millimetres from the paper's corner.
class PageDrawing
{
public:
    // The painter carries no transform, so every millimetre coordinate passes through at(), which
    // multiplies by m_k.
    PageDrawing(QPainter &painter, double pixelsPerMm)
        : m_painter(painter)
        , m_k(pixelsPerMm)
    {
    }

    QPointF at(double x, double y) const { return QPointF(x * m_k, y * m_k); }

    void line(double x1, double y1, double x2, double y2) { m_painter.drawLine(at(x1, y1), at(x2, y2)); }

    // Text with its box's anchor at (x, y) mm: alignment places the box.
    void text(double x, double y, const QString &text, Qt::Alignment alignment)
    {
        // Measured on the painter's device, so the box is in the same pixels as the coordinates
        // from at().
        const QFontMetricsF metrics(m_painter.font(), m_painter.device());
        const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
        QPointF corner = at(x, y);
        // A centred box moves left by half its width and a right-aligned box by its whole width;
        // otherwise x is the left edge. The vertical flags below work the same way against the
        // height.
        if (alignment & Qt::AlignHCenter)
            corner.rx() -= size.width() / 2;
        else if (alignment & Qt::AlignRight)
            corner.rx() -= size.width();
        if (alignment & Qt::AlignVCenter)
            corner.ry() -= size.height() / 2;
        else if (alignment & Qt::AlignBottom)
            corner.ry() -= size.height();
        // Drawn into a box exactly the text's size, top-left, so the corner computed above is
        // where the text lands.
        m_painter.drawText(QRectF(corner, size), Qt::AlignLeft | Qt::AlignTop, text);
    }

    double k() const { return m_k; }

private:
    QPainter &m_painter;
    double m_k;
};

// Distance 0, 10 or 20 gives 4 mm; 5 or 15 gives 2.5 mm; any other millimetre gives 1.5 mm.
double tickLength(int mmFromCorner)
{
    if (mmFromCorner % 10 == 0)
        return kLongTickMm;
    return mmFromCorner % 5 == 0 ? kHalfTickMm : kTickMm;
}

void drawPage(QPainter &painter, double pixelsPerMm, const QSizeF &paperMm, const QString &printerName,
              const QString &paperName)
{
    PageDrawing page(painter, pixelsPerMm);
    // Corner and side come from JLPrintCorrection, so the page draws the same square the
    // correction's measurements assume.
    const double corner = JLPrintCorrection::kCornerMm;
    const double side = JLPrintCorrection::kSquareMm;

    painter.setRenderHint(QPainter::Antialiasing, true);
    // The pen is centred on each line, so the distance between line centres is the side itself,
    // whatever the pen's width in pixels. The square cap and miter join close the square's
    // corners.
    QPen pen(Qt::black, JLCalibrationPage::kPenWidthMm * pixelsPerMm, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(page.at(corner, corner), page.at(corner + side, corner + side)));

    // The rulers count from the square's corner.
    QFont rulerFont = painter.font();
    rulerFont.setPointSizeF(kRulerFontPoints);
    painter.setFont(rulerFont);
    // Ticks start 1 mm outside the square and run outward toward the paper's edge, to smaller
    // coordinates.
    const double outside = corner - kRulerGapMm;
    // The bound is inclusive, so both ends of each side get a tick; int() drops any fraction of
    // the side.
    for (int i = 0; i <= int(side); ++i) {
        const double length = tickLength(i);
        // One tick on the top ruler at x = corner + i, then the matching tick on the left ruler at
        // y = corner + i.
        page.line(corner + i, outside, corner + i, outside - length);
        page.line(outside, corner + i, outside - length, corner + i);
        // Every tenth millimetre is numbered just past the long tick's end: above it on the top
        // ruler, to its left on the left ruler.
        if (i % 10 == 0) {
            page.text(corner + i, outside - kLongTickMm - 0.3, QString::number(i), Qt::AlignHCenter | Qt::AlignBottom);
            page.text(outside - kLongTickMm - 0.6, corner + i, QString::number(i), Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    // The unit where the two rulers meet, clear of their numbers.
    page.text(outside - kLongTickMm - 0.6, outside - kLongTickMm - 0.3, JLCalibrationPage::tr("mm"),
              Qt::AlignRight | Qt::AlignBottom);

    QFont textFont = painter.font();
    textFont.setPointSizeF(kTextFontPoints);
    painter.setFont(textFont);
    // The nominal size is written centred inside the square.
    page.text(corner + side / 2, corner + side / 2,
              JLCalibrationPage::tr("%1 x %2 mm between line centres").arg(mm(side), mm(side)), Qt::AlignCenter);

    // writePdf passes no printer name, so its heading names only the paper.
    const QString heading = printerName.isEmpty()
        ? JLCalibrationPage::tr("Printer calibration page (%1)").arg(paperName)
        : JLCalibrationPage::tr("Printer calibration page for %1 (%2)").arg(printerName, paperName);
    const QString body =
        JLCalibrationPage::tr(
            "Print this page without any scaling (\"actual size\", not \"fit to page\"). Then measure, to a tenth of "
            "a millimetre, between the centres of the lines:\n"
            "W  the width of the square, from its left line to its right line;\n"
            "H  the height of the square, from its top line to its bottom line;\n"
            "L  from the left edge of the paper to the square's left line;\n"
            "T  from the top edge of the paper to the square's top line.\n"
            "Enter them in the print dialog under Calibrate... for this printer. A printer true to scale gives "
            "W = H = %1 mm and L = T = %2 mm.")
            .arg(mm(side), mm(corner));
    // The text runs from 10 mm below the square to the corner distance inside the right edge, and
    // ends half that distance above the bottom edge.
    const QRectF textArea(page.at(corner, corner + side + kTextGapMm),
                          page.at(paperMm.width() - corner, paperMm.height() - corner / 2));
    QFont bold = textFont;
    bold.setBold(true);
    painter.setFont(bold);
    QRectF used;
    // used receives the wrapped heading's height, and the body starts 2 mm below it.
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, heading, &used);
    painter.setFont(textFont);
    painter.drawText(textArea.adjusted(0, used.height() + 2 * pixelsPerMm, 0, 0),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, body);
}

QString orientationName(QPageLayout::Orientation orientation)
{
    // Any orientation other than landscape is named portrait.
    return orientation == QPageLayout::Landscape ? JLCalibrationPage::tr("landscape")
                                                 : JLCalibrationPage::tr("portrait");
}

} // namespace

// A null string means the page fits, and callers test isNull. Landscape swaps the sheet's sides:
// A5 at 148 x 210 mm fits in portrait, but in landscape its 148 mm height is below 160.
QString JLCalibrationPage::paperProblem(const QPageSize &pageSize, QPageLayout::Orientation orientation)
{
    if (!pageSize.isValid())
        return tr("The paper has no size.");
    const QPageLayout layout(pageSize, orientation, QMarginsF());
    // The full rect of a layout without margins is the whole sheet in that orientation.
    const QSizeF paper = layout.fullRect(QPageLayout::Millimeter).size();
    if (paper.width() >= kMinPaperWidthMm && paper.height() >= kMinPaperHeightMm)
        return QString();
    return tr("The calibration page needs paper at least %1 x %2 mm; %3 %4 is %5 x %6 mm.")
        .arg(mm(kMinPaperWidthMm), mm(kMinPaperHeightMm), pageSize.name(), orientationName(orientation),
             mm(paper.width()), mm(paper.height()));
}

bool JLCalibrationPage::paint(QPagedPaintDevice &device, const QPageSize &pageSize,
                              QPageLayout::Orientation orientation, const QString &printerName, QString *error)
{
    const QString problem = paperProblem(pageSize, orientation);
    if (!problem.isNull())
        return fail(error, problem);
    // The whole sheet, its corner the painter's origin: no margin of the
    // driver's or ours moves the square.
    QPageLayout layout(pageSize, orientation, QMarginsF(), QPageLayout::Point, QMarginsF());
    layout.setMode(QPageLayout::FullPageMode);
    // The mode is read back because the device's layout after setPageLayout is what counts, even
    // when the call reports success.
    if (!device.setPageLayout(layout) || device.pageLayout().mode() != QPageLayout::FullPageMode)
        return fail(error, tr("The printer does not take the paper %1 without margins.").arg(pageSize.name()));

    QPainter painter;
    if (!painter.begin(&device))
        return fail(error, tr("Could not start printing on the device."));
    // The paper size is taken from the layout the device now holds, not from the request.
    const QSizeF paper = device.pageLayout().fullRect(QPageLayout::Millimeter).size();
    // The horizontal DPI sets the scale for both axes.
    drawPage(painter, JLUnits::pixelsPerMm(device.logicalDpiX()), paper, printerName,
             tr("%1, %2").arg(pageSize.name(), orientationName(orientation)));
    // A failing end is reported, since the page may not have been finished.
    if (!painter.end())
        return fail(error, tr("Could not finish the calibration page."));
    return true;
}

bool JLCalibrationPage::writePdf(const QString &path, const QPageSize &pageSize, QPageLayout::Orientation orientation,
                                 const QString &creator, QString *error)
{
    // Refused before the file is touched.
    const QString problem = paperProblem(pageSize, orientation);
    if (!problem.isNull())
        return fail(error, problem);
    // The PDF goes into a JLOutputFile and is kept only if the commit below succeeds.
    JLOutputFile file(path);
    QString reason;
    if (!file.open(&reason))
        return fail(error, reason);
    {
        QPdfWriter writer(&file);
        // The writer's resolution becomes the logical DPI that paint turns into pixels per
        // millimetre.
        writer.setResolution(JLPrintJob::kPdfDotsPerInch);
        writer.setCreator(creator);
        writer.setTitle(tr("Printer calibration page"));
        if (!paint(writer, pageSize, orientation, QString(), error))
            return false;
    }
    if (!file.commit(&reason))
        return fail(error, reason);
    return true;
}

bool JLCalibrationPage::print(const QString &printerName, const QPageSize &pageSize,
                              QPageLayout::Orientation orientation, const QString &documentName, QString *error)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    // A name with no installed printer yields null printer info.
    if (info.isNull())
        return fail(error, tr("The printer %1 is not installed.").arg(printerName));
    // At the printer's own resolution: the tenth of a millimetre pen is
    // drawn as finely as the printer can.
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(documentName);
    // The printer's name is passed on, so it is printed in the page's heading.
    return paint(printer, pageSize, orientation, printerName, error);
}
