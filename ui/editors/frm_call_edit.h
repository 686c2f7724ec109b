// frmCALLEdit: the CALL channel editor (slot 207), the memory channel editor without channel
// number, name and lock-out.
//
// Contract with the main window: construct it with the table, the main-window values, the
// prompts and the parent, then exec(). On OK (or Yes to the question at Close) it writes slot
// 207 and emits slotStored(207); the window then rewrites the CALL grid's frequency cell from
// the table. Right before it closes, whatever the way, it emits summaryDue(): the window shows
// the status-bar summary of its own currentSlot.
#pragma once

#include "core/band_values.h"
#include "core/channel_table.h"
#include "ui/editors/editor_dialog.h"

namespace zr {

class ChannelControls;
class EntryBox;

class frmCALLEdit : public EditorDialog {
    Q_OBJECT
public:
    frmCALLEdit(ChannelTable& table, MainValues& values, Prompts& prompts,
                QWidget* parent = nullptr);

    int currentRow() const { return 1; }
    int currentSlot() const { return callSlot; }
    bool contentsChanged() const { return contentsChanged_; }

    // Loads slot 207 into the controls.
    void refreshChEdit();
    // Writes the controls into slot 207.
    void storeChannel();

signals:
    void slotStored(int slot);
    void summaryDue();

protected:
    void closeRequested() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyRules();
    void runRxRule(EntryBox* box, int stepUnits);
    void enterInFrequencyBox(EntryBox* box);
    void okClicked();

    ChannelTable& table_;
    MainValues& values_;
    bool contentsChanged_ = false;
    ChannelControls* c_;
};

}  // namespace zr
