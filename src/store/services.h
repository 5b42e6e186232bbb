#pragma once

#include "apiservices/attempt.h"
#include "apiservices/remote_data_source.h"
#include "store/app_state.h"

#include <QObject>
#include <QPointer>

#include <memory>

class PlatformServices;

// What the async actions use to reach outside the client: the REST facade, which holds the signed-in
// user's session token, and the machine's services with their clock. (The live class session hangs beside
// it in the frame and is found the same way, with liveClassSession().) The frame builds one beside its store;
// a test hangs its own (with a fake facade) above the screens it drives.
class Services final : public QObject {
    Q_OBJECT
public:
    Services(std::unique_ptr<RemoteDataSource> remote, QObject* parent);

    RemoteDataSource& remote() const { return *m_remote; }
    PlatformServices& platform() const;

private:
    std::unique_ptr<RemoteDataSource> m_remote;
};

// The real facade, sending the "Authorization" value of whoever is signed in to `store` at the moment of
// each call ("" when the store is gone or nobody is signed in).
std::unique_ptr<RemoteDataSource> remoteFor(QPointer<const AppStore> store);

// The bundle above `context`. Where none hangs above it, the one of the global store above it (or of
// `context` itself, when that is the store) is made on first use with the real facade; with no store
// either, a bundle whose facade sends "".
Services& services(const QObject* context);
