// A ZR-640 radio as its serial line sees it: it holds a whole radio memory, answers every read
// and write command of the programming protocol with a reply of the length the program
// expects, and keeps what is written. It can also misbehave on request.
//
// Commands are ASCII, two letters then, for most writes, a space and the values; the CR that
// ends a command is not part of what answer() takes, but every reply ends with its CR. The
// radio answers "E" CR to anything it does not understand, the lone wake-up CR included.
#pragma once

#include "radio/sim/radio_memory.h"

#include <QByteArray>

#include <optional>

namespace zr {

// Faults to play. The first group changes what is answered; the second group is played by the
// transport (PtyRadio), which reads it from the radio it serves.
struct Misbehaviour {
    static constexpr int always = -1;  // a count of spoilt replies that never runs out

    bool silent = false;            // answer nothing at all
    int silentAfterCommands = -1;   // answer this many commands, then nothing (-1: no limit)
    int wrongIdLength = 0;          // answer ID with this many bytes (e.g. 9 or 11) ...
    int wrongIdTimes = 0;           // ... this many times before the right reply, or always
    QByteArray garbageFor;          // command letters whose replies become garbage (empty: any)
    int garbageTimes = 0;           // how many replies become garbage, or always
    QByteArray reportedMarketCode;  // TY reports this instead of the memory's code when set
    // Acknowledge ME and MN writes to this channel tag ("012", " L0") but keep the old contents:
    // a radio that loses what it was sent without a word.
    QByteArray ignoreWritesToTag;
    // A noisy line: every garbledEvery-th command starting with these letters (empty: any)
    // arrives garbled, so the radio does nothing and answers "E". 1 garbles every one of them.
    QByteArray garbledFor;
    int garbledEvery = 0;

    int pieceSize = 0;               // cut each reply into pieces of this many bytes ...
    int piecePauseMs = 0;            // ... with this pause between them
    int extraDelayMs = 0;            // slow radio: wait this long more before each reply
    int dropLineAfterCommands = -1;  // close the line when this many commands have arrived
};

class SimulatedRadio {
public:
    // A 200-channel radio of market MKF, as it leaves the factory.
    SimulatedRadio();
    explicit SimulatedRadio(sim::RadioMemory memory) : memory_(std::move(memory)) {}

    sim::RadioMemory& memory() { return memory_; }
    const sim::RadioMemory& memory() const { return memory_; }
    Misbehaviour& misbehaviour() { return misbehaviour_; }
    const Misbehaviour& misbehaviour() const { return misbehaviour_; }

    // The reply to one command (its bytes before the CR), ending with CR; nothing when the
    // radio stays silent.
    std::optional<QByteArray> answer(const QByteArray& command);
    // Commands seen by answer(), answered or not.
    int commandCount() const { return commandCount_; }

    // What the radio sends instead of a reply when asked to send garbage.
    static QByteArray garbage();

private:
    QByteArray reply(const QByteArray& command);
    bool ignoresWrite(const QByteArray& command) const;

    bool arrivesGarbled(const QByteArray& command);

    sim::RadioMemory memory_;
    Misbehaviour misbehaviour_;
    int commandCount_ = 0;
    int garbleCandidates_ = 0;  // commands seen that garbledFor matches
};

}  // namespace zr
