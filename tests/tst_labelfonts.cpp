// The label font families the program carries: a cell that names one of them
// is drawn in the embedded face, at the cell's exact size, fractions of a
// point included, rather than in a fallback face rounded to a whole point.

#include "JLRenderTestSupport.h"

#include "JLApplicationFonts.h"
#include "JLCellGrid.h"
#include "JLGraphicsItemPatchbay.h"
#include "JLGridCell.h"
#include "JLPatchbay.h"
#include "JLPatchbayProperties.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QTest>

namespace {

const QString kText = QStringLiteral("88:88");
constexpr double kCellPoints = 10.5;

// The bounding box of the dark pixels of an image.
QRect darkArea(const QImage &image, const QRect &within)
{
    QRect area;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

// The text as the given face draws it at the drawing's resolution, without
// anything of ours in between.
QRect inkOf(const QFont &font)
{
    QImage image = JLTest::imageAt(800, 300);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, 800, 300), Qt::AlignCenter, kText);
    painter.end();
    return darkArea(image, image.rect());
}

QString sizeText(const QRect &rect)
{
    return QStringLiteral("%1 x %2").arg(rect.width()).arg(rect.height());
}

} // namespace

class TestLabelFonts : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    std::unique_ptr<JLApplicationContext> m_context;
    std::unique_ptr<JLJackloomProject> m_project;

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        JLTest::isolateUserFolders(m_home);
        JLApplicationFonts::registerEmbeddedFonts();
        m_context = JLTest::makeContext();
    }

    void cellDrawsEmbeddedFace_data()
    {
        QTest::addColumn<QString>("family"); // as the project file names it
        QTest::addColumn<QString>("embedded"); // the font file compiled in for it
        QTest::addColumn<bool>("bold");

        QTest::newRow("seven-segment") << "DSEG7 Classic"
                                       << ":/fonts/DSEG7Classic-Regular.ttf" << false;
        QTest::newRow("small seven-segment") << "DSEG7 Classic Mini"
                                             << ":/fonts/DSEG7ClassicMini-Regular.ttf" << false;
        QTest::newRow("dot matrix") << "Dot Matrix"
                                    << ":/fonts/DotGothic16-Regular.ttf" << false;
        QTest::newRow("pixel") << "Poxel Font"
                               << ":/fonts/misaki_gothic.ttf" << false;
        QTest::newRow("display sans") << "SF Pro Display"
                                      << ":/fonts/InterDisplay-Regular.otf" << false;
        QTest::newRow("display sans bold") << "SF Pro Display"
                                           << ":/fonts/InterDisplay-Bold.otf" << true;
    }

    void cellDrawsEmbeddedFace()
    {
        QFETCH(QString, family);
        QFETCH(QString, embedded);
        QFETCH(bool, bold);

        // Registering the file once more names the family it provides; a file
        // that is not compiled in provides none.
        const QStringList provided =
            QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(embedded));
        QVERIFY2(!provided.isEmpty(), qPrintable(embedded + QStringLiteral(" is not embedded")));

        // One text line over four 10 mm sockets, the line's first cell
        // spanning all four.
        const QString grid =
            QStringLiteral("<grid><cells><cell row=\"0\" col=\"0\" colspan=\"4\">%1"
                           "<style font=\"%2\" font-size=\"%3\" bold=\"%4\" color=\"black\"/></cell></cells></grid>")
                .arg(kText, family)
                .arg(kCellPoints)
                .arg(bold ? QStringLiteral("true") : QStringLiteral("false"));
        const QString patchbay = JLTest::patchbayElement(
            QStringLiteral("PatchType=\"Bantam\" RowsCount=\"1\" HolesPerRow=\"4\" RowSplitInto=\"1\""),
            JLTest::panelProperties(), JLTest::escaped(grid));
        JLPatchbay *loaded =
            JLTest::loadPatchbay(m_project, *m_context, JLTest::projectXml(QStringLiteral("3.0"), patchbay));
        QVERIFY(loaded);
        const JLGridCell *cell = loaded->properties()->labelGrid->cellAt(0, 0);
        QVERIFY(cell);

        // The cell keeps its fractional size, and the face that really draws
        // is the embedded one, in the cell's weight.
        QCOMPARE(cell->font.pointSizeF(), kCellPoints);
        const QFontInfo info(cell->font);
        QVERIFY2(provided.contains(info.family()),
                 qPrintable(QStringLiteral("drawn in %1, not in %2").arg(info.family(), provided.join(", "))));
        QCOMPARE(info.bold(), bold);

        // On the drawing the text takes the room the embedded face gives it
        // at 10.5 pt; at 11 pt it would be about 5 % larger.
        JLDrawOptions options = JLDrawOptions::mainWindowDefaults();
        options.showSockets = false;
        options.showMainGuides = false;
        JLGraphicsItemPatchbay item(m_context.get(), loaded, options, JLTest::kRenderDpi, 0);
        const JLTest::Rendered drawn = JLTest::render(item);
        const QRect strip(drawn.at(0.5, 0.5), drawn.at(39.5, 9.5));
        const QRect ink = darkArea(drawn.image, strip);
        QFont face(provided.first());
        face.setPointSizeF(kCellPoints);
        face.setBold(bold);
        const QRect expected = inkOf(face);
        QVERIFY(!expected.isEmpty());
        const QString report = QStringLiteral("text of %1 pixels on the drawing, %2 in the face itself")
                                   .arg(sizeText(ink), sizeText(expected));
        QVERIFY2(qAbs(ink.width() - expected.width()) <= 1, qPrintable(report));
        QVERIFY2(qAbs(ink.height() - expected.height()) <= 1, qPrintable(report));
    }
};

QTEST_MAIN(TestLabelFonts)
#include "tst_labelfonts.moc"
