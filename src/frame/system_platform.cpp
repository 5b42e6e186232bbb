/*
 * Implements the platform services with Qt's dialogs, clipboard, desktop and network classes, and
 * keeps secrets in the system keychain through QtKeychain. The credential calls are coroutines:
 * each starts a keychain job and suspends until the job has finished, so the event loop keeps
 * running meanwhile. runFrame installs the object before it creates the window, whose WindowMemory
 * uses its timers.
 */
#include "frame/system_platform.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QSysInfo>
#include <QNetworkInformation>
#include <QTimer>

#include <QCoro/QCoroSignal>

#include <qt6keychain/keychain.h>

namespace {

// Stored secrets are filed under this name; with another one, existing entries would no longer be
// found.
constexpr auto keychainService = "VESK";

class SystemCredentialStore final : public CredentialStore {
public:
    // The key is taken by value so that it lives in the coroutine's frame across the suspension.
    QCoro::Task<std::optional<QString>> readSecret(QString key) override {
        auto* job = new QKeychain::ReadPasswordJob(QString::fromLatin1(keychainService));
        job->setAutoDelete(true);
        // Without a usable keychain the job fails instead of falling back to plain-text storage.
        job->setInsecureFallback(false);
        job->setKey(key);
        job->start();
        co_await qCoro(job, &QKeychain::Job::finished);
        // A missing entry, a refused access and an absent keychain all come back as nullopt.
        if (job->error() != QKeychain::NoError)
            co_return std::nullopt;
        co_return job->textData();
    }

    QCoro::Task<bool> writeSecret(QString key, QString value) override {
        auto* job = new QKeychain::WritePasswordJob(QString::fromLatin1(keychainService));
        job->setAutoDelete(true);
        job->setInsecureFallback(false);
        job->setKey(key);
        job->setTextData(value);
        job->start();
        co_await qCoro(job, &QKeychain::Job::finished);
        co_return job->error() == QKeychain::NoError;
    }

    QCoro::Task<> deleteSecret(QString key) override {
        auto* job = new QKeychain::DeletePasswordJob(QString::fromLatin1(keychainService));
        job->setAutoDelete(true);
        job->setInsecureFallback(false);
        job->setKey(key);
        job->start();
        // The job's error is not passed on, so callers can't tell whether an entry was removed.
        co_await qCoro(job, &QKeychain::Job::finished);
    }
};

QString filterFor(const QStringList& extensions) {
    if (extensions.isEmpty())
        return {};
    QStringList patterns;
    for (const auto& extension : extensions)
        patterns << QStringLiteral("*.") + extension;
    // For pdf and png this gives "Files (*.pdf *.png)"; extensions come without their dot.
    return QStringLiteral("Files (%1)").arg(patterns.join(u' '));
}

class SystemPlatform final : public PlatformServices {
public:
    QStringList pickFiles(QWidget* parent, const QStringList& extensions, bool multiple) override {
        if (multiple)
            return QFileDialog::getOpenFileNames(parent, {}, {}, filterFor(extensions));
        const QString path = QFileDialog::getOpenFileName(parent, {}, {}, filterFor(extensions));
        // A cancelled dialog gives an empty path, turned into an empty list as in the multiple
        // case.
        return path.isEmpty() ? QStringList{} : QStringList{path};
    }

    QString chooseFolder(QWidget* parent) override { return QFileDialog::getExistingDirectory(parent); }

    void copyToClipboard(const QString& text) override { QGuiApplication::clipboard()->setText(text); }

    bool openWebAddress(const QUrl& address) override { return QDesktopServices::openUrl(address); }

    QString computerName() override { return QSysInfo::machineHostName(); }

    QString machineId() override { return QString::fromLatin1(QSysInfo::machineUniqueId()); }

    CredentialStore& credentialStore() override { return m_credentials; }

    void singleShot(int ms, QObject* context, std::function<void()> fire) override {
        // The timer does not fire once the context is destroyed.
        QTimer::singleShot(ms, context, std::move(fire));
    }

    void whenNetworkReturns(QObject* context, std::function<void()> fire) override {
        // With no network backend to load, `fire` is never called.
        if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend())
            return;
        // Stays connected as long as the context lives, so `fire` runs at every change to Online,
        // not just the first.
        QObject::connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, context,
                         [fire = std::move(fire)](QNetworkInformation::Reachability reachability) {
                             if (reachability == QNetworkInformation::Reachability::Online)
                                 fire();
                         });
    }

private:
    SystemCredentialStore m_credentials;
};

} // namespace

std::unique_ptr<PlatformServices> createSystemPlatform() { return std::make_unique<SystemPlatform>(); }
