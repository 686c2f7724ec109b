// Find Radio: tries the present devices one by one (PortFinder), shows which it is at, lists
// the radios that answered and returns the one the user picks; with only one it is taken at
// once. Cancel stops the search; nothing is chosen then.
#pragma once

#include <QDialog>

#include <optional>

#include "radio/port_finder.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace zr {

class FindRadioDialog : public QDialog {
    Q_OBJECT
public:
    // The search starts once the dialog's loop runs.
    FindRadioDialog(const QList<PresentPort>& ports, QWidget* parent = nullptr);

    std::optional<FoundRadio> chosen() const;
    const PortFinder& finder() const { return finder_; }
    QListWidget* list() const { return list_; }
    QLabel* status() const { return status_; }
    QPushButton* selectButton() const { return select_; }
    QPushButton* cancelButton() const { return cancel_; }

    void reject() override;

private:
    void searchFinished();

    PortFinder finder_;
    QLabel* status_;
    QProgressBar* bar_;
    QListWidget* list_;
    QPushButton* select_;
    QPushButton* cancel_;
    bool closeWhenStopped_ = false;
};

}  // namespace zr
