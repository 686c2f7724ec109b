/*
 * Gathers another file's used memory channels for an import and accounts for the ones left behind.
 * channelsOfSource walks usedMemoryChannels in slot order, keeps only the chosen slots and decodes
 * each. It tests each channel with refusalOf against the target band and model, and clears names
 * the target cannot take. skippedSourceLines then turns namesLeftOut and the skipped list into
 * message lines.
 */
#include "core/source_channels.h"

#include <algorithm>

#include "core/channel_moves.h"
#include "core/channel_rules.h"
#include "core/number_text.h"
#include "core/tr_noop.h"

namespace zr {
namespace {

constexpr double hzPerMHz = 1'000'000.0;

constexpr const char* namesLeftOutText = ZR_TR_NOOP(
    "ChannelMerge", "Channel names are not imported: a 200-channel radio keeps no names.");
constexpr const char* damagedText =
    ZR_TR_NOOP("ChannelMerge", "the channel holds bytes no channel has");
// %1 is the row, %2 the slot and %3 the reason, filled by mergeText in that order.
constexpr const char* skippedText = ZR_TR_NOOP("ChannelMerge", "row %1 (Location %2): %3; skipped");

std::string mhzText(std::uint64_t hz) {
    return frequencyDisplayText(double(hz) / hzPerMHz);
}

// Why the target cannot hold the channel; empty when it can.
std::string refusalOf(const Channel& c, int modelCode, const BandValues& band) {
    // The first failing check gives the reason. The order is: receive band, transmit band when
    // split, offset limit when not split, receive step, then transmit step when split and a
    // transmit step code is stored.
    if (!inBand(c.rxHz, band)) return outsideBandReason(mhzText(c.rxHz), band);
    if (c.split() && !inBand(c.txHz, band)) return splitOutsideBandReason(mhzText(c.txHz));
    const double offsetMHz = double(c.offsetHz) / hzPerMHz;
    if (!c.split() && offsetAboveLimit(offsetMHz, band))
        return offsetAboveLimitReason(shortestNumberText(offsetMHz), band);
    if (const Ruled<int> step = stepOfModel(c.stepCode, modelCode); !step.value) return step.reason;
    if (c.split() && c.txStepCode) {
        if (const Ruled<int> step = stepOfModel(*c.txStepCode, modelCode); !step.value)
            return step.reason;
    }
    return {};
}

}  // namespace

std::vector<int> usedMemoryChannels(const ChannelTable& table, int channelCount) {
    std::vector<int> used;
    // Slots at or past memoryCapacity are never scanned, whatever channelCount says.
    for (int slot = 0; slot < std::min(channelCount, memoryCapacity); ++slot)
        if (!isEmptyChannel(table, slot)) used.push_back(slot);
    return used;
}

SourceChannels channelsOfSource(const ChannelTable& source, int sourceChannelCount, int modelCode,
                                const BandValues& band, int targetChannelCount,
                                const std::optional<std::vector<int>>& chosen) {
    const bool namesCome =
        radioKeepsNames(sourceChannelCount) && radioKeepsNames(targetChannelCount);
    SourceChannels out;
    int row = 0;
    for (int slot : usedMemoryChannels(source, sourceChannelCount)) {
        // Chosen slots that are not in use are ignored, and the result follows slot order, not the
        // order of chosen.
        if (chosen && std::find(chosen->begin(), chosen->end(), slot) == chosen->end()) continue;
        // The row is counted before decoding, so a skipped channel still uses up a row number.
        // With slots 3, 7 and 9 taken and 7 damaged, the imports are rows 1 and 3 and row 2 is
        // skipped.
        ++row;
        const std::optional<Channel> channel = decodeChannel(source, slot);
        if (!channel) {
            // damagedText is stored untranslated and is recognised by its text in
            // skippedSourceLines, which translates it only then.
            out.skipped.push_back({row, slot, damagedText});
            continue;
        }
        if (std::string reason = refusalOf(*channel, modelCode, band); !reason.empty()) {
            out.skipped.push_back({row, slot, std::move(reason)});
            continue;
        }
        ImportedChannel imported{.row = row, .location = slot, .channel = *channel};
        if (!namesCome) {
            // The flag stays set once a named channel loses its name, but only when the source
            // kept names. A name is cleared whenever names do not come.
            out.namesLeftOut = out.namesLeftOut || (radioKeepsNames(sourceChannelCount) &&
                                                    !imported.channel.name.empty());
            imported.channel.name.clear();
        }
        out.channels.push_back(std::move(imported));
    }
    return out;
}

std::vector<std::string> skippedSourceLines(const SourceChannels& source,
                                            const MergeTextOf& textOf) {
    std::vector<std::string> lines;
    if (source.namesLeftOut) lines.push_back(mergeText(namesLeftOutText, textOf, {}));
    for (const SkippedSourceChannel& s : source.skipped) {
        // The channel rules give their reasons as they are; this one is the import's own.
        const std::string reason =
            s.reason == damagedText ? mergeText(damagedText, textOf, {}) : s.reason;
        lines.push_back(
            mergeText(skippedText, textOf, {integerText(s.row), integerText(s.location), reason}));
    }
    return lines;
}

}  // namespace zr
