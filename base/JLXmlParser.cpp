#include "JLXmlParser.h"

#include "JLXmlDocumentData.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

namespace {

// What the tree needs for the markup, measured with pugixml 1.13 on 64-bit
// Linux and rounded up: a node (an element, a piece of text that is not all
// whitespace, a comment, a processing instruction, a CDATA section) takes
// some 60 bytes and an attribute some 42, with the pages they are kept in.
// Names and values are not copied: they stay in the text. A file spends as
// few as 4 bytes on an element and 5 on an attribute, so the memory a
// document asks for is estimated from its markup rather than from its size.
constexpr qint64 kNodeBytes = 64;
constexpr qint64 kAttributeBytes = 48;
// A line feed inside a tag is noted, so that positions can still be told
// after the parse has written over the character that ends a name.
constexpr qint64 kLineFeedBytes = 4;
// Up to this many attributes an element's names are compared pair by pair;
// beyond it they are sorted, which a hostile element of 256 needs.
constexpr size_t kPairwiseAttributeNames = 8;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The control characters XML 1.0 has no place for, NUL among them.
bool isForbiddenControl(char c)
{
    return uchar(c) < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

// Checks the limits in one pass over the bytes, without building anything:
// nesting depth, number of elements, attributes of an element, the memory
// the tree would need, entity declarations, and the rules of XML the tree
// builder does not enforce. Otherwise only markup is looked at: a document
// that is not well-formed is left to the parser, whose message the user is
// shown, and up to its first error both see the same tags.
class LimitScan
{
public:
    LimitScan(const QByteArray &utf8, qint64 maxElements)
        : m_utf8(utf8)
        , m_begin(utf8.constData())
        , m_end(utf8.constData() + utf8.size())
        , m_maxElements(maxElements)
    {
    }

    JLXmlParser::Result run();
    std::vector<quint32> takeLineFeeds() { return std::move(m_lineFeeds); }
    // Where the content of a comment or CDATA section that runs to the end
    // of the text starts, or null: the parser reports it at its end, which
    // tells the user less.
    const char *unclosedContent() const { return m_unclosed; }

private:
    bool refuse(const char *at, const QString &why)
    {
        m_result.ok = false;
        m_result.errorMessage = why;
        JLXml::locateUtf8(m_utf8, at - m_begin, &m_result.errorLine, &m_result.errorColumn);
        return false;
    }
    bool spend(const char *at, qint64 cost);
    // Character data from p to end: references and characters. Tells where
    // the first that is not whitespace is, null when all of it is.
    bool checkText(const char *p, const char *end, const char **content);
    bool checkReference(const char *p, qsizetype *length);
    const char *skipPast(const char *from, std::string_view marker) const
    {
        const std::string_view rest(from, size_t(m_end - from));
        const size_t at = rest.find(marker);
        return at == std::string_view::npos ? m_end : from + at + marker.size();
    }
    bool startTag(const char *&p);
    bool documentType(const char *&p);
    void noteIfUnclosed(const char *content, const char *end, std::string_view marker)
    {
        if (end - content < qsizetype(marker.size()) || std::string_view(end - marker.size(), marker.size()) != marker)
            m_unclosed = content;
    }
    bool noteLineFeed(const char *at)
    {
        m_lineFeeds.push_back(quint32(at - m_begin));
        return spend(at, kLineFeedBytes);
    }
    // Notes the line feeds of markup that holds no quoted values.
    bool noteLineFeeds(const char *from, const char *to)
    {
        for (const char *at = from; (at = static_cast<const char *>(std::memchr(at, '\n', size_t(to - at))));) {
            if (!noteLineFeed(at))
                return false;
            ++at;
        }
        return true;
    }
    bool uniqueAttributeNames(const char *tag);

    const QByteArray &m_utf8;
    const char *m_begin;
    const char *m_end;
    qint64 m_maxElements;
    JLXmlParser::Result m_result;
    int m_depth = 0;
    bool m_rootSeen = false;
    qint64 m_elements = 0;
    qint64 m_bytes = 0;
    std::vector<std::string_view> m_names;
    std::vector<quint32> m_lineFeeds;
    const char *m_unclosed = nullptr;
};

bool LimitScan::spend(const char *at, qint64 cost)
{
    m_bytes += cost;
    if (m_bytes <= JLXmlParser::kMaxDocumentBytes)
        return true;
    return refuse(at,
                  QStringLiteral("the document's markup would need more than %1 MB once parsed")
                      .arg(JLXmlParser::kMaxDocumentBytes / (1024 * 1024)));
}

bool LimitScan::checkReference(const char *p, qsizetype *length)
{
    *length = JLXml::readReference(p, m_end);
    return *length > 0 || refuse(p, QStringLiteral("a reference to an entity that is not declared"));
}

bool LimitScan::checkText(const char *p, const char *end, const char **content)
{
    const char *first = nullptr;
    while (p < end) {
        const char c = *p;
        if (c == '&') {
            qsizetype length = 0;
            if (!checkReference(p, &length))
                return false;
            first = first ? first : p;
            p += length;
            continue;
        }
        if (isForbiddenControl(c))
            return refuse(p, QStringLiteral("a character that XML does not allow"));
        if (!first && !isSpace(c))
            first = p;
        ++p;
    }
    *content = first;
    return true;
}

bool LimitScan::documentType(const char *&p)
{
    // Its internal subset may declare entities, which could expand a few
    // bytes into gigabytes.
    const char *end = p + 2;
    int brackets = 0;
    for (; end < m_end; ++end) {
        const char c = *end;
        if (c == '[')
            ++brackets;
        else if (c == ']')
            --brackets;
        else if (c == '>' && brackets <= 0)
            break;
    }
    if (std::string_view(p, size_t(end - p)).find("<!ENTITY") != std::string_view::npos)
        return refuse(p, QStringLiteral("entity declarations are not accepted"));
    p = end < m_end ? end + 1 : m_end;
    return true;
}

bool LimitScan::uniqueAttributeNames(const char *tag)
{
    bool unique = true;
    if (m_names.size() <= kPairwiseAttributeNames) {
        for (size_t i = 1; i < m_names.size() && unique; ++i) {
            for (size_t j = 0; j < i && unique; ++j)
                unique = m_names[i] != m_names[j];
        }
    } else {
        std::sort(m_names.begin(), m_names.end());
        unique = std::adjacent_find(m_names.begin(), m_names.end()) == m_names.end();
    }
    return unique || refuse(tag, QStringLiteral("an element has the same attribute twice"));
}

bool LimitScan::startTag(const char *&p)
{
    // Find the tag's end, stepping over quoted attribute values. Each
    // attribute has exactly one, so they count the attributes; the name
    // before it is the last word outside quotes.
    const char *tag = p;
    char quote = 0;
    const char *word = nullptr;
    std::string_view lastWord;
    m_names.clear();
    const char *end = p + 1;
    for (; end < m_end; ++end) {
        const char c = *end;
        if (quote) {
            if (c == quote) {
                quote = 0;
            } else if (c == '&') {
                qsizetype length = 0;
                if (!checkReference(end, &length))
                    return false;
                end += length - 1;
            } else if (c == '<') {
                return refuse(end, QStringLiteral("an attribute value holds a '<'"));
            } else if (isForbiddenControl(c)) {
                return refuse(end, QStringLiteral("a character that XML does not allow"));
            }
            continue;
        }
        if (c == '>')
            break;
        if (c == '\n' && !noteLineFeed(end))
            return false;
        const bool separator = isSpace(c) || c == '=' || c == '/';
        if (c == '"' || c == '\'') {
            if (word)
                lastWord = std::string_view(word, size_t(end - word));
            word = nullptr;
            quote = c;
            m_names.push_back(lastWord);
            if (m_names.size() > size_t(JLXmlParser::kMaxAttributesPerElement))
                return refuse(tag,
                              QStringLiteral("an element has more than %1 attributes")
                                  .arg(JLXmlParser::kMaxAttributesPerElement));
        } else if (separator) {
            if (word)
                lastWord = std::string_view(word, size_t(end - word));
            word = nullptr;
        } else if (!word) {
            word = end;
        }
    }
    if (++m_elements > m_maxElements)
        return refuse(tag, QStringLiteral("the document has more than %1 elements").arg(m_maxElements));
    if (m_depth <= 0) {
        if (m_rootSeen)
            return refuse(tag, QStringLiteral("there is more than one root element"));
        m_rootSeen = true;
    }
    if (!uniqueAttributeNames(tag) || !spend(tag, kNodeBytes + qint64(m_names.size()) * kAttributeBytes))
        return false;
    const bool selfClosing = end < m_end && end[-1] == '/';
    if (!selfClosing && ++m_depth > JLXmlParser::kMaxDepth)
        return refuse(tag, QStringLiteral("elements are nested more than %1 levels deep").arg(JLXmlParser::kMaxDepth));
    p = end < m_end ? end + 1 : m_end;
    return true;
}

JLXmlParser::Result LimitScan::run()
{
    m_result.ok = true;
    const char *p = m_begin;
    while (p < m_end) {
        const char *next = static_cast<const char *>(std::memchr(p, '<', size_t(m_end - p)));
        if (!next)
            next = m_end;
        const char *content = nullptr;
        if (!checkText(p, next, &content))
            return m_result;
        if (content) {
            if (m_depth <= 0) {
                refuse(content, QStringLiteral("there is text outside the root element"));
                return m_result;
            }
            if (!spend(p, kNodeBytes))
                return m_result;
        }
        p = next;
        if (p >= m_end)
            break;
        const std::string_view markup(p, size_t(qMin<qsizetype>(m_end - p, 9)));
        bool fine = true;
        if (markup.substr(0, 2) == "</") {
            --m_depth;
            const char *end = skipPast(p, ">");
            fine = noteLineFeeds(p, end);
            p = end;
        } else if (markup.substr(0, 2) == "<?") {
            const char *end = skipPast(p + 2, "?>");
            fine = spend(p, kNodeBytes) && noteLineFeeds(p, end);
            p = end;
        } else if (markup.substr(0, 4) == "<!--") {
            fine = spend(p, kNodeBytes);
            const char *end = skipPast(p + 4, "-->");
            noteIfUnclosed(p + 4, end, "-->");
            p = end;
        } else if (markup == "<![CDATA[") {
            if (m_depth <= 0) {
                refuse(p, QStringLiteral("there is text outside the root element"));
                return m_result;
            }
            const char *close = skipPast(p + 9, "]]>");
            noteIfUnclosed(p + 9, close, "]]>");
            const char *bad = std::find_if(p + 9, close, isForbiddenControl);
            if (bad != close) {
                refuse(bad, QStringLiteral("a character that XML does not allow"));
                return m_result;
            }
            fine = spend(p, kNodeBytes);
            p = close;
        } else if (markup.substr(0, 2) == "<!") {
            fine = documentType(p);
        } else {
            fine = startTag(p);
        }
        if (!fine)
            return m_result;
    }
    return m_result;
}

int digitValue(char c, int base)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (base == 16 && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isXmlCharacter(qint64 c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

} // namespace

qsizetype JLXml::readReference(const char *p, const char *end, char32_t *character)
{
    static constexpr struct
    {
        std::string_view name;
        char32_t character;
    } predefined[] = {{"amp;", '&'}, {"lt;", '<'}, {"gt;", '>'}, {"quot;", '"'}, {"apos;", '\''}};
    const std::string_view rest(p + 1, size_t(qMin<qsizetype>(end - p - 1, 12)));
    for (const auto &entity : predefined) {
        if (rest.substr(0, entity.name.size()) == entity.name) {
            if (character)
                *character = entity.character;
            return qsizetype(entity.name.size()) + 1;
        }
    }
    if (rest.empty() || rest.front() != '#')
        return 0;
    const int base = rest.size() > 1 && rest[1] == 'x' ? 16 : 10;
    const char *q = p + (base == 16 ? 3 : 2);
    const char *digits = q;
    qint64 value = 0;
    for (int digit = 0; q < end && (digit = digitValue(*q, base)) >= 0 && value <= 0x10FFFF; ++q)
        value = value * base + digit;
    if (q == digits || q >= end || *q != ';' || !isXmlCharacter(value))
        return 0;
    if (character)
        *character = char32_t(value);
    return q + 1 - p;
}

JLXmlParser::Result JLXmlParser::parse(const QString &text, JLXmlDocument &document, qint64 maxElements)
{
    return parse(text.toUtf8(), document, maxElements);
}

JLXmlParser::Result JLXmlParser::parse(QByteArray utf8, JLXmlDocument &document, qint64 maxElements)
{
    document.clear();
    auto data = std::make_unique<JLXmlDocumentData>();
    data->buffer = std::move(utf8);
    // Parsed in place, the buffer must be the document's own.
    data->buffer.detach();
    // Positions inside a document are kept in 32 bits; project files are
    // bounded far below that.
    if (data->buffer.size() > qsizetype(std::numeric_limits<quint32>::max())) {
        Result tooLarge;
        tooLarge.errorMessage = QStringLiteral("the document is larger than 4 GB");
        return tooLarge;
    }
    LimitScan scan(data->buffer, qMin(maxElements, kMaxElements));
    Result limits = scan.run();
    if (!limits.ok)
        return limits;
    data->overwrittenLineFeeds = scan.takeLineFeeds();

    // Parsed in place: names and values stay in the buffer, which the
    // document keeps. References, line ends and an attribute's white space
    // are left as written and read when a value is asked for, so that the
    // text keeps its length. Comments, processing instructions and the
    // declaration are nodes too, so that a document's first node is what it
    // is in the file. Whitespace-only text is no node.
    const unsigned int options = pugi::parse_cdata | pugi::parse_declaration | pugi::parse_pi | pugi::parse_comments;
    const char *buffer = data->buffer.data();
    const pugi::xml_parse_result parsed =
        data->tree.load_buffer_inplace(data->buffer.data(), size_t(data->buffer.size()), options, pugi::encoding_utf8);
    Result result;
    if (parsed) {
        result.ok = true;
        document.d = std::move(data);
        return result;
    }
    result.errorMessage = QString::fromUtf8(parsed.description());
    if (result.errorMessage.isEmpty())
        result.errorMessage = QStringLiteral("the document is not well-formed");
    const bool unclosed = parsed.status == pugi::status_bad_comment || parsed.status == pugi::status_bad_cdata;
    const char *at = unclosed && scan.unclosedContent() ? scan.unclosedContent() : buffer + parsed.offset;
    data->locate(at, &result.errorLine, &result.errorColumn);
    return result;
}

QString JLXmlParser::decode(const QByteArray &bytes)
{
    // A document starts with '<', which also tells UTF-16 and UTF-32 without
    // a byte-order mark from the single-byte encodings.
    std::optional<QStringConverter::Encoding> encoding = QStringConverter::encodingForData(bytes, u'<');
    if (!encoding) {
        // Without a mark the declaration is in ASCII-compatible bytes.
        static const QRegularExpression declaration(
            QStringLiteral("^\\s*<\\?xml[^>]*?\\sencoding\\s*=\\s*[\"']([A-Za-z0-9._-]{1,40})[\"']"));
        const QRegularExpressionMatch match = declaration.match(QString::fromLatin1(bytes.left(256)));
        if (match.hasMatch())
            encoding = QStringConverter::encodingForName(match.captured(1).toLatin1().constData());
    }
    QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
    return decoder.decode(bytes);
}
