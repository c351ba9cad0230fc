#pragma once

#include <QtGlobal>

// What a project file may make the program allocate. Real rack panels have at
// most a few hundred sockets; these bounds are far above any of them and far
// below what would exhaust a desktop machine. A file beyond them is refused
// as unreadable, with a message that says which bound it broke.
namespace JLReaderLimits {

constexpr qint64 kMaxProjectFileBytes = 64LL * 1024 * 1024;
constexpr int kMaxPatchbays = 4096;
constexpr int kMaxSocketRows = 256;      // "RowsCount"
constexpr int kMaxSocketsPerRow = 1024;  // "HolesPerRow"
constexpr int kMaxTextLinesPerRow = 64;  // "RowSplitInto", either sign
constexpr qint64 kMaxSocketsPerProject = 524'288;
constexpr int kMaxStripColumns = 2048;   // entries of the label strip layout
constexpr qint64 kMaxCellsPerPatchbay = 262'144;
constexpr qint64 kMaxCellsPerProject = 1'000'000;
// Spans and borders cost a step for every grid position they touch. A file
// can repeat a grid-wide span or border many times over, so the steps are
// counted: a real grid needs a few thousand.
constexpr qint64 kMaxGridStepsPerDocument = 4'000'000;
constexpr qint64 kMaxGridStepsPerProject = 32'000'000;
// A label or notes grid arrives as a nested document that is parsed into a
// DOM before it is read, and there an element with attributes costs 2 to
// 3 kB against some 30 bytes of file. Each position of a grid needs a few
// elements at most (a cell, its style, a border segment each way, counted
// with the outer edges), so a grid document with many more repeats itself
// and is not read, like one that does not parse. The ceiling keeps the
// largest grid the cell bounds allow, filled with styled cells, to about
// 150 MB of DOM and a second of parsing; a real grid needs a few thousand.
constexpr qint64 kMaxGridElementsPerPosition = 16;
constexpr qint64 kMaxGridDocumentElements = 32'768;
// Pictures are kept at most this large; bigger ones are scaled down while
// decoding, which keeps them usable in a label cell.
constexpr qint64 kMaxPicturePixels = 16LL * 1024 * 1024;
// What decoding costs is the size the picture's header declares, whatever it
// is scaled to afterwards, and a few kilobytes of a compressed file can
// declare tens of megapixels. So every picture's declared size counts
// against the project's budget before a pixel is decoded; the budget keeps
// the worst file to about a second of decoding, while a real project's
// logos and panel photographs need a small part of it.
constexpr qint64 kMaxProjectPicturePixels = 32LL * 1024 * 1024;

} // namespace JLReaderLimits
