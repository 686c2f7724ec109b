// The Radio menu: transfers with the questions asked before them, Compare with Radio and the
// read-back after a write, the port choice with Find Radio, the channel display protect, the
// model and channel-count dialogs, and the serial trace.
#include "ui/main/radio_commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QString>

#include "core/channel_moves.h"
#include "core/number_text.h"
#include "core/table_differences.h"
#include "radio/cable_notes.h"
#include "radio/port_advice.h"
#include "radio/port_finder.h"
#include "radio/port_names.h"
#include "radio/serial_trace.h"
#include "radio/transfer_backup.h"
#include "store/backups.h"
#include "text/table_text.h"
#include "ui/common/difference_dialog.h"
#include "ui/common/prompts.h"
#include "ui/main/channel_count_dialog.h"
#include "ui/main/file_commands.h"
#include "ui/main/find_radio_dialog.h"
#include "ui/main/fleet_ports.h"
#include "ui/main/fleet_write_dialog.h"
#include "ui/main/grid_control.h"
#include "ui/main/main_window.h"
#include "ui/main/menu_item.h"
#include "ui/main/model_dialog.h"
#include "ui/main/open_windows.h"
#include "ui/main/settings_tab.h"

namespace zr {
namespace {

// The undo step of a read.
const char* readStepName(TransferPart part) {
    // Memory and Menu have names of their own; All leaves the switch and gets "Read All".
    switch (part) {
        case TransferPart::Memory:
            // QT_TRANSLATE_NOOP gives back the English literal as it is, only marking it for
            // translation in frmMain's context.
            return QT_TRANSLATE_NOOP("zr::frmMain", "Read Memory");
        case TransferPart::Menu:
            return QT_TRANSLATE_NOOP("zr::frmMain", "Read Menu");
        case TransferPart::All:
            break;
    }
    return QT_TRANSLATE_NOOP("zr::frmMain", "Read All");
}

// Milliseconds become seconds with one decimal; 18234 ms gives 18.2.
QString secondsText(qint64 elapsedMs) {
    return QString::fromStdString(fixedDecimalsText(elapsedMs / 1000.0, 1));
}

// "Read all: 200 channels in 18.2 s", "Write menu in 0.6 s"; whole sentences, so that every
// language can order them its own way.
QString transferDoneText(TransferMode mode, int channelCount, qint64 elapsedMs) {
    const QString seconds = secondsText(elapsedMs);
    const bool read = isRead(mode);
    // Memory and All name the channel count and the time, Menu the time alone; isRead picks
    // between the read and the write sentence.
    switch (partOf(mode)) {
        case TransferPart::Memory:
            return (read ? QCoreApplication::translate("zr::frmMain",
                                                       "Read memory: %1 channels in %2 s")
                         : QCoreApplication::translate("zr::frmMain",
                                                       "Write memory: %1 channels in %2 s"))
                .arg(channelCount)
                .arg(seconds);
        case TransferPart::Menu:
            return (read ? QCoreApplication::translate("zr::frmMain", "Read menu in %1 s")
                         : QCoreApplication::translate("zr::frmMain", "Write menu in %1 s"))
                .arg(seconds);
        case TransferPart::All:
            break;
    }
    return (read ? QCoreApplication::translate("zr::frmMain", "Read all: %1 channels in %2 s")
                 : QCoreApplication::translate("zr::frmMain", "Write all: %1 channels in %2 s"))
        .arg(channelCount)
        .arg(seconds);
}

// The read-back's verdict, in place of the write's own line: "Written and verified: 200
// channels in 35.1 s" counts the write and the read-back together.
QString verifiedText(TransferPart part, int channelCount, qint64 elapsedMs) {
    // A menu read-back counts no channels, so only the time shows.
    if (part == TransferPart::Menu)
        return QCoreApplication::translate("zr::frmMain", "Menu written and verified in %1 s")
            .arg(secondsText(elapsedMs));
    return QCoreApplication::translate("zr::frmMain", "Written and verified: %1 channels in %2 s")
        .arg(channelCount)
        .arg(secondsText(elapsedMs));
}

// Exactly one difference takes the singular text; every other count takes the plural.
QString notVerifiedText(int differences) {
    return differences == 1
               ? QCoreApplication::translate("zr::frmMain", "Write not verified: 1 difference")
               : QCoreApplication::translate("zr::frmMain", "Write not verified: %1 differences")
                     .arg(differences);
}

}  // namespace

// The save question comes first because a completed read replaces the open table; when it returns
// false, nothing is read.
void RadioCommands::radioRead(TransferPart part) {
    if (!w_.files().saveQuestion()) return;
    runTransfer(readMode(part));
}

// With priority scan ticked, a menu write always warns and a full write warns when the priority
// channel is empty; after that, the yes/no question that names the port decides.
void RadioCommands::radioWrite(TransferPart part) {
    const TransferMode mode = writeMode(part);
    if (w_.settingsTab_->priorityScanChecked()) {
        const bool prEmpty = isEmptyChannel(w_.table_, priorityChannelSlot);
        if (mode == TransferMode::WriteMenu) {
            w_.prompts_.tell(&w_, messageQLines({133, 134}), Prompts::Icon::Exclamation);
        } else if (mode == TransferMode::WriteAll && prEmpty) {
            // OK and Cancel both go on: the warning only informs.
            w_.prompts_.message(&w_, messageQText(135), Prompts::Icon::Exclamation,
                                Prompts::Buttons::OkCancel);
        }
    }
    // Only Yes writes; No, or closing the box, ends the command.
    if (w_.prompts_.message(&w_, writeQuestion(), Prompts::Icon::Question,
                            Prompts::Buttons::YesNo) != Prompts::Answer::Yes)
        return;
    runTransfer(mode);
}

// Gathers what the fleet dialog needs: the devices present, the port choices left once the ports
// held by other windows are set aside, the verify setting, the backup folder, any trace path, and
// a pointer to the shared busy-port map rather than a copy of it.
void RadioCommands::writeSeveral() {
    const auto settings = w_.store_.openSettings();
    FleetDialogSetup setup;
    setup.present = presentPorts();
    setup.ports = fleetPortChoices(setup.present, *settings, w_.windows_->portsInUse);
    setup.verify = verifyAfterWriting();
    setup.backups = BackupFolder::standard(*settings);
    // Each radio gets a trace file of its own beside the one being recorded.
    if (const SerialTrace& trace = SerialTrace::instance(); trace.recordingFile())
        setup.tracePath = trace.filePath();
    setup.portsInUse = &w_.windows_->portsInUse;
    FleetWriteDialog dialog(w_.table_, w_.values_, std::move(setup), w_.prompts_, &w_);
    dialog.exec();
}

QString RadioCommands::writeQuestion() const {
    // Named, the port lets the user catch a write about to go to the wrong radio.
    const int comPort = w_.values_.comPort;
    const QString device = deviceForComPort(comPort, *w_.store_.openSettings());
    return tr("Do you want to write to the transceiver on %1?").arg(zr::portLabel(comPort, device));
}

// The port text is the label that the holding window stored in portsInUse.
QString RadioCommands::busyPortText(const QString& port) {
    return tr("Another window is using %1 for a transfer. Try again when it has finished.")
        .arg(port);
}

// Claims the selected port in the map shared by the windows of the group and gives nothing, after
// telling the user, when the port is already in it. The returned PortHold removes the entry when
// it is destroyed.
std::optional<RadioCommands::PortHold> RadioCommands::holdPort() {
    QMap<QString, QString>& inUse = w_.windows_->portsInUse;
    const int comPort = w_.values_.comPort;
    const QString device = deviceForComPort(comPort, *w_.store_.openSettings());
    // Two port numbers may stand for one device: the device is what must not be shared.
    const QString key = device.isEmpty() ? QStringLiteral("COM%1").arg(comPort) : device;
    if (inUse.contains(key)) {
        w_.prompts_.tell(&w_, busyPortText(inUse.value(key)), Prompts::Icon::Exclamation);
        return std::nullopt;
    }
    // The value stored is the label that busyPortText shows to other windows.
    inUse.insert(key, zr::portLabel(comPort, device));
    return PortHold(inUse, key);
}

// A hold without a map removes nothing.
RadioCommands::PortHold::~PortHold() {
    if (inUse_) inUse_->remove(key_);
}

// Runs one read or write with the selected port held, times it, backs up what moved, and then
// updates the window.
void RadioCommands::runTransfer(TransferMode transferMode) {
    std::optional<PortHold> hold = holdPort();
    if (!hold) return;
    const bool read = isRead(transferMode);
    // A read fills a copy: a radio that falls silent or a Cancel must not empty the open table,
    // where one Save would make the loss final. What such a read received goes to a backup.
    ChannelTable received = w_.table_;
    MainValues receivedValues = w_.values_;
    // A write sends the open table itself; only a read works on the copies.
    ChannelTable& table = read ? received : w_.table_;
    MainValues& values = read ? receivedValues : w_.values_;
    QElapsedTimer clock;
    clock.start();
    const TransferResult result =
        link_.cloneTransfer(&w_, transferMode, table, values, w_.prompts_);
    const qint64 elapsedMs = clock.elapsed();
    // Every outcome is backed up, whether completed or not; the note's text and problem flag feed
    // tellTransferEnd.
    const BackupNote note = backUpTransfer(BackupFolder::standard(*w_.store_.openSettings()),
                                           transferMode, result, table, values.modelCode);
    // A read that did not complete leaves the open table and values as they were; only the message
    // and the backup note are shown.
    if (read && result.outcome != TransferOutcome::Completed) {
        tellTransferEnd(result, note);
        return;
    }
    // adoptRead puts the received table into the document as one undo step named after the part
    // read.
    if (read) w_.document_.adoptRead(received, receivedValues, readStepName(partOf(transferMode)));
    // A write that did not complete still comes here, so the window is redrawn after every write
    // outcome.
    w_.applyChannelCount();
    w_.refreshMainWindow();
    w_.updateUndoActions();
    // The done line appears only for a completed transfer, and it counts the channels after any
    // read has been adopted.
    if (result.outcome == TransferOutcome::Completed)
        w_.showDone(transferDoneText(transferMode, w_.values_.channelCount, elapsedMs));
    tellTransferEnd(result, note);
    // The port must be freed before the read-back, because readRadioCopy calls holdPort, which
    // would find this window's own entry and refuse.
    hold.reset();  // the read-back holds the port itself
    // The read-back follows only a completed write with Verify after Writing on; the clock keeps
    // running, so the verified time covers both the write and the read-back.
    if (!read && result.outcome == TransferOutcome::Completed && verifyAfterWriting()) {
        verifyWrite(partOf(transferMode), clock);
    }
}

// Joins the transfer message and the backup note on separate lines; when both are empty, nothing
// is shown.
void RadioCommands::tellTransferEnd(const TransferResult& result, const BackupNote& note) {
    QString text = result.message;
    if (!note.text.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral("\r\n")) + note.text;
    if (text.isEmpty()) return;
    // A port error gets an exclamation; otherwise any transfer message is critical; with only a
    // note, a backup problem gets an exclamation and a plain note gets information.
    Prompts::Icon icon = Prompts::Icon::Critical;
    if (result.outcome == TransferOutcome::PortError) {
        icon = Prompts::Icon::Exclamation;
    } else if (result.message.isEmpty()) {
        icon = note.problem ? Prompts::Icon::Exclamation : Prompts::Icon::Information;
    }
    w_.prompts_.tell(&w_, text, icon);
}

// Probes before switching: a port that fails keeps the old selection, and the probe's reason, if
// it has one, is added to the message. The checks are redrawn in both cases.
void RadioCommands::selectPort(int comPort) {
    if (const IoResult probed = link_.probePort(comPort); probed.ok()) {
        w_.values_.comPort = comPort;
    } else {
        QString text = tr("The COM%1 port is unavailable.\r\nPlease check the COM%1 port status.")
                           .arg(comPort);
        if (!probed.text().isEmpty()) text += "\r\n" + probed.text();
        w_.prompts_.tell(&w_, text, Prompts::Icon::Exclamation);
    }
    updatePortChecks();
}

// Asks first, holds the port, then has the link set the radio's display protect; the done text
// reads the flag from values after the link has set it.
void RadioCommands::channelDisplay() {
    if (w_.prompts_.message(&w_, messageQText(124), Prompts::Icon::Question,
                            Prompts::Buttons::OkCancel) != Prompts::Answer::Ok)
        return;
    const std::optional<PortHold> hold = holdPort();
    if (!hold) return;
    if (link_.channelDisplayProtect(&w_, w_.table_, w_.values_, w_.prompts_)) {
        w_.showDone(w_.values_.displayProtectFlag ? tr("Channel Display Protect set to on")
                                                  : tr("Channel Display Protect set to off"));
    }
    // The edit step is recorded whatever the link returned.
    w_.recordEdit(tr("Channel Display"));
}

void RadioCommands::memoryChannelSelect() {
    frmCHSelect dialog(w_.values_.channelCount, w_.prompts_, &w_);
    // The count is set only on OK, and the grids are refilled only when the dialog reports that
    // the count changed.
    if (dialog.exec() == QDialog::Accepted) {
        w_.document_.setChannelCount(dialog.channelCount());
        if (dialog.countChanged()) fillGrids(w_.grids_, w_.table_, w_.values_);
    }
    // applyChannelCount and the edit record run even after Cancel.
    w_.applyChannelCount();
    w_.recordEdit(tr("Memory Channel Select"));
}

void RadioCommands::modeSelect() {
    frmModel dialog(w_.values_.modelCode, w_.prompts_, &w_);
    if (dialog.exec() != QDialog::Accepted) return;
    // A new model resets the document to it, so the grids are laid out again before the count and
    // the window are refreshed.
    w_.document_.resetToModel(dialog.chosenModel());
    w_.layOutGrids();
    w_.applyChannelCount();
    w_.refreshMainWindow();
    w_.recordEdit(tr("Mode Select"));
}

RadioCommands::RadioCommands(frmMain& window, RadioLink link)
    : w_(window), link_(std::move(link)) {}

// Radio: transfers, comparing, the port, the radio's own settings and the trace.
void RadioCommands::buildMenu() {
    frmMain::Actions& a = w_.actions_;
    QMenu* radio = w_.menuBar()->addMenu(tr("&Radio"));
    QMenu* read = radio->addMenu(tr("&Read "));
    a.readAll = addMenuItem(read, tr("&All"));
    a.readMemory = addMenuItem(read, tr("&Memory"));
    a.readMenu = addMenuItem(read, tr("M&enu"));
    QMenu* write = radio->addMenu(tr("&Write"));
    a.writeAll = addMenuItem(write, tr("&All"));
    a.writeMemory = addMenuItem(write, tr("&Memory"));
    a.writeMenu = addMenuItem(write, tr("M&enu"));
    // Each part pairs its read item with its write item; part is copied into a local so that each
    // lambda holds its own value.
    const struct {
        QAction* read;
        QAction* write;
        TransferPart part;
    } transfers[] = {{a.readAll, a.writeAll, TransferPart::All},
                     {a.readMemory, a.writeMemory, TransferPart::Memory},
                     {a.readMenu, a.writeMenu, TransferPart::Menu}};
    for (const auto& t : transfers) {
        const TransferPart part = t.part;
        QObject::connect(t.read, &QAction::triggered, &w_, [this, part] { radioRead(part); });
        QObject::connect(t.write, &QAction::triggered, &w_, [this, part] { radioWrite(part); });
    }
    a.writeSeveral = addMenuItem(radio, tr("Write to Several Ra&dios..."));
    a.writeSeveral->setStatusTip(tr("Writes this table to several radios at once."));
    QObject::connect(a.writeSeveral, &QAction::triggered, &w_, [this] { writeSeveral(); });
    QMenu* compare = radio->addMenu(tr("C&ompare with Radio"));
    a.compareAll = addMenuItem(compare, tr("&All"));
    a.compareMemory = addMenuItem(compare, tr("&Memory"));
    a.compareMenu = addMenuItem(compare, tr("M&enu"));
    const std::pair<QAction*, TransferPart> compares[] = {{a.compareAll, TransferPart::All},
                                                          {a.compareMemory, TransferPart::Memory},
                                                          {a.compareMenu, TransferPart::Menu}};
    for (const auto& [item, part] : compares) {
        QObject::connect(item, &QAction::triggered, &w_, [this, part] { radioCompare(part); });
    }
    // The tick starts from the stored setting, and each toggle writes it back to the settings
    // store.
    a.verifyAfterWriting = addMenuItem(radio, tr("&Verify after Writing"));
    a.verifyAfterWriting->setCheckable(true);
    a.verifyAfterWriting->setChecked(verifyAfterWriting());
    QObject::connect(a.verifyAfterWriting, &QAction::toggled, &w_,
                     [this](bool on) { setVerifyAfterWriting(on); });
    radio->addSeparator();
    buildPortMenu(radio);
    radio->addSeparator();
    a.channelDisplay = addMenuItem(radio, tr("&Channel Display..."));
    radio->addSeparator();
    a.memoryChannelSelect = addMenuItem(radio, tr("&Memory Channel Select..."));
    a.modeSelect = addMenuItem(radio, tr("Mode &Select..."));
    QObject::connect(a.channelDisplay, &QAction::triggered, &w_, [this] { channelDisplay(); });
    QObject::connect(a.memoryChannelSelect, &QAction::triggered, &w_,
                     [this] { memoryChannelSelect(); });
    QObject::connect(a.modeSelect, &QAction::triggered, &w_, [this] { modeSelect(); });
    radio->addSeparator();
    a.serialTrace = addMenuItem(radio, tr("Serial &Trace..."));
    a.serialTrace->setCheckable(true);
    QObject::connect(a.serialTrace, &QAction::triggered, &w_, [this] { serialTrace(); });
    // Both are the program's, not the window's: another window may have changed them.
    QObject::connect(radio, &QMenu::aboutToShow, &w_, [this] {
        frmMain::Actions& shown = w_.actions_;
        // The blocker stops toggled while the tick is synced, so setting it from the store does
        // not write it back.
        const QSignalBlocker quiet(shown.verifyAfterWriting);
        shown.verifyAfterWriting->setChecked(verifyAfterWriting());
        // The trace is a single instance, so its tick shows recording started from any window.
        shown.serialTrace->setChecked(SerialTrace::instance().recordingFile());
    });
}

// Ticks only the item whose number is selected, so a number outside 1 to the item count ticks
// none; then the list and the panel are redrawn.
void RadioCommands::updatePortChecks() {
    for (int i = 0; i < static_cast<int>(w_.actions_.port.size()); ++i)
        w_.actions_.port[i]->setChecked(i + 1 == w_.values_.comPort);
    refreshPorts();
}

// Builds the Port Select submenu and the status-bar port panel; every COM item calls selectPort
// with its number, counted from 1.
void RadioCommands::buildPortMenu(QMenu* radio) {
    frmMain::Actions& a = w_.actions_;
    portMenu_ = radio->addMenu(tr("&Port Select"));
    portMenu_->setObjectName("menuRadio_PortSelect");
    // Only the devices' entries carry tips: what is known of the adapter's chip.
    portMenu_->setToolTipsVisible(true);
    for (int i = 0; i < static_cast<int>(a.port.size()); ++i) {
        const int comPort = i + 1;
        a.port[i] = portMenu_->addAction(QStringLiteral("Com&%1").arg(comPort));
        a.port[i]->setCheckable(true);
        // Object names use the zero-based index, so COM1's item is menuRadio_Port1_0.
        a.port[i]->setObjectName(QStringLiteral("menuRadio_Port1_%1").arg(i));
        // Without describePort in the link, the COM items have no status tip.
        if (link_.describePort) a.port[i]->setStatusTip(link_.describePort(comPort));
        QObject::connect(a.port[i], &QAction::triggered, &w_,
                         [this, comPort] { selectPort(comPort); });
    }
    portMenu_->addSeparator();
    a.findRadio = portMenu_->addAction(tr("Find Radio..."));
    a.findRadio->setStatusTip(tr("Tries every serial device present for a radio that answers."));
    QObject::connect(a.findRadio, &QAction::triggered, &w_, [this] { findRadio(); });
    // Adapters come and go: the list is made again each time the menu opens.
    QObject::connect(portMenu_, &QMenu::aboutToShow, &w_, [this] { refreshPorts(); });

    // addPermanentWidget parents the label to the status bar; refreshPorts sets its text and tip.
    portLabel_ = new QLabel;
    portLabel_->setObjectName("PortPanel");
    portLabel_->setFrameShape(QFrame::Panel);
    portLabel_->setFrameShadow(QFrame::Sunken);
    w_.statusBar()->addPermanentWidget(portLabel_);
}

// With no listPorts in the link, zr::presentPorts is given an empty list.
QList<PresentPort> RadioCommands::presentPorts() const {
    return zr::presentPorts(link_.listPorts ? link_.listPorts() : QList<PresentPort>{},
                            *w_.store_.openSettings());
}

// Does nothing until buildPortMenu has made the menu; otherwise it rewrites the COM items and
// rebuilds the device section that stands just before Find Radio.
void RadioCommands::refreshPorts() {
    if (!portMenu_) return;
    const QList<PresentPort> ports = presentPorts();
    const auto settings = w_.store_.openSettings();
    frmMain::Actions& a = w_.actions_;
    for (int i = 0; i < static_cast<int>(a.port.size()); ++i) {
        // After the tab the text stands in the menu's right-hand column.
        QString line = comPortLine(i + 1, ports, *settings);
        // The text up to and including the first space becomes the mnemonic name and a tab; with
        // no space, indexOf gives -1 and the prefix is simply put in front.
        line.replace(0, line.indexOf(' ') + 1, QStringLiteral("Com&%1\t").arg(i + 1));
        a.port[i]->setText(line);
    }
    // deleteLater keeps each old action alive until control returns to the event loop, as the
    // device item whose trigger led here through selectPresentDevice is among them.
    for (QAction* item : a.presentDevices) {
        portMenu_->removeAction(item);
        item->deleteLater();
    }
    a.presentDevices.clear();
    // The heading is a separator that carries text, naming the COM number a choice will set.
    QAction* section = new QAction(
        ports.isEmpty() ? tr("No serial device present")
                        : tr("Devices present (choose one for COM%1)").arg(w_.values_.comPort),
        portMenu_);
    section->setSeparator(true);
    portMenu_->insertAction(a.findRadio, section);
    a.presentDevices.append(section);
    for (const PresentPort& port : ports) {
        QString text = describePresentPort(port);
        // & is doubled so that a description is not read as a mnemonic.
        auto* item = new QAction(text.replace('&', QLatin1String("&&")), portMenu_);
        // What is known of the chip shows in the status bar while the item is under the mouse.
        QString tip = port.stableName.isEmpty()
                          ? port.device
                          : QStringLiteral("%1 = %2").arg(port.stableName, port.device);
        // A cable note is added to the status tip after a colon and becomes the item's tooltip by
        // itself.
        if (const CableNote note = cableNoteOf(port); !note.text.isEmpty()) {
            tip += QStringLiteral(": ") + note.text;
            item->setToolTip(note.text);
        }
        item->setStatusTip(tip);
        QObject::connect(item, &QAction::triggered, &w_,
                         [this, port] { selectPresentDevice(port); });
        portMenu_->insertAction(a.findRadio, item);
        a.presentDevices.append(item);
    }
    // The closing separator is tracked in presentDevices too, so the next refresh removes it.
    QAction* end = new QAction(portMenu_);
    end->setSeparator(true);
    portMenu_->insertAction(a.findRadio, end);
    a.presentDevices.append(end);

    portLabel_->setText(comPortLine(w_.values_.comPort, ports, *settings));
    // A negative index means the selected number's device is not present, and the panel's tip
    // stays empty.
    const int shown = indexOfDevice(ports, deviceForComPort(w_.values_.comPort, *settings));
    QString portTip;
    if (shown >= 0) {
        portTip = describePresentPort(ports[shown]);
        if (const CableNote note = cableNoteOf(ports[shown]); !note.text.isEmpty())
            portTip += QLatin1Char('\n') + note.text;
    }
    portLabel_->setToolTip(portTip);
}

// Writes the chosen device for the selected number into the settings; a failure is told, and the
// menu and panel are redrawn either way.
void RadioCommands::selectPresentDevice(const PresentPort& port) {
    const auto settings = w_.store_.openSettings();
    if (const IoResult assigned = assignComPort(w_.values_.comPort, port, *settings);
        !assigned.ok())
        w_.prompts_.tell(&w_, assigned.text(), Prompts::Icon::Exclamation);
    refreshPorts();
}

void RadioCommands::findRadio() {
    // It asks every device, the one a transfer holds too.
    if (const QMap<QString, QString>& inUse = w_.windows_->portsInUse; !inUse.isEmpty()) {
        // Names the first busy entry; Find Radio waits until no window's transfer holds a port.
        w_.prompts_.tell(&w_, busyPortText(inUse.first()), Prompts::Icon::Exclamation);
        return;
    }
    const QList<PresentPort> ports = presentPorts();
    if (ports.isEmpty()) {
        w_.prompts_.tell(&w_,
                         tr("No serial device is present.\r\nPlug in the programming "
                            "cable, then try Find Radio again."),
                         Prompts::Icon::Exclamation);
        return;
    }
    FindRadioDialog dialog(ports, &w_);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // A cancelled search ends silently, whatever exec returned.
    if (dialog.finder().wasCancelled()) return;
    if (!accepted || !dialog.chosen()) {
        // The dialog listed why for each; the status bar keeps the gist once it is closed.
        if (dialog.finder().found().isEmpty()) w_.showDone(noRadioText(int(ports.size())));
        return;
    }
    const FoundRadio found = *dialog.chosen();
    const PresentPort& chosen = found.port;
    // A COM number that already stands for the device is taken; otherwise the selected number
    // is set to it.
    if (const int n = comPortOfDevice(chosen.device, *w_.store_.openSettings()); n != 0) {
        w_.values_.comPort = n;
        updatePortChecks();
    } else {
        selectPresentDevice(chosen);
    }
    // A number the environment holds elsewhere was not set: the device alone is named then.
    const int now = comPortOfDevice(chosen.device, *w_.store_.openSettings());
    w_.showDone(
        tr("Found %1 on %2").arg(PortFinder::modelName(found), zr::portLabel(now, chosen.device)));
}

QString RadioCommands::noRadioText(int probed) {
    return probed == 1 ? tr("No radio answered on 1 port")
                       : tr("No radio answered on %1 ports").arg(probed);
}

// Toggles recording: stopping reports where the file went, and starting asks for a file,
// suggesting one in the home folder. The tick ends up following recordingFile(), so a failed start
// or stop leaves it matching the trace.
void RadioCommands::serialTrace() {
    SerialTrace& trace = SerialTrace::instance();
    if (trace.recordingFile()) {
        // The path is read before stopping, because the done text needs it.
        const QString path = trace.filePath();
        if (const IoResult stopped = trace.stopFile(); !stopped.ok()) {
            w_.prompts_.tell(&w_, stopped.text(), Prompts::Icon::Exclamation);
        } else {
            w_.showDone(tr("Serial trace saved in %1").arg(QDir::toNativeSeparators(path)));
        }
    } else {
        const QString path = w_.prompts_.saveFileName(
            &w_, tr("Serial Trace"), QDir::home().filePath(QStringLiteral("zr640-trace.txt")),
            tr("Text Files (*.txt)|*.txt"));
        if (!path.isEmpty()) {
            // The save dialog asked before replacing a file, so the trace starts it afresh.
            const IoResult started = trace.startFile(
                path, false, QStringLiteral("zr640 ") + QCoreApplication::applicationVersion());
            if (!started.ok()) {
                w_.prompts_.tell(&w_, started.text(), Prompts::Icon::Exclamation);
            } else {
                w_.showDone(
                    tr("Recording the serial trace in %1").arg(QDir::toNativeSeparators(path)));
            }
        }
    }
    w_.actions_.serialTrace->setChecked(trace.recordingFile());
}

namespace {

// The settings key for Verify after Writing; when it is absent, it reads as off.
const QString verifySetting = QStringLiteral("VerifyAfterWriting");

}  // namespace

// Reads one part into a copy of the open table and values, holding the port only for the read, so
// the open document is not touched. A failed read is reported and gives nothing; a completed read
// is reported only when its backup had a problem.
std::optional<RadioCommands::RadioCopy> RadioCommands::readRadioCopy(TransferPart part) {
    const std::optional<PortHold> hold = holdPort();
    if (!hold) return std::nullopt;
    // The copy starts as the open table, so any part the read does not fill keeps the file's
    // values.
    RadioCopy copy{w_.table_, w_.values_};
    const TransferMode mode = readMode(part);
    const TransferResult result =
        link_.cloneTransfer(&w_, mode, copy.table, copy.values, w_.prompts_);
    const BackupNote note = backUpTransfer(BackupFolder::standard(*w_.store_.openSettings()), mode,
                                           result, copy.table, copy.values.modelCode);
    if (result.outcome != TransferOutcome::Completed) {
        tellTransferEnd(result, note);
        return std::nullopt;
    }
    if (note.problem) tellTransferEnd(result, note);
    return copy;
}

// Compares the file and the radio copy for the given part, each with its own channel count, giving
// one text line for each difference.
std::vector<std::string> RadioCommands::differencesWithRadio(TransferPart part,
                                                             const RadioCopy& radio) {
    return radioDifferences(w_.table_, w_.values_.channelCount, radio.table,
                            radio.values.channelCount, part);
}

// Compare with Radio: reads the part, then either tells the user they are the same or lists the
// differences in a dialog.
void RadioCommands::radioCompare(TransferPart part) {
    const std::optional<RadioCopy> radio = readRadioCopy(part);
    if (!radio) return;
    const std::vector<std::string> lines = differencesWithRadio(part, *radio);
    if (lines.empty()) {
        w_.prompts_.tell(&w_, translatedText("Compare", radioSameText), Prompts::Icon::Information);
        return;
    }
    showDifferences(&w_, tr("%1 difference(s) between the file and the radio:").arg(lines.size()),
                    lines);
}

// The read-back after a write leaves one of three verdicts on the status line, and differences
// also open a dialog; the time shown runs from the clock started before the write.
void RadioCommands::verifyWrite(TransferPart part, const QElapsedTimer& clock) {
    const std::optional<RadioCopy> radio = readRadioCopy(part);
    if (!radio) {
        w_.showDone(tr("Write not verified: the radio could not be read back"));
        return;
    }
    const std::vector<std::string> lines = differencesWithRadio(part, *radio);
    if (lines.empty()) {
        w_.showDone(verifiedText(part, w_.values_.channelCount, clock.elapsed()));
        return;
    }
    w_.showDone(notVerifiedText(int(lines.size())));
    // The heading writeNotKeptHeading() gives the command line, in the user's language.
    showDifferences(
        &w_,
        tr("The write failed: read back, the radio differs from the file in %1 place(s):")
            .arg(lines.size()),
        lines);
}

// The setting is read from the store on each call, so a change made in another window shows here.
bool RadioCommands::verifyAfterWriting() const {
    return w_.store_.openSettings()->value(verifySetting, false).toBool();
}

// The setting is stored at once, for every window that reads the same store.
void RadioCommands::setVerifyAfterWriting(bool on) {
    w_.store_.openSettings()->setValue(verifySetting, on);
}

}  // namespace zr
