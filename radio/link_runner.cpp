/*
 * Carries out a LinkMachine's actions over a SerialLink, a PreciseAlarm used as the send timer,
 * and a single-shot QTimer used as the reply timeout. The constructor routes each of the four
 * events (send timer, timeout, arriving bytes, line event) to the matching machine call and passes
 * whatever it returns to apply, so the machine itself never touches the port or the timers. The
 * machine is held by reference and must outlive the runner.
 */
#include "radio/link_runner.h"

#include <QThread>
#include <QTimer>

#include "radio/precise_alarm.h"
#include "radio/serial_link.h"

namespace zr {

LinkRunner::LinkRunner(LinkMachine& machine, QObject* parent)
    : QObject(parent),
      machine_(machine),
      link_(new SerialLink(this)),
      sendTimer_(new PreciseAlarm(this)),
      timeout_(new QTimer(this)) {
    timeout_->setSingleShot(true);
    // A precise timer keeps the timeout at the requested milliseconds instead of letting it be
    // coarsened.
    timeout_->setTimerType(Qt::PreciseTimer);
    connect(sendTimer_, &PreciseAlarm::fired, this, [this] { apply(machine_.sendTimerFired()); });
    connect(timeout_, &QTimer::timeout, this, [this] { apply(machine_.timeoutFired()); });
    // Each notification drains everything buffered so far and hands it to the machine in one
    // piece.
    connect(link_, &SerialLink::bytesArrived, this,
            [this] { apply(machine_.bytesArrived(link_->readAll())); });
    connect(link_, &SerialLink::lineEvent, this, [this] { apply(machine_.lineEvent()); });
}

LinkRunner::~LinkRunner() = default;

IoResult LinkRunner::openPort(const QString& device) {
    return link_->open(device);
}

void LinkRunner::closePort() {
    link_->close();
}

bool LinkRunner::isPortOpen() const {
    return link_->isOpen();
}

void LinkRunner::setTrace(SerialTrace& trace) {
    link_->setTrace(trace);
}

void LinkRunner::apply(const TransferActions& actions) {
    using Kind = TransferAction::Kind;
    for (const TransferAction& a : actions) {
        switch (a.kind) {
            case Kind::Send:
                link_->write(a.bytes);
                break;
            case Kind::Pause:
                // Blocks the runner's whole thread, so no timer or port notification is handled
                // during the pause.
                QThread::msleep(static_cast<unsigned long>(a.value));
                break;
            case Kind::DiscardReceived:
                link_->discardReceived();
                break;
            case Kind::ArmSendTimer:
                sendTimer_->start(a.value);
                break;
            case Kind::StopSendTimer:
                sendTimer_->stop();
                break;
            case Kind::ArmTimeout:
                timeout_->start(a.value);
                break;
            case Kind::StopTimeout:
                timeout_->stop();
                break;
            case Kind::SetProgressMaximum:
                emit progressMaximumChanged(a.value);
                break;
            case Kind::SetProgressValue:
                emit progressValueChanged(a.value);
                break;
            case Kind::ShowRetries:
                emit retriesChanged(a.text, a.value);
                break;
            case Kind::Ask: {
                // Copied because the action belongs to the vector being walked, which may be gone
                // when the deferred call runs.
                const QString text = a.text;
                // Deferred to the event loop, so an answer that calls apply again does not
                // re-enter this loop while it is still walking its vector.
                QTimer::singleShot(0, this, [this, text] { emit questionAsked(text); });
                break;
            }
            case Kind::End:
                sendTimer_->stop();
                timeout_->stop();
                link_->close();
                emit ended(a.outcome, a.text);
                // Any actions after End are dropped, because a slot on ended may already have
                // destroyed the runner.
                return;  // the owner may now tear everything down
        }
    }
}

}  // namespace zr
