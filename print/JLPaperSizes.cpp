/*
 * Builds the paper sizes offered for printing from a fixed table of toolkit page-size identifiers
 * and media keys, and turns page sizes into text in a chosen unit. standardPageSizes makes one
 * QPageSize per table row, and offeredNames and indexOfName list and search only the valid ones,
 * so a selector built from the names can be mapped back to a size by name. standardSize chains
 * these for a single lookup. The unit texts come from kUnits, indexed by the Unit enum;
 * pageSizeText and printableAreaText ask the page layout in that unit and format the result with
 * sizeText.
 */
#include "JLPaperSizes.h"

#include "JLUnits.h"

#include <QCoreApplication>
#include <QRectF>
#include <QSizeF>

namespace {

// One row per size, in the order the sizes are offered. Rows that look out of
// place (A10 after "Custom", the JIS B series after the ISO B extras) are
// where users have always found them; do not sort.
const QList<JLPaperSizes::Row> kStandardRows = {
    {QPageSize::A4, "A4"},
    {QPageSize::B5, "ISOB5"},
    {QPageSize::Letter, "Letter"},
    {QPageSize::Legal, "Legal"},
    {QPageSize::Executive, "Executive.7.5x10in"},
    {QPageSize::A0, "A0"},
    {QPageSize::A1, "A1"},
    {QPageSize::A2, "A2"},
    {QPageSize::A3, "A3"},
    {QPageSize::A5, "A5"},
    {QPageSize::A6, "A6"},
    {QPageSize::A7, "A7"},
    {QPageSize::A8, "A8"},
    {QPageSize::A9, "A9"},
    {QPageSize::B0, "ISOB0"},
    {QPageSize::B1, "ISOB1"},
    {QPageSize::B10, "ISOB10"},
    {QPageSize::B2, "ISOB2"},
    {QPageSize::B3, "ISOB3"},
    {QPageSize::B4, "ISOB4"},
    {QPageSize::B6, "ISOB6"},
    {QPageSize::B7, "ISOB7"},
    {QPageSize::B8, "ISOB8"},
    {QPageSize::B9, "ISOB9"},
    {QPageSize::C5E, "EnvC5"},
    {QPageSize::Comm10E, "Env10"},
    {QPageSize::DLE, "EnvDL"},
    {QPageSize::Folio, "Folio"},
    {QPageSize::Ledger, "Ledger"},
    {QPageSize::Tabloid, "Tabloid"},
    {QPageSize::Custom, "Custom"},
    {QPageSize::A10, "A10"},
    {QPageSize::A3Extra, "A3Extra"},
    {QPageSize::A4Extra, "A4Extra"},
    {QPageSize::A4Plus, "A4Plus"},
    {QPageSize::A4Small, "A4Small"},
    {QPageSize::A5Extra, "A5Extra"},
    {QPageSize::B5Extra, "ISOB5Extra"},
    {QPageSize::JisB0, "B0"},
    {QPageSize::JisB1, "B1"},
    {QPageSize::JisB2, "B2"},
    {QPageSize::JisB3, "B3"},
    {QPageSize::JisB4, "B4"},
    {QPageSize::JisB5, "B5"},
    {QPageSize::JisB6, "B6"},
    {QPageSize::JisB7, "B7"},
    {QPageSize::JisB8, "B8"},
    {QPageSize::JisB9, "B9"},
    {QPageSize::JisB10, "B10"},
    {QPageSize::AnsiC, "AnsiC"},
    {QPageSize::AnsiD, "AnsiD"},
    {QPageSize::AnsiE, "AnsiE"},
    {QPageSize::LegalExtra, "LegalExtra"},
    {QPageSize::LetterExtra, "LetterExtra"},
    {QPageSize::LetterPlus, "LetterPlus"},
    {QPageSize::LetterSmall, "LetterSmall"},
    {QPageSize::TabloidExtra, "TabloidExtra"},
    {QPageSize::ArchA, "ARCHA"},
    {QPageSize::ArchB, "ARCHB"},
    {QPageSize::ArchC, "ARCHC"},
    {QPageSize::ArchD, "ARCHD"},
    {QPageSize::ArchE, "ARCHE"},
    {QPageSize::Imperial7x9, "7x9"},
    {QPageSize::Imperial8x10, "8x10"},
    {QPageSize::Imperial9x11, "9x11"},
    {QPageSize::Imperial9x12, "9x12"},
    {QPageSize::Imperial10x11, "10x11"},
    {QPageSize::Imperial10x13, "10x13"},
    {QPageSize::Imperial10x14, "10x14"},
    {QPageSize::Imperial12x11, "12x11"},
    {QPageSize::Imperial15x11, "15x11"},
    {QPageSize::ExecutiveStandard, "Executive"},
    {QPageSize::Note, "Note"},
    {QPageSize::Quarto, "Quarto"},
    {QPageSize::Statement, "Statement"},
    {QPageSize::SuperA, "SuperA"},
    {QPageSize::SuperB, "SuperB"},
    {QPageSize::Postcard, "Postcard"},
    {QPageSize::DoublePostcard, "DoublePostcard"},
    {QPageSize::Prc16K, "PRC16K"},
    {QPageSize::Prc32K, "PRC32K"},
    {QPageSize::Prc32KBig, "PRC32KBig"},
    {QPageSize::FanFoldUS, "FanFoldUS"},
    {QPageSize::FanFoldGerman, "FanFoldGerman"},
    {QPageSize::FanFoldGermanLegal, "FanFoldGermanLegal"},
    {QPageSize::EnvelopeB4, "EnvISOB4"},
    {QPageSize::EnvelopeB5, "EnvISOB5"},
    {QPageSize::EnvelopeB6, "EnvISOB6"},
    {QPageSize::EnvelopeC0, "EnvC0"},
    {QPageSize::EnvelopeC1, "EnvC1"},
    {QPageSize::EnvelopeC2, "EnvC2"},
    {QPageSize::EnvelopeC3, "EnvC3"},
    {QPageSize::EnvelopeC4, "EnvC4"},
    {QPageSize::EnvelopeC6, "EnvC6"},
    {QPageSize::EnvelopeC65, "EnvC65"},
    {QPageSize::EnvelopeC7, "EnvC7"},
    {QPageSize::Envelope9, "Env9"},
    {QPageSize::Envelope11, "Env11"},
    {QPageSize::Envelope12, "Env12"},
    {QPageSize::Envelope14, "Env14"},
    {QPageSize::EnvelopeMonarch, "EnvMonarch"},
    {QPageSize::EnvelopePersonal, "EnvPersonal"},
    {QPageSize::EnvelopeChou3, "EnvChou3"},
    {QPageSize::EnvelopeChou4, "EnvChou4"},
    {QPageSize::EnvelopeInvite, "EnvInvite"},
    {QPageSize::EnvelopeItalian, "EnvItalian"},
    {QPageSize::EnvelopeKaku2, "EnvKaku2"},
    {QPageSize::EnvelopeKaku3, "EnvKaku3"},
    {QPageSize::EnvelopePrc1, "EnvPRC1"},
    {QPageSize::EnvelopePrc2, "EnvPRC2"},
    {QPageSize::EnvelopePrc3, "EnvPRC3"},
    {QPageSize::EnvelopePrc4, "EnvPRC4"},
    {QPageSize::EnvelopePrc5, "EnvPRC5"},
    {QPageSize::EnvelopePrc6, "EnvPRC6"},
    {QPageSize::EnvelopePrc7, "EnvPRC7"},
    {QPageSize::EnvelopePrc8, "EnvPRC8"},
    {QPageSize::EnvelopePrc9, "EnvPRC9"},
    {QPageSize::EnvelopePrc10, "EnvPRC10"},
    {QPageSize::EnvelopeYou4, "EnvYou4"},
};

// Entries must stay in the order of the Unit enum, since unitInfo indexes this array with its
// values. factorFromMm is the number of units per millimetre: 1 for millimetres, 1/kMmPerInch for
// inches, and points per inch over millimetres per inch for points.
const JLPaperSizes::UnitInfo kUnits[] = {
    {QT_TRANSLATE_NOOP("DialogProjectPrint", "Points"), "pt", QPageLayout::Point,
     JLUnits::kPointsPerInch / JLUnits::kMmPerInch},
    {QT_TRANSLATE_NOOP("DialogProjectPrint", "Millimeters"), "mm", QPageLayout::Millimeter, 1.0},
    {QT_TRANSLATE_NOOP("DialogProjectPrint", "Inches"), "in", QPageLayout::Inch, 1.0 / JLUnits::kMmPerInch},
};

} // namespace

const QList<JLPaperSizes::Row> &JLPaperSizes::standardRows()
{
    return kStandardRows;
}

QList<QPageSize> JLPaperSizes::standardPageSizes()
{
    QList<QPageSize> sizes;
    // The count is known from the table, so the list is allocated once.
    sizes.reserve(kStandardRows.size());
    // Every row gives an entry, the invalid Custom one included, so index i here is row i of
    // standardRows.
    for (const Row &row : kStandardRows)
        sizes.append(QPageSize(row.id));
    return sizes;
}

QStringList JLPaperSizes::offeredNames(const QList<QPageSize> &sizes)
{
    QStringList names;
    for (const QPageSize &size : sizes) {
        // Skipping invalid sizes shifts positions: after the Custom row, name i belongs to size i
        // + 1, which is why a selected name is looked up again with indexOfName rather than by its
        // position.
        if (size.isValid())
            names.append(size.name());
    }
    return names;
}

int JLPaperSizes::indexOfName(const QList<QPageSize> &sizes, const QString &name, Qt::CaseSensitivity sensitivity)
{
    for (int i = 0; i < sizes.size(); ++i) {
        // Invalid sizes never match, so the Custom entry cannot be picked by name.
        if (sizes.at(i).isValid() && sizes.at(i).name().compare(name, sensitivity) == 0)
            return i;
    }
    return -1;
}

QPageSize JLPaperSizes::standardSize(const QString &name)
{
    const QList<QPageSize> sizes = standardPageSizes();
    int index = indexOfName(sizes, name, Qt::CaseSensitive);
    // The case-insensitive pass runs only when no exact match exists, so an exact name always wins
    // over one that differs only in case.
    if (index < 0)
        index = indexOfName(sizes, name, Qt::CaseInsensitive);
    // A default-constructed QPageSize is invalid, which is how callers learn that nothing matched.
    return index < 0 ? QPageSize() : sizes.at(index);
}

JLPaperSizes::UnitInfo JLPaperSizes::unitInfo(int index)
{
    // Negative or out-of-range indices fall back to points, so kUnits is never read outside its
    // three entries.
    return index == Millimeters || index == Inches ? kUnits[index] : kUnits[Points];
}

QStringList JLPaperSizes::unitNames()
{
    QStringList names;
    // QT_TRANSLATE_NOOP only marked the texts; they are translated here under the
    // DialogProjectPrint context that Q_DECLARE_TR_FUNCTIONS gives this class, using whichever
    // translator is installed at the time of the call.
    for (const UnitInfo &unit : kUnits)
        names.append(tr(unit.text));
    return names;
}

QString JLPaperSizes::sizeText(const QSizeF &size, const char *suffix)
{
    // A field width of 3 with '0' never pads a figure with two decimals; it
    // only keeps the texts in the form the panel has always shown. The
    // figures are in the window's locale (297,00 in German).
    return QStringLiteral("%L1 x %L2 %3")
        .arg(size.width(), 3, 'f', 2, QLatin1Char('0'))
        .arg(size.height(), 3, 'f', 2, QLatin1Char('0'))
        .arg(QLatin1String(suffix));
}

QString JLPaperSizes::pageSizeText(const QPageLayout &layout, int unitIndex)
{
    const UnitInfo unit = unitInfo(unitIndex);
    // fullRect is the whole sheet in the requested unit, regardless of any margins.
    return sizeText(layout.fullRect(unit.unit).size(), unit.suffix);
}

QString JLPaperSizes::printableAreaText(const QPageLayout &layout, int unitIndex, bool overrideMargins,
                                        const QMarginsF &marginsMm)
{
    const UnitInfo unit = unitInfo(unitIndex);
    // paintRect is the sheet less the layout's own margins, in the requested unit.
    QRectF area = layout.paintRect(unit.unit);
    if (overrideMargins) {
        const double f = unit.factorFromMm;
        // The millimetre margins are converted to the display unit first; with 10 mm left and
        // right margins shown in inches, the width shrinks by 20 / kMmPerInch inches.
        area.adjust(marginsMm.left() * f, marginsMm.top() * f, -marginsMm.right() * f, -marginsMm.bottom() * f);
    }
    // Margins wider than the paper leave nothing, never less.
    return sizeText(area.size().expandedTo(QSizeF(0, 0)), unit.suffix);
}
