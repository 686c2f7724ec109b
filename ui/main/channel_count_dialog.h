// frmCHSelect: chooses 100 or 200 memory channels. A changed count is confirmed first; No goes
// back to the count the dialog was opened with.
#pragma once

#include <QDialog>

class QRadioButton;

namespace zr {

class Prompts;

class frmCHSelect : public QDialog {
    Q_OBJECT
public:
    frmCHSelect(int channelCount, Prompts& prompts, QWidget* parent = nullptr);

    // After exec() returned Accepted (OK): the channel count now in force.
    int channelCount() const { return channelCount_; }
    // After OK: the user confirmed a different count.
    bool countChanged() const { return channelCount_ != openedWith_; }

private:
    void ok();

    Prompts& prompts_;
    int openedWith_;
    int channelCount_;
    QRadioButton* option100_;
    QRadioButton* option200_;
};

}  // namespace zr
