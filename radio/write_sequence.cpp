/*
 * Fills text grids from the channel table before a write, builds each state's write command from
 * those grids, and decides how the transfer goes on after each reply. stageTableForWrite has to
 * run first, because composeWriteCommand only reads cells already staged in the context's grids.
 * handleWriteReply first lets rejectReply screen the reply. It then chooses the next step from the
 * current TransferState: a market check, stepping through channels or names, stepping through DTMF
 * memories, or moving on.
 */
#include "radio/write_sequence.h"

#include "core/channel.h"
#include "core/channel_table.h"
#include "core/main_values.h"
#include "core/messages.h"
#include "radio/command_table.h"
#include "radio/market_codes.h"
#include "radio/staging_grids.h"
#include "radio/staging_layout.h"

namespace zr {
namespace {

using enum TransferState;
using Kind = ReplyOutcome::Kind;
using replies::fail;
using replies::next;

// Used both as the filler for unused payload cells and as the separator after a designated
// command's letters.
constexpr std::string_view comma = ",";

// Fills a payload row: data cells from the slot's fields, commas in every other column.
void stagePayload(const ChannelTable& table, const CellBlock& block, int columns,
                  StagingGrids& staging, int row) {
    // Every column gets a comma first and stageRuns then overwrites the data columns, so any
    // column no run covers is left as a comma.
    for (int c = 0; c < columns; ++c) staging.cell(row, c) = comma;
    stageRuns(table, block, staging, row);
}

// The payload is stored as the market code whatever the check decides. An Unknown result falls out
// of the switch into the UnknownMarketCode failure.
ReplyOutcome checkMarket(SequenceContext& c, std::string_view payload) {
    ReplyOutcome outcome;
    c.record.marketCode = std::string(payload);
    switch (checkMarketForWrite(payload, c.values.modelCode)) {
        case MarketCheck::Accept:
            return moveOn(c);
        case MarketCheck::Warn:
            // The state is set to the one that follows MarketCode in this transfer mode before the
            // question is returned.
            c.record.transferState = *stateAfter(MarketCode, c.transferMode);
            outcome.kind = Kind::Ask;
            outcome.message = messageLines({119, 120, 121, 122, 123});
            return outcome;
        case MarketCheck::Refuse:
            outcome.kind = Kind::Refuse;
            outcome.message = messageLines({117, 118});
            return outcome;
        case MarketCheck::Unknown:
            break;
    }
    return fail(FailCause::UnknownMarketCode);
}

// What follows the letters: the staged cells, the first character of each, a fixed text, or the
// channel count flag.
std::string writeArgument(const CommandRow& row, const SequenceContext& c) {
    // Only the FirstCharacters and Cells cases use this grid row.
    const int stagingRow = stagingRowOf(row, c.record);
    switch (row.writeArgument) {
        case WriteArgument::None:
            return {};
        case WriteArgument::Fixed:
            return std::string(row.writeText);
        case WriteArgument::ChannelCountFlag:
            return isSmallRadio(c.values.channelCount) ? "1" : "0";
        case WriteArgument::FirstCharacters: {
            std::string characters;
            // The span includes both ends. For cells "12", "A" and "" it gives "1A", because an
            // empty cell adds nothing and the result can be shorter than the span.
            for (int col = row.span.firstColumn; col <= row.span.lastColumn; ++col) {
                characters += c.staging.cell(stagingRow, col).substr(0, 1);
            }
            return characters;
        }
        case WriteArgument::Cells:
            break;
    }
    if (row.stagingRow == StagingRow::ChannelTagName) return c.staging.joinedName(stagingRow);
    return c.staging.joined(stagingRow, row.span.firstColumn, row.span.lastColumn);
}

}  // namespace

void stageTableForWrite(const ChannelTable& table, StagingGrids& staging) {
    // Slots 0 through vfoSlot, both included; a slot without a channel keeps whatever its grid row
    // held.
    for (int slot = 0; slot <= vfoSlot; ++slot) {
        if (slotHoldsChannel(table, slot)) {
            stagePayload(table, {.slot = slot, .runs = channelPayloadRuns()},
                         staging::channelColumns, staging, slot);
        }
    }
    // CALL carries no lock-out; the VFO no transmit frequency, transmit step or lock-out.
    staging.spread(callSlot, staging::call.lastColumn + 1, staging::channelColumns - 1, {});
    // These run after stagePayload, so they blank the commas it wrote past the CALL and VFO
    // columns.
    staging.spread(vfoSlot, staging::vfo.lastColumn + 1, staging::channelColumns - 1, {});

    for (int slot = 0; slot < StagingGrids::nameRows; ++slot) {
        for (int c = 0; c < StagingGrids::nameColumns; ++c) {
            staging.name(slot, c) =
                cellText(CellKind::Character, table.at(slot, field::name.first + c));
        }
    }
    for (int k = 0; k < dtmfMemoryCount; ++k) {
        for (int c = 0; c < field::dtmfCode.length; ++c) {
            staging.cell(firstDtmfSlot + k, c) = cellText(
                CellKind::Character, table.at(firstDtmfSlot + k, field::dtmfCode.first + c));
        }
    }

    for (const CellBlock& block : systemMemoryItems()) {
        stageRuns(table, block, staging, staging::systemRow);
    }
    // Written after the memory items and before the menu items.
    staging.cell(staging::pvfoComma.row, staging::pvfoComma.firstColumn) = comma;
    for (const CellBlock& block : systemMenuItems()) {
        stageRuns(table, block, staging, staging::systemRow);
    }
    stagePayload(table, {.slot = menuSlot, .runs = menuPayloadRuns()}, staging::menu.width(),
                 staging, staging::menuRow);
}

// For example, a head "AB" with the fixed text "5" on a row that is not designated gives "AB 5\r".
std::string composeWriteCommand(const SequenceContext& context) {
    const CommandRow& row = commandRow(context.record.transferState);
    std::string command = commandHead(row, context.record);
    if (row.writeArgument != WriteArgument::None) {
        // After a channel tag or a DTMF digit the values follow a comma, elsewhere a space.
        command += isDesignated(row) ? comma : std::string_view(" ");
        command += writeArgument(row, context);
    }
    return command + "\r";
}

ReplyOutcome handleWriteReply(SequenceContext& c, std::string_view reply) {
    TransferState& state = c.record.transferState;
    const CommandRow& row = commandRow(state);
    // A reply that rejectReply turns down goes no further than this line.
    if (const auto rejected = rejectReply(c, row, row.write, reply)) return *rejected;
    switch (state) {
        case MarketCode:
            // A missing payload is checked as an empty text.
            return checkMarket(c, replyPayload(row, reply).value_or(std::string_view()));
        case MemoryChannel:
            // An acknowledgement of three bytes asks for the name of a 100-channel radio.
            if (reply.size() == nameWantedLength && isSmallRadio(c.values.channelCount)) {
                return next(state, MemoryName, row.step);
            }
            return nextChannel(c, row.step);
        case MemoryName:
            return nextChannel(c, row.step);
        case Dtmf:
            return nextDtmf(c);
        // Every other state simply moves on.
        default:
            return moveOn(c);
    }
}

}  // namespace zr
