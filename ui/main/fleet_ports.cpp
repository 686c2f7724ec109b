/*
 * Builds the Write to Several Radios port list: each COM number's device from the settings first,
 * then present devices none of those cover; sameDevice decides duplicates, so each device appears
 * once.
 */
#include "ui/main/fleet_ports.h"

#include <QSettings>

#include "radio/port_names.h"

namespace zr {
namespace {

bool listed(const QList<FleetPortChoice>& choices, const QString& device) {
    for (const FleetPortChoice& choice : choices)
        if (sameDevice(choice.device, device)) return true;
    return false;
}

}  // namespace

QList<FleetPortChoice> fleetPortChoices(const QList<PresentPort>& present,
                                        const QSettings& settings,
                                        const QMap<QString, QString>& inUse) {
    QList<FleetPortChoice> choices;
    for (int n = firstComPort; n <= lastComPort; ++n) {
        const QString device = deviceForComPort(n, settings);
        // An unmapped COM number gives no entry, and the earliest number naming a device keeps it.
        if (device.isEmpty() || listed(choices, device)) continue;
        const QString port = QStringLiteral("COM%1").arg(n);
        // Keyed as the window's own transfers key the device they hold.
        const QString busy = inUse.value(device, inUse.value(port));
        // A mapped device that is not plugged in is still listed, with present false.
        choices.append({port, device, comPortLine(n, present, settings),
                        indexOfDevice(present, device) >= 0, busy});
    }
    for (const PresentPort& p : present) {
        if (listed(choices, p.device)) continue;
        // Here the device path serves as the port label too.
        choices.append({p.device, p.device, describePresentPort(p), true, inUse.value(p.device)});
    }
    return choices;
}

}  // namespace zr
