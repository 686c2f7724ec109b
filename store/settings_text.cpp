#include "store/settings_text.h"

#include <QString>
#include <QStringDecoder>
#include <QStringList>

namespace zr {
namespace {

bool isControl(QChar c) {
    return c.unicode() < 0x20 && c != u'\t' && c != u'\r' && c != u'\n';
}

// Where a value leaves off at the end of its line: whether it goes on to the next one.
struct ValueState {
    bool inQuotes = false;
    bool continues = false;
};

// Reads the value part of one line, from the state the line before left.
ValueState readValue(QStringView text, ValueState state) {
    state.continues = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\') {
            if (i + 1 == text.size()) {
                state.continues = true;  // a line end escaped
                return state;
            }
            ++i;
        } else if (text[i] == u'"') {
            state.inQuotes = !state.inQuotes;
        }
    }
    state.continues = state.inQuotes;
    return state;
}

enum class LineKind {
    Plain,    // blank, a comment or a [group]
    Setting,  // key=value
    Bad,
};

LineKind lineKind(QStringView trimmed) {
    if (trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'#'))
        return LineKind::Plain;
    if (trimmed.startsWith(u'['))
        return trimmed.size() > 2 && trimmed.endsWith(u']') ? LineKind::Plain : LineKind::Bad;
    return trimmed.indexOf(u'=') > 0 ? LineKind::Setting : LineKind::Bad;  // a key before it
}

}  // namespace

bool isCleanSettingsText(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError()) return false;
    for (const QChar c : text) {
        if (isControl(c)) return false;
    }
    ValueState value;
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r')) line.chop(1);
        if (value.continues) {
            value = readValue(line, value);
            continue;
        }
        const QStringView trimmed = line.trimmed();
        switch (lineKind(trimmed)) {
            case LineKind::Bad:
                return false;
            case LineKind::Setting:
                value = readValue(trimmed.sliced(trimmed.indexOf(u'=') + 1), {});
                break;
            case LineKind::Plain:
                break;
        }
    }
    return true;
}

}  // namespace zr
