#include "store/remembered_values.h"

#include "core/main_values.h"
#include "core/reference_tables.h"

namespace zr {
namespace {

const QString lastModelKey = QStringLiteral("LastModel");
const QString comPortKey = QStringLiteral("ComPort");
constexpr int highestComPort = 10;

int readValue(const QSettings& settings, const QString& key, int fallback, bool (*valid)(int)) {
    bool ok = false;
    const int value = settings.value(key).toInt(&ok);
    return ok && valid(value) ? value : fallback;
}

bool validModel(int code) {
    return modelRow(code) != nullptr;
}

bool validPort(int port) {
    return port >= 1 && port <= highestComPort;
}

IoResult statusResult(QSettings::Status status, const QSettings& settings) {
    const QString where = settings.fileName();
    switch (status) {
        case QSettings::AccessError:
            return IoResult::failure(
                QStringLiteral("The settings could not be written to %1.").arg(where));
        case QSettings::FormatError:
            return IoResult::failure(QStringLiteral("The settings in %1 are damaged.").arg(where));
        case QSettings::NoError:
            break;
    }
    return IoResult::success();
}

}  // namespace

RememberedValuesStore::RememberedValuesStore(Opener open) : open_(std::move(open)) {}

RememberedValuesStore RememberedValuesStore::native() {
    // Organisation and application name give Software\ZR-640\BackUp below the user's root.
    return RememberedValuesStore([] {
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                           QStringLiteral("ZR-640"), QStringLiteral("BackUp"));
    });
}

RememberedValuesStore RememberedValuesStore::iniFile(const QString& path) {
    return RememberedValuesStore(
        [path] { return std::make_unique<QSettings>(path, QSettings::IniFormat); });
}

RememberedValues RememberedValuesStore::load() {
    const std::unique_ptr<QSettings> settings = open_();
    const bool keyMissing = !settings->contains(lastModelKey) && !settings->contains(comPortKey);
    const bool firstRun = settings->status() != QSettings::NoError || keyMissing;
    if (firstRun) {
        const RememberedValues defaults{defaultModelCode, defaultComPort};
        (void)save(defaults);  // a store that cannot be written shows again at exit
        return defaults;
    }
    return {readValue(*settings, lastModelKey, defaultModelCode, validModel),
            readValue(*settings, comPortKey, defaultComPort, validPort)};
}

IoResult RememberedValuesStore::save(const RememberedValues& values) {
    const std::unique_ptr<QSettings> settings = open_();
    settings->setValue(lastModelKey, static_cast<qint32>(values.modelCode));
    settings->setValue(comPortKey, static_cast<qint32>(values.comPort));
    settings->sync();
    return statusResult(settings->status(), *settings);
}

}  // namespace zr
