#pragma once

// Where the Socket.IO client's time-outs come from: real time unless its owner gives it another clock (a test
// gives it one that it moves by hand).

#include <QObject>

#include <cstdint>
#include <functional>
#include <utility>

namespace socketio {

class Clock {
public:
    virtual ~Clock() = default;
    // Calls `fire` once, `ms` milliseconds from now, in `context`'s thread, unless `context` is gone by
    // then. Called in `context`'s thread.
    virtual void singleShot(int ms, QObject* context, std::function<void()> fire) = 0;
};

// Real time, on QTimer.
Clock& systemClock();

// A time-out on a clock, owned by the object it fires in: start() again replaces the pending one and stop()
// cancels it (a replaced or cancelled one still runs out on its clock, doing nothing).
class Timeout {
public:
    Timeout(QObject* owner, std::function<void()> fire) : m_owner(owner), m_fire(std::move(fire)) {}
    Timeout(const Timeout&) = delete;
    Timeout& operator=(const Timeout&) = delete;

    // The clock must outlive the owner.
    void setClock(Clock& clock) { m_clock = &clock; }
    void start(int ms);
    void stop() { ++m_started; }

private:
    QObject* m_owner;
    std::function<void()> m_fire;
    Clock* m_clock = &systemClock();
    // Counts the starts and stops: a time-out fires only while it is the latest.
    std::uint64_t m_started = 0;
};

} // namespace socketio
