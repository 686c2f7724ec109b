// The desktop program in the user's language: its own texts and Qt's (the standard buttons of
// message boxes and file dialogs, the serial port's reasons). English is the program's own
// language and needs nothing.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace zr {

// The languages shipped besides English, as two-letter codes ("de", "ja").
QStringList shippedLanguages();

// The first of the user's languages (in QLocale::uiLanguages() order, "de-DE", "en-US", ...) the
// program speaks: a shipped one, or empty when English comes first or none of them is shipped.
QString chosenLanguage(const QStringList& uiLanguages);

// Installs the translations of chosenLanguage(locale.uiLanguages()) in the running application,
// before any window is built; Qt's own translation is added when the system has it and quietly
// skipped when it has not. Returns the language installed, empty for English.
QString installTranslations(const QLocale& locale);

}  // namespace zr
