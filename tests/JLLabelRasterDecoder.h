#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// Rebuilds what a label printer would print from the data its CUPS driver
// sends it, so that the tests can measure what reaches the tape rather than
// what the program meant to send. Each page comes back as one grey image,
// ink black (0) on white (255): one row per line fed past the print head, in
// the order fed, one column per dot of the head, in the order the driver
// sends them (its first byte's high bit first). Nothing is turned or
// mirrored back; the tests find the strip wherever it lies.
//
// Two printer languages are read:
//  - the tape and roll printers' raster: commands after ESC, lines after
//    'G' (length low byte first) or 'g' (high byte first), PackBits when
//    'M' 2 switched compression on, raw bytes otherwise; 'Z' a blank line;
//    form feed ends a page, Ctrl-Z the last;
//  - the label writers': ESC D sets the bytes of a line and ESC B how many
//    blank bytes come before them; SYN sends a line as raw bytes, ETB as
//    runs of dots (high bit black, low seven bits the run's length less
//    one); ESC f 1 n skips n lines; ESC E and ESC G end a page.
//
// The data is the tests' own, but a driver may change: every count is
// bounded, and an unknown command stops the decoding with a message naming
// it and its offset rather than guessing.
namespace JLTest {

QList<QImage> decodeTapeRaster(const QByteArray &data, QString *error);
QList<QImage> decodeLabelWriterRaster(const QByteArray &data, QString *error);

} // namespace JLTest
