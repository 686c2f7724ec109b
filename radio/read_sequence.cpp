/*
 * Drives a read from the radio one state at a time. composeReadCommand sends the current state's
 * command row with a CR. handleReadReply checks the reply against that row, stages its payload and
 * picks the next state, keeping counts, market and model codes and VFO limits in the shared values
 * on the way. The channel table changes only in commitStaging, which copies the staged cells into
 * it for the parts the transfer mode carries.
 */
#include "radio/read_sequence.h"

#include "core/channel_table.h"
#include "core/main_values.h"
#include "radio/command_table.h"
#include "radio/market_codes.h"
#include "radio/staging_grids.h"
#include "radio/staging_layout.h"

namespace zr {
namespace {

using enum TransferState;
using replies::fail;
using replies::next;

// Reads the inclusive byte range as a decimal number, so the digits '1','4','4' give 144. A range
// past the reply's end or any non-digit gives nullopt.
std::optional<int> threeDigitNumber(std::string_view reply, ByteRange range) {
    if (range.last >= reply.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = range.first; i <= range.last; ++i) {
        const char c = reply[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The reply's payload into the command's staging cells, the cells it does not reach emptied.
void stageReply(SequenceContext& c, const CommandRow& row, std::string_view reply) {
    const int stagingRow = stagingRowOf(row, c.record);
    const auto payload = replyPayload(row, reply);
    // A row without a staging row (negative) or a reply without a payload leaves staging
    // untouched.
    if (stagingRow < 0 || !payload) return;
    // Name rows go through spreadName; other rows spread the payload over the row's column span.
    if (row.stagingRow == StagingRow::ChannelTagName) {
        c.staging.spreadName(stagingRow, *payload);
    } else {
        c.staging.spread(stagingRow, row.span.firstColumn, row.span.lastColumn, *payload);
    }
}

void commitChannels(const StagingGrids& staging, ChannelTable& table) {
    for (int slot = 0; slot <= vfoSlot; ++slot) {
        // An empty first cell means the slot was not received. Slots below callSlot are wiped with
        // EMPTY_BYTE, while the CALL and VFO slots keep their contents.
        if (staging.cell(slot, 0).empty()) {
            if (slot < callSlot) table.fillSlot(slot, EMPTY_BYTE);
            continue;
        }
        // The VFO payload has no transmit step: the slot keeps its own.
        const std::uint8_t vfoTxStep = table.at(vfoSlot, field::txStepCode);
        commitRuns(staging, slot, {.slot = slot, .runs = channelPayloadRuns()}, table);
        // The step saved before commitRuns is written back, undoing whatever the payload runs put
        // there.
        if (slot == vfoSlot) table.at(vfoSlot, field::txStepCode) = vfoTxStep;
    }
    // Names and DTMF codes are copied cell by cell for every slot, received or not, each cell
    // turned into a character byte.
    for (int slot = 0; slot < StagingGrids::nameRows; ++slot) {
        for (int c = 0; c < StagingGrids::nameColumns; ++c) {
            table.at(slot, field::name.first + c) =
                cellByte(CellKind::Character, staging.name(slot, c));
        }
    }
    for (int k = 0; k < dtmfMemoryCount; ++k) {
        for (int c = 0; c < field::dtmfCode.length; ++c) {
            table.at(firstDtmfSlot + k, field::dtmfCode.first + c) =
                cellByte(CellKind::Character, staging.cell(firstDtmfSlot + k, c));
        }
    }
    for (const CellBlock& block : systemMemoryItems()) {
        commitRuns(staging, staging::systemRow, block, table);
    }
}

void commitMenu(const StagingGrids& staging, ChannelTable& table) {
    for (const CellBlock& block : systemMenuItems()) {
        commitRuns(staging, staging::systemRow, block, table);
    }
    // System items come first, then the menu slot's own payload runs from the menu staging row.
    commitRuns(staging, staging::menuRow, {.slot = menuSlot, .runs = menuPayloadRuns()}, table);
}

}  // namespace

std::string composeReadCommand(const SequenceContext& context) {
    // The row is chosen by the current transferState and headed with the record's data.
    return commandHead(commandRow(context.record.transferState), context.record) + "\r";
}

ReplyOutcome handleReadReply(SequenceContext& c, std::string_view reply) {
    TransferState& state = c.record.transferState;
    const CommandRow& row = commandRow(state);
    // A refused reply returns before anything is staged.
    if (const auto rejected = rejectReply(c, row, row.read, reply)) return *rejected;
    // A reply without a payload gives an empty view, so the starts_with tests below see false.
    const std::string_view payload = replyPayload(row, reply).value_or(std::string_view());
    stageReply(c, row, reply);

    switch (state) {
        case ChannelCount: {
            // A payload starting with '1' marks the small radio; anything else, an empty payload
            // included, gives the full capacity. The progress maximum is set after moveOn, from
            // the new count.
            c.values.channelCount = payload.starts_with('1') ? smallChannelCount : memoryCapacity;
            ReplyOutcome outcome = moveOn(c);
            outcome.progressMaximum = progressMaximum(c.transferMode, c.values.channelCount);
            return outcome;
        }
        case MarketCode: {
            // The market code is stored even when it is unknown, before the failure returns.
            c.record.marketCode = std::string(payload);
            const auto model = modelCodeOfMarket(payload);
            if (!model) return fail(FailCause::UnknownMarketCode);
            c.values.modelCode = *model;
            return moveOn(c);
        }
        case VfoLimits: {
            // Garbled limits would let the VFO editor accept any range: treat them as a bad reply.
            const auto low = threeDigitNumber(reply, vfoLowerLimitBytes);
            const auto high = threeDigitNumber(reply, vfoUpperLimitBytes);
            if (!low || !high) return fail();
            c.values.band.pvfoLimitLowMHz = *low;
            c.values.band.pvfoLimitHighMHz = *high;
            return moveOn(c);
        }
        case MemoryChannel:
            // A short reply is an empty channel: its staging row stays empty and no name is asked.
            if (!payload.empty() && isSmallRadio(c.values.channelCount)) {
                // Only a small radio with a non-empty channel reply goes on to ask that channel's
                // name.
                return next(state, MemoryName, row.step);
            }
            return nextChannel(c, row.step);
        case MemoryName:
            return nextChannel(c, row.step);
        case Dtmf: {
            ReplyOutcome outcome = nextDtmf(c);
            // The row's flag decides whether bytes still waiting are thrown away after a DTMF
            // reply.
            outcome.discardWaiting = row.readDiscardsWaiting;
            return outcome;
        }
        case KeyLock:
            // The radio's key lock is on for any digit but 0.
            c.staging.cell(row.span.row, row.span.firstColumn)
                .assign(1, payload.starts_with('0') ? '0' : '1');
            return moveOn(c);
        default:
            return moveOn(c);
    }
}

void commitStaging(TransferMode transferMode, const StagingGrids& staging, ChannelTable& table) {
    // The memory part is committed first, then the menu part, each only when the mode carries it.
    if (carriesMemory(transferMode)) commitChannels(staging, table);
    if (carriesMenu(transferMode)) commitMenu(staging, table);
}

}  // namespace zr
