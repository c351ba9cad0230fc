#pragma once

#include <QByteArray>

// Writes the plain XML of a large, realistic project for the benchmarks:
// divided 2 × 48 bantam bays with two text lines per row, every label cell
// filled and styled, borders, all four notes areas and cell metadata.
class JLLargeProjectGenerator
{
public:
    // With autoFitAll every label cell fits its text automatically, the
    // costliest way to draw a label.
    static QByteArray generate(int patchbays, bool autoFitAll = false);
};
