/*
 * Ties the lecture list of one library topic to the shared topic list templates: they supply the
 * reducer, the loading and the screen set-up, and this code names the state, the actions and the
 * list field to use. The first showing loads the topic held in the store, and the subscription
 * redraws the page from the topic and its lectures.
 */
#include "pages/student/library/library_lecture_screen.h"

namespace librarylecture {

LibraryLectureAppState libraryLectureReducer(LibraryLectureAppState state,
                                             const LibraryLectureAction& action) {
    // The member pointer tells the shared reducer which field of this state holds the list.
    return reduceLibraryTopicList<LibraryLectureAppState, LibraryLectureAction,
                                  &LibraryLectureAppState::allLecturesOfTopic>(std::move(state), action);
}

} // namespace librarylecture

QCoro::Task<> showLecturesForTopic(QPointer<LibraryLectureStore> store, QPointer<QWidget> context,
                                   VESKCardModel topic) {
    // This is no coroutine itself; it hands back the shared loader's task, so awaiting the result
    // awaits the load.
    return showLibraryTopicList<LibraryLectureAppState, librarylecture::UpdateSelectedItem,
                                librarylecture::UpdateLectureTopicItem>(store, context, std::move(topic),
                                                                        LibraryTopicListKind::lectures);
}

QCoro::Task<> initialFetchLibraryLecture(QPointer<LibraryLectureStore> store, QPointer<QWidget> context) {
    // The test only protects the read of the state. With a null store an empty topic and the null
    // pointer are both passed on to the loader.
    VESKCardModel topic = store ? store->state().selectedtopic : VESKCardModel{};
    return showLecturesForTopic(store, context, std::move(topic));
}

LibraryLectureScreen::LibraryLectureScreen(LibraryLectureStore& store, QWidget* parent)
    : LibraryTopicListPage(QStringLiteral("libraryLecture"), QStringLiteral("Library lectures"), parent),
      m_store(&store) {
    // Topic and lectures are selected as one pair, so showTopic gets both from the same state.
    store.select(
        this,
        [](const LibraryLectureAppState& s) { return std::make_pair(s.selectedtopic, s.allLecturesOfTopic); },
        [this](const auto& slice) { showTopic(slice.first, slice.second); });
}

QWidget* LibraryLectureScreen::getScreen(const VESKCardModel& topic) {
    return libraryTopicListScreen<LibraryLectureScreen, LibraryLectureAppState>(
        librarylecture::libraryLectureReducer, topic);
}

void LibraryLectureScreen::firstShown() {
    initialFetchLibraryLecture(m_store, this);
}
