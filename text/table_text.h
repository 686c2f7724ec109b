// The one bridge between the table's single-byte characters (Latin-1) and Qt text, for the grids,
// the editors, the message boxes and the command-line companion alike. QtCore only.
#pragma once

#include <QString>

#include <initializer_list>
#include <string>
#include <string_view>

namespace zr {

QString fromTableBytes(std::string_view bytes);
// A character beyond Latin-1 becomes '?', which no table field accepts.
std::string toTableBytes(const QString& text);

// A fixed text of a core table (marked there with ZR_TR_NOOP under the same context) in the
// user's language; without a translation, or in the command-line companion, which loads none, it
// is the text itself.
QString translatedText(const char* context, const std::string& text);

// A status-bar panel of core/summary_line with its label in the user's language.
QString summaryPanelQText(const std::string& panel);
// A slot as core/slot_names names it, in the user's language ("Channel 07", "CALL", ...).
QString slotQName(int slot);

// A numbered message, and several joined with CR LF, as Qt text in the user's language.
QString messageQText(int id);
QString messageQLines(std::initializer_list<int> ids);

}  // namespace zr
