// Where the main window was left: its size, place and whether it was maximised, kept in the
// settings store beside the remembered values so that the next start opens it there.
#pragma once

#include <QByteArray>
#include <QSettings>

namespace zr {

// Empty when nothing was kept yet (the window then opens at its form size, centred).
QByteArray mainWindowGeometry(const QSettings& settings);
void storeMainWindowGeometry(QSettings& settings, const QByteArray& geometry);

}  // namespace zr
