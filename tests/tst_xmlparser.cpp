// The XML reader under the project and settings readers: what an element's
// text, children and attributes read as (the meanings those readers were
// written against), which documents are refused before a tree is built, and
// where a refusal or a node is reported to be.

#include "JLXmlParser.h"

#include <QTest>

namespace {

// The children of a node as one line: elements by name, text as "'text'".
QString childList(const JLXmlNode &parent)
{
    // Only element and text nodes add an entry, so any other node the parser keeps (the
    // declaration, for one) leaves no trace in the list.
    QStringList items;
    for (JLXmlNode node = parent.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isElement())
            items.append(node.nodeName());
        else if (node.isText())
            items.append(QLatin1Char('\'') + node.nodeValue() + QLatin1Char('\''));
    }
    // Joined with bare commas, so the spaces in an entry such as "' x '" are the text's own and
    // the childNodes rows can check them.
    return items.join(QLatin1Char(','));
}

// Depth 3 gives "<a><a><a></a></a></a>", three elements each inside the one before, so nested(n)
// is a document n elements deep.
QString nested(int depth)
{
    return QStringLiteral("<a>").repeated(depth) + QStringLiteral("</a>").repeated(depth);
}

// Count 3 gives "<r a0=\"\" a1=\"\" a2=\"\"/>": every name differs and every value is empty, and
// count 0 gives "<r/>".
QString withAttributes(int count)
{
    QString element = QStringLiteral("<r");
    for (int i = 0; i < count; ++i)
        element += QStringLiteral(" a%1=\"\"").arg(i);
    return element + QStringLiteral("/>");
}

} // namespace

// Each slot parses a string with JLXmlParser::parse into a JLXmlDocument and checks the tree or
// the Result it gives back.
class TestXmlParser : public QObject
{
    Q_OBJECT

private slots:
    void elementTextIsAllTextBelowIt_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("text");
        QTest::newRow("one piece") << "<r>abc</r>"
                                   << "abc";
        QTest::newRow("text of every descendant in order") << "<r>a<b>b<c>c</c></b><d/>d</r>"
                                                           << "abcd";
        // Inside CDATA nothing is read as markup or reference: "&amp;" stays five characters and
        // "<x>" makes no element.
        QTest::newRow("CDATA is text, kept as written") << "<r>a<![CDATA[<x>&amp;]]>b</r>"
                                                        << "a<x>&amp;b";
        QTest::newRow("CDATA as the only content, kept as written") << "<r><![CDATA[a&amp;b]]></r>"
                                                                    << "a&amp;b";
        QTest::newRow("references expanded") << "<r>&lt;&gt;&amp;&quot;&apos;&#65;&#x42;&#x20AC;</r>"
                                             << "<>&\"'AB\u20AC";
        QTest::newRow("comments and instructions are not text") << "<r>a<!--c-->b<?p x?>c</r>"
                                                                << "abc";
        // Both a CR LF pair and a lone CR become a single line feed, so "a\r\nb\rc" reads as three
        // lines.
        QTest::newRow("line ends become line feeds") << "<r>a\r\nb\rc</r>"
                                                     << "a\nb\nc";
        // The spaces beside "a" belong to a text node and are kept; the single space after <b/> is
        // a whitespace-only node and is dropped.
        QTest::newRow("whitespace around text kept, whitespace-only text not") << "<r>  a  <b/> </r>"
                                                                               << "  a  ";
        QTest::newRow("beyond ASCII") << "<r>Gr\u00FC\u00DFe \u2713 \U0001F600</r>"
                                      << "Gr\u00FC\u00DFe \u2713 \U0001F600";
    }

    void elementTextIsAllTextBelowIt()
    {
        QFETCH(QString, xml);
        QFETCH(QString, text);
        JLXmlDocument document;
        // On failure the Result's errorMessage is what QVERIFY2 prints, so a failed row says why
        // the parser refused it.
        const JLXmlParser::Result result = JLXmlParser::parse(xml, document);
        QVERIFY2(result.ok, qPrintable(result.errorMessage));
        const JLXmlElement root = document.firstChildElement(QLatin1String("r"));
        QCOMPARE(root.text(), text);
        // textUtf8 must give the same text as bytes; the last data row checks a character that
        // QString holds as a surrogate pair.
        QCOMPARE(QString::fromUtf8(root.textUtf8()), text);
    }

    // An empty attribute and an empty element read as empty but not null, while a missing
    // attribute and the text of a missing element read as null, so callers can tell absent from
    // empty.
    void emptyTextIsNotNull()
    {
        JLXmlDocument document;
        QVERIFY(JLXmlParser::parse(QStringLiteral("<r a=\"\"><e/></r>"), document).ok);
        const JLXmlElement root = document.firstChildElement();
        QVERIFY(!root.firstChildElement().text().isNull());
        QVERIFY(!root.attribute(QLatin1String("a")).isNull());
        QVERIFY(root.attribute(QLatin1String("b")).isNull());
        QVERIFY(root.firstChildElement(QLatin1String("none")).text().isNull());
    }

    void childNodes_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("children");
        QTest::newRow("whitespace-only text is no node") << "<r>\n  <a/>\n\t<b/>\r\n</r>"
                                                         << "a,b";
        QTest::newRow("text beside elements") << "<r> x <a/>y</r>"
                                              << "' x ',a,'y'";
        // Unlike plain whitespace between tags, whitespace written in CDATA stays a text node.
        QTest::newRow("CDATA of whitespace is a node") << "<r><![CDATA[ ]]><a/></r>"
                                                       << "' ',a";
        QTest::newRow("comments are neither") << "<r><!-- c --><a/></r>"
                                              << "a";
    }

    void childNodes()
    {
        QFETCH(QString, xml);
        QFETCH(QString, children);
        JLXmlDocument document;
        QVERIFY(JLXmlParser::parse(xml, document).ok);
        QCOMPARE(childList(document.firstChildElement()), children);
    }

    void attributeValues_data()
    {
        QTest::addColumn<QString>("value"); // as written between the quotes
        QTest::addColumn<QString>("read");
        QTest::newRow("plain") << "abc"
                               << "abc";
        // Each tab and line feed becomes one space, and "\r\n" is first made one line feed, so
        // "r\r\ns" reads as "r s" with a single space.
        QTest::newRow("each whitespace character is a space") << "p\tq\nr\r\ns"
                                                              << "p q r s";
        QTest::newRow("spaces are not collapsed") << "  a  b "
                                                  << "  a  b ";
        // Only whitespace written as itself is turned into spaces: "&#10;" and "&#x9;" still give
        // a line feed and a tab.
        QTest::newRow("references expanded, a referenced line feed kept") << "&lt;x&#10;y&amp;&#x9;"
                                                                          << "<x\ny&\t";
        QTest::newRow("other quote inside") << "it's"
                                            << "it's";
    }

    void attributeValues()
    {
        QFETCH(QString, value);
        QFETCH(QString, read);
        JLXmlDocument document;
        // Attribute b is written before a, so the order checked below is the file's order, not the
        // alphabetical one.
        QVERIFY(JLXmlParser::parse(QStringLiteral("<r b=\"1\" a=\"%1\"/>").arg(value), document).ok);
        const JLXmlElement root = document.firstChildElement();
        QCOMPARE(root.attribute(QLatin1String("a")), read);
        // A QLatin1String name and a QString name must find the same attribute; the lookup that
        // follows shows that names are case-sensitive.
        QCOMPARE(root.attribute(QStringLiteral("a")), read);
        QVERIFY(root.hasAttribute(QLatin1String("a")));
        QVERIFY(!root.hasAttribute(QLatin1String("A")));
        QCOMPARE(root.attribute(QLatin1String("c"), QStringLiteral("none")), QStringLiteral("none"));
        // In the order of the file.
        const JLXmlAttribute first = root.firstAttribute();
        QCOMPARE(first.name(), QStringLiteral("b"));
        QCOMPARE(first.nextAttribute().value(), read);
        QVERIFY(first.nextAttribute().nextAttribute().isNull());
    }

    // elementsByTagName walks the tree depth-first, each element before its children: the root is
    // 1, the one inside <x> is 2, then 3 and the 4 nested in it.
    void elementsAreFoundInDocumentOrder()
    {
        JLXmlDocument document;
        QVERIFY(JLXmlParser::parse(QStringLiteral("<s n=\"1\"><x><s n=\"2\"/></x><s n=\"3\"><s n=\"4\"/></s></s>"),
                                   document)
                    .ok);
        QStringList order;
        for (const JLXmlElement &element : document.elementsByTagName(QLatin1String("s")))
            order.append(element.attribute(QLatin1String("n")));
        QCOMPARE(order, QStringList({"1", "2", "3", "4"}));
        // Below an element means below it, not the element itself.
        const JLXmlElement root = document.firstElementByTagName(QLatin1String("s"));
        QCOMPARE(root.firstElementByTagName(QLatin1String("s")).attribute(QLatin1String("n")), QStringLiteral("2"));
        // firstChildElement looks only at direct children, so the "2" inside <x> is passed over
        // and "3" is found; that element has no later <s> sibling.
        QCOMPARE(root.firstChildElement(QLatin1String("s")).attribute(QLatin1String("n")), QStringLiteral("3"));
        QVERIFY(root.firstChildElement(QLatin1String("s")).nextSiblingElement(QLatin1String("s")).isNull());
    }

    // The strip layout takes a document's first node, whatever it is.
    void declarationIsTheFirstNode()
    {
        // The declaration stays as a non-element node ahead of the root, with no element below it,
        // and firstChildElement on the document skips past it to <r>.
        JLXmlDocument document;
        QVERIFY(JLXmlParser::parse(QStringLiteral("<?xml version=\"1.0\"?><r><a/></r>"), document).ok);
        QVERIFY(!document.firstChild().isElement());
        QVERIFY(document.firstChild().firstChildElement().isNull());
        QCOMPARE(document.firstChildElement().tagName(), QStringLiteral("r"));
    }

    void acceptedAtTheBounds_data()
    {
        QTest::addColumn<QString>("xml");
        // The limits themselves are accepted; refusedDocuments starts its rows one past each
        // limit.
        QTest::newRow("256 levels") << nested(JLXmlParser::kMaxDepth);
        QTest::newRow("256 attributes") << withAttributes(JLXmlParser::kMaxAttributesPerElement);
        QTest::newRow("twenty different attributes") << withAttributes(20);
        // A document type is accepted when it declares no entity; the entity declaration row in
        // refusedDocuments is refused.
        QTest::newRow("document type without entities") << "<!DOCTYPE r [<!ELEMENT r ANY>]><r/>";
        QTest::newRow("declaration, comments and whitespace around the root")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- c -->\n<r/>\n<!-- d -->\n";
        // U+10FFFF is the highest Unicode code point; one above it is refused in refusedDocuments.
        QTest::newRow("largest character reference") << "<r>&#x10FFFF;</r>";
    }

    void acceptedAtTheBounds()
    {
        QFETCH(QString, xml);
        JLXmlDocument document;
        const JLXmlParser::Result result = JLXmlParser::parse(xml, document);
        QVERIFY2(result.ok, qPrintable(result.errorMessage));
        // A successful parse leaves errorMessage null, not merely empty.
        QVERIFY(result.errorMessage.isNull());
        QVERIFY(!document.isEmpty());
    }

    void refusedDocuments_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<qint64>("maxElements");
        QTest::addColumn<int>("line"); // where the refusal is reported
        // Most rows keep the parser's own element limit, so only the row that passes a smaller one
        // is refused for its size.
        const qint64 all = JLXmlParser::kMaxElements;
        QTest::newRow("257 levels") << nested(JLXmlParser::kMaxDepth + 1) << all << 1;
        QTest::newRow("257 attributes") << withAttributes(JLXmlParser::kMaxAttributesPerElement + 1) << all << 1;
        QTest::newRow("more elements than the caller allows") << "<r>\n<a/><a/>\n<a/></r>" << qint64(3) << 3;
        QTest::newRow("entity declaration") << "<!DOCTYPE r [<!ENTITY e \"x\">]>\n<r>&e;</r>" << all << 1;
        QTest::newRow("undeclared entity in text") << "<r>\n\n&e;</r>" << all << 3;
        QTest::newRow("undeclared entity in an attribute") << "<r a=\"&e;\"/>" << all << 1;
        QTest::newRow("ampersand that starts no reference") << "<r>AT&T</r>" << all << 1;
        QTest::newRow("reference to NUL") << "<r>&#0;</r>" << all << 1;
        QTest::newRow("reference past Unicode") << "<r>&#x110000;</r>" << all << 1;
        QTest::newRow("control character in text") << "<r>a\u0001b</r>" << all << 1;
        QTest::newRow("control character in an attribute") << "<r a=\"\u0008\"/>" << all << 1;
        QTest::newRow("control character in CDATA") << "<r>\n<![CDATA[\u001F]]></r>" << all << 2;
        QTest::newRow("'<' in an attribute") << "<r a=\"<\"/>" << all << 1;
        QTest::newRow("attribute given twice") << "<r a=\"1\" b=\"2\" a=\"3\"/>" << all << 1;
        // Renaming a17 to a3 makes the 18th attribute repeat the name of the 4th, so a duplicate
        // far down the list must be found too.
        QTest::newRow("attribute given twice among twenty")
            << withAttributes(20).replace(QStringLiteral("a17="), QStringLiteral("a3=")) << all << 1;
        QTest::newRow("text before the root") << "x<r/>" << all << 1;
        QTest::newRow("text after the root") << "<r/>\n\nx" << all << 3;
        QTest::newRow("CDATA outside the root") << "<r/><![CDATA[x]]>" << all << 1;
        QTest::newRow("two roots") << "<r/>\n<r/>" << all << 2;
        QTest::newRow("tags that do not match") << "<r>\n<a>\n</r>" << all << 3;
        QTest::newRow("tags that do not match, after line feeds in tags and references")
            << "<r\na=\"&amp;\u00E4\"\n>&lt;\u00E4\r\n<a\n>\n</b></r>" << all << 6;
        QTest::newRow("unclosed root") << "<r><a></a>" << all << 1;
        QTest::newRow("unclosed comment, told where it starts") << "<r>\n<!-- c\n\n" << all << 2;
        QTest::newRow("unclosed CDATA section, told where it starts") << "<r>\n<![CDATA[ c\n\n" << all << 2;
        QTest::newRow("empty") << "" << all << 1;
        QTest::newRow("whitespace only") << " \n " << all << 2;
    }

    void refusedDocuments()
    {
        QFETCH(QString, xml);
        QFETCH(qint64, maxElements);
        QFETCH(int, line);
        JLXmlDocument document;
        // A first parse fills the document, so the check after the refusal shows that a failed
        // parse also clears an earlier tree.
        QVERIFY(JLXmlParser::parse(QStringLiteral("<old/>"), document).ok);
        const JLXmlParser::Result result = JLXmlParser::parse(xml, document, maxElements);
        QVERIFY(!result.ok);
        QVERIFY(!result.errorMessage.isEmpty());
        QCOMPARE(result.errorLine, line);
        // Columns count from 1, so even an error at the very start of the input has a column of at
        // least 1.
        QVERIFY(result.errorColumn >= 1);
        // Nothing of this document or the one before is left.
        QVERIFY(document.isEmpty());
        QVERIFY(document.firstChildElement().isNull());
    }

    void positionsCountLinesAndCharacters()
    {
        JLXmlDocument document;
        QVERIFY(JLXmlParser::parse(QStringLiteral("<r>\n  <\u00E4 x=\"1\">t</\u00E4>\n <b/>x</r>"), document).ok);
        const JLXmlElement first = document.firstChildElement().firstChildElement();
        QCOMPARE(first.lineNumber(), 2);
        QCOMPARE(first.columnNumber(), 4); // the name, after "  <"
        const JLXmlNode text = first.firstChild();
        QCOMPARE(text.lineNumber(), 2);
        // On the line "  <ä x=\"1\">t", the 't' comes after eleven characters, ä counting as one,
        // so it stands in column 12.
        QCOMPARE(text.columnNumber(), 12); // a two-byte letter is one column
        const JLXmlElement second = first.nextSiblingElement();
        QCOMPARE(second.lineNumber(), 3);
        QCOMPARE(second.columnNumber(), 3);

        // The '&' of the undeclared "&e;" follows two ä, which take four bytes in UTF-8 but two
        // columns, so it is reported at column 3.
        const JLXmlParser::Result refused = JLXmlParser::parse(QStringLiteral("<r>\n\u00E4\u00E4&e;</r>"), document);
        QVERIFY(!refused.ok);
        QCOMPARE(refused.errorLine, 2);
        QCOMPARE(refused.errorColumn, 3);
    }

    // The parse works in place, writing over the character that ends each
    // name and value; positions are still those of the text as written.
    void positionsAreThoseOfTheWrittenText_data()
    {
        QTest::addColumn<QString>("xml"); // the node asked about is <b/>
        QTest::newRow("line feeds after names") << "<r\n a\n=\"1\"\n>\n<b/></r>";
        QTest::newRow("references and line ends in an attribute") << "<r a=\"&amp;\u00E4&#10;\r\n\tx\"\n><b/></r>";
        QTest::newRow("references and line ends in text") << "<r>&lt;\u00E4\r\n&#x20AC;\r\U0001F600<b/></r>";
        QTest::newRow("declaration over lines") << "<?xml version=\"1.0\"\n encoding=\"UTF-8\"?>\n<r>\n<b/></r>";
        QTest::newRow("end tag over lines") << "<r><a></a\n>\u00E4<b/></r>";
    }

    // The expected position is worked out from the source string alone: only '\n' starts a new
    // line, so a lone CR in a row does not, and columns are counted in QString positions.
    void positionsAreThoseOfTheWrittenText()
    {
        QFETCH(QString, xml);
        JLXmlDocument document;
        QVERIFY(JLXmlParser::parse(xml, document).ok);
        const QList<JLXmlElement> found = document.elementsByTagName(QLatin1String("b"));
        QCOMPARE(found.size(), 1);
        const qsizetype name = xml.indexOf(QLatin1String("<b/>")) + 1;
        // With no '\n' before the name, lastIndexOf gives -1 and the line starts at index 0.
        const qsizetype lineStart = xml.lastIndexOf(QLatin1Char('\n'), name - 1) + 1;
        QCOMPARE(found.first().lineNumber(), int(xml.left(name).count(QLatin1Char('\n'))) + 1);
        QCOMPARE(found.first().columnNumber(), int(name - lineStart) + 1);
    }
};

// The parser needs no windows, so the tests run under a QCoreApplication with no GUI.
QTEST_GUILESS_MAIN(TestXmlParser)
#include "tst_xmlparser.moc"
