/*
 * Plans where the rows of an import land among the memory channels and then carries the plan out
 * on the table. mergeChannels reduces each imported channel to a row and Location, and planMerge
 * hands these to the planner for the mode. The planner fills the plan's placements and left-out
 * rows in the rows' order, or sets a refusal and stops. Only a plan with no refusal changes the
 * table: an insert first moves the channels below down, then each placed channel is stored.
 * mergeReportLines and mergeRefusalText turn a plan into user text through mergeText.
 */
#include "core/channel_merge.h"

#include <algorithm>

#include "core/channel_moves.h"
#include "core/number_text.h"
#include "core/slot_names.h"
#include "core/tr_noop.h"

namespace zr {
namespace {

constexpr const char* movedText = ZR_TR_NOOP("ChannelMerge", "row %1 (Location %2) -> channel %3");
constexpr const char* noEmptyChannelText =
    ZR_TR_NOOP("ChannelMerge", "row %1 (Location %2): no empty channel left");
constexpr const char* noChannelLeftText =
    ZR_TR_NOOP("ChannelMerge", "row %1 (Location %2): no channel left after channel %3");
constexpr const char* notAChannelText =
    ZR_TR_NOOP("ChannelMerge", "row %1 (Location %2): not one of the %3 memory channels");
constexpr const char* startNotAChannelText = ZR_TR_NOOP(
    "ChannelMerge", "Nothing imported: channel %1 is not one of the %2 memory channels.");
constexpr const char* pushesOffText =
    ZR_TR_NOOP("ChannelMerge",
               "Nothing imported: inserting %1 channel(s) at channel %2 would push %3 used "
               "channel(s) off the end of the %4 memory channels, the first of them channel %5.");

// Tests against the table's full memory capacity, not channelCount, so a Location of a hidden
// channel still counts as a memory location; any larger value is a special row with its own slot.
bool isMemoryLocation(int location) {
    return location >= 0 && location < memoryCapacity;
}

// Copies every field byte, so the source slot keeps its contents until something overwrites it.
void moveSlot(ChannelTable& table, int from, int to) {
    for (int f = 0; f < FIELD_COUNT; ++f) table.at(to, f) = table.at(from, f);
}

}  // namespace

// Translates the text first when textOf is given, then replaces each %1..%9 that has an argument:
// "row %1 (Location %2)" with {"4", "3"} gives "row 4 (Location 3)". A %0, a %% or a %5 with only
// two arguments is copied as it stands.
std::string mergeText(const char* text, const MergeTextOf& textOf,
                      const std::vector<std::string>& args) {
    const std::string words = textOf ? textOf(text) : std::string(text);
    std::string out;
    for (size_t i = 0; i < words.size(); ++i) {
        const char next = i + 1 < words.size() ? words[i + 1] : '\0';
        // At the last character next is '\0', so a trailing % is copied and never read past the
        // end.
        if (words[i] == '%' && next >= '1' && next <= '9' && size_t(next - '1') < args.size()) {
            out += args[size_t(next - '1')];
            ++i;
        } else {
            out += words[i];
        }
    }
    return out;
}

namespace {

// Each row keeps its own Location. With channelCount 100, Location 150 is left out as NotAChannel,
// while Location 205 is placed in slot 205.
void planReplace(MergePlan& plan, int channelCount, const std::vector<MergeRow>& rows) {
    for (const MergeRow& row : rows) {
        if (row.location < channelCount || !isMemoryLocation(row.location))
            plan.placements.push_back({row.row, row.location, row.location});
        else
            plan.leftOut.push_back({row.row, row.location, LeftOutReason::NotAChannel});
    }
}

// The table does not change while planning, so next only moves forward and next++ keeps one empty
// channel from taking two rows. Rows for special slots are placed at their own slots and use up no
// channel.
void planFill(MergePlan& plan, const ChannelTable& table, int channelCount,
              const std::vector<MergeRow>& rows, int at) {
    int next = at;
    for (const MergeRow& row : rows) {
        if (!isMemoryLocation(row.location)) {
            plan.placements.push_back({row.row, row.location, row.location});
            continue;
        }
        while (next < channelCount && !isEmptyChannel(table, next)) ++next;
        if (next < channelCount)
            plan.placements.push_back({row.row, row.location, next++});
        else
            plan.leftOut.push_back({row.row, row.location, LeftOutReason::NoEmptyChannel});
    }
}

void planInsert(MergePlan& plan, const ChannelTable& table, int channelCount,
                const std::vector<MergeRow>& rows, int at) {
    // Only memory rows take channels, so special rows do not add to the shift.
    const int memoryRows = int(std::count_if(rows.begin(), rows.end(), [](const MergeRow& row) {
        return isMemoryLocation(row.location);
    }));
    // The shift cannot exceed the channels from at to the end: with 100 channels, at 95 and 10
    // memory rows, the shift is 5.
    const int shift = std::min(memoryRows, channelCount - at);
    // The channels that would move past the last one.
    int pushedOff = 0;
    int firstPushedOff = -1;
    // These are the last shift channels, whose contents would fall off the end: with 100 channels
    // and a shift of 3, slots 97..99. Any used one among them refuses the whole insert.
    for (int slot = std::max(at, channelCount - shift); slot < channelCount; ++slot) {
        if (isEmptyChannel(table, slot)) continue;
        if (firstPushedOff < 0) firstPushedOff = slot;
        ++pushedOff;
    }
    // A refused plan has no placements and no left-out rows, so nothing at all is imported.
    if (pushedOff > 0) {
        plan.refusal = MergeRefusal{.kind = MergeRefusal::Kind::PushesOffUsed,
                                    .at = at,
                                    .channelCount = channelCount,
                                    .rows = memoryRows,
                                    .firstPushedOff = firstPushedOff,
                                    .pushedOff = pushedOff};
        return;
    }
    plan.insertAt = at;
    plan.insertShift = shift;
    int next = at;
    // In the example above, five memory rows go to 95..99 and the other five are left out as
    // NoChannelLeft.
    for (const MergeRow& row : rows) {
        if (!isMemoryLocation(row.location))
            plan.placements.push_back({row.row, row.location, row.location});
        else if (next < channelCount)
            plan.placements.push_back({row.row, row.location, next++});
        else
            plan.leftOut.push_back({row.row, row.location, LeftOutReason::NoChannelLeft});
    }
}

}  // namespace

std::optional<MergeMode> mergeModeOfText(const std::string& text) {
    if (text == "replace") return MergeMode::Replace;
    if (text == "fill") return MergeMode::Fill;
    if (text == "insert") return MergeMode::Insert;
    return std::nullopt;
}

// Replace ignores at. Fill and Insert start at at, or at 0 when it is not given, and refuse a
// start outside 0..channelCount-1, such as 150 on a 100-channel radio.
MergePlan planMerge(const ChannelTable& table, int channelCount, const std::vector<MergeRow>& rows,
                    MergeMode mode, std::optional<int> at) {
    MergePlan plan;
    plan.channelCount = channelCount;
    if (mode == MergeMode::Replace) {
        planReplace(plan, channelCount, rows);
        return plan;
    }
    const int start = at.value_or(0);
    if (start < 0 || start >= channelCount) {
        plan.refusal = MergeRefusal{.kind = MergeRefusal::Kind::StartNotAChannel,
                                    .at = start,
                                    .channelCount = channelCount};
        return plan;
    }
    if (mode == MergeMode::Fill)
        planFill(plan, table, channelCount, rows, start);
    else
        planInsert(plan, table, channelCount, rows, start);
    return plan;
}

MergePlan mergeChannels(ChannelTable& table, int modelCode, int channelCount,
                        const std::vector<ImportedChannel>& channels, MergeMode mode,
                        std::optional<int> at) {
    std::vector<MergeRow> rows;
    rows.reserve(channels.size());
    for (const ImportedChannel& channel : channels) rows.push_back({channel.row, channel.location});
    const MergePlan plan = planMerge(table, channelCount, rows, mode, at);
    // A refusal returns before any write, so the table stays exactly as it was.
    if (plan.refusal) return plan;

    if (plan.insertShift > 0) {
        const int last = channelCount - 1;
        // Works from the bottom up so that each source slot is read before it is overwritten. With
        // insertAt 10 and shift 2, slot 99 takes 97, down to slot 12, which takes 10; slots 10 and
        // 11 are then emptied. The plan checked that the dropped 98 and 99 were empty.
        for (int slot = last; slot >= plan.insertAt + plan.insertShift; --slot)
            moveSlot(table, slot - plan.insertShift, slot);
        for (int slot = plan.insertAt; slot < plan.insertAt + plan.insertShift; ++slot)
            table.fillSlot(slot, EMPTY_BYTE);
    }
    // Placements follow the rows' order, and every row has one placement or one left-out entry.
    size_t next = 0;
    for (const ImportedChannel& channel : channels) {
        // The planners push placements in the rows' order, so one forward index is enough. A
        // left-out row matches no placement and leaves next where it is.
        if (next < plan.placements.size() && plan.placements[next].row == channel.row &&
            plan.placements[next].location == channel.location) {
            storeImportedChannel(channel, table, plan.placements[next].slot, modelCode,
                                 channelCount);
            ++next;
        }
    }
    return plan;
}

// Any kind other than StartNotAChannel is taken as PushesOffUsed. The argument order matches
// %1..%5 of the text.
std::string mergeRefusalText(const MergeRefusal& refusal, const MergeTextOf& textOf) {
    if (refusal.kind == MergeRefusal::Kind::StartNotAChannel)
        return mergeText(startNotAChannelText, textOf,
                         {integerText(refusal.at), integerText(refusal.channelCount)});
    return mergeText(
        pushesOffText, textOf,
        {integerText(refusal.rows), channelNumberText(refusal.at), integerText(refusal.pushedOff),
         integerText(refusal.channelCount), channelNumberText(refusal.firstPushedOff)});
}

std::vector<std::string> mergeReportLines(const MergePlan& plan, const MergeTextOf& textOf) {
    // Rows left out come first: they are what the user has to act on.
    std::vector<std::string> lines;
    const std::string count = integerText(plan.channelCount);
    // The NoChannelLeft lines name the last channel of the channels in use.
    const std::string lastChannel = channelNumberText(plan.channelCount - 1);
    for (const MergeLeftOut& left : plan.leftOut) {
        const std::string row = integerText(left.row);
        const std::string location = integerText(left.location);
        switch (left.reason) {
            case LeftOutReason::NoEmptyChannel:
                lines.push_back(mergeText(noEmptyChannelText, textOf, {row, location}));
                break;
            case LeftOutReason::NoChannelLeft:
                lines.push_back(mergeText(noChannelLeftText, textOf, {row, location, lastChannel}));
                break;
            case LeftOutReason::NotAChannel:
                lines.push_back(mergeText(notAChannelText, textOf, {row, location, count}));
                break;
        }
    }
    for (const MergePlacement& p : plan.placements) {
        // A row that landed at its own Location needs no line, so a Replace plan reports only the
        // rows it left out.
        if (p.slot == p.location) continue;
        lines.push_back(
            mergeText(movedText, textOf,
                      {integerText(p.row), integerText(p.location), channelNumberText(p.slot)}));
    }
    if (plan.refusal) lines.push_back(mergeRefusalText(*plan.refusal, textOf));
    return lines;
}

}  // namespace zr
