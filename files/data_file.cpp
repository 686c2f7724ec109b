#include "files/data_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string_view>
#include <system_error>

#include "core/messages.h"
#include "files/eliminator_codec.h"

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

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

std::FILE* openFile(const fs::path& path, bool forWriting) {
#ifdef _WIN32
    return _wfopen(path.c_str(), forWriting ? L"wbx" : L"rb");
#else
    return std::fopen(path.c_str(), forWriting ? "wbx" : "rb");
#endif
}

// Everything written reaches the disk before the rename makes it the user's file.
bool flushToDisk(std::FILE* file) {
    if (std::fflush(file) != 0) return false;
#ifdef _WIN32
    return _commit(_fileno(file)) == 0;
#else
    return fsync(fileno(file)) == 0;
#endif
}

// A new file beside target that no one else uses; nullptr with errno set on failure.
std::FILE* createTemporaryFile(const fs::path& target, fs::path& temporary) {
    static std::mt19937 names{std::random_device{}()};
    for (int attempt = 0; attempt < 16; ++attempt) {
        fs::path name = target;
        name += ".";
        name += std::to_string(names() % 1000000);
        name += ".tmp";
        if (std::FILE* file = openFile(name, true)) {
            temporary = name;
            return file;
        }
        if (errno != EEXIST) return nullptr;
    }
    return nullptr;
}

// The file a save replaces: path itself, or the file its link (or chain of links) points to, so
// that the link stays a link. A link to a file not made yet names the file it will be.
std::error_code followLinks(const fs::path& path, fs::path& target) {
    constexpr int maxLinks = 40;  // as many as the system follows before it calls it a loop
    target = path;
    for (int link = 0; link < maxLinks; ++link) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(target, ec))) return {};  // errors show at the open
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) return ec;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return std::make_error_code(std::errc::too_many_symbolic_link_levels);
}

// The rename is on the disk only once the folder is. A folder that cannot be opened or synced
// (not readable, or a file system without it) leaves the rename to the system.
int syncFolder([[maybe_unused]] const fs::path& folder) {
#ifdef _WIN32
    return 0;  // Windows has no handle on a folder to flush
#else
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 0;
    const int error = ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS ? 0 : errno;
    ::close(fd);
    return error;
#endif
}

FileResult writeAtomically(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    fs::path target;
    if (const std::error_code linkError = followLinks(path, target))
        return {FileResult::Kind::IoError, linkError.message()};
    fs::path temporary;
    std::FILE* file = createTemporaryFile(target, temporary);
    if (!file) return ioError(errno);

    int failure = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || !flushToDisk(file))
        failure = errno ? errno : EIO;
    if (std::fclose(file) != 0 && failure == 0) failure = errno ? errno : EIO;

    std::error_code ec;
    if (failure == 0) {
        // Keep the old file's permissions; a file we cannot give them to is still saved.
        const fs::file_status old = fs::status(target, ec);
        if (!ec && fs::is_regular_file(old)) fs::permissions(temporary, old.permissions(), ec);
        fs::rename(temporary, target, ec);
        if (!ec) {
            if (const int error = syncFolder(target.parent_path())) return ioError(error);
            return {};
        }
    }
    std::error_code ignored;
    fs::remove(temporary, ignored);
    if (failure != 0) return ioError(failure);
    return {FileResult::Kind::IoError, ec.message()};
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
    std::vector<std::uint8_t> image = fileBytes;
    if (!decodeBuffer(image, DATA_FILE_IMAGE_BYTES).ok()) return incorrectFileType();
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
    return writeAtomically(toPath(path), bytes);
}

FileResult readTableFile(const std::string& path, ChannelTable& table) {
    std::FILE* file = openFile(toPath(path), false);
    if (!file) return ioError(errno);

    std::vector<std::uint8_t> bytes(maxFileBytes + 1);
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
    const int readError = std::ferror(file) ? (errno ? errno : EIO) : 0;
    std::fclose(file);
    if (readError != 0) return ioError(readError);
    if (got > maxFileBytes) return incorrectFileType();
    bytes.resize(got);
    return decodeTableFile(bytes, table);
}

}  // namespace zr
