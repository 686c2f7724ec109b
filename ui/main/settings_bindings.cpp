/*
 * Describes each control on the Menu1 and Menu2 pages as one row of data, and each framed group
 * the controls sit in; the settings tab reads both tables to build, bind and fill its widgets. A
 * control joins a frame when their page numbers match and their frame texts are equal, ampersand
 * included. Within a frame, controls appear in table order. Each row also carries the slot and
 * field that go to the document with the control.
 */
#include "ui/main/settings_bindings.h"

#include "core/channel_table.h"
#include "core/reference_tables.h"

namespace zr {
namespace {

using K = SettingKind;
// Short names for the two slots so the rows stay narrow. Only Brightness and Key Lock use
// systemSlot; every other row uses menuSlot.
constexpr int S209 = systemSlot;
constexpr int S210 = menuSlot;

// A static array, so the row pointers the settings tab keeps in bound_ and in its change handlers
// stay valid. Options rows give nullptr for the list and name up to three captions; unused entries
// are null. Brightness has an empty caption because the tab names the slider by its frame instead.
const SettingControl controls[] = {
    {1, "Po&wer", "CboPO", K::List, "Auto Power Off", S210, field::autoPowerOff, autoPowerOffList},
    {1, "&Scan", "ChkScan", K::Check, "Priority Scan", S210, field::priorityScan},
    {1,
     "&Scan",
     "OptScan",
     K::Options,
     "Scan Resume",
     S210,
     field::scanResume,
     nullptr,
     {"Time", "Carrier", "Seek"}},
    {1, "Re&peater", "ChkRP0", K::Check, "Automatic Repeater Offset", S210,
     field::autoRepeaterOffset},
    {1, "Re&peater", "ChkRP1", K::Check, "1750Hz Tone Hold", S210, field::toneHold1750},
    {1,
     "Re&peater",
     "OptCK",
     K::Options,
     "CALL Key",
     S210,
     field::callKey,
     nullptr,
     {"CALL", "1750Hz Tone"}},
    {1, "RX/TX", "ChkRT0", K::Check, "Tune Enable", S210, field::tuneEnable},
    {1, "RX/TX", "ChkRT1", K::Check, "Key Beep", S210, field::keyBeep},
    {1, "RX/TX", "ChkRT2", K::Check, "Busy Ch Lockout", S210, field::busyChLockout},
    {1, "RX/TX", "ChkRT3", K::Check, "S-Meter Squelch", S210, field::sMeterSquelch},
    {1, "RX/TX", "CboRT0", K::List, "Squelch Hang Time", S210, field::squelchHangTime,
     squelchHangTimeList},
    {1, "RX/TX", "CboRT1", K::List, "Time Out Timer", S210, field::timeOutTimer, timeOutTimerList},
    {1, "D&TMF", "ChkDTMF0", K::Check, "DTMF Lock", S210, field::dtmfLock},
    {1, "D&TMF", "ChkDTMF1", K::Check, "DTMF Hold", S210, field::dtmfHold},
    {1, "D&TMF", "ChkDTMF2", K::Check, "DTMF Monitor", S210, field::dtmfMonitor},
    {1, "D&TMF", "CboDTMF", K::List, "DTMF Pause", S210, field::dtmfPause, dtmfPauseList},
    {1,
     "D&TMF",
     "OptDTMF",
     K::Options,
     "DTMF Speed",
     S210,
     field::dtmfSpeed,
     nullptr,
     {"Fast", "Slow"}},

    {2, "PF &Key", "CboPF0", K::PfKey, "PF1", S210, field::pfKeyHigh(0), pfFunctionList},
    {2, "PF &Key", "CboPF1", K::PfKey, "PF2", S210, field::pfKeyHigh(1), pfFunctionList},
    {2, "PF &Key", "CboPF2", K::PfKey, "PF3", S210, field::pfKeyHigh(2), pfFunctionList},
    {2, "PF &Key", "CboPF3", K::PfKey, "PF4", S210, field::pfKeyHigh(3), pfFunctionList},
    {2, "&Brightness", "Slider1", K::Brightness, "", S209, field::brightness.first},
    {2, "&Brightness", "ChkBR", K::Check, "Auto Brightness", S210, field::autoBrightness},
    {2, "&Other", "TxtOther", K::PowerOnMessage, "Power-on Message", S210,
     field::powerOnMessage.first},
    {2, "&Other", "ChkOther0", K::Check, "Key Lock", S209, field::keyLock},
    {2, "&Other", "ChkOther1", K::InvertedCheck, "Memory Name", S210, field::memoryNameHidden},
    {2, "&Other", "ChkOther2", K::Check, "Mic Key Lock", S210, field::micKeyLock},
    {2,
     "&Other",
     "OptOther",
     K::Options,
     "Data Speed",
     S210,
     field::dataSpeed,
     nullptr,
     {"1200bps", "9600bps"}},
};

// Each frame's caption must equal the frame text of its controls exactly, or they are left out of
// its box. Frames are placed on the page in this order.
const SettingFrame frames[] = {
    {1, "Po&wer", 0, 0, 1},      {1, "&Scan", 1, 0, 1},  {1, "RX/TX", 0, 1, 1},
    {1, "Re&peater", 1, 1, 1},   {1, "D&TMF", 0, 2, 2},  {2, "PF &Key", 0, 0, 1},
    {2, "&Brightness", 1, 0, 1}, {2, "&Other", 0, 1, 2},
};

}  // namespace

// Both spans cover the whole arrays.
std::span<const SettingControl> settingControls() {
    return controls;
}

std::span<const SettingFrame> settingFrames() {
    return frames;
}

}  // namespace zr
