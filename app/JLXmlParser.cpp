#include "JLXmlParser.h"


namespace {

// Finds where a text that starts at from ends with the given marker; returns
// the index just past it, or the text's size when the marker never comes.
qsizetype skipPast(const QString &text, qsizetype from, QLatin1String marker)
{
    const qsizetype at = text.indexOf(marker, from);
    return at < 0 ? text.size() : at + marker.size();
}

// Position of index as line and column, counted the way the parser counts.
void locate(const QString &text, qsizetype index, int *line, int *column)
{
    qsizetype lineStart = 0;
    int lines = 1;
    for (qsizetype i = 0; i < index && i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\n')) {
            ++lines;
            lineStart = i + 1;
        }
    }
    *line = lines;
    *column = int(index - lineStart + 1);
}

// Checks the limits in one pass over the characters, without building
// anything: nesting depth, number of elements and entity declarations. Only
// markup is looked at; a document that is not well-formed is left to the DOM
// parser, whose message the user is shown, and up to its first error both
// see the same tags.
JLXmlParser::Result checkLimits(const QString &text, qint64 maxElements)
{
    JLXmlParser::Result result;
    result.ok = true;
    auto refuse = [&](qsizetype at, const QString &why) {
        result.ok = false;
        result.errorMessage = why;
        locate(text, at, &result.errorLine, &result.errorColumn);
        return result;
    };

    const qsizetype size = text.size();
    const QChar *data = text.constData();
    int depth = 0;
    qint64 elements = 0;
    qsizetype i = text.indexOf(QLatin1Char('<'));
    while (i >= 0 && i < size) {
        const qsizetype tagStart = i;
        const QChar next = i + 1 < size ? data[i + 1] : QChar();
        if (next == QLatin1Char('/')) {
            --depth;
            i = skipPast(text, i, QLatin1String(">"));
        } else if (next == QLatin1Char('?')) {
            i = skipPast(text, i, QLatin1String("?>"));
        } else if (next == QLatin1Char('!')) {
            if (text.mid(i, 4) == QLatin1String("<!--")) {
                i = skipPast(text, i + 4, QLatin1String("-->"));
            } else if (text.mid(i, 9) == QLatin1String("<![CDATA[")) {
                i = skipPast(text, i + 9, QLatin1String("]]>"));
            } else {
                // A document type. Its internal subset may declare entities,
                // which could expand a few bytes into gigabytes.
                qsizetype end = i + 2;
                int brackets = 0;
                for (; end < size; ++end) {
                    const QChar c = data[end];
                    if (c == QLatin1Char('['))
                        ++brackets;
                    else if (c == QLatin1Char(']'))
                        --brackets;
                    else if (c == QLatin1Char('>') && brackets <= 0)
                        break;
                }
                const QStringView declaration = QStringView(text).mid(i, end - i);
                if (declaration.contains(QLatin1String("<!ENTITY")))
                    return refuse(tagStart, QStringLiteral("entity declarations are not accepted"));
                i = end + 1;
            }
        } else {
            // A start tag: find its end, stepping over quoted attribute values.
            QChar quote;
            qsizetype end = i + 1;
            for (; end < size; ++end) {
                const QChar c = data[end];
                if (!quote.isNull()) {
                    if (c == quote)
                        quote = QChar();
                } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                    quote = c;
                } else if (c == QLatin1Char('>')) {
                    break;
                }
            }
            if (++elements > maxElements)
                return refuse(tagStart, QStringLiteral("the document has more than %1 elements").arg(maxElements));
            const bool selfClosing = end < size && data[end - 1] == QLatin1Char('/');
            if (!selfClosing && ++depth > JLXmlParser::kMaxDepth)
                return refuse(tagStart, QStringLiteral("elements are nested more than %1 levels deep").arg(JLXmlParser::kMaxDepth));
            i = end + 1;
        }
        if (i < size)
            i = text.indexOf(QLatin1Char('<'), i);
    }
    return result;
}

} // namespace

JLXmlParser::Result JLXmlParser::parse(const QString &text, QDomDocument &document, qint64 maxElements)
{
    document = QDomDocument();
    Result limits = checkLimits(text, qMin(maxElements, kMaxElements));
    if (!limits.ok)
        return limits;

    Result result;
    QString message;
    int line = 0;
    int column = 0;
    if (document.setContent(text, false, &message, &line, &column)) {
        result.ok = true;
        return result;
    }
    document = QDomDocument();
    // The parser leaves the message empty for some failures; callers tell
    // success from failure by a null message, so never hand back a null one.
    result.errorMessage = message.isNull() ? QStringLiteral("") : message;
    result.errorLine = line;
    result.errorColumn = column;
    return result;
}
