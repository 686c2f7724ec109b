// The channel card: the used channels as a table to carry in the car, one row a channel with its
// number, name, receive and transmit frequency, tone, step, mode and lock-out. The printer and
// the command-line tool both lay out these rows, so they show the same card.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/channel_table.h"

namespace zr {

enum class CardColumn { Channel, Name, Receive, Transmit, Tone, Step, Mode, Lockout };

// Every text is UTF-8. A row's cells follow columns; an empty cell shows nothing.
struct ChannelCard {
    std::vector<CardColumn> columns;
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> rows;
};

// Gives a text marked with ZR_TR_NOOP("ChannelCard", ...) in the reader's language, as UTF-8.
using CardWords = std::function<std::string(const char* english)>;
std::string englishCardWords(const char* english);

// One row per memory channel shown with channelCount (in channel order), then the scan edges
// and PR, then CALL, each only when it holds a channel; empty slots are left out.
// The columns: Ch as the grids label the row; Name only when channelCount keeps names (not
// with 200 channels); Receive in MHz; Transmit the transmit frequency of a split channel, or the
// shift and offset in MHz ("+0.600", "-5.000", " R" after it for reverse), empty for simplex;
// Tone as the editors name the mode with its tone or code ("Tone 88.5Hz", "CTCSS 100.0Hz",
// "DCS 023"), empty without one; Step; Mode "FM" or "FMN" for narrow; Lock Out "L".
ChannelCard channelCard(const ChannelTable& table, int channelCount,
                        const CardWords& words = englishCardWords);

}  // namespace zr
