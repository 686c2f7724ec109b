// Arbitrary bytes as a CSV channel list, as table text and as a file's bytes (UTF-8, or UTF-16
// after its mark): a refused file leaves the table alone and says why in one line, the same bytes
// read in pieces of any size import the same, the report stays short whatever the file, and what
// an import stored exports and imports again unchanged. scripts/fuzz.sh lets inputs grow past
// the bounds of files/csv_limits.h.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/band_values.h"
#include "core/channel_defaults.h"
#include "files/channel_csv.h"
#include "files/csv_import_report.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

// A VHF model with step list A and a UHF one without 2.5 kHz.
constexpr std::array<int, 2> models = {7, 12};
// Reasons a row is skipped or noted, as summary lines name them; some to spare.
constexpr std::size_t mostSummaryLines = 24;
// A message quotes at most two fields, each cut and escaped.
constexpr std::size_t longestProblem = 120 + 2 * 4 * zr::csvShownFieldLength;

bool sameImport(const zr::CsvImport& a, const zr::CsvImport& b) {
    return a.refused == b.refused && a.imported == b.imported && a.skipped == b.skipped &&
           a.problems == b.problems;
}

void requireShortReport(const zr::CsvImport& result, int channelCount) {
    require(result.problems.size() <= zr::csvListedRowLines + mostSummaryLines + 2);
    for (const std::string& line : result.problems) require(line.size() <= longestProblem);
    require(result.imported >= 0 && result.imported <= channelCount + zr::specialSlotCount);
    require(result.skipped >= 0);
    if (result.refused) require(result.imported == 0 && result.problems.size() == 1);
}

// Reads text whole (pieceSize 0) or in pieces, as table text or as a file's bytes.
zr::CsvImport imported(std::string_view text, std::size_t pieceSize, bool fileBytes,
                       zr::ChannelTable& table, int model, const zr::BandValues& band,
                       int channelCount) {
    zr::CsvImporter importer(model, band, channelCount);
    if (pieceSize == 0) pieceSize = text.size() + 1;
    for (std::size_t at = 0; at < text.size(); at += pieceSize) {
        const std::string_view piece = text.substr(at, pieceSize);
        if (fileBytes) {
            importer.readUtf8(piece);
        } else {
            importer.read(piece);
        }
    }
    return importer.finish(table);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The size picks the radio and the piece size, so the seeds stay plain CSV files.
    const int channelCount = size % 2 ? 200 : 100;
    const int model = models[(size / 2) % models.size()];
    const std::size_t pieceSize = 1 + size % 61;
    zr::BandValues band;
    zr::applyModelBand(model, band);
    zr::ChannelTable before;
    zr::resetToModelDefaults(before, model, band);

    zr::ChannelTable whole = before;
    const zr::CsvImport result = zr::importChannelsCsv(text, whole, model, band, channelCount);
    requireShortReport(result, channelCount);
    if (result.refused) require(whole == before);

    zr::ChannelTable inPieces = before;
    require(
        sameImport(imported(text, pieceSize, false, inPieces, model, band, channelCount), result));
    require(inPieces == whole);

    zr::ChannelTable file = before;
    const zr::CsvImport asFile = imported(text, 0, true, file, model, band, channelCount);
    requireShortReport(asFile, channelCount);
    if (asFile.refused) require(file == before);
    zr::ChannelTable fileInPieces = before;
    require(sameImport(imported(text, pieceSize, true, fileInPieces, model, band, channelCount),
                       asFile));
    require(fileInPieces == file);

    const zr::CsvExport out = zr::exportChannelsCsv(whole, channelCount);
    zr::ChannelTable again = whole;
    const zr::CsvImport back = zr::importChannelsCsv(out.text, again, model, band, channelCount);
    require(!back.refused && back.skipped == 0);
    require(again == whole);
    return 0;
}
