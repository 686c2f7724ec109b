// frmVFOEdit: the VFO editor (slot 208) with the VFO's transmit power and Program VFO range,
// kept in spare fields of slot 209. The receive frequency is held inside the Program VFO range
// and stored to the hertz.
//
// Contract with the main window: construct it with the table, the main-window values, the
// prompts and the parent, then exec(). The editor loads the Program VFO range into
// values.band.pvfoLowMHz/pvfoHighMHz and changes them as the limit boxes change; they keep
// what the editor gave them whether or not it stores. On OK (or Yes to the question at Close)
// it writes slot 208 and slot 209 fields 16..24 and emits slotStored(208); the window then
// rewrites the VFO grid's frequency cell from the table. Right before it closes, whatever the
// way, it emits summaryDue(): the window shows the status-bar summary of its own currentSlot.
#pragma once

#include "core/band_values.h"
#include "core/channel_table.h"
#include "core/frequency_entry.h"
#include "ui/editors/editor_dialog.h"

class QComboBox;

namespace zr {

class ChannelControls;
class EntryBox;

class frmVFOEdit : public EditorDialog {
    Q_OBJECT
public:
    frmVFOEdit(ChannelTable& table, MainValues& values, Prompts& prompts,
               QWidget* parent = nullptr);

    int currentRow() const { return 1; }
    int currentSlot() const { return vfoSlot; }
    bool contentsChanged() const { return contentsChanged_; }

    // Loads slot 208 and the slot 209 settings into the controls.
    void refreshVFOEdit();
    // Writes the controls into slot 208 and slot 209 fields 16..24.
    void storeVfo();

signals:
    void slotStored(int slot);
    void summaryDue();

protected:
    void closeRequested() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runRxRule();
    void runLimitRule(PvfoLimitBox box);
    void okClicked();

    ChannelTable& table_;
    MainValues& values_;
    bool contentsChanged_ = false;
    ChannelControls* c_;
    EntryBox* lower_;
    EntryBox* upper_;
    QComboBox* power_;
};

}  // namespace zr
