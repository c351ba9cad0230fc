/*
 * Holds the parsed project document and the running counts that bound what a file may allocate.
 * The patchbay and grid readers are handed this reader, so the counts are shared across the whole
 * project. The constructor parses once and then finds the System and Patchbays elements; on a
 * parse failure both stay default and the out values carry the parser's error. Only the first
 * refusal is kept. After it, every budget call returns false, including calls with a zero or
 * negative count.
 */
#include "JLProjectReader.h"

#include "JLApplicationContext.h"
#include "JLGridReader.h"
#include "JLPatchbayReader.h"
#include "JLReaderLimits.h"
#include "JLVersionCompare.h"
#include "JLXmlParser.h"

#include <QCoreApplication>

JLProjectReader::JLProjectReader(const JLApplicationContext *context, QByteArray documentUtf8, QString *errorMessage,
                                 int *errorLine, int *errorColumn)
    : m_context(context)
    , m_documentBytes(documentUtf8.size())
{
    // m_documentBytes was taken from these bytes in the initializer list, before they are moved
    // into the parser here.
    const JLXmlParser::Result parsed = JLXmlParser::parse(std::move(documentUtf8), m_document);
    if (!parsed.ok) {
        if (errorMessage)
            *errorMessage = parsed.errorMessage;
        if (errorLine)
            *errorLine = parsed.errorLine;
        if (errorColumn)
            *errorColumn = parsed.errorColumn;
        return;
    }
    // The first "System" anywhere, normally the root; the first "Patchbays"
    // anywhere below it.
    m_systemElement = m_document.firstElementByTagName(QLatin1String("System"));
    m_patchbaysElement = m_systemElement.firstElementByTagName(QLatin1String("Patchbays"));
}

QList<JLPatchbayProperties *> JLProjectReader::readPatchbays(const JLXmlElement &patchbays)
{
    JLPatchbayReader reader(*this);
    return reader.readPatchbays(patchbays);
}

void JLProjectReader::readGridDocument(JLCellGrid &grid, const JLGridRoom &room, const QByteArray &utf8)
{
    JLGridReader reader(*this, room);
    reader.readDocument(grid, utf8);
}

bool JLProjectReader::isOlderThan(const QVersionNumber &version) const
{
    // A null version counts as older than anything, so a file without a version gets every
    // compatibility path.
    return m_projectVersion.isNull() || JLVersionCompare::isBelow(m_projectVersion, version);
}

bool JLProjectReader::isOlderThanGridFormat() const
{
    return isOlderThan(m_context->gridFormatVersion());
}

bool JLProjectReader::isNotAboveGridFormat() const
{
    // True for a null version or any version up to and including the grid format; only a strictly
    // newer version gives false.
    return m_projectVersion.isNull() || !JLVersionCompare::isAbove(m_projectVersion, m_context->gridFormatVersion());
}

bool JLProjectReader::parseNested(QByteArray utf8, JLXmlDocument &document, qint64 maxElements) const
{
    return JLXmlParser::parse(std::move(utf8), document, maxElements).ok;
}

QImage JLProjectReader::decodePicture(const QByteArray &base64, const QSizeF &roomMm, QSize *naturalSize)
{
    JLPictureDecoder::Result result = m_pictures.decode(base64, roomMm);
    if (naturalSize)
        *naturalSize = result.naturalSize;
    return result.image;
}

QFont JLProjectReader::sharedFont(const QFont &font)
{
    // Equal fonts can differ in which properties were set rather than
    // inherited, which decides what a painter's own font fills in; only a
    // font that matches in both is shared.
    for (auto it = m_fonts.constFind(font); it != m_fonts.cend() && it.key() == font; ++it) {
        // The multi-hash keeps one entry per resolve mask under equal fonts, and the loop walks
        // only the entries whose key equals font.
        if (it->resolveMask() == font.resolveMask())
            return *it;
    }
    // Added beside any equal fonts with other masks, so the next equal font with this mask is
    // served from here.
    m_fonts.insert(font, font);
    return font;
}

QSize JLProjectReader::pictureSize(const QByteArray &base64)
{
    return JLPictureDecoder::naturalSize(base64);
}

void JLProjectReader::refuse(const JLXmlNode &at, const QString &message)
{
    if (isRefused())
        return;
    m_refusal = message;
    m_refusalLine = at.lineNumber();
    m_refusalColumn = at.columnNumber();
}

bool JLProjectReader::reserveSockets(qint64 sockets, const JLXmlNode &at)
{
    // Negative counts are clamped to zero so they cannot lower the running total.
    m_sockets += qMax<qint64>(sockets, 0);
    if (m_sockets > JLReaderLimits::kMaxSocketsPerProject)
        refuse(at,
               QCoreApplication::translate("JLProjectReader", "The project has more than %1 sockets.")
                   .arg(JLReaderLimits::kMaxSocketsPerProject));
    return !isRefused();
}

bool JLProjectReader::spendGridSteps(qint64 steps, const JLXmlNode &at)
{
    m_gridSteps += qMax<qint64>(steps, 0);
    if (m_gridSteps > JLReaderLimits::kMaxGridStepsPerProject)
        refuse(at,
               QCoreApplication::translate("JLProjectReader",
                                           "The label grids of this project merge or outline cells more than "
                                           "%1 times.")
                   .arg(JLReaderLimits::kMaxGridStepsPerProject));
    return !isRefused();
}

bool JLProjectReader::reserveCells(qint64 cells, const JLXmlNode &at)
{
    if (cells <= 0)
        return !isRefused();
    // A single patchbay past its own bound is refused without adding its cells to the project
    // total.
    if (cells > JLReaderLimits::kMaxCellsPerPatchbay) {
        refuse(
            at,
            QCoreApplication::translate("JLProjectReader", "A patchbay has %1 label cells; at most %2 are supported.")
                .arg(cells)
                .arg(JLReaderLimits::kMaxCellsPerPatchbay));
        return false;
    }
    // The bound grows with the document but never falls below the floor. A 64 MB document gives
    // 67,108,864 / 32 = 2,097,152 cells; a 1 MB document gives 32,768, so the 1,000,000 floor
    // applies.
    const qint64 allowed =
        qMax(JLReaderLimits::kMinCellsPerProject, m_documentBytes / JLReaderLimits::kDocumentBytesPerCell);
    if (m_cells + cells > allowed) {
        refuse(
            at,
            QCoreApplication::translate("JLProjectReader", "The project has more than %1 label cells.").arg(allowed));
        return false;
    }
    // Cells are counted only once they fit, so a refused reservation leaves the total unchanged.
    m_cells += cells;
    return !isRefused();
}
