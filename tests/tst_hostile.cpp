// Files made to hurt the reader: sizes that would allocate without end,
// spans and borders of a billion cells, entity expansion, deep nesting,
// elements with many attributes, masses of small nodes, picture bombs and
// broken containers. Each must end in its one outcome (a refusal with a
// message, or a bounded model) and never in a crash, a hang or runaway
// memory. Every fixture is generated here, small.

#include "JLPatchbay.h"
#include "JLPatchbayProperties.h"
#include "JLProjectFile.h"
#include "JLReaderLimits.h"
#include "JLTestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A patchbay element; the grid document becomes the label grid text.
QString patchbay(qint64 rows, qint64 holes, qint64 split, const QString &properties = QString(),
                 const QString &grid = QString())
{
    return QStringLiteral("<Patchbay RowsCount=\"%1\" HolesPerRow=\"%2\" RowSplitInto=\"%3\"><Properties>%4</Properties>"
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
    return patchbay(4, 8, 1, QString(),
                    QStringLiteral("<grid><cells><cell row=\"0\" col=\"0\">X</cell>%1</cells>%2</grid>").arg(cells, rest));
}

// As many empty attributes as count says, named a0, a1 and so on.
QString attributes(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(QStringLiteral("a%1=\"\"").arg(i));
    return list.join(QLatin1Char(' '));
}

// The small bay with extra attributes on its patchbay element, which has
// three of its own.
QString smallBayWithAttributes(int extra)
{
    return smallBay(QString()).replace(QStringLiteral("<Patchbay "),
                                       QStringLiteral("<Patchbay %1 ").arg(attributes(extra)));
}

QString nestedDeeply(const QString &inner, int depth)
{
    return QStringLiteral("<a>").repeated(depth) + inner + QStringLiteral("</a>").repeated(depth);
}

QString entityBomb(const QString &root)
{
    QString dtd = QStringLiteral("<!ENTITY e0 \"lol\">");
    for (int i = 1; i < 10; ++i)
        dtd += QStringLiteral("<!ENTITY e%1 \"%2\">").arg(i).arg(QStringLiteral("&e%1;").arg(i - 1).repeated(10));
    return QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE %1 [%2]>").arg(root, dtd);
}

QByteArray png(int width, int height)
{
    // One bit per pixel and a single colour: tiny on disk, large once decoded.
    QImage image(width, height, QImage::Format_Mono);
    image.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray bigEndian(quint32 value)
{
    const char bytes[] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return QByteArray(bytes, 4);
}

QByteArray pngChunk(const char *type, const QByteArray &data)
{
    const QByteArray typed = QByteArray(type) + data;
    return bigEndian(quint32(data.size())) + typed + bigEndian(crc32(typed));
}

// A valid PNG header that claims width × height RGBA pixels, followed by a
// few bytes of image data.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    const QByteArray header = bigEndian(width) + bigEndian(height) + QByteArray("\x08\x06\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header)
        + pngChunk("IDAT", qCompress(QByteArray(4096, '\0')).mid(4)) + pngChunk("IEND", QByteArray());
}

QString pictureCell(int col, const QByteArray &data)
{
    return QStringLiteral("<cell row=\"0\" col=\"%1\" body-type=\"ImageCell\">data:image/png;base64,%2</cell>")
        .arg(col)
        .arg(QString::fromLatin1(data.toBase64()));
}

qint64 pixels(const QImage &image)
{
    return qint64(image.width()) * image.height();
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
    void oversizedPictureIsScaledDown_data();
    void oversizedPictureIsScaledDown();
    void pictureBudget_data();
    void pictureBudget();
    void damagedPictures_data();
    void damagedPictures();
    void hostileFiles_data();
    void hostileFiles();
    void fileSizeBound_data();
    void fileSizeBound();

private:
    std::unique_ptr<JLJackloomProject> open(const QString &xml, QString *error);

    QTemporaryDir m_dir;
    std::unique_ptr<JLApplicationContext> m_context;
    QByteArray m_hugePng;  // 5000 × 5000
    QByteArray m_limitPng; // exactly the per-picture limit
};

void TestHostile::initTestCase()
{
    QVERIFY(m_dir.isValid());
    JLTest::isolateUserFolders(m_dir);
    m_context = JLTest::makeContext();
    m_hugePng = png(5000, 5000);
    m_limitPng = png(4096, 4096);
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

    QTest::newRow("entity expansion") << entityBomb(QStringLiteral("System"))
            + QStringLiteral("<System SystemName=\"&e9;\"><Patchbays/></System>");
    QTest::newRow("external entity")
        << QStringLiteral("<!DOCTYPE System [<!ENTITY host SYSTEM \"file:///etc/hostname\">]>"
                          "<System SystemName=\"&host;\"><Patchbays/></System>");
    QTest::newRow("20000 levels of nesting")
        << QStringLiteral("<System><Patchbays>%1</Patchbays></System>").arg(nestedDeeply(QString(), 20000));
    QTest::newRow("20000 levels inside a patchbay")
        << project(QStringLiteral("<Patchbay>%1</Patchbay>").arg(nestedDeeply(QStringLiteral("<Properties/>"), 20000)));

    // The parser compares each attribute of an element with all earlier
    // ones; 256 are accepted.
    QTest::newRow("257 attributes on a patchbay") << project(smallBayWithAttributes(254));
    QTest::newRow("20000 attributes on the System element")
        << QStringLiteral("<System %1><Patchbays/></System>").arg(attributes(20000));
    // Few bytes of file each, hundreds of bytes to kilobytes of DOM.
    QTest::newRow("100000 elements with an attribute") << project(QStringLiteral("<a b=\"\"/>").repeated(100000));
    QTest::newRow("500000 comments") << project(QStringLiteral("<!---->").repeated(500000));
    QTest::newRow("500000 processing instructions") << project(QStringLiteral("<?a?>").repeated(500000));
    // An external document type makes references to unknown entities nodes
    // of their own instead of errors.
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
    QTest::addColumn<int>("hidden");        // label cells hidden by spans

    const QString span = QStringLiteral("<cell row=\"%1\" col=\"%2\" colspan=\"%3\" rowspan=\"%3\">X</cell>");
    const QString x = QStringLiteral("X");
    QTest::newRow("billion-cell span") << project(smallBay(span.arg(0).arg(0).arg(1000000000))) << x << 7 * 8 - 1;
    QTest::newRow("largest int span") << project(smallBay(span.arg(0).arg(0).arg(INT_MAX))) << x << 7 * 8 - 1;
    QTest::newRow("span from the last cell") << project(smallBay(span.arg(6).arg(7).arg(INT_MAX))) << x << 0;
    QTest::newRow("span from a negative position") << project(smallBay(span.arg(-3).arg(-3).arg(1000000000))) << x << 0;
    QTest::newRow("cell two billion rows down") << project(smallBay(span.arg(2000000000).arg(2000000000).arg(2))) << x << 0;

    const QString hBorder =
        QStringLiteral("<h-borders><h-border row=\"%1\" col=\"%2\" cols=\"%3\" pos=\"%4\"/></h-borders>");
    QTest::newRow("h-border of a billion columns")
        << project(smallBay({}, hBorder.arg(0).arg(0).arg(1000000000).arg(QStringLiteral("top")))) << x << 0;
    QTest::newRow("h-border from far left")
        << project(smallBay({}, hBorder.arg(7).arg(-2000000000).arg(INT_MAX).arg(QStringLiteral("bottom")))) << x << 0;
    QTest::newRow("h-border two billion lines down")
        << project(smallBay({}, hBorder.arg(2000000000).arg(0).arg(1000000000).arg(QStringLiteral("bottom")))) << x << 0;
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
                            entityBomb(QStringLiteral("grid"))
                                + QStringLiteral("<grid><cells><cell row=\"0\" col=\"0\">&e9;</cell></cells></grid>")))
        << QString(QLatin1String("")) << 0;
    QTest::newRow("20000 levels in the grid")
        << project(patchbay(4, 8, 1, QString(),
                            QStringLiteral("<grid><cells><cell row=\"0\" col=\"0\">X</cell></cells>%1</grid>")
                                .arg(nestedDeeply(QString(), 20000))))
        << QString(QLatin1String("")) << 0;
    QTest::newRow("20000 levels in the notes")
        << project(QStringLiteral("<Patchbay RowsCount=\"1\" HolesPerRow=\"2\" RowSplitInto=\"1\"><Properties/>"
                                  "<Notes><notesTopRGF>%1</notesTopRGF></Notes>%2</Patchbay>")
                       .arg(JLTest::escaped(QStringLiteral("<grid>%1</grid>").arg(nestedDeeply(QString(), 20000))),
                            JLTest::escaped(QStringLiteral("<grid><cells><cell row=\"0\" col=\"0\">X</cell></cells></grid>"))))
        << x << 0;
    // Far more elements than a grid of 7 × 8 cells could use: the bulk that
    // would otherwise cost kilobytes of DOM for every repeated element.
    QTest::newRow("2000 cells repeated in a grid of 56")
        << project(smallBay(QStringLiteral("<cell row=\"1\" col=\"1\">X</cell>").repeated(2000)))
        << QString(QLatin1String("")) << 0;
    QTest::newRow("300 attributes on a grid cell")
        << project(smallBay(QStringLiteral("<cell row=\"1\" col=\"1\" %1>X</cell>").arg(attributes(300))))
        << QString(QLatin1String("")) << 0;
    // Read, these columns would break the strip's own bound and refuse the
    // whole file; their DOM is refused first, and the strip keeps its
    // default layout.
    const QString firstCellX = QStringLiteral("<grid><cells><cell row=\"0\" col=\"0\">X</cell></cells></grid>");
    const QString manyColumns = QStringLiteral("<CellDetails Type=\"Socket\" Width=\"5\"/>").repeated(60000);
    QTest::newRow("60000 attributed columns in the layout details")
        << project(patchbay(4, 8, 1,
                            QStringLiteral("<LayoutDetails>%1</LayoutDetails>")
                                .arg(JLTest::escaped(QStringLiteral("<Layout>%1</Layout>").arg(manyColumns))),
                            firstCellX))
        << x << 0;
    QTest::newRow("256 attributes on a patchbay") << project(smallBayWithAttributes(253)) << x << 0;
    // Only references to unknown entities become nodes: escaped text after a
    // document type is read as ever.
    QTest::newRow("a document type and 300000 escaped characters")
        << QStringLiteral("<!DOCTYPE System SYSTEM \"none\">")
            + project(patchbay(4, 8, 1,
                               QStringLiteral("<Remark>%1</Remark>")
                                   .arg(QStringLiteral("&amp;&lt;&#38;").repeated(100000)),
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
        QVERIFY2(!cell, qPrintable(QStringLiteral("a label grid of %1 x %2 cells was made")
                                       .arg(record.labelGrid->rows)
                                       .arg(record.labelGrid->cols)));
        return;
    }
    QVERIFY(cell);
    QCOMPARE(cell->body.toString(), firstCell);
    int hiddenCells = 0;
    for (const auto &row : record.labelGrid->cells) {
        for (const auto &entry : row.second)
            hiddenCells += entry.second->visible ? 0 : 1;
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
    QVERIFY2(sockets <= JLReaderLimits::kMaxCellsPerProject,
             qPrintable(QStringLiteral("%1 default sockets were made").arg(sockets)));
}

void TestHostile::oversizedPictureIsScaledDown_data()
{
    QTest::addColumn<bool>("inCell");
    QTest::newRow("label cell picture") << true;
    QTest::newRow("patchbay picture") << false;
}

void TestHostile::oversizedPictureIsScaledDown()
{
    QFETCH(bool, inCell);
    const QString base64 = QString::fromLatin1(m_hugePng.toBase64());
    const QString xml = inCell
        ? project(smallBay(QStringLiteral("<cell row=\"0\" col=\"1\" body-type=\"ImageCell\">%1</cell>").arg(base64)))
        : project(patchbay(1, 2, 1, QStringLiteral("<Picture>%1</Picture>").arg(base64)));

    QString error;
    const auto p = open(xml, &error);
    QVERIFY2(error.isNull(), qPrintable(error));
    const JLPatchbayProperties &record = *p->patchbays().first()->properties();
    const QImage image = inCell ? record.labelGrid->cellAt(0, 1)->body.value<QImage>() : record.picture;
    QVERIFY(!image.isNull());
    QVERIFY2(pixels(image) <= JLReaderLimits::kMaxPicturePixels,
             qPrintable(QStringLiteral("%1 x %2").arg(image.width()).arg(image.height())));
    // Scaled to fit, not thrown away or squashed.
    QVERIFY(image.width() > 2500);
    QVERIFY(qAbs(image.width() - image.height()) <= 1);
}

void TestHostile::pictureBudget_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("spread"); // one per patchbay instead of all in one grid
    QTest::addColumn<bool>("refused");

    QTest::newRow("two pictures fill the budget") << 2 << false << false;
    QTest::newRow("three pictures in one grid") << 3 << false << true;
    QTest::newRow("three pictures in three patchbays") << 3 << true << true;
}

void TestHostile::pictureBudget()
{
    QFETCH(int, count);
    QFETCH(bool, spread);
    QFETCH(bool, refused);

    QString bays;
    if (spread) {
        for (int i = 0; i < count; ++i)
            bays += smallBay(pictureCell(1, m_limitPng));
    } else {
        QString cells;
        for (int i = 0; i < count; ++i)
            cells += pictureCell(i + 1, m_limitPng);
        bays = smallBay(cells);
    }
    QString error;
    const auto p = open(project(bays), &error);
    if (refused) {
        QVERIFY2(!error.isNull() && !error.isEmpty(), "too many pictures were accepted");
        QVERIFY(p->patchbays().isEmpty());
        return;
    }
    QVERIFY2(error.isNull(), qPrintable(error));
    for (int i = 0; i < count; ++i)
        QVERIFY(!p->patchbays().first()->properties()->labelGrid->cellAt(0, i + 1)->body.value<QImage>().isNull());
}

void TestHostile::damagedPictures_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("refused"); // declares more than a project may decode
    QTest::newRow("header claiming 30000 x 30000") << pngClaiming(30000, 30000) << true;
    // Beyond what the PNG decoder accepts in a header: no size, left out.
    QTest::newRow("header claiming 2^31 x 2^31") << pngClaiming(0x7fffffffu, 0x7fffffffu) << false;
    QTest::newRow("first half of a large picture") << m_hugePng.left(m_hugePng.size() / 2) << false;
    QTest::newRow("not a picture") << QByteArray("GIF89a this is not what it claims to be") << false;
}

void TestHostile::damagedPictures()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, refused);
    QString error;
    const auto p = open(project(smallBay(pictureCell(1, data))), &error);
    if (refused) {
        QVERIFY2(error.contains(QLatin1String("megapixels")), qPrintable(error));
        return;
    }
    QVERIFY2(error.isNull(), qPrintable(error));
    const QImage image = p->patchbays().first()->properties()->labelGrid->cellAt(0, 1)->body.value<QImage>();
    QVERIFY(pixels(image) <= JLReaderLimits::kMaxPicturePixels);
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
    QTest::newRow("other key")
        << raw(QStringLiteral("other.jlx"),
               JLProjectFile::encryptProjectData(xml, JLConfiguration::keyFromText(QStringLiteral("Other123")),
                                                 JLConfiguration::keyFromText(QStringLiteral("Other123"))))
        << true;
    QTest::newRow("plain XML") << raw(QStringLiteral("plain.jlx"), xml) << true;
    QTest::newRow("empty file") << raw(QStringLiteral("empty.jlx"), QByteArray()) << true;
    QTest::newRow("directory") << m_dir.path() << false;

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
// and answered for its content (zeros do not decrypt to a project), one
// byte more is refused for its size before a byte of it is read.
void TestHostile::fileSizeBound_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("sizeMessage");

    QTest::newRow("exactly the bound") << JLReaderLimits::kMaxProjectFileBytes << false;
    QTest::newRow("one byte over") << JLReaderLimits::kMaxProjectFileBytes + 1 << true;
}

void TestHostile::fileSizeBound()
{
    QFETCH(qint64, size);
    QFETCH(bool, sizeMessage);

    // Sparse: no disk is spent on the zeros.
    const QString path = m_dir.filePath(QStringLiteral("bound-%1.jlx").arg(size));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(QFile::resize(path, size));
    QCOMPARE(QFileInfo(path).size(), size);

    QString error;
    const auto p = JLJackloomProject::load(m_context.get(), path, &error);
    QFile::remove(path);
    QVERIFY(!p);
    const QString sentence = QStringLiteral("Could not open Jackloom file.");
    QVERIFY2(error.startsWith(sentence), qPrintable(error));
    const QString megabytes = QStringLiteral("%1 MB").arg(JLReaderLimits::kMaxProjectFileBytes / (1024 * 1024));
    QVERIFY2(error.contains(megabytes) == sizeMessage, qPrintable(error));
}

QTEST_MAIN(TestHostile)
#include "tst_hostile.moc"
