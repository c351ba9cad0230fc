/*
 * Turns a label driver's byte stream back into page images by walking it once, one command at a
 * time, with one decoder per printer language. Both decoders pass finished lines to a PageBuilder,
 * which holds one page's lines until a page end, then packs them into a grey image and starts
 * empty again. Compressed tape lines go through unpackBits first, and label-writer lines sent as
 * runs of dots are expanded in place. Every failure returns an empty list and writes a message
 * built by at() through error, so callers must pass a non-null error pointer.
 */
#include "JLLabelRasterDecoder.h"

#include <algorithm>
#include <vector>

namespace JLTest {

namespace {

constexpr char kEsc = 0x1b;
// Far above a 4-inch head at 600 dpi and a metre of tape at 600 dpi: a
// decoder that reads a broken stream stops here instead of filling memory.
constexpr int kMaxLineBytes = 1024;
// These cap the lines per page and the pages per stream: the page builder refuses a line beyond
// kMaxLines, and both decoders refuse a page beyond kMaxPages.
constexpr int kMaxLines = 30000;
constexpr int kMaxPages = 500;

// The lines of one page as they arrive: each one's dots packed eight to a
// byte, after `offset` blank bytes.
class PageBuilder
{
public:
    // Refuses the line and leaves the page as it was once the page already holds kMaxLines lines
    // or the line would end past kMaxLineBytes; callers turn false into a "page too large"
    // failure.
    bool addLine(const QByteArray &bits, int offset = 0)
    {
        if (m_lines.size() >= kMaxLines || offset + bits.size() > kMaxLineBytes)
            return false;
        m_lines.push_back({offset, bits});
        return true;
    }
    // A blank line is an empty byte array at offset zero, which take() leaves all white; adding
    // stops at the first refused line.
    bool addBlank(int count)
    {
        for (int i = 0; i < count; ++i) {
            if (!addLine(QByteArray()))
                return false;
        }
        return true;
    }
    bool isEmpty() const { return m_lines.empty(); }

    // The image is as wide as the widest line in dots: a line of 3 bytes after offset 2 ends at
    // byte 5, so it is 40 columns. Shorter lines stay white on the right, and a page with no lines
    // gives an image zero rows high. Clearing the lines afterwards lets the same builder collect
    // the next page.
    QImage take()
    {
        int width = 0;
        for (const Line &line : m_lines)
            width = std::max(width, int(line.offset + line.bits.size()) * 8);
        QImage image(std::max(width, 1), int(m_lines.size()), QImage::Format_Grayscale8);
        image.fill(255);
        for (int y = 0; y < int(m_lines.size()); ++y) {
            uchar *row = image.scanLine(y);
            const Line &line = m_lines[size_t(y)];
            for (int i = 0; i < line.bits.size(); ++i) {
                const uchar byte = uchar(line.bits.at(i));
                for (int bit = 0; bit < 8; ++bit) {
                    // Bit 0 is the high bit, so byte 0xA0 at index i blackens columns (offset + i)
                    // * 8 and (offset + i) * 8 + 2.
                    if (byte & (0x80 >> bit))
                        row[(line.offset + i) * 8 + bit] = 0;
                }
            }
        }
        m_lines.clear();
        return image;
    }

private:
    struct Line
    {
        int offset;
        QByteArray bits;
    };
    std::vector<Line> m_lines;
};

// Unpacks PackBits: a count byte n, then n + 1 literal bytes (n >= 0) or
// one byte repeated 1 - n times (n < 0, -128 unused).
bool unpackBits(const QByteArray &packed, QByteArray *line)
{
    line->clear();
    int at = 0;
    while (at < packed.size()) {
        // The count is read as signed: 0x02 copies the next three bytes, 0xFD (-3) repeats the
        // next byte four times, and 0x80 (-128) is passed over with no data.
        const int count = static_cast<signed char>(packed.at(at++));
        if (count >= 0) {
            if (at + count + 1 > packed.size())
                return false;
            line->append(packed.mid(at, count + 1));
            at += count + 1;
        } else if (count != -128) {
            if (at >= packed.size())
                return false;
            line->append(QByteArray(1 - count, packed.at(at++)));
        }
        // Checked after each run, so a stream of long repeats stops as soon as the line grows past
        // kMaxLineBytes.
        if (line->size() > kMaxLineBytes)
            return false;
    }
    return true;
}

// Builds the failure messages, for example "a line cut short at byte 17", where the offset is
// where the failing command began.
QString at(const char *what, qsizetype offset)
{
    return QStringLiteral("%1 at byte %2").arg(QLatin1String(what)).arg(offset);
}

} // namespace

// Compression is a state: after 'M' 0x02, every later line is unpacked until an 'M' with any other
// value. The result holds every page up to the one that Ctrl-Z ends; bytes after it are never
// read.
QList<QImage> decodeTapeRaster(const QByteArray &data, QString *error)
{
    QList<QImage> pages;
    PageBuilder page;
    bool compressed = false;
    qsizetype i = 0;
    const qsizetype size = data.size();
    auto fail = [&](const QString &message) {
        *error = message;
        return QList<QImage>();
    };
    // need(n) is true when n more bytes remain from i, so each read is checked before it happens.
    auto need = [&](qsizetype count) { return i + count <= size; };
    while (i < size) {
        const qsizetype start = i;
        const char c = data.at(i++);
        switch (c) {
        case 0x00: // the invalidate bytes before a job
            break;
        case kEsc: {
            if (!need(1))
                return fail(at("a command cut short", start));
            const char command = data.at(i++);
            if (command == '@')
                break;
            if (command != 'i' || !need(1))
                return fail(at("an unknown command", start));
            const char sub = data.at(i++);
            // The bytes each "ESC i" command carries.
            int arguments = -1;
            switch (sub) {
            case 'a':
            case 'M':
            case 'K':
            case '!':
            case 'R':
            case 'D':
            case 'A': arguments = 1; break;
            case 'd': arguments = 2; break;
            case 'c': arguments = 5; break;
            case 'z': arguments = 10; break;
            case 'S': arguments = 0; break;
            default: return fail(at("an unknown command ESC i", start));
            }
            if (!need(arguments))
                return fail(at("a command cut short", start));
            i += arguments;
            break;
        }
        case 'M':
            if (!need(1))
                return fail(at("a command cut short", start));
            compressed = data.at(i++) == 0x02;
            break;
        case 'G':
        case 'g': {
            if (!need(2))
                return fail(at("a line cut short", start));
            const int first = uchar(data.at(i));
            const int second = uchar(data.at(i + 1));
            // 'G' takes its length low byte first and 'g' high byte first: the bytes 0x10 0x00
            // give 16 for 'G' and 4096 for 'g'.
            const int length = c == 'G' ? first | (second << 8) : (first << 8) | second;
            i += 2;
            if (!need(length))
                return fail(at("a line cut short", start));
            const QByteArray payload = data.mid(i, length);
            i += length;
            QByteArray line;
            if (compressed) {
                if (!unpackBits(payload, &line))
                    return fail(at("a broken compressed line", start));
            } else {
                line = payload;
            }
            if (!page.addLine(line))
                return fail(at("a page too large", start));
            break;
        }
        case 'Z':
            if (!page.addBlank(1))
                return fail(at("a page too large", start));
            break;
        case 0x0c: // form feed: the next page follows
        case 0x1a: // the last page
            if (pages.size() >= kMaxPages)
                return fail(at("too many pages", start));
            // Each page end appends the page as it stands, even one with no lines.
            pages.append(page.take());
            if (c == 0x1a)
                return pages;
            break;
        default: return fail(at("an unknown byte", start));
        }
    }
    // Running out of data before Ctrl-Z fails, even when every earlier page ended with a form
    // feed.
    return fail(QStringLiteral("the data ends without the last page's end"));
}

// Line width and left offset are states that ESC D and ESC B set and that hold for every later
// line. Both start at zero, so a SYN before any ESC D adds an empty line.
QList<QImage> decodeLabelWriterRaster(const QByteArray &data, QString *error)
{
    QList<QImage> pages;
    PageBuilder page;
    int bytesPerLine = 0;
    int dotTab = 0;
    qsizetype i = 0;
    const qsizetype size = data.size();
    auto fail = [&](const QString &message) {
        *error = message;
        return QList<QImage>();
    };
    auto need = [&](qsizetype count) { return i + count <= size; };
    while (i < size) {
        const qsizetype start = i;
        const char c = data.at(i++);
        if (c == kEsc) {
            if (!need(1))
                return fail(at("a command cut short", start));
            // The command byte is only peeked at. When it is another ESC, the loop resumes at that
            // ESC, so a row of any length passes without error.
            const char command = data.at(i);
            // The reset is a long row of ESC: each one waits for a command.
            if (command == kEsc)
                continue;
            ++i;
            switch (command) {
            case 'c':
            case 'd':
            case 'e':
            case 'g': // density
            case 'h':
            case 'i': // text or graphics quality
            case 'y':
            case 'z': // resolution
            case 'A': // status request
                break;
            case 'q': // roll
                if (!need(1))
                    return fail(at("a command cut short", start));
                ++i;
                break;
            case 'Q': // line tab
            case 'L': // label length
                if (!need(2))
                    return fail(at("a command cut short", start));
                i += 2;
                break;
            case 'B':
            case 'D':
                if (!need(1))
                    return fail(at("a command cut short", start));
                (command == 'B' ? dotTab : bytesPerLine) = uchar(data.at(i++));
                break;
            case 'f':
                if (!need(2))
                    return fail(at("a command cut short", start));
                // ESC f carries two bytes, and only the second, the count, is used: ESC f 1 5 adds
                // five blank lines.
                if (!page.addBlank(uchar(data.at(i + 1))))
                    return fail(at("a page too large", start));
                i += 2;
                break;
            case 'E':
            case 'G':
                // The last page is ended twice (a short feed, then the
                // feed to the tear bar); a feed with no lines is no page.
                if (!page.isEmpty()) {
                    if (pages.size() >= kMaxPages)
                        return fail(at("too many pages", start));
                    pages.append(page.take());
                }
                break;
            default: return fail(at("an unknown command", start));
            }
        } else if (c == 0x16) { // SYN: a raw line
            if (!need(bytesPerLine))
                return fail(at("a line cut short", start));
            if (!page.addLine(data.mid(i, bytesPerLine), dotTab))
                return fail(at("a page too large", start));
            i += bytesPerLine;
        } else if (c == 0x17) { // ETB: a line in runs of dots
            // The runs must fill the line exactly. With ESC D 2 the line has 16 dots, and runs
            // 0x85 then 0x09 give six black dots and then ten white. A run that passes dot 16
            // fails, and data that ends first counts as a line cut short.
            const int dots = bytesPerLine * 8;
            QByteArray line(bytesPerLine, '\0');
            int done = 0;
            while (done < dots) {
                if (!need(1))
                    return fail(at("a line cut short", start));
                const uchar run = uchar(data.at(i++));
                const int length = (run & 0x7f) + 1;
                if (done + length > dots)
                    return fail(at("a line too long", start));
                if (run & 0x80) {
                    for (int dot = done; dot < done + length; ++dot)
                        line[dot / 8] = char(uchar(line.at(dot / 8)) | (0x80 >> (dot % 8)));
                }
                done += length;
            }
            if (!page.addLine(line, dotTab))
                return fail(at("a page too large", start));
        } else {
            return fail(at("an unknown byte", start));
        }
    }
    // Lines left over after the last page end are an error. Data that has no lines at all returns
    // an empty list and leaves error untouched.
    if (!page.isEmpty())
        return fail(QStringLiteral("the data ends without the last page's end"));
    return pages;
}

} // namespace JLTest
