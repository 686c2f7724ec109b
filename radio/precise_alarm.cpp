/*
 * Implements a one-shot alarm over a Linux timerfd watched by a socket notifier, or over a precise
 * single-shot QTimer when no timerfd exists. start and stop set active_ and arm or disarm
 * whichever backend was made. Both backends end in fire, which emits fired only while active_
 * holds and then clears it.
 */
#include "radio/precise_alarm.h"

#include <QSocketNotifier>
#include <QTimer>

#ifdef Q_OS_LINUX
#include <sys/timerfd.h>
#include <unistd.h>
#include <cstdint>
#endif

namespace zr {

PreciseAlarm::PreciseAlarm(QObject* parent) : QObject(parent) {
#ifdef Q_OS_LINUX
    // Non-blocking, so a read with no expiration pending returns at once instead of stalling the
    // event loop.
    timerFd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (timerFd_ >= 0) {
        notifier_ = new QSocketNotifier(timerFd_, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] {
            // Reading the count also clears the descriptor's readable state; otherwise the
            // notifier would keep firing.
            std::uint64_t expirations = 0;
            // Nothing to read: the alarm was moved or stopped after the kernel woke us.
            if (::read(timerFd_, &expirations, sizeof expirations) > 0) fire();
        });
        return;
    }
#endif
    fallback_ = new QTimer(this);
    fallback_->setSingleShot(true);
    fallback_->setTimerType(Qt::PreciseTimer);
    connect(fallback_, &QTimer::timeout, this, &PreciseAlarm::fire);
}

PreciseAlarm::~PreciseAlarm() {
#ifdef Q_OS_LINUX
    // Disabled before the descriptor is closed, so the notifier never watches a closed descriptor.
    if (notifier_) notifier_->setEnabled(false);
    if (timerFd_ >= 0) ::close(timerFd_);
#endif
}

void PreciseAlarm::start(int ms) {
    active_ = true;
#ifdef Q_OS_LINUX
    if (timerFd_ >= 0) {
        itimerspec when{};
        // Zero would disarm the timer: a nanosecond stands for "at once".
        const long long ns = ms > 0 ? ms * 1000000LL : 1;
        // Example: 1500 ms is 1,500,000,000 ns, giving 1 s and 500,000,000 ns; flags 0 makes the
        // time relative to now.
        when.it_value.tv_sec = time_t(ns / 1000000000LL);
        when.it_value.tv_nsec = long(ns % 1000000000LL);
        timerfd_settime(timerFd_, 0, &when, nullptr);
        return;
    }
#endif
    fallback_->start(ms);
}

void PreciseAlarm::stop() {
    active_ = false;
#ifdef Q_OS_LINUX
    if (timerFd_ >= 0) {
        const itimerspec disarm{};
        timerfd_settime(timerFd_, 0, &disarm, nullptr);
        return;
    }
#endif
    fallback_->stop();
}

void PreciseAlarm::fire() {
    // A wake-up that arrives after stop emits nothing.
    if (!active_) return;
    active_ = false;
    emit fired();
}

}  // namespace zr
