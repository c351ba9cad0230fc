#include "JLPageLayoutEngine.h"

#include "JLGraphicsItemPatchbay.h"
#include "JLJackloomProject.h"
#include "JLOutputLimits.h"
#include "JLPatchbay.h"
#include "JLPatchbayProperties.h"
#include "JLPrintSettings.h"
#include "JLPrinterHeads.h"
#include "JLProgress.h"
#include "JLSceneRender.h"
#include "JLUnits.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>

namespace {

bool fail(QString *error, const char *text)
{
    if (error)
        *error = QCoreApplication::translate("JLPageLayoutEngine", text);
    return false;
}

// Calls measure with the drawing item the job would build for each checked
// patchbay that has rows, drawing the one row given (-1 for all). All strips
// of a patchbay share their length and height, so its first row stands for
// the rest; the resolution does not change a size in millimetres.
template <typename Measure>
void forEachCheckedItem(const JLApplicationContext *context, const JLJackloomProject &project,
                        const JLPrintSettings &settings, int row, Measure measure)
{
    constexpr double kDotsPerInch = 96.0;
    const QList<JLPatchbay *> patchbays = project.patchbays();
    for (const int index : settings.checkedPatchbays()) {
        if (index < 0 || index >= patchbays.size())
            continue;
        const JLPatchbay *patchbay = patchbays.at(index);
        if (patchbay->properties()->rowsCount < 1)
            continue;
        const JLGraphicsItemPatchbay item(context, patchbay, settings.itemOptions(row), kDotsPerInch,
                                          project.rowsBefore(patchbay));
        measure(item);
    }
}

} // namespace

JLPageLayoutEngine::JLPageLayoutEngine() = default;

JLPageLayoutEngine::~JLPageLayoutEngine()
{
    clear();
}

void JLPageLayoutEngine::clear()
{
    m_scene.clear();
    m_items.clear();
    m_diagonalWarnings.clear();
    m_bandWarnings.clear();
}

QStringList JLPageLayoutEngine::diagonalWarnings(const JLPagePlan &plan, const QList<JLGraphicsItemPatchbay *> &items)
{
    // The fewest columns any of a patchbay's pages holds: one line per
    // patchbay, in print order.
    QList<const JLGraphicsItemPatchbay *> cut;
    QList<int> printed;
    if (!plan.request().diagonal)
        return {};
    for (const JLPagePlan::Page &page : plan.pages()) {
        if (page.slices.isEmpty() || !(page.shownWidth < page.source.width() - 1e-3))
            continue;
        const JLGraphicsItemPatchbay *item = items.value(page.slices.first().placement);
        if (!item)
            continue;
        const QList<JLCellDetails> &columns = item->properties().cellDetails;
        const QList<double> ends = item->columnEnds();
        const double reach = page.source.left() + page.shownWidth - plan.request().bleed;
        int count = 0;
        for (int c = 0; c < columns.size(); ++c) {
            if (columns.at(c).kind != JLCellDetails::Gap && ends.at(c) <= reach + 1e-3)
                ++count;
        }
        const qsizetype at = cut.indexOf(item);
        if (at < 0) {
            cut.append(item);
            printed.append(count);
        } else {
            printed[at] = std::min(printed.at(at), count);
        }
    }
    QStringList warnings;
    for (int i = 0; i < cut.size(); ++i) {
        const JLGraphicsItemPatchbay *item = cut.at(i);
        const QList<JLCellDetails> &columns = item->properties().cellDetails;
        const int total = int(std::count_if(columns.cbegin(), columns.cend(),
                                            [](const JLCellDetails &c) { return c.kind != JLCellDetails::Gap; }));
        const QString name =
            QStringLiteral("%1 - %2").arg(item->patchbay()->orderNumber()).arg(item->patchbay()->name());
        if (printed.at(i) < total) {
            warnings.append(QCoreApplication::translate("JLPageLayoutEngine",
                                                        "Patchbay %1 is longer than the page diagonal: columns %2 to "
                                                        "%3 of %3 are not printed.")
                                .arg(name)
                                .arg(printed.at(i) + 1)
                                .arg(total));
        } else {
            warnings.append(QCoreApplication::translate("JLPageLayoutEngine",
                                                        "Patchbay %1 is longer than the page diagonal: the right "
                                                        "end of its strips is not printed.")
                                .arg(name));
        }
    }
    return warnings;
}

void JLPageLayoutEngine::setUpPage(QPagedPaintDevice &device, const JLPrintSettings &settings)
{
    // The printer's own minimum margins are where the print dialog starts;
    // a PDF file has none, so its pages are used to the edge.
    const QPageLayout current = device.pageLayout();
    const QMarginsF minimum = current.minimumMargins();
    QPageLayout layout(settings.pageSize(), settings.orientation(), minimum, current.units(), minimum);
    device.setPageLayout(layout);
    prepareDevice(device, settings);
}

QStringList JLPageLayoutEngine::labelWarnings(const QList<JLPagePlan::Piece> &pieces,
                                              const JLPagePlan::Request &request, const JLPrintSettings &settings)
{
    double tallest = 0;
    double longest = 0;
    for (const JLPagePlan::Piece &piece : pieces) {
        tallest = std::max(tallest, piece.bounds.height());
        longest = std::max(longest, piece.bounds.width());
    }
    const double k = request.pixelsPerMm;
    const QRectF &area = request.pageArea;
    if (!(k > 0) || pieces.isEmpty())
        return {};
    const double tolerance = kPageSizeToleranceMm * k;
    auto mm = [k](double pixels) { return QLocale().toString(pixels / k, 'f', 1); };
    QStringList warnings;
    // Strips are centred across the band the printer prints: a taller one
    // loses the same on both edges. One line for the tallest, which loses
    // the most.
    if (tallest - area.height() > tolerance) {
        warnings.append(QCoreApplication::translate("JLPageLayoutEngine",
                                                    "The strips are up to %1 mm high, but the printer prints only %2 "
                                                    "mm across the tape: %3 mm along each of their edges will not "
                                                    "print.")
                            .arg(mm(tallest), mm(area.height()), mm((tallest - area.height()) / 2)));
    }
    if (longest - area.width() > tolerance) {
        if (settings.continuousMedia() && settings.orientation() == QPageLayout::Portrait) {
            // The tape is fed across a portrait page: a strip along it is
            // cut into pieces as long as the tape is wide.
            warnings.append(QCoreApplication::translate("JLPageLayoutEngine",
                                                        "In portrait the strips run across the tape and are cut "
                                                        "into pieces %1 mm long; choose landscape to print every "
                                                        "strip in one piece.")
                                .arg(mm(area.width())));
        } else {
            warnings.append(QCoreApplication::translate("JLPageLayoutEngine",
                                                        "The strips are up to %1 mm long, but the page holds %2 mm: "
                                                        "they are printed in pieces, on one label or page after the "
                                                        "other.")
                                .arg(mm(longest), mm(area.width())));
        }
    }
    return warnings;
}

double JLPageLayoutEngine::longestStripMm(const JLApplicationContext *context, const JLJackloomProject &project,
                                          const JLPrintSettings &settings)
{
    // Measured on the first strip, as the job builds it.
    double longest = 0;
    forEachCheckedItem(context, project, settings, 0, [&longest](const JLGraphicsItemPatchbay &item) {
        longest = std::max(longest, item.boundingRect().width() / item.pixelsPerMm());
    });
    return longest;
}

void JLPageLayoutEngine::fitPageToStrips(QPagedPaintDevice &device, const JLApplicationContext *context,
                                         const JLJackloomProject &project, const JLPrintSettings &settings)
{
    if (settings.mode() != JLPrintSettings::LabelPrinter || !settings.continuousMedia()
        || settings.orientation() != QPageLayout::Landscape)
        return;
    const QPageLayout current = device.pageLayout();
    const double strip = longestStripMm(context, project, settings);
    if (current.orientation() != QPageLayout::Landscape || !(strip > 0))
        return;
    const QMarginsF margins = settings.overridesMargins() ? settings.overrideMarginsMm() : printerMarginsMm(device);
    // Only where the driver prints the tape's whole page: a driver with
    // margins of its own or a head narrower than the tape places a custom
    // page other than its own papers (measured: the strip moves across the
    // tape and loses its edge), so such a printer keeps its paper's length.
    if (!settings.overridesMargins() && (!margins.isNull() || printableRect(device) != paperRect(device)))
        return;
    // Drivers take a custom size in whole points: the length is rounded up,
    // so that the strip's far end is never cut. The tape's width is the
    // paper's own.
    constexpr double kPointsPerMm = 72 / 25.4;
    const QSizeF tape = current.pageSize().size(QPageSize::Point);
    const double lengthPt = std::max(
        kMinimumStripPagePt, std::ceil((strip + margins.left() + margins.right() + kStripPageRoomMm) * kPointsPerMm));
    if (!(tape.width() > 0) || lengthPt > kMaximumStripPageMm * kPointsPerMm || qFuzzyCompare(lengthPt, tape.height()))
        return;
    QPageLayout layout = current;
    layout.setPageSize(QPageSize(QSizeF(tape.width(), lengthPt), QPageSize::Point, QString(), QPageSize::ExactMatch),
                       current.minimumMargins());
    layout.setMode(QPageLayout::FullPageMode);
    device.setPageLayout(layout);
}

void JLPageLayoutEngine::prepareDevice(QPagedPaintDevice &device, const JLPrintSettings &settings)
{
    const QPageLayout current = device.pageLayout();
    if (settings.mode() == JLPrintSettings::LabelPrinter) {
        // The engine keeps a label printer's margins itself (pageArea):
        // those of its driver turned with the page, which the toolkit would
        // keep on the wrong sides in landscape. The driver's minimum
        // margins stay in the layout, where printerMarginsMm() reads them.
        if (current.mode() != QPageLayout::FullPageMode) {
            QPageLayout layout = current;
            layout.setMode(QPageLayout::FullPageMode);
            device.setPageLayout(layout);
        }
    } else if (settings.overridesMargins() && current.mode() != QPageLayout::FullPageMode) {
        QPageLayout layout = current;
        layout.setMode(QPageLayout::FullPageMode);
        device.setPageLayout(layout);
    }
}

QMarginsF JLPageLayoutEngine::printerMarginsMm(const QPagedPaintDevice &device)
{
    QPageLayout layout = device.pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF m = layout.minimumMargins();
    if (layout.orientation() != QPageLayout::Landscape)
        return m;
    return QMarginsF(m.top(), m.right(), m.bottom(), m.left());
}

QRectF JLPageLayoutEngine::paperRect(const QPagedPaintDevice &device)
{
    const QPageLayout layout = device.pageLayout();
    const double k = JLUnits::pixelsPerMm(device.logicalDpiX());
    const QRectF full = layout.fullRect(QPageLayout::Millimeter);
    QRectF paper(0, 0, full.width() * k, full.height() * k);
    // A painter starts at the printable area's corner outside full-page
    // mode (see pageArea()).
    if (layout.mode() != QPageLayout::FullPageMode)
        paper.translate(-QPointF(layout.paintRectPixels(device.logicalDpiX()).topLeft()));
    return paper;
}

QRectF JLPageLayoutEngine::printableRect(const QPagedPaintDevice &device)
{
    const double k = JLUnits::pixelsPerMm(device.logicalDpiX());
    const QMarginsF m = printerMarginsMm(device);
    QRectF printable =
        paperRect(device).marginsRemoved(QMarginsF(m.left() * k, m.top() * k, m.right() * k, m.bottom() * k));
    // A tape printer whose head is narrower than the tape prints a band of
    // the page its PPD does not declare.
    if (const auto *printer = dynamic_cast<const QPrinter *>(&device);
        printer && device.pageLayout().orientation() == QPageLayout::Landscape) {
        const double band = JLPrinterHeads::printedBandMm(QPrinterInfo(*printer).makeAndModel()) * k;
        if (band > 0 && band < printable.height())
            printable.setHeight(band);
    }
    return printable;
}

QRectF JLPageLayoutEngine::pageArea(const QPagedPaintDevice &device, const JLPrintSettings &settings)
{
    // A label printer's tape is used up to where its driver prints, unless
    // the user distrusts the driver and keeps margins of their own.
    if (settings.mode() == JLPrintSettings::LabelPrinter && !settings.overridesMargins())
        return printableRect(device);
    const QPageLayout layout = device.pageLayout();
    const double k = JLUnits::pixelsPerMm(device.logicalDpiX());
    const QRectF printable = layout.paintRect(QPageLayout::Millimeter);
    QRectF area(printable.x() * k, printable.y() * k, printable.width() * k, printable.height() * k);
    // Outside full-page mode a painter starts at the printable area's corner,
    // not the page's, so the margins must not be counted twice. That corner
    // is where the device puts it: the toolkit rounds margins to whole
    // points there (20 mm become 20.11 mm). Measuring from the device's own
    // corner puts the page area exactly where the margins say on paper.
    if (layout.mode() != QPageLayout::FullPageMode)
        area.translate(-QPointF(layout.paintRectPixels(device.logicalDpiX()).topLeft()));
    if (settings.overridesMargins()) {
        const QMarginsF &m = settings.overrideMarginsMm();
        area.adjust(m.left() * k, m.top() * k, -m.right() * k, -m.bottom() * k);
    }
    return area;
}

QSizeF JLPageLayoutEngine::checkedAreaMm(const QPagedPaintDevice &device, const JLPrintSettings &settings)
{
    const double k = JLUnits::pixelsPerMm(device.logicalDpiX());
    QSizeF size = pageArea(device, settings).size() / k;
    if (settings.mode() == JLPrintSettings::LabelPrinter && !settings.overridesMargins())
        size.setHeight(paperRect(device).height() / k);
    return size;
}

double JLPageLayoutEngine::tallestStripMm(const JLApplicationContext *context, const JLJackloomProject &project,
                                          const JLPrintSettings &settings)
{
    // Measured on the items the job would build.
    const bool labelPrinter = settings.mode() == JLPrintSettings::LabelPrinter;
    double tallest = 0;
    forEachCheckedItem(context, project, settings, labelPrinter ? 0 : -1, [&](const JLGraphicsItemPatchbay &item) {
        // A patchbay is paged between its strips: the longest stretch from
        // one break to the next is what a page must hold whole, with the
        // ink of its edge lines. A label strip fills its tape from edge to
        // edge, the outer half of its frame falling off: the tape needs the
        // strip's own height.
        const QRectF bounds = item.boundingRect();
        const double edgeInk = labelPrinter ? 0.0 : 2 * item.inkBeyondEdges();
        double from = bounds.top();
        QList<double> ends = labelPrinter ? QList<double>() : item.pageBreaks();
        ends.append(bounds.bottom());
        for (const double to : std::as_const(ends)) {
            tallest = std::max(tallest, (to - from + edgeInk) / item.pixelsPerMm());
            from = std::max(from, to);
        }
    });
    return tallest;
}

QString JLPageLayoutEngine::pageAreaProblem(const JLApplicationContext *context, const JLJackloomProject &project,
                                            const JLPrintSettings &settings, const QSizeF &areaMm)
{
    const double needed =
        settings.mode() == JLPrintSettings::Overview ? kMinimumAreaWidthMm : tallestStripMm(context, project, settings);
    if (areaMm.width() + kPageSizeToleranceMm >= kMinimumAreaWidthMm
        && areaMm.height() + kPageSizeToleranceMm >= needed)
        return QString();
    auto mm = [](double value) { return QLocale().toString(std::max(value, 0.0), 'f', 1); };
    return QCoreApplication::translate("JLPageLayoutEngine",
                                       "The page margins leave %1 x %2 mm to print on; the labels need at least "
                                       "%3 x %4 mm.")
        .arg(mm(areaMm.width()), mm(areaMm.height()), mm(kMinimumAreaWidthMm), mm(needed));
}

QString JLPageLayoutEngine::tooLargeMessage()
{
    return QCoreApplication::translate("JLPageLayoutEngine",
                                       "The print job would need more than %1 pages; print fewer patchbays, "
                                       "on wider pages or with less overlap.")
        .arg(JLOutputLimits::kMaxPrintPages);
}

double JLPageLayoutEngine::roomAbove(const QPagedPaintDevice &device, const QRectF &pageArea)
{
    // The paper's top edge in the painter's coordinates: the origin is the
    // paper's corner in full-page mode and the printable area's otherwise.
    const QPageLayout layout = device.pageLayout();
    double paperTop = 0;
    if (layout.mode() != QPageLayout::FullPageMode)
        paperTop = -layout.paintRectPixels(device.logicalDpiX()).top();
    return std::max(0.0, pageArea.top() - paperTop);
}

const JLPagePlan &JLPageLayoutEngine::arrange(const JLApplicationContext *context, const JLJackloomProject &project,
                                              const JLPrintSettings &settings, const QRectF &pageArea,
                                              double dotsPerInch, double roomAbove)
{
    clear();
    const bool labelPrinter = settings.mode() == JLPrintSettings::LabelPrinter;
    const bool overview = settings.mode() == JLPrintSettings::Overview;
    const QList<JLPatchbay *> patchbays = project.patchbays();

    JLPagePlan::Request request;
    request.pageArea = pageArea;
    request.pixelsPerMm = JLUnits::pixelsPerMm(dotsPerInch);
    request.pageAdvance = settings.pageAdvance();
    request.labelPrinter = labelPrinter;
    request.overview = overview;
    // Rotating label strips along a sheet's diagonal has no use on tape.
    request.diagonal = settings.isChecked(JLPrintSettings::Diagonal) && !labelPrinter;
    request.samePage = settings.isChecked(JLPrintSettings::SamePage);
    request.noGaps = settings.isChecked(JLPrintSettings::NoGaps);
    request.roomAbove = roomAbove;

    // A label printer prints every strip on a page of its own: a job of
    // more strips than the bound allows pages is refused before the first
    // of them is built.
    if (labelPrinter) {
        qint64 strips = 0;
        for (const int index : settings.checkedPatchbays()) {
            if (index >= 0 && index < patchbays.size())
                strips += std::max(0, patchbays.at(index)->properties()->rowsCount);
        }
        if (strips > JLOutputLimits::kMaxPrintPages) {
            m_plan = JLPagePlan::tooLargePlan(request);
            m_lastItemOptions = settings.drawOptions();
            m_scene.setSceneRect(QRectF());
            return m_plan;
        }
    }

    // One item per piece, built before anything is placed: the plan needs
    // their sizes.
    QList<JLGraphicsItemPatchbay *> pieces;
    for (const int index : settings.checkedPatchbays()) {
        if (index < 0 || index >= patchbays.size())
            continue;
        const JLPatchbay *patchbay = patchbays.at(index);
        const int rowsBefore = project.rowsBefore(patchbay);
        if (labelPrinter) {
            for (int row = 0; row < patchbay->properties()->rowsCount; ++row)
                pieces.append(
                    new JLGraphicsItemPatchbay(context, patchbay, settings.itemOptions(row), dotsPerInch, rowsBefore));
        } else {
            pieces.append(
                new JLGraphicsItemPatchbay(context, patchbay, settings.itemOptions(-1), dotsPerInch, rowsBefore));
        }
    }
    QList<JLPagePlan::Piece> bounds;
    double bleed = 0;
    for (const JLGraphicsItemPatchbay *piece : std::as_const(pieces)) {
        // A label strip is one piece of tape: it is never cut.
        bounds.append(
            {piece->boundingRect(), labelPrinter ? QList<double>() : piece->pageBreaks(), piece->columnEnds()});
        bleed = std::max(bleed, piece->inkBeyondEdges());
    }

    // A label strip fills its tape from the edge, where the tape is cut: the
    // outer half of its frame is meant to fall off it.
    request.bleed = labelPrinter ? 0.0 : bleed;
    m_plan = JLPagePlan::make(bounds, request);

    QList<bool> used(pieces.size(), false);
    for (const JLPagePlan::Placement &placement : m_plan.placements()) {
        JLGraphicsItemPatchbay *item = pieces.at(placement.piece);
        if (used.at(placement.piece)) {
            // Another copy of the same drawing (Same Page).
            item =
                new JLGraphicsItemPatchbay(context, item->patchbay(), item->options(), dotsPerInch, item->rowsBefore());
        }
        used[placement.piece] = true;
        item->setPos(placement.position);
        m_scene.addItem(item);
        m_items.append(item);
    }
    for (int i = 0; i < pieces.size(); ++i) {
        if (!used.at(i))
            delete pieces.at(i);
    }
    if (!m_items.isEmpty())
        m_lastItemOptions = m_items.last()->options();
    else
        m_lastItemOptions = settings.drawOptions();
    m_scene.setSceneRect(m_plan.sceneRect());
    m_diagonalWarnings = diagonalWarnings(m_plan, m_items);
    if (labelPrinter)
        m_bandWarnings = labelWarnings(bounds, request, settings);
    return m_plan;
}

bool JLPageLayoutEngine::paint(QPagedPaintDevice &device, int pageFrom, int pageTo, QString *error,
                               const QTransform &correction, JLProgress *progress)
{
    m_pagesPainted = 0;
    const bool overviewPage = m_plan.request().overview;
    const bool everyPage = pageFrom == 0 && pageTo == 0;
    if (progress) {
        // The steps are known before the first page: the drawings each
        // chosen page shows.
        for (const JLPagePlan::Page &page : m_plan.pages()) {
            if (!overviewPage && !everyPage && (page.number < pageFrom || page.number > pageTo))
                continue;
            if (page.slices.isEmpty()) {
                progress->addSteps(JLSceneRender::itemCount(m_scene, page.source));
            } else {
                for (const JLPagePlan::Slice &slice : page.slices)
                    progress->addSteps(JLSceneRender::itemCount(m_scene, slice.source));
            }
        }
    }
    QPainter painter;
    if (!painter.begin(&device))
        return fail(error, QT_TRANSLATE_NOOP("JLPageLayoutEngine", "Could not start printing on the device."));
    // Under everything each page adds: the page is corrected as it would
    // come out of the printer, its clip with it.
    painter.setWorldTransform(correction);
    const bool overview = m_plan.request().overview;
    const bool allPages = pageFrom == 0 && pageTo == 0;
    bool pageStarted = false;
    // The part of the paper the printer leaves blank, fixed to the paper
    // whatever correction moves the pages.
    QPainterPath unprintable;
    if (m_shadeUnprintable) {
        unprintable.addRect(paperRect(device));
        QPainterPath printable;
        printable.addRect(printableRect(device));
        unprintable = unprintable.subtracted(printable);
    }
    const auto shade = [&]() {
        if (unprintable.isEmpty())
            return;
        painter.save();
        painter.resetTransform();
        painter.setClipping(false);
        painter.fillPath(unprintable, QColor(128, 128, 128, 112));
        painter.restore();
    };
    for (const JLPagePlan::Page &page : m_plan.pages()) {
        // The overview is one page whatever range was asked for.
        if (!overview && !allPages && (page.number < pageFrom || page.number > pageTo))
            continue;
        // A new page only between painted pages: a range never starts with
        // an empty page.
        if (pageStarted && !device.newPage()) {
            painter.end();
            return fail(error, QT_TRANSLATE_NOOP("JLPageLayoutEngine", "The device refused a new page."));
        }
        pageStarted = true;
        ++m_pagesPainted;
        if (page.source.isEmpty()) {
            shade();
            continue;
        }
        painter.save();
        if (page.clipToPageArea)
            painter.setClipRect(m_plan.request().pageArea);
        painter.setTransform(page.transform, true);
        bool goOn = true;
        if (page.slices.isEmpty()) {
            goOn = JLSceneRender::render(painter, m_scene, page.target, page.source, progress);
        } else {
            // Each part of a drawing the page shows lands where it lies in
            // the page's source; whatever else that source holds (the end
            // of a narrower patchbay shown on the tile before) stays blank.
            const QPointF shift = page.target.topLeft() - page.source.topLeft();
            for (const JLPagePlan::Slice &slice : page.slices) {
                goOn = JLSceneRender::render(painter, m_scene, slice.source.translated(shift), slice.source, progress);
                if (!goOn)
                    break;
            }
        }
        painter.restore();
        if (!goOn) {
            // A printer's job is thrown away rather than sent half made.
            if (auto *printer = dynamic_cast<QPrinter *>(&device))
                printer->abort();
            painter.end();
            if (error)
                error->clear();
            return false;
        }
        shade();
    }
    if (!painter.end())
        return fail(error, QT_TRANSLATE_NOOP("JLPageLayoutEngine", "Could not finish the print job."));
    // A device always holds a page, if an empty one.
    m_pagesPainted = std::max(m_pagesPainted, 1);
    return true;
}

bool JLPageLayoutEngine::compose(QPagedPaintDevice &device, const JLApplicationContext *context,
                                 const JLJackloomProject &project, const JLPrintSettings &settings, QString *error)
{
    prepareDevice(device, settings);
    const double dotsPerInch = device.logicalDpiX();
    const QRectF area = pageArea(device, settings);
    const QString problem = pageAreaProblem(context, project, settings, checkedAreaMm(device, settings));
    if (!problem.isNull()) {
        if (error)
            *error = problem;
        return false;
    }
    if (arrange(context, project, settings, area, dotsPerInch, roomAbove(device, area)).tooLarge()) {
        if (error)
            *error = tooLargeMessage();
        return false;
    }
    return paint(device, settings.pageFrom(), settings.pageTo(), error);
}
