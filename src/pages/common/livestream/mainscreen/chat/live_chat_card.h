#pragma once

#include "pages/common/livestream/mainscreen/chat/message_text_selection.h"

#include <QFont>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <array>
#include <memory>

class QPushButton;

// One entry of the chat or question list: a blue account icon and the sender's name (one line, at most
// 100 logical pixels, cut with an ellipsis), and under it the message, wrapped to the width (at word
// boundaries, and inside a word only where the word alone is wider than the line). Text is shown as plain
// text, never as markup. A message from someone else may be of any length, so at most a bounded preview is
// laid out (partytext::previewChars, and previewLines lines at the shown width); a longer one ends in
// "Show more", which opens the whole text in a viewer. The context menu copies the whole message. The shown
// text is selected and copied as a label's is, with the mouse or the keyboard, and its http and https
// addresses are links, opened in the system's browser by a click or by Enter once reached with Tab; nothing
// else is a link. The card paints itself, with no child widget but that button, and keeps its text laid out
// between paints: a chat flood creates many cards a second.
class LiveChatCard final : public QWidget {
    Q_OBJECT
public:
    LiveChatCard(const QString& message, const QString& senderName, QWidget* parent = nullptr);
    ~LiveChatCard() override;

    QString message() const { return m_message; }
    // The "Show more" button, shown while the message does not fit its preview.
    QPushButton* showMoreButton() const { return m_showMore; }
    bool isCut() const;
    void showWholeMessage();
    void copyMessage() const;
    QString senderName() const { return m_senderName; }
    // The sender's name as shown (elided when too long).
    QString shownSenderName() const { return m_shownSenderName; }

    static constexpr Qt::TextInteractionFlags interactionFlags = Qt::TextSelectableByMouse |
                                                                 Qt::TextSelectableByKeyboard |
                                                                 Qt::LinksAccessibleByMouse |
                                                                 Qt::LinksAccessibleByKeyboard;
    Qt::TextInteractionFlags textInteractionFlags() const { return interactionFlags; }
    bool hasSelectedText() const { return m_selection.hasSelection(); }
    QString selectedText() const { return m_selection.selectedText(); }
    void copySelection() const;
    // Where the message is drawn: under the header, as high as its lines laid out.
    QRect messageRect() const;
    // The addresses of the links, in order, and where the start of each is drawn (empty where it is not).
    QList<QUrl> links() const;
    QRect linkRect(int link) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr int senderNameMaxWidth = 100;
    static constexpr int iconSize = 22;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void updateFonts();
    // The message laid out at a width. Layouts ask for the height at more than one width in turn (the
    // shown width and that of their own size hint), so the last two are kept and text is shaped only when
    // a card is new or its width changes.
    struct LaidOut {
        int width = -1;
        int height = 0;
        int end = 0;      // where the lines laid out end in the preview
        bool cut = false; // the preview went on beyond the lines laid out
        quint64 lastUse = 0;
        std::unique_ptr<QTextLayout> layout;
    };
    const LaidOut& messageLayout(int width) const;
    void createShowMore();
    void placeShowMore();
    // A point of the card in the message's coordinates.
    static QPointF messagePoint(QPointF point);
    void showPointerFor(QPointF point);
    void openLink(int link) const;

    QString m_message;
    QString m_preview; // what is laid out: the start of the message, with an ellipsis when cut
    bool m_previewCut = false;
    QPushButton* m_showMore = nullptr;
    QString m_senderName;
    QString m_shownSenderName;
    QFont m_nameFont;
    QFont m_messageFont;
    mutable std::array<LaidOut, 2> m_laidOut;
    mutable quint64 m_uses = 0;
    MessageTextSelection m_selection;
    int m_pressedLink = -1;  // the link a press started on, opened if the release ends there
    bool m_selecting = false; // a press in the message is selecting
};
