/*
 * Judges how far a transfer got from its outcome and from where its record stopped. Completed
 * counts the whole walk, while Refused, Declined and PortError count nothing. Failed, Cancelled
 * and Closed are estimated from transferState and the current channel tag. A read counts data as
 * moved once a channel or menu reply came in; a write counts it once its state is past the first
 * checks.
 */
#include "radio/transfer_tally.h"

#include "core/channel_table.h"
#include "radio/transfer_engine.h"

namespace zr {
namespace {

// Channels of the walk before the current tag.
int channelsBefore(const TransferRecord& record, int channelCount) {
    // Numbered rows count themselves: row 42 has 42 before it. On a 100-channel radio, " L1" is
    // the special at offset 2, giving 107 - 7 + 2 = 102.
    const int row = stagingRowOfTag(record);
    if (row < firstSpecialSlot) return row;
    return walkLength(channelCount) - specialSlotCount + (row - firstSpecialSlot);
}

int channelsDone(TransferMode transferMode, const TransferRecord& record, int channelCount) {
    if (!carriesMemory(transferMode)) return 0;
    switch (record.transferState) {
        case TransferState::MemoryChannel:
            return channelsBefore(record, channelCount);
        case TransferState::MemoryName:  // the channel came in, its name did not
            return channelsBefore(record, channelCount) + 1;
        case TransferState::WakeUp:
        case TransferState::Id:
        case TransferState::ChannelCount:
        case TransferState::MarketCode:
        case TransferState::VfoLimits:
        case TransferState::VmMode:
            return 0;
        default:  // CALL and everything after it come after the walk
            return walkLength(channelCount);
    }
}

// These states are reached only after the MU reply was accepted, so some menu data came in.
bool menuReplyArrived(TransferState state) {
    return state == TransferState::PowerOnMessage || state == TransferState::KeyLock ||
           state == TransferState::Brightness;
}

// Every state except WakeUp, Id and MarketCode counts as past the check.
bool pastModelCheck(TransferState state) {
    return state != TransferState::WakeUp && state != TransferState::Id &&
           state != TransferState::MarketCode;
}

}  // namespace

// A 100-channel radio gives 107; any other count gives memoryCapacity plus the 7 special slots.
int walkLength(int channelCount) {
    return (isSmallRadio(channelCount) ? smallChannelCount : memoryCapacity) + specialSlotCount;
}

TransferTally tallyTransfer(TransferMode transferMode, const TransferRecord& record,
                            TransferOutcome outcome, int channelCount) {
    TransferTally tally;
    switch (outcome) {
        case TransferOutcome::Completed:
            tally.dataMoved = true;
            tally.channels = carriesMemory(transferMode) ? walkLength(channelCount) : 0;
            return tally;
        case TransferOutcome::Refused:
        case TransferOutcome::Declined:
        case TransferOutcome::PortError:
            return tally;  // nothing of the memory went either way
        default:
            break;
    }
    tally.channels = channelsDone(transferMode, record, channelCount);
    // A read counts data as moved once a channel or a menu reply came in; a write counts it by its
    // state alone.
    tally.dataMoved = isRead(transferMode)
                          ? tally.channels > 0 || menuReplyArrived(record.transferState)
                          : pastModelCheck(record.transferState);
    return tally;
}

TransferTally tallyTransfer(const TransferEngine& engine, int channelCount) {
    return tallyTransfer(engine.transferMode(), engine.record(), engine.outcome(), channelCount);
}

}  // namespace zr
