#include "radio/serial_link.h"

#include <QSerialPort>

namespace zr {

SerialLink::SerialLink(QObject* parent) : QObject(parent), port_(new QSerialPort(this)) {
    connect(port_, &QSerialPort::readyRead, this, &SerialLink::bytesArrived);
    connect(port_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        // Errors of a failed open are returned by open() itself.
        if (!port_->isOpen()) return;
        if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError) return;
        const QString text = port_->errorString();
        port_->clearError();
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

QString openFailureText(bool permissionDenied, const QString& systemText) {
#ifdef Q_OS_LINUX
    if (permissionDenied) {
        return systemText +
               QStringLiteral(
                   "\r\nTo use this port, add your user to the dialout group (sudo usermod -aG "
                   "dialout $USER), then log in again.");
    }
#else
    Q_UNUSED(permissionDenied);
#endif
    return systemText;
}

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
        const bool denied = port_->error() == QSerialPort::PermissionError;
        const QString reason = openFailureText(denied, port_->errorString());
        port_->clearError();
        return IoResult::failure(reason);
    }
    ++openCount_;
    discardBuffers();
    return IoResult::success();
}

void SerialLink::close() {
    if (port_->isOpen()) port_->close();
}

bool SerialLink::isOpen() const {
    return port_->isOpen();
}

bool SerialLink::write(const QByteArray& bytes) {
    if (!port_->isOpen()) return false;
    writeFailed_ = false;
    const bool accepted = port_->write(bytes) == bytes.size();
    // Push the bytes to the driver now rather than on the next pass of the event loop, so the
    // command is on its way while the caller pauses or discards its receive buffer.
    port_->flush();
    return accepted && !writeFailed_;
}

QByteArray SerialLink::readAll() {
    return port_->isOpen() ? port_->readAll() : QByteArray();
}

void SerialLink::discardBuffers() {
    if (port_->isOpen()) port_->clear(QSerialPort::AllDirections);
}

void SerialLink::discardReceived() {
    if (port_->isOpen()) port_->clear(QSerialPort::Input);
}

}  // namespace zr
