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
    // A write that fails is reported by the port as a line event while it is being handed over.
    QString writeError;
    QObject::connect(&link, &SerialLink::lineEvent, &link, [&writeError](const QString& text) {
        if (writeError.isEmpty()) writeError = text;
    });
    link.write("ATI1\r");
    QElapsedTimer clock;
    clock.start();
    // The window is meant to wait here: the probe is short and nothing else may use the port.
    while (clock.elapsed() < probeWaitMs) {
        QThread::msleep(static_cast<unsigned long>(probeWaitMs - clock.elapsed()));
    }
    const bool stillOpen = link.isOpen();
    link.close();
    if (!writeError.isEmpty() || !stillOpen) {
        result.errorText = writeError.isEmpty() ? QStringLiteral("The port closed.") : writeError;
        return result;
    }
    result.portAvailable = true;
    return result;
}

}  // namespace zr
