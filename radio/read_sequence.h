// The reads (all, memory, menu): the command of each state, what each reply does, and the commit
// that turns the staged replies into table fields when the read ends, whatever its outcome.
#pragma once

#include <string>
#include <string_view>

#include "radio/transfer_record.h"

namespace zr {

class ChannelTable;

std::string composeReadCommand(const SequenceContext& context);
// reply holds every byte since the command, its final CR included.
ReplyOutcome handleReadReply(SequenceContext& context, std::string_view reply);

// Stores the memory part (read all, read memory) and the menu part (read all, read menu).
// Channels and DTMF memories that were not received become empty; VFO items and menu items not
// received become 0; CALL and VFO slots not received keep what they held.
void commitStaging(TransferMode transferMode, const StagingGrids& staging, ChannelTable& table);

}  // namespace zr
