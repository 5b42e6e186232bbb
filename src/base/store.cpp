/*
 * Queues one check of the state for however many dispatches come before the event loop runs it.
 */
#include "base/store.h"

#include <QMetaObject>

void StoreBase::scheduleNotification() {
    if (m_notificationPending)
        return;
    m_notificationPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the signal, so a dispatch from a slot of changed() queues another
            // check.
            m_notificationPending = false;
            if (takeChange())
                emit changed();
        },
        Qt::QueuedConnection);
}
