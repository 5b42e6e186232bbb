#pragma once

#include "apiservices/models/liveclass/lecture_detail_models.h"
#include "base/store.h"
#include "data/hardcoded/card_models.h"
#include "pages/common/lecture/catalogue_page.h"
#include "pages/student/assignment/lecture_assignment_card.h"
#include "store/app_state.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <variant>

class CardStrip;
class LectureDetailWidget;
class VESKHeading;

// The lecture shown, what the class service says of it, its topic's assignments and its sibling lectures.
struct LectureDetailAppState {
    LectureCardModel selectedItem;
    qint64 question = 0;
    AllLecturesData lectureData;
    QList<LectureAssignmentCardModel> assignments;
    QList<LectureCardModel> allLectureDetailsCardModel;
    QString query;

    bool operator==(const LectureDetailAppState&) const = default;
};

namespace lecturedetail {
struct UpdateLectureData {
    AllLecturesData value;
};
struct UpdateAssignmentData {
    QList<LectureAssignmentCardModel> value;
};
using LectureDetailAction = std::variant<UpdateLectureData, UpdateAssignmentData>;
LectureDetailAppState lectureDetailReducer(LectureDetailAppState state,
                                           const LectureDetailAction& action);
} // namespace lecturedetail

template <> struct ActionOf<LectureDetailAppState> { using type = lecturedetail::LectureDetailAction; };
using LectureDetailStore = StoreOf<LectureDetailAppState>;

// Loads the lecture by its room id; on 200 loads its topic's assignments and shows the lecture. Any other
// answer or a failure leaves the page as it is, and so does an answer for a page already closed.
QCoro::Task<> showLectureDetail(QPointer<LectureDetailStore> store, QPointer<QWidget> context,
                                LectureCardModel lecture);
QCoro::Task<> initialFetchLectureDetail(QPointer<LectureDetailStore> store, QPointer<QWidget> context);
// Loads the assignments of a topic; only a 200 answer changes them.
QCoro::Task<> getAllAssignment(QPointer<LectureDetailStore> store, QPointer<QWidget> context,
                               QString topicId);

// "Physics ( topic )" over a scrolling strip of the sibling lectures ("No items" when there are none); a
// card opens that lecture's detail page on top of the current one.
class LibraryAlllectureWidget final : public QWidget {
    Q_OBJECT
public:
    LibraryAlllectureWidget(QString topicName, QList<LectureCardModel> lectures, QWidget* parent = nullptr);

    static constexpr int stripHeight = 220;

    void setTopicName(const QString& topicName);
    VESKHeading* heading() const { return m_heading; }
    CardStrip* strip() const { return m_strip; }

private:
    VESKHeading* m_heading;
    CardStrip* m_strip;
};

// The detail page of one past lecture under the strip of its sibling lectures.
class LibraryLectureDetailsScreen final : public CataloguePage {
    Q_OBJECT
public:
    LibraryLectureDetailsScreen(AppStore& appStore, LectureDetailStore& store, QWidget* parent = nullptr);

    static QWidget* getScreen(AppStore& appStore, const LectureCardModel& lecture,
                              const QList<LectureCardModel>& lectures);

    LibraryAlllectureWidget* siblings() const { return m_siblings; }
    LectureDetailWidget* detail() const { return m_detail; }

protected:
    void firstShown() override;

private:
    QPointer<LectureDetailStore> m_store;
    LibraryAlllectureWidget* m_siblings;
    LectureDetailWidget* m_detail;
};
