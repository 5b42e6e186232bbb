#pragma once

#include "pages/student/library/library_topic_list.h"

// The topic shown and its recorded lectures (live-class lectures and solo classes alike).
struct LibraryLectureAppState {
    VESKCardModel selectedtopic;
    QList<LectureCardModel> allLecturesOfTopic;

    bool operator==(const LibraryLectureAppState&) const = default;
};

namespace librarylecture {
struct UpdateSelectedItem {
    VESKCardModel value;
};
struct UpdateLectureTopicItem {
    QList<LectureCardModel> value;
};
using LibraryLectureAction = std::variant<UpdateSelectedItem, UpdateLectureTopicItem>;
LibraryLectureAppState libraryLectureReducer(LibraryLectureAppState state,
                                             const LibraryLectureAction& action);
} // namespace librarylecture

template <> struct ActionOf<LibraryLectureAppState> { using type = librarylecture::LibraryLectureAction; };
using LibraryLectureStore = StoreOf<LibraryLectureAppState>;

// Shows `topic` and loads all its lectures; any status but 200, or a failure, shows none. An answer that
// comes after the screen closed, or after another topic was chosen, is dropped.
QCoro::Task<> showLecturesForTopic(QPointer<LibraryLectureStore> store, QPointer<QWidget> context,
                                   VESKCardModel topic);
QCoro::Task<> initialFetchLibraryLecture(QPointer<LibraryLectureStore> store, QPointer<QWidget> context);

// The recorded lectures of one topic.
class LibraryLectureScreen final : public LibraryTopicListPage {
    Q_OBJECT
public:
    explicit LibraryLectureScreen(LibraryLectureStore& store, QWidget* parent = nullptr);

    static QWidget* getScreen(const VESKCardModel& topic);

protected:
    void firstShown() override;

private:
    QPointer<LibraryLectureStore> m_store;
};
