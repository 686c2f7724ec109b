// Imports a CSV channel list of a million rows, the 200 channels of a full table over and over,
// fed as UTF-8 in pieces of 64 KiB as the programs read a file: prints the time, the rows per
// second and the peak memory of the process. A second run imports a million rows that are all
// skipped. Usage: bench_csv_import [--write FILE.csv]   (--write only writes the million-row file,
// for timing zr640-cli import-csv on it)
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/band_values.h"
#include "core/channel_defaults.h"
#include "files/channel_csv.h"
#include "tests/files/sample_tables.h"

namespace {

constexpr int rowCount = 1'000'000;
constexpr std::size_t pieceBytes = 64 * 1024;
constexpr int model = 7;
constexpr int channelCount = 200;

// The header and the data rows of a full table's export.
struct ExportedRows {
    std::string header;
    std::vector<std::string> rows;
};

ExportedRows exportedRows() {
    const std::string text = zr::exportChannelsCsv(zr::fullSampleTable(), channelCount).text;
    ExportedRows out;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start) + 1;
        (out.header.empty() ? out.header : out.rows.emplace_back()) =
            text.substr(start, end - start);
        start = end;
    }
    return out;
}

// Hands the file to sink in pieces of pieceBytes, built as they are needed.
template <typename Sink>
void millionRowFile(const ExportedRows& exported, Sink sink) {
    std::string piece = exported.header;
    for (int row = 0; row < rowCount; ++row) {
        piece += exported.rows[std::size_t(row) % exported.rows.size()];
        if (piece.size() >= pieceBytes) {
            sink(std::string_view(piece));
            piece.clear();
        }
    }
    sink(std::string_view(piece));
}

long peakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void measure(const char* name, const ExportedRows& exported) {
    using Clock = std::chrono::steady_clock;
    zr::BandValues band;
    zr::applyModelBand(model, band);
    zr::ChannelTable table;
    zr::resetToModelDefaults(table, model, band);
    zr::CsvImporter importer(model, band, channelCount);
    auto spent = Clock::duration::zero();
    millionRowFile(exported, [&](std::string_view piece) {
        const auto start = Clock::now();
        importer.readUtf8(piece);
        spent += Clock::now() - start;
    });
    const auto start = Clock::now();
    const zr::CsvImport result = importer.finish(table);
    spent += Clock::now() - start;
    const double seconds = std::chrono::duration<double>(spent).count();
    std::printf(
        "%-22s %d rows in %.3f s (%.2f M rows/s): %d imported, %d skipped, %zu report "
        "lines; peak memory %.1f MB\n",
        name, rowCount, seconds, rowCount / seconds / 1e6, result.imported, result.skipped,
        result.problems.size(), peakMemoryKiB() / 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
    ExportedRows exported = exportedRows();
    if (argc == 3 && std::strcmp(argv[1], "--write") == 0) {
        std::FILE* file = std::fopen(argv[2], "wb");
        bool ok = file != nullptr;
        if (ok)
            millionRowFile(exported, [&](std::string_view piece) {
                ok = ok && std::fwrite(piece.data(), 1, piece.size(), file) == piece.size();
            });
        if (file && std::fclose(file) != 0) ok = false;
        if (!ok) std::perror(argv[2]);
        return ok ? 0 : 1;
    }
    if (argc != 1) {
        std::fprintf(stderr, "usage: %s [--write FILE.csv]\n", argv[0]);
        return 2;
    }
    measure("200 locations", exported);
    // The same rows moved out of the band: every one is skipped and reported.
    for (std::string& row : exported.rows) {
        const std::size_t comma = row.find(',', row.find(',') + 1);
        row.replace(comma + 1, 1, "9");
    }
    measure("every row skipped", exported);
    return 0;
}
