// What one transfer keeps between its commands, and what a state's reply handler tells the
// engine.
#pragma once

#include <optional>
#include <string>

#include "core/transfer_mode.h"

namespace zr {

class StagingGrids;
struct MainValues;

// Maximum of the progress bar: a transfer of all data ends at channelCount + 24 of it, a memory
// transfer at channelCount + 20, a menu transfer at 3.
int progressMaximum(TransferMode transferMode, int channelCount);

// transferState: the command sent next. The numbers are the ones a trace of the line shows.
enum class TransferState {
    WakeUp = 1,  // a lone CR
    Id = 2,
    ChannelCount = 3,     // CQ
    MarketCode = 4,       // TY
    VfoLimits = 5,        // FL
    MemoryChannel = 6,    // ME
    MemoryName = 7,       // MN
    Call = 8,             // CA
    Vfo = 9,              // VF
    VfoPower = 10,        // PC
    ProgramVfo = 11,      // PV
    Dtmf = 12,            // DM
    Menu = 13,            // MU
    PowerOnMessage = 14,  // MS
    KeyLock = 15,         // LK
    Brightness = 16,      // BR
    VmMode = 17,          // VM
};

struct TransferRecord {
    TransferState transferState = TransferState::WakeUp;
    std::string channelTag =
        "000";  // "000".."199" or " L0", " U0", " L1", " U1", " L2", " U2", " PR"
    int channelIndex = 0;
    int dtmfIndex = 0;
    bool transferDone = false;  // ended without a time-out: completion, Cancel or the user's No
    bool replyFailed = false;   // ended on a reply that did not fit
    std::string marketCode;     // what the radio's TY reply named; empty until it came
};

// The radio has 100 or 200 memory channels; anything but 100 counts as 200, as the CQ command
// says.
constexpr int smallChannelCount = 100;
constexpr bool isSmallRadio(int channelCount) {
    return channelCount == smallChannelCount;
}

// Steps to the channel after the current tag: the numbered channels up to channelCount - 1,
// then L0 .. PR (next state ME), and after PR the CALL channel (next state CA).
void nextChannelTag(TransferRecord& record, int channelCount);
// Staging row (and table slot) of the current tag: channelIndex, or 200..206 for L0..PR.
int stagingRowOfTag(const TransferRecord& record);
// The tag stands for the last numbered channel or for a scan edge or the priority channel.
bool isLastOrSpecialTag(const TransferRecord& record, int channelCount);

// Why a reply ended a transfer.
enum class FailCause {
    NotUnderstood,      // the radio answered, but not as the command asks
    UnknownMarketCode,  // TY named a market code the program does not know
};

// What a state's reply handler tells the engine.
struct ReplyOutcome {
    enum class Kind {
        Continue,  // transferState holds the next command (possibly the same one again)
        Finish,    // the transfer is complete
        Fail,      // the reply does not fit; failCause says how
        Refuse,    // the market check refuses the radio; message says why
        Ask,       // the market check asks whether to go on; message is the question
    };
    Kind kind = Kind::Continue;
    bool step = false;                   // the progress bar advances by one
    std::optional<int> progressMaximum;  // set now (a read learns the channel count from CQ)
    bool discardWaiting = false;         // drop bytes already waiting at the port
    bool resend = false;                 // the reply did not fit: the same command goes again
    FailCause failCause = FailCause::NotUnderstood;
    std::string message;
};

// The outcomes the read and write handlers give.
namespace replies {
// Continue with nextState; step advances the progress bar.
inline ReplyOutcome next(TransferState& state, TransferState nextState, bool step) {
    state = nextState;
    ReplyOutcome outcome;
    outcome.step = step;
    return outcome;
}
// Continue with the same state: the command is sent again.
inline ReplyOutcome sendAgain() {
    ReplyOutcome outcome;
    outcome.resend = true;
    return outcome;
}
inline ReplyOutcome fail(FailCause cause = FailCause::NotUnderstood) {
    ReplyOutcome outcome;
    outcome.kind = ReplyOutcome::Kind::Fail;
    outcome.failCause = cause;
    return outcome;
}
inline ReplyOutcome finish() {
    ReplyOutcome outcome;
    outcome.kind = ReplyOutcome::Kind::Finish;
    return outcome;
}
}  // namespace replies

// What a reply handler may read and change.
struct SequenceContext {
    TransferMode transferMode;
    TransferRecord& record;
    StagingGrids& staging;
    MainValues& values;
};

}  // namespace zr
