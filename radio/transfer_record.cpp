#include "radio/transfer_record.h"

#include <array>
#include <cstdio>

#include "core/channel_table.h"

namespace zr {
namespace {

constexpr std::array<const char*, specialSlotCount> specialTags = {" L0", " U0", " L1", " U1",
                                                                   " L2", " U2", " PR"};

std::string threeDigits(int n) {
    char text[8];
    std::snprintf(text, sizeof text, "%03d", n);
    return text;
}

int specialIndexOf(const std::string& tag) {
    for (int i = 0; i < specialSlotCount; ++i) {
        if (tag == specialTags[i]) return i;
    }
    return -1;
}

}  // namespace

int progressMaximum(int transferMode, int channelCount) {
    if (!carriesMemory(transferMode)) return 4;
    return channelCount + (carriesMenu(transferMode) ? 25 : 21);
}

void nextChannelTag(TransferRecord& record, int channelCount) {
    const int special = specialIndexOf(record.channelTag);
    // The radio knows only the two counts; anything else walks all 200 as the CQ command says.
    const int lastChannel = (channelCount == 100 ? 100 : memoryCapacity) - 1;
    if (special == specialSlotCount - 1) {
        record.transferState = transfer_state::call;
        return;
    }
    record.transferState = transfer_state::memoryChannel;
    if (special >= 0) {
        record.channelTag = specialTags[special + 1];
    } else if (record.channelIndex >= lastChannel) {
        record.channelTag = specialTags[0];
    } else {
        ++record.channelIndex;
        record.channelTag = threeDigits(record.channelIndex);
    }
}

int stagingRowOfTag(const TransferRecord& record) {
    const int special = specialIndexOf(record.channelTag);
    return special >= 0 ? firstSpecialSlot + special : record.channelIndex;
}

}  // namespace zr
