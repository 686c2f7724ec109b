/*
 * Maps the program's port numbers to devices and tells where each came from. Each public function
 * checks the number against firstComPort..lastComPort and then calls mapping. On Windows, mapping
 * returns the COM name itself; elsewhere it tries the environment variable, then the settings key,
 * then a built-in default. The forms without a settings argument read the user-scope store that
 * userSettings opens.
 */
#include "radio/port_names.h"

#include <QCoreApplication>
#include <QSettings>

namespace zr {
namespace {

struct Mapping {
    QString device;
    QString origin;
    ComPortSource source = ComPortSource::Default;
};

bool inRange(int n) {
    return n >= firstComPort && n <= lastComPort;
}

QString comName(int n) {
    return QStringLiteral("COM%1").arg(n);
}

// Numbers are grouped by the kind of adapter a user is likely to have.
QString defaultDevice(int n) {
    // Callers check the range first. Example: n 3 gives /dev/ttyUSB2, n 6 gives /dev/ttyACM1, n 10
    // gives /dev/ttyS1.
    if (n <= 4) return QStringLiteral("/dev/ttyUSB%1").arg(n - 1);
    if (n <= 8) return QStringLiteral("/dev/ttyACM%1").arg(n - 5);
    return QStringLiteral("/dev/ttyS%1").arg(n - 9);
}

Mapping mapping(int n, const QSettings& settings) {
#ifdef Q_OS_WIN
    Q_UNUSED(settings);
    return {comName(n), QCoreApplication::translate("Radio", "Windows port name"),
            ComPortSource::Windows};
#else
    const QByteArray variable = "ZR640_COM" + QByteArray::number(n);
    // A variable holding only blanks counts as unset, so the lookup falls through to the settings.
    const QString fromEnvironment = qEnvironmentVariable(variable.constData()).trimmed();
    if (!fromEnvironment.isEmpty()) {
        return {fromEnvironment,
                QCoreApplication::translate("Radio", "from %1").arg(QLatin1String(variable)),
                ComPortSource::Environment};
    }
    const QString key = QStringLiteral("Ports/") + comName(n);
    const QString fromSettings = settings.value(key).toString().trimmed();
    // As with the variable, a blank value falls through to the default.
    if (!fromSettings.isEmpty()) {
        return {fromSettings, QCoreApplication::translate("Radio", "from the setting %1").arg(key),
                ComPortSource::Settings};
    }
    // The source stays Default from the Mapping field's initializer.
    return {defaultDevice(n), QCoreApplication::translate("Radio", "default")};
#endif
}

// The program's own store, where the main window keeps its remembered values too.
QSettings userSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ZR-640"),
                     QStringLiteral("BackUp"));
}

}  // namespace

QString deviceForComPort(int n, const QSettings& settings) {
    // A number outside the range gives an empty device without reading the environment or
    // settings.
    return inRange(n) ? mapping(n, settings).device : QString();
}

QString deviceForComPort(int n) {
    return deviceForComPort(n, userSettings());
}

QString describeComPort(int n, const QSettings& settings) {
    if (!inRange(n)) {
        return QCoreApplication::translate("Radio",
                                           "%1 is not a port number: the ports are COM%2 to COM%3.")
            .arg(comName(n))
            .arg(firstComPort)
            .arg(lastComPort);
    }
    const Mapping m = mapping(n, settings);
    // Example: "COM3 = /dev/ttyUSB2 (default)".
    return QStringLiteral("%1 = %2 (%3)").arg(comName(n), m.device, m.origin);
}

ComPortSource comPortSource(int n, const QSettings& settings) {
    return inRange(n) ? mapping(n, settings).source : ComPortSource::Default;
}

QString describeComPort(int n) {
    return describeComPort(n, userSettings());
}

}  // namespace zr
