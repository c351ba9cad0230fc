#pragma once

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

#include <vector>

// What a JLXmlDocument owns: the tree and the UTF-8 text it was parsed from in
// place (its names and values point into it, so it lives as long as the
// tree). The parse leaves the text its length and changes only the one
// character that ends each name and value, so a node's line and column are
// worked out from it when someone asks; the line feeds that a parse may
// overwrite (those inside tags) are noted beforehand. Only base/ sees this.
struct JLXmlDocumentData
{
    pugi::xml_document tree;
    QByteArray buffer;
    std::vector<quint32> overwrittenLineFeeds; // offsets, ascending

    // Line and column of a position in the parsed text, 0 when it is not
    // in it.
    void locate(const char *at, int *line, int *column) const;
};

namespace JLXml {

// Line and column, counted from 1, of a byte offset into UTF-8 text; columns
// count UTF-16 units, as the rest of the program counts characters.
void locateUtf8(const QByteArray &utf8, qsizetype offset, int *line, int *column);

// The length of the reference that starts at the '&' at p, before end: one
// of the five entities every document knows, or a character reference to a
// character XML allows; the character it stands for goes to character. 0 for
// anything else, which a conforming parser refuses: the tree builder would
// keep it as text.
qsizetype readReference(const char *p, const char *end, char32_t *character = nullptr);

// The number of UTF-16 units that valid UTF-8 takes.
qint64 utf16Length(const char *utf8, qsizetype size);

} // namespace JLXml
