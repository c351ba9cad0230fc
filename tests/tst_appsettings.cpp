// The user's settings file and the colour texts it stores: how each value
// form is read, the defaults for missing keys (which differ from those in
// force without any file), the recent files list, and files that are not
// what they claim to be.

#include "JLColors.h"
#include "JLConfiguration.h"
#include "JLSafeRead.h"
#include "JLSettingsFile.h"
#include "JLTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

#include <functional>

namespace {

// Builds one attribute with a leading space; for example attribute("Units", "Inch") gives `
// Units="Inch"`, so several can be appended straight after an element name. The value is not
// escaped, so callers pass no quotes or ampersands.
QString attribute(const char *name, const char *value)
{
    return QStringLiteral(" %1=\"%2\"").arg(QLatin1String(name), QLatin1String(value));
}

// One preference as a comparable value; colours as their ARGB number.
QVariant field(const JLPreferences &p, const QString &name)
{
    using Read = std::function<QVariant(const JLPreferences &)>;
// Each entry pairs a settings key with a lambda that reads the matching member, so values_data can
// name a field by the same key it writes to the file.
#define JL_FIELD(key, expression)                                                                                      \
    {                                                                                                                  \
        QStringLiteral(key), [](const JLPreferences &p) { return QVariant(expression); }                               \
    }
    // Built once, on the first call. windowState is wrapped in QString so it compares with the
    // string values in values_data, and colours become their rgba number; a key not listed yields
    // an invalid QVariant.
    static const QHash<QString, Read> fields = {
        JL_FIELD("NumberSocketsByRow", p.numberSocketsByRow),
        JL_FIELD("enterMovesSelection", p.enterMovesSelection),
        JL_FIELD("AutoSave", p.autoSave),
        JL_FIELD("SocketsNumberingFormat", p.socketsNumberingFormat),
        JL_FIELD("heightPanelPreview", p.heightPanelPreview),
        JL_FIELD("windowSizeWidth", p.windowSizeWidth),
        JL_FIELD("thicknessPrintGuides", p.thicknessPrintGuides),
        JL_FIELD("DefaultTemplateFontSize", p.defaultTemplateFontSize),
        JL_FIELD("Units", p.units),
        JL_FIELD("DefaultTemplateFont", p.defaultTemplateFont),
        JL_FIELD("windowState", QString(p.windowState)),
        JL_FIELD("colorPreviewBackground", p.colorPreviewBackground.rgba()),
        JL_FIELD("colorPatchbayStripBorder", p.colorPatchbayStripBorder.rgba()),
        JL_FIELD("colorPatchbayHoles", p.colorPatchbayHoles.rgba()),
        JL_FIELD("colorPrintTitles", p.colorPrintTitles.rgba()),
        JL_FIELD("colorPrintGuides", p.colorPrintGuides.rgba()),
    };
#undef JL_FIELD
    const auto found = fields.constFind(name);
    return found == fields.constEnd() ? QVariant() : (*found)(p);
}

} // namespace

// Most slots go through load(), which writes bytes to one fixed file and reads them over the
// no-file defaults; the others call JLSafeRead or make a context directly.
class TestAppSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void colorFromArgbText_data();
    void colorFromArgbText();
    void argbFromColorOfOtherColourModels();
    void values_data();
    void values();
    void emptySettingsElementUsesFileDefaults();
    void lastSettingsElementDecides();
    void recentFiles_data();
    void recentFiles();
    void unreadableFileKeepsDefaults_data();
    void unreadableFileKeepsDefaults();
    void encodingComesFromTheBytes_data();
    void encodingComesFromTheBytes();
    void specialFilesAreNotRead();
    void fifoRenamedIntoPlaceNeverBlocks_data();
    void fifoRenamedIntoPlaceNeverBlocks();
    void contextReadsTheUsersSettingsFile();

private:
    JLPreferences load(const QByteArray &content, bool *read = nullptr);

    QTemporaryDir m_dir;
    std::unique_ptr<JLApplicationContext> m_context;
    QStringList m_existing; // files the recent files lists may name
    // A path under "projects" that is never created, so a recent files entry naming it points at a
    // missing file.
    QString m_deleted;
};

void TestAppSettings::initTestCase()
{
    QVERIFY(m_dir.isValid());
    JLTest::isolateUserFolders(m_dir);
    m_context = JLTest::makeContext();
    QDir().mkpath(m_dir.filePath(QStringLiteral("projects")));
    // Twelve empty project files, two more than the ten recent files kept, so the list tests can
    // show the oldest entries being dropped.
    for (int i = 1; i <= 12; ++i) {
        const QString path = m_dir.filePath(QStringLiteral("projects/p%1.jlx").arg(i));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        m_existing << path;
    }
    m_deleted = m_dir.filePath(QStringLiteral("projects/deleted.jlx"));
}

JLPreferences TestAppSettings::load(const QByteArray &content, bool *read)
{
    // Every call truncates and rewrites the same file, so no row sees another row's content; empty
    // content leaves an empty file.
    const QString path = m_dir.filePath(QStringLiteral("settings-under-test.xml"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
    file.close();
    JLPreferences preferences;
    // Start from the values in force without a settings file. A file that cannot be read leaves
    // exactly these (guides 0.1, width 800), while each settings element that is read replaces
    // them with the file defaults (guides 0.2, width 0).
    JLSettingsFile::applyDefaults(preferences, m_context->documentsFolder());
    const bool wasRead = JLSettingsFile::load(path, m_context->locale(), m_context->numberingFormatCodes(),
                                              m_context->documentsFolder(), preferences);
    // The read flag is handed back only when the caller asks for it; recentFiles and the other
    // slots that check only values pass nothing.
    if (read)
        *read = wasRead;
    return preferences;
}

void TestAppSettings::colorFromArgbText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRgb>("argb");
    QTest::addColumn<bool>("roundTrips"); // argbFromColor gives the text's value back

    // Colour texts are the signed 32-bit decimal form of ARGB. Example: -5658199 is 4294967296 -
    // 5658199 = 4289309097, which is 0xFFA9A9A9, opaque grey A9.
    QTest::newRow("opaque white") << QStringLiteral("-1") << qRgba(255, 255, 255, 255) << true;
    QTest::newRow("opaque black") << QStringLiteral("-16777216") << qRgba(0, 0, 0, 255) << true;
    QTest::newRow("strip border grey") << QStringLiteral("-5658199") << qRgba(0xA9, 0xA9, 0xA9, 255) << true;
    QTest::newRow("title grey") << QStringLiteral("-8355712") << qRgba(0x80, 0x80, 0x80, 255) << true;
    QTest::newRow("guide grey") << QStringLiteral("-2894893") << qRgba(0xD3, 0xD3, 0xD3, 255) << true;
    QTest::newRow("zero") << QStringLiteral("0") << qRgba(0, 0, 0, 0) << true;
    // 16711680 is 0x00FF0000: full red with alpha 0, because a positive text below 2^24 has an
    // empty alpha byte.
    QTest::newRow("red without alpha") << QStringLiteral("16711680") << qRgba(255, 0, 0, 0) << true;
    // 4294967296 - 2147483393 = 2147483903, which is 0x800000FF: alpha 128 and blue 255.
    QTest::newRow("half alpha blue") << QStringLiteral("-2147483393") << qRgba(0, 0, 255, 128) << true;
    // 2147483647 is 0x7FFFFFFF, so alpha 127 over white; 4294967295 in the row after carries the
    // same bits as -1 but is over the signed range and so is refused.
    QTest::newRow("largest int") << QStringLiteral("2147483647") << qRgba(255, 255, 255, 127) << true;
    // Texts that are not a signed 32-bit decimal give transparent black.
    QTest::newRow("unsigned form") << QStringLiteral("4294967295") << qRgba(0, 0, 0, 0) << false;
    QTest::newRow("word") << QStringLiteral("white") << qRgba(0, 0, 0, 0) << false;
    QTest::newRow("hex") << QStringLiteral("#FF0000") << qRgba(0, 0, 0, 0) << false;
    QTest::newRow("decimal fraction") << QStringLiteral("1.5") << qRgba(0, 0, 0, 0) << false;
    QTest::newRow("empty") << QString() << qRgba(0, 0, 0, 0) << false;
}

void TestAppSettings::colorFromArgbText()
{
    QFETCH(QString, text);
    QFETCH(QRgb, argb);
    QFETCH(bool, roundTrips);

    const QColor color = ::colorFromArgbText(text);
    // Even a text that cannot be read gives a valid colour, transparent black, never an invalid
    // QColor.
    QVERIFY(color.isValid());
    QCOMPARE(color.rgba(), argb);
    QCOMPARE(argbFromColor(color), quint32(argb));
    // Compared as signed, so the text "-1" matches 0xFFFFFFFF; rows marked false are skipped,
    // since their text does not parse to the colour's number.
    if (roundTrips)
        QCOMPARE(qint32(argbFromColor(color)), text.toInt());
}

void TestAppSettings::argbFromColorOfOtherColourModels()
{
    // 4278190080 is 0xFF000000. HSV and CMYK colours yield the same ARGB number: hue 0 at full
    // saturation and value is opaque red, and CMYK all zero with alpha 128 is white at 0x80.
    QCOMPARE(argbFromColor(QColor(Qt::black)), 4278190080u);
    QCOMPARE(argbFromColor(QColor::fromHsv(0, 255, 255)), 0xFFFF0000u);
    QCOMPARE(argbFromColor(QColor::fromCmyk(0, 0, 0, 0, 128)), 0x80FFFFFFu);
}

void TestAppSettings::values_data()
{
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected");

    // Booleans: true only when the lower-cased value is "true".
    QTest::newRow("bool TRUE") << attribute("AutoSave", "TRUE") << "AutoSave" << QVariant(true);
    QTest::newRow("bool True") << attribute("AutoSave", "True") << "AutoSave" << QVariant(true);
    QTest::newRow("bool yes") << attribute("NumberSocketsByRow", "yes") << "NumberSocketsByRow" << QVariant(false);
    QTest::newRow("bool 1") << attribute("NumberSocketsByRow", "1") << "NumberSocketsByRow" << QVariant(false);
    QTest::newRow("bool empty") << attribute("enterMovesSelection", "") << "enterMovesSelection" << QVariant(false);

    QTest::newRow("integer") << attribute("heightPanelPreview", "250") << "heightPanelPreview" << QVariant(250);
    // A trailing unit makes the whole value unreadable, giving 0 rather than 250 or the file
    // default; "thin" below does the same for a decimal.
    QTest::newRow("integer with unit") << attribute("heightPanelPreview", "250px") << "heightPanelPreview"
                                       << QVariant(0);
    QTest::newRow("negative integer") << attribute("windowSizeWidth", "-3") << "windowSizeWidth" << QVariant(-3);

    // Decimals are single precision in these files and read with a point.
    QTest::newRow("decimal") << attribute("thicknessPrintGuides", "0.3") << "thicknessPrintGuides"
                             << QVariant(double(0.3f));
    // 0.3 is compared as double(0.3f), about 0.30000001, which shows the value passes through
    // single precision; 9.75 is exact in a float, so it needs no such cast.
    QTest::newRow("decimal font size") << attribute("DefaultTemplateFontSize", "9.75") << "DefaultTemplateFontSize"
                                       << QVariant(9.75);
    QTest::newRow("decimal not a number")
        << attribute("thicknessPrintGuides", "thin") << "thicknessPrintGuides" << QVariant(0.0);
    // Guides of infinite width would ink every page: such values count as
    // absent.
    QTest::newRow("decimal infinite") << attribute("thicknessPrintGuides", "inf") << "thicknessPrintGuides"
                                      << QVariant(0.2);
    // Counted as absent as well, giving the font size file default 8.0 rather than 0.
    QTest::newRow("decimal far too large")
        << attribute("DefaultTemplateFontSize", "1e30") << "DefaultTemplateFontSize" << QVariant(8.0);

    QTest::newRow("colour") << attribute("colorPrintTitles", "-16776961") << "colorPrintTitles"
                            << QVariant(qRgba(0, 0, 255, 255));
    // "White" is not a number, so the colour is transparent black rather than the opaque white
    // default.
    QTest::newRow("colour not a number") << attribute("colorPreviewBackground", "White") << "colorPreviewBackground"
                                         << QVariant(qRgba(0, 0, 0, 0));

    // Only the exact spellings "Inch" and "Millimeter" map to the plural forms; any other text,
    // "inch" in lower case included, is kept as written.
    QTest::newRow("Units Inch") << attribute("Units", "Inch") << "Units" << QVariant(QStringLiteral("Inches"));
    QTest::newRow("Units Millimeter") << attribute("Units", "Millimeter") << "Units"
                                      << QVariant(QStringLiteral("Millimeters"));
    QTest::newRow("Units other") << attribute("Units", "Points") << "Units" << QVariant(QStringLiteral("Points"));
    QTest::newRow("Units lower case") << attribute("Units", "inch") << "Units" << QVariant(QStringLiteral("inch"));

    QTest::newRow("window full screen") << attribute("windowState", "F") << "windowState"
                                        << QVariant(QStringLiteral("F"));
    // "F" is kept, while "Normal" and a lower-case "m" both give 'N', so the match is
    // case-sensitive.
    QTest::newRow("window other") << attribute("windowState", "Normal") << "windowState"
                                  << QVariant(QStringLiteral("N"));
    QTest::newRow("window lower m") << attribute("windowState", "m") << "windowState" << QVariant(QStringLiteral("N"));

    // Text values keep their spaces; nothing is trimmed.
    QTest::newRow("text") << attribute("DefaultTemplateFont", " Tahoma ") << "DefaultTemplateFont"
                          << QVariant(QStringLiteral(" Tahoma "));

    // The settings name of code 3 is spelled "Prefox"; the "Prefix" spelling
    // is not a known name.
    const char *formats[] = {"OneToX",
                             "OneToXWithZero",
                             "LetterPrefixOneToX",
                             "LetterPrefoxOneToXWithZero",
                             "ProjectLetterPrefixOneToX",
                             "ProjectLetterPrefixOneToXWithZero"};
    // The expected code is the name's index in formats, so the names must stay in code order.
    for (int code = 0; code < 6; ++code)
        QTest::addRow("format %s", formats[code])
            << attribute("SocketsNumberingFormat", formats[code]) << "SocketsNumberingFormat" << QVariant(code);
    // A name that is not known, or a known one in other letter case, falls back to code 0.
    QTest::newRow("format Prefix spelling")
        << attribute("SocketsNumberingFormat", "LetterPrefixOneToXWithZero") << "SocketsNumberingFormat" << QVariant(0);
    QTest::newRow("format other case") << attribute("SocketsNumberingFormat", "onetoxwithzero")
                                       << "SocketsNumberingFormat" << QVariant(0);
}

void TestAppSettings::values()
{
    QFETCH(QString, attributes);
    QFETCH(QString, key);
    QFETCH(QVariant, expected);

    bool read = false;
    // The attributes go into a lone element; for example the first row writes <settings
    // AutoSave="TRUE"/>.
    const JLPreferences p = load(QStringLiteral("<settings%1/>").arg(attributes).toUtf8(), &read);
    QVERIFY(read);
    const QVariant actual = field(p, key);
    // An invalid result means field() has no entry for the key; the key is printed so the missing
    // entry is easy to find.
    QVERIFY2(actual.isValid(), qPrintable(key));
    QCOMPARE(actual, expected);
}

void TestAppSettings::emptySettingsElementUsesFileDefaults()
{
    const JLPreferences p = load("<?xml version=\"1.0\"?><settings/>");
    // The same colours as without a file...
    QCOMPARE(p.colorPreviewBackground.rgba(), qRgba(255, 255, 255, 255));
    QCOMPARE(p.colorPatchbayStripBorder.rgba(), qRgba(0xA9, 0xA9, 0xA9, 255));
    QCOMPARE(p.colorPatchbayHoles.rgba(), qRgba(0, 0, 0, 255));
    QCOMPARE(p.colorPrintTitles.rgba(), qRgba(0x80, 0x80, 0x80, 255));
    QCOMPARE(p.colorPrintGuides.rgba(), qRgba(0xD3, 0xD3, 0xD3, 255));
    // ...but a file without these keys means other values than no file.
    QCOMPARE(p.thicknessPrintGuides, 0.2);
    // A file without window size keys gives 0 by 0, where no file at all gives 800 by 600.
    QCOMPARE(p.windowSizeWidth, 0);
    QCOMPARE(p.windowSizeHeight, 0);
    QCOMPARE(p.units, QStringLiteral("Millimeters"));
    QCOMPARE(p.windowState, QLatin1Char('M'));
    QVERIFY(p.numberSocketsByRow && p.enterMovesSelection && p.showPanelPreview && !p.showPanelNotes);
    QCOMPARE(p.socketsNumberingFormat, 0);
    QCOMPARE(p.lastOpenSaveFolder, m_context->documentsFolder());
}

void TestAppSettings::lastSettingsElementDecides()
{
    // Every "settings" element sets every key, so a later one without an
    // attribute resets it to the file default.
    JLPreferences p = load("<root><settings thicknessPrintGuides=\"0.5\" NumberSocketsByRow=\"false\""
                           " colorPrintTitles=\"-16776961\"/><settings AutoSave=\"true\"/></root>");
    QCOMPARE(p.thicknessPrintGuides, 0.2);
    QVERIFY(p.numberSocketsByRow);
    // Blue in the first element is back to the file default grey, because the second element has
    // no colorPrintTitles.
    QCOMPARE(p.colorPrintTitles.rgba(), qRgba(0x80, 0x80, 0x80, 255));
    QVERIFY(p.autoSave);

    // Document order: an element nested in another comes after it.
    p = load("<settings thicknessPrintGuides=\"0.5\"><settings thicknessPrintGuides=\"0.25\"/></settings>");
    QCOMPARE(p.thicknessPrintGuides, 0.25);
}

void TestAppSettings::recentFiles_data()
{
    QTest::addColumn<QString>("body"); // content of the settings file
    QTest::addColumn<QStringList>("expected");

    // Builds one RecentlyOpenFiles list; each path is escaped so that characters in temporary
    // paths keep the XML well formed.
    auto list = [](const QStringList &paths) {
        QString xml = QStringLiteral("<RecentlyOpenFiles>");
        for (const QString &path : paths)
            xml += QStringLiteral("<RecentlyOpenFile filename=\"%1\"/>").arg(path.toHtmlEscaped());
        return xml + QStringLiteral("</RecentlyOpenFiles>");
    };
    const QStringList &f = m_existing;

    // f.mid(2) drops the first two entries: the last ten in document order are kept, p3 to p12.
    QTest::newRow("twelve keep the last ten") << QStringLiteral("<settings>%1</settings>").arg(list(f)) << f.mid(2);
    // The missing file is inserted at index 3 among the first ten; it is dropped and not counted,
    // so all ten existing files stay.
    QStringList withDeleted = f.mid(0, 10);
    withDeleted.insert(3, m_deleted);
    QTest::newRow("deleted file neither kept nor counted")
        << QStringLiteral("<settings>%1</settings>").arg(list(withDeleted)) << f.mid(0, 10);
    // Six plus six across two elements makes twelve, cut again to the last ten: recent files add
    // up across elements, whereas attributes are reset by each element.
    QTest::newRow("lists of several elements accumulate")
        << QStringLiteral("<r><settings>%1</settings><settings>%2</settings></r>")
               .arg(list(f.mid(0, 6)), list(f.mid(6, 6)))
        << f.mid(2);
    QTest::newRow("later element without a list keeps them")
        << QStringLiteral("<r><settings>%1</settings><settings/></r>").arg(list(f.mid(0, 2))) << f.mid(0, 2);
    // An entry without a filename is skipped, and the entry after it is still read.
    QTest::newRow("entry without filename")
        << QStringLiteral("<settings><RecentlyOpenFiles><RecentlyOpenFile/><RecentlyOpenFile filename=\"%1\"/>"
                          "</RecentlyOpenFiles></settings>")
               .arg(f.at(0))
        << f.mid(0, 1);
    QTest::newRow("entry outside a list")
        << QStringLiteral("<settings><RecentlyOpenFile filename=\"%1\"/></settings>").arg(f.at(0)) << QStringList();
    // A RecentlyOpenFiles list nested inside a BackColorCustomList is not taken as the recent
    // files list.
    QTest::newRow("colour lists ignored")
        << QStringLiteral("<settings><BackColorCustomList><RecentlyOpenFiles><RecentlyOpenFile filename=\"%1\"/>"
                          "</RecentlyOpenFiles></BackColorCustomList></settings>")
               .arg(f.at(0))
        << QStringList();
}

void TestAppSettings::recentFiles()
{
    QFETCH(QString, body);
    QFETCH(QStringList, expected);
    QCOMPARE(load(body.toUtf8()).recentFiles, expected);
}

void TestAppSettings::unreadableFileKeepsDefaults_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("not XML") << QByteArray("thicknessPrintGuides=0.5\n");
    // Neither 0.5 nor Inch is applied, so values take effect only once the whole document has
    // parsed.
    QTest::newRow("unclosed element") << QByteArray("<settings thicknessPrintGuides=\"0.5\" Units=\"Inch\">");
    // Two root elements are not well-formed XML, so even the first element's 0.5 is not applied.
    QTest::newRow("two roots") << QByteArray("<settings thicknessPrintGuides=\"0.5\"/><settings/>");
    // Even though the entities would expand to usable values, the document leaves the no-file
    // values, so 0.1 stays rather than 0.5.
    QTest::newRow("entity expansion") << QByteArray(
        "<!DOCTYPE settings [<!ENTITY a \"0.5\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
        "<settings thicknessPrintGuides=\"&a;\" DefaultTemplateFont=\"&b;\"/>");
}

void TestAppSettings::unreadableFileKeepsDefaults()
{
    QFETCH(QByteArray, content);
    const JLPreferences p = load(content);
    // No "settings" element was read: the values of "no file" stay, not
    // the file defaults.
    QCOMPARE(p.thicknessPrintGuides, 0.1);
    QCOMPARE(p.windowSizeWidth, 800);
    QCOMPARE(p.units, QStringLiteral("Millimeters"));
}

// The editor and other tools may write the file in any encoding XML allows;
// the document says which, through its byte-order mark or its declaration.
void TestAppSettings::encodingComesFromTheBytes_data()
{
    QTest::addColumn<QByteArray>("content");
    // The font name holds two non-ASCII letters that each encoding writes differently, so a wrong
    // guess of the encoding changes the name that is read.
    const QString body =
        QStringLiteral("<settings thicknessPrintGuides=\"0.5\" DefaultTemplateFont=\"M\u00fcller \u00c9tiquette\"/>");
    const QString declared = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\r\n") + body;
    auto utf16 = [](const QString &text, QStringConverter::Flags flags, QStringConverter::Encoding encoding) {
        QStringEncoder encoder(encoding, flags);
        return QByteArray(encoder.encode(text));
    };
    QTest::newRow("UTF-8") << body.toUtf8();
    QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xef\xbb\xbf") + declared.arg("utf-8").toUtf8();
    QTest::newRow("UTF-16 little-endian with a byte-order mark")
        << utf16(declared.arg("UTF-16"), QStringConverter::Flag::WriteBom, QStringConverter::Utf16LE);
    QTest::newRow("UTF-16 big-endian with a byte-order mark")
        << utf16(declared.arg("UTF-16"), QStringConverter::Flag::WriteBom, QStringConverter::Utf16BE);
    // With no byte-order mark, the encoding can only be told from the bytes of the opening
    // declaration itself.
    QTest::newRow("UTF-16 without a mark") << utf16(declared.arg("UTF-16"), {}, QStringConverter::Utf16LE);
    // In Latin-1, ü is the single byte 0xFC, which is never valid in UTF-8, so reading these bytes
    // as UTF-8 could not give the expected name.
    QTest::newRow("Latin-1 declared") << declared.arg("ISO-8859-1").toLatin1();
    // Single quotes and a lower-case encoding name must be honoured as well.
    QTest::newRow("Latin-1 declared in single quotes")
        << (QStringLiteral("<?xml version='1.0' encoding='iso-8859-1'?>") + body).toLatin1();
}

void TestAppSettings::encodingComesFromTheBytes()
{
    QFETCH(QByteArray, content);
    bool read = false;
    const JLPreferences p = load(content, &read);
    QVERIFY(read);
    QCOMPARE(p.thicknessPrintGuides, 0.5);
    QCOMPARE(p.defaultTemplateFont, QStringLiteral("M\u00fcller \u00c9tiquette"));
}

// A FIFO or a device in place of the settings file is not read: opening a
// FIFO would wait for a writer for ever.
void TestAppSettings::specialFilesAreNotRead()
{
    // A real FIFO at a fresh path; opening it for reading without blocking would wait for a
    // writer.
    const QString fifo = m_dir.filePath(QStringLiteral("settings-fifo.xml"));
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    // /dev/zero is a character device that never ends, so reading it whole would never finish.
    for (const QString &path : {fifo, QStringLiteral("/dev/zero")}) {
        JLPreferences preferences;
        JLSettingsFile::applyDefaults(preferences, m_context->documentsFolder());
        QVERIFY(!JLSettingsFile::load(path, m_context->locale(), m_context->numberingFormatCodes(),
                                      m_context->documentsFolder(), preferences));
        // Refusing the file leaves the no-file value 0.1 untouched.
        QCOMPARE(preferences.thicknessPrintGuides, 0.1);
    }
}

// Checking that a path is a regular file and then opening it leaves a gap:
// a FIFO renamed into place between the two would make the open wait for a
// writer for ever. Every file another program can put in place is opened
// without blocking and checked on the descriptor that is read.
void TestAppSettings::fifoRenamedIntoPlaceNeverBlocks_data()
{
    // Each row pairs a file name, which picks the reader in the test, with regular content that
    // reader is given between FIFO renames.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("settings.xml") << "settings.xml" << QByteArray("<settings thicknessPrintGuides=\"0.5\"/>");
    QTest::newRow("configuration file") << "jackloom-viewer.conf" << QByteArray("[Project]\nKey=Abcd1234\n");
    QTest::newRow("any file read safely") << "file.bin" << QByteArray("bytes");
}

void TestAppSettings::fifoRenamedIntoPlaceNeverBlocks()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    const QString path = m_dir.filePath(QStringLiteral("race-") + name);
    // The reader is chosen by file name: the settings loader, the configuration loader, or
    // JLSafeRead directly.
    std::function<void()> read;
    if (name == QLatin1String("settings.xml")) {
        read = [&] {
            JLPreferences preferences;
            JLSettingsFile::load(path, m_context->locale(), m_context->numberingFormatCodes(),
                                 m_context->documentsFolder(), preferences);
        };
    } else if (name.endsWith(QLatin1String(".conf"))) {
        read = [&] { JLConfiguration::fromFile(path, QProcessEnvironment()); };
    } else {
        read = [&] { JLSafeRead::readFile(path, 1024); };
    }
    // The helper's result must be 0: no read blocked while FIFOs were renamed over the path.
    QCOMPARE(JLTest::readsBlockedByFifoRenames(path, content, read, 1000), 0);

    // Read from the descriptor checked: a FIFO is refused at once, a
    // regular file read whole or not at all.
    const QString fifo = m_dir.filePath(QStringLiteral("plain-fifo-") + name);
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    QCOMPARE(JLSafeRead::readFile(fifo, 1024).status, JLSafeRead::Status::NotRegular);
    // A folder gets its own status, distinct from the NotRegular given to a FIFO.
    QCOMPARE(JLSafeRead::readFile(m_dir.path(), 1024).status, JLSafeRead::Status::Folder);
    QCOMPARE(JLSafeRead::readFile(fifo + QStringLiteral(".none"), 1024).status, JLSafeRead::Status::Missing);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    // The limit is inclusive. For the "bytes" row, a limit of 5 reads all five bytes, while a
    // limit of 4 gives TooLarge.
    QCOMPARE(JLSafeRead::readFile(path, content.size()).bytes, content);
    QCOMPARE(JLSafeRead::readFile(path, content.size() - 1).status, JLSafeRead::Status::TooLarge);
}

void TestAppSettings::contextReadsTheUsersSettingsFile()
{
    const QString path = m_context->settingsFilePath();
    // The isolation from initTestCase puts the user's settings path under m_dir, so writing it
    // here cannot touch the real user's file.
    QVERIFY(path.startsWith(m_dir.path()));
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QStringLiteral("<settings SocketsNumberingFormat=\"LetterPrefoxOneToXWithZero\""
                                  " NumberSocketsByRow=\"False\" colorPatchbayHoles=\"-65536\">"
                                  "<RecentlyOpenFiles><RecentlyOpenFile filename=\"%1\"/></RecentlyOpenFiles>"
                                  "</settings>")
                       .arg(m_existing.first())
                       .toUtf8());
    }
    // A new context is made after the file is written; the file is removed straight after, and the
    // checks still pass, so the context holds what it read when it was made.
    const auto context = JLTest::makeContext();
    QFile::remove(path);

    // "LetterPrefoxOneToXWithZero" is code 3, and "False" counts as false because only the
    // lower-cased text "true" counts as true.
    QCOMPARE(context->socketsNumberingFormat(), 3);
    QVERIFY(!context->numberSocketsByRow());
    // -65536 is 0xFFFF0000: opaque red.
    QCOMPARE(context->colorPatchbayHoles().rgba(), qRgba(255, 0, 0, 255));
    // The file has no thicknessPrintGuides, so the file default 0.2 applies rather than the
    // no-file 0.1.
    QCOMPARE(context->thicknessPrintGuides(), 0.2);
    QCOMPARE(context->preferences().recentFiles, QStringList {m_existing.first()});
}

QTEST_MAIN(TestAppSettings)
#include "tst_appsettings.moc"
