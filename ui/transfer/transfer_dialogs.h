// The radio link's dialogs as the main window calls them.
#pragma once

#include "core/transfer_mode.h"
#include "radio/transfer_runner.h"

class QWidget;

namespace zr {

class ChannelTable;
class Prompts;
struct MainValues;

enum class EndMessage { ShownByDialog, LeftToCaller };

// Runs frmClone modally for a read or write over the port of values.comPort. Reads change the
// table and values (channelCount, modelCode, displayProtectFlag) as the sequences say, whatever
// the outcome; afterwards the caller runs applyModelBand and refreshes the window. The message
// the transfer ends with is shown over the dialog, or left in the result for the caller.
TransferResult runCloneTransfer(QWidget* parent, TransferMode transferMode, ChannelTable& table,
                                MainValues& values, Prompts& prompts,
                                EndMessage endMessage = EndMessage::ShownByDialog);
// Runs frmCP (channel display protect) modally; true when the setting was written to the radio.
bool runChannelDisplayProtect(QWidget* parent, ChannelTable& table, MainValues& values,
                              Prompts& prompts);

}  // namespace zr
