// The devices present and how COM numbers meet them: stable names found through the by-id
// links, devices set by hand that the system does not list, absent devices, and a COM number set
// to a device by its stable name so that it follows the adapter to whichever device it becomes.
#include "radio/present_ports.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "radio/port_names.h"
#include "tests/verify_ok.h"

using namespace zr;

class TestPresentPorts : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QSettings> settings_;

    QString path(const QString& name) const { return dir_->filePath(name); }
    // A file standing for a device node.
    QString device(const QString& name) {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly)) qFatal("cannot make %s", qPrintable(name));
        return file.fileName();
    }
    QString byId(const QString& name) const { return path(QStringLiteral("by-id/") + name); }
    void link(const QString& name, const QString& target) {
        QFile::remove(byId(name));
        if (!QFile::link(target, byId(name))) qFatal("cannot link %s", qPrintable(name));
    }

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("by-id")));
        settings_ = std::make_unique<QSettings>(path("s.ini"), QSettings::IniFormat);
        for (int n = firstComPort; n <= lastComPort; ++n)
            qunsetenv(QByteArray("ZR640_COM" + QByteArray::number(n)).constData());
    }

    void stableName_data() {
        QTest::addColumn<QString>("asked");  // a device, or a by-id name
        QTest::addColumn<QString>("stable");
        QTest::newRow("device with a link") << "ttyUSB0"
                                            << "by-id/usb-FTDI_FT232R_A50-if00-port0";
        QTest::newRow("the link itself") << "by-id/usb-FTDI_FT232R_A50-if00-port0"
                                         << "by-id/usb-FTDI_FT232R_A50-if00-port0";
        QTest::newRow("device without a link") << "ttyS0"
                                               << "";
        QTest::newRow("missing device") << "ttyUSB9"
                                        << "";
    }
    void stableName() {
        QFETCH(QString, asked);
        QFETCH(QString, stable);
        link(QStringLiteral("usb-FTDI_FT232R_A50-if00-port0"), device("ttyUSB0"));
        link(QStringLiteral("usb-Prolific_2303-if00-port0"), device("ttyUSB1"));
        link(QStringLiteral("usb-gone-if00-port0"), path("ttyUSB9"));  // a dangling link
        device("ttyS0");
        QCOMPARE(stableNameOf(path(asked), path("by-id")), stable.isEmpty() ? "" : path(stable));
        QCOMPARE(stableNameOf(path("ttyUSB0"), path("no-such-folder")), QString());
    }

    // Devices set by hand that exist join the system's list once; the defaults never do.
    void presentAddsDevicesSetByHand() {
        const QString listed = device("ttyUSB0");
        link(QStringLiteral("usb-A-if00-port0"), listed);
        const QString pts = device("pts-4");
        qputenv("ZR640_COM3", pts.toLocal8Bit());
        settings_->setValue("Ports/COM4", path("ttyUSB7"));           // absent
        settings_->setValue("Ports/COM5", byId("usb-A-if00-port0"));  // the listed one again
        settings_->setValue("Ports/COM6", pts);                       // twice by hand
        const QList<PresentPort> ports =
            presentPorts({{listed, "FT232R USB UART", "FTDI", "0403:6001", "A50", ""}}, *settings_);
        QCOMPARE(ports.size(), 2);
        QCOMPARE(ports[0].device, listed);
        QCOMPARE(ports[1].device, pts);
        QCOMPARE(ports[1].description, QString("set for COM3"));

        QCOMPARE(comPortLine(3, ports, *settings_), "COM3 " + pts);
        QCOMPARE(comPortLine(5, ports, *settings_), "COM5 " + byId("usb-A-if00-port0"));
        QCOMPARE(comPortLine(4, ports, *settings_), "COM4 " + path("ttyUSB7") + " (absent)");
        QCOMPARE(comPortOfDevice(listed, *settings_), 5);
        QCOMPARE(comPortOfDevice(pts, *settings_), 3);
        QCOMPARE(comPortOfDevice(path("ttyUSB8"), *settings_), 0);
        QCOMPARE(describePresentPort(ports[0]),
                 listed + "  FT232R USB UART (FTDI, USB 0403:6001, serial A50)");
        QCOMPARE(describePresentPort(ports[1]), pts + "  set for COM3");
        qunsetenv("ZR640_COM3");
    }

    // Assigned by its stable name, COM2 follows the adapter when it comes back as another
    // device; a device without one is stored as it is.
    void assignedByStableName() {
        link(QStringLiteral("usb-FTDI_A50-if00-port0"), device("ttyUSB0"));
        const PresentPort adapter{
            path("ttyUSB0"), "", "", "", "", stableNameOf(path("ttyUSB0"), path("by-id"))};
        ZR_VERIFY_OK(assignComPort(2, adapter, *settings_));
        QSettings reread(path("s.ini"), QSettings::IniFormat);
        QCOMPARE(reread.value("Ports/COM2").toString(), byId("usb-FTDI_A50-if00-port0"));

        // Plugged in after another adapter: now the second device.
        link(QStringLiteral("usb-FTDI_A50-if00-port0"), device("ttyUSB1"));
        QCOMPARE(comPortOfDevice(path("ttyUSB1"), reread), 2);
        QCOMPARE(comPortOfDevice(path("ttyUSB0"), reread), 0);

        ZR_VERIFY_OK(assignComPort(7, {device("pts-2"), "", "", "", "", ""}, *settings_));
        QCOMPARE(deviceForComPort(7, *settings_), path("pts-2"));
    }

    void assignmentsThatCannotBe() {
        qputenv("ZR640_COM1", "/dev/pts/9");
        const IoResult overridden =
            assignComPort(1, {device("ttyUSB0"), "", "", "", "", ""}, *settings_);
        QVERIFY(!overridden.ok());
        QCOMPARE(overridden.text(),
                 QString("COM1 stays /dev/pts/9: the environment variable ZR640_COM1 sets it."));
        QVERIFY(!settings_->contains("Ports/COM1"));
        qunsetenv("ZR640_COM1");
        QVERIFY(!assignComPort(11, {path("ttyUSB0"), "", "", "", "", ""}, *settings_).ok());
    }
};

QTEST_MAIN(TestPresentPorts)
#include "tst_present_ports.moc"
