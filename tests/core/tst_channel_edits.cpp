// Inserting and removing memory channels, finding a channel, and changing many at once.
#include <QTest>

#include "core/band_values.h"
#include "core/channel.h"
#include "core/channel_change.h"
#include "core/channel_find.h"
#include "core/channel_moves.h"
#include "core/frequency_text.h"
#include "core/number_text.h"
#include "tests/files/sample_tables.h"

using namespace zr;
// Registers ChannelMove with QMetaType so it can be held in a QVariant. insertEmptyChannel and
// removeChannel return it, and the tests compare that result with QCOMPARE.
Q_DECLARE_METATYPE(ChannelMove)

namespace {

constexpr int model144To148 = 11;  // step list A
constexpr int model400To430 = 12;  // step list B: no 2.5 kHz step
// The refusal reasons below give this model a 245-246 MHz band. From 245.5 MHz, a 5 MHz plus
// offset reaches 250.5 and the stored 0.6 MHz minus offset reaches 244.9, and both fall outside
// the band.
constexpr int model245To246 = 15;

// A simplex channel on hertz, 5 kHz step, no tones, nothing else on.
void putChannel(ChannelTable& table, int slot, std::uint64_t hertz, const char* name = "") {
    // Every field of the slot is set to 0 first, so whatever the helper does not write (offset,
    // shift, tx frequency, flags) reads as off.
    table.fillSlot(slot, 0);
    writeDigits(table, slot, field::rxFrequency, hertz);
    // Index 8 is the value the filter tests call 88.5 Hz. With the on flags left at 0, the channel
    // keeps this index but uses no tone.
    writeDigits(table, slot, field::toneIndex, 8);
    writeDigits(table, slot, field::ctcssIndex, 8);
    writeText(table, slot, field::name, name);
}

// The frequencies of slots first..last as the grid shows them ("" for an empty one).
QStringList frequencies(const ChannelTable& table, int first, int last) {
    QStringList texts;
    // An empty slot gives "" here, so lists taken before and after a move compare empty slots as
    // well as frequencies.
    for (int s = first; s <= last; ++s) texts << QString::fromStdString(frequencyText(table, s));
    return texts;
}

}  // namespace

// Moves channels with insertEmptyChannel and removeChannel, looks them up with findChannel, and
// changes several at once with applyChannelChange, always on a bare ChannelTable.
class TstChannelEdits : public QObject {
    Q_OBJECT
private slots:
    void insertMovesChannelsDown_data();
    void insertMovesChannelsDown();
    void insertRefusedWhenLastChannelHoldsOne();
    void removeMovesChannelsUp_data();
    void removeMovesChannelsUp();
    void specialRowsAndHiddenChannelsNeverMove();
    void findByFrequencyOrName_data();
    void findByFrequencyOrName();
    void findGoesRoundInGridOrder();
    void changeAppliesToEveryChannelHoldingOne();
    void changeRefusesWhatTheEditorWouldNotStore_data();
    void changeRefusesWhatTheEditorWouldNotStore();
    void shiftEndsASplitChannel();
    void toneModeKeepsOneOfThree_data();
    void toneModeKeepsOneOfThree();
    void refusedLinesNameTheChannel();
    void changeLeavesBytesNoChannelHasAlone_data();
    void changeLeavesBytesNoChannelHasAlone();
};

// Each row inserts at the first, a middle or the last slot of a 100- or 200-channel radio.
void TstChannelEdits::insertMovesChannelsDown_data() {
    QTest::addColumn<int>("channelCount");
    QTest::addColumn<int>("slot");
    QTest::newRow("first channel") << 100 << 0;
    QTest::newRow("middle") << 100 << 50;
    QTest::newRow("last channel") << 100 << 99;
    QTest::newRow("last of 200") << 200 << 199;
}

void TstChannelEdits::insertMovesChannelsDown() {
    QFETCH(int, channelCount);
    QFETCH(int, slot);
    ChannelTable table;
    // Only the slots below the last get a channel, so the insert has a free last slot to push
    // into; an occupied last slot is refused, as the next test shows.
    const int last = channelCount - 1;
    // Channels on every slot but the last, each on its own frequency.
    for (int s = 0; s < last; ++s) putChannel(table, s, 144'000'000 + s * 10'000ull);
    // A channel on L0 lets the byte check at the end prove that inserting leaves the special rows
    // alone.
    putChannel(table, 200, 145'000'000);  // L0
    const ChannelTable before = table;

    QCOMPARE(insertEmptyChannel(table, channelCount, slot), ChannelMove::Done);

    QVERIFY(isEmptyChannel(table, slot));
    // For slot 0 the range 0..-1 is empty on both sides, so only the channels after the insert are
    // checked.
    QCOMPARE(frequencies(table, 0, slot - 1), frequencies(before, 0, slot - 1));
    // Each channel moves down one. For slot 50 of 100, the old 50..98 are now at 51..99. For slot
    // 99 both ranges are empty, and only the emptied slot is checked.
    QCOMPARE(frequencies(table, slot + 1, last), frequencies(before, slot, last - 1));
    // Slots from memoryCapacity up are not memory channels. They must come through byte for byte
    // unchanged.
    for (int s = memoryCapacity; s < SLOT_COUNT; ++s)
        for (int f = 0; f < FIELD_COUNT; ++f) QCOMPARE(table.at(s, f), before.at(s, f));
}

void TstChannelEdits::insertRefusedWhenLastChannelHoldsOne() {
    ChannelTable table;
    putChannel(table, 3, 145'500'000);
    putChannel(table, 99, 146'000'000);
    const ChannelTable before = table;
    // Channel 99 is the last of 100 and holds a channel, so the insert is refused with
    // LastNotEmpty and the table is left untouched.
    QCOMPARE(insertEmptyChannel(table, 100, 3), ChannelMove::LastNotEmpty);
    QVERIFY(table == before);
    // The same channel 99 is no obstacle with 200 channels: 199 is empty.
    QCOMPARE(insertEmptyChannel(table, 200, 3), ChannelMove::Done);
    // The channel that was at 99 has moved down to 100. frequencyText prints it with three
    // decimals.
    QCOMPARE(frequencyText(table, 100), "146.000");
}

// Each row removes the first, a middle or the last of 100 channels.
void TstChannelEdits::removeMovesChannelsUp_data() {
    QTest::addColumn<int>("slot");
    QTest::newRow("first channel") << 0;
    QTest::newRow("middle") << 40;
    QTest::newRow("last channel") << 99;
}

void TstChannelEdits::removeMovesChannelsUp() {
    QFETCH(int, slot);
    ChannelTable table;
    // Slots 0..99 each hold a frequency 10 kHz above the one before, so slot 40 is on 144.400 MHz
    // and every position can be told apart.
    for (int s = 0; s < 100; ++s) putChannel(table, s, 144'000'000 + s * 10'000ull);
    putChannel(table, 100, 147'000'000);  // hidden with 100 channels: stays where it is
    const ChannelTable before = table;

    QCOMPARE(removeChannel(table, 100, slot), ChannelMove::Done);

    // For slot 0 the range 0..-1 is empty, so nothing before the removed channel needs checking.
    QCOMPARE(frequencies(table, 0, slot - 1), frequencies(before, 0, slot - 1));
    // The channels after the removed one move up by one. For slot 99 both ranges are 99..98 and
    // empty.
    QCOMPARE(frequencies(table, slot, 98), frequencies(before, slot + 1, 99));
    // The freed last slot must be an empty channel rather than a copy of its old neighbour.
    QVERIFY(isEmptyChannel(table, 99));
    QCOMPARE(frequencyText(table, 100), "147.000");
}

void TstChannelEdits::specialRowsAndHiddenChannelsNeverMove() {
    ChannelTable table;
    putChannel(table, 5, 145'500'000);
    const ChannelTable before = table;
    // Slots 200 and 206 are special rows, 100 lies past the last of 100 channels, and -1 is no
    // slot at all. Both moves must answer NotAChannel for each of these.
    for (int slot : {200, 206, 207, 100, -1}) {
        QCOMPARE(insertEmptyChannel(table, 100, slot), ChannelMove::NotAChannel);
        QCOMPARE(removeChannel(table, 100, slot), ChannelMove::NotAChannel);
    }
    // Since every call was refused, the table must still equal the copy taken first.
    QVERIFY(table == before);
}

// The found column holds the slot of the first match when searching from the start.
void TstChannelEdits::findByFrequencyOrName_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("found");  // -1: nothing
    // Both 145.500 (slot 2) and 145.525 (slot 4) begin with 145.5. Slot 2 comes first in grid
    // order.
    QTest::newRow("frequency prefix") << "145.5" << 2;
    QTest::newRow("whole frequency") << "145.525" << 4;
    QTest::newRow("MHz only") << "146" << 5;
    // "45.5" occurs inside 145.5 but begins no frequency. Only prefixes match.
    QTest::newRow("not a prefix") << "45.5" << -1;
    QTest::newRow("name part, any case") << "peat" << 3;
    // The text is trimmed and matched without regard to case before the name is searched.
    QTest::newRow("spaces around") << "  REPEAT " << 3;
    // Empty or blank text finds nothing. The filter, by contrast, shows every row for such text.
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("only spaces") << "   " << -1;
    // 147.2 is only on U0, slot 201. The search still reaches it with 100 memory channels.
    QTest::newRow("scan edge") << "147.2" << 201;
    // Slot 9 holds a name but no channel, so its name is never a match.
    QTest::newRow("name of an empty channel") << "GHOST" << -1;
    // The comma is read as a decimal point, so 138,4 matches 138.450 MHz.
    QTest::newRow("decimal comma") << "138,4" << 6;
    QTest::newRow("decimal comma, prefix") << "145,5" << 2;
    // A text with both a comma and a point, or with two commas, matches no frequency.
    QTest::newRow("a comma and a point") << "146,520.5" << -1;
    QTest::newRow("two commas") << "1,45,5" << -1;
}

void TstChannelEdits::findByFrequencyOrName() {
    QFETCH(QString, text);
    QFETCH(int, found);
    ChannelTable table;
    putChannel(table, 1, 144'550'000, "HOME");
    putChannel(table, 2, 145'500'000);
    putChannel(table, 3, 144'800'000, "REPEAT");
    putChannel(table, 4, 145'525'000);
    putChannel(table, 5, 146'000'000);
    putChannel(table, 6, 138'450'000);
    putChannel(table, 201, 147'200'000);        // U0
    writeText(table, 9, field::name, "GHOST");  // a name left in an empty channel
    // A start of -1 searches from before the first grid row, so the first match in grid order is
    // returned.
    const auto result = findChannel(table, 100, text.toStdString(), -1);
    // The result is optional. An empty result counts as -1, meaning nothing was found.
    QCOMPARE(result ? result->slot : -1, found);
}

void TstChannelEdits::findGoesRoundInGridOrder() {
    ChannelTable table;
    putChannel(table, 10, 145'500'000);
    putChannel(table, 150, 145'500'000);  // hidden with 100 channels
    putChannel(table, 206, 145'550'000);  // PR, after every channel in the grid
    const std::string text = "145.5";

    // Searching from -1, slot 10 is the first match and has not wrapped.
    auto next = findChannel(table, 100, text, -1);
    QVERIFY(next);
    QCOMPARE(next->slot, 10);
    QVERIFY(!next->wrapped);
    // Searching on from slot 10 skips slot 150, which is not in the grid with 100 channels. It
    // reaches PR at 206, whose 145.550 begins with 145.5.
    next = findChannel(table, 100, text, next->slot);
    QCOMPARE(next->slot, 206);
    QVERIFY(!next->wrapped);
    // Nothing follows PR, so the search goes round to slot 10 and reports that it wrapped.
    next = findChannel(table, 100, text, next->slot);
    QCOMPARE(next->slot, 10);
    QVERIFY(next->wrapped);

    // The only match is found again from itself, as a wrap.
    ChannelTable one;
    putChannel(one, 7, 145'500'000);
    next = findChannel(one, 200, text, 7);
    QVERIFY(next);
    QCOMPARE(next->slot, 7);
    QVERIFY(next->wrapped);
    // With 200 channels, channel 150 is in the grid.
    QCOMPARE(findChannel(table, 200, text, 10)->slot, 150);
}

void TstChannelEdits::changeAppliesToEveryChannelHoldingOne() {
    ChannelTable table;
    putChannel(table, 0, 145'500'000);
    putChannel(table, 2, 145'600'000);
    // L0 is a special row, yet it holds a channel, so the change applies to it as well.
    putChannel(table, 200, 145'700'000);  // L0
    const ChannelTable before = table;
    ChannelChange change;
    change.narrowFm = true;
    change.beatShift = true;
    change.offsetText = "0.63";  // the offset rule makes it 0.60
    // Shift 2 is the value that the refusal rows below reach through "minus".
    change.shift = 2;
    const auto outcome =
        applyChannelChange(table, {0, 1, 2, 200}, change, model144To148, bandOf(model144To148));

    QVERIFY(outcome.refused.empty());
    // changedSlots lists only the slots that hold a channel, in the order they were given.
    QCOMPARE(outcome.changedSlots, (std::vector<int>{0, 2, 200}));
    for (int slot : {0, 2, 200}) {
        QCOMPARE(table.at(slot, field::narrowFm), 1);
        QCOMPARE(table.at(slot, field::beatShift), 1);
        QCOMPARE(table.at(slot, field::shift), 2);
        QCOMPARE(readNumber(table, slot, field::offset), 600'000.0);
        // What was left unchanged stays as it was.
        QCOMPARE(table.at(slot, field::reverse), before.at(slot, field::reverse));
        QCOMPARE(table.at(slot, field::stepCode), before.at(slot, field::stepCode));
    }
    // The empty slot stays EMPTY_BYTE in every field.
    for (int f = 0; f < FIELD_COUNT; ++f) QCOMPARE(table.at(1, f), EMPTY_BYTE);
}

void TstChannelEdits::changeRefusesWhatTheEditorWouldNotStore_data() {
    QTest::addColumn<int>("modelCode");
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("split");
    QTest::addColumn<std::uint64_t>("hertz");
    QTest::addColumn<QString>("setting");  // what the change sets: "step 2.5", ...
    QTest::addColumn<QString>("refused");  // the setting named in the refusal, "" for none
    QTest::addColumn<QString>("reason");

    // 145.5125 is 12.5 kHz off the 25 kHz grid, so a 25 kHz step would move it down to 145.500.
    const std::uint64_t onGrid = 145'500'000, offGrid = 145'512'500;
    // An empty refused column means the change must go through with no refusal.
    QTest::newRow("step the frequency is on") << 9 << 0 << false << onGrid << "step 25"
                                              << ""
                                              << "";
    QTest::newRow("step that would move the frequency")
        << 9 << 0 << false << offGrid << "step 25"
        << "Step"
        << "with the 25KHz step 145.5125 MHz would become 145.500 MHz";
    QTest::newRow("step the model lacks")
        << model400To430 << 0 << false << std::uint64_t(420'000'000) << "step 2.5"
        << "Step"
        << "this model has no 2.5KHz step";
    QTest::newRow("offset above the largest") << 9 << 0 << false << onGrid << "offset 80"
                                              << "Offset"
                                              << "offset 80 MHz is above 69.95 MHz";
    // A split channel, one with its own tx frequency, refuses an offset but accepts narrow FM in
    // the same change.
    QTest::newRow("offset of a split channel") << 9 << 0 << true << onGrid << "offset 0.6"
                                               << "Offset"
                                               << "a split channel has no offset";
    QTest::newRow("offset out of the band")
        << model245To246 << 0 << false << std::uint64_t(245'500'000) << "plus 5"
        << "Offset"
        << "it would transmit on 250.500 MHz, outside the band 245-246 MHz";
    // Minus sets no new offset, so the 0.6 MHz stored at set-up applies: 245.5 - 0.6 = 244.9,
    // below the band.
    QTest::newRow("shift out of the band with the stored offset")
        << model245To246 << 0 << false << std::uint64_t(245'500'000) << "minus"
        << "Shift"
        << "it would transmit on 244.900 MHz, outside the band 245-246 MHz";
    // 245.5 + 0.4 = 245.9 MHz stays inside 245-246, so this offset is stored.
    QTest::newRow("offset in the band")
        << model245To246 << 0 << false << std::uint64_t(245'500'000) << "plus 0.4"
        << ""
        << "";
    QTest::newRow("reverse of a split channel") << 9 << 0 << true << onGrid << "reverse"
                                                << "Reverse"
                                                << "a split channel has no reverse";
    QTest::newRow("reverse of a shifted channel") << 9 << 0 << false << onGrid << "reverse"
                                                  << ""
                                                  << "";
    // Slot 200 is a scan edge row. Lock-out is refused there but accepted on an ordinary channel.
    QTest::newRow("lock-out of a scan edge") << 9 << 200 << false << onGrid << "lockout"
                                             << "Lock Out"
                                             << "scan edges and PR are never locked out";
    QTest::newRow("lock-out of a channel") << 9 << 0 << false << onGrid << "lockout"
                                           << ""
                                           << "";
}

void TstChannelEdits::changeRefusesWhatTheEditorWouldNotStore() {
    QFETCH(int, modelCode);
    QFETCH(int, slot);
    QFETCH(bool, split);
    QFETCH(std::uint64_t, hertz);
    QFETCH(QString, setting);
    QFETCH(QString, refused);
    QFETCH(QString, reason);

    ChannelTable table;
    putChannel(table, slot, hertz);
    // Every channel starts with a 0.6 MHz offset, which the "minus" row relies on.
    writeDigits(table, slot, field::offset, 600'000);
    if (split) {
        // A split channel has no offset and a tx frequency 1 MHz above its rx.
        writeDigits(table, slot, field::offset, 0);
        writeDigits(table, slot, field::txFrequency, hertz + 1'000'000);
    }
    ChannelChange change;
    change.narrowFm = true;  // a setting every channel takes, beside the one under test
    const QStringList words = setting.split(' ');
    // The test uses code 6 for the 25 kHz step and code 10 for the "2.5" row.
    if (words[0] == "step") change.stepCode = words[1] == "25" ? 6 : 10;
    if (words[0] == "offset") change.offsetText = words[1].toStdString();
    if (words[0] == "plus") {
        change.shift = 1;
        change.offsetText = words[1].toStdString();
    }
    // Minus sets only the shift and leaves the offset that was stored.
    if (words[0] == "minus") change.shift = 2;
    if (words[0] == "reverse") change.reverse = true;
    if (words[0] == "lockout") change.lockOut = true;
    const ChannelTable before = table;

    const auto outcome = applyChannelChange(table, {slot}, change, modelCode, bandOf(modelCode));

    // Narrow FM is stored even in rows where the other setting is refused, so refusals apply to
    // single settings rather than to the whole channel.
    QCOMPARE(table.at(slot, field::narrowFm), 1);
    if (refused.isEmpty()) {
        QVERIFY(outcome.refused.empty());
        return;
    }
    // Exactly one refusal names the slot, the setting and the reason shown to the user.
    QCOMPARE(outcome.refused.size(), std::size_t(1));
    QCOMPARE(outcome.refused[0].slot, slot);
    QCOMPARE(QString::fromStdString(outcome.refused[0].setting), refused);
    QCOMPARE(QString::fromStdString(outcome.refused[0].reason), reason);
    // A refused setting leaves every field but the accepted one as it was.
    ChannelTable expected = before;
    expected.at(slot, field::narrowFm) = 1;
    // Apart from narrow FM, the refused channel must be byte for byte as before.
    QVERIFY(table == expected);
}

void TstChannelEdits::shiftEndsASplitChannel() {
    ChannelTable table;
    putChannel(table, 4, 145'500'000);
    // The tx frequency and its step code make slot 4 a split channel.
    writeDigits(table, 4, field::txFrequency, 146'500'000);
    table.at(4, field::txStepCode) = 3;
    ChannelChange change;
    change.shift = 1;
    change.offsetText = "0.6";
    change.reverse = true;  // allowed now that the channel is no longer split
    const auto outcome = applyChannelChange(table, {4}, change, 9, bandOf(9));
    QVERIFY(outcome.refused.empty());
    // Setting a shift clears the tx frequency and its step code. The channel is no longer split,
    // so reverse and the 0.6 MHz offset are accepted.
    QCOMPARE(readNumber(table, 4, field::txFrequency), 0.0);
    QCOMPARE(table.at(4, field::txStepCode), 0);
    QCOMPARE(table.at(4, field::shift), 1);
    QCOMPARE(table.at(4, field::reverse), 1);
    QCOMPARE(readNumber(table, 4, field::offset), 600'000.0);
}

void TstChannelEdits::toneModeKeepsOneOfThree_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("flags");  // Tone, CTCSS, DCS
    QTest::addColumn<QString>("indexes");
    QTest::addColumn<bool>("refused");
    // The strings read flags as tone, CTCSS, DCS and indexes as two, two and three digits. Lists
    // that are not chosen keep their 08 and 000.
    QTest::newRow("tone") << int(ToneMode::Tone) << 12 << "100"
                          << "12 08 000" << false;
    QTest::newRow("ctcss") << int(ToneMode::Ctcss) << 41 << "010"
                           << "08 41 000" << false;
    QTest::newRow("dcs") << int(ToneMode::Dcs) << 103 << "001"
                         << "08 08 103" << false;
    // With ToneMode::None every flag is cleared, and the stored indexes stay as they were.
    QTest::newRow("off keeps the lists") << int(ToneMode::None) << 0 << "000"
                                         << "08 08 000" << false;
    // Index 42 is refused for Tone, while the CTCSS row stores 41. The refusal leaves the CTCSS
    // flag set at set-up untouched.
    QTest::newRow("tone beyond the list") << int(ToneMode::Tone) << 42 << "010"
                                          << "08 08 000" << true;
}

void TstChannelEdits::toneModeKeepsOneOfThree() {
    QFETCH(int, mode);
    QFETCH(int, index);
    QFETCH(QString, flags);
    QFETCH(QString, indexes);
    QFETCH(bool, refused);
    ChannelTable table;
    putChannel(table, 0, 145'500'000);
    // The CTCSS flag is set beforehand, so each row shows whether the new mode clears it.
    table.at(0, field::ctcssOn) = 1;  // what the channel had before
    ChannelChange change;
    change.toneMode = ToneMode(mode);
    change.codeIndex = index;
    const auto outcome = applyChannelChange(table, {0}, change, 9, bandOf(9));
    QCOMPARE(outcome.refused.size(), std::size_t(refused ? 1 : 0));
    const QString shownFlags = QString::number(table.at(0, field::toneOn)) +
                               QString::number(table.at(0, field::ctcssOn)) +
                               QString::number(table.at(0, field::dcsOn));
    QCOMPARE(shownFlags, flags);
    const auto digits = [&](FieldRun run) {
        // readDigitText gives no value for a run that is not digits. That case shows as "?" and
        // fails the comparison.
        return QString::fromStdString(readDigitText(table, 0, run).value_or("?"));
    };
    QCOMPARE(
        digits(field::toneIndex) + ' ' + digits(field::ctcssIndex) + ' ' + digits(field::dcsIndex),
        indexes);
}

void TstChannelEdits::refusedLinesNameTheChannel() {
    // Slot 12 is labelled "Channel 12" and slot 206 "PR". Each line joins label, setting and
    // reason with ": ".
    const auto lines = refusedLines({{12, "Reverse", "a split channel has no reverse"},
                                     {206, "Lock Out", "scan edges and PR are never locked out"}});
    QCOMPARE(lines,
             (std::vector<std::string>{"Channel 12: Reverse: a split channel has no reverse",
                                       "PR: Lock Out: scan edges and PR are never locked out"}));
}

void TstChannelEdits::changeLeavesBytesNoChannelHasAlone_data() {
    QTest::addColumn<int>("fieldNo");  // the field holding a byte no channel has
    QTest::addColumn<int>("byte");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QList<int>>("written");  // the fields the change writes

    // The test treats the shift field and fields 23 to 30 as the ones written by a plus shift with
    // an offset.
    const QList<int> shiftAndOffset = {field::shift, 23, 24, 25, 26, 27, 28, 29, 30};
    QTest::newRow("beat shift 7, narrow")
        << field::beatShift << 7 << "narrow" << QList<int>{field::narrowFm};
    // With the CTCSS flag set in the test body, setting the tone flag leaves two kinds switched on
    // at once.
    QTest::newRow("tone and CTCSS on, narrow")
        << field::toneOn << 1 << "narrow" << QList<int>{field::narrowFm};
    // An EMPTY_BYTE before "AB" leaves a gap at the start of the name.
    QTest::newRow("name with a gap, shift")
        << field::name.first << int(EMPTY_BYTE) << "plus" << shiftAndOffset;
    QTest::newRow("shift 5, reverse")
        << field::shift << 5 << "reverse" << QList<int>{field::reverse};
}

void TstChannelEdits::changeLeavesBytesNoChannelHasAlone() {
    QFETCH(int, fieldNo);
    QFETCH(int, byte);
    QFETCH(QString, setting);
    QFETCH(QList<int>, written);
    ChannelTable table;
    putChannel(table, 0, 145'500'000, "AB");
    table.at(0, field::ctcssOn) = 1;
    table.at(0, fieldNo) = std::uint8_t(byte);
    ChannelChange change;
    if (setting == "narrow") change.narrowFm = true;
    if (setting == "plus") {
        change.shift = 1;
        change.offsetText = "0.6";
    }
    if (setting == "reverse") change.reverse = true;
    const ChannelTable before = table;
    // The slot must fail to decode, so that the change really runs on a channel the editor cannot
    // read.
    QVERIFY(!decodeChannel(table, 0));

    const auto outcome = applyChannelChange(table, {0}, change, 9, bandOf(9));

    QVERIFY(outcome.refused.empty());
    QCOMPARE(outcome.changedSlots, std::vector<int>{0});
    for (int f = 0; f < FIELD_COUNT; ++f) {
        // Fields outside the written list keep their bytes, including the odd one placed in the
        // slot.
        if (!written.contains(f)) QCOMPARE(table.at(0, f), before.at(0, f));
    }
}

// Builds a main that runs the tests with no QApplication.
QTEST_APPLESS_MAIN(TstChannelEdits)
#include "tst_channel_edits.moc"
