#include "JLGridReader.h"

#include "JLApplicationContext.h"
#include "JLCellGrid.h"
#include "JLProjectReader.h"
#include "JLReaderLimits.h"

#include "JLXmlDocument.h"
#include <QCoreApplication>
#include <QStringDecoder>

#include <array>

namespace {

constexpr int kFallbackGridFontSize = 12;
constexpr double kMaxCellFontSize = JLReaderLimits::kMaxFontPointSize;

bool isTrue(const QString &value)
{
    return value == QLatin1String("true");
}

// Attribute values name colours as "#rrggbb", "#aarrggbb", "#rgb" or an SVG
// keyword; anything else is an invalid colour.
QColor namedColor(const QString &value)
{
    return QColor(value);
}

// The style a file's name gives, or BracketNone for a name it does not know.
JLGridCell::BracketLineStyle bracketStyleOf(const QString &lowerName)
{
    static const std::array<const char *, 10> names = {
        "bracketlinestraight",       "bracketlineupdown",         "bracketlineup",           "bracketlinedown",
        "bracketlineupstraight",     "bracketlinestraightup",     "bracketlinedownstraight", "bracketlinestraightdown",
        "bracketlineupdownstraight", "bracketlinestraightupdown",
    };
    for (size_t i = 0; i < names.size(); ++i) {
        if (lowerName == QLatin1String(names[i]))
            return JLGridCell::BracketLineStyle(int(i) + JLGridCell::BracketStraight);
    }
    return JLGridCell::BracketNone;
}

// The bytes 0x80 to 0x9F of Windows-1252; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

int windows1252Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (size_t i = 0; i < kWindows1252High.size(); ++i) {
        if (kWindows1252High[i] == c && c != 0)
            return int(0x80 + i);
    }
    // Undefined bytes of the code page travel as the same control code.
    if (c >= 0x80 && c <= 0x9F && kWindows1252High[c - 0x80] == 0)
        return c;
    return -1;
}

// The document without the white space around it, as QString::trimmed()
// leaves it: XML allows none before a declaration, and a grid document that
// starts with a line break still reads.
QByteArray trimmed(const QByteArray &utf8)
{
    const QByteArray ascii = utf8.trimmed();
    // Unicode's other spaces are rare enough to take the long way.
    if (!ascii.isEmpty() && (uchar(ascii.front()) >= 0x80 || uchar(ascii.back()) >= 0x80))
        return QString::fromUtf8(ascii).trimmed().toUtf8();
    return ascii;
}

} // namespace

QString JLGridReader::repairDoubleEncodedText(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    bool anyHigh = false;
    for (QChar c : text) {
        const int b = windows1252Byte(c.unicode());
        if (b < 0)
            return text; // not a double encoding: a character the code page lacks
        anyHigh = anyHigh || b >= 0x80;
        bytes.append(char(b));
    }
    if (!anyHigh)
        return text;
    // Stateless, so that a sequence cut off at the end counts as an error
    // rather than waiting for bytes that never come.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString repaired = utf8.decode(bytes);
    return utf8.hasError() ? text : repaired;
}

void JLGridReader::readDocument(JLCellGrid &grid, const QByteArray &utf8)
{
    // Refused before its tree is built: a document far larger than its grid
    // would only repeat itself, at a cost that grows with its size.
    const qint64 positions = (qint64(qMax(grid.rows, 0)) + 1) * (qint64(qMax(grid.cols, 0)) + 1);
    const qint64 maxElements =
        qMin(JLReaderLimits::kMaxGridElementsPerPosition * positions, JLReaderLimits::kMaxGridDocumentElements);
    JLXmlDocument document;
    if (!m_project.parseNested(trimmed(utf8), document, maxElements))
        return;
    m_gridDefault = JLGridCell();
    m_steps = 0;
    const JLXmlElement gridElement = document.firstChildElement(QStringLiteral("grid"));
    for (JLXmlElement child = gridElement.firstChildElement(); !child.isNull() && !m_project.isRefused();
         child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        if (name == QLatin1String("style")) {
            readStyle(child);
        } else if (name == QLatin1String("v-borders")) {
            readVerticalBorders(grid, child);
        } else if (name == QLatin1String("h-borders")) {
            readHorizontalBorders(grid, child);
        } else if (name == QLatin1String("cells")) {
            for (JLXmlElement cell = child.firstChildElement(QStringLiteral("cell"));
                 !cell.isNull() && !m_project.isRefused(); cell = cell.nextSiblingElement(QStringLiteral("cell")))
                readCell(grid, cell);
        }
    }
    if (!m_project.isRefused())
        processSpans(grid, gridElement);
}

bool JLGridReader::spend(qint64 steps, const JLXmlNode &at)
{
    m_steps += qMax<qint64>(steps, 0);
    if (m_steps > JLReaderLimits::kMaxGridStepsPerDocument)
        m_project.refuse(
            at,
            QCoreApplication::translate("JLGridReader", "A label grid merges or outlines cells more than %1 times.")
                .arg(JLReaderLimits::kMaxGridStepsPerDocument));
    return m_project.spendGridSteps(steps, at);
}

void JLGridReader::readStyle(const JLXmlElement &style)
{
    if (style.hasAttribute(QStringLiteral("font"))) {
        int size = style.attribute(QStringLiteral("font-size")).toInt();
        // The same bound as a cell's own size.
        if (size <= 0 || size > kMaxCellFontSize)
            size = kFallbackGridFontSize;
        QFont font(style.attribute(QStringLiteral("font")));
        font.setPointSize(size);
        m_gridDefault.font = font;
    } else {
        m_gridDefault.font = m_project.context()->defaultLabelFont();
    }
    m_gridDefault.textColor = style.hasAttribute(QStringLiteral("color"))
        ? namedColor(style.attribute(QStringLiteral("color")))
        : QColor(Qt::black);
}

void JLGridReader::readCell(JLCellGrid &grid, const JLXmlElement &cellElement)
{
    const int row = cellElement.attribute(QStringLiteral("row"), QStringLiteral("0")).toInt();
    const int col = cellElement.attribute(QStringLiteral("col"), QStringLiteral("0")).toInt();
    JLGridCell *cell = grid.cellAt(row, col);
    if (!cell)
        return;

    cell->font = m_gridDefault.font;
    cell->textColor = m_gridDefault.textColor;
    cell->backgroundColor = m_gridDefault.backgroundColor;

    cell->rowSpan = cellElement.attribute(QStringLiteral("rowspan"), QStringLiteral("1")).toInt();
    cell->colSpan = cellElement.attribute(QStringLiteral("colspan"), QStringLiteral("1")).toInt();
    // Only positions inside the grid can be covered, so a span of a billion
    // cells costs no more than one across the whole grid.
    const qint64 lastRow = qMin<qint64>(qint64(row) + cell->rowSpan, grid.rows);
    const qint64 lastCol = qMin<qint64>(qint64(col) + cell->colSpan, grid.cols);
    if (!spend(qMax<qint64>(lastRow - row, 0) * qMax<qint64>(lastCol - col, 0), cellElement))
        return;
    for (qint64 r = row; r < lastRow; ++r) {
        for (qint64 c = col; c < lastCol; ++c) {
            if (r == row && c == col)
                continue;
            grid.hide(int(r), int(c));
        }
    }

    QString bodyType = cellElement.hasAttribute(QStringLiteral("body-type"))
        ? cellElement.attribute(QStringLiteral("body-type"))
        : cellElement.attribute(QStringLiteral("format"));
    if (bodyType.isEmpty() || bodyType == QLatin1String("CellBody"))
        bodyType = QStringLiteral("text");
    cell->bodyType = bodyType;
    cell->pictureSize = QSize();

    if (cell->bodyType.isText()) {
        QString text = cellElement.text();
        if (m_project.isOlderThanGridFormat())
            text = repairDoubleEncodedText(text);
        cell->body = text;
    } else if (cell->bodyType.isPicture()) {
        // Either a data URL ("data:image/png;base64,...") or bare Base64.
        const QString data = cellElement.text().section(QLatin1Char(','), -1);
        const QSizeF room = m_room.cellSizeMm(col, cell->rowSpan, cell->colSpan);
        cell->body = m_project.decodePicture(data.toLatin1(), room, &cell->pictureSize);
    }

    for (JLXmlElement style = cellElement.firstChildElement(QStringLiteral("style")); !style.isNull();
         style = style.nextSiblingElement(QStringLiteral("style")))
        applyCellStyle(*cell, style);
    cell->font = m_project.sharedFont(cell->font);
}

void JLGridReader::applyCellStyle(JLGridCell &cell, const JLXmlElement &style) const
{
    auto has = [&style](const char *name) { return style.hasAttribute(QLatin1String(name)); };
    auto value = [&style](const char *name) { return style.attribute(QLatin1String(name)); };

    if (has("autoFitText"))
        cell.autoFitText = isTrue(value("autoFitText"));
    if (has("text-wrap"))
        cell.wordWrap = value("text-wrap") == QLatin1String("word-break");
    if (has("color"))
        cell.textColor = namedColor(value("color"));
    if (has("bgcolor"))
        cell.backgroundColor = namedColor(value("bgcolor"));
    if (has("font"))
        cell.font.setFamily(value("font"));
    if (has("font-size")) {
        bool ok = false;
        const double size = value("font-size").toDouble(&ok);
        // Sizes beyond any label (35 cm letters) are as unreadable as ones
        // that are not numbers; they would also overflow whole-point rounding.
        if (ok && size > 0 && size <= kMaxCellFontSize)
            cell.font.setPointSizeF(size);
    }
    if (has("bold"))
        cell.font.setWeight(isTrue(value("bold")) ? QFont::Bold : QFont::Normal);
    else
        cell.font.setWeight(cell.font.weight() > QFont::Medium ? QFont::Bold : QFont::Normal);
    if (has("italic"))
        cell.font.setItalic(isTrue(value("italic")));
    if (has("underline"))
        cell.font.setUnderline(isTrue(value("underline")));
    if (has("strikethrough"))
        cell.font.setStrikeOut(isTrue(value("strikethrough")));
    cell.bracketLine = has("bracketLine") && isTrue(value("bracketLine"));

    // A family that is not installed is replaced by the toolkit's substitute,
    // at a whole point size. Families that the system serves with a
    // metric-compatible font are in the list, so their sizes hold.
    const QString family = cell.font.family();
    if (!m_project.context()->fontFamilies().contains(family)) {
        QFont substitute(QFont::substitute(family));
        substitute.setPointSize(qRound(cell.font.pointSizeF()));
        substitute.setWeight(cell.font.weight());
        substitute.setItalic(cell.font.italic());
        substitute.setUnderline(cell.font.underline());
        substitute.setStrikeOut(cell.font.strikeOut());
        cell.font = substitute;
    }

    if (has("bracketLineStyle")) {
        const JLGridCell::BracketLineStyle style = bracketStyleOf(value("bracketLineStyle").toLower());
        if (style != JLGridCell::BracketNone)
            cell.bracketLineStyle = style;
    } else {
        cell.bracketLineStyle = cell.bracketLine ? JLGridCell::BracketStraight : JLGridCell::BracketNone;
    }
}

void JLGridReader::processSpans(JLCellGrid &grid, const JLXmlNode &at)
{
    for (const auto &[r, row] : grid.cells) {
        for (const auto &[c, cell] : row) {
            if (!cell->visible || (cell->rowSpan <= 1 && cell->colSpan <= 1))
                continue;
            // Line numbers run to rows and cols, the outer edges; nothing
            // beyond them is ever drawn.
            const qint64 lastRow = qMin<qint64>(qint64(r) + cell->rowSpan, qint64(grid.rows) + 1);
            const qint64 lastCol = qMin<qint64>(qint64(c) + cell->colSpan, qint64(grid.cols) + 1);
            if (!spend((lastRow - r) * (lastCol - c), at))
                return;
            for (qint64 j = r; j < lastRow; ++j) {
                for (qint64 n = c; n < lastCol; ++n) {
                    if (j != r)
                        grid.hBorders[int(j)][int(n)].visible = false;
                    if (n != c)
                        grid.vBorders[int(j)][int(n)].visible = false;
                }
            }
        }
    }
}

namespace {

JLGridBorder borderFrom(const JLXmlElement &element, bool hideGrey)
{
    JLGridBorder border;
    border.visible = true;
    border.color = element.hasAttribute(QStringLiteral("color"))
        ? namedColor(element.attribute(QStringLiteral("color")))
        : QColor(Qt::black);
    // Older files drew the grid's own grey lines as borders; they were never
    // meant to print.
    if (hideGrey && border.color == QColor(192, 192, 192))
        border.visible = false;
    const QString style = element.attribute(QStringLiteral("style"));
    if (style == QLatin1String("Dotted")) {
        border.penStyle = Qt::DotLine;
    } else if (style == QLatin1String("Dashed")) {
        border.penStyle = Qt::DashLine;
    } else if (style == QLatin1String("BoldSolid")) {
        border.penStyle = Qt::SolidLine;
        border.width = 2.0;
    }
    return border;
}

} // namespace

void JLGridReader::readHorizontalBorders(JLCellGrid &grid, const JLXmlElement &element)
{
    const bool hideGrey = m_project.isNotAboveGridFormat();
    for (JLXmlElement border = element.firstChildElement(QStringLiteral("h-border")); !border.isNull();
         border = border.nextSiblingElement(QStringLiteral("h-border"))) {
        const int row = border.attribute(QStringLiteral("row")).toInt();
        const int col = border.attribute(QStringLiteral("col")).toInt();
        const int cols = border.attribute(QStringLiteral("cols")).toInt();
        const bool bottom = border.attribute(QStringLiteral("pos")) == QLatin1String("bottom");
        const qint64 line = (bottom && row != grid.rows) ? qint64(row) + 1 : row;
        // Segments are kept only where the grid has them: a file that claims
        // a billion columns costs no more than one that names them all.
        if (line < 0 || line > qint64(grid.rows) + 1)
            continue;
        const JLGridBorder segment = borderFrom(border, hideGrey);
        const qint64 first = qMax<qint64>(col, 0);
        const qint64 last = qMin<qint64>(qint64(col) + cols, grid.cols);
        if (!spend(last - first, border))
            return;
        for (qint64 j = first; j < last; ++j)
            grid.hBorders[int(line)][int(j)] = segment;
    }
}

void JLGridReader::readVerticalBorders(JLCellGrid &grid, const JLXmlElement &element)
{
    const bool hideGrey = m_project.isNotAboveGridFormat();
    for (JLXmlElement border = element.firstChildElement(QStringLiteral("v-border")); !border.isNull();
         border = border.nextSiblingElement(QStringLiteral("v-border"))) {
        const int row = border.attribute(QStringLiteral("row")).toInt();
        const int col = border.attribute(QStringLiteral("col")).toInt();
        const int rows = border.attribute(QStringLiteral("rows")).toInt();
        const bool right = border.attribute(QStringLiteral("pos")) == QLatin1String("right");
        // A right border is stored on its own column's line; only one on the
        // last line also reaches the line after it.
        const bool alsoNextLine = right && col == grid.cols;
        if (col < 0 || col > grid.cols + 1)
            continue;
        const JLGridBorder segment = borderFrom(border, hideGrey);
        const qint64 first = qMax<qint64>(row, 0);
        const qint64 last = qMin<qint64>(qint64(row) + rows, grid.rows);
        if (!spend(last - first, border))
            return;
        for (qint64 j = first; j < last; ++j) {
            grid.vBorders[int(j)][col] = segment;
            if (alsoNextLine)
                grid.vBorders[int(j)][col + 1] = segment;
        }
    }
}
