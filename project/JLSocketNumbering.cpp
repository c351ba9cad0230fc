/*
 * Formats the number a socket shows from two settings, taken from the application context or
 * passed directly: whether sockets are numbered by row, and which JLPreferences format is used.
 * By-row formats combine row letters, counted within the patchbay or from rowsBefore across the
 * project, with the socket number.
 */
#include "JLSocketNumbering.h"

#include "JLApplicationContext.h"

JLSocketNumbering::JLSocketNumbering(const JLApplicationContext &context)
    : JLSocketNumbering(context.numberSocketsByRow(), context.socketsNumberingFormat())
{
}

QString JLSocketNumbering::text(int rowsBefore, int row, int socket, int total) const
{
    // When numbering is not by row, the format is ignored and the patchbay-wide total is shown.
    if (!m_byRow)
        return QString::number(total);
    // Padded to at least two digits: 7 gives "07", and 123 stays "123".
    const QString padded = QStringLiteral("%1").arg(socket, 2, 10, QLatin1Char('0'));
    switch (m_format) {
    case JLPreferences::OneToX: return QString::number(socket);
    case JLPreferences::OneToXWithZero: return padded;
    case JLPreferences::LetterPrefixOneToX: return rowLetters(row + 1) + QString::number(socket);
    case JLPreferences::LetterPrefixOneToXWithZero: return rowLetters(row + 1) + padded;
    case JLPreferences::ProjectLetterPrefixOneToX: return rowLetters(rowsBefore + row + 1) + QString::number(socket);
    case JLPreferences::ProjectLetterPrefixOneToXWithZero: return rowLetters(rowsBefore + row + 1) + padded;
    default: return QString();
    }
}

QString JLSocketNumbering::rowLetters(int k)
{
    // Panels skip I and O, which read as 1 and 0.
    static const QString alphabet = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZ");
    QString letters;
    while (k > 0) {
        // A bijective base-24 count with no zero digit. k=24 gives c=23, "Z", then k=0. k=25 gives
        // c=0, "A", then k=1, then "A" again, so "AA".
        const int c = (k - 1) % 24;
        letters.prepend(alphabet.at(c));
        k = (k - c) / 24;
    }
    return letters;
}
