#pragma once

#include <QFrame>
#include <QString>

enum class ToastKind { success, warning, error };

// One notification in the top right corner of the window; it closes by itself after a few seconds or
// when clicked.
class Toast final : public QFrame {
    Q_OBJECT
public:
    Toast(const QString& text, ToastKind kind, QWidget* parent);

    QString text() const { return m_text; }
    ToastKind kind() const { return m_kind; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString m_text;
    ToastKind m_kind;
};

// How long a toast stays up.
inline constexpr int toastDurationMs = 4000;

// Shows `text` as a toast of the given kind in the window of `context`.
void showToast(const QWidget* context, const QString& text, ToastKind kind);
