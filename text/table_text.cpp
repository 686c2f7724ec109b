/*
 * Converts between the table's single-byte text and QString, and puts fixed core texts into the
 * user's language. summaryPanelQText translates only a known leading label and keeps the rest of
 * the panel. slotQName translates channel and comment slot names. messageQLines translates each
 * message on its own before joining them.
 */
#include "text/table_text.h"

#include <QCoreApplication>
#include <QStringList>

#include "core/channel_table.h"
#include "core/messages.h"
#include "core/slot_names.h"
#include "core/summary_line.h"

namespace zr {

QString fromTableBytes(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
}

std::string toTableBytes(const QString& text) {
    return text.toLatin1().toStdString();
}

QString translatedText(const char* context, const std::string& text) {
    // An empty text stays empty and is never passed to translate.
    if (text.empty()) return QString();
    return QCoreApplication::translate(context, text.c_str());
}

QString summaryPanelQText(const std::string& panel) {
    // The first label that starts the panel wins. A panel with none of these labels is converted
    // unchanged.
    for (const char* label : {txFrequencyLabel, offsetLabel, programmableVfoLabel}) {
        const std::string_view start(label);
        if (std::string_view(panel).substr(0, start.size()) == start)
            return translatedText("Summary", label) +
                   fromTableBytes(std::string_view(panel).substr(start.size()));
    }
    return fromTableBytes(panel);
}

QString slotQName(int slot) {
    // Slots 0 up to memoryCapacity-1 are channels. Every other slot apart from the comment slot
    // uses the untranslated core name.
    if (slot >= 0 && slot < memoryCapacity)
        return QCoreApplication::translate("Slots", "Channel %1")
            .arg(QString::fromStdString(channelNumberText(slot)));
    if (slot == commentSlot) return QCoreApplication::translate("Slots", "Comment");
    return fromTableBytes(slotName(slot));
}

QString messageQText(int id) {
    return translatedText("Messages", messageText(id));
}

// Each line on its own: a translation may need the lines to break in other places.
QString messageQLines(std::initializer_list<int> ids) {
    QStringList lines;
    for (int id : ids) lines.append(messageQText(id));
    return lines.join(QLatin1String("\r\n"));
}

}  // namespace zr
