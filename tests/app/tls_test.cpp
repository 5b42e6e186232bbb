// TLS: a server whose certificate nobody vouches for is a connection failure, never a conversation. The
// same server, once its certificate is trusted, is reached, which shows the failure is the trust check and
// not the server.

#include "apiservices/http_result.h"
#include "apiservices/models/examportal/exam_portal_response_model.h"
#include "apiservices/network_service.h"
#include "support/run_task.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// A self-signed certificate for 127.0.0.1 and its key, made for this run only.
struct SelfSigned {
    QSslCertificate certificate;
    QSslKey key;
};

std::optional<SelfSigned> makeSelfSigned(const QTemporaryDir& dir) {
    const QString cert = dir.filePath(QStringLiteral("cert.pem"));
    const QString key = dir.filePath(QStringLiteral("key.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert, "-days", "1",
                   "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        return std::nullopt;
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(cert);
    QFile keyFile(key);
    if (certificates.isEmpty() || !keyFile.open(QIODevice::ReadOnly))
        return std::nullopt;
    return SelfSigned{certificates.front(), QSslKey(keyFile.readAll(), QSsl::Rsa)};
}

class TlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QSslSocket::supportsSsl());
        ASSERT_TRUE(dir.isValid());
        const std::optional<SelfSigned> made = makeSelfSigned(dir);
        ASSERT_TRUE(made.has_value()) << "openssl could not make a certificate";
        identity = *made;
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setLocalCertificate(identity.certificate);
        config.setPrivateKey(identity.key);
        server.setSslConfiguration(config);
        QObject::connect(&server, &QSslServer::startedEncryptionHandshake, [this](QSslSocket*) { ++handshakes; });
        QObject::connect(&server, &QSslServer::pendingConnectionAvailable, [this] {
            while (QSslSocket* socket = qobject_cast<QSslSocket*>(server.nextPendingConnection())) {
                QObject::connect(socket, &QSslSocket::readyRead, socket, [this, socket] {
                    ++requests;
                    socket->readAll();
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\n"
                                  "Connection: close\r\n\r\n{}");
                    socket->disconnectFromHost();
                });
            }
        });
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        savedDefault = QSslConfiguration::defaultConfiguration();
    }
    void TearDown() override { QSslConfiguration::setDefaultConfiguration(savedDefault); }

    // One request through the REST client; the kind of its failure, or nothing when it was answered.
    std::optional<ApiError::Kind> ask() {
        QNetworkAccessManager network;
        NetworkService service(&network, QStringLiteral("https://127.0.0.1:%1/").arg(server.serverPort()),
                               [] { return QStringLiteral("Token abc"); });
        try {
            runTask(service.getExamPortalToken());
            return std::nullopt;
        } catch (const ApiError& e) {
            return e.kind();
        }
    }

    QTemporaryDir dir;
    SelfSigned identity;
    QSslServer server;
    QSslConfiguration savedDefault;
    int handshakes = 0;
    int requests = 0;
};

TEST_F(TlsTest, AnUntrustedCertificateIsAConnectionFailureAndNothingIsSent) {
    EXPECT_EQ(ask(), ApiError::Kind::NoAnswer);
    EXPECT_GE(handshakes, 1);
    EXPECT_EQ(requests, 0);

    // Trusted, the same server hears the request (its "{}" answer is not an exam portal grant).
    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    trusting.addCaCertificate(identity.certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);
    const std::optional<ApiError::Kind> trustedOutcome = ask();
    EXPECT_NE(trustedOutcome, ApiError::Kind::NoAnswer);
    EXPECT_EQ(requests, 1);
}

} // namespace
