// A menu item with its shortcut, as every menu of the main window adds them.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace zr {

inline QAction* addMenuItem(QMenu* menu, const QString& text, const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(text);
    action->setShortcut(shortcut);
    return action;
}

}  // namespace zr
