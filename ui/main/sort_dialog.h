// frmCHSort: sorts the memory channels by frequency or by memory name. OK sorts the table and
// the memory grid's cells together and writes the channel numbers again; Cancel changes nothing.
#pragma once

#include <QDialog>

#include "core/channel_table.h"

class QRadioButton;

namespace zr {

class GridControl;

class frmCHSort : public QDialog {
    Q_OBJECT
public:
    frmCHSort(GridControl& memGrid, ChannelTable& table, int channelCount,
              QWidget* parent = nullptr);

private:
    void ok();

    GridControl& memGrid_;
    ChannelTable& table_;
    int channelCount_;
    QRadioButton* byFrequency_;
    QRadioButton* byName_;
};

}  // namespace zr
