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
    static void processSpans(JLCellGrid &grid);

    // Files before the grid format version stored label text encoded twice:
    // UTF-8 bytes read back as Windows-1252. Undoes that where the text is
    // exactly such a double encoding, and leaves any other text alone.
    static QString repairDoubleEncodedText(const QString &text);

private:
    void readStyle(const QDomElement &style);
    void readCell(JLCellGrid &grid, const QDomElement &cellElement);
    void applyCellStyle(JLGridCell &cell, const QDomElement &style) const;

    JLProjectReader &m_project;
    JLGridCell m_gridDefault;
};
