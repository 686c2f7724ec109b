#include "core/settings_bindings.h"

#include "core/channel_table.h"
#include "core/reference_tables.h"
#include "core/tr_noop.h"

namespace zr {
namespace {

using K = SettingKind;
constexpr int S209 = systemSlot;
constexpr int S210 = menuSlot;

// clang-format off
const SettingControl controls[] = {
    {.page = 1, .frame = ZR_TR_NOOP("Settings", "Po&wer"),      .name = "CboPO",     .kind = K::List,           .caption = ZR_TR_NOOP("Settings", "Auto Power Off"),            .slot = S210, .field = field::autoPowerOff,         .list = autoPowerOffList},
    {.page = 1, .frame = ZR_TR_NOOP("Settings", "&Scan"),       .name = "ChkScan",   .kind = K::Check,          .caption = ZR_TR_NOOP("Settings", "Priority Scan"),             .slot = S210, .field = field::priorityScan},
    {.page = 1, .frame = ZR_TR_NOOP("Settings", "&Scan"),       .name = "OptScan",   .kind = K::Options,        .caption = ZR_TR_NOOP("Settings", "Scan Resume"),               .slot = S210, .field = field::scanResume,                                        .options = {ZR_TR_NOOP("Settings", "Time"), ZR_TR_NOOP("Settings", "Carrier"), ZR_TR_NOOP("Settings", "Seek")}},
    {.page = 1, .frame = ZR_TR_NOOP("Settings", "Re&peater"),   .name = "ChkRP0",    .kind = K::Check,          .caption = ZR_TR_NOOP("Settings", "Automatic Repeater Offset"), .slot = S210, .field = field::autoRepeaterOffset},
    {.page = 1, .frame = ZR_TR_NOOP("Settings", "Re&peater"),   .name = "ChkRP1",    .kind = K::Check,          .caption = ZR_TR_NOOP("Settings", "1750Hz Tone Hold"),          .slot = S210, .field = field::toneHold1750},
    {.page = 1, .frame = ZR_TR_NOOP("Settings", "Re&peater"),   .name = "OptCK",     .kind = K::Options,        .caption = ZR_TR_NOOP("Settings", "CALL Key"),                  .slot = S210, .field = field::callKey,                                           .options = {ZR_TR_NOOP("Settings", "CALL"), ZR_TR_NOOP("Settings", "1750Hz Tone")}},
    {.page = 1, .frame = ZR_TR_NOOP("Settings", "RX/TX"),       .name = "ChkRT0",    .kind = K::Check,          .caption = ZR_TR_NOOP("Settings", "Tune Enable"),               .slot = S210, .field = field::tuneEnable},
    {.page = 1, .frame = ZR_TR_NOOP("Settings", "RX/TX"),       .name = "ChkRT1",    .kind = K::Check,          .caption = ZR_TR_NOOP("Settings", "Key Beep"),                  .slot = S210, .field = field::keyBeep},
    {.page = 1, .frame = ZR_TR_NOOP("Settings", "RX/TX"),       .name = "ChkRT2",    .kind = K::Check,          .caption = ZR_TR_NOOP("Settings", "Busy Ch Lockout"),           .slot = S210, .field = field::busyChLockout},
    {.page = 1, .frame = ZR_TR_NOOP("Settings", "RX/TX"),       .name = "ChkRT3",    .kind = K::Check,          .caption = ZR_TR_NOOP("Settings", "S-Meter Squelch"),           .slot = S210, .field = field::sMeterSquelch},
    {.page = 1, .frame = ZR_TR_NOOP("Settings", "RX/TX"),       .name = "CboRT0",    .kind = K::List,           .caption = ZR_TR_NOOP("Settings", "Squelch Hang Time"),         .slot = S210, .field = field::squelchHangTime,      .list = squelchHangTimeList},
    {.page = 1, .frame = ZR_TR_NOOP("Settings", "RX/TX"),       .name = "CboRT1",    .kind = K::List,           .caption = ZR_TR_NOOP("Settings", "Time Out Timer"),            .slot = S210, .field = field::timeOutTimer,         .list = timeOutTimerList},
    {.page = 1, .frame = ZR_TR_NOOP("Settings", "D&TMF"),       .name = "ChkDTMF0",  .kind = K::Check,          .caption = ZR_TR_NOOP("Settings", "DTMF Lock"),                 .slot = S210, .field = field::dtmfLock},
    {.page = 1, .frame = ZR_TR_NOOP("Settings", "D&TMF"),       .name = "ChkDTMF1",  .kind = K::Check,          .caption = ZR_TR_NOOP("Settings", "DTMF Hold"),                 .slot = S210, .field = field::dtmfHold},
    {.page = 1, .frame = ZR_TR_NOOP("Settings", "D&TMF"),       .name = "ChkDTMF2",  .kind = K::Check,          .caption = ZR_TR_NOOP("Settings", "DTMF Monitor"),              .slot = S210, .field = field::dtmfMonitor},
    {.page = 1, .frame = ZR_TR_NOOP("Settings", "D&TMF"),       .name = "CboDTMF",   .kind = K::List,           .caption = ZR_TR_NOOP("Settings", "DTMF Pause"),                .slot = S210, .field = field::dtmfPause,            .list = dtmfPauseList},
    {.page = 1, .frame = ZR_TR_NOOP("Settings", "D&TMF"),       .name = "OptDTMF",   .kind = K::Options,        .caption = ZR_TR_NOOP("Settings", "DTMF Speed"),                .slot = S210, .field = field::dtmfSpeed,                                         .options = {ZR_TR_NOOP("Settings", "Fast"), ZR_TR_NOOP("Settings", "Slow")}},

    {.page = 2, .frame = ZR_TR_NOOP("Settings", "PF &Key"),     .name = "CboPF0",    .kind = K::PfKey,          .caption = ZR_TR_NOOP("Settings", "PF1"),                       .slot = S210, .field = field::pfKeyHigh(0),         .list = pfFunctionList},
    {.page = 2, .frame = ZR_TR_NOOP("Settings", "PF &Key"),     .name = "CboPF1",    .kind = K::PfKey,          .caption = ZR_TR_NOOP("Settings", "PF2"),                       .slot = S210, .field = field::pfKeyHigh(1),         .list = pfFunctionList},
    {.page = 2, .frame = ZR_TR_NOOP("Settings", "PF &Key"),     .name = "CboPF2",    .kind = K::PfKey,          .caption = ZR_TR_NOOP("Settings", "PF3"),                       .slot = S210, .field = field::pfKeyHigh(2),         .list = pfFunctionList},
    {.page = 2, .frame = ZR_TR_NOOP("Settings", "PF &Key"),     .name = "CboPF3",    .kind = K::PfKey,          .caption = ZR_TR_NOOP("Settings", "PF4"),                       .slot = S210, .field = field::pfKeyHigh(3),         .list = pfFunctionList},
    {.page = 2, .frame = ZR_TR_NOOP("Settings", "&Brightness"), .name = "Slider1",   .kind = K::Brightness,     .caption = "",                          .slot = S209, .field = field::brightness.first},
    {.page = 2, .frame = ZR_TR_NOOP("Settings", "&Brightness"), .name = "ChkBR",     .kind = K::Check,          .caption = ZR_TR_NOOP("Settings", "Auto Brightness"),           .slot = S210, .field = field::autoBrightness},
    {.page = 2, .frame = ZR_TR_NOOP("Settings", "&Other"),      .name = "TxtOther",  .kind = K::PowerOnMessage, .caption = ZR_TR_NOOP("Settings", "Power-on Message"),          .slot = S210, .field = field::powerOnMessage.first},
    {.page = 2, .frame = ZR_TR_NOOP("Settings", "&Other"),      .name = "ChkOther0", .kind = K::Check,          .caption = ZR_TR_NOOP("Settings", "Key Lock"),                  .slot = S209, .field = field::keyLock},
    {.page = 2, .frame = ZR_TR_NOOP("Settings", "&Other"),      .name = "ChkOther1", .kind = K::InvertedCheck,  .caption = ZR_TR_NOOP("Settings", "Memory Name"),               .slot = S210, .field = field::memoryNameHidden},
    {.page = 2, .frame = ZR_TR_NOOP("Settings", "&Other"),      .name = "ChkOther2", .kind = K::Check,          .caption = ZR_TR_NOOP("Settings", "Mic Key Lock"),              .slot = S210, .field = field::micKeyLock},
    {.page = 2, .frame = ZR_TR_NOOP("Settings", "&Other"),      .name = "OptOther",  .kind = K::Options,        .caption = ZR_TR_NOOP("Settings", "Data Speed"),                .slot = S210, .field = field::dataSpeed,                                         .options = {ZR_TR_NOOP("Settings", "1200bps"), ZR_TR_NOOP("Settings", "9600bps")}},
};

const SettingFrame frames[] = {
    {.page = 1, .caption = ZR_TR_NOOP("Settings", "Po&wer"),      .row = 0, .col = 0, .rowSpan = 1},
    {.page = 1, .caption = ZR_TR_NOOP("Settings", "&Scan"),       .row = 1, .col = 0, .rowSpan = 1},
    {.page = 1, .caption = ZR_TR_NOOP("Settings", "RX/TX"),       .row = 0, .col = 1, .rowSpan = 1},
    {.page = 1, .caption = ZR_TR_NOOP("Settings", "Re&peater"),   .row = 1, .col = 1, .rowSpan = 1},
    {.page = 1, .caption = ZR_TR_NOOP("Settings", "D&TMF"),       .row = 0, .col = 2, .rowSpan = 2},
    {.page = 2, .caption = ZR_TR_NOOP("Settings", "PF &Key"),     .row = 0, .col = 0, .rowSpan = 1},
    {.page = 2, .caption = ZR_TR_NOOP("Settings", "&Brightness"), .row = 1, .col = 0, .rowSpan = 1},
    {.page = 2, .caption = ZR_TR_NOOP("Settings", "&Other"),      .row = 0, .col = 1, .rowSpan = 2},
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
