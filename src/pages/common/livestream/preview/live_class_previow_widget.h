#pragma once

#include "apiservices/models/liveclass/lecture_detail_models.h"
#include "components/text/party_text_label.h"
#include "pages/common/recordingplayer/agenda_lines_view.h"
#include "store/app_state.h"

#include <QFrame>
#include <QPointer>
#include <QString>

class JoinedPeerWidget;
class QLabel;
class QPushButton;
class ElidedLabel;

// The preview panel of one class: what it is about, who teaches it, for a teacher the stream's ingest
// address and key (a click copies either), the description, the first lines of the agenda, who is already
// in the room, and "Join class".
//
// The panel loads the class and opens its live class connection once, when it is created; a resize or a
// store change never loads or connects again, so a preview lying under the live class screen never
// replaces the running class's connection. It shows the stored class only when that is the class of its
// own room: until its load completes (or when it fails) it shows the empty record, never the class
// previewed before, and "Join class" never joins another class's room.
class LiveClassPreviowWidget final : public QFrame {
    Q_OBJECT
public:
    LiveClassPreviowWidget(AppStore& store, QString roomId, QWidget* parent = nullptr);

    const QString& roomId() const { return m_roomId; }

    ElidedLabel* topicLabel() const { return m_topic; }
    QLabel* timeLabel() const { return m_time; }
    QLabel* mentorLabel() const { return m_mentor; }
    // The teacher's rows; hidden for a student.
    QWidget* streamRows() const { return m_streamRows; }
    ElidedLabel* rtmpUrlLabel() const { return m_rtmpUrl; }
    ElidedLabel* streamKeyLabel() const { return m_streamKey; }
    QLabel* descriptionLabel() const { return m_description; }
    AgendaLinesView* agendaBox() const { return m_agenda; }
    JoinedPeerWidget* joinedPeers() const { return m_peers; }
    QPushButton* joinButton() const { return m_join; }
    // Moves "Join class" out of the panel onto `host` (the page pins it where it is always in sight), or back
    // to its place at the end of the panel when `host` is null.
    void pinJoinButton(QWidget* host);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Loads the class and opens its connection, as a new preview does.
    void loadAndConnect();
    void display(const LecturesDetailResponseModelData& lecture, bool isTeacher);
    void join();

    QPointer<AppStore> m_store;
    QString m_roomId;
    LecturesDetailResponseModelData m_shown;

    ElidedLabel* m_topic;
    QLabel* m_time;
    QLabel* m_mentor;
    QWidget* m_streamRows;
    ElidedLabel* m_rtmpUrl;
    ElidedLabel* m_streamKey;
    PartyTextLabel* m_description;
    AgendaLinesView* m_agenda;
    JoinedPeerWidget* m_peers;
    QPushButton* m_join;
    // A route was pushed over the preview (the live screen, when joining).
    bool m_covered = false;
};
