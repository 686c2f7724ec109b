// The printed report as plain text lines, one entry per printed line (blank lines included):
// the caption, the comment, every programmed channel shown in the memory grid, the VFO with its
// Program VFO range, the CALL channel, the DTMF memories and the menu settings.
// Built from the table alone, so the printer, the preview, the PDF export and the command-line
// tool all print the same thing. The caller commits the text boxes into the table first.
#pragma once

#include <string>
#include <vector>

#include "core/channel_table.h"
#include "core/main_values.h"

namespace zr {

// Uses modelCode and currentFileName (caption), channelCount (which memory slots are shown)
// and band.pvfoLowMHz / band.pvfoHighMHz (the Program VFO line). The lines are UTF-8: the
// table's single-byte characters are converted, the file name is UTF-8 already.
std::vector<std::string> reportLines(const ChannelTable& table, const MainValues& values);

// One channel line of the memory section, from its number or label on ("007145.500MHz ...").
std::string memoryChannelReportLine(const ChannelTable& table, int slot);

}  // namespace zr
