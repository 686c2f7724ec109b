// Writes the fuzz seed corpus: real data files and the smallest encoded buffers.
// Usage: zr640_fuzz_corpus <folder>
#include <cstdio>
#include <string>

#include "core/band_values.h"
#include "core/channel_defaults.h"
#include "files/data_file.h"
#include "files/eliminator_codec.h"
#include "tests/files/sample_tables.h"

namespace {

// The buffer is encoded before it is written, so each seed is codec output that decodeBuffer
// expands; when encoding fails, no file is opened and false is returned.
bool writeBuffer(const std::string& path, zr::ByteBuffer buffer) {
    if (!zr::encodeBuffer(buffer).ok()) return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(buffer.data(), 1, buffer.size(), file) == buffer.size();
    // fclose runs even after a short fwrite, so the handle is released either way; false when
    // either step failed.
    return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";

    zr::BandValues band;
    // Model 12's band and defaults, plus a comment text, make a third seed unlike the two sample
    // tables.
    zr::applyModelBand(12, band);
    zr::ChannelTable model12;
    zr::resetToModelDefaults(model12, 12, band);
    zr::writeText(model12, zr::commentSlot, zr::field::comment, "UHF club list");

    bool ok = true;
    for (const auto& [name, table] :
         {std::pair{"after-new.ZR", zr::defaultSampleTable()},
          std::pair{"200-channels.ZR", zr::fullSampleTable()}, std::pair{"model-12.ZR", model12}}) {
        // A table that fails is reported by name and clears ok, but the remaining seeds are still
        // written.
        const zr::FileResult result = zr::writeTableFile(folder + name, table);
        if (!result.ok()) {
            std::fprintf(stderr, "%s: %s\n", name, result.message.c_str());
            ok = false;
        }
    }
    // One applied pass, and none.
    ok = writeBuffer(folder + "one-pass.bin", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}) &&
         writeBuffer(folder + "no-pass.bin", {0x41, 0xFF, 0xFF, 0x42, 0xFF}) && ok;
    // Exit 1 when any seed failed; 2 was already returned for a wrong argument count.
    return ok ? 0 : 1;
}
