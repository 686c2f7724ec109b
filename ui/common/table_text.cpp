#include "ui/common/table_text.h"

#include <QCoreApplication>
#include <QStringList>

#include "core/messages.h"

namespace zr {

QString fromTableBytes(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
}

std::string toTableBytes(const QString& text) {
    return text.toLatin1().toStdString();
}

QString translatedText(const char* context, const std::string& text) {
    if (text.empty()) return QString();
    return QCoreApplication::translate(context, text.c_str());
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
