#include "JLXmlParser.h"

#include <QXmlStreamReader>

namespace {

// Checks the limits in one streaming pass. Returns a failed result with the
// position of the offending token; a plain syntax error is left to the DOM
// parser, whose message the user is shown.
JLXmlParser::Result checkLimits(const QString &text)
{
    JLXmlParser::Result result;
    result.ok = true;
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    int depth = 0;
    qint64 elements = 0;
    auto refuse = [&](const QString &why) {
        result.ok = false;
        result.errorMessage = why;
        result.errorLine = int(reader.lineNumber());
        result.errorColumn = int(reader.columnNumber());
        return result;
    };
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > JLXmlParser::kMaxDepth)
                return refuse(QStringLiteral("elements are nested more than %1 levels deep").arg(JLXmlParser::kMaxDepth));
            if (++elements > JLXmlParser::kMaxElements)
                return refuse(QStringLiteral("the document has more than %1 elements").arg(JLXmlParser::kMaxElements));
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::DTD:
            if (!reader.entityDeclarations().isEmpty())
                return refuse(QStringLiteral("entity declarations are not accepted"));
            break;
        default:
            break;
        }
    }
    return result;
}

} // namespace

JLXmlParser::Result JLXmlParser::parse(const QString &text, QDomDocument &document)
{
    document = QDomDocument();
    Result limits = checkLimits(text);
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
