#pragma once

#include "apiservices/network_service.h"

// The real facade sending `authorization` as the "Authorization" value of every class service call.
inline RemoteDataSourceImpl remoteAs(QString authorization = {}) {
    return RemoteDataSourceImpl([authorization] { return authorization; });
}
