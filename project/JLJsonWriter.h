#pragma once

#include <QByteArray>
#include <QString>

// A small streaming JSON writer. The model dump needs things Qt's JSON
// classes do not offer: object keys that are numbers in numeric order, and
// doubles printed with every digit that tells them apart.
class JLJsonWriter
{
public:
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

private:
    void separate();
    static void appendString(QByteArray &out, const QString &text);

    QByteArray m_data;
    QByteArray m_indent;
    bool m_first = true;   // no element written yet at this level
    bool m_afterKey = false;
};
