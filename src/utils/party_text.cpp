/*
 * Bounds long texts before they are laid out and finds the web addresses in a text. preview makes
 * the cut; shown and oneLine build on it and add the ellipsis only when its cut flag is set.
 * webLinks works apart from them in one forward scan: it looks for "http", checks what stands
 * before and after it, runs to the end of the address, trims that end and keeps the result if QUrl
 * finds a host in it.
 */
#include "utils/party_text.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <limits>

namespace partytext {

namespace {

bool startsWord(const QString& text, qsizetype at) {
    return at == 0 || text[at - 1].isSpace() || QStringView(u"([{<\"'\u00AB\u2018\u201C").contains(text[at - 1]);
}

bool endsAddress(QChar c) {
    return c.isSpace() || c.category() == QChar::Other_Control || QStringView(u"<>\"").contains(c);
}

// The length of the scheme and "://" when an http or https address starts at `at`, else 0.
qsizetype schemeLength(const QString& text, qsizetype at) {
    for (QLatin1StringView scheme : {QLatin1StringView("https://"), QLatin1StringView("http://")}) {
        if (QStringView(text).sliced(at).startsWith(scheme, Qt::CaseInsensitive))
            return scheme.size();
    }
    return 0;
}

// The end of the address that runs from `start` to `end`, less what a sentence puts after it: its closing
// punctuation, and closing brackets beyond those the address opened itself.
qsizetype trimmedEnd(const QString& text, qsizetype start, qsizetype end) {
    constexpr QStringView opening(u"([{");
    constexpr QStringView closing(u")]}");
    std::array<qsizetype, 3> unclosed{}; // per kind: opened less closed
    for (qsizetype i = start; i < end; ++i) {
        const qsizetype opens = opening.indexOf(text[i]);
        const qsizetype closes = closing.indexOf(text[i]);
        if (opens >= 0)
            ++unclosed[opens];
        else if (closes >= 0)
            --unclosed[closes];
    }
    // For "a.com/x_(y))." the round brackets count to -1. The dot goes first, then one ")" goes
    // and raises the count to 0, so the next ")" belongs to the address and stays.
    while (end > start) {
        const QChar last = text[end - 1];
        const qsizetype kind = closing.indexOf(last);
        if (kind >= 0 && unclosed[kind] < 0)
            ++unclosed[kind];
        else if (kind >= 0 || !QStringView(u".,;:!?'*").contains(last))
            break;
        --end;
    }
    return end;
}

} // namespace

Preview preview(const QString& text, qsizetype maxChars, int maxLines) {
    qsizetype end = std::min(text.size(), maxChars);
    int lines = 1;
    for (qsizetype i = 0; i < end; ++i) {
        // The line break that would begin one line too many is left out as well: with maxLines 2,
        // "a\nb\nc" gives "a\nb".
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
    // There is no line limit, since breaks become spaces. Cutting first keeps the replacements
    // below to at most oneLineChars characters.
    Preview start = preview(text, oneLineChars, std::numeric_limits<int>::max());
    start.text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    start.text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    if (start.cut)
        start.text += QChar(0x2026);
    return start.text;
}

QList<WebLink> webLinks(const QString& text) {
    QList<WebLink> links;
    qsizetype at = 0;
    while ((at = text.indexOf(QLatin1StringView("http"), at, Qt::CaseInsensitive)) >= 0) {
        const qsizetype scheme = startsWord(text, at) ? schemeLength(text, at) : 0;
        if (scheme == 0) {
            at += 4;
            continue;
        }
        qsizetype end = at + scheme;
        while (end < text.size() && !endsAddress(text[end]))
            ++end;
        end = trimmedEnd(text, at + scheme, end);
        const QUrl url(text.mid(at, end - at), QUrl::TolerantMode);
        if (url.isValid() && !url.host().isEmpty())
            links.push_back({at, end - at, url});
        at = std::max(end, at + scheme);
    }
    return links;
}

} // namespace partytext
