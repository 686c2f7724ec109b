/*
 * Sorts the memory grid's rows by frequency or name text and swaps the matching table slots along
 * with them. It also records which grid rows were part of any exchange.
 */
#include "core/channel_sort.h"

#include <utility>

namespace zr {
namespace {

const std::string& keyOf(const SortRow& row, SortKey key) {
    return key == SortKey::Frequency ? row.frequency : row.name;
}

bool isBlank(const SortRow& row) {
    return row.frequency.empty() && row.name.empty();
}

void exchangeSlots(ChannelTable& table, int a, int b) {
    for (int f = 0; f < FIELD_COUNT; ++f) std::swap(table.at(a, f), table.at(b, f));
}

}  // namespace

std::vector<int> sortMemoryChannels(SortKey key, std::vector<SortRow>& rows, ChannelTable& table) {
    const int count = static_cast<int>(rows.size());
    // Has count + 1 entries so the 1-based grid row numbers can index it directly.
    std::vector<bool> exchanged(count + 1, false);
    for (int a = 1; a < count; ++a) {
        // anchor is a copy of the row now at position a, refreshed after each exchange so later
        // candidates are compared with what now sits there.
        SortRow anchor = rows[a - 1];
        for (int c = a + 1; c <= count; ++c) {
            const SortRow& candidate = rows[c - 1];
            if (isBlank(candidate)) continue;
            const std::string& anchorKey = keyOf(anchor, key);
            const std::string& candidateKey = keyOf(candidate, key);
            // std::string compares its characters as unsigned codes.
            if (!anchorKey.empty() && (candidateKey.empty() || !(candidateKey < anchorKey)))
                continue;
            rows[a - 1] = candidate;
            rows[c - 1] = std::move(anchor);
            exchangeSlots(table, a - 1, c - 1);
            exchanged[a] = exchanged[c] = true;
            anchor = rows[a - 1];
        }
    }
    std::vector<int> touched;
    for (int r = 1; r <= count; ++r)
        if (exchanged[r]) touched.push_back(r);
    return touched;
}

}  // namespace zr
