/*
 * Turns a destination value into a widget ready to be shown. routeScreen first has bareScreen
 * build the screen for the destination's type, then asks unframed whether that type stands alone,
 * and wraps it in a MainScaffold if not. Both helpers visit the same variant, so a new destination
 * concerns both of them. Screens that work on the application's store go through withStore, which
 * gives no screen when the store is null; Navigator::open then leaves the stack alone.
 */
#include "frame/route_table.h"

#include "frame/main_scaffold.h"
#include "pages/common/calender/calendar_screen.h"
#include "pages/common/courses/my_courses_screen.h"
#include "pages/common/lecture/chapter_detail_screen.h"
#include "pages/common/lecture/topic_lecture_screen.h"
#include "pages/common/livestream/mainscreen/live_class_desktop_screen.h"
#include "pages/common/livestream/preview/live_class_preview_screen.h"
#include "pages/common/recordingplayer/recording_player_desktop_screen.h"
#include "pages/examportal/exam_portal_player.h"
#include "pages/home/home_screen.h"
#include "pages/login/forgot_password_screen.h"
#include "pages/login/login_screen.h"
#include "pages/onboarding/onboarding_screen.h"
#include "pages/student/assignment/assignment_screen.h"
#include "pages/student/assignment/assignment_topic_screen.h"
#include "pages/student/library/library_lecture_details_screen.h"
#include "pages/student/library/library_lecture_screen.h"
#include "pages/student/library/library_screen.h"
#include "pages/student/library/library_soloclass_screen.h"
#include "pages/teacher/assignment/add_assignment.h"
#include "pages/teacher/assignment/delete_assignemnt.h"
#include "pages/teacher/myuploads/my_uploads.h"
#include "pages/teacher/ratingfeedback/rating_feedback_screens.h"
#include "pages/teacher/scheduleliveclass/schedule_live_class.h"
#include "pages/teacher/soloclasses/soloclass_topic_detail_screen.h"
#include "pages/teacher/soloclassrecording/solo_class_details_screen.h"
#include "pages/teacher/soloclassroom/schedule_solo_class.h"
#include "pages/teacher/soloclassroom/solo_class_room_screen.h"
#include "pages/teacher/suggestion/main_suggestion_page.h"
#include "pages/teacher/suggestion/student_suggestion.h"
#include "pages/teacher/uploads/upload_class_file.h"

namespace {

// The screen of a destination, before its scaffold; nullptr when it needs the store and there is none.
QWidget* bareScreen(const Destination& destination, AppStore* store) {
    // A destination that builds its screen from the application's store.
    auto withStore = [store](auto build) -> QWidget* { return store ? build(*store) : nullptr; };
    // Picks the lambda whose parameter matches the type held by the destination. There is no
    // catch-all lambda, so a destination type without a branch here does not compile. std::visit
    // also wants one return type from all branches: those that return a new screen directly spell
    // out QWidget*, since the pointer would otherwise have the screen's own type, while withStore
    // already returns QWidget*.
    return std::visit(
        Overload{
            [](const route::Home& home) -> QWidget* { return new HomeScreen(home.profile); },
            [](const route::SignIn&) -> QWidget* { return new LoginScreen; },
            [](const route::ForgotPassword&) -> QWidget* { return new ForgotPasswordScreen; },
            [](const route::Onboarding&) -> QWidget* { return new OnboardingScreen; },
            [&](const route::Calendar&) {
                // The inner lambda may return the screen's own pointer type, because withStore
                // converts the result to QWidget*. It runs only when the store is there, so it can
                // take the store by reference.
                return withStore([](AppStore& s) { return new CalendarScreen(s); });
            },
            [](const route::MyCourses& to) { return MyCoursesScreen::getScreen(to.course); },
            [](const route::Library& to) { return LibraryScreen::getScreen(to.subject); },
            [](const route::LibraryLectures& to) { return LibraryLectureScreen::getScreen(to.topic); },
            [](const route::LibrarySoloClasses& to) { return LibrarySoloclassScreen::getScreen(to.topic); },
            [](const route::ChapterDetail& to) {
                return ChapterDetailScreen::getScreen(to.chapter, to.chapters);
            },
            [](const route::TopicLectures& to) { return TopicLectureScreen::getScreen(to.topic, to.topics); },
            [](const route::SoloClassDetails& to) {
                return SoloClassDetailsScreen::getScreen(to.card, to.byTopic, to.lectures);
            },
            [&](const route::LibraryLectureDetails& to) {
                // The inner lambda holds the destination by reference. That works because
                // withStore calls it at once, while the visited destination still exists; it must
                // not be kept for later.
                return withStore([&](AppStore& s) {
                    return LibraryLectureDetailsScreen::getScreen(s, to.lecture, to.lectures);
                });
            },
            [&](const route::SoloClassTopicDetail& to) {
                return withStore(
                    [&](AppStore& s) { return SoloclassTopicDetailScreen::getScreen(s, to.topic); });
            },
            [&](const route::LiveClassPreview& to) {
                return withStore([&](AppStore& s) { return new LiveClassPreviewScreen(s, to.roomId); });
            },
            [&](const route::LiveClass&) {
                // MyApp recognises a running class by searching for a LiveClassDesktopScreen below
                // the navigator, and after a refused rejoin below the top route. A findChild
                // search does not count the widget it starts from, so the latter relies on this
                // screen sitting inside a scaffold and not being the route itself.
                return withStore([](AppStore& s) { return new LiveClassDesktopScreen(s); });
            },
            [&](const route::RecordingPlayer& to) {
                return withStore(
                    [&](AppStore& s) { return new RecordingPlayerDesktopScreen(s, to.classId); });
            },
            [&](const route::SoloRecordingPlayer& to) {
                return withStore(
                    [&](AppStore& s) { return new SoloRecordingDesktopPlayerScreen(s, to.soloClassId); });
            },
            [&](const route::SoloClassRoom& to) {
                return withStore([&](AppStore& s) { return new Soloclassroomscreen(s, to.soloClassRoomId); });
            },
            [&](const route::Assignments&) {
                return withStore([](AppStore& s) { return AssignmentScreen::getScreen(s); });
            },
            [&](const route::AssignmentTopic& to) {
                return withStore([&](AppStore& s) { return AssignmentTopicScreen::getScreen(s, to.topic); });
            },
            [](const route::MyUploads&) -> QWidget* { return new MyUploads; },
            [](const route::RatingAndFeedback&) -> QWidget* { return new RatingAndFeedback; },
            [](const route::RatingFeedbackDetail& to) { return RatingFeedbackDetail::getScreen(to.topic); },
            [](const route::ExamPortal&) { return ExamPortalPlayer::getScreen(); },
            [](const route::MainSuggestion&) { return MainSuggestionPage::getScreen(); },
            [](const route::StudentSuggestion&) { return StudentSuggestion::getScreen(); },
            [](const route::UploadClassFile& to) {
                return UploadClassFile::getScreen(to.classId, to.kind, to.onUploaded);
            },
            [](const route::ScheduleLiveClassForm& to) {
                return ScheduleLiveClass::getScreen(to.params, to.onScheduled);
            },
            [](const route::AssignmentForm& to) {
                // Nine values go over by position, with onUpdated before onCreated. Should two
                // neighbours share a type, swapping them would still compile, so check the order
                // against getScreen when either side changes.
                return AddAssignment::getScreen(to.assignmentId, to.isEditScreen, to.subject, to.topic,
                                                to.description, to.previousFiles, to.onUpdated, to.onCreated,
                                                to.serverTopicId);
            },
            [](const route::ScheduleSoloClassForm&) { return ScheduleSoloClass::getScreen(); },
            [](const route::DeleteAssignment& to) {
                return DeleteAssignemnt::getScreen(to.assignmentId, to.onDeleted);
            },
        },
        destination);
}

// The signed-out screens and the dialogs have no scaffold.
bool unframed(const Destination& destination) {
    // Looks only at the destination's type, never at its values, so every destination of one type
    // gets the same answer. The template lambda accepts any type: one that is not listed yields
    // false and is framed, without a compile error as a reminder.
    return std::visit(
        []<class D>(const D&) {
            // The RouteMode plays no part here. A destination meant to be opened with
            // RouteMode::Dialog has to be listed, or the dialog would show a whole scaffold with
            // its navigation bars around the form.
            return std::is_same_v<D, route::SignIn> || std::is_same_v<D, route::ForgotPassword> ||
                   std::is_same_v<D, route::Onboarding> || std::is_same_v<D, route::StudentSuggestion> ||
                   std::is_same_v<D, route::UploadClassFile> ||
                   std::is_same_v<D, route::ScheduleLiveClassForm> ||
                   std::is_same_v<D, route::AssignmentForm> || std::is_same_v<D, route::DeleteAssignment> ||
                   std::is_same_v<D, route::ScheduleSoloClassForm>;
        },
        destination);
}

} // namespace

QWidget* routeScreen(const Destination& destination, AppStore* store) {
    // The null check comes before the wrapping, so a missing store gives nullptr and not an empty
    // scaffold. Without a store, Calendar gives nullptr while SignIn still gives a bare
    // LoginScreen; with one, Calendar gives a MainScaffold around a CalendarScreen.
    QWidget* screen = bareScreen(destination, store);
    if (!screen || unframed(destination))
        return screen;
    // The scaffold is made without a parent, so the caller has to place it. Navigator does so by
    // adding it to its stack, which becomes its parent.
    return new MainScaffold(screen);
}
