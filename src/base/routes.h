#pragma once

// Where a screen, card or bar asks to go. They name the destination; the application frame's route table
// builds the screen for it, so nothing below the frame knows how another feature's screen is made.

#include "apiservices/models/library/live_class_room_file.h"
#include "apiservices/models/login/login_response_model_result.h"
#include "data/hardcoded/card_models.h"
#include "pages/teacher/scheduleliveclass/schedule_liveclass_app_state.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <variant>

class QWidget;

namespace route {

// The home dashboard of `profile`.
struct Home {
    LoginResponseModelResult profile;
};
struct SignIn {};
struct ForgotPassword {};
struct Onboarding {};
struct Calendar {};
struct MyCourses {
    VESKCardModel course;
};
struct Library {
    VESKCardModel subject;
};
struct LibraryLectures {
    VESKCardModel topic;
};
struct LibrarySoloClasses {
    VESKCardModel topic;
};
struct ChapterDetail {
    VESKCardModel chapter;
    QList<VESKCardModel> chapters;
};
struct TopicLectures {
    VESKCardModel topic;
    QList<VESKCardModel> topics;
};
struct SoloClassDetails {
    LectureCardModel card;
    bool byTopic = false;
    QList<LectureCardModel> lectures;
};
struct LibraryLectureDetails {
    LectureCardModel lecture;
    QList<LectureCardModel> lectures;
};
struct SoloClassTopicDetail {
    VESKCardModel topic;
};
struct LiveClassPreview {
    QString roomId;
};
// The joined live class of the application's store.
struct LiveClass {};
struct RecordingPlayer {
    QString classId;
};
struct SoloRecordingPlayer {
    QString soloClassId;
};
struct SoloClassRoom {
    QString soloClassRoomId;
};
struct Assignments {};
struct AssignmentTopic {
    VESKCardModel topic;
};
struct MyUploads {};
struct RatingAndFeedback {};
struct RatingFeedbackDetail {
    VESKCardModel topic;
};
struct ExamPortal {};
struct MainSuggestion {};
struct StudentSuggestion {};
// The teacher's form of a live class, new or edited; `onScheduled` runs after a save.
struct ScheduleLiveClassForm {
    ScheduleLiveClassParams params;
    std::function<void()> onScheduled;
};
// The teacher's form of an assignment: a new one (`isEditScreen` false) or `assignmentId` edited.
// `serverTopicId` is the id the server gave for `topic` ("" when creating).
struct AssignmentForm {
    qint64 assignmentId = 0;
    bool isEditScreen = false;
    QString subject;
    QString topic;
    QString description;
    QList<LiveClassRoomFile> previousFiles;
    std::function<void()> onUpdated;
    std::function<void()> onCreated;
    QString serverTopicId;
};
// The teacher's form that creates a solo class room.
struct ScheduleSoloClassForm {};
// The confirmation of an assignment's deletion; `onDeleted` runs after it.
struct DeleteAssignment {
    qint64 assignmentId = 0;
    std::function<void()> onDeleted;
};
// The teacher's upload of a file to a class (`kind`: "live" or "solo"); `onUploaded` runs after an upload.
struct UploadClassFile {
    QString classId;
    QString kind;
    std::function<void()> onUploaded;
};

} // namespace route

using Destination =
    std::variant<route::Home, route::SignIn, route::ForgotPassword, route::Onboarding, route::Calendar,
                 route::MyCourses, route::Library, route::LibraryLectures, route::LibrarySoloClasses,
                 route::ChapterDetail, route::TopicLectures, route::SoloClassDetails,
                 route::LibraryLectureDetails, route::SoloClassTopicDetail, route::LiveClassPreview,
                 route::LiveClass, route::RecordingPlayer, route::SoloRecordingPlayer, route::SoloClassRoom,
                 route::Assignments, route::AssignmentTopic, route::MyUploads, route::RatingAndFeedback,
                 route::RatingFeedbackDetail, route::ExamPortal, route::MainSuggestion,
                 route::StudentSuggestion, route::UploadClassFile, route::ScheduleLiveClassForm,
                 route::AssignmentForm, route::DeleteAssignment, route::ScheduleSoloClassForm>;

// How a destination is shown: over the current route, which going back returns to, as the only route, or
// as a dialog over the window.
enum class RouteMode { Push, ReplaceAll, Dialog };

// The frame's ear in the window: what the screens ask for arrives here, and the frame's route table
// answers it.
class Router final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void requested(const Destination& destination, RouteMode mode);
    // A screen built by a factory the frame handed out (the splash's successor), to be the only route.
    void replaceAllWith(QWidget* screen);
    void backRequested();
};

// Asks the router of the window that holds `context` for `destination`. Nothing happens when `context` is
// in no window with a router (its screen has closed).
void navigate(const QWidget* context, const Destination& destination, RouteMode mode = RouteMode::Push);
// Makes `screen`, built by a factory the frame handed out, the only route of the window of `context`;
// the screen is dropped when there is no such window.
void replaceAllRoutes(const QWidget* context, QWidget* screen);
// True while the screen that holds `context` is among the routes of its window, shown or covered by a later
// one; false once it has been replaced or closed. A context outside any route stack counts as mounted.
bool isAmongRoutes(const QWidget* context);

// Closes the top route of the window of `context` when there is one below it.
void goBack(const QWidget* context);
