#pragma once

#include "JLDrawOptions.h"
#include "JLPagePlan.h"

#include <QGraphicsScene>
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTransform>

class JLApplicationContext;
class JLProgress;
class JLGraphicsItemPatchbay;
class JLJackloomProject;
class JLPrintSettings;
class QPagedPaintDevice;

// Turns print settings into pages on a printer, a PDF writer or a print
// preview: one drawing item per checked patchbay (per label strip in Label
// Printer mode), built for the device's resolution and stacked at true scale
// in the engine's own scene, then grouped into pages and tiled as
// JLPagePlan describes, every page rendered from the scene one scene pixel
// to one device pixel (the overview scaled onto its page).
//
// A print dialog calls compose() for every repaint of its preview and once
// more against the real output; nothing is cached between compositions, so
// a composition always shows the settings of the moment.
class JLPageLayoutEngine
{
public:
    // A page area narrower than this holds no useful part of a label, and
    // tiling a strip across it would make pages without end.
    static constexpr double kMinimumAreaWidthMm = 10.0;
    static constexpr double kPageSizeToleranceMm = 0.5 * 25.4 / 72;
    // A strip's page on continuous tape: a millimetre of room beyond the
    // strip and the driver's margins at its ends, for the rounding of the
    // page to whole points and dots; at least the half inch label drivers
    // take as a page's shortest side; at most 200 inches, the largest page a
    // PDF can have, which the spooler passes the driver (longer strips are
    // printed in pieces on the paper chosen).
    static constexpr double kStripPageRoomMm = 1.0;
    static constexpr double kMinimumStripPagePt = 36.0;
    static constexpr double kMaximumStripPageMm = 5080.0;

    JLPageLayoutEngine();
    ~JLPageLayoutEngine();
    JLPageLayoutEngine(const JLPageLayoutEngine &) = delete;
    JLPageLayoutEngine &operator=(const JLPageLayoutEngine &) = delete;

    // Gives a device the paper, orientation and margins of the settings as
    // the print dialog leaves its built-in PDF target: the printer's minimum
    // margins (none for PDF), full-page mode with the override or for a
    // label printer, whose margins the engine keeps.
    static void setUpPage(QPagedPaintDevice &device, const JLPrintSettings &settings);

    // What compose() does to the device before painting: a label printer
    // and overridden margins put the device in full-page mode, since the
    // engine then keeps the margins itself (a label printer's page layout
    // has none).
    static void prepareDevice(QPagedPaintDevice &device, const JLPrintSettings &settings);

    // The driver's margins, in millimetres, on the sides of the page as the
    // painter sees it. The toolkit keeps a driver's minimum margins as they
    // are on a portrait page whatever the orientation, while the spooler
    // feeds a landscape page turned a quarter clockwise: its left edge
    // comes out first (the portrait page's top) and its top edge lies on
    // the portrait page's right. None for a PDF file.
    static QMarginsF printerMarginsMm(const QPagedPaintDevice &device);

    // The page area R in the coordinates of a painter on the device, in
    // device pixels: the printable area, less the overridden margins. (A
    // painter's origin is the page's corner in full-page mode and the corner
    // of the printable area otherwise.) A label printer's page area is its
    // paper less the driver's margins (printerMarginsMm), or less the
    // overridden ones: the part of the tape the printer really prints.
    static QRectF pageArea(const QPagedPaintDevice &device, const JLPrintSettings &settings);
    // The size, in millimetres, that pageAreaProblem() checks: the page
    // area's, but for a label printer using its driver's margins, whose
    // strips need the tape's whole height: a strip taller than the printed
    // band still prints, centred, with a warning (warnings()).
    static QSizeF checkedAreaMm(const QPagedPaintDevice &device, const JLPrintSettings &settings);
    // The paper and the part of it the printer prints, in the coordinates
    // of a painter on the device (device pixels), as printerMarginsMm()
    // says; the same rectangle twice for a PDF file.
    static QRectF paperRect(const QPagedPaintDevice &device);
    static QRectF printableRect(const QPagedPaintDevice &device);

    // The height a page must hold whole, in millimetres: the tallest label
    // strip in Label Printer mode, otherwise the tallest stretch of a
    // checked patchbay between two places it may be paged (a strip with its
    // sockets, or the title with the notes where they stay together), with
    // the ink of its edge lines; 0 when nothing is checked.
    static double tallestStripMm(const JLApplicationContext *context, const JLJackloomProject &project,
                                 const JLPrintSettings &settings);
    // The length of the longest label strip of the checked patchbays, in
    // millimetres, with the ink of its end lines; 0 when there is none.
    static double longestStripMm(const JLApplicationContext *context, const JLJackloomProject &project,
                                 const JLPrintSettings &settings);
    // Puts a label printer on a page as long as the longest strip plus the
    // driver's margins at its ends, across the width of its tape, when its
    // paper is continuous (JLPrintSettings::continuousMedia), the page is
    // landscape and the driver prints the whole page (no margins of its
    // own, no narrower head): one piece of tape per strip. Nothing changes
    // otherwise, or when the printer would not take the page.
    static void fitPageToStrips(QPagedPaintDevice &device, const JLApplicationContext *context,
                                const JLJackloomProject &project, const JLPrintSettings &settings);
    // Why a page area of areaMm cannot hold the job, or a null text when it
    // can: it must be at least kMinimumAreaWidthMm along the strips and hold
    // the tallest strip across them, and no more, so that a 6 mm strip
    // prints on 9 mm tape (the overview, which is scaled, needs
    // kMinimumAreaWidthMm both ways). Drivers give their papers in whole
    // points, a "12mm" tape as 34 pt (11.99 mm): half a point
    // (kPageSizeToleranceMm) is allowed either way. Margins are refused by
    // this rule before a job starts.
    static QString pageAreaProblem(const JLApplicationContext *context, const JLJackloomProject &project,
                                   const JLPrintSettings &settings, const QSizeF &areaMm);
    // How far the paper reaches above the page area, in device pixels: the
    // top margin the lines on a page's top edge may use.
    static double roomAbove(const QPagedPaintDevice &device, const QRectF &pageArea);

    // Why a job was not laid out: more pages or drawings than
    // JLOutputLimits::kMaxPrintPages.
    static QString tooLargeMessage();

    // Builds the items for a device of the given resolution and page area and
    // works out the pages, without painting. Replaces the previous items.
    // roomAbove is what roomAbove() gives for the device; with none, the
    // pages' top lines are kept whole on the paper by moving the drawings
    // down by half their width. A job past the bound on pages gives a plan
    // that is tooLarge(), with no items built.
    const JLPagePlan &arrange(const JLApplicationContext *context, const JLJackloomProject &project,
                              const JLPrintSettings &settings, const QRectF &pageArea, double dotsPerInch,
                              double roomAbove = 0);

    // Paints the arranged pages on the device through one painter, only
    // pages from..to (both 0: all) and no empty page before them. Ending the
    // painter finishes the job. correction, in the painter's coordinates
    // (JLPrintCorrection::deviceTransform), moves every page as a whole,
    // clip and all. False with a message when the device cannot be painted
    // on or refuses a new page.
    // With a progress, every drawing painted on a page is a step; a job the
    // progress stops ends at once (a printer's job is aborted, so nothing
    // reaches the printer) and returns false with no message.
    bool paint(QPagedPaintDevice &device, int pageFrom, int pageTo, QString *error = nullptr,
               const QTransform &correction = QTransform(), JLProgress *progress = nullptr);

    // A preview shows what the printer will not print: the paper outside
    // its printable area is shaded over every page, the strips' parts
    // there with it. Off for real output.
    void setShadeUnprintable(bool shade) { m_shadeUnprintable = shade; }

    // prepareDevice, arrange for the device, and paint the settings' page
    // range: a complete composition.
    bool compose(QPagedPaintDevice &device, const JLApplicationContext *context, const JLJackloomProject &project,
                 const JLPrintSettings &settings, QString *error = nullptr);

    const JLPagePlan &plan() const { return m_plan; }
    QGraphicsScene &scene() { return m_scene; }
    const QList<JLGraphicsItemPatchbay *> &items() const { return m_items; }
    // One line for every patchbay that Diagonally had to cut because it is
    // longer than the page diagonal, saying which columns are left out; the
    // print dialog shows them beside the choice and the command line on
    // standard error. Empty when everything fits, or without Diagonally.
    const QStringList &diagonalWarnings() const { return m_diagonalWarnings; }
    // Everything a job prints but not as the model has it, one line each:
    // the diagonal's cuts, and label strips taller than the band of the
    // tape the printer prints (how much of them will not print). The print
    // dialog shows them; the command line writes them on standard error
    // and still succeeds.
    QStringList warnings() const { return m_diagonalWarnings + m_bandWarnings; }

    // The drawing record of the last item laid out (its row is the last
    // label strip in Label Printer mode), as the dialog hands it back to
    // the main window. Empty before the first arrangement.
    const JLDrawOptions &lastItemOptions() const { return m_lastItemOptions; }
    // The pages the last paint() put on the device: at least one, since a
    // device always holds a page, if an empty one.
    int pagesPainted() const { return m_pagesPainted; }

private:
    void clear();
    static QStringList diagonalWarnings(const JLPagePlan &plan, const QList<JLGraphicsItemPatchbay *> &items);
    static QStringList labelWarnings(const QList<JLPagePlan::Piece> &pieces, const JLPagePlan::Request &request,
                                     const JLPrintSettings &settings);

    QGraphicsScene m_scene;
    QList<JLGraphicsItemPatchbay *> m_items;
    JLPagePlan m_plan;
    JLDrawOptions m_lastItemOptions;
    int m_pagesPainted = 0;
    QStringList m_diagonalWarnings;
    QStringList m_bandWarnings;
    bool m_shadeUnprintable = false;
};
