#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

namespace pugi {
struct xml_node_struct;
struct xml_attribute_struct;
} // namespace pugi

class JLXmlElement;
struct JLXmlDocumentData;

// A read-only view of one node of a parsed document: an element, a piece of
// text (character data or a CDATA section, alike), a comment or a processing
// instruction. It is a handle, as cheap to copy as a pointer, and valid as
// long as the document it came from; a null node answers every question with
// nothing. Only what the readers of our files ask is offered, with the
// meanings they were written against: whitespace-only text is no node, an
// element's text is all the text below it, and every value comes with its
// character and entity references expanded.
class JLXmlNode
{
public:
    JLXmlNode() = default;

    bool isNull() const { return m_node == nullptr; }
    bool isElement() const;
    // Character data and CDATA sections both.
    bool isText() const;
    // The tag name of an element, "#text" for text and "#comment" for a
    // comment, the target of a processing instruction.
    QString nodeName() const;
    // The text of a text node, comment or processing instruction; null for
    // an element.
    QString nodeValue() const;
    // The same as UTF-8, for a document nested in a text: no detour through
    // UTF-16 on its way to the parser.
    QByteArray nodeValueUtf8() const;

    JLXmlNode firstChild() const;
    JLXmlNode nextSibling() const;
    // With a name, only elements of that name count.
    JLXmlElement firstChildElement() const;
    JLXmlElement firstChildElement(QLatin1String tagName) const;
    JLXmlElement firstChildElement(const QString &tagName) const;
    // The element itself, or a null element when this is none.
    JLXmlElement toElement() const;
    // Every element of that name below this node, in document order; the
    // first one of them. A document's own root element is below it.
    QList<JLXmlElement> elementsByTagName(QLatin1String tagName) const;
    JLXmlElement firstElementByTagName(QLatin1String tagName) const;

    // Where the node starts in its document's text, counted from 1; 0 for a
    // null node. Lines end at line feeds, columns count UTF-16 units.
    int lineNumber() const;
    int columnNumber() const;

    friend bool operator==(const JLXmlNode &a, const JLXmlNode &b) { return a.m_node == b.m_node; }
    friend bool operator!=(const JLXmlNode &a, const JLXmlNode &b) { return a.m_node != b.m_node; }

protected:
    JLXmlNode(pugi::xml_node_struct *node, const JLXmlDocumentData *document)
        : m_node(node)
        , m_document(document)
    {
    }
    JLXmlNode wrap(pugi::xml_node_struct *node) const { return JLXmlNode(node, m_document); }

    pugi::xml_node_struct *m_node = nullptr;
    const JLXmlDocumentData *m_document = nullptr;

    friend class JLXmlDocument;
    friend class JLXmlElement;
};

// One attribute of an element, walked in the order the file gives them.
class JLXmlAttribute
{
public:
    bool isNull() const { return m_attribute == nullptr; }
    QString name() const;
    QString value() const;
    JLXmlAttribute nextAttribute() const;

private:
    friend class JLXmlElement;
    explicit JLXmlAttribute(pugi::xml_attribute_struct *attribute)
        : m_attribute(attribute)
    {
    }
    pugi::xml_attribute_struct *m_attribute = nullptr;
};

class JLXmlElement : public JLXmlNode
{
public:
    JLXmlElement() = default;

    QString tagName() const { return nodeName(); }
    bool hasAttribute(QLatin1String name) const;
    bool hasAttribute(const QString &name) const;
    // The attribute's value, or defaultValue when the element has none of
    // that name.
    QString attribute(QLatin1String name, const QString &defaultValue = QString()) const;
    QString attribute(const QString &name, const QString &defaultValue = QString()) const;
    JLXmlAttribute firstAttribute() const;
    // All the text and CDATA sections below the element, in document order,
    // as one text.
    QString text() const;
    QByteArray textUtf8() const;

    JLXmlElement nextSiblingElement() const;
    JLXmlElement nextSiblingElement(QLatin1String tagName) const;
    JLXmlElement nextSiblingElement(const QString &tagName) const;

private:
    friend class JLXmlNode;
    JLXmlElement(pugi::xml_node_struct *node, const JLXmlDocumentData *document)
        : JLXmlNode(node, document)
    {
    }
};

// A parsed document, filled by JLXmlParser, which checks its bounds. It owns
// the tree and the text the tree points into; nodes taken from it must not
// outlive it. Empty until a parse succeeds, and again after one that fails.
class JLXmlDocument
{
public:
    JLXmlDocument();
    ~JLXmlDocument();
    JLXmlDocument(const JLXmlDocument &) = delete;
    JLXmlDocument &operator=(const JLXmlDocument &) = delete;

    bool isEmpty() const;
    // The document as a node: its children are the root element and any
    // declaration, comment or processing instruction around it.
    JLXmlNode node() const;
    JLXmlNode firstChild() const { return node().firstChild(); }
    JLXmlElement firstChildElement() const { return node().firstChildElement(); }
    JLXmlElement firstChildElement(QLatin1String tagName) const { return node().firstChildElement(tagName); }
    JLXmlElement firstChildElement(const QString &tagName) const { return node().firstChildElement(tagName); }
    QList<JLXmlElement> elementsByTagName(QLatin1String tagName) const { return node().elementsByTagName(tagName); }
    JLXmlElement firstElementByTagName(QLatin1String tagName) const { return node().firstElementByTagName(tagName); }

    void clear();

private:
    friend class JLXmlParser;
    std::unique_ptr<JLXmlDocumentData> d;
};
