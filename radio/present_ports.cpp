/*
 * Builds the list of serial devices the program offers and ties COM numbers to them.
 * listedSerialPorts reads the system's ports and gives each one its stable link name; presentPorts
 * then adds existing devices that COM numbers are set to by hand. Matching goes through
 * sameDevice, which compares names after following symlinks, so a by-id link and its target count
 * as one device. assignComPort stores the stable name when there is one and syncs at once, so it
 * can report a store that cannot be written.
 */
#include "radio/present_ports.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QSettings>

#include "radio/port_names.h"

namespace zr {
namespace {

// The file a name stands for, symlinks followed; the name itself when it does not exist.
QString resolved(const QString& name) {
    const QString target = QFileInfo(name).canonicalFilePath();
    // canonicalFilePath is empty for a missing file; returning the name keeps something to
    // compare.
    return target.isEmpty() ? name : target;
}

QString hex4(quint16 value) {
    // Example: 1027 gives "0403", padded with zeros to four hex digits.
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0'));
}

}  // namespace

QList<PresentPort> listedSerialPorts() {
    QList<PresentPort> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        PresentPort port;
#ifdef Q_OS_WIN
        // Windows opens a port by a name such as COM3; elsewhere the full path is opened.
        port.device = info.portName();
#else
        port.device = info.systemLocation();
#endif
        port.description = info.description();
        port.manufacturer = info.manufacturer();
        // usbId is set only when both identifiers are known.
        if (info.hasVendorIdentifier() && info.hasProductIdentifier())
            port.usbId = hex4(info.vendorIdentifier()) + ':' + hex4(info.productIdentifier());
        port.serialNumber = info.serialNumber();
        port.stableName = stableNameOf(port.device);
        ports.append(port);
    }
    return ports;
}

QString stableNameOf(const QString& device, const QString& folder) {
    const QString target = resolved(device);
    const QDir dir(folder);
    // Sorted, so that a device with two names gets the same one every time.
    for (const QFileInfo& link : dir.entryInfoList(QDir::System | QDir::Files, QDir::Name)) {
        if (link.isSymLink() && link.canonicalFilePath() == target) return link.absoluteFilePath();
    }
    return {};
}

QList<PresentPort> presentPorts(const QList<PresentPort>& listed, const QSettings& settings) {
    QList<PresentPort> ports = listed;
    for (int n = firstComPort; n <= lastComPort; ++n) {
        const ComPortSource source = comPortSource(n, settings);
        // Default and Windows mappings are skipped, so only numbers set by hand add devices.
        if (source != ComPortSource::Environment && source != ComPortSource::Settings) continue;
        const QString device = deviceForComPort(n, settings);
        // A path that does not exist, or that already matches a port by device or stable name, is
        // skipped, so a by-id setting for a listed adapter adds no duplicate.
        if (!QFileInfo::exists(device) || indexOfDevice(ports, device) >= 0) continue;
        PresentPort port;
        port.device = device;
        port.description = QCoreApplication::translate("Radio", "set for COM%1").arg(n);
        ports.append(port);
    }
    return ports;
}

bool sameDevice(const QString& a, const QString& b) {
    // Empty names never match, so a port without a stableName cannot match an empty device.
    if (a.isEmpty() || b.isEmpty()) return false;
    return a == b || resolved(a) == resolved(b);
}

int indexOfDevice(const QList<PresentPort>& ports, const QString& device) {
    for (int i = 0; i < ports.size(); ++i) {
        // The first matching port wins.
        if (sameDevice(ports[i].device, device) || sameDevice(ports[i].stableName, device))
            return i;
    }
    return -1;
}

int comPortOfDevice(const QString& device, const QSettings& settings) {
    for (int n = firstComPort; n <= lastComPort; ++n) {
        if (sameDevice(deviceForComPort(n, settings), device)) return n;
    }
    // 0 is free to mean none because the numbers start at firstComPort, 1.
    return 0;
}

QString describePresentPort(const PresentPort& port) {
    QStringList details;
    if (!port.manufacturer.isEmpty()) details << port.manufacturer;
    if (!port.usbId.isEmpty()) details << QStringLiteral("USB ") + port.usbId;
    if (!port.serialNumber.isEmpty())
        details << QCoreApplication::translate("Radio", "serial %1").arg(port.serialNumber);
    QString line = port.device;
    if (!port.description.isEmpty()) line += QStringLiteral("  ") + port.description;
    if (!details.isEmpty()) line += QStringLiteral(" (%1)").arg(details.join(QStringLiteral(", ")));
    return line;
}

QString comPortLine(int n, const QList<PresentPort>& ports, const QSettings& settings) {
    const QString device = deviceForComPort(n, settings);
    QString line = QStringLiteral("COM%1 %2").arg(n).arg(device);
    // Absent means neither a port's device nor its stable name is the same device.
    if (indexOfDevice(ports, device) < 0)
        line += QLatin1Char(' ') + QCoreApplication::translate("Radio", "(absent)");
    return line;
}

IoResult assignComPort(int n, const PresentPort& port, QSettings& settings) {
    if (n < firstComPort || n > lastComPort) return IoResult::failure(describeComPort(n));
    // The variable would still win over any stored value, so nothing is written.
    if (comPortSource(n, settings) == ComPortSource::Environment) {
        return IoResult::failure(
            QCoreApplication::translate(
                "Radio", "COM%1 stays %2: the environment variable ZR640_COM%1 sets it.")
                .arg(n)
                .arg(deviceForComPort(n, settings)));
    }
    // The stable name is preferred, so the number follows the adapter whatever order adapters are
    // plugged in.
    const QString name = port.stableName.isEmpty() ? port.device : port.stableName;
    settings.setValue(QStringLiteral("Ports/COM%1").arg(n), name);
    // sync writes to the store now, so status() reports a failed write here rather than later.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        return IoResult::failure(
            QCoreApplication::translate(
                "Radio", "COM%1 could not be set to %2: the settings file %3 cannot be written.")
                .arg(n)
                .arg(name, settings.fileName()));
    }
    return IoResult::success();
}

}  // namespace zr
