// Channels dragged with the mouse from a memory grid to a memory grid: within one window the rows
// move, into another window (or another copy of the program) they are written as Paste writes
// them there. The drag carries the channels' bytes in the program's own type, with where they
// came from, and the tab-separated text Copy puts on the system clipboard for other programs.
#include <QCoreApplication>
#include <QDataStream>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

#include <algorithm>
#include <optional>

#include "core/grid_rows.h"
#include "files/channel_clipboard_text.h"
#include "text/table_text.h"
#include "ui/common/prompts.h"
#include "ui/main/grid_control.h"
#include "ui/main/main_window.h"

namespace zr {
namespace {

const QString channelMimeType = QStringLiteral("application/x-zr640-channels");

// What a drag of memory rows carries: the window it left (its process and address) and its rows
// there, so that a drop back on it is a move, and the rows' whole slots.
struct DraggedChannels {
    qint64 process = 0;
    quint64 window = 0;
    int first = 0;
    int last = 0;
    std::vector<SlotBytes> run;
};

QByteArray encode(const DraggedChannels& dragged) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(FIELD_COUNT) << dragged.process << dragged.window << qint32(dragged.first)
        << qint32(dragged.last) << qint32(dragged.run.size());
    for (const SlotBytes& slot : dragged.run)
        out.writeRawData(reinterpret_cast<const char*>(slot.data()), int(slot.size()));
    return bytes;
}

// Nothing for a drag without channels, or with channels of a program whose slots differ.
std::optional<DraggedChannels> decode(const QMimeData* mime) {
    if (!mime || !mime->hasFormat(channelMimeType)) return std::nullopt;
    QDataStream in(mime->data(channelMimeType));
    qint32 fields = 0, first = 0, last = 0, count = 0;
    DraggedChannels dragged;
    in >> fields >> dragged.process >> dragged.window >> first >> last >> count;
    if (in.status() != QDataStream::Ok || fields != FIELD_COUNT || count < 1 ||
        count > SLOT_COUNT || last - first + 1 != count)
        return std::nullopt;
    dragged.first = first;
    dragged.last = last;
    dragged.run.resize(std::size_t(count));
    for (SlotBytes& slot : dragged.run)
        if (in.readRawData(reinterpret_cast<char*>(slot.data()), int(slot.size())) !=
            int(slot.size()))
            return std::nullopt;
    return dragged;
}

quint64 windowId(const frmMain* window) {
    return quint64(reinterpret_cast<quintptr>(window));
}

}  // namespace

void frmMain::connectGridDrags() {
    GridControl* mem = grids_.memGrid;
    // The grid's own drag would start from any cell pressed; a drag starts from the selection.
    mem->setDragDropMode(QAbstractItemView::DropOnly);
    mem->setSelectionDragging(true);
    mem->setDropIndicatorShown(false);
    connect(mem, &GridControl::dragStarting, this, &frmMain::startChannelDrag);
    connect(mem, &GridControl::dragOver, this,
            [this](QDragMoveEvent* event) { channelDragOver(event); });
    connect(mem, &GridControl::dropped, this, &frmMain::channelDropped);
}

QMimeData* frmMain::channelDragData() const {
    const auto [first, selectedLast] = grids_.memGrid->selectedRows();
    const int count = values_.channelCount;
    const int last = std::min(selectedLast, memGridRowCount(count));
    if (first < 1 || last < first) return nullptr;
    // Under a filter the rows may stand for channels far apart: they are copied, never moved,
    // so the drag names no window to move them from.
    const ShownSlots* shown = memShown();
    DraggedChannels dragged{
        QCoreApplication::applicationPid(), shown ? 0 : windowId(this), first, last, {}};
    std::vector<int> taken;
    for (int r = first; r <= last; ++r) {
        taken.push_back(memGridSlot(r, count, shown));
        dragged.run.push_back(slotBytesOf(table_, taken.back()));
    }
    // As Copy: rows without a frequency hold nothing to take.
    if (std::none_of(dragged.run.begin(), dragged.run.end(),
                     [](const SlotBytes& slot) { return slot[0] != EMPTY_BYTE; }))
        return nullptr;
    auto* mime = new QMimeData;
    mime->setData(channelMimeType, encode(dragged));
    mime->setText(fromTableBytes(channelsClipboardText(table_, taken)));
    return mime;
}

void frmMain::startChannelDrag() {
    QMimeData* mime = channelDragData();
    if (!mime) return;
    // The drop does all: a move empties the rows it came from itself, in the same undo step.
    auto* drag = new QDrag(grids_.memGrid);
    drag->setMimeData(mime);
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
}

namespace {

// The memory grid row under a drag; 0 off the rows.
int rowUnder(const GridControl& grid, const QPointF& position) {
    const QModelIndex index = grid.indexAt(position.toPoint());
    return index.isValid() ? index.row() + 1 : 0;
}

}  // namespace

void frmMain::channelDragOver(QDropEvent* event) {
    const std::optional<DraggedChannels> dragged = decode(event->mimeData());
    if (!dragged || rowUnder(*grids_.memGrid, event->position()) < 1) {
        event->ignore();
        return;
    }
    const bool own =
        dragged->process == QCoreApplication::applicationPid() && dragged->window == windowId(this);
    // Within the window the rows move; Ctrl copies them, as in a file manager.
    const bool move = own && !event->modifiers().testFlag(Qt::ControlModifier) &&
                      event->possibleActions().testFlag(Qt::MoveAction);
    event->setDropAction(move ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
}

void frmMain::channelDropped(QDropEvent* event) {
    channelDragOver(event);
    if (!event->isAccepted()) return;
    const DraggedChannels dragged = *decode(event->mimeData());
    // Under a filter the channels go from the row's own channel down, as a paste there does.
    const int row = realMemRow(rowUnder(*grids_.memGrid, event->position()));
    bool move = event->dropAction() == Qt::MoveAction;
    // Rows that no longer hold what left them are not emptied: their channels are written only.
    for (int r = dragged.first; move && r <= dragged.last; ++r)
        move = r <= memGridRowCount(values_.channelCount) &&
               slotBytesOf(table_, memGridSlot(r, values_.channelCount)) ==
                   dragged.run[std::size_t(r - dragged.first)];
    if (!move) event->setDropAction(Qt::CopyAction);
    const EditOutcome outcome =
        move ? document_.moveRows({SlotArea::Memory, dragged.first, dragged.last}, row)
             : document_.dropChannels(dragged.run, row);
    redrawSlots(outcome.changedSlots);
    updateUndoActions();
    activateGrid(grids_.memGrid);  // as a click there: the Edit commands act on it
    if (move && outcome.changedSlots.empty() && outcome.leftOut > 0) {
        prompts_.tell(this,
                      tr("The %1 channels dragged do not fit below channel %2: nothing was moved.")
                          .arg(outcome.runLength)
                          .arg(fromTableBytes(memGridLabel(outcome.lastRow, values_.channelCount))),
                      Prompts::Icon::Information);
        return;
    }
    const int written = outcome.runLength - outcome.leftOut;
    if (!outcome.changedSlots.empty() && written > 0 && !memShown())
        selectCopiedRows(row, std::min(row + written - 1, outcome.lastRow));
    if (!move) tellLeftOut(outcome, false);
}

}  // namespace zr
