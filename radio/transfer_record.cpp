#include "radio/transfer_record.h"

#include <array>
#include <cstdio>

#include "core/channel_table.h"

namespace zr {
namespace {

constexpr std::array<const char*, specialSlotCount> specialTags = {" L0", " U0", " L1", " U1",
                                                                   " L2", " U2", " PR"};

std::string threeDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d", n);
    return text;
}

int specialIndexOf(const std::string& tag) {
    for (int i = 0; i < specialSlotCount; ++i) {
        if (tag == specialTags[i]) return i;
    }
    return -1;
}

// The radio knows only the two counts; anything else walks all 200 as the CQ command says.
int lastNumberedChannel(int channelCount) {
    return (isSmallRadio(channelCount) ? smallChannelCount : memoryCapacity) - 1;
}

}  // namespace

int progressMaximum(TransferMode transferMode, int channelCount) {
    // One step per channel, scan edge and priority channel, then CA, VF, PC, PV and the DTMF
    // memories; MU, MS and LK for the menu. The last reply of a transfer takes no step.
    constexpr int memoryExtras = 21, menuExtras = 4;
    if (!carriesMemory(transferMode)) return menuExtras;
    return channelCount + memoryExtras + (carriesMenu(transferMode) ? menuExtras : 0);
}

void nextChannelTag(TransferRecord& record, int channelCount) {
    const int special = specialIndexOf(record.channelTag);
    const int lastChannel = lastNumberedChannel(channelCount);
    if (special == specialSlotCount - 1) {
        record.transferState = TransferState::Call;
        return;
    }
    record.transferState = TransferState::MemoryChannel;
    if (special >= 0) {
        record.channelTag = specialTags[special + 1];
    } else if (record.channelIndex >= lastChannel) {
        record.channelTag = specialTags[0];
    } else {
        ++record.channelIndex;
        record.channelTag = threeDigits(record.channelIndex);
    }
}

bool isLastOrSpecialTag(const TransferRecord& record, int channelCount) {
    return specialIndexOf(record.channelTag) >= 0 ||
           record.channelIndex >= lastNumberedChannel(channelCount);
}

int stagingRowOfTag(const TransferRecord& record) {
    const int special = specialIndexOf(record.channelTag);
    return special >= 0 ? firstSpecialSlot + special : record.channelIndex;
}

}  // namespace zr
