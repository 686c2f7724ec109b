// Probing a COM port before it is chosen: open it at 9600,N,8,1, send "ATI1" CR, wait 200 ms,
// close it. Nothing is read back: the probe only shows that the port can be opened and written.
#pragma once

#include <QString>

namespace zr {

struct ProbeResult {
    bool portAvailable = false;
    QString device;     // the device the port number stands for
    QString errorText;  // the system's reason when the port is not available
};

constexpr int probeWaitMs = 200;

ProbeResult probePort(int comPort);
ProbeResult probeDevice(const QString& device);

}  // namespace zr
