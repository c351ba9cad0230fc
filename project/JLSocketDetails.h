#pragma once

#include <QMap>
#include <QString>

// One socket of a row: its connector type code and its label.
struct JLSocketDetails
{
    int socketType = 1;
    QString label;
};

// Socket index (counted from 0, gap columns not counted) → socket.
using JLSocketRow = QMap<int, JLSocketDetails>;
// Row number → sockets of that row.
using JLSocketRows = QMap<int, JLSocketRow>;
