/*
 * Lets the user tick serial ports, or have PortFinder tick the ones where a radio answers, then
 * writes the table to all ticked radios at once through one FleetWrite. The FleetWrite's signals
 * drive a row per radio: lineProgress moves its bar, lineVerifying and lineEnded set its result
 * line, and finished runs allEnded, which shows the summary and warnings. While a write runs, the
 * ticked devices are entered in the shared portsInUse map, and they are taken out when the run
 * ends or the dialog is destroyed. reject sets closeWhenStopped_ and stops the search or the
 * write; findEnded or allEnded then does the actual close. updateButtons runs after each change of
 * state.
 */
#include "ui/main/fleet_write_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

#include "files/atomic_save.h"
#include "files/fleet_summary.h"
#include "radio/fleet_write.h"
#include "ui/common/prompts.h"
#include "ui/common/screen_fit.h"
#include "ui/main/fleet_result_words.h"

namespace zr {

// table_ and values_ are members held by value. A write therefore uses the table as it stood when
// the dialog was built, not later edits in the window.
FleetWriteDialog::FleetWriteDialog(const ChannelTable& table, const MainValues& values,
                                   FleetDialogSetup setup, Prompts& prompts, QWidget* parent)
    : QDialog(parent),
      table_(table),
      values_(values),
      setup_(std::move(setup)),
      prompts_(prompts),
      ports_(new QListWidget),
      find_(new QPushButton(tr("&Find Radios"))),
      findStatus_(new QLabel),
      verify_(new QCheckBox(tr("&Verify after writing"))),
      part_(new QComboBox),
      rowArea_(new QScrollArea),
      rowGrid_(new QGridLayout),
      summary_(new QLabel),
      warnings_(new QLabel),
      write_(new QPushButton(tr("&Write"))),
      cancelAll_(new QPushButton(tr("Cancel &All"))),
      saveSummary_(new QPushButton(tr("&Save Summary..."))),
      close_(new QPushButton(tr("Close"))) {
    setObjectName("frmWriteSeveral");
    setWindowTitle(tr("Write to Several Radios"));
    setSizeGripEnabled(true);

    auto* portsLabel = new QLabel(tr("&Radios to write (tick their ports):"));
    portsLabel->setBuddy(ports_);
    ports_->setAccessibleName(tr("Radios to write"));
    fillPorts();
    find_->setToolTip(tr("Asks every device present for a radio and ticks those that answer."));
    findStatus_->setWordWrap(true);
    findStatus_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto* findRow = new QHBoxLayout;
    findRow->addWidget(find_);
    findRow->addWidget(findStatus_, 1);

    verify_->setChecked(setup_.verify);
    // startWrite maps the current index of this box through its parts array, so the items must
    // stay in the order All, Memory, Menu.
    part_->addItem(tr("All"));
    part_->addItem(tr("Memory"));
    part_->addItem(tr("Menu"));
    part_->setAccessibleName(tr("Part to write"));
    auto* partLabel = new QLabel(tr("&Part:"));
    partLabel->setBuddy(part_);
    auto* options = new QHBoxLayout;
    options->addWidget(verify_);
    options->addSpacing(16);
    options->addWidget(partLabel);
    options->addWidget(part_);
    options->addStretch();

    auto* rows = new QWidget;
    auto* rowsLayout = new QVBoxLayout(rows);
    rowsLayout->addLayout(rowGrid_);
    rowsLayout->addStretch();
    // The bar takes the width; the result line below it spans the row.
    rowGrid_->setColumnStretch(1, 1);
    rowArea_->setWidget(rows);
    rowArea_->setWidgetResizable(true);
    rowArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rowArea_->setVisible(false);  // until a write starts

    // Said once every radio has ended; selectable, so that a reader's focus can land on it.
    for (QLabel* label : {summary_, warnings_}) {
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        label->setVisible(false);
    }

    write_->setDefault(true);
    write_->setAutoDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {write_, cancelAll_, saveSummary_, close_}) {
        // Every other button, including each row's Cancel, is kept from taking Enter while
        // focused, so Enter keeps pressing Write.
        if (button != write_) button->setAutoDefault(false);
        buttons->addWidget(button);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(portsLabel);
    layout->addWidget(ports_, 1);
    layout->addLayout(findRow);
    layout->addLayout(options);
    layout->addWidget(rowArea_, 2);
    layout->addWidget(summary_);
    layout->addWidget(warnings_);
    layout->addLayout(buttons);

    connect(find_, &QPushButton::clicked, this, &FleetWriteDialog::findRadios);
    connect(write_, &QPushButton::clicked, this, &FleetWriteDialog::startWrite);
    // A click that arrives after the run has ended does nothing.
    connect(cancelAll_, &QPushButton::clicked, this, [this] {
        if (isWriting()) fleet_->cancelAll();
    });
    connect(saveSummary_, &QPushButton::clicked, this, &FleetWriteDialog::saveSummary);
    connect(close_, &QPushButton::clicked, this, &FleetWriteDialog::reject);
    // Ticking or unticking any port re-checks whether Write can be pressed.
    connect(ports_, &QListWidget::itemChanged, this, &FleetWriteDialog::updateButtons);
    // index counts from 0, so the first of three devices reads "(1 of 3)".
    connect(&finder_, &PortFinder::trying, this, [this](int index, int count, const QString& d) {
        findStatus_->setText(tr("Asking %1 (%2 of %3)...").arg(d).arg(index + 1).arg(count));
    });
    connect(&finder_, &PortFinder::finished, this, &FleetWriteDialog::findEnded);
    updateButtons();
    // Wide enough for a result line with its reason before any row is shown.
    fitOnScreen(this, sizeHint().expandedTo(QSize(640, 0)));
}

FleetWriteDialog::~FleetWriteDialog() {
    // The lines are cancelled and waited for before their ports are let go.
    fleet_.reset();
    releasePorts();
}

// fleet_ is kept after its run ends so that the summary can still be saved. Only a running
// FleetWrite counts as writing.
bool FleetWriteDialog::isWriting() const {
    return fleet_ && fleet_->isRunning();
}

// Makes one list row for each entry of setup_.ports, in the same order. tickedPorts, findEnded,
// writeQuestion, makeRows and holdPorts all use a list row's index as the index into setup_.ports.
// A port in use by another window gets no flags, so it can never be ticked. Every other port
// starts ticked if it is present.
void FleetWriteDialog::fillPorts() {
    for (const FleetPortChoice& choice : setup_.ports) {
        auto* item = new QListWidgetItem(ports_);
        if (choice.busyWith.isEmpty()) {
            item->setText(choice.text);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(choice.present ? Qt::Checked : Qt::Unchecked);
        } else {
            item->setText(tr("%1 - in use by another window").arg(choice.text));
            item->setFlags(Qt::NoItemFlags);
        }
    }
    if (ports_->count() > 0) ports_->setCurrentRow(0);
}

// Only checkable rows count, so disabled ports are never returned, even if their check state were
// set.
QList<int> FleetWriteDialog::tickedPorts() const {
    QList<int> ticked;
    for (int i = 0; i < ports_->count(); ++i) {
        const QListWidgetItem* item = ports_->item(i);
        if ((item->flags() & Qt::ItemIsUserCheckable) && item->checkState() == Qt::Checked)
            ticked << i;
    }
    return ticked;
}

// Idle means neither writing nor finding. While busy, the port list and options are locked. Write
// also needs at least one tick, and Save Summary needs a run that has ended.
void FleetWriteDialog::updateButtons() {
    const bool writing = isWriting();
    const bool idle = !writing && !finder_.isRunning();
    ports_->setEnabled(idle);
    verify_->setEnabled(idle);
    part_->setEnabled(idle);
    find_->setEnabled(idle);
    write_->setEnabled(idle && !tickedPorts().isEmpty());
    cancelAll_->setEnabled(writing);
    saveSummary_->setEnabled(idle && fleet_ != nullptr);
}

// Only present devices that no other window holds are asked. A device is matched to a busy choice
// with sameDevice. If no device is left, the finder is not started and only the status line
// changes.
void FleetWriteDialog::findRadios() {
    QList<PresentPort> free;
    for (const PresentPort& port : setup_.present) {
        const bool busy = std::any_of(
            setup_.ports.begin(), setup_.ports.end(), [&port](const FleetPortChoice& c) {
                return !c.busyWith.isEmpty() && sameDevice(c.device, port.device);
            });
        if (!busy) free << port;
    }
    if (free.isEmpty()) {
        findStatus_->setText(tr("No serial device is present that could be asked."));
        return;
    }
    finder_.start(free);
    updateButtons();
}

// A close asked for during the search happens here, with nothing updated. Otherwise every
// checkable port is ticked if a found radio is on its device and unticked if not, so earlier ticks
// are replaced. The number asked is found plus missed. With ticks on 2 ports and 2 found and 3
// missed, the status reads "on 2 of the 5 devices".
void FleetWriteDialog::findEnded() {
    if (closeWhenStopped_) {
        QDialog::reject();
        return;
    }
    int ticked = 0;
    for (int i = 0; i < ports_->count(); ++i) {
        QListWidgetItem* item = ports_->item(i);
        if (!(item->flags() & Qt::ItemIsUserCheckable)) continue;
        const QString& device = setup_.ports[i].device;
        const bool answered = std::any_of(
            finder_.found().begin(), finder_.found().end(),
            [&device](const FoundRadio& r) { return sameDevice(r.port.device, device); });
        item->setCheckState(answered ? Qt::Checked : Qt::Unchecked);
        ticked += answered ? 1 : 0;
    }
    const int asked = int(finder_.found().size() + finder_.missed().size());
    findStatus_->setText(
        ticked == 0 ? tr("No radio answered on the %1 devices asked.").arg(asked)
                    : tr("A radio answered on %1 of the %2 devices asked; their ports are ticked.")
                          .arg(ticked)
                          .arg(asked));
    updateButtons();
    find_->setFocus();
}

// For two ports named A and B this gives "Do you want to write to 2 radios, on A, B?".
QString FleetWriteDialog::writeQuestion(const QList<int>& ticked) const {
    QStringList names;
    for (int i : ticked) names << setup_.ports[i].port;
    if (ticked.size() == 1)
        return tr("Do you want to write to the radio on %1?").arg(names.first());
    return tr("Do you want to write to %1 radios, on %2?").arg(ticked.size()).arg(names.join(", "));
}

// Returns early with nothing ticked or a write already running, and again if the user does not
// answer Yes. The targets follow the order of the ticked list, so FleetWrite's line n is rows_[n].
void FleetWriteDialog::startWrite() {
    const QList<int> ticked = tickedPorts();
    if (ticked.isEmpty() || isWriting()) return;
    if (prompts_.message(this, writeQuestion(ticked), Prompts::Icon::Question,
                         Prompts::Buttons::YesNo) != Prompts::Answer::Yes)
        return;
    FleetOptions options;
    // In the order the box lists them.
    constexpr TransferPart parts[] = {TransferPart::All, TransferPart::Memory, TransferPart::Menu};
    // If the box has no current item, its index is -1, and std::max turns that into 0, which is
    // All.
    options.part = parts[std::max(0, part_->currentIndex())];
    options.verify = verify_->isChecked();
    options.backups = setup_.backups;
    // Each port gets its own trace file, built from the window's trace path by fleetTracePath.
    // With no trace path, no trace options are set.
    if (!setup_.tracePath.isEmpty()) {
        options.tracePath = [base = setup_.tracePath](const QString& port) {
            return fleetTracePath(base, port);
        };
        options.traceProgram = QStringLiteral("zr640 ") + QCoreApplication::applicationVersion();
    }
    std::vector<FleetTarget> targets;
    for (int i : ticked) targets.push_back({setup_.ports[i].port, setup_.ports[i].device});

    // The previous run's FleetWrite, which has already ended, is destroyed before its replacement
    // is made.
    fleet_.reset();
    fleet_ = std::make_unique<FleetWrite>(table_, values_, std::move(options));
    connect(fleet_.get(), &FleetWrite::lineProgress, this, [this](int line, int value, int max) {
        RowView& row = rows_.at(std::size_t(line));
        row.bar->setRange(0, max);
        row.bar->setValue(value);
    });
    connect(fleet_.get(), &FleetWrite::lineVerifying, this,
            [this](int line) { showRowState(line, tr("reading back to verify...")); });
    connect(fleet_.get(), &FleetWrite::lineEnded, this, &FleetWriteDialog::lineEnded);
    connect(fleet_.get(), &FleetWrite::finished, this, &FleetWriteDialog::allEnded);
    // The rows must exist before start, because every signal handler indexes rows_ with at() and
    // would throw on a missing row. The ports are held before start for the same reason.
    makeRows(ticked);
    holdPorts(ticked);
    summary_->clear();
    summary_->setVisible(false);
    warnings_->setVisible(false);
    fleet_->start(targets);
    updateButtons();
    // The port list and options are now disabled, so the focus goes to the first row's Cancel.
    if (!rows_.empty()) rows_.front().cancel->setFocus();
}

void FleetWriteDialog::makeRows(const QList<int>& ticked) {
    for (RowView& row : rows_) {
        for (QWidget* widget :
             {static_cast<QWidget*>(row.name), static_cast<QWidget*>(row.bar),
              static_cast<QWidget*>(row.result), static_cast<QWidget*>(row.cancel)})
            widget->deleteLater();
    }
    rows_.clear();
    for (int i : ticked) {
        const FleetPortChoice& choice = setup_.ports[i];
        const int line = int(rows_.size());
        RowView row{choice.port, new QLabel(choice.text), new QProgressBar, new QLabel,
                    new QPushButton(tr("Cancel"))};
        row.bar->setRange(0, 0);
        row.bar->setAccessibleName(tr("%1 progress").arg(choice.port));
        row.name->setBuddy(row.bar);
        row.result->setWordWrap(true);
        row.result->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                            Qt::TextSelectableByKeyboard);
        row.cancel->setAutoDefault(false);
        row.cancel->setAccessibleName(tr("Cancel %1").arg(choice.port));
        connect(row.cancel, &QPushButton::clicked, this, [this, line] {
            // A click on the Cancel of a line that has already ended is ignored.
            if (!fleet_ || fleet_->hasEnded(line)) return;
            fleet_->cancel(line);
            showRowState(line, tr("cancelling..."));
        });
        rowGrid_->addWidget(row.name, 2 * line, 0);
        rowGrid_->addWidget(row.bar, 2 * line, 1);
        rowGrid_->addWidget(row.cancel, 2 * line, 2);
        rowGrid_->addWidget(row.result, 2 * line + 1, 0, 1, 3);
        rows_.push_back(row);
        showRowState(line, tr("writing..."));
    }
    // Room for the rows of a few radios; more scroll.
    const int rowsHeight = rowArea_->widget()->sizeHint().height() + 2 * rowArea_->frameWidth();
    rowArea_->setMinimumHeight(std::min(rowsHeight, 360));
    rowArea_->setVisible(true);
    growOnScreen(this);
}

// The same text goes on screen and into the bar's and button's accessible descriptions, so a
// screen reader hears each change.
void FleetWriteDialog::showRowState(int line, const QString& text) {
    RowView& row = rows_.at(std::size_t(line));
    row.result->setText(text);
    // A reader on the bar or the button hears where the radio is.
    row.bar->setAccessibleDescription(text);
    row.cancel->setAccessibleDescription(text);
}

// A bar still busy (maximum 0) gets the range 0..1 so that it stops its busy display. Only a
// success fills the bar; a failure leaves it where it stopped. The row's Cancel is disabled, and
// the result line shows the outcome in words.
void FleetWriteDialog::lineEnded(int line) {
    const FleetRow& result = fleet_->row(line);
    RowView& row = rows_.at(std::size_t(line));
    if (row.bar->maximum() == 0) row.bar->setRange(0, 1);
    if (fleetSucceeded(result)) row.bar->setValue(row.bar->maximum());
    const bool hadFocus = row.cancel->hasFocus();
    row.cancel->setEnabled(false);
    showRowState(line, FleetResultWords::result(result));
    // The focus moves on from a button that can no longer be pressed.
    if (hadFocus) {
        // The first Cancel still enabled, from the top, takes the focus. If every line has ended,
        // the ended row's bar takes it instead.
        for (const RowView& other : rows_) {
            if (other.cancel->isEnabled()) {
                other.cancel->setFocus();
                return;
            }
        }
        row.bar->setFocus();
    }
}

// The ports are released before anything else, so other windows can use them again even when the
// dialog is closing. Warnings are shown one per line and are hidden when there are none. A pending
// close goes straight to QDialog::reject, skipping the question in the override.
void FleetWriteDialog::allEnded() {
    releasePorts();
    summary_->setText(FleetResultWords::summary(fleet_->rows()));
    summary_->setAccessibleName(summary_->text());
    summary_->setVisible(true);
    const QStringList warnings = fleet_->warnings();
    warnings_->setText(warnings.join(QLatin1Char('\n')));
    warnings_->setVisible(!warnings.isEmpty());
    updateButtons();
    if (closeWhenStopped_) {
        QDialog::reject();
        return;
    }
    summary_->setFocus();
    growOnScreen(this);
}

// Saves only after a run has ended. The file suggested is zr640-summary.csv in the home folder. If
// saving fails, the user is told why and the summary line stays unchanged. If it succeeds, a line
// naming the path is added to the summary and to its accessible name.
void FleetWriteDialog::saveSummary() {
    if (!fleet_ || isWriting()) return;
    const QString path = prompts_.saveFileName(
        this, tr("Save Summary"), QDir::home().filePath(QStringLiteral("zr640-summary.csv")),
        tr("CSV Files (*.csv)|*.csv"));
    if (path.isEmpty()) return;
    const SaveResult saved = saveFileAtomically(QDir::toNativeSeparators(path).toStdString(),
                                                fleetSummaryCsv(fleet_->rows()));
    if (!saved.ok()) {
        prompts_.tell(this,
                      tr("The summary could not be saved.\r\n%1")
                          .arg(QString::fromStdString(saved.message())),
                      Prompts::Icon::Exclamation);
        return;
    }
    summary_->setText(FleetResultWords::summary(fleet_->rows()) + QStringLiteral("\n") +
                      tr("Summary saved in %1").arg(QDir::toNativeSeparators(path)));
    summary_->setAccessibleName(summary_->text());
}

// Without a map, nothing is held. A device already in the map is skipped and not put in
// heldPorts_, so releasePorts removes only the entries this dialog added.
void FleetWriteDialog::holdPorts(const QList<int>& ticked) {
    if (!setup_.portsInUse) return;
    for (int i : ticked) {
        const FleetPortChoice& choice = setup_.ports[i];
        if (setup_.portsInUse->contains(choice.device)) continue;
        setup_.portsInUse->insert(choice.device, choice.text);
        heldPorts_ << choice.device;
    }
}

// heldPorts_ is cleared, so a second call, such as the one in the destructor after allEnded,
// removes nothing more.
void FleetWriteDialog::releasePorts() {
    if (setup_.portsInUse)
        for (const QString& device : heldPorts_) setup_.portsInUse->remove(device);
    heldPorts_.clear();
}

// While a close is pending, any further Close or Escape is ignored. During a search, the finder is
// cancelled and findEnded closes the dialog. During a write, the user must answer Yes, then every
// line is cancelled and allEnded closes the dialog. When idle, the dialog closes at once.
void FleetWriteDialog::reject() {
    if (closeWhenStopped_) return;
    if (finder_.isRunning()) {
        closeWhenStopped_ = true;
        findStatus_->setText(tr("Stopping..."));
        finder_.cancel();
        return;
    }
    if (isWriting()) {
        if (prompts_.message(this,
                             tr("Radios are still being written. Cancel them all and close "
                                "when they have stopped?"),
                             Prompts::Icon::Question,
                             Prompts::Buttons::YesNo) != Prompts::Answer::Yes)
            return;
        closeWhenStopped_ = true;
        summary_->setText(tr("Stopping..."));
        summary_->setVisible(true);
        fleet_->cancelAll();
        return;
    }
    QDialog::reject();
}

}  // namespace zr
