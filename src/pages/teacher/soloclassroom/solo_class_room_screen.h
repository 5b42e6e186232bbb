#pragma once

#include "store/app_state.h"

#include <QFrame>
#include <QPointer>
#include <QString>

class ElidedLabel;
class FileBoxComponent;
class PreviewVideo;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedLayout;
class QToolButton;
class QVBoxLayout;
class VESKHeading;
class WebviewWindow;

// The description column of the solo class room: "Solo Recording", the topic, the description, the first
// four agenda lines, the stream's ingest credentials and the room's files. It loads the room's details
// when it is created; while the credentials are not issued yet a refresh button loads them again.
// Clicking the RTMP address or the stream key copies that text.
class SoloclassDescription final : public QFrame {
    Q_OBJECT
public:
    SoloclassDescription(AppStore& store, QString soloClassRoomId, QWidget* parent = nullptr);

    VESKHeading* heading() const { return m_heading; }
    QLabel* topicLabel() const { return m_topic; }
    QLabel* descriptionLabel() const { return m_description; }
    // The agenda lines shown, in order.
    QList<ElidedLabel*> agendaLines() const { return m_agendaLines; }
    QToolButton* refreshButton() const { return m_refresh; }
    QLabel* pendingHint() const { return m_hint; }
    // The rows of the RTMP address and the stream key (copied on click).
    QWidget* credentialRows() const { return m_credentials; }
    ElidedLabel* rtmpUrlRow() const { return m_rtmpUrl; }
    ElidedLabel* streamKeyRow() const { return m_streamKey; }
    FileBoxComponent* fileBox() const { return m_files; }
    QLabel* noFilesLabel() const { return m_noFiles; }

    // Loads the room's details again (the refresh button).
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void render(const SoloClassDetail& detail);
    void showAgenda(const QString& agenda);

    QPointer<AppStore> m_store;
    QString m_soloClassRoomId;
    VESKHeading* m_heading;
    QLabel* m_topic;
    QLabel* m_description;
    QWidget* m_agenda;
    QVBoxLayout* m_agendaColumn;
    QString m_agendaText;
    QList<ElidedLabel*> m_agendaLines;
    QToolButton* m_refresh;
    QLabel* m_hint;
    QWidget* m_credentials;
    ElidedLabel* m_rtmpUrl;
    ElidedLabel* m_streamKey;
    FileBoxComponent* m_files;
    QLabel* m_noFiles;
};

// The live preview of the room's stream: the video service's playback page in the general web view panel
// once a playback address is known, "Waiting..." until then. The page is loaded again only for another
// stream. As high as the window less 150, at most 600.
class SoloclassLiveRecording final : public QFrame {
    Q_OBJECT
public:
    explicit SoloclassLiveRecording(AppStore& store, QWidget* parent = nullptr);

    // nullptr while no playback address is known.
    WebviewWindow* webview() const { return m_webview; }
    PreviewVideo* waiting() const { return m_waiting; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void render(const SoloClassDetailDataAppState& state);
    void fitHeight();

    QStackedLayout* m_stack;
    PreviewVideo* m_waiting;
    WebviewWindow* m_webview = nullptr;
    QPointer<QWidget> m_window;
};

// The screen a teacher records a solo class in, opened with the room id as decimal text: the description
// column (one fifth of the width, scrolling) beside the preview and a bar with the red "End" button, which
// asks before stopping the recording. A new room starts from empty room data, so nothing of an earlier
// room is shown, copied or stopped.
class Soloclassroomscreen final : public QWidget {
    Q_OBJECT
public:
    Soloclassroomscreen(AppStore& store, QString soloClassRoomId, QWidget* parent = nullptr);

    QString soloClassRoomId() const { return m_soloClassRoomId; }
    SoloclassDescription* description() const { return m_description; }
    SoloclassLiveRecording* preview() const { return m_preview; }
    QScrollArea* descriptionScroll() const { return m_scroll; }
    QPushButton* endButton() const { return m_end; }

private:
    QPointer<AppStore> m_store;
    QString m_soloClassRoomId;
    QScrollArea* m_scroll;
    SoloclassDescription* m_description;
    SoloclassLiveRecording* m_preview;
    QPushButton* m_end;
};
