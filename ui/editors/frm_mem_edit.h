// frmMemEdit: the memory channel editor, a modal dialog over one row of the memory grid (a
// memory channel or a special row L0..PR), with spin buttons and a typed channel number to move
// to other rows without closing.
//
// Contract with the main window (see ChannelEditorDialog for the signals): construct it with
// the table, the main-window values, the prompts, the grid row to open on (1..channelCount + 7)
// and the parent, then exec(). It stores a row on OK, or on Yes to the question before moving
// to another row; after slotStored(slot) the window rewrites that row's lock-out mark,
// frequency and name cells. After exec(), currentRow() is the row the editor showed last.
#pragma once

#include "ui/editors/channel_editor_dialog.h"

class QCheckBox;
class QToolButton;

namespace zr {

class EntryBox;

class frmMemEdit : public ChannelEditorDialog {
    Q_OBJECT
public:
    frmMemEdit(ChannelTable& table, MainValues& values, Prompts& prompts, int currentRow,
               QWidget* parent = nullptr);

    int currentRow() const { return currentRow_; }
    int currentSlot() const;

    // Loads the slot of currentRow into the controls.
    void refreshChEdit();
    // Writes the controls into the slot of currentRow; false when the channel rules refuse it.
    bool storeChannel();

protected:
    bool store() override { return storeChannel(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadEmptyChannel(bool specialRow);
    void loadStoredChannel(int slot, bool specialRow);
    void spin(int direction);
    void numberEdited(const QString& text);

    int currentRow_;
    QString lastGoodNumber_;
    EntryBox* number_;
    QToolButton* up_;
    QToolButton* down_;
    EntryBox* name_;
    QCheckBox* lockOut_;
};

}  // namespace zr
