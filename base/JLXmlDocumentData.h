#pragma once

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

// What a JLXmlDocument owns: the tree, the UTF-8 text it was parsed from in
// place (its names and values point into it, so it lives as long as the
// tree) and the text as the caller gave it, from which a node's line and
// column are worked out when someone asks. Only base/ sees this.
struct JLXmlDocumentData
{
    pugi::xml_document tree;
    QByteArray buffer;
    QString source;

    // Line and column of a position in the parsed text, 0 when it is not
    // in it.
    void locate(const char *at, int *line, int *column) const;
};

namespace JLXml {

// Line and column, counted from 1, of a byte offset into UTF-8 text; columns
// count UTF-16 units, as the rest of the program counts characters.
void locateUtf8(const QByteArray &utf8, qsizetype offset, int *line, int *column);

} // namespace JLXml
