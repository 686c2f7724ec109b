#include "store/backups.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

#include "core/reference_tables.h"
#include "files/data_file.h"

namespace zr {
namespace {

const QString backupsKeptKey = QStringLiteral("BackupsKept");
const QString stampFormat = QStringLiteral("yyyy-MM-dd_hhmmss");

const QRegularExpression& backupNamePattern() {
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(\d{4}-\d{2}-\d{2}_\d{6})(?:-(\d+))?_[A-Za-z0-9-]+_(?:read|read-partial|write)\.ZR$)"));
    return pattern;
}

QString kindName(BackupKind kind) {
    switch (kind) {
        case BackupKind::ReadPartial:
            return QStringLiteral("read-partial");
        case BackupKind::Write:
            return QStringLiteral("write");
        case BackupKind::Read:
            break;
    }
    return QStringLiteral("read");
}

QString modelName(int modelCode) {
    const std::string name = modelListName(modelCode);
    if (name.empty()) return QStringLiteral("model%1").arg(modelCode);
    return QString::fromStdString(name).remove(QLatin1Char(' '));
}

// Newest first: the time in the name, then the sequence within its second.
struct SortKey {
    QString stamp;
    int sequence;
};

SortKey sortKey(const QString& fileName) {
    const QRegularExpressionMatch m = backupNamePattern().match(fileName);
    const int sequence = m.captured(2).isEmpty() ? 1 : m.captured(2).toInt();
    return {m.captured(1), sequence};
}

}  // namespace

QString backupFileName(const QDateTime& when, int modelCode, BackupKind kind, int sequence) {
    QString stamp = when.toString(stampFormat);
    if (sequence > 1) stamp += QLatin1Char('-') + QString::number(sequence);
    return stamp + QLatin1Char('_') + modelName(modelCode) + QLatin1Char('_') + kindName(kind) +
           QStringLiteral(".ZR");
}

bool isBackupFileName(const QString& fileName) {
    return backupNamePattern().match(fileName).hasMatch();
}

int backupsKept(const QSettings& settings) {
    bool ok = false;
    const int kept = settings.value(backupsKeptKey, BackupFolder::defaultKept).toInt(&ok);
    return ok && kept >= 0 ? kept : BackupFolder::defaultKept;
}

BackupFolder::BackupFolder(QString path, int kept) : path_(std::move(path)), kept_(kept) {}

BackupFolder BackupFolder::standard(const QSettings& settings) {
    return BackupFolder(standardPath(), backupsKept(settings));
}

QString BackupFolder::standardPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/backups");
}

IoResult BackupFolder::create() const {
    if (QDir(path_).exists() || QDir().mkpath(path_)) return IoResult::success();
    return IoResult::failure(
        QCoreApplication::translate("Store", "The backups folder %1 could not be created.")
            .arg(QDir::toNativeSeparators(path_)));
}

QStringList BackupFolder::list() const {
    QStringList names;
    for (const QString& name : QDir(path_).entryList(QDir::Files)) {
        if (isBackupFileName(name)) names << name;
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const SortKey ka = sortKey(a), kb = sortKey(b);
        if (ka.stamp != kb.stamp) return ka.stamp > kb.stamp;
        if (ka.sequence != kb.sequence) return ka.sequence > kb.sequence;
        return a > b;
    });
    QStringList paths;
    for (const QString& name : names) paths << QDir(path_).filePath(name);
    return paths;
}

QString BackupFolder::freshName(const QDateTime& when, int modelCode, BackupKind kind) const {
    const QDir dir(path_);
    const QString stamp = when.toString(stampFormat);
    for (int sequence = 1;; ++sequence) {
        // Unique by time and sequence alone, so that the order of the folder is total.
        const QString prefix =
            sequence > 1 ? stamp + QLatin1Char('-') + QString::number(sequence) : stamp;
        const QStringList taken = dir.entryList({prefix + QStringLiteral("_*")}, QDir::Files);
        const bool free = std::none_of(taken.begin(), taken.end(), isBackupFileName);
        if (free) return backupFileName(when, modelCode, kind, sequence);
    }
}

BackupResult BackupFolder::save(const ChannelTable& table, int modelCode, BackupKind kind,
                                const QDateTime& when) const {
    BackupResult result;
    if (!enabled()) return result;
    if (const IoResult created = create(); !created.ok()) {
        result.error = created.text();
        return result;
    }
    const QString path = QDir(path_).filePath(freshName(when, modelCode, kind));
    const FileResult written = writeTableFile(path.toStdString(), table);
    if (!written.ok()) {
        result.error =
            QCoreApplication::translate("Store", "The backup %1 could not be written: %2")
                .arg(QDir::toNativeSeparators(path), QString::fromStdString(written.message));
        return result;
    }
    result.path = path;
    if (const IoResult pruned = prune(); !pruned.ok()) result.error = pruned.text();
    return result;
}

IoResult BackupFolder::prune() const {
    const QStringList backups = list();
    QStringList stuck;
    for (qsizetype i = kept_; i < backups.size(); ++i) {
        if (!QFile::remove(backups[i])) stuck << QDir::toNativeSeparators(backups[i]);
    }
    if (stuck.isEmpty()) return IoResult::success();
    return IoResult::failure(
        QCoreApplication::translate("Store", "Old backups could not be deleted: %1")
            .arg(stuck.join(QStringLiteral(", "))));
}

}  // namespace zr
