// The Eliminator: the lossless compressor of the data files. Each pass removes every
// occurrence of the most frequent byte value E and records where they stood in flag bytes;
// passes repeat while they pay off, and one trailing byte counts the passes applied.
//
// A pass block: F (3 bytes, big-endian) = 4 + number of flag bytes, E, N (3 bytes) = count
// of E, the flags, then the literals (the input without E). Flags: 0x01..0x7F a group of
// seven positions (bit 6 first, set bit = E); 0x80..0xFE (f & 0x7F) + 7 literals then E;
// 0xFF 134 literals without E.
//
// Decoding checks every length and count against the buffer and an output limit, so bytes
// of any origin fail with an error instead of reading, writing or allocating out of bounds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zr {

using ByteBuffer = std::vector<std::uint8_t>;

enum class CodecError {
    None,
    PassCountOverflow,  // encoding: more than 255 passes would be needed
    EmptyInput,         // decoding: no pass-count byte
    ShortBlock,         // a block too short for its header, or F pointing past the end
    BadFlag,            // a flag byte that the encoder never writes where it stands
    FlagsExhausted,     // the flags end before N copies of E are placed
    LiteralsExhausted,  // the flags ask for more literals than the block holds
    UnusedFlags,        // flag bytes left over after the N-th E
    OutputTooLarge,     // the output would pass the caller's limit
};

struct CodecResult {
    CodecError error = CodecError::None;
    bool ok() const { return error == CodecError::None; }
    std::string message() const;
};

constexpr int maxPassCount = 255;

// Compresses in place: passes while they pay off, then the pass-count byte. On
// PassCountOverflow the buffer is left as it was.
CodecResult encodeBuffer(ByteBuffer& buffer);

// Expands a buffer made by encodeBuffer in place. maxOutput bounds the expanded length;
// the passes in between are bounded by what encoding such an output can produce. On any
// error the buffer is left as it was.
CodecResult decodeBuffer(ByteBuffer& buffer, std::size_t maxOutput);

// One pass. Replaces the buffer by the pass block when it pays off (block no longer than
// the input plus one byte) or when E occurs at least 1,100 times; otherwise clears
// continueFlag and leaves the buffer untouched.
void encodePass(ByteBuffer& buffer, bool& continueFlag);

// Undoes one pass; fails without touching the buffer when the block is not well formed or
// its output would be longer than maxOutput.
CodecResult decodePass(ByteBuffer& buffer, std::size_t maxOutput);

// Stores byte at writePosition, growing the buffer to writePosition + 500 when it is full,
// and advances writePosition. The caller cuts the buffer to its final length.
void appendByte(ByteBuffer& buffer, std::size_t& writePosition, std::uint8_t byte);

// The largest buffer any of passes applied passes can make from an input of inputLength
// bytes; decoding uses it to bound the buffers between passes.
std::size_t encodedLengthBound(std::size_t inputLength, int passes);

}  // namespace zr
