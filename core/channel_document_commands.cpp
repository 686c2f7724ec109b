// The channel document's commands outside the Edit menu: the model's defaults, a file or a read
// taken in, the channel count, and the two texts typed in the main window.
#include "core/channel_defaults.h"
#include "core/channel_document.h"
#include "core/tr_noop.h"

namespace zr {
namespace {

// The undo step of typing in one of the two text boxes.
const char* typingStep(int slot) {
    return slot == commentSlot ? ZR_TR_NOOP("zr::SettingsTab", "Comment")
                               : ZR_TR_NOOP("zr::SettingsTab", "Power-on Message");
}

}  // namespace

void ChannelDocument::resetToModel(int modelCode) {
    // A Save after a reset must not write the model's defaults over the file the user opened.
    values_.currentFileName = untitledFileName;
    values_.modelCode = modelCode;
    applyModelBand(modelCode, values_.band);
    resetToModelDefaults(table_, modelCode, values_.band);
    // The defaults hold 100 channels; the table keeps the count the window shows instead, so a
    // file saved now reopens with the same channels.
    table_.at(systemSlot, field::channelCount) = static_cast<std::uint8_t>(values_.channelCount);
}

void ChannelDocument::adoptFile(const ChannelTable& table, const std::string& fileName) {
    table_ = table;
    values_.currentFileName = fileName;
    values_.channelCount = storedChannelCount(table_);
    values_.modelCode = table_.at(systemSlot, field::modelCode);
    applyModelBand(values_.modelCode, values_.band);
    markSaved();
    resetHistory();
}

void ChannelDocument::adoptRead(const ChannelTable& table, const MainValues& values,
                                const std::string& step) {
    table_ = table;
    values_ = values;
    // A read may have changed the model and the channel count.
    applyModelBand(values_.modelCode, values_.band);
    recordStep(step);
}

void ChannelDocument::setChannelCount(int channelCount) {
    values_.channelCount = channelCount;
    table_.at(systemSlot, field::channelCount) = static_cast<std::uint8_t>(channelCount);
}

std::string ChannelDocument::comment() const {
    return readText(table_, commentSlot, field::comment);
}

std::string ChannelDocument::powerOnMessage() const {
    return readText(table_, menuSlot, field::powerOnMessage);
}

bool ChannelDocument::setText(int slot, FieldRun run, const std::string& text) {
    // Written whatever the text shown was: the fields may hold more than it (bytes between its
    // characters), which the typed text replaces.
    const ChannelTable before = table_;
    writeText(table_, slot, run, text);
    return !(before == table_) && recordStep(typingStep(slot), EditHistory::Kind::Typing);
}

bool ChannelDocument::setComment(const std::string& text) {
    return setText(commentSlot, field::comment, text);
}

bool ChannelDocument::setPowerOnMessage(const std::string& text) {
    return setText(menuSlot, field::powerOnMessage, text);
}

}  // namespace zr
