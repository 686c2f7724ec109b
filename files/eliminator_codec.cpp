/*
 * Compresses a buffer in repeated passes and expands it again. Each pass picks the most frequent
 * byte E, removes every copy of it and records where the copies stood in flag bytes. The resulting
 * block is a 24-bit length F, then E, the 24-bit count N, the flags, and the remaining bytes in
 * order. encodeBuffer applies passes until one stops paying off and appends how many it applied;
 * decodeBuffer undoes them in reverse, bounding each step by encodedLengthBound.
 */
#include "files/eliminator_codec.h"

#include <array>
#include <limits>

namespace zr {
namespace {

constexpr std::size_t headerBytes = 7;  // F, E, N
constexpr std::size_t maxField = 0xFFFFFF;
constexpr std::size_t forcedPassCount = 1100;  // a pass removing this many E's is always applied
// A flag with its top bit clear covers 7 positions, bit 6 first: a set bit is a copy of E, a clear
// bit one literal. With the top bit set, the low 7 bits plus 7 give a count of literals followed
// by one E, except 0xFF, whose 134 literals have no E.
constexpr int groupPositions = 7;
constexpr int fullRunPositions = 134;
constexpr std::uint8_t fullRunFlag = 0xFF;
constexpr std::uint8_t runFlag = 0x80;
constexpr std::size_t initialRoom = 501;

std::size_t read24(const ByteBuffer& buffer, std::size_t at) {
    return (std::size_t{buffer[at]} << 16) | (std::size_t{buffer[at + 1]} << 8) | buffer[at + 2];
}

void append24(ByteBuffer& buffer, std::size_t& position, std::size_t value) {
    appendByte(buffer, position, static_cast<std::uint8_t>(value >> 16));
    appendByte(buffer, position, static_cast<std::uint8_t>(value >> 8));
    appendByte(buffer, position, static_cast<std::uint8_t>(value));
}

// The most frequent value; among equal counts the highest value.
std::uint8_t mostFrequentByte(const ByteBuffer& buffer, std::size_t& count) {
    std::array<std::size_t, 256> counts{};
    for (std::uint8_t b : buffer) ++counts[b];
    int best = 0;
    for (int value = 0; value < 256; ++value)
        if (counts[value] >= counts[best]) best = value;
    count = counts[best];
    return static_cast<std::uint8_t>(best);
}

}  // namespace

std::string CodecResult::message() const {
    switch (error) {
        case CodecError::None:
            return {};
        case CodecError::PassCountOverflow:
            return "Overflow: more than 255 compression passes";
        case CodecError::EmptyInput:
            return "Compressed data is empty";
        case CodecError::ShortBlock:
            return "Compressed block is cut short";
        case CodecError::BadFlag:
            return "Compressed block holds an invalid flag byte";
        case CodecError::FlagsExhausted:
            return "Compressed block ends its flags too early";
        case CodecError::LiteralsExhausted:
            return "Compressed block ends its data too early";
        case CodecError::UnusedFlags:
            return "Compressed block holds unused flag bytes";
        case CodecError::OutputTooLarge:
            return "Expanded data would be too large";
    }
    return "Unknown compression error";
}

void appendByte(ByteBuffer& buffer, std::size_t& writePosition, std::uint8_t byte) {
    // Grows by 500 past the write position, so callers keep the written length themselves and trim
    // the buffer to it at the end.
    if (writePosition >= buffer.size()) buffer.resize(writePosition + 500);
    buffer[writePosition++] = byte;
}

void encodePass(ByteBuffer& buffer, bool& continueFlag) {
    std::size_t count = 0;
    const std::uint8_t e = mostFrequentByte(buffer, count);

    ByteBuffer descriptor(initialRoom);
    std::size_t descriptorLength = 0;
    ByteBuffer literals(initialRoom);
    std::size_t literalLength = 0;

    appendByte(descriptor, descriptorLength, e);
    // Masked to 24 bits only for writing; a count above maxField is caught below and the pass
    // discarded.
    append24(descriptor, descriptorLength, count & maxField);

    int g = 0;
    std::uint8_t bits = 0;
    std::size_t seen = 0;
    std::size_t at = 0;
    // The scan stops at the last E, and the bytes after it are copied as plain literals. Example
    // with E = 0: the bytes 5 0 0 7 0 give the group flag 0x34 (literal, E, E, literal, E, then
    // two clear bits) and the literals 5 7.
    while (seen < count) {
        const std::uint8_t b = buffer[at++];
        if (b == e) {
            // Only literals have come since the group began, so this E closes a run: nine literals
            // then E give 0x82, that is 2 + 7 literals. g = -1 becomes 0 after the increment
            // below.
            if (g >= groupPositions) {
                appendByte(descriptor, descriptorLength,
                           static_cast<std::uint8_t>(runFlag | (g - groupPositions)));
                bits = 0;
                g = -1;
            } else {
                bits |= static_cast<std::uint8_t>(1u << (groupPositions - 1 - g));
            }
            ++seen;
        } else {
            appendByte(literals, literalLength, b);
        }
        ++g;
        // Seven literals leave bits at zero, and the group grows into a run rather than writing a
        // 0 flag, which decodePass rejects.
        if (g == groupPositions) {
            // A group without E continues as a run.
            if (bits != 0) {
                appendByte(descriptor, descriptorLength, bits);
                bits = 0;
                g = 0;
            }
        } else if (g == fullRunPositions) {
            appendByte(descriptor, descriptorLength, fullRunFlag);
            bits = 0;
            g = 0;
        }
    }
    if (bits != 0) appendByte(descriptor, descriptorLength, bits);
    while (at < buffer.size()) appendByte(literals, literalLength, buffer[at++]);

    const std::size_t f = descriptorLength;  // E, N and the flags: 4 + flag bytes
    const std::size_t blockLength = 3 + f + literalLength;
    // An applied pass grows its input by one byte at most, unless it removes 1100 or more E's;
    // encodedLengthBound relies on this rule.
    const bool paysOff = blockLength <= buffer.size() + 1 || count >= forcedPassCount;
    // A count or length that does not fit its 24 bits cannot be recorded: keep the input.
    if (!paysOff || count > maxField || f > maxField) {
        // Only a rejected pass clears the flag, so encodeBuffer stops at the first pass that
        // leaves the buffer as it was.
        continueFlag = false;
        return;
    }

    ByteBuffer block(initialRoom);
    std::size_t blockPosition = 0;
    append24(block, blockPosition, f);
    for (std::size_t i = 0; i < f; ++i) appendByte(block, blockPosition, descriptor[i]);
    for (std::size_t i = 0; i < literalLength; ++i) appendByte(block, blockPosition, literals[i]);
    block.resize(blockPosition);
    buffer = std::move(block);
}

CodecResult encodeBuffer(ByteBuffer& buffer) {
    ByteBuffer work = buffer;
    bool continueFlag = true;
    int calls = 0;
    do {
        if (calls > maxPassCount) return {CodecError::PassCountOverflow};
        encodePass(work, continueFlag);
        ++calls;
    } while (continueFlag);
    std::size_t end = work.size();
    // calls includes the final rejected pass, so calls - 1 is the number applied, which the guard
    // above keeps at most maxPassCount.
    appendByte(work, end, static_cast<std::uint8_t>(calls - 1));
    work.resize(end);
    buffer = std::move(work);
    return {};
}

CodecResult decodePass(ByteBuffer& buffer, std::size_t maxOutput) {
    const std::size_t length = buffer.size();
    if (length < headerBytes) return {CodecError::ShortBlock};
    const std::size_t f = read24(buffer, 0);
    const std::uint8_t e = buffer[3];
    const std::size_t n = read24(buffer, 4);
    if (f < 4 || f + 3 > length) return {CodecError::ShortBlock};

    const std::size_t flagsEnd = f + 3;
    // Each literal and each of the N copies of E yields one output byte. out can never pass this
    // size, because literal copies are bounded by the bytes left and E writes by n.
    const std::size_t outputLength = length - flagsEnd + n;
    if (outputLength > maxOutput) return {CodecError::OutputTooLarge};

    ByteBuffer output(outputLength);
    std::size_t out = 0;
    std::size_t flag = headerBytes;
    std::size_t literal = flagsEnd;
    std::size_t written = 0;  // copies of E

    auto copyLiterals = [&](std::size_t count) {
        if (count > length - literal) return false;
        for (std::size_t i = 0; i < count; ++i) output[out++] = buffer[literal++];
        return true;
    };

    while (written < n) {
        if (flag >= flagsEnd) return {CodecError::FlagsExhausted};
        const std::uint8_t f8 = buffer[flag++];
        if (f8 & runFlag) {
            const std::size_t run = (f8 & 0x7F) + groupPositions;
            if (!copyLiterals(run)) return {CodecError::LiteralsExhausted};
            if (run != fullRunPositions) {
                output[out++] = e;
                ++written;
            }
        } else {
            // The encoder never writes an all-literal group, since seven literals become part of a
            // run.
            if (f8 == 0) return {CodecError::BadFlag};
            int bit = groupPositions - 1;
            for (; bit >= 0 && written < n; --bit) {
                if (f8 & (1u << bit)) {
                    output[out++] = e;
                    ++written;
                } else if (!copyLiterals(1)) {
                    return {CodecError::LiteralsExhausted};
                }
            }
            // Positions after the last E carry no bits.
            if (bit >= 0 && (f8 & ((2u << bit) - 1)) != 0) return {CodecError::BadFlag};
        }
    }
    // The encoder writes no flag after the last E.
    if (flag != flagsEnd) return {CodecError::UnusedFlags};
    // The counts above make the rest of the literals fill the output exactly.
    copyLiterals(length - literal);
    buffer = std::move(output);
    return {};
}

CodecResult decodeBuffer(ByteBuffer& buffer, std::size_t maxOutput) {
    if (buffer.empty()) return {CodecError::EmptyInput};
    const int passes = buffer.back();
    ByteBuffer work(buffer.begin(), buffer.end() - 1);
    if (passes == 0 && work.size() > maxOutput) return {CodecError::OutputTooLarge};
    // Decoding pass k yields what encode pass k received, which had been through k - 1 passes. So
    // this bound covers every intermediate size, and only the final pass is held to maxOutput.
    const std::size_t betweenPasses = encodedLengthBound(maxOutput, passes - 1);
    for (int pass = passes; pass >= 1; --pass) {
        const CodecResult result = decodePass(work, pass == 1 ? maxOutput : betweenPasses);
        if (!result.ok()) return result;
    }
    buffer = std::move(work);
    return {};
}

std::size_t encodedLengthBound(std::size_t inputLength, int passes) {
    // An applied pass grows its input by at most one byte, or, when forced by a large count,
    // by its header and one 0xFF flag per 134 literals.
    constexpr std::size_t top = std::numeric_limits<std::size_t>::max() / 2;
    std::size_t length = inputLength;
    // Example: 11271 bytes become at most 11271 + 7 + 84 = 11362 after one pass. Lengths stop at
    // half the size_t range, so the sum cannot overflow.
    for (int i = 0; i < passes && length < top; ++i)
        length += headerBytes + length / fullRunPositions;
    return length < top ? length : top;
}

}  // namespace zr
