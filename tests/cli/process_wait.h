// Waiting for zr640-cli in the command-line tests. The wait turns this process's event loop at
// once for every event, so that a simulated radio served from it answers each command as soon as
// it arrives (QTRY_ and qWait sleep up to 10 ms between passes, which a transfer of hundreds of
// commands would pay on every one).
#pragma once

#include <QByteArray>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace zr::test {

// How zr640-cli (or another program) ended, and what it wrote.
struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// True once the process has finished; false when it could not start or ran past timeoutMs.
inline bool waitForExit(QProcess& process, int timeoutMs) {
    if (process.state() == QProcess::NotRunning) return false;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart || e == QProcess::Crashed) loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (process.state() != QProcess::NotRunning) loop.exec();
    return process.state() == QProcess::NotRunning && process.error() != QProcess::FailedToStart;
}

}  // namespace zr::test
