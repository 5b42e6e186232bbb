#pragma once

#include "pages/student/library/library_topic_list.h"

// The topic shown and its solo classes.
struct LibrarySoloClassAppState {
    VESKCardModel selectedtopic;
    QList<LectureCardModel> allLecturesOfSoloClass;

    bool operator==(const LibrarySoloClassAppState&) const = default;
};

namespace librarysoloclass {
struct UpdateSelectedItem {
    VESKCardModel value;
};
struct UpdateLectureTopicItem {
    QList<LectureCardModel> value;
};
using LibrarySoloClassAction = std::variant<UpdateSelectedItem, UpdateLectureTopicItem>;
LibrarySoloClassAppState librarySoloClassReducer(LibrarySoloClassAppState state,
                                                 const LibrarySoloClassAction& action);
} // namespace librarysoloclass

template <> struct ActionOf<LibrarySoloClassAppState> {
    using type = librarysoloclass::LibrarySoloClassAction;
};
using LibrarySoloClassStore = StoreOf<LibrarySoloClassAppState>;

// Shows `topic` and loads its solo classes; any status but 200, or a failure, shows none. An answer that
// comes after the screen closed, or after another topic was chosen, is dropped.
QCoro::Task<> showLecturesForTopic(QPointer<LibrarySoloClassStore> store, QPointer<QWidget> context,
                                   VESKCardModel topic);
QCoro::Task<> initialFetchLibrarySoloClass(QPointer<LibrarySoloClassStore> store, QPointer<QWidget> context);

// The solo classes of one topic.
class LibrarySoloclassScreen final : public LibraryTopicListPage {
    Q_OBJECT
public:
    explicit LibrarySoloclassScreen(LibrarySoloClassStore& store, QWidget* parent = nullptr);

    static QWidget* getScreen(const VESKCardModel& topic);

protected:
    void firstShown() override;

private:
    QPointer<LibrarySoloClassStore> m_store;
};
