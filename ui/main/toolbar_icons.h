// The toolbar's pictures, drawn as vector shapes so they stay sharp at any screen scale.
#pragma once

#include <QIcon>
#include <QString>

namespace zr {

// The picture for a toolbar key: "New", "Open", "Save", "Print", "Read", "Write", "Cut",
// "Copy" or "Paste". An unknown key gives an empty icon.
QIcon toolbarIcon(const QString& key);

}  // namespace zr
