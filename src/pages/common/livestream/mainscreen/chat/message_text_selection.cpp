/*
 * Tracks a selection as an anchor and a caret, together with the link focused by keyboard, and
 * translates points of a text layout into text positions. The layout is not kept: callers pass it,
 * and the end of its laid out lines, with each call, so both must belong to the text given at
 * construction. Moving or selecting in other ways drops the link focus, which only focusNextLink
 * sets. The format methods turn this state into ranges for drawing.
 */
#include "pages/common/livestream/mainscreen/chat/message_text_selection.h"

#include <QKeyEvent>
#include <QPalette>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

const QColor linkColour(0x3C, 0x8D, 0xBC);

enum class Step { previousChar, nextChar, previousWord, nextWord, lineStart, lineEnd, textStart, textEnd };

struct KeyStep {
    QKeySequence::StandardKey key;
    Step step;
    bool extend;
};

// Each movement is listed twice, once to move the caret and once to extend the selection. The
// first match wins.
constexpr KeyStep keySteps[] = {
    {QKeySequence::MoveToPreviousChar, Step::previousChar, false},
    {QKeySequence::MoveToNextChar, Step::nextChar, false},
    {QKeySequence::MoveToPreviousWord, Step::previousWord, false},
    {QKeySequence::MoveToNextWord, Step::nextWord, false},
    {QKeySequence::MoveToStartOfLine, Step::lineStart, false},
    {QKeySequence::MoveToEndOfLine, Step::lineEnd, false},
    {QKeySequence::MoveToStartOfDocument, Step::textStart, false},
    {QKeySequence::MoveToEndOfDocument, Step::textEnd, false},
    {QKeySequence::SelectPreviousChar, Step::previousChar, true},
    {QKeySequence::SelectNextChar, Step::nextChar, true},
    {QKeySequence::SelectPreviousWord, Step::previousWord, true},
    {QKeySequence::SelectNextWord, Step::nextWord, true},
    {QKeySequence::SelectStartOfLine, Step::lineStart, true},
    {QKeySequence::SelectEndOfLine, Step::lineEnd, true},
    {QKeySequence::SelectStartOfDocument, Step::textStart, true},
    {QKeySequence::SelectEndOfDocument, Step::textEnd, true},
};

// The layout knows the whole text, not just the lines laid out, so forward steps are capped: with
// `reachable` at 120, the next character from 120 would be 121 and the caret stays at 120.
// Backward steps need no cap.
int stepFrom(const QTextLayout& layout, int caret, Step step, int reachable) {
    switch (step) {
    case Step::previousChar:
        return layout.previousCursorPosition(caret);
    case Step::nextChar:
        return std::min(layout.nextCursorPosition(caret), reachable);
    case Step::previousWord:
        return layout.previousCursorPosition(caret, QTextLayout::SkipWords);
    case Step::nextWord:
        return std::min(layout.nextCursorPosition(caret, QTextLayout::SkipWords), reachable);
    case Step::lineStart:
    case Step::lineEnd: {
        const QTextLine line = layout.lineForTextPosition(caret);
        if (!line.isValid())
            return caret;
        if (step == Step::lineStart)
            return line.textStart();
        // For "hello world" wrapped after the space, the first line has start 0 and length 6.
        // Position 6 already belongs to the second line, so the end becomes 5. A line that ends
        // the text keeps its trailing space.
        int end = line.textStart() + line.textLength();
        // A wrapped line ends in the white space it broke at: the caret stays before it, on this line.
        if (end < layout.text().size() && end > line.textStart() && layout.text()[end - 1].isSpace())
            --end;
        return std::min(end, reachable);
    }
    case Step::textStart:
        return 0;
    case Step::textEnd:
        return reachable;
    }
    return caret;
}

} // namespace

MessageTextSelection::MessageTextSelection(QString text, QList<partytext::WebLink> links)
    : m_text(std::move(text)), m_links(std::move(links)) {}

// The caret may lie before the anchor: anchor 9 and caret 4 give the 5 characters from 4.
QString MessageTextSelection::selectedText() const {
    return m_text.mid(std::min(m_anchor, m_caret), std::abs(m_caret - m_anchor));
}

// The selection collapses onto the caret, so later key moves go on from there.
void MessageTextSelection::clear() { moveTo(m_caret, false); }

// `position` is stored as given; callers must keep it within the reachable text.
void MessageTextSelection::moveTo(int position, bool extend) {
    m_caret = position;
    if (!extend)
        m_anchor = position;
    m_focusedLink = -1;
}

void MessageTextSelection::selectAll(int reachable) {
    m_anchor = 0;
    m_caret = reachable;
    m_focusedLink = -1;
}

void MessageTextSelection::selectWordAt(int position, int reachable) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, m_text);
    finder.setPosition(position);
    // In "Ask me now", position 5 is inside "me": the boundary before it is 4 and the one after it
    // is 6. A position already on a boundary is itself the start, or the previous word would be
    // taken too. The finder is set again afterwards because searching backwards moved it.
    const qsizetype start = finder.isAtBoundary() ? position : finder.toPreviousBoundary();
    finder.setPosition(position);
    const qsizetype end = finder.toNextBoundary();
    m_anchor = int(std::max<qsizetype>(start, 0));
    m_caret = end < 0 ? reachable : std::min(int(end), reachable);
    m_focusedLink = -1;
}

bool MessageTextSelection::moveByKey(const QKeyEvent* event, const QTextLayout& layout, int reachable) {
    for (const KeyStep& keyStep : keySteps) {
        if (event->matches(keyStep.key)) {
            // A plain move starts from the caret even when text is selected. The result is true
            // even if the caret could not go further, so the key still counts as handled.
            moveTo(stepFrom(layout, m_caret, keyStep.step, reachable), keyStep.extend);
            return true;
        }
    }
    return false;
}

bool MessageTextSelection::focusNextLink(bool next, int reachable) {
    qsizetype count = 0;
    // Stopping at the first link out of reach relies on the links being ordered by their start. A
    // link that begins within reach but ends beyond it still counts, and its selection is cut
    // below.
    while (count < m_links.size() && m_links[count].start < reachable)
        ++count;
    qsizetype target = 0;
    if (m_focusedLink >= 0) {
        target = m_focusedLink + (next ? 1 : -1);
    } else if (next) {
        while (target < count && m_links[target].start < m_caret)
            ++target;
    } else {
        target = count - 1;
        // Going back takes only links that end at or before the caret. With links at 10 to 20 and
        // 40 to 50 and the caret at 25, previous gives the first and next the second.
        while (target >= 0 && m_links[target].start + m_links[target].length > m_caret)
            --target;
    }
    // This also covers having no reachable link, where the target is 0 going forward and -1 going
    // back. The selection stays as it was.
    if (target < 0 || target >= count) {
        m_focusedLink = -1;
        return false;
    }
    const partytext::WebLink& link = m_links[target];
    m_focusedLink = int(target);
    m_anchor = int(link.start);
    m_caret = int(std::min<qsizetype>(link.start + link.length, reachable));
    return true;
}

int MessageTextSelection::positionAt(const QTextLayout& layout, QPointF point) {
    const int lines = layout.lineCount();
    if (lines == 0)
        return 0;
    const QTextLine last = layout.lineAt(lines - 1);
    if (point.y() >= last.y() + last.height())
        return last.textStart() + last.textLength();
    // Only the bottom edges are compared, so a point above the first line falls to that line.
    for (int i = 0; i < lines; ++i) {
        const QTextLine line = layout.lineAt(i);
        if (point.y() < line.y() + line.height())
            return line.xToCursor(point.x());
    }
    return 0;
}

int MessageTextSelection::characterAt(const QTextLayout& layout, QPointF point) {
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        if (point.y() < line.y() || point.y() >= line.y() + line.height())
            continue;
        if (point.x() < line.x() || point.x() >= line.x() + line.naturalTextWidth())
            return -1;
        // CursorOnCharacter gives the character under the point; the default mode picks the
        // nearest gap, which on the right half of a character is the next index.
        return line.xToCursor(point.x(), QTextLine::CursorOnCharacter);
    }
    return -1;
}

int MessageTextSelection::linkAt(const QTextLayout& layout, QPointF point) const {
    const int at = characterAt(layout, point);
    // A link of start 10 and length 5 covers characters 10 to 14. When no character is under the
    // point, `at` is -1 and the loop does not run.
    for (qsizetype i = 0; at >= 0 && i < m_links.size(); ++i) {
        if (at >= m_links[i].start && at < m_links[i].start + m_links[i].length)
            return int(i);
    }
    return -1;
}

QList<QTextLayout::FormatRange> MessageTextSelection::linkFormats() const {
    QList<QTextLayout::FormatRange> formats;
    for (const partytext::WebLink& link : m_links) {
        QTextLayout::FormatRange range{int(link.start), int(link.length), {}};
        range.format.setForeground(linkColour);
        range.format.setFontUnderline(true);
        formats.push_back(range);
    }
    return formats;
}

QList<QTextLayout::FormatRange> MessageTextSelection::selectionFormats(const QPalette& palette) const {
    if (!hasSelection())
        return {};
    // A range needs its lower end and a positive length, whichever way the selection was made.
    QTextLayout::FormatRange range{std::min(m_anchor, m_caret), std::abs(m_caret - m_anchor), {}};
    range.format.setBackground(palette.brush(QPalette::Highlight));
    range.format.setForeground(palette.brush(QPalette::HighlightedText));
    return {range};
}
