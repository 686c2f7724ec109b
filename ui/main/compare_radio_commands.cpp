// Radio > Compare with Radio, and the read-back of Radio > Verify after Writing: the radio is
// read into a copy, never into the open table, and what differs is listed in the words every
// comparison uses.
#include <QSettings>
#include <QString>

#include "core/table_differences.h"
#include "radio/transfer_backup.h"
#include "store/backups.h"
#include "text/table_text.h"
#include "ui/common/difference_dialog.h"
#include "ui/common/prompts.h"
#include "ui/main/main_window.h"

namespace zr {
namespace {

const QString verifySetting = QStringLiteral("VerifyAfterWriting");

}  // namespace

std::optional<frmMain::RadioCopy> frmMain::readRadioCopy(TransferPart part) {
    RadioCopy copy{table_, values_};
    const TransferMode mode = readMode(part);
    const TransferResult result =
        radio_.cloneTransfer(this, mode, copy.table, copy.values, prompts_);
    const BackupNote note = backUpTransfer(BackupFolder::standard(*store_.openSettings()), mode,
                                           result, copy.table, copy.values.modelCode);
    if (result.outcome != TransferOutcome::Completed) {
        tellTransferEnd(result, note);
        return std::nullopt;
    }
    if (note.problem) tellTransferEnd(result, note);
    return copy;
}

std::vector<std::string> frmMain::differencesWithRadio(TransferPart part, const RadioCopy& radio) {
    return radioDifferences(table_, values_.channelCount, radio.table, radio.values.channelCount,
                            part);
}

void frmMain::radioCompare(TransferPart part) {
    const std::optional<RadioCopy> radio = readRadioCopy(part);
    if (!radio) return;
    const std::vector<std::string> lines = differencesWithRadio(part, *radio);
    if (lines.empty()) {
        prompts_.tell(this, translatedText("Compare", radioSameText), Prompts::Icon::Information);
        return;
    }
    showDifferences(this, tr("%1 difference(s) between the file and the radio:").arg(lines.size()),
                    lines);
}

void frmMain::verifyWrite(TransferPart part) {
    const std::optional<RadioCopy> radio = readRadioCopy(part);
    if (!radio) return;
    const std::vector<std::string> lines = differencesWithRadio(part, *radio);
    if (lines.empty()) return;
    // The heading writeNotKeptHeading() gives the command line, in the user's language.
    showDifferences(
        this,
        tr("The write failed: read back, the radio differs from the file in %1 place(s):")
            .arg(lines.size()),
        lines);
}

bool frmMain::verifyAfterWriting() const {
    return store_.openSettings()->value(verifySetting, false).toBool();
}

void frmMain::setVerifyAfterWriting(bool on) {
    store_.openSettings()->setValue(verifySetting, on);
}

}  // namespace zr
