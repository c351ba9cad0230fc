// Writes the fuzzers' seed corpora:
//   fuzz_make_corpus SAMPLES_DIR READER_CORPUS CONTAINER_CORPUS
// The reader corpus gets every SAMPLES_DIR/*.xml, a set of small documents
// written here, each aimed at one part of the readers, and small versions of
// the hostile inputs the tests and benchmarks use; the
// container corpus gets all of them encrypted with the fuzzers' key, plus a
// few broken containers.

#include "JLConfiguration.h"
#include "JLHostileFixtures.h"
#include "JLProjectFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPair>

#include <cstdio>

namespace {

using Seed = QPair<QString, QByteArray>; // file name, contents

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString cdata(const QString &text)
{
    return QStringLiteral("<![CDATA[") + text + QStringLiteral("]]>");
}

QString project(const QString &version, const QString &patchbays, const QString &systemAttributes = QString())
{
    const QString versionAttribute = version.isEmpty() ? QString() : QStringLiteral(" Version=\"%1\"").arg(version);
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<System%1%2><Patchbays>%3</Patchbays></System>\n")
        .arg(versionAttribute, systemAttributes, patchbays);
}

// A patchbay with the given size, extra properties and the rest of its
// children (label grid text, Notes, Metadata).
QString patchbay(int rows, int holes, int split, const QString &properties, const QString &rest,
                 const QString &attributes = QString())
{
    return QStringLiteral("<Patchbay PatchName=\"Bay\" PatchType=\"Jack\" RowsCount=\"%1\" HolesPerRow=\"%2\" "
                          "RowSplitInto=\"%3\"%4><Properties><mmLabelHoleWidth>9.5</mmLabelHoleWidth>"
                          "<mmDividerGap>10</mmDividerGap>%5</Properties>%6</Patchbay>")
        .arg(rows)
        .arg(holes)
        .arg(split)
        .arg(attributes, properties, rest);
}

QString grid(const QString &content)
{
    return QStringLiteral("<grid>") + content + QStringLiteral("</grid>");
}

QString pngBase64(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(200, 40, 40, 180));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(buffer.data().toBase64());
}

QList<Seed> handWrittenDocuments()
{
    QList<Seed> seeds;
    auto add = [&seeds](const char *name, const QString &text) {
        seeds.append({QString::fromLatin1(name), text.toUtf8()});
    };

    // Merged cells: ordinary, overlapping, reaching past the edges, zero and
    // negative spans.
    const QString spans = grid(QStringLiteral(
        "<cells><cell row=\"0\" col=\"0\" colspan=\"3\">A</cell><cell row=\"0\" col=\"1\" rowspan=\"2\">B</cell>"
        "<cell row=\"2\" col=\"6\" rowspan=\"9\" colspan=\"9\">C</cell><cell row=\"1\" col=\"4\" colspan=\"0\">D</cell>"
        "<cell row=\"1\" col=\"5\" rowspan=\"-2\" colspan=\"-1\">E</cell>"
        "<cell row=\"-1\" col=\"2\" rowspan=\"3\">F</cell><cell row=\"2\" col=\"0\" colspan=\"2147483647\">G</cell>"
        "</cells>"));
    add("spans.xml", project(QStringLiteral("3.0"), patchbay(2, 8, 1, QString(), escaped(spans))));
    add("spans-cdata.xml", project(QStringLiteral("3.0.41"), patchbay(2, 8, 1, QString(), cdata(spans))));

    // Borders on every side and in every style and colour form, some outside
    // the grid; with a version that hides grey lines and one that does not.
    const QString borders = grid(QStringLiteral(
        "<v-borders><v-border row=\"0\" col=\"2\" rows=\"3\" pos=\"left\" style=\"BoldSolid\" color=\"#000\"/>"
        "<v-border row=\"0\" col=\"8\" rows=\"3\" pos=\"right\" style=\"Dashed\" color=\"#80ff0000\"/>"
        "<v-border row=\"-4\" col=\"9\" rows=\"100\" pos=\"right\" style=\"Dotted\" color=\"#c0c0c0\"/>"
        "<v-border row=\"1\" col=\"-1\" rows=\"1\"/></v-borders>"
        "<h-borders><h-border row=\"0\" col=\"0\" cols=\"8\" pos=\"bottom\" style=\"Dotted\" color=\"steelblue\"/>"
        "<h-border row=\"3\" col=\"-2\" cols=\"20\" pos=\"bottom\" color=\"#c0c0c0\"/>"
        "<h-border row=\"2\" col=\"1\" cols=\"2\" pos=\"top\" style=\"Solid\" color=\"not a colour\"/></h-borders>"
        "<cells><cell row=\"0\" col=\"0\" colspan=\"2\" rowspan=\"2\">X</cell></cells>"));
    add("borders.xml", project(QStringLiteral("3.0"), patchbay(2, 8, 1, QString(), cdata(borders))));
    add("borders-old.xml", project(QStringLiteral("2.5"), patchbay(2, 8, 1, QString(), cdata(borders))));

    // Grid and cell styles: fonts, sizes, colours, word wrap, bracket lines
    // of every style, picture cells as a data URL and as bare Base64.
    const QString picture = pngBase64(6, 4);
    const QString styles = grid(
        QStringLiteral(
            "<style font=\"Arial\" font-size=\"9\" color=\"#336699\"/><cells>"
            "<cell row=\"0\" col=\"0\" body-type=\"text\">Bold<style bold=\"true\" italic=\"true\" underline=\"true\" "
            "strikethrough=\"true\" font=\"Calibri\" font-size=\"7.5\" color=\"#112233\" bgcolor=\"#ffeecc\" "
            "text-wrap=\"word-break\" autoFitText=\"true\"/></cell>"
            "<cell row=\"0\" col=\"1\">Up<style bracketLine=\"true\" bracketLineStyle=\"BracketLineUpDown\"/></cell>"
            "<cell row=\"0\" col=\"2\">Down<style bracketLine=\"true\" bracketLineStyle=\"bracketlinestraightupdown\"/>"
            "<style font=\"No Such Family\" font-size=\"-3\" bold=\"false\"/></cell>"
            "<cell row=\"0\" col=\"3\" body-type=\"ImageCell\">data:image/png;base64,%1</cell>"
            "<cell row=\"1\" col=\"3\" body-type=\"ImageCell\">%1</cell>"
            "<cell row=\"1\" col=\"4\" body-type=\"ImageCell\">data:image/png;base64,!!not base64!!</cell>"
            "<cell row=\"1\" col=\"5\" body-type=\"Unknown\">?</cell>"
            "<cell row=\"1\" col=\"6\" format=\"CellBody\">legacy body</cell>"
            "</cells>")
            .arg(picture));
    add("styles.xml", project(QStringLiteral("3.0"), patchbay(1, 8, 2, QString(), cdata(styles))));

    // Properties in full: the panel picture, column layout with a gap, socket
    // types and labels, hardware labels, numbers a locale might misread.
    const QString layout = QStringLiteral(
        "<CellDetailsList><CellDetails Type=\"Socket\" Width=\"9.5\"/><CellDetails Type=\"Gap\" Width=\"12\"/>"
        "<CellDetails Type=\"Socket\" Width=\"1,5\"/><CellDetails Width=\"-4\"/></CellDetailsList>");
    const QString sockets = QStringLiteral(
        "<SocketsDetails><RowDetails num=\"0\"><SocketDetails SocketType=\"XLR Female\" SocketLabel=\"IN 1\"/>"
        "<SocketDetails SocketType=\"EtherCONCAT6A\"/><SocketDetails SocketType=\"Nonsense\" SocketLabel=\"?\"/>"
        "</RowDetails><RowDetails num=\"7\"><SocketDetails SocketType=\"USBC\"/></RowDetails>"
        "<RowDetails num=\"-1\"/></SocketsDetails>");
    const QString labels = QStringLiteral(
        "<BlackLionAudioLabels><BlackLionAudioLabel row=\"0\" col=\"1\" label=\"L\"/>"
        "<BlackLionAudioLabel row=\"1\" col=\"0\" label=\"R\"/><BlackLionAudioLabel row=\"-1\" col=\"0\" label=\"x\"/>"
        "</BlackLionAudioLabels>");
    const QString properties =
        QStringLiteral(
            "<mmLabelStripPadLeft>14.0</mmLabelStripPadLeft><mmLabelStripPadTop>nan</mmLabelStripPadTop>"
            "<mmHoleDiameter>inf</mmHoleDiameter><labelFontName>Arial</labelFontName><labelFontSize>7.5</labelFontSize>"
            "<holeFontSize>1e40</holeFontSize><SocketsRotateDegree>90</SocketsRotateDegree><Layout>1</Layout>"
            "<Notes>panel notes</Notes><Picture>%1</Picture><LayoutDetails>%2</LayoutDetails>"
            "<SocketsDetails>%3</SocketsDetails><BlackLionAudioLabels>%4</BlackLionAudioLabels>")
            .arg(picture, escaped(layout), cdata(sockets), escaped(labels));
    add("properties.xml",
        project(QStringLiteral("3.0"), patchbay(2, 3, 1, properties, QString(), QStringLiteral(" Divided=\"True\""))));
    add("divided-default-layout.xml",
        project(QStringLiteral("3.0"),
                patchbay(2, 5, 0, QString(), QString(), QStringLiteral(" Divided=\"TRUE\" IsCustom=\"true\""))));

    // Notes grids and cell metadata on every side, inside and outside the
    // grids, with broken nested documents among them.
    const QString notesGrid = grid(QStringLiteral("<cells><cell row=\"0\" col=\"0\">note</cell>"
                                                  "<cell row=\"1\" col=\"0\" colspan=\"3\">wide</cell></cells>"));
    const QString notes = QStringLiteral("<Notes><notesTopRGF>%1</notesTopRGF><notesBottomRGF>%2</notesBottomRGF>"
                                         "<notesLeftRGF>%1</notesLeftRGF><notesRightRGF>&lt;grid&gt;</notesRightRGF>"
                                         "</Notes>")
                              .arg(escaped(notesGrid), cdata(notesGrid));
    const QString orientation =
        cdata(QStringLiteral("<CellTextOrientation>HorizontalLeftToRight</CellTextOrientation>"));
    const QString bracket = escaped(QStringLiteral("<CellTextBracketLine>true</CellTextBracketLine>"));
    const QString metadata =
        QStringLiteral("<Metadata><Patchbay><Cell Row=\"0\" Col=\"1\"><textOrientation>%1</textOrientation>"
                       "<textBracketLine>%2</textBracketLine></Cell><Cell Row=\"99\" Col=\"0\">"
                       "<textBracketLine>%2</textBracketLine></Cell></Patchbay>"
                       "<TopNotes><Cell Row=\"1\" Col=\"2\"><textBracketLine>%2</textBracketLine></Cell></TopNotes>"
                       "<BottomNotes><Cell><textOrientation>&lt;broken</textOrientation></Cell></BottomNotes>"
                       "<LeftNotes><Cell Row=\"2\" Col=\"0\"><textOrientation>%1</textOrientation></Cell></LeftNotes>"
                       "<RightNotes><Cell Row=\"-1\" Col=\"-1\"/></RightNotes></Metadata>")
            .arg(orientation, bracket);
    add("notes-metadata.xml",
        project(QStringLiteral("3.0"), patchbay(2, 4, 1, QString(), cdata(grid(QString())) + notes + metadata)));
    // The same sections before "Properties", where they are ignored.
    add("notes-before-properties.xml",
        project(QStringLiteral("3.0"),
                QStringLiteral("<Patchbay RowsCount=\"1\" HolesPerRow=\"2\">%1%2<Properties/></Patchbay>")
                    .arg(notes, metadata)));

    // Files of the older formats: single-text side notes and texts stored
    // twice encoded (UTF-8 read as Windows-1252).
    const QString legacyNotes =
        QStringLiteral("<Notes><notesTopRGF>%1</notesTopRGF><padLeftFont>Tahoma, 9.75pt</padLeftFont>"
                       "<padLeftForeColor>-16777216</padLeftForeColor><padLeftWordWrap>True</padLeftWordWrap>"
                       "<padLeftText>left note</padLeftText><padRightFont>Arial, 9pt, style=Bold</padRightFont>"
                       "<padRightForeColor>-65536</padRightForeColor><padRightText>n/a</padRightText></Notes>")
            .arg(escaped(notesGrid));
    const QString doubled = grid(
        QStringLiteral("<cells><cell row=\"0\" col=\"0\">CafÃ© â€“ Ã¼ber</cell><cell row=\"0\" col=\"1\">plain</cell>"
                       "<cell row=\"1\" col=\"0\">Ã</cell><cell row=\"1\" col=\"1\">\u0081\u008d</cell></cells>"));
    add("legacy.xml", project(QStringLiteral("2.4"), patchbay(2, 4, 1, QString(), escaped(doubled) + legacyNotes)));
    add("legacy-unversioned.xml", project(QString(), patchbay(3, 2, 0, QString(), escaped(doubled) + legacyNotes)));

    // Metadata of the project itself and versions in odd forms.
    add("metadata.xml",
        project(QStringLiteral("3.0.41beta"), patchbay(1, 1, 0, QString(), QString()),
                QStringLiteral(" SystemName=\"Studio &amp; Hall\" SystemLocation=\"Room 2\" ClientName=\"Client\" "
                               "ContactNumber=\"+44 1632 960000\" ContactEmail=\"a@b.example\" "
                               "ContactAddress=\"Street&#10;Town\" Revision=\"C\" Notes=\"\t\"")));
    add("version-text.xml", project(QStringLiteral("v3"), patchbay(1, 2, 1, QString(), QString())));

    // Sizes at and past the edges: empty panels, negative counts, several
    // patchbays, elements where they do not belong.
    add("negative-sizes.xml",
        project(QStringLiteral("3.0"),
                patchbay(-2, 4, -3, QString(), cdata(spans)) + patchbay(0, 0, 0, QString(), QString())
                    + patchbay(3, -1, 1, QString(), cdata(borders))));
    add("many-patchbays.xml", project(QStringLiteral("3.0"), patchbay(1, 2, 0, QString(), QString()).repeated(6)));
    add("no-patchbays.xml", QStringLiteral("<System Version=\"3.0\"/>"));
    add("nested-system.xml",
        QStringLiteral("<Root><Other/><System Version=\"3.0\"><Wrapper><Patchbays>%1</Patchbays></Wrapper>"
                       "</System><System/></Root>")
            .arg(patchbay(1, 3, 1, QString(), cdata(spans))));
    add("doctype.xml", QStringLiteral("<!DOCTYPE System><System><Patchbays/></System>"));
    add("comments-pi.xml",
        QStringLiteral("<?xml version=\"1.0\"?><!-- c --><?pi x?><System Version=\"3.0\"><Patchbays><!-- c -->"
                       "<Patchbay RowsCount=\"1\" HolesPerRow=\"1\"><Properties><LayoutDetails>"
                       "&lt;?xml version=&quot;1.0&quot;?&gt;&lt;CellDetailsList/&gt;</LayoutDetails></Properties>"
                       "</Patchbay></Patchbays></System>"));
    return seeds;
}

// The attacks of the tests and benchmarks, at sizes a fuzzer can mutate
// quickly: the fuzzer then explores around the bounds that stop them.
QList<Seed> hostileDocuments()
{
    QList<Seed> seeds;
    auto add = [&seeds](const char *name, const QString &text) {
        seeds.append({QString::fromLatin1(name), text.toUtf8()});
    };
    add("hostile-entity-bomb.xml", JLFixtures::entityBomb(QStringLiteral("System")));
    add("hostile-deep.xml",
        project(QStringLiteral("3.0"), patchbay(1, 2, 0, QString(), cdata(grid(JLFixtures::nested(300))))));
    add("hostile-attributes.xml",
        project(QStringLiteral("3.0"), patchbay(1, 2, 0, QString(), QString(), JLFixtures::attributes(400))));
    const QString claiming = QString::fromLatin1(JLFixtures::pngClaiming(100000, 100000).toBase64());
    add("hostile-picture-claim.xml",
        project(QStringLiteral("3.0"),
                patchbay(1, 2, 0, QStringLiteral("<Picture>%1</Picture>").arg(claiming),
                         cdata(grid(QStringLiteral("<cells><cell row=\"0\" col=\"0\" body-type=\"ImageCell\">"
                                                   "data:image/png;base64,%1</cell></cells>")
                                        .arg(claiming))))));
    // A JPEG whose markers hide its many scans from a walk that stops at
    // the first byte it does not expect: the fuzzer explores the planner's
    // walk of the markers from here.
    const QString hiding = QString::fromLatin1(JLFixtures::jpegHidingItsScans(32, 32, 150).toBase64());
    add("hostile-jpeg-hidden-scans.xml",
        project(QStringLiteral("3.0"),
                patchbay(1, 2, 0, QString(),
                         cdata(grid(QStringLiteral("<cells><cell row=\"0\" col=\"0\" body-type=\"ImageCell\">"
                                                   "data:image/jpeg;base64,%1</cell></cells>")
                                        .arg(hiding))))));
    const QString blank = QString::fromLatin1(JLFixtures::blankPng(4000, 3000).toBase64());
    add("hostile-picture-large.xml",
        project(QStringLiteral("3.0"),
                patchbay(1, 2, 0, QStringLiteral("<Picture>%1</Picture>").arg(blank), QString())));
    return seeds;
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) {
        std::fprintf(stderr, "fuzz_make_corpus: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: fuzz_make_corpus SAMPLES_DIR READER_CORPUS CONTAINER_CORPUS\n");
        return 2;
    }
    const QDir samples(args[1]);
    const QString readerDir = args[2];
    const QString containerDir = args[3];
    if (!QDir().mkpath(readerDir) || !QDir().mkpath(containerDir)) {
        std::fprintf(stderr, "fuzz_make_corpus: cannot create the corpus folders\n");
        return 1;
    }
    const QByteArray key = JLConfiguration::withKeyText(QStringLiteral(JL_FUZZ_KEY_TEXT)).projectKey();

    QList<Seed> seeds;
    for (const QString &name : samples.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name)) {
        QFile file(samples.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "fuzz_make_corpus: cannot read %s\n", qPrintable(file.fileName()));
            return 1;
        }
        seeds.append({name, file.readAll()});
    }
    seeds += handWrittenDocuments();
    seeds += hostileDocuments();

    bool ok = true;
    for (const Seed &seed : seeds) {
        ok = writeFile(readerDir + QLatin1Char('/') + seed.first, seed.second) && ok;
        QString name = seed.first;
        name.replace(QLatin1String(".xml"), QLatin1String(".jlx"));
        ok = writeFile(containerDir + QLatin1Char('/') + name, JLProjectFile::encryptProjectData(seed.second, key, key))
            && ok;
    }

    // Containers that must fail: no bytes, a partial block, a block that is
    // not ours, and a whole file encrypted with another key. And two that
    // decrypt to nothing useful: an empty document and one that is not UTF-8.
    QByteArray otherKey = key;
    otherKey[0] = char(otherKey[0] ^ 0x5a);
    ok = writeFile(containerDir + QStringLiteral("/empty.jlx"), QByteArray()) && ok;
    ok = writeFile(containerDir + QStringLiteral("/partial-block.jlx"), QByteArray(15, '\x42')) && ok;
    ok = writeFile(containerDir + QStringLiteral("/foreign-block.jlx"), QByteArray(32, '\x7f')) && ok;
    ok = writeFile(containerDir + QStringLiteral("/other-key.jlx"),
                   JLProjectFile::encryptProjectData(seeds.constLast().second, otherKey, otherKey))
        && ok;
    ok = writeFile(containerDir + QStringLiteral("/empty-document.jlx"),
                   JLProjectFile::encryptProjectData(QByteArray(), key, key))
        && ok;
    ok = writeFile(containerDir + QStringLiteral("/not-utf8.jlx"),
                   JLProjectFile::encryptProjectData(QByteArray("<System>\xff\xfe\xc3</System>"), key, key))
        && ok;
    // The first block decides before the rest is read: one that starts a
    // document after a byte-order mark and white space, one of white space
    // alone (read on), and one that starts with something else.
    const QByteArray start[] = {"\xef\xbb\xbf \r\n<System Version=\"3.0\"><Patchbays/></System>",
                                "                    <System Version=\"3.0\"><Patchbays/></System>",
                                "x<System Version=\"3.0\"><Patchbays/></System>"};
    const char *startNames[] = {"first-block-bom.jlx", "first-block-white-space.jlx", "first-block-not-markup.jlx"};
    for (int i = 0; i < 3; ++i) {
        ok = writeFile(containerDir + QLatin1Char('/') + QLatin1String(startNames[i]),
                       JLProjectFile::encryptProjectData(start[i], key, key))
            && ok;
    }
    std::printf("fuzz_make_corpus: %lld documents into %s and %s\n", qlonglong(seeds.size()), qPrintable(readerDir),
                qPrintable(containerDir));
    return ok ? 0 : 1;
}
