// Prints what undo costs on a full 200-channel table: the time to record a step and to take it
// back, and the memory a full history of steps holds.
#include <sys/resource.h>

#include <cstdio>

#include "bench/bench_timing.h"
#include "core/edit_history.h"
#include "tests/files/sample_tables.h"

namespace {

long peakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main() {
    zr::EditState a{.table = zr::fullSampleTable(), .modelCode = 7, .channelCount = 200};
    zr::EditState b = a;
    b.table.at(12, 0) ^= 1;

    zr::EditHistory history;
    // One command: the step recorded, then undone and redone as a user would.
    const double stepUs = zr::bench::microsecondsPerCall([&] {
        history.record("Channel 12", a, b);
        b = *history.undo(b);
        std::swap(a, b);
    });
    std::printf("record and undo one step of a 200-channel table: %.2f us\n", stepUs);

    history.clear();
    const long before = peakMemoryKiB();
    zr::EditState state = a;
    for (std::size_t n = 0; n < zr::EditHistory::defaultDepth; ++n) {
        zr::EditState next = state;
        next.table.at(int(n % 200), 0) ^= 1;
        history.record("Paste", state, next);
        state = next;
    }
    const long after = peakMemoryKiB();
    std::printf("%zu steps held: %.1f MB more peak memory\n", history.undoDepth(),
                (after - before) / 1024.0);
    return 0;
}
