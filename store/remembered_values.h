// The two values kept from one run to the next: "LastModel" and "ComPort", 32-bit integers under
// the per-user key SoftWare\ZR-640\BackUp (the registry on Windows, an INI file under the user's
// config folder elsewhere). Tests point the store at an INI file of their own.
#pragma once

#include <QSettings>
#include <QString>

#include <functional>
#include <memory>

#include "store/io_result.h"

namespace zr {

struct RememberedValues {
    int modelCode;
    int comPort;
};

class RememberedValuesStore {
public:
    using Opener = std::function<std::unique_ptr<QSettings>()>;

    explicit RememberedValuesStore(Opener open);
    static RememberedValuesStore native();
    static RememberedValuesStore iniFile(const QString& path);

    // A first run (no key, or a store that cannot be read) creates the key with 7 and 1. A value
    // that is missing, not a number or out of range (a model code without a row, a port outside
    // 1..10) is replaced by its default.
    RememberedValues load();
    // A failure carries the reason the values could not be written.
    IoResult save(const RememberedValues& values);
    // The same store, for the other settings kept beside the two values (the backups limit).
    std::unique_ptr<QSettings> openSettings() const { return open_(); }

private:
    Opener open_;
};

}  // namespace zr
