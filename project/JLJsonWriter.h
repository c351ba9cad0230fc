#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// A small streaming JSON writer. The model dump needs things Qt's JSON
// classes do not offer: object keys that are numbers in numeric order, and
// doubles printed with every digit that tells them apart.
//
// Without a device the text is kept and data() gives it. With one, the text
// is handed to the device in pieces as it is written, so a dump of any size
// needs no more memory than one piece; finish() writes the rest.
//
// Indented text is for people reading a dump; compact text (no line breaks or
// spaces between tokens) is for one object a line, which scripts read line by
// line.
class JLJsonWriter
{
public:
    enum class Layout { Indented, Compact };

    JLJsonWriter() = default;
    explicit JLJsonWriter(Layout layout)
        : m_compact(layout == Layout::Compact)
    {
    }
    explicit JLJsonWriter(QIODevice *device)
        : m_device(device)
    {
    }

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(const QString &name);
    void key(int number);
    void value(const QString &text);
    void value(const char *text) { value(QString::fromUtf8(text)); }
    void value(bool flag);
    void value(int number);
    void value(qint64 number);
    void value(double number); // shortest text that reads back as the same double
    void null();

    QByteArray data() const { return m_data + '\n'; }
    // Writes what is left, and the final line break, to the device. False
    // when any write to it failed.
    bool finish();

private:
    void separate();
    void flushIfFull();
    static void appendString(QByteArray &out, const QString &text);

    QIODevice *m_device = nullptr;
    bool m_compact = false;
    bool m_writeFailed = false;
    QByteArray m_data;
    QByteArray m_indent;
    bool m_first = true; // no element written yet at this level
    bool m_afterKey = false;
};
