// Find Radio: tries each present device in turn for a radio behind it. A device is first probed
// as Port Select probes it (but without holding the event loop during the wait), then the exchange
// every transfer starts with runs over it (the wake-up CR, ID, CQ and TY, each with the transfer's
// own pace and time-outs) and stops once the radio has told its market code. Runs on the event
// loop; Cancel stops at once.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QTimer;

#include "radio/link_machine.h"
#include "radio/present_ports.h"

namespace zr {

class LinkRunner;
class RadioIdentity;
class SerialLink;

struct FoundRadio {
    PresentPort port;
    int modelCode = 0;
    QString marketCode;  // "MKF"
    int channelCount = 0;
};

// One device tried and why nothing was found there.
struct PortMiss {
    QString device;
    QString reason;     // the system's reason, or "no radio answered"
    QString cableNote;  // a known trouble of the adapter (radio/cable_notes.h), often the cause
};

class PortFinder : public QObject {
    Q_OBJECT
public:
    // Wrong answers in a row after which a device counts as no radio: a modem that echoes every
    // command would otherwise be asked again for ever.
    static constexpr int retryLimit = 3;

    explicit PortFinder(QObject* parent = nullptr);
    ~PortFinder() override;

    // Tries the ports in order; finished() follows, also for an empty list.
    void start(const QList<PresentPort>& ports);
    void cancel();
    bool isRunning() const { return running_; }

    const QList<FoundRadio>& found() const { return found_; }
    const QList<PortMiss>& missed() const { return missed_; }
    bool wasCancelled() const { return cancelled_; }

    // The model as the program names it ("QM-640A -1"), or its code when it has no name.
    static QString modelName(const FoundRadio& radio);
    // One line for a radio that answered: device, model, market code and channel count.
    static QString describe(const FoundRadio& radio);
    // One line for a device where none answered: the device and why.
    static QString describe(const PortMiss& miss);

signals:
    // Before each device: its index from 0 and how many there are.
    void trying(int index, int count, const QString& device);
    void finished();

private:
    void tryNext();
    void probeDone();
    void identityEnded(TransferOutcome outcome, const QString& message);
    void finish();

    QList<PresentPort> ports_;
    int next_ = 0;
    bool running_ = false;
    bool cancelled_ = false;
    QList<FoundRadio> found_;
    QList<PortMiss> missed_;
    std::unique_ptr<RadioIdentity> identity_;
    LinkRunner* runner_ = nullptr;
    SerialLink* probe_ = nullptr;  // open while the probe waits
    QTimer* probeWait_;
};

}  // namespace zr
