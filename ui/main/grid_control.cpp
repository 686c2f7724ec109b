/*
 * Wraps QTableWidget as a grid whose heading row and fixed first column are counted as row 0 and
 * column 0. Cell (r, c) is table item (r-1, c-1), row 0 is the horizontal header, column 0 is the
 * vertical header, and (0, 0) is a string kept in cornerText_. Keys, mouse buttons, clicks,
 * double-clicks, drags and drops are all reported as signals for the window to act on. The table's
 * own handling is held back for command keys, for buttons other than the left, and for drops. Data
 * items are GridItem, and drawing goes through ReadableCells.
 */
#include "ui/main/grid_control.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "ui/common/contrast.h"
#include "ui/main/form_units.h"

namespace zr {
namespace {

// A data cell read out with its column's heading, as a reader moving along a row would not
// otherwise know which column it is in: "Rx(Tx)Freq. 145.500".
class GridItem : public QTableWidgetItem {
public:
    // An empty cell is read as its heading alone, and a column without a heading is read as the
    // text alone. Every other role is left to the base item.
    QVariant data(int role) const override {
        if (role != Qt::AccessibleTextRole) return QTableWidgetItem::data(role);
        const QTableWidget* grid = tableWidget();
        const QTableWidgetItem* heading = grid ? grid->horizontalHeaderItem(column()) : nullptr;
        const QString headingText = heading ? heading->text() : QString();
        if (headingText.isEmpty()) return text();
        return text().isEmpty() ? headingText : headingText + QLatin1Char(' ') + text();
    }
};

// Cells in the palette's own colours, each pair brought to a readable contrast: a desktop's
// selection (white on a middle blue, as Fusion's) is often too faint to read on.
class ReadableCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Only the Active and Inactive groups are adjusted. The text colour is adjusted against the
    // Base colour. For the selection, Highlight is what changes, against HighlightedText, so the
    // selected text keeps its own colour.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        QPalette& palette = option->palette;
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Text,
                             readableOn(palette.color(group, QPalette::Base),
                                        palette.color(group, QPalette::Text)));
            palette.setColor(group, QPalette::Highlight,
                             readableUnder(palette.color(group, QPalette::HighlightedText),
                                           palette.color(group, QPalette::Highlight)));
        }
    }
};

}  // namespace

GridControl::GridControl(QWidget* parent) : QTableWidget(parent) {
    setItemDelegate(new ReadableCells(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With contiguous selection there is only ever one selected rectangle, which selectedRows
    // reads.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // Tab moves on to the next control, as between the grids of the window.
    setTabKeyNavigation(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setHighlightSections(false);
    // A click in the fixed column selects its row, a drag there several rows.
    verticalHeader()->setSectionsClickable(true);
    // The filters let eventFilter see mouse buttons on both headers, which the headers would
    // otherwise handle alone.
    horizontalHeader()->viewport()->installEventFilter(this);
    verticalHeader()->viewport()->installEventFilter(this);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(this, &QTableWidget::currentCellChanged, this, [this] { emit enterCell(); });
}

// The count includes the heading row, so 5 gives 4 table rows, and 1 or less gives none. New rows
// get header items so that headerItem and setText can reach their fixed column.
void GridControl::setRows(int rows) {
    const int oldCount = rowCount();
    setRowCount(std::max(0, rows - 1));
    for (int r = oldCount; r < rowCount(); ++r) setVerticalHeaderItem(r, new QTableWidgetItem);
}

// alignments_ is sized to the full count, column 0 included, so it is indexed by grid column.
// Entries that already exist keep their values.
void GridControl::setCols(int cols) {
    const int oldCount = columnCount();
    setColumnCount(std::max(0, cols - 1));
    for (int c = oldCount; c < columnCount(); ++c) setHorizontalHeaderItem(c, new QTableWidgetItem);
    alignments_.resize(cols, Qt::AlignLeft | Qt::AlignVCenter);
}

// Returns null for the corner and for any data cell.
QTableWidgetItem* GridControl::headerItem(int row, int col) const {
    if (row == 0 && col >= 1) return horizontalHeaderItem(col - 1);
    if (col == 0 && row >= 1) return verticalHeaderItem(row - 1);
    return nullptr;
}

Qt::Alignment GridControl::alignmentOf(int col) const {
    return col < alignments_.size() ? alignments_[col] : Qt::AlignLeft | Qt::AlignVCenter;
}

// Any position out of range reads as empty, and so does a cell with no item yet.
QString GridControl::text(int row, int col) const {
    if (row == 0 && col == 0) return cornerText_;
    if (row < 0 || col < 0 || row >= rows() || col >= cols()) return {};
    if (row == 0 || col == 0) {
        const QTableWidgetItem* it = headerItem(row, col);
        return it ? it->text() : QString();
    }
    const QTableWidgetItem* it = item(row - 1, col - 1);
    return it ? it->text() : QString();
}

// The item for a data cell is created on first write and takes its column's alignment then.
// Out-of-range positions are ignored.
void GridControl::setText(int row, int col, const QString& text) {
    if (row == 0 && col == 0) {
        cornerText_ = text;
        return;
    }
    if (row < 0 || col < 0 || row >= rows() || col >= cols()) return;
    if (row == 0 || col == 0) {
        if (QTableWidgetItem* it = headerItem(row, col)) it->setText(text);
        return;
    }
    QTableWidgetItem* it = item(row - 1, col - 1);
    if (!it) {
        it = new GridItem;
        it->setTextAlignment(alignmentOf(col));
        setItem(row - 1, col - 1, it);
    }
    it->setText(text);
}

// Gives 0 with no current cell. Otherwise the table row plus one, so table row 2 gives 3.
int GridControl::row() const {
    return currentRow() < 0 ? 0 : currentRow() + 1;
}

int GridControl::col() const {
    return currentColumn() < 0 ? 0 : currentColumn() + 1;
}

// Returns the top and bottom grid rows of the selected range that holds the current row. If no
// range holds it, the current row alone is returned, which is 0 with no current cell.
std::pair<int, int> GridControl::selectedRows() const {
    const int current = currentRow();
    for (const QTableWidgetSelectionRange& range : selectedRanges())
        if (current >= range.topRow() && current <= range.bottomRow())
            return {range.topRow() + 1, range.bottomRow() + 1};
    return {row(), row()};
}

// The current index moves to column 0 without touching the selection; then the selection becomes
// grid rows first..last over columns 1..lastCol. With first 2, last 4 and lastCol 3, that is table
// rows 1 to 3 and columns 0 to 2. Nothing happens without a current cell.
void GridControl::selectRows(int first, int last, int lastCol) {
    if (currentRow() < 0 || first < 1 || last >= rows() || lastCol < 1 || lastCol >= cols()) return;
    selectionModel()->setCurrentIndex(model()->index(currentRow(), 0),
                                      QItemSelectionModel::NoUpdate);
    clearSelection();
    setRangeSelected(QTableWidgetSelectionRange(first - 1, 0, last - 1, lastCol - 1), true);
}

void GridControl::setCurrent(int row, int col) {
    if (row < 1 || col < 1 || row >= rows() || col >= cols()) return;
    setCurrentCell(row - 1, col - 1, QItemSelectionModel::ClearAndSelect);
}

// The selection spans the current row from the current column to col, in either direction. A
// current grid column 4 with col 2 selects table columns 1 to 3.
void GridControl::setSelectionEndColumn(int col) {
    if (currentRow() < 0 || col < 1 || col >= cols()) return;
    const int first = std::min(currentColumn(), col - 1);
    const int last = std::max(currentColumn(), col - 1);
    clearSelection();
    setRangeSelected(QTableWidgetSelectionRange(currentRow(), first, currentRow(), last), true);
}

// Column 0 sets the width of the fixed column, which is the vertical header.
void GridControl::setColumnWidthTwips(int col, int twips) {
    const int px = twipsToPixels(this, twips);
    if (col == 0)
        verticalHeader()->setFixedWidth(px);
    else if (col < cols())
        setColumnWidth(col - 1, px);
}

// Column 0 goes to the vertical header. For other columns, existing items change now, and setText
// gives later items the stored alignment.
void GridControl::setColumnAlignment(int col, Qt::Alignment alignment) {
    if (col < 0 || col >= cols()) return;
    alignments_[col] = alignment;
    if (col == 0) {
        verticalHeader()->setDefaultAlignment(alignment);
        return;
    }
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* it = item(r, col - 1)) it->setTextAlignment(alignment);
}

// The height is never less than the font's line plus 2 pixels. The heading row gets the same
// minimum height.
void GridControl::setMinimumRowHeightTwips(int twips) {
    const int px = std::max(twipsToPixels(this, twips), fontMetrics().height() + 2);
    verticalHeader()->setMinimumSectionSize(px);
    verticalHeader()->setDefaultSectionSize(px);
    horizontalHeader()->setMinimumHeight(px);
}

// With tracking off, the view follows a scroll bar's slider only when it is released.
void GridControl::setScrollTracking(bool on) {
    verticalScrollBar()->setTracking(on);
    horizontalScrollBar()->setTracking(on);
}

namespace {

// Enter, Return, Menu, Shift+F10, Ctrl+Shift+Alt+M, and C, V, X or Delete pressed alone or with
// Ctrl are command keys; a keypad modifier is ignored. Ctrl+Shift+C counts too, because only the
// Ctrl bit is tested.
bool isCommandKey(const QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Menu:
            return true;
        case Qt::Key_F10:
            return (event->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
        case Qt::Key_M:
            return (event->modifiers() & ~Qt::KeypadModifier) ==
                   (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        case Qt::Key_C:
        case Qt::Key_V:
        case Qt::Key_X:
        case Qt::Key_Delete:
            return (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier ||
                   (event->modifiers() & Qt::ControlModifier);
        default:
            return false;
    }
}

}  // namespace

void GridControl::focusInEvent(QFocusEvent* event) {
    QTableWidget::focusInEvent(event);
    // A mouse focus waits for the click; focus given back by a closing dialog changes nothing.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
        reason == Qt::ShortcutFocusReason)
        emit keyboardFocusIn();
}

// keyDown goes out for every key. Command keys then stop here, so the table does not also act on
// them.
void GridControl::keyPressEvent(QKeyEvent* event) {
    emit keyDown(event->key(), event->modifiers());
    if (isCommandKey(event)) {
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

// Only a plain left press on a selected cell, while the selection spans more than one cell and
// selectionDragging_ is set, can start a drag.
bool GridControl::pressStartsDrag(const QMouseEvent* event) const {
    if (!selectionDragging_ || event->button() != Qt::LeftButton ||
        event->modifiers() != Qt::NoModifier)
        return false;
    // One cell selected is where a click left the cursor: dragging from there selects rows.
    const QModelIndex index = indexAt(event->position().toPoint());
    return index.isValid() && selectionModel()->isSelected(index) && selectedIndexes().size() > 1;
}

// Only the left button moves the current cell: a right-click acts on the row already current.
void GridControl::mousePressEvent(QMouseEvent* event) {
    // A press that may start a drag is kept back from the table, so the selection stays whole for
    // the drag.
    if (pressStartsDrag(event))
        dragPress_.reset(event->clone());
    else if (event->button() == Qt::LeftButton)
        QTableWidget::mousePressEvent(event);
    emit mouseDown(event->button(), event->modifiers());
}

// Moves are ignored until the pointer has travelled startDragDistance. The distance is the
// Manhattan length, so 3 right and 4 down counts as 7. Past that, the kept press is dropped and
// dragStarting is emitted.
void GridControl::mouseMoveEvent(QMouseEvent* event) {
    if (!dragPress_) {
        QTableWidget::mouseMoveEvent(event);
        return;
    }
    if ((event->position() - dragPress_->position()).manhattanLength() <
        QApplication::startDragDistance())
        return;
    dragPress_.reset();
    emit dragStarting();
}

void GridControl::mouseReleaseEvent(QMouseEvent* event) {
    // No drag after all: the press selects its cell, as any click does.
    if (const std::unique_ptr<QMouseEvent> press = std::move(dragPress_))
        QTableWidget::mousePressEvent(press.get());
    if (event->button() == Qt::LeftButton) QTableWidget::mouseReleaseEvent(event);
    // gridClick and mouseUp follow every release, whatever the button.
    emit gridClick();
    emit mouseUp(event->button(), event->modifiers(), event->globalPosition().toPoint());
}

// Only the left button double-clicks; another button's second press is a press like the first.
void GridControl::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        // The second press of another button goes through mousePressEvent, so it is reported as a
        // press and does not move the current cell.
        mousePressEvent(event);
        return;
    }
    QTableWidget::mouseDoubleClickEvent(event);
    emit gridDoubleClick();
}

// Handles only mouse button events on the two headers' viewports. Returning true keeps an event
// from the header, so the heading row never sees any press or release. The fixed column's header
// sees only left presses and releases, which select rows. Every double-click is kept from both
// headers.
bool GridControl::eventFilter(QObject* watched, QEvent* event) {
    const bool heading = watched == horizontalHeader()->viewport();
    const bool marks = watched == verticalHeader()->viewport();
    const QEvent::Type type = event->type();
    const bool mouseButton = type == QEvent::MouseButtonPress ||
                             type == QEvent::MouseButtonRelease ||
                             type == QEvent::MouseButtonDblClick;
    if (!(heading || marks) || !mouseButton) return QTableWidget::eventFilter(watched, event);
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    // As in the cells, only the left button moves the current cell (in the fixed column; the
    // heading row moves nothing): the header sees no other button.
    const bool headerSees = marks && mouse->button() == Qt::LeftButton;
    switch (type) {
        case QEvent::MouseButtonPress:
            emit mouseDown(mouse->button(), mouse->modifiers());
            return !headerSees;
        case QEvent::MouseButtonRelease:
            emit gridClick();
            emit mouseUp(mouse->button(), mouse->modifiers(), mouse->globalPosition().toPoint());
            return !headerSees;
        default:  // a double-click: on a row's mark it opens the editor, elsewhere it is a press
            if (headerSees)
                emit gridDoubleClick();
            else
                emit mouseDown(mouse->button(), mouse->modifiers());
            return true;
    }
}

// The view's own handling scrolls near the edges; whether the grid takes the drag is the
// window's to say.
void GridControl::dragEnterEvent(QDragEnterEvent* event) {
    // The base handler still runs for auto-scrolling near the edges. The event is then ignored, so
    // a drag is refused unless a handler of dragOver accepts it.
    QTableWidget::dragEnterEvent(event);
    event->ignore();
    emit dragOver(event);
}

void GridControl::dragMoveEvent(QDragMoveEvent* event) {
    QTableWidget::dragMoveEvent(event);
    event->ignore();
    emit dragOver(event);
}

// The base drop is not called. Auto-scroll is stopped and the view's drag state is reset before
// the window gets the drop.
void GridControl::dropEvent(QDropEvent* event) {
    stopAutoScroll();
    setState(NoState);
    event->ignore();
    emit dropped(event);
}

}  // namespace zr
