#include "core/channel_document.h"

#include <utility>

#include "core/band_values.h"

namespace zr {

EditState ChannelDocument::state() const {
    return {.table = table_,
            .modelCode = values_.modelCode,
            .channelCount = values_.channelCount,
            .displayProtectFlag = values_.displayProtectFlag,
            .fileName = values_.currentFileName};
}

void ChannelDocument::restore(const EditState& state) {
    table_ = state.table;
    values_.modelCode = state.modelCode;
    values_.channelCount = state.channelCount;
    values_.displayProtectFlag = state.displayProtectFlag;
    values_.currentFileName = state.fileName;
    applyModelBand(values_.modelCode, values_.band);
    undoBase_ = state;
}

bool ChannelDocument::recordStep(const std::string& name, EditHistory::Kind kind) {
    EditState now = state();
    if (!history_.record(name, undoBase_, now, kind)) return false;
    undoBase_ = std::move(now);
    return true;
}

bool ChannelDocument::undo(const std::string& unrecordedStep) {
    recordStep(unrecordedStep);
    const auto back = history_.undo(undoBase_);
    if (back) restore(*back);
    return back.has_value();
}

bool ChannelDocument::redo(const std::string& unrecordedStep) {
    // A change made since the undo drops what it could redo.
    recordStep(unrecordedStep);
    const auto forward = history_.redo(undoBase_);
    if (!forward) return false;
    restore(*forward);
    // Typing after a Redo is a step of its own, as after an Undo: the redone typing step takes
    // no more.
    history_.endTyping();
    return true;
}

void ChannelDocument::resetHistory() {
    history_.clear();
    undoBase_ = state();
}

void ChannelDocument::adoptFileName(const std::string& fileName) {
    values_.currentFileName = fileName;
    // A save is no step: the steps before it stay the new file's.
    undoBase_.fileName = fileName;
}

}  // namespace zr
