// What opening or saving something on the Qt side comes to: done, or failed with the text the
// user is to be shown (the system's own reason in it). Ports, the pseudo-terminal radio and the
// settings store all answer with it.
#pragma once

#include <QString>

#include <utility>

namespace zr {

class [[nodiscard]] IoResult {
public:
    static IoResult success() { return IoResult(true, QString()); }
    static IoResult failure(QString text) { return IoResult(false, std::move(text)); }

    bool ok() const { return ok_; }
    // Why it failed; empty on success.
    const QString& text() const { return text_; }

private:
    IoResult(bool ok, QString text) : ok_(ok), text_(std::move(text)) {}

    bool ok_;
    QString text_;
};

}  // namespace zr
