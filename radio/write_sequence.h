// The writes (all, memory, menu): filling the staging grids from the table when the transfer
// starts, the command of each state composed from them, and the acknowledgement each expects
// (judged by its length only).
#pragma once

#include <string>
#include <string_view>

#include "radio/transfer_record.h"

namespace zr {

class ChannelTable;

// Channel rows hold the payload of every slot whose frequency is set; a field outside its
// range gives a longer cell (255 gives "255"), which the radio then judges.
void stageTableForWrite(const ChannelTable& table, StagingGrids& staging);

std::string composeWriteCommand(const SequenceContext& context);
ReplyOutcome handleWriteReply(SequenceContext& context, std::string_view reply);

}  // namespace zr
