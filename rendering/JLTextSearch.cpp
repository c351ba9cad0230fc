#include "JLTextSearch.h"

#include "JLCellGrid.h"
#include "JLGraphicsItemPatchbay.h"
#include "JLJackloomProject.h"
#include "JLLabelPainter.h"
#include "JLPatchbay.h"
#include "JLPatchbayProperties.h"
#include "JLSocketNumbering.h"

#include <algorithm>

namespace {

// The block of box-drawing characters: cells holding them draw connector
// lines between sockets, never letters.
bool isBoxDrawing(QChar c)
{
    return c.unicode() >= 0x2500 && c.unicode() <= 0x257F;
}

bool isMark(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
        || category == QChar::Mark_Enclosing;
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isAsciiLowerLetter(QChar c)
{
    return c >= QLatin1Char('a') && c <= QLatin1Char('z');
}

// Row letters are counted over a project's rows; a dozen letters would
// number more rows than any file can hold, so a longer run of letters is no
// socket number.
constexpr qsizetype kMaxRowLetters = 6;
// Digits past this many are no socket number either and would not fit an int.
constexpr qsizetype kMaxNumberDigits = 9;

// The text a cell draws, or nothing for a picture.
QString cellText(const JLGridCell *cell)
{
    if (!cell || cell->bodyType.isPicture())
        return QString();
    return JLLabelPainter::drawnText(cell->body.toString());
}

// Letters that carry a stroke or join two letters are single code points
// with no decomposition, so NFKD leaves them whole: "Øresund", "Łódź" and
// "Straße" would never be found by the plain spelling a user types. Each is
// written here in its case-folded form, as the ASCII an English keyboard
// gives for it.
QString strokeOrLigature(QChar c)
{
    switch (c.unicode()) {
    case 0x00F8: return QStringLiteral("o"); // ø
    case 0x0142: return QStringLiteral("l"); // ł
    case 0x00E6: return QStringLiteral("ae"); // æ
    case 0x0153: return QStringLiteral("oe"); // œ
    case 0x00DF: return QStringLiteral("ss"); // ß (and ẞ, which folds to it)
    case 0x0111: return QStringLiteral("d"); // đ
    case 0x00F0: return QStringLiteral("d"); // ð
    case 0x00FE: return QStringLiteral("th"); // þ
    case 0x0127: return QStringLiteral("h"); // ħ
    case 0x0131: return QStringLiteral("i"); // dotless ı
    case 0x0167: return QStringLiteral("t"); // ŧ
    default: return QString();
    }
}

} // namespace

QString JLTextSearch::normalized(const QString &text)
{
    // Compatibility decomposition also unfolds ligatures ("ﬁ"), full-width
    // forms ("ＭＩＣ２"), superscripts and the like into the letters they show.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString kept;
    kept.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (!isMark(c) && !isBoxDrawing(c))
            kept.append(c);
    }
    const QString folded = kept.toCaseFolded();
    QString plain;
    plain.reserve(folded.size());
    for (const QChar c : folded) {
        const QString replacement = c.unicode() < 0xC0 ? QString() : strokeOrLigature(c);
        if (replacement.isEmpty())
            plain.append(c);
        else
            plain.append(replacement);
    }
    return plain.simplified();
}

// The case-folded row letters in front of a drawn socket number: "b" for
// "B03", nothing for "03".
QString JLTextSearch::numberLetters(const QString &text)
{
    qsizetype first = 0;
    while (first < text.size() && !text.at(first).isDigit())
        ++first;
    return text.left(first).toCaseFolded();
}

// Digits of a drawn socket number after its row letters, without leading
// zeros: "A03" and "3" both give "3".
QString JLTextSearch::numberKey(const QString &text)
{
    qsizetype first = 0;
    while (first < text.size() && !text.at(first).isDigit())
        ++first;
    while (first < text.size() && text.at(first) == QLatin1Char('0'))
        ++first;
    return text.mid(first);
}

QString JLTextSearch::numberText(const Entry &row, int position) const
{
    const int r = row.where.row;
    return JLSocketNumbering(*m_context).text(row.rowsBefore, r, position + 1, r * row.socketsPerRow + position + 1);
}

QString JLTextSearch::placeName(JLFindMatch::Place place)
{
    switch (place) {
    case JLFindMatch::Label: return QStringLiteral("label");
    case JLFindMatch::Normalling: return QStringLiteral("normalling");
    case JLFindMatch::TopNotes: return QStringLiteral("topNotes");
    case JLFindMatch::BottomNotes: return QStringLiteral("bottomNotes");
    case JLFindMatch::LeftNotes: return QStringLiteral("leftNotes");
    case JLFindMatch::RightNotes: return QStringLiteral("rightNotes");
    case JLFindMatch::Socket: return QStringLiteral("socket");
    }
    return QString();
}

void JLTextSearch::addText(int patchbay, JLFindMatch::Place place, int row, int column, const QString &text)
{
    if (text.isEmpty())
        return;
    QString compared = normalized(text);
    if (compared.isEmpty())
        return;
    Entry entry;
    entry.where = {patchbay, place, row, column, text};
    entry.compared = std::move(compared);
    m_entries.append(std::move(entry));
}

JLTextSearch::JLTextSearch(const JLApplicationContext *context, const JLJackloomProject &project,
                           const JLDrawOptions &options)
    : m_context(context)
{
    const QList<JLPatchbay *> patchbays = project.patchbays();
    for (int index = 0; index < patchbays.size(); ++index) {
        const JLPatchbay *patchbay = patchbays.at(index);
        const JLPatchbayProperties &p = *patchbay->properties();
        const int columns = int(p.cellDetails.size());
        const int lines = p.rowSplitInto;
        const bool notes = options.showNotes && lines > 0;

        auto addNotes = [&](const JLCellGrid &grid, JLFindMatch::Place place) {
            for (int q = 0; q < JLGraphicsItemPatchbay::kNotesRows; ++q) {
                for (int c = 0; c < columns; ++c) {
                    const JLGridCell *cell = grid.cell(q, c);
                    if (cell && cell->visible)
                        addText(index, place, q, c, cellText(cell));
                }
            }
        };

        if (notes)
            addNotes(*p.topNotes, JLFindMatch::TopNotes);
        const int rowsBefore = project.rowsBefore(patchbay);
        const int socketsPerRow =
            int(std::count_if(p.cellDetails.cbegin(), p.cellDetails.cend(),
                              [](const JLCellDetails &c) { return c.kind == JLCellDetails::Socket; }));
        const bool terminationPanel = p.kind == JLPatchbayProperties::TerminationPanel;
        for (int r = 0; r < p.rowsCount; ++r) {
            for (int i = 0; i < lines; ++i) {
                const int g = i + (lines + 1) * r;
                // A side cell is drawn whether or not a span covers it, and
                // only where its pad has room.
                if (p.mmLabelStripPadLeft > 0)
                    addText(index, JLFindMatch::LeftNotes, g, 0, cellText(p.leftNotes->cell(g, 0)));
                for (int c = 0; c < columns; ++c) {
                    const JLGridCell *cell = p.labelGrid->cell(g, c);
                    if (cell && cell->visible)
                        addText(index, JLFindMatch::Label, g, c, cellText(cell));
                }
                if (p.mmLabelStripPadRight > 0)
                    addText(index, JLFindMatch::RightNotes, g, 0, cellText(p.rightNotes->cell(g, 0)));
            }
            // Numbers are drawn with the sockets; a termination panel shows
            // them, and the user's labels, in its label boxes.
            if (options.showSockets && (!terminationPanel || options.showSocketLabels) && socketsPerRow > 0) {
                Entry row;
                row.where = {index, JLFindMatch::Socket, r, 0, QString()};
                row.socketRow = true;
                row.numbers = true;
                row.socketsPerRow = socketsPerRow;
                row.rowsBefore = rowsBefore;
                if (terminationPanel && p.socketDetails) {
                    const JLSocketRow sockets = p.socketDetails->value(r);
                    for (auto it = sockets.cbegin(); it != sockets.cend(); ++it) {
                        if (it.key() < 0 || it.key() >= socketsPerRow)
                            continue;
                        const QString text = JLLabelPainter::drawnText(it->label);
                        QString compared = normalized(text);
                        if (!compared.isEmpty())
                            row.labels.append({it.key(), text, std::move(compared)});
                    }
                }
                m_entries.append(std::move(row));
            }
            if (r == 0 && options.showNormalling && p.rowsCount > 1) {
                for (int c = 0; c < columns; ++c) {
                    // Only its text is drawn: spans and formats play no part.
                    if (p.cellDetails.at(c).kind != JLCellDetails::Gap)
                        addText(index, JLFindMatch::Normalling, lines, c, cellText(p.labelGrid->cell(lines, c)));
                }
            }
        }
        if (notes)
            addNotes(*p.bottomNotes, JLFindMatch::BottomNotes);
    }
}

void JLTextSearch::findInRow(const Entry &row, const QString &wanted, const NumberQuery &number,
                             QList<JLFindMatch> *matches) const
{
    // The one socket of the row that can carry the number asked for: by row
    // the number counts within the row, otherwise across the rows. Row
    // letters, when the query has them, must be the ones drawn.
    int numbered = -1;
    if (row.numbers && !number.digits.isEmpty()) {
        const int k = number.digits.toInt();
        for (const int candidate : {k - 1, k - 1 - row.where.row * row.socketsPerRow}) {
            if (candidate < 0 || candidate >= row.socketsPerRow)
                continue;
            const QString text = numberText(row, candidate);
            if (numberKey(text) == number.digits
                && (number.letters.isEmpty() || numberLetters(text) == number.letters)) {
                numbered = candidate;
                break;
            }
        }
    }
    bool numberReported = false;
    for (const SocketLabel &label : row.labels) {
        if (numbered >= 0 && !numberReported && numbered < label.position) {
            matches->append(
                {row.where.patchbayIndex, JLFindMatch::Socket, row.where.row, numbered, numberText(row, numbered)});
            numberReported = true;
        }
        const bool labelMatches = label.compared.contains(wanted);
        if (labelMatches || label.position == numbered) {
            matches->append({row.where.patchbayIndex, JLFindMatch::Socket, row.where.row, label.position,
                             labelMatches ? label.text : numberText(row, label.position)});
            numberReported = numberReported || label.position == numbered;
        }
    }
    if (numbered >= 0 && !numberReported)
        matches->append(
            {row.where.patchbayIndex, JLFindMatch::Socket, row.where.row, numbered, numberText(row, numbered)});
}

JLTextSearch::NumberQuery JLTextSearch::numberQuery(const QString &wanted)
{
    // The query as compared is already case-folded and NFKD-decomposed, so
    // "Ｂ０３" reads as "b03" here.
    qsizetype first = 0;
    while (first < wanted.size() && isAsciiLowerLetter(wanted.at(first)))
        ++first;
    const QString digits = wanted.mid(first);
    if (first > kMaxRowLetters || digits.isEmpty() || !std::all_of(digits.cbegin(), digits.cend(), isAsciiDigit))
        return {};
    NumberQuery query;
    query.letters = wanted.left(first);
    query.digits = numberKey(digits);
    // "0" and "00" name no socket: numbers start at 1.
    if (query.digits.isEmpty() || query.digits.size() > kMaxNumberDigits)
        return {};
    return query;
}

QList<JLFindMatch> JLTextSearch::find(const QString &query) const
{
    QList<JLFindMatch> matches;
    const QString wanted = normalized(query);
    if (wanted.isEmpty())
        return matches;
    const NumberQuery number = numberQuery(wanted);
    for (const Entry &entry : m_entries) {
        if (entry.socketRow)
            findInRow(entry, wanted, number, &matches);
        else if (entry.compared.contains(wanted))
            matches.append(entry.where);
    }
    return matches;
}
