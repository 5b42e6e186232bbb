#pragma once

// The paths of the client's requests whose replies have finished (answered, refused or dropped), recorded
// from the shared network access manager while this object lives. Lets a test wait for the client's side
// of a request whose connection the simulator dropped, which the simulator never records as answered.

#include "apiservices/request.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QStringList>
#include <QTest>

class FinishedReplies {
public:
    FinishedReplies() {
        m_connection = QObject::connect(sharedNetworkAccessManager(), &QNetworkAccessManager::finished,
                                        [this](QNetworkReply* reply) { m_paths << reply->url().path(); });
    }
    ~FinishedReplies() { QObject::disconnect(m_connection); }
    FinishedReplies(const FinishedReplies&) = delete;
    FinishedReplies& operator=(const FinishedReplies&) = delete;

    // Forgets the replies recorded so far.
    void clear() { m_paths.clear(); }

    // Waits, at most `timeoutMs`, until a reply for `path` has finished; true when one has.
    bool waitFor(const QString& path, int timeoutMs = 5000) {
        return QTest::qWaitFor([&] { return m_paths.contains(path); }, timeoutMs);
    }

private:
    QStringList m_paths;
    QMetaObject::Connection m_connection;
};
