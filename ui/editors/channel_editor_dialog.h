// What the memory channel, CALL and VFO editors share: the table and main-window values they
// edit, the channel controls, the "contents changed" flag, and the OK and Close handling. OK
// runs the editor's rules on the boxes, stores and closes; Close (and Esc, the close box) asks
// first when the contents changed, and Yes does what OK does.
//
// Contract with the main window: construct the editor, connect its signals, then exec(). Every
// time the editor stores it emits slotStored(slot) after writing the table; the window then
// rewrites that slot's grid cells from the table. Right before it closes (OK, Close, Esc, the
// close box) it emits summaryDue(): the window shows the status-bar summary of its own
// currentSlot.
#pragma once

#include <initializer_list>

#include "core/channel_table.h"
#include "core/main_values.h"
#include "ui/editors/editor_dialog.h"

namespace zr {

class ChannelControls;
class EntryBox;

class ChannelEditorDialog : public EditorDialog {
    Q_OBJECT
public:
    bool contentsChanged() const { return contentsChanged_; }

signals:
    void slotStored(int slot);
    void summaryDue();

protected:
    ChannelEditorDialog(ChannelTable& table, MainValues& values, Prompts& prompts, QWidget* parent);

    // Brings the boxes into form before a store: by default the memory and CALL channel rules
    // on the receive, transmit and offset boxes.
    virtual void applyRules();
    // Writes the controls into the table and emits slotStored.
    virtual void store() = 0;

    void okClicked();
    void closeRequested() override;

    // The OK and Close buttons, named Cmd<prefix>(0) and Cmd<prefix>(1), wired to the handling
    // above.
    QPushButton* makeOkButton(const QString& prefix);
    QPushButton* makeCloseButton(const QString& prefix);

    void markChanged() { contentsChanged_ = true; }
    // Keys typed into these boxes, and any other edit of them, count as a change.
    void countEditsAsChange(std::initializer_list<EntryBox*> boxes);

    // The memory and CALL channel frequency rule, within the band and on the step.
    void runChannelRule(EntryBox* box, int stepUnits);
    void runOffsetRule();
    // Enter in the receive, transmit or offset box runs that box's rule and moves on.
    void enterRunsFrequencyRules();

    // Loading a memory or CALL channel: the transmit box from its digit run, checked against
    // the transmit step already chosen; returns the frequency in MHz, 0 when there is none.
    double loadTransmitFrequency(int slot);
    // The shift options, with the transmit box and step following the receive ones when not
    // split, then the flags.
    void loadShiftAndFlags(int slot, double txMHz);
    // Storing one: the receive and transmit frequencies and steps and fields 11..32, with the
    // offset cleared for a split channel and the transmit box for any other. Returns whether
    // the channel is split.
    bool storeFrequencies(int slot);

    ChannelTable& table_;
    MainValues& values_;
    bool contentsChanged_ = false;
    ChannelControls* c_ = nullptr;  // made by each editor, where its tab order wants it
};

}  // namespace zr
