#include "JLXmlDocument.h"

#include "JLXmlDocumentData.h"

#include <cstring>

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

// Text the file holds, empty or not, is never a null QString: callers that
// tell an absent value from an empty one by isNull() see the difference.
QString textOf(const char *utf8)
{
    const size_t size = std::strlen(utf8);
    return size ? QString::fromUtf8(utf8, qsizetype(size)) : QString(QLatin1String(""));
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
    // The buffer was changed in place by the parse; the positions are those
    // of the text as it was given.
    JLXml::locateUtf8(source.toUtf8(), at - start, line, column);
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
    *column = int(QString::fromUtf8(utf8.constData() + lineStart, offset - lineStart).size()) + 1;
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
    return textOf(node.value());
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
    return textOf(pugi::xml_attribute(m_attribute).value());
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
    return found ? textOf(found.value()) : defaultValue;
}

QString JLXmlElement::attribute(const QString &name, const QString &defaultValue) const
{
    const pugi::xml_attribute found = findAttribute(pugi::xml_node(m_node), name.toUtf8());
    return found ? textOf(found.value()) : defaultValue;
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
        return m_node ? textOf("") : QString();
    // Nearly always one piece of text: no copy to gather it.
    if (!first.next_sibling() && isTextNode(first))
        return textOf(first.value());
    QByteArray text;
    for (pugi::xml_node node = first; node; node = following(node, element)) {
        if (isTextNode(node))
            text += node.value();
    }
    return textOf(text.constData());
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
