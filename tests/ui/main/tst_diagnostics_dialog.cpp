// Help > Save Diagnostics...: the text shown as it will be sent, saved through the prompts, a
// failed save told; and nothing of the user's files or home folder in it.
#include <QtTest>

#include <QAction>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include "core/channel_defaults.h"
#include "files/data_file.h"
#include "ui/common/scripted_prompts.h"
#include "ui/main/diagnostics_dialog.h"
#include "ui/main/file_commands.h"
#include "ui/main/limited_text_box.h"
#include "ui/main/main_window.h"
#include "ui/main/settings_tab.h"

using namespace zr;

namespace {

// Runs Help > Save Diagnostics... and hands the dialog it opens to act, which closes it.
void withDiagnosticsDialog(frmMain& window, const std::function<void(DiagnosticsDialog*)>& act) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<DiagnosticsDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        seen = true;
        act(dialog);
        if (dialog->isVisible()) dialog->reject();
    });
    window.actions().saveDiagnostics->trigger();
    QVERIFY(seen);
}

QString shownText(DiagnosticsDialog* dialog) {
    auto* view = dialog->findChild<QPlainTextEdit*>("DiagnosticsText");
    return view ? view->toPlainText() : QString();
}

}  // namespace

class TstDiagnosticsDialog : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> home_;
    QByteArray oldHome_;
    ScriptedPrompts prompts;

    QString path(const QString& name) const { return home_->filePath(name); }
    std::unique_ptr<frmMain> makeWindow() {
        return std::make_unique<frmMain>(
            prompts, RememberedValuesStore::iniFile(path("config/settings.ini")), RadioLink{},
            false);
    }

private slots:
    void initTestCase() {
        oldHome_ = qgetenv("HOME");
        QStandardPaths::setTestModeEnabled(true);
    }
    void init() {
        home_ = std::make_unique<QTemporaryDir>();
        qputenv("HOME", QFile::encodeName(home_->path()));
        prompts = ScriptedPrompts();
    }
    void cleanupTestCase() { qputenv("HOME", oldHome_); }

    // The text shown is saved as shown; a save that cannot be written is told and the dialog
    // stays, and a cancelled file dialog writes nothing.
    void save_data() {
        QTest::addColumn<QString>("chosen");  // under the home folder; empty: cancelled
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("told");
        QTest::newRow("saved") << "report.txt"
                               << "report.txt" << false;
        QTest::newRow("extension added") << "report"
                                         << "report.txt" << false;
        QTest::newRow("folder missing") << "no/such/folder/report.txt"
                                        << "" << true;
        QTest::newRow("cancelled") << ""
                                   << "" << false;
    }
    void save() {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QFETCH(bool, told);
        auto window = makeWindow();
        if (!chosen.isEmpty()) prompts.saveResults = {path(chosen)};
        QString shown;
        bool stayedOpen = false;
        withDiagnosticsDialog(*window, [&](DiagnosticsDialog* dialog) {
            shown = shownText(dialog);
            auto* view = dialog->findChild<QPlainTextEdit*>("DiagnosticsText");
            QVERIFY(view->isReadOnly());
            QVERIFY(!view->accessibleName().isEmpty());
            dialog->findChild<QPushButton*>("Save")->click();
            stayedOpen = dialog->isVisible();
        });
        QVERIFY(shown.startsWith("== Program ==\nName: zr640\n"));
        QVERIFY(shown.contains("== Last transfer ==\n"));
        QCOMPARE(prompts.fileDialogs, 1);
        QCOMPARE(stayedOpen, written.isEmpty());
        QCOMPARE(prompts.shown.size(), told ? 1 : 0);
        if (told) {
            QCOMPARE(prompts.shown[0].icon, Prompts::Icon::Exclamation);
            QVERIFY(prompts.shown[0].text.contains(path(chosen)));
        }
        if (!written.isEmpty()) {
            QFile file(path(written));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromUtf8(file.readAll()), shown);
        }
    }

    // After a file under the home folder was opened: its path shows as "~/...", and neither
    // the channel name, the comment nor the real home path is in the text.
    void nothingFromTheUsersFiles() {
        ChannelTable table;
        MainValues values;
        values.modelCode = 7;
        applyModelBand(values.modelCode, values.band);
        resetToModelDefaults(table, values.modelCode, values.band);
        writeDigits(table, 150, field::rxFrequency, 145512500);
        writeText(table, 150, field::name, "QXZPRV");
        QVERIFY(QDir().mkpath(path("radios")));
        const QString file = path("radios/club.ZR");
        QVERIFY(writeTableFile(file.toStdString(), table).ok());
        auto window = makeWindow();
        QVERIFY(window->files().openFile(file));
        window->settingsTab().commentBox()->setText("WQKJHB comment");

        QString shown;
        withDiagnosticsDialog(*window,
                              [&](DiagnosticsDialog* dialog) { shown = shownText(dialog); });
        QVERIFY2(shown.contains("RecentFiles = ~/radios/club.ZR\n"), qPrintable(shown));
        QVERIFY(!shown.contains(home_->path()));
        QVERIFY(!shown.contains("QXZPRV"));
        QVERIFY(!shown.contains("145.5125"));
        QVERIFY(!shown.contains("WQKJHB"));
    }
};

QTEST_MAIN(TstDiagnosticsDialog)
#include "tst_diagnostics_dialog.moc"
