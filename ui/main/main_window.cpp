#include "ui/main/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

#include "core/channel_defaults.h"
#include "core/summary_line.h"
#include "core/window_caption.h"
#include "radio/diagnostics.h"
#include "radio/port_latency.h"
#include "store/window_geometry.h"
#include "text/table_text.h"
#include "ui/common/fitting_scroll_area.h"
#include "ui/common/prompts.h"
#include "ui/common/screen_fit.h"
#include "ui/common/spoken_caption.h"
#include "ui/main/about_dialog.h"
#include "ui/main/channel_list_commands.h"
#include "ui/main/diagnostics_dialog.h"
#include "ui/main/file_commands.h"
#include "ui/main/grid_control.h"
#include "ui/main/limited_text_box.h"
#include "ui/main/memory_filter.h"
#include "ui/main/menu_item.h"
#include "ui/main/open_windows.h"
#include "ui/main/radio_commands.h"
#include "ui/main/settings_tab.h"
#include "ui/main/splash_window.h"
#include "ui/main/toolbar_icons.h"

namespace zr {
namespace {

constexpr int summaryPanelCount = 4;
// Long enough to be read, short enough to give the summary panels back.
constexpr int settingsProblemShownMs = 30000;
// The buttons' object names, and their tooltips in the "Toolbar" context.
const char* const toolbarKeys[] = {
    QT_TRANSLATE_NOOP("Toolbar", "New"),   QT_TRANSLATE_NOOP("Toolbar", "Open"),
    QT_TRANSLATE_NOOP("Toolbar", "Save"),  QT_TRANSLATE_NOOP("Toolbar", "Print"),
    QT_TRANSLATE_NOOP("Toolbar", "Read"),  QT_TRANSLATE_NOOP("Toolbar", "Write"),
    QT_TRANSLATE_NOOP("Toolbar", "Cut"),   QT_TRANSLATE_NOOP("Toolbar", "Copy"),
    QT_TRANSLATE_NOOP("Toolbar", "Paste"), QT_TRANSLATE_NOOP("Toolbar", "Undo"),
    QT_TRANSLATE_NOOP("Toolbar", "Redo")};

}  // namespace

frmMain::frmMain(Prompts& prompts, RememberedValuesStore store, RadioLink radio, bool showSplash,
                 QWidget* parent)
    : frmMain(std::make_shared<OpenWindows>(prompts, std::move(radio)), std::move(store), parent) {
    startUp(showSplash);
    placeWindow();
}

frmMain::frmMain(std::shared_ptr<OpenWindows> windows, RememberedValuesStore store, QWidget* parent)
    : QMainWindow(parent),
      windows_(std::move(windows)),
      prompts_(windows_->prompts),
      store_(std::move(store)),
      radio_(std::make_unique<RadioCommands>(*this, windows_->radio)),
      files_(std::make_unique<FileCommands>(*this)),
      channelList_(std::make_unique<ChannelListCommands>(*this)),
      systemTextSeen_(windows_->systemTextSeen) {
    windows_->windows.append(this);
    setObjectName("frmMain");
    setWindowIcon(programIcon());
    setAcceptDrops(true);
    settingsTab_ = new SettingsTab(document_, this);
    connect(settingsTab_, &SettingsTab::changed, this, &frmMain::recordEdit);
    connect(settingsTab_, &SettingsTab::typed, this, &frmMain::updateUndoActions);
    buildMenus();
    buildToolbar();

    tabs_ = new QTabWidget;
    tabs_->addTab(new FittingScrollArea(buildMemoryPage()), tr("Memor&y"));
    tabs_->addTab(new FittingScrollArea(settingsTab_->menu1Page()), tr("Menu&1"));
    tabs_->addTab(new FittingScrollArea(settingsTab_->menu2Page()), tr("Menu&2"));
    connect(tabs_, &QTabWidget::currentChanged, this, &frmMain::tabChanged);
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(tabs_);
    auto* commentRow = new QHBoxLayout;
    auto* commentLabel = new QLabel(tr("Comment"));
    commentLabel->setBuddy(settingsTab_->commentBox());
    commentRow->addWidget(commentLabel);
    commentRow->addWidget(settingsTab_->commentBox(), 1);
    layout->addLayout(commentRow);
    setCentralWidget(central);
    buildStatusBar();
}

void frmMain::placeWindow() {
    // The form's size, centred on the screen. The layouts of a window not yet shown keep the
    // sizes their items had when added, so they learn the grids' sizes first.
    for (QWidget* child : findChildren<QWidget*>()) child->updateGeometry();
    for (QLayout* layout : findChildren<QLayout*>()) layout->invalidate();
    const QSize formSize = sizeHint();
    // Smaller than the form only on a screen too small for it: the memory grid gives up rows
    // first, then the pages scroll.
    grids_.memGrid->setMinimumHeight(grids_.memGrid->minimumHeight() / 2);
    fitOnScreen(this, formSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Where the user left it last time; a damaged value leaves the form's place.
    const QByteArray geometry = mainWindowGeometry(*store_.openSettings());
    if (!geometry.isEmpty()) restoreGeometry(geometry);
}

frmMain::~frmMain() {
    windows_->windows.removeAll(this);
}

frmMain* frmMain::newWindow() {
    auto* window = new frmMain(windows_, store_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->document_.shareClipboard(document_.sharedClipboard());
    window->startEmpty(values_.modelCode, values_.comPort, values_.channelCount);
    window->placeWindow();
    // Beside this one, where both captions show; a maximised window makes one alike.
    if (!isMaximized()) {
        window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
        const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight);
        window->setGeometry(geometry().translated(step, step));
    } else {
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
    }
    window->show();
    window->raiseWindow();
    return window;
}

const QList<frmMain*>& frmMain::openWindows() const {
    return windows_->windows;
}

void frmMain::raiseWindow() {
    show();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void frmMain::exitProgram() {
    // A copy: each window leaves the list as it closes.
    const QList<frmMain*> others = windows_->windows;
    if (!close()) return;
    for (frmMain* window : others)
        if (window != this && !window->close()) return;
}

void frmMain::buildMenus() {
    files_->buildMenu();
    buildEditMenu();
    radio_->buildMenu();
    buildHelpMenu();
    buildContextMenu();
}

// Edit: undo, the clipboard commands, sort and the channel list commands.
void frmMain::buildEditMenu() {
    Actions& a = actions_;
    editMenu_ = menuBar()->addMenu(tr("&Edit"));
    a.editUndo = addMenuItem(editMenu_, tr("&Undo"), QKeySequence::Undo);
    a.editRedo = addMenuItem(editMenu_, tr("&Redo"));
    // Ctrl+Y and Ctrl+Shift+Z wherever the platform's own Redo key is another.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)})
        if (!redoKeys.contains(key)) redoKeys << key;
    a.editRedo->setShortcuts(redoKeys);
    editMenu_->addSeparator();
    a.editCut = addMenuItem(editMenu_, tr("Cu&t"));
    a.editCopy = addMenuItem(editMenu_, tr("&Copy"));
    a.editPaste = addMenuItem(editMenu_, tr("&Paste"));
    a.editDelete = addMenuItem(editMenu_, tr("&Delete"));
    // The grids take these keys themselves (acting on the active grid only where they mean
    // something) and text boxes keep theirs: the menus show the keys but never take them.
    for (const auto& [action, key] :
         {std::pair{a.editCut, QKeySequence::Cut}, std::pair{a.editCopy, QKeySequence::Copy},
          std::pair{a.editPaste, QKeySequence::Paste},
          std::pair{a.editDelete, QKeySequence::Delete}}) {
        action->setShortcuts(key);
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    a.editLockOut = addMenuItem(editMenu_, tr("&Lock Out"));
    a.editLockOut->setVisible(false);
    editMenu_->addSeparator();
    a.editSort = addMenuItem(editMenu_, tr("Memory Channel &Sort..."));
    // The window holds Undo and Redo too: their keys work on every tab, even while the Edit
    // menu is off away from the grids.
    addAction(a.editUndo);
    addAction(a.editRedo);
    connect(a.editUndo, &QAction::triggered, this, &frmMain::editUndo);
    connect(a.editRedo, &QAction::triggered, this, &frmMain::editRedo);
    connect(a.editCut, &QAction::triggered, this, &frmMain::editCut);
    connect(a.editCopy, &QAction::triggered, this, &frmMain::editCopy);
    connect(a.editPaste, &QAction::triggered, this, &frmMain::editPaste);
    connect(a.editDelete, &QAction::triggered, this, &frmMain::editDelete);
    connect(a.editSort, &QAction::triggered, this, &frmMain::editSort);
    channelList_->addMenuItems();
}

// Help.
void frmMain::buildHelpMenu() {
    Actions& a = actions_;
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    a.saveDiagnostics = addMenuItem(help, tr("Save &Diagnostics..."));
    connect(a.saveDiagnostics, &QAction::triggered, this, &frmMain::saveDiagnostics);
    help->addSeparator();
    a.about = addMenuItem(help, tr("About.."));
    connect(a.about, &QAction::triggered, this, &frmMain::about);
}

// Never in the menu bar: the grids' context menu.
void frmMain::buildContextMenu() {
    Actions& a = actions_;
    extraMenu_ = new QMenu(tr("Extra"), this);
    // The Edit menu's own items, so that their state and keys show here too; the menu is filled
    // for the grid it opens on.
    a.extraEdit = new QAction(tr("&Edit Channel"), this);
    a.extraCut = a.editCut;
    a.extraCopy = a.editCopy;
    a.extraPaste = a.editPaste;
    a.extraDelete = a.editDelete;
    connect(a.extraEdit, &QAction::triggered, this, [this] {
        if (activeGrid_) editCurrentRow(activeGrid_);
    });
}

void frmMain::buildToolbar() {
    QToolBar* bar = addToolBar(tr("Toolbar"));
    bar->setObjectName("Toolbar1");
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    for (const char* key : toolbarKeys) {
        const QString text = QCoreApplication::translate("Toolbar", key);
        QAction* button = bar->addAction(toolbarIcon(key), text);
        button->setObjectName(key);
        button->setToolTip(text);
        toolbarButtons_.append(button);
    }
    // Shown when the window is too narrow for every button; Qt leaves it without a name.
    if (auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(tr("More Toolbar Buttons"));
    connect(toolbarButton("New"), &QAction::triggered, this, [this] { files_->fileNew(); });
    connect(toolbarButton("Open"), &QAction::triggered, this, [this] { files_->fileOpen(); });
    connect(toolbarButton("Save"), &QAction::triggered, this, [this] { files_->fileSave(); });
    connect(toolbarButton("Print"), &QAction::triggered, this,
            [this] { files_->filePrint(FileCommands::PrintOutput::Printer); });
    connect(toolbarButton("Read"), &QAction::triggered, this,
            [this] { radio_->radioRead(TransferPart::All); });
    connect(toolbarButton("Write"), &QAction::triggered, this,
            [this] { radio_->radioWrite(TransferPart::All); });
    connect(toolbarButton("Cut"), &QAction::triggered, this, &frmMain::editCut);
    connect(toolbarButton("Copy"), &QAction::triggered, this, &frmMain::editCopy);
    connect(toolbarButton("Paste"), &QAction::triggered, this, &frmMain::editPaste);
    connect(toolbarButton("Undo"), &QAction::triggered, this, &frmMain::editUndo);
    connect(toolbarButton("Redo"), &QAction::triggered, this, &frmMain::editRedo);
}

QAction* frmMain::toolbarButton(const QString& key) const {
    for (QAction* button : toolbarButtons_)
        if (button->objectName() == key) return button;
    return nullptr;
}

QWidget* frmMain::buildMemoryPage() {
    const std::array<const char*, 4> captions = {
        QT_TRANSLATE_NOOP("zr::frmMain", "&Memory Channnel"),
        QT_TRANSLATE_NOOP("zr::frmMain", "&VFO"), QT_TRANSLATE_NOOP("zr::frmMain", "&CALL Channel"),
        QT_TRANSLATE_NOOP("zr::frmMain", "DTMF Memory")};
    const std::array<const char*, 4> names = {"MemGrid", "VFOGrid", "CALLGrid", "DTMFGrid"};
    std::array<GridControl*, 4> grids{};
    for (int i = 0; i < 4; ++i) {
        grids[i] = new GridControl;
        grids[i]->setObjectName(names[i]);
        gridFrames_[i] = new QGroupBox(tr(captions[i]));
        // A table takes no name from its frame; without one a reader says only "table".
        grids[i]->setAccessibleName(spokenCaption(tr(captions[i])));
        auto* frameLayout = new QVBoxLayout(gridFrames_[i]);
        frameLayout->addWidget(grids[i]);
    }
    // Above the memory grid's frame, so that Alt+M still goes into the grid.
    memoryFilter_ = new MemoryFilter;
    grids_ = {grids[0], grids[1], grids[2], grids[3], memoryFilter_};
    connectGridEvents();
    connect(memoryFilter_, &MemoryFilter::edited, this,
            [this] { memoryFilter_->fillMemGrid(*grids_.memGrid, table_, values_.channelCount); });
    connect(memoryFilter_, &MemoryFilter::leave, this,
            [this] { grids_.memGrid->setFocus(Qt::ShortcutFocusReason); });
    connectGridDrags();

    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    // A bigger window shows more channels; the extra width goes to all grids, most of it to the
    // memory grid, whose names and frequencies need it most.
    auto* left = new QVBoxLayout;
    left->addWidget(memoryFilter_);
    left->addWidget(gridFrames_[0], 1);
    layout->addLayout(left, 3);
    auto* right = new QVBoxLayout;
    for (int i = 1; i < 4; ++i) {
        gridFrames_[i]->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        right->addWidget(gridFrames_[i]);
    }
    right->addStretch();
    layout->addLayout(right, 2);
    return page;
}

void frmMain::buildStatusBar() {
    const std::array<int, summaryPanelCount> stretch = {3, 1, 2, 3};
    for (int i = 0; i < summaryPanelCount; ++i) {
        statusPanels_[i] = new QLabel;
        statusPanels_[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        statusPanels_[i]->setFrameShape(QFrame::Panel);
        statusPanels_[i]->setFrameShadow(QFrame::Sunken);
        statusBar()->addWidget(statusPanels_[i], stretch[i]);
    }
}

void frmMain::startUp(bool showSplash) {
    if (showSplash) {
        frmStart splash;
        splash.exec();
    }
    const RememberedRead remembered = store_.loadAtStartUp();
    startEmpty(remembered.values.modelCode, remembered.values.comPort, values_.channelCount);
    // Told once; the values go back at exit. A value not used goes to the status bar, where it
    // does not stop the user; a damaged file is worth a message the user cannot miss, as what
    // was set by hand is now in the copy it names.
    if (remembered.damaged)
        prompts_.tell(this, remembered.problems.join(QStringLiteral("\r\n")),
                      Prompts::Icon::Exclamation);
    else if (!remembered.problems.isEmpty())
        statusBar()->showMessage(remembered.problems.join(QLatin1Char(' ')),
                                 settingsProblemShownMs);
}

void frmMain::startEmpty(int modelCode, int comPort, int channelCount) {
    values_.modelCode = modelCode;
    values_.comPort = comPort;
    values_.channelCount = channelCount;
    radio_->updatePortChecks();
    values_.currentFileName = untitledFileName;

    // Nothing has been copied yet.
    setPasteEnabled(false);

    document_.resetToModel(values_.modelCode);
    layOutGrids();
    document_.markSaved();

    fitGrid(grids_.memGrid, 16, true);
    fitGrid(grids_.vfoGrid, 1, false);
    fitGrid(grids_.callGrid, 1, false);
    fitGrid(grids_.dtmfGrid, dtmfMemoryCount, false);

    applyChannelCount();
    refreshMainWindow();
    resetEditHistory();
}

void frmMain::layOutGrids() {
    setupMemGrid(*grids_.memGrid, values_.channelCount);
    setupBandGrid(*grids_.vfoGrid);
    setupBandGrid(*grids_.callGrid);
    setupDtmfGrid(*grids_.dtmfGrid);
}

void frmMain::refreshMainWindow() {
    fillGrids(grids_, table_, values_);
    settingsTab_->fillSettingsTab();
    refreshCaption();
    settingsTab_->fillCommentBox();
}

void frmMain::refreshCaption() {
    // A table never saved is named in the user's language; the name itself stays the marker.
    const std::string shownName = values_.currentFileName == untitledFileName
                                      ? tr("Untitled").toStdString()
                                      : values_.currentFileName;
    setWindowTitle(QString::fromStdString(
        mainWindowCaption(values_.modelCode, shownName, document_.isChanged())));
}

void frmMain::applyChannelCount() {
    settingsTab_->applyChannelCount(values_.channelCount);
    applyNameHeading(*grids_.memGrid, values_.channelCount);
}

void frmMain::refreshGridSlot(int slot) {
    zr::refreshGridSlot(grids_, table_, values_, slot);
}

void frmMain::setActiveGrid(GridControl* grid) {
    activeGrid_ = grid;
    const std::array<GridControl*, 4> all = {grids_.memGrid, grids_.vfoGrid, grids_.callGrid,
                                             grids_.dtmfGrid};
    for (int i = 0; i < 4; ++i) {
        QFont font = gridFrames_[i]->font();
        font.setBold(all[i] == grid);
        gridFrames_[i]->setFont(font);
        // Only the caption turns bold, not the grid inside the frame.
        QFont plain = font;
        plain.setBold(false);
        all[i]->setFont(plain);
    }
}

QGroupBox* frmMain::gridFrame(const GridControl* grid) const {
    const std::array<GridControl*, 4> all = {grids_.memGrid, grids_.vfoGrid, grids_.callGrid,
                                             grids_.dtmfGrid};
    for (int i = 0; i < 4; ++i)
        if (all[i] == grid) return gridFrames_[i];
    return nullptr;
}

QLabel* frmMain::statusPanel(int panel) const {
    return panel >= 1 && panel <= summaryPanelCount ? statusPanels_[panel - 1] : nullptr;
}

void frmMain::showChannelSummary(int slot) {
    currentSlot_ = slot;
    const ChannelSummary summary = zr::showChannelSummary(table_, slot, values_.band);
    for (int i = 0; i < summaryPanelCount; ++i)
        statusPanels_[i]->setText(summaryPanelQText(summary[i]));
}

void frmMain::clearChannelSummary() {
    for (QLabel* panel : statusPanels_) panel->clear();
}

void frmMain::showDone(const QString& text) {
    // A port opened for this may have found a cable that slows transfers; said once, after
    // what the user asked for.
    const QString slow = takeSlowCableNotice();
    statusBar()->showMessage(slow.isEmpty() ? text : text + QLatin1Char(' ') + slow, doneShownMs);
}

void frmMain::about() {
    frmAbout dialog(this);
    dialog.exec();
}

void frmMain::saveDiagnostics() {
    const QString text = diagnosticsText(gatherDiagnostics(
        QStringLiteral("zr640"), QCoreApplication::applicationVersion(), *store_.openSettings()));
    DiagnosticsDialog dialog(text, prompts_, this);
    dialog.exec();
}

void frmMain::dragEnterEvent(QDragEnterEvent* event) {
    if (!FileCommands::draggedDataFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent* event) {
    const QString path = FileCommands::draggedDataFile(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    files_->openFile(path);
}

void frmMain::closeEvent(QCloseEvent* event) {
    // Text still being typed counts as data, whatever started the close.
    if (!files_->saveQuestion()) {
        event->ignore();
        return;
    }
    unload();
    event->accept();
    // Gone from the list at once: a file it held may now be opened in another window.
    windows_->windows.removeAll(this);
}

void frmMain::unload() {
    // Written before the values, whose save tells the user when the store cannot be written.
    storeMainWindowGeometry(*store_.openSettings(), saveGeometry());
    const IoResult saved = store_.save({values_.modelCode, values_.comPort});
    if (!saved.ok()) prompts_.tell(this, saved.text(), Prompts::Icon::Exclamation);
    // A settings file damaged while the program ran, and where the damaged one went.
    if (const QStringList notes = store_.takeNotes(); !notes.isEmpty())
        prompts_.tell(this, notes.join(QStringLiteral("\r\n")), Prompts::Icon::Exclamation);
}

}  // namespace zr
