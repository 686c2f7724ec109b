// frmCP: reads the radio's "Channel Display Protect" setting when shown, lets the user change
// the check box, and writes it back on OK. No close box: it closes through its buttons or when
// an exchange fails. OK waits while an exchange is under way; Cancel closes at any time.
#pragma once

#include <QDialog>
#include <memory>

#include "radio/link_machine.h"

class QCheckBox;
class QPushButton;

namespace zr {

class DisplayProtectEngine;
class LinkRunner;
class Prompts;
struct MainValues;

class frmCP : public QDialog {
    Q_OBJECT
public:
    frmCP(MainValues& values, Prompts& prompts, QWidget* parent = nullptr);
    ~frmCP() override;

    QCheckBox* ChkCp() const { return check_; }
    QPushButton* CmdCP(int index) const { return index == 0 ? ok_ : cancel_; }
    // A device path replaces the one of comPort.
    void setDevice(const QString& device) { device_ = device; }

public slots:
    void reject() override;  // Escape: as Cancel

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool openPort();
    void onOk();
    void onEnded(TransferOutcome outcome, const QString& message);

    MainValues& values_;
    Prompts& prompts_;
    std::unique_ptr<DisplayProtectEngine> engine_;
    LinkRunner* runner_;
    QCheckBox* check_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QString device_;
    bool started_ = false;
    bool closing_ = false;
};

}  // namespace zr
