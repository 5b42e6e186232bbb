// The solo class detail fetch against the simulator: the path it asks, what it stores, the warning for
// another success status (keeping what was shown), the error for a failed call or an answer without its
// "data", and nothing stored for a closed screen. A wrong path, a toast of the wrong kind, or details
// replaced by a failed answer fail here.

#include "frame/my_app.h"
#include "pages/teacher/soloclassrecording/solo_detail_app_state.h"
#include "support/fake_platform.h"
#include "support/qt_printers.h"
#include "support/run_task.h"
#include "support/simulator.h"
#include "utils/toast.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// Upper bound in milliseconds for the waits in the late answer test. They end as soon as their
// condition holds.
constexpr int waitMs = 5000;

class SoloClassDetailTest : public ::testing::Test {
protected:
    // The order matters: the simulator's settings are in place before MyApp is built, and the
    // sign-in token goes into the app's store before a test starts a fetch.
    void SetUp() override {
        fakePlatform().reset();
        simulator::useSimulatorSettings();
        simulator::reset();
        app = std::make_unique<MyApp>();
        app->show();
        LoginResponseModelResult profile;
        profile.id = QStringLiteral("1043");
        profile.email = QString::fromLatin1(simulator::studentEmail);
        profile.token = simulator::signIn(simulator::studentEmail, simulator::studentPassword);
        app->store().dispatch(user::UpdateUserData{profile});
    }

    void TearDown() override {
        app.reset();
        // Objects passed to deleteLater() go only when their event is delivered. Doing it here
        // keeps them from living on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Searches the whole widget tree under the app, so a toast is found whichever child it belongs
    // to.
    QList<const Toast*> toasts() const {
        QList<const Toast*> found;
        for (const Toast* toast : app->findChildren<Toast*>())
            found << toast;
        return found;
    }

    std::unique_ptr<MyApp> app;
};

// Details with a recognisable topic, used both as the starting state and as the expected value
// when a fetch must change nothing.
SoloClassDetail shownBefore() {
    SoloClassDetail detail;
    detail.soloClassroomDetails.topic = QStringLiteral("Shown before");
    return detail;
}

TEST_F(SoloClassDetailTest, FetchStoresTheDetailsOrReportsWhy) {
    struct Row {
        const char* name;
        // Empty to let the simulator give its own answer.
        std::optional<simulator::Override> answer;
        bool stored;
        std::optional<ToastKind> toast;
    };
    const QString path = QStringLiteral("/solo-lecture/get-details-data-for-class/301");
    // The 202 row carries valid data with another topic, so it shows that the status alone keeps
    // an answer from being stored. The row without data leaves the status at its default, so there
    // only the body is at fault.
    const Row rows[] = {
        {"found", std::nullopt, true, std::nullopt},
        {"other success status",
         simulator::Override{.method = "GET", .path = path, .status = 202,
                             .body = nlohmann::json{{"status", true},
                                                    {"data", {{"soloClassroomDetails", {{"topic", "Other"}}}}}}},
         false, ToastKind::warning},
        {"answer without data",
         simulator::Override{.method = "GET", .path = path, .body = nlohmann::json{{"status", true}}}, false,
         ToastKind::error},
        {"error status",
         simulator::Override{.method = "GET", .path = path, .status = 404,
                             .body = nlohmann::json{{"error", "No solo class with this id"}}},
         false, ToastKind::error},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Clears the previous row's override and recorded requests, which the count of exactly one
        // request below depends on.
        simulator::reset();
        if (row.answer)
            simulator::override(*row.answer);
        // The context is a child of the app, and the store a child of the context, so deleting the
        // context at the end of the row frees both.
        auto* context = new QWidget(app.get());
        SoloDetailAppState initial;
        initial.selectedItem.id = QStringLiteral("301");
        initial.sololectureData = shownBefore();
        auto* store = new SoloDetailStore(solodetail::soloDetailReducer, initial, context);
        runTask(initialFetchSoloDetail(store, context));

        const auto requests = simulator::requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(QString::fromStdString(requests[0]["path"].get<std::string>()), path);
        const SoloClassDetail& detail = store->state().sololectureData;
        if (row.stored) {
            EXPECT_FALSE(detail.soloClassroomDetails.topic.isEmpty());
            EXPECT_NE(detail.soloClassroomDetails.topic, QStringLiteral("Shown before"));
            EXPECT_EQ(detail.soloClassRoomRecordings.size(), 2);
            EXPECT_EQ(detail.soloClassRoomFile.size(), 1);
        } else {
            EXPECT_EQ(detail, shownBefore());
        }
        const auto shown = toasts();
        // Checks the number as well as the kind, so a second toast for the same failure is caught.
        ASSERT_EQ(shown.size(), row.toast ? 1 : 0);
        if (row.toast) {
            EXPECT_EQ(shown[0]->kind(), *row.toast);
            EXPECT_EQ(shown[0]->text(), QStringLiteral("Some issue, please try again"));
        }
        delete context;
        // toasts() returns a separate list, so deleting while looping over it is fine. A toast
        // left behind would be counted in the next row.
        for (const Toast* toast : toasts())
            delete toast;
    }
}

// Sets the flag only after the task has finished. If the task throws, the flag stays false and the
// wait for it fails.
QCoro::Task<> markDone(QCoro::Task<> task, bool* done) {
    co_await std::move(task);
    *done = true;
}

TEST_F(SoloClassDetailTest, LateAnswerForAClosedScreenIsDiscarded) {
    // The delay holds the answer back long enough for the screen to be deleted while the request
    // is under way.
    simulator::override({.method = "GET", .path = "/solo-lecture/get-details-data-for-class/301", .delayMs = 300});
    auto* screen = new QWidget(app.get());
    QPointer<SoloDetailStore> store = new SoloDetailStore(solodetail::soloDetailReducer, SoloDetailAppState{}, screen);
    bool done = false;
    markDone(getSoloClassData(store, screen, QStringLiteral("301")), &done);
    // Deleting the screen before the request has gone out would test a fetch that never started,
    // not a late answer.
    ASSERT_TRUE(QTest::qWaitFor([] { return !simulator::requests().empty(); }, waitMs));
    delete screen;
    // The store is a child of the screen and goes with it. The QPointer turns null, so the fetch
    // can notice this when it resumes.
    EXPECT_TRUE(store.isNull());
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, waitMs));
    // The app is still there and could show a toast, so an empty list means the late answer was
    // dropped silently.
    EXPECT_TRUE(toasts().isEmpty());
}

} // namespace
