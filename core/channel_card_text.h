// The channel card as plain text for a terminal: the headings on the first line, then one line a
// row, each column as wide as its widest cell and two spaces between columns.
#pragma once

#include <string>
#include <vector>

#include "core/channel_card.h"

namespace zr {

// UTF-8 lines without trailing blanks or line ends.
std::vector<std::string> channelCardTextLines(const ChannelCard& card);

}  // namespace zr
