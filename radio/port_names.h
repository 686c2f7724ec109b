// The program names its ports COM1 to COM10. On Windows those are the device names. Elsewhere
// each number stands for a device path, chosen in this order:
//   1. the environment variable ZR640_COM<n> (for example ZR640_COM1=/dev/pts/4);
//   2. the settings store (the program's own: ZR-640/BackUp, an INI file on Linux), group
//      "Ports", key "COM<n>";
//   3. the default: COM1..COM4 = /dev/ttyUSB0..3 (USB serial adapters), COM5..COM8 =
//      /dev/ttyACM0..3 (USB modem-class adapters), COM9, COM10 = /dev/ttyS0, /dev/ttyS1.
#pragma once

#include <QString>

class QSettings;

namespace zr {

constexpr int firstComPort = 1;
constexpr int lastComPort = 10;

// The device a port number stands for; empty for a number outside 1..10. The forms without a
// settings argument read the program's own store.
QString deviceForComPort(int n);
QString deviceForComPort(int n, const QSettings& settings);

// One line telling the user what the number stands for and why, for example
// "COM3 = /dev/ttyUSB2 (from ZR640_COM3)"; for a number outside 1..10 the reason it is not
// a port.
QString describeComPort(int n);
QString describeComPort(int n, const QSettings& settings);

// Where a number's device comes from; Default also for a number outside 1..10.
enum class ComPortSource { Environment, Settings, Default, Windows };
ComPortSource comPortSource(int n, const QSettings& settings);

}  // namespace zr
