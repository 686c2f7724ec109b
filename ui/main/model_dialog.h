// frmModel: chooses the radio model. OK with another model asks before the table is cleared;
// OK with the current model clears it without asking. The caller does the clearing.
#pragma once

#include <QDialog>

class QButtonGroup;

namespace zr {

class Prompts;

class frmModel : public QDialog {
    Q_OBJECT
public:
    frmModel(int modelCode, Prompts& prompts, QWidget* parent = nullptr);

    // After exec() returned Accepted: the model to clear the table for.
    int chosenModel() const { return chosen_; }

private:
    void ok();

    Prompts& prompts_;
    int modelCode_;
    int chosen_;
    QButtonGroup* options_;
};

}  // namespace zr
