// The cases on which the channel editors, Change Selected Channels and a CSV import or paste
// must agree, one row per case and path. Each row puts a channel in memory channel 05 (slot 5),
// has the path make the user's change to it, and says what slot 5 holds afterwards and the
// words the path gives the user. tst_channel_rules runs the Change Selected Channels, import
// and paste rows; the editor rows run in tst_channel_rules_editor, which needs a window.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/channel.h"

namespace zr::test {

enum class RulePath { Editor, Change, Import, Paste };

struct RuleCase {
    const char* name;
    RulePath path;
    int modelCode;
    Channel stored;  // slot 5 before
    // What the user changes, comma-separated: "narrow" (FM Narrow on), "step CODE", "plus MHz"
    // (Plus Shift with that offset), "tone INDEX" (Tone with that tone; past the list a CSV row
    // names 254.2 Hz), "rx MHz", "tx MHz" (the transmit frequency of a split channel).
    const char* change;
    Channel expected;  // slot 5 after
    // What the path tells: "message 103" for the editors' rounding message, otherwise the
    // reason word for word ("" when it takes the change without a word).
    const char* said;
};

namespace cases {

constexpr int model136To174 = 7;   // step list A
constexpr int model400To430 = 12;  // step list B: no 2.5 kHz step
constexpr int model440To470 = 13;  // step list B, 15 kHz step
constexpr int model245To246 = 15;  // step list A
constexpr int code5kHz = 0;
constexpr int code10kHz = 2;
constexpr int code12500Hz = 3;
constexpr int code15kHz = 4;
constexpr int code25kHz = 6;
constexpr int code2500Hz = 10;

inline Channel simplex(std::uint64_t rxHz, int stepCode, std::uint64_t offsetHz = 600'000) {
    Channel c;
    c.rxHz = rxHz;
    c.stepCode = stepCode;
    c.offsetHz = offsetHz;
    c.toneIndex = 8;  // 88.5Hz, as the radio's defaults have it
    c.ctcssIndex = 8;
    return c;
}

inline Channel split(std::uint64_t rxHz, std::uint64_t txHz, int stepCode) {
    Channel c = simplex(rxHz, stepCode, 0);
    c.txHz = txHz;
    c.txStepCode = stepCode;
    return c;
}

template <typename Change>
Channel with(Channel c, Change change) {
    change(c);
    return c;
}

inline void narrow(Channel& c) {
    c.narrowFm = true;
}

}  // namespace cases

// The change's actions: "plus 5, narrow" gives {"plus", "5"} and {"narrow", ""}.
struct UserAction {
    std::string verb;
    std::string value;
};
inline std::vector<UserAction> actionsOf(std::string_view change) {
    std::vector<UserAction> actions;
    while (!change.empty()) {
        const std::size_t end = std::min(change.find(", "), change.size());
        const std::string_view action = change.substr(0, end);
        const std::size_t space = std::min(action.find(' '), action.size());
        actions.push_back({std::string(action.substr(0, space)),
                           std::string(action.substr(std::min(space + 1, action.size())))});
        change.remove_prefix(std::min(end + 2, change.size()));
    }
    return actions;
}

// A channel in one line, for a comparison that shows what differs.
inline std::string channelText(const std::optional<Channel>& c) {
    if (!c) return "no channel";
    const auto n = [](auto value) { return std::to_string(value); };
    return "rx " + n(c->rxHz) + " step " + n(c->stepCode) + " shift " + n(int(c->shift)) +
           " reverse " + n(int(c->reverse)) + " tone " + n(int(c->toneMode)) + " " +
           n(c->toneIndex) + "/" + n(c->ctcssIndex) + "/" + n(c->dcsIndex) + " offset " +
           n(c->offsetHz) + " narrow " + n(int(c->narrowFm)) + " beat " + n(int(c->beatShift)) +
           " tx " + n(c->txHz) + " txStep " + (c->txStepCode ? n(*c->txStepCode) : "none") +
           " lockout " + (c->lockout ? n(int(*c->lockout)) : "none") + " name \"" + c->name + "\"";
}

inline const char* pathName(RulePath path) {
    switch (path) {
        case RulePath::Editor:
            return "editor";
        case RulePath::Change:
            return "change selected";
        case RulePath::Import:
            return "import";
        case RulePath::Paste:
            return "paste";
    }
    return "";
}

inline std::vector<RuleCase> channelRuleCases() {
    using namespace cases;
    using enum RulePath;
    const Channel offGrid = simplex(137'212'500, code25kHz);
    const Channel nearBandTop = simplex(245'500'000, code12500Hz);
    const Channel shiftedOut = with(nearBandTop, [](Channel& c) {
        c.shift = Shift::Plus;
        c.offsetHz = 5'000'000;
    });
    const Channel splitNearBandTop = split(245'500'000, 245'600'000, code12500Hz);
    const Channel toneBeyondList = with(offGrid, [](Channel& c) {
        c.rxHz = 145'500'000;
        c.toneMode = ToneMode::Tone;
        c.toneIndex = 42;
    });
    const Channel splitChannel = split(145'500'000, 146'500'000, code12500Hz);
    const Channel nowShifted = with(splitChannel, [](Channel& c) {
        c.txHz = 0;
        c.txStepCode = 0;
        c.shift = Shift::Plus;
        c.offsetHz = 600'000;
    });
    const Channel edgeOn5kHz = simplex(469'990'000, code5kHz, 0);
    const Channel edgeOn15kHz = simplex(469'990'000, code15kHz, 0);
    const Channel at420 = simplex(420'000'000, code25kHz, 5'000'000);

    const char* moved10kHz = "with the 10KHz step 137.2125 MHz would become 137.210 MHz";
    const char* outsideBand = "it would transmit on 250.500 MHz, outside the band 245-246 MHz";
    const char* moved15kHz = "with the 15KHz step 469.990 MHz would become 469.980 MHz";

    // clang-format off
    return {
        // A frequency off its step stays as stored while the user changes something else.
        {"off-grid frequency kept", Editor, model136To174, offGrid, "narrow", with(offGrid, narrow), ""},
        {"off-grid frequency kept", Change, model136To174, offGrid, "narrow", with(offGrid, narrow), ""},
        {"off-grid frequency kept", Import, model136To174, offGrid, "narrow", with(offGrid, narrow), ""},
        {"off-grid frequency kept", Paste, model136To174, offGrid, "narrow", with(offGrid, narrow), ""},

        // A step the user chooses applies the rule: the editor rounds and says so, Change
        // Selected Channels never moves a frequency behind the user's back, and a channel list
        // carries the frequency and its step as the user wrote them.
        {"off-grid frequency, step changed", Editor, model136To174, offGrid, "step 2",
         with(offGrid, [](Channel& c) { c.rxHz = 137'210'000; c.stepCode = code10kHz; }), "message 103"},
        {"off-grid frequency, step changed", Change, model136To174, offGrid, "step 2", offGrid, moved10kHz},
        {"off-grid frequency, step changed", Import, model136To174, offGrid, "step 2",
         with(offGrid, [](Channel& c) { c.stepCode = code10kHz; }), ""},
        {"off-grid frequency, step changed", Paste, model136To174, offGrid, "step 2",
         with(offGrid, [](Channel& c) { c.stepCode = code10kHz; }), ""},

        // A shift the user sets that would transmit outside the band is refused and the channel
        // stays; a channel list carries such a channel as it was stored.
        {"shift transmits outside the band", Editor, model245To246, nearBandTop, "plus 5", nearBandTop,
         "It would transmit on 250.500 MHz, outside the band 245-246 MHz; choose another shift or offset."},
        {"shift transmits outside the band", Change, model245To246, nearBandTop, "plus 5", nearBandTop, outsideBand},
        {"shift transmits outside the band", Import, model245To246, nearBandTop, "plus 5", shiftedOut, ""},
        {"shift transmits outside the band", Paste, model245To246, nearBandTop, "plus 5", shiftedOut, ""},

        // A split channel's transmit frequency outside the band: the editor's frequency rule
        // brings a typed one into the band, a channel list row is refused.
        {"split transmits outside the band", Editor, model245To246, splitNearBandTop, "tx 250",
         with(splitNearBandTop, [](Channel& c) { c.txHz = 245'987'500; }), "message 103"},
        {"split transmits outside the band", Import, model245To246, splitNearBandTop, "tx 250",
         splitNearBandTop, "transmit frequency 250 MHz is outside the band"},
        {"split transmits outside the band", Paste, model245To246, splitNearBandTop, "tx 250",
         splitNearBandTop, "transmit frequency 250 MHz is outside the band"},

        // A tone the model's list does not have is never set, and one stored stays as it is.
        {"tone the model does not have", Editor, model136To174, toneBeyondList, "narrow",
         with(toneBeyondList, narrow), ""},
        {"tone the model does not have", Change, model136To174, toneBeyondList, "tone 42, narrow",
         with(toneBeyondList, narrow), "no such tone or code"},
        {"tone the model does not have", Import, model136To174, toneBeyondList, "tone 42", toneBeyondList,
         "tone 254.2 Hz is not available"},
        {"tone the model does not have", Paste, model136To174, toneBeyondList, "tone 42", toneBeyondList,
         "tone 254.2 Hz is not available"},

        // A split channel given a shift stops being split: no transmit frequency, step code 0.
        {"split channel given a shift", Editor, model136To174, splitChannel, "plus 0.6", nowShifted, ""},
        {"split channel given a shift", Change, model136To174, splitChannel, "plus 0.6", nowShifted, ""},
        {"split channel given a shift", Import, model136To174, splitChannel, "plus 0.6", nowShifted, ""},
        {"split channel given a shift", Paste, model136To174, splitChannel, "plus 0.6", nowShifted, ""},

        // The 15 kHz grid does not divide a megahertz: the band's top edge lands on 469.980.
        {"15 kHz step at the band's top", Editor, model440To470, edgeOn5kHz, "step 4",
         with(edgeOn5kHz, [](Channel& c) { c.rxHz = 469'980'000; c.stepCode = code15kHz; }), "message 103"},
        {"15 kHz step at the band's top", Change, model440To470, edgeOn5kHz, "step 4", edgeOn5kHz, moved15kHz},
        {"15 kHz step at the band's top", Import, model440To470, edgeOn5kHz, "step 4", edgeOn15kHz, ""},
        {"15 kHz step at the band's top", Paste, model440To470, edgeOn5kHz, "step 4", edgeOn15kHz, ""},
        {"15 kHz step, top edge typed", Editor, model440To470, edgeOn15kHz, "rx 470",
         with(edgeOn15kHz, [](Channel& c) { c.rxHz = 469'980'000; }), "message 103"},
        {"15 kHz step, top edge typed", Import, model440To470, edgeOn15kHz, "rx 470", edgeOn15kHz,
         "frequency 470 MHz is outside the band 440-470 MHz"},
        {"15 kHz step, top edge typed", Paste, model440To470, edgeOn15kHz, "rx 470", edgeOn15kHz,
         "frequency 470 MHz is outside the band 440-470 MHz"},

        // A step the model's list lacks: the editor does not offer it, the others refuse it.
        {"step the model lacks", Editor, model400To430, at420, "step 10", at420, ""},
        {"step the model lacks", Change, model400To430, at420, "step 10", at420, "this model has no 2.5KHz step"},
        {"step the model lacks", Import, model400To430, at420, "step 10", at420,
         "step 2.5 kHz is not available on this model"},
        {"step the model lacks", Paste, model400To430, at420, "step 10", at420,
         "step 2.5 kHz is not available on this model"},
    };
    // clang-format on
}

// The rows a test program runs: the editor's (editorRows), or those of every other path.
inline std::vector<std::size_t> ruleCaseRows(bool editorRows) {
    const std::vector<RuleCase> rows = channelRuleCases();
    std::vector<std::size_t> picked;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if ((rows[i].path == RulePath::Editor) == editorRows) picked.push_back(i);
    return picked;
}

}  // namespace zr::test
