// Arbitrary bytes as a data file: a refusal leaves the table alone, a file that opens saves
// and opens again unchanged, and the codec gives back whatever it was given. A table that opens
// also goes through the report lines and the CSV export, and the export imports again, since
// that is what a damaged file feeds them.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/band_values.h"
#include "core/main_values.h"
#include "core/messages.h"
#include "core/report_lines.h"
#include "files/channel_csv.h"
#include "files/data_file.h"
#include "files/eliminator_codec.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

// The values a file carries, as the programs take them when they open it.
zr::MainValues valuesOf(const zr::ChannelTable& table) {
    zr::MainValues values;
    values.modelCode = table.at(zr::systemSlot, zr::field::modelCode);
    values.channelCount = zr::storedChannelCount(table);
    zr::applyModelBand(values.modelCode, values.band);
    return values;
}

void reportAndExport(const zr::ChannelTable& table) {
    const zr::MainValues values = valuesOf(table);
    require(!zr::reportLines(table, values).empty());
    const zr::CsvExport csv = zr::exportChannelsCsv(table, values.channelCount);
    zr::ChannelTable imported = table;
    require(!zr::importChannelsCsv(csv.text, imported, values.modelCode, values.band,
                                   values.channelCount)
                 .refused);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);

    zr::ChannelTable table;
    table.fill(0x5A);
    const zr::ChannelTable before = table;
    const zr::FileResult result = zr::decodeTableFile(bytes, table);
    if (!result.ok()) {
        require(result.kind == zr::FileResult::Kind::IncorrectFileType);
        require(result.message == zr::messageText(109));
        require(table == before);
    } else {
        zr::ChannelTable again;
        require(zr::decodeTableFile(zr::encodeTableFile(table), again).ok());
        require(again == table);
        reportAndExport(table);
    }

    if (size <= 4096) {
        zr::ByteBuffer buffer = bytes;
        if (zr::encodeBuffer(buffer).ok()) {
            require(zr::decodeBuffer(buffer, size).ok());
            require(buffer == bytes);
        }
    }
    return 0;
}
