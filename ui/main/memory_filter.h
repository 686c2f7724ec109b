// The filter above the memory grid: a box whose text leaves only the matching rows shown
// (core/channel_filter.h) and the count beside it, "Showing 12 of 200 channels". The grid's rows
// are then the filter's slots (core/grid_rows.h); refilling it keeps the current cell and the
// selection on the channels they were on, as long as those are still shown.
#pragma once

#include <QWidget>

#include "core/channel_filter.h"
#include "core/channel_table.h"

class QLabel;
class QLineEdit;

namespace zr {

class GridControl;

class MemoryFilter : public QWidget {
    Q_OBJECT
public:
    explicit MemoryFilter(QWidget* parent = nullptr);

    QLineEdit* box() const { return box_; }
    QLabel* countLabel() const { return count_; }
    const ChannelFilter& filter() const { return filter_; }
    // The rows the grid shows now, or nothing while every row is shown.
    const ShownSlots* shown() const { return filter_.shown(); }
    // On, or just turned off and not yet refilled: the grid must be filled through here.
    bool engaged() const { return filter_.isOn() || filter_.shown(); }
    // Focus into the box with its text selected, as Ctrl+Shift+F does.
    void focusBox();

    // Matches the table afresh and refills every memory row.
    void fillMemGrid(GridControl& memGrid, const ChannelTable& table, int channelCount);
    // One slot changed: its row is redrawn, or every row when it comes or goes.
    void refreshSlot(GridControl& memGrid, const ChannelTable& table, int channelCount, int slot);

signals:
    // The text was changed: the grid is due a refill.
    void edited();
    // Enter, Down, or Escape in an empty box: back to the grid.
    void leave();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCount(int channelCount);

    ChannelFilter filter_;
    QLineEdit* box_;
    QLabel* count_;
};

}  // namespace zr
