#include "radio/port_finder.h"

#include <QCoreApplication>
#include <QTimer>

#include "core/channel_table.h"
#include "core/main_values.h"
#include "core/reference_tables.h"
#include "radio/cable_notes.h"
#include "radio/link_runner.h"
#include "radio/port_probe.h"
#include "radio/serial_link.h"
#include "radio/transfer_engine.h"

namespace zr {

// A read's engine, stopped as soon as its TY reply has been accepted: what a radio says of
// itself is then known, and nothing of its memory is asked for.
class RadioIdentity : public LinkMachine {
public:
    RadioIdentity() : engine_(TransferMode::ReadMenu, table_, values_, PortFinder::retryLimit) {}

    TransferActions start() { return engine_.start(); }
    TransferActions cancel() { return engine_.cancel(); }

    TransferActions sendTimerFired() override {
        if (identified_) return {};
        reply_.clear();
        return engine_.sendTimerFired();
    }
    TransferActions bytesArrived(const QByteArray& bytes) override {
        if (identified_) return {};
        reply_.append(bytes);
        const bool askedMarket = engine_.record().transferState == TransferState::MarketCode;
        TransferActions actions = engine_.bytesArrived(bytes);
        if (!askedMarket || engine_.record().transferState == TransferState::MarketCode)
            return actions;
        // The engine took the TY reply: its code stands before the final CR.
        identified_ = true;
        marketCode_ = QString::fromLatin1(reply_.right(4).left(3));
        TransferAction end = action(TransferAction::Kind::End);
        end.outcome = TransferOutcome::Completed;
        return {action(TransferAction::Kind::StopSendTimer),
                action(TransferAction::Kind::StopTimeout), end};
    }
    TransferActions lineEvent() override {
        return identified_ ? TransferActions{} : engine_.lineEvent();
    }
    TransferActions timeoutFired() override {
        return identified_ ? TransferActions{} : engine_.timeoutFired();
    }

    int modelCode() const { return values_.modelCode; }
    int channelCount() const { return values_.channelCount; }
    const QString& marketCode() const { return marketCode_; }

private:
    ChannelTable table_;
    MainValues values_;
    TransferEngine engine_;
    QByteArray reply_;  // what arrived since the last command
    bool identified_ = false;
    QString marketCode_;
};

PortFinder::PortFinder(QObject* parent) : QObject(parent), probeWait_(new QTimer(this)) {
    probeWait_->setSingleShot(true);
    connect(probeWait_, &QTimer::timeout, this, &PortFinder::probeDone);
}

PortFinder::~PortFinder() = default;

void PortFinder::start(const QList<PresentPort>& ports) {
    if (running_) return;
    ports_ = ports;
    next_ = 0;
    running_ = true;
    cancelled_ = false;
    found_.clear();
    missed_.clear();
    QTimer::singleShot(0, this, &PortFinder::tryNext);
}

void PortFinder::cancel() {
    if (!running_ || cancelled_) return;
    cancelled_ = true;
    // A device being asked ends through the engine's Cancel, which closes its port; between
    // devices the next step sees the flag.
    if (runner_ && identity_) {
        runner_->apply(identity_->cancel());
    } else if (probeWait_->isActive()) {
        probeWait_->stop();
        probeDone();
    }
}

QString PortFinder::modelName(const FoundRadio& radio) {
    const QString model = QString::fromStdString(modelListName(radio.modelCode));
    return model.isEmpty() ? QCoreApplication::translate("Radio", "model %1").arg(radio.modelCode)
                           : model;
}

QString PortFinder::describe(const FoundRadio& radio) {
    return QCoreApplication::translate("Radio", "%1  %2, market code %3, %4 channels")
        .arg(radio.port.device, modelName(radio), radio.marketCode)
        .arg(radio.channelCount);
}

QString PortFinder::describe(const PortMiss& miss) {
    // A port error names its device already.
    if (miss.reason.contains(miss.device)) return miss.reason;
    return miss.device + QStringLiteral(": ") + miss.reason;
}

void PortFinder::tryNext() {
    if (cancelled_ || next_ >= ports_.size()) {
        finish();
        return;
    }
    const PresentPort& port = ports_[next_];
    emit trying(next_, static_cast<int>(ports_.size()), port.device);
    // The probe: open, the probe text, a short wait, close. A device that answers the text has
    // done so before the port is opened again for the exchange, which discards the answer.
    probe_ = new SerialLink(this);
    IoResult probed = probe_->open(port.device);
    if (probed.ok() && !probe_->write(probeText))
        probed =
            IoResult::failure(QCoreApplication::translate("Radio", "The port refused the data."));
    if (!probed.ok()) {
        delete probe_;
        probe_ = nullptr;
        missed_.append({port.device, probed.text(), cableTroubleOf(port)});
        ++next_;
        QTimer::singleShot(0, this, &PortFinder::tryNext);
        return;
    }
    probeWait_->start(probeWaitMs);
}

void PortFinder::probeDone() {
    probe_->close();
    probe_->deleteLater();
    probe_ = nullptr;
    if (cancelled_) {
        finish();
        return;
    }
    const PresentPort& port = ports_[next_];
    identity_ = std::make_unique<RadioIdentity>();
    runner_ = new LinkRunner(*identity_, this);
    connect(runner_, &LinkRunner::ended, this, &PortFinder::identityEnded);
    if (const IoResult opened = runner_->openPort(port.device); !opened.ok()) {
        identityEnded(TransferOutcome::PortError, opened.text());
        return;
    }
    runner_->apply(identity_->start());
}

void PortFinder::identityEnded(TransferOutcome outcome, const QString& message) {
    const PresentPort& port = ports_[next_];
    if (outcome == TransferOutcome::Completed) {
        found_.append(
            {port, identity_->modelCode(), identity_->marketCode(), identity_->channelCount()});
    } else if (outcome != TransferOutcome::Cancelled) {
        missed_.append({port.device,
                        outcome == TransferOutcome::PortError
                            ? message
                            : QCoreApplication::translate("Radio", "no radio answered"),
                        cableTroubleOf(port)});
    }
    ++next_;
    // The runner is inside its own notification now: it goes once that has returned, and the
    // machine it drives with it.
    runner_->disconnect(this);
    runner_->deleteLater();
    runner_ = nullptr;
    QTimer::singleShot(0, this, [this] {
        identity_.reset();
        tryNext();
    });
}

void PortFinder::finish() {
    running_ = false;
    emit finished();
}

}  // namespace zr
