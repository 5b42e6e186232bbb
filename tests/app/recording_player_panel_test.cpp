// The recording player's panel and screen without a server (every address is a closed port here). The
// panel creates its web view panel on the first address, keeps it (and its first page) while addresses
// follow one another, drops it on an empty address and loads the next address in a new one. The screen
// shows only the record and grant of its own class: another class's record, or a grant for another asset,
// leaves it empty and waiting. A panel rebuilt on every address, or a screen showing a stale record, fails.

#include "components/filebox/file_box_component.h"
#include "components/heading/vesk_heading.h"
#include "components/webview/webview_floating_window.h"
#include "pages/common/livestream/preview/preview_video.h"
#include "pages/common/livestream/state/live_class_actions.h"
#include "pages/common/recordingplayer/recording_detail_widget.h"
#include "pages/common/recordingplayer/recording_player_desktop_screen.h"
#include "pages/common/recordingplayer/tpstream_recorded_player.h"
#include "support/fake_platform.h"
#include "support/qt_printers.h"

#include <QLabel>
#include <QPointer>
#include <QStackedLayout>

#include <gtest/gtest.h>

namespace {

TEST(RecordingPlayerPanelTest, KeepsItsPageUntilTheAddressIsCleared) {
    struct Step {
        QString url;
        bool webview;
        bool sameAsBefore; // the web view panel of the previous step, not a new one
        QString loaded;    // the address the panel was created with
    };
    const Step steps[] = {
        {"", false, false, ""},
        {"https://player.test/a", true, false, "https://player.test/a"},
        {"https://player.test/b", true, true, "https://player.test/a"},
        {"", false, false, ""},
        {"https://player.test/c", true, false, "https://player.test/c"},
    };
    QWidget window;
    auto* player = new TPStreamRecordedPlayer(QString(), &window);
    window.show();
    QPointer<WebviewFloatingWindow> previous;
    QString createdWith;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.url.toStdString());
        player->setPlaybackUrl(step.url);
        WebviewFloatingWindow* webview = player->webview();
        ASSERT_EQ(webview != nullptr, step.webview);
        if (!webview) {
            EXPECT_TRUE(player->waiting()->isVisible());
            EXPECT_EQ(player->waiting()->text(), QStringLiteral("waiting..."));
            EXPECT_TRUE(previous.isNull()) << "the web view panel is dropped";
            continue;
        }
        EXPECT_EQ(webview == previous.data(), step.sameAsBefore);
        if (!step.sameAsBefore)
            createdWith = webview->url().toString();
        EXPECT_EQ(createdWith, step.loaded);
        EXPECT_TRUE(webview->isVisible());
        EXPECT_FALSE(player->waiting()->isVisible());
        previous = webview;
    }
}

RecordVideoResponseModelData recordOf(qint64 id, const QString& agenda, QList<LiveClassRoomFile> files) {
    RecordVideoResponseModelData record;
    record.id = id;
    record.mentorName = QStringLiteral("Rajesh Verma");
    record.liveClassRoomDetail.topicName = QStringLiteral("Kinematics");
    record.liveClassRoomDetail.description = QStringLiteral("Motion in one dimension");
    record.liveClassRoomDetail.agenda = agenda;
    record.liveClassRoomFiles = files;
    LiveClassRoomRecordings first;
    first.tpStreamId = QStringLiteral("asset-1");
    LiveClassRoomRecordings second;
    second.tpStreamId = QStringLiteral("asset-2");
    record.liveClassRoomRecordings = {first, second};
    return record;
}

TEST(RecordingPlayerPanelTest, ScreenShowsOnlyItsOwnClassAndTheGrantOfItsFirstRecording) {
    LiveClassRoomFile file;
    file.id = 7;
    file.key = QStringLiteral("docs/live/101/Kinematics_Notes.pdf");
    struct Row {
        const char* name;
        qint64 storedId;
        QString accestId;
        QString agenda;
        QList<LiveClassRoomFile> files;
        bool shown;
        bool playing;
        QStringList agendaShown;
    };
    const Row rows[] = {
        {"own class, grant of its first recording", 101, "asset-1", "one\r\ntwo\r\nthree\r\nfour\r\nfive", {file},
         true, true, {"one", "two", "three", "four"}},
        {"own class, grant of another asset", 101, "asset-2", "", {}, true, false, {"No Data"}},
        {"another class", 202, "asset-1", "one", {file}, false, false, {"No Data"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fakePlatform().reset();
        AppStore store(appStateReducer, AppState{});
        store.dispatch(recordingplayer::UpdateRecordVideoData{recordOf(row.storedId, row.agenda, row.files)});
        VideoResponseModel grant;
        grant.playbackUrl = QStringLiteral("https://player.test/play");
        store.dispatch(recordingplayer::UpdateVideosResponse{grant});
        store.dispatch(recordingplayer::UpdateAccestId{row.accestId});

        QWidget window;
        window.resize(1200, 700);
        auto* screen = new RecordingPlayerDesktopScreen(store, QStringLiteral("101"), &window);
        screen->resize(window.size());
        window.show();
        RecordingDetailWidget* detail = screen->detail();
        EXPECT_EQ(detail->heading()->title(), QStringLiteral("Live Recorded Class"));
        EXPECT_EQ(detail->topicLabel()->text(), row.shown ? QStringLiteral("Kinematics") : QString());
        EXPECT_EQ(detail->mentorLabel()->text(), row.shown ? QStringLiteral("Rajesh Verma") : QString());
        EXPECT_EQ(detail->agendaShown(), row.agendaShown);
        const bool hasFiles = row.shown && !row.files.isEmpty();
        EXPECT_EQ(detail->fileBox()->isVisible(), hasFiles);
        EXPECT_EQ(detail->noFilesLabel()->isVisible(), !hasFiles);
        ASSERT_EQ(screen->player()->webview() != nullptr, row.playing);
        if (row.playing) {
            EXPECT_EQ(screen->player()->webview()->url(), QUrl(grant.playbackUrl));
        }

        // The reset run when the user leaves through the navigation bar empties the screen.
        setRecordingTpStreamInitialData(store);
        QCoreApplication::processEvents();
        EXPECT_EQ(screen->player()->webview(), nullptr);
        EXPECT_TRUE(detail->topicLabel()->text().isEmpty());
        EXPECT_EQ(detail->agendaShown(), QStringList{QStringLiteral("No Data")});
    }
}

} // namespace
