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
//
// A frequency or offset the table holds off its rule (a step changed after the frequency was
// set) is shown as it stands, with a note under its box saying what a change would make of it;
// only a change the user makes to the box or its step runs the rule, and OK on untouched boxes
// writes their values back unchanged.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "core/channel_table.h"
#include "core/main_values.h"
#include "ui/editors/editor_dialog.h"

class QComboBox;

namespace zr {

class ChannelControls;
class EntryBox;
class HeldValue;
struct StoredValueNote;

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

    // Made once c_ is: follows the frequency and offset boxes for what the user changes and
    // keeps their notes up to date.
    void watchStoredValues();
    // The boxes as loaded: from the table, or an empty channel's defaults (fromTable false),
    // which the rules check as typed ones.
    void holdLoadedValues(int slot, bool fromTable);
    // Rewrites the notes under the frequency and offset boxes.
    void refreshNotes();
    // What the receive rule would make of the stored text; the VFO has its own rule.
    virtual std::optional<StoredValueNote> storedRxNote(const std::string& stored) const;
    // The note's text for a box showing `stored` with the step list `step` (none for the
    // offset).
    QString noteText(const std::optional<StoredValueNote>& note, const QString& stored,
                     const QComboBox* step) const;

    // The memory and CALL channel frequency rule, within the band and on the step, for a box
    // the user changed.
    void runChannelRule(EntryBox* box, int stepUnits);
    void runOffsetRule();
    // Enter in the receive, transmit or offset box runs that box's rule, once the user changed
    // it, and moves on.
    void enterRunsFrequencyRules();

    // Loading a memory or CALL channel: the transmit box from its digit run as it stands;
    // returns the frequency in MHz, 0 when there is none.
    double loadTransmitFrequency(int slot);
    // The shift options, with the transmit box and step following the receive ones when not
    // split, then the flags.
    void loadShiftAndFlags(int slot, double txMHz);
    // Storing one: the receive and transmit frequencies and steps and fields 11..32, with the
    // offset cleared for a split channel and the transmit box for any other. Returns whether
    // the channel is split.
    bool storeFrequencies(int slot);
    // The receive frequency written with unitHz, unless it is the table's value untouched.
    void storeRxFrequency(int slot, int unitHz);
    // A slot's bytes before a store, for keepIdleTxStep.
    using SlotBytes = std::array<std::uint8_t, FIELD_COUNT>;
    SlotBytes slotBytes(int slot) const;
    // The transmit step of a channel not split means nothing to the radio: a store that
    // changes nothing else leaves it as the table had it.
    void keepIdleTxStep(int slot, const SlotBytes& before);

    HeldValue* rxHeld_ = nullptr;
    HeldValue* txHeld_ = nullptr;  // none in the VFO editor
    HeldValue* offsetHeld_ = nullptr;

    ChannelTable& table_;
    MainValues& values_;
    bool contentsChanged_ = false;
    ChannelControls* c_ = nullptr;  // made by each editor, where its tab order wants it
};

}  // namespace zr
