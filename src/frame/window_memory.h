#pragma once

#include <QList>
#include <QObject>
#include <QRect>

class QWidget;

// Keeps the window's size, position and maximised state in the preferences: saved a moment after they
// change (never at shutdown) and restored at the next start, on a screen that exists then.
class WindowMemory final : public QObject {
    Q_OBJECT
public:
    // How long the window has to stay put before its place is saved.
    static constexpr int saveDelayMs = 500;

    explicit WindowMemory(QWidget& window);

    // Puts the window where it was last, moved onto the available screens; false when nothing was kept.
    bool restore();
    // True when the kept window was maximised (meaningful after restore()).
    bool wasMaximized() const { return m_restoredMaximized; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void save();

    QWidget& m_window;
    quint64 m_changes = 0;
    bool m_restoredMaximized = false;
};

// `wanted` moved onto the screen it overlaps most, or onto the first screen when it overlaps none, and made
// no larger than that screen.
QRect placeOnScreens(const QRect& wanted, const QList<QRect>& screens);
