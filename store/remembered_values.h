// The two values kept from one run to the next: "LastModel" and "ComPort", 32-bit integers under
// the per-user key SoftWare\ZR-640\BackUp (the registry on Windows, an INI file under the user's
// config folder elsewhere). Tests point the store at an INI file of their own.
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "store/io_result.h"

namespace zr {

struct RememberedValues {
    int modelCode;
    int comPort;
};

// What reading the store found: the values to use, and why any stored value was not used.
struct RememberedRead {
    RememberedValues values;
    bool firstRun = false;  // no key yet, or a store that cannot be read
    // One line for a damaged or unreadable store, or for each value not used, naming the store
    // and the value taken instead; empty when everything was read.
    QStringList problems;
};

class RememberedValuesStore {
public:
    using Opener = std::function<std::unique_ptr<QSettings>()>;

    explicit RememberedValuesStore(Opener open);
    static RememberedValuesStore native();
    static RememberedValuesStore iniFile(const QString& path);

    // Reads the values and never writes, so a command that only reads leaves a damaged store as
    // it was. A value that is missing, not a number or out of range (a model code without a
    // row, a port outside 1..10) is replaced by its default, 7 or 1; a damaged or unreadable
    // store gives both defaults.
    RememberedRead read() const;
    // The desktop program's start-up: read(), and a first run then creates the key with the
    // defaults. A damaged store is not rewritten here; the values go back at exit.
    RememberedRead loadAtStartUp();
    // A failure carries the reason the values could not be written.
    IoResult save(const RememberedValues& values);
    // The same store, for the other settings kept beside the two values (the backups limit).
    std::unique_ptr<QSettings> openSettings() const { return open_(); }

private:
    Opener open_;
};

}  // namespace zr
