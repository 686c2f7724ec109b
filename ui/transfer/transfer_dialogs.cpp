/*
 * Each function builds its dialog on the stack, runs it modally, and reads what it needs from it
 * after exec returns and before the dialog is destroyed.
 */
#include "ui/transfer/transfer_dialogs.h"

#include "ui/transfer/clone_dialog.h"
#include "ui/transfer/display_protect_dialog.h"

namespace zr {

TransferResult runCloneTransfer(QWidget* parent, TransferMode transferMode, ChannelTable& table,
                                MainValues& values, Prompts& prompts, EndMessage endMessage) {
    frmClone dialog(transferMode, table, values, prompts, parent);
    // Set before exec, because onEnded reads it when the transfer ends during exec.
    if (endMessage == EndMessage::LeftToCaller) dialog.leaveEndMessageToCaller();
    dialog.exec();
    return dialog.transferResult();
}

bool runChannelDisplayProtect(QWidget* parent, ChannelTable&, MainValues& values,
                              Prompts& prompts) {
    frmCP dialog(values, prompts, parent);
    // frmCP is accepted only by a completed write.
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace zr
