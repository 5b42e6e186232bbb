/*
 * Builds the solo class detail screen: a row of sibling classes above the details of the opened
 * one. The sibling row is made once from the store's initial state, while the details follow the
 * store. The first showing starts the fetch, the answer goes into the store, and the selector in
 * the screen's constructor passes it to `setDetail`. The details panel is created later than the
 * screen itself, so the code on both paths allows for the other not having run yet.
 */
#include "pages/teacher/soloclassrecording/solo_class_details_screen.h"

#include "base/base_screen.h"
#include "base/routes.h"
#include "components/card/recording_strip.h"
#include "components/card/vesk_card.h"
#include "components/filebox/file_box_component.h"
#include "components/heading/vesk_heading.h"
#include "pages/common/recordingplayer/agenda_lines_view.h"
#include "pages/home/dashboard.h"
#include "utils/party_text.h"
#include "utils/user_details.h"

#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QLabel* textLabel(const QString& text, const char* objectName, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    // Plain text keeps markup in a description literal: "<b>x</b>" appears with its tags instead
    // of in bold.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setIndent(0);
    return label;
}

} // namespace

SoloAlllectureWidget::SoloAlllectureWidget(QList<LectureCardModel> lectures, const QString& topicName, bool byTopic,
                                           QWidget* parent)
    : QWidget(parent), m_lectures(std::move(lectures)) {
    setObjectName(QStringLiteral("soloAllLectureWidget"));
    // With the topic name "Optics" this gives "Solo Recording (Optics)" by topic and "Solo
    // Recording (all)" otherwise.
    const QString title = QStringLiteral("Solo Recording (") + (byTopic ? topicName : QStringLiteral("all")) +
                          QStringLiteral(")");
    setAccessibleName(title);
    m_heading = new VESKHeading(title, this);
    // The card row's top and bottom margins, the card and the horizontal scroll bar under it.
    const int rowMargins = 8;
    m_strip = new CardStrip(VESKLectureCard::cardHeight + rowMargins + style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                            this);
    QList<QWidget*> cards;
    for (const LectureCardModel& lecture : std::as_const(m_lectures)) {
        // The handler reads the member when a card is pressed, because the `lectures` parameter
        // was moved from and is gone by then. It passes true for by-topic, so the next screen's
        // heading names the pressed card's topic even if this one says "all".
        cards.append(new VESKLectureCard(lecture, [this](QWidget*, const LectureCardModel& pressed) {
            navigate(this, route::SoloClassDetails{pressed, true, m_lectures});
        }));
    }
    m_strip->setCards(cards);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(m_heading);
    column->addWidget(m_strip);
}

SoloDetailWidget::SoloDetailWidget(AppStore& store, const SoloClassDetail& detail, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("soloDetailWidget"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(20, 16, 20, 20);
    m_column->setSpacing(8);

    m_heading = new VESKHeading(QString(), this);
    m_column->addWidget(m_heading);
    m_column->addWidget(textLabel(QStringLiteral("Description"), "soloDetailSection", this));
    m_description = textLabel(QString(), "soloDetailText", this);
    m_column->addWidget(m_description);
    m_column->addWidget(textLabel(QStringLiteral("Agenda"), "soloDetailSection", this));
    m_agenda = new AgendaLinesView(this);
    m_column->addWidget(m_agenda);

    m_column->addWidget(textLabel(QStringLiteral("Recordings"), "soloDetailSection", this));
    // An empty strip holds the place between the "Recordings" and "Files/Notes" headings.
    // `m_recordings` starts empty as well, so the two agree and `setDetail` replaces this strip
    // only when there are recordings to show.
    m_strip = new SoloRecordingCardWidget({}, this);
    m_column->addWidget(m_strip);

    m_column->addWidget(textLabel(QStringLiteral("Files/Notes"), "soloDetailSection", this));
    // The role is read once, here; a later change of the user data does not reach the file box.
    const bool isTeacher = isTeacherLogin(store.state().userDataAppState.userData);
    m_files = new FileBoxComponent(store, {}, QStringLiteral("solo"), QStringLiteral("horizontal"), isTeacher, false,
                                   this);
    m_column->addWidget(m_files);
    // This comes last because `setDetail` writes to the heading, description, agenda, strip and
    // file box made above.
    setDetail(detail);
}

void SoloDetailWidget::setDetail(const SoloClassDetail& detail) {
    const SoloResponseModelData& solo = detail.soloClassroomDetails;
    const QString title = QStringLiteral("Details : ( ") + solo.topic + QStringLiteral(" )");
    m_heading->setTitle(title);
    setAccessibleName(title);
    m_description->setText(partytext::shown(solo.description));
    m_agenda->setAgenda(solo.agenda);
    // `m_recordings` remembers what the current strip was built from. Details with equal
    // recordings keep the strip; different ones get a new widget at the same position in the
    // column, and the old one is deleted. A pointer taken earlier from `recordingStrip()` is then
    // no longer valid.
    if (detail.soloClassRoomRecordings != m_recordings) {
        m_recordings = detail.soloClassRoomRecordings;
        auto* strip = new SoloRecordingCardWidget(m_recordings, this);
        // The layout hands back the old strip's item, which is the caller's to delete.
        delete m_column->replaceWidget(m_strip, strip);
        delete m_strip;
        m_strip = strip;
    }
    // The file box itself holds the list to compare with, so unchanged files are not set again.
    if (detail.soloClassRoomFile != m_files->files())
        m_files->setFiles(detail.soloClassRoomFile);
}

SoloClassDetailsScreen::SoloClassDetailsScreen(SoloDetailStore& store, bool byTopic, QWidget* parent)
    : CataloguePage(parent), m_store(&store) {
    setObjectName(QStringLiteral("soloClassDetailsScreen"));
    const SoloDetailAppState& state = store.state();
    setAccessibleName(state.selectedItem.name);
    m_siblings = new SoloAlllectureWidget(state.allSoloLecture, state.selectedItem.topicName, byTopic);
    // The builder runs when the panel has an application store, not here. It reads the details
    // from the screen's store at that moment, so an answer that came in earlier is shown at once;
    // if the store is gone, it starts from blank details.
    auto* details = new StorePanel([this](AppStore& appStore) {
        m_details = new SoloDetailWidget(appStore, m_store ? m_store->state().sololectureData : SoloClassDetail{});
        return m_details.data();
    });
    details->setObjectName(QStringLiteral("soloDetailPanel"));
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("soloClassDetailsContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(24);
    column->addWidget(m_siblings);
    column->addWidget(details);
    column->addStretch(1);
    setContent(content);

    store.select(this, [](const SoloDetailAppState& s) { return s.sololectureData; },
                 [this](const SoloClassDetail& detail) {
                     // Until the panel exists there is nothing to update, and its builder picks up
                     // the stored details instead.
                     if (m_details)
                         m_details->setDetail(detail);
                 });
}

QWidget* SoloClassDetailsScreen::getScreen(const LectureCardModel& card, bool byTopic,
                                           const QList<LectureCardModel>& lectures) {
    // The initial values follow the order of the struct's fields: the opened card, blank details,
    // the siblings and an empty query. The fetch depends on the card being there, since it takes
    // the id from it.
    return getBaseScreen<SoloDetailAppState>(
        solodetail::soloDetailReducer, SoloDetailAppState{card, {}, lectures, {}}, [byTopic](QWidget* holder) {
            return new SoloClassDetailsScreen(*findStore<SoloDetailAppState>(holder), byTopic, holder);
        });
}

void SoloClassDetailsScreen::firstShown() {
    initialFetchSoloDetail(m_store, this);
}
