#include "ui/main/sort_dialog.h"

#include <QPushButton>
#include <QRadioButton>

#include "core/channel_sort.h"
#include "text/table_text.h"
#include "ui/main/channel_grids.h"
#include "ui/main/grid_control.h"
#include "ui/main/option_dialog.h"

namespace zr {
namespace {

constexpr int markCol = 0;
constexpr int freqCol = 2;
constexpr int nameCol = 3;

}  // namespace

frmCHSort::frmCHSort(GridControl& memGrid, ChannelTable& table, int channelCount, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      memGrid_(memGrid),
      table_(table),
      channelCount_(channelCount),
      byFrequency_(new QRadioButton(tr("&Frequency"))),
      byName_(new QRadioButton(tr("&Memory Name"))) {
    setWindowTitle(tr("Memory Channl Sort"));
    byFrequency_->setObjectName("OptCHSort0");
    byName_->setObjectName("OptCHSort1");
    byFrequency_->setChecked(true);

    QPushButton* okButton =
        layOutOptionDialog(this, {byFrequency_, byName_}, "CmdCHSort0", "CmdCHSort1");
    connect(okButton, &QPushButton::clicked, this, &frmCHSort::ok);
}

void frmCHSort::ok() {
    // The grid's texts are the sort keys, as the user sees them.
    std::vector<SortRow> rows(channelCount_);
    for (int r = 1; r <= channelCount_; ++r)
        rows[r - 1] = {toTableBytes(memGrid_.text(r, freqCol)),
                       toTableBytes(memGrid_.text(r, nameCol))};
    const SortKey key = byName_->isChecked() ? SortKey::Name : SortKey::Frequency;
    for (int r : sortMemoryChannels(key, rows, table_)) {
        memGrid_.setText(r, freqCol, fromTableBytes(rows[r - 1].frequency));
        memGrid_.setText(r, nameCol, fromTableBytes(rows[r - 1].name));
        memGrid_.setText(r, markCol, table_.at(r - 1, field::lockout) == 1 ? "*" : "");
    }
    writeRowLabels(memGrid_, channelCount_);
    accept();
}

}  // namespace zr
