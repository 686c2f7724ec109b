// frmCALLEdit: the CALL channel editor (slot 207), the memory channel editor without channel
// number, name and lock-out.
//
// Contract with the main window (see ChannelEditorDialog for the signals): construct it with
// the table, the main-window values, the prompts and the parent, then exec(). On OK (or Yes to
// the question at Close) it writes slot 207 and emits slotStored(207); the window then rewrites
// the CALL grid's frequency cell.
#pragma once

#include "ui/editors/channel_editor_dialog.h"

namespace zr {

class frmCALLEdit : public ChannelEditorDialog {
    Q_OBJECT
public:
    frmCALLEdit(ChannelTable& table, MainValues& values, Prompts& prompts,
                QWidget* parent = nullptr);

    int currentRow() const { return 1; }
    int currentSlot() const { return callSlot; }

    // Loads slot 207 into the controls.
    void refreshChEdit();
    // Writes the controls into slot 207; false when the channel rules refuse it.
    bool storeChannel();

protected:
    bool store() override { return storeChannel(); }
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace zr
