// The Edit commands that work on the list of memory channels rather than on one row: Insert
// Empty Channel and Remove Channel, Find and Find Next, and Change Selected Channels, with their
// items in the window's Edit menu.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <vector>

namespace zr {

class frmMain;

class ChannelListCommands {
    // The menu's texts keep the window's translations.
    Q_DECLARE_TR_FUNCTIONS(zr::frmMain)
public:
    explicit ChannelListCommands(frmMain& window);

    // Insert, Remove, Find, Find Next, Filter Channels and Change Selected Channels in the Edit
    // menu.
    void addMenuItems();
    // Memory channels of the memory grid's current row and below move down by one ("Insert
    // Empty Channel", the last channel must be empty) or up by one ("Remove Channel").
    void editInsertChannel();
    void editRemoveChannel();
    // Asks for a name or the start of a frequency and makes the next matching memory-grid row
    // current; Find Next goes on from there, round from the end to the top.
    void editFind();
    void editFindNext();
    // The settings of the memory editor for every selected channel of the memory grid at once.
    void editChangeSelected();

private:
    void moveChannels(bool insert);
    // The slots of the memory grid's selected rows, or of its current row when none is selected.
    std::vector<int> selectedMemSlots() const;

    frmMain& w_;
    QString findText_;  // what Find... was last given, for Find Next
};

}  // namespace zr
