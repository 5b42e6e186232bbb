/*
 * Answers platform calls from plain fields that a test sets beforehand and reads afterwards.
 * Timers and network watchers wait in lists until advance or networkReturns runs them on the
 * caller's stack, and those whose context object has been destroyed are skipped.
 * installFakePlatform must run before fakePlatform, which dereferences the pointer it sets.
 */
#include "support/fake_platform.h"

#include <algorithm>

QCoro::Task<std::optional<QString>> MemoryCredentialStore::readSecret(QString key) {
    if (!available || !secrets.contains(key))
        co_return std::nullopt;
    co_return secrets.value(key);
}

QCoro::Task<bool> MemoryCredentialStore::writeSecret(QString key, QString value) {
    if (!available)
        co_return false;
    secrets.insert(key, value);
    co_return true;
}

QCoro::Task<> MemoryCredentialStore::deleteSecret(QString key) {
    secrets.remove(key);
    co_return;
}

QStringList FakePlatform::pickFiles(QWidget*, const QStringList& extensions, bool multiple) {
    pickExtensions = extensions;
    pickMultiple = multiple;
    return multiple ? pickedFiles : pickedFiles.mid(0, 1);
}

QString FakePlatform::chooseFolder(QWidget*) { return chosenFolder; }

void FakePlatform::copyToClipboard(const QString& text) { clipboard = text; }

bool FakePlatform::openWebAddress(const QUrl& address) {
    openedAddresses << address;
    return canOpenAddresses;
}

void FakePlatform::singleShot(int ms, QObject* context, std::function<void()> fire) {
    m_timers.push_back({now + ms, context, std::move(fire)});
}

void FakePlatform::advance(int ms) {
    const qint64 target = now + ms;
    for (;;) {
        // Among timers due at the same moment min_element picks the first, so they fire in the
        // order they were added.
        auto next = std::min_element(m_timers.begin(), m_timers.end(),
                                     [](const Timer& a, const Timer& b) { return a.due < b.due; });
        if (next == m_timers.end() || next->due > target)
            break;
        // The timer is taken out before it fires, because its callback may call singleShot and so
        // move the vector's elements.
        Timer timer = std::move(*next);
        m_timers.erase(next);
        // The callback sees its own due time. A 1000 ms timer that re-arms itself therefore fires
        // three times within advance(3000).
        now = timer.due;
        if (timer.context)
            timer.fire();
    }
    now = target;
}

void FakePlatform::whenNetworkReturns(QObject* context, std::function<void()> fire) {
    m_networkWatchers.push_back({context, std::move(fire)});
}

void FakePlatform::networkReturns() {
    // A watcher may add another while it runs: the list is copied first.
    const std::vector<Watcher> watchers = m_networkWatchers;
    for (const Watcher& watcher : watchers) {
        if (watcher.context)
            watcher.fire();
    }
}

void FakePlatform::reset() {
    *this = FakePlatform{};
}

namespace {
FakePlatform* installed = nullptr;
}

void installFakePlatform() {
    auto services = std::make_unique<FakePlatform>();
    installed = services.get();
    setPlatform(std::move(services));
}

FakePlatform& fakePlatform() { return *installed; }
