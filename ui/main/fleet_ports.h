// The ports Write to Several Radios offers: COM1 to COM10 as Port Select shows them, then the
// devices present that no COM number stands for. A device another window's transfer holds is
// listed with why it cannot be chosen.
#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include "radio/present_ports.h"

class QSettings;

namespace zr {

struct FleetPortChoice {
    QString port;    // "COM2", or the device path of a device no COM number stands for
    QString device;  // what is opened
    QString text;    // the line the list shows: "COM2 /dev/ttyUSB1", "COM3 /dev/ttyUSB2 (absent)"
    bool present = false;
    QString busyWith;  // the port label of the transfer holding the device; empty when free
};

// A COM number whose device an earlier number already stands for is left out: one device is
// written once.
QList<FleetPortChoice> fleetPortChoices(const QList<PresentPort>& present,
                                        const QSettings& settings,
                                        const QMap<QString, QString>& inUse);

}  // namespace zr
