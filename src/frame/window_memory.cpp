/*
 * Keeps the main window's place between runs in QSettings. restore reads the saved rectangle and
 * fits it, frame included, onto the screens present now; from construction on, an event filter
 * watches moves, resizes and state changes and saves after a pause. restore does not maximise the
 * window itself but records the flag for runFrame.
 */
#include "frame/window_memory.h"

#include "base/platform_services.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace {

constexpr auto geometryKey = "window/geometry";
constexpr auto maximizedKey = "window/maximized";
// The window manager's frame around the window (left, top, right, bottom), so the frame is what is kept on
// the screen: clamping the window alone can push its title bar off the top.
constexpr auto frameKey = "window/frame";

qint64 overlap(const QRect& a, const QRect& b) {
    const QRect both = a.intersected(b);
    // Widened before multiplying, so the area is computed in 64 bits.
    return both.isEmpty() ? 0 : qint64(both.width()) * both.height();
}

QList<QRect> availableScreens() {
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    return screens;
}

} // namespace

QRect placeOnScreens(const QRect& wanted, const QList<QRect>& screens) {
    if (screens.isEmpty() || !wanted.isValid())
        return wanted;
    // Stays the choice when the rectangle touches no screen, as after a monitor was unplugged.
    QRect target = screens.front();
    qint64 best = 0;
    for (const QRect& screen : screens) {
        if (const qint64 shared = overlap(wanted, screen); shared > best) {
            best = shared;
            target = screen;
        }
    }
    QRect placed(wanted.topLeft(), wanted.size().boundedTo(target.size()));
    // Right and bottom are corrected first, left and top last, so the top left corner wins. On a
    // 1920x1080 screen at 0,0 a window 800 wide at x 1800 ends at 2599; its right edge moves to
    // 1919 and its left to 1120.
    if (placed.right() > target.right())
        placed.moveRight(target.right());
    if (placed.bottom() > target.bottom())
        placed.moveBottom(target.bottom());
    if (placed.left() < target.left())
        placed.moveLeft(target.left());
    if (placed.top() < target.top())
        placed.moveTop(target.top());
    return placed;
}

WindowMemory::WindowMemory(QWidget& window) : QObject(&window), m_window(window) { window.installEventFilter(this); }

bool WindowMemory::restore() {
    const QSettings settings;
    const QRect kept = settings.value(QLatin1String(geometryKey)).toRect();
    if (!kept.isValid())
        return false;
    const QVariantList edges = settings.value(QLatin1String(frameKey)).toList();
    QMargins frame;
    // Without four saved edges the margins stay zero and the window alone is fitted.
    if (edges.size() == 4)
        frame = QMargins(edges[0].toInt(), edges[1].toInt(), edges[2].toInt(), edges[3].toInt());
    m_window.setGeometry(placeOnScreens(kept.marginsAdded(frame), availableScreens()).marginsRemoved(frame));
    m_restoredMaximized = settings.value(QLatin1String(maximizedKey)).toBool();
    return true;
}

bool WindowMemory::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == &m_window && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowStateChange)) {
        // Saved once the window has stayed put for a moment: a drag or a resize is one save, not hundreds.
        const quint64 change = ++m_changes;
        // Timers are not cancelled: after changes 1, 2 and 3, only the third still matches the
        // counter and saves.
        platform().singleShot(saveDelayMs, this, [this, change] {
            if (change == m_changes)
                save();
        });
    }
    return QObject::eventFilter(watched, event);
}

void WindowMemory::save() {
    QSettings settings;
    const bool maximized = m_window.isMaximized();
    // A maximised window keeps the place it goes back to.
    settings.setValue(QLatin1String(geometryKey), maximized ? m_window.normalGeometry() : m_window.geometry());
    settings.setValue(QLatin1String(maximizedKey), maximized);
    const QRect outer = m_window.frameGeometry();
    const QRect inner = m_window.geometry();
    // Same order as restore reads them: left, top, right, bottom.
    settings.setValue(QLatin1String(frameKey),
                      QVariantList{inner.left() - outer.left(), inner.top() - outer.top(),
                                   outer.right() - inner.right(), outer.bottom() - inner.bottom()});
}
