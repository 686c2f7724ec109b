// The filter over the memory grid: which rows a text typed above the grid leaves shown. A row
// shows when its slot holds a channel and the text, in any case, is
//   - part of its name;
//   - the start of its frequency text ("145.5" shows 145.500 to 145.59x; "145,5" the same);
//   - the start of its tone as the summary and the printed list show it: "88.5" or "88.5Hz" for a
//     Tone or CTCSS tone, "023" for a DCS code, "CT:88.5" or "DCS:023" with the kind; or the
//     kind alone: "T" or "Tone", "CT" or "CTCSS", "DCS";
//   - its mode as the printed list and a CSV list write it: "FM", or for narrow FM "FMN", "NFM",
//     "N" or "Narrow".
// The scan edges L0..U2 and PR are filtered like the channels. A blank text is no filter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/channel_table.h"
#include "core/grid_rows.h"

namespace zr {

class ChannelFilter {
public:
    // The text as typed, in the table's single-byte characters.
    void setText(std::string_view text);
    const std::string& text() const { return text_; }
    // A text other than spaces: the filter is on.
    bool isOn() const { return !wanted_.empty(); }

    bool matches(const ChannelTable& table, int slot) const;
    // The memory grid's slots the filter shows, in grid order: channels 0..channelCount-1, then
    // L0..PR. With the filter off, every one of them.
    ShownSlots shownSlots(const ChannelTable& table, int channelCount) const;

    // What the memory grid shows now: the slots of the last apply() while the filter was on, or
    // nothing (every row) while it is off.
    const ShownSlots* shown() const { return filtered_ ? &shown_ : nullptr; }
    // Matches the table afresh; true when the rows shown changed.
    bool apply(const ChannelTable& table, int channelCount);
    // Of the rows shown, how many are memory channels (the scan edges and PR left out).
    int shownChannelCount() const;

private:
    std::string text_;
    std::string wanted_;   // trimmed, in capitals
    std::string prefix_;   // wanted_, with a decimal comma as a point
    std::string compact_;  // prefix_ without spaces, for "CT : 88.5"
    ShownSlots shown_;
    bool filtered_ = false;
};

}  // namespace zr
