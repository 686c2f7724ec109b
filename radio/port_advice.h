// What the user is told when a port lets them down, and what to do about it. A port error
// names the COM number and the device ("COM3 (/dev/ttyUSB2): Permission denied"), since the
// user chose a number and the system speaks of a device; a missing permission names the group
// the device itself belongs to, a port held by another program says so, and a radio that does
// not answer gets a list of what to check.
#pragma once

#include <QString>

namespace zr {

// "COM3 (/dev/ttyUSB2)"; the device alone when no number stands for it (a path given on the
// command line), the number alone when it is the device's own name (Windows).
QString portLabel(int comPort, const QString& device);
// The lowest COM number that stands for the device, or 0 for none. A path is also matched by
// the file it leads to, so a /dev/serial/by-id name finds the number of its ttyUSB device.
int comPortOfDevice(const QString& device);

// Why a port could not be opened, as far as the program can tell beyond the system's text.
enum class PortOpenProblem {
    Other,       // the system's text says it all (missing device, a directory ...)
    Permission,  // the user may not read and write the device
    Busy,        // another program holds the device
    NotSerial,   // a file or a device that is no serial port (/dev/null)
};

// A regular file, or a character device that is no terminal.
bool isNotSerialPort(const QString& device);

// Tells a permission problem from a busy port, which the serial layer reports alike: a device
// the user may read and write is held by someone else.
PortOpenProblem classifyOpenFailure(bool serialPermissionError, const QString& device);

// The whole message of a failed open: the label, the system's reason, and on further lines
// what to do about it. The advice reads the device's group from the device itself.
QString portOpenFailureText(const QString& label, PortOpenProblem problem, const QString& device,
                            const QString& systemText);

// On Linux, that the package's udev rule gives the desktop user the common cable chips and keeps
// ModemManager off them; the first line of the permission and busy advice. Empty elsewhere.
QString cableRuleAdvice();
// The advice for a missing permission: the cable rule, then the group that owns the device and
// how to join it, or that the session has to be started again, or that no group may use the
// device.
QString permissionAdvice(const QString& device);
// The cable rule, then who usually holds a serial port that is busy.
QString busyAdvice(const QString& device);

// "Communication timeout error." (message 116, unchanged) and on a second line what to check.
QString communicationTimeoutText();
QString timeoutAdvice();

}  // namespace zr
