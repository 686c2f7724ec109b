// Radio > Port Select: the ten COM numbers with the device each stands for, the devices present
// (one chosen is set for the selected number), Find Radio, and the port in the status bar.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

#include "radio/port_finder.h"
#include "radio/port_names.h"
#include "ui/common/prompts.h"
#include "ui/main/find_radio_dialog.h"
#include "ui/main/main_window.h"

namespace zr {

// Builds the Port Select submenu and the status-bar port panel: one checkable item for each slot
// of actions_.port, numbered from 1, each calling selectPort with its COM number, then Find Radio
// after a separator.
void frmMain::buildPortMenu(QMenu* radio) {
    Actions& a = actions_;
    portMenu_ = radio->addMenu(tr("&Port Select"));
    portMenu_->setObjectName("menuRadio_PortSelect");
    for (int i = 0; i < static_cast<int>(a.port.size()); ++i) {
        const int comPort = i + 1;
        a.port[i] = portMenu_->addAction(QStringLiteral("Com&%1").arg(comPort));
        a.port[i]->setCheckable(true);
        // Object names use the zero-based index, so COM1's item is menuRadio_Port1_0.
        a.port[i]->setObjectName(QStringLiteral("menuRadio_Port1_%1").arg(i));
        // describePort is optional in the link; without it the COM items get no status tip.
        if (radio_.describePort) a.port[i]->setStatusTip(radio_.describePort(comPort));
        connect(a.port[i], &QAction::triggered, this, [this, comPort] { selectPort(comPort); });
    }
    portMenu_->addSeparator();
    a.findRadio = portMenu_->addAction(tr("Find Radio..."));
    a.findRadio->setStatusTip(tr("Tries every serial device present for a radio that answers."));
    connect(a.findRadio, &QAction::triggered, this, &frmMain::findRadio);
    // Adapters come and go: the list is made again each time the menu opens.
    connect(portMenu_, &QMenu::aboutToShow, this, &frmMain::refreshPorts);

    // addPermanentWidget parents the label to the status bar; refreshPorts fills in its text and
    // tip.
    portLabel_ = new QLabel;
    portLabel_->setObjectName("PortPanel");
    portLabel_->setFrameShape(QFrame::Panel);
    portLabel_->setFrameShadow(QFrame::Sunken);
    statusBar()->addPermanentWidget(portLabel_);
}

// The link's list of devices, or an empty list when the link has no listPorts, is merged with the
// settings by zr::presentPorts.
QList<PresentPort> frmMain::presentPorts() const {
    return zr::presentPorts(radio_.listPorts ? radio_.listPorts() : QList<PresentPort>{},
                            *store_.openSettings());
}

// Does nothing until buildPortMenu has made the menu; otherwise it rewrites every COM item and
// rebuilds the device section that stands just before Find Radio.
void frmMain::refreshPorts() {
    if (!portMenu_) return;
    const QList<PresentPort> ports = presentPorts();
    const auto settings = store_.openSettings();
    Actions& a = actions_;
    for (int i = 0; i < static_cast<int>(a.port.size()); ++i) {
        // After the tab the text stands in the menu's right-hand column.
        QString line = comPortLine(i + 1, ports, *settings);
        // The text up to and including the first space becomes the mnemonic name and a tab; with
        // no space, indexOf gives -1, so nothing is removed and the prefix goes in front.
        line.replace(0, line.indexOf(' ') + 1, QStringLiteral("Com&%1\t").arg(i + 1));
        a.port[i]->setText(line);
    }
    // deleteLater keeps each old action alive until control returns to the event loop, as one of
    // them may be the device item whose trigger led here through selectPresentDevice.
    for (QAction* item : a.presentDevices) {
        portMenu_->removeAction(item);
        item->deleteLater();
    }
    a.presentDevices.clear();
    // The heading is a separator that carries text, naming the COM number that a choice below it
    // will set.
    QAction* section = new QAction(
        ports.isEmpty() ? tr("No serial device present")
                        : tr("Devices present (choose one for COM%1)").arg(values_.comPort),
        portMenu_);
    section->setSeparator(true);
    portMenu_->insertAction(a.findRadio, section);
    a.presentDevices.append(section);
    for (const PresentPort& port : ports) {
        QString text = describePresentPort(port);
        // Doubling & keeps a device description from being read as a mnemonic marker.
        auto* item = new QAction(text.replace('&', QLatin1String("&&")), portMenu_);
        item->setStatusTip(port.stableName.isEmpty()
                               ? port.device
                               : QStringLiteral("%1 = %2").arg(port.stableName, port.device));
        // The port is captured by value, so the item still carries its device after ports is gone.
        connect(item, &QAction::triggered, this, [this, port] { selectPresentDevice(port); });
        portMenu_->insertAction(a.findRadio, item);
        a.presentDevices.append(item);
    }
    // The closing separator is tracked in presentDevices too, so the next refresh removes it with
    // the rest.
    QAction* end = new QAction(portMenu_);
    end->setSeparator(true);
    portMenu_->insertAction(a.findRadio, end);
    a.presentDevices.append(end);

    portLabel_->setText(comPortLine(values_.comPort, ports, *settings));
    // A negative index means the selected number's device is not present, and the panel's tip is
    // cleared.
    const int shown = indexOfDevice(ports, deviceForComPort(values_.comPort, *settings));
    portLabel_->setToolTip(shown >= 0 ? describePresentPort(ports[shown]) : QString());
}

// Sets the selected COM number to the chosen device in the settings; a failure is told, and the
// menu and panel are redrawn either way.
void frmMain::selectPresentDevice(const PresentPort& port) {
    const auto settings = store_.openSettings();
    if (const IoResult assigned = assignComPort(values_.comPort, port, *settings); !assigned.ok())
        prompts_.tell(this, assigned.text(), Prompts::Icon::Exclamation);
    refreshPorts();
}

void frmMain::findRadio() {
    const QList<PresentPort> ports = presentPorts();
    // With no device present, no search dialog opens, and the user is asked to plug in the cable.
    if (ports.isEmpty()) {
        prompts_.tell(this,
                      tr("No serial device is present.\r\nPlug in the programming "
                         "cable, then try Find Radio again."),
                      Prompts::Icon::Exclamation);
        return;
    }
    FindRadioDialog dialog(ports, this);
    // A dialog closed without acceptance or without a chosen radio changes nothing.
    if (dialog.exec() != QDialog::Accepted || !dialog.chosen()) return;
    const PresentPort chosen = dialog.chosen()->port;
    // A COM number that already stands for the device is taken; otherwise the selected number
    // is set to it.
    if (const int n = comPortOfDevice(chosen.device, *store_.openSettings()); n != 0) {
        // Only the selection changes here; no setting is written.
        values_.comPort = n;
        updatePortChecks();
        return;
    }
    selectPresentDevice(chosen);
}

}  // namespace zr
