#include "files/atomic_save.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string_view>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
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

// A new file, never one that is there already (errno EEXIST). The C runtime of MinGW programs
// (msvcrt) knows no "x" in an fopen mode, so Windows asks the open itself for O_EXCL.
std::FILE* createFile(const fs::path& path) {
#ifdef _WIN32
    const int fd =
        _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0) return nullptr;
    std::FILE* file = _fdopen(fd, "wb");
    if (!file) {
        const int error = errno;
        _close(fd);
        _wremove(path.c_str());
        errno = error;
    }
    return file;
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

// A file that may not be written is not replaced either, as a write into it would be refused:
// Windows renames nothing onto a read-only file, and the rename of POSIX would replace it all the
// same. 0, or the errno to give up with.
int refusedTarget(const fs::path& target) {
#ifdef _WIN32
    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool readOnlyFile = attributes != INVALID_FILE_ATTRIBUTES &&
                              (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
                              (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    return readOnlyFile ? EACCES : 0;
#else
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0) return 0;
    return errno == EACCES || errno == EROFS ? errno : 0;  // a missing file is made
#endif
}

#ifdef _WIN32
// The system's description of a Windows error, UTF-8, without the final point and line break.
std::string windowsReason(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string reason;
    if (length > 0) {
        const int bytes =
            WideCharToMultiByte(CP_UTF8, 0, text, int(length), nullptr, 0, nullptr, nullptr);
        reason.resize(std::size_t(bytes));
        WideCharToMultiByte(CP_UTF8, 0, text, int(length), reason.data(), bytes, nullptr, nullptr);
    }
    LocalFree(text);
    while (!reason.empty() &&
           std::string_view(" \t\r\n.").find(reason.back()) != std::string_view::npos)
        reason.pop_back();
    return reason.empty() ? "Windows error " + std::to_string(error) : reason;
}
#endif

// Puts the temporary file in the target's place: empty, or the system's reason. Windows replaces
// an existing file only when asked to, and has reasons of its own that no errno matches (a file
// another program holds open), so they are told in its words; the write-through returns only
// once the rename is on the disk, as syncing the folder does elsewhere.
std::string replaceTarget(const fs::path& temporary, const fs::path& target) {
#ifdef _WIN32
    if (MoveFileExW(temporary.c_str(), target.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return {};
    const DWORD error = GetLastError();
    std::error_code ec;
    if (fs::is_directory(target, ec)) return reasonOf(EISDIR);
    return windowsReason(error);
#else
    std::error_code ec;
    fs::rename(temporary, target, ec);
    return ec ? ec.message() : std::string();
#endif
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
    if (const int refused = refusedTarget(target)) {
        result.reason = reasonOf(refused);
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

    std::string replaceFailure;
    if (failure == 0) {
        // Keep the old file's permissions; a file we cannot give them to is still saved.
        std::error_code ec;
        const fs::file_status old = fs::status(target, ec);
        if (!ec && fs::is_regular_file(old)) fs::permissions(temporary, old.permissions(), ec);
        replaceFailure = replaceTarget(temporary, target);
        if (replaceFailure.empty()) {
            if (const int error = syncFolder(target.parent_path())) result.reason = reasonOf(error);
            return result;
        }
    }
    std::error_code ignored;
    fs::remove(temporary, ignored);
    result.reason = failure != 0 ? reasonOf(failure) : replaceFailure;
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
    if (const int refused = refusedTarget(target)) {
        result.reason = reasonOf(refused);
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
