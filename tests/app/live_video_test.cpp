// The live video area's playback grant without a server (every address is a closed port here): a class
// without a usable stream record must not ask at all (an asking client would fail against the closed port
// and show a toast), and a grant that fails shows the error toast and keeps "waiting...".

#include "pages/common/livestream/mainscreen/tpstream_video_player.h"
#include "support/fake_platform.h"
#include "support/qt_printers.h"
#include "support/run_task.h"
#include "utils/toast.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

LiveClassRoomRecordings stream(const QString& assetId) {
    LiveClassRoomRecordings record;
    record.tpStreamId = assetId;
    return record;
}

TEST(LiveVideoTest, AsksForAGrantOnlyForTheFirstStreamRecordsAsset) {
    struct Row {
        const char* name;
        QList<LiveClassRoomRecordings> streams;
        bool asks;
    };
    const Row rows[] = {
        {"no stream record", {}, false},
        {"first record without an asset, second with one", {stream(""), stream("asset-2")}, false},
        {"first record with an asset", {stream("asset-1")}, true},
    };
    for (const Row& row : rows) {
        fakePlatform().reset();
        AppStore store(appStateReducer, AppState{});
        LoginResponseModelResult profile;
        profile.id = QStringLiteral("1043");
        profile.email = QStringLiteral("student@vesk.test");
        profile.mobile = QStringLiteral("9876543210");
        store.dispatch(user::UpdateUserData{profile});
        LecturesDetailResponseModelData lecture;
        lecture.liveClassRoomRecordings = row.streams;
        store.dispatch(previewdata::UpdatePreviewData{lecture});

        QWidget window;
        auto* player = new TPStreamVideoPlayer(store, &window);
        window.show();
        // The area asked (or not) when it was created; running the action to its end asks once more the same way.
        runTask(getVideoUrlApi(&store, &window));
        const bool toasted = window.findChild<Toast*>() != nullptr;
        EXPECT_EQ(toasted, row.asks) << row.name;
        if (toasted) {
            EXPECT_EQ(window.findChild<Toast*>()->text(), QStringLiteral("Some issue, please try again"));
            EXPECT_EQ(window.findChild<Toast*>()->kind(), ToastKind::error);
        }
        EXPECT_EQ(player->webview(), nullptr) << row.name;
        EXPECT_TRUE(store.state().tpStreamAppState.videoResponse.playbackUrl.isEmpty()) << row.name;
        const auto labels = player->findChildren<QLabel*>();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](const QLabel* label) {
            return label->isVisible() && label->text() == QStringLiteral("waiting...");
        })) << row.name;
    }
}

} // namespace
