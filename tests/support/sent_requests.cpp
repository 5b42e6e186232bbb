/*
 * Records requests by watching the shared network access manager for new children. The event
 * filter only notes a child and queues readNew, which later turns the finished reply object into a
 * "METHOD path" line. Queries read those lines, so they are complete only after waitUntilIdle has
 * returned true. All of this relies on the event loop of the thread that runs the test.
 */
#include "support/sent_requests.h"

#include "apiservices/request.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTest>

#include <algorithm>
#include <utility>

namespace {

QString methodOf(const QNetworkReply& reply) {
    switch (reply.operation()) {
    case QNetworkAccessManager::HeadOperation:
        return QStringLiteral("HEAD");
    case QNetworkAccessManager::GetOperation:
        return QStringLiteral("GET");
    case QNetworkAccessManager::PutOperation:
        return QStringLiteral("PUT");
    case QNetworkAccessManager::PostOperation:
        return QStringLiteral("POST");
    case QNetworkAccessManager::DeleteOperation:
        return QStringLiteral("DELETE");
    case QNetworkAccessManager::CustomOperation:
        return QString::fromLatin1(reply.request().attribute(QNetworkRequest::CustomVerbAttribute).toByteArray());
    case QNetworkAccessManager::UnknownOperation:
        break;
    }
    return QStringLiteral("?");
}

// Takes everything after the first space: "GET /a/b" gives "/a/b".
QString pathOf(const QString& request) { return request.section(QLatin1Char(' '), 1); }

// Counts the events delivered in the application's thread while it lives.
class EventCounter final : public QObject {
public:
    EventCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~EventCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent*) override {
        ++count;
        // False lets the event go on to its receiver, so counting does not change what is
        // delivered.
        return false;
    }
};

} // namespace

SentRequests::SentRequests() : m_manager(sharedNetworkAccessManager()) { m_manager->installEventFilter(this); }

SentRequests::~SentRequests() {
    // The QPointer is null if the manager was destroyed first, in which case there is no filter
    // left to remove.
    if (m_manager)
        m_manager->removeEventFilter(this);
}

bool SentRequests::eventFilter(QObject* watched, QEvent* event) {
    // Every reply the manager makes has the manager as its parent from its first moment.
    if (watched == m_manager && event->type() == QEvent::ChildAdded) {
        // At this moment the child is still under construction and is only a QObject, so a cast to
        // QNetworkReply would fail here. The QPointer turns null if the child is deleted before it
        // is read.
        m_unread.emplace_back(static_cast<QChildEvent*>(event)->child());
        QMetaObject::invokeMethod(this, &SentRequests::readNew, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void SentRequests::readNew() {
    // The list is emptied before the loop. When several children arrive together, the first queued
    // call reads them all and the later calls find nothing. Children that are not replies are
    // skipped.
    for (const QPointer<QObject>& child : std::exchange(m_unread, {})) {
        if (!child) {
            // Gone before the event queue came back to it, which no reply of the client is: counted as a
            // request whose method and path are unknown.
            m_requests << QStringLiteral("? ?");
        } else if (const auto* reply = qobject_cast<const QNetworkReply*>(child.data())) {
            m_requests << methodOf(*reply) + QLatin1Char(' ') + reply->url().path(QUrl::FullyEncoded);
        }
    }
}

bool SentRequests::anyRunning() const {
    if (!m_manager)
        return false;
    const auto replies = m_manager->findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly);
    return std::any_of(replies.begin(), replies.end(), [](const QNetworkReply* reply) { return reply->isRunning(); });
}

// Repeats two steps under one deadline: wait until no reply is running, then make one pass over
// the event queue. A pass that delivered something may have started a new request, so the loop
// starts again. For example, a reply handler that sends a follow-up request causes at least one
// more round.
bool SentRequests::waitUntilIdle(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (!QTest::qWaitFor([this] { return !anyRunning(); }, int(deadline.remainingTime())))
            return false;
        // Deferred deletions are carried out before the counter exists, so they do not count as
        // activity in the pass below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A pass that delivers no event at all (no posted event, timer or socket activity) leaves nothing
        // on its way to sending a request.
        EventCounter delivered;
        QCoreApplication::processEvents();
        // An unread child also prevents idleness, since its line is not yet in the record.
        if (delivered.count == 0 && m_unread.empty() && !anyRunning())
            return true;
        if (deadline.hasExpired())
            return false;
    }
}

QStringList SentRequests::requestsTo(const QString& path) const {
    QStringList found;
    for (const QString& request : m_requests) {
        if (pathOf(request) == path)
            found << request;
    }
    return found;
}

QStringList SentRequests::requestsUnder(const QStringList& prefixes) const {
    QStringList found;
    for (const QString& request : m_requests) {
        const QString path = pathOf(request);
        const auto under = [&](const QString& prefix) { return path.startsWith(prefix); };
        if (std::any_of(prefixes.begin(), prefixes.end(), under))
            found << request;
    }
    return found;
}
