#pragma once

#include "JLDrawOptions.h"

#include <QList>

class JLApplicationContext;
class JLGraphicsItemPatchbay;
class JLJackloomProject;
class JLPatchbay;
class QGraphicsScene;

// Lays out the drawings of a project's patchbays in a scene the way the main
// window shows them: one item per patchbay, 2 pixels from the top, stacked
// 10 mm apart, the scene rectangle 10 pixels larger than the items on every
// side. The window, its exports and the command line share it.
class JLSceneComposer
{
public:
    static constexpr double kTopPixels = 2.0;
    static constexpr double kGapMm = 10.0;
    static constexpr double kMarginPixels = 10.0;
    // The most label strips one exported drawing may hold. A wall of 400
    // patchbays has some 1 600; a file can ask for a million, whose drawing
    // would take minutes and gigabytes to export.
    static constexpr qint64 kMaxExportStrips = 20'000;

    // The label strips the patchbays draw.
    static qint64 stripCount(const QList<JLPatchbay *> &patchbays);

    // Adds the items to the scene (which owns them) and sets its rectangle.
    static QList<JLGraphicsItemPatchbay *> compose(QGraphicsScene *scene, const JLApplicationContext *context,
                                                   const JLJackloomProject &project,
                                                   const QList<JLPatchbay *> &patchbays, const JLDrawOptions &options,
                                                   double dotsPerInch);
};
