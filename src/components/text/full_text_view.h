#pragma once

#include <QFrame>
#include <QPlainTextEdit>

#include <functional>
#include <vector>

class QPushButton;

// A read-only, scrolling view of a whole text of any length. QPlainTextEdit lays out only the blocks in
// view, but a block is laid out whole, so long lines are held as several blocks of at most `blockChars`
// (split at a space near the end where there is one). Copying joins those pieces again: a copy is the text
// as it was sent.
class FullTextView final : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit FullTextView(const QString& text, QWidget* parent = nullptr);

    const QString& fullText() const { return m_text; }

    static constexpr qsizetype blockChars = 2000;

protected:
    QMimeData* createMimeDataFromSelection() const override;

private:
    QString m_text;
    std::vector<bool> m_continues; // by block number: the block goes on the line of the block before it
};

// A dialog that shows a whole text in a FullTextView under a title, with "Copy all" and "Close".
class FullTextDialog final : public QFrame {
    Q_OBJECT
public:
    FullTextDialog(const QString& title, const QString& text, QWidget* parent = nullptr);

    FullTextView* view() const { return m_view; }
    QPushButton* copyButton() const { return m_copy; }
    QPushButton* closeButton() const { return m_close; }

    QSize sizeHint() const override;

private:
    FullTextView* m_view;
    QPushButton* m_copy;
    QPushButton* m_close;
};

// Opens `text` in a FullTextDialog over the window of `context`.
void showFullText(const QWidget* context, const QString& title, const QString& text);

// The flat "Show more" button placed after a text shown only in part; `onClick` opens the rest.
QPushButton* showMoreButton(const char* objectName, const QString& accessibleName, std::function<void()> onClick,
                            QWidget* parent);
