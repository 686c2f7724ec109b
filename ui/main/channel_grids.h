// The four grids of the "Memor&y" tab as views of the channel table: their layout, the mapping
// between grid rows and table slots, and the texts of every cell.
#pragma once

#include "core/channel_table.h"
#include "core/grid_rows.h"
#include "core/main_values.h"

namespace zr {

class GridControl;
class MemoryFilter;

struct ChannelGrids {
    GridControl* memGrid = nullptr;
    GridControl* vfoGrid = nullptr;
    GridControl* callGrid = nullptr;
    GridControl* dtmfGrid = nullptr;
    // The filter over the memory grid, when the window has one: while it is on, the memory
    // rows are filled through it (ui/main/memory_filter.h).
    MemoryFilter* memFilter = nullptr;
};

constexpr int vfoGridRow = 1;
constexpr int callGridRow = 1;

// Layout: the headings and the current cell; the cells are filled from the table afterwards.
void setupMemGrid(GridControl& memGrid, int channelCount);
// The VFO and the CALL grid: a band and a frequency.
void setupBandGrid(GridControl& grid);
void setupDtmfGrid(GridControl& dtmfGrid);
// Sizes a grid to show its columns and the given number of rows without a horizontal scroll
// bar; the last column takes what the frame has to spare, and the memory grid keeps a vertical
// scroll bar and may grow taller with the window.
void fitGrid(GridControl* grid, int visibleRows, bool scrolls);

// Column 1 of the memory grid: channel numbers "00".."199" and the labels "L0".."PR".
void writeRowLabels(GridControl& memGrid, int channelCount);
// The number, mark, frequency and name cells of one memory grid row, from the slot it shows.
void fillMemGridRow(GridControl& memGrid, const ChannelTable& table, int row, int slot);
// Rewrites every cell from the table; the memory grid gets channelCount + 8 rows (under a filter
// one for each row shown, and the heading row).
void fillGrids(const ChannelGrids& grids, const ChannelTable& table, const MainValues& values);
// Rewrites the cells of one slot (0..218) wherever it is shown; nothing for a hidden slot.
void refreshGridSlot(const ChannelGrids& grids, const ChannelTable& table, const MainValues& values,
                     int slot);
// The name column's heading: "Name" for 100 channels, blank for 200.
void applyNameHeading(GridControl& memGrid, int channelCount);

}  // namespace zr
