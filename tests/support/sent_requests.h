#pragma once

// What the client itself sends: every request made through its shared network access manager while this
// object lives, recorded as the manager creates its reply (whatever becomes of the request later). A test
// waits until the client has gone idle, then reads the record; a request made late, after the action under
// test, is counted like any other, and one the simulator has not received yet is counted too.

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <vector>

class QNetworkAccessManager;

class SentRequests final : public QObject {
public:
    SentRequests();
    ~SentRequests() override;

    // Waits, at most `timeoutMs`, until the client is idle: none of its requests waits for an answer and a
    // pass over the event queue finds nothing to handle. True when it got there.
    [[nodiscard]] bool waitUntilIdle(int timeoutMs = 5000);

    // "METHOD path" of each request sent, oldest first; read them once the client is idle.
    QStringList requests() const { return m_requests; }
    // Those whose path is `path`.
    QStringList requestsTo(const QString& path) const;
    // Those whose path starts with one of `prefixes`.
    QStringList requestsUnder(const QStringList& prefixes) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Reads the replies added since the last reading; they are complete objects only once their
    // constructors have returned, so this runs from the event queue.
    void readNew();
    bool anyRunning() const;

    QPointer<QNetworkAccessManager> m_manager;
    std::vector<QPointer<QObject>> m_unread;
    QStringList m_requests;
};
