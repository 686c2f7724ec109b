// frmVFOEdit: the VFO editor (slot 208) with the VFO's transmit power and Program VFO range,
// kept in spare fields of slot 209. The receive frequency is held inside the Program VFO range
// and stored to the hertz.
//
// Contract with the main window (see ChannelEditorDialog for the signals): construct it with
// the table, the main-window values, the prompts and the parent, then exec(). The editor loads
// the Program VFO range into values.band.pvfoLowMHz/pvfoHighMHz and changes them as the limit
// boxes change; they keep what the editor gave them whether or not it stores. On OK (or Yes to
// the question at Close) it writes slot 208 and slot 209 fields 16..24 and emits
// slotStored(208); the window then rewrites the VFO grid's frequency cell.
#pragma once

#include "core/frequency_entry.h"
#include "ui/editors/channel_editor_dialog.h"

class QComboBox;

namespace zr {

class EntryBox;

class frmVFOEdit : public ChannelEditorDialog {
    Q_OBJECT
public:
    frmVFOEdit(ChannelTable& table, MainValues& values, Prompts& prompts,
               QWidget* parent = nullptr);

    int currentRow() const { return 1; }
    int currentSlot() const { return vfoSlot; }

    // Loads slot 208 and the slot 209 settings into the controls.
    void refreshVFOEdit();
    // Writes the controls into slot 208 and slot 209 fields 16..24; false when the channel
    // rules refuse them.
    bool storeVfo();

protected:
    // The limit rules, the VFO frequency rule and the offset rule.
    void applyRules() override;
    bool store() override { return storeVfo(); }
    std::optional<StoredValueNote> storedRxNote(const std::string& stored) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runRxRule();
    void runLimitRule(PvfoLimitBox box);

    EntryBox* lower_;
    EntryBox* upper_;
    QComboBox* power_;
};

}  // namespace zr
