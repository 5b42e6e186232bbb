#pragma once

#include "apiservices/remote_data_source.h"

#include <QLoggingCategory>
#include <QPointer>

#include <optional>

// How the one request of an async action ended.
enum class CallOutcome {
    Answered,     // the endpoint's own success status and a readable record
    OtherSuccess, // another 2xx status: answered, but not taken
    Failed,       // no answer, an error status or an unreadable body
    Abandoned,    // the screen that asked is gone; nothing more is done or shown
};

template <class T>
struct Attempt {
    CallOutcome outcome = CallOutcome::Failed;
    // The answer, when Answered.
    std::optional<HttpResult<T>> result;
    // Why it was not answered, as the log line gives it.
    QString reason;

    bool answered() const { return outcome == CallOutcome::Answered; }
    const T& data() const { return result->data; }
};

// Runs `call` and says how it ended. A failure is written to `category` as "<what>: <reason>" (the reason
// never holds a token); another success status is an answer, not a failure, and is not logged. When
// `guardedBy` was given and is gone by the time the call ends, the outcome is Abandoned whatever the answer
// was.
template <class T>
QCoro::Task<Attempt<T>> attempt(ApiCall<T> call, const QObject* guardedBy,
                                const QLoggingCategory& (*category)(), const char* what) {
    const QPointer<const QObject> guard = guardedBy;
    const bool guarded = guard;
    Attempt<T> ended;
    try {
        ended.result = co_await std::move(call);
        ended.outcome = CallOutcome::Answered;
    } catch (const ApiError& e) {
        ended.reason = QString::fromUtf8(e.what());
        ended.outcome =
            e.kind() == ApiError::Kind::OtherSuccess ? CallOutcome::OtherSuccess : CallOutcome::Failed;
    } catch (const std::exception& e) {
        ended.reason = QString::fromUtf8(e.what());
    }
    if (ended.outcome == CallOutcome::Failed)
        qCDebug(category).noquote() << QString::fromUtf8(what) + QStringLiteral(": ") + ended.reason;
    if (guarded && !guard)
        ended.outcome = CallOutcome::Abandoned;
    co_return ended;
}
