// socket-sheet: renders every SVG of a folder into one contact-sheet PNG so
// the connector artwork can be reviewed side by side at a large and a small
// (print-like) size.
//
// Usage: socket-sheet <svg-folder> <output.png> [columns] [large-size]
// Run with QT_QPA_PLATFORM=offscreen on a machine without a display.

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

namespace {

// Side of the small preview in pixels; it is fixed, while the large side comes from the command
// line.
constexpr int kSmall = 24;

// Paints r with 8-pixel tiles of alternating colour, and intersected clips the tiles at the right
// and bottom edges to r.
void drawChecker(QPainter &p, const QRect &r)
{
    // A faint checker background makes transparent areas visible.
    const int step = 8;
    for (int y = r.top(); y < r.bottom(); y += step) {
        for (int x = r.left(); x < r.right(); x += step) {
            // The tile's column and row inside r decide its colour by parity: the tile at offset
            // (8, 0) has indices 1 + 0, which is odd, so it is dark, while (8, 8) gives 2 and is
            // light.
            const bool dark = (((x - r.left()) / step) + ((y - r.top()) / step)) % 2;
            p.fillRect(QRect(x, y, step, step).intersected(r),
                       dark ? QColor(228, 228, 228) : QColor(250, 250, 250));
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);

    if (argc < 3) {
        err << "usage: socket-sheet <svg-folder> <output.png> [columns] [large-size]\n";
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const QString outPath = QString::fromLocal8Bit(argv[2]);
    // A column count that is not a number reads as 0 and becomes 1, and the large size is held
    // between 32 and 1024 pixels.
    const int columns = argc > 3 ? qMax(1, QString::fromLocal8Bit(argv[3]).toInt()) : 8;
    const int kLarge = argc > 4 ? qBound(32, QString::fromLocal8Bit(argv[4]).toInt(), 1024) : 96;
    // A cell holds a 4-pixel margin, the large picture, a 10-pixel gap and the small picture, with
    // the label row below; with the default 96 a cell is 150 by 130 pixels.
    const int kCellWidth = kLarge + kSmall + 30;
    const int kCellHeight = kLarge + 34;

    const QFileInfoList files =
        dir.entryInfoList(QStringList{QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        err << "no SVG files in " << dir.absolutePath() << "\n";
        return 1;
    }

    // Rounds up, so a partial last row still gets room: 17 files in 8 columns give (17 + 7) / 8 =
    // 3 rows.
    const int rows = (int(files.size()) + columns - 1) / columns;
    QImage sheet(columns * kCellWidth, rows * kCellHeight, QImage::Format_ARGB32);
    sheet.fill(Qt::white);

    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(11);
    p.setFont(font);

    int failures = 0;
    for (int i = 0; i < files.size(); ++i) {
        const QFileInfo &fi = files.at(i);
        const int cx = (i % columns) * kCellWidth;
        const int cy = (i / columns) * kCellHeight;

        QSvgRenderer renderer(fi.absoluteFilePath());
        const QRect large(cx + 4, cy + 4, kLarge, kLarge);
        // The small picture is centred beside the large one; with 96 it sits (96 - 24) / 2 = 36
        // pixels lower.
        const QRect small(cx + 4 + kLarge + 10, cy + 4 + (kLarge - kSmall) / 2, kSmall, kSmall);
        drawChecker(p, large);
        drawChecker(p, small);

        // An unreadable file counts as a failure and gets a pink square, but the sheet is still
        // finished and written.
        if (!renderer.isValid()) {
            ++failures;
            err << "invalid SVG: " << fi.fileName() << "\n";
            p.fillRect(large, QColor(255, 200, 200));
        } else {
            const QSize def = renderer.defaultSize();
            const QRectF vb = renderer.viewBoxF();
            // A picture whose size or view box is not square is only reported, and it is still
            // drawn into the square cell.
            if (def.width() != def.height() || vb.width() != vb.height())
                err << "not square: " << fi.fileName() << "\n";
            renderer.render(&p, QRectF(large));
            renderer.render(&p, QRectF(small));
        }

        p.setPen(Qt::black);
        p.drawText(QRect(cx, cy + kLarge + 8, kCellWidth, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral(" ") + fi.completeBaseName());
    }
    p.end();

    if (!sheet.save(outPath)) {
        err << "cannot write " << outPath << "\n";
        return 1;
    }
    // Warnings go through a buffered stream on standard error, and flushing it makes them appear
    // before the summary on standard output.
    err.flush();
    std::printf("%d pictures, %d invalid -> %s\n", int(files.size()), failures,
                qPrintable(outPath));
    // Exit status 1 marks a sheet that holds invalid files, even though the PNG was written.
    return failures == 0 ? 0 : 1;
}
