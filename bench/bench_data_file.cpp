// Prints the compressed size of a data file and the time to encode and decode it, for the
// table after New and for a full 200-channel table.
#include <chrono>
#include <cstdio>

#include "bench/bench_timing.h"
#include "files/data_file.h"
#include "files/eliminator_codec.h"
#include "tests/files/sample_tables.h"

namespace {

using zr::bench::microsecondsPerCall;

// Checks that the table survives an encode and decode round trip before timing anything; a failure
// prints its reason and returns false, so main exits with 1.
bool measure(const char* name, const zr::ChannelTable& table) {
    // The uncompressed image is the input of the timed encode, and its size is the 100 % of the
    // printed ratio.
    const std::vector<std::uint8_t> image = zr::buildFileImage(table);
    const std::vector<std::uint8_t> file = zr::encodeTableFile(table);
    if (file.empty()) {
        std::printf("%-18s encoding failed\n", name);
        return false;
    }
    zr::ChannelTable opened;
    if (!zr::decodeTableFile(file, opened).ok() || !(opened == table)) {
        std::printf("%-18s does not decode back\n", name);
        return false;
    }

    // Writing each result into a volatile sink keeps the timed work from being optimized away.
    volatile std::size_t sink = 0;
    const double encodeUs = microsecondsPerCall([&] {
        // Each call starts from a fresh copy, so every call sees the same input, and the copy is
        // timed too.
        std::vector<std::uint8_t> buffer = image;
        zr::encodeBuffer(buffer);
        sink = sink + buffer.size();
    });
    const double decodeUs = microsecondsPerCall([&] {
        std::vector<std::uint8_t> buffer = file;
        zr::decodeBuffer(buffer, zr::DATA_FILE_IMAGE_BYTES);
        sink = sink + buffer.size();
    });
    // The file's last byte is printed as the pass count. For example, 1000 bytes into 250 prints
    // 25.0 %.
    std::printf(
        "%-18s %6zu -> %5zu bytes (%4.1f %%, %3u passes)  encode %8.1f us  decode %7.1f us\n", name,
        image.size(), file.size(), 100.0 * file.size() / image.size(), unsigned{file.back()},
        encodeUs, decodeUs);
    return true;
}

}  // namespace

int main() {
    // && stops after a failed first table, so the full table is only measured when the first one
    // passed.
    const bool ok = measure("after New", zr::defaultSampleTable()) &&
                    measure("200 channels", zr::fullSampleTable());
    return ok ? 0 : 1;
}
