// What counts as a settings file that reads cleanly: what QSettings writes and what a user types
// by hand do; random bytes, binary bytes and lines that are no setting do not.
#include <QByteArray>
#include <QTest>

#include <random>

#include "store/settings_text.h"

using namespace zr;

namespace {

QByteArray randomBytes(unsigned seed) {
    std::mt19937 random(seed);
    QByteArray bytes;
    for (int i = 0; i < 512; ++i) bytes.append(char(random()));
    return bytes;
}

}  // namespace

class TestSettingsText : public QObject {
    Q_OBJECT

private slots:
    void clean_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("clean");
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("as QSettings writes it")
            << QByteArray(
                   "[General]\nBackupsKept=20\nLastModel=14\n"
                   "MainWindowGeometry=\"@ByteArray(\\x1\\xff=;,\\\"abc\\0)\"\n"
                   "RecentFiles=\"/a b,c.ZR\", \"/x;y.ZR\", /\xC3\xA4.ZR\n\n"
                   "[Ports]\nCOM2=\"/dev/serial/by-id/usb-x=y\"\n")
            << true;
        QTest::newRow("typed by hand") << QByteArray(
                                              "\xEF\xBB\xBF; mine\r\n# also mine\r\n"
                                              "  [Ports]  \r\n\tCOM2 = /dev/ttyUSB1\r\n")
                                       << true;
        QTest::newRow("value on two lines, backslash")
            << QByteArray("LastModel=1\\\n4\nComPort=3\n") << true;
        QTest::newRow("value on two lines, quoted") << QByteArray("K=\"a\nb c\"\nL=1\n") << true;
        QTest::newRow("random bytes") << randomBytes(1) << false;
        QTest::newRow("random bytes, then good lines")
            << randomBytes(2) + "\n[General]\nLastModel=14\n"
            << false;
        QTest::newRow("good lines, then zero bytes")
            << QByteArray("LastModel=14\n\0\0\0ComPort=3\n", 26) << false;
        QTest::newRow("control byte in a value") << QByteArray("ComPort=\x1B[2J\n") << false;
        QTest::newRow("not UTF-8") << QByteArray("COM2=/dev/tty\xE4\n") << false;
        QTest::newRow("group without its bracket")
            << QByteArray("[General\nLastModel=14\n") << false;
        QTest::newRow("more after the group") << QByteArray("[Ports]x\nCOM2=/dev/x\n") << false;
        QTest::newRow("line without =") << QByteArray("LastModel=14\nthis is junk\n") << false;
        QTest::newRow("value without a key") << QByteArray("=14\n") << false;
        QTest::newRow("junk after a value's lines end")
            << QByteArray("K=\"a\nb\"\njunk\n") << false;
    }
    void clean() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, clean);
        QCOMPARE(isCleanSettingsText(bytes), clean);
    }
};

QTEST_GUILESS_MAIN(TestSettingsText)
#include "tst_settings_text.moc"
