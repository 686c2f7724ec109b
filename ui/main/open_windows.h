// What the program's main windows share: the prompts and radio link a new window is made with
// (the settings store it takes from the window that makes it, as the store keeps what it read at
// start-up), the system clipboard text the program has seen, the serial ports a transfer
// holds, and the list of open windows. The program's own clipboard is shared through the
// windows' documents. A window made alone (the program's first, or a test's) has a list of its
// own; File > New Window joins the new window to its maker's.
#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include "ui/main/radio_link.h"

namespace zr {

class frmMain;
class Prompts;

struct OpenWindows {
    OpenWindows(Prompts& prompts, RadioLink radio);

    Prompts& prompts;
    RadioLink radio;
    // The system clipboard text that a Copy of this program put there or a Paste took from
    // there; text that differs from it was copied later, by another program.
    QString systemTextSeen;
    // The open windows, oldest first; a window leaves when it is closed.
    QList<frmMain*> windows;
    // The serial devices a transfer runs on now, with the port label that names each.
    QMap<QString, QString> portsInUse;

    // The open window other than `besides` whose file is path (compared as canonical paths);
    // none for a file no other window holds or that does not exist.
    frmMain* windowWithFile(const QString& path, const frmMain* besides) const;
};

}  // namespace zr
