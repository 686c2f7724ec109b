// Where the channels of an import land among the memory channels: at their own numbers
// (Replace), in the empty channels (Fill), or inserted with the channels below moving down
// (Insert). Only memory channels 0..channelCount-1 take part; a row for a scan edge or PR goes to
// its own slot in every mode, as those have fixed roles in the radio.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/channel_table.h"
#include "core/imported_channel.h"

namespace zr {

enum class MergeMode { Replace, Fill, Insert };

// "replace", "fill", "insert" as the command line spells them; nothing for any other text.
std::optional<MergeMode> mergeModeOfText(const std::string& text);

struct MergeRow {
    int row = 0;
    int location = 0;  // memory channel 0..199, or 200..206 for L0..PR
};

struct MergePlacement {
    int row = 0;
    int location = 0;
    int slot = 0;
    bool operator==(const MergePlacement&) const = default;
};

enum class LeftOutReason {
    NoEmptyChannel,  // Fill: every empty channel from the start is taken
    NoChannelLeft,   // Insert: the rows before it reach the last channel
    NotAChannel,     // Replace: its Location is beyond the channels in use
};

struct MergeLeftOut {
    int row = 0;
    int location = 0;
    LeftOutReason reason = LeftOutReason::NoEmptyChannel;
    bool operator==(const MergeLeftOut&) const = default;
};

// Why nothing is imported at all.
struct MergeRefusal {
    enum class Kind {
        StartNotAChannel,  // the start channel is not one of the channels in use
        PushesOffUsed,     // an insert would push used channels off the end
    };
    Kind kind = Kind::PushesOffUsed;
    int at = 0;
    int channelCount = 0;
    int rows = 0;            // memory rows the insert would take
    int firstPushedOff = 0;  // the first used channel that would go
    int pushedOff = 0;       // used channels that would go
    bool operator==(const MergeRefusal&) const = default;
};

struct MergePlan {
    std::vector<MergePlacement> placements;  // in the rows' order
    std::vector<MergeLeftOut> leftOut;
    // Insert: the channels from insertAt move down by insertShift, the last ones falling off
    // (all of them empty).
    int insertAt = 0;
    int insertShift = 0;
    int channelCount = 0;
    std::optional<MergeRefusal> refusal;
};

// Where each row goes in table, which holds channelCount (100 or 200) memory channels. A channel
// counts as used when it has a receive frequency, as the grids show it. at is the start channel
// of Fill (the first channel when not given) and of Insert (likewise).
MergePlan planMerge(const ChannelTable& table, int channelCount, const std::vector<MergeRow>& rows,
                    MergeMode mode, std::optional<int> at);

// Plans the import and, unless refused, moves the channels an insert moves and stores each placed
// channel. The plan says what was done.
MergePlan mergeChannels(ChannelTable& table, int modelCode, int channelCount,
                        const std::vector<ImportedChannel>& channels, MergeMode mode,
                        std::optional<int> at);

// The report of a plan, one line for each row that did not land at its Location or was left
// out, then the refusal: "row 4 (Location 3) -> channel 17", "row 9 (Location 40): no empty
// channel left". The texts are ZR_TR_NOOP("ChannelMerge", ...) with %1.. for the numbers; the
// window passes a translation of them, the command line takes them as they are.
using MergeTextOf = std::function<std::string(const char* text)>;
std::vector<std::string> mergeReportLines(const MergePlan& plan, const MergeTextOf& textOf = {});
// A text in the caller's words with its %1.. filled in from args.
std::string mergeText(const char* text, const MergeTextOf& textOf,
                      const std::vector<std::string>& args);
// The refusal alone.
std::string mergeRefusalText(const MergeRefusal& refusal, const MergeTextOf& textOf = {});

}  // namespace zr
