#include "socket/socketio/clock.h"

#include <QTimer>

namespace socketio {

namespace {

class SystemClock final : public Clock {
public:
    void singleShot(int ms, QObject* context, std::function<void()> fire) override {
        QTimer::singleShot(ms, Qt::CoarseTimer, context, std::move(fire));
    }
};

} // namespace

Clock& systemClock() {
    static SystemClock clock;
    return clock;
}

void Timeout::start(int ms) {
    const std::uint64_t started = ++m_started;
    // Bound to the owner, which owns this object: the call never comes once both are gone.
    m_clock->singleShot(ms, m_owner, [this, started] {
        if (started == m_started)
            m_fire();
    });
}

} // namespace socketio
