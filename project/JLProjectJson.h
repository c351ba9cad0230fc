#pragma once

#include <QByteArray>

class JLJackloomProject;

// Writes a project's complete model as JSON: the interface through which
// scripts and tests look at what the program read from a file.
class JLProjectJson
{
public:
    static QByteArray toJson(const JLJackloomProject &project);
};
