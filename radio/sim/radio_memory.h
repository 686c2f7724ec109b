// Everything a simulated ZR-640 radio keeps in its memory, and the text forms in which its
// channels and menu travel on the serial line. Numbers are kept as the radio shows them on
// the line: each item is a run of decimal or hexadecimal digits of a fixed width.
#pragma once

#include <QByteArray>

#include <array>
#include <optional>

namespace zr::sim {

// One channel as the line carries it. Items in line order; widths in channelItemWidths().
struct RadioChannel {
    qint64 rxHz = 0;
    int step = 0;  // step code, one hexadecimal digit
    int shift = 0;
    int reverse = 0;
    int toneOn = 0;
    int ctcssOn = 0;
    int dcsOn = 0;
    int toneIndex = 0;
    int ctcssIndex = 0;
    int dcsIndex = 0;
    qint64 offsetHz = 0;
    int narrowFm = 0;
    int beatShift = 0;
    qint64 txHz = 0;  // 0 when not split
    int txStep = 0;   // hexadecimal digit
    int lockout = 0;
    bool operator==(const RadioChannel&) const = default;
};

// How much of a channel a command carries: a memory channel all 16 items (60 characters),
// CALL the first 15 (58), the VFO the first 13 (45).
enum class ChannelForm { Memory, Call, Vfo };
int payloadLength(ChannelForm form);
QByteArray channelPayload(const RadioChannel& channel, ChannelForm form);
// Nothing when the text is not a payload of that form (length, digits, commas).
std::optional<RadioChannel> parseChannelPayload(const QByteArray& text, ChannelForm form);

// Menu settings: 18 one-digit settings, four PF keys of two hexadecimal digits, then data
// speed, auto brightness and priority scan (53 characters with their commas).
struct RadioMenu {
    std::array<int, 18> settings{};
    std::array<int, 4> pfKeys{};
    int dataSpeed = 0;
    int autoBrightness = 0;
    int priorityScan = 0;
    bool operator==(const RadioMenu&) const = default;
};
constexpr int menuPayloadLength = 53;
QByteArray menuPayload(const RadioMenu& menu);
std::optional<RadioMenu> parseMenuPayload(const QByteArray& text);

// Memory channels 0..199, then the scan edges L0, U0, L1, U1, L2, U2 and the priority
// channel PR at 200..206, the numbering the channel designators map to.
constexpr int memorySlots = 207;
constexpr int firstSpecialSlot = 200;
constexpr int maxNameLength = 6;
constexpr int dtmfMemories = 10;
constexpr int maxDtmfLength = 16;

struct RadioMemory {
    QByteArray idModel = "640A";  // four characters after "QM" in the ID reply
    QByteArray marketCode = "MKF";
    int channelCount = 200;  // 100 or 200
    int flLowMHz = 136;      // the range the program VFO limits may take (FL reply)
    int flHighMHz = 173;
    std::array<std::optional<RadioChannel>, memorySlots> channels{};
    std::array<QByteArray, memorySlots> names{};
    RadioChannel call;
    RadioChannel vfo;
    int vfoPower = 0;  // 0 high, 2 low
    int pvfoLowMHz = 136;
    int pvfoHighMHz = 173;
    std::array<QByteArray, dtmfMemories> dtmf{};
    RadioMenu menu;
    QByteArray powerOnMessage;
    int keyLock = 0;
    int brightness = 31;  // 0..31
    int displayProtect = 0;
    int vmMode = 0;  // the VM setting a write sends before the channels
    bool operator==(const RadioMemory&) const = default;
};

// Channel designator on the line ("000".."199", " L0".." PR") of a slot 0..206, and back
// (nothing for a designator that names no slot).
QByteArray channelTagOfSlot(int slot);
std::optional<int> slotOfChannelTag(const QByteArray& tag);

}  // namespace zr::sim
