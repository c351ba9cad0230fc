#include "JLPrinterHeads.h"

namespace {

struct Head
{
    const char *model; // as it starts the make and model text
    double bandMm;
};

// Measured through the driver (printer-driver-ptouch) on a landscape page
// of 24 mm tape: the 128-dot head at 180 dpi gets 122 dots of the page,
// counted from its top edge; a tape of 18 mm or less is printed whole.
constexpr double kPtouch128DotBandMm = 122 * 25.4 / 180;

const Head kHeads[] = {
    {"Brother PT-P700", kPtouch128DotBandMm},
};

} // namespace

double JLPrinterHeads::printedBandMm(const QString &makeAndModel)
{
    for (const Head &head : kHeads) {
        const QString model = QLatin1String(head.model);
        // "PT-P700" must not match "PT-P7000": the model ends the name or a
        // space follows it.
        if (makeAndModel.startsWith(model, Qt::CaseInsensitive)
            && (makeAndModel.size() == model.size() || makeAndModel.at(model.size()).isSpace()))
            return head.bandMm;
    }
    return 0.0;
}
