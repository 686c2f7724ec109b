// The grid control the channel grids are built on: a QTableWidget addressed the way the radio
// tool's grids always were. Row 0 is the fixed header row (the horizontal header), column 0 the
// fixed narrow column (the vertical header); data cells start at (1, 1). Cell texts of fixed
// cells are read and written like any other. The view holds no data of its own beyond its texts.
#pragma once

#include <QDropEvent>
#include <QMouseEvent>
#include <QTableWidget>
#include <QVector>

#include <memory>
#include <utility>

namespace zr {

class GridControl : public QTableWidget {
    Q_OBJECT
public:
    explicit GridControl(QWidget* parent = nullptr);

    // Counts include the fixed row and column. Changing the row count keeps the remaining rows.
    int rows() const { return rowCount() + 1; }
    void setRows(int rows);
    int cols() const { return columnCount() + 1; }
    void setCols(int cols);

    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);

    // The current cell; 0 when the grid has no data cell current.
    int row() const;
    int col() const;
    // The first and last row of the selection around the current cell; the current row twice
    // when nothing is selected.
    std::pair<int, int> selectedRows() const;
    // Keeps the current row, moves the current column to 1 and selects rows first..last from
    // column 1 to lastCol.
    void selectRows(int first, int last, int lastCol);
    // Makes (row, col) current without touching any text.
    void setCurrent(int row, int col);
    // Selects the current row from the current column to col.
    void setSelectionEndColumn(int col);

    void setColumnWidthTwips(int col, int twips);
    // Left-centred or right-centred text in a column (fixed column included).
    void setColumnAlignment(int col, Qt::Alignment alignment);
    void setMinimumRowHeightTwips(int twips);
    void setScrollTracking(bool on);
    // A press on a selection of more than one cell that moves starts a drag (dragStarting)
    // rather than a new selection; a click there still selects its cell. Off at first.
    void setSelectionDragging(bool on) { selectionDragging_ = on; }

signals:
    // The current cell changed.
    void enterCell();
    void gridClick();
    void gridDoubleClick();
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint& globalPos);
    // Raised before the grid's own cursor movement; the current cell is still the old one.
    // Enter and the Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Delete family are the window's commands:
    // the grid itself does nothing with them (nor with the system clipboard).
    // The Delete key alone is a command as well, and so are the context-menu keys (Menu,
    // Shift+F10) and Shift+Ctrl+Alt+M.
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    // Focus came by Tab, Shift+Tab or a shortcut: for a keyboard user that is the click.
    void keyboardFocusIn();
    // A drag of the selection begins (setSelectionDragging); a drag moves over the grid or is
    // dropped on it (setDragDropMode): the window accepts or ignores the event.
    void dragStarting();
    void dragOver(QDragMoveEvent* event);
    void dropped(QDropEvent* event);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // The heading row and the fixed column are headers: their mouse events are the grid's too.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Typing moves no cursor: letters and digits are no search.
    void keyboardSearch(const QString&) override {}

private:
    QTableWidgetItem* headerItem(int row, int col) const;
    Qt::Alignment alignmentOf(int col) const;
    bool pressStartsDrag(const QMouseEvent* event) const;

    QString cornerText_;
    QVector<Qt::Alignment> alignments_;
    bool selectionDragging_ = false;
    // A press on the selection, kept until the mouse moves far enough to drag or is released.
    std::unique_ptr<QMouseEvent> dragPress_;
};

}  // namespace zr
