/*
 * Gives the memory grid's slot order and finds the next channel whose frequency starts with, or
 * whose name contains, a typed text. findChannel walks that order round from a given slot, or a
 * filter's shown slots in its place, and reports whether it went past the last row.
 */
#include "core/channel_find.h"

#include <algorithm>
#include <string>

#include "core/frequency_text.h"
#include "core/number_text.h"

namespace zr {
namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

bool containsIgnoringCase(std::string_view text, std::string_view part) {
    const auto it = std::search(text.begin(), text.end(), part.begin(), part.end(),
                                [](char a, char b) { return upper(a) == upper(b); });
    return it != text.end();
}

}  // namespace

std::vector<int> memGridOrder(int channelCount) {
    std::vector<int> slots;
    // channelCount is capped at memoryCapacity, so a larger count still lists only existing memory
    // slots.
    for (int s = 0; s < channelCount && s < memoryCapacity; ++s) slots.push_back(s);
    for (int k = 0; k < specialSlotCount; ++k) slots.push_back(firstSpecialSlot + k);
    return slots;
}

bool channelMatches(const ChannelTable& table, int slot, std::string_view text) {
    const std::string_view wanted = trimmed(text);
    // Unlike the filter, a blank text is not "everything": it finds nothing.
    if (wanted.empty()) return false;
    const std::string frequency = frequencyText(table, slot);
    if (frequency.empty()) return false;
    const auto withPoint = decimalCommaAsPoint(wanted);
    if (frequency.starts_with(withPoint ? std::string_view(*withPoint) : wanted)) return true;
    return containsIgnoringCase(readText(table, slot, field::name), wanted);
}

std::optional<FoundChannel> findChannel(const ChannelTable& table, int channelCount,
                                        std::string_view text, int afterSlot,
                                        const std::vector<int>* shown) {
    const std::vector<int> order = shown ? *shown : memGridOrder(channelCount);
    const auto at = std::find(order.begin(), order.end(), afterSlot);
    // Not a grid slot: start at the top, as if after the last row but without calling that a
    // wrap.
    const int n = int(order.size());
    const int start = at == order.end() ? -1 : int(at - order.begin());
    for (int step = 1; step <= n; ++step) {
        const int pos = start + step;
        // Example: with 5 slots and afterSlot at index 3, pos runs 4 to 8 and index runs 4, 0, 1,
        // 2, 3. Every pos of 5 or more is a wrap, and afterSlot itself is tried last.
        const int index = pos % n;
        if (channelMatches(table, order[index], text))
            return FoundChannel{order[index], start >= 0 && pos >= n};
    }
    return std::nullopt;
}

}  // namespace zr
