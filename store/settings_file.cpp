/*
 * Checks, sets aside and rewrites the INI settings file. settingsFileState sorts the file by
 * whether it exists, whether it opens, and what isCleanSettingsText says of its bytes.
 * keepDamagedSettingsFile renames the file to the first free ".damaged" name. writeSettingsFile
 * has QSettings write the values into a temporary folder, then hands those bytes to
 * saveFileAtomically, so the file ends up holding those values alone. Each failure comes back as
 * an IoResult whose translated text names the path.
 */
#include "store/settings_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "files/atomic_save.h"
#include "store/settings_text.h"

namespace zr {
namespace {

// Gives every writeSettingsFile failure one message form: the settings path first, then the
// particular reason.
IoResult notWritten(const QString& path, const QString& reason) {
    return IoResult::failure(
        QCoreApplication::translate("Store", "The settings could not be written to %1: %2")
            .arg(path, reason));
}

}  // namespace

SettingsFileState settingsFileState(const QString& path) {
    QFile file(path);
    if (!file.exists()) return SettingsFileState::Missing;
    if (!file.open(QIODevice::ReadOnly)) return SettingsFileState::Unreadable;
    return isCleanSettingsText(file.readAll()) ? SettingsFileState::Clean
                                               : SettingsFileState::Damaged;
}

IoResult keepDamagedSettingsFile(const QString& path, QString& keptAs) {
    const QString base = path + QStringLiteral(".damaged");
    keptAs = base;
    // Counts up from 2 until a name is free. A dangling symbolic link counts as taken, because
    // exists() follows the link and reports such a link as missing. For example, with ".damaged"
    // and ".damaged.2" already present, keptAs ends as ".damaged.3".
    for (int n = 2; QFileInfo::exists(keptAs) || QFileInfo(keptAs).isSymLink(); ++n)
        keptAs = base + QLatin1Char('.') + QString::number(n);
    QFile file(path);
    if (file.rename(keptAs)) return IoResult::success();
    return IoResult::failure(
        QCoreApplication::translate("Store",
                                    "The damaged settings file %1 could not be kept as %2: %3")
            .arg(path, keptAs, file.errorString()));
}

IoResult writeSettingsFile(const QString& path, const QVariantMap& values) {
    // QSettings writes the values in its INI form into a file of its own, away from the one it
    // would merge with; the atomic save then puts those bytes in the settings file's place.
    const QTemporaryDir scratch;
    if (!scratch.isValid()) return notWritten(path, scratch.errorString());
    const QString staged = scratch.filePath(QStringLiteral("settings.conf"));
    {
        // Scoped so that this QSettings object is gone before the staged file is read back below.
        QSettings ini(staged, QSettings::IniFormat);
        for (auto it = values.begin(); it != values.end(); ++it) ini.setValue(it.key(), it.value());
        ini.sync();
        if (ini.status() != QSettings::NoError) {
            return notWritten(path, QCoreApplication::translate(
                                        "Store", "the temporary file %1 could not be written")
                                        .arg(staged));
        }
    }
    QByteArray bytes;
    // When the staged file does not exist, bytes stay empty and an empty settings file is saved.
    if (QFile file(staged); file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) return notWritten(path, file.errorString());
        bytes = file.readAll();
    }
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder is already there, so only a failure to make it returns
    // here.
    if (!QDir().mkpath(folder)) {
        return notWritten(
            path,
            QCoreApplication::translate("Store", "its folder %1 could not be made").arg(folder));
    }
    const SaveResult saved = saveFileAtomically(path.toStdString(), bytes.toStdString());
    if (!saved.ok()) return notWritten(path, QString::fromStdString(saved.reason));
    return IoResult::success();
}

}  // namespace zr
