/*
 * Shows short-lived messages stacked in one column per window and passes mouse clicks through
 * them. showToast finds or creates the column, adds the toast and starts a timer that deletes it;
 * a click deletes it sooner. The column filters its window's events to stay in the top right
 * corner and above widgets added later, and it places itself again when a toast leaves. A press is
 * copied to the widget beneath, which the toast remembers so that the release goes to the same
 * one.
 */
#include "utils/toast.h"

#include "base/platform_services.h"
#include "utils/party_text.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace {

constexpr int margin = 16;
constexpr int toastWidth = 340;

// The column of toasts in the top right corner; it takes only the room its toasts need, so the window
// stays usable around it.
class ToastColumn final : public QWidget {
public:
    explicit ToastColumn(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("toastColumn"));
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        // A child gets no event when its parent is resized or gains another child, so the window
        // itself is watched.
        window->installEventFilter(this);
    }

    void add(Toast* toast) {
        // addWidget moves the toast from the window into the column, which is why forwardBeneath
        // can take parentWidget() as the column.
        layout()->addWidget(toast);
        toast->show();
        place();
        show();
        raise();
    }

    void place() {
        const QWidget* window = parentWidget();
        // In a window 300 wide the column gets 300 - 2 * 16 = 268 instead of 340, and starts at x
        // = 16.
        const int width = qMin(toastWidth, window->width() - 2 * margin);
        setFixedWidth(qMax(width, 0));
        adjustSize();
        move(window->width() - this->width() - margin, margin);
        raise();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded))
            place();
        return QWidget::eventFilter(watched, event);
    }

    void childEvent(QChildEvent* event) override {
        QWidget::childEvent(event);
        if (event->removed())
            place();
    }
};

ToastColumn* columnOf(QWidget* window) {
    // The object name set in the constructor is the key of this lookup, so the two must stay the
    // same.
    if (auto* column = window->findChild<ToastColumn*>(QStringLiteral("toastColumn"), Qt::FindDirectChildrenOnly))
        return column;
    return new ToastColumn(window);
}

QString kindName(ToastKind kind) {
    switch (kind) {
    case ToastKind::success:
        return QStringLiteral("success");
    case ToastKind::warning:
        return QStringLiteral("warning");
    case ToastKind::error:
        return QStringLiteral("error");
    }
    return {};
}

} // namespace

Toast::Toast(const QString& text, ToastKind kind, QWidget* parent) : QFrame(parent), m_text(text), m_kind(kind) {
    setObjectName(QStringLiteral("toast"));
    setProperty("kind", kindName(kind));
    setAccessibleName(text);
    setAccessibleDescription(kindName(kind));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 10, 14, 10);
    // A server's error text may be of any length: only its preview is laid out.
    auto* label = new QLabel(partytext::shown(text), this);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    row->addWidget(label);
}

void Toast::mousePressEvent(QMouseEvent* event) { m_pressedBeneath = forwardBeneath(event); }

void Toast::mouseReleaseEvent(QMouseEvent* event) {
    // Handling the press may have destroyed its target; the QPointer is then null and the release
    // goes nowhere else.
    if (m_pressedBeneath)
        forwardBeneath(event, m_pressedBeneath);
    // Deferred, since the toast is still handling this event.
    deleteLater();
}

QWidget* Toast::forwardBeneath(QMouseEvent* event, QWidget* target) {
    QWidget* window = this->window();
    const QPoint global = event->globalPosition().toPoint();
    if (!target) {
        // The column of toasts is looked through, so the widget found is the one the user aimed at.
        QWidget* column = parentWidget();
        // childAt skips widgets that have this attribute. It is set for the lookup alone, so that
        // the toasts take the mouse again afterwards.
        column->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        target = window->childAt(window->mapFromGlobal(global));
        column->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }
    if (!target)
        return nullptr;
    // The copy needs the position in the target's own coordinates; the global position stays the
    // same.
    QMouseEvent copy(event->type(), target->mapFromGlobal(event->globalPosition()), event->globalPosition(),
                     event->button(), event->buttons(), event->modifiers(), event->pointingDevice());
    QCoreApplication::sendEvent(target, &copy);
    return target;
}

void showToast(const QWidget* context, const QString& text, ToastKind kind) {
    if (!context)
        return;
    QWidget* window = context->window();
    auto* toast = new Toast(text, kind, window);
    columnOf(window)->add(toast);
    platform().singleShot(toastDurationMs, toast, [toast] { toast->deleteLater(); });
}

void showCallFailure(CallOutcome outcome, const QWidget* context, const QString& text) {
    if (outcome == CallOutcome::OtherSuccess)
        showToast(context, text, ToastKind::warning);
    else if (outcome == CallOutcome::Failed)
        showToast(context, text, ToastKind::error);
}
