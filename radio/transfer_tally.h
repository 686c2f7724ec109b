// How far a transfer got before it ended: whether any of the radio's memory went either way, and
// how many channels. The backup after a transfer and the message about it go by this.
#pragma once

#include "core/transfer_mode.h"
#include "radio/link_machine.h"
#include "radio/transfer_record.h"

namespace zr {

class TransferEngine;

struct TransferTally {
    // A read received part of the memory (a channel, a DTMF memory, a menu setting ...); a write
    // got past the model and market check, so the radio may hold some of the table.
    bool dataMoved = false;
    // Memory channels, scan edges and the priority channel that came in (read) or were
    // acknowledged (write).
    int channels = 0;
};

// The channels a transfer walks: the numbered channels of the radio, then L0 .. PR.
int walkLength(int channelCount);

// From where the record stood when the transfer ended.
TransferTally tallyTransfer(TransferMode transferMode, const TransferRecord& record,
                            TransferOutcome outcome, int channelCount);
// The same for an engine that has ended.
TransferTally tallyTransfer(const TransferEngine& engine, int channelCount);

}  // namespace zr
