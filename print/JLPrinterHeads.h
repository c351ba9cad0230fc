#pragma once

#include <QString>

// What some label printers' drivers do not say in their PPD: how much of a
// wide tape's page they print. A tape printer's head is narrower than its
// widest tapes, and its driver sends only the first head's width of each
// line of the page, whatever the tape: the rest of a 24 mm tape's page is
// lost without a word, while the PPD declares the whole tape printable.
// Kept by the printer's make and model as the system lists it.
namespace JLPrinterHeads {

// The width, in millimetres, of the band along the top of a landscape page
// that the printer's driver prints; 0 when the driver prints the page as
// its PPD says.
double printedBandMm(const QString &makeAndModel);

} // namespace JLPrinterHeads
