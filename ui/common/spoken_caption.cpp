#include "ui/common/spoken_caption.h"

#include <QRegularExpression>

namespace zr {

QString spokenCaption(QString caption) {
    // An accelerator in brackets after the text is no word of it.
    static const QRegularExpression bracketed(QStringLiteral("\\s*\\(&[^)]\\)"));
    caption.remove(bracketed);
    return caption.remove(QLatin1Char('&'));
}

}  // namespace zr
