#include "JLJackloomServer.h"

#include "JLXmlParser.h"

#include "JLXmlDocument.h"
#include <QStringConverter>
#include <QStringDecoder>
#include <QXmlStreamReader>

namespace JLJackloomServer {

namespace {

// The document may come in any encoding an XML reader recognises by itself:
// a byte order mark (or the zero bytes of UTF-16 and UTF-32 around the first
// "<"), else the encoding its declaration names, else UTF-8. The bounded
// parser takes text, so the bytes are decoded here the same way. Returns a
// null string for an encoding that cannot be decoded.
QString decodeDocument(const QByteArray &bytes)
{
    if (const auto detected = QStringConverter::encodingForData(bytes, u'<')) {
        QStringDecoder decoder(*detected);
        return decoder(bytes);
    }
    QXmlStreamReader reader(bytes);
    reader.readNext();
    const QString declared =
        reader.tokenType() == QXmlStreamReader::StartDocument ? reader.documentEncoding().toString() : QString();
    QStringDecoder decoder(declared.isEmpty() ? "UTF-8" : declared.toLatin1().constData());
    if (!decoder.isValid())
        return QString();
    QString text = decoder(bytes);
    if (text.isNull())
        text = QStringLiteral("");
    return text;
}

} // namespace

JackloomCurrentVersion parseVersionDocument(const QByteArray &document)
{
    JackloomCurrentVersion version;
    if (document.size() > kMaxVersionDocumentBytes)
        return version;
    const QString text = decodeDocument(document);
    if (text.isNull())
        return version;
    JLXmlDocument dom;
    if (!JLXmlParser::parse(text, dom).ok)
        return version;

    // The answer may stand anywhere in the document; the first one counts.
    const JLXmlElement current = dom.firstElementByTagName(QLatin1String("CurrentVersion"));
    if (current.isNull())
        return version;
    // A child that occurs twice: the later one wins, as it overwrites.
    for (JLXmlElement child = current.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        const QString value = child.text().trimmed();
        if (name == QLatin1String("LatestVersion"))
            version.latestVersion = QVersionNumber::fromString(value);
        else if (name == QLatin1String("DownloadUrlWin"))
            version.downloadUrl = QUrl(value, QUrl::TolerantMode);
        else if (name == QLatin1String("FilenameWin"))
            version.fileName = value;
    }
    return version;
}

QUrl installerUrl(const JackloomCurrentVersion &version)
{
    // No separator is inserted: the folder text carries its own "/".
    return QUrl(version.downloadUrl.toString() + version.fileName, QUrl::TolerantMode);
}

bool isPlainFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        // ":" would name a drive or an alternate data stream on Windows.
        if (u == u'/' || u == u'\\' || u == u':' || u < 0x20 || u == 0x7f)
            return false;
    }
    return true;
}

QString suggestedFileName(const QString &name)
{
    // Whatever the server meant by folders, drives or streams, only the part
    // after the last of them can name a file in the downloads folder.
    qsizetype start = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c == u'/' || c == u'\\' || c == u':')
            start = i + 1;
    }
    const QString last = name.mid(start);
    return isPlainFileName(last) ? last : QString();
}

} // namespace JLJackloomServer
