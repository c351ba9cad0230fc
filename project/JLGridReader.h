#pragma once

#include "JLGridCell.h"
#include "JLGridRoom.h"

#include "JLXmlDocument.h"
#include <QString>

class JLCellGrid;
class JLProjectReader;

// Reads a grid document (the label grid of a patchbay or one of its notes
// areas): the grid's default style, its border segments and its cells, then
// clears the borders inside merged cells. Pictures are decoded for the room
// their cells have in a drawing.
class JLGridReader
{
public:
    JLGridReader(JLProjectReader &project, const JLGridRoom &room)
        : m_project(project)
        , m_room(room)
    {
    }

    void readDocument(JLCellGrid &grid, const QByteArray &utf8);
    void readHorizontalBorders(JLCellGrid &grid, const JLXmlElement &element);
    void readVerticalBorders(JLCellGrid &grid, const JLXmlElement &element);
    // Hides the border segments inside every merged cell.
    void processSpans(JLCellGrid &grid, const JLXmlNode &at);

    // Files before the grid format version stored label text encoded twice:
    // UTF-8 bytes read back as Windows-1252. Undoes that where the text is
    // exactly such a double encoding, and leaves any other text alone.
    static QString repairDoubleEncodedText(const QString &text);

private:
    void readStyle(const JLXmlElement &style);
    void readCell(JLCellGrid &grid, const JLXmlElement &cellElement);
    void applyCellStyle(JLGridCell &cell, const JLXmlElement &style) const;
    // Counts grid positions about to be touched; false once the document or
    // the project has asked for more than it may.
    bool spend(qint64 steps, const JLXmlNode &at);

    JLProjectReader &m_project;
    JLGridRoom m_room;
    JLGridCell m_gridDefault;
    qint64 m_steps = 0;
};
