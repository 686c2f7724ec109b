// Timing for the benchmarks: the mean time of one call, measured over many.
#pragma once

#include <chrono>

namespace zr::bench {

// Mean microseconds per call, repeated until half a second has passed.
template <typename Work>
double microsecondsPerCall(Work work) {
    using Clock = std::chrono::steady_clock;
    work();  // warm up
    int calls = 0;
    const auto start = Clock::now();
    auto elapsed = Clock::duration::zero();
    do {
        work();
        ++calls;
        elapsed = Clock::now() - start;
    } while (elapsed < std::chrono::milliseconds(500));
    return std::chrono::duration<double, std::micro>(elapsed).count() / calls;
}

}  // namespace zr::bench
