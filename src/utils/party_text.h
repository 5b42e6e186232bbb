#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// Texts that the servers and other participants supply can be of any length (a single chat message may be
// megabytes, with or without spaces). Laying such a text out costs time that grows with its length, and
// for a run without break points about with its square, so screens lay out only a bounded part of it.
namespace partytext {

// At most this much of a long text is shown inline; the rest is behind "Show more".
inline constexpr qsizetype previewChars = 1000;
inline constexpr int previewLines = 12;
// A one-line label never shows more than this many characters, however wide it is.
inline constexpr qsizetype oneLineChars = 300;

struct Preview {
    QString text;
    bool cut = false; // the text goes on after `text`
};

// The start of `text`: at most `maxChars` characters and `maxLines` lines; `cut` says whether any of the
// text was left out. A surrogate pair is never split.
Preview preview(const QString& text, qsizetype maxChars = previewChars, int maxLines = previewLines);

// The preview's text, ending in an ellipsis when the text goes on: for a label that shows a bounded part.
QString shown(const QString& text);

// The text for a one-line label that elides: its first `oneLineChars` characters, with an ellipsis when
// more followed, and line breaks shown as spaces.
QString oneLine(const QString& text);

// An http or https address in a text: where it stands and what it opens.
struct WebLink {
    qsizetype start = 0;
    qsizetype length = 0;
    QUrl url;

    bool operator==(const WebLink&) const = default;
};

// The http and https addresses of a text, in order. An address starts with its scheme at the start of a word
// (after white space or an opening bracket or quote) and runs to white space, a quote or an angle bracket,
// less the punctuation that ends a sentence and a closing bracket that closes none of its own. Nothing else
// is an address: no other scheme, and no address without its scheme or its host. The cost is linear in the
// text's length.
QList<WebLink> webLinks(const QString& text);

} // namespace partytext
