/*
 * Checks the lines tableDifferences writes when a table from a file is compared with one read from
 * the radio. Each case starts both sides from baseTable, applies an Edit to each, and names the
 * transfer part and channel count that limit what is compared. Expected lines name the row, the
 * field in words and both values, in grid order. A final sweep flips one bit in each byte of a
 * full sample table and uses carried to demand one line for each byte a transfer carries and none
 * for any other byte.
 */
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "core/channel_defaults.h"
#include "core/channel_table.h"
#include "core/table_differences.h"
#include "tests/files/sample_tables.h"

using namespace zr;

namespace {

using Edit = std::function<void(ChannelTable&)>;

Edit poke(int slot, int fieldNo, int value) {
    // Edits are closures built now and run later on one side; poke cuts value to one byte.
    return [=](ChannelTable& t) { t.at(slot, fieldNo) = static_cast<std::uint8_t>(value); };
}
Edit digits(int slot, FieldRun run, std::uint64_t value) {
    return [=](ChannelTable& t) { writeDigits(t, slot, run, value); };
}
Edit text(int slot, FieldRun run, const std::string& value) {
    return [=](ChannelTable& t) { writeText(t, slot, run, value); };
}
Edit emptySlot(int slot) {
    return [=](ChannelTable& t) { t.fillSlot(slot, EMPTY_BYTE); };
}
Edit edits(std::initializer_list<Edit> list) {
    // An initializer_list's backing array ends with the full expression that made it, so the edits
    // are copied into a vector the closure owns.
    return [all = std::vector<Edit>(list)](ChannelTable& t) {
        for (const Edit& e : all) e(t);
    };
}
// The do-nothing edit, for a side that keeps baseTable as it is.
const Edit none = [](ChannelTable&) {};

// A simplex channel on 145.500 MHz, 12.5 kHz step, 0.6 MHz offset ready, tone indexes 88.5 Hz
// and DCS 023 switched off, named RPT1.
void addChannel(ChannelTable& table, int slot, std::uint64_t hz) {
    // Zeroing the slot first leaves every unwritten byte at 0, so the lines read shift none,
    // reverse off and transmit frequency none for this channel.
    table.fillSlot(slot, 0);
    writeDigits(table, slot, field::rxFrequency, hz);
    table.at(slot, field::stepCode) = 3;
    writeDigits(table, slot, field::toneIndex, 8);
    writeDigits(table, slot, field::ctcssIndex, 8);
    writeDigits(table, slot, field::offset, 600'000);
    table.at(slot, field::txStepCode) = 3;
    writeText(table, slot, field::name, "RPT1");
}

// Model 7 after New with channel 12, the scan edge L0 and DTMF memory 3 set.
ChannelTable baseTable() {
    BandValues band;
    applyModelBand(7, band);
    ChannelTable table;
    // The band is filled before the reset, which is handed it.
    resetToModelDefaults(table, 7, band);
    addChannel(table, 12, 145'500'000);
    // firstSpecialSlot is the row the difference lines call L0.
    addChannel(table, firstSpecialSlot, 144'000'000);
    writeText(table, firstDtmfSlot + 3, field::dtmfCode, "123");
    return table;
}

QStringList differences(const ChannelTable& first, const ChannelTable& second,
                        const DifferenceScope& scope, const DifferenceSides& sides = {}) {
    QStringList lines;
    for (const std::string& line : tableDifferences(first, second, scope, sides))
        lines << QString::fromStdString(line);
    return lines;
}

// What a transfer of everything carries, from the payload layouts of the read and write
// commands: ME (with MN on a 100-channel radio), CA, VF, PC, PV, DM, MU, MS, LK, BR.
bool carried(int slot, int fieldNo, int channelCount) {
    // A row holds a memory channel when it is below the channel count or a special row before
    // CALL; slot 150 counts with 200 channels but not with 100.
    const bool memoryRow = slot < channelCount || (slot >= firstSpecialSlot && slot < callSlot);
    // Memory rows always carry fields up to lockout, and the later ones, such as the name, only
    // with 100 channels.
    if (slot < callSlot) return memoryRow && (fieldNo <= field::lockout || channelCount == 100);
    // CALL carries fields up to txStepCode, so its lockout is not compared, as the CALL lock out
    // row expects.
    if (slot == callSlot) return fieldNo <= field::txStepCode;
    if (slot == vfoSlot) return fieldNo <= field::beatShift;
    // A DTMF memory carries its first 16 bytes.
    if (slot >= firstDtmfSlot && slot < firstDtmfSlot + dtmfMemoryCount && fieldNo < 16)
        return true;
    // The system slot carries only the bytes up to the second brightness byte; the no-transfer row
    // expects channel count, protect flag and model code there to give no line.
    if (slot == systemSlot) return fieldNo <= field::brightness.first + 1;
    if (slot == menuSlot) return true;
    // Any other slot, such as the comment slot, is left out of the comparison.
    return false;
}

}  // namespace

// Both types are registered so QTest data columns can hold them.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(zr::TransferPart)

class TstTableDifferences : public QObject {
    Q_OBJECT
private slots:
    void lines_data();
    void lines();
    void equalTablesGiveNothing_data();
    void equalTablesGiveNothing();
    void sidesAreNamedByTheCaller();
    void everyCarriedByteAndNothingElse_data();
    void everyCarriedByteAndNothingElse();
};

void TstTableDifferences::lines_data() {
    QTest::addColumn<Edit>("inFile");
    QTest::addColumn<Edit>("inRadio");
    QTest::addColumn<TransferPart>("part");
    QTest::addColumn<int>("channelCount");
    QTest::addColumn<QStringList>("expected");
    using namespace field;
    const auto all = TransferPart::All;
    const int l0 = firstSpecialSlot;
    const int dtmf3 = firstDtmfSlot + 3;

    QTest::newRow("same") << none << none << all << 100 << QStringList{};

    // Channel fields, each with its own words.
    QTest::newRow("receive frequency")
        << none << digits(12, rxFrequency, 145'525'000) << all << 100
        << QStringList{"Channel 12: receive frequency 145.500 in the file, 145.525 in the radio"};
    QTest::newRow("step") << none << poke(12, stepCode, 6) << all << 100
                          << QStringList{
                                 "Channel 12: step 12.5KHz in the file, 25KHz in the radio"};
    QTest::newRow("shift") << none << poke(12, shift, 1) << all << 100
                           << QStringList{"Channel 12: shift none in the file, plus in the radio"};
    QTest::newRow("reverse") << none << poke(12, reverse, 1) << all << 100
                             << QStringList{"Channel 12: reverse off in the file, on in the radio"};
    QTest::newRow("tone switched on")
        << none << poke(l0, toneOn, 1) << all << 100
        << QStringList{"L0: tone none in the file, 88.5Hz in the radio"};
    // With the tone on at both sides, only its frequency differs.
    QTest::newRow("tone frequency")
        << poke(l0, toneOn, 1) << edits({poke(l0, toneOn, 1), digits(l0, toneIndex, 12)}) << all
        << 100 << QStringList{"L0: tone 88.5Hz in the file, 100.0Hz in the radio"};
    // A tone index changed while the tone is off still counts: each side prints none, with the
    // stored tone in parentheses.
    QTest::newRow("tone frequency kept while off")
        << none << digits(l0, toneIndex, 12) << all << 100
        << QStringList{
               "L0: tone none (88.5Hz stored) in the file, none (100.0Hz stored) in the radio"};
    QTest::newRow("CTCSS") << none << edits({poke(12, ctcssOn, 1), digits(12, ctcssIndex, 41)})
                           << all << 100
                           << QStringList{
                                  "Channel 12: CTCSS none in the file, 254.1Hz in the radio"};
    QTest::newRow("DCS") << none << edits({poke(12, dcsOn, 1), digits(12, dcsIndex, 103)}) << all
                         << 100
                         << QStringList{"Channel 12: DCS none in the file, 754 in the radio"};
    QTest::newRow("offset") << none << digits(12, offset, 5'000'000) << all << 100
                            << QStringList{
                                   "Channel 12: offset 0.60 in the file, 5.00 in the radio"};
    QTest::newRow("FM narrow") << none << poke(12, narrowFm, 1) << all << 100
                               << QStringList{
                                      "Channel 12: FM narrow off in the file, on in the radio"};
    QTest::newRow("beat shift") << none << poke(12, beatShift, 1) << all << 100
                                << QStringList{
                                       "Channel 12: beat shift off in the file, on in the radio"};
    QTest::newRow("split")
        << none << digits(12, txFrequency, 150'000'000) << all << 100
        << QStringList{"Channel 12: transmit frequency none in the file, 150.000 in the radio"};
    QTest::newRow("transmit step")
        << none << poke(12, txStepCode, 10) << all << 100
        << QStringList{"Channel 12: transmit step 12.5KHz in the file, 2.5KHz in the radio"};
    QTest::newRow("lock out") << none << poke(12, lockout, 1) << all << 100
                              << QStringList{
                                     "Channel 12: lock out off in the file, on in the radio"};
    QTest::newRow("several fields in field order")
        << none << edits({poke(12, lockout, 1), poke(12, stepCode, 6)}) << all << 100
        << QStringList{"Channel 12: step 12.5KHz in the file, 25KHz in the radio",
                       "Channel 12: lock out off in the file, on in the radio"};
    // A step code with no text prints as code 12.
    QTest::newRow("unknown step code")
        << none << poke(12, stepCode, 12) << all << 100
        << QStringList{"Channel 12: step 12.5KHz in the file, code 12 in the radio"};

    // Names count on a 100-channel radio only.
    QTest::newRow("name, 100 channels")
        << none << text(12, name, "") << all << 100
        << QStringList{"Channel 12: name RPT1 in the file, none in the radio"};
    QTest::newRow("name beyond ASCII")
        << none << text(l0, name, "\xC4RPT") << all << 100
        << QStringList{QString::fromUtf8("L0: name RPT1 in the file, \u00C4RPT in the radio")};
    QTest::newRow("name with control bytes, escaped")
        << none << text(12, name, "\x1B[2J") << all << 100
        << QStringList{"Channel 12: name RPT1 in the file, \\x1B[2J in the radio"};
    // With 200 channels names are not carried, so the same edit gives no line.
    QTest::newRow("name, 200 channels")
        << none << text(12, name, "") << all << 200 << QStringList{};

    // A channel on one side only is one line.
    QTest::newRow("channel in the radio only")
        << none << digits(5, rxFrequency, 145'500'000) << all << 100
        << QStringList{"Channel 05: empty in the file, 145.500 in the radio"};
    QTest::newRow("channel in the file only")
        << none << emptySlot(12) << all << 100
        << QStringList{"Channel 12: 145.500 in the file, empty in the radio"};
    // Slot 5 is empty on both sides, and differing leftover bytes in an empty slot give no line.
    QTest::newRow("empty on both sides, different leftovers")
        << poke(5, stepCode, 3) << edits({poke(5, stepCode, 6), digits(5, offset, 100)}) << all
        << 100 << QStringList{};
    QTest::newRow("channel 150, 100 channels")
        << none << digits(150, rxFrequency, 145'500'000) << all << 100 << QStringList{};
    // Numbers below 100 print with two digits, as in 05 and 12, and slot 150 prints as 150.
    QTest::newRow("channel 150, 200 channels")
        << none << digits(150, rxFrequency, 145'500'000) << all << 200
        << QStringList{"Channel 150: empty in the file, 145.500 in the radio"};
    QTest::newRow("channel 199, 200 channels")
        << digits(199, rxFrequency, 145'500'000) << none << all << 200
        << QStringList{"Channel 199: 145.500 in the file, empty in the radio"};

    // VFO, its extras and CALL: only what VF, PC, PV and CA carry.
    QTest::newRow("VFO frequency")
        << none << digits(vfoSlot, rxFrequency, 145'000'000) << all << 100
        << QStringList{"VFO: receive frequency 144.000 in the file, 145.000 in the radio"};
    // The VFO carries fields only up to beatShift, so these later fields give no line.
    QTest::newRow("VFO fields VF does not carry")
        << none
        << edits({poke(vfoSlot, txStepCode, 3), poke(vfoSlot, lockout, 1),
                  digits(vfoSlot, txFrequency, 150'000'000), text(vfoSlot, name, "VFO")})
        << all << 100 << QStringList{};
    QTest::newRow("VFO transmit power")
        << none << poke(systemSlot, vfoTxPower, 2) << all << 100
        << QStringList{"VFO: transmit power High in the file, Low in the radio"};
    // The Program VFO limits sit in the system slot but are reported under VFO.
    QTest::newRow("Program VFO")
        << none << digits(systemSlot, pvfoLowerLimit, 140) << all << 100
        << QStringList{
               "VFO: Program VFO 136MHz - 173MHz in the file, 140MHz - 173MHz in the radio"};
    QTest::newRow("CALL step") << none << poke(callSlot, stepCode, 3) << all << 100
                               << QStringList{"CALL: step 5KHz in the file, 12.5KHz in the radio"};
    QTest::newRow("CALL lock out, not carried")
        << none << poke(callSlot, lockout, 0) << all << 100 << QStringList{};

    // DTMF memories.
    QTest::newRow("DTMF memory emptied")
        << none << text(dtmf3, dtmfCode, "") << all << 100
        << QStringList{"DTMF 3: code 123 in the file, empty in the radio"};
    QTest::newRow("DTMF code") << none << text(dtmf3, dtmfCode, "123#") << all << 100
                               << QStringList{
                                      "DTMF 3: code 123 in the file, code 123# in the radio"};
    // DTMF 0 is firstDtmfSlot itself and is reported like any other memory.
    QTest::newRow("DTMF 0 beside the VFO extras")
        << none << text(firstDtmfSlot, dtmfCode, "9") << all << 100
        << QStringList{"DTMF 0: empty in the file, code 9 in the radio"};

    // Menu settings by their captions, with the texts the settings tab shows.
    QTest::newRow("check box") << none << poke(menuSlot, keyBeep, 0) << all << 100
                               << QStringList{"Menu: Key Beep on in the file, off in the radio"};
    QTest::newRow("inverted check box")
        << none << poke(menuSlot, memoryNameHidden, 1) << all << 100
        << QStringList{"Menu: Memory Name on in the file, off in the radio"};
    QTest::newRow("list") << none << poke(menuSlot, autoPowerOff, 5) << all << 100
                          << QStringList{
                                 "Menu: Auto Power Off OFF in the file, 180min in the radio"};
    // Menu words differ from the report's: scan resume reads Time and Seek here.
    QTest::newRow("options") << none << poke(menuSlot, scanResume, 2) << all << 100
                             << QStringList{
                                    "Menu: Scan Resume Time in the file, Seek in the radio"};
    QTest::newRow("PF key") << none
                            << edits({poke(menuSlot, pfKeyHigh(2), 1),
                                      poke(menuSlot, pfKeyLow(2), 2)})
                            << all << 100
                            << QStringList{"Menu: PF3 VFO in the file, STEP in the radio"};
    QTest::newRow("brightness") << none << digits(systemSlot, brightness, 0) << all << 100
                                << QStringList{"Menu: Brightness 31 in the file, off in the radio"};
    QTest::newRow("power-on message")
        << none << text(menuSlot, powerOnMessage, "HELLO") << all << 100
        << QStringList{"Menu: Power-on Message none in the file, HELLO in the radio"};
    // Key lock sits in the system slot yet is listed under Menu.
    QTest::newRow("key lock in slot 209")
        << none << poke(systemSlot, keyLock, 1) << all << 100
        << QStringList{"Menu: Key Lock off in the file, on in the radio"};
    // A code with no entry in its list prints as code 9.
    QTest::newRow("value outside its list")
        << none << poke(menuSlot, timeOutTimer, 9) << all << 100
        << QStringList{"Menu: Time Out Timer 10min in the file, code 9 in the radio"};
    // When two byte pairs give the same words, the raw bytes are added in parentheses: 3 1 and 2
    // 11 both read 31.
    QTest::newRow("different bytes, same words")
        << none
        << edits(
               {poke(systemSlot, brightness.first, 2), poke(systemSlot, brightness.first + 1, 11)})
        << all << 100
        << QStringList{
               "Menu: Brightness 31 (stored 3 1) in the file, 31 (stored 2 11) in the radio"};

    // What no transfer carries.
    QTest::newRow("comment, count, protect flag, model")
        << none
        << edits({text(commentSlot, comment, "other"), poke(systemSlot, channelCount, 200),
                  poke(systemSlot, displayProtect, 1), poke(systemSlot, modelCode, 12)})
        << all << 100 << QStringList{};

    // The part of the scope; the order of the lines.
    const Edit channelAndMenu = edits({poke(12, stepCode, 6), poke(menuSlot, keyBeep, 0)});
    // The Memory part leaves menu bytes out of the comparison, and the Menu part leaves channel
    // bytes out.
    QTest::newRow("memory part ignores the menu")
        << none << channelAndMenu << TransferPart::Memory << 100
        << QStringList{"Channel 12: step 12.5KHz in the file, 25KHz in the radio"};
    QTest::newRow("menu part ignores the memory")
        << none << channelAndMenu << TransferPart::Menu << 100
        << QStringList{"Menu: Key Beep on in the file, off in the radio"};
    // Lines come as channels, special rows, VFO, CALL, DTMF, menu, whatever order the edits ran
    // in.
    QTest::newRow("grid order") << none
                                << edits({poke(menuSlot, keyBeep, 0), text(dtmf3, dtmfCode, ""),
                                          poke(callSlot, stepCode, 3),
                                          poke(systemSlot, vfoTxPower, 2), poke(l0, reverse, 1),
                                          poke(12, reverse, 1)})
                                << all << 100
                                << QStringList{
                                       "Channel 12: reverse off in the file, on in the radio",
                                       "L0: reverse off in the file, on in the radio",
                                       "VFO: transmit power High in the file, Low in the radio",
                                       "CALL: step 5KHz in the file, 12.5KHz in the radio",
                                       "DTMF 3: code 123 in the file, empty in the radio",
                                       "Menu: Key Beep on in the file, off in the radio"};
}

void TstTableDifferences::lines() {
    QFETCH(Edit, inFile);
    QFETCH(Edit, inRadio);
    QFETCH(TransferPart, part);
    QFETCH(int, channelCount);
    QFETCH(QStringList, expected);
    // Each side starts from its own copy of baseTable, so an edit on one side leaves the other
    // untouched.
    ChannelTable file = baseTable();
    ChannelTable radio = baseTable();
    inFile(file);
    inRadio(radio);
    QCOMPARE(differences(file, radio, {.part = part, .channelCount = channelCount}), expected);
}

void TstTableDifferences::equalTablesGiveNothing_data() {
    QTest::addColumn<TransferPart>("part");
    QTest::addColumn<int>("channelCount");
    QTest::newRow("all, 200") << TransferPart::All << 200;
    QTest::newRow("all, 100") << TransferPart::All << 100;
    QTest::newRow("memory") << TransferPart::Memory << 200;
    QTest::newRow("menu") << TransferPart::Menu << 200;
}

// A table compared with itself gives no lines for any part or count, for both the full and the
// default sample.
void TstTableDifferences::equalTablesGiveNothing() {
    QFETCH(TransferPart, part);
    QFETCH(int, channelCount);
    const ChannelTable full = fullSampleTable();
    QCOMPARE(differences(full, full, {.part = part, .channelCount = channelCount}), QStringList{});
    const ChannelTable fresh = defaultSampleTable();
    QCOMPARE(differences(fresh, fresh, {.part = part, .channelCount = channelCount}),
             QStringList{});
}

void TstTableDifferences::sidesAreNamedByTheCaller() {
    ChannelTable a = baseTable();
    ChannelTable b = baseTable();
    writeText(b, firstDtmfSlot + 3, field::dtmfCode, "");
    // Even with a default scope, DTMF memories are compared, and the caller's words replace the
    // file and radio wording.
    QCOMPARE(differences(a, b, {}, {.first = "in A.ZR", .second = "in B.ZR"}),
             QStringList{"DTMF 3: code 123 in A.ZR, empty in B.ZR"});
}

// Any byte a transfer carries gives exactly one line, any other byte none.
void TstTableDifferences::everyCarriedByteAndNothingElse_data() {
    QTest::addColumn<int>("channelCount");
    QTest::newRow("100 channels") << 100;
    QTest::newRow("200 channels") << 200;
}

void TstTableDifferences::everyCarriedByteAndNothingElse() {
    QFETCH(int, channelCount);
    const ChannelTable full = fullSampleTable();  // every channel and DTMF memory set
    const DifferenceScope scope{.part = TransferPart::All, .channelCount = channelCount};
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        for (int f = 0; f < FIELD_COUNT; ++f) {
            ChannelTable changed = full;
            // Flipping bit 0 always changes the byte. For each carried byte to give exactly one
            // line, a field spanning several bytes must still yield a single line.
            changed.at(slot, f) ^= 1;
            const auto lines = tableDifferences(full, changed, scope);
            const size_t expected = carried(slot, f, channelCount) ? 1 : 0;
            // QFAIL names the slot and field of the failing byte, which a bare QCOMPARE inside the
            // loop would not report.
            if (lines.size() != expected)
                QFAIL(qPrintable(
                    QString("slot %1 field %2: %3 line(s)").arg(slot).arg(f).arg(lines.size())));
        }
    }
}

QTEST_APPLESS_MAIN(TstTableDifferences)
#include "tst_table_differences.moc"
