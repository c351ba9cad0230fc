#include "JLSceneComposer.h"

#include "JLGraphicsItemPatchbay.h"
#include "JLJackloomProject.h"

#include <QGraphicsScene>

QList<JLGraphicsItemPatchbay *> JLSceneComposer::compose(QGraphicsScene *scene, const JLApplicationContext *context,
                                                         const JLJackloomProject &project,
                                                         const QList<JLPatchbay *> &patchbays,
                                                         const JLDrawOptions &options, double dotsPerInch)
{
    QList<JLGraphicsItemPatchbay *> items;
    double y = kTopPixels;
    const double gap = dotsPerInch / 25.4 * kGapMm;
    for (JLPatchbay *patchbay : patchbays) {
        auto *item = new JLGraphicsItemPatchbay(context, patchbay, options, dotsPerInch, project.rowsBefore(patchbay));
        item->setPos(0, y);
        scene->addItem(item);
        items.append(item);
        y += item->boundingRect().height() + gap;
    }
    if (!items.isEmpty())
        scene->setSceneRect(
            scene->itemsBoundingRect().adjusted(-kMarginPixels, -kMarginPixels, kMarginPixels, kMarginPixels));
    return items;
}
