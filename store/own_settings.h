// The keys the programs keep in the settings store, and nothing else: when the desktop program
// writes the settings file afresh it writes these, so that anything else in the file (odd keys
// a damaged file left behind) goes. A key a new feature stores must be added here, or it is
// lost at the next exit.
#pragma once

#include <QSettings>
#include <QStringList>
#include <QVariantMap>

namespace zr {

// LastModel, ComPort, BackupsKept, VerifyAfterWriting, RecentFiles, MainWindowGeometry and the
// device of each COM number, Ports/COM1 to Ports/COM10.
const QStringList& ownSettingKeys();

// The program's own keys that settings holds, with their values as stored.
QVariantMap ownSettings(const QSettings& settings);

}  // namespace zr
