#include "ui/main/open_windows.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>

#include <utility>

#include "core/main_values.h"
#include "ui/main/main_window.h"

namespace zr {

OpenWindows::OpenWindows(Prompts& prompts, RadioLink radio)
    : prompts(prompts),
      radio(std::move(radio)),
      // Text on the system clipboard before the program started is no paste the user meant
      // for it.
      systemTextSeen(QGuiApplication::clipboard()->text(QClipboard::Clipboard)) {}

frmMain* OpenWindows::windowWithFile(const QString& path, const frmMain* besides) const {
    const QString wanted = QFileInfo(path).canonicalFilePath();
    if (wanted.isEmpty()) return nullptr;
    for (frmMain* window : windows) {
        const std::string& name = window->values().currentFileName;
        if (window == besides || name == untitledFileName) continue;
        if (QFileInfo(QString::fromStdString(name)).canonicalFilePath() == wanted) return window;
    }
    return nullptr;
}

}  // namespace zr
