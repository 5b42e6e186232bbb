#pragma once

#include "base/store.h"
#include "components/card/vesk_card.h"
#include "pages/common/lecture/catalogue_page.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <variant>

class QVBoxLayout;

// The library's subjects and the subject whose topics are shown.
struct LibraryAppState {
    QList<VESKCardModel> libraryVeskCardModels;
    VESKCardModel selectedItem;

    bool operator==(const LibraryAppState&) const = default;
};

namespace library {
// Always carries the four library subjects.
struct UpdateLibrarySubjects {
    QList<VESKCardModel> value;
};
struct UpdateSelectedItem {
    VESKCardModel value;
};
using LibraryAction = std::variant<UpdateLibrarySubjects, UpdateSelectedItem>;
LibraryAppState libraryReducer(LibraryAppState state, const LibraryAction& action);
} // namespace library

template <> struct ActionOf<LibraryAppState> { using type = library::LibraryAction; };
using LibraryStore = StoreOf<LibraryAppState>;

// Shows the topics of `subject`.
QCoro::Task<> initialSelectedTopics(QPointer<LibraryStore> store, VESKCardModel subject);

// The title of the library's topic panel for a subject.
QString libraryTopicsTitle(const VESKCardModel& subject);

// "Library" over a scrolling strip of the four library subjects; "View Details" calls `onPressed`.
class LibrarySubject final : public QWidget {
    Q_OBJECT
public:
    explicit LibrarySubject(VESKCard::OnPressed onPressed, QWidget* parent = nullptr);

    static constexpr int stripHeight = 230;

    CardStrip* strip() const { return m_strip; }

private:
    CardStrip* m_strip;
};

// The subject strip and, under it, the topics of the chosen subject; a topic opens its recorded lectures
// (solo classes for "Topic Based Recording").
class LibraryScreen final : public CataloguePage {
    Q_OBJECT
public:
    explicit LibraryScreen(LibraryStore& store, QWidget* parent = nullptr);

    static QWidget* getScreen(const VESKCardModel& subject);

    LibrarySubject* subjects() const { return m_subjects; }
    // The all-topics panel of the subject shown (rebuilt when another subject is chosen).
    QWidget* topicsPanel() const { return m_topics; }

protected:
    void firstShown() override;

private:
    void showTopicsPanel(const VESKCardModel& subject);

    QPointer<LibraryStore> m_store;
    LibrarySubject* m_subjects;
    QVBoxLayout* m_column;
    QPointer<QWidget> m_topics;
};
