#pragma once

#include <QtGlobal>

// What a project file may make the program allocate. Real rack panels have at
// most a few hundred sockets; these bounds are far above any of them and far
// below what would exhaust a desktop machine. A file beyond them is refused
// as unreadable, with a message that says which bound it broke; the bounds
// on pictures only decide how much of a picture is decoded.
namespace JLReaderLimits {

constexpr qint64 kMaxProjectFileBytes = 1024LL * 1024 * 1024;
constexpr int kMaxPatchbays = 4096;
constexpr int kMaxSocketRows = 256; // "RowsCount"
constexpr int kMaxSocketsPerRow = 1024; // "HolesPerRow"
constexpr int kMaxTextLinesPerRow = 64; // "RowSplitInto", either sign
constexpr qint64 kMaxSocketsPerProject = 524'288;
constexpr int kMaxStripColumns = 2048; // entries of the label strip layout
// The strip layout arrives as a nested document of one element per column.
// One with many times more elements than a strip may have columns is not
// read, like one that does not parse, and the strip keeps its default
// layout; one just past the column bound refuses the file, which says why.
constexpr qint64 kMaxLayoutDocumentElements = 8 * kMaxStripColumns;
constexpr qint64 kMaxCellsPerPatchbay = 262'144;
// A project's label cells are bounded by what its document could describe:
// a cell written with its position takes some 24 bytes of a grid document
// (more when escaped), so a project may have one cell for every
// kDocumentBytesPerCell bytes of its document. A file that claims more
// claims positions it could never fill and is refused before they are
// made. Any file may have kMinCellsPerProject, whatever its size: a few
// thousand patchbays of a real studio. Positions that nothing was written
// to cost no memory, so the claim itself is cheap until refused.
constexpr qint64 kMinCellsPerProject = 1'000'000;
constexpr qint64 kDocumentBytesPerCell = 32;
// Spans and borders cost a step for every grid position they touch. A file
// can repeat a grid-wide span or border many times over, so the steps are
// counted: a real grid needs a few thousand.
constexpr qint64 kMaxGridStepsPerDocument = 4'000'000;
constexpr qint64 kMaxGridStepsPerProject = 32'000'000;
// A label or notes grid arrives as a nested document that is parsed into a
// tree before it is read, and every element of it is then walked and
// styled. Each position of a grid needs a few elements at most (a cell, its
// style, a border segment each way, counted with the outer edges), so a grid
// document with many more repeats itself and is not read, like one that
// does not parse. The ceiling keeps the work on one grid document to a
// fraction of a second whatever its grid's size; a real grid needs a few
// thousand.
constexpr qint64 kMaxGridElementsPerPosition = 16;
constexpr qint64 kMaxGridDocumentElements = 32'768;
// Pictures never refuse a file: what bounds them is how much of them is
// decoded. Nothing draws a picture finer than printing does, at 1200 dots
// per inch, so a picture is decoded no larger than its cell (with its span)
// at that resolution, and never larger than its own pixel size; a picture
// that no drawing shows (the panel's picture, one in a cell without room)
// is not decoded at all, only its size is read. A 10 × 5 mm label cell
// needs at most 472 × 236 pixels.
constexpr double kPictureDecodeDotsPerInch = 1200.0;
// However large its cell, a picture is kept at most this large: a cell would
// have to be some 9 × 9 cm to show more at the resolution above.
constexpr qint64 kMaxPicturePixels = 16LL * 1024 * 1024;
// A decoder that cannot scale while decoding (PNG, BMP, GIF, and a JPEG
// stored in several scans) holds the whole picture, at 4 to 6 bytes a
// pixel, before it is scaled down; larger ones are not decoded. A 48
// megapixel phone photograph is stored in one scan and is not held whole.
constexpr qint64 kMaxWholePicturePixels = 32LL * 1024 * 1024;
// Decoding costs what the decoder has to pass over, not what is kept: a PNG
// is inflated in full whatever size it ends up, a JPEG passes over every
// block of every scan but computes only the pixels of the scale it is read
// at (1/1, 1/2, 1/4 or 1/8). Each picture's cost, in such pixels, is
// counted against the project's budget before a pixel is decoded; a JPEG
// is read at a coarser scale when its share runs short, and a picture whose
// cost does not fit even so is left out, its cell showing its background.
// The budget keeps the worst file to well under a second of decoding; a
// 1024 × 1024 logo costs about a megapixel, a 4032 × 3024 phone photograph
// in a label cell about two, and the same picture met again costs nothing.
constexpr qint64 kMaxProjectPictureDecodePixels = 48LL * 1024 * 1024;
// Each scan of a JPEG is a pass over all of its blocks, however little the
// scan adds, so a file that repeats a scan thousands of times makes a small
// picture cost as much as a huge one. A progressive photograph has about
// ten scans (one per spectral band and refinement of each component); a
// JPEG with more than this many is not decoded, and its cell shows its
// background.
constexpr qint64 kMaxJpegScans = 100;

// Lengths and sizes in a file that the drawing and the print layout rely on.
// A value that is not a finite number, is negative where it is a size, or is
// beyond these is read as the field's default, as an unreadable number is:
// a rack panel is under a metre wide and a label letter a few millimetres
// high, while an infinite or astronomically large strip would make the
// page layout tile without end.
constexpr double kMaxMillimetres = 10'000.0; // 10 m
constexpr double kMaxFontPointSize = 1'000.0; // letters of 35 cm
constexpr double kMaxRotationDegrees = 3'600.0;

} // namespace JLReaderLimits
