/*
 * Reads a patchbay's notes areas and per-cell metadata into the record's grids. Each grid's
 * embedded document goes to the project reader along with the room that grid has. readNotes reads
 * the four notes grids. For files before version 3.0 it then rebuilds the side grids from the
 * per-side pad elements. readMetadata looks cells up by row and column and sets only their text
 * orientation and bracket flag, each parsed from a nested document. A cell for which cellAt gives
 * null takes nothing.
 */
#include "JLNotesReader.h"

#include "JLApplicationContext.h"
#include "JLCellGrid.h"
#include "JLColors.h"
#include "JLGridRoom.h"
#include "JLPatchbayProperties.h"
#include "JLProjectReader.h"

#include "JLXmlDocument.h"
#include <QRegularExpression>

namespace {

// Files older than this keep side notes as one text per side instead of a side grid.
const QVersionNumber kSideGridVersion(3, 0);
// Point size used when the size part has no digits, or its digits give no positive int.
constexpr int kLegacyFallbackFontSize = 8;

// A side note as files before version 3.0 stored it: one text per side.
struct LegacySideNote
{
    QFont font;
    QColor textColor;
    bool wordWrap = false;
    QString text;
};

// "Tahoma, 9.75pt": the family, and the whole points of the size.
QFont legacyFont(const QString &text, const QFont &fallback)
{
    // Example: "Tahoma, 9.75pt" splits into "Tahoma" and " 9.75pt". The first digit run is 9, so
    // the result is Tahoma at 9 points. Text without exactly one comma returns the fallback font
    // unchanged.
    const QStringList pieces = text.split(QLatin1Char(','));
    if (pieces.size() != 2)
        return fallback;
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    const QRegularExpressionMatch match = digits.match(pieces.at(1));
    bool ok = false;
    int size = match.hasMatch() ? match.captured().toInt(&ok) : kLegacyFallbackFontSize;
    if (match.hasMatch() && (!ok || size <= 0))
        size = kLegacyFallbackFontSize;
    QFont font(pieces.at(0));
    font.setPointSize(size);
    return font;
}

void convertSideNote(const LegacySideNote &note, int rowsCount, JLCellGrid &grid)
{
    // Rebuilds the side grid as a single column. Each row's vertical border line is reset to
    // default borders at keys 0 and 1, and each horizontal line to one at key 0.
    for (int i = 0; i < rowsCount; ++i) {
        JLCellGrid::BorderLine &row = grid.vBorders[i];
        row.clear();
        row.insert(0, JLGridBorder());
        row.insert(1, JLGridBorder());
    }
    // Runs to rowsCount inclusive: there is one horizontal line more than rows, above the first
    // row and below the last.
    for (int n = 0; n <= rowsCount; ++n) {
        JLCellGrid::BorderLine &line = grid.hBorders[n];
        line.clear();
        line.insert(0, JLGridBorder());
    }
    grid.fill();
    // The literal "n/a" counts as no note, so the freshly filled grid stays blank.
    if (note.text.isEmpty() || note.text == QLatin1String("n/a"))
        return;
    // The whole old note goes into the first cell, with its font, colour and wrap setting.
    if (JLGridCell *cell = grid.cellAt(0, 0)) {
        cell->font = note.font;
        cell->textColor = note.textColor;
        cell->wordWrap = note.wordWrap;
        cell->body = note.text;
    }
}

} // namespace

void JLNotesReader::readNotes(const JLXmlElement &notes, JLPatchbayProperties &record)
{
    for (JLXmlElement child = notes.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        // Children with other tag names are skipped. A repeated tag is read again into the same
        // grid.
        JLCellGrid *grid = name == QLatin1String("notesTopRGF") ? record.topNotes.get()
            : name == QLatin1String("notesBottomRGF")           ? record.bottomNotes.get()
            : name == QLatin1String("notesLeftRGF")             ? record.leftNotes.get()
            : name == QLatin1String("notesRightRGF")            ? record.rightNotes.get()
                                                                : nullptr;
        if (!grid)
            continue;
        // A side grid's room is one column as wide as that side's label strip pad. The top and
        // bottom grids get the label lines room.
        const JLGridRoom room = grid == record.leftNotes.get()
            ? JLGridRoom::sideColumn(record, record.mmLabelStripPadLeft)
            : grid == record.rightNotes.get() ? JLGridRoom::sideColumn(record, record.mmLabelStripPadRight)
                                              : JLGridRoom::labelLines(record);
        m_project.readGridDocument(*grid, room, child.textUtf8());
    }
    // Runs after the loop, so for an older file the converted legacy notes replace whatever
    // notesLeftRGF or notesRightRGF put into the side grids.
    if (m_project.isOlderThan(kSideGridVersion))
        readLegacySideNotes(notes, record);
}

void JLNotesReader::readLegacySideNotes(const JLXmlElement &notes, JLPatchbayProperties &record)
{
    const QFont fallbackFont = m_project.context()->defaultLabelFont();
    LegacySideNote left;
    LegacySideNote right;
    // Later elements for the same side and key override earlier ones. A side with no pad elements
    // is still converted, which leaves it an empty grid.
    for (JLXmlElement child = notes.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        const QString text = child.text();
        if (!name.startsWith(QLatin1String("padLeft")) && !name.startsWith(QLatin1String("padRight")))
            continue;
        const bool isLeft = name.startsWith(QLatin1String("padLeft"));
        LegacySideNote &note = isLeft ? left : right;
        // Strips the prefix: "padLeft" has 7 characters and "padRight" has 8, so padLeftFont
        // yields the key Font. Unknown keys are ignored.
        const QString key = name.mid(isLeft ? 7 : 8);
        if (key == QLatin1String("Font"))
            note.font = legacyFont(text, fallbackFont);
        else if (key == QLatin1String("ForeColor"))
            note.textColor = colorFromArgbText(text);
        else if (key == QLatin1String("WordWrap"))
            note.wordWrap = text.toLower() == QLatin1String("true");
        else if (key == QLatin1String("Text"))
            note.text = text;
    }
    convertSideNote(left, record.rowsCount, *record.leftNotes);
    convertSideNote(right, record.rowsCount, *record.rightNotes);
}

void JLNotesReader::readMetadata(const JLXmlElement &metadata, JLPatchbayProperties &record)
{
    for (JLXmlElement child = metadata.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        JLCellGrid *grid = name == QLatin1String("TopNotes") ? record.topNotes.get()
            : name == QLatin1String("Patchbay")              ? record.labelGrid.get()
            : name == QLatin1String("BottomNotes")           ? record.bottomNotes.get()
            : name == QLatin1String("LeftNotes")             ? record.leftNotes.get()
            : name == QLatin1String("RightNotes")            ? record.rightNotes.get()
                                                             : nullptr;
        if (!grid)
            continue;
        for (JLXmlElement cell = child.firstChildElement(QStringLiteral("Cell")); !cell.isNull();
             cell = cell.nextSiblingElement(QStringLiteral("Cell")))
            readCellMetadata(*grid, cell);
    }
}

void JLNotesReader::readCellMetadata(JLCellGrid &grid, const JLXmlElement &cellElement)
{
    // A missing or non-numeric Row or Col reads as 0, so such metadata lands on the first row or
    // column.
    const int row = cellElement.attribute(QStringLiteral("Row"), QStringLiteral("0")).toInt();
    const int col = cellElement.attribute(QStringLiteral("Col"), QStringLiteral("0")).toInt();
    JLGridCell *cell = grid.cellAt(row, col);
    if (!cell)
        return;
    for (JLXmlElement item = cellElement.firstChildElement(); !item.isNull(); item = item.nextSiblingElement()) {
        const bool orientation = item.tagName() == QLatin1String("textOrientation");
        const bool bracket = item.tagName() == QLatin1String("textBracketLine");
        // Only these two item tags matter; any other child of a Cell is skipped.
        if (!orientation && !bracket)
            continue;
        JLXmlDocument document;
        // A nested document that does not parse is skipped, and the cell keeps its current values.
        if (!m_project.parseNested(item.textUtf8(), document))
            continue;
        const QString topName =
            orientation ? QStringLiteral("CellTextOrientation") : QStringLiteral("CellTextBracketLine");
        for (JLXmlElement top = document.firstChildElement(topName); !top.isNull();
             top = top.nextSiblingElement(topName)) {
            if (orientation) {
                // Only HorizontalLeftToRight changes the orientation; any other text keeps what
                // the cell had.
                if (top.text() == QLatin1String("HorizontalLeftToRight"))
                    cell->textOrientation = JLGridCell::HorizontalLeftToRight;
            } else {
                // Every matching top element is applied in turn, so the last one decides the
                // bracket flag.
                cell->bracketLine = top.text() == QLatin1String("true");
            }
        }
    }
}
