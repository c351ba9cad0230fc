#pragma once

#include <QString>
#include <QVersionNumber>

// What a project says about itself: the installation it belongs to, its
// client and revision, and the format version that decides how older files
// are read.
struct JLProjectMetadata
{
    QVersionNumber version;
    QString systemName;
    QString systemLocation;
    QString clientName;
    QString contactNumber;
    QString contactEmail;
    QString contactAddress;
    QString revision;
    QString notes;
};
