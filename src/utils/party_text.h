#pragma once

#include <QString>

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

} // namespace partytext
