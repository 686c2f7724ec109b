#include "store/remembered_values.h"

#include <QCoreApplication>

#include <map>

#include "core/control_bytes.h"
#include "core/main_values.h"
#include "core/reference_tables.h"

namespace zr {
namespace {

const QString lastModelKey = QStringLiteral("LastModel");
const QString comPortKey = QStringLiteral("ComPort");
constexpr int highestComPort = 10;

// A stored value as a message quotes it: control bytes escaped.
QString shownValue(const QVariant& value) {
    const QString text = value.typeId() == QMetaType::QStringList
                             ? value.toStringList().join(QLatin1Char(','))
                             : value.toString();
    return QString::fromStdString(escapeControlBytes(text.toStdString()));
}

// A missing value takes the fallback silently; one that is there but unusable is told.
int readValue(const QSettings& settings, const QString& key, int fallback, bool (*valid)(int),
              const char* meaning, QStringList& problems) {
    const QVariant stored = settings.value(key);
    if (!stored.isValid()) return fallback;
    bool ok = false;
    const int value = stored.toInt(&ok);
    if (ok && valid(value)) return value;
    problems << QCoreApplication::translate("Store",
                                            "The settings in %1 hold %2=%3, not %4; %5 is used.")
                    .arg(settings.fileName(), key, shownValue(stored),
                         QCoreApplication::translate("Store", meaning))
                    .arg(fallback);
    return fallback;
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
                QCoreApplication::translate("Store", "The settings could not be written to %1.")
                    .arg(where));
        case QSettings::FormatError:
            return IoResult::failure(
                QCoreApplication::translate("Store", "The settings in %1 are damaged.").arg(where));
        case QSettings::NoError:
            break;
    }
    return IoResult::success();
}

// QSettings parses a file once per process and hands the parsed keys to every later QSettings
// on it, whose status then says nothing of the file. So the status of the first parse is kept
// here until the store writes the file.
std::map<QString, QSettings::Status>& statusOfFirstParse() {
    static std::map<QString, QSettings::Status> statuses;
    return statuses;
}

QSettings::Status fileStatus(const QSettings& settings) {
    return statusOfFirstParse().try_emplace(settings.fileName(), settings.status()).first->second;
}

}  // namespace

RememberedValuesStore::RememberedValuesStore(Opener open)
    : open_([open = std::move(open)] {
          std::unique_ptr<QSettings> settings = open();
          (void)fileStatus(*settings);  // whoever opens the store first sees the file parsed
          return settings;
      }) {}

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

RememberedRead RememberedValuesStore::read() const {
    const std::unique_ptr<QSettings> settings = open_();
    const bool keyMissing = !settings->contains(lastModelKey) && !settings->contains(comPortKey);
    RememberedRead result{{defaultModelCode, defaultComPort}, false, {}};
    const QString defaultsUsed =
        QCoreApplication::translate("Store", "the defaults are used (LastModel %1, ComPort %2).")
            .arg(defaultModelCode)
            .arg(defaultComPort);
    switch (fileStatus(*settings)) {
        case QSettings::FormatError:
            result.problems << QCoreApplication::translate("Store",
                                                           "The settings in %1 are damaged; %2")
                                   .arg(settings->fileName(), defaultsUsed);
            return result;
        case QSettings::AccessError:
            result.firstRun = true;
            result.problems << QCoreApplication::translate(
                                   "Store", "The settings in %1 could not be read; %2")
                                   .arg(settings->fileName(), defaultsUsed);
            return result;
        case QSettings::NoError:
            break;
    }
    if (keyMissing) {
        result.firstRun = true;
        return result;
    }
    result.values.modelCode =
        readValue(*settings, lastModelKey, defaultModelCode, validModel,
                  QT_TRANSLATE_NOOP("Store", "a model code"), result.problems);
    result.values.comPort =
        readValue(*settings, comPortKey, defaultComPort, validPort,
                  QT_TRANSLATE_NOOP("Store", "a port from 1 to 10"), result.problems);
    return result;
}

RememberedRead RememberedValuesStore::loadAtStartUp() {
    const RememberedRead read = this->read();
    if (read.firstRun) (void)save(read.values);  // a store that cannot be written shows at exit
    return read;
}

IoResult RememberedValuesStore::save(const RememberedValues& values) {
    const std::unique_ptr<QSettings> settings = open_();
    settings->setValue(lastModelKey, static_cast<qint32>(values.modelCode));
    settings->setValue(comPortKey, static_cast<qint32>(values.comPort));
    settings->sync();
    statusOfFirstParse().erase(settings->fileName());  // the file is ours now
    return statusResult(settings->status(), *settings);
}

}  // namespace zr
