#include "JLPlainCellsItem.h"

#include "JLCellGrid.h"
#include "JLGraphicsItemPatchbay.h"
#include "JLLabelPainter.h"
#include "JLPatchbayProperties.h"

#include <QPainter>

namespace {

// The gap below the top notes in a drawing; only used to find where the
// label strips start when notes are shown.
constexpr double kNotesGapMm = 5.0;
constexpr double kGuideLengthMm = JLGraphicsItemPatchbay::kGuideLengthMm;

} // namespace

JLPlainCellsItem::JLPlainCellsItem(const JLGraphicsItemPatchbay *model)
    : m_model(model)
{
}

QRectF JLPlainCellsItem::boundingRect() const
{
    return m_model->boundingRect();
}

void JLPlainCellsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    paintCells(painter, *m_model);
}

void JLPlainCellsItem::paintCells(QPainter *painter, const JLGraphicsItemPatchbay &model)
{
    const JLPatchbayProperties &p = model.properties();
    const JLDrawOptions &options = model.options();
    const JLLabelPainter cells(model);
    // The strips start where the body does: counted back from the bottom of
    // the item, which saves measuring the title.
    const double bottomMm = model.boundingRect().bottom() / model.pixelsPerMm();
    const double bodyTop = bottomMm - (options.showSocketGuides ? kGuideLengthMm : 0.0) - model.bodyHeight()
        - (options.showNotes ? p.mmLabelHoleHeight + kNotesGapMm : 0.0);
    painter->save();
    for (int r = 0; r < p.rowsCount; ++r) {
        if (options.row != -1 && options.row != r)
            continue;
        const double y = bodyTop + (options.row == -1 ? model.rowOffset(r) : 0.0);
        for (int i = 0; i < p.rowSplitInto; ++i) {
            const int g = i + (p.rowSplitInto + 1) * r;
            double x = p.mmLabelStripPadLeft;
            for (int c = 0; c < p.cellDetails.size(); ++c) {
                if (const JLGridCell *cell = p.labelGrid->cell(g, c)) {
                    const QRectF rect = model.px(cells.cellRect(x, y, i, c, 1, 1));
                    painter->fillRect(rect, cell->backgroundColor);
                    painter->setFont(cell->font);
                    painter->setPen(cell->textColor);
                    painter->drawText(rect, Qt::AlignCenter, cell->body.toString());
                }
                x += double(p.cellDetails.at(c).widthMm);
            }
        }
    }
    painter->restore();
}
