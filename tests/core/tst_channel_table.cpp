/*
 * Exercises the channel table helpers on bare ChannelTable values with no window: resetting to a
 * model's defaults, writing and reading digit runs and text runs, and comparing a table against a
 * snapshot. The reset test is data-driven with one row per model code. It first sets every byte to
 * 0x42, so any byte the reset leaves alone fails the check against EMPTY_BYTE. The other tests
 * start from a default-constructed table and write only the bytes they check.
 */
#include <QTest>

#include <map>

#include "core/band_values.h"
#include "core/channel_defaults.h"
#include "core/channel_table.h"

using namespace zr;

// Each private slot is one QTest case; a slot ending in _data supplies the rows for the slot of
// the same name.
class TstChannelTable : public QObject {
    Q_OBJECT
private slots:
    void resetContentsPerModel_data();
    void resetContentsPerModel();
    void digitRuns();
    void textRunsSkipEmptyBytes();
    void snapshotAndChangeTest();
};

// One row per model code holds the values the reset is expected to write. For example, row "12"
// expects step code 6 in both VFO and CALL, a VFO offset of 5,000,000, a CALL offset of
// 25,000,000, a frequency of 410,000,000 Hz, and limits 400 and 429 in the system slot.
void TstChannelTable::resetContentsPerModel_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("step");  // VFO and CALL step code, 255 when not set
    QTest::addColumn<quint64>("vfoOffset");
    QTest::addColumn<quint64>("callOffset");
    QTest::addColumn<quint64>("frequency");  // default frequency in Hz
    QTest::addColumn<int>("pvfoLow");
    QTest::addColumn<int>("pvfoHigh");

    QTest::newRow("7") << 7 << 0 << 600000ull << 600000ull << 144000000ull << 136 << 173;
    QTest::newRow("8") << 8 << 3 << 600000ull << 12500000ull << 144000000ull << 136 << 173;
    QTest::newRow("11") << 11 << 3 << 600000ull << 12500000ull << 144000000ull << 144 << 147;
    QTest::newRow("12") << 12 << 6 << 5000000ull << 25000000ull << 410000000ull << 400 << 429;
    QTest::newRow("13") << 13 << 6 << 5000000ull << 25000000ull << 450000000ull << 440 << 479;
    QTest::newRow("14") << 14 << 6 << 5000000ull << 25000000ull << 350000000ull << 350 << 389;
    QTest::newRow("15") << 15 << 3 << 600000ull << 12500000ull << 245000000ull << 245 << 246;
}

// Fetches one row, resets a dirty table to that model, then checks the VFO and CALL slots, the
// system slot, the menu slot, and finally that every byte outside those values is EMPTY_BYTE.
void TstChannelTable::resetContentsPerModel() {
    QFETCH(int, model);
    QFETCH(int, step);
    QFETCH(quint64, vfoOffset);
    QFETCH(quint64, callOffset);
    QFETCH(quint64, frequency);
    QFETCH(int, pvfoLow);
    QFETCH(int, pvfoHigh);

    BandValues band;
    // The band is filled for the model before the reset because resetToModelDefaults takes it as
    // an argument.
    applyModelBand(model, band);
    ChannelTable table;
    table.fill(0x42);  // leftovers that the reset must clear
    resetToModelDefaults(table, model, band);

    // CALL and VFO get the same frequency, step, tone and name defaults; the bytes where they
    // differ (offset, txStepCode, lockout) are checked after the loop.
    for (int slot : {callSlot, vfoSlot}) {
        QCOMPARE(readNumber(table, slot, field::rxFrequency).value(), double(frequency));
        QCOMPARE(int(table.at(slot, field::stepCode)), step);
        QCOMPARE(readSmallNumber(table, slot, field::toneIndex).value(), 8);
        QCOMPARE(readSmallNumber(table, slot, field::ctcssIndex).value(), 8);
        QCOMPARE(readSmallNumber(table, slot, field::dcsIndex).value(), 0);
        // The TX frequency reads as 0.0, a run of zero digits, and not as an absent value, which a
        // run holding EMPTY_BYTE would give.
        QCOMPARE(readNumber(table, slot, field::txFrequency).value(), 0.0);
        // Every byte from the first byte of the name to the end of the slot stays EMPTY_BYTE.
        for (int f = field::name.first; f < FIELD_COUNT; ++f)
            QCOMPARE(table.at(slot, f), EMPTY_BYTE);
    }
    QCOMPARE(readNumber(table, vfoSlot, field::offset).value(), double(vfoOffset));
    QCOMPARE(readNumber(table, callSlot, field::offset).value(), double(callOffset));
    // The VFO and CALL slots hold the opposite pair of values here: 255 and 0 in the VFO, 0 and
    // 255 in CALL.
    QCOMPARE(int(table.at(vfoSlot, field::txStepCode)), 255);
    QCOMPARE(int(table.at(vfoSlot, field::lockout)), 0);
    QCOMPARE(int(table.at(callSlot, field::txStepCode)), 0);
    QCOMPARE(int(table.at(callSlot, field::lockout)), 255);

    QCOMPARE(int(table.at(systemSlot, field::vfoTxPower)), 0);
    QCOMPARE(readSmallNumber(table, systemSlot, field::pvfoLowerLimit).value(), pvfoLow);
    QCOMPARE(readSmallNumber(table, systemSlot, field::pvfoUpperLimit).value(), pvfoHigh);
    QCOMPARE(readSmallNumber(table, systemSlot, field::brightness).value(), 31);
    // The channel count byte is 100 for every model row, and the model code byte holds the model
    // number itself.
    QCOMPARE(int(table.at(systemSlot, field::channelCount)), 100);
    QCOMPARE(int(table.at(systemSlot, field::modelCode)), model);

    // Menu defaults: only these differ from 0; the power-on message is empty.
    const std::map<int, int> menuNonZero = {{field::timeOutTimer, 2},
                                            {field::keyBeep, 1},
                                            {field::dtmfPause, 2},
                                            {35, 6},
                                            {37, 4},
                                            {39, 3},
                                            {41, 5}};
    // Walks menu fields 16 through priorityScan; a field listed in menuNonZero must hold its
    // mapped value, and any other field must hold 0.
    for (int f = 16; f <= field::priorityScan; ++f) {
        const auto it = menuNonZero.find(f);
        QCOMPARE(int(table.at(menuSlot, f)), it == menuNonZero.end() ? 0 : it->second);
    }

    // Everything else is EMPTY_BYTE.
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        if (slot == callSlot || slot == vfoSlot) continue;
        for (int f = 0; f < FIELD_COUNT; ++f) {
            // The system slot's fields 16..27 and 45..47 and the menu slot's fields
            // 16..priorityScan are skipped, because the reset writes values there and not
            // EMPTY_BYTE.
            const bool systemValue =
                slot == systemSlot && ((f >= 16 && f <= 27) || (f >= 45 && f <= 47));
            const bool menuValue = slot == menuSlot && f >= 16 && f <= field::priorityScan;
            if (!systemValue && !menuValue) QCOMPARE(table.at(slot, f), EMPTY_BYTE);
        }
    }
}

// Writes one decimal digit per byte, most significant first and zero-padded to the run's length.
// 145,500,000 becomes 0,1,4,5,5,0,0,0,0,0 in fields 0..9 of slot 5, and it reads back as the same
// number.
void TstChannelTable::digitRuns() {
    ChannelTable table;
    writeDigits(table, 5, field::rxFrequency, 145'500'000);
    const std::uint8_t expected[10] = {0, 1, 4, 5, 5, 0, 0, 0, 0, 0};
    for (int i = 0; i < 10; ++i) QCOMPARE(table.at(5, i), expected[i]);
    QCOMPARE(readNumber(table, 5, field::rxFrequency).value(), 145'500'000.0);

    // A 255 anywhere in the run makes the number absent, even with the other digits set.
    table.at(5, 3) = EMPTY_BYTE;
    QVERIFY(!readNumber(table, 5, field::rxFrequency).has_value());
    // readDigitText is absent in the same case as readNumber.
    QVERIFY(!readDigitText(table, 5, field::rxFrequency).has_value());

    writeDigits(table, 5, field::offset, 600'000);
    // Text reading keeps the leading zeros: 600,000 in the eight-digit offset run reads as
    // "00600000".
    QCOMPARE(readDigitText(table, 5, field::offset).value(), std::string("00600000"));
}

// After "AB" is written, byte 47 of the name is EMPTY_BYTE. Once 'C' is placed at byte 48, the
// read gives "ABC", so readText skips EMPTY_BYTE bytes instead of stopping at them.
void TstChannelTable::textRunsSkipEmptyBytes() {
    ChannelTable table;
    writeText(table, 3, field::name, "AB");
    QCOMPARE(table.at(3, 47), EMPTY_BYTE);
    table.at(3, 48) = 'C';
    QCOMPARE(readText(table, 3, field::name), std::string("ABC"));
    // Sixty characters written to the comment read back as 51, so writeText keeps only as many
    // characters as the run holds.
    writeText(table, commentSlot, field::comment, std::string(60, 'x'));
    QCOMPARE(readText(table, commentSlot, field::comment).size(), size_t(51));
}

// isDataChanged compares bytes. Writing 'A' and then putting EMPTY_BYTE back reports no change,
// because the table again matches the snapshot.
void TstChannelTable::snapshotAndChangeTest() {
    ChannelTable table;
    ChannelTable snapshot;
    BandValues band;
    applyModelBand(7, band);
    resetToModelDefaults(table, 7, band);
    takeSnapshot(table, snapshot);
    QVERIFY(!isDataChanged(table, snapshot));

    table.at(commentSlot, 0) = 'A';
    QVERIFY(isDataChanged(table, snapshot));
    table.at(commentSlot, 0) = EMPTY_BYTE;
    QVERIFY(!isDataChanged(table, snapshot));
}

// Runs the tests without creating any QApplication object.
QTEST_APPLESS_MAIN(TstChannelTable)
#include "tst_channel_table.moc"
