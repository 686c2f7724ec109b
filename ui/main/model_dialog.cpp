/*
 * Shows one radio option per model code, each with its code as its id, and records the code the
 * user confirms. Only the codes listed in the two column arrays are placed in the layout, in that
 * order. OK accepts at once when the checked option is the model passed in. A different model must
 * first be confirmed through a Yes/No prompt, and any answer but Yes closes the dialog as
 * rejected.
 */
#include "ui/main/model_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/reference_tables.h"
#include "text/table_text.h"
#include "ui/common/prompts.h"

namespace zr {
namespace {

// Visible options, top to bottom, in the dialog's two columns.
constexpr int leftColumn[] = {7, 8, 9, 10, 11};
constexpr int rightColumn[] = {15, 14, 12, 13};

}  // namespace

frmModel::frmModel(int modelCode, Prompts& prompts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      prompts_(prompts),
      modelCode_(modelCode),
      chosen_(modelCode),
      options_(new QButtonGroup(this)) {
    setWindowTitle(tr("Model Select"));
    auto* grid = new QGridLayout;
    for (int code = 0; code < modelCount; ++code) {
        const ModelRow& row = modelTable()[code];
        auto* option = new QRadioButton(translatedText("Models", row.optionCaption), this);
        option->setObjectName(QStringLiteral("OptModel%1").arg(code));
        options_->addButton(option, code);
        option->setVisible(row.shown);
    }
    int line = 0;
    // Codes missing from both arrays still get a button in the group, but no place in the layout.
    for (int code : leftColumn) grid->addWidget(options_->button(code), line++, 0);
    line = 0;
    for (int code : rightColumn) grid->addWidget(options_->button(code), line++, 1);
    // A model code with no button leaves every option unchecked, so OK does nothing until an
    // option is picked.
    if (QAbstractButton* current = options_->button(modelCode)) current->setChecked(true);

    auto* okButton = new QPushButton(tr("OK"));
    okButton->setObjectName("CmdModel0");
    okButton->setDefault(true);
    auto* cancelButton = new QPushButton(tr("Cancel"));
    cancelButton->setObjectName("CmdModel1");
    connect(okButton, &QPushButton::clicked, this, &frmModel::ok);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmModel::ok() {
    // A model the radio reported without an option (16, 17) leaves nothing chosen: stay open.
    const int selected = options_->checkedId();
    if (selected < 0) return;
    // Keeping the current model skips the prompt and goes straight to accept.
    if (selected != modelCode_) {
        const auto answer = prompts_.message(this, messageQLines({106, 107}),
                                             Prompts::Icon::Exclamation, Prompts::Buttons::YesNo);
        // Declining closes the dialog as rejected rather than going back to the options, and
        // chosen_ keeps the model passed in.
        if (answer != Prompts::Answer::Yes) {
            reject();
            return;
        }
    }
    chosen_ = selected;
    accept();
}

}  // namespace zr
