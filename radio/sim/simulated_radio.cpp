/*
 * Answers the line's commands against a RadioMemory. reply() splits a command into two letters and
 * arguments and dispatches through the commands table to a handler, which reads or changes the
 * memory and builds the reply text. answer() wraps that with the Misbehaviour faults and appends
 * the CR. answer() also keeps the command and garble counts, so faults that trigger on counts see
 * only commands that pass through it.
 */
#include "radio/sim/simulated_radio.h"

#include "radio/sim/radio_seed.h"

#include <array>

namespace zr {
namespace {

using sim::ChannelForm;
using sim::RadioMemory;

// The reply to any malformed or unknown command.
const QByteArray errorReply = "E";
const QByteArray okReply = "OK";

// Keeps the last width digits, zero-padded: 7 at width 4 gives "0007", 2024 at width 2 gives "24".
QByteArray digits(qint64 value, int width) {
    return QByteArray::number(value).rightJustified(width, '0').right(width);
}

// A run of decimal digits of exactly this width, or nothing.
std::optional<int> number(const QByteArray& text, int width) {
    // No sign or spaces: "07" at width 2 gives 7, while "7" at width 2 gives nothing.
    if (text.size() != width) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Upper-case A to D only; an empty code passes.
bool isDtmfCode(const QByteArray& code) {
    if (code.size() > sim::maxDtmfLength) return false;
    for (char c : code) {
        const bool ok =
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'D') || c == ' ' || c == '#' || c == '*';
        if (!ok) return false;
    }
    return true;
}

// A numbered channel the radio has at its present channel count, or a special slot.
std::optional<int> usableSlot(const RadioMemory& m, const QByteArray& tag) {
    const std::optional<int> slot = sim::slotOfChannelTag(tag);
    if (!slot) return std::nullopt;
    // With 100 channels "150" is refused, while " L0" still passes.
    if (*slot < sim::firstSpecialSlot && *slot >= m.channelCount) return std::nullopt;
    return slot;
}

// Each handler gets the text after "XX " (hasArgs) or nothing ("XX" alone) and returns the
// reply without its CR.
using Handler = QByteArray (*)(RadioMemory&, const QByteArray& args, bool hasArgs);

QByteArray onId(RadioMemory& m, const QByteArray&, bool hasArgs) {
    // The model is padded with spaces or cut to four characters.
    return hasArgs ? errorReply : "ID QM" + m.idModel.leftJustified(4, ' ', true);
}

QByteArray onChannelCount(RadioMemory& m, const QByteArray& args, bool hasArgs) {
    // "1" stands for 100 channels and "0" for 200. Channels above 99 stay stored when the count
    // drops, but usableSlot no longer reaches them.
    if (!hasArgs) return m.channelCount == 100 ? "CQ 1" : "CQ 0";
    if (args != "0" && args != "1") return errorReply;
    m.channelCount = args == "1" ? 100 : 200;
    return "CQ " + args;
}

QByteArray onType(RadioMemory& m, const QByteArray&, bool hasArgs) {
    return hasArgs ? errorReply : "TY " + m.marketCode;
}

QByteArray onLimits(RadioMemory& m, const QByteArray&, bool hasArgs) {
    if (hasArgs) return errorReply;
    return "FL " + digits(m.flLowMHz, 4) + "," + digits(m.flHighMHz, 4);
}

// Three forms: "tag" reads, "tag," erases the channel and its name, and "tag,payload" writes the
// channel and leaves the name as it is. An empty slot reads as "N".
QByteArray onMemory(RadioMemory& m, const QByteArray& args, bool hasArgs) {
    if (!hasArgs) return errorReply;
    const QByteArray tag = args.left(3);
    const std::optional<int> slot = usableSlot(m, tag);
    if (!slot) return errorReply;
    if (args.size() == 3) {
        const auto& channel = m.channels[*slot];
        if (!channel) return "N";
        return "ME " + tag + "," + sim::channelPayload(*channel, ChannelForm::Memory);
    }
    if (args[3] != ',') return errorReply;
    const QByteArray payload = args.mid(4);
    if (payload.isEmpty()) {
        m.channels[*slot].reset();
        m.names[*slot].clear();
        return "ME " + tag;
    }
    const auto channel = sim::parseChannelPayload(payload, ChannelForm::Memory);
    if (!channel) return errorReply;
    m.channels[*slot] = channel;
    return okReply;
}

QByteArray onName(RadioMemory& m, const QByteArray& args, bool hasArgs) {
    if (!hasArgs) return errorReply;
    const QByteArray tag = args.left(3);
    const std::optional<int> slot = usableSlot(m, tag);
    if (!slot) return errorReply;
    // Names of up to six bytes are stored as sent, and the reply echoes the arguments.
    if (args.size() == 3) return "MN " + tag + "," + m.names[*slot];
    if (args[3] != ',' || args.size() - 4 > sim::maxNameLength) return errorReply;
    m.names[*slot] = args.mid(4);
    return "MN " + args;
}

// CALL and VFO: "XX" reads; "XX " + payload writes; "XX " alone leaves the channel as it is,
// since the radio cannot be without one.
template <ChannelForm form>
QByteArray onFixedChannel(RadioMemory& m, const QByteArray& args, bool hasArgs) {
    // Only the Call and Vfo forms are instantiated, and any other form selects the VFO.
    sim::RadioChannel& channel = form == ChannelForm::Call ? m.call : m.vfo;
    const QByteArray letters = form == ChannelForm::Call ? "CA" : "VF";
    if (!hasArgs) return letters + " " + sim::channelPayload(channel, form);
    // "CA " with nothing after the space: hasArgs is true but args is empty.
    if (args.isEmpty()) return okReply;
    const auto written = sim::parseChannelPayload(args, form);
    if (!written) return errorReply;
    channel = *written;
    return okReply;
}

// Any single digit is stored, not only 0 and 2.
QByteArray onPower(RadioMemory& m, const QByteArray& args, bool hasArgs) {
    if (!hasArgs) return "PC " + digits(m.vfoPower, 1);
    const auto value = number(args, 1);
    if (!value) return errorReply;
    m.vfoPower = *value;
    return "PC " + args;
}

QByteArray onProgramVfo(RadioMemory& m, const QByteArray& args, bool hasArgs) {
    if (!hasArgs) return "PV " + digits(m.pvfoLowMHz, 4) + "," + digits(m.pvfoHighMHz, 4);
    const auto low = number(args.left(4), 4);
    const auto high = number(args.mid(5), 4);
    // args.mid(5) alone could match a longer text, so the exact size of 9 and the comma are
    // checked as well.
    if (args.size() != 9 || args[4] != ',' || !low || !high) return errorReply;
    m.pvfoLowMHz = *low;
    m.pvfoHighMHz = *high;
    return "PV " + args;
}

QByteArray onDtmf(RadioMemory& m, const QByteArray& args, bool hasArgs) {
    // The index is one digit, 0 to 9, which covers all ten memories; without arguments number()
    // fails as well.
    const auto index = number(args.left(1), 1);
    if (!hasArgs || !index) return errorReply;
    QByteArray& code = m.dtmf[*index];
    if (args.size() == 1) return "DM " + args + "," + code;
    if (args[1] != ',' || !isDtmfCode(args.mid(2))) return errorReply;
    code = args.mid(2);
    return "DM " + args;
}

QByteArray onMenu(RadioMemory& m, const QByteArray& args, bool hasArgs) {
    if (!hasArgs) return "MU " + sim::menuPayload(m.menu);
    // A write replaces the whole menu; a payload that does not parse changes nothing.
    const auto menu = sim::parseMenuPayload(args);
    if (!menu) return errorReply;
    m.menu = *menu;
    return "MU " + args;
}

QByteArray onMessage(RadioMemory& m, const QByteArray& args, bool hasArgs) {
    if (!hasArgs) return "MS " + m.powerOnMessage;
    // Up to six bytes, checked on length only.
    if (args.size() > sim::maxNameLength) return errorReply;
    m.powerOnMessage = args;
    return "MS " + args;
}

// One-digit settings read with "XX" and written with "XX d".
template <int RadioMemory::*member, int highest>
QByteArray onDigit(RadioMemory& m, const QByteArray& args, bool hasArgs, const char* letters) {
    // For example, "LK" reads keyLock, "LK 9" writes it, and "CP 2" is refused, since its highest
    // is 1.
    if (!hasArgs) return QByteArray(letters) + " " + digits(m.*member, 1);
    const auto value = number(args, 1);
    if (!value || *value > highest) return errorReply;
    m.*member = *value;
    return QByteArray(letters) + " " + args;
}

QByteArray onKeyLock(RadioMemory& m, const QByteArray& a, bool h) {
    return onDigit<&RadioMemory::keyLock, 9>(m, a, h, "LK");
}
QByteArray onProtect(RadioMemory& m, const QByteArray& a, bool h) {
    return onDigit<&RadioMemory::displayProtect, 1>(m, a, h, "CP");
}
QByteArray onVfoMemory(RadioMemory& m, const QByteArray& a, bool h) {
    return onDigit<&RadioMemory::vmMode, 9>(m, a, h, "VM");
}

QByteArray onBrightness(RadioMemory& m, const QByteArray& args, bool hasArgs) {
    // Two digits from 00 to 31; "5" is refused.
    if (!hasArgs) return "BR " + digits(m.brightness, 2);
    const auto value = number(args, 2);
    if (!value || *value > 31) return errorReply;
    m.brightness = *value;
    return "BR " + args;
}

struct CommandRow {
    const char* letters;
    Handler handler;
};

// Searched in order by the first two letters.
const std::array<CommandRow, 17> commands = {{
    {"ID", onId},
    {"CQ", onChannelCount},
    {"TY", onType},
    {"FL", onLimits},
    {"VM", onVfoMemory},
    {"ME", onMemory},
    {"MN", onName},
    {"CA", onFixedChannel<ChannelForm::Call>},
    {"VF", onFixedChannel<ChannelForm::Vfo>},
    {"PC", onPower},
    {"PV", onProgramVfo},
    {"DM", onDtmf},
    {"MU", onMenu},
    {"MS", onMessage},
    {"LK", onKeyLock},
    {"BR", onBrightness},
    {"CP", onProtect},
}};

}  // namespace

// "MKF" with 200 channels is a known market and count, so the optional holds a value.
SimulatedRadio::SimulatedRadio() : memory_(*sim::factoryMemory("MKF", 200)) {}

// The length is given because the bytes include a zero, which would end a plain C string.
QByteArray SimulatedRadio::garbage() {
    // Bytes no reply holds, ending like a reply so that the receiver judges the whole piece.
    return QByteArray("\x00\xff\x80#?~\x7f\x1b@!", 10) + '\r';
}

bool SimulatedRadio::ignoresWrite(const QByteArray& command) const {
    const QByteArray& tag = misbehaviour_.ignoreWritesToTag;
    // With tag "005", "ME 005,..." and "MN 005,..." match, but the read "ME 005" does not, since a
    // comma must follow the tag.
    if (tag.isEmpty() || command.size() <= 3 + tag.size()) return false;
    const bool channelWrite = command.startsWith("ME ") || command.startsWith("MN ");
    return channelWrite && command.mid(3, tag.size()) == tag && command[3 + tag.size()] == ',';
}

QByteArray SimulatedRadio::reply(const QByteArray& command) {
    // "ID" has no arguments; "ME 005" passes "005"; "MEX" gives E because the third character is
    // not a space. A one-letter command finds no row.
    const bool hasArgs = command.size() > 2;
    if (hasArgs && command[2] != ' ') return errorReply;
    const QByteArray letters = command.left(2);
    for (const CommandRow& row : commands) {
        if (letters == row.letters) {
            return row.handler(memory_, command.mid(3), hasArgs);
        }
    }
    return errorReply;
}

bool SimulatedRadio::arrivesGarbled(const QByteArray& command) {
    const Misbehaviour& fault = misbehaviour_;
    // Only commands starting with garbledFor are counted, and an empty prefix matches all; with
    // garbledEvery 3, every third match is garbled.
    if (fault.garbledEvery <= 0 || !command.startsWith(fault.garbledFor)) return false;
    return ++garbleCandidates_ % fault.garbledEvery == 0;
}

std::optional<QByteArray> SimulatedRadio::answer(const QByteArray& command) {
    // Counted even when the radio stays silent.
    ++commandCount_;
    Misbehaviour& fault = misbehaviour_;
    if (fault.silent) return std::nullopt;
    // With silentAfterCommands 2, the third and later commands get no reply.
    if (fault.silentAfterCommands >= 0 && commandCount_ > fault.silentAfterCommands) {
        return std::nullopt;
    }
    // A garbled command never reaches reply(), so the memory stays unchanged.
    if (arrivesGarbled(command)) return errorReply + '\r';
    // The radio acts on the command even when its reply is spoiled on the way back.
    QByteArray text;
    if (ignoresWrite(command)) {
        // The whole memory is restored after the handler, so the reply can say OK while the write
        // is undone.
        const sim::RadioMemory kept = memory_;
        text = reply(command);
        memory_ = kept;
    } else {
        text = reply(command);
    }
    if (fault.garbageTimes != 0 &&
        (fault.garbageFor.isEmpty() || command.startsWith(fault.garbageFor))) {
        // A negative count spoils every matching reply; a positive one counts down to 0.
        if (fault.garbageTimes > 0) --fault.garbageTimes;
        return garbage();
    }
    if (command == "ID" && fault.wrongIdTimes != 0 && fault.wrongIdLength > 0) {
        if (fault.wrongIdTimes > 0) --fault.wrongIdTimes;
        // Pads with '0' or cuts so that with its CR the reply is wrongIdLength bytes: "ID QM640A"
        // with length 8 becomes "ID QM640".
        text = text.leftJustified(fault.wrongIdLength - 1, '0', true);
    }
    if (command == "TY" && !fault.reportedMarketCode.isEmpty()) {
        // Only the reply changes; the stored market code stays as it is.
        text = "TY " + fault.reportedMarketCode;
    }
    return text + '\r';
}

}  // namespace zr
