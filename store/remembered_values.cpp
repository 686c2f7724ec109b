#include "store/remembered_values.h"

#include <QCoreApplication>

#include <utility>

#include "core/control_bytes.h"
#include "core/main_values.h"
#include "core/reference_tables.h"
#include "store/own_settings.h"
#include "store/settings_file.h"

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

// The native store is an INI file everywhere but on Windows (the registry) and Apple's systems.
bool inIniFile(const QSettings& settings) {
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    return settings.format() == QSettings::IniFormat;
#else
    return settings.format() == QSettings::IniFormat ||
           settings.format() == QSettings::NativeFormat;
#endif
}

// An INI file is checked by the program itself, as QSettings takes nearly any bytes for one.
SettingsFileState storeState(const QSettings& settings) {
    if (inIniFile(settings)) return settingsFileState(settings.fileName());
    switch (settings.status()) {
        case QSettings::AccessError:
            return SettingsFileState::Unreadable;
        case QSettings::FormatError:
            return SettingsFileState::Damaged;
        case QSettings::NoError:
            break;
    }
    return SettingsFileState::Clean;
}

}  // namespace

// The desktop program's run on an INI file: its own values, and what befell the file meanwhile.
struct RememberedValuesStore::Run {
    QString path;
    // The program's own settings as the file last held them when it read cleanly, or as they
    // were last written.
    QVariantMap values;
    QStringList notes;

    void note(const QString& text) {
        if (!notes.contains(text)) notes << text;
    }

    void takeValuesFromFile() {
        if (settingsFileState(path) == SettingsFileState::Clean)
            values = ownSettings(QSettings(path, QSettings::IniFormat));
    }

    // A file damaged since it was last read is moved aside and written afresh from the values.
    // A failure leaves a damaged file in its place, or none.
    IoResult repairDamage() {
        if (settingsFileState(path) != SettingsFileState::Damaged) return IoResult::success();
        QString keptAs;
        if (const IoResult kept = keepDamagedSettingsFile(path, keptAs); !kept.ok()) return kept;
        note(QCoreApplication::translate(
                 "Store",
                 "The settings in %1 were damaged while the program ran; they were written afresh "
                 "from the program's own values, and the damaged file is kept as %2.")
                 .arg(path, keptAs));
        return writeSettingsFile(path, values);
    }
};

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

RememberedValuesStore::Run& RememberedValuesStore::run() {
    if (!run_) {
        run_ = std::make_shared<Run>();
        run_->path = open_()->fileName();
        run_->takeValuesFromFile();
    }
    return *run_;
}

RememberedRead RememberedValuesStore::read() const {
    const std::unique_ptr<QSettings> settings = open_();
    RememberedRead result{{defaultModelCode, defaultComPort}, false, {}};
    const QString defaultsUsed =
        QCoreApplication::translate("Store", "the defaults are used (LastModel %1, ComPort %2).")
            .arg(defaultModelCode)
            .arg(defaultComPort);
    switch (storeState(*settings)) {
        case SettingsFileState::Damaged:
            result.damaged = true;
            result.problems << QCoreApplication::translate("Store",
                                                           "The settings in %1 are damaged; %2")
                                   .arg(settings->fileName(), defaultsUsed);
            return result;
        case SettingsFileState::Unreadable:
            result.firstRun = true;
            result.problems << QCoreApplication::translate(
                                   "Store", "The settings in %1 could not be read; %2")
                                   .arg(settings->fileName(), defaultsUsed);
            return result;
        case SettingsFileState::Missing:
        case SettingsFileState::Clean:
            break;
    }
    if (!settings->contains(lastModelKey) && !settings->contains(comPortKey)) {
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
    RememberedRead read = this->read();
    bool writeAfresh = read.firstRun;
    if (inIniFile(*open_())) {
        Run& run = this->run();
        if (read.damaged) {
            QString keptAs;
            const IoResult kept = keepDamagedSettingsFile(run.path, keptAs);
            read.problems << (kept.ok() ? QCoreApplication::translate(
                                              "Store", "The damaged file is kept as %1.")
                                              .arg(keptAs)
                                        : kept.text());
            writeAfresh = kept.ok();
        }
    }
    if (writeAfresh) (void)save(read.values);  // a store that cannot be written shows at exit
    return read;
}

IoResult RememberedValuesStore::save(const RememberedValues& values) {
    const std::unique_ptr<QSettings> settings = open_();
    if (!inIniFile(*settings)) {
        settings->setValue(lastModelKey, static_cast<qint32>(values.modelCode));
        settings->setValue(comPortKey, static_cast<qint32>(values.comPort));
        settings->sync();
        return statusResult(settings->status(), *settings);
    }
    Run& run = this->run();
    if (const IoResult repaired = run.repairDamage(); !repaired.ok()) return repaired;
    if (settingsFileState(run.path) == SettingsFileState::Unreadable) {
        return IoResult::failure(
            QCoreApplication::translate("Store",
                                        "The settings file %1 could not be read, so it is left "
                                        "as it is.")
                .arg(run.path));
    }
    // A file that reads cleanly holds the program's own writes since, and what was changed by
    // hand meanwhile.
    run.takeValuesFromFile();
    QVariantMap own = run.values;
    own.insert(lastModelKey, static_cast<qint32>(values.modelCode));
    own.insert(comPortKey, static_cast<qint32>(values.comPort));
    const IoResult written = writeSettingsFile(run.path, own);
    if (written.ok()) run.values = own;
    return written;
}

std::unique_ptr<QSettings> RememberedValuesStore::openSettings() const {
    if (!run_) return open_();
    // A repair that fails here is met again by the save at exit, which tells it.
    (void)run_->repairDamage();
    std::unique_ptr<QSettings> settings = open_();
    // QSettings writes the caller's changes as it goes away; the run then takes the program's
    // values from the file, so that they outlive damage done to it later.
    QObject::connect(settings.get(), &QObject::destroyed,
                     [run = run_] { run->takeValuesFromFile(); });
    return settings;
}

QStringList RememberedValuesStore::takeNotes() {
    return run_ ? std::exchange(run_->notes, {}) : QStringList();
}

}  // namespace zr
