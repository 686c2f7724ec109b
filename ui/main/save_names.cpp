/*
 * Finishes the name a save dialog returned: the extension is added when the typed file name has
 * none, and the user is asked before that finished name replaces an existing file.
 */
#include "ui/main/save_names.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "ui/common/prompts.h"

namespace zr {

QString finishedSaveName(QWidget* parent, Prompts& prompts, const QString& chosen,
                         const QString& extension) {
    if (chosen.isEmpty()) return {};
    // A leading dot starts a hidden name, not an extension.
    const QString fileName = QFileInfo(chosen).fileName();
    // "notes" and ".profile" get the extension, the second becoming ".profile" plus "." and
    // extension; "notes.txt" is returned as typed.
    if (fileName.lastIndexOf(QLatin1Char('.')) > 0) return chosen;

    const QString finished = chosen + QLatin1Char('.') + extension;
    if (!QFileInfo::exists(finished)) return finished;
    const auto answer = prompts.message(
        parent,
        QCoreApplication::translate("SaveNames", "%1 already exists.\r\nDo you want to replace it?")
            .arg(QFileInfo(finished).fileName()),
        Prompts::Icon::Exclamation, Prompts::Buttons::YesNo);
    return answer == Prompts::Answer::Yes ? finished : QString();
}

}  // namespace zr
