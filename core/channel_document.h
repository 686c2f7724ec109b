// The channel document: the table a window works on and everything that belongs with it: the
// snapshot taken when it was last loaded or saved, the main values (model, channel count, port,
// file name, band), and the edit history. Plain C++, so that a window, a second window or a test
// holds one the same way, and every rule about saving and undoing is kept here once.
#pragma once

#include <string>

#include "core/channel_table.h"
#include "core/edit_history.h"
#include "core/main_values.h"

namespace zr {

class ChannelDocument {
public:
    ChannelDocument() = default;

    ChannelTable& table() { return table_; }
    const ChannelTable& table() const { return table_; }
    MainValues& values() { return values_; }
    const MainValues& values() const { return values_; }

    // The table as it was last loaded or saved; the data counts as changed when any byte
    // differs from it.
    const ChannelTable& snapshot() const { return snapshot_; }
    bool isChanged() const { return isDataChanged(table_, snapshot_); }
    // Loaded or saved: the table as it is now is what the file holds.
    void markSaved() {
        takeSnapshot(table_, snapshot_);
        history_.endTyping();  // so that Undo can come back to what was saved
    }

    // The change since the last step as one step named after its command ("Paste"); a command
    // that changed nothing records none. True when a step was recorded.
    bool recordStep(const std::string& name, EditHistory::Kind kind = EditHistory::Kind::Command);
    // Goes one step back or forward; a change no command recorded is recorded first, under
    // unrecordedStep, so that it is not lost. True when the document changed. The band follows the
    // model.
    bool undo(const std::string& unrecordedStep = unrecordedStepName);
    bool redo(const std::string& unrecordedStep = unrecordedStepName);
    // New, Open and start-up: the history starts afresh from the document as it is now.
    void resetHistory();
    // A save under this name: the table now belongs to it, and undoing or redoing a step that
    // did not change the file name keeps it.
    void adoptFileName(const std::string& fileName);
    const EditHistory& history() const { return history_; }

    // The name of the step a change no command recorded is kept under.
    static constexpr const char* unrecordedStepName = "Edit";

private:
    EditState state() const;
    void restore(const EditState& state);

    ChannelTable table_;
    ChannelTable snapshot_;
    MainValues values_;
    EditHistory history_;
    EditState undoBase_;  // the state the last step left, or the history started from
};

}  // namespace zr
