// The .ZR data file: the channel table behind a 51-byte header ("ZR-640", 44 bytes of 255,
// one 0), slot by slot, compressed by the Eliminator codec. No staging file: the image lives
// in memory, and a save replaces the old file only once the new one is completely written.
// Paths are UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/channel_table.h"

namespace zr {

constexpr int DATA_FILE_IMAGE_BYTES = 11271;

// "ZR-640", 44 x 255, one 0, then the table slot by slot.
std::vector<std::uint8_t> buildFileImage(const ChannelTable& table);

// The image, compressed: the bytes of a .ZR file. Empty only if the codec overflows, which
// writeTableFile reports as an error.
std::vector<std::uint8_t> encodeTableFile(const ChannelTable& table);

struct FileResult {
    enum class Kind { Ok, IncorrectFileType, IoError };
    Kind kind = Kind::Ok;
    // IncorrectFileType: "Incorrect File Type."; IoError: the system's reason, after the path
    // when a write failed
    std::string message;
    bool ok() const { return kind == Kind::Ok; }
};

// Expands and checks a file's bytes (length, product name). The table is untouched unless ok.
FileResult decodeTableFile(const std::vector<std::uint8_t>& fileBytes, ChannelTable& table);

// Saves the file through saveFileAtomically: on any failure the old file stays as it was, and
// the IoError message names the file and the system's reason ("x.ZR: File too large").
FileResult writeTableFile(const std::string& path, const ChannelTable& table);

// Reads path and decodes it. A file that cannot be read is IoError; one that is not a data
// file (far too long, damaged, foreign) is IncorrectFileType. The table is untouched unless ok.
FileResult readTableFile(const std::string& path, ChannelTable& table);

}  // namespace zr
