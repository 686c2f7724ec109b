// The channel table: every byte the program knows about the radio, 220 slots of 51 fields.
// Numbers are runs of digit fields (one decimal digit value per byte, most significant first);
// EMPTY_BYTE marks a field that holds nothing. Readers stop a digit run at its first EMPTY_BYTE.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zr {

constexpr int SLOT_COUNT = 220;
constexpr int FIELD_COUNT = 51;
constexpr int TABLE_BYTES = SLOT_COUNT * FIELD_COUNT;
constexpr std::uint8_t EMPTY_BYTE = 255;

// Slot numbers.
constexpr int memoryCapacity = 200;    // memory channels 0..199
constexpr int firstSpecialSlot = 200;  // L0, U0, L1, U1, L2, U2, PR
constexpr int specialSlotCount = 7;
constexpr int priorityChannelSlot = 206;
constexpr int callSlot = 207;
constexpr int vfoSlot = 208;
constexpr int firstDtmfSlot = 209;  // DTMF memory k lives in slot 209 + k
constexpr int dtmfMemoryCount = 10;
constexpr int systemSlot = 209;  // spare fields: VFO extras, channel count, protect flag, model
constexpr int menuSlot = 210;    // spare fields: menu settings
constexpr int commentSlot = 219;

inline constexpr std::array<const char*, specialSlotCount> specialRowLabels = {
    "L0", "U0", "L1", "U1", "L2", "U2", "PR"};

// A run of digit fields, or of character fields.
struct FieldRun {
    int first;
    int length;
};

// Fields of a channel slot (0..208).
namespace field {
constexpr FieldRun rxFrequency{0, 10};  // hertz
constexpr int stepCode = 10;
constexpr int shift = 11;  // 0 none, 1 plus, 2 minus
constexpr int reverse = 12;
constexpr int toneOn = 13;
constexpr int ctcssOn = 14;
constexpr int dcsOn = 15;
constexpr FieldRun toneIndex{16, 2};
constexpr FieldRun ctcssIndex{18, 2};
constexpr FieldRun dcsIndex{20, 3};
constexpr FieldRun offset{23, 8};  // hertz
constexpr int narrowFm = 31;
constexpr int beatShift = 32;
constexpr FieldRun txFrequency{33, 10};  // hertz, all zero when not split
constexpr int txStepCode = 43;
constexpr int lockout = 44;
constexpr FieldRun name{45, 6};

// DTMF slots (209..218).
constexpr FieldRun dtmfCode{0, 16};

// Slot 209 spare fields.
constexpr int vfoTxPower = 16;  // 0 High, 2 Low
constexpr FieldRun pvfoLowerLimit{17, 4};
constexpr FieldRun pvfoUpperLimit{21, 4};
constexpr int keyLock = 25;
constexpr FieldRun brightness{26, 2};
constexpr int channelCount = 45;
constexpr int displayProtect = 46;
constexpr int modelCode = 47;

// Slot 210 spare fields: menu settings.
constexpr int sMeterSquelch = 16;
constexpr int squelchHangTime = 17;
constexpr int autoRepeaterOffset = 18;
constexpr int scanResume = 19;
constexpr int memoryNameHidden = 20;  // inverted: 0 = names shown
constexpr int autoPowerOff = 21;
constexpr int callKey = 22;
constexpr int toneHold1750 = 23;
constexpr int timeOutTimer = 24;
constexpr int busyChLockout = 25;
constexpr int keyBeep = 26;
constexpr int tuneEnable = 27;
constexpr int dtmfSpeed = 28;
constexpr int dtmfHold = 29;
constexpr int dtmfPause = 30;
constexpr int dtmfLock = 31;
constexpr int dtmfMonitor = 32;
constexpr int micKeyLock = 33;
constexpr int pfKeyHigh(int key) {
    return 34 + 2 * key;
}  // key 0..3 = PF1..PF4
constexpr int pfKeyLow(int key) {
    return 35 + 2 * key;
}
constexpr int dataSpeed = 42;
constexpr int autoBrightness = 43;
constexpr int priorityScan = 44;
constexpr FieldRun powerOnMessage{45, 6};

// Slot 219.
constexpr FieldRun comment{0, 51};

// The fields of a channel slot (0..208) in order: each run starts where the one before ends.
// clang-format off
inline constexpr auto channelFieldRuns = std::to_array<FieldRun>({
    rxFrequency, {stepCode, 1}, {shift, 1}, {reverse, 1}, {toneOn, 1}, {ctcssOn, 1}, {dcsOn, 1},
    toneIndex, ctcssIndex, dcsIndex, offset, {narrowFm, 1}, {beatShift, 1}, txFrequency,
    {txStepCode, 1}, {lockout, 1}, name,
});
// Slot 209 up to the brightness: DTMF memory 0, then the VFO extras.
inline constexpr auto systemFieldRuns = std::to_array<FieldRun>({
    dtmfCode, {vfoTxPower, 1}, pvfoLowerLimit, pvfoUpperLimit, {keyLock, 1}, brightness,
});
// Slot 210: DTMF memory 1, the menu settings and the power-on message.
inline constexpr auto menuFieldRuns = std::to_array<FieldRun>({
    dtmfCode, {sMeterSquelch, 1}, {squelchHangTime, 1}, {autoRepeaterOffset, 1}, {scanResume, 1},
    {memoryNameHidden, 1}, {autoPowerOff, 1}, {callKey, 1}, {toneHold1750, 1}, {timeOutTimer, 1},
    {busyChLockout, 1}, {keyBeep, 1}, {tuneEnable, 1}, {dtmfSpeed, 1}, {dtmfHold, 1},
    {dtmfPause, 1}, {dtmfLock, 1}, {dtmfMonitor, 1}, {micKeyLock, 1},
    {pfKeyHigh(0), 1}, {pfKeyLow(0), 1}, {pfKeyHigh(1), 1}, {pfKeyLow(1), 1},
    {pfKeyHigh(2), 1}, {pfKeyLow(2), 1}, {pfKeyHigh(3), 1}, {pfKeyLow(3), 1},
    {dataSpeed, 1}, {autoBrightness, 1}, {priorityScan, 1}, powerOnMessage,
});
// clang-format on

// The runs follow each other without gap or overlap from first to last.
template <std::size_t N>
constexpr bool runsTile(const std::array<FieldRun, N>& runs, int first, int last) {
    int next = first;
    for (const FieldRun& run : runs) {
        if (run.first != next || run.length < 1) return false;
        next += run.length;
    }
    return next == last + 1;
}
}  // namespace field

static_assert(field::runsTile(field::channelFieldRuns, 0, FIELD_COUNT - 1),
              "the fields of a channel slot tile fields 0..50");
static_assert(field::runsTile(field::systemFieldRuns, 0, field::brightness.first + 1),
              "slot 209 holds DTMF memory 0 and the VFO extras in fields 0..27");
static_assert(field::runsTile(field::menuFieldRuns, 0, FIELD_COUNT - 1),
              "slot 210 holds DTMF memory 1, the menu settings and the power-on message");

class ChannelTable {
public:
    ChannelTable() { fill(EMPTY_BYTE); }

    std::uint8_t at(int slot, int fieldNo) const { return bytes_[index(slot, fieldNo)]; }
    std::uint8_t& at(int slot, int fieldNo) { return bytes_[index(slot, fieldNo)]; }

    void fill(std::uint8_t value) { bytes_.fill(value); }
    void fillSlot(int slot, std::uint8_t value);

    // Slot by slot, fields 0..50 within a slot: the order of the data file.
    const std::array<std::uint8_t, TABLE_BYTES>& bytes() const { return bytes_; }
    std::array<std::uint8_t, TABLE_BYTES>& bytes() { return bytes_; }

    bool operator==(const ChannelTable&) const = default;

private:
    static int index(int slot, int fieldNo) { return slot * FIELD_COUNT + fieldNo; }
    std::array<std::uint8_t, TABLE_BYTES> bytes_;
};

// The decimal texts of the run's bytes joined, or nothing when a byte of the run is EMPTY_BYTE.
std::optional<std::string> readDigitText(const ChannelTable& table, int slot, FieldRun run);
// The run's value; nothing at the first EMPTY_BYTE.
std::optional<double> readNumber(const ChannelTable& table, int slot, FieldRun run);
// The run's value as an index or count; nothing when absent or not a small whole number.
std::optional<int> readSmallNumber(const ChannelTable& table, int slot, FieldRun run);
// Stores value zero-padded to the run's length, one digit per field (the lowest digits
// when the value is wider than the run).
void writeDigits(ChannelTable& table, int slot, FieldRun run, std::uint64_t value);

// Characters of a text run; EMPTY_BYTE is skipped wherever it stands.
std::string readText(const ChannelTable& table, int slot, FieldRun run);
// Stores text from the run's first field on, cut to the run, the rest EMPTY_BYTE.
void writeText(ChannelTable& table, int slot, FieldRun run, std::string_view text);

// The channel count a table says it has: only 200 means 200, so that a damaged count never puts
// memory rows over the special slots.
inline int storedChannelCount(const ChannelTable& table) {
    return table.at(systemSlot, field::channelCount) == 200 ? 200 : 100;
}

// Snapshot taken at load and save; the data counts as changed when any byte differs.
void takeSnapshot(const ChannelTable& table, ChannelTable& tableSnapshot);
bool isDataChanged(const ChannelTable& table, const ChannelTable& tableSnapshot);

}  // namespace zr
