// The four grids of the "Memor&y" tab as views of the channel table: their layout, the mapping
// between grid rows and table slots, and the texts of every cell.
#pragma once

#include "core/channel_table.h"
#include "core/main_values.h"
#include "ui/editors/mem_grid_rows.h"

namespace zr {

class GridControl;

struct ChannelGrids {
    GridControl* memGrid = nullptr;
    GridControl* vfoGrid = nullptr;
    GridControl* callGrid = nullptr;
    GridControl* dtmfGrid = nullptr;
};

// Memory grid rows: 1..channelCount are slots 0..channelCount-1, the seven rows after them the
// special slots 200..206 (memGridSlot, shared with the memory channel editor).
// The memory grid row of a slot 0..206, or 0 when the slot is not shown (100..199 with 100
// channels) or not a memory grid slot.
int memGridRow(int slot, int channelCount);
constexpr int vfoGridRow = 1;
constexpr int callGridRow = 1;
int dtmfGridSlot(int row);  // rows 1..10 are slots 209..218
int dtmfGridRow(int slot);  // 0 for a slot outside 209..218

// Layout. The VFO and CALL set-ups also write the VFO and CALL defaults of the model into the
// table, so they run right after the table has been reset.
void setupMemGrid(GridControl& memGrid, int channelCount);
void setupVfoGrid(GridControl& vfoGrid, ChannelTable& table, const MainValues& values);
void setupCallGrid(GridControl& callGrid, ChannelTable& table, const MainValues& values);
void setupDtmfGrid(GridControl& dtmfGrid);

// Column 1 of the memory grid: channel numbers "00".."199" and the labels "L0".."PR".
void writeRowLabels(GridControl& memGrid, int channelCount);
// Rewrites every cell from the table; the memory grid gets channelCount + 8 rows.
void fillGrids(const ChannelGrids& grids, const ChannelTable& table, const MainValues& values);
// Rewrites the cells of one slot (0..218) wherever it is shown; nothing for a hidden slot.
void refreshGridSlot(const ChannelGrids& grids, const ChannelTable& table, const MainValues& values,
                     int slot);
// The name column's heading: "Name" for 100 channels, blank for 200.
void applyNameHeading(GridControl& memGrid, int channelCount);

}  // namespace zr
