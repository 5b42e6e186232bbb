/*
 * Lays out a one-row input and guards what may be typed and when it may be sent. Each edit is
 * judged by the validator first; only when the text really changes does textChanged pass the new
 * length back to it and refresh the count. The send button and Enter both end in the caller's
 * `onSend`, which has to read and clear the text itself. From the first show that finds a store,
 * its reconnecting flag opens and closes both ways of sending.
 */
#include "pages/common/livestream/mainscreen/chat/live_message_field.h"

#include "config/settings.h"
#include "store/app_state.h"
#include "utils/toast.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QValidator>

namespace {

// Refuses any edit that would make the text longer than the limit, whole: QLineEdit then keeps the text it
// had. An edit that adds more than one character at once (a paste, a drop) is reported, so the field can say
// why nothing happened.
class LengthLimit final : public QValidator {
public:
    LengthLimit(int limit, std::function<void()> onRefusedInsert, QObject* parent)
        : QValidator(parent), m_limit(limit), m_onRefusedInsert(std::move(onRefusedInsert)) {}

    // validate() sees only the proposed text, so the length before the edit has to be handed in
    // after each change.
    void setCurrentLength(qsizetype length) { m_current = length; }

    State validate(QString& input, int&) const override {
        if (input.size() <= m_limit)
            return Acceptable;
        // With a limit of 100 and 95 characters present, a paste of 10 proposes 105, and 105 - 95
        // = 10 is reported. A key typed at 100 proposes 101, a growth of 1, and is refused
        // silently. Growth is net of any selection replaced, and sizes count UTF-16 units, so one
        // emoji can count as 2.
        if (input.size() - m_current > 1)
            m_onRefusedInsert();
        return Invalid;
    }

private:
    int m_limit;
    qsizetype m_current = 0;
    std::function<void()> m_onRefusedInsert;
};

QToolButton* iconButton(const QString& icon, const QString& name, const char* objectName, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(name);
    button->setAccessibleName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoRaise(true);
    return button;
}

} // namespace

LiveMessageField::LiveMessageField(const QString& hint, bool withEmojiButton, std::function<void()> onSend,
                                   QWidget* parent)
    : QFrame(parent), m_limit(settings().liveMessageMaxLength) {
    setObjectName(QStringLiteral("liveMessageField"));
    setFixedHeight(fieldHeight);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 0, 10, 0);
    row->setSpacing(4);
    if (withEmojiButton) {
        m_emoji = iconButton(QStringLiteral(":/icons/emoji.svg"), QStringLiteral("Emoji"), "liveMessageEmoji", this);
        row->addWidget(m_emoji);
    }
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("liveMessageEdit"));
    m_edit->setPlaceholderText(hint);
    m_edit->setAccessibleName(hint);
    m_edit->setFrame(false);
    row->addWidget(m_edit, 1);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("liveMessageCount"));
    m_count->hide();
    row->addWidget(m_count);
    // setValidator does not take ownership, so the edit is made the validator's parent.
    auto* limit = new LengthLimit(
        m_limit, [this] { showToast(this, refusedPasteText(m_limit), ToastKind::warning); }, m_edit);
    m_edit->setValidator(limit);
    // textChanged also fires for changes made in code, such as clear() after sending. Otherwise
    // the old length would stay, and a later oversized paste could look like a growth of 1 and be
    // refused without a warning.
    connect(m_edit, &QLineEdit::textChanged, this, [this, limit](const QString& text) {
        limit->setCurrentLength(text.size());
        showCount();
    });
    m_send = iconButton(QStringLiteral(":/icons/send.svg"), QStringLiteral("Send"), "liveMessageSend", this);
    row->addWidget(m_send);

    connect(m_send, &QToolButton::clicked, this, [onSend] { onSend(); });
    // Disabling the send button does not stop Enter in the edit, hence the check of the flag here.
    connect(m_edit, &QLineEdit::returnPressed, this, [this, onSend] {
        if (m_sendingAllowed)
            onSend();
    });
}

QString LiveMessageField::refusedPasteText(int limit) {
    return QStringLiteral("The text was not added: a message can have at most %1 characters").arg(limit);
}

void LiveMessageField::showCount() {
    const qsizetype used = m_edit->text().size();
    // The product is truncated: a limit of 55 gives 49.5, so the count shows from 49 characters.
    const bool near = used >= qsizetype(m_limit * countFromShare);
    if (near) {
        m_count->setText(QStringLiteral("%1/%2").arg(used).arg(m_limit));
        m_count->setAccessibleName(QStringLiteral("%1 of %2 characters used").arg(used).arg(m_limit));
    }
    m_count->setVisible(near);
}

void LiveMessageField::setSendingAllowed(bool allowed) {
    m_sendingAllowed = allowed;
    m_send->setEnabled(allowed);
}

void LiveMessageField::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    if (m_followsConnection)
        return;
    // Show events repeat, so the flag allows one subscription only. When no store is found it
    // stays false and the next show tries again.
    if (auto* store = appStore(this)) {
        m_followsConnection = true;
        store->select(
            this, [](const AppState& s) { return s.liveConnectionAppState.reconnecting; },
            [this](bool reconnecting) { setSendingAllowed(!reconnecting); });
    }
}
