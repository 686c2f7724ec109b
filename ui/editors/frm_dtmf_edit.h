// frmDTMFEdit: the DTMF memory editor. One of the ten DTMF memories (slots 209..218, up to 16
// code characters) is shown at a time; the list switches between them without closing.
//
// Contract with the main window: construct it with the table, the prompts, the DTMF grid row
// to open on (1..10 for memories 0..9) and the parent, then exec(). Every time it stores a
// memory (OK, Yes to the question at Close or before switching memories) it emits
// slotStored(slot) after writing the table; the window then rewrites that row's code cell from
// the table. The status-bar summary is not touched. After exec(), currentRow() is the row the
// editor showed last.
#pragma once

#include "core/channel_table.h"
#include "ui/editors/editor_dialog.h"

class QComboBox;

namespace zr {

class EntryBox;

class frmDTMFEdit : public EditorDialog {
    Q_OBJECT
public:
    frmDTMFEdit(ChannelTable& table, Prompts& prompts, int currentRow, QWidget* parent = nullptr);

    int currentRow() const { return currentRow_; }
    int currentSlot() const { return currentRow_ + firstDtmfSlot - 1; }
    bool contentsChanged() const { return contentsChanged_; }

    // Writes the code box into the memory of currentRow.
    void storeDtmfMemory();

signals:
    void slotStored(int slot);

protected:
    void closeRequested() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseMemory(int position);
    void noticeCodeEdit();
    void okClicked();

    ChannelTable& table_;
    int currentRow_;
    bool contentsChanged_ = false;
    QString focusText_;  // the code as it was when the box got the focus
    EntryBox* code_;
    QComboBox* list_;
    QPushButton* ok_;
};

}  // namespace zr
