/*
 * Keeps separate run counts for wrong answers and line faults, and remembers the last cause so
 * that giveUpText words the give-up by it.
 */
#include "radio/resend_counter.h"

#include <QCoreApplication>

namespace zr {

bool ResendCounter::allowAnother(Cause cause) {
    lastCause_ = cause;
    // Only this cause's count grows. With a limit of 3, the third fault of one kind returns false,
    // whatever the other count holds.
    int& count = cause == Cause::WrongAnswer ? wrongAnswers_ : lineFaults_;
    ++count;
    return !limit_ || count < *limit_;
}

QString ResendCounter::giveUpText(const QString& command) const {
    if (lastCause_ == Cause::WrongAnswer) {
        if (wrongAnswers_ == 1)
            return QCoreApplication::translate("Radio", "The radio answered %1 wrongly.")
                .arg(command);
        return QCoreApplication::translate("Radio",
                                           "The radio answered %1 wrongly %2 times in a row.")
            .arg(command)
            .arg(wrongAnswers_);
    }
    if (lineFaults_ == 1) {
        return QCoreApplication::translate("Radio",
                                           "The line to the radio failed while sending %1.")
            .arg(command);
    }
    return QCoreApplication::translate(
               "Radio", "The line to the radio failed %1 times in a row while sending %2.")
        .arg(lineFaults_)
        .arg(command);
}

}  // namespace zr
