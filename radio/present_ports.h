// The serial devices present on this machine and how the COM numbers meet them. The system's
// list (QSerialPortInfo) says what each device is; on Linux the stable name udev gives it under
// /dev/serial/by-id stays the same whichever order adapters are plugged in, so a COM number is
// set to that name. Pseudo-terminals are never in the system's list: a device a COM number is
// set to by hand (ZR640_COMn or the [Ports] setting) that exists is present too, which is how
// the simulated radio shows up.
#pragma once

#include <QList>
#include <QString>

#include <functional>

#include "store/io_result.h"

class QSettings;

namespace zr {

struct PresentPort {
    QString device;        // what is opened: /dev/ttyUSB0, or COM3 on Windows
    QString description;   // "FT232R USB UART"
    QString manufacturer;  // "FTDI"
    QString usbId;         // vendor:product in hex, "0403:6001"; empty off USB
    QString serialNumber;
    QString stableName;  // /dev/serial/by-id/usb-FTDI_...-if00-port0; empty when there is none
};

// Where udev keeps the stable names on Linux.
inline constexpr const char* byIdFolder = "/dev/serial/by-id";

// The devices the system lists now.
QList<PresentPort> listedSerialPorts();
using PortLister = std::function<QList<PresentPort>()>;

// The name in folder that links to device; empty when none does.
QString stableNameOf(const QString& device, const QString& folder = QLatin1String(byIdFolder));

// The listed devices, then the ones COM numbers are set to by hand that exist but are not listed.
QList<PresentPort> presentPorts(const QList<PresentPort>& listed, const QSettings& settings);

// Two names of one device (a by-id link and its target, say).
bool sameDevice(const QString& a, const QString& b);
// The index in ports of the device, or -1.
int indexOfDevice(const QList<PresentPort>& ports, const QString& device);
// The first COM number whose device is this one; 0 for none.
int comPortOfDevice(const QString& device, const QSettings& settings);

// One line a user knows the device by: "/dev/ttyUSB0  FT232R USB UART (FTDI, USB 0403:6001,
// serial A50285BI)".
QString describePresentPort(const PresentPort& port);
// What the status bar and the menu say of a COM number: "COM1 /dev/ttyUSB0", with " (absent)"
// when the device is not among ports.
QString comPortLine(int n, const QList<PresentPort>& ports, const QSettings& settings);

// Sets COM number n to the device, by its stable name when it has one, in the [Ports] group.
// A failure says why (the store could not be written; ZR640_COMn sets the number and wins).
IoResult assignComPort(int n, const PresentPort& port, QSettings& settings);

}  // namespace zr
