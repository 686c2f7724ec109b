/*
 * Tables of cell runs tie each table field to a column of a staging row, and stageRuns and
 * commitRuns walk the same run list in opposite directions, turning bytes into cell text with
 * cellText and back with cellByte. Compile-time checks keep the channel and menu run lists gapless
 * in field order and ending on their payload's last column, and keep each multi-cell single item
 * exactly as wide as its field. Callers get the run lists only as spans over these static arrays.
 */
#include "radio/staging_layout.h"

#include <array>

#include "core/number_text.h"
#include "radio/staging_grids.h"

namespace zr {
namespace {

using enum CellKind;

// clang-format off
constexpr std::array channelRuns = {
    CellRun{.firstColumn = 0,  .firstField = field::rxFrequency.first, .count = field::rxFrequency.length},
    CellRun{.firstColumn = 11, .firstField = field::stepCode, .kind = Hex},
    CellRun{.firstColumn = 13, .firstField = field::shift},
    CellRun{.firstColumn = 15, .firstField = field::reverse},
    CellRun{.firstColumn = 17, .firstField = field::toneOn},
    CellRun{.firstColumn = 19, .firstField = field::ctcssOn},
    CellRun{.firstColumn = 21, .firstField = field::dcsOn},
    CellRun{.firstColumn = 23, .firstField = field::toneIndex.first,   .count = field::toneIndex.length},
    CellRun{.firstColumn = 26, .firstField = field::ctcssIndex.first,  .count = field::ctcssIndex.length},
    CellRun{.firstColumn = 29, .firstField = field::dcsIndex.first,    .count = field::dcsIndex.length},
    CellRun{.firstColumn = 33, .firstField = field::offset.first,      .count = field::offset.length},
    CellRun{.firstColumn = 42, .firstField = field::narrowFm},
    CellRun{.firstColumn = 44, .firstField = field::beatShift},
    CellRun{.firstColumn = 46, .firstField = field::txFrequency.first, .count = field::txFrequency.length},
    CellRun{.firstColumn = 57, .firstField = field::txStepCode, .kind = Hex},
    CellRun{.firstColumn = 59, .firstField = field::lockout},
};

// One digit per setting from S-Meter Squelch to Mic Key Lock, each PF key as two hexadecimal
// digits, then Data Speed, Auto Brightness and Priority Scan.
constexpr std::array menuRuns = {
    CellRun{.firstColumn = 0,  .firstField = field::sMeterSquelch, .count = field::micKeyLock - field::sMeterSquelch + 1, .columnStride = 2},
    CellRun{.firstColumn = 36, .firstField = field::pfKeyHigh(0), .count = 2, .kind = Hex},
    CellRun{.firstColumn = 39, .firstField = field::pfKeyHigh(1), .count = 2, .kind = Hex},
    CellRun{.firstColumn = 42, .firstField = field::pfKeyHigh(2), .count = 2, .kind = Hex},
    CellRun{.firstColumn = 45, .firstField = field::pfKeyHigh(3), .count = 2, .kind = Hex},
    CellRun{.firstColumn = 48, .firstField = field::dataSpeed, .count = 3, .columnStride = 2},
};

// Single items of the system row for the memory part; their columns come from the staging spans,
// so moving a span moves where its fields are staged and committed.
constexpr std::array vfoExtraRuns = {
    CellRun{.firstColumn = staging::vfoPower.firstColumn,       .firstField = field::vfoTxPower},
    CellRun{.firstColumn = staging::pvfoLowerLimit.firstColumn, .firstField = field::pvfoLowerLimit.first, .count = field::pvfoLowerLimit.length},
    CellRun{.firstColumn = staging::pvfoUpperLimit.firstColumn, .firstField = field::pvfoUpperLimit.first, .count = field::pvfoUpperLimit.length},
};
constexpr std::array menuExtraRuns = {
    CellRun{.firstColumn = staging::keyLock.firstColumn,    .firstField = field::keyLock},
    CellRun{.firstColumn = staging::brightness.firstColumn, .firstField = field::brightness.first, .count = field::brightness.length},
};
// The power-on message is carried character by character, so a field holding EMPTY_BYTE leaves its
// cell empty.
constexpr std::array messageRuns = {
    CellRun{.firstColumn = staging::powerOnMessage.firstColumn, .firstField = field::powerOnMessage.first, .count = field::powerOnMessage.length, .kind = Character},
};
// clang-format on

static_assert(staging::pvfoLowerLimit.width() == field::pvfoLowerLimit.length);
static_assert(staging::pvfoUpperLimit.width() == field::pvfoUpperLimit.length);
static_assert(staging::brightness.width() == field::brightness.length);
static_assert(staging::powerOnMessage.width() == field::powerOnMessage.length);

// The last run of a payload ends in its last column, and the field runs follow each other.
constexpr bool fieldsFollow(std::span<const CellRun> runs, int firstField, int lastField,
                            int lastColumn) {
    // Each run must start at the field right after the previous run's last one, and all runs
    // together must end exactly at lastField.
    int nextField = firstField;
    for (const CellRun& run : runs) {
        if (run.firstField != nextField) return false;
        nextField += run.count;
    }
    // Only the last run is checked for columns: for the menu, dataSpeed at column 48 with count 3
    // and stride 2 ends at 48 + 2 * 2 = 52, which is menu.lastColumn; for channels, lockout at 59
    // ends at channelColumns - 1.
    const CellRun& last = runs.back();
    return nextField == lastField + 1 &&
           last.firstColumn + (last.count - 1) * last.columnStride == lastColumn;
}
static_assert(fieldsFollow(channelRuns, field::rxFrequency.first, field::lockout,
                           staging::channelColumns - 1));
static_assert(fieldsFollow(menuRuns, field::sMeterSquelch, field::priorityScan,
                           staging::menu.lastColumn));

// Each item list pairs a table slot with its runs: the memory part touches systemSlot only, the
// menu part systemSlot and menuSlot.
constexpr std::array memoryItems = {CellBlock{.slot = systemSlot, .runs = vfoExtraRuns}};
constexpr std::array menuItems = {CellBlock{.slot = systemSlot, .runs = menuExtraRuns},
                                  CellBlock{.slot = menuSlot, .runs = messageRuns}};

// Value of one hexadecimal digit in either case, -1 for anything else; cellByte then rejects
// values not below the cell's base, so 'A' in a decimal cell counts as 0.
int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string cellText(CellKind kind, std::uint8_t byte) {
    switch (kind) {
        case Decimal:
            return integerText(byte);
        case Hex: {
            static constexpr char digits[] = "0123456789ABCDEF";
            std::string text;
            // The leading zero is dropped: 0x0A gives "A", 0x3C gives "3C".
            if (byte >= 16) text += digits[byte >> 4];
            text += digits[byte & 15];
            return text;
        }
        case Character:
            // Character leaves the switch and is handled by the return below.
            break;
    }
    return byte == EMPTY_BYTE ? std::string() : std::string(1, static_cast<char>(byte));
}

std::uint8_t cellByte(CellKind kind, const std::string& cell) {
    if (kind == Character) {
        // Only the first character of a character cell counts.
        return cell.empty() ? EMPTY_BYTE : static_cast<std::uint8_t>(cell[0]);
    }
    // Only the first character is read, so "12" gives 1; an empty cell and a character outside the
    // base, such as "G", both give 0, never EMPTY_BYTE.
    const int value = cell.empty() ? -1 : digitValue(cell[0]);
    const int base = kind == Hex ? 16 : 10;
    return static_cast<std::uint8_t>(value >= 0 && value < base ? value : 0);
}

std::span<const CellRun> channelPayloadRuns() {
    return channelRuns;
}

std::span<const CellRun> menuPayloadRuns() {
    return menuRuns;
}

std::span<const CellBlock> systemMemoryItems() {
    return memoryItems;
}

std::span<const CellBlock> systemMenuItems() {
    return menuItems;
}

// Writes one cell per field at firstColumn + i * columnStride and leaves the cells in between
// untouched, so the menu's dataSpeed run fills columns 48, 50 and 52 only.
void stageRuns(const ChannelTable& table, const CellBlock& block, StagingGrids& staging, int row) {
    for (const CellRun& run : block.runs) {
        for (int i = 0; i < run.count; ++i) {
            staging.cell(row, run.firstColumn + i * run.columnStride) =
                cellText(run.kind, table.at(block.slot, run.firstField + i));
        }
    }
}

// Reads exactly the columns stageRuns writes for the same block and converts each cell back with
// cellByte.
void commitRuns(const StagingGrids& staging, int row, const CellBlock& block, ChannelTable& table) {
    for (const CellRun& run : block.runs) {
        for (int i = 0; i < run.count; ++i) {
            table.at(block.slot, run.firstField + i) =
                cellByte(run.kind, staging.cell(row, run.firstColumn + i * run.columnStride));
        }
    }
}

}  // namespace zr
