// Binds a LinkMachine (the clone transfer or the display protect exchange) to a SerialLink and
// two single-shot timers: port notifications and timer events go to the machine, the actions
// it returns are carried out. Everything runs on the thread that owns the runner.
#pragma once

#include <QObject>
#include <QString>

#include "radio/link_machine.h"
#include "store/io_result.h"

class QTimer;

namespace zr {

class PreciseAlarm;
class SerialLink;
class SerialTrace;

class LinkRunner : public QObject {
    Q_OBJECT
public:
    explicit LinkRunner(LinkMachine& machine, QObject* parent = nullptr);
    ~LinkRunner() override;

    IoResult openPort(const QString& device);
    void closePort();
    bool isPortOpen() const;
    // The port records into this trace instead of the process's; it must outlive the runner.
    void setTrace(SerialTrace& trace);

    // Carries out the actions in order; an End closes the port and emits ended().
    void apply(const TransferActions& actions);

signals:
    void progressMaximumChanged(int maximum);
    void progressValueChanged(int value);
    // The command (its letters) has been sent again `resends` times in a row; 0 once a reply fits.
    void retriesChanged(const QString& command, int resends);
    // Delivered from the event loop, never inside a serial notification; answer through the
    // machine and apply() what it returns.
    void questionAsked(const QString& text);
    void ended(zr::TransferOutcome outcome, const QString& message);

private:
    LinkMachine& machine_;
    SerialLink* link_;
    PreciseAlarm* sendTimer_;  // the pause before each command
    QTimer* timeout_;
};

}  // namespace zr
