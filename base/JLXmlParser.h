#pragma once

#include "JLXmlDocument.h"

#include <QByteArray>
#include <QString>

// Parses XML into a JLXmlDocument with bounds that a hostile file cannot get
// past. The tree is compact (some 60 bytes a node and 42 an attribute) and
// built in a time that grows with the text alone, but a file can still ask
// for more nodes than any project needs, spend its bytes on attributes (each
// costing eight times its markup), nest elements deep enough that walking
// them gets slow, or declare entities that expand a few bytes into
// gigabytes. Project and settings files never need more than a few levels,
// a dozen attributes on an element and no entities, so a quick scan of the
// markup refuses such documents before the tree is built. The scan also
// refuses what a conforming parser must refuse and the tree builder lets
// through: references to entities nobody declared, characters XML does not
// allow, an attribute given twice, and anything outside the root element.
class JLXmlParser
{
public:
    static constexpr int kMaxDepth = 256;
    static constexpr qint64 kMaxElements = 2'000'000;
    static constexpr int kMaxAttributesPerElement = 256;
    // What the tree of one document may need, as the scan estimates it from
    // the markup (see the weights in the implementation). A project keeps
    // its own tree while it parses the documents nested in it one at a time,
    // so at most two such trees are alive at once.
    static constexpr qint64 kMaxDocumentBytes = 128LL * 1024 * 1024;

    struct Result
    {
        bool ok = false;
        QString errorMessage; // null when ok
        int errorLine = 0;
        int errorColumn = 0;
    };

    // Parses the text. On failure the document is left empty and the result
    // carries the message, line and column. A caller that knows how much its
    // document can need passes a smaller element bound; it is checked before
    // the tree is built.
    static Result parse(const QString &text, JLXmlDocument &document, qint64 maxElements = kMaxElements);
    // The same for text that is valid UTF-8 already; the document keeps the
    // bytes, without a copy when the caller passes its only one.
    static Result parse(QByteArray utf8, JLXmlDocument &document, qint64 maxElements = kMaxElements);

    // Turns the bytes of an XML file into text the way XML says a reader
    // must: a byte-order mark decides, else the encoding named in the XML
    // declaration, else UTF-8. An encoding Qt cannot convert is read as UTF-8.
    static QString decode(const QByteArray &bytes);
};
