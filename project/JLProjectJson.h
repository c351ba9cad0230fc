#pragma once

#include <QByteArray>

class JLJackloomProject;
class QIODevice;

// Writes a project's complete model as JSON: the interface through which
// scripts and tests look at what the program read from a file.
class JLProjectJson
{
public:
    static QByteArray toJson(const JLJackloomProject &project);
    // The same text written to device as the model is walked, never held
    // whole. False when a write to the device failed.
    static bool write(const JLJackloomProject &project, QIODevice *device);
};
