#pragma once

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

class QPagedPaintDevice;

// The printer calibration page: a square of JLPrintCorrection::kSquareMm
// between the centres of its lines, drawn with a black pen a tenth of a
// millimetre wide, its top-left corner JLPrintCorrection::kCornerMm from
// the paper's left and top edges, millimetre rulers outside its top and
// left sides, and a few lines saying what to measure. The page is drawn on
// the whole sheet with no margin, scale, offset or correction of the
// program's own: what comes out is the printer's doing alone, which is what
// the measurements are to find.
//
// Drawn on any paged device (a printer, a PDF file) for the print dialog's
// "Calibrate..." and the command line's --print-calibration.
class JLCalibrationPage
{
    Q_DECLARE_TR_FUNCTIONS(JLCalibrationPage)

public:
    // The square, its rulers and the text below it need a sheet this large.
    static constexpr double kMinPaperWidthMm = 140.0;
    static constexpr double kMinPaperHeightMm = 160.0;
    // The pen of the square and its rulers.
    static constexpr double kPenWidthMm = 0.1;

    // Why the page does not fit on paper of this size and orientation, or a
    // null text when it does.
    static QString paperProblem(const QPageSize &pageSize, QPageLayout::Orientation orientation);

    // Puts the device on the paper in full-page mode without margins and
    // draws the page. printerName, when not empty, is printed on the page
    // to tell one printer's page from another's. False with a reason when
    // the paper is too small or the device fails.
    static bool paint(QPagedPaintDevice &device, const QPageSize &pageSize, QPageLayout::Orientation orientation,
                      const QString &printerName, QString *error);

    // The page as a PDF file, written safely: a failure keeps an older file
    // whole.
    static bool writePdf(const QString &path, const QPageSize &pageSize, QPageLayout::Orientation orientation,
                         const QString &creator, QString *error);

    // The page on the system printer of that name, as the document
    // documentName.
    static bool print(const QString &printerName, const QPageSize &pageSize, QPageLayout::Orientation orientation,
                      const QString &documentName, QString *error);
};
