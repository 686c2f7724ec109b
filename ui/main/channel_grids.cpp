/*
 * Lays out the memory, VFO, CALL and DTMF grids and fills them from the channel table. The setup
 * functions fix columns, headings and a starting current cell, and fitGrid then sizes each grid
 * around its columns. fillGrids rewrites every cell; refreshGridSlot rewrites only the row showing
 * one slot, found through dtmfGridRow and memGridRow. Both send memory rows through the
 * MemoryFilter while it is engaged. Row 0 of every grid holds headings, so data rows start at 1.
 */
#include "ui/main/channel_grids.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QString>

#include <algorithm>

#include "core/channel_defaults.h"
#include "core/frequency_text.h"
#include "core/number_text.h"
#include "core/slot_names.h"
#include "text/table_text.h"
#include "ui/main/grid_control.h"
#include "ui/main/memory_filter.h"

namespace zr {
namespace {

// A floor for row height, in twips like the column widths given to layOut.
constexpr int minimumRowHeightTwips = 250;
constexpr Qt::Alignment leftCentred = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment rightCentred = Qt::AlignRight | Qt::AlignVCenter;

// Memory grid columns.
constexpr int markCol = 0;
constexpr int numberCol = 1;
constexpr int freqCol = 2;
constexpr int nameCol = 3;

// Column 0 keeps the grid's own alignment; the memory grid sets its mark column to right-aligned
// afterwards.
void layOut(GridControl& grid, int rows, std::initializer_list<int> widthsTwips) {
    grid.setCols(static_cast<int>(widthsTwips.size()));
    grid.setRows(rows);
    int col = 0;
    for (int width : widthsTwips) grid.setColumnWidthTwips(col++, width);
    for (int c = 1; c < grid.cols(); ++c) grid.setColumnAlignment(c, leftCentred);
    grid.setMinimumRowHeightTwips(minimumRowHeightTwips);
    grid.setScrollTracking(true);
}

// Every grid has a current cell from the start, as the Edit commands work on its row. Setting
// it here is no entering of a cell, and a lone current cell is not drawn as a selection.
void makeFirstCellCurrent(GridControl& grid) {
    const QSignalBlocker quiet(grid);
    grid.selectionModel()->setCurrentIndex(grid.model()->index(0, 0),
                                           QItemSelectionModel::NoUpdate);
}

// With withMark false the mark cell is left untouched, so a caller that needs it blank clears it
// itself.
void fillMemRow(GridControl& memGrid, const ChannelTable& table, int row, int slot, bool withMark) {
    const MemoryRowText text = memoryRowText(table, slot);
    memGrid.setText(row, freqCol, fromTableBytes(text.frequency));
    memGrid.setText(row, nameCol, fromTableBytes(text.name));
    if (withMark) memGrid.setText(row, markCol, fromTableBytes(text.mark));
}

// Both band grids have one data row, row 1: the label comes from values.band, the frequency from
// the slot.
void fillBandRow(GridControl& grid, const ChannelTable& table, const MainValues& values, int slot) {
    grid.setText(1, 1, fromTableBytes(values.band.bandLabel));
    grid.setText(1, 2, fromTableBytes(frequencyText(table, slot)));
}

// The code goes in column 2 of the given row; column 1 keeps the number setupDtmfGrid wrote.
void fillDtmfRow(GridControl& dtmfGrid, const ChannelTable& table, int row) {
    dtmfGrid.setText(row, 2, fromTableBytes(dtmfRowText(table, row)));
}

}  // namespace

void fitGrid(GridControl* grid, int visibleRows, bool scrolls) {
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // A column is at least as wide as its heading: a longer translation or a wider font (the
    // Japanese headings) would otherwise be cut short.
    QHeaderView* headings = grid->horizontalHeader();
    for (int c = 0; c < grid->columnCount(); ++c)
        grid->setColumnWidth(c, std::max(grid->columnWidth(c), headings->sectionSizeHint(c)));
    // The width is the row-label column, both frame edges, every column and, for a scrolling grid,
    // the scroll bar. The height is the heading plus visibleRows default-height rows plus both
    // frame edges.
    int width = grid->verticalHeader()->maximumWidth() + 2 * grid->frameWidth();
    for (int c = 0; c < grid->columnCount(); ++c) width += grid->columnWidth(c);
    if (scrolls) width += grid->verticalScrollBar()->sizeHint().width();
    const int rowHeight = grid->verticalHeader()->defaultSectionSize();
    const int height = grid->horizontalHeader()->minimumHeight() + visibleRows * rowHeight +
                       2 * grid->frameWidth();
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setMinimumWidth(width);
    // Only the scrolling grid may grow taller than this; the others are fixed at this height.
    if (scrolls)
        grid->setMinimumHeight(height);
    else
        grid->setFixedHeight(height);
}

void setupMemGrid(GridControl& memGrid, int channelCount) {
    // With 100 channels this gives 108 rows: headings in row 0, channels in rows 1..100, and the
    // special slots from row 101.
    layOut(memGrid, channelCount + 8, {160, 420, 1400, 1400});
    memGrid.setColumnAlignment(markCol, rightCentred);
    memGrid.setText(0, numberCol, QCoreApplication::translate("Grids", "ch."));
    memGrid.setText(0, freqCol, QCoreApplication::translate("Grids", "Rx(Tx)Freq."));
    memGrid.setText(0, nameCol, QCoreApplication::translate("Grids", "Name"));
    // The current cell starts on channel row 1, and a selection reaches across to the name column.
    memGrid.setCurrent(1, numberCol);
    memGrid.setSelectionEndColumn(nameCol);
}

void setupBandGrid(GridControl& grid) {
    layOut(grid, 2, {150, 1150, 1550});
    grid.setText(0, 1, QCoreApplication::translate("Grids", "Band"));
    grid.setText(0, 2, QCoreApplication::translate("Grids", "Freq."));
    makeFirstCellCurrent(grid);
}

void setupDtmfGrid(GridControl& dtmfGrid) {
    // One row per DTMF memory plus the heading row; the numbers count from 0, so row 1 reads "0",
    // and the code cells stay blank until filled.
    layOut(dtmfGrid, dtmfMemoryCount + 1, {150, 400, 2320});
    dtmfGrid.setText(0, 1, QCoreApplication::translate("Grids", "No."));
    dtmfGrid.setText(0, 2, QCoreApplication::translate("Grids", "DTMF Code"));
    for (int row = 1; row <= dtmfMemoryCount; ++row) {
        dtmfGrid.setText(row, 1, fromTableBytes(integerText(row - 1)));
        dtmfGrid.setText(row, 2, QString());
    }
    makeFirstCellCurrent(dtmfGrid);
}

void writeRowLabels(GridControl& memGrid, int channelCount) {
    for (int row = 1; row <= channelCount; ++row)
        memGrid.setText(row, numberCol, fromTableBytes(channelNumberText(row - 1)));
    for (int k = 0; k < specialSlotCount; ++k)
        memGrid.setText(channelCount + 1 + k, numberCol, specialRowLabels[k]);
}

void fillMemGridRow(GridControl& memGrid, const ChannelTable& table, int row, int slot) {
    // Slots below firstSpecialSlot are channels; the others take their label from their offset
    // past firstSpecialSlot.
    const bool channel = slot < firstSpecialSlot;
    memGrid.setText(row, numberCol,
                    channel ? fromTableBytes(channelNumberText(slot))
                            : QString(specialRowLabels[slot - firstSpecialSlot]));
    fillMemRow(memGrid, table, row, slot, true);
    // A row that showed a channel before the filter changed keeps no lock-out mark.
    if (!channel) memGrid.setText(row, markCol, QString());
}

void fillGrids(const ChannelGrids& grids, const ChannelTable& table, const MainValues& values) {
    GridControl& mem = *grids.memGrid;
    const int count = values.channelCount;
    // An engaged filter sets the row count and row-to-slot mapping itself.
    if (grids.memFilter && grids.memFilter->engaged()) {
        grids.memFilter->fillMemGrid(mem, table, count);
    } else {
        mem.setRows(count + 8);
        writeRowLabels(mem, count);
        for (int row = 1; row <= count; ++row) fillMemRow(mem, table, row, row - 1, true);
        for (int k = 0; k < specialSlotCount; ++k)
            fillMemRow(mem, table, count + 1 + k, firstSpecialSlot + k, false);
    }

    // Each band grid's row 1 gets its own slot, VFO or CALL.
    fillBandRow(*grids.vfoGrid, table, values, vfoSlot);
    fillBandRow(*grids.callGrid, table, values, callSlot);
    for (int row = 1; row <= dtmfMemoryCount; ++row) fillDtmfRow(*grids.dtmfGrid, table, row);
}

void refreshGridSlot(const ChannelGrids& grids, const ChannelTable& table, const MainValues& values,
                     int slot) {
    // The tests run VFO, CALL, DTMF, then the memory grid; dtmfGridRow and memGridRow return 0 for
    // a slot they do not show. For example, with 100 channels, slots 100..199 get no memory row
    // and are skipped.
    if (slot == vfoSlot) {
        fillBandRow(*grids.vfoGrid, table, values, vfoSlot);
    } else if (slot == callSlot) {
        fillBandRow(*grids.callGrid, table, values, callSlot);
    } else if (const int dtmfRow = dtmfGridRow(slot); dtmfRow != 0) {
        fillDtmfRow(*grids.dtmfGrid, table, dtmfRow);
    } else if (grids.memFilter && grids.memFilter->engaged()) {
        // Under the filter, a slot without a row at the current channel count is skipped before
        // the filter is asked.
        if (memGridRow(slot, values.channelCount) != 0)
            grids.memFilter->refreshSlot(*grids.memGrid, table, values.channelCount, slot);
    } else if (const int memRow = memGridRow(slot, values.channelCount); memRow != 0) {
        // As in a refill, the special rows get no lock-out mark.
        fillMemRow(*grids.memGrid, table, memRow, slot, slot < firstSpecialSlot);
    }
}

void applyNameHeading(GridControl& memGrid, int channelCount) {
    // At 200 channels the name heading is left blank.
    memGrid.setText(0, nameCol,
                    channelCount == 200 ? QString() : QCoreApplication::translate("Grids", "Name"));
}

}  // namespace zr
