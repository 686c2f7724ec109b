/*
 * Checks the text conversions the editor relies on: the shortest decimal text of a number, fixed
 * display forms for frequencies and offsets, and reading the leading number from typed text. It
 * also covers half-to-even rounding, the frequency text read back from a channel table slot, and
 * two-digit hex bytes. Display forms are checked under a comma locale where one is installed. The
 * C locale is restored afterwards so later tests print and parse with a point.
 */
#include <QTest>

#include <clocale>

#include "core/channel_table.h"
#include "core/frequency_text.h"
#include "core/number_text.h"

using namespace zr;

class TstNumberText : public QObject {
    Q_OBJECT
private slots:
    void shortestForm_data();
    void shortestForm();
    void displayForms();
    void leadingNumber_data();
    void leadingNumber();
    void halfToEven();
    void frequencyTextOfSlots_data();
    void frequencyTextOfSlots();
    void hexBytes();
};

void TstNumberText::shortestForm_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("145.5") << 145.5 << "145.5";
    QTest::newRow("145.00625") << 145.00625 << "145.00625";
    QTest::newRow("0.6") << 0.6 << "0.6";
    QTest::newRow("145") << 145.0 << "145";
    QTest::newRow("0") << 0.0 << "0";
    // At most 15 significant digits are kept, which also hides binary error, so 0.1 + 0.2 shows as
    // 0.3. Large values are written out without an exponent.
    QTest::newRow("15 digits") << 1.0 / 3 << "0.333333333333333";
    QTest::newRow("small") << 0.00001 << "0.00001";
    QTest::newRow("large") << 1e20 << "100000000000000000000";
    QTest::newRow("sum error") << 0.1 + 0.2 << "0.3";
}

void TstNumberText::shortestForm() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(shortestNumberText(value)), text);
}

void TstNumberText::displayForms() {
    // The desktop's locale must not change the separator: try a comma locale where the machine
    // has one (on a machine without it the texts are still checked).
    for (const char* comma : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_ALL, comma)) break;
    // Frequencies get at least three decimals and keep more when the value has them, as 145.00625
    // does; offsets always get two.
    QCOMPARE(frequencyDisplayText(145.5), std::string("145.500"));
    QCOMPARE(frequencyDisplayText(440), std::string("440.000"));
    QCOMPARE(frequencyDisplayText(145.125), std::string("145.125"));
    QCOMPARE(frequencyDisplayText(145.00625), std::string("145.00625"));
    QCOMPARE(offsetDisplayText(0), std::string("0.00"));
    QCOMPARE(offsetDisplayText(0.6), std::string("0.60"));
    QCOMPARE(offsetDisplayText(69.95), std::string("69.95"));
    // The float 69.95f is not exactly 69.95 as a double, yet its shortest text must still read
    // 69.95.
    QCOMPARE(shortestNumberText(69.95f), std::string("69.95"));
    QCOMPARE(fixedDecimalsText(145.5, 3), std::string("145.500"));
    std::setlocale(LC_ALL, "C");
}

void TstNumberText::leadingNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "145.5" << 145.5;
    // Reading takes digits and at most one point from the start and stops at the next other
    // character. Text that begins with anything else reads as 0.
    QTest::newRow("second point ends") << "145.1.5" << 145.1;
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("trailing point") << "12." << 12.0;
    QTest::newRow("junk after") << "12a3" << 12.0;
    QTest::newRow("junk first") << "a12" << 0.0;
}

void TstNumberText::leadingNumber() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(readLeadingNumber(text.toStdString()), value);
}

void TstNumberText::halfToEven() {
    QCOMPARE(roundHalfEven(2.5), 2LL);
    QCOMPARE(roundHalfEven(3.5), 4LL);
    // Ties go to the even neighbour, negatives included. A value too large for long long comes
    // back capped at 9,000,000,000,000,000,000.
    QCOMPARE(roundHalfEven(-2.5), -2LL);
    QCOMPARE(roundHalfEven(1e300), 9'000'000'000'000'000'000LL);
}

void TstNumberText::frequencyTextOfSlots_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<quint64>("hertz");
    QTest::addColumn<int>("emptyField");  // field set to 255, or -1
    QTest::addColumn<QString>("text");
    QTest::newRow("145.5") << 0 << 145500000ull << -1 << "145.500";
    QTest::newRow("145.0125") << 5 << 145012500ull << -1 << "145.0125";
    QTest::newRow("438") << 206 << 438000000ull << -1 << "438.000";
    QTest::newRow("145.00625") << 199 << 145006250ull << -1 << "145.00625";
    QTest::newRow("145 exactly") << 1 << 145000000ull << -1 << "145.000";
    // The digits are written first, and then one byte of the slot is overwritten with EMPTY_BYTE;
    // that alone must make the frequency text empty.
    QTest::newRow("memory with a 255") << 0 << 145500000ull << 9 << "";
    QTest::newRow("special row with a 255") << 200 << 145500000ull << 0 << "";
}

void TstNumberText::frequencyTextOfSlots() {
    QFETCH(int, slot);
    QFETCH(quint64, hertz);
    QFETCH(int, emptyField);
    QFETCH(QString, text);
    ChannelTable table;
    // writeDigits stores the hertz value in the slot's receive frequency field, and frequencyText
    // reads it back as display text, so 145012500 shows as 145.0125.
    writeDigits(table, slot, field::rxFrequency, hertz);
    if (emptyField >= 0) table.at(slot, emptyField) = EMPTY_BYTE;
    QCOMPARE(QString::fromStdString(frequencyText(table, slot)), text);
}

void TstNumberText::hexBytes() {
    QCOMPARE(hexByteText(0), std::string("00"));
    QCOMPARE(hexByteText(7), std::string("07"));
    QCOMPARE(hexByteText(0xAB), std::string("AB"));
    QCOMPARE(hexByteText(255), std::string("FF"));
    // Every byte value must survive the round trip, and lower case is accepted. Anything that is
    // not exactly two hex digits, including empty text, a prefix or a leading space, is refused.
    for (int v = 0; v < 256; ++v) QCOMPARE(int(*readHexByte(hexByteText(v))), v);
    QCOMPARE(int(*readHexByte("fe")), 0xFE);
    for (const char* bad : {"", "F", "FFF", "G0", "0x", " 1"}) QVERIFY(!readHexByte(bad));
}

QTEST_APPLESS_MAIN(TstNumberText)
#include "tst_number_text.moc"
