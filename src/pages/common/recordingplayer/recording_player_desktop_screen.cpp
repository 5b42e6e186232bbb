/*
 * Builds the two recording players, one for live classes and one for solo classes, on the same
 * pattern. The constructor creates the player panel and the detail column, subscribes to the
 * store, and then requests the record. Answers do not come back to the screen directly: they go
 * into the shared recording player state, and the selector turns that state into the record and
 * address to show. Because both screens read the same state, the selectors compare ids before they
 * let anything through.
 */
#include "pages/common/recordingplayer/recording_player_desktop_screen.h"

#include "pages/common/recordingplayer/recording_detail_widget.h"
#include "pages/common/recordingplayer/recording_player_actions.h"
#include "pages/common/recordingplayer/tpstream_recorded_player.h"

#include <QBoxLayout>
#include <QPointer>
#include <QScrollArea>

#include <utility>

namespace {

// The white row of both players: the player panel and the scrollable detail column.
QScrollArea* layOut(QFrame* screen, TPStreamRecordedPlayer* player, QWidget* detail) {
    screen->setObjectName(QStringLiteral("RecordingPlayerScreen"));
    auto* row = new QHBoxLayout(screen);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The stretch factors divide the width 4 to 5: a row 900 wide gives about 400 to the player
    // and 500 to the details, as far as their minimum sizes allow.
    row->addWidget(player, 4);
    auto* scroll = new QScrollArea(screen);
    scroll->setObjectName(QStringLiteral("recordingDetailScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The scroll area takes ownership of the detail widget here and moves it out of the screen
    // into its own viewport.
    scroll->setWidget(detail);
    row->addWidget(scroll, 5);
    return scroll;
}

// The grant's address when it was given for `tpStreamId` (the first recording of the shown record).
QString playbackFor(const RecordingPlayerAppState& state, const QString& tpStreamId) {
    // The record and the grant arrive in separate steps, so the state can briefly hold a new
    // record beside an older grant. With a grant for "a1" and a first recording "b2" the result is
    // empty and the player keeps waiting.
    return !tpStreamId.isEmpty() && state.accestId == tpStreamId ? state.videoResponse.playbackUrl : QString();
}

// Record and address are selected as one value, so the details and the player are updated from the
// same state.
struct LiveShown {
    RecordVideoResponseModelData recording;
    QString playbackUrl;
    bool operator==(const LiveShown&) const = default;
};

struct SoloShown {
    RecordSoloVideoResponseModelData recording;
    QString playbackUrl;
    bool operator==(const SoloShown&) const = default;
};

} // namespace

RecordingPlayerDesktopScreen::RecordingPlayerDesktopScreen(AppStore& store, QString classId, QWidget* parent)
    : QFrame(parent), m_classId(std::move(classId)) {
    setAccessibleName(QStringLiteral("Live class recording"));
    m_player = new TPStreamRecordedPlayer(QString(), this);
    QPointer<AppStore> storeGuard = &store;
    QPointer<RecordingPlayerDesktopScreen> self = this;
    // The callback can ask for the record again later, so it holds guarded pointers and does
    // nothing once the store or the screen is gone.
    m_detail = new RecordingDetailWidget(
        store, {},
        [storeGuard, self] {
            if (storeGuard && self)
                getLiveRecordedVideoData(storeGuard, self.data(), self->m_classId);
        },
        this);
    layOut(this, m_player, m_detail);
    store.select(
        this,
        [classId = m_classId](const AppState& state) {
            const RecordingPlayerAppState& recording = state.recordingPlayerAppState;
            // The comparison is on text: id 42 matches "42" but not "042", so the class id must be
            // in plain decimal form. A mismatch yields an empty record and address.
            if (QString::number(recording.recordedVideoData.id) != classId)
                return LiveShown{};
            const auto& recordings = recording.recordedVideoData.liveClassRoomRecordings;
            return LiveShown{recording.recordedVideoData,
                             playbackFor(recording, recordings.isEmpty() ? QString() : recordings.front().tpStreamId)};
        },
        [this](const LiveShown& shown) {
            m_detail->setRecording(shown.recording);
            m_player->setPlaybackUrl(shown.playbackUrl);
        });
    // Requested last, when both widgets and the subscription that will receive the answer exist.
    getLiveRecordedVideoData(&store, this, m_classId);
}

SoloRecordingDesktopPlayerScreen::SoloRecordingDesktopPlayerScreen(AppStore& store, QString soloClassId,
                                                                   QWidget* parent)
    : QFrame(parent), m_soloClassId(std::move(soloClassId)) {
    setAccessibleName(QStringLiteral("Solo class recording"));
    m_player = new TPStreamRecordedPlayer(QString(), this);
    QPointer<AppStore> storeGuard = &store;
    QPointer<SoloRecordingDesktopPlayerScreen> self = this;
    m_detail = new SoloRecordingDetailWidget(
        store, {},
        [storeGuard, self] {
            if (storeGuard && self)
                getSoloRecordedVideoData(storeGuard, self.data(), self->m_soloClassId);
        },
        this);
    layOut(this, m_player, m_detail);
    store.select(
        this,
        [soloClassId = m_soloClassId](const AppState& state) {
            const RecordingPlayerAppState& recording = state.recordingPlayerAppState;
            // Solo records have their own field in the state, so a live class with the same number
            // cannot match here.
            if (QString::number(recording.soloRecordedVideoData.id) != soloClassId)
                return SoloShown{};
            const auto& recordings = recording.soloRecordedVideoData.soloClassRoomRecordings;
            return SoloShown{recording.soloRecordedVideoData,
                             playbackFor(recording, recordings.isEmpty() ? QString() : recordings.front().tpStreamId)};
        },
        [this](const SoloShown& shown) {
            m_detail->setRecording(shown.recording);
            m_player->setPlaybackUrl(shown.playbackUrl);
        });
    getSoloRecordedVideoData(&store, this, m_soloClassId);
}
