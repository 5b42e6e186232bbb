/*
 * Builds the preview panel's widgets once, fills them from the store and keeps them across every
 * later change. The constructor subscribes to the record of its own room plus the teacher flag,
 * then loadAndConnect requests the class; whatever arrives in the store reaches the widgets
 * through display. display also keeps the record in m_shown, which join compares with the panel's
 * room before navigating. hideEvent and showEvent work as a pair around m_covered, so that coming
 * back to a closed connection clears the old class and loads again.
 */
#include "pages/common/livestream/preview/live_class_previow_widget.h"

#include "components/card/elided_label.h"
#include "components/heading/vesk_heading.h"
#include "components/text/party_text_label.h"
#include "pages/common/livestream/preview/copy_text_to_clipboard.h"
#include "pages/common/livestream/preview/joined_peer_widget.h"
#include "pages/common/livestream/state/live_class_actions.h"
#include "pages/common/livestream/state/preview_actions.h"
#include "socket/mainsocket/live_class_session.h"
#include "utils/formatting.h"
#include "utils/party_text.h"
#include "utils/user_details.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// What the panel needs from the whole state, gathered in one value. The teacher flag is part of it
// because the stream rows depend on the login as well as on the class.
struct ShownClass {
    LecturesDetailResponseModelData lecture;
    bool isTeacher = false;

    // Two values are equal when both the record and the flag match, so a change of either one
    // counts as a difference.
    bool operator==(const ShownClass&) const = default;
};

// Plain text format makes a name or title that contains markup appear as typed instead of being
// rendered.
QLabel* textLabel(const QString& text, const char* objectName, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The 18 pixel picture sits in a fixed 20 pixel box, so the texts beside the icons start at the
// same x whatever the icon's own shape.
QLabel* iconLabel(const QString& resource, QWidget* parent) {
    auto* icon = new QLabel(parent);
    icon->setPixmap(QIcon(resource).pixmap(18, 18));
    icon->setFixedSize(20, 20);
    return icon;
}

// A text that copies itself when clicked: one line, cut with an ellipsis, with a hand cursor.
ElidedLabel* copyableText(const char* objectName, QWidget* parent) {
    auto* label = new ElidedLabel(QString(), parent);
    label->setObjectName(QLatin1String(objectName));
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

// The full text, with a fixed accessible name: the text may be empty, and the name says what a click copies.
void setCopyableText(ElidedLabel* label, const QString& text, const QString& accessibleName) {
    label->setFullText(text);
    label->setAccessibleName(accessibleName);
    label->setToolTip(text.isEmpty() ? accessibleName : text);
}

} // namespace

LiveClassPreviowWidget::LiveClassPreviowWidget(AppStore& store, QString roomId, QWidget* parent)
    : QFrame(parent), m_store(&store), m_roomId(std::move(roomId)) {
    setObjectName(QStringLiteral("LiveClassPreviowWidget"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);

    column->addWidget(new VESKHeading(QStringLiteral("Live Session"), this));

    auto* topicRow = new QHBoxLayout;
    topicRow->setSpacing(8);
    m_topic = new ElidedLabel(QString(), this);
    m_topic->setObjectName(QStringLiteral("previewTopic"));
    topicRow->addWidget(m_topic, 1);
    m_time = textLabel(QString(), "previewTime", this);
    topicRow->addWidget(m_time);
    column->addLayout(topicRow);

    m_mentor = textLabel(QString(), "previewMentor", this);
    column->addWidget(m_mentor);

    // Both stream rows live in one container, so a single setVisible in display shows or hides
    // icons and texts together.
    m_streamRows = new QWidget(this);
    auto* streamColumn = new QVBoxLayout(m_streamRows);
    streamColumn->setContentsMargins(0, 0, 0, 0);
    streamColumn->setSpacing(6);
    const auto addStreamRow = [&](const QString& icon, ElidedLabel* text) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        row->addWidget(iconLabel(icon, m_streamRows));
        row->addWidget(text, 1);
        streamColumn->addLayout(row);
        // The labels' mouse events pass through this panel's eventFilter, which does the copying;
        // a row without the filter would show the hand cursor but ignore clicks.
        text->installEventFilter(this);
    };
    m_rtmpUrl = copyableText("previewRtmpUrl", m_streamRows);
    addStreamRow(QStringLiteral(":/icons/link.svg"), m_rtmpUrl);
    m_streamKey = copyableText("previewStreamKey", m_streamRows);
    addStreamRow(QStringLiteral(":/icons/key.svg"), m_streamKey);
    // Hidden until display learns that the user is a teacher.
    m_streamRows->hide();
    column->addWidget(m_streamRows);

    column->addWidget(textLabel(QStringLiteral("Description"), "previewSectionTitle", this));
    m_description = new PartyTextLabel(QString(), this);
    m_description->setObjectName(QStringLiteral("previewDescription"));
    column->addWidget(m_description);

    column->addWidget(textLabel(QStringLiteral("Agenda"), "previewSectionTitle", this));
    m_agenda = new AgendaLinesView(this, 4);
    column->addWidget(m_agenda);

    m_peers = new JoinedPeerWidget(store, this);
    column->addWidget(m_peers);

    m_join = new QPushButton(QStringLiteral("Join class"), this);
    m_join->setObjectName(QStringLiteral("previewJoinClass"));
    m_join->setAccessibleName(m_join->text());
    m_join->setCursor(Qt::PointingHandCursor);
    m_join->setMinimumHeight(44);
    // The connection is bound to the button and the panel, not to the layout, so it survives
    // pinJoinButton moving the button to another parent.
    connect(m_join, &QPushButton::clicked, this, [this] { join(); });
    column->addWidget(m_join);
    // The stretch has to stay the last item of the column: pinJoinButton finds the button's place
    // by counting back from it.
    column->addStretch(1);

    // The selector holds its own copy of the room id. A stored record of another room is replaced
    // by an empty one, so display blanks the texts instead of showing a different class.
    store.select(
        this,
        [roomId = m_roomId](const AppState& state) {
            const auto& stored = state.previewDataAppState.previewData;
            return ShownClass{stored.roomId == roomId ? stored : LecturesDetailResponseModelData{},
                              isTeacherLogin(state.userDataAppState.userData)};
        },
        [this](const ShownClass& shown) { display(shown.lecture, shown.isTeacher); });

    // Comes last, when the widgets exist and the subscription is in place to receive the result.
    loadAndConnect();
}

// A new preview starts with the class not ended, then loads its class and opens its connection.
void LiveClassPreviowWidget::loadAndConnect() {
    if (!m_store)
        return;
    // The flag lives in the shared store and may still be true from a class that was ended
    // earlier.
    m_store->dispatch(chat::UpdateIsClassEnded{false});
    getPreviewClassData(m_store, this, m_roomId);
}

void LiveClassPreviowWidget::hideEvent(QHideEvent* event) {
    QFrame::hideEvent(event);
    // Spontaneous events come from the window system, for example when the window is minimised.
    // Those do not mark the panel as covered, so restoring the window does not load again.
    if (!event->spontaneous())
        m_covered = true;
}

// Back on the preview after the class above it was left (the narrow form's back request closes the
// connection): the preview loads and connects again, so "Join class" works as when it was opened. The
// class that was left is cleared first, as the leave's acknowledgement would have.
void LiveClassPreviowWidget::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    // On the first show m_covered is still false, so the load made by the constructor is not
    // repeated.
    if (event->spontaneous() || !m_covered)
        return;
    m_covered = false;
    // A session that is still connected keeps its class and data untouched; a missing session
    // counts as not connected.
    const LiveClassSession* session = liveClassSession(this);
    if (!m_store || (session && session->isConnected()))
        return;
    // The resets run before loadAndConnect, so they cannot wipe data that the new load brings in.
    setPeerInitialData(*m_store);
    setChatInitialData(*m_store);
    setTpStreamInitialData(*m_store);
    loadAndConnect();
}

void LiveClassPreviowWidget::display(const LecturesDetailResponseModelData& lecture, bool isTeacher) {
    m_shown = lecture;
    m_topic->setFullText(capitalizeFirstLetter(lecture.liveClassRoomDetail.topicName));
    m_time->setText(formatTime(lecture.scheduledStartTime) + QStringLiteral(" - ") +
                    formatTime(lecture.scheduledEndTime));
    m_mentor->setText(partytext::oneLine(lecture.mentorName));
    // The first recording supplies the address and key. The list may be empty, as in the blank
    // record, and front() must not be called then, so an empty stream stands in.
    const LiveClassRoomRecordings stream = lecture.liveClassRoomRecordings.isEmpty()
                                               ? LiveClassRoomRecordings{}
                                               : lecture.liveClassRoomRecordings.front();
    setCopyableText(m_rtmpUrl, stream.rtmpUrl, QStringLiteral("Stream address"));
    setCopyableText(m_streamKey, stream.streamKey, QStringLiteral("Stream key"));
    m_streamRows->setVisible(isTeacher);
    m_description->setPartyText(lecture.liveClassRoomDetail.description, QStringLiteral("Description"));
    m_agenda->setAgenda(lecture.liveClassRoomDetail.agenda);
}

bool LiveClassPreviowWidget::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested first because the cast to QMouseEvent is valid for mouse events alone. A
    // left release on either label copies its full text, not the shortened one on screen, and ends
    // there; everything else goes on to QFrame.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        (watched == m_rtmpUrl || watched == m_streamKey)) {
        copyTextToClipboard(this, static_cast<ElidedLabel*>(watched)->fullText());
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void LiveClassPreviowWidget::pinJoinButton(QWidget* host) {
    auto* column = static_cast<QVBoxLayout*>(layout());
    if (host) {
        if (m_join->parentWidget() == host)
            return;
        // Taking the button out of the column first leaves no gap there. From setParent on, the
        // host is its parent and owner, and because setParent hides a widget, show must follow.
        column->removeWidget(m_join);
        m_join->setParent(host);
        m_join->show();
        return;
    }
    if (m_join->parentWidget() == this)
        return;
    // With the button away the column holds 10 items, the stretch at index 9. Inserting at count()
    // - 1 = 9 puts the button there and moves the stretch to 10.
    m_join->setParent(this);
    // Back under the people present, above the closing stretch.
    column->insertWidget(column->count() - 1, m_join);
    m_join->show();
}

// The test for an empty room id matters because an empty id would equal that of a blank record and
// pass the comparison before it.
void LiveClassPreviowWidget::join() {
    // Only the class this preview loaded: before its load completes there is nothing to join.
    if (!m_store || m_shown.roomId != m_roomId || m_roomId.isEmpty())
        return;
    if (auto* session = liveClassSession(this))
        navigateToRoom(*session, this, m_shown.roomId);
}
