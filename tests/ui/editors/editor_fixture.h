// What the editor tests share: a table reset to a model's defaults, the main-window values,
// scripted prompts, and helpers to find controls by name and drive them like a user.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "core/channel_defaults.h"
#include "core/channel_table.h"
#include "core/main_values.h"
#include "core/messages.h"
#include "ui/common/scripted_prompts.h"

namespace zr::test {

struct EditorFixture {
    explicit EditorFixture(int modelCode = 7, int channelCount = 100) {
        values.modelCode = modelCode;
        values.channelCount = channelCount;
        applyModelBand(modelCode, values.band);
        resetToModelDefaults(table, modelCode, values.band);
    }
    ChannelTable table;
    MainValues values;
    ScriptedPrompts prompts;
};

template <typename T>
T* control(QWidget* dialog, const char* name) {
    T* w = dialog->findChild<T*>(QString::fromLatin1(name));
    if (!w) qFatal("no control %s", name);
    return w;
}

// A mouse click on the indicator of a check box or option, where a user aims.
inline void click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

inline bool showActive(QWidget* dialog) {
    dialog->show();
    dialog->activateWindow();
    return QTest::qWaitForWindowActive(dialog);
}

// Replaces the box's text by typing, as a user who selected it all would.
inline void retype(QLineEdit* box, const QString& keys) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, keys);
}

inline QString digitsOf(const ChannelTable& table, int slot, FieldRun run) {
    QString s;
    for (int i = 0; i < run.length; ++i) {
        const int b = table.at(slot, run.first + i);
        s += b == EMPTY_BYTE ? QStringLiteral("_") : QString::number(b);
    }
    return s;
}

inline QString messageOf(std::initializer_list<int> ids) {
    return QString::fromLatin1(messageLines(ids));
}

}  // namespace zr::test
