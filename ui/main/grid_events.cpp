// What the four grids do with the current cell, the mouse and the keys: the status-bar summary,
// the active grid with the Paste state it brings, the context menu, the editors and the hidden
// memory map; and the tab switch that turns the Edit commands off away from the grids.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTabWidget>

#include "core/grid_rows.h"
#include "text/table_text.h"
#include "ui/editors/frm_call_edit.h"
#include "ui/editors/frm_dtmf_edit.h"
#include "ui/editors/frm_mem_edit.h"
#include "ui/editors/frm_vfo_edit.h"
#include "ui/main/grid_control.h"
#include "ui/main/main_window.h"
#include "ui/main/memory_map_dialog.h"

namespace zr {

void frmMain::connectGridEvents() {
    for (GridControl* grid : {grids_.memGrid, grids_.vfoGrid, grids_.callGrid, grids_.dtmfGrid}) {
        connect(grid, &GridControl::enterCell, this, [this, grid] { enterCell(grid); });
        connect(grid, &GridControl::mouseDown, this, [this, grid] { gridMouseDown(grid); });
        connect(grid, &GridControl::gridClick, this, [this, grid] { activateGrid(grid); });
        connect(grid, &GridControl::keyboardFocusIn, this, [this, grid] { activateGrid(grid); });
        connect(grid, &GridControl::mouseUp, this,
                [this, grid](Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                             const QPoint& globalPos) {
                    gridMouseUp(grid, button, modifiers, globalPos);
                });
        connect(grid, &GridControl::gridDoubleClick, this, [this, grid] { gridDoubleClick(grid); });
        connect(grid, &GridControl::keyDown, this,
                [this, grid](int key, Qt::KeyboardModifiers modifiers) {
                    gridKeyDown(grid, key, modifiers);
                });
    }
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &frmMain::systemClipboardChanged);
}

void frmMain::enterCell(GridControl* grid) {
    enteredRow_ = grid->row();
    enteredCol_ = grid->col();
    if (grid == grids_.memGrid)  // the heading row counts as slot 0
        showChannelSummary(
            enteredRow_ < 1 ? 0 : memGridSlot(enteredRow_, values_.channelCount, memShown()));
    else if (grid == grids_.vfoGrid)
        showChannelSummary(vfoSlot);
    else if (grid == grids_.callGrid)
        showChannelSummary(callSlot);
}

void frmMain::gridMouseDown(GridControl* grid) {
    if (grid == grids_.dtmfGrid)
        clearChannelSummary();
    else
        enterCell(grid);  // the summary again, even when the cell stays
}

void frmMain::activateGrid(GridControl* grid) {
    setActiveGrid(grid);
    refreshPasteState(grid);
}

void frmMain::refreshPasteState(GridControl* grid) {
    // Channels copied in another program (or another copy of this one) paste into the memory
    // grid whatever this program's clipboard holds.
    if (grid == grids_.memGrid && systemClipboardIsNewer()) {
        setPasteEnabled(true);
        return;
    }
    const int kind = document_.clipboard().clipKind;
    if (kind == ChannelClipboard::Nothing) return;
    const bool dtmfGrid = grid == grids_.dtmfGrid;
    const bool dtmfClip = kind == ChannelClipboard::Dtmf;
    setPasteEnabled(dtmfGrid == dtmfClip);
}

void frmMain::systemClipboardChanged() {
    if (activeGrid_ == grids_.memGrid && systemClipboardIsNewer()) setPasteEnabled(true);
}

void frmMain::gridMouseUp(GridControl* grid, Qt::MouseButton button,
                          Qt::KeyboardModifiers modifiers, const QPoint& globalPos) {
    activateGrid(grid);
    if (button == Qt::LeftButton) return;
    constexpr Qt::KeyboardModifiers allThree =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if (grid == grids_.memGrid && (modifiers & allThree) == allThree) {
        memoryMap();
        return;
    }
    showContextMenu(grid, globalPos);
}

void frmMain::showContextMenu(GridControl* grid, const QPoint& globalPos) {
    const Actions& a = actions_;
    const bool rowsGoAway = grid == grids_.memGrid || grid == grids_.dtmfGrid;
    extraMenu_->clear();  // the separators only: the items belong to the Edit menu
    a.extraEdit->setText(grid == grids_.dtmfGrid ? tr("&Edit") : tr("&Edit Channel"));
    extraMenu_->addAction(a.extraEdit);
    extraMenu_->addSeparator();
    if (rowsGoAway) extraMenu_->addAction(a.editCut);
    extraMenu_->addAction(a.editCopy);
    extraMenu_->addAction(a.editPaste);
    if (rowsGoAway) extraMenu_->addAction(a.editDelete);
    if (grid == grids_.memGrid) {
        extraMenu_->addSeparator();
        extraMenu_->addAction(a.editInsertChannel);
        extraMenu_->addAction(a.editRemoveChannel);
        extraMenu_->addAction(a.editChangeSelected);
        extraMenu_->addSeparator();
        extraMenu_->addAction(a.editFind);
    }
    extraMenu_->popup(globalPos);
}

void frmMain::gridDoubleClick(GridControl* grid) {
    enterCell(grid);
    currentRow_ = enteredRow_;
    openEditor(grid);
}

void frmMain::gridKeyDown(GridControl* grid, int key, Qt::KeyboardModifiers modifiers) {
    const bool channelGrid = grid != grids_.dtmfGrid;
    if (channelGrid) enterCell(grid);  // the cell as it was before the key moves it
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        editCurrentRow(grid);
        return;
    }
    const Qt::KeyboardModifiers plain = modifiers & ~Qt::KeypadModifier;
    constexpr Qt::KeyboardModifiers allThree =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if (key == Qt::Key_Menu || (key == Qt::Key_F10 && plain == Qt::ShiftModifier)) {
        // As a right-click on the current cell, which it leaves where it is.
        activateGrid(grid);
        const QModelIndex current = grid->currentIndex();
        QRect cell = grid->visualRect(current);
        if (!current.isValid() || !grid->viewport()->rect().intersects(cell))
            cell = QRect(QPoint(0, 0), QSize(1, 1));
        showContextMenu(grid, grid->viewport()->mapToGlobal(cell.center()));
        return;
    }
    // The memory map's gesture without the mouse.
    if (key == Qt::Key_M && plain == allThree) {
        if (grid == grids_.memGrid) {
            activateGrid(grid);
            memoryMap();
        }
        return;
    }
    const bool rowsGoAway = grid == grids_.memGrid || grid == grids_.dtmfGrid;
    // The Delete key alone deletes as Ctrl+Delete does.
    if (key == Qt::Key_Delete && (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (rowsGoAway) editDelete();
        return;
    }
    // Ctrl alone: with Shift or Alt as well the keys mean nothing.
    if ((modifiers & ~Qt::KeypadModifier) != Qt::ControlModifier) return;
    switch (key) {
        case Qt::Key_C:
            editCopy();
            break;
        case Qt::Key_V:
            if (actions_.editPaste->isEnabled()) editPaste();
            break;
        case Qt::Key_X:
            if (rowsGoAway) editCut();
            break;
        case Qt::Key_Delete:
            if (rowsGoAway) editDelete();
            break;
        default:
            break;
    }
}

void frmMain::editCurrentRow(GridControl* grid) {
    enterCell(grid);
    const bool singleRow = grid == grids_.vfoGrid || grid == grids_.callGrid;
    currentRow_ = singleRow ? 1 : enteredRow_;
    openEditor(grid);
}

void frmMain::openEditor(GridControl* grid) {
    if (grid == grids_.memGrid) {
        // The editor opens on the channel behind the row, and moves through every channel.
        currentRow_ = realMemRow(currentRow_);
        if (currentRow_ < 1 || currentRow_ > values_.channelCount + specialSlotCount) return;
        frmMemEdit editor(table_, values_, prompts_, currentRow_, this);
        connect(&editor, &frmMemEdit::slotStored, this, &frmMain::storedBy);
        connect(&editor, &frmMemEdit::summaryDue, this,
                [this] { showChannelSummary(currentSlot_); });
        editor.exec();
        currentRow_ = editor.currentRow();
    } else if (grid == grids_.vfoGrid) {
        frmVFOEdit editor(table_, values_, prompts_, this);
        connect(&editor, &frmVFOEdit::slotStored, this, &frmMain::storedBy);
        connect(&editor, &frmVFOEdit::summaryDue, this,
                [this] { showChannelSummary(currentSlot_); });
        editor.exec();
    } else if (grid == grids_.callGrid) {
        frmCALLEdit editor(table_, values_, prompts_, this);
        connect(&editor, &frmCALLEdit::slotStored, this, &frmMain::storedBy);
        connect(&editor, &frmCALLEdit::summaryDue, this,
                [this] { showChannelSummary(currentSlot_); });
        editor.exec();
    } else if (grid == grids_.dtmfGrid) {
        if (currentRow_ < 1 || currentRow_ > dtmfMemoryCount) return;
        frmDTMFEdit editor(table_, prompts_, currentRow_, this);
        connect(&editor, &frmDTMFEdit::slotStored, this, &frmMain::storedBy);
        editor.exec();
        currentRow_ = editor.currentRow();
    }
}

void frmMain::storedBy(int slot) {
    refreshGridSlot(slot);
    recordEdit(slotQName(slot));
}

void frmMain::memoryMap() {
    ChannelTable edited = table_;
    frmMemoryMap dialog(edited, this);
    if (dialog.exec() != QDialog::Accepted) return;
    redrawSlots(document_.replaceTable(edited, QT_TRANSLATE_NOOP("zr::frmMain", "Memory Map"))
                    .changedSlots);
    updateUndoActions();
}

void frmMain::tabChanged(int index) {
    const bool gridsShown = index == 0;
    editMenu_->menuAction()->setEnabled(gridsShown);
    toolbarButton("Cut")->setEnabled(gridsShown);
    toolbarButton("Copy")->setEnabled(gridsShown);
    // The Edit menu's own "&Paste" keeps its state.
    const bool systemText = activeGrid_ == grids_.memGrid && systemClipboardIsNewer();
    // As the button did when it kept the copied cell's text: a copy whose first row shows no
    // frequency or code leaves it off.
    const ChannelClipboard& clip = document_.clipboard();
    const bool firstShown = !clip.run.empty() && clip.run.front()[0] != EMPTY_BYTE;
    toolbarButton("Paste")->setEnabled(gridsShown && (firstShown || systemText));
}

}  // namespace zr
