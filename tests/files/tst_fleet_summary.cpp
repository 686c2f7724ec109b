// The summary of writing several radios, as a terminal shows it and as a spreadsheet reads it.
#include <QTest>

#include "files/fleet_summary.h"

using namespace zr;

namespace {

// Four rows, one for each outcome the summary is shown with; the failed row has no model or
// market, and the refused row's message is the longest result and holds commas.
std::vector<FleetRow> sampleRows() {
    return {
        {"COM1", "/dev/ttyUSB0", "QM-640A -1", "MKF", FleetOutcome::WrittenAndVerified, "", 35.14,
         ""},
        {"COM2", "/dev/ttyUSB1", "", "", FleetOutcome::Failed, "No reply, check the cable", 1.06,
         ""},
        {"/dev/ttyACM0", "/dev/ttyACM0", "QM-840A -1", "MC1", FleetOutcome::Refused,
         "market code MC1 is a QM-840A -1, the file is for a QM-640A -1", 0.5, ""},
        {"COM4", "/dev/ttyUSB3", "QM-640A -1", "MKF", FleetOutcome::Cancelled, "", 12.0, ""},
    };
}

// QtTest runs each private slot as a separate test case.
class TstFleetSummary : public QObject {
    Q_OBJECT
private slots:
    // One column each, the time lined up on the right.
    void text() {
        // Times round to one decimal (35.14 gives 35.1, 1.06 gives 1.1). The Port column is padded
        // from its longest entry, /dev/ttyACM0, and the time ends flush right after the widest
        // result.
        const QStringList expected{
            QStringLiteral("Port          Device        Model       Market  Result                 "
                           "                                                   Time"),
            QStringLiteral("COM1          /dev/ttyUSB0  QM-640A -1  MKF     written and verified   "
                           "                                                 35.1 s"),
            QStringLiteral("COM2          /dev/ttyUSB1                      failed: No reply, "
                           "check the cable                                        1.1 s"),
            QStringLiteral("/dev/ttyACM0  /dev/ttyACM0  QM-840A -1  MC1     refused: market code "
                           "MC1 is a QM-840A -1, the file is for a QM-640A -1   0.5 s"),
            QStringLiteral("COM4          /dev/ttyUSB3  QM-640A -1  MKF     cancelled              "
                           "                                                 12.0 s"),
        };
        const QString text = QString::fromStdString(fleetSummaryText(sampleRows()));
        // The text ends with a newline, so splitting it leaves a trailing empty string, which the
        // expected list adds.
        QCOMPARE(text.split(QLatin1Char('\n')), expected + QStringList{QString()});
    }

    // Fields with a comma are quoted; the time is a plain number of seconds.
    void csv() {
        // Lines end in CR LF, a missing model or market is an empty field, and seconds keep one
        // decimal even when whole (12.0).
        QCOMPARE(QString::fromStdString(fleetSummaryCsv(sampleRows())),
                 QStringLiteral("Port,Device,Model,Market,Result,Seconds\r\n"
                                "COM1,/dev/ttyUSB0,QM-640A -1,MKF,written and verified,35.1\r\n"
                                "COM2,/dev/ttyUSB1,,,\"failed: No reply, check the cable\",1.1\r\n"
                                "/dev/ttyACM0,/dev/ttyACM0,QM-840A -1,MC1,\"refused: market code "
                                "MC1 is a QM-840A -1, the file is for a QM-640A -1\",0.5\r\n"
                                "COM4,/dev/ttyUSB3,QM-640A -1,MKF,cancelled,12.0\r\n"));
    }
};

}  // namespace

// Builds the test program's main without constructing a Qt application object.
QTEST_APPLESS_MAIN(TstFleetSummary)
#include "tst_fleet_summary.moc"
