#pragma once

#include "utils/party_text.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QTextLayout>

class QKeyEvent;
class QPalette;

// The selection and the links of a text drawn from a QTextLayout that lays out only its first lines.
// Positions are indexes into the text; the selection runs from the anchor (where it started) to the caret,
// and neither goes past `reachable`, the end of the lines laid out. Points are in the layout's coordinates.
class MessageTextSelection {
public:
    MessageTextSelection() = default;
    MessageTextSelection(QString text, QList<partytext::WebLink> links);

    const QList<partytext::WebLink>& links() const { return m_links; }

    bool hasSelection() const { return m_anchor != m_caret; }
    QString selectedText() const;
    int caret() const { return m_caret; }
    void clear();

    // The caret goes to `position`; the selection starts there, or grows to it when `extend`.
    void moveTo(int position, bool extend);
    void selectAll(int reachable);
    // The word (or the run of other characters) of the character at `position`.
    void selectWordAt(int position, int reachable);
    // Moves the caret for a standard key of moving or selecting by character, word, line or the whole text;
    // false for any other key.
    bool moveByKey(const QKeyEvent* event, const QTextLayout& layout, int reachable);

    // The link reached with Tab and Backtab, which is then selected; -1 for none.
    int focusedLink() const { return m_focusedLink; }
    // The next (or previous) reachable link from the focused one or, with none focused, from the caret;
    // false, with no link focused, past the last (or the first).
    bool focusNextLink(bool next, int reachable);

    // The caret position nearest to `point` (the end when below the lines), the character under it and the
    // link under it (-1 where there is none).
    static int positionAt(const QTextLayout& layout, QPointF point);
    static int characterAt(const QTextLayout& layout, QPointF point);
    int linkAt(const QTextLayout& layout, QPointF point) const;

    // The look of the links, for QTextLayout::setFormats, and of the selection, for QTextLayout::draw.
    QList<QTextLayout::FormatRange> linkFormats() const;
    QList<QTextLayout::FormatRange> selectionFormats(const QPalette& palette) const;

private:
    QString m_text;
    QList<partytext::WebLink> m_links;
    int m_anchor = 0;
    int m_caret = 0;
    int m_focusedLink = -1;
};
