// The two values kept from one run to the next: "LastModel" and "ComPort", 32-bit integers under
// the per-user key SoftWare\ZR-640\BackUp (the registry on Windows, an INI file under the user's
// config folder elsewhere), and the store the other settings share with them. Tests point the
// store at an INI file of their own.
//
// The INI file is the program's own: the desktop program writes it afresh at exit with its own
// keys only (ownSettingKeys), from the values it read at start-up and set since, or as the file
// holds them then when it still reads cleanly. A file that does not read cleanly is never merged
// with them: it is moved aside as "BackUp.conf.damaged" (numbered after the first) and told.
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
    // The store does not read cleanly; after loadAtStartUp, problems also says where the damaged
    // file went (and so where the settings set by hand are now).
    bool damaged = false;
};

class RememberedValuesStore {
public:
    static RememberedValuesStore native();
    static RememberedValuesStore iniFile(const QString& path);

    // Reads the values and never writes, so a command that only reads leaves a damaged store as
    // it was. A value that is missing, not a number or out of range (a model code without a
    // row, a port outside 1..10) is replaced by its default, 7 or 1; a damaged or unreadable
    // store gives both defaults.
    RememberedRead read() const;
    // The desktop program's start-up: read(), then a damaged file is moved aside (a problem line
    // names where it went) and a first run or a file moved aside is written afresh with the
    // defaults. From here on the store keeps the program's own values of this run.
    RememberedRead loadAtStartUp();
    // The desktop program's exit: writes the values with the program's other settings (the
    // INI file afresh). A failure carries the reason; a damaged file that could not be moved
    // aside is not written over.
    IoResult save(const RememberedValues& values);
    // The same store, for the other settings kept beside the two values (the backups limit, the
    // ports). After loadAtStartUp a file damaged meanwhile is moved aside and written afresh
    // first, so that what the caller writes is not merged with it.
    std::unique_ptr<QSettings> openSettings() const;
    // What befell the settings file while the program ran (damage found, the file written
    // afresh, where the damaged one went), each once, for the user to hear at exit.
    QStringList takeNotes();

private:
    using Opener = std::function<std::unique_ptr<QSettings>()>;
    struct Run;

    explicit RememberedValuesStore(Opener open);
    Run& run();

    Opener open_;
    // Set by loadAtStartUp (INI form only) and shared by copies of the store.
    std::shared_ptr<Run> run_;
};

}  // namespace zr
