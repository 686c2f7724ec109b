// The main window's File menu and what it runs: New, Open, Save and Save As with the save
// question that guards unsaved data, Recent Files, Compare with File, CSV import and export, the
// channels of another data file, printing and the backups folder.
#include "ui/main/file_commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QString>
#include <QUrl>

#include "core/frequency_text.h"
#include "core/report_lines.h"
#include "core/slot_names.h"
#include "core/source_channels.h"
#include "core/table_differences.h"
#include "files/atomic_save.h"
#include "files/channel_csv.h"
#include "files/data_file.h"
#include "store/backups.h"
#include "store/recent_files.h"
#include "text/table_text.h"
#include "ui/common/difference_dialog.h"
#include "ui/common/prompts.h"
#include "ui/main/import_channels_dialog.h"
#include "ui/main/main_window.h"
#include "ui/main/menu_item.h"
#include "ui/main/open_windows.h"
#include "ui/main/save_names.h"
#include "ui/print/channel_card_printer.h"
#include "ui/print/report_printer.h"

namespace zr {
namespace {

// Translated under the window's context, so it shares the window's translations; it comes in the
// label|pattern form the prompts are given.
QString fileFilter() {
    return QCoreApplication::translate("zr::frmMain", "ZR-640 Files (*.ZR)|*.ZR");
}

}  // namespace

// Every command uses the window's document, grids, values, prompts and settings store through w_,
// so the window must outlive this object.
FileCommands::FileCommands(frmMain& window) : w_(window) {}

// Accepts a drop only when it carries exactly one URL, that URL is a local file, and its name ends
// in .ZR in any case. A single club.zr gives its path; two files, a web link or a null mime give
// an empty string.
QString FileCommands::draggedDataFile(const QMimeData* mime) {
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1) return {};
    const QUrl url = mime->urls().first();
    if (!url.isLocalFile()) return {};
    const QString path = url.toLocalFile();
    return path.endsWith(QStringLiteral(".ZR"), Qt::CaseInsensitive) ? path : QString();
}

// Builds the File menu on the window's menu bar and keeps each action in w_.actions_. printout_
// adds its own items right after Export PDF. Every lambda captures this.
void FileCommands::buildMenu() {
    frmMain::Actions& a = w_.actions_;
    QMenu* file = w_.menuBar()->addMenu(tr("&File"));
    a.fileNew = addMenuItem(file, tr("&New"), QKeySequence(Qt::CTRL | Qt::Key_N));
    a.fileNewWindow =
        addMenuItem(file, tr("New &Window"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    a.fileOpen = addMenuItem(file, tr("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O));
    recentFilesMenu_ = file->addMenu(tr("Recent &Files"));
    // Rebuilt from the settings each time the menu opens, so it lists files opened or saved since
    // it was last shown.
    QObject::connect(recentFilesMenu_, &QMenu::aboutToShow, &w_, [this] { fillRecentFilesMenu(); });
    a.fileSave = addMenuItem(file, tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    a.fileSaveAs = addMenuItem(file, tr("Save &As"), QKeySequence::SaveAs);
    a.fileCompare = addMenuItem(file, tr("&Compare with File..."));
    file->addSeparator();
    a.fileImportCsv = addMenuItem(file, tr("Import CSV..."));
    a.fileImportChannels = addMenuItem(file, tr("Import C&hannels from File..."));
    a.fileExportCsv = addMenuItem(file, tr("Export CSV..."));
    file->addSeparator();
    a.filePrint = addMenuItem(file, tr("&Print"), QKeySequence::Print);
    a.filePrintPreview = addMenuItem(file, tr("Print Pre&view"));
    a.fileExportPdf = addMenuItem(file, tr("Export P&DF..."));
    printout_.buildMenu(file);
    file->addSeparator();
    a.fileOpenBackups = addMenuItem(file, tr("Open Backups Folder"));
    file->addSeparator();
    a.fileCloseWindow = addMenuItem(file, tr("C&lose Window"), QKeySequence(Qt::CTRL | Qt::Key_W));
    a.fileExit = addMenuItem(file, tr("&Exit"), QKeySequence::Quit);
    QObject::connect(a.fileNew, &QAction::triggered, &w_, [this] { fileNew(); });
    QObject::connect(a.fileOpen, &QAction::triggered, &w_, [this] { fileOpen(); });
    QObject::connect(a.fileSave, &QAction::triggered, &w_, [this] { fileSave(); });
    QObject::connect(a.fileSaveAs, &QAction::triggered, &w_, [this] { fileSaveAs(); });
    QObject::connect(a.fileCompare, &QAction::triggered, &w_, [this] { fileCompareWithFile(); });
    QObject::connect(a.fileImportCsv, &QAction::triggered, &w_, [this] { fileImportCsv(); });
    QObject::connect(a.fileImportChannels, &QAction::triggered, &w_,
                     [this] { fileImportChannels(); });
    QObject::connect(a.fileExportCsv, &QAction::triggered, &w_, [this] { fileExportCsv(); });
    QObject::connect(a.filePrint, &QAction::triggered, &w_,
                     [this] { filePrint(PrintOutput::Printer); });
    QObject::connect(a.filePrintPreview, &QAction::triggered, &w_,
                     [this] { filePrint(PrintOutput::Preview); });
    QObject::connect(a.fileExportPdf, &QAction::triggered, &w_,
                     [this] { filePrint(PrintOutput::Pdf); });
    QObject::connect(a.fileOpenBackups, &QAction::triggered, &w_,
                     [this] { fileOpenBackupsFolder(); });
    QObject::connect(a.fileNewWindow, &QAction::triggered, &w_, [this] { w_.newWindow(); });
    QObject::connect(a.fileCloseWindow, &QAction::triggered, &w_, [this] { w_.close(); });
    QObject::connect(a.fileExit, &QAction::triggered, &w_, [this] { w_.exitProgram(); });
}

// Returns whether the caller may go on and replace the table. It is true with no unsaved changes,
// after No, or after Yes unless the write failed; Cancel gives false.
bool FileCommands::saveQuestion() {
    if (!w_.isDataChanged()) return true;
    const auto answer = w_.prompts_.message(
        &w_, messageQLines({110, 111}), Prompts::Icon::Exclamation, Prompts::Buttons::YesNoCancel);
    if (answer == Prompts::Answer::Cancel) return false;
    if (answer == Prompts::Answer::Yes) {
        // A cancelled save dialog carries on; a file that could not be written does not, or
        // the data the user asked to keep would be gone.
        writeFailed_ = false;
        fileSave();
        if (writeFailed_) return false;
    }
    return true;
}

// The question comes first, so Cancel leaves everything as it was. The table is marked saved so
// the fresh table counts as unchanged, and the edit history is reset once the new table is in
// place.
void FileCommands::fileNew() {
    if (!saveQuestion()) return;
    w_.document_.resetToModel(w_.values_.modelCode);
    w_.layOutGrids();
    w_.document_.markSaved();
    w_.applyChannelCount();
    w_.refreshMainWindow();
    w_.resetEditHistory();
}

// Reads path into table and tells the user on failure. A wrong file type gets messageQText(109);
// any other failure gets the native path and the reader's message. Callers pass a table of their
// own, so a failed read does not touch the open table.
bool FileCommands::readDataFile(const QString& path, ChannelTable& table) {
    const FileResult result = readTableFile(path.toStdString(), table);
    if (result.kind == FileResult::Kind::IncorrectFileType) {
        w_.prompts_.tell(&w_, messageQText(109), Prompts::Icon::Critical);
        return false;
    }
    if (!result.ok()) {
        // A file from the command line or a drop was not picked in a dialog: say which it was.
        w_.prompts_.tell(
            &w_, QDir::toNativeSeparators(path) + ": " + QString::fromStdString(result.message),
            Prompts::Icon::Exclamation);
        return false;
    }
    return true;
}

// The save question comes before the file dialog. A path already open in another window raises
// that window instead of loading the file a second time.
void FileCommands::fileOpen() {
    if (!saveQuestion()) return;
    const QString path = w_.prompts_.openFileName(&w_, tr("Open"), QString(), fileFilter());
    if (path.isEmpty() || raiseWindowWith(path)) return;
    loadDataFile(path);
}

bool FileCommands::raiseWindowWith(const QString& path) {
    // One file in two windows would have two versions, and the last save would win.
    frmMain* holder = w_.windows_->windowWithFile(path, &w_);
    if (!holder) return false;
    holder->raiseWindow();
    return true;
}

// For paths that do not come from the Open dialog, such as a recent file. The other window is
// raised before the save question, so a file already open elsewhere asks nothing. Returns true
// when the file is shown in some window.
bool FileCommands::openFile(const QString& path) {
    if (raiseWindowWith(path)) return true;
    if (!saveQuestion()) return false;
    return loadDataFile(path);
}

bool FileCommands::loadDataFile(const QString& path) {
    // Read into a copy, so the table stays as it was when reading fails. The document adopts the
    // table and its name only on success, and only then does the path join the recent files.
    ChannelTable read = w_.table_;
    if (!readDataFile(path, read)) return false;
    w_.document_.adoptFile(read, path.toStdString());
    w_.applyChannelCount();
    w_.refreshMainWindow();
    w_.updateUndoActions();
    rememberRecentFile(path);
    return true;
}

bool FileCommands::fileSave() {
    // A table never saved goes through Save As; the result is true only once the file is written.
    if (w_.values_.currentFileName == untitledFileName) return fileSaveAs();
    return writeFile(w_.values_.currentFileName);
}

bool FileCommands::fileSaveAs() {
    const QString chosen = w_.prompts_.saveFileName(
        &w_, tr("Save As"), QString::fromStdString(w_.values_.currentFileName), fileFilter());
    const QString path = finishedSaveName(&w_, w_.prompts_, chosen, QStringLiteral("ZR"));
    // An empty path returns false without touching writeFailed_. That is how saveQuestion tells a
    // cancelled save from a failed one.
    if (path.isEmpty()) return false;
    // Written over from here, the other window's file would no longer be what it shows, and
    // its next save would undo this one.
    if (w_.windows_->windowWithFile(path, &w_)) {
        w_.prompts_.tell(&w_,
                         tr("%1 is open in another window. Close it there first, or save under "
                            "another name.")
                             .arg(QDir::toNativeSeparators(path)),
                         Prompts::Icon::Exclamation);
        return false;
    }
    return writeFile(path.toStdString());  // its caption names the new file at once
}

bool FileCommands::writeFile(const std::string& path) {
    const FileResult result = writeTableFile(path, w_.table_);
    // Set on every write, failed or not, for saveQuestion to read right after fileSave.
    writeFailed_ = !result.ok();
    if (!result.ok()) {
        w_.prompts_.tell(&w_, QString::fromStdString(result.message), Prompts::Icon::Exclamation);
        return false;
    }
    // Only after a good write does the window take the new name, the document count as saved, and
    // the path join the recent files. After a failure, the old name and the unsaved mark stay.
    w_.adoptFileName(path);
    w_.document_.markSaved();
    w_.refreshCaption();  // saved: the unsaved mark goes
    rememberRecentFile(QString::fromStdString(path));
    return true;
}

namespace {

QString csvFilter() {
    return QCoreApplication::translate("zr::frmMain", "CSV Files (*.csv)|*.csv");
}

// A message box taller than the screen helps nobody; the rest is counted.
constexpr int maxListedLines = 20;
// Size of each read: a 200 KiB file takes three full pieces and one of 8 KiB, and the fifth read,
// returning 0, ends the loop.
constexpr qint64 csvPieceBytes = 64 * 1024;

// Each line starts with CR LF, so the list can follow a heading. Past 20 lines the rest is
// counted: 23 lines give 20 and ... and 3 more.
QString lineList(const std::vector<std::string>& lines) {
    QString text;
    const int listed = std::min<int>(int(lines.size()), maxListedLines);
    for (int i = 0; i < listed; ++i) text += "\r\n" + fromTableBytes(lines[i]);
    if (int(lines.size()) > listed)
        text += QCoreApplication::translate("zr::frmMain", "\r\n... and %1 more.")
                    .arg(int(lines.size()) - listed);
    return text;
}

// Every line, with no cap, for lists that are already summed up where they are made.
QString allLines(const std::vector<std::string>& lines) {
    QString text;
    for (const std::string& line : lines) text += "\r\n" + fromTableBytes(line);
    return text;
}

// The import's own texts (core/channel_merge.h) in the user's language, as UTF-8.
std::string mergeTextInLanguage(const char* text) {
    // Passed as the translator to mergeRefusalText, mergeReportLines and skippedSourceLines. It
    // looks text up under the ChannelMerge context and returns it as UTF-8.
    return QCoreApplication::translate("ChannelMerge", text).toUtf8().toStdString();
}

// Like lineList, for lines in UTF-8.
QString utf8Lines(const std::vector<std::string>& lines) {
    QString text;
    const int listed = std::min<int>(int(lines.size()), maxListedLines);
    // These lines are UTF-8, so they are decoded with fromUtf8 rather than fromTableBytes.
    for (int i = 0; i < listed; ++i) text += "\r\n" + QString::fromUtf8(lines[size_t(i)]);
    if (int(lines.size()) > listed)
        text += QCoreApplication::translate("zr::frmMain", "\r\n... and %1 more.")
                    .arg(int(lines.size()) - listed);
    return text;
}

// A channel of another file as the dialog lists it: "07  145.500  HOME".
QString sourceChannelText(const ChannelTable& table, int slot, bool withName) {
    QString text = QString::fromStdString(channelNumberText(slot)) + "  " +
                   QString::fromStdString(frequencyText(table, slot));
    // The name is left out when withName is false or the slot has none, leaving number and
    // frequency.
    const std::string name = readText(table, slot, field::name);
    if (withName && !name.empty()) text += "  " + fromTableBytes(name);
    return text;
}

// Beside the data file, with its name ("Untitled.csv" for a table never saved).
QString suggestedCsvPath(const std::string& currentFileName) {
    // completeBaseName drops only the last suffix: /radio/club.ZR suggests /radio/club.csv, and
    // a.b.ZR suggests a.b.csv. A relative name gets no folder.
    const QFileInfo info(QString::fromStdString(currentFileName));
    const QString name = info.completeBaseName() + ".csv";
    return info.isRelative() ? name : info.dir().filePath(name);
}

}  // namespace

// File > Print, Print Preview, Export PDF and the toolbar's Print: the report of the table, or
// its channel card.
void FileCommands::filePrint(PrintOutput output) {
    // When printout_ yields a card printout, the card goes to the chosen output and the report is
    // skipped. For PDF, the suggested path comes from the current file name either way.
    if (const std::optional<CardPrintout> card = printout_.cardPrintout(w_.table_, w_.values_)) {
        switch (output) {
            case PrintOutput::Printer:
                printChannelCard(&w_, w_.prompts_, *card);
                break;
            case PrintOutput::Preview:
                previewChannelCard(&w_, w_.prompts_, *card);
                break;
            case PrintOutput::Pdf:
                exportChannelCardPdf(
                    &w_, w_.prompts_, *card,
                    suggestedPdfPath(QString::fromStdString(w_.values_.currentFileName)));
                break;
        }
        return;
    }
    // The report is built once from the table and values, for whichever output follows.
    const ReportLines lines = reportLines(w_.table_, w_.values_);
    switch (output) {
        case PrintOutput::Printer:
            printReport(&w_, w_.prompts_, lines);
            break;
        case PrintOutput::Preview:
            previewReport(&w_, w_.prompts_, lines);
            break;
        case PrintOutput::Pdf:
            exportReportPdf(&w_, w_.prompts_, lines,
                            suggestedPdfPath(QString::fromStdString(w_.values_.currentFileName)));
            break;
    }
}

// The CSV is read piece by piece and collected as rows, not written into the table. The rows are
// then placed by the mode and start channel the user picks. Nothing changes if the file is refused
// or unreadable, or the dialog is cancelled.
void FileCommands::fileImportCsv() {
    const QString path = w_.prompts_.openFileName(&w_, tr("Import CSV"), QString(), csvFilter());
    if (path.isEmpty()) return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        w_.prompts_.tell(&w_, path + ": " + file.errorString(), Prompts::Icon::Exclamation);
        return;
    }
    // Read in pieces into one buffer, so that a large file is never held whole.
    CsvImporter importer(w_.values_.modelCode, w_.values_.band, w_.values_.channelCount);
    QByteArray piece(csvPieceBytes, Qt::Uninitialized);
    // Checked before each read, so once the input is known not to be a channel list, the rest of
    // the file is left unread.
    while (!importer.refused()) {
        const qint64 got = file.read(piece.data(), csvPieceBytes);
        // A read error returns before the importer is finished, so the document is not touched.
        if (got < 0) {
            w_.prompts_.tell(&w_, path + ": " + file.errorString(), Prompts::Icon::Exclamation);
            return;
        }
        if (got == 0) break;
        importer.readUtf8(std::string_view(piece.constData(), size_t(got)));
    }
    std::vector<ImportedChannel> rows;
    const CsvImport result = importer.finishRows(rows);
    const QString fileName = QFileInfo(path).fileName();
    if (result.refused) {  // not a channel list: the table stays as it was
        w_.prompts_.tell(&w_,
                         tr("Nothing imported: %1 is not a channel list.").arg(fileName) +
                             allLines(result.problems),
                         Prompts::Icon::Exclamation);
        return;
    }
    // The source list is empty here, since all rows go to the import. Import Channels from File
    // lists the file's channels to choose from.
    ImportChannelsDialog dialog(tr("Import CSV"), w_.values_.channelCount, {}, &w_);
    if (!w_.prompts_.askInDialog(dialog)) return;
    const ImportOutcome outcome = w_.document_.importChannels(
        rows, dialog.mode(), dialog.startChannel(), QT_TRANSLATE_NOOP("zr::frmMain", "Import CSV"));
    // the import sums up past 20 rows itself
    tellImport(fileName, result.skipped, allLines(result.problems), outcome);
}

// Reads another data file into its own table and lists its used memory channels up to that file's
// stored channel count. After the dialog, the chosen ones are converted for this window's model,
// band and channel count. Those that cannot be converted come back as skipped and are listed in
// the report.
void FileCommands::fileImportChannels() {
    const QString path =
        w_.prompts_.openFileName(&w_, tr("Import Channels from File"), QString(), fileFilter());
    if (path.isEmpty()) return;
    ChannelTable source;
    if (!readDataFile(path, source)) return;
    const QString fileName = QFileInfo(path).fileName();
    const int sourceCount = storedChannelCount(source);
    const std::vector<int> used = usedMemoryChannels(source, sourceCount);
    // A file with no used memory channels ends here, before any dialog.
    if (used.empty()) {
        w_.prompts_.tell(&w_, tr("Nothing imported: %1 holds no memory channels.").arg(fileName),
                         Prompts::Icon::Information);
        return;
    }
    QList<ImportChannelsDialog::SourceChannel> listed;
    // Names are listed only when radioKeepsNames holds for the source's channel count.
    for (int slot : used)
        listed.append({slot, sourceChannelText(source, slot, radioKeepsNames(sourceCount))});
    ImportChannelsDialog dialog(tr("Import Channels from File"), w_.values_.channelCount, listed,
                                &w_);
    if (!w_.prompts_.askInDialog(dialog)) return;
    const SourceChannels rows =
        channelsOfSource(source, sourceCount, w_.values_.modelCode, w_.values_.band,
                         w_.values_.channelCount, dialog.chosenChannels());
    const ImportOutcome outcome =
        w_.document_.importChannels(rows.channels, dialog.mode(), dialog.startChannel(),
                                    QT_TRANSLATE_NOOP("zr::frmMain", "Import Channels from File"));
    tellImport(fileName, int(rows.skipped.size()),
               utf8Lines(skippedSourceLines(rows, mergeTextInLanguage)), outcome);
}

void FileCommands::tellImport(const QString& fileName, int skipped, const QString& sourceLines,
                              const ImportOutcome& outcome) {
    // A refused plan changed nothing, so the grids and undo actions are left alone and only the
    // refusal, with the source lines, is told.
    if (outcome.plan.refusal) {  // nothing changed
        w_.prompts_.tell(
            &w_,
            QString::fromUtf8(mergeRefusalText(*outcome.plan.refusal, mergeTextInLanguage)) +
                sourceLines,
            Prompts::Icon::Exclamation);
        return;
    }
    // The grids are refilled as a whole rather than slot by slot.
    fillGrids(w_.grids_, w_.table_, w_.values_);
    w_.updateUndoActions();

    // 12 placements with 2 skipped rows give 12 channel(s) imported from club.csv., with 2 row(s)
    // skipped. on the next line.
    QString message = tr("%1 channel(s) imported from %2.")
                          .arg(int(outcome.plan.placements.size()))
                          .arg(fileName);
    if (skipped > 0) message += tr("\r\n%1 row(s) skipped.").arg(skipped);
    if (!outcome.plan.leftOut.empty())
        message += tr("\r\n%1 row(s) left out: no channel for them.")
                       .arg(int(outcome.plan.leftOut.size()));
    message += sourceLines;
    message += utf8Lines(mergeReportLines(outcome.plan, mergeTextInLanguage));
    // The merge report alone keeps the information icon; source lines or left-out rows turn it
    // into an exclamation.
    const bool problems = !sourceLines.isEmpty() || !outcome.plan.leftOut.empty();
    w_.prompts_.tell(&w_, message,
                     problems ? Prompts::Icon::Exclamation : Prompts::Icon::Information);
}

// The CSV text is made from table bytes, turned into Unicode and saved as UTF-8 through
// saveFileAtomically. Settings the CSV cannot hold are told only after the file is written, capped
// at 20 lines.
void FileCommands::fileExportCsv() {
    const QString chosen = w_.prompts_.saveFileName(
        &w_, tr("Export CSV"), suggestedCsvPath(w_.values_.currentFileName), csvFilter());
    const QString path = finishedSaveName(&w_, w_.prompts_, chosen, QStringLiteral("csv"));
    if (path.isEmpty()) return;
    const CsvExport csv = exportChannelsCsv(w_.table_, w_.values_.channelCount);
    const SaveResult saved =
        saveFileAtomically(path.toStdString(), fromTableBytes(csv.text).toUtf8().toStdString());
    if (!saved.ok()) {
        w_.prompts_.tell(&w_, QString::fromStdString(saved.message()), Prompts::Icon::Exclamation);
        return;
    }
    if (!csv.notExported.empty())
        w_.prompts_.tell(&w_,
                         tr("The CSV file cannot hold these settings:") + lineList(csv.notExported),
                         Prompts::Icon::Information);
}

// The other file goes into its own table, so the open table, its name and its saved state are
// unchanged. The whole table is compared over this window's channel count, and each difference
// line names its side with the two labels.
void FileCommands::fileCompareWithFile() {
    const QString path = w_.prompts_.openFileName(&w_, tr("Compare with File"), QString(),
                                                  tr("ZR-640 Files (*.ZR)|*.ZR"));
    if (path.isEmpty()) return;
    ChannelTable other;
    if (!readDataFile(path, other)) return;

    const QString fileName = QFileInfo(path).fileName();
    const DifferenceScope scope{.part = TransferPart::All, .channelCount = w_.values_.channelCount};
    const DifferenceSides sides{.first = "in the open table",
                                .second = "in " + fileName.toStdString()};
    const std::vector<std::string> lines = tableDifferences(w_.table_, other, scope, sides);
    if (lines.empty()) {
        w_.prompts_.tell(&w_, tr("The files are the same."), Prompts::Icon::Information);
        return;
    }
    showDifferences(
        &w_, tr("%1 difference(s) between the open table and %2:").arg(lines.size()).arg(fileName),
        lines);
}

void FileCommands::rememberRecentFile(const QString& path) {
    // The settings are opened for this call only; withRecentFile puts the path into the stored
    // list, which is written back.
    const std::unique_ptr<QSettings> settings = w_.store_.openSettings();
    storeRecentFiles(*settings, withRecentFile(recentFiles(*settings), path));
}

// Cleared and rebuilt each time; an empty list gives one disabled (none) item.
void FileCommands::fillRecentFilesMenu() {
    recentFilesMenu_->clear();
    const QStringList files = recentFiles(*w_.store_.openSettings());
    if (files.isEmpty()) {
        recentFilesMenu_->addAction(tr("(none)"))->setEnabled(false);
        return;
    }
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        // The number after & is the item's keyboard accelerator, 1 for the first file.
        QAction* item = recentFilesMenu_->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)));
        // path is captured by value, so each item opens its own file.
        QObject::connect(item, &QAction::triggered, &w_, [this, path] { openRecentFile(path); });
    }
}

void FileCommands::openRecentFile(const QString& path) {
    // A path is dropped only when opening it failed and it no longer exists. A file that exists
    // but fails to read, or whose open the save question cancelled, stays listed.
    if (openFile(path) || QFileInfo::exists(path)) return;
    // Gone since (moved, deleted, on a drive no longer there): told by the open, and dropped.
    const std::unique_ptr<QSettings> settings = w_.store_.openSettings();
    QStringList files = recentFiles(*settings);
    files.removeAll(path);
    storeRecentFiles(*settings, files);
}

void FileCommands::fileOpenBackupsFolder() {
    const BackupFolder folder = BackupFolder::standard(*w_.store_.openSettings());
    // Before the first transfer there is no folder yet; the user should still find where
    // backups will go.
    if (const IoResult created = folder.create(); !created.ok()) {
        // created.text() carries the reason the folder could not be made.
        w_.prompts_.tell(&w_, created.text(), Prompts::Icon::Exclamation);
        return;
    }
    // A false result from openUrl is told with the folder's native path.
    if (!w_.prompts_.openUrl(QUrl::fromLocalFile(folder.path()))) {
        w_.prompts_.tell(&w_,
                         tr("The backups folder %1 could not be opened.")
                             .arg(QDir::toNativeSeparators(folder.path())),
                         Prompts::Icon::Exclamation);
    }
}

}  // namespace zr
