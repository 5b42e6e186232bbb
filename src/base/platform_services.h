#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

// The operating system's credential store (Windows Credential Manager, Secret Service or KWallet).
class CredentialStore {
public:
    virtual ~CredentialStore() = default;
    // nullopt when there is no entry or no store is available.
    virtual QCoro::Task<std::optional<QString>> readSecret(QString key) = 0;
    // false when the secret could not be kept.
    virtual QCoro::Task<bool> writeSecret(QString key, QString value) = 0;
    virtual QCoro::Task<> deleteSecret(QString key) = 0;
};

// Everything the client asks of the machine that tests must replace: dialogs of the system, the clipboard,
// the web browser, the device's identity, the credential store, the clock of timed screens and the
// network's comings and goings.
class PlatformServices {
public:
    virtual ~PlatformServices() = default;

    // Local paths of the chosen files (at most one unless `multiple`); empty when cancelled.
    // `extensions` are without the dot, such as "pdf"; empty means any file.
    virtual QStringList pickFiles(QWidget* parent, const QStringList& extensions, bool multiple) = 0;
    // The chosen folder, or "" when cancelled.
    virtual QString chooseFolder(QWidget* parent) = 0;
    virtual void copyToClipboard(const QString& text) = 0;
    // Opens the address with the system's handler; false when the system could not.
    virtual bool openWebAddress(const QUrl& address) = 0;
    virtual QString computerName() = 0;
    virtual QString machineId() = 0;
    virtual CredentialStore& credentialStore() = 0;
    // Calls `fire` once after `ms` milliseconds, unless `context` is gone by then.
    virtual void singleShot(int ms, QObject* context, std::function<void()> fire) = 0;
    // Calls `fire` each time the system reports that the network is reachable again, while `context` lives.
    // Where the system reports nothing, it is never called.
    virtual void whenNetworkReturns(QObject* context, std::function<void()> fire) = 0;
};

// The installed services; the program installs the real machine's (createSystemPlatform), tests their own.
PlatformServices& platform();
// Installs the services the client uses from now on.
void setPlatform(std::unique_ptr<PlatformServices> services);
