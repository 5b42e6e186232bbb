/*
 * Builds the data source on the shared network manager, which needs a live application object.
 */
#include "apiservices/remote_data_source.h"

#include "apiservices/request.h"
#include "config/settings.h"

RemoteDataSourceImpl::RemoteDataSourceImpl()
    : NetworkService(sharedNetworkAccessManager(), settings().classServiceBaseUrl) {}
