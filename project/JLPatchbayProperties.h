#pragma once

#include "JLCellDetails.h"
#include "JLCellGrid.h"
#include "JLSocketDetails.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QSize>
#include <QString>
#include <QUuid>

#include <memory>
#include <optional>

// Everything read for one patchbay: what the panel is, its size and
// millimetre geometry, its label strip layout and sockets, and the five cell
// grids (the label grid and the notes above, below, left and right of it).
// Created by the project reader, then owned by its JLPatchbay; only read once
// the project is loaded.
struct JLPatchbayProperties
{
    // How the sockets of a row sit in their columns: evenly, in stereo pairs
    // drawn towards each other, or as the file's own layout says.
    enum SocketLayout { MonoSpaced = 0, StereoSpaced = 1, CustomLayout = 2 };

    // The kinds of panel the editor offers. Termination panels draw socket
    // pictures and labels and data panels square holes; the others draw
    // round holes. A type the editor does not offer, in any other spelling
    // or none, is Other; the file's own text stays in `type` for titles and
    // the dump.
    enum Kind { Bantam, Data, Fiber, GpoBGauge, Jack, Other, TerminationPanel, Trompeter, Midi, Video };

    JLPatchbayProperties();
    ~JLPatchbayProperties();
    JLPatchbayProperties(const JLPatchbayProperties &) = delete;
    JLPatchbayProperties &operator=(const JLPatchbayProperties &) = delete;

    QUuid id; // template library of the full edition; never read here
    int orderNumber = 0;
    QString name;
    QString make;
    QString model;
    QString rackName;
    QString type; // as the file spells it
    Kind kind = Other; // what type names, read once with it
    QDateTime lastEdit; // template library of the full edition; never read here
    int rowsCount = 0;
    int holesPerRow = 0;
    int rowSplitInto = 0; // text lines per socket row
    bool divided = false;
    bool isCustom = false;
    // A SocketLayout; a file's other numbers are kept as they are.
    int layout = MonoSpaced;
    QList<JLCellDetails> cellDetails;
    std::optional<JLSocketRows> socketDetails;
    std::unique_ptr<JLCellGrid> labelGrid;
    std::unique_ptr<JLCellGrid> topNotes;
    std::unique_ptr<JLCellGrid> bottomNotes;
    std::unique_ptr<JLCellGrid> leftNotes;
    std::unique_ptr<JLCellGrid> rightNotes;
    // Millimetres, read as single-precision floats and kept at that precision.
    double mmLabelStripPadLeft = 0;
    double mmLabelStripPadRight = 0;
    double mmLabelStripPadTop = 0;
    double mmLabelStripPadBottom = 0;
    double mmLabelHoleWidth = 0;
    double mmLabelHoleHeight = 0;
    double mmFromLabelStripToHole = 0;
    double mmHoleDiameter = 0;
    double mmDividerGap = 0;
    double mmPadBetweenRows = 0;
    double mmSocketsPairDistance = 0;
    QString labelFontName = QStringLiteral("Calibri");
    float labelFontSize = 0;
    float holeFontSize = 0;
    float socketsRotateDegree = 0;
    QString notes;
    // The panel's picture is drawn nowhere, so only the pixel size its file
    // declares is kept; invalid without a picture.
    QSize pictureSize;
    QMap<int, QMap<int, QString>> blackLionAudioLabels;

    // Label grid rows: rowSplitInto text lines per socket row and one line
    // between consecutive socket rows. May be negative for an empty panel.
    qint64 labelGridRowCount() const;
    // The kind a file's type names; the editor's names match exactly.
    static Kind kindOf(const QString &type);
    // The five grids in the order they are released.
    QList<JLCellGrid *> grids() const;
};
