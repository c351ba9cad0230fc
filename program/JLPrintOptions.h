#pragma once

#include "JLPrintCorrection.h"
#include "JLPrintSettings.h"

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

class QCommandLineParser;

// Reads the page options of --print-pdf and --print-calibration the way a
// user would set the print dialog, through the dialog's own settings and
// rules, so that the command line cannot ask for a layout the dialog would
// refuse. Each function returns the usage error, or an empty text.
namespace JLPrintOptions {

// A drawing switch given on the command line: its name, the print dialog's
// box for it and the value it sets.
struct DrawSwitch
{
    const char *name;
    JLPrintSettings::Option box;
    bool value;
};

// The orientation --portrait or --landscape asks for, or fallback; an error
// when both are given.
QString readOrientation(const QCommandLineParser &parser, QPageLayout::Orientation fallback,
                        QPageLayout::Orientation *orientation);

// The paper --paper names; size stays as it is without the option. An error
// for a name the print dialog does not list.
QString readPaper(const QCommandLineParser &parser, QPageSize *size);

// The correction --scale-x, --scale-y and --offset ask --print-pdf for, by
// the formula calibration uses; none without them. An error for a value
// that is not a number or out of a printer's bounds.
QString readCorrection(const QCommandLineParser &parser, JLPrintCorrection *correction);

// Fills settings from the options of --print-pdf: the mode and its preset
// first, then the layout, then the drawing switches given, in the order
// given, through the dialog's rules.
QString readPrintSettings(const QCommandLineParser &parser, const QList<DrawSwitch> &switches,
                          JLPrintSettings *settings);

} // namespace JLPrintOptions
