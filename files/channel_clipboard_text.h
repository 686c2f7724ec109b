// Channels as text on the system clipboard, so that spreadsheets, text editors and another copy
// of this program can take them: the rows of a CSV channel list with its header line, separated
// by tabs as spreadsheets put cells on the clipboard. Text coming back is read with the same
// checks as a CSV import, tab- or comma-separated, with or without the header line. A number
// field of a pasted row may have a decimal comma ("146,52") when it came as one field: a cell of
// tab-separated rows, or a quoted field of comma-separated ones.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/band_values.h"
#include "core/channel_table.h"

namespace zr {

// The header line and one row for each slot that holds a channel; empty slots are left out.
// The text is in the table's single-byte characters.
std::string channelsClipboardText(const ChannelTable& table, const std::vector<int>& slots);

struct ClipboardPaste {
    // The text is no channel list (a header without a Frequency column, rows of a single field,
    // or a field or line beyond the bounds of csv_limits.h): nothing was pasted, and problems
    // says why.
    bool refused = false;
    int pasted = 0;
    // "line N: ...; skipped" for each row that was not pasted, and remarks on rows that were.
    std::vector<std::string> problems;
};

// Pastes the rows of the text, in the table's single-byte characters, one by one into the
// target slots: the first row into the first target, and so on, whatever Location a row names.
// A row the model or the band cannot hold leaves its target as it was; rows beyond the last
// target are not pasted.
ClipboardPaste pasteChannelsText(std::string_view text, const std::vector<int>& targets,
                                 ChannelTable& table, int modelCode, const BandValues& band,
                                 int channelCount);

}  // namespace zr
