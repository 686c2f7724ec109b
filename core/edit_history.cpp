/*
 * Keeps two stacks of whole EditState snapshots. record pushes the state from before a command
 * onto undo_ and empties redo_. undo and redo each pop one stack, push the caller's current state
 * onto the other, and return the popped state. Typing steps under one name merge into a single
 * step until another command, an undo or endTyping intervenes.
 */
#include "core/edit_history.h"

#include <utility>

namespace zr {

bool EditHistory::record(std::string name, const EditState& before, const EditState& after,
                         Kind kind) {
    if (before == after) return false;
    const bool goesOnTyping = kind == Kind::Typing && redo_.empty() && !undo_.empty() &&
                              undo_.back().kind == Kind::Typing && undo_.back().name == name;
    if (goesOnTyping) return true;  // the step keeps the state before the typing began
    redo_.clear();
    // depth_ is at least 1 (the constructor sees to that), so dropping the oldest step keeps undo_
    // at no more than depth_ steps.
    if (undo_.size() == depth_) undo_.pop_front();
    // Only `before` is stored. changedFileName records whether this command altered the file name,
    // and move checks it in either direction.
    undo_.push_back({std::move(name), before, before.fileName != after.fileName, kind});
    return true;
}

std::string EditHistory::undoName() const {
    return undo_.empty() ? std::string() : undo_.back().name;
}

std::string EditHistory::redoName() const {
    return redo_.empty() ? std::string() : redo_.back().name;
}

std::optional<EditState> EditHistory::move(std::deque<Step>& from, std::deque<Step>& to,
                                           const EditState& current) {
    if (from.empty()) return std::nullopt;
    Step step = std::move(from.back());
    from.pop_back();
    // The step keeps its name both ways: "Undo Paste" becomes "Redo Paste".
    to.push_back({step.name, current, step.changedFileName, step.kind});
    // A step that left the file name alone gives back the window's current name, so undoing after
    // a save under a new name keeps that name.
    if (!step.changedFileName) step.state.fileName = current.fileName;
    return std::move(step.state);
}

std::optional<EditState> EditHistory::undo(const EditState& current) {
    return move(undo_, redo_, current);
}

std::optional<EditState> EditHistory::redo(const EditState& current) {
    return move(redo_, undo_, current);
}

void EditHistory::endTyping() {
    // Once the last step is marked a Command, the next Typing step cannot merge into it.
    if (!undo_.empty()) undo_.back().kind = Kind::Command;
}

void EditHistory::clear() {
    undo_.clear();
    redo_.clear();
}

}  // namespace zr
