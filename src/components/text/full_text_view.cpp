/*
 * Shows a text of any length in a read-only editor inside a dialog, and makes the button that
 * leads there. The view cuts long lines into blocks and notes in m_continues which of them carry
 * on the line before. Copying a selection reads those notes to leave out the added breaks, while
 * "Copy all" takes the untouched string. The notes are looked up by block number, so they must
 * stay in step with the document's blocks.
 */
#include "components/text/full_text_view.h"

#include "base/overlay.h"
#include "utils/party_text.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {

// Where to end a block that starts at `start` of a line ending at `lineEnd`: at most blockChars on, after a
// space in the last tenth of that stretch where there is one, never inside a surrogate pair.
qsizetype blockEnd(const QString& text, qsizetype start, qsizetype lineEnd) {
    qsizetype end = start + FullTextView::blockChars;
    if (end >= lineEnd)
        return lineEnd;
    // The space stays at the end of its piece, so no character is lost. With start 0 in a line of
    // 5000, i runs from 2000 down to 1801; a space at index 1949 ends the piece at 1950, where the
    // next one starts.
    for (qsizetype i = end; i > end - FullTextView::blockChars / 10; --i) {
        if (text[i - 1] == QLatin1Char(' '))
            return i;
    }
    // text[end] is in range because end is below lineEnd here. Stepping back moves the whole pair
    // into the next piece.
    if (text[end - 1].isHighSurrogate() && text[end].isLowSurrogate())
        --end;
    return end;
}

} // namespace

FullTextView::FullTextView(const QString& text, QWidget* parent) : QPlainTextEdit(parent), m_text(text) {
    setObjectName(QStringLiteral("fullTextView"));
    setReadOnly(true);
    // setReadOnly() picks interaction flags of its own, so these have to be set after it.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setUndoRedoEnabled(false);

    QString blocks;
    blocks.reserve(text.size() + text.size() / blockChars + 1);
    // The `<=` gives an empty text, or one that ends in a line break, its last empty line: "a\n"
    // makes two entries here, and two blocks in the document.
    for (qsizetype lineStart = 0; lineStart <= text.size();) {
        qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), lineStart);
        if (lineEnd < 0)
            lineEnd = text.size();
        for (qsizetype start = lineStart;;) {
            const qsizetype end = blockEnd(text, start, lineEnd);
            if (!m_continues.empty())
                blocks += QLatin1Char('\n');
            m_continues.push_back(start > lineStart);
            blocks += QStringView(text).mid(start, end - start);
            start = end;
            if (start >= lineEnd)
                break;
        }
        lineStart = lineEnd + 1;
    }
    setPlainText(blocks);
}

QMimeData* FullTextView::createMimeDataFromSelection() const {
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return nullptr;
    const int from = cursor.selectionStart();
    const int to = cursor.selectionEnd();
    QString copied;
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        const int number = block.blockNumber();
        if (block.position() > from && !(std::size_t(number) < m_continues.size() && m_continues[number]))
            copied += QLatin1Char('\n');
        // Offsets within the block; length() counts the block's separator, hence the - 1.
        // Selecting 1 to 4 in "ab\ncd" takes "b" from the first block, then a break and "c" from
        // the second, which starts at 3.
        const int start = std::max(from - block.position(), 0);
        const int end = std::min(to - block.position(), block.length() - 1);
        if (end > start)
            copied += block.text().mid(start, end - start);
    }
    auto* data = new QMimeData;
    data->setText(copied);
    return data;
}

FullTextDialog::FullTextDialog(const QString& title, const QString& text, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("fullTextDialog"));
    const QString shownTitle = partytext::oneLine(title);
    setAccessibleName(shownTitle);
    setProperty("edgeToEdgeWhenNarrow", true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(12);

    auto* heading = new QLabel(shownTitle, this);
    heading->setObjectName(QStringLiteral("fullTextTitle"));
    heading->setTextFormat(Qt::PlainText);
    column->addWidget(heading);

    m_view = new FullTextView(text, this);
    m_view->setAccessibleName(QStringLiteral("Whole message"));
    column->addWidget(m_view, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_copy = new QPushButton(QStringLiteral("Copy all"), this);
    m_copy->setObjectName(QStringLiteral("fullTextCopy"));
    m_copy->setAccessibleName(QStringLiteral("Copy all"));
    m_copy->setCursor(Qt::PointingHandCursor);
    buttons->addWidget(m_copy);
    m_close = new QPushButton(QStringLiteral("Close"), this);
    m_close->setObjectName(QStringLiteral("fullTextClose"));
    m_close->setAccessibleName(QStringLiteral("Close"));
    m_close->setCursor(Qt::PointingHandCursor);
    buttons->addWidget(m_close);
    column->addLayout(buttons);

    // Copies the stored text, since the document's own holds the added breaks.
    connect(m_copy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(m_view->fullText()); });
    connect(m_close, &QPushButton::clicked, this, [this] { closeOverlay(this); });
}

QSize FullTextDialog::sizeHint() const {
    QSize size(640, 480);
    // A host wider than 600 keeps 32 of its width free, a narrower one none: 1000x500 gives
    // 640x452, and 500x400 gives 500x352. A dialog that is its own window stays at 640x480.
    if (const QWidget* host = window(); host && host != this)
        size = size.boundedTo(QSize(host->width() - (host->width() > 600 ? 32 : 0), host->height() - 48));
    return size;
}

void showFullText(const QWidget* context, const QString& title, const QString& text) {
    showDialog(context, new FullTextDialog(title, text));
}

// `parent` is also the context of the connection, so it must not be null, and onClick is no longer
// called once it is destroyed.
QPushButton* showMoreButton(const char* objectName, const QString& accessibleName, std::function<void()> onClick,
                            QWidget* parent) {
    auto* button = new QPushButton(QStringLiteral("Show more"), parent);
    button->setObjectName(QLatin1String(objectName));
    button->setAccessibleName(accessibleName);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    QObject::connect(button, &QPushButton::clicked, parent, std::move(onClick));
    return button;
}
