// Control bytes shown escaped, and read back from the escaped text exactly.
#include <QTest>

#include <string>

#include "core/control_bytes.h"

using namespace zr;

namespace {

// Each data row is checked both ways: the raw bytes must escape to the shown text, and the shown
// text must read back to the raw bytes.
class TstControlBytes : public QObject {
    Q_OBJECT
private slots:
    void escapedAndReadBack_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("plain") << QByteArray("CH 1/A-") << QByteArray("CH 1/A-");
        // Bytes below 0x20 and the byte 0x7F become \x with two uppercase hex digits; bytes from
        // 0x80 upward pass through unchanged.
        QTest::newRow("escape sequence") << QByteArray("\x1B[2J") << QByteArray("\\x1B[2J");
        QTest::newRow("DEL, CR, LF, TAB")
            << QByteArray("a\x7F\r\n\t") << QByteArray("a\\x7F\\x0D\\x0A\\x09");
        QTest::newRow("NUL") << QByteArray("a\0b", 3) << QByteArray("a\\x00b");
        QTest::newRow("single-byte accents untouched")
            << QByteArray("Caf\xE9\xA0") << QByteArray("Caf\xE9\xA0");
        // A literal backslash followed by x and the hex of a control byte, or of the backslash
        // itself, is escaped as \x5C. Without this, reading back would turn it into the byte it
        // spells.
        QTest::newRow("backslash that reads as an escape")
            << QByteArray("\\x1B \\x1b \\x5c") << QByteArray("\\x5Cx1B \\x5Cx1b \\x5Cx5c");
        QTest::newRow("backslash that does not")
            << QByteArray("\\x41 \\x \\xZZ \\") << QByteArray("\\x41 \\x \\xZZ \\");
    }
    void escapedAndReadBack() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, shown);
        // The round trip works on std::string, so the embedded NUL of the "NUL" row survives only
        // because QByteArray carries its length.
        const std::string escaped = escapeControlBytes(text.toStdString());
        QCOMPARE(QByteArray::fromStdString(escaped), shown);
        QCOMPARE(QByteArray::fromStdString(readControlEscapes(escaped)), text);
    }

    // What a person typed into a CSV file: either case of hex, and escapes of other bytes kept
    // as text.
    void readsTypedEscapes() {
        // Lowercase hex is accepted when reading, even though escaping always writes uppercase.
        QCOMPARE(readControlEscapes("a\\x1bb\\x7f"), std::string("a\x1B"
                                                                 "b\x7F"));
        // \x41 and \x80 name bytes that escaping never produces, so reading leaves them as the
        // four characters typed.
        QCOMPARE(readControlEscapes("\\x41\\x80"), std::string("\\x41\\x80"));
    }
};

}  // namespace

// Runs with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TstControlBytes)
#include "tst_control_bytes.moc"
