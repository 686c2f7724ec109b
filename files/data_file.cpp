/*
 * Lays out, compresses, writes, reads and expands the .ZR image. buildFileImage puts the product
 * name, fill bytes and a 0 before the table's bytes, and encodeBuffer compresses that for
 * encodeTableFile and writeTableFile; writeTableFile then passes it to saveFileAtomically.
 * readTableFile reads the file into memory and hands it to decodeTableFile, which expands and
 * checks a copy before copying the table out.
 */
#include "files/data_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "core/messages.h"
#include "files/atomic_save.h"
#include "files/eliminator_codec.h"

namespace zr {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view productName = "ZR-640";
constexpr int headerFillBytes = 44;
constexpr int headerBytes = DATA_FILE_IMAGE_BYTES - TABLE_BYTES;
static_assert(headerBytes == 51);

// No valid file is longer than the longest encoding of an image, so reading stops there.
const std::size_t maxFileBytes = encodedLengthBound(DATA_FILE_IMAGE_BYTES, maxPassCount) + 1;

FileResult incorrectFileType() {
    return {FileResult::Kind::IncorrectFileType, messageText(109)};
}

FileResult ioError(int errorNumber) {
    return {FileResult::Kind::IoError, std::strerror(errorNumber)};
}

fs::path toPath(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::FILE* openForReading(const fs::path& path) {
#ifdef _WIN32
    return _wfopen(path.c_str(), L"rb");
#else
    return std::fopen(path.c_str(), "rb");
#endif
}

}  // namespace

std::vector<std::uint8_t> buildFileImage(const ChannelTable& table) {
    std::vector<std::uint8_t> image;
    image.reserve(DATA_FILE_IMAGE_BYTES);
    image.insert(image.end(), productName.begin(), productName.end());
    image.insert(image.end(), headerFillBytes, EMPTY_BYTE);
    image.push_back(0);
    image.insert(image.end(), table.bytes().begin(), table.bytes().end());
    return image;
}

std::vector<std::uint8_t> encodeTableFile(const ChannelTable& table) {
    std::vector<std::uint8_t> bytes = buildFileImage(table);
    if (!encodeBuffer(bytes).ok()) return {};
    return bytes;
}

FileResult decodeTableFile(const std::vector<std::uint8_t>& fileBytes, ChannelTable& table) {
    // A copy is decoded, so the table is written only after every check has passed.
    std::vector<std::uint8_t> image = fileBytes;
    if (!decodeBuffer(image, DATA_FILE_IMAGE_BYTES).ok()) return incorrectFileType();
    // decodeBuffer caps the expansion at the image size, but a shorter result must still be
    // rejected here.
    if (image.size() != DATA_FILE_IMAGE_BYTES ||
        !std::equal(productName.begin(), productName.end(), image.begin()))
        return incorrectFileType();
    std::copy(image.begin() + headerBytes, image.end(), table.bytes().begin());
    return {};
}

FileResult writeTableFile(const std::string& path, const ChannelTable& table) {
    std::vector<std::uint8_t> bytes = buildFileImage(table);
    const CodecResult encoded = encodeBuffer(bytes);
    if (!encoded.ok()) return {FileResult::Kind::IoError, encoded.message()};
    const SaveResult saved = saveFileAtomically(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!saved.ok()) return {FileResult::Kind::IoError, saved.message()};
    return {};
}

FileResult readTableFile(const std::string& path, ChannelTable& table) {
    std::FILE* file = openForReading(toPath(path));
    if (!file) return ioError(errno);

    // One byte more than any valid file: a read that fills it proves the file too long, without
    // reading the rest.
    std::vector<std::uint8_t> bytes(maxFileBytes + 1);
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
    // ferror is asked before fclose; a failed read that leaves errno at 0 still reports EIO rather
    // than no error.
    const int readError = std::ferror(file) ? (errno ? errno : EIO) : 0;
    std::fclose(file);
    if (readError != 0) return ioError(readError);
    if (got > maxFileBytes) return incorrectFileType();
    bytes.resize(got);
    return decodeTableFile(bytes, table);
}

}  // namespace zr
