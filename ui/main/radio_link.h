// What the main window asks of the radio: the transfer dialogs, the port probe and the list of
// serial devices. Tests give a simulated one.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

#include "core/channel_table.h"
#include "core/main_values.h"
#include "radio/present_ports.h"
#include "radio/transfer_runner.h"
#include "store/io_result.h"

namespace zr {

class Prompts;

// What the window asks of the radio link.
struct RadioLink {
    // Runs the transfer dialog for a read or write of all, memory or menu. The message the
    // transfer ends with is returned, not shown: the window adds what became of its backup.
    std::function<TransferResult(QWidget* parent, TransferMode transferMode, ChannelTable&,
                                 MainValues&, Prompts&)>
        cloneTransfer;
    // Runs the channel display protect dialog; true when it wrote the setting to the radio.
    std::function<bool(QWidget* parent, ChannelTable&, MainValues&, Prompts&)>
        channelDisplayProtect;
    // Opens port n, sends the probe text and closes it; a failure carries the system's reason.
    std::function<IoResult(int comPort)> probePort;
    // What device port n stands for, shown beside the Port Select items.
    std::function<QString(int comPort)> describePort;
    // The serial devices the system lists now; none when not given.
    PortLister listPorts;
};

// The link to the real radio: the transfer dialogs and the port probe.
RadioLink realRadioLink();

}  // namespace zr
