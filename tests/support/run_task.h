#pragma once

// Runs a coroutine to completion from a test, stepping the event loop with a bound, and hands back its
// result or rethrows its exception (QCoro::waitFor would swallow the exception and wait forever).

#include <QCoro/QCoroTask>
#include <QTest>

#include <exception>
#include <optional>
#include <stdexcept>

namespace run_task_detail {

template <class T>
QCoro::Task<> drive(QCoro::Task<T> task, std::optional<T>* result, std::exception_ptr* error, bool* done) {
    try {
        *result = co_await std::move(task);
    } catch (...) {
        *error = std::current_exception();
    }
    *done = true;
}

inline QCoro::Task<> drive(QCoro::Task<> task, std::exception_ptr* error, bool* done) {
    try {
        co_await std::move(task);
    } catch (...) {
        *error = std::current_exception();
    }
    *done = true;
}

inline void finish(const bool& done, const std::exception_ptr& error, int timeoutMs) {
    if (!done && !QTest::qWaitFor([&] { return done; }, timeoutMs))
        throw std::runtime_error("the coroutine did not finish in time");
    if (error)
        std::rethrow_exception(error);
}

} // namespace run_task_detail

template <class T>
T runTask(QCoro::Task<T> task, int timeoutMs = 5000) {
    std::optional<T> result;
    std::exception_ptr error;
    bool done = false;
    auto driver = run_task_detail::drive(std::move(task), &result, &error, &done);
    run_task_detail::finish(done, error, timeoutMs);
    return std::move(*result);
}

inline void runTask(QCoro::Task<> task, int timeoutMs = 5000) {
    std::exception_ptr error;
    bool done = false;
    auto driver = run_task_detail::drive(std::move(task), &error, &done);
    run_task_detail::finish(done, error, timeoutMs);
}
