// Counts how often in a row the current command has been sent again, because the radio's answer
// did not fit it or because the line had a fault. The desktop program resends without limit, as
// its user has Cancel; the command line gives up after a bound, since a radio that keeps
// answering wrongly would otherwise hold it for ever without a word.
#pragma once

#include <QString>
#include <optional>

namespace zr {

// Wrong answers in a row (or line faults in a row) after which a transfer gives up; none: no
// limit.
using RetryLimit = std::optional<int>;
inline constexpr RetryLimit unlimitedRetries = std::nullopt;

class ResendCounter {
public:
    enum class Cause { WrongAnswer, LineFault };

    explicit ResendCounter(RetryLimit limit = unlimitedRetries) : limit_(limit) {}

    // One more wrong answer or line fault on the current command: true when the command may be
    // sent again, false when the limit is reached and the transfer is to give up.
    bool allowAnother(Cause cause);
    // A reply fitted: the counts start again.
    void reset() { wrongAnswers_ = lineFaults_ = 0; }
    // Resends of the current command so far.
    int resends() const { return wrongAnswers_ + lineFaults_; }
    // Why the transfer gave up, once allowAnother() has said no: "The radio answered ID wrongly
    // 10 times in a row."
    QString giveUpText(const QString& command) const;

private:
    RetryLimit limit_;
    int wrongAnswers_ = 0;
    int lineFaults_ = 0;
    Cause lastCause_ = Cause::WrongAnswer;
};

}  // namespace zr
