#include "radio/port_advice.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "radio/port_names.h"
#include "text/table_text.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>
#endif

namespace zr {
namespace {

QString comName(int n) {
    return QStringLiteral("COM%1").arg(n);
}

#ifdef Q_OS_UNIX
QString groupName(gid_t gid) {
    if (const group* g = getgrgid(gid)) return QString::fromLocal8Bit(g->gr_name);
    return QString::number(gid);
}

// Whether the process runs with the group now, as the kernel judges an open.
bool processHasGroup(gid_t gid) {
    if (getegid() == gid) return true;
    const int count = getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    const int got = getgroups(count, groups.data());
    for (int i = 0; i < got; ++i)
        if (groups[static_cast<size_t>(i)] == gid) return true;
    return false;
}

// Whether the user's account lists the group, which a new login session would bring.
bool accountHasGroup(gid_t gid) {
    const passwd* user = getpwuid(getuid());
    if (!user) return false;
    int count = 64;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    if (getgrouplist(user->pw_name, user->pw_gid, groups.data(), &count) < 0) {
        groups.resize(static_cast<size_t>(count));
        if (getgrouplist(user->pw_name, user->pw_gid, groups.data(), &count) < 0) return false;
    }
    for (int i = 0; i < count; ++i)
        if (groups[static_cast<size_t>(i)] == gid) return true;
    return false;
}
#endif

#ifdef Q_OS_UNIX
// The package's udev rule settles both rights and ModemManager for the usual cables, so it
// comes before the manual remedies.
QString withCableRule(const QString& advice) {
    const QString rule = cableRuleAdvice();
    if (advice.isEmpty() || rule.isEmpty()) return advice;
    return rule + QStringLiteral("\r\n") + advice;
}
#endif

}  // namespace

QString cableRuleAdvice() {
#ifdef Q_OS_LINUX
    return QCoreApplication::translate(
        "Radio",
        "The zr640 package installs a udev rule (60-zr640-cables.rules) that lets the person at "
        "the desktop open the common cable chips and keeps ModemManager away; unplug and plug in "
        "the cable once after installing.");
#else
    return {};
#endif
}

QString portLabel(int comPort, const QString& device) {
    if (comPort < firstComPort || comPort > lastComPort) return device;
    const QString name = comName(comPort);
    if (device.isEmpty() || device.compare(name, Qt::CaseInsensitive) == 0) return name;
    return name + QStringLiteral(" (") + device + QLatin1Char(')');
}

int comPortOfDevice(const QString& device) {
    if (device.isEmpty()) return 0;
    for (int n = firstComPort; n <= lastComPort; ++n)
        if (deviceForComPort(n) == device) return n;
    // A stable name and the device it leads to are the same port.
    const QString target = QFileInfo(device).canonicalFilePath();
    if (target.isEmpty()) return 0;
    for (int n = firstComPort; n <= lastComPort; ++n)
        if (QFileInfo(deviceForComPort(n)).canonicalFilePath() == target) return n;
    return 0;
}

bool isNotSerialPort(const QString& device) {
#ifdef Q_OS_UNIX
    struct stat info {};
    const QByteArray path = QFile::encodeName(device);
    if (stat(path.constData(), &info) != 0) return false;
    if (S_ISREG(info.st_mode)) return true;
    if (!S_ISCHR(info.st_mode)) return false;
    // A character device that is no terminal (/dev/null, /dev/zero): asked only after the
    // serial layer has failed to open it, so a real port is never touched twice.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    const bool terminal = isatty(fd) != 0;
    ::close(fd);
    return !terminal;
#else
    Q_UNUSED(device);
    return false;
#endif
}

PortOpenProblem classifyOpenFailure(bool serialPermissionError, const QString& device) {
    if (!serialPermissionError)
        return isNotSerialPort(device) ? PortOpenProblem::NotSerial : PortOpenProblem::Other;
#ifdef Q_OS_UNIX
    // The serial layer says "permission" both for a device the user may not open and for one
    // another program has locked or opened exclusively; only the first is the user's rights.
    const QByteArray path = QFile::encodeName(device);
    if (access(path.constData(), R_OK | W_OK) == 0) return PortOpenProblem::Busy;
    return PortOpenProblem::Permission;
#else
    Q_UNUSED(device);
    // Windows reports a port another program has open as access denied.
    return PortOpenProblem::Busy;
#endif
}

QString permissionAdvice(const QString& device) {
#ifdef Q_OS_UNIX
    struct stat info {};
    const QByteArray path = QFile::encodeName(device);
    if (stat(path.constData(), &info) != 0) return {};
    const QString group = groupName(info.st_gid);
    const bool groupMayUse = (info.st_mode & S_IRGRP) && (info.st_mode & S_IWGRP);
    if (!groupMayUse || processHasGroup(info.st_gid)) {
        // Joining a group would not help: only the device's rights can change.
        return withCableRule(
            QCoreApplication::translate(
                "Radio",
                "The device lets neither your user nor its group %1 read and write it; ask "
                "the administrator to give the group %1 read and write rights (a udev rule).")
                .arg(group));
    }
    if (accountHasGroup(info.st_gid)) {
        return withCableRule(
            QCoreApplication::translate(
                "Radio",
                "Your user is in the %1 group, but this session started before it joined: "
                "log out and in again (or restart).")
                .arg(group));
    }
    return withCableRule(
        QCoreApplication::translate(
            "Radio",
            "To use this port, add your user to the %1 group (sudo usermod -aG %1 $USER), "
            "then log in again.")
            .arg(group));
#else
    Q_UNUSED(device);
    return {};
#endif
}

QString busyAdvice(const QString& device) {
#ifdef Q_OS_LINUX
    return withCableRule(
        QCoreApplication::translate(
            "Radio",
            "Another program holds this port. Close it and try again; on Linux it is often "
            "ModemManager (sudo systemctl stop ModemManager) or brltty, the braille display "
            "driver, taking the cable for a display. Keep brltty for braille displays: "
            "update it, or turn off only its udev rule for the cable's chip (the README "
            "shows how). fuser -v %1 shows which program holds the port.")
            .arg(device));
#else
    Q_UNUSED(device);
    return QCoreApplication::translate("Radio",
                                       "Another program holds this port. Close it and try again.");
#endif
}

QString portOpenFailureText(const QString& label, PortOpenProblem problem, const QString& device,
                            const QString& systemText) {
    QString reason = systemText;
    if (problem == PortOpenProblem::NotSerial) {
        reason = QCoreApplication::translate("Radio", "%1 is not a serial port (%2)")
                     .arg(device, systemText);
        if (label == device) return reason;
    }
    QString text = label.isEmpty() ? reason : label + QStringLiteral(": ") + reason;
    QString advice;
    if (problem == PortOpenProblem::Permission) advice = permissionAdvice(device);
    if (problem == PortOpenProblem::Busy) advice = busyAdvice(device);
    if (!advice.isEmpty()) text += QStringLiteral("\r\n") + advice;
    return text;
}

QString timeoutAdvice() {
    return QCoreApplication::translate(
        "Radio",
        "Check that the cable is seated in both ends, that the radio is switched on, and that "
        "this is the radio's port (Radio > Port Select > Find Radio..., or zr640-cli ports "
        "--probe).");
}

QString communicationTimeoutText() {
    return messageQText(116) + QStringLiteral("\r\n") + timeoutAdvice();
}

}  // namespace zr
