// Every control of the "Menu&1" and "Menu&2" tabs: where it stands, what it shows and the table
// field it holds. The settings tab is built, filled and bound by walking these tables, and the
// table differences name the menu settings by these captions. Plain data, no widgets.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/channel_table.h"

namespace zr {

enum class SettingKind {
    Check,          // field = check value
    InvertedCheck,  // field = 1 - check value
    List,           // field = list index
    Options,        // field = index of the chosen option
    PfKey,          // field, field + 1 = list index as two hexadecimal digits
    Brightness,     // field, field + 1 = slider value as two decimal digits
    PowerOnMessage  // the text box; stored when it loses the focus
};

struct SettingControl {
    int page;           // 1 or 2
    const char* frame;  // caption of the frame holding it
    const char* name;   // object name (an option group's buttons get name + index)
    SettingKind kind;
    const char* caption;  // check box caption, list label or option group caption
    int slot;
    int field;
    const std::vector<std::string>& (*list)() = nullptr;  // List and PfKey entries
    std::array<const char*, 3> options = {};              // Options captions
};

struct SettingFrame {
    int page;
    const char* caption;
    int row;
    int col;
    int rowSpan;
};

std::span<const SettingControl> settingControls();
std::span<const SettingFrame> settingFrames();

// A control's value in its field or fields: a check box 1 when ticked, the index of a list
// entry or of an option, the slider's position. Read back as stored: a byte out of a control's
// range reads as it is, for the control to show as nothing chosen or its nearest end.
int readSetting(const ChannelTable& table, const SettingControl& control);
void writeSetting(ChannelTable& table, const SettingControl& control, int value);

}  // namespace zr
