/*
 * Loads one lecture and its topic's assignments into a store that belongs to the page, and shows
 * them under a strip of sibling lectures. The first showing starts the load from the selected
 * lecture; the lecture's answer supplies the topic id for the second request. Each answer is
 * dispatched as an action, the reducer replaces one field, and the page's subscription passes the
 * new values to the heading and the detail widget. The selected lecture and the siblings are put
 * into the state before the page is built, and no action changes them.
 */
#include "pages/student/library/library_lecture_details_screen.h"

#include "apiservices/models/assignment/assignment_models.h"
#include "base/base_screen.h"
#include "base/logging.h"
#include "base/routes.h"
#include "components/card/vesk_card.h"
#include "components/heading/vesk_heading.h"
#include "pages/common/lecture/lecture_detail_widget.h"
#include "store/app_state.h"
#include "store/services.h"

#include <QStyle>
#include <QVBoxLayout>

namespace lecturedetail {

// Works on its own copy of the state and replaces a single field, so the two loads cannot
// overwrite each other's result.
LectureDetailAppState lectureDetailReducer(LectureDetailAppState state,
                                           const LectureDetailAction& action) {
    std::visit(Overload{
                   [&](const UpdateLectureData& change) { state.lectureData = change.value; },
                   [&](const UpdateAssignmentData& change) { state.assignments = change.value; },
               },
               action);
    return state;
}

} // namespace lecturedetail

QCoro::Task<> getAllAssignment(QPointer<LectureDetailStore> store, QPointer<QWidget> context,
                               QString topicId) {
    // Checked before the request is made; both pointers are taken by value so that they live on in
    // the coroutine while it waits.
    if (!store)
        co_return;
    RemoteDataSource& remote = services(context).remote();
    const auto answer = co_await attempt(remote.getAssigmentByTopicId(topicId), store, lcCatalogue,
                                         "The lecture's assignments could not be loaded");
    // The dispatch below uses store without another check, so it relies on this test to stop when
    // the page has gone during the wait.
    if (!answer.answered())
        co_return;
    QList<LectureAssignmentCardModel> cards;
    for (const auto& assignment : answer.data().data)
        cards.append({assignment.description, assignment.id, assignment.assignmentFiles});
    // A topic without assignments dispatches an empty list, which clears the cards of an earlier
    // load.
    store->dispatch(lecturedetail::UpdateAssignmentData{cards});
}

QCoro::Task<> showLectureDetail(QPointer<LectureDetailStore> store, QPointer<QWidget> context,
                                LectureCardModel lecture) {
    if (!store)
        co_return;
    RemoteDataSource& remote = services(context).remote();
    const auto answer = co_await attempt(remote.getLecturesDetailByRoomId(lecture.roomId), store, lcCatalogue,
                                         "The lecture detail could not be loaded");
    if (!answer.answered())
        co_return;
    // Not awaited on purpose of order: the request starts here and finishes by itself, so the
    // lecture is dispatched without waiting for it, and a failure to get the assignments does not
    // hold the lecture back.
    getAllAssignment(store, context, answer.data().data.liveClassRoom.liveClassRoomDetail.topicId);
    store->dispatch(lecturedetail::UpdateLectureData{answer.data().data});
}

QCoro::Task<> initialFetchLectureDetail(QPointer<LectureDetailStore> store, QPointer<QWidget> context) {
    if (!store)
        co_return;
    // No action changes selectedItem, so running this again reloads the same lecture.
    const LectureCardModel lecture = store->state().selectedItem;
    co_await showLectureDetail(store, context, lecture);
}

LibraryAlllectureWidget::LibraryAlllectureWidget(QString topicName, QList<LectureCardModel> lectures,
                                                 QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("libraryAlllectureWidget"));
    m_heading = new VESKHeading(QString(), this);
    // The cards keep the whole height above the strip's scroll bar, so "View Details" stays reachable.
    m_strip = new CardStrip(stripHeight + style()->pixelMetric(QStyle::PM_ScrollBarExtent), this);
    QList<QWidget*> cards;
    for (const auto& lecture : std::as_const(lectures)) {
        // Each handler keeps its own copy of the whole list, so the page it opens shows the same
        // siblings, the pressed lecture included.
        cards.append(new VESKLectureCard(lecture, [this, lectures](QWidget*,
                                                                   const LectureCardModel& pressed) {
            navigate(this, route::LibraryLectureDetails{pressed, lectures});
        }));
    }
    m_strip->setCards(cards);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(m_heading);
    column->addWidget(m_strip);
    // Must come after the heading is created, as it writes the title there.
    setTopicName(topicName);
}

void LibraryAlllectureWidget::setTopicName(const QString& topicName) {
    // Only the part in brackets varies: the topic "Optics" gives "Physics ( Optics )". The
    // accessible name follows the visible title.
    const QString title = QStringLiteral("Physics ( ") + topicName + QStringLiteral(" )");
    m_heading->setTitle(title);
    setAccessibleName(title);
}

LibraryLectureDetailsScreen::LibraryLectureDetailsScreen(AppStore& appStore, LectureDetailStore& store,
                                                         QWidget* parent)
    : CataloguePage(parent), m_store(&store) {
    setObjectName(QStringLiteral("libraryLectureDetailsScreen"));
    setAccessibleName(QStringLiteral("Lecture details"));
    const LectureDetailAppState& state = store.state();
    // The siblings are read once here; the subscription below does not cover them, so the strip
    // stays the same for the page's lifetime.
    m_siblings = new LibraryAlllectureWidget(state.lectureData.liveClassRoom.liveClassRoomDetail.topicName,
                                             state.allLectureDetailsCardModel);
    // The callback may outlive the page, so it holds a guarded pointer and does nothing once the
    // page is gone. Otherwise it repeats the full load, lecture and assignments.
    QPointer<LibraryLectureDetailsScreen> self = this;
    m_detail = new LectureDetailWidget(appStore, state.lectureData, state.assignments, [self] {
        if (self)
            initialFetchLectureDetail(self->m_store, self.data());
    });
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("libraryLectureDetailsContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(24);
    column->addWidget(m_siblings);
    column->addWidget(m_detail);
    column->addStretch(1);
    setContent(content);

    // Subscribed last because the handler uses m_siblings and m_detail. The two fields arrive in
    // separate dispatches, and the handler passes on both current values each time.
    store.select(
        this, [](const LectureDetailAppState& s) { return std::make_pair(s.lectureData, s.assignments); },
        [this](const auto& slice) {
            m_siblings->setTopicName(slice.first.liveClassRoom.liveClassRoomDetail.topicName);
            m_detail->setContent(slice.first, slice.second);
        });
}

QWidget* LibraryLectureDetailsScreen::getScreen(AppStore& appStore, const LectureCardModel& lecture,
                                                const QList<LectureCardModel>& lectures) {
    // lectureData and assignments start empty and are filled by the load.
    LectureDetailAppState initial;
    initial.selectedItem = lecture;
    initial.allLectureDetailsCardModel = lectures;
    QWidget* screen = getBaseScreen<LectureDetailAppState>(
        lecturedetail::lectureDetailReducer, initial, [&appStore](QWidget* holder) {
            return new LibraryLectureDetailsScreen(appStore, *findStore<LectureDetailAppState>(holder),
                                                   holder);
        });
    screen->setAccessibleName(QStringLiteral("Lecture details"));
    return screen;
}

// The task is not awaited, so the page stands with its initial state until the answers arrive.
void LibraryLectureDetailsScreen::firstShown() {
    initialFetchLectureDetail(m_store, this);
}
