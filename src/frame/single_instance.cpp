#include "frame/single_instance.h"

#include "base/logging.h"

#include <QCryptographicHash>
#include <QLocalSocket>
#include <QWidget>

namespace {

constexpr char activateRequest[] = "activate\n";
constexpr int localWaitMs = 1000;

} // namespace

SingleInstance::SingleInstance(QString name, QObject* parent) : QObject(parent), m_name(std::move(name)) {
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* peer = m_server.nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                if (!peer->canReadLine())
                    return;
                // Anything but the one request is ignored.
                if (peer->readLine(64) == activateRequest)
                    emit activationRequested();
                peer->disconnectFromServer();
            });
        }
    });
}

bool SingleInstance::claim() {
    // Asked first: a listen with access options replaces the socket file even while a client serves it.
    if (askRunningInstance())
        return false;
    // Nobody answers on the socket: it is free, or a crashed client left it behind.
    QLocalServer::removeServer(m_name);
    if (!m_server.listen(m_name))
        qCWarning(lcSession) << "No single-instance socket:" << m_server.errorString();
    return true;
}

bool SingleInstance::askRunningInstance() {
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(localWaitMs))
        return false;
    socket.write(activateRequest);
    socket.waitForBytesWritten(localWaitMs);
    // The running client answers by closing; waiting for it keeps the request from being cut off.
    socket.waitForDisconnected(localWaitMs);
    return true;
}

QString instanceName(const QString& dataFolder) {
    const QByteArray digest = QCryptographicHash::hash(dataFolder.toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("vesk-") + QString::fromLatin1(digest.toHex().left(24));
}

void bringForward(QWidget& window) {
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}
