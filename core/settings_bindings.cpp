#include "core/settings_bindings.h"

#include "core/channel_table.h"
#include "core/reference_tables.h"

namespace zr {
namespace {

using K = SettingKind;
constexpr int S209 = systemSlot;
constexpr int S210 = menuSlot;

// clang-format off
const SettingControl controls[] = {
    {.page = 1, .frame = "Po&wer",      .name = "CboPO",     .kind = K::List,           .caption = "Auto Power Off",            .slot = S210, .field = field::autoPowerOff,         .list = autoPowerOffList},
    {.page = 1, .frame = "&Scan",       .name = "ChkScan",   .kind = K::Check,          .caption = "Priority Scan",             .slot = S210, .field = field::priorityScan},
    {.page = 1, .frame = "&Scan",       .name = "OptScan",   .kind = K::Options,        .caption = "Scan Resume",               .slot = S210, .field = field::scanResume,                                        .options = {"Time", "Carrier", "Seek"}},
    {.page = 1, .frame = "Re&peater",   .name = "ChkRP0",    .kind = K::Check,          .caption = "Automatic Repeater Offset", .slot = S210, .field = field::autoRepeaterOffset},
    {.page = 1, .frame = "Re&peater",   .name = "ChkRP1",    .kind = K::Check,          .caption = "1750Hz Tone Hold",          .slot = S210, .field = field::toneHold1750},
    {.page = 1, .frame = "Re&peater",   .name = "OptCK",     .kind = K::Options,        .caption = "CALL Key",                  .slot = S210, .field = field::callKey,                                           .options = {"CALL", "1750Hz Tone"}},
    {.page = 1, .frame = "RX/TX",       .name = "ChkRT0",    .kind = K::Check,          .caption = "Tune Enable",               .slot = S210, .field = field::tuneEnable},
    {.page = 1, .frame = "RX/TX",       .name = "ChkRT1",    .kind = K::Check,          .caption = "Key Beep",                  .slot = S210, .field = field::keyBeep},
    {.page = 1, .frame = "RX/TX",       .name = "ChkRT2",    .kind = K::Check,          .caption = "Busy Ch Lockout",           .slot = S210, .field = field::busyChLockout},
    {.page = 1, .frame = "RX/TX",       .name = "ChkRT3",    .kind = K::Check,          .caption = "S-Meter Squelch",           .slot = S210, .field = field::sMeterSquelch},
    {.page = 1, .frame = "RX/TX",       .name = "CboRT0",    .kind = K::List,           .caption = "Squelch Hang Time",         .slot = S210, .field = field::squelchHangTime,      .list = squelchHangTimeList},
    {.page = 1, .frame = "RX/TX",       .name = "CboRT1",    .kind = K::List,           .caption = "Time Out Timer",            .slot = S210, .field = field::timeOutTimer,         .list = timeOutTimerList},
    {.page = 1, .frame = "D&TMF",       .name = "ChkDTMF0",  .kind = K::Check,          .caption = "DTMF Lock",                 .slot = S210, .field = field::dtmfLock},
    {.page = 1, .frame = "D&TMF",       .name = "ChkDTMF1",  .kind = K::Check,          .caption = "DTMF Hold",                 .slot = S210, .field = field::dtmfHold},
    {.page = 1, .frame = "D&TMF",       .name = "ChkDTMF2",  .kind = K::Check,          .caption = "DTMF Monitor",              .slot = S210, .field = field::dtmfMonitor},
    {.page = 1, .frame = "D&TMF",       .name = "CboDTMF",   .kind = K::List,           .caption = "DTMF Pause",                .slot = S210, .field = field::dtmfPause,            .list = dtmfPauseList},
    {.page = 1, .frame = "D&TMF",       .name = "OptDTMF",   .kind = K::Options,        .caption = "DTMF Speed",                .slot = S210, .field = field::dtmfSpeed,                                         .options = {"Fast", "Slow"}},

    {.page = 2, .frame = "PF &Key",     .name = "CboPF0",    .kind = K::PfKey,          .caption = "PF1",                       .slot = S210, .field = field::pfKeyHigh(0),         .list = pfFunctionList},
    {.page = 2, .frame = "PF &Key",     .name = "CboPF1",    .kind = K::PfKey,          .caption = "PF2",                       .slot = S210, .field = field::pfKeyHigh(1),         .list = pfFunctionList},
    {.page = 2, .frame = "PF &Key",     .name = "CboPF2",    .kind = K::PfKey,          .caption = "PF3",                       .slot = S210, .field = field::pfKeyHigh(2),         .list = pfFunctionList},
    {.page = 2, .frame = "PF &Key",     .name = "CboPF3",    .kind = K::PfKey,          .caption = "PF4",                       .slot = S210, .field = field::pfKeyHigh(3),         .list = pfFunctionList},
    {.page = 2, .frame = "&Brightness", .name = "Slider1",   .kind = K::Brightness,     .caption = "",                          .slot = S209, .field = field::brightness.first},
    {.page = 2, .frame = "&Brightness", .name = "ChkBR",     .kind = K::Check,          .caption = "Auto Brightness",           .slot = S210, .field = field::autoBrightness},
    {.page = 2, .frame = "&Other",      .name = "TxtOther",  .kind = K::PowerOnMessage, .caption = "Power-on Message",          .slot = S210, .field = field::powerOnMessage.first},
    {.page = 2, .frame = "&Other",      .name = "ChkOther0", .kind = K::Check,          .caption = "Key Lock",                  .slot = S209, .field = field::keyLock},
    {.page = 2, .frame = "&Other",      .name = "ChkOther1", .kind = K::InvertedCheck,  .caption = "Memory Name",               .slot = S210, .field = field::memoryNameHidden},
    {.page = 2, .frame = "&Other",      .name = "ChkOther2", .kind = K::Check,          .caption = "Mic Key Lock",              .slot = S210, .field = field::micKeyLock},
    {.page = 2, .frame = "&Other",      .name = "OptOther",  .kind = K::Options,        .caption = "Data Speed",                .slot = S210, .field = field::dataSpeed,                                         .options = {"1200bps", "9600bps"}},
};

const SettingFrame frames[] = {
    {.page = 1, .caption = "Po&wer",      .row = 0, .col = 0, .rowSpan = 1},
    {.page = 1, .caption = "&Scan",       .row = 1, .col = 0, .rowSpan = 1},
    {.page = 1, .caption = "RX/TX",       .row = 0, .col = 1, .rowSpan = 1},
    {.page = 1, .caption = "Re&peater",   .row = 1, .col = 1, .rowSpan = 1},
    {.page = 1, .caption = "D&TMF",       .row = 0, .col = 2, .rowSpan = 2},
    {.page = 2, .caption = "PF &Key",     .row = 0, .col = 0, .rowSpan = 1},
    {.page = 2, .caption = "&Brightness", .row = 1, .col = 0, .rowSpan = 1},
    {.page = 2, .caption = "&Other",      .row = 0, .col = 1, .rowSpan = 2},
};
// clang-format on

}  // namespace

std::span<const SettingControl> settingControls() {
    return controls;
}

std::span<const SettingFrame> settingFrames() {
    return frames;
}

}  // namespace zr
