// Undo and redo for the main window. Each command that changes the table is one step: the whole
// state before it is kept under the command's name ("Paste", "Sort", "Channel 12"), which is
// simple and cheap, since a table is 11 KB and a thousand steps stay near 11 MB.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "core/channel_table.h"

namespace zr {

// What a step restores: the table and the values that change with it. The band follows from the
// model; the port is no edit. The file name is one only for a command that leaves the table to no
// file (Mode Select): saving under another name is not, so every other step keeps the name the
// window has when it is undone or redone.
struct EditState {
    ChannelTable table;
    int modelCode = 0;
    int channelCount = 0;
    int displayProtectFlag = 0;
    std::string fileName{};  // an initializer, so that states built without it need none

    bool operator==(const EditState&) const = default;
};

class EditHistory {
public:
    static constexpr std::size_t defaultDepth = 1000;

    explicit EditHistory(std::size_t depth = defaultDepth) : depth_(depth > 0 ? depth : 1) {}

    // Records a command that took the state from `before` to `after`; a command that changed
    // nothing is no step. A new step drops what could be redone, and the oldest step goes when
    // the history is full. True when a step was recorded. Typing goes on the step before it when
    // that was typing under the same name and nothing was undone since: text typed character by
    // character is one step.
    enum class Kind { Command, Typing };
    bool record(std::string name, const EditState& before, const EditState& after,
                Kind kind = Kind::Command);

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    // The name of the step Undo or Redo would take; empty when there is none.
    std::string undoName() const;
    std::string redoName() const;

    // The state to go back to; `current` is kept for Redo. Nothing when there is no step. Its
    // file name is current's unless the step changed the file name.
    std::optional<EditState> undo(const EditState& current);
    // The state to go forward to; `current` is kept for Undo.
    std::optional<EditState> redo(const EditState& current);

    // Typing after this is a step of its own (the document was saved in between).
    void endTyping();
    // New and Open start afresh.
    void clear();

    std::size_t undoDepth() const { return undo_.size(); }
    std::size_t redoDepth() const { return redo_.size(); }

private:
    struct Step {
        std::string name;
        EditState state;
        bool changedFileName = false;
        Kind kind = Kind::Command;
    };
    static std::optional<EditState> move(std::deque<Step>& from, std::deque<Step>& to,
                                         const EditState& current);

    std::size_t depth_;
    std::deque<Step> undo_;  // oldest first
    std::deque<Step> redo_;  // the next to redo last
};

}  // namespace zr
