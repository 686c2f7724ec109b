#include "ui/common/table_text.h"

#include "core/messages.h"

namespace zr {

QString fromTableBytes(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
}

std::string toTableBytes(const QString& text) {
    return text.toLatin1().toStdString();
}

QString messageQText(int id) {
    return fromTableBytes(messageText(id));
}

QString messageQLines(std::initializer_list<int> ids) {
    return fromTableBytes(messageLines(ids));
}

}  // namespace zr
