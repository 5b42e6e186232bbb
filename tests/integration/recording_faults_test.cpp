// Server faults while a recording is opened, through the real live and solo recording players: a record or
// grant that cannot be had shows the error toast, the player keeps waiting and the stored record stays what
// it was; a grant without a playback address keeps waiting silently. Once the server answers again, a new
// player plays. A fault that passes silently, half-stores a record or leaves the player on anything but
// "waiting..." fails here.

#include "frame/navigation.h"
#include "base/overlay.h"
#include "config/settings.h"
#include "pages/common/livestream/preview/preview_video.h"
#include "pages/common/recordingplayer/recording_player_desktop_screen.h"
#include "pages/common/recordingplayer/tpstream_recorded_player.h"
#include "pages/teacher/soloclassroom/leave_solo_class_popup.h"
#include "pages/teacher/soloclassrecording/solo_class_detail_data_app_state.h"
#include "support/qt_printers.h"
#include "support/sent_requests.h"
#include "support/signed_in_fixtures.h"
#include "support/simulator.h"
#include "utils/toast.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using simulator::Fault;

constexpr int waitMs = 5000;

enum class Player { Live, Solo };
enum class Step { Record, Grant };

struct RecordingRow {
    Player player;
    Step step;
    Fault fault;
};

std::string rowName(const RecordingRow& row) {
    return std::string(row.player == Player::Live ? "Live" : "Solo") + (row.step == Step::Record ? "Record" : "Grant") +
           simulator::faultName(row.fault);
}

void PrintTo(const RecordingRow& row, std::ostream* out) {
    *out << rowName(row);
}

QString grantPath(const QString& assetId) {
    return QUrl(settings().videoServiceApiBaseUrl).path() + QStringLiteral("/api/v1/") + settings().organisationCode +
           QStringLiteral("/assets/") + assetId + QStringLiteral("/access_tokens/");
}

class RecordingFaultTest : public SignedInAppTest, public ::testing::WithParamInterface<RecordingRow> {
protected:
    void SetUp() override {
        SignedInAppTest::SetUp();
        // What an earlier opening left in the store.
        RecordVideoResponseModelData live;
        live.id = 99;
        live.mentorName = QStringLiteral("Earlier Mentor");
        RecordSoloVideoResponseModelData solo;
        solo.id = 98;
        solo.topic = QStringLiteral("Earlier topic");
        app->store().dispatch(recordingplayer::UpdateRecordVideoData{live});
        app->store().dispatch(recordingplayer::UpdateSoloRecordVideoData{solo});
    }

    // The player of the row's kind, pushed as the user opens it.
    TPStreamRecordedPlayer* openPlayer(Player player) {
        QWidget* screen = nullptr;
        TPStreamRecordedPlayer* shown = nullptr;
        if (player == Player::Live) {
            auto* live = new RecordingPlayerDesktopScreen(app->store(), QStringLiteral("101"));
            shown = live->player();
            screen = live;
        } else {
            auto* solo = new SoloRecordingDesktopPlayerScreen(app->store(), QStringLiteral("302"));
            shown = solo->player();
            screen = solo;
        }
        pushWithoutAnimation(app->navigator().top(), screen);
        return shown;
    }

    static bool waiting(TPStreamRecordedPlayer* player) {
        return player->webview() == nullptr && player->waiting() && player->waiting()->isVisible() &&
               player->waiting()->text() == QStringLiteral("waiting...");
    }
};

TEST_P(RecordingFaultTest, FailureKeepsThePlayerWaiting) {
    const RecordingRow& row = GetParam();
    const QString recordPath = row.player == Player::Live ? QStringLiteral("/recording/view-live-recording")
                                                          : QStringLiteral("/recording/view-solo-recording");
    const QString assetId = row.player == Player::Live ? QStringLiteral("Kx7PqR2mN4a") : QStringLiteral("So2WqE5rT8c");
    const QString failing = row.step == Step::Record ? recordPath : grantPath(assetId);
    simulator::injectFault(row.step == Step::Record ? QStringLiteral("GET") : QStringLiteral("POST"), failing, row.fault);
    const RecordingPlayerAppState before = app->store().state().recordingPlayerAppState;

    SentRequests sent;
    TPStreamRecordedPlayer* player = openPlayer(row.player);
    // A grant read from a JSON object without a playback address is no failure: it keeps waiting silently.
    const bool silent = row.step == Step::Grant && row.fault == Fault::WrongShape;
    const auto state = [&]() -> const RecordingPlayerAppState& {
        return app->store().state().recordingPlayerAppState;
    };
    if (silent) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return state().accestId == assetId; }, waitMs));
    } else {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !toastTexts(app.get(), ToastKind::error).isEmpty(); }, waitMs));
    }
    ASSERT_TRUE(sent.waitUntilIdle());

    EXPECT_EQ(toastTexts(app.get(), ToastKind::error),
              silent ? QStringList{} : QStringList{QStringLiteral("Some issue, please try again")});
    EXPECT_TRUE(toastTexts(app.get(), ToastKind::warning).isEmpty());
    EXPECT_TRUE(waiting(player));
    EXPECT_EQ(state().videoResponse, before.videoResponse);
    if (row.step == Step::Record) {
        EXPECT_EQ(state(), before) << "nothing half-stored";
        EXPECT_TRUE(sent.requests().filter(QStringLiteral("/access_tokens/")).isEmpty()) << "no grant is asked for";
    } else {
        // The record came before the grant failed.
        if (row.player == Player::Live) {
            EXPECT_EQ(state().recordedVideoData.id, 101);
        } else {
            EXPECT_EQ(state().soloRecordedVideoData.id, 302);
        }
        EXPECT_EQ(state().accestId, silent ? assetId : before.accestId);
    }

    // The server answers again: a new player gets its grant.
    simulator::reset();
    qDeleteAll(app->findChildren<Toast*>());
    TPStreamRecordedPlayer* again = openPlayer(row.player);
    EXPECT_TRUE(QTest::qWaitFor([&] { return again->webview() != nullptr; }, waitMs));
    EXPECT_TRUE(toastTexts(app.get(), ToastKind::error).isEmpty());
}

std::vector<RecordingRow> recordingRows() {
    std::vector<RecordingRow> rows;
    for (const Player player : {Player::Live, Player::Solo}) {
        for (const Step step : {Step::Record, Step::Grant}) {
            for (const Fault fault : simulator::allFaults) {
                // The live record's error status, unreadable body and dropped connection, and the grant's error
                // status, are covered where the live player's answers are checked one by one.
                const bool covered = player == Player::Live &&
                                     ((step == Step::Record && fault != Fault::WrongShape) ||
                                      (step == Step::Grant && fault == Fault::ServerError));
                if (!covered)
                    rows.push_back({player, step, fault});
            }
        }
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Faults, RecordingFaultTest, ::testing::ValuesIn(recordingRows()),
                         [](const ::testing::TestParamInfo<RecordingRow>& info) { return rowName(info.param); });

// Ending a solo class recording whose stop request fails: the error toast, the popup stays open and usable,
// nothing is reset and the screen's end callback is not run; once the server answers again "Yes" ends it.
class StopRecordingFaultTest : public SignedInAppTest, public ::testing::WithParamInterface<Fault> {
protected:
    StopRecordingFaultTest() : SignedInAppTest(/*teacher*/ true) {}
};

TEST_P(StopRecordingFaultTest, FailedStopKeepsThePopupOpen) {
    const QString streamId = QStringLiteral("So1KnM3bV6a");
    const QString stopPath = QStringLiteral("/solo-lecture/stop-soloclass-recording/") + streamId;
    SoloClassDetail room;
    SoloClassRoomRecordings recording;
    recording.tpStreamId = streamId;
    room.soloClassRoomRecordings = {recording};
    app->store().dispatch(soloclassdetail::UpdateSoloClassDetailData{room});
    app->store().dispatch(soloclassdetail::UpdateSoloAccestId{streamId});
    app->store().dispatch(recordingplayer::UpdateAccestId{QStringLiteral("played-before")});
    const AppState before = app->store().state();
    simulator::injectFault(QStringLiteral("GET"), stopPath, GetParam());

    int ended = 0;
    QPointer<LeaveSoloClassPopup> popup = new LeaveSoloClassPopup(app->store(), [&] { ++ended; });
    showDialog(context, popup);
    QTest::mouseClick(popup->yesButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !toastTexts(app.get(), ToastKind::error).isEmpty(); }, waitMs));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(toastTexts(app.get(), ToastKind::error), QStringList{QStringLiteral("Some issue, please try again")});
    ASSERT_FALSE(popup.isNull()) << "the popup stays open";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !popup->isBusy(); }, waitMs)) << "its progress indicator is gone";
    EXPECT_EQ(ended, 0);
    const AppState& after = app->store().state();
    EXPECT_FALSE(after.recordingPlayerAppState.isDeleted);
    EXPECT_EQ(after.recordingPlayerAppState, before.recordingPlayerAppState);
    EXPECT_EQ(after.soloClassDetailDataAppState, before.soloClassDetailDataAppState);

    simulator::reset();
    qDeleteAll(app->findChildren<Toast*>());
    QTest::mouseClick(popup->yesButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended == 1; }, waitMs));
    EXPECT_EQ(toastTexts(app.get(), ToastKind::success), QStringList{QStringLiteral("Solo class ended")});
}

// A 500 is covered where each stop outcome is checked; these are the other kinds.
INSTANTIATE_TEST_SUITE_P(Faults, StopRecordingFaultTest,
                         ::testing::Values(Fault::Unreachable, Fault::NotJson, Fault::WrongShape),
                         [](const ::testing::TestParamInfo<Fault>& info) {
                             return std::string(simulator::faultName(info.param));
                         });

} // namespace
