#pragma once

#include <QCoreApplication>
#include <QPointF>
#include <QString>
#include <QTransform>

#include <optional>

class QPagedPaintDevice;

// How far a printer is off true scale, and the correction that puts its
// prints back: a point (x, y), in millimetres from the paper's top-left
// corner, is sent to (x·sx + ox, y·sy + oy). The correction is worked out
// from the calibration page (JLCalibrationPage) as measured, or given as
// percent and millimetres on the command line; the one print job
// (JLPrintJob) applies it to every page. A plain value, copied freely; the
// default is no correction at all.
class JLPrintCorrection
{
    Q_DECLARE_TR_FUNCTIONS(JLPrintCorrection)

public:
    // The calibration page's square: its side between line centres, and
    // the distance of its top-left corner from the paper's left and top
    // edges.
    static constexpr double kSquareMm = 100.0;
    static constexpr double kCornerMm = 20.0;

    // A printer further off than this is broken or was measured wrongly:
    // office printers are a percent or two off, label printers a few
    // millimetres.
    static constexpr double kMinScale = 0.90;
    static constexpr double kMaxScale = 1.10;
    static constexpr double kMaxOffsetMm = 20.0;

    JLPrintCorrection() = default;

    // The correction for a calibration page whose square measured
    // widthMm × heightMm and whose top-left corner lay leftMm and topMm
    // from the paper's edges. Nothing, with the reason, when the result is
    // out of bounds.
    static std::optional<JLPrintCorrection> fromMeasurements(double widthMm, double heightMm, double leftMm,
                                                             double topMm, QString *error);
    // The correction with these factors and offsets; nothing, with the
    // reason, when one is out of bounds or not a number.
    static std::optional<JLPrintCorrection> make(double scaleX, double scaleY, double offsetXMm, double offsetYMm,
                                                 QString *error);

    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    double offsetXMm() const { return m_offsetX; }
    double offsetYMm() const { return m_offsetY; }
    bool isIdentity() const;

    // Where a point of the page, in millimetres from the paper's corner,
    // is drawn.
    QPointF map(const QPointF &mm) const;

    // The correction in the coordinates of a painter on device: device
    // pixels from the paper's corner in full-page mode, from the printable
    // area's corner otherwise. Identity for no correction.
    QTransform deviceTransform(const QPagedPaintDevice &device) const;

    // "Calibrated: X 100.4 %, Y 99.8 %, offset 0.5, -0.3 mm", as the print
    // dialog shows it.
    QString summary() const;

    bool operator==(const JLPrintCorrection &other) const;
    bool operator!=(const JLPrintCorrection &other) const { return !(*this == other); }

private:
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
    double m_offsetX = 0.0;
    double m_offsetY = 0.0;
};
