// How long a USB serial adapter holds a short reply back. An FTDI-type adapter keeps received
// bytes until its latency timer runs out (16 ms unless told otherwise), and a transfer is a few
// hundred short exchanges: at 16 ms that adds seconds to every read and write. On opening a port
// the program asks the driver for low latency and, where the adapter's timer is in sysfs and may
// be written, sets it to 1 ms. Usually only root may write it; the package's udev rule does so
// when the cable is plugged in, and the user is told once when the timer stays high.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace zr {

// The kernel's ASYNC_LOW_LATENCY bit of the serial flags.
inline constexpr int asyncLowLatency = 1 << 13;

// What the program touches to lower the latency; tests lay out a sysfs of their own and
// replace the calls on the port.
struct LatencySeam {
    QString sysfsRoot = QStringLiteral("/sys");
    // The port's serial flags (TIOCGSERIAL); none when the port has no such thing (a
    // pseudo-terminal) or refuses.
    std::function<std::optional<int>(int fd)> readSerialFlags;
    // Sets the flags (TIOCSSERIAL); false when refused.
    std::function<bool(int fd, int flags)> writeSerialFlags;
    // Writes a sysfs file; false when refused.
    std::function<bool(const QString& path, const QByteArray& text)> writeFile;
};

// The calls on the real system (on Linux; elsewhere they find nothing to do).
LatencySeam systemLatencySeam();
// The seam every port opened in this process uses; tests may replace it.
LatencySeam& portLatencySeam();

struct PortLatency {
    bool lowLatencyMode = false;  // the driver took the low-latency request
    QString timerPath;            // the adapter's latency_timer; empty when it has none
    int timerBeforeMs = -1;       // what it was when the port opened; -1 for no timer
    int timerMs = -1;             // what it is now
};

// Timers up to this are no trouble: a reply's last byte takes about 1 ms on the wire anyway.
inline constexpr int slowTimerMs = 2;
inline bool holdsRepliesBack(const PortLatency& latency) {
    return latency.timerMs > slowTimerMs;
}

// The timer file of a device in sysfs, following links (a /dev/serial/by-id name); empty when
// the adapter exposes none.
QString latencyTimerPath(const QString& device, const QString& sysfsRoot);

// The adapter's latency timer in milliseconds, read from sysfs under sysfsRoot; -1 when there is
// none (not Linux, not such an adapter). device may be a link such as a by-id name.
int latencyTimerOf(const QString& device, const QString& sysfsRoot = QStringLiteral("/sys"));

// Asks for low latency on an open port (fd) and lowers the adapter's timer to 1 ms where it
// may. Nothing here is an error: a port that refuses is simply left as it is.
PortLatency lowerLatency(int fd, const QString& device, const LatencySeam& seam);

// The serial trace's line: "low latency on; adapter latency timer 16 ms, lowered to 1 ms".
QString latencyNote(const PortLatency& latency);
// What the user is told when the timer stays high: what it costs and how to fix it.
QString slowCableAdvice(const QString& device, const PortLatency& latency);

// The advice is given once a process, wherever it is shown: the port that finds a slow adapter
// offers it, and the window or the command line takes it (empty when there is none or it was
// taken already).
void offerSlowCableNotice(const QString& text);
QString takeSlowCableNotice();
// Lets the next slow adapter be told again (tests).
void resetSlowCableNotice();

}  // namespace zr
