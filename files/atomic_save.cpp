#include "files/atomic_save.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace zr {
namespace {

namespace fs = std::filesystem;

fs::path toPath(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string reasonOf(int errorNumber) {
    return std::strerror(errorNumber != 0 ? errorNumber : EIO);
}

std::FILE* createFile(const fs::path& path) {
#ifdef _WIN32
    return _wfopen(path.c_str(), L"wbx");
#else
    return std::fopen(path.c_str(), "wbx");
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
        if (std::FILE* file = createFile(name)) {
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

}  // namespace

SaveResult saveFileAtomically(const std::string& path, std::string_view bytes) {
    SaveResult result{path, {}};
    fs::path target;
    if (const std::error_code linkError = followLinks(toPath(path), target)) {
        result.reason = linkError.message();
        return result;
    }
    fs::path temporary;
    std::FILE* file = createTemporaryFile(target, temporary);
    if (!file) {
        result.reason = reasonOf(errno);
        return result;
    }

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
            if (const int error = syncFolder(target.parent_path())) result.reason = reasonOf(error);
            return result;
        }
    }
    std::error_code ignored;
    fs::remove(temporary, ignored);
    result.reason = failure != 0 ? reasonOf(failure) : ec.message();
    return result;
}

SaveResult checkSavePath(const std::string& path) {
    SaveResult result{path, {}};
    fs::path target;
    if (const std::error_code linkError = followLinks(toPath(path), target)) {
        result.reason = linkError.message();
        return result;
    }
    std::error_code ec;
    if (fs::is_directory(target, ec)) {
        result.reason = reasonOf(EISDIR);
        return result;
    }
    // The honest test of a folder: make the temporary file a save would make, and remove it.
    fs::path temporary;
    std::FILE* file = createTemporaryFile(target, temporary);
    if (!file) {
        result.reason = reasonOf(errno);
        return result;
    }
    std::fclose(file);
    fs::remove(temporary, ec);
    return result;
}

void ignoreFileSizeSignal() {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace zr
