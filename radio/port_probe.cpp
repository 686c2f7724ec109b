#include "radio/port_probe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "radio/port_names.h"
#include "radio/serial_link.h"

namespace zr {

IoResult probePort(int comPort) {
    const QString device = deviceForComPort(comPort);
    if (device.isEmpty()) return IoResult::failure(describeComPort(comPort));
    return probeDevice(device);
}

IoResult probeDevice(const QString& device) {
    SerialLink link;
    if (IoResult opened = link.open(device); !opened.ok()) return opened;
    if (!link.write(probeText)) {
        link.close();
        return IoResult::failure(
            QCoreApplication::translate("Radio", "The port refused the data."));
    }
    QElapsedTimer clock;
    clock.start();
    // The window is meant to wait here: the probe is short and nothing else may use the port.
    while (clock.elapsed() < probeWaitMs) {
        QThread::msleep(static_cast<unsigned long>(probeWaitMs - clock.elapsed()));
    }
    link.close();
    return IoResult::success();
}

}  // namespace zr
