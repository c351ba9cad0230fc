// The JSON writer's text, byte for byte: escapes, UTF-8 of every plane, and
// the halves of surrogate pairs that have no UTF-8 form; and the same text
// whether it is kept or streamed to a device in pieces.

#include "JLJsonWriter.h"

#include <QBuffer>
#include <QTest>

// Checks the JSON writer's output byte for byte in two ways. Each data row hands one QString to
// value() and compares data() with the expected quoted, escaped UTF-8 text followed by a newline.
// The streaming test builds one large object twice, through a writer that keeps its text and
// through one given a QBuffer. It then requires the buffer, after finish(), to equal the kept text
// exactly.
class TestJsonWriter : public QObject
{
    Q_OBJECT

private slots:
    void strings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("json");
        // A null QString is written as an empty quoted string.
        QTest::newRow("empty") << QString() << QByteArray("\"\"");
        QTest::newRow("plain") << QStringLiteral("DRUM OH L") << QByteArray("\"DRUM OH L\"");
        QTest::newRow("quote and backslash") << QStringLiteral("a\"b\\c") << QByteArray("\"a\\\"b\\\\c\"");
        QTest::newRow("named control characters") << QStringLiteral("\t\n\r\b\f") << QByteArray("\"\\t\\n\\r\\b\\f\"");
        QTest::newRow("other control characters")
            << QString(QChar(0x01)) + QChar(0x1f) + QLatin1Char('x') << QByteArray("\"\\u0001\\u001fx\"");
        QTest::newRow("accents") << QStringLiteral("Café über")
                                 << QByteArray("\"Caf\xc3\xa9 \xc3\xbc"
                                               "ber\"");
        // U+1F3B8 is two UTF-16 halves in the QString but must come out as one four-byte UTF-8
        // sequence.
        QTest::newRow("a pair: one character beyond the BMP") << QString::fromUcs4(U"a\U0001F3B8b")
                                                              << QByteArray("\"a\xf0\x9f\x8e\xb8"
                                                                            "b\"");
        QTest::newRow("a lone high half at the end")
            << QStringLiteral("x") + QChar(0xd83c) << QByteArray("\"x\\ud83c\"");
        QTest::newRow("a high half before a plain character")
            << QString(QChar(0xd83c)) + QLatin1Char('y') << QByteArray("\"\\ud83cy\"");
        QTest::newRow("a lone low half") << QString(QChar(0xdf38)) + QLatin1Char('"') << QByteArray("\"\\udf38\\\"\"");
        // The first high half has no low half after it and is escaped. The second pairs with
        // 0xdf38 into U+1F338, written as four UTF-8 bytes.
        QTest::newRow("two high halves, then a pair")
            << QString(QChar(0xd83c)) + QChar(0xd83c) + QChar(0xdf38) << QByteArray("\"\\ud83c\xf0\x9f\x8c\xb8\"");
    }

    void strings()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, json);
        JLJsonWriter writer;
        writer.value(text);
        // Every top-level value the writer emits ends with one newline.
        QCOMPARE(writer.data(), json + '\n');
    }

    // Far more than one piece: the device gets exactly the kept text.
    void streamedAsKept()
    {
        auto write = [](JLJsonWriter &writer) {
            writer.beginObject();
            // Forty thousand entries of mixed value types push the kept text past 1 MB, which the
            // check below confirms.
            for (int i = 0; i < 40000; ++i) {
                writer.key(i);
                writer.beginArray();
                writer.value(QStringLiteral("cell \"%1\"\t\u00e9").arg(i));
                writer.value(i * 0.1);
                writer.value(i % 2 == 0);
                writer.null();
                writer.endArray();
            }
            writer.endObject();
        };
        JLJsonWriter kept;
        write(kept);
        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        JLJsonWriter streamed(&buffer);
        write(streamed);
        // finish() is called before the buffer is read, and it must report success.
        QVERIFY(streamed.finish());
        QVERIFY(kept.data().size() > 1024 * 1024);
        QCOMPARE(buffer.data(), kept.data());
    }
};

QTEST_MAIN(TestJsonWriter)
#include "tst_jsonwriter.moc"
