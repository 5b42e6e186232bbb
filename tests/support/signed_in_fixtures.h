#pragma once

// Fixtures for screen tests against the simulator with a seeded account signed in: the whole application
// frame, or a bare window that carries the global store (the screen context of popups and panels); both
// start from a reset simulator, the simulator's settings and a fresh fake platform.

#include "frame/my_app.h"
#include "frame/main_scaffold.h"
#include "frame/navigation.h"
#include "store/app_state.h"
#include "utils/toast.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

class QTemporaryDir;

// The texts of the toasts of `kind` shown in the window `window`, oldest first.
QStringList toastTexts(const QWidget* window, ToastKind kind);

// Writes a small PDF of `size` bytes at `relativePath` inside `dir` (making its folders) and returns its path.
QString writeTestPdf(const QTemporaryDir& dir, const QString& relativePath, int size);

// The application frame, 1280 × 800 and shown, with the seeded student (or teacher) signed in and an empty
// screen pushed as the context of the actions and screens under test. The record of requests starts empty.
class SignedInAppTest : public ::testing::Test {
protected:
    explicit SignedInAppTest(bool teacher = false) : m_teacher(teacher) {}

    void SetUp() override;
    void TearDown() override;

    // Replaces the application frame with a new one where the seeded teacher or student is signed in.
    void startApp(bool teacher);

    // "METHOD path" of the requests since the last reset whose path starts with one of `prefixes`.
    static QStringList requestsUnder(const QStringList& prefixes);

    std::unique_ptr<MyApp> app;
    QWidget* context = nullptr;
    QString token; // "Token " followed by the signed-in user's session token

private:
    bool m_teacher;
};

// The application frame, 1000 × 760 and shown, started from a reset simulator with no stored profile: on the
// sign-in screen. `shownContent` is the screen shown on top, inside its scaffold if it has one.
class SignedOutAppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QWidget* top() const;
    template <class Screen> Screen* shownContent() const {
        QWidget* route = top();
        if (auto* scaffold = qobject_cast<MainScaffold*>(route))
            route = scaffold->content();
        return qobject_cast<Screen*>(route);
    }

    std::unique_ptr<MyApp> app;
};

// A bare 1280 × 800 window carrying the global store; signIn puts the seeded teacher or student in it.
class SignedInWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows a new window whose store has the seeded teacher or student signed in.
    void signIn(bool teacher);
    QStringList toasts(ToastKind kind) const { return toastTexts(window.get(), kind); }

    std::unique_ptr<QWidget> window;
    AppStore* store = nullptr;
    QString token; // "Token " followed by the signed-in user's session token
};
