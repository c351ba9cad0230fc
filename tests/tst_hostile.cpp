// Files made to hurt the reader: sizes that would allocate without end,
// spans and borders of a billion cells, entity expansion, deep nesting,
// elements with many attributes, masses of small nodes, picture bombs and
// broken containers. Each must end in its one outcome (a refusal with a
// message, or a bounded model; pictures never refuse a file) and never in a
// crash, a hang or runaway memory. Every fixture is generated here, small.

#include "JLHostileFixtures.h"
#include "JLOutputLimits.h"
#include "JLPatchbay.h"
#include "JLPatchbayProperties.h"
#include "JLProcessTestSupport.h"
#include "JLProjectFile.h"
#include "JLProjectTestSupport.h"
#include "JLReaderLimits.h"
#include "JLSceneComposer.h"
#include "JLTestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <sys/stat.h>

namespace {

// A patchbay element; the grid document becomes the label grid text.
QString patchbay(qint64 rows, qint64 holes, qint64 split, const QString &properties = QString(),
                 const QString &grid = QString())
{
    return QStringLiteral(
               "<Patchbay RowsCount=\"%1\" HolesPerRow=\"%2\" RowSplitInto=\"%3\"><Properties>%4</Properties>"
               "%5</Patchbay>")
        .arg(rows)
        .arg(holes)
        .arg(split)
        .arg(properties, JLTest::escaped(grid));
}

QString project(const QString &patchbays)
{
    return JLTest::projectXml(QStringLiteral("3.0"), patchbays);
}

// 4 socket rows of 8, one text line each: a label grid of 7 × 8 cells whose
// first cell says "X", followed by the hostile part.
QString smallBay(const QString &cells, const QString &rest = QString())
{
    return patchbay(
        4, 8, 1, QString(),
        QStringLiteral("<grid><cells><cell row=\"0\" col=\"0\">X</cell>%1</cells>%2</grid>").arg(cells, rest));
}

// The small bay with extra attributes on its patchbay element, which has
// three of its own.
QString smallBayWithAttributes(int extra)
{
    return smallBay(QString()).replace(QStringLiteral("<Patchbay "),
                                       QStringLiteral("<Patchbay %1 ").arg(JLFixtures::attributes(extra)));
}

QString pictureCell(int col, const QByteArray &data, const QString &attributes = QString())
{
    return QStringLiteral("<cell row=\"0\" col=\"%1\" %2 body-type=\"ImageCell\">data:image/png;base64,%3</cell>")
        .arg(col)
        .arg(attributes, QString::fromLatin1(data.toBase64()));
}

// One socket row of 8 sockets under label strips of 10 mm columns and `lines`
// text lines of 10 mm each, whose label grid holds cells.
QString pictureBay(const QString &cells, int lines = 1)
{
    return patchbay(1, 8, lines,
                    QStringLiteral("<mmLabelHoleWidth>10</mmLabelHoleWidth><mmLabelHoleHeight>%1</mmLabelHoleHeight>")
                        .arg(10 * lines),
                    QStringLiteral("<grid><cells>%1</cells></grid>").arg(cells));
}

// What a 10 mm label line shows at the decoding resolution: 10 / 25.4 × 1200.
constexpr int kTenMmAtDecodingDpi = 472;

// Every picture cell of every grid of the project.
QList<const JLGridCell *> pictureCells(const JLJackloomProject &project)
{
    QList<const JLGridCell *> cells;
    for (const JLPatchbay *bay : project.patchbays()) {
        for (const JLCellGrid *grid : bay->properties()->grids()) {
            for (const auto &row : grid->cells) {
                for (const auto &entry : row.second) {
                    if (entry.second->bodyType.isPicture())
                        cells.append(entry.second.get());
                }
            }
        }
    }
    return cells;
}

// The bodies of the picture cells in a JSON dump, wherever they are.
void collectPictureBodies(const QJsonValue &value, QList<QJsonObject> &bodies)
{
    if (value.isArray()) {
        for (const QJsonValue &item : value.toArray())
            collectPictureBodies(item, bodies);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        if (object.value(QLatin1String("bodyType")).toString() == QLatin1String("ImageCell")) {
            bodies.append(object.value(QLatin1String("body")).toObject());
            return;
        }
        for (const QJsonValue &item : object)
            collectPictureBodies(item, bodies);
    }
}

} // namespace

class TestHostile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void refusedDocuments_data();
    void refusedDocuments();
    void boundedDocuments_data();
    void boundedDocuments();
    void defaultSocketsStayWithinTheProjectBudget();
    void cellClaimsBeyondTheBytesAreRefused_data();
    void cellClaimsBeyondTheBytesAreRefused();
    void cellsGrowWithTheFile();
    void pictureIsDecodedForItsCell_data();
    void pictureIsDecodedForItsCell();
    void panelPictureKeepsOnlyItsSize();
    void repeatedPicturesAreAllShown_data();
    void repeatedPicturesAreAllShown();
    void damagedPictures_data();
    void damagedPictures();
    void fortyLargePicturesOpenWithinLimits();
    void hostileLengths_data();
    void hostileLengths();
    void hostileGeometryPrintsWithinLimits_data();
    void hostileGeometryPrintsWithinLimits();
    void drawingPastTheStripBoundIsRefused_data();
    void drawingPastTheStripBoundIsRefused();
    void printJobPastThePageBound_data();
    void printJobPastThePageBound();
    void longCellTextDrawsWithinLimits_data();
    void longCellTextDrawsWithinLimits();
    void longTitleDrawsWithinLimits();
    void longFontFamilyDrawsWithinLimits();
    void jpegOfManyScans_data();
    void jpegOfManyScans();
    void hostileFiles_data();
    void hostileFiles();
    void fileSizeBound_data();
    void fileSizeBound();

private:
    std::unique_ptr<JLJackloomProject> open(const QString &xml, QString *error);

    QTemporaryDir m_dir;
    std::unique_ptr<JLApplicationContext> m_context;
    QByteArray m_hugePng; // 5000 × 5000
    QByteArray m_limitPng; // exactly the per-picture limit
};

void TestHostile::initTestCase()
{
    QVERIFY(m_dir.isValid());
    JLTest::isolateUserFolders(m_dir);
    m_context = JLTest::makeContext();
    m_hugePng = JLFixtures::blankPng(5000, 5000);
    m_limitPng = JLFixtures::blankPng(4096, 4096);
    QCOMPARE(qint64(4096) * 4096, JLReaderLimits::kMaxPicturePixels);
    QVERIFY(m_hugePng.size() < 64 * 1024);
}

std::unique_ptr<JLJackloomProject> TestHostile::open(const QString &xml, QString *error)
{
    return JLTest::projectFromXml(*m_context, xml, error);
}

void TestHostile::refusedDocuments_data()
{
    QTest::addColumn<QString>("xml");

    QTest::newRow("two billion socket rows") << project(patchbay(2000000000, 2, 1));
    QTest::newRow("two billion sockets per row") << project(patchbay(1, 2000000000, 1));
    QTest::newRow("two billion text lines per row") << project(patchbay(1, 2, 2000000000));
    QTest::newRow("minus two billion text lines per row") << project(patchbay(1, 2, -2000000000));
    // Each size within its own bound; together beyond the cell budget.
    QTest::newRow("largest panel of all") << project(patchbay(256, 1024, 64));

    const QString columns = QStringLiteral("<CellDetails Type=\"Socket\" Width=\"5\"/>").repeated(3000);
    const QString layout = JLTest::escaped(QStringLiteral("<Layout>%1</Layout>").arg(columns));
    QTest::newRow("label strip of 3000 columns")
        << project(patchbay(1, 2, 1, QStringLiteral("<LayoutDetails>%1</LayoutDetails>").arg(layout)));
    const QString sockets = QStringLiteral("<SocketDetails SocketType=\"Bantam\"/>").repeated(2000);
    const QString row = JLTest::escaped(
        QStringLiteral("<SocketsDetails><RowDetails num=\"0\">%1</RowDetails></SocketsDetails>").arg(sockets));
    QTest::newRow("socket row of 2000 sockets")
        << project(patchbay(1, 2, 1, QStringLiteral("<SocketsDetails>%1</SocketsDetails>").arg(row)));

    QTest::newRow("entity expansion") << JLFixtures::entityBomb(QStringLiteral("System"))
            + QStringLiteral("<System SystemName=\"&e9;\"><Patchbays/></System>");
    QTest::newRow("external entity") << QStringLiteral(
        "<!DOCTYPE System [<!ENTITY host SYSTEM \"file:///etc/hostname\">]>"
        "<System SystemName=\"&host;\"><Patchbays/></System>");
    QTest::newRow("20000 levels of nesting")
        << QStringLiteral("<System><Patchbays>%1</Patchbays></System>").arg(JLFixtures::nested(20000, QString()));
    QTest::newRow("20000 levels inside a patchbay") << project(
        QStringLiteral("<Patchbay>%1</Patchbay>").arg(JLFixtures::nested(20000, QStringLiteral("<Properties/>"))));

    // The parser compares each attribute of an element with all earlier
    // ones; 256 are accepted.
    QTest::newRow("257 attributes on a patchbay") << project(smallBayWithAttributes(254));
    QTest::newRow("20000 attributes on the System element")
        << QStringLiteral("<System %1><Patchbays/></System>").arg(JLFixtures::attributes(20000));
    // Few bytes of file each and ten or more times that in the tree: past
    // the tree's memory bound, below the element bound.
    QTest::newRow("1500000 elements with an attribute") << project(QStringLiteral("<a b=\"\"/>").repeated(1500000));
    QTest::newRow("2500000 comments") << project(QStringLiteral("<!---->").repeated(2500000));
    QTest::newRow("2500000 processing instructions") << project(QStringLiteral("<?a?>").repeated(2500000));
    // An external document type could declare entities the reader never
    // sees; references to them are refused, not kept as text or nodes.
    QTest::newRow("500000 entity references after an external document type")
        << QStringLiteral("<!DOCTYPE System SYSTEM \"none\">")
            + project(QStringLiteral("<Patchbay>%1</Patchbay>").arg(QStringLiteral("x&a;").repeated(500000)));
}

void TestHostile::refusedDocuments()
{
    QFETCH(QString, xml);
    QString error;
    int line = 0;
    int column = 0;
    const auto p = JLTest::projectFromXml(*m_context, xml, &error, &line, &column);
    QVERIFY2(!error.isNull(), "the document was accepted");
    QVERIFY(!error.isEmpty());
    QVERIFY(line >= 1);
    QVERIFY(p->patchbays().isEmpty());
}

void TestHostile::boundedDocuments_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("firstCell"); // text of the label grid's first cell; null: no such cell
    QTest::addColumn<int>("hidden"); // label cells hidden by spans

    const QString span = QStringLiteral("<cell row=\"%1\" col=\"%2\" colspan=\"%3\" rowspan=\"%3\">X</cell>");
    const QString x = QStringLiteral("X");
    QTest::newRow("billion-cell span") << project(smallBay(span.arg(0).arg(0).arg(1000000000))) << x << 7 * 8 - 1;
    QTest::newRow("largest int span") << project(smallBay(span.arg(0).arg(0).arg(INT_MAX))) << x << 7 * 8 - 1;
    QTest::newRow("span from the last cell") << project(smallBay(span.arg(6).arg(7).arg(INT_MAX))) << x << 0;
    QTest::newRow("span from a negative position") << project(smallBay(span.arg(-3).arg(-3).arg(1000000000))) << x << 0;
    QTest::newRow("cell two billion rows down")
        << project(smallBay(span.arg(2000000000).arg(2000000000).arg(2))) << x << 0;

    const QString hBorder =
        QStringLiteral("<h-borders><h-border row=\"%1\" col=\"%2\" cols=\"%3\" pos=\"%4\"/></h-borders>");
    QTest::newRow("h-border of a billion columns")
        << project(smallBay({}, hBorder.arg(0).arg(0).arg(1000000000).arg(QStringLiteral("top")))) << x << 0;
    QTest::newRow("h-border from far left")
        << project(smallBay({}, hBorder.arg(7).arg(-2000000000).arg(INT_MAX).arg(QStringLiteral("bottom")))) << x << 0;
    QTest::newRow("h-border two billion lines down")
        << project(smallBay({}, hBorder.arg(2000000000).arg(0).arg(1000000000).arg(QStringLiteral("bottom")))) << x
        << 0;
    const QString vBorder =
        QStringLiteral("<v-borders><v-border row=\"%1\" col=\"%2\" rows=\"%3\" pos=\"%4\"/></v-borders>");
    QTest::newRow("v-border of a billion rows")
        << project(smallBay({}, vBorder.arg(0).arg(8).arg(1000000000).arg(QStringLiteral("right")))) << x << 0;
    QTest::newRow("v-border two billion columns right")
        << project(smallBay({}, vBorder.arg(0).arg(2000000000).arg(1000000000).arg(QStringLiteral("left")))) << x << 0;

    // A nested document that is refused leaves its part at the defaults;
    // the project itself still opens.
    QTest::newRow("entity expansion in the grid")
        << project(patchbay(4, 8, 1, QString(),
                            JLFixtures::entityBomb(QStringLiteral("grid"))
                                + QStringLiteral("<grid><cells><cell row=\"0\" col=\"0\">&e9;</cell></cells></grid>")))
        << QString(QLatin1String("")) << 0;
    QTest::newRow("20000 levels in the grid")
        << project(patchbay(4, 8, 1, QString(),
                            QStringLiteral("<grid><cells><cell row=\"0\" col=\"0\">X</cell></cells>%1</grid>")
                                .arg(JLFixtures::nested(20000, QString()))))
        << QString(QLatin1String("")) << 0;
    QTest::newRow("20000 levels in the notes") << project(
        QStringLiteral("<Patchbay RowsCount=\"1\" HolesPerRow=\"2\" RowSplitInto=\"1\"><Properties/>"
                       "<Notes><notesTopRGF>%1</notesTopRGF></Notes>%2</Patchbay>")
            .arg(JLTest::escaped(QStringLiteral("<grid>%1</grid>").arg(JLFixtures::nested(20000, QString()))),
                 JLTest::escaped(QStringLiteral("<grid><cells><cell row=\"0\" col=\"0\">X</cell></cells></grid>"))))
                                               << x << 0;
    // Far more elements than a grid of 7 × 8 cells could use: bulk that
    // would otherwise be built and walked for every repeated element.
    QTest::newRow("2000 cells repeated in a grid of 56")
        << project(smallBay(QStringLiteral("<cell row=\"1\" col=\"1\">X</cell>").repeated(2000)))
        << QString(QLatin1String("")) << 0;
    QTest::newRow("300 attributes on a grid cell")
        << project(smallBay(QStringLiteral("<cell row=\"1\" col=\"1\" %1>X</cell>").arg(JLFixtures::attributes(300))))
        << QString(QLatin1String("")) << 0;
    // Read, these columns would break the strip's own bound and refuse the
    // whole file; a layout document of so many elements is refused before
    // its tree is built, and the strip keeps its default layout.
    const QString firstCellX = QStringLiteral("<grid><cells><cell row=\"0\" col=\"0\">X</cell></cells></grid>");
    const QString manyColumns = QStringLiteral("<CellDetails Type=\"Socket\" Width=\"5\"/>").repeated(60000);
    QTest::newRow("60000 attributed columns in the layout details")
        << project(patchbay(4, 8, 1,
                            QStringLiteral("<LayoutDetails>%1</LayoutDetails>")
                                .arg(JLTest::escaped(QStringLiteral("<Layout>%1</Layout>").arg(manyColumns))),
                            firstCellX))
        << x << 0;
    QTest::newRow("256 attributes on a patchbay") << project(smallBayWithAttributes(253)) << x << 0;
    // Only references to undeclared entities are refused: escaped text after
    // a document type is read as ever.
    QTest::newRow("a document type and 300000 escaped characters")
        << QStringLiteral("<!DOCTYPE System SYSTEM \"none\">")
            + project(patchbay(
                4, 8, 1, QStringLiteral("<Remark>%1</Remark>").arg(QStringLiteral("&amp;&lt;&#38;").repeated(100000)),
                firstCellX))
        << x << 0;

    // A negative size gives no cells, however large: -2147478648 rows of two
    // lines each is a line count below the range of int.
    QTest::newRow("negative rows beyond the range of int")
        << project(patchbay(-2147478648, 8, 1, QString(), QStringLiteral("<grid><cells><cell>X</cell></cells></grid>")))
        << QString() << 0;
    QTest::newRow("socket row number two billion")
        << project(patchbay(1, 2, 1,
                            QStringLiteral("<SocketsDetails>%1</SocketsDetails>")
                                .arg(JLTest::escaped(QStringLiteral("<SocketsDetails><RowDetails num=\"2000000000\">"
                                                                    "<SocketDetails/></RowDetails></SocketsDetails>"))),
                            QStringLiteral("<grid><cells><cell>X</cell></cells></grid>")))
        << x << 0;
}

void TestHostile::boundedDocuments()
{
    QFETCH(QString, xml);
    QFETCH(QString, firstCell);
    QFETCH(int, hidden);

    QString error;
    const auto p = open(xml, &error);
    QVERIFY2(error.isNull(), qPrintable(error));
    QCOMPARE(p->patchbays().size(), 1);
    const JLPatchbayProperties &record = *p->patchbays().first()->properties();

    // Nothing outside a grid is ever stored: cells, and border segments on
    // lines 0 to rows (one more for a bottom border) and columns 0 to cols.
    for (const JLCellGrid *grid : record.grids()) {
        const qint64 rows = qMax(0, grid->rows);
        const qint64 cols = qMax(0, grid->cols);
        QCOMPARE(grid->cellCount(), rows * cols);
        for (auto line = grid->hBorders.cbegin(); line != grid->hBorders.cend(); ++line) {
            QVERIFY2(line.key() >= 0 && line.key() <= rows + 1, qPrintable(QString::number(line.key())));
            QVERIFY(line->isEmpty() || (line->firstKey() >= 0 && line->lastKey() <= cols));
        }
        for (auto row = grid->vBorders.cbegin(); row != grid->vBorders.cend(); ++row) {
            QVERIFY2(row.key() >= 0 && row.key() <= rows, qPrintable(QString::number(row.key())));
            QVERIFY(row->isEmpty() || (row->firstKey() >= 0 && row->lastKey() <= cols + 1));
        }
    }

    const JLGridCell *cell = record.labelGrid->cellAt(0, 0);
    if (firstCell.isNull()) {
        QVERIFY2(!cell,
                 qPrintable(QStringLiteral("a label grid of %1 x %2 cells was made")
                                .arg(record.labelGrid->rows)
                                .arg(record.labelGrid->cols)));
        return;
    }
    QVERIFY(cell);
    QCOMPARE(cell->body.toString(), firstCell);
    // Hidden positions need no cell of their own, so every position is read.
    int hiddenCells = 0;
    for (int r = 0; r < record.labelGrid->rows; ++r) {
        for (int c = 0; c < record.labelGrid->cols; ++c)
            hiddenCells += record.labelGrid->cell(r, c)->visible ? 0 : 1;
    }
    QCOMPARE(hiddenCells, hidden);
}

void TestHostile::defaultSocketsStayWithinTheProjectBudget()
{
    // A patchbay without socket details gets a default socket for every
    // position. With a negative number of text lines the label grid is empty,
    // so the cell budget alone does not see these: eight such patchbays,
    // under a kilobyte of XML, would make two million sockets.
    const QString xml = project(patchbay(256, 1024, -1).repeated(8));
    QString error;
    const auto p = open(xml, &error);
    if (!error.isNull())
        return; // refused: fine
    qint64 sockets = 0;
    for (const JLPatchbay *bay : p->patchbays()) {
        if (const auto &details = bay->properties()->socketDetails) {
            for (const JLSocketRow &row : *details)
                sockets += row.size();
        }
    }
    QVERIFY2(sockets <= JLReaderLimits::kMaxSocketsPerProject,
             qPrintable(QStringLiteral("%1 default sockets were made").arg(sockets)));
}

namespace {

// Nearly the most cells one patchbay may have, none of them written: four
// socket rows of 1000 with 63 text lines each make a label grid of 255
// lines of 1000 columns, with its notes 259510 cells in all.
constexpr qint64 kLargeBayCells = 255 * 1000 + 4 * 1000 + 2 * 255;
QString emptyLargeBay()
{
    return patchbay(4, 1000, 63);
}

// A project of the given patchbays whose document is at least bytes long,
// the rest a comment.
QString paddedProject(const QString &patchbays, qint64 bytes)
{
    const QString xml = project(patchbays);
    const qint64 pad = qMax<qint64>(0, bytes - xml.size() - 7);
    return QStringLiteral("<!--%1-->").arg(QString(pad, QLatin1Char('x'))) + xml;
}

} // namespace

// A file may have as many label cells as its bytes could describe, and a
// million whatever its size. One that claims more is refused before the
// positions it claims are made, within the hostile-input bounds however
// large the file.
void TestHostile::cellClaimsBeyondTheBytesAreRefused_data()
{
    QTest::addColumn<QString>("xml");
    // Each patchbay within its own bound, from 80 bytes.
    QTest::newRow("a billion cells in 300 kB") << project(emptyLargeBay().repeated(4096));
    QTest::newRow("4 million cells in 64 MB") << paddedProject(emptyLargeBay().repeated(16), 64LL * 1024 * 1024);
}

void TestHostile::cellClaimsBeyondTheBytesAreRefused()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer reserves more address space than the limit allows");
#endif
    QFETCH(QString, xml);
    const QString path = JLTest::writeProjectFile(m_dir, QStringLiteral("claims.jlx"), xml.toUtf8());
    xml.clear();
    const JLTest::ProgramRun run = JLTest::runLimitedProgram(
        QStringLiteral(JL_VIEWER_EXECUTABLE),
        {QStringLiteral("--dump-json"), m_dir.filePath(QStringLiteral("claims.json")), path}, 2, 512LL * 1024 * 1024);
    QFile::remove(path);
    QVERIFY2(run.exitCode == 1, run.err.constData());
    QVERIFY2(run.err.contains("label cells"), run.err.constData());
}

// Past the million, the cells a project may have grow with its file: five
// large grids need 41.5 MB of document, and open in one a megabyte larger.
// Positions that nothing was written to keep no cell of their own.
void TestHostile::cellsGrowWithTheFile()
{
    constexpr qint64 kCells = 5 * kLargeBayCells;
    static_assert(kCells > JLReaderLimits::kMinCellsPerProject, "beyond the cells any file may have");
    const qint64 needed = kCells * JLReaderLimits::kDocumentBytesPerCell;
    QString error;
    auto p = open(paddedProject(emptyLargeBay().repeated(5), needed + 1024 * 1024), &error);
    QVERIFY2(error.isNull(), qPrintable(error));
    qint64 cells = 0;
    qint64 stored = 0;
    for (const JLPatchbay *bay : p->patchbays()) {
        for (const JLCellGrid *grid : bay->properties()->grids()) {
            cells += grid->cellCount();
            stored += grid->storedCellCount();
        }
    }
    QCOMPARE(cells, kCells);
    QCOMPARE(stored, qint64(0));
    const JLCellGrid &grid = *p->patchbays().last()->properties()->labelGrid;
    QVERIFY(grid.cell(254, 999));
    QVERIFY(grid.cell(254, 999)->visible);
    QVERIFY(!grid.cell(255, 0));

    // Too few bytes for the same claim: refused.
    p = open(paddedProject(emptyLargeBay().repeated(5), needed - 1024 * 1024), &error);
    QVERIFY(!p || !error.isNull());
    QVERIFY2(error.contains(QStringLiteral("label cells")), qPrintable(error));
}

void TestHostile::pictureIsDecodedForItsCell_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QSize>("decoded"); // invalid: nothing decoded

    const QByteArray huge = m_hugePng;
    const int ten = kTenMmAtDecodingDpi;
    QTest::newRow("10 mm cell") << project(pictureBay(pictureCell(1, huge))) << QSize(ten, ten);
    // A square picture in a wide cell is bounded by the cell's height.
    QTest::newRow("cell of three columns")
        << project(pictureBay(pictureCell(1, huge, QStringLiteral("colspan=\"3\"")))) << QSize(ten, ten);
    // 30 mm: 1417 pixels.
    QTest::newRow("cell of three columns and three lines")
        << project(pictureBay(pictureCell(1, huge, QStringLiteral("colspan=\"3\" rowspan=\"3\"")), 3))
        << QSize(1417, 1417);
    // A span beyond the strip gives no more room than the strip has.
    QTest::newRow("span of a billion columns")
        << project(pictureBay(pictureCell(1, huge, QStringLiteral("colspan=\"1000000000\"")))) << QSize(ten, ten);
    QTest::newRow("cell without room") << project(smallBay(pictureCell(1, huge))) << QSize();
}

void TestHostile::pictureIsDecodedForItsCell()
{
    QFETCH(QString, xml);
    QFETCH(QSize, decoded);

    QString error;
    const auto p = open(xml, &error);
    QVERIFY2(error.isNull(), qPrintable(error));
    const JLGridCell *cell = p->patchbays().first()->properties()->labelGrid->cellAt(0, 1);
    QVERIFY(cell);
    // The picture is known at its natural size, whatever it was decoded to.
    QCOMPARE(cell->pictureSize, QSize(5000, 5000));
    const QImage image = cell->body.value<QImage>();
    QCOMPARE(image.isNull() ? QSize() : image.size(), decoded);
}

void TestHostile::panelPictureKeepsOnlyItsSize()
{
    const QString xml = project(
        patchbay(1, 2, 1, QStringLiteral("<Picture>%1</Picture>").arg(QString::fromLatin1(m_hugePng.toBase64()))));
    QString error;
    const auto p = open(xml, &error);
    QVERIFY2(error.isNull(), qPrintable(error));
    QCOMPARE(p->patchbays().first()->properties()->pictureSize, QSize(5000, 5000));
}

void TestHostile::repeatedPicturesAreAllShown_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("spread"); // one per patchbay instead of all in one grid

    // Each is a third of the decoding budget, and more than it together;
    // the same picture is decoded once.
    QTest::newRow("three pictures in one grid") << 3 << false;
    QTest::newRow("eight pictures in one grid") << 8 << false;
    QTest::newRow("forty pictures in forty patchbays") << 40 << true;
}

void TestHostile::repeatedPicturesAreAllShown()
{
    QFETCH(int, count);
    QFETCH(bool, spread);

    QString bays;
    if (spread) {
        for (int i = 0; i < count; ++i)
            bays += pictureBay(pictureCell(1, m_limitPng));
    } else {
        QString cells;
        for (int i = 0; i < count; ++i)
            cells += pictureCell(i, m_limitPng);
        bays = pictureBay(cells);
    }
    QString error;
    const auto p = open(project(bays), &error);
    QVERIFY2(error.isNull(), qPrintable(error));
    const QList<const JLGridCell *> cells = pictureCells(*p);
    QCOMPARE(cells.size(), count);
    for (const JLGridCell *cell : cells) {
        QCOMPARE(cell->pictureSize, QSize(4096, 4096));
        QCOMPARE(cell->body.value<QImage>().size(), QSize(kTenMmAtDecodingDpi, kTenMmAtDecodingDpi));
    }
}

void TestHostile::damagedPictures_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QSize>("naturalSize"); // invalid: not a picture this program reads
    // Held whole by its decoder, this would need 3.6 GB: left out.
    QTest::newRow("header claiming 30000 x 30000") << JLFixtures::pngClaiming(30000, 30000) << QSize(30000, 30000);
    // Beyond what the PNG decoder accepts in a header: no size, left out.
    QTest::newRow("header claiming 2^31 x 2^31") << JLFixtures::pngClaiming(0x7fffffffu, 0x7fffffffu) << QSize();
    QTest::newRow("first half of a large picture") << m_hugePng.left(m_hugePng.size() / 2) << QSize(5000, 5000);
    QTest::newRow("not a picture") << QByteArray("GIF89a this is not what it claims to be") << QSize();
    // What drawing one costs no header tells.
    QTest::newRow("a drawing") << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                                             "<rect width=\"10\" height=\"10\"/></svg>")
                               << QSize();
}

void TestHostile::damagedPictures()
{
    QFETCH(QByteArray, data);
    QFETCH(QSize, naturalSize);
    QString error;
    const auto p = open(project(pictureBay(pictureCell(1, data))), &error);
    QVERIFY2(error.isNull(), qPrintable(error));
    const JLGridCell *cell = p->patchbays().first()->properties()->labelGrid->cellAt(0, 1);
    QCOMPARE(cell->pictureSize, naturalSize);
    const QImage image = cell->body.value<QImage>();
    QVERIFY(image.width() <= kTenMmAtDecodingDpi && image.height() <= kTenMmAtDecodingDpi);
    if (!naturalSize.isValid())
        QVERIFY(image.isNull());
}

// Forty pictures of 5000 × 5000 pixels, half PNG and half JPEG, each a
// different file, in label cells: the project opens within 2 s of processor
// time and 512 MB of address space, and every picture keeps its natural
// size. Those the budget leaves out show only their cells' backgrounds.
void TestHostile::fortyLargePicturesOpenWithinLimits()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer reserves more address space than the limit allows");
#endif
    QImage image(5000, 5000, QImage::Format_ARGB32);
    image.fill(qRgba(200, 40, 40, 200));
    const QByteArray png = JLFixtures::encoded(image, "PNG");
    const QByteArray jpeg = JLFixtures::encoded(image.convertToFormat(QImage::Format_RGB32), "JPEG");
    QString bays;
    for (int bay = 0; bay < 8; ++bay) {
        QString cells;
        for (int i = 0; i < 5; ++i) {
            const int n = bay * 5 + i;
            cells += pictureCell(i, JLFixtures::withComment(n % 2 ? jpeg : png, n));
        }
        bays += pictureBay(cells);
    }
    const QString xml = project(bays);
    const QString path = JLTest::writeProjectFile(m_dir, QStringLiteral("forty-pictures.jlx"), xml.toUtf8());

    const JLTest::ProgramRun run =
        JLTest::runLimitedProgram(QStringLiteral(JL_VIEWER_EXECUTABLE),
                                  {QStringLiteral("--dump-json"), QStringLiteral("-"), path}, 2, 512LL * 1024 * 1024);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QList<QJsonObject> bodies;
    collectPictureBodies(QJsonDocument::fromJson(run.out).object(), bodies);
    QCOMPARE(bodies.size(), 40);
    for (const QJsonObject &body : bodies) {
        QCOMPARE(body.value(QLatin1String("width")).toInt(), 5000);
        QCOMPARE(body.value(QLatin1String("height")).toInt(), 5000);
    }

    QString error;
    const auto p = open(xml, &error);
    QVERIFY2(error.isNull(), qPrintable(error));
    for (const JLGridCell *cell : pictureCells(*p)) {
        QCOMPARE(cell->pictureSize, QSize(5000, 5000));
        const QImage decoded = cell->body.value<QImage>();
        QVERIFY(decoded.isNull() || decoded.size() == QSize(kTenMmAtDecodingDpi, kTenMmAtDecodingDpi));
    }
}

// Lengths, sizes and angles that no panel has: each reads as its field's
// default, as a number that cannot be read does.
void TestHostile::hostileLengths_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<double>("expected");
    QTest::newRow("infinite strip") << "mmLabelHoleWidth"
                                    << "inf" << 0.0;
    QTest::newRow("not a number") << "mmLabelHoleWidth"
                                  << "nan" << 0.0;
    QTest::newRow("largest float") << "mmLabelHoleWidth"
                                   << "3e38" << 0.0;
    QTest::newRow("20 m") << "mmLabelHoleWidth"
                          << "20000" << 0.0;
    QTest::newRow("negative size") << "mmLabelHoleHeight"
                                   << "-5" << 0.0;
    QTest::newRow("negative pad") << "mmPadBetweenRows"
                                  << "-1" << 0.0;
    QTest::newRow("a real hole") << "mmLabelHoleWidth"
                                 << "12.7" << double(12.7f);
    QTest::newRow("a negative offset") << "mmFromLabelStripToHole"
                                       << "-2.5" << -2.5;
    QTest::newRow("an infinite offset") << "mmFromLabelStripToHole"
                                        << "-inf" << 0.0;
    QTest::newRow("font of a kilometre") << "holeFontSize"
                                         << "1e9" << 0.0;
    QTest::newRow("infinite angle") << "SocketsRotateDegree"
                                    << "inf" << 0.0;
}

void TestHostile::hostileLengths()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(double, expected);
    QString error;
    const auto p = open(project(patchbay(2, 4, 1, QStringLiteral("<%1>%2</%1>").arg(field, value))), &error);
    QVERIFY2(error.isNull(), qPrintable(error));
    const JLPatchbayProperties &record = *p->patchbays().first()->properties();
    const QHash<QString, double> read = {{QStringLiteral("mmLabelHoleWidth"), record.mmLabelHoleWidth},
                                         {QStringLiteral("mmLabelHoleHeight"), record.mmLabelHoleHeight},
                                         {QStringLiteral("mmPadBetweenRows"), record.mmPadBetweenRows},
                                         {QStringLiteral("mmFromLabelStripToHole"), record.mmFromLabelStripToHole},
                                         {QStringLiteral("holeFontSize"), record.holeFontSize},
                                         {QStringLiteral("SocketsRotateDegree"), record.socketsRotateDegree}};
    QCOMPARE(read.value(field), expected);
}

// Geometry that once made the page layout loop for ever, or tile into
// thousands of pages, is printed or refused within the hostile-input bounds.
void TestHostile::hostileGeometryPrintsWithinLimits_data()
{
    QTest::addColumn<QString>("properties");
    QTest::addColumn<QStringList>("options");
    const QString columns = QStringLiteral("<LayoutDetails><CellDetails Type=\"Socket\" Width=\"%1\"/>"
                                           "<CellDetails Type=\"Socket\" Width=\"10\"/></LayoutDetails>");
    QTest::newRow("infinite hole width") << "<mmLabelHoleWidth>inf</mmLabelHoleWidth>" << QStringList();
    QTest::newRow("largest float hole width") << "<mmLabelHoleWidth>3e38</mmLabelHoleWidth>" << QStringList();
    QTest::newRow("infinite column") << columns.arg(QStringLiteral("inf")) << QStringList();
    QTest::newRow("not-a-number pad") << "<mmLabelStripPadLeft>nan</mmLabelStripPadLeft>" << QStringList();
    QTest::newRow("same page, infinite width")
        << "<mmLabelHoleWidth>inf</mmLabelHoleWidth>" << QStringList {"--mode", "single", "--same-page"};
    QTest::newRow("1 mm of page, 70 % overlap")
        << "<mmLabelHoleWidth>500</mmLabelHoleWidth>" << QStringList {"--margins", "148,0,148,0", "--overlap", "70"};
}

void TestHostile::hostileGeometryPrintsWithinLimits()
{
    QFETCH(QString, properties);
    QFETCH(QStringList, options);
    const QString path = JLTest::writeProjectFile(m_dir, QStringLiteral("geometry.jlx"),
                                                  project(patchbay(2, 4, 1, properties)).toUtf8());
    const QString out = m_dir.filePath(QStringLiteral("geometry.pdf"));
    const JLTest::ProgramRun run = JLTest::runLimitedProgram(
        QStringLiteral(JL_VIEWER_EXECUTABLE),
        QStringList {QStringLiteral("--print-pdf"), out} + options + QStringList {path}, 2, 512LL * 1024 * 1024);
    QVERIFY2(run.exitCode == 0 || run.exitCode == 1, run.err.constData());
    QVERIFY2(run.err.count('\n') <= 1, run.err.constData());
}

// Patchbays of 256 empty strips, just enough of them to pass the bound on the
// strips of an export, are inside every reader bound; their drawing is
// refused by its size before any of it is built. (The benchmark measures 900
// of them; reading so many takes most of the time budget by itself.)
void TestHostile::drawingPastTheStripBoundIsRefused_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("output");
    QTest::newRow("pdf") << "--export-pdf"
                         << "strips.pdf";
    QTest::newRow("image") << "--export-image"
                           << "strips.png";
    QTest::newRow("svg") << "--export-svg"
                         << "strips.svg";
}

void TestHostile::drawingPastTheStripBoundIsRefused()
{
    constexpr int kPatchbays = int(JLSceneComposer::kMaxExportStrips / 256) + 1;
    QFETCH(QString, mode);
    QFETCH(QString, output);
    const QString path = JLTest::writeProjectFile(m_dir, QStringLiteral("strips.jlx"),
                                                  project(patchbay(256, 0, 1).repeated(kPatchbays)).toUtf8());
    const JLTest::ProgramRun run = JLTest::runLimitedProgram(
        QStringLiteral(JL_VIEWER_EXECUTABLE), {mode, m_dir.filePath(output), path}, 2, 512LL * 1024 * 1024);
    QVERIFY2(run.exitCode == 1, run.err.constData());
    QVERIFY2(run.err.contains("label strips"), run.err.constData());
    QVERIFY(!QFileInfo::exists(m_dir.filePath(output)));
}

// Print jobs within every reader bound that would still make tens of
// thousands of pages: refused before any page is made, with a one-line
// reason and no output file, within the hostile-input bounds.
void TestHostile::printJobPastThePageBound_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QStringList>("options");
    // Every length within the reader's bounds, yet a strip of 1 024 sockets
    // 10 m apart is 10 km long: tiled across a page 10 mm wide at 70 %
    // overlap, or laid out as copies shifted by 3 mm, it would make some
    // 3.4 million pages.
    const QString xml = project(patchbay(1, 1024, 1, QStringLiteral("<mmLabelHoleWidth>9999</mmLabelHoleWidth>")));
    const QStringList narrow {QStringLiteral("--mode"),      QStringLiteral("single"),    QStringLiteral("--margins"),
                              QStringLiteral("100,0,100,0"), QStringLiteral("--overlap"), QStringLiteral("70")};
    QTest::newRow("10 km strip on 10 mm pages at 70 %") << xml << narrow;
    QTest::newRow("10 km strip as copies on 10 mm pages at 70 %")
        << xml << narrow + QStringList {QStringLiteral("--same-page")};
}

void TestHostile::printJobPastThePageBound()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer reserves more address space than the limit allows");
#endif
    QFETCH(QString, xml);
    QFETCH(QStringList, options);
    const QString path = JLTest::writeProjectFile(m_dir, QStringLiteral("many-pages.jlx"), xml.toUtf8());
    const QString out = m_dir.filePath(QStringLiteral("many-pages.pdf"));
    QFile::remove(out);
    const JLTest::ProgramRun run = JLTest::runLimitedProgram(
        QStringLiteral(JL_VIEWER_EXECUTABLE),
        QStringList {QStringLiteral("--print-pdf"), out} + options + QStringList {path}, 2, 512LL * 1024 * 1024);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QByteArray::number(JLOutputLimits::kMaxPrintPages) + " pages"), run.err.constData());
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY(!QFileInfo::exists(out));
}

// A label cell holding 2.4 MB of text, fitted or not, wrapped or not: the
// drawing measures and draws its beginning only, so it renders within the
// hostile-input bounds, while the project keeps every character.
void TestHostile::longCellTextDrawsWithinLimits_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("text");
    const QString words = QStringLiteral("MIC 1 ").repeated(400'000);
    const QString unbroken = QString(2'400'000, QLatin1Char('W'));
    QTest::newRow("words") << QString() << words;
    QTest::newRow("words, fitted and wrapped")
        << QStringLiteral("<style autoFitText=\"true\" text-wrap=\"word-break\"/>") << words;
    QTest::newRow("one unbroken word, fitted") << QStringLiteral("<style autoFitText=\"true\"/>") << unbroken;
}

void TestHostile::longCellTextDrawsWithinLimits()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer reserves more address space than the limit allows");
#endif
    QFETCH(QString, style);
    QFETCH(QString, text);
    const QString xml = project(
        patchbay(1, 8, 1, QString(),
                 QStringLiteral("<grid><cells><cell row=\"0\" col=\"0\">%1%2</cell></cells></grid>").arg(style, text)));
    const QString path = JLTest::writeProjectFile(m_dir, QStringLiteral("long-text.jlx"), xml.toUtf8());
    const QString out = m_dir.filePath(QStringLiteral("long-text.png"));
    QFile::remove(out);
    const JLTest::ProgramRun run = JLTest::runLimitedProgram(
        QStringLiteral(JL_VIEWER_EXECUTABLE), {QStringLiteral("--export-image"), out, path}, 2, 512LL * 1024 * 1024);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QVERIFY(!QImage(out).isNull());

    QString error;
    const auto p = open(xml, &error);
    QVERIFY2(error.isNull(), qPrintable(error));
    const JLGridCell *cell = p->patchbays().first()->properties()->labelGrid->cellAt(0, 0);
    QVERIFY(cell);
    QCOMPARE(cell->body.toString().size(), text.size());
}

// A patchbay named with 2.4 MB of text: its title is measured and drawn up
// to the length of a cell's text, so the drawing stays an image that can
// be exported, within the hostile-input bounds.
void TestHostile::longTitleDrawsWithinLimits()
{
    const QString name = QStringLiteral("RACK ").repeated(480'000);
    const QString path = JLTest::writeProjectFile(
        m_dir, QStringLiteral("long-title.jlx"),
        project(QStringLiteral("<Patchbay PatchName=\"%1\" RowsCount=\"1\" HolesPerRow=\"8\" RowSplitInto=\"1\">"
                               "<Properties/></Patchbay>")
                    .arg(name))
            .toUtf8());
    const QString out = m_dir.filePath(QStringLiteral("long-title.png"));
    QFile::remove(out);
    const JLTest::ProgramRun run = JLTest::runLimitedProgram(
        QStringLiteral(JL_VIEWER_EXECUTABLE),
        {QStringLiteral("--export-image"), out, QStringLiteral("--show-titles"), path}, 2, 512LL * 1024 * 1024);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QVERIFY(!QImage(out).isNull());
}

// Every cell of a label grid asks for a family named with 2 MB of text: the
// drawing asks for its first characters only, so the SVG export, which
// writes the name with every text, stays small and well-formed within the
// hostile-input bounds.
void TestHostile::longFontFamilyDrawsWithinLimits()
{
    // The two text lines of each of two socket rows; grid row 2 lies
    // between the socket rows.
    QString cells;
    for (const int row : {0, 1, 3, 4}) {
        for (int column = 0; column < 8; ++column)
            cells += QStringLiteral("<cell row=\"%1\" col=\"%2\">IN %1.%2</cell>").arg(row).arg(column);
    }
    const QString family = QStringLiteral("Rack \" Face ").repeated(160'000).toHtmlEscaped();
    const QString path = JLTest::writeProjectFile(
        m_dir, QStringLiteral("long-family.jlx"),
        project(patchbay(2, 8, 2, QString(),
                         QStringLiteral("<grid><style font=\"%1\" font-size=\"8\"/><cells>%2</cells></grid>")
                             .arg(family, cells)))
            .toUtf8());
    const QString out = m_dir.filePath(QStringLiteral("long-family.svg"));
    QFile::remove(out);
    const JLTest::ProgramRun run = JLTest::runLimitedProgram(
        QStringLiteral(JL_VIEWER_EXECUTABLE), {QStringLiteral("--export-svg"), out, path}, 2, 512LL * 1024 * 1024);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY2(file.size() < 1024 * 1024, qPrintable(QString::number(file.size())));
    QXmlStreamReader xml(&file);
    int texts = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView value = xml.attributes().value(QLatin1String("font-family"));
        // The family's first characters, quoted, and the stand-in's name.
        QVERIFY2(value.size() <= JLOutputLimits::kMaxDrawnFamilyCharacters + 64,
                 qPrintable(QString::number(value.size())));
        texts += xml.name() == QLatin1String("text") && value.startsWith(QLatin1String("'Rack  Face Rack"));
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(texts, 32);
}

// A progressive JPEG whose last scan is repeated: a few repeats are still
// a picture, thousands of them are not decoded, and the project opens with
// the cell showing its background, within the hostile-input bounds.
void TestHostile::jpegOfManyScans_data()
{
    QTest::addColumn<int>("repeats");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("decoded");
    QTest::newRow("as written") << 0 << false << true;
    QTest::newRow("last scan repeated 2 000 times") << 2000 << false << false;
    // Markers placed where a walk that stops at the first byte it does not
    // expect stops early, while the decoder skips that byte and reads on:
    // the plan follows the decoder.
    QTest::newRow("hidden markers, as written") << 0 << true << true;
    QTest::newRow("hidden markers, last scan repeated 2 000 times") << 2000 << true << false;
}

void TestHostile::jpegOfManyScans()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer reserves more address space than the limit allows");
#endif
    QFETCH(int, repeats);
    QFETCH(bool, hidden);
    QFETCH(bool, decoded);
    const QByteArray jpeg = hidden ? JLFixtures::jpegHidingItsScans(64, 64, repeats)
                                   : JLFixtures::jpegRepeatingItsLastScan(64, 64, repeats);
    QVERIFY(!jpeg.isEmpty());
    const QString xml = project(pictureBay(pictureCell(1, jpeg)));
    const QString path = JLTest::writeProjectFile(m_dir, QStringLiteral("many-scans.jlx"), xml.toUtf8());
    const QString out = m_dir.filePath(QStringLiteral("many-scans.png"));
    const JLTest::ProgramRun run = JLTest::runLimitedProgram(
        QStringLiteral(JL_VIEWER_EXECUTABLE), {QStringLiteral("--export-image"), out, path}, 2, 512LL * 1024 * 1024);
    QVERIFY2(run.exitCode == 0, run.err.constData());

    QString error;
    const auto p = open(xml, &error);
    QVERIFY2(error.isNull(), qPrintable(error));
    const JLGridCell *cell = p->patchbays().first()->properties()->labelGrid->cellAt(0, 1);
    QVERIFY(cell);
    QCOMPARE(cell->pictureSize, QSize(64, 64));
    QCOMPARE(!cell->body.value<QImage>().isNull(), decoded);
}

void TestHostile::hostileFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("withPosition"); // read but not understood: line and column follow

    const QByteArray xml = project(smallBay(QString())).toUtf8();
    const QString good = JLTest::writeProjectFile(m_dir, QStringLiteral("good.jlx"), xml);
    QFile goodFile(good);
    goodFile.open(QIODevice::ReadOnly);
    const QByteArray cipher = goodFile.readAll();
    auto raw = [this](const QString &name, const QByteArray &bytes) {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    };

    QTest::newRow("truncated by 5 bytes") << raw(QStringLiteral("cut5.jlx"), cipher.chopped(5)) << true;
    QTest::newRow("truncated by a block") << raw(QStringLiteral("cut16.jlx"), cipher.chopped(16)) << true;
    QTest::newRow("other key") << raw(
        QStringLiteral("other.jlx"),
        JLProjectFile::encryptProjectData(xml, JLConfiguration::keyFromText(QStringLiteral("Other123")),
                                          JLConfiguration::keyFromText(QStringLiteral("Other123"))))
                               << true;
    QTest::newRow("plain XML") << raw(QStringLiteral("plain.jlx"), xml) << true;
    QTest::newRow("empty file") << raw(QStringLiteral("empty.jlx"), QByteArray()) << true;
    QTest::newRow("directory") << m_dir.path() << false;
    // Opening a FIFO would wait for a writer for ever.
    const QString fifo = m_dir.filePath(QStringLiteral("fifo.jlx"));
    ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
    QTest::newRow("FIFO") << fifo << false;

    // Far larger than any project; made sparse, so it costs no disk.
    const QString huge = raw(QStringLiteral("huge.jlx"), QByteArray());
    QFile::resize(huge, JLReaderLimits::kMaxProjectFileBytes + 16);
    QTest::newRow("larger than any project") << huge << false;
}

void TestHostile::hostileFiles()
{
    QFETCH(QString, path);
    QFETCH(bool, withPosition);

    QString error;
    const auto p = JLJackloomProject::load(m_context.get(), path, &error);
    QVERIFY(!p);
    const QString sentence = QStringLiteral("Could not open Jackloom file.");
    QVERIFY2(error.startsWith(sentence), qPrintable(error));
    if (withPosition)
        QVERIFY2(QRegularExpression(QStringLiteral("^\\n\\d+,\\d+: \\S")).match(error.mid(sentence.size())).hasMatch(),
                 qPrintable(error));
}

// The bound is on the file's size alone: a file of exactly the bound is read
// and answered for its content, one byte more is refused for its size
// before a byte of it is read. Zeros do not decrypt to a project, which the
// file's last block already tells; a file that ends in valid padding is
// decrypted to its end and then refused as no document. Every answer comes
// within the hostile-input bounds, the largest files included.
void TestHostile::fileSizeBound_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("validPadding");
    QTest::addColumn<bool>("sizeMessage");

    constexpr qint64 promised = 64LL * 1024 * 1024;
    QTest::newRow("64 MB of zeros") << promised << false << false;
    QTest::newRow("64 MB ending in valid padding") << promised << true << false;
    QTest::newRow("exactly the bound") << JLReaderLimits::kMaxProjectFileBytes << false << false;
    QTest::newRow("one byte over") << JLReaderLimits::kMaxProjectFileBytes + 1 << false << true;
}

void TestHostile::fileSizeBound()
{
    QFETCH(qint64, size);
    QFETCH(bool, validPadding);
    QFETCH(bool, sizeMessage);

    // Sparse: no disk is spent on the zeros. The last two blocks of a real
    // project decrypt to valid padding wherever they stand.
    const QString path = m_dir.filePath(QStringLiteral("bound-%1.jlx").arg(size));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(QFile::resize(path, size));
    if (validPadding) {
        const QByteArray cipher =
            JLProjectFile::encryptProjectData(QByteArray(100, 'x'), m_context->projectKey(), m_context->projectKey());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(size - 32));
        QCOMPARE(file.write(cipher.right(32)), qint64(32));
        file.close();
    }
    QCOMPARE(QFileInfo(path).size(), size);

    const JLTest::ProgramRun run = JLTest::runLimitedProgram(
        QStringLiteral(JL_VIEWER_EXECUTABLE),
        {QStringLiteral("--dump-json"), m_dir.filePath(QStringLiteral("bound.json")), path}, 2, 512LL * 1024 * 1024);
    QFile::remove(path);
    QVERIFY2(run.exitCode == 1, run.err.constData());
    QVERIFY2(run.err.contains("Could not open Jackloom file."), run.err.constData());
    const QString megabytes = QStringLiteral("%1 MB").arg(JLReaderLimits::kMaxProjectFileBytes / (1024 * 1024));
    QVERIFY2(QString::fromUtf8(run.err).contains(megabytes) == sizeMessage, run.err.constData());
}

QTEST_MAIN(TestHostile)
#include "tst_hostile.moc"
