#pragma once

#include "apiservices/attempt.h"

#include <QFrame>
#include <QPointer>
#include <QString>

enum class ToastKind { success, warning, error };

// One notification in the top right corner of the window; it closes by itself after a few seconds or
// when clicked. A click on it still reaches the control beneath it (a bar item, the avatar), so a toast
// never swallows a click.
class Toast final : public QFrame {
    Q_OBJECT
public:
    Toast(const QString& text, ToastKind kind, QWidget* parent);

    QString text() const { return m_text; }
    ToastKind kind() const { return m_kind; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Hands a copy of `event` to the widget of the window beneath the toasts at its place; returns that widget.
    QWidget* forwardBeneath(QMouseEvent* event, QWidget* target = nullptr);

    QString m_text;
    QPointer<QWidget> m_pressedBeneath;
    ToastKind m_kind;
};

// How long a toast stays up.
inline constexpr int toastDurationMs = 4000;

// Shows `text` as a toast of the given kind in the window of `context`.
void showToast(const QWidget* context, const QString& text, ToastKind kind);

// The common toasts of a call that was not taken: a warning with `text` when it was answered with another
// success status, an error with `text` when it failed; nothing when it was answered or abandoned.
void showCallFailure(CallOutcome outcome, const QWidget* context, const QString& text);
