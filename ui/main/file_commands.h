// The main window's File menu and what it runs: New, Open, Save and Save As with the save
// question that guards unsaved data, Recent Files, Compare with File, CSV import and export, the
// channels of another data file, printing and the backups folder. The window owns it; it works
// on the window's document and tells the user through the window's prompts.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>

#include "ui/main/printout_choice.h"

class QMenu;
class QMimeData;

namespace zr {

struct ImportOutcome;
class ChannelTable;
class frmMain;

class FileCommands {
    // The menu's texts keep the window's translations.
    Q_DECLARE_TR_FUNCTIONS(zr::frmMain)
public:
    explicit FileCommands(frmMain& window);

    // The one local .ZR file a drag carries, or nothing.
    static QString draggedDataFile(const QMimeData* mime);
    // The File menu in the window's menu bar, its items in the window's actions.
    void buildMenu();
    // The save question; false when the command must end: the user cancelled, or the file the
    // user asked for could not be written.
    bool saveQuestion();
    void fileNew();
    void fileOpen();
    // Opens a data file named outside the Open dialog (the command line, a drop), after the
    // save question; false when the user cancelled or the file could not be read (told). A file
    // another window holds is not opened again: that window comes to the front instead.
    bool openFile(const QString& path);
    // File > Recent Files, filled from the settings store each time it opens.
    QMenu* recentFilesMenu() const { return recentFilesMenu_; }
    void fillRecentFilesMenu();
    // Reads a data file into table; a file that cannot be read or is no data file is told, and
    // the table is then untouched.
    bool readDataFile(const QString& path, ChannelTable& table);
    // True when the file was written.
    bool fileSave();
    bool fileSaveAs();
    // Channel lists as CSV (UTF-8), through the same code as the command-line companion. An
    // import asks how its channels are placed (ImportChannelsDialog) and is one undo step.
    void fileImportCsv();
    // The memory channels of another data file, chosen in the same dialog, imported as far as
    // the model and band allow.
    void fileImportChannels();
    void fileExportCsv();
    // Lists what differs between the table and a data file, which is read but not opened.
    void fileCompareWithFile();
    // Shows the automatic backups' folder in the file manager, making it first if need be.
    void fileOpenBackupsFolder();
    enum class PrintOutput { Printer, Preview, Pdf };
    // The printout File > Printout has chosen: the report, or the channel table.
    void filePrint(PrintOutput output);
    PrintoutChoice& printout() { return printout_; }

private:
    // Tells what an import did: the count, the source's own lines (skipped rows, remarks), and
    // where the channels went when not at their Location.
    void tellImport(const QString& fileName, int skipped, const QString& sourceLines,
                    const ImportOutcome& outcome);
    // Writes the table to path; once written it is the window's file. False when it could not
    // be written (told); the window then keeps the file it had.
    bool writeFile(const std::string& path);
    bool loadDataFile(const QString& path);
    // Brings forward the other window that holds path; false when none does.
    bool raiseWindowWith(const QString& path);
    void rememberRecentFile(const QString& path);
    void openRecentFile(const QString& path);

    frmMain& w_;
    QMenu* recentFilesMenu_ = nullptr;
    PrintoutChoice printout_;
    bool writeFailed_ = false;
};

}  // namespace zr
