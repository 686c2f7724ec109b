// The serial port as the radio link needs it: 9600 baud, 8 data bits, no parity, 1 stop bit,
// raw bytes both ways, notifications on the thread that owns the object (the user-interface
// thread), and the system's own text when a port cannot be opened. Every byte passes the
// serial trace when one is on (radio/serial_trace.h).
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include "store/io_result.h"

class QSerialPort;

namespace zr {

class SerialTrace;

class SerialLink : public QObject {
    Q_OBJECT
public:
    explicit SerialLink(QObject* parent = nullptr);
    ~SerialLink() override;

    // Opens a device path (for example /dev/ttyUSB0 or a pseudo-terminal) or a Windows port
    // name at 9600,N,8,1 and discards both buffers. A failure carries the COM number and the
    // device, the system's reason and what to do about it (radio/port_advice.h).
    IoResult open(const QString& device);
    void close();
    bool isOpen() const;

    // Hands the bytes to the system at once; they leave in order while the caller goes on.
    // False when the port is closed or the system refused them; the refusal also comes as a
    // lineEvent, after the caller's handler has returned.
    bool write(const QByteArray& bytes);
    QByteArray readAll();
    // Discards what is waiting in the receive buffer and what has not yet been sent.
    void discardBuffers();
    // Discards only what is waiting in the receive buffer, leaving anything not yet sent to
    // go out whole. Use it before a command, not after: a fast radio's reply may already be
    // waiting by the time a write returns.
    void discardReceived();
    QString device() const { return device_; }
    // Records into this trace instead of the process's; it must outlive the link.
    void setTrace(SerialTrace& trace) { trace_ = &trace; }

signals:
    // Bytes are waiting in the receive buffer.
    void bytesArrived();
    // The line reported an error or changed state (a dropped line, a framing error ...). Always
    // delivered from the event loop, never from inside a call on this object.
    void lineEvent(const QString& description);

private:
    QSerialPort* port_;
    SerialTrace* trace_;
    QString device_;
    bool writeFailed_ = false;
    int openCount_ = 0;
};

}  // namespace zr
