// A simulated radio on a thread of its own, as a real radio is a machine of its own: it answers
// while the program is still busy with the command it has just sent, so a reply can arrive
// before the program's next statement runs. Sharing the program's event loop, the radio could
// only answer once the program returned to it, and each would wait for the other's work.
#pragma once

#include <QThread>
#include <functional>

#include "radio/sim/pty_radio.h"

namespace zr {

class PtyRadioThread {
public:
    explicit PtyRadioThread(const sim::RadioMemory& memory);
    ~PtyRadioThread();
    PtyRadioThread(const PtyRadioThread&) = delete;
    PtyRadioThread& operator=(const PtyRadioThread&) = delete;

    // Runs f(radio) on the radio's thread and waits for it: the only safe way to reach the
    // radio, its settings, its memory and its logs.
    void run(const std::function<void(PtyRadio&)>& f);

private:
    QThread thread_;
    PtyRadio* radio_;
};

}  // namespace zr
