#include "utils/party_text.h"

#include <algorithm>
#include <limits>

namespace partytext {

Preview preview(const QString& text, qsizetype maxChars, int maxLines) {
    qsizetype end = std::min(text.size(), maxChars);
    int lines = 1;
    for (qsizetype i = 0; i < end; ++i) {
        if (text[i] == QLatin1Char('\n') && ++lines > maxLines) {
            end = i;
            break;
        }
    }
    if (end < text.size() && end > 0 && text[end - 1].isHighSurrogate() && text[end].isLowSurrogate())
        --end;
    if (end == text.size())
        return {text, false};
    return {text.left(end), true};
}

QString shown(const QString& text) {
    const Preview start = preview(text);
    return start.cut ? start.text + QChar(0x2026) : start.text;
}

QString oneLine(const QString& text) {
    Preview start = preview(text, oneLineChars, std::numeric_limits<int>::max());
    start.text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    start.text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    if (start.cut)
        start.text += QChar(0x2026);
    return start.text;
}

} // namespace partytext
