// The exam portal against the simulator: the token fetch (request, stored values, failures), the portal
// address as the portal reads it back, and the screen's waiting text. A value that is not encoded as one
// query value, a token sent without "Token ", a failure that touches the stored values or goes unreported,
// or a screen that opens the portal without this visit's token and the user's name fails here.

#include "components/webview/webview_engine.h"
#include "config/settings.h"
#include "pages/examportal/exam_portal_actions.h"
#include "pages/examportal/exam_portal_player.h"
#include "support/fake_platform.h"
#include "support/qt_printers.h"
#include "support/run_task.h"
#include "support/simulator.h"
#include "utils/toast.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Follows the exam portal's three values, token, name and contact, from the reducer through the
// address and the fetch to the screen. One store, owned by a plain test window, is shared by the
// actions, the fetch and the screen, and the signed-in profile in it supplies the authorization
// token, the name and the mobile number. Tests with several rows put the store and the simulator
// back to a known state before each row. The screen tests check the cases where the portal must
// stay closed, so they also expect that no web engine was started.
constexpr int waitMs = 5000;

class ExamPortalTest : public ::testing::Test {
protected:
    // The order matters: the simulator has to be set up before signIn can get a token from it, and
    // the profile is dispatched once that token is in place, since the fetch sends it.
    void SetUp() override {
        fakePlatform().reset();
        simulator::useSimulatorSettings();
        simulator::reset();
        profile.id = QStringLiteral("1043");
        profile.name = QStringLiteral("Aarav Mehta");
        profile.mobile = QStringLiteral("9876543210");
        profile.email = QString::fromLatin1(simulator::studentEmail);
        profile.token = simulator::signIn(simulator::studentEmail, simulator::studentPassword);
        store->dispatch(user::UpdateUserData{profile});
        // Passing the window installs the layout on it and hands over ownership. openScreen relies
        // on window.layout() being there.
        new QVBoxLayout(&window);
    }

    const ExamPortalAppState& state() const { return store->state().examPortalAppState; }
    // Searches the window at any depth and returns plain pointers, which must not be used after
    // the toasts are deleted.
    QList<Toast*> toasts() const { return window.findChildren<Toast*>(); }

    // Opens the exam portal screen in the window that holds the store.
    ExamPortalPlayer* openScreen() {
        auto* screen = static_cast<ExamPortalPlayer*>(ExamPortalPlayer::getScreen());
        // Adding the screen to the layout makes it a child of the window, so it goes away with the
        // window unless a test deletes it earlier.
        window.layout()->addWidget(screen);
        window.resize(900, 600);
        window.show();
        return screen;
    }

    QWidget window;
    // The window is declared first because the store takes its address as parent. The window then
    // deletes the store, so the fixture must not.
    AppStore* store = new AppStore(appStateReducer, AppState{}, &window);
    LoginResponseModelResult profile;
};

// Fetches `address` as the web view would and returns the query the portal read.
nlohmann::json portalQueryOf(const QUrl& address) {
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(QNetworkRequest(address));
    // The spy is connected before the event loop runs, so the finished signal cannot slip by
    // before the wait begins.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // Throws because a function that returns a value cannot use the ASSERT macros; GoogleTest
    // reports the exception as a failure of the calling test.
    if (!finished.wait(waitMs))
        throw std::runtime_error("the portal page did not answer");
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    delete reply;
    // The reply has finished by now, so the last recorded request is the page fetch made here.
    const auto sent = simulator::lastRequest();
    EXPECT_EQ(sent["path"], "/exam/");
    return sent["query"];
}

TEST_F(ExamPortalTest, ActionsSetTheirOwnFieldThroughTheRootReducer) {
    struct Row {
        examportal::ExamPortalAction action;
        ExamPortalAppState expected;
    };
    const ExamPortalAppState start{QStringLiteral("t0"), QStringLiteral("n0"), QStringLiteral("c0")};
    // Each row replaces one of t0, n0 and c0 and expects the other two unchanged, so an action
    // wired to the wrong field fails.
    const Row rows[] = {
        {examportal::UpdateToken{QStringLiteral("t1")},
         {QStringLiteral("t1"), QStringLiteral("n0"), QStringLiteral("c0")}},
        {examportal::UpdateName{QStringLiteral("n1")},
         {QStringLiteral("t0"), QStringLiteral("n1"), QStringLiteral("c0")}},
        {examportal::UpdateContact{QStringLiteral("c1")},
         {QStringLiteral("t0"), QStringLiteral("n0"), QStringLiteral("c1")}},
    };
    for (const Row& row : rows) {
        AppState before;
        before.examPortalAppState = start;
        const AppState after = appStateReducer(before, AppAction(row.action));
        EXPECT_EQ(after.examPortalAppState, row.expected);
        // Putting the exam values back in a copy of the result must give the starting state again.
        // Any other part the action had touched would remain as a difference.
        AppState others = after;
        others.examPortalAppState = start;
        EXPECT_EQ(others, before) << "no other sub-state changes";
    }
}

TEST_F(ExamPortalTest, AddressCarriesEachValueWholeToThePortal) {
    struct Row {
        QString token;
        QString name;
        QString contact;
    };
    // The values hold characters that have a meaning of their own in an address. If the "&" in
    // "x=y&z" went out as it is, the portal would read the token "x=y" and a separate "z"; a bare
    // "#" would cut off the rest, and a bare "+" can be read as a space. The last row covers text
    // outside ASCII, including an emoji joined from several characters.
    const Row rows[] = {
        {QStringLiteral("a1b2c3"), QStringLiteral("Aarav Mehta"), QStringLiteral("9876543210")},
        {QStringLiteral("x=y&z"), QStringLiteral("Tom & Jerry"), QStringLiteral("+91 98765 43210")},
        {QStringLiteral("tok+en/?#"), QStringLiteral("50% = half; a+b"), QStringLiteral("")},
        {QStringLiteral("t"), QStringLiteral("Ananya Śrīvāstava 名前 👩‍🔬"),
         QStringLiteral("٩٨٧٦")},
    };
    for (const Row& row : rows) {
        const QUrl address = examPortalUrl(row.token, row.name, row.contact);
        ASSERT_TRUE(address.isValid()) << row.name.toStdString();
        // Compared in fully encoded form, with the token as the first query value.
        EXPECT_TRUE(address.toString(QUrl::FullyEncoded)
                        .startsWith(simulator::origin() + QStringLiteral("/exam/?token=")));
        const auto query = portalQueryOf(address);
        // The whole query is compared, so a missing or additional parameter fails as well. The
        // order of the keys does not matter, and isDark is expected as the text "false", not as a
        // boolean.
        const nlohmann::json expected = {{"token", row.token.toStdString()},
                                         {"isDark", "false"},
                                         {"name", row.name.toStdString()},
                                         {"contact", row.contact.toStdString()}};
        EXPECT_EQ(query, expected) << row.name.toStdString();
    }
}

TEST_F(ExamPortalTest, TokenFetchStoresTheTokenNameAndContactAndOpensThePortal) {
    ASSERT_TRUE(runTask(getExamTokenApi(store, &window)));

    // Read straight after the fetch, because the portal request further down becomes the last one.
    const auto sent = simulator::lastRequest();
    EXPECT_EQ(sent["method"], "GET");
    EXPECT_EQ(sent["path"], "/generic/get-exam-token");
    EXPECT_EQ(sent["headers"]["authorization"], ("Token " + profile.token).toStdString());
    EXPECT_FALSE(state().token.isEmpty());
    EXPECT_EQ(state().name, profile.name);
    EXPECT_EQ(state().contact, profile.mobile);
    EXPECT_TRUE(toasts().isEmpty());

    // The portal knows the token and whose it is.
    QNetworkAccessManager network;
    // The address is built from what the fetch stored and not from the profile, so the portal's
    // reply also vouches for the stored values.
    QNetworkReply* reply =
        network.get(QNetworkRequest(examPortalUrl(state().token, state().name, state().contact)));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    ASSERT_TRUE(finished.wait(waitMs));
    EXPECT_TRUE(reply->readAll().contains("Exam token accepted for Aarav Mehta"));
    delete reply;
}

TEST_F(ExamPortalTest, FailedFetchKeepsTheEarlierValuesAndShowsTheErrorToast) {
    struct Row {
        const char* name;
        simulator::Override answer;
    };
    // The rows fail at different stages: an error status, a connection that breaks, and an answer
    // that is valid JSON but holds a number where the token's text belongs.
    const Row rows[] = {
        {"error status", {QStringLiteral("GET"), QStringLiteral("/generic/get-exam-token"), 500}},
        {"no answer",
         {.method = QStringLiteral("GET"),
          .path = QStringLiteral("/generic/get-exam-token"),
          .dropConnection = true}},
        {"token of the wrong kind",
         {.method = QStringLiteral("GET"),
          .path = QStringLiteral("/generic/get-exam-token"),
          .body = nlohmann::json{{"token", 5}}}},
    };
    const ExamPortalAppState earlier{QStringLiteral("earlier"), QStringLiteral("Someone"),
                                     QStringLiteral("123")};
    for (const Row& row : rows) {
        // Everything a row depends on is set again: the reset removes the previous override, the
        // dispatches restore the earlier values, and deleting the old toasts lets the count below
        // mean this row's toast alone.
        simulator::reset();
        simulator::override(row.answer);
        store->dispatch(examportal::UpdateToken{earlier.token});
        store->dispatch(examportal::UpdateName{earlier.name});
        store->dispatch(examportal::UpdateContact{earlier.contact});
        qDeleteAll(toasts());

        EXPECT_FALSE(runTask(getExamTokenApi(store, &window))) << row.name;
        EXPECT_EQ(state(), earlier) << row.name;
        const auto shown = toasts();
        // Has to stop the test when it fails, since the lines below read the first toast.
        ASSERT_EQ(shown.size(), 1) << row.name;
        EXPECT_EQ(shown[0]->text(), QStringLiteral("Some issue, please try again"));
        EXPECT_EQ(shown[0]->kind(), ToastKind::error);
    }
}

TEST_F(ExamPortalTest, ScreenWaitsWithoutATokenOrAName) {
    struct Row {
        const char* name;
        QString profileName;
        // Without a value the simulator gives its own answer, so in that row only the missing name
        // keeps the portal closed.
        std::optional<nlohmann::json> answer;
    };
    const Row rows[] = {
        {"user without a name", QString(), std::nullopt},
        {"answer without a token", QStringLiteral("Aarav Mehta"), nlohmann::json::object()},
    };
    for (const Row& row : rows) {
        simulator::reset();
        if (row.answer)
            simulator::override({.method = QStringLiteral("GET"),
                                 .path = QStringLiteral("/generic/get-exam-token"),
                                 .body = row.answer});
        LoginResponseModelResult user = profile;
        user.name = row.profileName;
        store->dispatch(user::UpdateUserData{user});
        // A marker the fetch is bound to replace. The wait below needs it, because a token equal
        // to the old one could not show that the answer had been handled.
        store->dispatch(examportal::UpdateToken{QStringLiteral("before")});

        ExamPortalPlayer* screen = openScreen();
        // The fetch is done once the answer has replaced the token.
        ASSERT_TRUE(QTest::qWaitFor([&] { return state().token != QStringLiteral("before"); }, waitMs))
            << row.name;
        // Gives work queued by the new token a chance to run, so a web view opened in response
        // would be there for the next check.
        QCoreApplication::processEvents();
        EXPECT_EQ(screen->webview(), nullptr) << row.name;
        EXPECT_TRUE(screen->waitingText()->isVisible()) << row.name;
        EXPECT_EQ(screen->waitingText()->text(), QStringLiteral("Please wait to load exam portal..."));
        // The next row opens its own screen in the same window, so this one is removed first.
        delete screen;
    }
    EXPECT_FALSE(webEngineStarted());
}

TEST_F(ExamPortalTest, ScreenNeverOpensTheTokenOfAnEarlierVisit) {
    // What an earlier visit (or an earlier user) left in the store; this visit's fetch fails.
    store->dispatch(examportal::UpdateToken{QStringLiteral("earlier-token")});
    store->dispatch(examportal::UpdateName{QStringLiteral("Someone Else")});
    // With the fetch failing, the only token around is the earlier one, so a web view here could
    // only have been opened with that.
    simulator::override({QStringLiteral("GET"), QStringLiteral("/generic/get-exam-token"), 500});

    ExamPortalPlayer* screen = openScreen();
    // The toast marks the end of the failed fetch; no new token arrives that could be waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !toasts().isEmpty(); }, waitMs));
    EXPECT_EQ(toasts()[0]->text(), QStringLiteral("Some issue, please try again"));
    EXPECT_EQ(screen->webview(), nullptr);
    EXPECT_TRUE(screen->waitingText()->isVisible());
    // Requests are counted by path because the log also holds the sign-in from SetUp. Each
    // comparison adds 1 when it matches and 0 otherwise.
    int fetches = 0;
    for (const auto& request : simulator::requests())
        fetches += request["path"] == "/generic/get-exam-token";
    EXPECT_EQ(fetches, 1) << "one fetch for one opening";
    EXPECT_FALSE(webEngineStarted());
}

} // namespace
