// A pseudo-terminal nobody answers on: a port that opens and takes every byte, and stays silent.
#pragma once

#include <pty.h>
#include <unistd.h>

#include <QString>
#include <QtGlobal>

namespace zr::test {

struct SilentPty {
    int master = -1;
    int slave = -1;
    QString path;
    SilentPty() {
        char name[256] = {};
        if (openpty(&master, &slave, name, nullptr, nullptr) != 0) qFatal("openpty failed");
        path = QString::fromLocal8Bit(name);
    }
    ~SilentPty() {
        ::close(master);
        ::close(slave);
    }
    SilentPty(const SilentPty&) = delete;
    SilentPty& operator=(const SilentPty&) = delete;
};

}  // namespace zr::test
