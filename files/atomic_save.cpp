#include "files/atomic_save.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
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

// "radio.ZR.zr640-save.042917.tmp": the file it is for, then a mark that it is ours, so that it
// sorts beside that file, a user can tell what it is, and a later save can find its leftovers.
constexpr std::string_view temporaryMark = ".zr640-save.";
constexpr std::string_view temporaryEnd = ".tmp";
constexpr std::size_t temporaryDigits = 6;

std::string temporaryName(const std::string& targetName, unsigned number) {
    std::string digits = std::to_string(number % 1000000);
    digits.insert(0, temporaryDigits - digits.size(), '0');
    return targetName + std::string(temporaryMark) + digits + std::string(temporaryEnd);
}

// Whether name is one temporaryName gives for targetName, and nothing else.
bool isTemporaryNameOf(std::string_view name, std::string_view targetName) {
    if (!name.starts_with(targetName)) return false;
    name.remove_prefix(targetName.size());
    if (!name.starts_with(temporaryMark)) return false;
    name.remove_prefix(temporaryMark.size());
    if (name.size() != temporaryDigits + temporaryEnd.size() || !name.ends_with(temporaryEnd))
        return false;
    return std::all_of(name.begin(), name.begin() + temporaryDigits,
                       [](char c) { return c >= '0' && c <= '9'; });
}

std::string utf8Name(const fs::path& path) {
    const std::u8string name = path.filename().u8string();
    return std::string(name.begin(), name.end());
}

// A new file beside target that no one else uses; nullptr with errno set on failure.
std::FILE* createTemporaryFile(const fs::path& target, fs::path& temporary) {
    static std::mt19937 numbers{std::random_device{}()};
    const std::string targetName = utf8Name(target);
    for (int attempt = 0; attempt < 16; ++attempt) {
        const fs::path name = target.parent_path() / toPath(temporaryName(targetName, numbers()));
        if (std::FILE* file = createFile(name)) {
            temporary = name;
            return file;
        }
        if (errno != EEXIST) return nullptr;
    }
    return nullptr;
}

// Removes the temporary files earlier saves of target left (only names temporaryName gives for
// it, only regular files, only stale ones). Housekeeping, not part of the save: one that cannot
// be removed now (held open on Windows, say) is left for the next save to try.
void removeStaleTemporaryFiles(const fs::path& target) {
    const std::string targetName = utf8Name(target);
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const auto now = fs::file_time_type::clock::now();
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        if (!isTemporaryNameOf(utf8Name(entry.path()), targetName)) continue;
        std::error_code fileError;
        if (!fs::is_regular_file(entry.symlink_status(fileError))) continue;
        const auto written = fs::last_write_time(entry.path(), fileError);
        if (fileError || now - written < staleSaveAge) continue;
        fs::remove(entry.path(), fileError);
    }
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
    removeStaleTemporaryFiles(target);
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
