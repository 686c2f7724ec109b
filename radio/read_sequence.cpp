#include "radio/read_sequence.h"

#include <cstdint>

#include "core/band_values.h"
#include "core/channel_table.h"
#include "core/number_text.h"
#include "radio/market_codes.h"
#include "radio/payload_columns.h"
#include "radio/staging_grids.h"

namespace zr {
namespace {

namespace st = transfer_state;
using Kind = ReplyOutcome::Kind;

using replies::fail;
using replies::finish;
using replies::next;
using replies::sendAgain;

// Bytes first..last of the reply (inclusive); empty when the reply is shorter.
std::string_view bytes(std::string_view reply, std::size_t first, std::size_t last) {
    if (last >= reply.size() || first > last) return {};
    return reply.substr(first, last - first + 1);
}

// The text between a fixed head and the final CR.
std::string_view bodyAfter(std::string_view reply, std::size_t head) {
    return reply.size() > head ? reply.substr(head, reply.size() - head - 1) : std::string_view();
}

std::optional<int> threeDigitNumber(std::string_view text) {
    if (text.size() != 3) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::uint8_t decimalCell(const std::string& cell) {
    if (cell.empty() || cell[0] < '0' || cell[0] > '9') return 0;
    return static_cast<std::uint8_t>(cell[0] - '0');
}

std::uint8_t hexCell(const std::string& cell) {
    if (cell.empty()) return 0;
    const char c = cell[0];
    if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
    return 0;
}

std::uint8_t characterCell(const std::string& cell) {
    return cell.empty() ? EMPTY_BYTE : static_cast<std::uint8_t>(cell[0]);
}

ReplyOutcome handleDtmf(SequenceContext& c, std::string_view reply) {
    if (reply.size() < 6 || reply.size() > 22) return fail();
    auto& r = c.record;
    c.staging.spread(firstDtmfSlot + r.dtmfIndex, 0, 15, bodyAfter(reply, 5));
    ReplyOutcome outcome;
    if (r.dtmfIndex < dtmfMemoryCount - 1) {
        ++r.dtmfIndex;
        outcome.step = true;
    } else if (carriesMenu(c.transferMode)) {
        r.transferState = st::menu;
        outcome.step = true;
    } else {
        outcome.kind = Kind::Finish;
    }
    outcome.discardWaiting = true;
    return outcome;
}

void commitChannels(const StagingGrids& staging, ChannelTable& table) {
    for (int slot = 0; slot <= vfoSlot; ++slot) {
        if (staging.cell(slot, 0).empty()) {
            if (slot < callSlot) table.fillSlot(slot, EMPTY_BYTE);
            continue;
        }
        for (const auto& pc : channelPayloadCells()) {
            if (slot == vfoSlot && pc.field == field::txStepCode) continue;
            const std::string& cell = staging.cell(slot, pc.column);
            table.at(slot, pc.field) = pc.hex ? hexCell(cell) : decimalCell(cell);
        }
    }
    for (int slot = 0; slot < StagingGrids::nameRows; ++slot) {
        for (int c = 0; c < StagingGrids::nameColumns; ++c) {
            table.at(slot, field::name.first + c) = characterCell(staging.name(slot, c));
        }
    }
    for (int k = 0; k < dtmfMemoryCount; ++k) {
        for (int c = 0; c < field::dtmfCode.length; ++c) {
            table.at(firstDtmfSlot + k, field::dtmfCode.first + c) =
                characterCell(staging.cell(firstDtmfSlot + k, c));
        }
    }
    table.at(systemSlot, field::vfoTxPower) = decimalCell(staging.cell(systemSlot, 16));
    for (int i = 0; i < 4; ++i) {
        table.at(systemSlot, field::pvfoLowerLimit.first + i) =
            decimalCell(staging.cell(systemSlot, 17 + i));
        table.at(systemSlot, field::pvfoUpperLimit.first + i) =
            decimalCell(staging.cell(systemSlot, 22 + i));
    }
}

void commitMenu(const StagingGrids& staging, ChannelTable& table) {
    table.at(systemSlot, field::keyLock) = decimalCell(staging.cell(systemSlot, 26));
    table.at(systemSlot, field::brightness.first) = decimalCell(staging.cell(systemSlot, 27));
    table.at(systemSlot, field::brightness.first + 1) = decimalCell(staging.cell(systemSlot, 28));
    for (int c = 0; c < field::powerOnMessage.length; ++c) {
        table.at(menuSlot, field::powerOnMessage.first + c) =
            characterCell(staging.cell(systemSlot, 45 + c));
    }
    constexpr int menuRow = 219;
    for (const auto& pc : menuPayloadCells()) {
        const std::string& cell = staging.cell(menuRow, pc.column);
        table.at(menuSlot, pc.field) = pc.hex ? hexCell(cell) : decimalCell(cell);
    }
}

}  // namespace

std::string composeReadCommand(const SequenceContext& context) {
    const auto& r = context.record;
    switch (r.transferState) {
        case st::wakeUp:
            return "\r";
        case st::id:
            return "ID\r";
        case st::channelCount:
            return "CQ\r";
        case st::marketCode:
            return "TY\r";
        case st::vfoLimits:
            return "FL\r";
        case st::memoryChannel:
            return "ME " + r.channelTag + "\r";
        case st::memoryName:
            return "MN " + r.channelTag + "\r";
        case st::call:
            return "CA\r";
        case st::vfo:
            return "VF\r";
        case st::vfoPower:
            return "PC\r";
        case st::programVfo:
            return "PV\r";
        case st::dtmf:
            return "DM " + integerText(r.dtmfIndex) + "\r";
        case st::menu:
            return "MU\r";
        case st::powerOnMessage:
            return "MS\r";
        case st::keyLock:
            return "LK\r";
        case st::brightness:
            return "BR\r";
        default:
            return "\r";
    }
}

ReplyOutcome handleReadReply(SequenceContext& c, std::string_view reply) {
    auto& r = c.record;
    auto& s = c.staging;
    int& state = r.transferState;
    const std::size_t n = reply.size();
    switch (state) {
        case st::wakeUp:
            return reply == "E\r" ? next(state, st::id, false) : fail();
        case st::id:
            if (n != 10) return sendAgain();
            return bytes(reply, 3, 4) == "QM" ? next(state, st::channelCount, false) : fail();
        case st::channelCount: {
            if (n != 5) return fail();
            c.values.channelCount = reply[3] == '1' ? 100 : 200;
            ReplyOutcome outcome = next(state, st::marketCode, false);
            outcome.progressMaximum = progressMaximum(c.transferMode, c.values.channelCount);
            return outcome;
        }
        case st::marketCode: {
            const auto model = n == 7 ? modelCodeOfMarket(bytes(reply, 3, 5)) : std::nullopt;
            if (!model) return fail();
            c.values.modelCode = *model;
            return next(state, st::vfoLimits, false);
        }
        case st::vfoLimits: {
            // Garbled limits would let the VFO editor accept any range: treat them as a bad reply.
            const auto low = n == 13 ? threeDigitNumber(bytes(reply, 4, 6)) : std::nullopt;
            const auto high = n == 13 ? threeDigitNumber(bytes(reply, 9, 11)) : std::nullopt;
            if (!low || !high) return fail();
            c.values.band.pvfoLimitLowMHz = *low;
            c.values.band.pvfoLimitHighMHz = *high;
            return next(state, carriesMemory(c.transferMode) ? st::memoryChannel : st::menu, false);
        }
        case st::memoryChannel: {
            if (n == 2) {
                nextChannelTag(r, c.values.channelCount);
                return next(state, state, true);
            }
            if (n != 68) return sendAgain();
            s.spread(stagingRowOfTag(r), 0, channelPayloadColumns - 1, bytes(reply, 7, 66));
            if (c.values.channelCount == 100) return next(state, st::memoryName, true);
            nextChannelTag(r, c.values.channelCount);
            return next(state, state, true);
        }
        case st::memoryName: {
            if (n < 8 || n > 14) {
                const bool lastOrSpecial =
                    stagingRowOfTag(r) >= firstSpecialSlot ||
                    r.channelIndex >= (c.values.channelCount == 100 ? 100 : 200) - 1;
                return lastOrSpecial ? fail() : sendAgain();
            }
            s.spreadName(stagingRowOfTag(r), bodyAfter(reply, 7));
            nextChannelTag(r, c.values.channelCount);
            return next(state, state, false);
        }
        case st::call:
            if (n != 62) return fail();
            s.spread(callSlot, 0, callPayloadColumns - 1, bytes(reply, 3, 60));
            return next(state, st::vfo, true);
        case st::vfo:
            if (n != 49) return sendAgain();
            s.spread(vfoSlot, 0, vfoPayloadColumns - 1, bytes(reply, 3, 47));
            return next(state, st::vfoPower, true);
        case st::vfoPower:
            if (n != 5) return fail();
            s.spread(systemSlot, 16, 16, bytes(reply, 3, 3));
            return next(state, st::programVfo, true);
        case st::programVfo:
            if (n != 13) return fail();
            s.spread(systemSlot, 17, 20, bytes(reply, 3, 6));
            s.spread(systemSlot, 22, 25, bytes(reply, 8, 11));
            return next(state, st::dtmf, true);
        case st::dtmf:
            return handleDtmf(c, reply);
        case st::menu:
            if (n != 57) return fail();
            s.spread(219, 0, menuPayloadColumns - 1, bytes(reply, 3, 55));
            return next(state, st::powerOnMessage, true);
        case st::powerOnMessage:
            if (n < 4 || n > 10) return fail();
            s.spread(systemSlot, 45, 50, bodyAfter(reply, 3));
            return next(state, st::keyLock, true);
        case st::keyLock:
            if (n != 5) return fail();
            s.cell(systemSlot, 26) = reply[3] == '0' ? "0" : "1";
            return next(state, st::brightness, true);
        case st::brightness:
            if (n != 6) return fail();
            s.spread(systemSlot, 27, 28, bytes(reply, 3, 4));
            return finish();
        default:
            return fail();
    }
}

void commitStaging(int transferMode, const StagingGrids& staging, ChannelTable& table) {
    if (carriesMemory(transferMode)) commitChannels(staging, table);
    if (carriesMenu(transferMode)) commitMenu(staging, table);
}

}  // namespace zr
