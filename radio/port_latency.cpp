/*
 * Lowers a serial port's reply delay and keeps a once-per-process notice about slow adapters.
 * lowerLatency asks the driver for the low-latency flag through the seam's flag calls, then finds
 * the adapter's latency_timer file with latencyTimerPath, writes 1 to it and reads it back.
 * latencyNote and slowCableAdvice turn the resulting PortLatency into text. The notice functions
 * share a mutex-guarded pending text and a given flag: the first offer is kept until a take, and
 * later offers are dropped until a reset.
 */
#include "radio/port_latency.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <utility>

#ifdef Q_OS_LINUX
#include <linux/serial.h>
#include <sys/ioctl.h>
#endif

namespace zr {
namespace {

#ifdef Q_OS_LINUX
// Fails the build if the header's own copy of the bit differs from the kernel's, so code that does
// not include linux/serial.h can still use the constant.
static_assert(asyncLowLatency == ASYNC_LOW_LATENCY);
#endif

// The timer in ms, or -1 when the file cannot be read or holds no number.
int readTimer(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    bool ok = false;
    // trimmed() drops surrounding whitespace, such as the file's trailing newline, before the
    // number is parsed.
    const int ms = file.readAll().trimmed().toInt(&ok);
    return ok ? ms : -1;
}

bool writeFileOnDisk(const QString& path, const QByteArray& text) {
    QFile file(path);
    // Unbuffered sends the bytes in this write call, so a refused value shows in its result rather
    // than when a buffer is flushed at close.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    return file.write(text) == text.size();
}

// Shared by every caller of the notice functions in the process; each access below holds
// noticeMutex.
QMutex noticeMutex;
QString pendingNotice;
bool noticeGiven = false;

}  // namespace

LatencySeam systemLatencySeam() {
    LatencySeam seam;
#ifdef Q_OS_LINUX
    // A negative descriptor is never passed to ioctl; a port without serial flags, such as a
    // pseudo-terminal, makes the ioctl fail and yields no value.
    seam.readSerialFlags = [](int fd) -> std::optional<int> {
        serial_struct serial{};
        if (fd < 0 || ioctl(fd, TIOCGSERIAL, &serial) != 0) return std::nullopt;
        return serial.flags;
    };
    // The whole struct is read first and only flags is changed, so TIOCSSERIAL gets the port's
    // other fields back as they were.
    seam.writeSerialFlags = [](int fd, int flags) {
        serial_struct serial{};
        if (fd < 0 || ioctl(fd, TIOCGSERIAL, &serial) != 0) return false;
        serial.flags = flags;
        return ioctl(fd, TIOCSSERIAL, &serial) == 0;
    };
#else
    // Without the Linux ioctls no flags are ever read, so lowerLatency leaves lowLatencyMode
    // false.
    seam.readSerialFlags = [](int) -> std::optional<int> { return std::nullopt; };
    seam.writeSerialFlags = [](int, int) { return false; };
#endif
    seam.writeFile = writeFileOnDisk;
    return seam;
}

LatencySeam& portLatencySeam() {
    // Built on first use; a test may assign to the returned reference, and every later caller sees
    // the replacement.
    static LatencySeam seam = systemLatencySeam();
    return seam;
}

QString latencyTimerPath(const QString& device, const QString& sysfsRoot) {
    // A by-id link resolves to its target, for example /dev/serial/by-id/usb-...-port0 to
    // /dev/ttyUSB0, whose file name ttyUSB0 is the sysfs entry; a name that does not exist is used
    // as given.
    const QString target = QFileInfo(device).canonicalFilePath();
    const QString name = QFileInfo(target.isEmpty() ? device : target).fileName();
    if (name.isEmpty()) return {};
    // The usb-serial bus names the FTDI-type ports; the tty class leads to the same file.
    for (const QString& path : {sysfsRoot + QStringLiteral("/bus/usb-serial/devices/") + name +
                                    QStringLiteral("/latency_timer"),
                                sysfsRoot + QStringLiteral("/class/tty/") + name +
                                    QStringLiteral("/device/latency_timer")}) {
        // The usb-serial path is tried first, and the first one that exists is returned.
        if (QFileInfo::exists(path)) return path;
    }
    return {};
}

int latencyTimerOf(const QString& device, const QString& sysfsRoot) {
    const QString path = latencyTimerPath(device, sysfsRoot);
    // -1 covers both a missing timer file and one that cannot be parsed.
    return path.isEmpty() ? -1 : readTimer(path);
}

PortLatency lowerLatency(int fd, const QString& device, const LatencySeam& seam) {
    PortLatency latency;
    // The mode counts as on when the bit was already set or the driver took the flags with it
    // added; a failed read skips the write and leaves it false.
    if (seam.readSerialFlags) {
        if (const std::optional<int> flags = seam.readSerialFlags(fd)) {
            latency.lowLatencyMode =
                (*flags & asyncLowLatency) ||
                (seam.writeSerialFlags && seam.writeSerialFlags(fd, *flags | asyncLowLatency));
        }
    }
    // The timer step runs whatever the flag step gave.
    latency.timerPath = latencyTimerPath(device, seam.sysfsRoot);
    if (latency.timerPath.isEmpty()) return latency;
    latency.timerBeforeMs = readTimer(latency.timerPath);
    latency.timerMs = latency.timerBeforeMs;
    // Read back rather than trusted: the driver may round the value it was given.
    if (latency.timerMs > 1 && seam.writeFile && seam.writeFile(latency.timerPath, "1")) {
        // A failed read-back keeps timerMs equal to timerBeforeMs, so the note reports the timer
        // as not lowered.
        if (const int now = readTimer(latency.timerPath); now >= 0) latency.timerMs = now;
    }
    return latency;
}

QString latencyNote(const PortLatency& latency) {
    QString note = latency.lowLatencyMode ? QStringLiteral("low latency on")
                                          : QStringLiteral("low latency not supported by the port");
    if (latency.timerPath.isEmpty()) return note + QStringLiteral("; no adapter latency timer");
    if (latency.timerBeforeMs < 0)
        return note +
               QStringLiteral("; adapter latency timer unreadable (%1)").arg(latency.timerPath);
    note += QStringLiteral("; adapter latency timer %1 ms").arg(latency.timerBeforeMs);
    // A changed value is reported as lowered. An unchanged one above slowTimerMs is reported with
    // its path as not lowered, and one of 2 ms or less gets no remark. Example: 16 and 16 give
    // "adapter latency timer 16 ms, could not be lowered (path)".
    if (latency.timerMs != latency.timerBeforeMs)
        note += QStringLiteral(", lowered to %1 ms").arg(latency.timerMs);
    else if (holdsRepliesBack(latency))
        note += QStringLiteral(", could not be lowered (%1)").arg(latency.timerPath);
    return note;
}

QString slowCableAdvice(const QString& device, const PortLatency& latency) {
    return QCoreApplication::translate(
               "Radio",
               "The cable on %1 holds each reply back %2 ms (its latency timer), which slows "
               "transfers. The udev rule installed with the program sets 1 ms when the cable is "
               "plugged in; or run: echo 1 | sudo tee %3")
        .arg(device)
        .arg(latency.timerMs)
        .arg(latency.timerPath);
}

void offerSlowCableNotice(const QString& text) {
    QMutexLocker lock(&noticeMutex);
    // The first offer wins; any offer after a take is ignored until resetSlowCableNotice.
    if (!noticeGiven && pendingNotice.isEmpty()) pendingNotice = text;
}

QString takeSlowCableNotice() {
    QMutexLocker lock(&noticeMutex);
    if (pendingNotice.isEmpty()) return {};
    // Marked as given only when text is handed out, so a take before any offer does not block a
    // later one.
    noticeGiven = true;
    return std::exchange(pendingNotice, QString());
}

void resetSlowCableNotice() {
    QMutexLocker lock(&noticeMutex);
    pendingNotice.clear();
    noticeGiven = false;
}

}  // namespace zr
