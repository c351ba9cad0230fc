#include "JLPrintCorrection.h"

#include "JLUnits.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>

#include <cmath>

namespace {

QString number(double value, int decimals = 1)
{
    // "-0.0" would read as a sign with nothing behind it.
    const double rounded = std::round(value * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
    // In the locale of the window that shows it (the command line's has no
    // thousands separator, so its messages read as they always have).
    return QLocale().toString(rounded == 0 ? 0.0 : rounded, 'f', decimals);
}

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

// Written so that NaN fails too: every comparison with it is false.
bool scaleInBounds(double scale)
{
    return scale >= JLPrintCorrection::kMinScale && scale <= JLPrintCorrection::kMaxScale;
}

bool offsetInBounds(double offset)
{
    return std::abs(offset) <= JLPrintCorrection::kMaxOffsetMm;
}

QString scaleBounds()
{
    return JLPrintCorrection::tr("between %1 % and %2 %")
        .arg(number(JLPrintCorrection::kMinScale * 100, 0), number(JLPrintCorrection::kMaxScale * 100, 0));
}

} // namespace

std::optional<JLPrintCorrection> JLPrintCorrection::make(double scaleX, double scaleY, double offsetXMm,
                                                         double offsetYMm, QString *error)
{
    if (!scaleInBounds(scaleX) || !scaleInBounds(scaleY)) {
        const bool x = !scaleInBounds(scaleX);
        fail(error,
             tr("A %1 scale of %2 % is not a printer's error; the scale must be %3.")
                 .arg(x ? tr("horizontal") : tr("vertical"), number((x ? scaleX : scaleY) * 100), scaleBounds()));
        return std::nullopt;
    }
    if (!offsetInBounds(offsetXMm) || !offsetInBounds(offsetYMm)) {
        const bool x = !offsetInBounds(offsetXMm);
        fail(error,
             tr("A %1 offset of %2 mm is not a printer's error; the offset must be within %3 mm either way.")
                 .arg(x ? tr("horizontal") : tr("vertical"), number(x ? offsetXMm : offsetYMm),
                      number(kMaxOffsetMm, 0)));
        return std::nullopt;
    }
    JLPrintCorrection correction;
    correction.m_scaleX = scaleX;
    correction.m_scaleY = scaleY;
    correction.m_offsetX = offsetXMm;
    correction.m_offsetY = offsetYMm;
    return correction;
}

std::optional<JLPrintCorrection> JLPrintCorrection::fromMeasurements(double widthMm, double heightMm, double leftMm,
                                                                     double topMm, QString *error)
{
    // The printer drew the square W wide: drawing it 100/W as wide brings
    // it back to 100 mm. Its corner, meant at 20 mm, came out at L; drawn
    // at 20·sx it would come out at L·sx, so ox = 20 − L·sx puts it back.
    for (const auto &[value, what] : {std::pair {widthMm, tr("width")}, std::pair {heightMm, tr("height")}}) {
        // Also NaN.
        if (!(value > 0)) {
            fail(error, tr("The measured %1 must be more than 0 mm.").arg(what));
            return std::nullopt;
        }
    }
    const double sx = kSquareMm / widthMm;
    const double sy = kSquareMm / heightMm;
    if (!scaleInBounds(sx) || !scaleInBounds(sy)) {
        const bool x = !scaleInBounds(sx);
        fail(error,
             tr("A square measured %1 mm %2 would need a scale of %3 %, and a printer's scale is %4: "
                "measure between the centres of the square's lines.")
                 .arg(number(x ? widthMm : heightMm), x ? tr("wide") : tr("high"), number((x ? sx : sy) * 100),
                      scaleBounds()));
        return std::nullopt;
    }
    const double ox = kCornerMm - leftMm * sx;
    const double oy = kCornerMm - topMm * sy;
    if (!offsetInBounds(ox) || !offsetInBounds(oy)) {
        const bool x = !offsetInBounds(ox);
        fail(error,
             tr("A corner %1 mm from the paper's %2 edge would need an offset of %3 mm, and a printer's "
                "offset is within %4 mm: measure from the edge of the paper to the centre of the square's "
                "line.")
                 .arg(number(x ? leftMm : topMm), x ? tr("left") : tr("top"), number(x ? ox : oy),
                      number(kMaxOffsetMm, 0)));
        return std::nullopt;
    }
    return make(sx, sy, ox, oy, error);
}

bool JLPrintCorrection::isIdentity() const
{
    return *this == JLPrintCorrection();
}

bool JLPrintCorrection::operator==(const JLPrintCorrection &other) const
{
    return m_scaleX == other.m_scaleX && m_scaleY == other.m_scaleY && m_offsetX == other.m_offsetX
        && m_offsetY == other.m_offsetY;
}

QPointF JLPrintCorrection::map(const QPointF &mm) const
{
    return QPointF(mm.x() * m_scaleX + m_offsetX, mm.y() * m_scaleY + m_offsetY);
}

QTransform JLPrintCorrection::deviceTransform(const QPagedPaintDevice &device) const
{
    if (isIdentity())
        return QTransform();
    // The formula holds on the paper; outside full-page mode a painter's
    // origin is the printable area's corner, c device pixels from the
    // paper's. A painter's point p lies at p + c on the paper, goes to
    // S·(p + c) + o there, and is drawn at S·(p + c) + o − c.
    const QPageLayout layout = device.pageLayout();
    const double dotsPerInch = device.logicalDpiX();
    const double k = JLUnits::pixelsPerMm(dotsPerInch);
    QPointF corner;
    if (layout.mode() != QPageLayout::FullPageMode)
        corner = QPointF(layout.paintRectPixels(int(dotsPerInch)).topLeft());
    return QTransform::fromTranslate(corner.x(), corner.y()) * QTransform::fromScale(m_scaleX, m_scaleY)
        * QTransform::fromTranslate(m_offsetX * k - corner.x(), m_offsetY * k - corner.y());
}

QString JLPrintCorrection::summary() const
{
    return tr("Calibrated: X %1 %, Y %2 %, offset %3, %4 mm")
        .arg(number(m_scaleX * 100), number(m_scaleY * 100), number(m_offsetX), number(m_offsetY));
}
