#pragma once

#include "base/platform_services.h"

#include <QMap>
#include <QPointer>

#include <vector>

// Credentials kept in memory; `available` false behaves like a machine without a credential store.
class MemoryCredentialStore final : public CredentialStore {
public:
    QCoro::Task<std::optional<QString>> readSecret(QString key) override;
    QCoro::Task<bool> writeSecret(QString key, QString value) override;
    QCoro::Task<> deleteSecret(QString key) override;

    QMap<QString, QString> secrets;
    bool available = true;
};

// Platform services for tests: canned answers for the system dialogs, a record of what was opened or
// copied, and a manual clock that only moves when the test advances it.
class FakePlatform final : public PlatformServices {
public:
    QStringList pickFiles(QWidget* parent, const QStringList& extensions, bool multiple) override;
    QString chooseFolder(QWidget* parent) override;
    void copyToClipboard(const QString& text) override;
    bool openWebAddress(const QUrl& address) override;
    QString computerName() override { return deviceName; }
    QString machineId() override { return deviceId; }
    CredentialStore& credentialStore() override { return credentials; }
    void singleShot(int ms, QObject* context, std::function<void()> fire) override;
    void whenNetworkReturns(QObject* context, std::function<void()> fire) override;

    // Moves the clock forward, firing every timer that falls due, in order.
    void advance(int ms);
    void reset();
    // The system reports the network reachable again.
    void networkReturns();

    QStringList pickedFiles;
    // What the last file picker was asked for.
    QStringList pickExtensions;
    bool pickMultiple = false;
    QString chosenFolder;
    QString clipboard;
    QList<QUrl> openedAddresses;
    bool canOpenAddresses = true;
    QString deviceName = QStringLiteral("TEST-PC");
    QString deviceId = QStringLiteral("0f5e2d8c4b1a49e7a3c6d9b8e7f60123");
    MemoryCredentialStore credentials;
    qint64 now = 0;

private:
    struct Timer {
        qint64 due;
        QPointer<QObject> context;
        std::function<void()> fire;
    };
    std::vector<Timer> m_timers;
    struct Watcher {
        QPointer<QObject> context;
        std::function<void()> fire;
    };
    std::vector<Watcher> m_networkWatchers;
};

void installFakePlatform();
// The services installed by the test main.
FakePlatform& fakePlatform();
