/*
 * Hands the Socket.IO client's single-shot timers to the fake platform, through one stateless
 * clock that all callers share.
 */
#include "support/fake_socket_clock.h"

#include "support/fake_platform.h"

namespace {

class FakeSocketClock final : public socketio::Clock {
public:
    void singleShot(int ms, QObject* context, std::function<void()> fire) override {
        fakePlatform().singleShot(ms, context, std::move(fire));
    }
};

} // namespace

socketio::Clock& fakeSocketClock() {
    static FakeSocketClock clock;
    return clock;
}
