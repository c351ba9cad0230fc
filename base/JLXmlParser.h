#pragma once

#include <QDomDocument>
#include <QString>

// Parses XML into a DOM document with bounds that a hostile file cannot get
// past. The DOM parser itself has none: its time grows with the square of the
// nesting depth and with the square of the attributes of one element, each
// node costs memory, and a document type with entity declarations can expand
// a few bytes into gigabytes. Project and settings files never need more
// than a few levels, a dozen attributes on an element and no entities, so a
// quick scan of the markup refuses such documents before the DOM is built.
class JLXmlParser
{
public:
    static constexpr int kMaxDepth = 256;
    static constexpr qint64 kMaxElements = 2'000'000;
    static constexpr int kMaxAttributesPerElement = 256;
    // What the DOM of one document may need, as the scan estimates it from
    // the markup (see the weights in the implementation). A project keeps
    // its own DOM while it parses the documents nested in it one at a time,
    // so at most two such DOMs are alive at once.
    static constexpr qint64 kMaxDocumentBytes = 128LL * 1024 * 1024;

    struct Result
    {
        bool ok = false;
        QString errorMessage; // null when ok
        int errorLine = 0;
        int errorColumn = 0;
    };

    // Parses with namespace processing off. On failure the document is left
    // empty and the result carries the message, line and column. A caller
    // that knows how much its document can need passes a smaller element
    // bound; it is checked before the DOM is built.
    static Result parse(const QString &text, QDomDocument &document, qint64 maxElements = kMaxElements);

    // Turns the bytes of an XML file into text the way XML says a reader
    // must: a byte-order mark decides, else the encoding named in the XML
    // declaration, else UTF-8. An encoding Qt cannot convert is read as UTF-8.
    static QString decode(const QByteArray &bytes);
};
