/*
 * Binds the shared topic-list templates to solo classes: the reducer, the loader and the screen
 * each pass this state's types and its card field. When first shown, the screen loads the topic
 * already in its store; the cards arrive through the store and the constructor's selection draws
 * them.
 */
#include "pages/student/library/library_soloclass_screen.h"

namespace librarysoloclass {

LibrarySoloClassAppState librarySoloClassReducer(LibrarySoloClassAppState state,
                                                 const LibrarySoloClassAction& action) {
    return reduceLibraryTopicList<LibrarySoloClassAppState, LibrarySoloClassAction,
                                  &LibrarySoloClassAppState::allLecturesOfSoloClass>(std::move(state),
                                                                                     action);
}

} // namespace librarysoloclass

// Chosen by the store's type, as the lecture list declares a function of the same name. It is no
// coroutine itself but hands on the shared loader's task.
QCoro::Task<> showLecturesForTopic(QPointer<LibrarySoloClassStore> store, QPointer<QWidget> context,
                                   VESKCardModel topic) {
    return showLibraryTopicList<LibrarySoloClassAppState, librarysoloclass::UpdateSelectedItem,
                                librarysoloclass::UpdateLectureTopicItem>(store, context, std::move(topic),
                                                                          LibraryTopicListKind::soloClasses);
}

QCoro::Task<> initialFetchLibrarySoloClass(QPointer<LibrarySoloClassStore> store, QPointer<QWidget> context) {
    // With no store the empty card is never used, because the shared loader returns at once.
    VESKCardModel topic = store ? store->state().selectedtopic : VESKCardModel{};
    return showLecturesForTopic(store, context, std::move(topic));
}

LibrarySoloclassScreen::LibrarySoloclassScreen(LibrarySoloClassStore& store, QWidget* parent)
    : LibraryTopicListPage(QStringLiteral("librarySoloclass"), QStringLiteral("Library solo classes"), parent),
      m_store(&store) {
    // Topic and cards are selected as one pair, so the title and the list are always drawn from
    // the same state.
    store.select(
        this,
        [](const LibrarySoloClassAppState& s) { return std::make_pair(s.selectedtopic, s.allLecturesOfSoloClass); },
        [this](const auto& slice) { showTopic(slice.first, slice.second); });
}

QWidget* LibrarySoloclassScreen::getScreen(const VESKCardModel& topic) {
    return libraryTopicListScreen<LibrarySoloclassScreen, LibrarySoloClassAppState>(
        librarysoloclass::librarySoloClassReducer, topic);
}

void LibrarySoloclassScreen::firstShown() {
    initialFetchLibrarySoloClass(m_store, this);
}
