#pragma once

#include <QtGlobal>

// How much work an output may take on, checked from what it would produce
// before the work starts. A project inside every reader bound can still ask
// for more than any real job: a 10 m strip tiled across a 10 mm page, a cell
// holding megabytes of text. Each bound sits well above the largest real job,
// so that real work is never refused and its time and memory grow with what
// it produces; a job beyond one is refused with a message that names it.
namespace JLOutputLimits {

// Pages of one print job, and drawings placed on its pages (copies side by
// side count one each). Printing labels for a 400-patchbay project on a label
// printer, one strip a page, makes about 1 600 pages; a 10 m strip on a page
// 10 mm wide at 70 % overlap alone would make about 3 300, and a handful of
// them would not stop.
constexpr qint64 kMaxPrintPages = 20'000;

// Characters of one cell that are measured and drawn. A label line is a few
// centimetres wide and holds tens of letters; a cell of notes a few hundred.
// The project keeps the whole text (the workbook and JSON exports write it
// all); the drawing shows its beginning.
constexpr qsizetype kMaxDrawnCellCharacters = 4'096;

// Characters of a font family name that a drawing asks for. Installed
// families have names of a few dozen characters; a longer one names nothing
// installed and is drawn in the fallback font whatever its length, while an
// SVG export repeats it with every text.
constexpr qsizetype kMaxDrawnFamilyCharacters = 256;

} // namespace JLOutputLimits
