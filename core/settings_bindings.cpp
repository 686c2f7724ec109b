/*
 * Describes every control of the two menu tabs as static data and converts between each control's
 * value and the table bytes behind it. A control belongs to the frame whose caption is the same
 * constant, and settingControls and settingFrames hand out the two arrays for the tabs to be built
 * from. readSetting and writeSetting switch on the control's kind. Check boxes and lists take one
 * byte. PF keys and the brightness slider split their value over two consecutive fields. The
 * power-on message is read as its first byte but never written here.
 */
#include "core/settings_bindings.h"

#include "core/channel_table.h"
#include "core/reference_tables.h"
#include "core/tr_noop.h"

namespace zr {
namespace {

using K = SettingKind;
// Short aliases for the two table slots the settings live in. Every control below reads S210
// except the brightness slider and Key Lock, which read S209.
constexpr int S209 = systemSlot;
constexpr int S210 = menuSlot;

// The frames of the two tabs, by the captions that also name them in the table differences.
constexpr const char* powerFrame = ZR_TR_NOOP("Settings", "Po&wer");
constexpr const char* scanFrame = ZR_TR_NOOP("Settings", "&Scan");
constexpr const char* repeaterFrame = ZR_TR_NOOP("Settings", "Re&peater");
constexpr const char* rxTxFrame = ZR_TR_NOOP("Settings", "RX/TX");
constexpr const char* dtmfFrame = ZR_TR_NOOP("Settings", "D&TMF");
constexpr const char* pfKeyFrame = ZR_TR_NOOP("Settings", "PF &Key");
constexpr const char* brightnessFrame = ZR_TR_NOOP("Settings", "&Brightness");
constexpr const char* otherFrame = ZR_TR_NOOP("Settings", "&Other");

// clang-format off
const SettingControl controls[] = {
    {.page = 1, .frame = powerFrame,         .name = "CboPO",     .kind = K::List,
     .caption = ZR_TR_NOOP("Settings", "Auto Power Off"),
     .slot = S210, .field = field::autoPowerOff, .list = autoPowerOffList},
    {.page = 1, .frame = scanFrame,          .name = "ChkScan",   .kind = K::Check,
     .caption = ZR_TR_NOOP("Settings", "Priority Scan"),
     .slot = S210, .field = field::priorityScan},
    {.page = 1, .frame = scanFrame,          .name = "OptScan",   .kind = K::Options,
     .caption = ZR_TR_NOOP("Settings", "Scan Resume"),
     .slot = S210, .field = field::scanResume,
     .options = {ZR_TR_NOOP("Settings", "Time"), ZR_TR_NOOP("Settings", "Carrier"),
                 ZR_TR_NOOP("Settings", "Seek")}},
    {.page = 1, .frame = repeaterFrame,      .name = "ChkRP0",    .kind = K::Check,
     .caption = ZR_TR_NOOP("Settings", "Automatic Repeater Offset"),
     .slot = S210, .field = field::autoRepeaterOffset},
    {.page = 1, .frame = repeaterFrame,      .name = "ChkRP1",    .kind = K::Check,
     .caption = ZR_TR_NOOP("Settings", "1750Hz Tone Hold"),
     .slot = S210, .field = field::toneHold1750},
    {.page = 1, .frame = repeaterFrame,      .name = "OptCK",     .kind = K::Options,
     .caption = ZR_TR_NOOP("Settings", "CALL Key"),
     .slot = S210, .field = field::callKey,
     .options = {ZR_TR_NOOP("Settings", "CALL"), ZR_TR_NOOP("Settings", "1750Hz Tone")}},
    {.page = 1, .frame = rxTxFrame,          .name = "ChkRT0",    .kind = K::Check,
     .caption = ZR_TR_NOOP("Settings", "Tune Enable"),
     .slot = S210, .field = field::tuneEnable},
    {.page = 1, .frame = rxTxFrame,          .name = "ChkRT1",    .kind = K::Check,
     .caption = ZR_TR_NOOP("Settings", "Key Beep"),
     .slot = S210, .field = field::keyBeep},
    {.page = 1, .frame = rxTxFrame,          .name = "ChkRT2",    .kind = K::Check,
     .caption = ZR_TR_NOOP("Settings", "Busy Ch Lockout"),
     .slot = S210, .field = field::busyChLockout},
    {.page = 1, .frame = rxTxFrame,          .name = "ChkRT3",    .kind = K::Check,
     .caption = ZR_TR_NOOP("Settings", "S-Meter Squelch"),
     .slot = S210, .field = field::sMeterSquelch},
    {.page = 1, .frame = rxTxFrame,          .name = "CboRT0",    .kind = K::List,
     .caption = ZR_TR_NOOP("Settings", "Squelch Hang Time"),
     .slot = S210, .field = field::squelchHangTime, .list = squelchHangTimeList},
    {.page = 1, .frame = rxTxFrame,          .name = "CboRT1",    .kind = K::List,
     .caption = ZR_TR_NOOP("Settings", "Time Out Timer"),
     .slot = S210, .field = field::timeOutTimer, .list = timeOutTimerList},
    {.page = 1, .frame = dtmfFrame,          .name = "ChkDTMF0",  .kind = K::Check,
     .caption = ZR_TR_NOOP("Settings", "DTMF Lock"),
     .slot = S210, .field = field::dtmfLock},
    {.page = 1, .frame = dtmfFrame,          .name = "ChkDTMF1",  .kind = K::Check,
     .caption = ZR_TR_NOOP("Settings", "DTMF Hold"),
     .slot = S210, .field = field::dtmfHold},
    {.page = 1, .frame = dtmfFrame,          .name = "ChkDTMF2",  .kind = K::Check,
     .caption = ZR_TR_NOOP("Settings", "DTMF Monitor"),
     .slot = S210, .field = field::dtmfMonitor},
    {.page = 1, .frame = dtmfFrame,          .name = "CboDTMF",   .kind = K::List,
     .caption = ZR_TR_NOOP("Settings", "DTMF Pause"),
     .slot = S210, .field = field::dtmfPause, .list = dtmfPauseList},
    {.page = 1, .frame = dtmfFrame,          .name = "OptDTMF",   .kind = K::Options,
     .caption = ZR_TR_NOOP("Settings", "DTMF Speed"),
     .slot = S210, .field = field::dtmfSpeed,
     .options = {ZR_TR_NOOP("Settings", "Fast"), ZR_TR_NOOP("Settings", "Slow")}},
    {.page = 2, .frame = pfKeyFrame,         .name = "CboPF0",    .kind = K::PfKey,
     .caption = ZR_TR_NOOP("Settings", "PF1"),
     .slot = S210, .field = field::pfKeyHigh(0), .list = pfFunctionList},
    {.page = 2, .frame = pfKeyFrame,         .name = "CboPF1",    .kind = K::PfKey,
     .caption = ZR_TR_NOOP("Settings", "PF2"),
     .slot = S210, .field = field::pfKeyHigh(1), .list = pfFunctionList},
    {.page = 2, .frame = pfKeyFrame,         .name = "CboPF2",    .kind = K::PfKey,
     .caption = ZR_TR_NOOP("Settings", "PF3"),
     .slot = S210, .field = field::pfKeyHigh(2), .list = pfFunctionList},
    {.page = 2, .frame = pfKeyFrame,         .name = "CboPF3",    .kind = K::PfKey,
     .caption = ZR_TR_NOOP("Settings", "PF4"),
     .slot = S210, .field = field::pfKeyHigh(3), .list = pfFunctionList},
    {.page = 2, .frame = brightnessFrame,    .name = "Slider1",   .kind = K::Brightness,
     .caption = "",
     .slot = S209, .field = field::brightness.first},
    {.page = 2, .frame = brightnessFrame,    .name = "ChkBR",     .kind = K::Check,
     .caption = ZR_TR_NOOP("Settings", "Auto Brightness"),
     .slot = S210, .field = field::autoBrightness},
    {.page = 2, .frame = otherFrame,         .name = "TxtOther",  .kind = K::PowerOnMessage,
     .caption = ZR_TR_NOOP("Settings", "Power-on Message"),
     .slot = S210, .field = field::powerOnMessage.first},
    {.page = 2, .frame = otherFrame,         .name = "ChkOther0", .kind = K::Check,
     .caption = ZR_TR_NOOP("Settings", "Key Lock"),
     .slot = S209, .field = field::keyLock},
    {.page = 2, .frame = otherFrame,         .name = "ChkOther1", .kind = K::InvertedCheck,
     .caption = ZR_TR_NOOP("Settings", "Memory Name"),
     .slot = S210, .field = field::memoryNameHidden},
    {.page = 2, .frame = otherFrame,         .name = "ChkOther2", .kind = K::Check,
     .caption = ZR_TR_NOOP("Settings", "Mic Key Lock"),
     .slot = S210, .field = field::micKeyLock},
    {.page = 2, .frame = otherFrame,         .name = "OptOther",  .kind = K::Options,
     .caption = ZR_TR_NOOP("Settings", "Data Speed"),
     .slot = S210, .field = field::dataSpeed,
     .options = {ZR_TR_NOOP("Settings", "1200bps"), ZR_TR_NOOP("Settings", "9600bps")}},
};

// Grid placement of each frame within its page. On page 1, Power sits over Scan in column 0, RX/TX
// over Repeater in column 1, and DTMF fills column 2 across both rows. On page 2, PF Key sits over
// Brightness in column 0 and Other spans both rows in column 1. Controls join a frame through the
// shared caption constant.
const SettingFrame frames[] = {
    {.page = 1, .caption = powerFrame,         .row = 0, .col = 0, .rowSpan = 1},
    {.page = 1, .caption = scanFrame,          .row = 1, .col = 0, .rowSpan = 1},
    {.page = 1, .caption = rxTxFrame,          .row = 0, .col = 1, .rowSpan = 1},
    {.page = 1, .caption = repeaterFrame,      .row = 1, .col = 1, .rowSpan = 1},
    {.page = 1, .caption = dtmfFrame,          .row = 0, .col = 2, .rowSpan = 2},
    {.page = 2, .caption = pfKeyFrame,         .row = 0, .col = 0, .rowSpan = 1},
    {.page = 2, .caption = brightnessFrame,    .row = 1, .col = 0, .rowSpan = 1},
    {.page = 2, .caption = otherFrame,         .row = 0, .col = 1, .rowSpan = 2},
};
// clang-format on

}  // namespace

// The span views the static array, so it stays valid for the whole program; entries come in array
// order, page 1 first.
std::span<const SettingControl> settingControls() {
    return controls;
}

// The same for the frames; each frame belongs to exactly one page.
std::span<const SettingFrame> settingFrames() {
    return frames;
}

// The first field is read for every kind. For Check only a stored 1 reads as ticked, so a stray
// byte such as 2 shows unticked; InvertedCheck ticks only on a stored 0.
int readSetting(const ChannelTable& table, const SettingControl& control) {
    const int first = table.at(control.slot, control.field);
    switch (control.kind) {
        case SettingKind::Check:
            return first == 1 ? 1 : 0;
        case SettingKind::InvertedCheck:
            return first == 0 ? 1 : 0;
        // The two bytes combine high digit first. For a PF key, bytes 2 and 5 read as 2*16+5 = 37;
        // for the brightness slider, bytes 3 and 7 read as 3*10+7 = 37.
        case SettingKind::PfKey:
            return first * 16 + table.at(control.slot, control.field + 1);
        case SettingKind::Brightness:
            return first * 10 + table.at(control.slot, control.field + 1);
        // Lists, option groups and the message's first byte come back unchanged, so an index past
        // a list's end reaches the control as it is.
        case SettingKind::List:
        case SettingKind::Options:
        case SettingKind::PowerOnMessage:
            break;
    }
    return first;
}

// first is a reference into the table, so each assignment below changes the table directly. The
// second byte of the two-byte kinds goes through a second at() call.
void writeSetting(ChannelTable& table, const SettingControl& control, int value) {
    std::uint8_t& first = table.at(control.slot, control.field);
    switch (control.kind) {
        // Any nonzero value ticks. Check stores 1, and InvertedCheck stores 0 for ticked and 1 for
        // unticked, matching exactly what readSetting accepts.
        case SettingKind::Check:
            first = value ? 1 : 0;
            break;
        case SettingKind::InvertedCheck:
            first = value ? 0 : 1;
            break;
        case SettingKind::List:
        case SettingKind::Options:
            // The index is narrowed to one byte, so only 0..255 are kept unchanged.
            first = static_cast<std::uint8_t>(value);
            break;
        // This splits the readSetting form back into two bytes: 37 stores 2 and 5 for a PF key,
        // and 3 and 7 for brightness. A PF value above 255 gives a high byte above 15, and a
        // brightness above 99 a first byte above 9.
        case SettingKind::PfKey:
            first = static_cast<std::uint8_t>(value / 16);
            table.at(control.slot, control.field + 1) = static_cast<std::uint8_t>(value % 16);
            break;
        case SettingKind::Brightness:
            first = static_cast<std::uint8_t>(value / 10);
            table.at(control.slot, control.field + 1) = static_cast<std::uint8_t>(value % 10);
            break;
        // Nothing is written for the message text box; its bytes are left as they are.
        case SettingKind::PowerOnMessage:
            break;
    }
}

}  // namespace zr
