/*
 * Builds the two settings pages from the control and frame tables. Each widget is bound so that a
 * user change writes its field through the document and then emits changed. Filling reads every
 * bound control back from the document with its signals blocked, so filling writes nothing. bind
 * records each control with its widget in bound_, which fillSettingsTab walks. The power-on
 * message and comment boxes are not in bound_: they store their text themselves, only after the
 * user edits it, and emit typed instead of changed.
 */
#include "ui/main/settings_tab.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <string_view>

#include "core/channel_document.h"
#include "core/settings_bindings.h"
#include "text/table_text.h"
#include "ui/common/spoken_caption.h"
#include "ui/main/limited_text_box.h"

namespace zr {
namespace {

constexpr int brightnessMax = 31;
constexpr int powerOnMessageTypingLimit = 6;
constexpr int commentTypingLimit = 50;

// Counts options up to the first null entry, because a row may name fewer captions than the array
// holds; {"Fast", "Slow"} gives 2.
int optionCount(const SettingControl& control) {
    int n = 0;
    while (n < static_cast<int>(control.options.size()) && control.options[n]) ++n;
    return n;
}

// Puts the caption on the left and the control on the right, with a stretch between them. Making
// the control the label's buddy lets the caption's & mnemonic move focus to it.
QWidget* labelled(const QString& label, QWidget* control) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* text = new QLabel(label);
    text->setBuddy(control);
    layout->addWidget(text);
    layout->addStretch();
    layout->addWidget(control);
    return row;
}

}  // namespace

SettingsTab::SettingsTab(ChannelDocument& document, QObject* parent)
    : QObject(parent), document_(document) {
    txtComment_ =
        new LimitedTextBox(LimitedTextBox::commentChar, commentTypingLimit, field::comment.length);
    txtComment_->setObjectName("TxtComment");
    connect(txtComment_, &QLineEdit::textChanged, this, &SettingsTab::storeComment);
    menu1_ = buildPage(1);
    menu2_ = buildPage(2);
}

// Each frame on the page becomes a group box at its grid cell, spanning its rowSpan rows and one
// column. The box holds the page's controls whose frame text equals its caption. The final stretch
// keeps those controls at the top of a box that is taller than they need.
QWidget* SettingsTab::buildPage(int page) {
    auto* widget = new QWidget;
    auto* grid = new QGridLayout(widget);
    for (const SettingFrame& frame : settingFrames()) {
        if (frame.page != page) continue;
        auto* box = new QGroupBox(translatedText("Settings", frame.caption));
        auto* layout = new QVBoxLayout(box);
        for (const SettingControl& control : settingControls())
            if (control.page == page && std::string_view(control.frame) == frame.caption)
                layout->addWidget(buildControl(control));
        layout->addStretch();
        grid->addWidget(box, frame.row, frame.col, frame.rowSpan, 1);
    }
    return widget;
}

QWidget* SettingsTab::buildControl(const SettingControl& control) {
    const QString caption = translatedText("Settings", control.caption);
    switch (control.kind) {
        case SettingKind::Check:
        case SettingKind::InvertedCheck: {
            auto* box = new QCheckBox(caption);
            box->setObjectName(control.name);
            bind(control, box);
            // The owner asks about Priority Scan and the channel count through these two boxes.
            // Memory Name is the only InvertedCheck row in the table.
            if (control.field == field::priorityScan && control.slot == menuSlot) chkScan_ = box;
            if (control.kind == SettingKind::InvertedCheck) chkMemoryName_ = box;
            return box;
        }
        case SettingKind::List:
        case SettingKind::PfKey: {
            auto* list = new QComboBox;
            list->setObjectName(control.name);
            // Entries are added in list order, so an entry's index is the value stored and shown
            // for it.
            for (const std::string& entry : control.list())
                list->addItem(translatedText("Settings", entry));
            bind(control, list);
            return labelled(caption, list);
        }
        case SettingKind::Options: {
            auto* box = new QGroupBox(caption);
            // The QButtonGroup takes the control's own name, so the box gets "Frame" appended. The
            // buttons take the name plus their index, as in OptScan0 to OptScan2, and each
            // button's id is the value it stores.
            box->setObjectName(QString::fromLatin1(control.name) + "Frame");
            auto* layout = new QHBoxLayout(box);
            auto* group = new QButtonGroup(box);
            group->setObjectName(control.name);
            for (int i = 0; i < optionCount(control); ++i) {
                auto* option = new QRadioButton(translatedText("Settings", control.options[i]));
                option->setObjectName(QString::fromLatin1(control.name) + QString::number(i));
                group->addButton(option, i);
                layout->addWidget(option);
            }
            bind(control, group);
            return box;
        }
        case SettingKind::Brightness: {
            auto* slider = new QSlider(Qt::Horizontal);
            slider->setObjectName(control.name);
            // The slider stands alone in its frame, whose caption is its name.
            slider->setAccessibleName(spokenCaption(translatedText("Settings", control.frame)));
            slider->setRange(0, brightnessMax);
            // With tracking on, valueChanged fires at every step of a drag, so the field follows
            // the slider as it moves. tellChanges still reports the drag as a single change.
            slider->setTracking(true);
            bind(control, slider);
            auto* row = new QWidget;
            auto* layout = new QHBoxLayout(row);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(new QLabel(tr("Min")));
            layout->addWidget(slider, 1);
            layout->addWidget(new QLabel(tr("Max")));
            return row;
        }
        case SettingKind::PowerOnMessage: {
            // This box is not passed to bind, so it never enters bound_. fillSettingsTab fills it
            // separately, and its own handler stores its text.
            txtOther_ = new LimitedTextBox(LimitedTextBox::powerOnMessageChar,
                                           powerOnMessageTypingLimit, field::powerOnMessage.length);
            txtOther_->setObjectName(control.name);
            connect(txtOther_, &QLineEdit::textChanged, this, &SettingsTab::storePowerOnMessage);
            auto* row = new QWidget;
            auto* layout = new QVBoxLayout(row);
            layout->setContentsMargins(0, 0, 0, 0);
            auto* label = new QLabel(caption);
            label->setBuddy(txtOther_);
            layout->addWidget(label);
            layout->addWidget(txtOther_);
            return row;
        }
    }
    return nullptr;
}

// The change handlers: each writes the control's new state into its field(s) at once.
void SettingsTab::bind(const SettingControl& control, QObject* widget) {
    bound_.append({&control, widget});
    // The handler captures the table row by reference; the row lives as long as the program.
    const auto store = [this, &control](int value) { document_.setSetting(control, value); };
    switch (control.kind) {
        case SettingKind::Check:
        case SettingKind::InvertedCheck:
            connect(static_cast<QCheckBox*>(widget), &QCheckBox::toggled, this, store);
            break;
        case SettingKind::List:
        case SettingKind::PfKey:
            connect(static_cast<QComboBox*>(widget), &QComboBox::currentIndexChanged, this,
                    [store](int index) {
                        // An index of -1 means nothing is chosen, and it is not stored.
                        if (index >= 0) store(index);
                    });
            break;
        case SettingKind::Options:
            connect(static_cast<QButtonGroup*>(widget), &QButtonGroup::idToggled, this,
                    [store](int id, bool checked) {
                        // idToggled fires for the button being unticked as well as the one being
                        // ticked. Only the ticked one is stored, so moving from Carrier to Seek
                        // stores 2 once.
                        if (checked) store(id);
                    });
            break;
        case SettingKind::Brightness:
            connect(static_cast<QSlider*>(widget), &QSlider::valueChanged, this, store);
            break;
        case SettingKind::PowerOnMessage:
            break;
    }
    // tellChanges connects after the store handlers, and Qt calls slots in the order they were
    // connected.
    tellChanges(control, widget);
}

// After the handler above has written the field: the window records one undo step per change.
void SettingsTab::tellChanges(const SettingControl& control, QObject* widget) {
    const QString what = QString::fromLatin1(control.caption).remove(QLatin1Char('&'));
    const auto tell = [this, what] { emit changed(what); };
    switch (control.kind) {
        case SettingKind::Check:
        case SettingKind::InvertedCheck:
            connect(static_cast<QCheckBox*>(widget), &QCheckBox::toggled, this, tell);
            break;
        case SettingKind::List:
        case SettingKind::PfKey:
            connect(static_cast<QComboBox*>(widget), &QComboBox::currentIndexChanged, this, tell);
            break;
        case SettingKind::Options:
            connect(static_cast<QButtonGroup*>(widget), &QButtonGroup::idToggled, this, tell);
            break;
        case SettingKind::Brightness: {
            // A drag is one change, told when the slider is let go.
            auto* slider = static_cast<QSlider*>(widget);
            connect(slider, &QSlider::valueChanged, this, [slider, tell] {
                // A click or a key press moves the slider while it is not held down, and is told
                // at once. During a drag these calls stay silent, and the release reports the drag
                // once.
                if (!slider->isSliderDown()) tell();
            });
            connect(slider, &QSlider::sliderReleased, this, tell);
            break;
        }
        case SettingKind::PowerOnMessage:
            break;
    }
}

// Shows a field without writing it back; values outside a control's range show as nothing
// chosen (lists), unticked (check boxes), the first option, or the nearest slider end.
void SettingsTab::show(const SettingControl& control, QObject* widget) {
    // Blocking the widget's signals stops the store and tell handlers from running while it is
    // set. The blocker lifts when the method returns.
    const QSignalBlocker blocker(widget);
    const int value = document_.setting(control);
    switch (control.kind) {
        case SettingKind::Check:
        case SettingKind::InvertedCheck:
            static_cast<QCheckBox*>(widget)->setChecked(value == 1);
            break;
        case SettingKind::List:
        case SettingKind::PfKey: {
            auto* list = static_cast<QComboBox*>(widget);
            // A value of 5 in a four-entry list shows nothing chosen.
            list->setCurrentIndex(value < list->count() ? value : -1);
            break;
        }
        case SettingKind::Options: {
            auto* group = static_cast<QButtonGroup*>(widget);
            // A Scan Resume value of 3 shows Time, because there are only three options.
            const int index = value < optionCount(control) ? value : 0;
            group->button(index)->setChecked(true);
            break;
        }
        case SettingKind::Brightness:
            // QSlider keeps the value within 0 to brightnessMax, so a stored 40 shows as 31.
            static_cast<QSlider*>(widget)->setValue(value);
            break;
        case SettingKind::PowerOnMessage:
            break;
    }
}

void SettingsTab::fillSettingsTab() {
    for (const auto& [control, widget] : bound_) show(*control, widget);
    txtOther_->fill(fromTableBytes(document_.powerOnMessage()));
}

void SettingsTab::fillCommentBox() {
    txtComment_->fill(fromTableBytes(document_.comment()));
}

// An untouched box may show less than its fields hold (255 between characters, bytes changed in
// the memory map since): storing it would change or undo them.
void SettingsTab::storePowerOnMessage() {
    if (!txtOther_->isEdited()) return;
    document_.setPowerOnMessage(toTableBytes(txtOther_->text()));
    txtOther_->markStored();
    emit typed();
}

void SettingsTab::storeComment() {
    if (!txtComment_->isEdited()) return;
    document_.setComment(toTableBytes(txtComment_->text()));
    txtComment_->markStored();
    emit typed();
}

void SettingsTab::applyChannelCount(int channelCount) {
    // Disabled only at exactly 200 channels; any other count, 100 included, enables it.
    chkMemoryName_->setEnabled(channelCount != 200);
}

bool SettingsTab::priorityScanChecked() const {
    return chkScan_->isChecked();
}

}  // namespace zr
