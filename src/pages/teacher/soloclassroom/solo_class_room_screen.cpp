/*
 * Builds the room screen from two panels that do not know each other and meet only in the app
 * store. Soloclassroomscreen first resets the solo room data, then creates SoloclassDescription,
 * whose constructor starts loading the details, and SoloclassLiveRecording, which waits for a
 * playback address. The answers land in the store, and each panel's selection passes them to its
 * render method. The reset has to stay ahead of both panels, or they would start from the previous
 * room's data.
 */
#include "pages/teacher/soloclassroom/solo_class_room_screen.h"

#include "components/card/elided_label.h"
#include "components/filebox/file_box_component.h"
#include "components/heading/vesk_heading.h"
#include "components/navbar/nav_icon.h"
#include "components/webview/webview_window.h"
#include "pages/common/livestream/preview/copy_text_to_clipboard.h"
#include "pages/common/livestream/preview/preview_video.h"
#include "pages/common/livestream/state/live_class_actions.h"
#include "pages/common/recordingplayer/agenda_lines.h"
#include "pages/teacher/soloclassroom/leave_solo_class_popup.h"
#include "pages/teacher/soloclassroom/solo_class_room_actions.h"
#include "utils/formatting.h"
#include "utils/party_text.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Plain text format makes server text appear literally: a topic containing "<b>" shows those
// characters instead of turning bold. Word wrap lets the label grow in height in the narrow
// column.
QLabel* textLabel(const QString& text, const char* objectName, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setIndent(0);
    return label;
}

// The 18 pixel picture sits in a fixed 20 pixel box, so the texts beside different icons start at
// the same position.
QLabel* iconLabel(const QString& resource, QWidget* parent) {
    auto* icon = new QLabel(parent);
    icon->setPixmap(QIcon(resource).pixmap(18, 18));
    icon->setFixedSize(20, 20);
    return icon;
}

// A credential that copies itself when clicked: one line, cut with an ellipsis, the whole text as tooltip.
ElidedLabel* credentialText(const char* objectName, const QString& accessibleName, QWidget* parent) {
    auto* label = new ElidedLabel(QString(), parent);
    label->setObjectName(QLatin1String(objectName));
    label->setCursor(Qt::PointingHandCursor);
    label->setAccessibleName(accessibleName);
    return label;
}

// A room without recordings yields a default-constructed value, so render can read its fields
// without a separate check for an empty list.
SoloClassRoomRecordings firstRecording(const SoloClassDetail& detail) {
    return detail.soloClassRoomRecordings.isEmpty() ? SoloClassRoomRecordings{}
                                                    : detail.soloClassRoomRecordings.front();
}

} // namespace

// The order matters: the widgets that render touches are all created before the selection is
// registered, and the first load starts last, when its answer has somewhere to go.
SoloclassDescription::SoloclassDescription(AppStore& store, QString soloClassRoomId, QWidget* parent)
    : QFrame(parent), m_store(&store), m_soloClassRoomId(std::move(soloClassRoomId)) {
    setObjectName(QStringLiteral("soloclassDescription"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);

    m_heading = new VESKHeading(QStringLiteral("Solo Recording"), this);
    column->addWidget(m_heading);
    m_topic = textLabel(QString(), "soloRoomTopic", this);
    column->addWidget(m_topic);

    column->addWidget(textLabel(QStringLiteral("Description"), "soloRoomSection", this));
    m_description = textLabel(QString(), "soloRoomText", this);
    column->addWidget(m_description);

    column->addWidget(textLabel(QStringLiteral("Agenda"), "soloRoomSection", this));
    m_agenda = new QWidget(this);
    m_agendaColumn = new QVBoxLayout(m_agenda);
    m_agendaColumn->setContentsMargins(0, 0, 0, 0);
    m_agendaColumn->setSpacing(4);
    column->addWidget(m_agenda);

    auto* credentialsTitle = new QHBoxLayout;
    credentialsTitle->setSpacing(6);
    credentialsTitle->addWidget(textLabel(QStringLiteral("TPStream Credentials"), "soloRoomSection", this), 1);
    m_refresh = new QToolButton(this);
    m_refresh->setObjectName(QStringLiteral("soloRoomRefresh"));
    m_refresh->setAccessibleName(QStringLiteral("Refresh credentials"));
    m_refresh->setToolTip(QStringLiteral("Refresh credentials"));
    m_refresh->setIcon(navIcon(QStringLiteral("refresh"), QColor(0x3C, 0x8D, 0xBC), 16, devicePixelRatioF()));
    m_refresh->setIconSize(QSize(16, 16));
    m_refresh->setCursor(Qt::PointingHandCursor);
    connect(m_refresh, &QToolButton::clicked, this, &SoloclassDescription::refresh);
    credentialsTitle->addWidget(m_refresh, 0, Qt::AlignBottom);
    column->addLayout(credentialsTitle);
    m_hint = textLabel(QStringLiteral("As it takes 1-2 mins to get credentials, you can refresh it"), "soloRoomHint",
                       this);
    column->addWidget(m_hint);

    m_credentials = new QWidget(this);
    auto* credentialColumn = new QVBoxLayout(m_credentials);
    credentialColumn->setContentsMargins(0, 0, 0, 0);
    credentialColumn->setSpacing(6);
    const auto addRow = [&](const QString& icon, ElidedLabel* text) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        row->addWidget(iconLabel(icon, m_credentials));
        row->addWidget(text, 1);
        credentialColumn->addLayout(row);
        // The label's mouse events pass through this panel's eventFilter, which does the copying;
        // without this line a click on the row would do nothing.
        text->installEventFilter(this);
    };
    m_rtmpUrl = credentialText("soloRoomRtmpUrl", QStringLiteral("RTMP address"), m_credentials);
    addRow(QStringLiteral(":/icons/link.svg"), m_rtmpUrl);
    m_streamKey = credentialText("soloRoomStreamKey", QStringLiteral("Stream key"), m_credentials);
    addRow(QStringLiteral(":/icons/key.svg"), m_streamKey);
    column->addWidget(m_credentials);

    column->addWidget(textLabel(QStringLiteral("File"), "soloRoomSection", this));
    m_files = new FileBoxComponent(store, {}, QStringLiteral("solo"), QStringLiteral("vertical"), true, false, this);
    column->addWidget(m_files);
    m_noFiles = textLabel(QStringLiteral("No Files"), "soloRoomNoFiles", this);
    column->addWidget(m_noFiles);
    column->addStretch(1);

    // Only the details part of the solo state is selected here; the playback grant kept beside it
    // belongs to the preview panel.
    store.select(
        this, [](const AppState& s) { return s.soloClassDetailDataAppState.soloData; },
        [this](const SoloClassDetail& detail) { render(detail); });
    refresh();
}

// The task is not awaited: a QCoro task starts running at once and continues after the returned
// object is dropped. The panel passes itself as the context, which ties the request to this panel,
// and the result comes back through the store rather than to this method.
void SoloclassDescription::refresh() {
    if (m_store)
        getPreviewSoloClassData(m_store, this, m_soloClassRoomId);
}

// Brings the whole panel in line with the details, whichever state it was in before. The
// credentials area has three cases: no recording hides the button, the hint and the rows; a
// recording with an empty RTMP address shows the button and the hint; a recording with an address
// shows the rows alone.
void SoloclassDescription::render(const SoloClassDetail& detail) {
    const SoloResponseModelData& solo = detail.soloClassroomDetails;
    m_topic->setText(partytext::shown(capitalizeFirstLetter(solo.topic)));
    m_description->setText(partytext::shown(solo.description));
    showAgenda(solo.agenda);

    const bool hasRecording = !detail.soloClassRoomRecordings.isEmpty();
    const SoloClassRoomRecordings recording = firstRecording(detail);
    // The RTMP address alone decides whether the credentials are pending; the stream key is not
    // consulted.
    const bool pending = hasRecording && recording.rtmpUrl.isEmpty();
    m_refresh->setVisible(pending);
    m_hint->setVisible(pending);
    m_credentials->setVisible(hasRecording && !pending);
    // The texts are set even while the rows are hidden, so a room without credentials also clears
    // the values of an earlier render.
    m_rtmpUrl->setFullText(recording.rtmpUrl);
    m_rtmpUrl->setToolTip(recording.rtmpUrl);
    m_rtmpUrl->setAccessibleName(QStringLiteral("RTMP address"));
    m_streamKey->setFullText(recording.streamKey);
    m_streamKey->setToolTip(recording.streamKey);
    m_streamKey->setAccessibleName(QStringLiteral("Stream key"));

    // The list is handed over only when it differs, so a refresh that brings the same files leaves
    // the file box alone.
    if (m_files->files() != detail.soloClassRoomFile)
        m_files->setFiles(detail.soloClassRoomFile);
    // The two conditions are opposites, so either the file box or the "No Files" text is visible,
    // not both.
    m_files->setVisible(!detail.soloClassRoomFile.isEmpty());
    m_noFiles->setVisible(detail.soloClassRoomFile.isEmpty());
}

// Rebuilds the agenda rows only when the text has changed. The remembered text starts empty, as
// does the column, so a first empty agenda needs no work.
void SoloclassDescription::showAgenda(const QString& agenda) {
    if (agenda == m_agendaText)
        return;
    m_agendaText = agenda;
    // takeAt removes the item from the layout and hands it over without deleting its widget, so
    // both are deleted here. It returns null once the layout is empty, which ends the loop.
    while (QLayoutItem* item = m_agendaColumn->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The labels were children of the rows just deleted, so the old pointers must go before
    // agendaLines can be called again.
    m_agendaLines.clear();
    for (const QString& line : parseAgenda(agenda)) {
        auto* row = new QWidget(m_agenda);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(8);
        auto* dot = new QLabel(row);
        dot->setObjectName(QStringLiteral("soloRoomAgendaDot"));
        dot->setFixedSize(6, 6);
        rowLayout->addWidget(dot, 0, Qt::AlignVCenter);
        auto* text = new ElidedLabel(line, row);
        text->setObjectName(QStringLiteral("soloRoomAgendaLine"));
        rowLayout->addWidget(text, 1);
        m_agendaColumn->addWidget(row);
        m_agendaLines.push_back(text);
    }
}

// Copies on release of the left button over one of the two credential labels. The event type is
// tested first because the cast to QMouseEvent is valid only for mouse events. Returning true
// stops the release there; other buttons and events take the normal path.
bool SoloclassDescription::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        (watched == m_rtmpUrl || watched == m_streamKey)) {
        // The full text is copied, since the visible one may be cut with an ellipsis.
        copyTextToClipboard(this, static_cast<ElidedLabel*>(watched)->fullText());
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

SoloclassLiveRecording::SoloclassLiveRecording(AppStore& store, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("soloclassLiveRecording"));
    m_stack = new QStackedLayout(this);
    m_waiting = new PreviewVideo(QStringLiteral("Waiting..."), this);
    m_stack->addWidget(m_waiting);
    // The whole solo state is selected because render needs the playback address and the stream id
    // together.
    store.select(
        this, [](const AppState& s) { return s.soloClassDetailDataAppState; },
        [this](const SoloClassDetailDataAppState& state) { render(state); });
}

// The stream id is the panel's key: a new grant for the same stream keeps the page that plays.
void SoloclassLiveRecording::render(const SoloClassDetailDataAppState& state) {
    const QString playbackUrl = state.videoResponse.playbackUrl;
    // An empty address, as after the reset for a new room, brings back the waiting page. An
    // existing web view stays in the stack and is used again for the next address.
    if (playbackUrl.isEmpty()) {
        m_stack->setCurrentWidget(m_waiting);
        return;
    }
    // The web view is created on the first address and kept from then on, so webview() returns
    // null until that moment.
    if (!m_webview) {
        m_webview = new WebviewWindow(QUrl(playbackUrl), state.accestId, this);
        m_webview->setAccessibleName(QStringLiteral("Solo class preview"));
        m_stack->addWidget(m_webview);
    } else {
        m_webview->setUrlAndKey(QUrl(playbackUrl), state.accestId);
    }
    m_stack->setCurrentWidget(m_webview);
}

void SoloclassLiveRecording::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    // The top-level window is known for certain only once the panel is shown, and it can differ at
    // a later show if the panel was moved. The filter is taken off the old window first, so that
    // only the current one drives the height.
    if (m_window != window()) {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = window();
        m_window->installEventFilter(this);
    }
    // The height is set on each show as well, since the window need not send a resize after the
    // panel appears.
    fitHeight();
}

bool SoloclassLiveRecording::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Resize)
        fitHeight();
    // The resize is only observed; it is passed on so the window still handles it.
    return QFrame::eventFilter(watched, event);
}

// The limits keep the result usable for extreme windows: a height of 1000 gives 850 and is cut to
// 600, a height of 600 gives 450, and a height of 100 gives -50 and is raised to 0.
void SoloclassLiveRecording::fitHeight() {
    setFixedHeight(qBound(0, window()->height() - 150, 600));
}

Soloclassroomscreen::Soloclassroomscreen(AppStore& store, QString soloClassRoomId, QWidget* parent)
    : QWidget(parent), m_store(&store), m_soloClassRoomId(std::move(soloClassRoomId)) {
    setObjectName(QStringLiteral("soloclassroomscreen"));
    setAccessibleName(QStringLiteral("Solo Recording"));
    // What an earlier room left in the store (its details, credentials and stream) is not this room's.
    store.dispatch(soloclassdetail::UpdateSoloClassDetailData{});
    setSoloTpStreamInitialData(store);

    // It has no parent yet; setWidget below makes the scroll area its owner. Its constructor
    // already sends the details request, so the reset above must come first.
    m_description = new SoloclassDescription(store, m_soloClassRoomId);
    // The column takes the scroll area's width however narrow: its texts wrap or are cut.
    m_description->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("soloclassDescriptionScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Without this the description would keep its own size instead of following the width of the
    // scroll area.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A bar that is always present keeps the text width constant, so lines do not wrap anew when
    // the content becomes taller than the view.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scroll->setWidget(m_description);

    m_preview = new SoloclassLiveRecording(store, this);
    m_end = new QPushButton(QStringLiteral("End"), this);
    m_end->setObjectName(QStringLiteral("soloRoomEnd"));
    m_end->setAccessibleName(QStringLiteral("End"));
    m_end->setCursor(Qt::PointingHandCursor);
    // The button only opens the leave popup; nothing is stopped here. The store is checked at
    // click time because it may be gone by then.
    connect(m_end, &QPushButton::clicked, this, [this] {
        if (m_store)
            showLeaveSoloClassPopup(*m_store, this);
    });
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("soloRoomBar"));
    bar->setFixedHeight(50);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(16, 0, 16, 0);
    barRow->addStretch(1);
    barRow->addWidget(m_end);

    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addWidget(m_preview);
    right->addWidget(bar);
    // The stretch takes the leftover height, so the bar stays directly under the fixed-height
    // preview.
    right->addStretch(1);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The stretch factors 1 and 4 share the width with no spacing: a screen 1000 wide gives the
    // description 200 and the preview side 800, as far as the minimum sizes allow.
    row->addWidget(m_scroll, 1);
    row->addLayout(right, 4);
}
