#include "JLXmlDocument.h"

#include "JLXmlDocumentData.h"

#include <cstring>
#include <limits>

namespace {

bool isTextNode(const pugi::xml_node &node)
{
    const pugi::xml_node_type type = node.type();
    return type == pugi::node_pcdata || type == pugi::node_cdata;
}

// Names are compared as the UTF-8 the tree holds, without making a QString of
// every name met on the way.
bool nameIs(const char *name, const QByteArray &wanted)
{
    return std::strncmp(name, wanted.constData(), size_t(wanted.size())) == 0 && name[wanted.size()] == '\0';
}

bool nameIs(const char *name, QLatin1String wanted)
{
    // Latin-1 above ASCII is spelt differently in UTF-8.
    for (char c : wanted) {
        if (uchar(c) >= 0x80)
            return nameIs(name, QString(wanted).toUtf8());
    }
    return std::strncmp(name, wanted.data(), size_t(wanted.size())) == 0 && name[wanted.size()] == '\0';
}

template <typename Name> pugi::xml_node nextElement(pugi::xml_node node, const Name &name)
{
    for (; node; node = node.next_sibling()) {
        if (node.type() == pugi::node_element && nameIs(node.name(), name))
            return node;
    }
    return {};
}

pugi::xml_node nextElement(pugi::xml_node node)
{
    for (; node; node = node.next_sibling()) {
        if (node.type() == pugi::node_element)
            return node;
    }
    return {};
}

template <typename Name> pugi::xml_attribute findAttribute(pugi::xml_node element, const Name &name)
{
    for (pugi::xml_attribute attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        if (nameIs(attribute.name(), name))
            return attribute;
    }
    return {};
}

// The next node after node in document order that is still below top, or
// null: a walk without recursion, which deep documents would make costly.
pugi::xml_node following(pugi::xml_node node, const pugi::xml_node &top)
{
    if (pugi::xml_node child = node.first_child())
        return child;
    while (node != top && !node.next_sibling())
        node = node.parent();
    return node == top ? pugi::xml_node() : node.next_sibling();
}

// How a value is read from the text, which the tree keeps as the file spelt
// it: references are expanded in character data and attribute values, line
// ends become line feeds everywhere, and an attribute's tabs and line
// breaks become spaces, as XML says a reader must. The tree is parsed
// without doing any of this in place, so that the text keeps its length and
// positions in it still say where a node was in the file.
enum class Spelling { Text, Attribute, Verbatim };

const char *specialCharacters(Spelling spelling)
{
    switch (spelling) {
    case Spelling::Text: return "&\r";
    case Spelling::Attribute: return "&\r\t\n";
    case Spelling::Verbatim: return "\r";
    }
    return "";
}

// Appends the raw value as it reads; the bytes up to the first special
// character go in one piece.
void appendValue(QByteArray &out, const char *raw, Spelling spelling)
{
    const char *special = specialCharacters(spelling);
    const char *end = raw + std::strlen(raw);
    while (*raw) {
        const size_t plain = std::strcspn(raw, special);
        out.append(raw, qsizetype(plain));
        raw += plain;
        const char c = *raw;
        if (!c)
            break;
        if (c == '&') {
            // The parser's scan refuses a document with any other kind of
            // reference; one it let through is kept as written.
            char32_t character = 0;
            const qsizetype used = JLXml::readReference(raw, end, &character);
            if (used)
                out += QStringView(QChar::fromUcs4(character)).toUtf8();
            else
                out.append('&');
            raw += used ? used : 1;
            continue;
        }
        // A line end is one character whichever way it was written.
        if (c == '\r' && raw[1] == '\n')
            ++raw;
        out.append(spelling == Spelling::Attribute ? ' ' : '\n');
        ++raw;
    }
}

QByteArray valueUtf8(const char *raw, Spelling spelling)
{
    const size_t size = std::strlen(raw);
    if (raw[std::strcspn(raw, specialCharacters(spelling))] == '\0')
        return QByteArray(raw, qsizetype(size));
    QByteArray out;
    out.reserve(qsizetype(size));
    appendValue(out, raw, spelling);
    return out;
}

// Text the file holds, empty or not, is never a null QString: callers that
// tell an absent value from an empty one by isNull() see the difference.
QString textOf(const char *raw, Spelling spelling)
{
    const size_t size = std::strlen(raw);
    if (!size)
        return QString(QLatin1String(""));
    if (raw[std::strcspn(raw, specialCharacters(spelling))] == '\0')
        return QString::fromUtf8(raw, qsizetype(size));
    return QString::fromUtf8(valueUtf8(raw, spelling));
}

Spelling spellingOf(const pugi::xml_node &node)
{
    return node.type() == pugi::node_pcdata ? Spelling::Text : Spelling::Verbatim;
}

} // namespace

void JLXmlDocumentData::locate(const char *at, int *line, int *column) const
{
    const char *start = buffer.constData();
    if (!at || at < start || at > start + buffer.size()) {
        *line = 0;
        *column = 0;
        return;
    }
    // The parse wrote a terminating zero over one character after each name
    // and value; those characters were ASCII, so columns still count right,
    // but a line feed among them is gone from the text and was noted.
    const qsizetype offset = at - start;
    qsizetype lineStart = 0;
    qint64 lines = 1;
    for (qsizetype i = buffer.indexOf('\n'); i >= 0 && i < offset; i = buffer.indexOf('\n', i + 1)) {
        ++lines;
        lineStart = i + 1;
    }
    for (const quint32 overwritten : overwrittenLineFeeds) {
        if (overwritten >= offset)
            break;
        if (start[overwritten] != '\n') {
            ++lines;
            lineStart = qMax<qsizetype>(lineStart, overwritten + 1);
        }
    }
    *line = int(qMin<qint64>(lines, std::numeric_limits<int>::max()));
    *column = int(
        qMin<qint64>(JLXml::utf16Length(start + lineStart, offset - lineStart) + 1, std::numeric_limits<int>::max()));
}

qint64 JLXml::utf16Length(const char *utf8, qsizetype size)
{
    // Every character has one lead byte; those of four bytes take two UTF-16
    // units. The text is valid UTF-8 by the time it is parsed.
    qint64 units = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const uchar c = uchar(utf8[i]);
        units += (c & 0xC0) != 0x80;
        units += c >= 0xF0;
    }
    return units;
}

void JLXml::locateUtf8(const QByteArray &utf8, qsizetype offset, int *line, int *column)
{
    offset = qBound<qsizetype>(0, offset, utf8.size());
    qsizetype lineStart = 0;
    int lines = 1;
    for (qsizetype i = utf8.indexOf('\n'); i >= 0 && i < offset; i = utf8.indexOf('\n', i + 1)) {
        ++lines;
        lineStart = i + 1;
    }
    *line = lines;
    *column = int(qMin<qint64>(utf16Length(utf8.constData() + lineStart, offset - lineStart) + 1,
                               std::numeric_limits<int>::max()));
}

bool JLXmlNode::isElement() const
{
    return pugi::xml_node(m_node).type() == pugi::node_element;
}

bool JLXmlNode::isText() const
{
    return isTextNode(pugi::xml_node(m_node));
}

QString JLXmlNode::nodeName() const
{
    const pugi::xml_node node(m_node);
    switch (node.type()) {
    case pugi::node_element:
    case pugi::node_pi:
    case pugi::node_declaration: return QString::fromUtf8(node.name());
    case pugi::node_pcdata: return QStringLiteral("#text");
    case pugi::node_cdata: return QStringLiteral("#cdata-section");
    case pugi::node_comment: return QStringLiteral("#comment");
    case pugi::node_document: return QStringLiteral("#document");
    default: return QString();
    }
}

QString JLXmlNode::nodeValue() const
{
    const pugi::xml_node node(m_node);
    if (!node || node.type() == pugi::node_element || node.type() == pugi::node_document)
        return QString();
    return textOf(node.value(), spellingOf(node));
}

QByteArray JLXmlNode::nodeValueUtf8() const
{
    const pugi::xml_node node(m_node);
    if (!node || node.type() == pugi::node_element || node.type() == pugi::node_document)
        return QByteArray();
    return valueUtf8(node.value(), spellingOf(node));
}

JLXmlNode JLXmlNode::firstChild() const
{
    return wrap(pugi::xml_node(m_node).first_child().internal_object());
}

JLXmlNode JLXmlNode::nextSibling() const
{
    return wrap(pugi::xml_node(m_node).next_sibling().internal_object());
}

JLXmlElement JLXmlNode::firstChildElement() const
{
    return JLXmlElement(nextElement(pugi::xml_node(m_node).first_child()).internal_object(), m_document);
}

JLXmlElement JLXmlNode::firstChildElement(QLatin1String tagName) const
{
    return JLXmlElement(nextElement(pugi::xml_node(m_node).first_child(), tagName).internal_object(), m_document);
}

JLXmlElement JLXmlNode::firstChildElement(const QString &tagName) const
{
    return JLXmlElement(nextElement(pugi::xml_node(m_node).first_child(), tagName.toUtf8()).internal_object(),
                        m_document);
}

JLXmlElement JLXmlNode::toElement() const
{
    return isElement() ? JLXmlElement(m_node, m_document) : JLXmlElement();
}

QList<JLXmlElement> JLXmlNode::elementsByTagName(QLatin1String tagName) const
{
    QList<JLXmlElement> elements;
    const pugi::xml_node top(m_node);
    if (!top)
        return elements;
    for (pugi::xml_node node = top.first_child(); node; node = following(node, top)) {
        if (node.type() == pugi::node_element && nameIs(node.name(), tagName))
            elements.append(JLXmlElement(node.internal_object(), m_document));
    }
    return elements;
}

JLXmlElement JLXmlNode::firstElementByTagName(QLatin1String tagName) const
{
    const pugi::xml_node top(m_node);
    if (!top)
        return JLXmlElement();
    for (pugi::xml_node node = top.first_child(); node; node = following(node, top)) {
        if (node.type() == pugi::node_element && nameIs(node.name(), tagName))
            return JLXmlElement(node.internal_object(), m_document);
    }
    return JLXmlElement();
}

int JLXmlNode::lineNumber() const
{
    int line = 0;
    int column = 0;
    if (m_document) {
        const pugi::xml_node node(m_node);
        m_document->locate(node.type() == pugi::node_element ? node.name() : node.value(), &line, &column);
    }
    return line;
}

int JLXmlNode::columnNumber() const
{
    int line = 0;
    int column = 0;
    if (m_document) {
        const pugi::xml_node node(m_node);
        m_document->locate(node.type() == pugi::node_element ? node.name() : node.value(), &line, &column);
    }
    return column;
}

QString JLXmlAttribute::name() const
{
    return QString::fromUtf8(pugi::xml_attribute(m_attribute).name());
}

QString JLXmlAttribute::value() const
{
    return textOf(pugi::xml_attribute(m_attribute).value(), Spelling::Attribute);
}

JLXmlAttribute JLXmlAttribute::nextAttribute() const
{
    return JLXmlAttribute(pugi::xml_attribute(m_attribute).next_attribute().internal_object());
}

bool JLXmlElement::hasAttribute(QLatin1String name) const
{
    return bool(findAttribute(pugi::xml_node(m_node), name));
}

bool JLXmlElement::hasAttribute(const QString &name) const
{
    return bool(findAttribute(pugi::xml_node(m_node), name.toUtf8()));
}

QString JLXmlElement::attribute(QLatin1String name, const QString &defaultValue) const
{
    const pugi::xml_attribute found = findAttribute(pugi::xml_node(m_node), name);
    return found ? textOf(found.value(), Spelling::Attribute) : defaultValue;
}

QString JLXmlElement::attribute(const QString &name, const QString &defaultValue) const
{
    const pugi::xml_attribute found = findAttribute(pugi::xml_node(m_node), name.toUtf8());
    return found ? textOf(found.value(), Spelling::Attribute) : defaultValue;
}

JLXmlAttribute JLXmlElement::firstAttribute() const
{
    return JLXmlAttribute(pugi::xml_node(m_node).first_attribute().internal_object());
}

QString JLXmlElement::text() const
{
    const pugi::xml_node element(m_node);
    const pugi::xml_node first = element.first_child();
    if (!first)
        return m_node ? QString(QLatin1String("")) : QString();
    // Nearly always one piece of text: no copy to gather it.
    if (!first.next_sibling() && isTextNode(first))
        return textOf(first.value(), spellingOf(first));
    return QString::fromUtf8(textUtf8());
}

QByteArray JLXmlElement::textUtf8() const
{
    const pugi::xml_node element(m_node);
    const pugi::xml_node first = element.first_child();
    if (!first.next_sibling() && isTextNode(first))
        return valueUtf8(first.value(), spellingOf(first));
    QByteArray text;
    for (pugi::xml_node node = first; node; node = following(node, element)) {
        if (isTextNode(node))
            appendValue(text, node.value(), spellingOf(node));
    }
    return text;
}

JLXmlElement JLXmlElement::nextSiblingElement() const
{
    return JLXmlElement(nextElement(pugi::xml_node(m_node).next_sibling()).internal_object(), m_document);
}

JLXmlElement JLXmlElement::nextSiblingElement(QLatin1String tagName) const
{
    return JLXmlElement(nextElement(pugi::xml_node(m_node).next_sibling(), tagName).internal_object(), m_document);
}

JLXmlElement JLXmlElement::nextSiblingElement(const QString &tagName) const
{
    return JLXmlElement(nextElement(pugi::xml_node(m_node).next_sibling(), tagName.toUtf8()).internal_object(),
                        m_document);
}

JLXmlDocument::JLXmlDocument() = default;
JLXmlDocument::~JLXmlDocument() = default;

bool JLXmlDocument::isEmpty() const
{
    return !d || !d->tree.first_child();
}

JLXmlNode JLXmlDocument::node() const
{
    if (!d)
        return JLXmlNode();
    return JLXmlNode(d->tree.internal_object(), d.get());
}

void JLXmlDocument::clear()
{
    d.reset();
}
