#include "radio/sim/pty_radio_thread.h"

namespace zr {

PtyRadioThread::PtyRadioThread(const sim::RadioMemory& memory) : radio_(new PtyRadio(memory)) {
    radio_->moveToThread(&thread_);
    thread_.start();
}

PtyRadioThread::~PtyRadioThread() {
    // The radio's notifiers belong to its thread: it is deleted there.
    QMetaObject::invokeMethod(
        radio_, [this] { delete radio_; }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

void PtyRadioThread::run(const std::function<void(PtyRadio&)>& f) {
    QMetaObject::invokeMethod(
        radio_, [this, &f] { f(*radio_); }, Qt::BlockingQueuedConnection);
}

}  // namespace zr
