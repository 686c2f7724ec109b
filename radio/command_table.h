// The clone transfer's commands as data: one row per transfer state with its letters, the
// replies a read and a write accept and what any other reply does, where the reply's payload
// starts, the staging cells it fills (read) or is composed from (write), and the progress step.
// The read and write sequences walk these rows; only the rules no row can say stay as code there.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/transfer_mode.h"
#include "radio/staging_layout.h"
#include "radio/transfer_record.h"

namespace zr {

// The reply lengths a command accepts (final CR included): any of exact, or shortest..longest.
struct ReplyLengths {
    std::array<int, 3> exact{};  // 0 = unused
    int shortest = 0;
    int longest = -1;
    constexpr bool accepts(std::size_t length) const {
        const int n = static_cast<int>(length);
        for (int e : exact) {
            if (e != 0 && e == n) return true;
        }
        return n >= shortest && n <= longest;
    }
};

// What a reply of another length does.
enum class Misfit {
    Fail,                        // ends the transfer: "Communication timeout error."
    SendAgain,                   // the same command again, as often as the transfer allows
    SendAgainUnlessLastChannel,  // again for a numbered channel but the last, else fail
};

struct ReplyRule {
    ReplyLengths lengths{};
    Misfit misfit = Misfit::Fail;
};

// Which staging row a command's cells are in.
enum class StagingRow {
    None,            // the command carries no staged cells
    Fixed,           // the row of the span
    ChannelTag,      // the slot of the channel tag (ME), designated by the tag
    ChannelTagName,  // the name row of the channel tag (MN), designated by the tag
    DtmfIndex,       // the DTMF memory's row (DM), designated by its digit
};

// Which part of a transfer sends the command.
enum class CommandPart { Every, Memory, Menu };

// What follows the letters in a write.
enum class WriteArgument {
    None,              // the letters alone
    Cells,             // the staged cells joined
    FirstCharacters,   // the first character of each staged cell
    Fixed,             // writeText
    ChannelCountFlag,  // "1" for a 100-channel radio, else "0"
};

struct CommandRow {
    TransferState state = TransferState::WakeUp;
    std::string_view letters{};  // empty for the lone CR
    CommandPart part = CommandPart::Every;
    StagingRow stagingRow = StagingRow::None;
    StagingSpan span{};           // the columns (and the row, when Fixed)
    int replyHead = 0;            // a reply's payload is bytes replyHead .. length - 2
    std::string_view expected{};  // ... and these bytes must stand at the start of the payload
    ReplyRule read{};
    ReplyRule write{};
    WriteArgument writeArgument = WriteArgument::None;
    std::string_view writeText{};
    bool step = false;                   // the progress bar advances when the reply leads on
    bool pauseAfterReadCommand = false;  // the radio needs a moment after the command
    bool readDiscardsWaiting = false;    // bytes already waiting after the reply are dropped
};

const CommandRow& commandRow(TransferState state);

// The state after this one in a transfer of this mode; nothing when the transfer is complete.
std::optional<TransferState> stateAfter(TransferState state, TransferMode mode);

// The bytes between a reply's head and its final CR; nothing when the reply is no longer than
// its head.
std::optional<std::string_view> replyPayload(const CommandRow& row, std::string_view reply);

// The staging row of the current command, or -1 when it has none.
int stagingRowOf(const CommandRow& row, const TransferRecord& record);

// The command names a channel (ME, MN) or a DTMF memory (DM) after its letters.
bool isDesignated(const CommandRow& row);
// The letters and, where the command designates a channel or a DTMF memory, a space and the
// designator: "ID", "ME 005", "DM 3".
std::string commandHead(const CommandRow& row, const TransferRecord& record);

// Reply bytes the FL reply carries its limits in (whole MHz, three digits each).
struct ByteRange {
    std::size_t first;
    std::size_t last;
};
constexpr ByteRange vfoLowerLimitBytes{4, 6};
constexpr ByteRange vfoUpperLimitBytes{9, 11};

// The length of the acknowledgement with which a 100-channel radio asks for the channel's name.
constexpr std::size_t nameWantedLength = 3;

// What the radio answers to a command it did not understand, the lone wake-up CR included.
constexpr std::string_view radioErrorReply = "E\r";
bool isRadioErrorReply(std::string_view reply);

// The outcomes shared by both directions.
// Continues with the next state of the mode (step when the row takes one), or finishes.
ReplyOutcome moveOn(SequenceContext& context);
// After ME or MN: the next channel, or the state after the channel walk.
ReplyOutcome nextChannel(SequenceContext& context, bool step);
// After a DM reply: the next DTMF memory, or what follows the tenth.
ReplyOutcome nextDtmf(SequenceContext& context);
// What a reply that does not fit the rule does (a length it does not accept, or the expected bytes
// missing); nothing when it fits.
std::optional<ReplyOutcome> rejectReply(const SequenceContext& context, const CommandRow& row,
                                        const ReplyRule& rule, std::string_view reply);

}  // namespace zr
