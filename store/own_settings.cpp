/*
 * Lists the setting keys the programs keep, and copies those present in a settings store into a
 * map.
 */
#include "store/own_settings.h"

namespace zr {

const QStringList& ownSettingKeys() {
    // Built once, on the first call, by the lambda.
    static const QStringList keys = [] {
        QStringList k{QStringLiteral("LastModel"),   QStringLiteral("ComPort"),
                      QStringLiteral("BackupsKept"), QStringLiteral("VerifyAfterWriting"),
                      QStringLiteral("RecentFiles"), QStringLiteral("MainWindowGeometry")};
        constexpr int comPorts = 10;  // COM1 to COM10, as the Port Select menu has them
        for (int n = 1; n <= comPorts; ++n) k << QStringLiteral("Ports/COM%1").arg(n);
        return k;
    }();
    return keys;
}

QVariantMap ownSettings(const QSettings& settings) {
    QVariantMap values;
    for (const QString& key : ownSettingKeys()) {
        // Keys the store lacks are left out of the map rather than entered with an empty value.
        if (settings.contains(key)) values.insert(key, settings.value(key));
    }
    return values;
}

}  // namespace zr
