// The desktop program in German and Japanese: which language the user's list chooses, that the
// shipped translations are complete and keep their placeholders and accelerators, and that the
// German main window leaves no menu item or toolbar tooltip in English.
#include <QtTest>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTranslator>
#include <QXmlStreamReader>

#include "core/messages.h"
#include "radio/port_advice.h"
#include "text/table_text.h"
#include "ui/common/scripted_prompts.h"
#include "ui/common/translations.h"
#include "ui/main/grid_control.h"
#include "ui/main/main_window.h"

using namespace zr;

namespace {

struct TsMessage {
    QString context;
    QString source;
    QString translation;
    bool unfinished = false;
    int parts = 0;  // sources and translations: one each, unless a merge ran two together
};

QList<TsMessage> readTsFile(const QString& path) {
    QList<TsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return messages;
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    // Control characters are written as <byte value="xd"/> inside the texts.
    QString* text = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                message = TsMessage{context, {}, {}, false, 0};
            } else if (name == QLatin1String("source")) {
                ++message.parts;
                text = &message.source;
            } else if (name == QLatin1String("translation")) {
                ++message.parts;
                text = &message.translation;
                message.unfinished =
                    xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            } else if (name == QLatin1String("byte") && text) {
                *text +=
                    QChar(xml.attributes().value(QLatin1String("value")).mid(1).toInt(nullptr, 16));
            }
        } else if (xml.isCharacters() && text) {
            *text += xml.text();
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("source") || xml.name() == QLatin1String("translation"))
                text = nullptr;
            if (xml.name() == QLatin1String("message")) messages.append(message);
        }
    }
    return xml.hasError() ? QList<TsMessage>{} : messages;
}

QStringList placeholders(const QString& text) {
    QStringList found;
    static const QRegularExpression marker(QStringLiteral("%\\d"));
    for (const auto& match : marker.globalMatch(text)) found.append(match.captured());
    found.sort();
    found.removeDuplicates();
    return found;
}

// The letters marked with a single '&' ("&&" is a plain ampersand).
QString accelerators(const QString& text) {
    QString letters;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        if (!text[i + 1].isSpace()) letters += text[i + 1].toLower();
    }
    return letters;
}

// Every item of the menu bar, its submenus included, in menu order, each with the menu it is in.
struct MenuItem {
    QString menu;
    QAction* action;
};

void collectItems(QMenu* menu, QList<MenuItem>& items) {
    // Menus filled as they open (Recent Files, Port Select) are filled here the same way.
    emit menu->aboutToShow();
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() && action->text().isEmpty()) continue;
        items.append({menu->title(), action});
        if (action->menu()) collectItems(action->menu(), items);
    }
}

QList<MenuItem> menuBarItems(frmMain& window) {
    QList<MenuItem> items;
    for (QAction* action : window.menuBar()->actions()) {
        items.append({QString(), action});
        if (action->menu()) collectItems(action->menu(), items);
    }
    return items;
}

QStringList toolbarTips(frmMain& window) {
    QStringList tips;
    for (QAction* action : window.findChild<QToolBar*>("Toolbar1")->actions())
        tips.append(action->toolTip());
    return tips;
}

// The COM items show the port's number and the device behind it: names, not words.
bool isPortItem(const QAction* action) {
    return action->objectName().startsWith(QLatin1String("menuRadio_Port1_"));
}

}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void choosesTheUsersLanguage_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("Austrian German") << QStringList{"de-AT"} << "de";
        QTest::newRow("Japanese") << QStringList{"ja-JP", "ja"} << "ja";
        QTest::newRow("English") << QStringList{"en-US", "en"} << "";
        QTest::newRow("English before German") << QStringList{"en-GB", "de-DE"} << "";
        QTest::newRow("French, then German") << QStringList{"fr-FR", "fr", "de-DE"} << "de";
        QTest::newRow("not shipped") << QStringList{"fr-FR", "it-IT"} << "";
        QTest::newRow("C locale") << QStringList{"C"} << "";
        QTest::newRow("none") << QStringList{} << "";
    }

    void choosesTheUsersLanguage() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, expected);
        QCOMPARE(chosenLanguage(uiLanguages), expected);
    }

    void translationsAreComplete_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "de";
        QTest::newRow("Japanese") << "ja";
    }

    // Every text translated, with the source's placeholders, and an accelerator wherever the
    // source has one; and the program carries the compiled file.
    void translationsAreComplete() {
        QFETCH(QString, language);
        const QList<TsMessage> messages =
            readTsFile(QStringLiteral(ZR640_TS_DIR "/zr640_%1.ts").arg(language));
        QVERIFY(!messages.isEmpty());
        for (const TsMessage& m : messages) {
            const QString where = m.context + QLatin1String(": ") + m.source;
            QVERIFY2(m.parts == 2, qPrintable(where));
            QVERIFY2(!m.unfinished && !m.translation.isEmpty(), qPrintable(where));
            QVERIFY2(placeholders(m.translation) == placeholders(m.source), qPrintable(where));
            QVERIFY2(accelerators(m.translation).size() == accelerators(m.source).size(),
                     qPrintable(where));
        }
        QVERIFY(shippedLanguages().contains(language));
        QTranslator translator;
        QVERIFY(
            translator.load(QStringLiteral("zr640_%1.qm").arg(language), QStringLiteral(":/i18n")));
        const auto file = std::find_if(messages.begin(), messages.end(), [](const TsMessage& m) {
            return m.context == QLatin1String("zr::frmMain") && m.source == QLatin1String("&File");
        });
        QVERIFY(file != messages.end());
        QCOMPARE(translator.translate("zr::frmMain", "&File"), file->translation);
    }

    // In every language an accelerator leads to one item of its menu only: the menu bar, each
    // menu and submenu, and the grids' context menu as each grid fills it.
    void acceleratorsAreUniqueInEveryMenu_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "";
        QTest::newRow("German") << "de";
        QTest::newRow("Japanese") << "ja";
    }
    void acceleratorsAreUniqueInEveryMenu() {
        QFETCH(QString, language);
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(QStringLiteral("zr640_%1.qm").arg(language),
                                    QStringLiteral(":/i18n")));
            QVERIFY(QCoreApplication::installTranslator(&translator));
        }
        QTemporaryDir dir;
        ScriptedPrompts prompts;
        frmMain window(prompts, RememberedValuesStore::iniFile(dir.filePath("settings.ini")),
                       RadioLink{}, false);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStringList clashes;
        int menusSeen = 0;
        const auto check = [&](const QWidget* menu, const QList<QAction*>& actions) {
            ++menusSeen;
            QString letters;
            for (const QAction* action : actions) {
                if (!action->isVisible() || isPortItem(action)) continue;
                for (const QChar letter : accelerators(action->text())) {
                    if (letters.contains(letter)) clashes << action->text();
                    letters += letter;
                }
            }
            Q_UNUSED(menu);
        };
        std::function<void(QMenu*)> walk = [&](QMenu* menu) {
            emit menu->aboutToShow();  // Recent Files and Port Select fill as they open
            check(menu, menu->actions());
            for (QAction* action : menu->actions())
                if (action->menu()) walk(action->menu());
        };
        check(window.menuBar(), window.menuBar()->actions());
        for (QAction* action : window.menuBar()->actions())
            if (action->menu()) walk(action->menu());
        const ChannelGrids& grids = window.grids();
        for (GridControl* grid : {grids.memGrid, grids.vfoGrid, grids.callGrid, grids.dtmfGrid}) {
            QTest::keyClick(grid, Qt::Key_F10, Qt::ShiftModifier);
            QVERIFY(window.extraMenu()->isVisible());
            check(window.extraMenu(), window.extraMenu()->actions());
            window.extraMenu()->hide();
        }
        if (!language.isEmpty()) QCoreApplication::removeTranslator(&translator);
        QVERIFY(menusSeen > 10);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1String(", "))));
    }

    // Built once in English and once in German, the windows are item for item the same menus:
    // no German item or tooltip may still read as its English one.
    void germanMainWindow() {
        QTemporaryDir dir;
        ScriptedPrompts prompts;
        const auto makeWindow = [&] {
            return std::make_unique<frmMain>(
                prompts, RememberedValuesStore::iniFile(dir.filePath("settings.ini")), RadioLink{},
                false);
        };
        auto english = makeWindow();
        const QList<MenuItem> englishItems = menuBarItems(*english);
        const QStringList englishTips = toolbarTips(*english);
        // Without a translator the bridge gives core's text as it is.
        QCOMPARE(messageQText(116), QString::fromLatin1(messageText(116)));

        QCOMPARE(installTranslations(QLocale(QLocale::German, QLocale::Germany)), QString("de"));
        auto german = makeWindow();
        const QList<MenuItem> germanItems = menuBarItems(*german);
        const QStringList germanTips = toolbarTips(*german);

        QCOMPARE(germanItems.size(), englishItems.size());
        QVERIFY(germanItems.size() > 40);
        QHash<QString, QString> lettersInMenu;
        for (int i = 0; i < germanItems.size(); ++i) {
            const QAction* item = germanItems[i].action;
            const QString englishText = englishItems[i].action->text();
            QCOMPARE(item->objectName(), englishItems[i].action->objectName());
            if (isPortItem(item)) continue;
            QVERIFY2(item->text() != englishText, qPrintable(englishText));
            // An accelerator leads to one item of its menu only.
            for (const QChar letter : accelerators(item->text())) {
                QString& letters = lettersInMenu[germanItems[i].menu];
                QVERIFY2(!letters.contains(letter), qPrintable(item->text()));
                letters += letter;
            }
        }
        QCOMPARE(germanTips.size(), englishTips.size());
        for (int i = 0; i < germanTips.size(); ++i)
            QVERIFY2(germanTips[i] != englishTips[i], qPrintable(englishTips[i]));
        // Core's messages arrive translated through the bridge, and the radio link tells a
        // time-out in the same words as the windows.
        QVERIFY(messageQText(116) != QString::fromLatin1(messageText(116)));
        QVERIFY(communicationTimeoutText().startsWith(messageQText(116) + QLatin1String("\r\n")));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
