/*
 * Turns the typed text into three upper-case forms once in setText and tests each slot against
 * them in matches, so setText must come before apply. A slot matches on its frequency prefix, a
 * name substring, its FM mode word or its tone words. shownSlots keeps the grid-order slots that
 * match, and apply stores that list as shown_ and reports whether the grid must redraw.
 */
#include "core/channel_filter.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "core/channel.h"
#include "core/channel_find.h"
#include "core/frequency_text.h"
#include "core/number_text.h"
#include "core/reference_tables.h"

namespace zr {
namespace {

// Only ASCII letters change case; any other byte of the table's character set is compared as it
// is.
char upper(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

std::string upperText(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), upper);
    return out;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// start must already be upper case; only text's characters are raised, so "88.5HZ" begins with
// "88.5H".
bool startsWithIgnoringCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && std::equal(start.begin(), start.end(), text.begin(),
                                                     [](char a, char b) { return a == upper(b); });
}

// part must already be upper case, as wanted_ is; only the name's characters are raised.
bool containsIgnoringCase(std::string_view text, std::string_view part) {
    return std::search(text.begin(), text.end(), part.begin(), part.end(),
                       [](char a, char b) { return upper(a) == b; }) != text.end();
}

bool isOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// The tone a channel has switched on, as the summary and the printed list name it.
struct ToneWords {
    std::string_view kind;      // "T", "CT", "DCS"
    std::string_view longKind;  // "TONE", "CTCSS", "DCS"
    std::string value;          // "88.5Hz", "023"
};

std::optional<ToneWords> toneWordsOf(const Channel& c) {
    switch (c.toneMode) {
        case ToneMode::Tone:
            return ToneWords{"T", "TONE", toneText(c.toneIndex)};
        case ToneMode::Ctcss:
            return ToneWords{"CT", "CTCSS", toneText(c.ctcssIndex)};
        case ToneMode::Dcs:
            return ToneWords{"DCS", "DCS", dcsCodeText(c.dcsIndex)};
        case ToneMode::None:
            break;
    }
    return std::nullopt;
}

}  // namespace

void ChannelFilter::setText(std::string_view text) {
    text_ = std::string(text);
    wanted_ = upperText(trimmed(text));
    // "145,5" becomes "145.5" for the frequency and tone prefixes; without a comma the trimmed
    // text stands as it is.
    prefix_ = decimalCommaAsPoint(wanted_).value_or(wanted_);
    compact_.clear();
    std::copy_if(prefix_.begin(), prefix_.end(), std::back_inserter(compact_),
                 [](char c) { return c != ' '; });
}

bool ChannelFilter::matches(const ChannelTable& table, int slot) const {
    if (!isOn()) return true;
    // An empty channel holds nothing to match, whatever bytes its name keeps.
    const std::string frequency = frequencyText(table, slot);
    if (frequency.empty()) return false;
    if (frequency.starts_with(prefix_)) return true;
    if (containsIgnoringCase(readText(table, slot, field::name), wanted_)) return true;

    const Channel channel = channelOfSlot(table, slot);
    // A narrow channel answers only to the narrow words and a wide one only to "FM", so "FM" never
    // shows a narrow channel.
    if (channel.narrowFm ? isOneOf(wanted_, {"FMN", "NFM", "N", "NARROW"}) : wanted_ == "FM")
        return true;
    const auto tone = toneWordsOf(channel);
    // Without a tone mode switched on there are no tone words left to match.
    if (!tone) return false;
    if (wanted_ == tone->kind || wanted_ == tone->longKind) return true;
    if (!tone->value.empty() && startsWithIgnoringCase(tone->value, prefix_)) return true;
    // For "CT : 88.5", compact_ is "CT:88.5" and withKind is "CT:88.5Hz", which starts with it.
    const std::string withKind = std::string(tone->kind) + ":" + tone->value;
    return startsWithIgnoringCase(withKind, compact_);
}

ShownSlots ChannelFilter::shownSlots(const ChannelTable& table, int channelCount) const {
    ShownSlots slots = memGridOrder(channelCount);
    if (isOn())
        slots.erase(std::remove_if(slots.begin(), slots.end(),
                                   [&](int slot) { return !matches(table, slot); }),
                    slots.end());
    return slots;
}

// Turning the filter off reports a change only if rows were filtered. While it is on, the first
// apply always reports a change, and later ones report one when the slot list differs.
bool ChannelFilter::apply(const ChannelTable& table, int channelCount) {
    if (!isOn()) {
        const bool changed = filtered_;
        filtered_ = false;
        shown_.clear();
        return changed;
    }
    ShownSlots now = shownSlots(table, channelCount);
    const bool changed = !filtered_ || now != shown_;
    shown_ = std::move(now);
    filtered_ = true;
    return changed;
}

// Slots at firstSpecialSlot and above are the scan edges and PR, so they are not counted.
int ChannelFilter::shownChannelCount() const {
    return int(std::count_if(shown_.begin(), shown_.end(),
                             [](int slot) { return slot < firstSpecialSlot; }));
}

}  // namespace zr
