/*
 * Reads and stores the main window's geometry as bytes under one QSettings key; a missing key
 * reads back empty.
 */
#include "store/window_geometry.h"

namespace zr {
namespace {

const QString geometryKey = QStringLiteral("MainWindowGeometry");

}  // namespace

QByteArray mainWindowGeometry(const QSettings& settings) {
    return settings.value(geometryKey).toByteArray();
}

void storeMainWindowGeometry(QSettings& settings, const QByteArray& geometry) {
    settings.setValue(geometryKey, geometry);
}

}  // namespace zr
