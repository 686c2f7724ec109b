// frmMemEdit: the memory channel editor, a modal dialog over one row of the memory grid (a
// memory channel or a special row L0..PR), with spin buttons and a typed channel number to move
// to other rows without closing.
//
// Contract with the main window: construct it with the table, the main-window values, the
// prompts, the grid row to open on (1..channelCount + 7) and the parent, then exec(). Every
// time the editor stores a row (OK, or Yes to the question before moving to another row) it
// emits slotStored(slot) after writing the table; the window then rewrites that row's grid
// cells (lock-out mark, frequency, name) from the table. Right before it closes (OK, Close,
// Esc, the close box) it emits summaryDue(): the window shows the status-bar summary of its own
// currentSlot. After exec(), currentRow() is the row the editor showed last.
#pragma once

#include "core/band_values.h"
#include "core/channel_table.h"
#include "ui/editors/editor_dialog.h"

class QCheckBox;
class QToolButton;

namespace zr {

class ChannelControls;
class EntryBox;

class frmMemEdit : public EditorDialog {
    Q_OBJECT
public:
    frmMemEdit(ChannelTable& table, MainValues& values, Prompts& prompts, int currentRow,
               QWidget* parent = nullptr);

    int currentRow() const { return currentRow_; }
    int currentSlot() const;
    bool contentsChanged() const { return contentsChanged_; }

    // Loads the slot of currentRow into the controls.
    void refreshChEdit();
    // Writes the controls into the slot of currentRow.
    void storeChannel();

signals:
    void slotStored(int slot);
    void summaryDue();

protected:
    void closeRequested() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadEmptyChannel(bool specialRow);
    void loadStoredChannel(int slot, bool specialRow);
    void applyRules();
    void runRxRule(EntryBox* box, int stepUnits);
    void enterInFrequencyBox(EntryBox* box);
    void spin(int direction);
    void numberEdited(const QString& text);
    void okClicked();

    ChannelTable& table_;
    MainValues& values_;
    int currentRow_;
    bool contentsChanged_ = false;
    QString lastGoodNumber_;

    ChannelControls* c_;
    EntryBox* number_;
    QToolButton* up_;
    QToolButton* down_;
    EntryBox* name_;
    QCheckBox* lockOut_;
};

}  // namespace zr
