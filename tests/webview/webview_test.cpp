// The embedded web view panels on the real web engine, with the simulator's pages: the exam portal screen
// opening the portal for the signed-in user and its camera request answered through the permission dialog,
// pop-ups refused, the general panel loading again only for a new key, and the player panel keeping its
// first page. The engine starts once for the whole program, so the cases are few and grouped.

#include "frame/navigation.h"
#include "base/overlay.h"
#include "components/webview/webview_engine.h"
#include "components/webview/webview_floating_window.h"
#include "components/webview/webview_window.h"
#include "pages/examportal/exam_portal_actions.h"
#include "pages/examportal/exam_portal_player.h"
#include "pages/common/recordingplayer/recording_player_desktop_screen.h"
#include "pages/common/recordingplayer/tpstream_recorded_player.h"
#include "store/app_state.h"
#include "support/qt_printers.h"
#include "support/simulator.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int pageMs = 20000; // the first page also starts the engine

// Runs `script` in the page and hands back its result.
QVariant evaluate(QWebEnginePage* page, const QString& script) {
    QVariant result;
    bool done = false;
    page->runJavaScript(script, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, pageMs))
        ADD_FAILURE() << "no answer from the page to " << script.toStdString();
    return result;
}

// A main window of the application in miniature: the global store, the navigator (whose window the
// permission dialogs open over) and room for the panels.
class WebviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        simulator::useSimulatorSettings();
        window = std::make_unique<QWidget>();
        store = new AppStore(appStateReducer, AppState{}, window.get());
        auto* column = new QVBoxLayout(window.get());
        column->setContentsMargins(0, 0, 0, 0);
        navigator = new Navigator(window.get());
        column->addWidget(navigator);
        window->resize(1000, 700);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override {
        window.reset();
    }

    // Shows `panel` as the top route.
    template <class Panel> Panel* showPanel(Panel* panel) {
        navigator->push(panel);
        return panel;
    }

    // The permission dialog comes from the web view plugin: it is found by its name.
    QFrame* permissionDialog() const {
        return window->findChild<QFrame*>(QStringLiteral("webviewPermissionDialog"));
    }

    QFrame* openPermissionDialog() const {
        QFrame* found = nullptr;
        const bool opened = QTest::qWaitFor(
            [&] {
                found = permissionDialog();
                return found != nullptr;
            },
            pageMs);
        return opened ? found : nullptr;
    }

    // The web engine view a panel shows, nullptr before it exists.
    template <class Panel> static QWebEngineView* engineView(const Panel* panel) {
        return qobject_cast<QWebEngineView*>(panel->view());
    }

    static QString urlOf(const char* path) { return simulator::origin() + QString::fromLatin1(path); }

    std::unique_ptr<QWidget> window;
    AppStore* store = nullptr;
    Navigator* navigator = nullptr;
};

TEST_F(WebviewTest, ExamPortalOpensForTheUserAndAsksBeforeTheCameraIsUsed) {
    EXPECT_FALSE(webEngineStarted()) << "nothing starts the engine before a web view exists";
    LoginResponseModelResult profile;
    profile.id = QStringLiteral("1043");
    profile.name = QStringLiteral("Aarav Mehta");
    profile.mobile = QStringLiteral("9876543210");
    profile.token = simulator::signIn(simulator::studentEmail, simulator::studentPassword);
    store->dispatch(user::UpdateUserData{profile});

    auto* screen = showPanel(static_cast<ExamPortalPlayer*>(ExamPortalPlayer::getScreen()));
    EXPECT_TRUE(screen->waitingText()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->webview() && screen->webview()->isReady(); }, pageMs));
    ASSERT_NE(engineView(screen->webview()), nullptr);
    QWebEnginePage* page = engineView(screen->webview())->page();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->title().startsWith(QStringLiteral("VESK Exam Portal")); },
                                pageMs));
    EXPECT_EQ(page->url(),
              examPortalUrl(store->state().examPortalAppState.token, profile.name, profile.mobile));
    EXPECT_EQ(evaluate(page, QStringLiteral("document.getElementById('status').textContent")).toString(),
              QStringLiteral("Exam token accepted for Aarav Mehta"));
    EXPECT_EQ(evaluate(page, QStringLiteral("document.getElementById('contact').textContent")).toString(),
              profile.mobile);

    // The page asks for the camera and microphone as it loads: the dialog opens over the navigator's window.
    struct Row {
        const char* button;
        QString pageReport;
    };
    const Row rows[] = {
        {"Deny", QStringLiteral("VESK Exam Portal - Camera access denied: NotAllowedError")},
        {"Allow", QStringLiteral("VESK Exam Portal - Camera access granted")},
    };
    for (const Row& row : rows) {
        QFrame* dialog = openPermissionDialog();
        ASSERT_NE(dialog, nullptr) << row.button;
        EXPECT_EQ(dialog->window(), navigator->window());
        QStringList texts;
        for (auto* label : dialog->findChildren<QLabel*>())
            texts << label->text();
        EXPECT_EQ(
            texts,
            (QStringList{QStringLiteral("WebView permission requested"),
                         QStringLiteral("WebView has requested permission for 'camera and microphone'")}));
        QPushButton* button = nullptr;
        for (auto* candidate : dialog->findChildren<QPushButton*>()) {
            if (candidate->text() == QString::fromLatin1(row.button))
                button = candidate;
        }
        ASSERT_NE(button, nullptr) << row.button;
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->title() == row.pageReport; }, pageMs))
            << row.button << ": " << page->title().toStdString();
        EXPECT_EQ(permissionDialog(), nullptr) << "the dialog closes";
        // Ask again, for the next answer.
        evaluate(page, QStringLiteral("document.getElementById('retry').click(); true"));
    }

    // A question still open when the screen goes is closed with it.
    ASSERT_NE(openPermissionDialog(), nullptr);
    navigator->pushAndRemoveUntil(new QWidget);
    ASSERT_TRUE(QTest::qWaitFor([&] { return permissionDialog() == nullptr; }, pageMs));
}

TEST_F(WebviewTest, GeneralPanelLoadsAgainOnlyForANewKeyAndRefusesPopUps) {
    auto* panel = showPanel(new WebviewWindow(QUrl(urlOf("/website/")), QStringLiteral("Not Started")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isReady(); }, pageMs));
    ASSERT_NE(engineView(panel), nullptr);
    QWebEnginePage* page = engineView(panel)->page();
    QSignalSpy loads(page, &QWebEnginePage::loadFinished);
    ASSERT_TRUE(loads.wait(pageMs));
    EXPECT_EQ(page->url(), QUrl(urlOf("/website/")));

    // A page cannot open a window: the window it asked for closes at once and loads nothing.
    const auto popUpLoads = [] {
        int count = 0;
        for (const auto& request : simulator::requests())
            count += request["path"] == "/website/download";
        return count;
    };
    const int loadsBefore = popUpLoads();
    evaluate(page, QStringLiteral("window.vesk_popup = window.open('/website/download'); true"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return evaluate(page, QStringLiteral("!window.vesk_popup || window.vesk_popup.closed")).toBool();
        },
        pageMs));
    EXPECT_EQ(popUpLoads(), loadsBefore);

    // Marks the page in memory: a new load forgets the mark.
    const auto mark = [&] { evaluate(page, QStringLiteral("window.vesk_mark = 1; true")); };
    const auto marked = [&] { return evaluate(page, QStringLiteral("window.vesk_mark === 1")).toBool(); };

    struct Row {
        const char* name;
        const char* path;
        QString key;
        bool loads;
        const char* shown;
    };
    const Row rows[] = {
        {"new address, same key", "/website/download", QStringLiteral("Not Started"), false, "/website/"},
        {"new key", "/website/download", QStringLiteral("Streaming"), true, "/website/download"},
        {"same address, new key", "/website/download", QStringLiteral("Completed"), true,
         "/website/download"},
        {"same key again", "/website/", QStringLiteral("Completed"), false, "/website/download"},
    };
    for (const Row& row : rows) {
        mark();
        loads.clear();
        panel->setUrlAndKey(QUrl(urlOf(row.path)), row.key);
        if (row.loads) {
            ASSERT_TRUE(loads.wait(pageMs)) << row.name;
            EXPECT_FALSE(marked()) << row.name;
        } else {
            EXPECT_FALSE(loads.wait(500)) << row.name;
            EXPECT_TRUE(marked()) << row.name;
        }
        EXPECT_EQ(page->url(), QUrl(urlOf(row.shown))) << row.name;
    }
}

TEST_F(WebviewTest, PlayerPanelShowsItsFirstPageOnceLoadedAndKeepsIt) {
    auto* panel = showPanel(new WebviewFloatingWindow(QUrl(urlOf("/website/"))));
    auto* progress = panel->findChild<QWidget*>(QStringLiteral("webviewProgress"));
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible());
    QSignalSpy loaded(panel, &WebviewFloatingWindow::loaded);
    ASSERT_TRUE(loaded.wait(pageMs));
    EXPECT_FALSE(progress->isVisible());
    QWebEngineView* shown = engineView(panel);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->url(), QUrl(urlOf("/website/")));
    EXPECT_EQ(evaluate(shown->page(), QStringLiteral("document.title")).toString(),
              QStringLiteral("VESK Physics Classes"));

    QSignalSpy loads(shown, &QWebEngineView::loadStarted);
    panel->setUrl(QUrl(urlOf("/website/download")));
    EXPECT_FALSE(loads.wait(500));
    EXPECT_EQ(shown->url(), QUrl(urlOf("/website/")));

    // The panel takes its web view with it.
    QPointer<QWebEngineView> view = shown;
    navigator->pushAndRemoveUntil(new QWidget);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.isNull(); }, pageMs));
}

// The live class recording player loads the video service's page of the grant it asked for.
TEST_F(WebviewTest, RecordingPlayerLoadsTheGrantedPlayerPage) {
    LoginResponseModelResult profile;
    profile.id = QStringLiteral("1043");
    profile.email = QString::fromLatin1(simulator::studentEmail);
    profile.mobile = QStringLiteral("9876543210");
    profile.token = simulator::signIn(simulator::studentEmail, simulator::studentPassword);
    store->dispatch(user::UpdateUserData{profile});
    auto* screen = showPanel(new RecordingPlayerDesktopScreen(*store, QStringLiteral("101")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->player()->webview() && screen->player()->webview()->isLoaded(); },
                                pageMs));
    QWebEngineView* shown = engineView(screen->player()->webview());
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    const QString playbackUrl = store->state().recordingPlayerAppState.videoResponse.playbackUrl;
    EXPECT_FALSE(playbackUrl.isEmpty());
    EXPECT_EQ(shown->url(), QUrl(playbackUrl));
}

} // namespace
