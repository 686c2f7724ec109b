#include "ui/editors/frm_dtmf_edit.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/editors/entry_box.h"

namespace zr {

frmDTMFEdit::frmDTMFEdit(ChannelTable& table, Prompts& prompts, int currentRow, QWidget* parent)
    : EditorDialog(prompts, parent), table_(table), currentRow_(currentRow) {
    if (currentRow_ < 1 || currentRow_ > dtmfMemoryCount) currentRow_ = 1;

    // The code box comes first in the tab order, so it has the focus on opening.
    auto* codeFrame = new QGroupBox(tr("DTMF Code"), this);
    code_ = new EntryBox(EntryBox::Kind::DtmfCode, codeFrame);
    code_->setObjectName(QStringLiteral("TxtDTMFEd"));
    auto* codeRow = new QHBoxLayout(codeFrame);
    codeRow->addWidget(code_);

    list_ = new QComboBox(this);
    list_->setObjectName(QStringLiteral("CboDTMFEd"));
    for (int k = 0; k < dtmfMemoryCount; ++k) list_->addItem(QString::number(k));
    ok_ = makeButton(QStringLiteral("CmdDTMFEd(0)"), tr("&Ok"));
    auto* close = makeButton(QStringLiteral("CmdDTMFEd(1)"), tr("&Close"));

    auto* listRow = new QHBoxLayout;
    auto* listLabel = new QLabel(tr("Channel Number"), this);
    listLabel->setBuddy(list_);
    listRow->addWidget(listLabel);
    listRow->addWidget(list_);
    listRow->addStretch();
    auto* layout = new QVBoxLayout;
    layout->addLayout(listRow);
    layout->addWidget(codeFrame);
    layOut(layout, ok_, close);

    code_->installEventFilter(this);
    connect(code_, &EntryBox::keyTyped, this, [this](EntryBox::Key key) {
        if (key == EntryBox::Key::Refused) tell({104, 105}, Prompts::Icon::Information);
    });
    connect(code_, &EntryBox::keyEntered, this, [this] { ok_->setFocus(); });
    connect(list_, &QComboBox::activated, this, &frmDTMFEdit::chooseMemory);
    connect(ok_, &QPushButton::clicked, this, &frmDTMFEdit::okClicked);
    connect(close, &QPushButton::clicked, this, &frmDTMFEdit::closeRequested);

    contentsChanged_ = false;
    list_->setCurrentIndex(currentRow_ - 1);
    chooseMemory(currentRow_ - 1);
    code_->setFocus();
}

void frmDTMFEdit::chooseMemory(int position) {
    noticeCodeEdit();
    if (contentsChanged_ && askRevise()) storeDtmfMemory();
    currentRow_ = position + 1;
    code_->load(fromTableBytes(readText(table_, currentSlot(), field::dtmfCode)));
    focusText_ = code_->text();
    contentsChanged_ = false;
}

void frmDTMFEdit::storeDtmfMemory() {
    writeText(table_, currentSlot(), field::dtmfCode, toTableBytes(code_->text()));
    emit slotStored(currentSlot());
}

// An edit counts once the code box is left with another text than it was entered with; a
// Close by Esc or the close box comes while the box still has the focus, so it looks here.
void frmDTMFEdit::noticeCodeEdit() {
    if (code_->hasFocus() && code_->text() != focusText_) contentsChanged_ = true;
}

void frmDTMFEdit::okClicked() {
    storeDtmfMemory();
    done(Accepted);
}

void frmDTMFEdit::closeRequested() {
    noticeCodeEdit();
    if (contentsChanged_ && askRevise()) {
        storeDtmfMemory();
        done(Accepted);
        return;
    }
    done(Rejected);
}

bool frmDTMFEdit::eventFilter(QObject* watched, QEvent* event) {
    // A message box or popup taking the focus and giving it back leaves the box as it was
    // entered: the text to compare with stays the one from before.
    if (watched == code_ && !isOtherWindowFocus(event)) {
        if (event->type() == QEvent::FocusIn) {
            focusText_ = code_->text();
        } else if (event->type() == QEvent::FocusOut && code_->text() != focusText_) {
            contentsChanged_ = true;
        }
    }
    return EditorDialog::eventFilter(watched, event);
}

}  // namespace zr
