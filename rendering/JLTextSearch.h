#pragma once

#include "JLDrawOptions.h"
#include "JLFindMatch.h"

#include <QList>
#include <QString>

class JLApplicationContext;
class JLJackloomProject;

// Finds a text in what a project's drawings show: label cells, notes cells,
// the normalling line and the labels of termination-panel sockets, and a
// socket by the number drawn beside it, in any numbering format. Texts are compared without accents, case or runs of
// white space (normalized()); the box-drawing characters that draw
// connector lines never match.
//
// Built for one project and one set of display options: it keeps each drawn
// text in its compared form, in the order a reader meets them (patchbays in
// project order; within one the top notes, each socket row's label lines
// left to right with their side notes, its sockets, the normalling line after
// the first row, the bottom notes), so that each query only scans. Every
// patchbay of the project is searched, drawn or not. The project must
// outlive the search; nothing here is shared between threads.
class JLTextSearch
{
public:
    JLTextSearch(const JLApplicationContext *context, const JLJackloomProject &project, const JLDrawOptions &options);

    // Every match of query, in reading order; none for a query that is empty
    // once normalized.
    QList<JLFindMatch> find(const QString &query) const;

    // Text as it is compared: compatibility-decomposed (NFKD), combining
    // marks and box-drawing characters dropped, case folded, letters with
    // strokes and ligatures spelt out (ø as o, æ as ae, ß as ss), white space
    // runs made one space and trimmed.
    static QString normalized(const QString &text);
    // The name the command line prints for a place ("label", "topNotes", ...).
    static QString placeName(JLFindMatch::Place place);

private:
    // A socket's label as drawn and as compared.
    struct SocketLabel
    {
        int position = 0;
        QString text;
        QString compared;
    };
    // A text of a grid, or one socket row. A row keeps only the labels its
    // sockets have: a panel of a thousand sockets a row costs nothing for
    // its numbers, which are worked out when a number is asked for.
    struct Entry
    {
        JLFindMatch where;
        QString compared;
        bool socketRow = false;
        bool numbers = false; // whether the row's numbers are drawn
        int socketsPerRow = 0;
        int rowsBefore = 0;
        QList<SocketLabel> labels;
    };

    void addText(int patchbay, JLFindMatch::Place place, int row, int column, const QString &text);
    // A query that reads as a drawn socket number ("B03", "b3", "03", "3"):
    // its case-folded row letters, if any, and its digits without leading
    // zeros. Both empty for any other query.
    struct NumberQuery
    {
        QString letters;
        QString digits;
    };
    static NumberQuery numberQuery(const QString &wanted);

    void findInRow(const Entry &row, const QString &wanted, const NumberQuery &number,
                   QList<JLFindMatch> *matches) const;
    // The number drawn for socket position of row, and its digits without
    // leading zeros.
    QString numberText(const Entry &row, int position) const;
    static QString numberKey(const QString &text);
    static QString numberLetters(const QString &text);

    const JLApplicationContext *m_context;
    QList<Entry> m_entries;
};
