// zr640-cli's --trace, --verbose, --diagnostics and --version, the diagnostics verb, the
// simulated radio's --version, and the port errors a user meets first: a port that is not
// there, and one the user may not open.
#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "radio/sim/pty_radio.h"
#include "tests/cli/process_wait.h"
#include "tests/verify_ok.h"

using namespace zr;

namespace {

using test::Run;

// Runs a program to its end, turning the event loop so that a simulated radio here answers.
Run run(const QString& program, const QStringList& arguments, const QString& home,
        const QMap<QString, QString>& more = {}, std::function<void()> inChild = {}) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (auto it = more.begin(); it != more.end(); ++it) env.insert(it.key(), it.value());
    process.setProcessEnvironment(env);
    if (inChild) process.setChildProcessModifier(inChild);
    process.start(program, arguments);
    [&] { QVERIFY2(zr::test::waitForExit(process, 60000), "the program did not finish"); }();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

QList<QByteArray> linesOf(const QByteArray& text) {
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

}  // namespace

class TstCliTrace : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;
    QString path(const QString& name) const { return dir_->filePath(name); }
    Run cli(const QStringList& arguments, const QMap<QString, QString>& more = {}) {
        return run(QStringLiteral(ZR640_CLI_PATH), arguments, dir_->path(), more);
    }

private slots:
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }

    void versions_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("name");
        QTest::newRow("zr640-cli") << ZR640_CLI_PATH << "zr640-cli";
        QTest::newRow("zr640-radio-sim") << ZR640_SIM_PATH << "zr640-radio-sim";
#ifdef ZR640_GUI_PATH
        QTest::newRow("zr640") << ZR640_GUI_PATH << "zr640";
#endif
    }
    void versions() {
        QFETCH(QString, program);
        QFETCH(QString, name);
        const Run r = run(program, {"--version"}, dir_->path());
        QCOMPARE(r.status, 0);
        QCOMPARE(QString::fromUtf8(r.out), name + " " ZR640_VERSION "\n");
        QCOMPARE(r.err, QByteArray());
    }

    // --verbose: a line for every command and every reply, in the order they passed; --trace:
    // every byte, appended to the file by each verb.
    void verboseAndTrace() {
        PtyRadio radio;
        ZR_VERIFY_OK(radio.open());
        const QString trace = path("trace.txt");
        const Run r = cli({"read", "--part", "menu", "--port", radio.slavePath(), "-o",
                           path("menu.ZR"), "--no-backup", "--verbose", "--trace", trace});
        QCOMPARE(r.status, 0);
        const QList<QByteArray> lines = linesOf(r.err);
        QVERIFY2(lines.size() >= 4, r.err.constData());
        QCOMPARE(lines.mid(0, 4),
                 (QList<QByteArray>{"-> CR (1 byte)", "<- E (2 bytes)", "-> ID (3 bytes)",
                                    "<- ID QM640A (10 bytes)"}));
        // Commands and replies alternate, one each, for every command the radio received.
        QCOMPARE(lines.size(), 2 * radio.commandLog().size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QVERIFY2(lines[i].startsWith(i % 2 ? "<- " : "-> "), lines[i].constData());
            if (i % 2 == 0 && radio.commandLog()[i / 2].size() > 0)
                QVERIFY2(lines[i].startsWith("-> " + radio.commandLog()[i / 2].left(2)),
                         lines[i].constData());
        }

        const Run again = cli({"display-protect", "--port", radio.slavePath(), "--trace", trace});
        QCOMPARE(again.status, 0);
        QCOMPARE(again.err, QByteArray());  // no --verbose this time
        QFile file(trace);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QCOMPARE(content.count("# zr640-cli " ZR640_VERSION " serial trace, started "), 2);
        QVERIFY(content.indexOf("->  4D 55 0D") >= 0);  // MU of the read
        QVERIFY(content.indexOf("->  43 50 0D") > content.indexOf("->  4D 55 0D"));  // then CP
    }

    // A trace that cannot be recorded stops the verb before the radio hears anything.
    void traceFileThatCannotBeOpened() {
        PtyRadio radio;
        ZR_VERIFY_OK(radio.open());
        const Run r =
            cli({"display-protect", "--port", radio.slavePath(), "--trace", dir_->path()});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.startsWith("zr640-cli: trace " + QFile::encodeName(dir_->path()) + ": "),
                 r.err.constData());
        QTest::qWait(100);
        QVERIFY(radio.commandLog().isEmpty());
    }

    // A trace that cannot be written whole is said once, as a warning: it does not fail the
    // exchange it records. A trace that takes not even its first line stops the verb, as above.
    void traceThatCannotBeWritten_data() {
        QTest::addColumn<QString>("trace");
        QTest::addColumn<int>("sizeLimit");  // bytes a file may grow to; 0: none
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("err");  // %1: strerror of the failure
        QTest::newRow("full disk")
            << "/dev/full" << 0 << 1 << QByteArray("zr640-cli: trace /dev/full: %1\n");
        // Room for the heading line, not for the transfer: a whole trace of this exchange is
        // some 570 bytes when each reply comes in one piece, more when it trickles in.
        QTest::newRow("file size limit")
            << "trace.txt" << 300 << 0
            << QByteArray(
                   "zr640-cli: warning: the trace could not be written whole (%2: %1); "
                   "the transfer itself is not affected.\n");
    }
    void traceThatCannotBeWritten() {
        QFETCH(QString, trace);
        QFETCH(int, sizeLimit);
        QFETCH(int, status);
        QFETCH(QByteArray, err);
        PtyRadio radio;
        ZR_VERIFY_OK(radio.open());
        const QString file = trace.startsWith('/') ? trace : path(trace);
        const auto limitFileSize = [sizeLimit] {
            const rlimit limit{rlim_t(sizeLimit), rlim_t(sizeLimit)};
            if (sizeLimit > 0) setrlimit(RLIMIT_FSIZE, &limit);
        };
        const Run r = run(QStringLiteral(ZR640_CLI_PATH),
                          {"display-protect", "--port", radio.slavePath(), "--trace", file},
                          dir_->path(), {}, limitFileSize);
        QCOMPARE(r.status, status);
        const int reason = sizeLimit > 0 ? EFBIG : ENOSPC;
        QCOMPARE(QString::fromUtf8(r.err),
                 QString::fromUtf8(err).arg(QString::fromLocal8Bit(strerror(reason)), file));
        QCOMPARE(radio.commandLog().isEmpty(), status != 0);
    }

    // --diagnostics: the text with the trace lines of this transfer, also when it failed.
    void diagnosticsAfterTransfer_data() {
        QTest::addColumn<bool>("portThere");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("traceLines");  // %1: the device; in this order
        QTest::newRow("transfer") << true << 0 << QStringList{"--  opened %1 at 9600,N,8,1",
                                                              "->  0D",
                                                              "<-  45",
                                                              "->  43 50 0D",
                                                              "<-  43",
                                                              "--  closed %1"};
        QTest::newRow("port not there")
            << false << 1 << QStringList{"--  could not open %1: COM3 (%1): "};
    }
    void diagnosticsAfterTransfer() {
        QFETCH(bool, portThere);
        QFETCH(int, status);
        QFETCH(QStringList, traceLines);
        PtyRadio radio;
        ZR_VERIFY_OK(radio.open());
        const QString device =
            portThere ? radio.slavePath() : QStringLiteral("/dev/zr640-no-such-port-diag");
        const QString file = path("diagnostics.txt");
        const Run r = cli({"display-protect", "--port", "COM3", "--diagnostics", file},
                          {{"ZR640_COM3", device}});
        QCOMPARE(r.status, status);
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(saved.readAll());
        QVERIFY(text.startsWith("== Program ==\nName: zr640-cli\nVersion: " ZR640_VERSION "\n"));
        const qsizetype trace = text.indexOf("\n== Last transfer ==\n");
        QVERIFY(trace > 0);
        qsizetype at = trace;
        for (QString line : traceLines) {
            line.replace("%1", device);
            const qsizetype found = text.indexOf(line, at);
            QVERIFY2(found > at, qPrintable(line + "\n" + text.mid(trace)));
            at = found;
        }
    }

    // The verb alone has no transfer to show, and says so; -o writes what it would print, and
    // a file that cannot be written fails it. The home folder is "~" in the settings shown.
    void diagnosticsVerb_data() {
        QTest::addColumn<QString>("output");  // empty: standard output
        QTest::addColumn<int>("status");
        QTest::newRow("standard output") << "" << 0;
        QTest::newRow("file") << "d.txt" << 0;
        QTest::newRow("folder missing") << "no/such/d.txt" << 1;
    }
    void diagnosticsVerb() {
        QFETCH(QString, output);
        QFETCH(int, status);
        const QString home = dir_->path();
        QVERIFY(QDir().mkpath(path("config/ZR-640")));
        {
            QSettings settings(path("config/ZR-640/BackUp.conf"), QSettings::IniFormat);
            settings.setValue("RecentFiles", QStringList{path("radios/club.ZR")});
        }
        QStringList arguments{"diagnostics"};
        if (!output.isEmpty()) arguments << "-o" << path(output);
        const Run r = cli(arguments, {{"HOME", home}});
        QCOMPARE(r.status, status);
        QByteArray text = r.out;
        if (!output.isEmpty()) {
            QCOMPARE(r.out, QByteArray());
            QFile saved(path(output));
            if (status != 0) {
                QVERIFY(!saved.exists());
                QVERIFY2(r.err.startsWith("zr640-cli: diagnostics " +
                                          QFile::encodeName(path(output)) + ": "),
                         r.err.constData());
                return;
            }
            QVERIFY(saved.open(QIODevice::ReadOnly));
            text = saved.readAll();
        }
        QCOMPARE(r.err, QByteArray());
        QVERIFY(text.startsWith("== Program ==\nName: zr640-cli\n"));
        QVERIFY(text.endsWith("== Last transfer ==\n(no transfer in this run)\n"));
        QVERIFY2(text.contains("RecentFiles = ~/radios/club.ZR\n"), text.constData());
        QVERIFY(!text.contains(QFile::encodeName(home)));
    }

    // The message names the number the user chose and the device behind it.
    void portErrorNamesNumberAndDevice() {
        const Run r = cli({"display-protect", "--port", "COM3"},
                          {{"ZR640_COM3", "/dev/zr640-no-such-port-trace"}});
        QCOMPARE(r.status, 1);
        QCOMPARE(r.err,
                 "COM3 (/dev/zr640-no-such-port-trace): " + QByteArray(strerror(ENOENT)) + "\n");
    }

    // A user outside the device's group is told which group, read from the device, and how to
    // join it. The run is as the unprivileged user "nobody", which takes root to arrange.
    void permissionErrorNamesTheGroup() {
        const passwd* nobody = getpwnam("nobody");
        const group* dialout = getgrnam("dialout");
        if (geteuid() != 0 || !nobody || !dialout)
            QSKIP("needs root, the user nobody and the group dialout");
        QVERIFY(QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::WriteOwner |
                                                        QFile::ExeOwner | QFile::ReadOther |
                                                        QFile::ExeOther));
        const QString device = path("ttyUSB9");
        QFile file(device);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QByteArray native = QFile::encodeName(device);
        QCOMPARE(chown(native.constData(), 0, dialout->gr_gid), 0);
        QCOMPARE(chmod(native.constData(), 0660), 0);
        const uid_t uid = nobody->pw_uid;
        const gid_t gid = nobody->pw_gid;
        const Run r =
            run(QStringLiteral(ZR640_CLI_PATH), {"display-protect", "--port", "COM3"}, dir_->path(),
                {{"ZR640_COM3", device}}, [uid, gid] {
                    if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
                        _exit(99);
                });
        QCOMPARE(r.status, 1);
        QCOMPARE(QString::fromUtf8(r.err),
                 QStringLiteral("COM3 (%1): %2\nThe zr640 package installs a udev rule "
                                "(60-zr640-cables.rules) that lets the person at the desktop open "
                                "the common cable chips and keeps ModemManager away; unplug and "
                                "plug in the cable once after installing.\nTo use this port, add "
                                "your user to the dialout group (sudo usermod -aG dialout $USER), "
                                "then log in again.\n")
                     .arg(device, QString::fromLocal8Bit(strerror(EACCES))));
    }
};

QTEST_GUILESS_MAIN(TstCliTrace)
#include "tst_cli_trace.moc"
