#pragma once

#include "JLXmlDocument.h"

class JLCellGrid;
class JLProjectReader;
struct JLPatchbayProperties;

// Reads the four notes areas around a patchbay ("Notes"), converting the
// single side notes of files before version 3.0 into the side grids, and the
// per-cell text orientation and bracket flags ("Metadata").
class JLNotesReader
{
public:
    explicit JLNotesReader(JLProjectReader &project)
        : m_project(project)
    {
    }

    void readNotes(const JLXmlElement &notes, JLPatchbayProperties &record);
    void readMetadata(const JLXmlElement &metadata, JLPatchbayProperties &record);

private:
    void readLegacySideNotes(const JLXmlElement &notes, JLPatchbayProperties &record);
    void readCellMetadata(JLCellGrid &grid, const JLXmlElement &cell);

    JLProjectReader &m_project;
};
