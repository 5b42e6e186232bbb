#include "apiservices/network_service.h"

#include "apiservices/request.h"
#include "config/settings.h"

NetworkService::NetworkService(QNetworkAccessManager* network, QString classServiceBaseUrl)
    : m_network(network), m_classServiceBaseUrl(std::move(classServiceBaseUrl)) {}

QUrl NetworkService::classAddress(const QByteArray& encodedPath,
                                  const QList<std::pair<QString, QString>>& query) const {
    return serviceAddress(m_classServiceBaseUrl, encodedPath, query);
}

QUrl NetworkService::accountAddress(const char* name) {
    return serviceAddress(settings().accountServicePrefix, QByteArrayLiteral("/webservices/apis/") + name);
}
