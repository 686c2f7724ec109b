// What a screen reader finds: every control of the main window and of the dialogs has a name it
// can say, and a grid cell is read together with its column.
#include <QtTest>

#include <QAccessible>
#include <QProgressBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include "tests/ui/main/program_dialogs.h"
#include "ui/common/translations.h"
#include "ui/main/grid_control.h"

using namespace zr;

namespace {

// The roles a user acts on, and a bar the user waits on; each needs a name to be told apart
// from its neighbours.
bool isInteractive(QAccessible::Role role) {
    switch (role) {
        case QAccessible::Button:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::ComboBox:
        case QAccessible::EditableText:
        case QAccessible::Table:
        case QAccessible::SpinBox:
        case QAccessible::Slider:
        case QAccessible::PageTab:
        case QAccessible::MenuItem:
        case QAccessible::ProgressBar:
            return true;
        default:
            return false;
    }
}

QString describe(QAccessibleInterface* iface) {
    const QObject* object = iface->object();
    QString text =
        QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(iface->role()));
    const QString name = iface->text(QAccessible::Name);
    if (!name.isEmpty()) text += QStringLiteral(" \"%1\"").arg(name);
    if (object)
        text +=
            QStringLiteral(" (%1 %2)")
                .arg(QString::fromLatin1(object->metaObject()->className()), object->objectName());
    return text;
}

bool hasName(QAccessibleInterface* iface) {
    // On Linux a list's name is the entry it shows; what it is for comes from its label.
    if (iface->role() == QAccessible::ComboBox) {
        const auto* widget = qobject_cast<const QWidget*>(iface->object());
        return (widget && !widget->accessibleName().isEmpty()) ||
               !iface->relations(QAccessible::Label).isEmpty();
    }
    return !iface->text(QAccessible::Name).trimmed().isEmpty();
}

// The path of every interactive object below iface that has no name. A table's cells are no
// controls of their own: the table is checked, and its cells in a test of their own.
void collectUnnamed(QAccessibleInterface* iface, const QString& path, QStringList& unnamed) {
    if (!iface || !iface->isValid()) return;
    const QString here = path.isEmpty() ? describe(iface) : path + " / " + describe(iface);
    const QAccessible::Role role = iface->role();
    if (isInteractive(role) && !hasName(iface)) unnamed << here;
    if (role == QAccessible::Table) return;
    for (int i = 0; i < iface->childCount(); ++i) collectUnnamed(iface->child(i), here, unnamed);
}

// What a reader says a control is: its name, or for a list the label it has.
QString spokenName(QAccessibleInterface* iface) {
    if (iface->role() == QAccessible::ComboBox) {
        const auto* widget = qobject_cast<const QWidget*>(iface->object());
        if (widget && !widget->accessibleName().isEmpty()) return widget->accessibleName();
        const auto labels = iface->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
    }
    return iface->text(QAccessible::Name).trimmed();
}

// Interactive objects of one role that a reader would say alike, as "role name" lines.
void collectSpoken(QAccessibleInterface* iface, QStringList& spoken) {
    if (!iface || !iface->isValid()) return;
    const QAccessible::Role role = iface->role();
    if (isInteractive(role) && !iface->state().invisible)
        spoken << QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role)) +
                      QLatin1Char(' ') + spokenName(iface);
    if (role == QAccessible::Table) return;
    for (int i = 0; i < iface->childCount(); ++i) collectSpoken(iface->child(i), spoken);
}

QStringList namedAlikeIn(QObject* root) {
    QStringList spoken;
    collectSpoken(QAccessible::queryAccessibleInterface(root), spoken);
    QStringList alike;
    for (const QString& line : spoken)
        if (spoken.count(line) > 1 && !alike.contains(line)) alike << line;
    return alike;
}

QStringList unnamedIn(QObject* root) {
    QStringList unnamed;
    collectUnnamed(QAccessible::queryAccessibleInterface(root), QString(), unnamed);
    return unnamed;
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

    test::ProgramDialogs program;
    std::unique_ptr<frmMain>& window = program.window;

private slots:
    void initTestCase() {
        program.setUp();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void mainWindowControlsHaveNames_data() {
        QTest::addColumn<int>("tab");
        QTest::newRow("Memory") << 0;
        QTest::newRow("Menu1") << 1;
        QTest::newRow("Menu2") << 2;
    }
    void mainWindowControlsHaveNames() {
        QFETCH(int, tab);
        auto* tabs = window->findChild<QTabWidget*>();
        QVERIFY(tabs);
        tabs->setCurrentIndex(tab);
        const QStringList unnamed = unnamedIn(window.get());
        QVERIFY2(unnamed.isEmpty(), qPrintable("\n" + unnamed.join('\n')));
        const QStringList alike = namedAlikeIn(tabs->currentWidget());
        QVERIFY2(alike.isEmpty(), qPrintable("named alike:\n" + alike.join('\n')));
    }

    // A grid is named after its frame, and a cell is read with its column's heading.
    void gridsAndCellsAreNamed_data() {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("heading");
        QTest::newRow("memory") << "MemGrid"
                                << "Memory Channnel" << 1 << "ch.";
        QTest::newRow("VFO") << "VFOGrid"
                             << "VFO" << 1 << "Band";
        QTest::newRow("CALL") << "CALLGrid"
                              << "CALL Channel" << 2 << "Freq.";
        QTest::newRow("DTMF") << "DTMFGrid"
                              << "DTMF Memory" << 1 << "No.";
    }
    void gridsAndCellsAreNamed() {
        QFETCH(QString, grid);
        QFETCH(QString, name);
        QFETCH(int, col);
        QFETCH(QString, heading);
        auto* control = window->findChild<GridControl*>(grid);
        QVERIFY(control);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Table);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QVERIFY(iface->tableInterface());
        QAccessibleInterface* cell = iface->tableInterface()->cellAt(0, col - 1);
        QVERIFY(cell);
        const QString text = control->text(1, col);
        QVERIFY(!text.isEmpty());
        QCOMPARE(control->text(0, col), heading);
        QCOMPARE(cell->text(QAccessible::Name), heading + ' ' + text);
    }

    // While a transfer runs the bar is what a reader lands on: named, labelled by the line that
    // says what is going on.
    void transferProgressIsLabelled() {
        const std::unique_ptr<QDialog> dialog = program.make(QStringLiteral("clone"));
        auto* bar = dialog->findChild<QProgressBar*>();
        QVERIFY(bar);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(bar);
        QVERIFY(iface);
        QVERIFY(!iface->text(QAccessible::Name).isEmpty());
        const auto labels = iface->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        const QString status = labels.first().first->text(QAccessible::Name);
        QVERIFY(!status.isEmpty());
        QCOMPARE(iface->text(QAccessible::Description), status);
    }

    void dialogControlsHaveNames_data() {
        QTest::addColumn<QString>("name");
        for (const char* name :
             {"memory editor", "VFO editor", "CALL editor", "DTMF editor", "Change", "Find Radio",
              "sort", "model", "channel count", "clone", "About", "memory map", "splash",
              "display protect", "differences", "import channels", "diagnostics", "write several"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void dialogControlsHaveNames() {
        QFETCH(QString, name);
        std::unique_ptr<QDialog> dialog = program.make(name);
        QVERIFY(dialog);
        // The transfer dialogs start talking to the radio when shown: they are read unshown.
        if (!test::ProgramDialogs::startsTransfer(name)) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        }
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(dialog.get());
        QVERIFY(iface);
        QVERIFY(!iface->text(QAccessible::Name).isEmpty());
        const QStringList unnamed = unnamedIn(dialog.get());
        QVERIFY2(unnamed.isEmpty(), qPrintable("\n" + unnamed.join('\n')));
        const QStringList alike = namedAlikeIn(dialog.get());
        QVERIFY2(alike.isEmpty(), qPrintable("named alike:\n" + alike.join('\n')));
    }

    // Japanese captions carry their accelerator in brackets, which is no part of the name.
    // Last, as the translations stay installed.
    void gridNamesLeaveOutTheAccelerator() {
        QCOMPARE(installTranslations(QLocale(QLocale::Japanese, QLocale::Japan)), QString("ja"));
        frmMain japanese(program.prompts,
                         RememberedValuesStore::iniFile(program.dir.filePath("ja.ini")),
                         RadioLink{}, false);
        const QStringList expected = {QStringLiteral("メモリーチャンネル"), QStringLiteral("VFO"),
                                      QStringLiteral("CALLチャンネル"),
                                      QStringLiteral("DTMFメモリー")};
        QStringList names;
        for (const char* grid : {"MemGrid", "VFOGrid", "CALLGrid", "DTMFGrid"})
            names << QAccessible::queryAccessibleInterface(japanese.findChild<GridControl*>(grid))
                         ->text(QAccessible::Name);
        QCOMPARE(names, expected);
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
