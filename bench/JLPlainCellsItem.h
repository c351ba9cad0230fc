#pragma once

#include <QGraphicsItem>

class JLGraphicsItemPatchbay;

// The baseline drawing of the benchmarks: stands in for a patchbay drawing
// item with the same size and position and paints only its label cells, a
// filled rectangle and a centred text each, with plain QPainter calls: no
// fitting, borders, sockets, guides, notes or titles. Measuring the program
// next to it shows what the rest of the drawing costs. Reads the geometry of
// the item it stands in for, which must outlive it.
class JLPlainCellsItem : public QGraphicsItem
{
public:
    explicit JLPlainCellsItem(const JLGraphicsItemPatchbay *model);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

    // Paints the cells of the model's label strips with the model's top-left
    // corner at the painter's origin.
    static void paintCells(QPainter *painter, const JLGraphicsItemPatchbay &model);

private:
    const JLGraphicsItemPatchbay *m_model;
};
