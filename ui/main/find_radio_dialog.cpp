#include "ui/main/find_radio_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "radio/cable_notes.h"
#include "ui/common/screen_fit.h"

namespace zr {

FindRadioDialog::FindRadioDialog(const QList<PresentPort>& ports, QWidget* parent)
    : QDialog(parent),
      status_(new QLabel),
      bar_(new QProgressBar),
      list_(new QListWidget),
      select_(new QPushButton(tr("&Select"))),
      cancel_(new QPushButton(tr("Cancel"))) {
    setObjectName("frmFindRadio");
    setWindowTitle(tr("Find Radio"));
    setMinimumWidth(480);
    bar_->setRange(0, static_cast<int>(ports.size()));
    bar_->setValue(0);
    // Named after the search; the line above it, which port is being tried, labels it.
    bar_->setAccessibleName(windowTitle());
    status_->setBuddy(bar_);
    // What the search found is a sentence: it wraps on a screen too narrow for it.
    status_->setWordWrap(true);
    select_->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(select_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
    layout->addWidget(bar_);
    layout->addWidget(list_);
    layout->addLayout(buttons);

    connect(&finder_, &PortFinder::trying, this, [this](int index, int count, const QString& d) {
        bar_->setValue(index);
        status_->setText(tr("Trying %1 (%2 of %3)...").arg(d).arg(index + 1).arg(count));
    });
    connect(&finder_, &PortFinder::finished, this, &FindRadioDialog::searchFinished);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        select_->setEnabled(!finder_.isRunning() && row >= 0 && row < finder_.found().size());
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] {
        if (select_->isEnabled()) accept();
    });
    connect(select_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &FindRadioDialog::reject);
    finder_.start(ports);
}

std::optional<FoundRadio> FindRadioDialog::chosen() const {
    const int row = list_->currentRow();
    if (finder_.isRunning() || row < 0 || row >= finder_.found().size()) return std::nullopt;
    return finder_.found()[row];
}

void FindRadioDialog::reject() {
    // The port being asked is closed by the finder first; the dialog goes once it has stopped.
    if (finder_.isRunning()) {
        closeWhenStopped_ = true;
        status_->setText(tr("Stopping..."));
        cancel_->setEnabled(false);
        finder_.cancel();
        return;
    }
    QDialog::reject();
}

void FindRadioDialog::searchFinished() {
    bar_->setValue(bar_->maximum());
    if (closeWhenStopped_ || finder_.wasCancelled()) {
        QDialog::reject();
        return;
    }
    const QList<FoundRadio>& found = finder_.found();
    // A chip known for trouble is said under its port: it may be why a radio fails later.
    const auto withNote = [](const QString& line, const QString& note) {
        return note.isEmpty() ? line : line + QStringLiteral("\n    ") + note;
    };
    for (const FoundRadio& radio : found)
        list_->addItem(withNote(PortFinder::describe(radio), cableTroubleOf(radio.port)));
    if (found.size() == 1) {
        list_->setCurrentRow(0);
        // Nothing to choose: taken once the dialog's loop runs (it may not be shown yet).
        QTimer::singleShot(0, this, &QDialog::accept);
        return;
    }
    if (found.isEmpty()) {
        status_->setText(
            tr("No radio answered. Check that the cable is seated at both ends and "
               "the radio is switched on."));
        for (const PortMiss& miss : finder_.missed()) {
            auto* item = new QListWidgetItem(withNote(PortFinder::describe(miss), miss.cableNote));
            item->setFlags(Qt::ItemIsEnabled);
            list_->addItem(item);
        }
        cancel_->setText(tr("Close"));
        growOnScreen(this);
        return;
    }
    status_->setText(tr("%1 radios answered. Choose the one to use.").arg(found.size()));
    growOnScreen(this);
    list_->setCurrentRow(0);
    select_->setEnabled(true);
    select_->setDefault(true);
}

}  // namespace zr
