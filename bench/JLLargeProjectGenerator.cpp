/*
 * Builds a whole project file as one XML string: a System root holding one Patchbay element per
 * bay, each with fixed properties, a cell layout, socket labels, a label grid, four notes grids
 * and cell metadata. The layout, sockets and grid documents are built as XML strings of their own
 * and then stored HTML-escaped as the text of an element, so the outer file stays well formed and
 * each nested document needs a parser of its own. The text is converted to UTF-8 once, at the end.
 */
#include "JLLargeProjectGenerator.h"

#include <QString>

namespace {

constexpr int kRows = 2;
constexpr int kSocketsPerRow = 48;
constexpr int kLinesPerRow = 2;
constexpr int kColumns = kSocketsPerRow + 1; // with the divider
// Three grid rows per socket row, less one after the last: (2 + 1) × 2 − 1 = 5.
constexpr int kGridRows = (kLinesPerRow + 1) * kRows - 1;

QString escaped(const QString &text)
{
    // Escapes <, >, & and the double quote, so both nested markup and attribute values stay well
    // formed.
    return text.toHtmlEscaped();
}

QString layoutDocument()
{
    QString xml = QStringLiteral("<CellDetailsList>");
    for (int c = 0; c < kColumns; ++c) {
        // Column 24 of the 49 is the divider, leaving 24 sockets on each side of it.
        const bool gap = c == kSocketsPerRow / 2;
        xml += QStringLiteral("<CellDetails Type=\"%1\" Width=\"%2\"/>")
                   .arg(gap ? QStringLiteral("Gap") : QStringLiteral("Socket"),
                        gap ? QStringLiteral("6.35") : QStringLiteral("9.2"));
    }
    return xml + QStringLiteral("</CellDetailsList>");
}

QString socketsDocument(int bay)
{
    QString xml = QStringLiteral("<SocketsDetails>");
    for (int r = 0; r < kRows; ++r) {
        // Rows are numbered from 0 here, while the socket numbers in the labels start at 1.
        xml += QStringLiteral("<RowDetails num=\"%1\">").arg(r);
        for (int s = 0; s < kSocketsPerRow; ++s)
            xml += QStringLiteral("<SocketDetails SocketType=\"Bantam\" SocketLabel=\"B%1 R%2 S%3\"/>")
                       .arg(bay)
                       .arg(r)
                       .arg(s + 1);
        xml += QStringLiteral("</RowDetails>");
    }
    return xml + QStringLiteral("</SocketsDetails>");
}

QString gridDocument(int bay, int rows, int columns, bool label, bool autoFitAll = false)
{
    QString xml = QStringLiteral("<grid><style font=\"Calibri\" font-size=\"8\" color=\"#000000\"/><h-borders>");
    // One more border than rows, since both the top and the bottom edge get one; even-numbered
    // borders are bold and odd ones dotted.
    for (int r = 0; r <= rows; ++r)
        xml += QStringLiteral("<h-border row=\"%1\" col=\"0\" cols=\"%2\" pos=\"top\" style=\"%3\" color=\"#202020\"/>")
                   .arg(r)
                   .arg(columns)
                   .arg(r % 2 ? QStringLiteral("Dotted") : QStringLiteral("BoldSolid"));
    xml += QStringLiteral("</h-borders><v-borders>");
    for (int c = 0; c <= columns; ++c)
        xml += QStringLiteral("<v-border row=\"0\" col=\"%1\" rows=\"%2\" pos=\"left\" color=\"#404040\"/>")
                   .arg(c)
                   .arg(rows);
    xml += QStringLiteral("</v-borders><cells>");
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Label cells are numbered through the whole grid, e.g. row 1, column 0 with 49
            // columns gives channel 50; rows 0 and 3 read OUT.
            const QString text = label ? QStringLiteral("CH %1-%2 %3")
                                             .arg(bay)
                                             .arg(r * columns + c + 1)
                                             .arg(r % 3 ? QStringLiteral("IN") : QStringLiteral("OUT"))
                                       : QStringLiteral("Note %1").arg(c + 1);
            // The background alternates every eight columns: columns 0–7 blue, 8–15 red, and so
            // on.
            const QString background = (c / 8) % 2 ? QStringLiteral("#ffe0e0") : QStringLiteral("#e0f0ff");
            xml +=
                QStringLiteral("<cell row=\"%1\" col=\"%2\" rowspan=\"1\" colspan=\"1\" body-type=\"text\">%3"
                               "<style bgcolor=\"%4\" color=\"#101010\" font=\"Calibri\" font-size=\"7.5\" bold=\"%5\" "
                               "autoFitText=\"%6\" text-wrap=\"word-break\"/></cell>")
                    .arg(r)
                    .arg(c)
                    .arg(escaped(text), background, r == 0 ? QStringLiteral("true") : QStringLiteral("false"),
                         autoFitAll || c % 4 == 0 ? QStringLiteral("true") : QStringLiteral("false"));
        }
    }
    return xml + QStringLiteral("</cells></grid>");
}

QString metadataElement()
{
    QString xml = QStringLiteral("<Metadata><Patchbay>");
    // One metadata cell every fourth column, 13 in all, each holding escaped markup as plain text.
    for (int c = 0; c < kColumns; c += 4)
        xml += QStringLiteral(
                   "<Cell Row=\"0\" "
                   "Col=\"%1\"><textOrientation>%2</textOrientation><textBracketLine>%3</textBracketLine></Cell>")
                   .arg(c)
                   .arg(escaped(QStringLiteral("<CellTextOrientation>HorizontalLeftToRight</CellTextOrientation>")),
                        escaped(QStringLiteral("<CellTextBracketLine>true</CellTextBracketLine>")));
    return xml + QStringLiteral("</Patchbay></Metadata>");
}

} // namespace

QByteArray JLLargeProjectGenerator::generate(int patchbays, bool autoFitAll)
{
    QString xml = QStringLiteral("<System Version=\"3.0.41\" SystemName=\"Benchmark\" SystemLocation=\"Bench\" "
                                 "ClientName=\"Bench\" Revision=\"1\"><Patchbays>");
    // The layout is the same for every bay, so it is built and escaped once, outside the loop.
    const QString layout = escaped(layoutDocument());
    for (int bay = 1; bay <= patchbays; ++bay) {
        // Both occurrences of %1 take the bay number; the rack number grows by one every ten bays,
        // so bays 1–10 are in rack 1 and bay 11 is in rack 2.
        xml +=
            QStringLiteral("<Patchbay OrderNumber=\"%1\" PatchName=\"Bay %1\" PatchMake=\"Bench\" PatchModel=\"BT96\" "
                           "PatchRackName=\"Rack %2\" PatchType=\"Bantam\" RowsCount=\"%3\" HolesPerRow=\"%4\" "
                           "RowSplitInto=\"%5\" Divided=\"True\" IsCustom=\"False\">")
                .arg(bay)
                .arg((bay - 1) / 10 + 1)
                .arg(kRows)
                .arg(kSocketsPerRow)
                .arg(kLinesPerRow);
        xml += QStringLiteral("<Properties><Layout>1</Layout><mmLabelStripPadLeft>10</mmLabelStripPadLeft>"
                              "<mmLabelStripPadRight>10</mmLabelStripPadRight><mmLabelHoleWidth>9.2</mmLabelHoleWidth>"
                              "<mmLabelHoleHeight>8</mmLabelHoleHeight><mmHoleDiameter>5.5</mmHoleDiameter>"
                              "<mmDividerGap>6.35</mmDividerGap><mmPadBetweenRows>4</mmPadBetweenRows>"
                              "<mmSocketsPairDistance>2</mmSocketsPairDistance><holeFontSize>6</holeFontSize>"
                              "<LayoutDetails>%1</LayoutDetails><SocketsDetails>%2</SocketsDetails></Properties>")
                   .arg(layout, escaped(socketsDocument(bay)));
        xml += escaped(gridDocument(bay, kGridRows, kColumns, true, autoFitAll));
        // The top and bottom notes are grids of 2 × 49 cells, the left and right notes grids of 5
        // × 1.
        xml +=
            QStringLiteral("<Notes><notesTopRGF>%1</notesTopRGF><notesBottomRGF>%2</notesBottomRGF>"
                           "<notesLeftRGF>%3</notesLeftRGF><notesRightRGF>%4</notesRightRGF></Notes>")
                .arg(escaped(gridDocument(bay, 2, kColumns, false)), escaped(gridDocument(bay, 2, kColumns, false)),
                     escaped(gridDocument(bay, kGridRows, 1, false)), escaped(gridDocument(bay, kGridRows, 1, false)));
        xml += metadataElement();
        xml += QStringLiteral("</Patchbay>");
    }
    xml += QStringLiteral("</Patchbays></System>");
    return xml.toUtf8();
}
