#include "radio/write_sequence.h"

#include <cstdint>

#include "core/band_values.h"
#include "core/channel_table.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "radio/market_codes.h"
#include "radio/payload_columns.h"
#include "radio/staging_grids.h"

namespace zr {
namespace {

namespace st = transfer_state;
using Kind = ReplyOutcome::Kind;

constexpr int menuRow = 219;

std::string decimalText(std::uint8_t b) {
    return integerText(b);
}

std::string hexText(std::uint8_t b) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    if (b >= 16) text += digits[b >> 4];
    text += digits[b & 15];
    return text;
}

std::string characterText(std::uint8_t b) {
    return b == EMPTY_BYTE ? std::string() : std::string(1, static_cast<char>(b));
}

bool frequencySet(const ChannelTable& table, int slot) {
    for (int f = 0; f < field::rxFrequency.length; ++f) {
        if (table.at(slot, field::rxFrequency.first + f) == EMPTY_BYTE) return false;
    }
    return true;
}

// Fills the columns of a payload row: data cells from the slot's fields, commas elsewhere.
void stagePayload(const ChannelTable& table, int slot, const std::vector<PayloadCell>& cells,
                  int columns, StagingGrids& staging, int row) {
    for (int c = 0; c < columns; ++c) staging.cell(row, c) = ",";
    for (const auto& pc : cells) {
        const std::uint8_t b = table.at(slot, pc.field);
        staging.cell(row, pc.column) = pc.hex ? hexText(b) : decimalText(b);
    }
}

std::string firstCharacter(const std::string& cell) {
    return cell.substr(0, 1);
}

using replies::fail;
using replies::next;

ReplyOutcome checkMarket(SequenceContext& c, std::string_view reply) {
    if (reply.size() != 7) return fail();
    ReplyOutcome outcome;
    switch (checkMarketForWrite(reply.substr(3, 3), c.values.modelCode)) {
        case MarketCheck::Accept:
            return next(c.record.transferState, st::channelCount, false);
        case MarketCheck::Warn:
            c.record.transferState = st::channelCount;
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
    return fail();
}

}  // namespace

void stageTableForWrite(const ChannelTable& table, StagingGrids& staging) {
    for (int slot = 0; slot <= vfoSlot; ++slot) {
        if (frequencySet(table, slot)) {
            stagePayload(table, slot, channelPayloadCells(), channelPayloadColumns, staging, slot);
        }
    }
    // CALL carries no lock-out; the VFO no transmit frequency, transmit step or lock-out.
    staging.spread(callSlot, callPayloadColumns, channelPayloadColumns - 1, {});
    staging.spread(vfoSlot, vfoPayloadColumns, channelPayloadColumns - 1, {});

    for (int slot = 0; slot < StagingGrids::nameRows; ++slot) {
        for (int c = 0; c < StagingGrids::nameColumns; ++c) {
            staging.name(slot, c) = characterText(table.at(slot, field::name.first + c));
        }
    }
    for (int k = 0; k < dtmfMemoryCount; ++k) {
        for (int c = 0; c < field::dtmfCode.length; ++c) {
            staging.cell(firstDtmfSlot + k, c) =
                characterText(table.at(firstDtmfSlot + k, field::dtmfCode.first + c));
        }
    }

    staging.cell(systemSlot, 16) = decimalText(table.at(systemSlot, field::vfoTxPower));
    for (int i = 0; i < 4; ++i) {
        staging.cell(systemSlot, 17 + i) =
            decimalText(table.at(systemSlot, field::pvfoLowerLimit.first + i));
        staging.cell(systemSlot, 22 + i) =
            decimalText(table.at(systemSlot, field::pvfoUpperLimit.first + i));
    }
    staging.cell(systemSlot, 21) = ",";
    staging.cell(systemSlot, 26) = decimalText(table.at(systemSlot, field::keyLock));
    staging.cell(systemSlot, 27) = decimalText(table.at(systemSlot, field::brightness.first));
    staging.cell(systemSlot, 28) = decimalText(table.at(systemSlot, field::brightness.first + 1));
    for (int c = 0; c < field::powerOnMessage.length; ++c) {
        staging.cell(systemSlot, 45 + c) =
            characterText(table.at(menuSlot, field::powerOnMessage.first + c));
    }

    stagePayload(table, menuSlot, menuPayloadCells(), menuPayloadColumns, staging, menuRow);
}

std::string composeWriteCommand(const SequenceContext& context) {
    const auto& r = context.record;
    const auto& s = context.staging;
    switch (r.transferState) {
        case st::wakeUp:
            return "\r";
        case st::id:
            return "ID\r";
        case st::marketCode:
            return "TY\r";
        case st::channelCount:
            return context.values.channelCount == 100 ? "CQ 1\r" : "CQ 0\r";
        case st::vmMode:
            return "VM 0\r";
        case st::memoryChannel:
            return "ME " + r.channelTag + "," +
                   s.joined(stagingRowOfTag(r), 0, channelPayloadColumns - 1) + "\r";
        case st::memoryName:
            return "MN " + r.channelTag + "," + s.joinedName(stagingRowOfTag(r)) + "\r";
        case st::call:
            return "CA " + s.joined(callSlot, 0, channelPayloadColumns - 1) + "\r";
        case st::vfo:
            return "VF " + s.joined(vfoSlot, 0, channelPayloadColumns - 1) + "\r";
        case st::programVfo:
            return "PV " + s.joined(systemSlot, 17, 25) + "\r";
        case st::vfoPower:
            return "PC " + firstCharacter(s.cell(systemSlot, 16)) + "\r";
        case st::dtmf:
            return "DM " + integerText(r.dtmfIndex) + "," +
                   s.joined(firstDtmfSlot + r.dtmfIndex, 0, 15) + "\r";
        case st::menu:
            return "MU " + s.joined(menuRow, 0, menuPayloadColumns - 1) + "\r";
        case st::powerOnMessage:
            return "MS " + s.joined(systemSlot, 45, 50) + "\r";
        case st::keyLock:
            return "LK " + firstCharacter(s.cell(systemSlot, 26)) + "\r";
        case st::brightness:
            return "BR " + firstCharacter(s.cell(systemSlot, 27)) +
                   firstCharacter(s.cell(systemSlot, 28)) + "\r";
        default:
            return "\r";
    }
}

ReplyOutcome handleWriteReply(SequenceContext& c, std::string_view reply) {
    auto& r = c.record;
    int& state = r.transferState;
    const std::size_t n = reply.size();
    switch (state) {
        case st::wakeUp:
            return reply == "E\r" ? next(state, st::id, false) : fail();
        case st::id:
            if (n != 10) return {};
            return reply.substr(3, 2) == "QM" ? next(state, st::marketCode, false) : fail();
        case st::marketCode:
            return checkMarket(c, reply);
        case st::channelCount:
            if (n != 5) return fail();
            return next(state, carriesMemory(c.transferMode) ? st::vmMode : st::menu, false);
        case st::vmMode:
            return n == 5 ? next(state, st::memoryChannel, false) : fail();
        case st::memoryChannel:
            if (n == 3 && c.values.channelCount == 100) return next(state, st::memoryName, true);
            if (n != 2 && n != 3 && n != 7) return {};
            nextChannelTag(r, c.values.channelCount);
            return next(state, state, true);
        case st::memoryName:
            if (n < 8 || n > 14) return fail();
            nextChannelTag(r, c.values.channelCount);
            return next(state, state, false);
        case st::call:
            return n == 3 ? next(state, st::vfo, true) : fail();
        case st::vfo:
            return n == 3 ? next(state, st::programVfo, true) : ReplyOutcome{};
        case st::programVfo:
            return n == 13 ? next(state, st::vfoPower, true) : fail();
        case st::vfoPower:
            return n == 5 ? next(state, st::dtmf, true) : fail();
        case st::dtmf: {
            if (n < 6 || n > 22) return fail();
            ReplyOutcome outcome;
            if (r.dtmfIndex < dtmfMemoryCount - 1) {
                ++r.dtmfIndex;
                outcome.step = true;
            } else if (carriesMenu(c.transferMode)) {
                state = st::menu;
                outcome.step = true;
            } else {
                outcome.kind = Kind::Finish;
            }
            return outcome;
        }
        case st::menu:
            return n == 57 ? next(state, st::powerOnMessage, true) : fail();
        case st::powerOnMessage:
            return n >= 4 && n <= 10 ? next(state, st::keyLock, true) : fail();
        case st::keyLock:
            return n == 5 ? next(state, st::brightness, true) : fail();
        case st::brightness:
            if (n != 6) return fail();
            {
                ReplyOutcome outcome;
                outcome.kind = Kind::Finish;
                return outcome;
            }
        default:
            return fail();
    }
}

}  // namespace zr
