#include "ui/common/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

namespace zr {
namespace {

// Where the build embeds the compiled translations (ui/common/CMakeLists.txt).
const QString ownFolder = QStringLiteral(":/i18n");

QString ownFile(const QString& language) {
    return QStringLiteral("zr640_%1.qm").arg(language);
}

bool installFile(const QString& folder, const QString& fileName) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(fileName, folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

}  // namespace

QStringList shippedLanguages() {
    QStringList languages;
    const QStringList files = QDir(ownFolder).entryList({QStringLiteral("zr640_*.qm")});
    for (const QString& file : files)
        languages.append(file.mid(6, file.size() - 6 - 3));  // "zr640_" ... ".qm"
    return languages;
}

QString chosenLanguage(const QStringList& uiLanguages) {
    // The user's order counts: English listed before German keeps the program English, as
    // QTranslator's own search, which takes the first file it finds, would not.
    for (const QString& tag : uiLanguages) {
        const QString language = QLocale(tag).name().section(QLatin1Char('_'), 0, 0);
        if (language == QLatin1String("en")) return {};
        if (QFile::exists(ownFolder + QLatin1Char('/') + ownFile(language))) return language;
    }
    return {};
}

QString installTranslations(const QLocale& locale) {
    const QString language = chosenLanguage(locale.uiLanguages());
    if (language.isEmpty()) return {};
    // Qt's first, so that the program's own texts win where both translate the same source:
    // the standard buttons and dialogs, and the serial port's reasons ("Permission denied").
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* module : {"qtbase", "qtserialport"})
        installFile(qtFolder, QStringLiteral("%1_%2.qm").arg(QLatin1String(module), language));
    if (!installFile(ownFolder, ownFile(language))) return {};
    return language;
}

}  // namespace zr
