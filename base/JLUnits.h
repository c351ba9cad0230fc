#pragma once

// Millimetres, inches, points and device pixels: the program's one place for
// converting between them.
namespace JLUnits {

// 25.4 in single precision (25.399999618530273). The drawing's geometry is
// computed with this divisor, as the layouts that printed labels must match
// were; using the exact value would move every drawing by a few millionths
// and change what lands on which pixel.
constexpr float kDrawingMmPerInch = 25.4f;

// Exactly 25.4, for paper, pages and page areas.
constexpr double kMmPerInch = 25.4;
constexpr double kPointsPerInch = 72.0;

// The pixels per millimetre of a drawing built for dotsPerInch.
constexpr double drawingPixelsPerMm(double dotsPerInch)
{
    return dotsPerInch / double(kDrawingMmPerInch);
}

// The pixels per millimetre of paper on a device of dotsPerInch.
constexpr double pixelsPerMm(double dotsPerInch)
{
    return dotsPerInch / kMmPerInch;
}

// A length in typographic points (a font's size) in millimetres.
constexpr double pointsToMm(double points)
{
    return points * kMmPerInch / kPointsPerInch;
}

} // namespace JLUnits
