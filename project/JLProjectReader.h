#pragma once

#include "JLPictureDecoder.h"
#include "JLXmlDocument.h"
#include "JLXmlParser.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QMultiHash>
#include <QString>
#include <QVersionNumber>

class JLApplicationContext;
class JLCellGrid;
struct JLGridRoom;
struct JLPatchbayProperties;

// The parsed project document while a project is built and for as long as it
// lives: the "System" and "Patchbays" elements and the project's format
// version, which chooses between the encodings of older files. The record
// readers (patchbays, sockets, grids, notes) work through it, and it keeps
// the count of what the file has made the program allocate so that a hostile
// file is refused before it exhausts memory.
class JLProjectReader
{
public:
    // Parses the document, given as valid UTF-8, which the reader keeps. The
    // three out values are written only when parsing fails; the message
    // stays a null text on success.
    JLProjectReader(const JLApplicationContext *context, QByteArray documentUtf8, QString *errorMessage, int *errorLine,
                    int *errorColumn);
    JLProjectReader(const JLProjectReader &) = delete;
    JLProjectReader &operator=(const JLProjectReader &) = delete;

    const JLApplicationContext *context() const { return m_context; }
    JLXmlElement systemElement() const { return m_systemElement; }
    JLXmlElement patchbaysElement() const { return m_patchbaysElement; }
    QVersionNumber projectVersion() const { return m_projectVersion; }
    void setProjectVersion(const QVersionNumber &version) { m_projectVersion = version; }

    // Reads every "Patchbay" child into a new record, in document order; the
    // caller owns them. Stops early once a limit is broken.
    QList<JLPatchbayProperties *> readPatchbays(const JLXmlElement &patchbays);
    // Reads one grid document (label grid or notes area) into the grid,
    // whose cells a drawing gives the room that room says.
    void readGridDocument(JLCellGrid &grid, const JLGridRoom &room, const QByteArray &utf8);

    // Compatibility switches: an empty version is older than every version.
    bool isOlderThan(const QVersionNumber &version) const;
    bool isOlderThanGridFormat() const; // label text stored double-encoded
    bool isNotAboveGridFormat() const; // grey borders were hidden

    // Parses a document nested as text inside the project, with the same
    // bounds as the project itself, or a smaller element bound where the
    // caller knows how much the document can need. A failure leaves the
    // document empty.
    bool parseNested(QByteArray utf8, JLXmlDocument &document, qint64 maxElements = JLXmlParser::kMaxElements) const;
    // Decodes a Base64 picture of any format the image library knows, no
    // larger than roomMm shows, within the project's picture budget. Data
    // that is not decoded gives a null image; naturalSize is the pixel size
    // the picture declares, invalid when it is no picture.
    QImage decodePicture(const QByteArray &base64, const QSizeF &roomMm, QSize *naturalSize);
    // The project's one copy of a font equal to font: cells share the data
    // of each distinct font instead of each holding a copy of its own.
    QFont sharedFont(const QFont &font);
    // The pixel size a Base64 picture declares, for one that nothing draws.
    static QSize pictureSize(const QByteArray &base64);

    // Refuses the file: the first limit broken is what the user is told.
    void refuse(const JLXmlNode &at, const QString &message);
    bool isRefused() const { return !m_refusal.isNull(); }
    QString refusalMessage() const { return m_refusal; }
    int refusalLine() const { return m_refusalLine; }
    int refusalColumn() const { return m_refusalColumn; }
    // Counts cells that are about to be allocated; refuses the file when the
    // project would hold more than it may.
    bool reserveCells(qint64 cells, const JLXmlNode &at);
    // The same for sockets, listed or made by default.
    bool reserveSockets(qint64 sockets, const JLXmlNode &at);
    // Counts the grid positions a span or border is about to touch, against
    // the budget of the whole project.
    bool spendGridSteps(qint64 steps, const JLXmlNode &at);

private:
    const JLApplicationContext *m_context;
    JLXmlDocument m_document;
    JLXmlElement m_systemElement;
    QVersionNumber m_projectVersion;
    JLXmlElement m_patchbaysElement;

    QString m_refusal;
    int m_refusalLine = 0;
    int m_refusalColumn = 0;
    qint64 m_cells = 0;
    qint64 m_documentBytes = 0; // what bounds the label cells
    QMultiHash<QFont, QFont> m_fonts;
    qint64 m_sockets = 0;
    qint64 m_gridSteps = 0;
    JLPictureDecoder m_pictures;
};
