// Which device each COM number stands for: environment, settings store, default.
#include "radio/port_names.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Each case writes its own ini store in a temporary folder, so the user's own port settings are
// never read or changed.
class TestPortNames : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Kept as a member so that the reference settingsWith returns stays valid until the next call
    // replaces the store.
    std::unique_ptr<QSettings> settings_;

    // A settings store holding one key (or none), in place of the user's own.
    const QSettings& settingsWith(const QString& key, const QString& device) {
        // The same file is reopened and cleared on each call, so keys from an earlier case cannot
        // leak into this one.
        settings_ = std::make_unique<QSettings>(dir_.filePath(QStringLiteral("ports.ini")),
                                                QSettings::IniFormat);
        settings_->clear();
        if (!key.isEmpty()) settings_->setValue(key, device);
        return *settings_;
    }

private slots:
    void resolves_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QByteArray>("environment");  // value of ZR640_COM<n>, empty: unset
        QTest::addColumn<QString>("setting");         // value of Ports/COM<n>, empty: none
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("description");
#ifdef Q_OS_WIN
        // On Windows, the environment variable and the setting are both given and both ignored:
        // the result is the Windows port name itself.
        QTest::newRow("COM3") << 3 << QByteArray("/dev/pts/4") << QString("/dev/ttyX") << "COM3"
                              << "COM3 = COM3 (Windows port name)";
#else
        // Defaults by number: COM1 to COM4 are ttyUSB0 to ttyUSB3, COM5 to COM8 ttyACM0 to
        // ttyACM3, and COM9 and COM10 ttyS0 and ttyS1; for example, COM8 gives 8-5 = 3, so
        // ttyACM3.
        QTest::newRow("default first") << 1 << QByteArray() << QString() << "/dev/ttyUSB0"
                                       << "COM1 = /dev/ttyUSB0 (default)";
        QTest::newRow("default USB") << 4 << QByteArray() << QString() << "/dev/ttyUSB3"
                                     << "COM4 = /dev/ttyUSB3 (default)";
        QTest::newRow("default ACM") << 5 << QByteArray() << QString() << "/dev/ttyACM0"
                                     << "COM5 = /dev/ttyACM0 (default)";
        QTest::newRow("default ACM last") << 8 << QByteArray() << QString() << "/dev/ttyACM3"
                                          << "COM8 = /dev/ttyACM3 (default)";
        QTest::newRow("default ttyS") << 9 << QByteArray() << QString() << "/dev/ttyS0"
                                      << "COM9 = /dev/ttyS0 (default)";
        QTest::newRow("default last") << 10 << QByteArray() << QString() << "/dev/ttyS1"
                                      << "COM10 = /dev/ttyS1 (default)";
        QTest::newRow("setting") << 2 << QByteArray() << QString("/dev/ttyUSB7") << "/dev/ttyUSB7"
                                 << "COM2 = /dev/ttyUSB7 (from the setting Ports/COM2)";
        // The environment variable is chosen over a setting for the same number.
        QTest::newRow("environment wins")
            << 3 << QByteArray("/dev/pts/4") << QString("/dev/ttyUSB7") << "/dev/pts/4"
            << "COM3 = /dev/pts/4 (from ZR640_COM3)";
        // A value that is only blanks counts as unset, so the setting is used.
        QTest::newRow("blank environment ignored")
            << 3 << QByteArray("  ") << QString("/dev/ttyUSB7") << "/dev/ttyUSB7"
            << "COM3 = /dev/ttyUSB7 (from the setting Ports/COM3)";
#endif
    }

    void resolves() {
        QFETCH(int, n);
        QFETCH(QByteArray, environment);
        QFETCH(QString, setting);
        QFETCH(QString, device);
        QFETCH(QString, description);
        const QByteArray variable = "ZR640_COM" + QByteArray::number(n);
        // Unset rather than left over from an earlier row or from the shell, which would otherwise
        // win over the setting.
        if (environment.isEmpty()) {
            qunsetenv(variable.constData());
        } else {
            qputenv(variable.constData(), environment);
        }
        // An empty setting gives an empty key, so the store holds nothing and the default is used.
        const QSettings& settings = settingsWith(
            setting.isEmpty() ? QString() : QStringLiteral("Ports/COM%1").arg(n), setting);
        QCOMPARE(zr::deviceForComPort(n, settings), device);
        QCOMPARE(zr::describeComPort(n, settings), description);
        qunsetenv(variable.constData());
    }

    // Another number's mapping does not leak into this one.
    void mappingsAreByNumber() {
        // COM1 is set in the environment and COM2 in the store, yet COM3 still gives its default,
        // ttyUSB2.
        qputenv("ZR640_COM1", "/dev/pts/9");
        const QSettings& settings = settingsWith(QStringLiteral("Ports/COM2"), "/dev/ttyUSB5");
        QCOMPARE(zr::deviceForComPort(3, settings), QStringLiteral("/dev/ttyUSB2"));
        qunsetenv("ZR640_COM1");
    }

    void outOfRange_data() {
        QTest::addColumn<int>("n");
        QTest::newRow("0") << 0;
        QTest::newRow("11") << 11;
        QTest::newRow("negative") << -1;
    }

    // Numbers outside 1 to 10 give no device, and the description names the valid range instead.
    void outOfRange() {
        QFETCH(int, n);
        const QSettings& settings = settingsWith({}, {});
        QCOMPARE(zr::deviceForComPort(n, settings), QString());
        QCOMPARE(zr::describeComPort(n, settings),
                 QStringLiteral("COM%1 is not a port number: the ports are COM1 to COM10.").arg(n));
    }
};

QTEST_GUILESS_MAIN(TestPortNames)
#include "tst_port_names.moc"
