// Arbitrary bytes as a data file: a refusal leaves the table alone, a file that opens saves
// and opens again unchanged, and the codec gives back whatever it was given.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/messages.h"
#include "files/data_file.h"
#include "files/eliminator_codec.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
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
