#pragma once

#include "apiservices/network_service.h"

// The facade the features call: the operations of NetworkService on the class service of the current
// settings. Callers make one for each request; the network manager underneath is shared.
class RemoteDataSourceImpl : public NetworkService {
public:
    RemoteDataSourceImpl();
};
