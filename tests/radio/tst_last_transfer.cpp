// The last transfer's trace lines kept in memory with no file trace: bounded, the start and the
// end kept past the bound, and every open starting afresh.
#include <QRegularExpression>
#include <QTest>

#include "radio/serial_trace.h"

using namespace zr;

namespace {

// A 16-byte command whose text tells it apart from the others: "CMD00042........".
QByteArray numberedCommand(int n) {
    return QByteArray("CMD") + QByteArray::number(n).rightJustified(5, '0') + QByteArray(8, 'x');
}

}  // namespace

class TstLastTransfer : public QObject {
    Q_OBJECT
    SerialTrace& trace = SerialTrace::instance();

private slots:
    void init() { trace.keepLastTransfer(true); }
    void cleanup() { trace.keepLastTransfer(false); }

    // Each command is one line of 84 bytes; the bound holds some 3100 of them.
    void boundKeepsStartAndEnd_data() {
        QTest::addColumn<int>("commands");
        QTest::addColumn<bool>("cut");
        QTest::newRow("one") << 1 << false;
        QTest::newRow("well within") << 500 << false;
        QTest::newRow("just over") << 3300 << true;
        QTest::newRow("far over") << 20000 << true;
    }
    void boundKeepsStartAndEnd() {
        QFETCH(int, commands);
        QFETCH(bool, cut);
        QVERIFY(!trace.recordingFile());
        QVERIFY(SerialTrace::instance().active());
        trace.portOpened("/dev/ttyUSB7");
        for (int i = 0; i < commands; ++i) trace.sent(numberedCommand(i));
        trace.received("E\r");
        trace.portClosed("/dev/ttyUSB7");

        const QByteArray kept = trace.lastTransfer();
        const QList<QByteArray> lines = kept.trimmed().split('\n');
        QVERIFY2(lines.first().endsWith("--  opened /dev/ttyUSB7 at 9600,N,8,1"),
                 lines.first().constData());
        QVERIFY(lines[1].endsWith("CMD00000xxxxxxxx"));
        QVERIFY(lines.last().endsWith("--  closed /dev/ttyUSB7"));
        QVERIFY(lines[lines.size() - 2].endsWith("E."));
        QVERIFY(lines[lines.size() - 3].endsWith(numberedCommand(commands - 1)));

        static const QRegularExpression gap(
            QStringLiteral("^\\.\\.\\. (\\d+) lines \\((\\d+) bytes\\) left out here \\.\\.\\.$"));
        int gaps = 0;
        qsizetype leftOut = 0;
        for (const QByteArray& line : lines) {
            if (const auto m = gap.match(QString::fromLatin1(line)); m.hasMatch()) {
                ++gaps;
                leftOut = m.captured(1).toLongLong();
            }
        }
        QCOMPARE(gaps, cut ? 1 : 0);
        QVERIFY(kept.size() <= SerialTrace::lastTransferBound + 100);
        // Every line is either kept or counted: the commands, the reply, open and close.
        QCOMPARE(lines.size() - gaps + leftOut, qsizetype(commands + 3));
        // The lines kept on either side of the gap follow each other without a hole.
        for (qsizetype i = 2; i + 3 < lines.size(); ++i) {
            if (gap.match(QString::fromLatin1(lines[i])).hasMatch()) continue;
            if (gap.match(QString::fromLatin1(lines[i + 1])).hasMatch()) continue;
            const int at = lines[i].indexOf("CMD");
            const int next = lines[i + 1].indexOf("CMD");
            QCOMPARE(lines[i + 1].mid(next + 3, 5).toInt(), lines[i].mid(at + 3, 5).toInt() + 1);
        }
    }

    // The next open, or a failed one, forgets the transfer before it; with memory off nothing
    // is kept, and what was kept stays for the report.
    void eachOpenStartsAfresh_data() {
        QTest::addColumn<bool>("openFails");
        QTest::newRow("opened") << false;
        QTest::newRow("could not open") << true;
    }
    void eachOpenStartsAfresh() {
        QFETCH(bool, openFails);
        trace.portOpened("/dev/ttyUSB0");
        trace.sent("ID\r");
        trace.portClosed("/dev/ttyUSB0");
        QVERIFY(trace.lastTransfer().contains("49 44 0D"));

        if (openFails)
            trace.portOpenFailed("/dev/ttyUSB1", "Permission denied\r\nJoin the group.");
        else
            trace.portOpened("/dev/ttyUSB1");
        const QByteArray second = trace.lastTransfer();
        QVERIFY(!second.contains("ttyUSB0"));
        QVERIFY(!second.contains("49 44 0D"));
        QCOMPARE(second.count('\n'), 1);
        QVERIFY(second.contains(openFails ? "could not open /dev/ttyUSB1: Permission denied / Join"
                                          : "opened /dev/ttyUSB1"));

        trace.keepLastTransfer(false);
        QVERIFY(!SerialTrace::instance().active());
        trace.sent("MU\r");
        QCOMPARE(trace.lastTransfer(), second);
    }
};

QTEST_GUILESS_MAIN(TstLastTransfer)
#include "tst_last_transfer.moc"
