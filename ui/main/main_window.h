// frmMain: a main window of the program (File > New Window opens more, each with a document of
// its own). It owns the channel table, its snapshot and the main-window values, shows them in the
// four grids, the settings tabs and the comment box, and runs the File and Radio commands. Message
// boxes and file dialogs go through Prompts, the two remembered values through
// RememberedValuesStore, and the radio through RadioLink, so that every path also runs headless.
#pragma once

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/channel_document.h"
#include "radio/present_ports.h"
#include "radio/transfer_runner.h"
#include "store/io_result.h"
#include "store/remembered_values.h"
#include "ui/main/channel_grids.h"
#include "ui/main/radio_link.h"

class QAction;
class QDropEvent;
class QGroupBox;
class QLabel;
class QMenu;
class QMimeData;
class QTabWidget;

namespace zr {

class ChannelListCommands;
class FileCommands;
class MemoryFilter;
struct OpenWindows;
class Prompts;
class RadioCommands;
class SettingsTab;

class frmMain : public QMainWindow {
    Q_OBJECT
    friend class ChannelListCommands;
    friend class FileCommands;
    friend class RadioCommands;

public:
    // The start-up sequence runs here: the splash (when asked for), the remembered values, the
    // table reset to the model's defaults, the grids, the snapshot and the first refresh.
    frmMain(Prompts& prompts, RememberedValuesStore store, RadioLink radio, bool showSplash,
            QWidget* parent = nullptr);
    ~frmMain() override;

    // File > New Window: another window in the same program, empty with this window's model,
    // channel count and port, sharing the program's clipboard. It is deleted when closed.
    frmMain* newWindow();
    // The open windows of the program, oldest first (this one among them until it is closed).
    const QList<frmMain*>& openWindows() const;
    // Shows the window in front of the others, as when its file was opened again elsewhere.
    void raiseWindow();
    // File > Exit: closes every window, each asking about its unsaved changes; the first one
    // the user keeps open stops the rest.
    void exitProgram();

    ChannelDocument& document() { return document_; }
    ChannelTable& table() { return table_; }
    const ChannelTable& tableSnapshot() const { return document_.snapshot(); }
    MainValues& values() { return values_; }
    bool isDataChanged() const { return document_.isChanged(); }
    Prompts& prompts() { return prompts_; }

    // The grids, their frames and the active grid (whose frame caption is bold; none at first).
    // Only a click or a mouse-button release in a grid makes it active, never the focus.
    const ChannelGrids& grids() const { return grids_; }
    GridControl* activeGrid() const { return activeGrid_; }
    void setActiveGrid(GridControl* grid);
    QGroupBox* gridFrame(const GridControl* grid) const;
    // The cell last entered in any grid, and the grid row handed to the editor opened last (under
    // a filter the row its channel has without the filter).
    int enteredRow() const { return enteredRow_; }
    int enteredCol() const { return enteredCol_; }
    int currentRow() const { return currentRow_; }
    QTabWidget* tabs() const { return tabs_; }
    // The filter box above the memory grid.
    MemoryFilter* memoryFilter() const { return memoryFilter_; }
    SettingsTab& settingsTab() { return *settingsTab_; }
    // Rewrites the grid cells of one slot after the table changed there.
    void refreshGridSlot(int slot);

    // Status-bar panels 1..4 and the summary of a channel slot in them.
    QLabel* statusPanel(int panel) const;
    int currentSlot() const { return currentSlot_; }
    void showChannelSummary(int slot);
    void clearChannelSummary();

    struct Actions {
        QAction *fileNew, *fileOpen, *fileSave, *fileSaveAs, *fileImportCsv, *fileExportCsv,
            *filePrint, *filePrintPreview, *fileExportPdf, *fileOpenBackups, *fileExit;
        QAction* fileCompare;         // Compare with File...
        QAction* fileImportChannels;  // Import Channels from File...
        QAction *fileNewWindow, *fileCloseWindow;
        // Edit and the grids' context menu ("Extra").
        QAction *editUndo, *editRedo;  // named after the step they take: "&Undo Paste"
        QAction *editCut, *editCopy, *editPaste, *editDelete, *editLockOut, *editSort;
        QAction *editInsertChannel, *editRemoveChannel, *editFind, *editFindNext,
            *editChangeSelected;
        // Into the memory grid's filter box.
        QAction* editFilter;
        QAction* extraEdit;  // the current row's editor, as Enter opens it
        QAction *extraCut, *extraCopy, *extraPaste, *extraDelete;  // the Edit menu's own
        QAction *readAll, *readMemory, *readMenu, *writeAll, *writeMemory, *writeMenu;
        QAction* writeSeveral;           // Write to Several Radios...
        std::array<QAction*, 10> port;   // menuRadio_Port1(0..9): Com1..Com10
        QAction* findRadio;              // Port Select > Find Radio...
        QList<QAction*> presentDevices;  // Port Select: the devices present when it last opened
        QAction *channelDisplay, *memoryChannelSelect, *modeSelect, *about;
        QAction* saveDiagnostics;                           // Help > Save Diagnostics...
        QAction *compareAll, *compareMemory, *compareMenu;  // Radio > Compare with Radio
        QAction* verifyAfterWriting;                        // a check item, remembered
        QAction* serialTrace;  // Serial Trace...: checked while a trace is recorded
    };
    const Actions& actions() const { return actions_; }
    QMenu* editMenu() const { return editMenu_; }
    QMenu* extraMenu() const { return extraMenu_; }
    // The toolbar buttons by key: "New", "Open", "Save", "Print", "Read", "Write", "Cut",
    // "Copy", "Paste", "Undo", "Redo".
    QAction* toolbarButton(const QString& key) const;

    // Redraws everything shown from the table: grids, settings tab, caption, comment box.
    void refreshMainWindow();
    // The caption "ZR-640 [model]  [file]", "[*file]" while there are unsaved changes.
    void refreshCaption();
    // For 200 channels "Memory Name" is disabled and the name heading blank; for 100 the box
    // is enabled and the heading reads "Name".
    void applyChannelCount();

    // The File and Radio menus' commands.
    FileCommands& files() { return *files_; }
    RadioCommands& radio() { return *radio_; }
    void about();
    // Help > Save Diagnostics...: the text for a problem report, shown, then saved if asked.
    void saveDiagnostics();

    // The Edit commands act on the current row of the active grid, whichever grid has the focus;
    // before any grid was clicked they do nothing.
    void editCut();
    void editCopy();
    void editPaste();
    void editDelete();
    void editSort();
    // Undo and Redo: every command that changes the table is one step, named after it.
    void editUndo();
    void editRedo();
    // After a command: the change since the last step becomes one step ("Undo Paste"); a command
    // that changed nothing leaves none.
    void recordEdit(const QString& name);
    // Start-up, New and Open: the history starts afresh from the table as it is now.
    void resetEditHistory();
    const EditHistory& editHistory() const { return document_.history(); }
    const ChannelClipboard& clipboard() const { return document_.clipboard(); }
    // Both the Edit menu item "&Paste" and the toolbar button "Paste".
    void setPasteEnabled(bool enabled);

    // The channels a drag from the memory grid carries: its selected rows as bytes in the
    // program's own type "application/x-zr640-channels", with the tab-separated text for other
    // programs; nothing when the rows hold no channel. The caller owns it.
    QMimeData* channelDragData() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    // A .ZR file dropped on the window opens as File > Open would open it.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // A window of an existing program; its start-up is the caller's.
    frmMain(std::shared_ptr<OpenWindows> windows, RememberedValuesStore store,
            QWidget* parent = nullptr);
    // An empty table of the model, as at start-up.
    void startEmpty(int modelCode, int comPort, int channelCount);
    void buildMenus();
    void buildEditMenu();
    void buildHelpMenu();
    void buildContextMenu();
    void buildToolbar();
    QWidget* buildMemoryPage();
    void buildStatusBar();
    void startUp(bool showSplash);
    // Opens at the form's size, or where the user left the window last time.
    void placeWindow();
    // Lays out the four grids afresh (start-up, New, model change).
    void layOutGrids();
    // What a command has done, in the status bar: no box to close for good news.
    void showDone(const QString& text);
    static constexpr int doneShownMs = 60000;
    void unload();

    // Grid events: the current cell, the mouse, double-click and keys, the context menu.
    void connectGridEvents();
    void enterCell(GridControl* grid);
    void activateGrid(GridControl* grid);
    void gridMouseDown(GridControl* grid);
    void gridMouseUp(GridControl* grid, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                     const QPoint& globalPos);
    void gridDoubleClick(GridControl* grid);
    void gridKeyDown(GridControl* grid, int key, Qt::KeyboardModifiers modifiers);
    void showContextMenu(GridControl* grid, const QPoint& globalPos);
    // Opens the grid's editor on currentRow_.
    void openEditor(GridControl* grid);
    void editCurrentRow(GridControl* grid);
    // An editor stored a slot: its row is redrawn and the store is one undo step.
    void storedBy(int slot);
    void memoryMap();
    void tabChanged(int index);
    // The active grid's selected rows; nothing before a grid was clicked or without a row.
    std::optional<RowRange> activeRows() const;
    // The memory rows a filter shows (nothing while every row is shown), and the row a memory
    // grid row has without the filter: the one paste, insert and the editor work from.
    const ShownSlots* memShown() const;
    int realMemRow(int row) const;
    void copyOrCut(bool cut);
    void selectCopiedRows(int first, int last);
    // Paste from the system clipboard's text into the memory grid from firstRow; false when the
    // text holds no channels and tellNoChannels is off (nothing was pasted nor said).
    bool pasteSystemText(int firstRow, bool tellNoChannels);
    void redrawSlots(const std::vector<int>& changed);
    // Where a paste under a filter went, as its channels may not be shown.
    void tellFilteredPaste(int firstRow);
    // The system clipboard holds text that this program's clipboard did not put there.
    bool systemClipboardIsNewer() const;
    void systemClipboardChanged();
    // Redraws every view after Undo or Redo put a step's table and values back.
    void showRestoredState();
    // A save: the table now belongs to fileName, and undoing or redoing a step keeps that.
    void adoptFileName(const std::string& fileName);
    void updateUndoActions();
    // Paste's state in the active grid, as a click there sets it.
    void refreshPasteState(GridControl* grid);
    // Says what a paste or a drop that ran out of rows left out.
    void tellLeftOut(const EditOutcome& outcome, bool dtmf);

    // Dragging channels in the memory grid: the drag, and what a drag over it or its drop does.
    void connectGridDrags();
    void startChannelDrag();
    void channelDragOver(QDropEvent* event);
    void channelDropped(QDropEvent* event);

    std::shared_ptr<OpenWindows> windows_;
    Prompts& prompts_;
    RememberedValuesStore store_;
    std::unique_ptr<RadioCommands> radio_;
    std::unique_ptr<FileCommands> files_;
    std::unique_ptr<ChannelListCommands> channelList_;

    ChannelDocument document_;
    // The document's table and values, as the window's commands read and write them.
    ChannelTable& table_ = document_.table();
    MainValues& values_ = document_.values();
    int currentSlot_ = 0;
    int currentRow_ = 0;
    int enteredRow_ = 0;
    int enteredCol_ = 0;
    // The text the last Copy put on the system clipboard, or found there. System clipboard text
    // that differs from it was copied later, by another program or another copy of this one.
    // Shared by the program's windows.
    QString& systemTextSeen_;

    ChannelGrids grids_;
    std::array<QGroupBox*, 4> gridFrames_{};
    GridControl* activeGrid_ = nullptr;
    SettingsTab* settingsTab_ = nullptr;
    MemoryFilter* memoryFilter_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    std::array<QLabel*, 4> statusPanels_{};
    Actions actions_{};
    QMenu* editMenu_ = nullptr;
    QMenu* extraMenu_ = nullptr;
    QList<QAction*> toolbarButtons_;
};

}  // namespace zr
