// How every file the programs write replaces the old one: the bytes go to a temporary file
// beside the target ("radio.ZR.zr640-save.042917.tmp"), are flushed to the disk, and a rename
// puts them in its place. On any failure the old file stays byte for byte and the temporary file
// is removed. The new file keeps the old one's permissions; when the path is a symbolic link, the
// file it points to is replaced and the link stays. A file that may not be written (read-only) is
// not replaced: "Permission denied", on every system. Paths are UTF-8, on Windows too.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace zr {

// A save killed between its write and its rename leaves its temporary file behind; the next save
// of the same file removes those older than this. A save in progress renames its file within
// seconds, so a younger one may be another process saving that file right now.
constexpr std::chrono::minutes staleSaveAge{10};

struct SaveResult {
    std::string path;    // the file as the caller named it
    std::string reason;  // the system's reason; empty when it went well
    bool ok() const { return reason.empty(); }
    // "x.csv: File too large"
    std::string message() const { return path + ": " + reason; }
};

SaveResult saveFileAtomically(const std::string& path, std::string_view bytes);

// Whether a save to path could succeed now: its folder exists and takes a new file, and path is
// not a folder. Asked before work whose result would be lost if the save then failed.
SaveResult checkSavePath(const std::string& path);

// A write beyond the file size limit then fails with "File too large" instead of ending the
// process, so that the save can remove its temporary file and say why. Both programs call it at
// start-up.
void ignoreFileSizeSignal();

}  // namespace zr
