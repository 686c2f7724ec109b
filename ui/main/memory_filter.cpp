/*
 * Keeps the memory grid in step with a text filter. Typing in the box only stores the filter text
 * and emits edited; the grid changes only when the owner then calls fillMemGrid or refreshSlot. A
 * refill first records the current cell and the selection as slots under the old shown set. It
 * then applies the filter, rewrites every row, puts the cell and selection back by slot under the
 * new set, and updates the count label. refreshSlot avoids the full refill when one slot's change
 * leaves the set of shown rows as it was.
 */
#include "ui/main/memory_filter.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <set>
#include <vector>

#include "core/grid_rows.h"
#include "text/table_text.h"
#include "ui/main/channel_grids.h"
#include "ui/main/grid_control.h"

namespace zr {
namespace {

// Where the user is in the memory grid, by slot, so that it survives a refill.
struct GridPlace {
    // Rows and columns are counted from 1, as the grid's row() and col() give them; the matching
    // model index is one less.
    int row = 0;  // 0: no current cell
    int col = 1;
    int slot = -1;
    std::vector<int> selectedSlots;
    // The column span of the selection, left at 1..1 when nothing is selected.
    int firstCol = 1;
    int lastCol = 1;
};

GridPlace placeIn(const GridControl& mem, int channelCount, const ShownSlots* shown) {
    GridPlace place;
    place.row = mem.row();
    place.col = mem.col();
    if (place.row >= 1) place.slot = memGridSlot(place.row, channelCount, shown);
    std::set<int> rows;
    // The ends start inverted so that the first selected index sets both; lastCol still at 0
    // afterwards means the selection was empty.
    int firstCol = mem.cols(), lastCol = 0;
    for (const QModelIndex& index : mem.selectionModel()->selectedIndexes()) {
        rows.insert(index.row() + 1);
        firstCol = std::min(firstCol, index.column() + 1);
        lastCol = std::max(lastCol, index.column() + 1);
    }
    // The set holds each selected row once and in order, however many of its columns are selected.
    for (int row : rows) place.selectedSlots.push_back(memGridSlot(row, channelCount, shown));
    if (lastCol > 0) {
        place.firstCol = firstCol;
        place.lastCol = lastCol;
    }
    return place;
}

// The current cell back on its channel, or where its row was when the channel is gone; the
// selection on those of its channels still shown next to it, as the Edit commands take one run of
// rows.
void restorePlace(GridControl& mem, int channelCount, const ShownSlots* shown,
                  const GridPlace& place) {
    const int rowCount = memGridRowCount(channelCount, shown);
    // Either nothing was current before, or the filter now leaves no rows; in both cases the grid
    // keeps no current cell.
    if (place.row < 1 || rowCount < 1) return;
    int row = memGridRow(place.slot, channelCount, shown);
    // The slot is no longer shown, so the old row number is kept but clamped: row 40 in a grid
    // that now has 12 rows becomes row 12.
    if (row == 0) row = std::min(place.row, rowCount);
    // NoUpdate moves the current cell without touching the selection, which is rebuilt below.
    mem.selectionModel()->setCurrentIndex(mem.model()->index(row - 1, place.col - 1),
                                          QItemSelectionModel::NoUpdate);
    mem.clearSelection();
    std::vector<int> rows;
    for (int slot : place.selectedSlots)
        if (const int r = memGridRow(slot, channelCount, shown); r != 0) rows.push_back(r);
    std::sort(rows.begin(), rows.end());
    // Only the unbroken run of selected rows around the current row is kept. With rows {3,4,5,8}
    // and row 4 current, rows 3 to 5 are selected and 8 is dropped. If the current row is not
    // among them, nothing is selected.
    if (std::binary_search(rows.begin(), rows.end(), row)) {
        int first = row, last = row;
        while (std::binary_search(rows.begin(), rows.end(), first - 1)) --first;
        while (std::binary_search(rows.begin(), rows.end(), last + 1)) ++last;
        mem.setRangeSelected(
            QTableWidgetSelectionRange(first - 1, place.firstCol - 1, last - 1, place.lastCol - 1),
            true);
    }
    mem.scrollTo(mem.currentIndex());
}

}  // namespace

MemoryFilter::MemoryFilter(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(tr("Filter:"), this);
    box_ = new QLineEdit(this);
    box_->setObjectName(QStringLiteral("MemFilter"));
    box_->setAccessibleName(tr("Filter channels"));
    box_->setPlaceholderText(tr("Name, frequency, tone or mode (Ctrl+Shift+F)"));
    box_->setClearButtonEnabled(true);
    // Qt leaves the box's clear button without a name.
    for (QToolButton* clear : box_->findChildren<QToolButton*>())
        clear->setAccessibleName(tr("Clear Filter"));
    label->setBuddy(box_);
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("MemFilterCount"));
    layout->addWidget(label);
    layout->addWidget(box_, 1);
    layout->addWidget(count_);
    box_->installEventFilter(this);
    // The filter only takes the new text here; matching waits for the refill that the edited
    // signal asks for.
    connect(box_, &QLineEdit::textChanged, this, [this](const QString& text) {
        filter_.setText(toTableBytes(text));
        emit edited();
    });
}

void MemoryFilter::focusBox() {
    box_->setFocus(Qt::ShortcutFocusReason);
    box_->selectAll();
}

bool MemoryFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != box_ || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // A first Escape empties the box, which fires textChanged and so edited; a second Escape
    // leaves the box.
    if (key == Qt::Key_Escape && !box_->text().isEmpty()) {
        box_->clear();
        return true;
    }
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter ||
        key == Qt::Key_Down) {
        emit leave();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MemoryFilter::fillMemGrid(GridControl& memGrid, const ChannelTable& table, int channelCount) {
    // The place must be read under the shown set the grid was last filled with, so this has to
    // come before apply replaces that set.
    const GridPlace place = placeIn(memGrid, channelCount, filter_.shown());
    filter_.apply(table, channelCount);
    const ShownSlots* rows = filter_.shown();
    const int rowCount = memGridRowCount(channelCount, rows);
    memGrid.setRows(rowCount + 1);
    for (int row = 1; row <= rowCount; ++row)
        fillMemGridRow(memGrid, table, row, memGridSlot(row, channelCount, rows));
    restorePlace(memGrid, channelCount, rows, place);
    showCount(channelCount);
}

void MemoryFilter::refreshSlot(GridControl& memGrid, const ChannelTable& table, int channelCount,
                               int slot) {
    const int row = filter_.shown() ? memGridRow(slot, channelCount, filter_.shown()) : 0;
    // The refill is skipped only when the filter is on and the slot's being shown still agrees
    // with its matching. A slot that is shown and still matches has its one row redrawn; a slot
    // that is hidden and still does not match needs nothing. A slot that starts or stops matching,
    // or any change while the filter is off, refills every row.
    if (filter_.isOn() && filter_.shown() && (row != 0) == filter_.matches(table, slot)) {
        if (row != 0) fillMemGridRow(memGrid, table, row, slot);
        return;
    }
    fillMemGrid(memGrid, table, channelCount);
}

void MemoryFilter::showCount(int channelCount) {
    const QString text =
        filter_.shown()
            ? tr("Showing %1 of %2 channels").arg(filter_.shownChannelCount()).arg(channelCount)
            : QString();
    // Unchanged text sends no description event, so a screen reader is not told of a change that
    // did not happen.
    if (text == count_->text()) return;
    count_->setText(text);
    // A screen reader on the box hears the count with it, and is told when it changes.
    box_->setAccessibleDescription(text);
    QAccessibleEvent changed(box_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

}  // namespace zr
