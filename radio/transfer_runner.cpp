/*
 * Ties a TransferEngine to a LinkRunner, which owns the port and the two timers. Each user call
 * goes to the engine, and the actions it returns go to LinkRunner::apply. Signals from the
 * LinkRunner are forwarded as the runner's own. runTransfer drives one runner to its end inside a
 * local event loop.
 */
#include "radio/transfer_runner.h"

#include <QEventLoop>
#include <QTimer>

#include "core/main_values.h"
#include "radio/link_runner.h"
#include "radio/port_names.h"

namespace zr {

// engine_ is declared before runner_, so it already exists when the LinkRunner is given it. The
// LinkRunner has this object as its parent and is deleted with it.
TransferRunner::TransferRunner(TransferMode transferMode, ChannelTable& table, MainValues& values,
                               RetryLimit retryLimit, QObject* parent)
    : QObject(parent),
      engine_(transferMode, table, values, retryLimit),
      values_(values),
      runner_(new LinkRunner(engine_, this)) {
    connect(runner_, &LinkRunner::progressMaximumChanged, this,
            &TransferRunner::progressMaximumChanged);
    connect(runner_, &LinkRunner::progressValueChanged, this,
            &TransferRunner::progressValueChanged);
    connect(runner_, &LinkRunner::retriesChanged, this, &TransferRunner::retriesChanged);
    connect(runner_, &LinkRunner::questionAsked, this, &TransferRunner::questionAsked);
    // Connected before the forwarding below, and Qt calls slots in connection order, so a slot on
    // ended already sees the message in result().
    connect(runner_, &LinkRunner::ended, this,
            [this](TransferOutcome, const QString& message) { endMessage_ = message; });
    connect(runner_, &LinkRunner::ended, this, &TransferRunner::ended);
}

TransferRunner::~TransferRunner() = default;

void TransferRunner::start() {
    start(deviceForComPort(values_.comPort));
}

void TransferRunner::start(const QString& device) {
    // Only the first call acts. An empty device name fails the port at once, with a description of
    // the configured port.
    if (started_) return;
    started_ = true;
    if (device.isEmpty()) {
        runner_->apply(engine_.portOpenFailed(describeComPort(values_.comPort)));
    } else if (const IoResult opened = runner_->openPort(device); !opened.ok()) {
        runner_->apply(engine_.portOpenFailed(opened.text()));
    } else {
        runner_->apply(engine_.start());
    }
}

void TransferRunner::setTrace(SerialTrace& trace) {
    runner_->setTrace(trace);
}

TransferResult TransferRunner::result() const {
    // The tally is computed at call time from where the engine's record stands.
    return {engine_.outcome(), endMessage_, tallyTransfer(engine_, values_.channelCount)};
}

void TransferRunner::cancel() {
    runner_->apply(engine_.cancel());
}

void TransferRunner::closeBox() {
    runner_->apply(engine_.closeBox());
}

void TransferRunner::answer(bool yes) {
    runner_->apply(engine_.answer(yes));
}

TransferResult runTransfer(TransferMode transferMode, ChannelTable& table, MainValues& values,
                           const QString& device, const std::function<bool(const QString&)>& ask,
                           const std::function<void(int value, int maximum)>& progress,
                           RetryLimit retryLimit) {
    TransferRunner runner(transferMode, table, values, retryLimit);
    QEventLoop loop;
    // The last maximum is kept, so each progress callback hears both numbers. With no ask given,
    // the answer is No.
    int maximum = 0;
    QObject::connect(&runner, &TransferRunner::progressMaximumChanged, &runner,
                     [&maximum](int m) { maximum = m; });
    QObject::connect(&runner, &TransferRunner::progressValueChanged, &runner,
                     [&maximum, &progress](int value) {
                         if (progress) progress(value, maximum);
                     });
    QObject::connect(&runner, &TransferRunner::questionAsked, &runner,
                     [&runner, &ask](const QString& text) { runner.answer(ask && ask(text)); });
    QObject::connect(&runner, &TransferRunner::ended, &loop, &QEventLoop::quit);
    runner.start(device);
    // A port failure ends inside start, before exec could run; waiting on the loop then would
    // never see ended again.
    if (runner.isRunning()) loop.exec();
    return runner.result();
}

}  // namespace zr
