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

// Papers given by their size, WxHmm: from kMinCustomPaperMm, less than a
// strip's height on the narrowest tape, to kMaxCustomPaperMm, 200 inches,
// the largest page a PDF file can hold and beyond any strip of a rack.
inline constexpr double kMinCustomPaperMm = 3;
inline constexpr double kMaxCustomPaperMm = 5080;

// The paper of that name as the print dialog lists it, or of the size
// WxHmm ("12x482.6mm"); invalid for anything else.
QPageSize paperNamed(const QString &name);

// The paper --paper names; size stays as it is without the option. An error
// for a name the print dialog does not list and for a size out of bounds.
QString readPaper(const QCommandLineParser &parser, QPageSize *size);

// The correction --scale-x, --scale-y and --offset ask --print-pdf for, by
// the formula calibration uses; none without them. An error for a value
// that is not a number or out of a printer's bounds.
QString readCorrection(const QCommandLineParser &parser, JLPrintCorrection *correction);

// Fills settings from the options of --print-pdf: the mode and its preset
// first, then the layout, then the drawing switches given, in the order
// given, through the dialog's rules.
// With queuePaper, for a printer whose own paper names are known only when
// it prints, --paper is kept there as given, and a name that is neither
// the dialog's nor a size is not an error yet.
QString readPrintSettings(const QCommandLineParser &parser, const QList<DrawSwitch> &switches,
                          JLPrintSettings *settings, QString *queuePaper = nullptr);

} // namespace JLPrintOptions
