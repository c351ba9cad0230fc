#include "JLSceneComposer.h"

#include "JLGraphicsItemPatchbay.h"
#include "JLJackloomProject.h"
#include "JLPatchbay.h"
#include "JLPatchbayProperties.h"
#include "JLUnits.h"

#include <QGraphicsScene>

#include <algorithm>

qint64 JLSceneComposer::stripCount(const QList<JLPatchbay *> &patchbays)
{
    qint64 strips = 0;
    for (const JLPatchbay *patchbay : patchbays)
        strips += std::max(0, patchbay->properties()->rowsCount);
    return strips;
}

QList<JLGraphicsItemPatchbay *> JLSceneComposer::compose(QGraphicsScene *scene, const JLApplicationContext *context,
                                                         const JLJackloomProject &project,
                                                         const QList<JLPatchbay *> &patchbays,
                                                         const JLDrawOptions &options, double dotsPerInch)
{
    QList<JLGraphicsItemPatchbay *> items;
    double y = kTopPixels;
    const double gap = JLUnits::pixelsPerMm(dotsPerInch) * kGapMm;
    for (JLPatchbay *patchbay : patchbays) {
        auto *item = new JLGraphicsItemPatchbay(context, patchbay, options, dotsPerInch, project.rowsBefore(patchbay));
        item->setPos(0, y);
        scene->addItem(item);
        items.append(item);
        y += item->boundingRect().height() + gap;
    }
    // With nothing to draw the scene must be empty, not keep the rectangle
    // of an earlier drawing (a stale scroll range, a blank export of the old
    // size). A null rectangle would hand the size back to the scene, which
    // then never shrinks, so the empty one has a height and no width.
    scene->setSceneRect(items.isEmpty() ? QRectF(0, 0, 0, 1)
                                        : scene->itemsBoundingRect().adjusted(-kMarginPixels, -kMarginPixels,
                                                                              kMarginPixels, kMarginPixels));
    return items;
}
