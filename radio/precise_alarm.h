// A single-shot alarm that fires on time to the tens of microseconds. The commands of a transfer
// are paced a few milliseconds apart; Qt's own timers round each wait up to a whole millisecond
// whenever anything else wakes the event loop in between (a repaint of the progress bar, a
// serial notification), which adds up to half a millisecond a command on average.
#pragma once

#include <QObject>

class QSocketNotifier;
class QTimer;

namespace zr {

class PreciseAlarm : public QObject {
    Q_OBJECT
public:
    explicit PreciseAlarm(QObject* parent = nullptr);
    ~PreciseAlarm() override;

    // Fires once, ms milliseconds from now; a running alarm is moved.
    void start(int ms);
    void stop();
    bool isActive() const { return active_; }

signals:
    void fired();

private:
    void fire();

    bool active_ = false;
    int timerFd_ = -1;  // Linux: a timerfd, woken by the kernel's high-resolution timers
    QSocketNotifier* notifier_ = nullptr;
    QTimer* fallback_ = nullptr;  // elsewhere, or when no timerfd could be made
};

}  // namespace zr
