// What the model makes of a file's names and of the user's numbering
// settings, without any drawing: the patchbay's kind, the cell's body kind,
// and the number every socket shows and is found by.

#include "JLCellBodyType.h"
#include "JLPatchbay.h"
#include "JLPatchbayProperties.h"
#include "JLProjectTestSupport.h"
#include "JLSocketNumbering.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using Kind = JLPatchbayProperties::Kind;
// Registers the enum with Qt's meta-type system so bodyTypes_data can use it as a column type and
// bodyTypes can QFETCH it.
Q_DECLARE_METATYPE(JLCellBodyType::Kind)

class TestModelKinds : public QObject
{
    Q_OBJECT

private slots:
    // The user folders are isolated before the context is made, so the context reads its settings
    // from the temporary home; numberingFromSettings depends on this order.
    void initTestCase()
    {
        JLTest::isolateUserFolders(m_home);
        m_context = JLTest::makeContext();
    }

    void patchbayKinds_data()
    {
        QTest::addColumn<QString>("attribute"); // null: none
        QTest::addColumn<int>("kind");
        QTest::newRow("bantam") << "Bantam" << int(Kind::Bantam);
        QTest::newRow("data") << "Data" << int(Kind::Data);
        QTest::newRow("fiber") << "Fiber" << int(Kind::Fiber);
        QTest::newRow("gpo") << "GPO / B Gauge" << int(Kind::GpoBGauge);
        QTest::newRow("jack") << "Jack" << int(Kind::Jack);
        QTest::newRow("other") << "Other" << int(Kind::Other);
        QTest::newRow("termination") << "Termination Panel" << int(Kind::TerminationPanel);
        QTest::newRow("trompeter") << "Trompeter" << int(Kind::Trompeter);
        QTest::newRow("midi") << "MIDI" << int(Kind::Midi);
        QTest::newRow("video") << "Video" << int(Kind::Video);
        // The editor's names are matched exactly, as the drawing always has.
        QTest::newRow("other spelling") << "termination panel" << int(Kind::Other);
        // A single trailing space is enough to miss the exact match and fall back to Other.
        QTest::newRow("trailing space") << "Data " << int(Kind::Other);
        QTest::newRow("unknown") << "Patch Panel Mk II" << int(Kind::Other);
        QTest::newRow("empty") << "" << int(Kind::Other);
        // A null attribute leaves PatchType out of the element entirely, while the empty row
        // writes PatchType="" with nothing in it.
        QTest::newRow("none") << QString() << int(Kind::Other);
    }

    void patchbayKinds()
    {
        QFETCH(QString, attribute);
        QFETCH(int, kind);
        // Escaping keeps names such as "GPO / B Gauge" intact inside the attribute's quotes.
        const QString type =
            attribute.isNull() ? QString() : QStringLiteral(" PatchType=\"%1\"").arg(attribute.toHtmlEscaped());
        QString error;
        const auto project = JLTest::projectFromXml(
            *m_context,
            JLTest::projectXml(QStringLiteral("3.0"),
                               QStringLiteral("<Patchbay RowsCount=\"1\" HolesPerRow=\"2\"%1/>").arg(type)),
            &error);
        QVERIFY2(project, qPrintable(error));
        // The project holds only the one patchbay written above, so first() is that patchbay.
        const JLPatchbayProperties &record = *project->patchbays().first()->properties();
        QCOMPARE(int(record.kind), kind);
        // The text stays as the file spells it, for titles and the dump.
        QCOMPARE(record.type, attribute.isNull() ? QString() : attribute);
    }

    void bodyTypes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<JLCellBodyType::Kind>("kind");
        QTest::newRow("text") << "text" << JLCellBodyType::Text;
        QTest::newRow("picture") << "ImageCell" << JLCellBodyType::Picture;
        // Body names are matched case-sensitively as well: "ImageCell" is a picture but
        // "imagecell" is Other, and "Text" is not text.
        QTest::newRow("picture, other case") << "imagecell" << JLCellBodyType::Other;
        QTest::newRow("text, capital") << "Text" << JLCellBodyType::Other;
        QTest::newRow("unknown") << "Barcode" << JLCellBodyType::Other;
        QTest::newRow("empty") << "" << JLCellBodyType::Other;
    }

    void bodyTypes()
    {
        QFETCH(QString, name);
        QFETCH(JLCellBodyType::Kind, kind);
        const JLCellBodyType type(name);
        QCOMPARE(type.kind(), kind);
        QCOMPARE(type.isText(), kind == JLCellBodyType::Text);
        QCOMPARE(type.isPicture(), kind == JLCellBodyType::Picture);
        // Every name comes back as read, so the dump gives it unchanged.
        QCOMPARE(type.name(), name);
        // Types built from the same name compare equal; no row's name is "Chart", so the second
        // comparison is false for every row, the empty name included.
        QVERIFY(type == JLCellBodyType(name));
        QCOMPARE(type == JLCellBodyType(QStringLiteral("Chart")), false);
    }

    void freshCellHoldsText()
    {
        // A default-constructed body type is Text and carries the name "text".
        QCOMPARE(JLCellBodyType().kind(), JLCellBodyType::Text);
        QCOMPARE(JLCellBodyType().name(), QStringLiteral("text"));
    }

    void rowLetters_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("letters");
        QTest::newRow("none") << 0 << "";
        QTest::newRow("first") << 1 << "A";
        QTest::newRow("skips I") << 9 << "J";
        QTest::newRow("skips O") << 14 << "P";
        QTest::newRow("last single") << 24 << "Z";
        QTest::newRow("first double") << 25 << "AA";
        // 600 = 24·24 + 24 is the last two-letter value, ZZ; one more gives AAA.
        QTest::newRow("last double") << 24 * 25 << "ZZ";
        QTest::newRow("first triple") << 24 * 25 + 1 << "AAA";
    }

    void rowLetters()
    {
        QFETCH(int, k);
        QFETCH(QString, letters);
        QCOMPARE(JLSocketNumbering::rowLetters(k), letters);
    }

    // Socket 3 of row 1 (counted from 0) is socket 51 of a 2 × 48 panel,
    // after 4 rows of other patchbays.
    void numbering_data()
    {
        using P = JLPreferences;
        QTest::addColumn<bool>("byRow");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("socket");
        QTest::addColumn<QString>("expected");
        // Numbering through the patchbay ignores the format and gives the socket's place in the
        // whole panel, 48 + 3 = 51.
        QTest::newRow("through the patchbay") << false << int(P::LetterPrefixOneToX) << 3 << "51";
        QTest::newRow("7") << true << int(P::OneToX) << 3 << "3";
        QTest::newRow("07") << true << int(P::OneToXWithZero) << 3 << "03";
        QTest::newRow("07, three digits") << true << int(P::OneToXWithZero) << 100 << "100";
        QTest::newRow("B7") << true << int(P::LetterPrefixOneToX) << 3 << "B3";
        QTest::newRow("B07") << true << int(P::LetterPrefixOneToXWithZero) << 3 << "B03";
        // The project-wide prefix counts the 4 rows before this patchbay: row 4 + 1 counted from 0
        // is the sixth letter, F.
        QTest::newRow("F7, across the project") << true << int(P::ProjectLetterPrefixOneToX) << 3 << "F3";
        QTest::newRow("F07, across the project") << true << int(P::ProjectLetterPrefixOneToXWithZero) << 3 << "F03";
        // Format values outside the known ones give an empty text.
        QTest::newRow("unknown format") << true << 6 << 3 << "";
        QTest::newRow("negative format") << true << -1 << 3 << "";
    }

    void numbering()
    {
        QFETCH(bool, byRow);
        QFETCH(int, format);
        QFETCH(int, socket);
        QFETCH(QString, expected);
        QCOMPARE(JLSocketNumbering(byRow, format).text(4, 1, socket, 48 + socket), expected);
    }

    // The context's settings choose the numbering, as the settings file says.
    void numberingFromSettings()
    {
        // The file is written only for a second context made after it, then removed before the
        // checks so later tests never read it.
        const QString path = m_context->settingsFilePath();
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            R"(<settings NumberSocketsByRow="true" SocketsNumberingFormat="ProjectLetterPrefixOneToXWithZero"/>)");
        file.close();
        const auto context = JLTest::makeContext();
        QVERIFY(QFile::remove(path));
        // By row with the project prefix and a zero: row 0 after 24 rows is project row 25,
        // lettered AA, and socket 7 is padded to 07.
        QCOMPARE(JLSocketNumbering(*context).text(24, 0, 7, 7), QStringLiteral("AA07"));
        // m_context was made before the file existed, so it keeps its earlier numbering, which
        // gives a plain 7 here.
        QCOMPARE(JLSocketNumbering(*m_context).text(24, 0, 7, 7), QStringLiteral("7"));
    }

private:
    // Declared before m_context, so it is destroyed after the context that was made while it was
    // the user's home.
    QTemporaryDir m_home;
    std::unique_ptr<JLApplicationContext> m_context;
};

QTEST_MAIN(TestModelKinds)
#include "tst_modelkinds.moc"
