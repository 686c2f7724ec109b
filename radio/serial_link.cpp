#include "radio/serial_link.h"

#include <QSerialPort>

#include "radio/port_advice.h"
#include "radio/port_latency.h"
#include "radio/serial_trace.h"

namespace zr {

SerialLink::SerialLink(QObject* parent)
    : QObject(parent), port_(new QSerialPort(this)), trace_(&SerialTrace::instance()) {
    connect(port_, &QSerialPort::readyRead, this, &SerialLink::bytesArrived);
    connect(port_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        // Errors of a failed open are returned by open() itself.
        if (!port_->isOpen()) return;
        if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError) return;
        const QString text = port_->errorString();
        port_->clearError();
        if (trace_->active()) trace_->lineEvent(text);
        if (error == QSerialPort::WriteError || error == QSerialPort::ResourceError) {
            writeFailed_ = true;
        }
        // A vanished device fails every later read and write: close it, so that resending on
        // the dead line cannot go on forever.
        const int opening = openCount_;
        if (error == QSerialPort::ResourceError) {
            QMetaObject::invokeMethod(
                this,
                [this, opening] {
                    if (opening == openCount_) close();  // not a port opened since
                },
                Qt::QueuedConnection);
        }
        // A write error is raised inside write(); the caller hears of it once its own handler
        // has returned, as of every other notification. An error of an earlier opening of the
        // port is no news to the present one.
        QMetaObject::invokeMethod(
            this,
            [this, text, opening] {
                if (opening == openCount_) emit lineEvent(text);
            },
            Qt::QueuedConnection);
    });
}

SerialLink::~SerialLink() = default;

IoResult SerialLink::open(const QString& device) {
    close();
    device_ = device;
    port_->setPortName(device);
    port_->setBaudRate(QSerialPort::Baud9600);
    port_->setDataBits(QSerialPort::Data8);
    port_->setParity(QSerialPort::NoParity);
    port_->setStopBits(QSerialPort::OneStop);
    port_->setFlowControl(QSerialPort::NoFlowControl);
    // Room for the longest reply many times over; QSerialPort grows on demand otherwise.
    port_->setReadBufferSize(0);
    if (!port_->open(QIODevice::ReadWrite)) {
        const PortOpenProblem problem =
            classifyOpenFailure(port_->error() == QSerialPort::PermissionError, device);
        const QString reason = portOpenFailureText(portLabel(comPortOfDevice(device), device),
                                                   problem, device, port_->errorString());
        port_->clearError();
        if (trace_->active()) trace_->portOpenFailed(device, reason);
        return IoResult::failure(reason);
    }
    ++openCount_;
    if (trace_->active()) trace_->portOpened(device);
#ifdef Q_OS_LINUX
    // Replies reach the program as soon as they arrive rather than when the adapter's timer
    // runs out; the bytes and the pace of what is sent stay as they are.
    const PortLatency latency = lowerLatency(int(port_->handle()), device, portLatencySeam());
    // A port without an adapter timer (a pseudo-terminal, a built-in port) is news to nobody
    // running --verbose; the trace file tells it all the same.
    if (trace_->active()) trace_->portNote(latencyNote(latency), !latency.timerPath.isEmpty());
    if (holdsRepliesBack(latency)) offerSlowCableNotice(slowCableAdvice(device, latency));
#endif
    discardBuffers();
    return IoResult::success();
}

void SerialLink::close() {
    if (!port_->isOpen()) return;
    port_->close();
    if (trace_->active()) trace_->portClosed(device_);
}

bool SerialLink::isOpen() const {
    return port_->isOpen();
}

bool SerialLink::write(const QByteArray& bytes) {
    if (!port_->isOpen()) return false;
    writeFailed_ = false;
    const bool accepted = port_->write(bytes) == bytes.size();
    // Push the bytes to the driver now rather than on the next pass of the event loop, so the
    // command is on its way while the caller goes on (or pauses, after a name request).
    port_->flush();
    // Recorded once the bytes are on their way, so that the trace never holds the command up.
    if (trace_->active()) trace_->sent(bytes);
    return accepted && !writeFailed_;
}

QByteArray SerialLink::readAll() {
    if (!port_->isOpen()) return {};
    QByteArray bytes = port_->readAll();
    if (trace_->active() && !bytes.isEmpty()) trace_->received(bytes);
    return bytes;
}

// With a trace on, what is thrown away unread is shown as such: a reply lost to a discard is
// a fault worth seeing.
static void traceDiscarded(QSerialPort* port, SerialTrace& trace) {
    if (!trace.active()) return;
    if (const QByteArray dropped = port->readAll(); !dropped.isEmpty()) trace.discarded(dropped);
}

void SerialLink::discardBuffers() {
    if (!port_->isOpen()) return;
    traceDiscarded(port_, *trace_);
    port_->clear(QSerialPort::AllDirections);
}

void SerialLink::discardReceived() {
    if (!port_->isOpen()) return;
    traceDiscarded(port_, *trace_);
    port_->clear(QSerialPort::Input);
}

}  // namespace zr
