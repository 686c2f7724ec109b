// The "Menu&1" and "Menu&2" pages and the comment box, bound to their table fields. Every control
// writes its field at once when the user changes it, the power-on message and comment boxes as
// the text is typed; a box the user has not changed since it was filled leaves its fields alone.
#pragma once

#include <QObject>

class QCheckBox;
class QWidget;

namespace zr {

class ChannelDocument;
class LimitedTextBox;
struct SettingControl;

class SettingsTab : public QObject {
    Q_OBJECT
public:
    SettingsTab(ChannelDocument& document, QObject* parent = nullptr);

    // Built once; the owner places them (the pages into the tab control).
    QWidget* menu1Page() const { return menu1_; }
    QWidget* menu2Page() const { return menu2_; }
    LimitedTextBox* powerOnMessageBox() const { return txtOther_; }
    LimitedTextBox* commentBox() const { return txtComment_; }

    // Sets every control from the table without writing anything back.
    void fillSettingsTab();
    void fillCommentBox();
    // "Memory Name" can be changed only while 100 channels are in use.
    void applyChannelCount(int channelCount);
    bool priorityScanChecked() const;

signals:
    // The user changed a setting; `what` is its caption ("Key Beep").
    void changed(const QString& what);
    // The user typed in a box, and the document holds its text (as a step of typing).
    void typed();

private:
    QWidget* buildPage(int page);
    QWidget* buildControl(const SettingControl& control);
    void bind(const SettingControl& control, QObject* widget);
    void show(const SettingControl& control, QObject* widget);
    void tellChanges(const SettingControl& control, QObject* widget);
    void storePowerOnMessage();
    void storeComment();

    ChannelDocument& document_;
    QWidget* menu1_ = nullptr;
    QWidget* menu2_ = nullptr;
    LimitedTextBox* txtOther_ = nullptr;
    LimitedTextBox* txtComment_ = nullptr;
    QCheckBox* chkScan_ = nullptr;
    QCheckBox* chkMemoryName_ = nullptr;
    QList<QPair<const SettingControl*, QObject*>> bound_;
};

}  // namespace zr
