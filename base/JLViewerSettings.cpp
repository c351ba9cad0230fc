/*
 * Keeps the viewer's choices as a sorted map of checked keys to text values, held in a line-based
 * key=value file. load() reads the bytes through the shared bounded read and passes them to
 * parse(), which skips comments, bad keys, overlong values and lines past the entry cap,
 * unescaping each value it keeps. The typed getters check the stored text each time they are asked
 * and return the caller's fallback when it fails. Setters all go through setText(); save()
 * rebuilds the whole text with serialized(), escaping values, and writes it through JLOutputFile,
 * cancelling on a short write.
 */
#include "JLViewerSettings.h"

#include "JLOutputFile.h"
#include "JLSafeRead.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include <cmath>

namespace {

const char kFileName[] = "viewer.ini";
const char kHeader[] = "# Jackloom Viewer's remembered choices. Written by the viewer; edit while it is closed.\n";

// Every failure path reports through here, so callers may pass a null problem or error pointer.
void note(QString *problem, const QString &text)
{
    if (problem)
        *problem = text;
}

// A value on one line: backslash, line ends and other control characters
// escaped.
QString escaped(const QString &value)
{
    QString out;
    out.reserve(value.size());
    // A tab (0x09) becomes "\x09": two zero-padded hex digits, exactly the two that unescaped()
    // reads back; characters from 0x20 up pass unchanged.
    for (const QChar c : value) {
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else if (c.unicode() < 0x20)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

// Reverses escaped(): "\\n" gives a line feed, and a backslash before any other character yields
// that character, so "\\\\" gives one backslash.
QString unescaped(QStringView value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A backslash that ends the value has nothing to escape and is kept as written.
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value.at(++i);
        if (next == QLatin1Char('n')) {
            out += QLatin1Char('\n');
        } else if (next == QLatin1Char('r')) {
            out += QLatin1Char('\r');
        } else if (next == QLatin1Char('x') && i + 2 < value.size()) {
            // Reached only when two characters follow the x; a shorter tail falls to the last
            // branch and keeps the x itself.
            bool ok = false;
            const ushort code = value.mid(i + 1, 2).toUShort(&ok, 16);
            if (ok)
                out += QChar(code);
            // Both digits are consumed even when they do not parse, so a bad escape such as "\xZZ"
            // drops them.
            i += 2;
        } else {
            out += next;
        }
    }
    return out;
}

} // namespace

JLViewerSettings::JLViewerSettings(const QString &path)
    : m_path(path)
{
}

QString JLViewerSettings::defaultPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // An empty path makes load() do nothing and save() refuse.
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QLatin1String(kFileName));
}

bool JLViewerSettings::isValidKey(const QString &key)
{
    // Only ASCII letters, digits and / _ . - % pass, so a key can never hold '=', a line end or a
    // space.
    if (key.isEmpty() || key.size() > kMaxKeyChars)
        return false;
    for (const QChar c : key) {
        const bool allowed = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || c == QLatin1Char('/') || c == QLatin1Char('_') || c == QLatin1Char('.') || c == QLatin1Char('-')
            || c == QLatin1Char('%');
        if (!allowed)
            return false;
    }
    return true;
}

void JLViewerSettings::load(QString *problem)
{
    // Cleared first, so a failed read leaves every getter on its fallback.
    m_values.clear();
    if (m_path.isEmpty())
        return;
    // The shared safe read: a FIFO or a device put in place of the file
    // neither blocks nor streams for ever, and no more than the bound is read.
    const JLSafeRead::Result read = JLSafeRead::readFile(m_path, kMaxFileBytes);
    if (read.ok())
        parse(read.bytes);
    else if (read.status != JLSafeRead::Status::Missing)
        note(problem, tr("%1 cannot be read: %2").arg(m_path, read.problem));
}

void JLViewerSettings::parse(const QByteArray &bytes)
{
    m_values.clear();
    // Invalid UTF-8 becomes replacement characters: a value holding them is
    // a value that does not pass its check, never a crash.
    const QString text = QString::fromUtf8(bytes);
    int entries = 0;
    // The trailing CR is chopped per line, so a file with CRLF line ends reads the same.
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // -1 (no '=') and 0 (empty key) are both skipped; the key is trimmed but the value is not,
        // so spaces after '=' stay part of it.
        if (equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed().toString();
        const QStringView value = line.mid(equals + 1);
        if (!isValidKey(key) || value.size() > kMaxValueChars)
            continue;
        // A key given twice: the last line counts, as when editing by hand.
        m_values.insert(key, unescaped(value));
        // Repeats of a key count too, so the cap bounds lines parsed rather than distinct keys.
        if (++entries >= kMaxEntries)
            break;
    }
}

QByteArray JLViewerSettings::serialized() const
{
    // The header starts with '#', so parse() skips it when the file is read back.
    QByteArray out(kHeader);
    // QMap iterates in key order, so the file is always written sorted.
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        out += (it.key() + QLatin1Char('=') + escaped(it.value()) + QLatin1Char('\n')).toUtf8();
    return out;
}

bool JLViewerSettings::save(QString *error) const
{
    if (m_path.isEmpty()) {
        note(error, tr("There is no configuration folder to keep the viewer's settings in."));
        return false;
    }
    const QString folder = QFileInfo(m_path).absolutePath();
    // mkpath() also makes missing parents and succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        note(error, tr("The folder %1 cannot be made.").arg(folder));
        return false;
    }
    JLOutputFile file(m_path);
    if (!file.open(error))
        return false;
    const QByteArray bytes = serialized();
    // A short write is cancelled rather than committed, so the old file stays.
    if (file.write(bytes) != bytes.size()) {
        file.cancel();
        note(error, tr("%1 cannot be written.").arg(m_path));
        return false;
    }
    return file.commit(error);
}

QString JLViewerSettings::text(const QString &key, const QString &fallback) const
{
    return m_values.value(key, fallback);
}

bool JLViewerSettings::boolean(const QString &key, bool fallback) const
{
    const QString value = m_values.value(key);
    if (value == QLatin1String("true"))
        return true;
    if (value == QLatin1String("false"))
        return false;
    return fallback;
}

double JLViewerSettings::number(const QString &key, double fallback, double minimum, double maximum) const
{
    bool ok = false;
    // The C locale makes "0.5" read the same under any user locale; NaN and infinities are refused
    // by the finiteness check.
    const double value = QLocale::c().toDouble(m_values.value(key).trimmed(), &ok);
    if (!ok || !std::isfinite(value) || value < minimum || value > maximum)
        return fallback;
    return value;
}

int JLViewerSettings::integer(const QString &key, int fallback, int minimum, int maximum) const
{
    bool ok = false;
    const int value = QLocale::c().toInt(m_values.value(key).trimmed(), &ok);
    if (!ok || value < minimum || value > maximum)
        return fallback;
    return value;
}

QByteArray JLViewerSettings::bytes(const QString &key) const
{
    // Any invalid character makes the whole value empty rather than giving partial bytes.
    const auto decoded =
        QByteArray::fromBase64Encoding(m_values.value(key).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? *decoded : QByteArray();
}

QStringList JLViewerSettings::list(const QString &key, int maxItems) const
{
    QStringList items;
    const QString value = m_values.value(key);
    // "a\n\nb" gives two items; reading stops once maxItems are kept.
    for (const QStringView item : QStringView(value).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (items.size() >= maxItems)
            break;
        items.append(item.toString());
    }
    return items;
}

void JLViewerSettings::setText(const QString &key, const QString &value)
{
    // Keys are ours; a value too long to be read back is not kept.
    Q_ASSERT(isValidKey(key));
    // Removing the key on an overlong value keeps an older value from outliving the one that
    // replaced it.
    if (value.size() <= kMaxValueChars)
        m_values.insert(key, value);
    else
        m_values.remove(key);
}

void JLViewerSettings::setBoolean(const QString &key, bool value)
{
    setText(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

// Seventeen significant digits read back as the same double.
void JLViewerSettings::setNumber(const QString &key, double value)
{
    // Enough digits that the value read back is the one written.
    setText(key, QLocale::c().toString(value, 'g', 17));
}

void JLViewerSettings::setBytes(const QString &key, const QByteArray &value)
{
    // Base64 is pure ASCII, so the Latin-1 conversion loses nothing.
    setText(key, QString::fromLatin1(value.toBase64()));
}

void JLViewerSettings::setList(const QString &key, const QStringList &items)
{
    // Empty items are dropped here too, since list() would skip them on reading.
    QStringList kept;
    for (const QString &item : items) {
        // An item holding a line end would read back as two.
        if (!item.isEmpty() && !item.contains(QLatin1Char('\n')))
            kept.append(item);
    }
    setText(key, kept.join(QLatin1Char('\n')));
}

void JLViewerSettings::remove(const QString &key)
{
    m_values.remove(key);
}

QStringList JLViewerSettings::keys(const QString &prefix) const
{
    QStringList found;
    // Keys sharing a prefix are contiguous in the sorted map, starting at lowerBound(prefix); an
    // empty prefix matches every key.
    for (auto it = m_values.lowerBound(prefix); it != m_values.cend() && it.key().startsWith(prefix); ++it)
        found.append(it.key());
    return found;
}
