/*
 * Finds the services bundle for an object, or makes one on demand. The search goes from a bundle
 * above the object, to the global store, to a shared bundle without a store, and the first hit
 * wins.
 */
#include "store/services.h"

#include "apiservices/network_service.h"
#include "base/platform_services.h"
#include "utils/user_details.h"

#include <QCoreApplication>

Services::Services(std::unique_ptr<RemoteDataSource> remote, QObject* parent)
    : QObject(parent), m_remote(std::move(remote)) {}

// The leading `::` picks the global function; without it this method would call itself.
PlatformServices& Services::platform() const { return ::platform(); }

std::unique_ptr<RemoteDataSource> remoteFor(QPointer<const AppStore> store) {
    // The lambda holds a QPointer, so it notices a deleted store and then yields an empty token.
    return std::make_unique<RemoteDataSourceImpl>(
        [store] { return store ? getUserToken(store->state().userDataAppState.userData) : QString(); });
}

namespace {

Services& servicesOfStore(AppStore& store) {
    // The bundle made below becomes a direct child of the store, so the next call finds it here
    // and the store deletes it.
    if (auto* own = store.findChild<Services*>(QString(), Qt::FindDirectChildrenOnly))
        return *own;
    return *new Services(remoteFor(&store), &store);
}

} // namespace

Services& services(const QObject* context) {
    if (auto* found = findAbove<Services>(context))
        return *found;
    if (auto* store = dynamic_cast<AppStore*>(const_cast<QObject*>(context)))
        return servicesOfStore(*store);
    if (auto* store = findAbove<AppStore>(context))
        return servicesOfStore(*store);
    // The application owns the bundle; the QPointer turns null when it is deleted, so a later call
    // makes a new one instead of using a dangling pointer.
    static QPointer<Services> signedOut;
    if (!signedOut)
        signedOut = new Services(remoteFor(nullptr), QCoreApplication::instance());
    return *signedOut;
}
