#include "JLProjectReader.h"

#include "JLApplicationContext.h"
#include "JLGridReader.h"
#include "JLPatchbayReader.h"
#include "JLReaderLimits.h"
#include "JLVersionCompare.h"
#include "JLXmlParser.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>

#include <cmath>

JLProjectReader::JLProjectReader(const JLApplicationContext *context, const QString &documentText,
                                 QString *errorMessage, int *errorLine, int *errorColumn)
    : m_context(context)
{
    const JLXmlParser::Result parsed = JLXmlParser::parse(documentText, m_document);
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
    const QDomNodeList systems = m_document.elementsByTagName(QStringLiteral("System"));
    if (!systems.isEmpty()) {
        m_systemElement = systems.at(0).toElement();
        const QDomNodeList patchbays = m_systemElement.elementsByTagName(QStringLiteral("Patchbays"));
        if (!patchbays.isEmpty())
            m_patchbaysElement = patchbays.at(0).toElement();
    }
}

QList<JLPatchbayProperties *> JLProjectReader::readPatchbays(const QDomElement &patchbays)
{
    JLPatchbayReader reader(*this);
    return reader.readPatchbays(patchbays);
}

void JLProjectReader::readGridDocument(JLCellGrid &grid, const QString &text)
{
    JLGridReader reader(*this);
    reader.readDocument(grid, text);
}

bool JLProjectReader::isOlderThan(const QVersionNumber &version) const
{
    return m_projectVersion.isNull() || JLVersionCompare::isBelow(m_projectVersion, version);
}

bool JLProjectReader::isOlderThanGridFormat() const
{
    return isOlderThan(m_context->gridFormatVersion());
}

bool JLProjectReader::isNotAboveGridFormat() const
{
    return m_projectVersion.isNull() || !JLVersionCompare::isAbove(m_projectVersion, m_context->gridFormatVersion());
}

bool JLProjectReader::parseNested(const QString &text, QDomDocument &document, qint64 maxElements) const
{
    return JLXmlParser::parse(text, document, maxElements).ok;
}

QImage JLProjectReader::decodePicture(const QByteArray &base64, const QDomNode &at)
{
    const QByteArray data = QByteArray::fromBase64(base64);
    if (data.isEmpty() || isRefused())
        return QImage();
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The header tells the size before a pixel is decoded.
    const QSize size = reader.size();
    if (!size.isValid())
        return QImage();
    const qint64 declared = qint64(size.width()) * size.height();
    // Charged before decoding, and also when decoding then fails: a damaged
    // picture costs the time until its data runs out.
    if (declared > JLReaderLimits::kMaxProjectPicturePixels - m_picturePixels) {
        refuse(at, QCoreApplication::translate("JLProjectReader",
                                               "The pictures of this project need more than %1 megapixels.")
                       .arg(JLReaderLimits::kMaxProjectPicturePixels / (1024 * 1024)));
        return QImage();
    }
    m_picturePixels += declared;
    if (declared > JLReaderLimits::kMaxPicturePixels) {
        const double scale = std::sqrt(double(JLReaderLimits::kMaxPicturePixels) / double(declared));
        const QSize scaled(qMax(1, int(size.width() * scale)), qMax(1, int(size.height() * scale)));
        reader.setScaledSize(scaled);
    }
    QImage image = reader.read();
    return image;
}

void JLProjectReader::refuse(const QDomNode &at, const QString &message)
{
    if (isRefused())
        return;
    m_refusal = message;
    m_refusalLine = at.lineNumber();
    m_refusalColumn = at.columnNumber();
}

bool JLProjectReader::reserveSockets(qint64 sockets, const QDomNode &at)
{
    m_sockets += qMax<qint64>(sockets, 0);
    if (m_sockets > JLReaderLimits::kMaxSocketsPerProject)
        refuse(at, QCoreApplication::translate("JLProjectReader", "The project has more than %1 sockets.")
                       .arg(JLReaderLimits::kMaxSocketsPerProject));
    return !isRefused();
}

bool JLProjectReader::spendGridSteps(qint64 steps, const QDomNode &at)
{
    m_gridSteps += qMax<qint64>(steps, 0);
    if (m_gridSteps > JLReaderLimits::kMaxGridStepsPerProject)
        refuse(at, QCoreApplication::translate("JLProjectReader",
                                               "The label grids of this project merge or outline cells more than "
                                               "%1 times.")
                       .arg(JLReaderLimits::kMaxGridStepsPerProject));
    return !isRefused();
}

bool JLProjectReader::reserveCells(qint64 cells, const QDomNode &at)
{
    if (cells <= 0)
        return !isRefused();
    if (cells > JLReaderLimits::kMaxCellsPerPatchbay) {
        refuse(at, QCoreApplication::translate("JLProjectReader",
                                               "A patchbay has %1 label cells; at most %2 are supported.")
                       .arg(cells)
                       .arg(JLReaderLimits::kMaxCellsPerPatchbay));
        return false;
    }
    if (m_cells + cells > JLReaderLimits::kMaxCellsPerProject) {
        refuse(at, QCoreApplication::translate("JLProjectReader",
                                               "The project has more than %1 label cells.")
                       .arg(JLReaderLimits::kMaxCellsPerProject));
        return false;
    }
    m_cells += cells;
    return !isRefused();
}
