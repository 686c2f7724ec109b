// File > Compare with File...: what differs between the table in the window and a data file,
// in the words every comparison uses. The file is read, never opened: the table, its file name
// and its snapshot stay as they are.
#include <QFileInfo>
#include <QString>

#include "core/table_differences.h"
#include "files/data_file.h"
#include "text/table_text.h"
#include "ui/common/difference_dialog.h"
#include "ui/common/prompts.h"
#include "ui/main/main_window.h"

namespace zr {

void frmMain::fileCompareWithFile() {
    const QString path = prompts_.openFileName(this, tr("Compare with File"), QString(),
                                               tr("ZR-640 Files (*.ZR)|*.ZR"));
    if (path.isEmpty()) return;
    ChannelTable other;
    if (!readDataFile(path, other)) return;

    const QString fileName = QFileInfo(path).fileName();
    const DifferenceScope scope{.part = TransferPart::All, .channelCount = values_.channelCount};
    const DifferenceSides sides{.first = "in the open table",
                                .second = "in " + fileName.toStdString()};
    const std::vector<std::string> lines = tableDifferences(table_, other, scope, sides);
    if (lines.empty()) {
        prompts_.tell(this, tr("The files are the same."), Prompts::Icon::Information);
        return;
    }
    showDifferences(
        this, tr("%1 difference(s) between the open table and %2:").arg(lines.size()).arg(fileName),
        lines);
}

}  // namespace zr
