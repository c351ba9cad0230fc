/*
 * Builds one properties record for each Patchbay child and refuses the whole project when a limit
 * from JLReaderLimits is crossed. readAttributes reads the panel's identity and size, creates five
 * empty grids and bounds the size. readChildren then walks the children in document order.
 * Properties sets the geometry and the column and socket layout, and finally sizes and fills the
 * grids. Notes and Metadata go to JLNotesReader, and text nodes are the label grid's document.
 * Refusals are recorded by the project reader. readPatchbays and readChildren check isRefused, so
 * the first refusal stops the read and frees the records built so far.
 */
#include "JLPatchbayReader.h"

#include "JLApplicationContext.h"
#include "JLGridRoom.h"
#include "JLNotesReader.h"
#include "JLPatchbayProperties.h"
#include "JLProjectReader.h"
#include "JLReaderLimits.h"
#include "JLSocketCatalogue.h"

#include <QCoreApplication>

#include "JLXmlDocument.h"
#include <cmath>

#include <limits>
#include <memory>

namespace {

// Millimetres and point sizes are single-precision in the files; keeping
// them at that precision keeps drawings identical to the full edition's.
// A value beyond the bounds reads as 0, the default of every such field,
// like one that is no number at all.
float bounded(const QLocale &locale, const QString &text, double least, double most)
{
    // toFloat gives 0 for text that is no number. Example: with the size bounds, "-3" reads as 0,
    // and so does "inf", since it is not finite.
    const float value = locale.toFloat(text);
    return std::isfinite(value) && value >= least && value <= most ? value : 0.0f;
}

// A length that is a size: never negative.
float size(const QLocale &locale, const QString &text)
{
    // Used for pads, hole sizes, diameters and gaps.
    return bounded(locale, text, 0.0, JLReaderLimits::kMaxMillimetres);
}

// A length that is an offset and may point either way.
float offset(const QLocale &locale, const QString &text)
{
    // Used for the strip-to-hole distance and the socket pair distance, which may be negative.
    return bounded(locale, text, -JLReaderLimits::kMaxMillimetres, JLReaderLimits::kMaxMillimetres);
}

float pointSize(const QLocale &locale, const QString &text)
{
    return bounded(locale, text, 0.0, JLReaderLimits::kMaxFontPointSize);
}

} // namespace

QList<JLPatchbayProperties *> JLPatchbayReader::readPatchbays(const JLXmlElement &patchbays)
{
    QList<JLPatchbayProperties *> records;
    for (JLXmlNode node = patchbays.firstChild(); !node.isNull(); node = node.nextSibling()) {
        // Only nodes named Patchbay count; text, comments and other elements between them are
        // skipped.
        if (node.nodeName() != QLatin1String("Patchbay"))
            continue;
        // Checked before reading the next one: with a limit of N, the (N+1)th Patchbay refuses and
        // every record already read is deleted.
        if (records.size() >= JLReaderLimits::kMaxPatchbays) {
            m_project.refuse(node, tr("The project has more than %1 patchbays.").arg(JLReaderLimits::kMaxPatchbays));
            qDeleteAll(records);
            return {};
        }
        // Held by unique_ptr so a refusal frees the record being read; the earlier ones are raw
        // pointers freed by qDeleteAll.
        auto record = std::make_unique<JLPatchbayProperties>();
        const JLXmlElement element = node.toElement();
        // Children are read only when the panel's size passed its bounds.
        if (readAttributes(element, *record))
            readChildren(element, *record);
        if (m_project.isRefused()) {
            qDeleteAll(records);
            return {};
        }
        // The caller takes ownership of the raw records returned.
        records.append(record.release());
    }
    return records;
}

bool JLPatchbayReader::readAttributes(const JLXmlElement &patchbay, JLPatchbayProperties &record)
{
    for (JLXmlAttribute attribute = patchbay.firstAttribute(); !attribute.isNull();
         attribute = attribute.nextAttribute()) {
        const QString name = attribute.name();
        const QString value = attribute.value();
        // Unknown attributes are ignored, and a count that is no number reads as 0.
        if (name == QLatin1String("OrderNumber"))
            record.orderNumber = value.toInt();
        else if (name == QLatin1String("PatchName"))
            record.name = value;
        else if (name == QLatin1String("PatchMake"))
            record.make = value;
        else if (name == QLatin1String("PatchModel"))
            record.model = value;
        else if (name == QLatin1String("PatchRackName"))
            record.rackName = value;
        else if (name == QLatin1String("PatchType")) {
            record.type = value;
            // The type text is kept as written, and the kind is derived from it once here.
            record.kind = JLPatchbayProperties::kindOf(value);
        } else if (name == QLatin1String("RowsCount"))
            record.rowsCount = value.toInt();
        else if (name == QLatin1String("HolesPerRow"))
            record.holesPerRow = value.toInt();
        else if (name == QLatin1String("RowSplitInto"))
            record.rowSplitInto = value.toInt();
        else if (name == QLatin1String("Divided"))
            record.divided = value.toUpper() == QLatin1String("TRUE");
        else if (name == QLatin1String("IsCustom"))
            record.isCustom = value.toUpper() == QLatin1String("TRUE");
    }
    // The grids are created before the bounds checks, so every record carries all five grids even
    // when it is refused.
    record.labelGrid = std::make_unique<JLCellGrid>();
    record.topNotes = std::make_unique<JLCellGrid>();
    record.bottomNotes = std::make_unique<JLCellGrid>();
    record.leftNotes = std::make_unique<JLCellGrid>();
    record.rightNotes = std::make_unique<JLCellGrid>();

    // The panel's size decides how much everything else allocates, so it is
    // bounded before anything is built from it.
    if (record.rowsCount > JLReaderLimits::kMaxSocketRows) {
        m_project.refuse(patchbay,
                         tr("A patchbay has %1 socket rows; at most %2 are supported.")
                             .arg(record.rowsCount)
                             .arg(JLReaderLimits::kMaxSocketRows));
        return false;
    }
    if (record.holesPerRow > JLReaderLimits::kMaxSocketsPerRow) {
        m_project.refuse(patchbay,
                         tr("A patchbay has %1 sockets per row; at most %2 are supported.")
                             .arg(record.holesPerRow)
                             .arg(JLReaderLimits::kMaxSocketsPerRow));
        return false;
    }
    // Widened before qAbs, since the absolute value of the smallest int does not fit in an int.
    // Negative splits are bounded the same way.
    if (qAbs(qint64(record.rowSplitInto)) > JLReaderLimits::kMaxTextLinesPerRow) {
        m_project.refuse(patchbay,
                         tr("A patchbay has %1 text lines per socket row; at most %2 are supported.")
                             .arg(record.rowSplitInto)
                             .arg(JLReaderLimits::kMaxTextLinesPerRow));
        return false;
    }
    return true;
}

void JLPatchbayReader::readChildren(const JLXmlElement &patchbay, JLPatchbayProperties &record)
{
    // Children take effect in document order: grids only have their size once
    // "Properties" has been read, so grid text before it changes nothing.
    for (JLXmlNode node = patchbay.firstChild(); !node.isNull() && !m_project.isRefused(); node = node.nextSibling()) {
        if (node.isElement()) {
            const JLXmlElement element = node.toElement();
            const QString name = element.tagName();
            if (name == QLatin1String("Properties"))
                readProperties(element, record);
            else if (name == QLatin1String("Notes"))
                JLNotesReader(m_project).readNotes(element, record);
            else if (name == QLatin1String("Metadata"))
                JLNotesReader(m_project).readMetadata(element, record);
        } else if (node.isText()) { // CDATA sections are text nodes too
            // Each text or CDATA node is read into the label grid in turn, with the room taken
            // from the record as it stands at that point.
            m_project.readGridDocument(*record.labelGrid, JLGridRoom::labelLines(record), node.nodeValueUtf8());
        }
    }
}

void JLPatchbayReader::readProperties(const JLXmlElement &properties, JLPatchbayProperties &record)
{
    // Every number in Properties is read with the context's locale.
    const QLocale locale = m_project.context()->locale();
    for (JLXmlElement child = properties.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        const QString value = child.text();
        if (name == QLatin1String("mmLabelStripPadLeft"))
            record.mmLabelStripPadLeft = size(locale, value);
        else if (name == QLatin1String("mmLabelStripPadRight"))
            record.mmLabelStripPadRight = size(locale, value);
        else if (name == QLatin1String("mmLabelStripPadTop"))
            record.mmLabelStripPadTop = size(locale, value);
        else if (name == QLatin1String("mmLabelStripPadBottom"))
            record.mmLabelStripPadBottom = size(locale, value);
        else if (name == QLatin1String("mmLabelHoleWidth"))
            record.mmLabelHoleWidth = size(locale, value);
        else if (name == QLatin1String("mmLabelHoleHeight"))
            record.mmLabelHoleHeight = size(locale, value);
        else if (name == QLatin1String("mmFromLabelStripToHole"))
            record.mmFromLabelStripToHole = offset(locale, value);
        else if (name == QLatin1String("mmHoleDiameter"))
            record.mmHoleDiameter = size(locale, value);
        else if (name == QLatin1String("mmDividerGap"))
            record.mmDividerGap = size(locale, value);
        else if (name == QLatin1String("mmPadBetweenRows"))
            record.mmPadBetweenRows = size(locale, value);
        else if (name == QLatin1String("mmSocketsPairDistance"))
            record.mmSocketsPairDistance = offset(locale, value);
        else if (name == QLatin1String("labelFontName"))
            record.labelFontName = value;
        else if (name == QLatin1String("labelFontSize"))
            record.labelFontSize = pointSize(locale, value);
        else if (name == QLatin1String("holeFontSize"))
            record.holeFontSize = pointSize(locale, value);
        else if (name == QLatin1String("SocketsRotateDegree"))
            record.socketsRotateDegree =
                bounded(locale, value, -JLReaderLimits::kMaxRotationDegrees, JLReaderLimits::kMaxRotationDegrees);
        else if (name == QLatin1String("Layout"))
            record.layout = locale.toInt(value);
        else if (name == QLatin1String("Notes"))
            record.notes = value;
        else if (name == QLatin1String("Picture")) {
            // An empty Picture leaves pictureSize invalid.
            if (!value.isEmpty())
                record.pictureSize = JLProjectReader::pictureSize(value.toLatin1());
        } else if (name == QLatin1String("LayoutDetails"))
            readLayoutDetails(child, record);
        else if (name == QLatin1String("SocketsDetails"))
            readSocketsDetails(child, record);
        else if (name == QLatin1String("BlackLionAudioLabels"))
            readBlackLionAudioLabels(child, record);
    }
    // Defaults and sizes come after every child, so the order of elements inside Properties does
    // not matter. A second Properties element sizes the grids again.
    applyDefaultsAndSizeGrids(properties, record);
}

void JLPatchbayReader::applyDefaultsAndSizeGrids(const JLXmlElement &properties, JLPatchbayProperties &record)
{
    // Without LayoutDetails columns, each hole gets a column, plus a gap column when the panel is
    // divided. Example: 8 holes, divided, gives 9 columns; index 4 is the gap, mmDividerGap wide,
    // and the others are mmLabelHoleWidth wide.
    if (record.cellDetails.isEmpty()) {
        const int columns = record.holesPerRow + (record.divided ? 1 : 0);
        for (int i = 0; i < columns; ++i) {
            JLCellDetails column;
            if (record.divided && i == record.holesPerRow / 2) {
                column.kind = JLCellDetails::Gap;
                column.widthMm = float(record.mmDividerGap);
            } else {
                column.kind = JLCellDetails::Socket;
                column.widthMm = float(record.mmLabelHoleWidth);
            }
            record.cellDetails.append(column);
        }
    }
    if (!record.socketDetails || record.socketDetails->isEmpty()) {
        // The socket count is taken from the project's budget before anything is built. If the
        // reservation fails, the function returns before the grids are sized.
        if (!m_project.reserveSockets(qint64(qMax(record.rowsCount, 0)) * qMax(record.holesPerRow, 0), properties))
            return;
        record.socketDetails = defaultSocketDetails(record.rowsCount, record.holesPerRow);
    }

    const qint64 lineRows = record.labelGridRowCount();
    const qint64 columns = record.cellDetails.size();
    // The cells counted are the label grid (lines × columns), top and bottom (2 rows × columns
    // each), and left and right (lines × 1 each). Example: 8 lines and 9 columns give 72 + 36 + 16
    // = 124.
    const qint64 cells = qMax<qint64>(0, lineRows) * columns + 2 * 2 * columns + 2 * qMax<qint64>(0, lineRows);
    if (!m_project.reserveCells(cells, properties))
        return;

    // A panel without rows has a negative line count and no cells; kept in
    // the range of int however negative the file's counts are.
    const int rows =
        int(qBound(qint64(std::numeric_limits<int>::min()), lineRows, qint64(std::numeric_limits<int>::max())));
    const int cols = int(columns);
    record.labelGrid->rows = rows;
    record.labelGrid->cols = cols;
    record.topNotes->rows = 2;
    record.topNotes->cols = cols;
    record.bottomNotes->rows = 2;
    record.bottomNotes->cols = cols;
    record.leftNotes->rows = rows;
    record.leftNotes->cols = 1;
    record.rightNotes->rows = rows;
    record.rightNotes->cols = 1;
    // fill() runs only after every grid has both dimensions set.
    for (JLCellGrid *grid : record.grids())
        grid->fill();
}

void JLPatchbayReader::readLayoutDetails(const JLXmlElement &element, JLPatchbayProperties &record)
{
    // Cleared first, so a nested document that fails to parse leaves no columns and the default
    // columns are built instead.
    record.cellDetails.clear();
    JLXmlDocument document;
    // The element limit bounds how much the nested parse may build.
    if (!m_project.parseNested(element.textUtf8(), document, JLReaderLimits::kMaxLayoutDocumentElements))
        return;
    const QLocale locale = m_project.context()->locale();
    // The list element is the document's first node, whatever its name; a
    // document that opens with a declaration therefore lists no columns.
    const JLXmlNode list = document.firstChild();
    for (JLXmlElement cell = list.firstChildElement(QStringLiteral("CellDetails")); !cell.isNull();
         cell = cell.nextSiblingElement(QStringLiteral("CellDetails"))) {
        // The check comes before appending, so at most kMaxStripColumns columns are kept. On
        // refusal the list is emptied.
        if (record.cellDetails.size() >= JLReaderLimits::kMaxStripColumns) {
            m_project.refuse(element,
                             tr("A label strip has more than %1 columns.").arg(JLReaderLimits::kMaxStripColumns));
            record.cellDetails.clear();
            return;
        }
        JLCellDetails column;
        for (JLXmlAttribute attribute = cell.firstAttribute(); !attribute.isNull();
             attribute = attribute.nextAttribute()) {
            if (attribute.name() == QLatin1String("Type"))
                column.kind = attribute.value() == QLatin1String("Socket") ? JLCellDetails::Socket : JLCellDetails::Gap;
            else if (attribute.name() == QLatin1String("Width"))
                column.widthMm = size(locale, attribute.value());
        }
        record.cellDetails.append(column);
    }
}

void JLPatchbayReader::readSocketsDetails(const JLXmlElement &element, JLPatchbayProperties &record)
{
    // Rows that already exist are emptied but keep their numbers, so rows the new details do not
    // list stay empty.
    if (record.socketDetails) {
        for (JLSocketRow &row : *record.socketDetails)
            row.clear();
    }
    JLXmlDocument document;
    if (!m_project.parseNested(element.textUtf8(), document))
        return;
    for (JLXmlElement top = document.firstChildElement(QStringLiteral("SocketsDetails")); !top.isNull();
         top = top.nextSiblingElement(QStringLiteral("SocketsDetails"))) {
        for (JLXmlElement rowElement = top.firstChildElement(QStringLiteral("RowDetails")); !rowElement.isNull();
             rowElement = rowElement.nextSiblingElement(QStringLiteral("RowDetails"))) {
            // A missing or non-numeric num reads as 0. A repeated number replaces the earlier row.
            const int rowNumber = rowElement.attribute(QStringLiteral("num"), QStringLiteral("0")).toInt();
            JLSocketRow row;
            int index = 0;
            for (JLXmlElement socket = rowElement.firstChildElement(QStringLiteral("SocketDetails")); !socket.isNull();
                 socket = socket.nextSiblingElement(QStringLiteral("SocketDetails"))) {
                // Sockets are reserved one at a time from the project's budget. Reaching the
                // per-row limit and a failed reservation give the same message.
                if (index >= JLReaderLimits::kMaxSocketsPerRow || !m_project.reserveSockets(1, element)) {
                    m_project.refuse(
                        element, tr("A socket row lists more than %1 sockets.").arg(JLReaderLimits::kMaxSocketsPerRow));
                    return; // the first refusal is what the user is told
                }
                JLSocketDetails details;
                // A socket without SocketType is looked up as "Generic".
                details.socketType = JLSocketCatalogue::instance().codeOfId(
                    socket.attribute(QStringLiteral("SocketType"), QStringLiteral("Generic")));
                details.label = socket.attribute(QStringLiteral("SocketLabel"));
                // Sockets are keyed by their position in the row, counting from 0.
                row.insert(index++, details);
            }
            if (!record.socketDetails)
                record.socketDetails.emplace();
            record.socketDetails->insert(rowNumber, row);
            // Checked after inserting, so a replaced row number does not count twice.
            if (record.socketDetails->size() > JLReaderLimits::kMaxSocketRows) {
                m_project.refuse(element,
                                 tr("The socket details list more than %1 rows.").arg(JLReaderLimits::kMaxSocketRows));
                return;
            }
        }
    }
}

void JLPatchbayReader::readBlackLionAudioLabels(const JLXmlElement &element, JLPatchbayProperties &record)
{
    JLXmlDocument document;
    if (!m_project.parseNested(element.textUtf8(), document))
        return;
    for (JLXmlElement top = document.firstChildElement(QStringLiteral("BlackLionAudioLabels")); !top.isNull();
         top = top.nextSiblingElement(QStringLiteral("BlackLionAudioLabels"))) {
        for (JLXmlElement label = top.firstChildElement(QStringLiteral("BlackLionAudioLabel")); !label.isNull();
             label = label.nextSiblingElement(QStringLiteral("BlackLionAudioLabel"))) {
            const int row =
                label.hasAttribute(QStringLiteral("row")) ? label.attribute(QStringLiteral("row")).toInt() : -1;
            const int col =
                label.hasAttribute(QStringLiteral("col")) ? label.attribute(QStringLiteral("col")).toInt() : -1;
            // Labels with a missing or negative row or column are skipped.
            if (row < 0 || col < 0)
                continue;
            record.blackLionAudioLabels[row][col] = label.attribute(QStringLiteral("label"));
            // Counts every label stored through this reader, including overwrites of the same
            // cell.
            if (++m_labelsStored > JLReaderLimits::kMaxCellsPerPatchbay) {
                m_project.refuse(
                    element,
                    tr("A patchbay lists more than %1 hardware labels.").arg(JLReaderLimits::kMaxCellsPerPatchbay));
                return;
            }
        }
    }
}

// Builds rows × holesPerRow default sockets keyed from 0. A count of zero or less gives an empty
// map or empty rows. It is called only after the same count was reserved.
JLSocketRows JLPatchbayReader::defaultSocketDetails(int rows, int holesPerRow)
{
    JLSocketRows details;
    for (int r = 0; r < rows; ++r) {
        JLSocketRow &row = details[r];
        for (int s = 0; s < holesPerRow; ++s)
            row.insert(s, JLSocketDetails());
    }
    return details;
}
