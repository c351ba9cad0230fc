#include "JLXmlParser.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace {

// What the DOM needs for the markup, measured with Qt 6.4 on 64-bit Linux and
// rounded up: about 500 bytes for a node together with the text beside it
// (an element, a comment, a processing instruction, a CDATA section, an
// entity reference); an element's first attribute makes it allocate a table
// of about 2 kB, and each attribute adds some 450 bytes. A file spends as few
// as 9 bytes on an element with an attribute, so the memory a document asks
// for is estimated from its markup rather than from its size.
constexpr qint64 kNodeBytes = 512;
constexpr qint64 kAttributeTableBytes = 2048;
constexpr qint64 kAttributeBytes = 512;

// Finds where a text that starts at from ends with the given marker; returns
// the index just past it, or the text's size when the marker never comes.
qsizetype skipPast(const QString &text, qsizetype from, QLatin1String marker)
{
    const qsizetype at = text.indexOf(marker, from);
    return at < 0 ? text.size() : at + marker.size();
}

// Counts the references in character data that the DOM keeps as nodes of
// their own: those to entities other than the five every document knows.
// Character references become text. Stops counting past limit.
qint64 entityReferences(QStringView text, qint64 limit)
{
    static const QLatin1String predefined[] = {QLatin1String("amp;"), QLatin1String("lt;"), QLatin1String("gt;"),
                                               QLatin1String("quot;"), QLatin1String("apos;")};
    qint64 count = 0;
    for (qsizetype at = text.indexOf(QLatin1Char('&')); at >= 0 && count <= limit;
         at = text.indexOf(QLatin1Char('&'), at + 1)) {
        const QStringView name = text.mid(at + 1);
        if (name.startsWith(QLatin1Char('#')))
            continue;
        bool known = false;
        for (const QLatin1String &entity : predefined)
            known = known || name.startsWith(entity);
        count += known ? 0 : 1;
    }
    return count;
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
// anything: nesting depth, number of elements, attributes of an element, the
// memory the DOM would need, and entity declarations. Only markup is looked
// at; a document that is not well-formed is left to the DOM parser, whose
// message the user is shown, and up to its first error both see the same
// tags.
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
    qint64 bytes = 0;
    auto spend = [&](qsizetype at, qint64 cost) {
        bytes += cost;
        if (bytes <= JLXmlParser::kMaxDocumentBytes)
            return true;
        refuse(at,
               QStringLiteral("the document's markup would need more than %1 MB once parsed")
                   .arg(JLXmlParser::kMaxDocumentBytes / (1024 * 1024)));
        return false;
    };
    // Without a document type a reference to an unknown entity is an error
    // the parser stops at; after one that names an external subset it
    // becomes a node, and three bytes of text make some 500 bytes of DOM.
    // Character data is therefore looked at once any document type has been
    // seen, which real files never declare.
    bool documentType = false;
    qsizetype i = text.indexOf(QLatin1Char('<'));
    while (i >= 0 && i < size) {
        const qsizetype tagStart = i;
        const QChar next = i + 1 < size ? data[i + 1] : QChar();
        if (next == QLatin1Char('/')) {
            --depth;
            i = skipPast(text, i, QLatin1String(">"));
        } else if (next == QLatin1Char('?')) {
            if (!spend(tagStart, kNodeBytes))
                return result;
            i = skipPast(text, i, QLatin1String("?>"));
        } else if (next == QLatin1Char('!')) {
            if (!spend(tagStart, kNodeBytes))
                return result;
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
                documentType = true;
                i = end + 1;
            }
        } else {
            // A start tag: find its end, stepping over quoted attribute values.
            // Each attribute has exactly one, so they count the attributes;
            // the parser compares every attribute of an element with all
            // earlier ones, which takes the square of their number.
            QChar quote;
            qsizetype end = i + 1;
            qint64 attributes = 0;
            for (; end < size; ++end) {
                const QChar c = data[end];
                if (!quote.isNull()) {
                    if (c == quote)
                        quote = QChar();
                } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                    quote = c;
                    ++attributes;
                } else if (c == QLatin1Char('>')) {
                    break;
                }
            }
            if (++elements > maxElements)
                return refuse(tagStart, QStringLiteral("the document has more than %1 elements").arg(maxElements));
            if (attributes > JLXmlParser::kMaxAttributesPerElement)
                return refuse(tagStart,
                              QStringLiteral("an element has more than %1 attributes")
                                  .arg(JLXmlParser::kMaxAttributesPerElement));
            const qint64 attributeBytes = attributes > 0 ? kAttributeTableBytes + attributes * kAttributeBytes : 0;
            if (!spend(tagStart, kNodeBytes + attributeBytes))
                return result;
            const bool selfClosing = end < size && data[end - 1] == QLatin1Char('/');
            if (!selfClosing && ++depth > JLXmlParser::kMaxDepth)
                return refuse(
                    tagStart,
                    QStringLiteral("elements are nested more than %1 levels deep").arg(JLXmlParser::kMaxDepth));
            i = end + 1;
        }
        if (i < size) {
            const qsizetype textStart = i;
            i = text.indexOf(QLatin1Char('<'), i);
            if (documentType) {
                const qsizetype textEnd = i < 0 ? size : i;
                const qint64 references = entityReferences(QStringView(text).mid(textStart, textEnd - textStart),
                                                           (JLXmlParser::kMaxDocumentBytes - bytes) / kNodeBytes);
                if (references > 0 && !spend(textStart, references * kNodeBytes))
                    return result;
            }
        }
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

QString JLXmlParser::decode(const QByteArray &bytes)
{
    // A document starts with '<', which also tells UTF-16 and UTF-32 without
    // a byte-order mark from the single-byte encodings.
    std::optional<QStringConverter::Encoding> encoding = QStringConverter::encodingForData(bytes, u'<');
    if (!encoding) {
        // Without a mark the declaration is in ASCII-compatible bytes.
        static const QRegularExpression declaration(
            QStringLiteral("^\\s*<\\?xml[^>]*?\\sencoding\\s*=\\s*[\"']([A-Za-z0-9._-]{1,40})[\"']"));
        const QRegularExpressionMatch match = declaration.match(QString::fromLatin1(bytes.left(256)));
        if (match.hasMatch())
            encoding = QStringConverter::encodingForName(match.captured(1).toLatin1().constData());
    }
    QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
    return decoder.decode(bytes);
}
