#pragma once

#include "JLSocketDetails.h"

#include "JLXmlDocument.h"
#include <QCoreApplication>
#include <QList>

class JLProjectReader;
struct JLPatchbayProperties;

// Reads "Patchbay" elements into properties records: the attributes, the
// "Properties" child with the strip geometry, the socket layout and socket
// details nested in it, the defaults for whatever the file leaves out, and
// the sizing of the five grids. Grids, notes and cell metadata are handed on
// to their own readers when their elements are met.
class JLPatchbayReader
{
    Q_DECLARE_TR_FUNCTIONS(JLPatchbayReader)

public:
    explicit JLPatchbayReader(JLProjectReader &project)
        : m_project(project)
    {
    }

    QList<JLPatchbayProperties *> readPatchbays(const JLXmlElement &patchbays);
    // Fills the attribute fields and allocates the five grids, empty. Returns
    // false (and refuses the file) when the panel is larger than supported.
    bool readAttributes(const JLXmlElement &patchbay, JLPatchbayProperties &record);
    void readProperties(const JLXmlElement &properties, JLPatchbayProperties &record);
    void readLayoutDetails(const JLXmlElement &element, JLPatchbayProperties &record);
    void readSocketsDetails(const JLXmlElement &element, JLPatchbayProperties &record);
    void readBlackLionAudioLabels(const JLXmlElement &element, JLPatchbayProperties &record);

    // A row map for every row, with every socket generic and unlabelled.
    static JLSocketRows defaultSocketDetails(int rows, int holesPerRow);

private:
    void readChildren(const JLXmlElement &patchbay, JLPatchbayProperties &record);
    void applyDefaultsAndSizeGrids(const JLXmlElement &properties, JLPatchbayProperties &record);

    JLProjectReader &m_project;
    qint64 m_labelsStored = 0;
};
