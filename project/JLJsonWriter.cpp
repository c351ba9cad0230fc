/*
 * Builds JSON text token by token in one byte buffer. Every key and value call, and each begin
 * call, first goes through separate(), which writes the comma and the line break with indentation
 * that a new element needs, or nothing when a key is waiting for its value. m_first tracks whether
 * the current nesting level is still empty, and m_afterKey tracks whether a key is waiting. Begin
 * and end calls must pair up, because the indent grows and shrinks by two spaces with them. With a
 * device, the buffer is handed over whenever it reaches the piece size, and finish() must close
 * the text.
 */
#include "JLJsonWriter.h"

#include <QIODevice>
#include <QLocale>

#include <cmath>

namespace {

// What is handed to the device at a time.
constexpr qsizetype kPieceBytes = 256 * 1024;

} // namespace

// Called before each token is appended, so a piece is at least kPieceBytes and can run over by
// whatever was appended since the last check. Without a device the buffer only grows.
void JLJsonWriter::flushIfFull()
{
    if (!m_device || m_data.size() < kPieceBytes)
        return;
    // After one failed write no more writes are tried, but the buffer is still emptied, so memory
    // stays bounded either way.
    if (!m_writeFailed && m_device->write(m_data) != m_data.size())
        m_writeFailed = true;
    // Emptied, not freed: the next piece fills the same buffer.
    m_data.resize(0);
}

bool JLJsonWriter::finish()
{
    if (!m_device)
        return true;
    // The closing line break matches the one data() adds when there is no device.
    m_data += '\n';
    if (!m_writeFailed && m_device->write(m_data) != m_data.size())
        m_writeFailed = true;
    // clear() frees the buffer, unlike resize(0) above, since nothing more follows.
    m_data.clear();
    return !m_writeFailed;
}

void JLJsonWriter::separate()
{
    flushIfFull();
    // A value directly after its key stays on the key's line, with neither comma nor line break.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_first)
        m_data += ',';
    // At top level the indent is empty, so the first value gets no leading line break. Indented,
    // beginObject, key "a", value 1, endObject gives {, a break, two spaces, "a": 1, a break and
    // }.
    if (!m_indent.isEmpty() && !m_compact) {
        m_data += '\n';
        m_data += m_indent;
    }
    m_first = false;
}

void JLJsonWriter::beginObject()
{
    separate();
    m_data += '{';
    m_indent += "  ";
    m_first = true;
}

void JLJsonWriter::endObject()
{
    m_indent.chop(2);
    // An empty object stays {} because m_first is still true when nothing was written inside it;
    // the same holds for arrays.
    if (!m_first && !m_compact) {
        m_data += '\n';
        m_data += m_indent;
    }
    m_data += '}';
    m_first = false;
}

void JLJsonWriter::beginArray()
{
    separate();
    m_data += '[';
    m_indent += "  ";
    m_first = true;
}

void JLJsonWriter::endArray()
{
    m_indent.chop(2);
    if (!m_first && !m_compact) {
        m_data += '\n';
        m_data += m_indent;
    }
    m_data += ']';
    m_first = false;
}

void JLJsonWriter::key(const QString &name)
{
    separate();
    appendString(m_data, name);
    m_data += m_compact ? ":" : ": ";
    m_afterKey = true;
}

void JLJsonWriter::key(int number)
{
    key(QString::number(number));
}

void JLJsonWriter::value(const QString &text)
{
    separate();
    appendString(m_data, text);
}

void JLJsonWriter::value(bool flag)
{
    separate();
    m_data += flag ? "true" : "false";
}

void JLJsonWriter::value(int number)
{
    separate();
    m_data += QByteArray::number(number);
}

void JLJsonWriter::value(qint64 number)
{
    separate();
    m_data += QByteArray::number(number);
}

void JLJsonWriter::value(double number)
{
    // JSON has no text for NaN or infinity, so they are written as null.
    if (!std::isfinite(number)) {
        null();
        return;
    }
    separate();
    m_data += QByteArray::number(number, 'g', QLocale::FloatingPointShortest);
}

void JLJsonWriter::null()
{
    separate();
    m_data += "null";
}

void JLJsonWriter::appendString(QByteArray &out, const QString &text)
{
    out += '"';
    // Runs of plain characters are converted to UTF-8 in one go; only the
    // characters JSON escapes break a run.
    const QStringView view(text);
    qsizetype run = 0;
    auto endRun = [&](qsizetype end) {
        if (end > run)
            out += view.mid(run, end - run).toUtf8();
        // run moves past the character just escaped, so that character is never copied raw.
        run = end + 1;
    };
    for (qsizetype i = 0; i < view.size(); ++i) {
        const char16_t u = view.at(i).unicode();
        if (u >= 0x20 && u != '"' && u != '\\' && !QChar::isSurrogate(u))
            continue;
        // A valid surrogate pair stays inside the run and becomes one four-byte UTF-8 sequence.
        if (QChar::isHighSurrogate(u) && i + 1 < view.size() && view.at(i + 1).isLowSurrogate()) {
            ++i; // a whole pair is plain text
            continue;
        }
        endRun(i);
        switch (u) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            // Other control characters, and a lone half of a surrogate pair,
            // which has no UTF-8 form but which JSON can still carry.
            out += "\\u";
            out += QByteArray::number(u, 16).rightJustified(4, '0');
            break;
        }
    }
    endRun(view.size());
    out += '"';
}
