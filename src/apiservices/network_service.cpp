/*
 * Keeps the network manager, base address and authorization source that the endpoint methods
 * share, and builds their addresses: the class service base is fixed at construction, whereas the
 * account prefix is read from the settings on each call.
 */
#include "apiservices/network_service.h"

#include "apiservices/request.h"
#include "config/settings.h"

NetworkService::NetworkService(QNetworkAccessManager* network, QString classServiceBaseUrl,
                               AuthorizationSource authorization)
    : m_network(network), m_classServiceBaseUrl(std::move(classServiceBaseUrl)),
      m_authorization(std::move(authorization)) {}

RemoteDataSourceImpl::RemoteDataSourceImpl(AuthorizationSource authorization)
    : NetworkService(sharedNetworkAccessManager(), settings().classServiceBaseUrl, std::move(authorization)) {}

QUrl NetworkService::classAddress(const QByteArray& encodedPath,
                                  const QList<std::pair<QString, QString>>& query) const {
    return serviceAddress(m_classServiceBaseUrl, encodedPath, query);
}

QUrl NetworkService::accountAddress(const char* name) {
    // `name` is appended as given, without encoding: "login_app" yields
    // "/webservices/apis/login_app", so it must not start with a slash.
    return serviceAddress(settings().accountServicePrefix, QByteArrayLiteral("/webservices/apis/") + name);
}
