// File > Import CSV... and Export CSV...: channel lists in the CSV layout other programs exchange,
// through the same code as the command-line companion. The files are UTF-8; the table's
// characters are single-byte (Latin-1).
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "files/atomic_save.h"
#include "files/channel_csv.h"
#include "text/table_text.h"
#include "ui/common/prompts.h"
#include "ui/main/main_window.h"
#include "ui/main/save_names.h"

namespace zr {
namespace {

QString csvFilter() {
    return QCoreApplication::translate("zr::frmMain", "CSV Files (*.csv)|*.csv");
}

// A message box taller than the screen helps nobody; the rest is counted.
constexpr int maxListedLines = 20;
constexpr qint64 csvPieceBytes = 64 * 1024;

QString lineList(const std::vector<std::string>& lines) {
    QString text;
    const int listed = std::min<int>(int(lines.size()), maxListedLines);
    for (int i = 0; i < listed; ++i) text += "\r\n" + fromTableBytes(lines[i]);
    if (int(lines.size()) > listed)
        text += QCoreApplication::translate("zr::frmMain", "\r\n... and %1 more.")
                    .arg(int(lines.size()) - listed);
    return text;
}

QString allLines(const std::vector<std::string>& lines) {
    QString text;
    for (const std::string& line : lines) text += "\r\n" + fromTableBytes(line);
    return text;
}

// Beside the data file, with its name ("Untitled.csv" for a table never saved).
QString suggestedCsvPath(const std::string& currentFileName) {
    const QFileInfo info(QString::fromStdString(currentFileName));
    const QString name = info.completeBaseName() + ".csv";
    return info.isRelative() ? name : info.dir().filePath(name);
}

}  // namespace

void frmMain::fileImportCsv() {
    const QString path = prompts_.openFileName(this, tr("Import CSV"), QString(), csvFilter());
    if (path.isEmpty()) return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        prompts_.tell(this, path + ": " + file.errorString(), Prompts::Icon::Exclamation);
        return;
    }
    // Read in pieces into one buffer, so that a large file is never held whole.
    CsvImporter importer(values_.modelCode, values_.band, values_.channelCount);
    QByteArray piece(csvPieceBytes, Qt::Uninitialized);
    while (!importer.refused()) {
        const qint64 got = file.read(piece.data(), csvPieceBytes);
        if (got < 0) {
            prompts_.tell(this, path + ": " + file.errorString(), Prompts::Icon::Exclamation);
            return;
        }
        if (got == 0) break;
        importer.readUtf8(std::string_view(piece.constData(), size_t(got)));
    }
    ChannelTable imported = table_;
    const CsvImport result = importer.finish(imported);
    const QString fileName = QFileInfo(path).fileName();
    if (result.refused) {  // not a channel list: the table stays as it was
        prompts_.tell(this,
                      tr("Nothing imported: %1 is not a channel list.").arg(fileName) +
                          allLines(result.problems),
                      Prompts::Icon::Exclamation);
        return;
    }
    document_.replaceTable(imported, QT_TRANSLATE_NOOP("zr::frmMain", "Import CSV"));
    fillGrids(grids_, table_, values_);
    updateUndoActions();

    QString message = tr("%1 channel(s) imported from %2.").arg(result.imported).arg(fileName);
    if (result.skipped > 0) message += tr("\r\n%1 row(s) skipped.").arg(result.skipped);
    message += allLines(result.problems);  // the import sums up past 20 rows itself
    prompts_.tell(
        this, message,
        result.problems.empty() ? Prompts::Icon::Information : Prompts::Icon::Exclamation);
}

void frmMain::fileExportCsv() {
    const QString chosen = prompts_.saveFileName(
        this, tr("Export CSV"), suggestedCsvPath(values_.currentFileName), csvFilter());
    const QString path = finishedSaveName(this, prompts_, chosen, QStringLiteral("csv"));
    if (path.isEmpty()) return;
    const CsvExport csv = exportChannelsCsv(table_, values_.channelCount);
    const SaveResult saved =
        saveFileAtomically(path.toStdString(), fromTableBytes(csv.text).toUtf8().toStdString());
    if (!saved.ok()) {
        prompts_.tell(this, QString::fromStdString(saved.message()), Prompts::Icon::Exclamation);
        return;
    }
    if (!csv.notExported.empty())
        prompts_.tell(this,
                      tr("The CSV file cannot hold these settings:") + lineList(csv.notExported),
                      Prompts::Icon::Information);
}

}  // namespace zr
