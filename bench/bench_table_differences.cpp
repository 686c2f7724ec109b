// Prints the time to compare two full 200-channel tables: equal, differing in every field a
// transfer carries, and against a table after New (every channel on one side only).
#include <chrono>
#include <cstdio>

#include "bench/bench_timing.h"
#include "core/table_differences.h"
#include "tests/files/sample_tables.h"

namespace {

using zr::bench::microsecondsPerCall;

// Every byte of every slot a transfer touches changed: each field of each channel differs.
zr::ChannelTable everythingChanged(const zr::ChannelTable& table) {
    zr::ChannelTable changed = table;
    for (int slot = 0; slot < zr::commentSlot; ++slot)
        for (int f = 0; f < zr::FIELD_COUNT; ++f) changed.at(slot, f) ^= 1;
    return changed;
}

void measure(const char* name, const zr::ChannelTable& first, const zr::ChannelTable& second,
             int channelCount) {
    const zr::DifferenceScope scope{.part = zr::TransferPart::All, .channelCount = channelCount};
    const std::size_t lines = zr::tableDifferences(first, second, scope).size();
    volatile std::size_t sink = 0;
    const double us = microsecondsPerCall(
        [&] { sink = sink + zr::tableDifferences(first, second, scope).size(); });
    std::printf("%-22s %3d channels  %5zu lines  %8.1f us per comparison\n", name, channelCount,
                lines, us);
}

}  // namespace

int main() {
    const zr::ChannelTable full = zr::fullSampleTable();
    const zr::ChannelTable changed = everythingChanged(full);
    const zr::ChannelTable fresh = zr::defaultSampleTable();
    for (int channelCount : {200, 100}) {
        measure("equal", full, full, channelCount);
        measure("every field differs", full, changed, channelCount);
        measure("against New", full, fresh, channelCount);
    }
    return 0;
}
