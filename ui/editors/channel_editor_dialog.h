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
#include <vector>

#include "core/channel.h"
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
    // Writes the controls into the table and emits slotStored; false when the channel rules
    // refuse what the controls say (the editor then shows why and stores nothing).
    virtual bool store() = 0;
    // The rules, then the store.
    bool applyRulesAndStore();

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

    // Loading a memory or CALL channel: the transmit box from its frequency as it stands;
    // returns the frequency in MHz, 0 when there is none.
    double loadTransmitFrequency(const Channel& channel);
    // The shift options, with the transmit box and step following the receive ones when not
    // split, then the flags.
    void loadShiftAndFlags(const Channel& channel, double txMHz);

    // Storing: the channel the slot holds with the controls over it, written back through the
    // channel codec. A box or list left as the table holds it adds its fields to `untouched`,
    // which the store leaves byte for byte as they were.
    struct Store {
        int slot;
        std::array<std::uint8_t, FIELD_COUNT> before;
        Channel channel;
        std::vector<FieldRun> untouched;
    };
    Store startStore(int slot) const;
    // The receive and transmit frequencies and steps and the common fields, with the offset
    // cleared for a split channel and the transmit box for any other; a channel not split takes
    // idleTxStep as its transmit step when there is one. Returns whether the channel is split.
    bool fillFrequencies(Store& store, std::optional<int> idleTxStep);
    // The receive frequency with unitHz, unless it is the table's value untouched.
    void fillRxFrequency(Store& store, int unitHz);
    // A step list's code; with nothing chosen the field is left as it is.
    std::optional<int> chosenStep(Store& store, const QComboBox* list, int fieldNo) const;
    // Writes the channel and puts back the untouched fields. The transmit step of a memory or
    // CALL channel not split means nothing to the radio: a store that changes nothing else
    // leaves it as the table had it.
    void finishStore(const Store& store);

    // The shift and offset the user set must leave the channel transmitting inside the band;
    // when they do not, the note under the offset box says so and nothing is stored. A channel
    // left as the table holds it is not checked.
    bool transmitRefused(const Channel& channel);

    // The slot's channel as the editor loaded it; nothing for an empty channel's defaults.
    std::optional<Channel> loaded_;
    HeldValue* rxHeld_ = nullptr;
    HeldValue* txHeld_ = nullptr;  // none in the VFO editor
    HeldValue* offsetHeld_ = nullptr;

    ChannelTable& table_;
    MainValues& values_;
    bool contentsChanged_ = false;
    ChannelControls* c_ = nullptr;  // made by each editor, where its tab order wants it
};

}  // namespace zr
