// The JSON dump is how scripts and tests see what the program read from a
// file, so its bytes must not move when the model's inner form changes.
// Each input's dump is compared with a digest taken from the dump this
// program wrote before: the shipped samples, generated projects of both
// kinds the benchmarks use, and a project of every patchbay type and cell
// body a file may name, known or not. A digest that differs leaves the new
// dump in the temporary folder, for a diff against the previous program's.

#include "JLLargeProjectGenerator.h"
#include "JLProjectJson.h"
#include "JLProjectTestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {

QString samplesDir()
{
    return QStringLiteral(JL_SAMPLES_SOURCE_DIR);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString gridDocument(const QString &cells)
{
    return JLTest::escaped(QStringLiteral("<grid><cells>%1</cells></grid>").arg(cells));
}

// One patchbay per type a file may name, the editor's own and others, and
// cells of every body type: the types the model knows and texts it keeps.
QByteArray kindsProject()
{
    const QStringList types = {
        QStringLiteral("Bantam"),
        QStringLiteral("Data"),
        QStringLiteral("Fiber"),
        QStringLiteral("GPO / B Gauge"),
        QStringLiteral("Jack"),
        QStringLiteral("Other"),
        QStringLiteral("Termination Panel"),
        QStringLiteral("Trompeter"),
        QStringLiteral("MIDI"),
        QStringLiteral("Video"),
        QStringLiteral("termination panel"),
        QStringLiteral("Patch Panel Mk II"),
        QString(),
    };
    const QString cells =
        QStringLiteral("<cell row=\"0\" col=\"0\">plain</cell>"
                       "<cell row=\"0\" col=\"1\" body-type=\"text\">typed</cell>"
                       "<cell row=\"0\" col=\"2\" format=\"CellBody\">older</cell>"
                       "<cell row=\"0\" col=\"3\" body-type=\"ImageCell\">!!not base64!!</cell>"
                       "<cell row=\"1\" col=\"0\" body-type=\"imagecell\">lower case</cell>"
                       "<cell row=\"1\" col=\"1\" body-type=\"Barcode\">0123456789</cell>"
                       "<cell row=\"1\" col=\"2\" body-type=\"Text\">capital</cell>"
                       "<cell row=\"1\" col=\"3\" body-type=\"CellBody\" format=\"ImageCell\">body type first</cell>");
    QString patchbays;
    for (int i = 0; i < types.size(); ++i) {
        const QString type =
            types.at(i).isNull() ? QString() : QStringLiteral(" PatchType=\"%1\"").arg(types.at(i).toHtmlEscaped());
        patchbays += QStringLiteral("<Patchbay OrderNumber=\"%1\" PatchName=\"Bay %1\"%2 RowsCount=\"2\" "
                                    "HolesPerRow=\"4\" RowSplitInto=\"1\"><Properties>"
                                    "<mmLabelHoleWidth>9</mmLabelHoleWidth><mmLabelHoleHeight>6</mmLabelHoleHeight>"
                                    "</Properties>%3</Patchbay>")
                         .arg(i + 1)
                         .arg(type, gridDocument(cells));
    }
    return JLTest::projectXml(QStringLiteral("3.0"), patchbays).toUtf8();
}

} // namespace

class TestJsonDump : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        JLTest::isolateUserFolders(m_home);
        m_context = JLTest::makeContext();
    }

    void dumpKeepsItsBytes_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QByteArray>("digest");
        QTest::newRow("sample project") << fileBytes(samplesDir() + QStringLiteral("/sample-project.xml"))
                                        << QByteArray(
                                               "077c67a6b1a0b334c42a11f8920fb6adc7a5650cd496d65ec9b07d9b6ada15bd");
        QTest::newRow("legacy sample") << fileBytes(samplesDir() + QStringLiteral("/sample-legacy.xml"))
                                       << QByteArray(
                                              "32e9bcade896ab3f5aba0b63476d7bf50480a1b676180c85545966161bf02abb");
        QTest::newRow("generated, 3 bays")
            << JLLargeProjectGenerator::generate(3)
            << QByteArray("67ee70daa92b6e77f01dbe77db703be197b1d3eaebb08f771d690daf586ac86b");
        QTest::newRow("generated, fitted")
            << JLLargeProjectGenerator::generate(2, true)
            << QByteArray("eab6b9ed09ff38b08057706ac908fe66a6070fc6782b77d1f3ddbee75560985e");
        QTest::newRow("every kind") << kindsProject()
                                    << QByteArray("4a4ac2673960f236b4c21de980fc12e3d9b8dcf683b6d92b9707663306a5f134");
    }

    void dumpKeepsItsBytes()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QByteArray, digest);
        QVERIFY(!xml.isEmpty());
        QString error;
        const auto project = JLTest::projectFromXml(*m_context, QString::fromUtf8(xml), &error);
        QVERIFY2(project, qPrintable(error));
        const QByteArray json = JLProjectJson::toJson(*project);
        const QByteArray actual = QCryptographicHash::hash(json, QCryptographicHash::Sha256).toHex();
        if (actual != digest) {
            QFile out(QDir::temp().filePath(
                QStringLiteral("jl-dump-%1.json")
                    .arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')))));
            if (out.open(QIODevice::WriteOnly))
                out.write(json);
            qWarning("dump written to %s", qPrintable(out.fileName()));
        }
        QCOMPARE(actual, digest);
    }

private:
    QTemporaryDir m_home;
    std::unique_ptr<JLApplicationContext> m_context;
};

QTEST_MAIN(TestJsonDump)
#include "tst_jsondump.moc"
