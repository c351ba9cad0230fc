#pragma once

#include "JLPreferences.h"

#include <QString>

class JLApplicationContext;

// The number a socket shows, in the numbering the user's settings choose:
// counted through the patchbay, or by row as 7, 07, B7 or B07, with the row
// letters counted in the patchbay or across the whole project. The drawing
// writes it and the search finds sockets by it, so both ask this one place.
// Plain values; made from the application context where settings are read.
class JLSocketNumbering
{
public:
    JLSocketNumbering(bool byRow, int format)
        : m_byRow(byRow)
        , m_format(format)
    {
    }
    explicit JLSocketNumbering(const JLApplicationContext &context);

    // The number of socket (counted from 1) in row (counted from 0), which
    // is socket total of its patchbay; rowsBefore counts the socket rows of
    // the patchbays before it, for the letters that run across the project.
    // Empty for a format the settings file may hold but no numbering knows.
    QString text(int rowsBefore, int row, int socket, int total) const;

    // The letters of row k (counted from 1): A to Z without I and O, then AA
    // and so on, as row letters are engraved on panels.
    static QString rowLetters(int k);

private:
    bool m_byRow = true;
    int m_format = JLPreferences::OneToX; // a JLPreferences::NumberingFormat
};
