// What one transfer keeps between its commands, the kinds of transfer, and what a state's
// reply handler tells the engine.
#pragma once

#include <optional>
#include <string>

namespace zr {

class StagingGrids;
struct MainValues;

// transferMode values.
namespace transfer_mode {
constexpr int readAll = 0;
constexpr int writeAll = 1;
constexpr int readMemory = 2;
constexpr int writeMemory = 3;
constexpr int readMenu = 4;
constexpr int writeMenu = 5;
}  // namespace transfer_mode

constexpr bool isReadMode(int transferMode) {
    return transferMode % 2 == 0;
}
constexpr bool carriesMemory(int transferMode) {
    return transferMode <= transfer_mode::writeMemory;
}
constexpr bool carriesMenu(int transferMode) {
    return transferMode <= transfer_mode::writeAll || transferMode >= transfer_mode::readMenu;
}
// Maximum of the progress bar: a transfer of all data ends at channelCount + 24 of it, a memory
// transfer at channelCount + 20, a menu transfer at 3.
int progressMaximum(int transferMode, int channelCount);

// transferState values: the command sent next.
namespace transfer_state {
constexpr int wakeUp = 1;  // a lone CR
constexpr int id = 2;
constexpr int channelCount = 3;     // CQ
constexpr int marketCode = 4;       // TY
constexpr int vfoLimits = 5;        // FL
constexpr int memoryChannel = 6;    // ME
constexpr int memoryName = 7;       // MN
constexpr int call = 8;             // CA
constexpr int vfo = 9;              // VF
constexpr int vfoPower = 10;        // PC
constexpr int programVfo = 11;      // PV
constexpr int dtmf = 12;            // DM
constexpr int menu = 13;            // MU
constexpr int powerOnMessage = 14;  // MS
constexpr int keyLock = 15;         // LK
constexpr int brightness = 16;      // BR
constexpr int vmMode = 17;          // VM
}  // namespace transfer_state

struct TransferRecord {
    int transferState = transfer_state::wakeUp;
    std::string channelTag =
        "000";  // "000".."199" or " L0", " U0", " L1", " U1", " L2", " U2", " PR"
    int channelIndex = 0;
    int dtmfIndex = 0;
    bool transferDone = false;  // ended without a time-out: completion, Cancel or the user's No
    bool replyFailed = false;   // ended on a reply that did not fit
};

// Steps to the channel after the current tag: the numbered channels up to channelCount - 1,
// then L0 .. PR (next state ME), and after PR the CALL channel (next state CA).
void nextChannelTag(TransferRecord& record, int channelCount);
// Staging row (and table slot) of the current tag: channelIndex, or 200..206 for L0..PR.
int stagingRowOfTag(const TransferRecord& record);

// What a state's reply handler tells the engine.
struct ReplyOutcome {
    enum class Kind {
        Continue,  // transferState holds the next command (possibly the same one again)
        Finish,    // the transfer is complete
        Fail,      // the reply does not fit: "Communication timeout error."
        Refuse,    // the market check refuses the radio; message says why
        Ask,       // the market check asks whether to go on; message is the question
    };
    Kind kind = Kind::Continue;
    bool step = false;                   // the progress bar advances by one
    std::optional<int> progressMaximum;  // set now (a read learns the channel count from CQ)
    bool discardWaiting = false;         // drop bytes already waiting at the port
    std::string message;
};

// The outcomes the read and write handlers give.
namespace replies {
// Continue with nextState; step advances the progress bar.
inline ReplyOutcome next(int& state, int nextState, bool step) {
    state = nextState;
    ReplyOutcome outcome;
    outcome.step = step;
    return outcome;
}
// Continue with the same state: the command is sent again.
inline ReplyOutcome sendAgain() {
    return {};
}
inline ReplyOutcome fail() {
    ReplyOutcome outcome;
    outcome.kind = ReplyOutcome::Kind::Fail;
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
    int transferMode;
    TransferRecord& record;
    StagingGrids& staging;
    MainValues& values;
};

}  // namespace zr
