// The radio link's dialogs as the main window calls them.
#pragma once

#include "core/transfer_mode.h"

class QWidget;

namespace zr {

class ChannelTable;
class Prompts;
struct MainValues;

// Runs frmClone modally for a read or write over the port of values.comPort. Reads change the
// table and values (channelCount, modelCode, displayProtectFlag) as the sequences say; afterwards
// the caller runs applyModelBand and refreshes the window.
void runCloneTransfer(QWidget* parent, TransferMode transferMode, ChannelTable& table, MainValues& values,
                      Prompts& prompts);
// Runs frmCP (channel display protect) modally.
void runChannelDisplayProtect(QWidget* parent, ChannelTable& table, MainValues& values,
                              Prompts& prompts);

}  // namespace zr
