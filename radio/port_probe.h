// Probing a COM port before it is chosen: open it at 9600,N,8,1, send "ATI1" CR, wait 200 ms,
// close it. Nothing is read back: the probe only shows that the port can be opened and written.
#pragma once

#include <QString>

#include "store/io_result.h"

namespace zr {

constexpr int probeWaitMs = 200;
inline constexpr const char* probeText = "ATI1\r";

// A failure carries the system's reason the port is not available.
IoResult probePort(int comPort);
IoResult probeDevice(const QString& device);

}  // namespace zr
