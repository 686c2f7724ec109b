// frmMemoryMap: every byte of the channel table as two hexadecimal digits, 220 slot rows by 51
// field columns, overtyped in a small box laid over the cell. OK stores every cell into the table;
// Cancel (or Esc on the grid) leaves the table as it was. The main window does not redraw after it.
#pragma once

#include <QDialog>

#include "core/channel_table.h"

class QLabel;
class QLineEdit;

namespace zr {

class GridControl;

class frmMemoryMap : public QDialog {
    Q_OBJECT
public:
    explicit frmMemoryMap(ChannelTable& table, QWidget* parent = nullptr);

    // Makes (row, col) current and opens the box over it with the cell's text, all selected.
    void beginCellEdit(int row, int col);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOutGrid();
    void enterCell();
    bool gridKey(const QKeyEvent* event);
    bool boxKey(const QKeyEvent* event);
    // Closes the box: the cell takes the box's text normalised, or its text from before.
    void endCellEdit(bool keepTyped);
    void moveAfterEnter();
    void ok();

    ChannelTable& table_;
    GridControl* msgMemory_;
    QLineEdit* txtMemory_;
    QLabel* lblAddr_;
    QString savedCellText_;
    bool editing_ = false;
    int editRow_ = 0;
    int editCol_ = 0;
};

}  // namespace zr
