#include "JLGridCell.h"

JLGridCell::JLGridCell()
    : font(defaultFont())
{
}

const JLGridCell &JLGridCell::fresh()
{
    static const JLGridCell cell;
    return cell;
}

const JLGridCell &JLGridCell::freshHidden()
{
    static const JLGridCell cell = [] {
        JLGridCell hidden;
        hidden.visible = false;
        return hidden;
    }();
    return cell;
}

QFont JLGridCell::defaultFont()
{
    // Built once and shared: a grid holds thousands of cells, and copies of
    // one font share their data.
    static const QFont font = [] {
        QFont f(QStringLiteral("Calibri"));
        f.setPointSizeF(8);
        return f;
    }();
    return font;
}
