// The main window's link to the real radio: the transfer dialogs and the port probe.
#include "radio/port_names.h"
#include "radio/port_probe.h"
#include "ui/main/main_window.h"
#include "ui/transfer/transfer_dialogs.h"

namespace zr {

RadioLink realRadioLink() {
    RadioLink radio;
    radio.cloneTransfer = [](QWidget* parent, TransferMode transferMode, ChannelTable& table,
                             MainValues& values, Prompts& prompts) {
        return runCloneTransfer(parent, transferMode, table, values, prompts,
                                EndMessage::LeftToCaller);
    };
    radio.channelDisplayProtect = runChannelDisplayProtect;
    radio.probePort = [](int comPort) { return zr::probePort(comPort); };
    radio.describePort = [](int comPort) { return describeComPort(comPort); };
    radio.listPorts = listedSerialPorts;
    return radio;
}

}  // namespace zr
