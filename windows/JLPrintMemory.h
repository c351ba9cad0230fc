#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QString>

#include <optional>

class JLViewerSettings;

// What the print dialog remembers per printer in the viewer's settings file:
// the paper, orientation, margins (and whether they override the driver's),
// page overlap and the units of the page information, plus which printer was
// chosen last. An installer who prints label strips on one printer and plans
// on another sets each up once. Every value read back is checked; one that
// does not pass is absent here, and the dialog keeps its own default for it.
namespace JLPrintMemory {

// The built-in PDF target, whatever its entry is called in the language of
// the day.
inline const QString kPdfTarget = QStringLiteral("pdf");
// Printers remembered, the most recently used first; one used less recently
// is forgotten, so the file stays small however many queues come and go.
constexpr int kMaxPrinters = 32;
// Margins beyond this many millimetres are no margins of a real page.
constexpr double kMaxMarginMm = 500.0;

struct PrinterChoices
{
    std::optional<QString> paper; // the paper's name as the dialog lists it
    std::optional<QPageLayout::Orientation> orientation;
    std::optional<bool> overrideMargins;
    std::optional<QMarginsF> margins; // millimetres
    std::optional<int> overlapPercent;
    std::optional<int> units; // an index of the page information's units
};

// The choices kept for a target, given by its name (kPdfTarget for the PDF
// target); none for a name that cannot be kept (too long).
PrinterChoices read(const JLViewerSettings &settings, const QString &target);
// Keeps the choices for a target, makes it the last one chosen, and forgets
// printers past kMaxPrinters.
void write(JLViewerSettings *settings, const QString &target, const PrinterChoices &choices);
// The target chosen last, or empty.
QString lastTarget(const JLViewerSettings &settings);

} // namespace JLPrintMemory
