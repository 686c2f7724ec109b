// The kinds of radio exchange, and which parts of the radio memory each one carries.
#pragma once

namespace zr {

// transferMode: the six clone transfers, then the channel display protect exchange.
enum class TransferMode {
    ReadAll,
    WriteAll,
    ReadMemory,
    WriteMemory,
    ReadMenu,
    WriteMenu,
    DisplayProtectRead,
    DisplayProtectWrite,
};

// What the user chose in Radio > Read or Radio > Write (and on the command line).
enum class TransferPart { All, Memory, Menu };

constexpr TransferMode readMode(TransferPart part) {
    switch (part) {
        case TransferPart::Memory:
            return TransferMode::ReadMemory;
        case TransferPart::Menu:
            return TransferMode::ReadMenu;
        case TransferPart::All:
            break;
    }
    return TransferMode::ReadAll;
}

constexpr TransferMode writeMode(TransferPart part) {
    switch (part) {
        case TransferPart::Memory:
            return TransferMode::WriteMemory;
        case TransferPart::Menu:
            return TransferMode::WriteMenu;
        case TransferPart::All:
            break;
    }
    return TransferMode::WriteAll;
}

constexpr bool isRead(TransferMode mode) {
    return mode == TransferMode::ReadAll || mode == TransferMode::ReadMemory ||
           mode == TransferMode::ReadMenu || mode == TransferMode::DisplayProtectRead;
}

constexpr TransferPart partOf(TransferMode mode) {
    switch (mode) {
        case TransferMode::ReadMemory:
        case TransferMode::WriteMemory:
            return TransferPart::Memory;
        case TransferMode::ReadMenu:
        case TransferMode::WriteMenu:
            return TransferPart::Menu;
        default:
            return TransferPart::All;
    }
}

constexpr bool isCloneTransfer(TransferMode mode) {
    return mode != TransferMode::DisplayProtectRead && mode != TransferMode::DisplayProtectWrite;
}

// Memory channels, scan edges, CALL, VFO, VFO extras and DTMF memories.
constexpr bool carriesMemory(TransferMode mode) {
    return isCloneTransfer(mode) && partOf(mode) != TransferPart::Menu;
}

// Menu settings, power-on message, key lock and brightness.
constexpr bool carriesMenu(TransferMode mode) {
    return isCloneTransfer(mode) && partOf(mode) != TransferPart::Memory;
}

}  // namespace zr
