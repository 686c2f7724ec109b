// Radio > Serial Trace...: records every byte of every port the program opens in a file the
// user chooses, for a problem report; the same item stops it.
#include <QAction>
#include <QCoreApplication>
#include <QDir>

#include "radio/serial_trace.h"
#include "ui/common/prompts.h"
#include "ui/main/main_window.h"

namespace zr {

void frmMain::serialTrace() {
    SerialTrace& trace = SerialTrace::instance();
    if (trace.recordingFile()) {
        const QString path = trace.filePath();
        if (const IoResult stopped = trace.stopFile(); !stopped.ok()) {
            prompts_.tell(this, stopped.text(), Prompts::Icon::Exclamation);
        } else {
            showDone(tr("Serial trace saved in %1").arg(QDir::toNativeSeparators(path)));
        }
    } else {
        const QString path = prompts_.saveFileName(
            this, tr("Serial Trace"), QDir::home().filePath(QStringLiteral("zr640-trace.txt")),
            tr("Text Files (*.txt)|*.txt"));
        if (!path.isEmpty()) {
            // The save dialog asked before replacing a file, so the trace starts it afresh.
            const IoResult started = trace.startFile(
                path, false, QStringLiteral("zr640 ") + QCoreApplication::applicationVersion());
            if (!started.ok()) {
                prompts_.tell(this, started.text(), Prompts::Icon::Exclamation);
            } else {
                showDone(
                    tr("Recording the serial trace in %1").arg(QDir::toNativeSeparators(path)));
            }
        }
    }
    actions_.serialTrace->setChecked(trace.recordingFile());
}

}  // namespace zr
