#include "radio/port_probe.h"

#include <QElapsedTimer>
#include <QThread>

#include "radio/port_names.h"
#include "radio/serial_link.h"

namespace zr {

ProbeResult probePort(int comPort) {
    const QString device = deviceForComPort(comPort);
    if (device.isEmpty()) {
        ProbeResult result;
        result.errorText = describeComPort(comPort);
        return result;
    }
    return probeDevice(device);
}

ProbeResult probeDevice(const QString& device) {
    ProbeResult result;
    result.device = device;
    SerialLink link;
    if (!link.open(device, &result.errorText)) return result;
    if (!link.write("ATI1\r")) {
        result.errorText = QStringLiteral("The port refused the data.");
        link.close();
        return result;
    }
    QElapsedTimer clock;
    clock.start();
    // The window is meant to wait here: the probe is short and nothing else may use the port.
    while (clock.elapsed() < probeWaitMs) {
        QThread::msleep(static_cast<unsigned long>(probeWaitMs - clock.elapsed()));
    }
    link.close();
    result.portAvailable = true;
    return result;
}

}  // namespace zr
