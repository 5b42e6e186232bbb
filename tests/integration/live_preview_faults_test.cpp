// Server faults while a class is previewed and while its video is fetched, through the real preview page
// and the real video area. A failed preview load shows the error toast, keeps the class record the store
// held, opens no connection and shows nobody else's class; a failed playback grant shows the error toast and
// the area keeps waiting; an answer that arrives after the page was left changes nothing. Once the server
// answers again, opening the page again works. A fault that opens a connection, replaces the stored class,
// leaves the area on something other than "waiting..." or passes without a toast fails here.

#include "components/card/elided_label.h"
#include "config/settings.h"
#include "frame/main_scaffold.h"
#include "frame/navigation.h"
#include "pages/common/livestream/mainscreen/tpstream_video_player.h"
#include "pages/common/livestream/preview/live_class_preview_screen.h"
#include "pages/common/livestream/preview/live_class_previow_widget.h"
#include "pages/common/livestream/preview/preview_video.h"
#include "socket/mainsocket/live_class_session.h"
#include "support/log_capture.h"
#include "support/qt_printers.h"
#include "support/remote_as.h"
#include "support/run_task.h"
#include "support/signed_in_fixtures.h"
#include "support/simulator.h"
#include "utils/toast.h"

#include <QLabel>
#include <QPushButton>
#include <QPointer>
#include <QStackedLayout>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using simulator::Fault;

constexpr int waitMs = 5000;
const QString someIssue = QStringLiteral("Some issue, please try again");

bool noToastAtAll(const QWidget* window) {
    for (const ToastKind kind : {ToastKind::success, ToastKind::warning, ToastKind::error}) {
        if (!toastTexts(window, kind).isEmpty())
            return false;
    }
    return true;
}

// The class an earlier preview left in the store.
LecturesDetailResponseModelData earlierClass() {
    LecturesDetailResponseModelData lecture;
    lecture.id = 77;
    lecture.roomId = QStringLiteral("earlier-room");
    lecture.mentorName = QStringLiteral("Earlier Mentor");
    lecture.liveClassRoomDetail.topicName = QStringLiteral("earlier topic");
    return lecture;
}

class LivePreviewFaultTest : public SignedInAppTest, public ::testing::WithParamInterface<Fault> {
protected:
    void SetUp() override {
        SignedInAppTest::SetUp();
        const auto upcoming = runTask(remoteAs(token).getAllUpcomingClasses()).data.data;
        ASSERT_FALSE(upcoming.ongoing.isEmpty());
        roomId = upcoming.ongoing.front().roomId;
        simulator::reset();
        app->store().dispatch(previewdata::UpdatePreviewData{earlierClass()});
    }
    void TearDown() override {
        SignedInAppTest::TearDown();
    }

    QString detailsPath() const { return QStringLiteral("/schedule-live-class/get-details/") + roomId; }

    LiveClassPreviowWidget* openPreview() {
        auto* screen = new LiveClassPreviewScreen(app->store(), roomId);
        pushWithoutAnimation(app->navigator().top(), new MainScaffold(screen));
        return screen->panel();
    }

    QString roomId;
};

TEST_P(LivePreviewFaultTest, FailedLoadKeepsTheStoredClassAndOpensNoConnection) {
    simulator::injectFault(QStringLiteral("GET"), detailsPath(), GetParam());
    LiveClassPreviowWidget* panel = openPreview();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !toastTexts(app.get(), ToastKind::error).isEmpty(); }, waitMs));
    QCoreApplication::processEvents();

    EXPECT_EQ(toastTexts(app.get(), ToastKind::error), QStringList{someIssue});
    EXPECT_TRUE(toastTexts(app.get(), ToastKind::warning).isEmpty());
    EXPECT_EQ(app->store().state().previewDataAppState.previewData, earlierClass()) << "nothing half-stored";
    EXPECT_FALSE(app->session().isConnected());
    EXPECT_TRUE(panel->mentorLabel()->text().isEmpty()) << "the earlier class is not shown as this one";
    EXPECT_TRUE(panel->isVisible()) << "the preview stays open";
    QTest::mouseClick(panel->joinButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(app->navigator().top()->findChild<LiveClassPreviowWidget*>(), panel) << "joining nothing opens nothing";

    // The server answers again: opening the preview again loads the class and connects.
    simulator::reset();
    qDeleteAll(app->findChildren<Toast*>());
    LiveClassPreviowWidget* again = openPreview();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->session().isConnected(); }, waitMs));
    EXPECT_EQ(app->store().state().previewDataAppState.previewData.roomId, roomId);
    EXPECT_FALSE(again->mentorLabel()->text().isEmpty());
    EXPECT_TRUE(noToastAtAll(app.get()));
}

INSTANTIATE_TEST_SUITE_P(Faults, LivePreviewFaultTest, ::testing::ValuesIn(simulator::allFaults),
                         [](const ::testing::TestParamInfo<Fault>& info) {
                             return std::string(simulator::faultName(info.param));
                         });

// A preview left before its class arrives: the late answer neither replaces the stored class nor opens a
// connection for a room nobody is looking at.
class LivePreviewLateTest : public SignedInAppTest {};

TEST_F(LivePreviewLateTest, AnswerForALeftPageChangesNothing) {
    const auto upcoming = runTask(remoteAs(token).getAllUpcomingClasses()).data.data;
    ASSERT_FALSE(upcoming.ongoing.isEmpty());
    const QString path = QStringLiteral("/schedule-live-class/get-details/") + upcoming.ongoing.front().roomId;
    simulator::reset();
    app->store().dispatch(previewdata::UpdatePreviewData{earlierClass()});
    simulator::delayAnswer(QStringLiteral("GET"), path, 300);
    LogCapture log;
    auto* screen = new LiveClassPreviewScreen(app->store(), upcoming.ongoing.front().roomId);
    pushWithoutAnimation(context, new MainScaffold(screen));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !simulator::requestsTo(path).empty(); }, waitMs));
    QPointer<LiveClassPreviewScreen> left = screen;
    app->navigator().pop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(left.isNull());

    ASSERT_TRUE(log.waitForLineStartingWith(QStringLiteral("A class preview arrived after its page closed")));
    QCoreApplication::processEvents();
    EXPECT_EQ(app->store().state().previewDataAppState.previewData, earlierClass());
    EXPECT_FALSE(app->session().isConnected());
    EXPECT_TRUE(noToastAtAll(app.get()));
    app->session()._disconnectPreviousSocket();
}

// The live video area: a failed grant is an error toast and "waiting..." stays; an answer without a
// playback address keeps waiting without a toast.
class LiveVideoTest : public SignedInAppTest {
protected:
    static constexpr char assetId[] = "Kx7PqR2mN4a";

    void SetUp() override {
        SignedInAppTest::SetUp();
        LecturesDetailResponseModelData lecture = earlierClass();
        LiveClassRoomRecordings stream;
        stream.tpStreamId = QString::fromLatin1(assetId);
        lecture.liveClassRoomRecordings = {stream};
        app->store().dispatch(previewdata::UpdatePreviewData{lecture});
    }

    static QString grantPath() {
        return QUrl(settings().videoServiceApiBaseUrl).path() + QStringLiteral("/api/v1/") +
               settings().organisationCode + QStringLiteral("/assets/") + QString::fromLatin1(assetId) +
               QStringLiteral("/access_tokens/");
    }

    TPStreamVideoPlayer* openArea() {
        auto* area = new TPStreamVideoPlayer(app->store());
        pushWithoutAnimation(app->navigator().top(), area);
        return area;
    }

    static bool showsWaiting(TPStreamVideoPlayer* area) {
        auto* stack = area->findChild<QStackedLayout*>();
        auto* waiting = stack ? qobject_cast<PreviewVideo*>(stack->currentWidget()) : nullptr;
        return area->webview() == nullptr && waiting && waiting->text() == QStringLiteral("waiting...");
    }
};

// A video area closed (the class left) before its grant arrives: the late grant is not kept, so the next
// class's area never starts on this class's playback address.
TEST_F(LiveVideoTest, GrantForAClosedAreaIsDropped) {
    simulator::delayAnswer(QStringLiteral("POST"), grantPath(), 300);
    LogCapture log;
    const TPStreamAppState before = app->store().state().tpStreamAppState;
    QPointer<TPStreamVideoPlayer> area = openArea();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !simulator::requestsTo(grantPath()).empty(); }, waitMs));
    app->navigator().pop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(area.isNull());
    ASSERT_TRUE(log.waitForLineStartingWith(QStringLiteral("A playback grant arrived after its video area closed")));
    QCoreApplication::processEvents();
    EXPECT_EQ(app->store().state().tpStreamAppState, before);
    EXPECT_TRUE(noToastAtAll(app.get()));
}

class LiveVideoFaultTest : public LiveVideoTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(LiveVideoFaultTest, FailedGrantKeepsWaiting) {
    const bool answerRead = GetParam() == Fault::WrongShape; // a JSON object without "playback_url"
    simulator::injectFault(QStringLiteral("POST"), grantPath(), GetParam());
    const TPStreamAppState before = app->store().state().tpStreamAppState;
    TPStreamVideoPlayer* area = openArea();
    if (answerRead) {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return app->store().state().tpStreamAppState.accestId == QString::fromLatin1(assetId); }, waitMs));
        EXPECT_TRUE(noToastAtAll(app.get()));
        EXPECT_EQ(app->store().state().tpStreamAppState.videoResponse, VideoResponseModel{});
    } else {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !toastTexts(app.get(), ToastKind::error).isEmpty(); }, waitMs));
        EXPECT_EQ(toastTexts(app.get(), ToastKind::error), QStringList{someIssue});
        EXPECT_EQ(app->store().state().tpStreamAppState, before) << "nothing half-stored";
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(showsWaiting(area));

    // The server answers again: a new video area gets its grant and leaves "waiting...".
    simulator::reset();
    qDeleteAll(app->findChildren<Toast*>());
    TPStreamVideoPlayer* again = openArea();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !app->store().state().tpStreamAppState.videoResponse.playbackUrl.isEmpty(); }, waitMs));
    QCoreApplication::processEvents();
    EXPECT_NE(again->webview(), nullptr);
    EXPECT_TRUE(noToastAtAll(app.get()));
}

INSTANTIATE_TEST_SUITE_P(Faults, LiveVideoFaultTest, ::testing::ValuesIn(simulator::allFaults),
                         [](const ::testing::TestParamInfo<Fault>& info) {
                             return std::string(simulator::faultName(info.param));
                         });

} // namespace
