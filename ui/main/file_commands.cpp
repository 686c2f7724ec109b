// File New, Open, Save and Save As, a data file dropped on the window, and the save question
// that guards unsaved data.
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QString>
#include <QUrl>

#include "core/report_lines.h"
#include "files/data_file.h"
#include "text/table_text.h"
#include "ui/common/prompts.h"
#include "ui/main/main_window.h"
#include "ui/main/save_names.h"
#include "ui/print/report_printer.h"

namespace zr {
namespace {

QString fileFilter() {
    return QCoreApplication::translate("zr::frmMain", "ZR-640 Files (*.ZR)|*.ZR");
}

// The one local .ZR file a drag carries, or nothing.
QString draggedDataFile(const QMimeData* mime) {
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1) return {};
    const QUrl url = mime->urls().first();
    if (!url.isLocalFile()) return {};
    const QString path = url.toLocalFile();
    return path.endsWith(QStringLiteral(".ZR"), Qt::CaseInsensitive) ? path : QString();
}

}  // namespace

bool frmMain::saveQuestion() {
    if (!isDataChanged()) return true;
    const auto answer = prompts_.message(this, messageQLines({110, 111}),
                                         Prompts::Icon::Exclamation, Prompts::Buttons::YesNoCancel);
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

void frmMain::fileNew() {
    if (!saveQuestion()) return;
    document_.resetToModel(values_.modelCode);
    layOutGrids();
    document_.markSaved();
    applyChannelCount();
    refreshMainWindow();
    resetEditHistory();
}

bool frmMain::readDataFile(const QString& path, ChannelTable& table) {
    const FileResult result = readTableFile(path.toStdString(), table);
    if (result.kind == FileResult::Kind::IncorrectFileType) {
        prompts_.tell(this, messageQText(109), Prompts::Icon::Critical);
        return false;
    }
    if (!result.ok()) {
        // A file from the command line or a drop was not picked in a dialog: say which it was.
        prompts_.tell(
            this, QDir::toNativeSeparators(path) + ": " + QString::fromStdString(result.message),
            Prompts::Icon::Exclamation);
        return false;
    }
    return true;
}

void frmMain::fileOpen() {
    if (!saveQuestion()) return;
    const QString path = prompts_.openFileName(this, tr("Open"), QString(), fileFilter());
    if (path.isEmpty()) return;
    loadDataFile(path);
}

bool frmMain::openFile(const QString& path) {
    if (!saveQuestion()) return false;
    return loadDataFile(path);
}

void frmMain::dragEnterEvent(QDragEnterEvent* event) {
    if (!draggedDataFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent* event) {
    const QString path = draggedDataFile(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    openFile(path);
}

bool frmMain::loadDataFile(const QString& path) {
    ChannelTable read = table_;
    if (!readDataFile(path, read)) return false;
    document_.adoptFile(read, path.toStdString());
    applyChannelCount();
    refreshMainWindow();
    updateUndoActions();
    rememberRecentFile(path);
    return true;
}

bool frmMain::fileSave() {
    if (values_.currentFileName == untitledFileName) return fileSaveAs();
    return writeFile(values_.currentFileName);
}

bool frmMain::fileSaveAs() {
    const QString chosen = prompts_.saveFileName(
        this, tr("Save As"), QString::fromStdString(values_.currentFileName), fileFilter());
    const QString path = finishedSaveName(this, prompts_, chosen, QStringLiteral("ZR"));
    if (path.isEmpty()) return false;
    if (!writeFile(path.toStdString())) return false;
    refreshCaption();  // the caption names the new file at once
    return true;
}

bool frmMain::writeFile(const std::string& path) {
    const FileResult result = writeTableFile(path, table_);
    writeFailed_ = !result.ok();
    if (!result.ok()) {
        prompts_.tell(this, QString::fromStdString(result.message), Prompts::Icon::Exclamation);
        return false;
    }
    adoptFileName(path);
    document_.markSaved();
    rememberRecentFile(QString::fromStdString(path));
    return true;
}

// File > Print, Print Preview, Export PDF and the toolbar's Print: the report of the table.
void frmMain::filePrint(PrintOutput output) {
    const ReportLines lines = reportLines(table_, values_);
    switch (output) {
        case PrintOutput::Printer:
            printReport(this, prompts_, lines);
            break;
        case PrintOutput::Preview:
            previewReport(this, prompts_, lines);
            break;
        case PrintOutput::Pdf:
            exportReportPdf(this, prompts_, lines,
                            suggestedPdfPath(QString::fromStdString(values_.currentFileName)));
            break;
    }
}

}  // namespace zr
