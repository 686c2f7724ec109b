// Radio > Write to Several Radios against three simulated radios on pseudo-terminals set to
// COM2..COM4: every row tells its own radio's end in the user's words, a fault or a Cancel stays
// on its row, the summary is saved as CSV, and closing never leaves a radio being written.
#include <QtTest>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <memory>

#include "radio/serial_trace.h"
#include "radio/sim/pty_radio_thread.h"
#include "radio/sim/radio_seed.h"
#include "store/backups.h"
#include "tests/ui/on_modal_dialog.h"
#include "tests/verify_ok.h"
#include "ui/common/scripted_prompts.h"
#include "ui/main/fleet_write_dialog.h"
#include "ui/main/main_window.h"
#include "ui/main/open_windows.h"

using namespace zr;

namespace {

constexpr int radioCount = 3;
constexpr std::uint64_t writtenHz = 146'520'000;  // what the window holds in channel 4
constexpr int waitMs = 60000;

QString portOf(int radio) {
    return QStringLiteral("COM%1").arg(radio + 2);
}

QStringList resultsOf(const FleetWriteDialog& dialog) {
    QStringList results;
    for (int i = 0; i < dialog.rowCount(); ++i) results << dialog.resultLabel(i)->text();
    return results;
}

}  // namespace

class TestFleetWriteDialog : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::vector<std::unique_ptr<PtyRadioThread>> radios;
    QStringList devices;
    ScriptedPrompts prompts;
    std::unique_ptr<frmMain> window;

    QString path(const QString& name) const { return dir->filePath(name); }

    std::uint64_t channel4Of(int radio) {
        std::uint64_t hz = 0;
        radios[std::size_t(radio)]->run([&](PtyRadio& r) {
            const auto& channel = r.radio().memory().channels[4];
            hz = channel ? channel->rxHz : 0;
        });
        return hz;
    }

    // Opens the dialog from the menu, ticks the three radios only (a machine's own serial
    // devices may be present too), lets act work in it and closes it.
    void inDialog(const std::function<void(FleetWriteDialog&)>& act) {
        bool opened = false;
        test::onModalDialog([&](QDialog* shown) {
            auto* dialog = qobject_cast<FleetWriteDialog*>(shown);
            QVERIFY(dialog);
            opened = true;
            const auto close = qScopeGuard([shown] { shown->done(QDialog::Rejected); });
            QListWidget* list = dialog->portList();
            for (int i = 0; i < list->count(); ++i) {
                QListWidgetItem* item = list->item(i);
                const bool ours = item->text().startsWith(portOf(0) + ' ') ||
                                  item->text().startsWith(portOf(1) + ' ') ||
                                  item->text().startsWith(portOf(2) + ' ');
                // The devices present are ticked at first.
                if (ours) QCOMPARE(item->checkState(), Qt::Checked);
                item->setCheckState(ours ? Qt::Checked : Qt::Unchecked);
            }
            act(*dialog);
        });
        window->actions().writeSeveral->trigger();
        QVERIFY(opened);
    }

    static void writeAndWait(FleetWriteDialog& dialog) {
        QVERIFY(dialog.writeButton()->isEnabled());
        dialog.writeButton()->click();
        QVERIFY(dialog.isWriting());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isWriting(), waitMs);
    }

private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", path("data").toLocal8Bit());
        for (int n = 1; n <= 10; ++n) qunsetenv(QByteArray("ZR640_COM" + QByteArray::number(n)));
        prompts = ScriptedPrompts();
        radios.clear();
        devices.clear();
        for (int i = 0; i < radioCount; ++i) {
            sim::RadioMemory memory = *sim::factoryMemory("MKF", 100);
            sim::seedChannels(memory, 8);
            radios.push_back(std::make_unique<PtyRadioThread>(memory));
            radios.back()->run([&](PtyRadio& r) {
                // Not a test of the line's pace: the radio answers at once.
                r.setTiming(PtyRadio::Timing::Instant);
                ZR_VERIFY_OK(r.open());
                devices << r.slavePath();
            });
        }
        QCOMPARE(devices.size(), radioCount);
        // The window holds what the first radio holds, with channel 4 changed.
        qputenv("ZR640_COM1", devices[0].toLocal8Bit());
        window = std::make_unique<frmMain>(prompts, RememberedValuesStore::iniFile(path("s.ini")),
                                           realRadioLink(), false);
        window->actions().readAll->trigger();
        QCOMPARE(prompts.shown.size(), 0);
        qunsetenv("ZR640_COM1");
        writeDigits(window->table(), 4, field::rxFrequency, writtenHz);
        window->actions().verifyAfterWriting->setChecked(true);
        for (int i = 0; i < radioCount; ++i)
            qputenv(QByteArray("ZR640_") + portOf(i).toLatin1(), devices[i].toLocal8Bit());
    }
    void cleanup() {
        window.reset();
        radios.clear();
    }

    // Each radio is written on its own: a silent one fails alone, the others are written and
    // verified, each row and the summary say so, and each radio leaves its own backup and trace.
    void writesEachTickedRadio_data() {
        QTest::addColumn<bool>("secondSilent");
        QTest::addColumn<QString>("summary");
        QTest::newRow("all answer") << false << "3 written and verified";
        QTest::newRow("second silent") << true << "2 written and verified, 1 failed";
    }
    void writesEachTickedRadio() {
        QFETCH(bool, secondSilent);
        QFETCH(QString, summary);
        radios[1]->run([&](PtyRadio& r) { r.radio().misbehaviour().silent = secondSilent; });
        ZR_VERIFY_OK(SerialTrace::instance().startFile(path("trace.txt"), false, "test"));
        QStringList results;
        QStringList descriptions;
        QString shownSummary;
        inDialog([&](FleetWriteDialog& dialog) {
            QVERIFY(dialog.verifyBox()->isChecked());  // as the window's setting
            writeAndWait(dialog);
            QCOMPARE(dialog.rowCount(), radioCount);
            results = resultsOf(dialog);
            for (int i = 0; i < radioCount; ++i)
                descriptions << dialog.progressBar(i)->accessibleDescription();
            shownSummary = dialog.summaryLabel()->text();
            QCOMPARE(dialog.summaryLabel()->accessibleName(), shownSummary);
        });
        ZR_VERIFY_OK(SerialTrace::instance().stopFile());
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].text,
                 QString("Do you want to write to 3 radios, on COM2, COM3, COM4?"));
        QCOMPARE(descriptions, results);
        QCOMPARE(shownSummary, summary);
        for (int i = 0; i < radioCount; ++i) {
            const bool fails = secondSilent && i == 1;
            QVERIFY2(results[i].startsWith(fails ? "failed: "
                                                 : "written and verified; "
                                                   "QM-640A -1, market code MKF; "),
                     qPrintable(results[i]));
            QCOMPARE(channel4Of(i) == writtenHz, !fails);
            const QByteArray trace = [&] {
                QFile file(path("trace-" + portOf(i) + ".txt"));
                return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            }();
            QVERIFY2(trace.contains(devices[i].toUtf8()), qPrintable(portOf(i)));
        }
        const QString backups =
            BackupFolder::standard(QSettings(path("s.ini"), QSettings::IniFormat)).path();
        // A radio that never answered was sent nothing to keep.
        for (int i = 0; i < radioCount; ++i) {
            const QStringList kept =
                QDir(backups).entryList({"*_" + portOf(i) + "_write.ZR"}, QDir::Files);
            QCOMPARE(kept.size(), secondSilent && i == 1 ? 0 : 1);
        }
    }

    // Cancel on the second row stops that radio only.
    void cancelStopsOnlyItsRow() {
        QStringList results;
        QString shownSummary;
        inDialog([&](FleetWriteDialog& dialog) {
            dialog.writeButton()->click();
            QCOMPARE(dialog.rowCount(), radioCount);
            QProgressBar* bar = dialog.progressBar(1);
            bool cancelled = false;
            connect(bar, &QProgressBar::valueChanged, &dialog, [&](int value) {
                if (value >= 20 && !cancelled) {
                    cancelled = true;
                    dialog.cancelButton(1)->click();
                }
            });
            QTRY_VERIFY_WITH_TIMEOUT(!dialog.isWriting(), waitMs);
            QVERIFY(cancelled);
            results = resultsOf(dialog);
            shownSummary = dialog.summaryLabel()->text();
        });
        QVERIFY2(results[0].startsWith("written and verified"), qPrintable(results[0]));
        QVERIFY2(results[1].startsWith("cancelled"), qPrintable(results[1]));
        QVERIFY2(results[2].startsWith("written and verified"), qPrintable(results[2]));
        QCOMPARE(shownSummary, QString("2 written and verified, 1 cancelled"));
        QCOMPARE(channel4Of(0), writtenHz);
        QCOMPARE(channel4Of(2), writtenHz);
    }

    // Find Radios ticks the ports where a radio answers and only those.
    void findTicksTheRadiosThatAnswer() {
        radios[1]->run([](PtyRadio& r) { r.radio().misbehaviour().silent = true; });
        QStringList ticked;
        QString status;
        inDialog([&](FleetWriteDialog& dialog) {
            dialog.findButton()->click();
            QVERIFY(!dialog.writeButton()->isEnabled());
            QTRY_VERIFY_WITH_TIMEOUT(!dialog.isFinding(), waitMs);
            for (int i = 0; i < dialog.portList()->count(); ++i) {
                const QListWidgetItem* item = dialog.portList()->item(i);
                if (item->checkState() == Qt::Checked) ticked << item->text().section(' ', 0, 0);
            }
            status = dialog.findStatus()->text();
        });
        QCOMPARE(ticked, QStringList({portOf(0), portOf(2)}));
        QVERIFY2(status.startsWith("A radio answered on 2 of the "), qPrintable(status));
    }

    // The rows as CSV: a save that fails says why and the next one is written whole.
    void summarySavedAsCsv() {
        const QString csv = path("summary.csv");
        prompts.saveResults << path("no such folder/summary.csv") << csv;
        inDialog([&](FleetWriteDialog& dialog) {
            QVERIFY(!dialog.saveSummaryButton()->isEnabled());
            writeAndWait(dialog);
            dialog.saveSummaryButton()->click();
            dialog.saveSummaryButton()->click();
        });
        QCOMPARE(prompts.shown.size(), 2);  // the confirmation, then the failed save
        QCOMPARE(prompts.shown[1].icon, Prompts::Icon::Exclamation);
        QVERIFY2(prompts.shown[1].text.contains("no such folder"),
                 qPrintable(prompts.shown[1].text));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines =
            QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1 + radioCount);
        QVERIFY2(lines[0].startsWith("Port,Device,Model,Market,Result"), qPrintable(lines[0]));
        for (int i = 0; i < radioCount; ++i) {
            QVERIFY2(lines[i + 1].startsWith(portOf(i) + "," + devices[i] + ","),
                     qPrintable(lines[i + 1]));
            QVERIFY2(lines[i + 1].contains(",written and verified,"), qPrintable(lines[i + 1]));
        }
    }

    // Closing while radios are written asks; No keeps writing, Yes cancels them all and the
    // dialog goes once they have stopped, their ports free again.
    void closingWhileWritingAsks() {
        prompts.answers << Prompts::Answer::Yes << Prompts::Answer::No << Prompts::Answer::Yes;
        bool closedAtOnce = true;
        bool stillWriting = false;
        QStringList results;
        inDialog([&](FleetWriteDialog& dialog) {
            dialog.writeButton()->click();
            dialog.reject();
            stillWriting = dialog.isVisible() && dialog.isWriting();
            dialog.reject();
            closedAtOnce = !dialog.isVisible();
            QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), waitMs);
            QVERIFY(!dialog.isWriting());
            results = resultsOf(dialog);
        });
        QCOMPARE(prompts.shown.size(), 3);
        QVERIFY(stillWriting);
        QVERIFY(!closedAtOnce);
        for (const QString& result : results)
            QVERIFY2(result.startsWith("cancelled") || result.startsWith("written"),
                     qPrintable(result));
        QVERIFY(results.filter("cancelled").size() > 0);
    }
};

QTEST_MAIN(TestFleetWriteDialog)
#include "tst_fleet_write_dialog.moc"
