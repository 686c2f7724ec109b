/*
 * Holds the transfer's commands as a constexpr table of CommandRow, one per TransferState in the
 * enum's order, plus the read and write orders a transfer walks. commandRow indexes the table by
 * the state's number, which a static_assert checks at compile time. stateAfter finds the current
 * state in the mode's order and returns the next one whose part the mode carries. The remaining
 * functions read a row together with the TransferRecord: they cut out a reply's payload, pick the
 * staging row and designator, step through channels and DTMF memories, and judge a reply against a
 * row's rule to accept it, send again or fail.
 */
#include "radio/command_table.h"

#include <algorithm>

#include "core/channel_table.h"
#include "core/main_values.h"
#include "core/number_text.h"

namespace zr {
namespace {

using enum TransferState;

// These spans start at column 0 and give only columns; their rows come from the record through
// stagingRowOf, not from the span. MN takes as many columns as a name has characters.
constexpr StagingSpan channelSpan{.firstColumn = 0, .lastColumn = staging::channelColumns - 1};
constexpr StagingSpan nameSpan{.firstColumn = 0, .lastColumn = field::name.length - 1};
constexpr StagingSpan dtmfSpan{.firstColumn = 0, .lastColumn = staging::dtmfColumns - 1};

// A fixed-length reply is its head, one byte per staged cell and the CR.
constexpr int replyLength(int head, const StagingSpan& span) {
    // For example, a head of 3 and a span of 4 cells give 3 + 4 + 1 = 8 bytes.
    return head + span.width() + 1;
}
// A reply that carries from none up to all of the span's cells.
constexpr ReplyLengths upToSpan(int head, const StagingSpan& span) {
    // The shortest reply is the head and the CR with no cells, so upTo(7, nameSpan) accepts 8
    // bytes up to the full name length.
    return {.shortest = head + 1, .longest = replyLength(head, span)};
}

// Reply rules: the lengths a reply may have, and what another length does.
constexpr ReplyRule exactly(int length, Misfit misfit = Misfit::Fail) {
    // Only the first exact slot is set; shortest 0 and longest -1 leave the range empty, so that
    // one length is the only one accepted.
    return {.lengths = {.exact = {length}}, .misfit = misfit};
}
constexpr ReplyRule upTo(int head, const StagingSpan& span, Misfit misfit = Misfit::Fail) {
    return {.lengths = upToSpan(head, span), .misfit = misfit};
}
// The caller supplies the whole length set, e.g. ME's read accepts 2 bytes or the full channel
// reply, and any other length sends the command again.
constexpr ReplyRule again(ReplyLengths lengths) {
    return {.lengths = lengths, .misfit = Misfit::SendAgain};
}

using enum Misfit;
constexpr auto MemoryPart = CommandPart::Memory;
constexpr auto MenuPart = CommandPart::Menu;
constexpr auto Fixed = StagingRow::Fixed;
constexpr auto Cells = WriteArgument::Cells;
constexpr auto FirstCharacters = WriteArgument::FirstCharacters;

// clang-format off
constexpr std::array<CommandRow, 17> rows = {{
    {.state = WakeUp,
     .expected = "E",
     .read = exactly(2), .write = exactly(2)},
    {.state = Id, .letters = "ID",
     .replyHead = 3, .expected = "QM",
     .read = exactly(10, SendAgain), .write = exactly(10, SendAgain)},
    {.state = ChannelCount, .letters = "CQ",
     .replyHead = 3,
     .read = exactly(5), .write = exactly(5),
     .writeArgument = WriteArgument::ChannelCountFlag},
    {.state = MarketCode, .letters = "TY",
     .replyHead = 3,
     .read = exactly(7), .write = exactly(7)},
    {.state = VfoLimits, .letters = "FL",
     .read = exactly(13)},
    {.state = MemoryChannel, .letters = "ME", .part = MemoryPart,
     .stagingRow = StagingRow::ChannelTag, .span = channelSpan, .replyHead = 7,
     .read = again({.exact = {2, replyLength(7, channelSpan)}}), .write = again({.exact = {2, 3, 7}}),
     .writeArgument = Cells,
     .step = true},
    {.state = MemoryName, .letters = "MN", .part = MemoryPart,
     .stagingRow = StagingRow::ChannelTagName, .span = nameSpan, .replyHead = 7,
     .read = upTo(7, nameSpan, SendAgainUnlessLastChannel), .write = upTo(7, nameSpan),
     .writeArgument = Cells,
     .pauseAfterReadCommand = true},
    {.state = Call, .letters = "CA", .part = MemoryPart,
     .stagingRow = Fixed, .span = staging::call, .replyHead = 3,
     .read = exactly(replyLength(3, staging::call)), .write = exactly(3),
     .writeArgument = Cells,
     .step = true},
    {.state = Vfo, .letters = "VF", .part = MemoryPart,
     .stagingRow = Fixed, .span = staging::vfo, .replyHead = 3,
     .read = exactly(replyLength(3, staging::vfo), SendAgain), .write = exactly(3, SendAgain),
     .writeArgument = Cells,
     .step = true},
    {.state = VfoPower, .letters = "PC", .part = MemoryPart,
     .stagingRow = Fixed, .span = staging::vfoPower, .replyHead = 3,
     .read = exactly(replyLength(3, staging::vfoPower)), .write = exactly(5),
     .writeArgument = FirstCharacters,
     .step = true},
    {.state = ProgramVfo, .letters = "PV", .part = MemoryPart,
     .stagingRow = Fixed, .span = staging::programVfo, .replyHead = 3,
     .read = exactly(replyLength(3, staging::programVfo)), .write = exactly(13),
     .writeArgument = Cells,
     .step = true},
    {.state = Dtmf, .letters = "DM", .part = MemoryPart,
     .stagingRow = StagingRow::DtmfIndex, .span = dtmfSpan, .replyHead = 5,
     .read = upTo(5, dtmfSpan), .write = upTo(5, dtmfSpan),
     .writeArgument = Cells,
     .step = true, .readDiscardsWaiting = true},
    {.state = Menu, .letters = "MU", .part = MenuPart,
     .stagingRow = Fixed, .span = staging::menu, .replyHead = 3,
     .read = exactly(replyLength(3, staging::menu)), .write = exactly(replyLength(3, staging::menu)),
     .writeArgument = Cells,
     .step = true},
    {.state = PowerOnMessage, .letters = "MS", .part = MenuPart,
     .stagingRow = Fixed, .span = staging::powerOnMessage, .replyHead = 3,
     .read = upTo(3, staging::powerOnMessage), .write = upTo(3, staging::powerOnMessage),
     .writeArgument = Cells,
     .step = true},
    {.state = KeyLock, .letters = "LK", .part = MenuPart,
     .stagingRow = Fixed, .span = staging::keyLock, .replyHead = 3,
     .read = exactly(replyLength(3, staging::keyLock)), .write = exactly(5),
     .writeArgument = FirstCharacters,
     .step = true},
    {.state = Brightness, .letters = "BR", .part = MenuPart,
     .stagingRow = Fixed, .span = staging::brightness, .replyHead = 3,
     .read = exactly(replyLength(3, staging::brightness)), .write = exactly(6),
     .writeArgument = FirstCharacters},
    {.state = VmMode, .letters = "VM", .part = MemoryPart,
     .write = exactly(5),
     .writeArgument = WriteArgument::Fixed, .writeText = "0"},
}};
// clang-format on

// The order of the commands; a transfer skips the ones of the part it does not carry. MN is
// reached only from ME, within the channel walk.
constexpr std::array readOrder = {
    WakeUp,   Id,         ChannelCount, MarketCode, VfoLimits,      MemoryChannel, Call,      Vfo,
    VfoPower, ProgramVfo, Dtmf,         Menu,       PowerOnMessage, KeyLock,       Brightness};
// Unlike the read, a write sends MarketCode before ChannelCount, sets VmMode before the channel
// walk, sends ProgramVfo before VfoPower and never sends VfoLimits.
constexpr std::array writeOrder = {
    WakeUp,     Id,       MarketCode, ChannelCount, VmMode,         MemoryChannel, Call,      Vfo,
    ProgramVfo, VfoPower, Dtmf,       Menu,         PowerOnMessage, KeyLock,       Brightness};

// Row i must carry state number i + 1, so WakeUp is number 1 and no row holds 0; a row inserted
// out of place stops the build.
constexpr bool rowsInStateOrder() {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (static_cast<int>(rows[i].state) != static_cast<int>(i) + 1) return false;
    }
    return true;
}
static_assert(rowsInStateOrder(), "commandRow() looks rows up by their state's number");

// Every is carried by each mode; it and any value outside the three reach the final true.
bool carries(TransferMode mode, CommandPart part) {
    switch (part) {
        case CommandPart::Memory:
            return carriesMemory(mode);
        case CommandPart::Menu:
            return carriesMenu(mode);
        case CommandPart::Every:
            break;
    }
    return true;
}

}  // namespace

const CommandRow& commandRow(TransferState state) {
    // The state must have a row, numbers 1 to 17; number n is at index n - 1.
    return rows[static_cast<std::size_t>(state) - 1];
}

std::optional<TransferState> stateAfter(TransferState state, TransferMode mode) {
    // Rows whose part the mode does not carry are skipped: in a read without memory, VfoLimits is
    // followed by Menu. A state missing from the order, such as MemoryName, and the last state of
    // the order both give nothing.
    const auto walk = [&](const auto& order) -> std::optional<TransferState> {
        auto at = std::find(order.begin(), order.end(), state);
        if (at == order.end()) return std::nullopt;
        for (++at; at != order.end(); ++at) {
            if (carries(mode, commandRow(*at).part)) return *at;
        }
        return std::nullopt;
    };
    return isRead(mode) ? walk(readOrder) : walk(writeOrder);
}

std::optional<std::string_view> replyPayload(const CommandRow& row, std::string_view reply) {
    const auto head = static_cast<std::size_t>(row.replyHead);
    // A reply of head + 1 bytes gives an empty payload; e.g. a 10-byte Id reply with head 3 gives
    // bytes 3 to 8.
    if (reply.size() <= head) return std::nullopt;
    return reply.substr(head, reply.size() - head - 1);
}

// Fixed rows come from the span, channel rows from the tag, DTMF rows from firstDtmfSlot plus the
// memory's index, e.g. index 3 gives firstDtmfSlot + 3.
int stagingRowOf(const CommandRow& row, const TransferRecord& record) {
    switch (row.stagingRow) {
        case StagingRow::None:
            return -1;
        case StagingRow::Fixed:
            return row.span.row;
        case StagingRow::ChannelTag:
        case StagingRow::ChannelTagName:
            return stagingRowOfTag(record);
        case StagingRow::DtmfIndex:
            return firstDtmfSlot + record.dtmfIndex;
    }
    return -1;
}

bool isDesignated(const CommandRow& row) {
    return row.stagingRow == StagingRow::ChannelTag ||
           row.stagingRow == StagingRow::ChannelTagName || row.stagingRow == StagingRow::DtmfIndex;
}

std::string commandHead(const CommandRow& row, const TransferRecord& record) {
    std::string head(row.letters);
    if (!isDesignated(row)) return head;
    // The tag is appended as it stands in the record, so its zero padding, as in "ME 005", comes
    // from there.
    head += ' ';
    head +=
        row.stagingRow == StagingRow::DtmfIndex ? integerText(record.dtmfIndex) : record.channelTag;
    return head;
}

ReplyOutcome moveOn(SequenceContext& c) {
    TransferState& state = c.record.transferState;
    // The step flag comes from the row being left; with no next state, the transfer finishes
    // whatever that flag is.
    const bool step = commandRow(state).step;
    const std::optional<TransferState> next = stateAfter(state, c.transferMode);
    if (!next) return replies::finish();
    return replies::next(state, *next, step);
}

ReplyOutcome nextChannel(SequenceContext& c, bool step) {
    // The tag advance, bounded by the channel count, is done by nextChannelTag; the returned
    // outcome is a default one with only step set.
    nextChannelTag(c.record, c.values.channelCount);
    ReplyOutcome outcome;
    outcome.step = step;
    return outcome;
}

ReplyOutcome nextDtmf(SequenceContext& c) {
    TransferRecord& r = c.record;
    // Indices run from 0 to dtmfMemoryCount - 1; after the last one, moveOn picks the state after
    // Dtmf in the mode's order.
    if (r.dtmfIndex < dtmfMemoryCount - 1) {
        ++r.dtmfIndex;
        ReplyOutcome outcome;
        // The step comes from the current row, so each DTMF memory advances the bar when that row
        // steps.
        outcome.step = commandRow(r.transferState).step;
        return outcome;
    }
    return moveOn(c);
}

namespace {

// The expected bytes open the reply's payload.
bool hasExpectedText(const CommandRow& row, std::string_view reply) {
    const auto payload = replyPayload(row, reply);
    // A row without expected text accepts any payload; otherwise a reply no longer than its head
    // fails, and Id's payload must start with "QM" right after its three-byte head.
    return row.expected.empty() || (payload && payload->starts_with(row.expected));
}

}  // namespace

bool isRadioErrorReply(std::string_view reply) {
    return reply == radioErrorReply;
}

std::optional<ReplyOutcome> rejectReply(const SequenceContext& c, const CommandRow& row,
                                        const ReplyRule& rule, std::string_view reply) {
    // The radio says "E" to a command it did not understand (one garbled on the line). Only the
    // wake-up asks for it; to any other command it is never an empty channel or an accepted
    // write, whatever length the command's replies may have.
    const bool refusedByRadio = row.state != TransferState::WakeUp && isRadioErrorReply(reply);
    // A reply of an accepted length whose payload lacks the expected text fails at once, whatever
    // the rule's misfit.
    if (!refusedByRadio && rule.lengths.accepts(reply.size())) {
        if (hasExpectedText(row, reply)) return std::nullopt;
        return replies::fail();
    }
    switch (rule.misfit) {
        case Misfit::SendAgain:
            return replies::sendAgain();
        case Misfit::SendAgainUnlessLastChannel:
            // On the last numbered channel or a special tag, a misfit fails instead of sending the
            // command again.
            if (!isLastOrSpecialTag(c.record, c.values.channelCount)) return replies::sendAgain();
            break;
        case Misfit::Fail:
            break;
    }
    return replies::fail();
}

}  // namespace zr
