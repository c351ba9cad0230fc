/*
 * Serialises a project's model to JSON by walking it from the top down. toJson and write both call
 * writeProject, which writes the metadata and then one writePatchbay per patchbay. writePatchbay
 * writes the properties, columns and sockets, then the five grids through writeGrid, which calls
 * writeCell and writeBorders. Each helper writes exactly one value (an object, array or null)
 * after the key its caller has written, and JLJsonWriter tracks the nesting, so every begin needs
 * its matching end. Absent parts become JSON null rather than being left out, so each key written
 * here is present in every output.
 */
#include "JLProjectJson.h"

#include "JLCellGrid.h"
#include "JLJackloomProject.h"
#include "JLJsonWriter.h"
#include "JLPatchbay.h"
#include "JLPatchbayProperties.h"

#include <QImage>

namespace {

void writeColor(JLJsonWriter &json, const QColor &color)
{
    if (!color.isValid()) {
        json.null();
        return;
    }
    // An invalid colour gives null instead. Otherwise the colour comes out as #AARRGGBB in upper
    // case, so opaque red gives "#FFFF0000".
    json.value(color.name(QColor::HexArgb).toUpper());
}

void writeFont(JLJsonWriter &json, const QFont &font)
{
    json.beginObject();
    json.key(QStringLiteral("family"));
    json.value(font.family());
    json.key(QStringLiteral("pointSize"));
    // QFont gives -1 here when the font's size was set in pixels rather than points.
    json.value(font.pointSizeF());
    json.key(QStringLiteral("weight"));
    json.value(int(font.weight()));
    json.key(QStringLiteral("italic"));
    json.value(font.italic());
    json.key(QStringLiteral("underline"));
    json.value(font.underline());
    json.key(QStringLiteral("strikeOut"));
    json.value(font.strikeOut());
    json.endObject();
}

void writeSize(JLJsonWriter &json, const QSize &size)
{
    json.beginObject();
    json.key(QStringLiteral("width"));
    json.value(size.width());
    json.key(QStringLiteral("height"));
    json.value(size.height());
    json.endObject();
}

void writeCell(JLJsonWriter &json, const JLGridCell *cell)
{
    // A position without a cell still takes a slot, so each row array keeps cols entries.
    if (!cell) {
        json.null();
        return;
    }
    json.beginObject();
    json.key(QStringLiteral("rowSpan"));
    json.value(cell->rowSpan);
    json.key(QStringLiteral("colSpan"));
    json.value(cell->colSpan);
    json.key(QStringLiteral("visible"));
    json.value(cell->visible);
    json.key(QStringLiteral("textColor"));
    writeColor(json, cell->textColor);
    json.key(QStringLiteral("backgroundColor"));
    writeColor(json, cell->backgroundColor);
    json.key(QStringLiteral("bodyType"));
    json.value(cell->bodyType.name());
    json.key(QStringLiteral("body"));
    // A picture is given at its natural size, whatever size it was decoded
    // to; a cell made without one gives its image's size.
    if (cell->body.typeId() == QMetaType::QImage)
        writeSize(json, cell->pictureSize.isValid() ? cell->pictureSize : cell->body.value<QImage>().size());
    else if (cell->body.typeId() == QMetaType::QString)
        json.value(cell->body.toString());
    else
        json.null();
    json.key(QStringLiteral("font"));
    writeFont(json, cell->font);
    json.key(QStringLiteral("alignment"));
    // The alignment flags are written as their combined integer: AlignLeft (0x1) with AlignVCenter
    // (0x80) gives 129.
    json.value(int(cell->alignment));
    json.key(QStringLiteral("wordWrap"));
    json.value(cell->wordWrap);
    json.key(QStringLiteral("bracketLine"));
    json.value(cell->bracketLine);
    json.key(QStringLiteral("bracketLineStyle"));
    json.value(int(cell->bracketLineStyle));
    json.key(QStringLiteral("textOrientation"));
    json.value(int(cell->textOrientation));
    json.key(QStringLiteral("autoFitText"));
    json.value(cell->autoFitText);
    json.endObject();
}

void writeBorders(JLJsonWriter &json, const QMap<int, JLCellGrid::BorderLine> &borders)
{
    json.beginObject();
    // QMap iterates in ascending key order, so the border objects come out in the same order for
    // the same model.
    for (auto outer = borders.cbegin(); outer != borders.cend(); ++outer) {
        json.key(outer.key());
        json.beginObject();
        for (auto inner = outer->cbegin(); inner != outer->cend(); ++inner) {
            json.key(inner.key());
            json.beginObject();
            json.key(QStringLiteral("visible"));
            json.value(inner->visible);
            json.key(QStringLiteral("width"));
            json.value(inner->width);
            json.key(QStringLiteral("color"));
            writeColor(json, inner->color);
            json.key(QStringLiteral("penStyle"));
            json.value(inner->penStyle);
            json.endObject();
        }
        json.endObject();
    }
    json.endObject();
}

void writeGrid(JLJsonWriter &json, const JLCellGrid *grid)
{
    if (!grid) {
        json.null();
        return;
    }
    json.beginObject();
    json.key(QStringLiteral("rows"));
    json.value(grid->rows);
    json.key(QStringLiteral("cols"));
    json.value(grid->cols);
    json.key(QStringLiteral("cells"));
    json.beginArray();
    // rows and cols are written as stored, but cells stays an empty array when either is 0 or
    // less: a 0×5 grid gives "cols": 5 with "cells": [].
    if (grid->rows > 0 && grid->cols > 0) {
        for (int r = 0; r < grid->rows; ++r) {
            json.beginArray();
            for (int c = 0; c < grid->cols; ++c)
                writeCell(json, grid->cell(r, c));
            json.endArray();
        }
    }
    json.endArray();
    json.key(QStringLiteral("hBorders"));
    writeBorders(json, grid->hBorders);
    json.key(QStringLiteral("vBorders"));
    writeBorders(json, grid->vBorders);
    json.endObject();
}

void writeText(JLJsonWriter &json, const char *name, const QString &text)
{
    // Names are Latin-1 literals from the callers below.
    json.key(QLatin1String(name));
    json.value(text);
}

void writeNumber(JLJsonWriter &json, const char *name, double number)
{
    json.key(QLatin1String(name));
    json.value(number);
}

void writeInt(JLJsonWriter &json, const char *name, int number)
{
    json.key(QLatin1String(name));
    json.value(number);
}

void writePatchbay(JLJsonWriter &json, const JLJackloomProject &project, const JLPatchbay &patchbay)
{
    const JLPatchbayProperties &p = *patchbay.properties();
    json.beginObject();
    writeInt(json, "orderNumber", p.orderNumber);
    writeText(json, "name", p.name);
    writeText(json, "make", p.make);
    writeText(json, "model", p.model);
    writeText(json, "rackName", p.rackName);
    writeText(json, "type", p.type);
    writeInt(json, "rowsCount", p.rowsCount);
    writeInt(json, "holesPerRow", p.holesPerRow);
    writeInt(json, "rowSplitInto", p.rowSplitInto);
    json.key(QStringLiteral("divided"));
    json.value(p.divided);
    json.key(QStringLiteral("isCustom"));
    json.value(p.isCustom);
    writeInt(json, "layout", p.layout);

    json.key(QStringLiteral("cellDetails"));
    json.beginArray();
    // One object per column, in stored order.
    for (const JLCellDetails &column : p.cellDetails) {
        json.beginObject();
        writeInt(json, "kind", column.kind);
        // widthMm is cast to double so the writer's double overload is chosen.
        writeNumber(json, "widthMm", double(column.widthMm));
        json.endObject();
    }
    json.endArray();

    json.key(QStringLiteral("socketDetails"));
    // Missing socket details give null, which differs from an empty object for details with no
    // rows.
    if (!p.socketDetails) {
        json.null();
    } else {
        json.beginObject();
        for (auto row = p.socketDetails->cbegin(); row != p.socketDetails->cend(); ++row) {
            json.key(row.key());
            json.beginArray();
            for (const JLSocketDetails &socket : *row) {
                json.beginObject();
                writeInt(json, "socketType", socket.socketType);
                writeText(json, "label", socket.label);
                json.endObject();
            }
            json.endArray();
        }
        json.endObject();
    }

    json.key(QStringLiteral("labelGrid"));
    writeGrid(json, p.labelGrid.get());
    json.key(QStringLiteral("topNotes"));
    writeGrid(json, p.topNotes.get());
    json.key(QStringLiteral("bottomNotes"));
    writeGrid(json, p.bottomNotes.get());
    json.key(QStringLiteral("leftNotes"));
    writeGrid(json, p.leftNotes.get());
    json.key(QStringLiteral("rightNotes"));
    writeGrid(json, p.rightNotes.get());

    writeNumber(json, "mmLabelStripPadLeft", p.mmLabelStripPadLeft);
    writeNumber(json, "mmLabelStripPadRight", p.mmLabelStripPadRight);
    writeNumber(json, "mmLabelStripPadTop", p.mmLabelStripPadTop);
    writeNumber(json, "mmLabelStripPadBottom", p.mmLabelStripPadBottom);
    writeNumber(json, "mmLabelHoleWidth", p.mmLabelHoleWidth);
    writeNumber(json, "mmLabelHoleHeight", p.mmLabelHoleHeight);
    writeNumber(json, "mmFromLabelStripToHole", p.mmFromLabelStripToHole);
    writeNumber(json, "mmHoleDiameter", p.mmHoleDiameter);
    writeNumber(json, "mmDividerGap", p.mmDividerGap);
    writeNumber(json, "mmPadBetweenRows", p.mmPadBetweenRows);
    writeNumber(json, "mmSocketsPairDistance", p.mmSocketsPairDistance);
    writeText(json, "labelFontName", p.labelFontName);
    writeNumber(json, "labelFontSize", double(p.labelFontSize));
    writeNumber(json, "holeFontSize", double(p.holeFontSize));
    writeNumber(json, "socketsRotateDegree", double(p.socketsRotateDegree));
    writeText(json, "notes", p.notes);
    json.key(QStringLiteral("picture"));
    // An invalid picture size gives null; a valid one is written as its width and height only.
    if (!p.pictureSize.isValid())
        json.null();
    else
        writeSize(json, p.pictureSize);

    json.key(QStringLiteral("blackLionAudioLabels"));
    json.beginObject();
    // A two-level object keyed first by row and then by column, each value written as stored.
    for (auto row = p.blackLionAudioLabels.cbegin(); row != p.blackLionAudioLabels.cend(); ++row) {
        json.key(row.key());
        json.beginObject();
        for (auto col = row->cbegin(); col != row->cend(); ++col) {
            json.key(col.key());
            json.value(*col);
        }
        json.endObject();
    }
    json.endObject();

    // Taken from the project rather than the patchbay, since it depends on the patchbays placed
    // before this one.
    writeInt(json, "rowsBefore", project.rowsBefore(&patchbay));
    json.key(QStringLiteral("separatorRows"));
    json.beginArray();
    for (int row : patchbay.separatorRows())
        json.value(row);
    json.endArray();
    json.endObject();
}

void writeProject(JLJsonWriter &json, const JLJackloomProject &project)
{
    const JLProjectMetadata &m = project.metadata();
    json.beginObject();
    json.key(QStringLiteral("metadata"));
    json.beginObject();
    // A null version is written as an empty string, not as JSON null.
    writeText(json, "version", m.version.isNull() ? QString() : m.version.toString());
    writeText(json, "systemName", m.systemName);
    writeText(json, "systemLocation", m.systemLocation);
    writeText(json, "clientName", m.clientName);
    writeText(json, "contactNumber", m.contactNumber);
    writeText(json, "contactEmail", m.contactEmail);
    writeText(json, "contactAddress", m.contactAddress);
    writeText(json, "revision", m.revision);
    writeText(json, "notes", m.notes);
    json.endObject();
    json.key(QStringLiteral("patchbays"));
    json.beginArray();
    // Patchbays are written in the order the project lists them.
    for (const JLPatchbay *patchbay : project.patchbays())
        writePatchbay(json, project, *patchbay);
    json.endArray();
    json.endObject();
}

} // namespace

QByteArray JLProjectJson::toJson(const JLJackloomProject &project)
{
    // This writer has no device, so the whole text builds up in memory and data() returns all of
    // it.
    JLJsonWriter json;
    writeProject(json, project);
    return json.data();
}

bool JLProjectJson::write(const JLJackloomProject &project, QIODevice *device)
{
    JLJsonWriter json(device);
    writeProject(json, project);
    // writeProject returns nothing, so the result of finish is the only sign that a write to the
    // device failed.
    return json.finish();
}
