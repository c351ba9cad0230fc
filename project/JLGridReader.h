#pragma once

#include "JLGridCell.h"

#include <QDomElement>
#include <QString>

class JLCellGrid;
class JLProjectReader;

// Reads a grid document (the label grid of a patchbay or one of its notes
// areas): the grid's default style, its border segments and its cells, then
// clears the borders inside merged cells.
class JLGridReader
{
public:
    explicit JLGridReader(JLProjectReader &project) : m_project(project) { }

    void readDocument(JLCellGrid &grid, const QString &text);
    void readHorizontalBorders(JLCellGrid &grid, const QDomElement &element);
    void readVerticalBorders(JLCellGrid &grid, const QDomElement &element);
    // Hides the border segments inside every merged cell.
    void processSpans(JLCellGrid &grid, const QDomNode &at);

    // Files before the grid format version stored label text encoded twice:
    // UTF-8 bytes read back as Windows-1252. Undoes that where the text is
    // exactly such a double encoding, and leaves any other text alone.
    static QString repairDoubleEncodedText(const QString &text);

private:
    void readStyle(const QDomElement &style);
    void readCell(JLCellGrid &grid, const QDomElement &cellElement);
    void applyCellStyle(JLGridCell &cell, const QDomElement &style) const;
    // Counts grid positions about to be touched; false once the document or
    // the project has asked for more than it may.
    bool spend(qint64 steps, const QDomNode &at);

    JLProjectReader &m_project;
    JLGridCell m_gridDefault;
    qint64 m_steps = 0;
};
