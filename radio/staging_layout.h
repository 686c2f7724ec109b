// Where everything a transfer carries waits in the staging grids, and which table fields each
// cell stands for. A read fills the cells from the replies and commits them to the table; a
// write stages the table into the same cells and composes its commands from them, so both
// directions walk this one layout.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/channel_table.h"

namespace zr {

class StagingGrids;

// How a table byte is written in its cell.
enum class CellKind {
    Decimal,    // its value in decimal ("0".."9"; 255 gives "255")
    Hex,        // its value in upper-case hexadecimal without leading zeros
    Character,  // the character whose code is the byte; EMPTY_BYTE gives an empty cell
};

std::string cellText(CellKind kind, std::uint8_t byte);
// The byte a cell stands for: a decimal or hexadecimal cell counts as the value of its first
// character (anything else, or nothing, counts as 0); a character cell as that character's code,
// an empty one as EMPTY_BYTE.
std::uint8_t cellByte(CellKind kind, const std::string& cell);

// Cells firstColumn..lastColumn of one staging row.
struct StagingSpan {
    int row = 0;
    int firstColumn = 0;
    int lastColumn = -1;
    constexpr int width() const { return lastColumn - firstColumn + 1; }
};

namespace staging {
// Rows 0..208 hold the channel payload of the slot of the same number, rows 209..218 the DTMF
// memories; row 209 also holds the single items below, and row 219 the menu payload.
constexpr int systemRow = systemSlot;
constexpr int menuRow = 219;

// The channel payload of ME (all columns), CA (no lock-out) and VF (no transmit frequency,
// transmit step or lock-out).
constexpr int channelColumns = 60;
constexpr int callColumns = 58;
constexpr int vfoColumns = 45;
constexpr StagingSpan call{.row = callSlot, .firstColumn = 0, .lastColumn = callColumns - 1};
constexpr StagingSpan vfo{.row = vfoSlot, .firstColumn = 0, .lastColumn = vfoColumns - 1};
constexpr StagingSpan menu{.row = menuRow, .firstColumn = 0, .lastColumn = 52};

// clang-format off
constexpr StagingSpan vfoPower       {.row = systemRow, .firstColumn = 16, .lastColumn = 16};
constexpr StagingSpan pvfoLowerLimit {.row = systemRow, .firstColumn = 17, .lastColumn = 20};
constexpr StagingSpan pvfoComma      {.row = systemRow, .firstColumn = 21, .lastColumn = 21};
constexpr StagingSpan pvfoUpperLimit {.row = systemRow, .firstColumn = 22, .lastColumn = 25};
constexpr StagingSpan programVfo     {.row = systemRow, .firstColumn = 17, .lastColumn = 25};
constexpr StagingSpan keyLock        {.row = systemRow, .firstColumn = 26, .lastColumn = 26};
constexpr StagingSpan brightness     {.row = systemRow, .firstColumn = 27, .lastColumn = 28};
constexpr StagingSpan powerOnMessage {.row = systemRow, .firstColumn = 45, .lastColumn = 50};
// clang-format on
constexpr int dtmfColumns = field::dtmfCode.length;
}  // namespace staging

// A run of table fields carried one to one by a run of cells of a row: field firstField + i
// in column firstColumn + i * columnStride.
struct CellRun {
    int firstColumn = 0;
    int firstField = 0;
    int count = 1;
    int columnStride = 1;
    CellKind kind = CellKind::Decimal;
};

// Cells of a staging row that stand for fields of one table slot.
struct CellBlock {
    int slot = 0;
    std::span<const CellRun> runs;
};

// The channel payload: fields 0..44 of a channel slot; every column not listed is a comma.
std::span<const CellRun> channelPayloadRuns();
// The menu payload in staging::menuRow: fields 16..44 of slot 210; commas in between.
std::span<const CellRun> menuPayloadRuns();
// The single items of staging::systemRow that belong to the memory part (VFO power and Program
// VFO limits, slot 209) and to the menu part (key lock and brightness of slot 209, the power-on
// message of slot 210).
std::span<const CellBlock> systemMemoryItems();
std::span<const CellBlock> systemMenuItems();

// Cell by cell, table to staging and staging to table.
void stageRuns(const ChannelTable& table, const CellBlock& block, StagingGrids& staging, int row);
void commitRuns(const StagingGrids& staging, int row, const CellBlock& block, ChannelTable& table);

}  // namespace zr
