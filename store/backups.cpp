#include "store/backups.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "core/reference_tables.h"
#include "files/data_file.h"

namespace zr {
namespace {

const QString backupsKeptKey = QStringLiteral("BackupsKept");
const QString stampFormat = QStringLiteral("yyyy-MM-dd_hhmmss");

// The shape of a backup's name; isBackupFileName checks the parts the shape cannot.
const QRegularExpression& backupNamePattern() {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d{4}-\d{2}-\d{2})_(\d{6})(?:-([2-9]|[1-9]\d+))?_([A-Za-z0-9-]+))"
                       R"((?:_([A-Za-z0-9]{1,40}))?_(read|read-partial|write)\.ZR$)"));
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

// Whether modelName gives this for some code: a model of the table, or a code without a row.
bool isModelName(const QString& name) {
    for (int code = 0; code < modelCount; ++code) {
        if (name == modelName(code)) return true;
    }
    static const QRegularExpression codeName(QStringLiteral(R"(^model(-?[1-9]\d*|0)$)"));
    const QRegularExpressionMatch m = codeName.match(name);
    bool ok = false;
    const int code = m.hasMatch() ? m.captured(1).toInt(&ok) : 0;
    return ok && modelRow(code) == nullptr;
}

// Newest first: the time in the name, then the sequence within its second.
struct SortKey {
    QString stamp;
    int sequence;
    bool operator<(const SortKey& other) const {
        return std::tie(stamp, sequence) < std::tie(other.stamp, other.sequence);
    }
};

SortKey sortKey(const QString& fileName) {
    const QRegularExpressionMatch m = backupNamePattern().match(fileName);
    const int sequence = m.captured(3).isEmpty() ? 1 : m.captured(3).toInt();
    return {m.captured(1) + m.captured(2), sequence};
}

// The order pruning goes by: when the file was last written, then the time in its name. Both come
// from a clock that may have been set wrong, so pruning also leaves alone whatever this order
// puts after the backup it has just written.
struct PruneKey {
    qint64 modifiedMs;
    SortKey name;
    bool operator<(const PruneKey& other) const {
        return std::tie(modifiedMs, name) < std::tie(other.modifiedMs, other.name);
    }
};

PruneKey pruneKey(const QString& path) {
    const QFileInfo file(path);
    return {file.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch(),
            sortKey(file.fileName())};
}

}  // namespace

QString backupFileName(const QDateTime& when, int modelCode, BackupKind kind, int sequence,
                       const QString& port) {
    QString stamp = when.toString(stampFormat);
    if (sequence > 1) stamp += QLatin1Char('-') + QString::number(sequence);
    const QString tag = backupPortTag(port);
    return stamp + QLatin1Char('_') + modelName(modelCode) + QLatin1Char('_') +
           (tag.isEmpty() ? QString() : tag + QLatin1Char('_')) + kindName(kind) +
           QStringLiteral(".ZR");
}

QString backupPortTag(const QString& port) {
    QString tag;
    for (const QChar c : port.mid(port.lastIndexOf(QLatin1Char('/')) + 1)) {
        if (c.isLetterOrNumber() && c.unicode() < 0x80) tag += c;
    }
    return tag.left(40);
}

bool isBackupFileName(const QString& fileName) {
    const QRegularExpressionMatch m = backupNamePattern().match(fileName);
    if (!m.hasMatch()) return false;
    // Checked as a date and a time of day apart, so that no time zone's gaps come into it.
    return QDate::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd")).isValid() &&
           QTime::fromString(m.captured(2), QStringLiteral("hhmmss")).isValid() &&
           isModelName(m.captured(4));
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
        if (kb < ka || ka < kb) return kb < ka;
        return a > b;
    });
    QStringList paths;
    for (const QString& name : names) paths << QDir(path_).filePath(name);
    return paths;
}

QString BackupFolder::freshName(const QDateTime& when, int modelCode, BackupKind kind,
                                const QString& port) const {
    const QDir dir(path_);
    const QString stamp = when.toString(stampFormat);
    for (int sequence = 1;; ++sequence) {
        // Unique by time and sequence alone, so that the order of the folder is total.
        const QString prefix =
            sequence > 1 ? stamp + QLatin1Char('-') + QString::number(sequence) : stamp;
        const QStringList taken = dir.entryList({prefix + QStringLiteral("_*")}, QDir::Files);
        const bool free = std::none_of(taken.begin(), taken.end(), isBackupFileName);
        if (free) return backupFileName(when, modelCode, kind, sequence, port);
    }
}

BackupResult BackupFolder::save(const ChannelTable& table, int modelCode, BackupKind kind,
                                const QDateTime& when, const QString& port) const {
    BackupResult result;
    if (!enabled()) return result;
    if (const IoResult created = create(); !created.ok()) {
        result.error = created.text();
        return result;
    }
    const QString path = QDir(path_).filePath(freshName(when, modelCode, kind, port));
    const FileResult written = writeTableFile(path.toStdString(), table);
    if (!written.ok()) {
        result.error =
            QCoreApplication::translate("Store", "The backup %1 could not be written: %2")
                .arg(QDir::toNativeSeparators(path), QString::fromStdString(written.message));
        return result;
    }
    result.path = path;
    if (const IoResult pruned = prune(path); !pruned.ok()) result.error = pruned.text();
    return result;
}

IoResult BackupFolder::prune(const QString& written) const {
    // Newer than the one just written (by the order pruning goes by) are another program's
    // backups made meanwhile, or files stamped by a clock set ahead: they are neither deleted
    // nor counted, so that they cannot push the real history out.
    const PruneKey writtenKey = pruneKey(written);
    std::vector<std::pair<PruneKey, QString>> older;
    for (const QString& backup : list()) {
        if (QFileInfo(backup).fileName() == QFileInfo(written).fileName()) continue;
        if (PruneKey key = pruneKey(backup); key < writtenKey) older.emplace_back(key, backup);
    }
    std::sort(older.begin(), older.end(),
              [](const auto& a, const auto& b) { return b.first < a.first; });
    QStringList stuck;
    for (std::size_t i = std::size_t(kept_) - 1; i < older.size(); ++i) {
        if (!QFile::remove(older[i].second)) stuck << QDir::toNativeSeparators(older[i].second);
    }
    if (stuck.isEmpty()) return IoResult::success();
    return IoResult::failure(
        QCoreApplication::translate("Store", "Old backups could not be deleted: %1")
            .arg(stuck.join(QStringLiteral(", "))));
}

}  // namespace zr
