/*
 * Builds a scrollable column once and then only rewrites its texts and file list from the store.
 * The constructor creates the widgets, then subscribes to the preview data; render copies the
 * state it is given into the topic, the times and the file box. Whether the user is a teacher is
 * read once, at construction, and decides if the upload menu is created.
 */
#include "pages/common/livestream/mainscreen/live_class_detail.h"

#include "components/filebox/file_box_component.h"
#include "components/heading/vesk_heading.h"
#include "components/popups/uploadfile/upload_file_popup.h"
#include "components/text/party_text_label.h"
#include "utils/formatting.h"
#include "utils/user_details.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

LiveClassDetail::LiveClassDetail(AppStore& store, QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("LiveClassDetail"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // The content is resized to the width of the area, so only vertical scrolling is offered.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("liveClassDetailContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(6);
    column->addWidget(new VESKHeading(QStringLiteral("Live Session"), content));

    m_topic = new PartyTextLabel(QString(), content);
    m_topic->setObjectName(QStringLiteral("liveClassDetailTopic"));
    column->addWidget(m_topic);
    m_times = new QLabel(content);
    m_times->setObjectName(QStringLiteral("liveClassDetailTimes"));
    column->addWidget(m_times);

    auto* filesRow = new QHBoxLayout;
    auto* filesLabel = new QLabel(QStringLiteral("Files"), content);
    filesLabel->setObjectName(QStringLiteral("liveClassDetailFiles"));
    filesRow->addWidget(filesLabel);
    filesRow->addStretch(1);
    const auto& profile = store.state().userDataAppState.userData;
    // A profile without an id does not count as a teacher, whatever its userType holds.
    const bool teacher = !profile.id.isEmpty() && profile.userType == 1;
    if (teacher)
        filesRow->addWidget(new UploadFilePopup(store, store.state().previewDataAppState.previewData.roomId, content));
    column->addLayout(filesRow);

    // Starts without files; render fills the list from previewDataFiles.
    m_files = new FileBoxComponent(store, {}, QStringLiteral("live"), QStringLiteral("vertical"), teacher, false, content);
    column->addWidget(m_files);
    column->addStretch(1);
    // The scroll area takes ownership of the content here.
    setWidget(content);

    // Subscribed last because render writes through m_topic, m_times and m_files, which must exist
    // by then.
    store.select(
        this, [](const AppState& s) { return s.previewDataAppState; },
        [this](const PreviewDataAppState& state) { render(state); });
}

void LiveClassDetail::render(const PreviewDataAppState& state) {
    const auto& lecture = state.previewData;
    m_topic->setPartyText(capitalizeFirstLetter(lecture.liveClassRoomDetail.topicName), QStringLiteral("Topic"));
    m_times->setText(formatTime(lecture.scheduledStartTime) + QStringLiteral(" - ") +
                     formatTime(lecture.scheduledEndTime));
    m_files->setFiles(state.previewDataFiles);
}
