// Files picked as a CSV channel list that are none, and a large one that is: /dev/zero, a 50 MB
// line of commas, a 50 MB field, and 50 MB of channel rows. Each case runs in a process of its
// own (this program started again), fed in pieces of 64 KiB as the programs read a file and
// stopped once the import refuses it; prints the time, the bytes read and the process's peak
// memory, which must stay under 50 MB whatever the file.
// Usage: bench_csv_bounds   (bench_csv_bounds CASE runs one case in this process)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/band_values.h"
#include "core/channel_defaults.h"
#include "files/channel_csv.h"
#include "tests/files/sample_tables.h"

namespace {

constexpr std::size_t pieceBytes = 64 * 1024;
constexpr std::size_t fileBytes = 50 * 1000 * 1000;
constexpr int model = 7;
constexpr int channelCount = 200;

// Hands sink the next piece of a file until it returns false or the file ends.
using Source = std::function<bool(std::string&)>;

// fileBytes of one character.
Source repeated(char c) {
    return [c, left = fileBytes](std::string& piece) mutable {
        piece.assign(std::min(left, pieceBytes), c);
        left -= piece.size();
        return !piece.empty();
    };
}

// A full table's export, its rows over and over up to fileBytes.
Source channelRows() {
    const std::string text = zr::exportChannelsCsv(zr::fullSampleTable(), channelCount).text;
    const std::size_t headerEnd = text.find('\n') + 1;
    return [text, headerEnd, sent = std::size_t(0)](std::string& piece) mutable {
        if (sent >= fileBytes) return false;
        piece = sent == 0 ? text.substr(0, headerEnd) : std::string();
        while (piece.size() < pieceBytes && sent + piece.size() < fileBytes)
            piece += std::string_view(text).substr(headerEnd);
        sent += piece.size();
        return true;
    };
}

// The device itself, read as the programs read a file.
Source device(const char* path) {
    std::shared_ptr<std::FILE> file(std::fopen(path, "rb"), [](std::FILE* f) {
        if (f) std::fclose(f);
    });
    if (!file) std::perror(path);
    return [file](std::string& piece) {
        if (!file) return false;
        piece.resize(pieceBytes);
        piece.resize(std::fread(piece.data(), 1, pieceBytes, file.get()));
        return !piece.empty();
    };
}

struct Case {
    const char* name;
    std::function<Source()> source;
};

const Case cases[] = {
    {"/dev/zero", [] { return device("/dev/zero"); }},
    {"50 MB line of commas", [] { return repeated(','); }},
    {"50 MB field", [] { return repeated('x'); }},
    {"50 MB of channel rows", channelRows},
};

// Imports one case in this process; prints what was read and what the import said, leaving the
// line for the peak memory that the parent learns.
int runCase(const Case& c) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    zr::BandValues band;
    zr::applyModelBand(model, band);
    zr::ChannelTable table;
    zr::resetToModelDefaults(table, model, band);
    zr::CsvImporter importer(model, band, channelCount);
    Source source = c.source();
    std::string piece;
    std::size_t read = 0;
    while (!importer.refused() && source(piece)) {
        importer.readUtf8(piece);
        read += piece.size();
    }
    const zr::CsvImport result = importer.finish(table);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("%-22s %8.3f s  %10zu bytes read  ", c.name, seconds, read);
    if (result.refused) {
        std::printf("refused: %s;", result.problems.front().c_str());
    } else {
        std::printf("%d imported, %d skipped;", result.imported, result.skipped);
    }
    std::fflush(stdout);
    return 0;
}

// Runs a case in a process of its own, so that no case's peak hides another's.
bool runInChild(const char* self, const Case& c) {
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        execl(self, self, c.name, static_cast<char*>(nullptr));
        std::perror(self);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return false;
    std::printf(" peak memory %.1f MB\n", usage.ru_maxrss / 1024.0);
    std::fflush(stdout);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2) {
        for (const Case& c : cases)
            if (std::strcmp(argv[1], c.name) == 0) return runCase(c);
        std::fprintf(stderr, "%s: no case \"%s\"\n", argv[0], argv[1]);
        return 2;
    }
    if (argc != 1) {
        std::fprintf(stderr, "usage: %s [CASE]\n", argv[0]);
        return 2;
    }
    bool ok = true;
    for (const Case& c : cases) ok = runInChild("/proc/self/exe", c) && ok;
    return ok ? 0 : 1;
}
