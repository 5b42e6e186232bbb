// Screens, panels and dialogs closed while their answer is still on the way. Each row opens one the way a
// user does, has the simulator hold back the real answer of the request it sends, closes it the way a user
// does (back, navigating elsewhere, Escape or the dialog's own close button, closing the window) and lets
// the late answer arrive. The answer must be dropped: no toast anywhere, no crash (the sanitizer build runs
// these too), the global store and the screen left behind exactly as they were at the close. A late answer
// that reaches a destroyed widget, shows a toast for a screen that is gone, or writes into the store fails here.

#include "apiservices/request.h"
#include "components/filebox/picked_file.h"
#include "config/settings.h"
#include "frame/main_scaffold.h"
#include "frame/navigation.h"
#include "base/overlay.h"
#include "pages/teacher/suggestion/main_suggestion_page.h"
#include "components/pdfviewer/pdf_time_table.h"
#include "components/pdfviewer/pdf_viewer_dialogs.h"
#include "components/popups/ratingfeedback/rating_feedback_popup.h"
#include "components/popups/timetable/delete_time_table_popup.h"
#include "components/popups/timetable/timetable_upload.h"
#include "components/popups/timetable/view_timetable.h"
#include "components/rating/star_rating.h"
#include "components/inputField/dropdown.h"
#include "components/inputField/text_field_without_suffix.h"
#include "data/hardcoded/card_models.h"
#include "data/hardcoded/hardcoded_data.h"
#include "pages/common/alltopicswidget/all_topic_widget.h"
#include "pages/common/calender/liveclass_calendar.h"
#include "pages/common/courses/my_courses_screen.h"
#include "pages/common/lecture/chapter_detail_screen.h"
#include "pages/common/lecture/topic_lecture_screen.h"
#include "pages/common/livestream/mainscreen/tpstream_video_player.h"
#include "pages/common/livestream/preview/live_class_preview_screen.h"
#include "pages/common/recordingplayer/recording_player_desktop_screen.h"
#include "pages/common/upcomingclasses/upcoming_classes_screen.h"
#include "pages/examportal/exam_portal_player.h"
#include "pages/login/auth_page.h"
#include "pages/login/forgot_password_screen.h"
#include "pages/login/login_screen.h"
#include "pages/student/assignment/assignment_topic_screen.h"
#include "pages/student/assignment/assignment_widget.h"
#include "pages/student/library/library_lecture_details_screen.h"
#include "pages/student/library/library_lecture_screen.h"
#include "pages/student/library/library_screen.h"
#include "pages/student/library/library_soloclass_screen.h"
#include "pages/teacher/assignment/add_assignment.h"
#include "pages/teacher/assignment/add_assignment_app_state.h"
#include "pages/teacher/assignment/delete_assignemnt.h"
#include "pages/teacher/myuploads/my_upload.h"
#include "pages/teacher/ratingfeedback/rating_feedback_screens.h"
#include "pages/teacher/scheduleliveclass/schedule_live_class.h"
#include "pages/teacher/soloclasses/soloclass_topic_detail_screen.h"
#include "pages/teacher/soloclasses/soloclasses_widget.h"
#include "pages/teacher/soloclassroom/schedule_solo_class.h"
#include "pages/teacher/soloclassroom/schedule_soloclass_app_state.h"
#include "pages/teacher/soloclassrecording/solo_class_details_screen.h"
#include "pages/teacher/soloclassroom/solo_class_room_screen.h"
#include "pages/teacher/suggestion/custom_paginated_table.h"
#include "pages/teacher/suggestion/main_suggestion_page.h"
#include "pages/teacher/suggestion/student_suggestion.h"
#include "pages/teacher/uploads/upload_class_file.h"
#include "socket/mainsocket/live_class_session.h"
#include "store/app_state.h"
#include "support/fake_platform.h"
#include "support/qt_printers.h"
#include "support/signed_in_fixtures.h"
#include "support/simulator.h"
#include "utils/toast.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// One table of rows drives one procedure, check(), which plays every row against a freshly started
// application. A row supplies only what differs: the signed-in role, the request to hold back, and
// two closures that open and close something. The order inside check() carries the test: the delay
// is registered before open(), the request must still be pending when close() runs, and the
// snapshot of store and navigator is taken after the close and before the answer lands. The free
// functions above the fixture observe the process from outside the window, so toasts and pending
// replies can still be examined once the window itself has been destroyed.
constexpr int waitMs = 5000;
// Long enough for the close to happen first, even under the sanitizers.
constexpr int answerDelayMs = 1500;
// The same text is used as the id given to a screen and as the tail of the request path in its
// row. If the two differed, the delay would be registered for a path that the screen does not
// request.
constexpr char room101[] = "3f6c2a1e-8b4d-4e7a-9c15-2d7e91a4b001";

// Every toast in every window of the application.
QStringList allToasts() {
    QStringList texts;
    // allWidgets() covers hidden widgets and separate top-level windows and does not go through
    // `app`, so this still works after closeWindow() has reset it.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* toast = qobject_cast<Toast*>(widget))
            texts << toast->text();
    }
    return texts;
}

// True while a request to `path` is still waiting for its answer in the client.
bool waitingFor(const QString& path) {
    // Replies are children of the manager that created them, and a finished reply stays a child
    // until it is deleted. Being in this list therefore does not mean that the answer is
    // outstanding, which is why isRunning() is tested as well.
    for (QNetworkReply* reply : sharedNetworkAccessManager()->findChildren<QNetworkReply*>()) {
        // The comparison uses the path alone, so host, query string and HTTP method play no part,
        // and two requests to one path with different methods are not told apart. An aborted reply
        // no longer runs, so a screen that cancels its request on closing also counts as no longer
        // waiting.
        if (reply->isRunning() && reply->url().path() == path)
            return true;
    }
    return false;
}

// Brings the widget tree to rest without waiting for anything slow. Handling one event or
// destroying one widget can post more events, so several rounds are made: what round one posts is
// picked up in round two. Timers and network answers that are not yet due are not waited for.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        // processEvents() does not by itself carry out deleteLater() calls made at this level, so
        // they are sent explicitly, with nullptr meaning every receiver. Without this a closed
        // screen could linger, and a late answer would reach a living object instead of testing
        // the destroyed case.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Sets the id, the room id and two captions; the remaining fields keep the defaults of the model.
// The id matters most, because it reappears in the request paths of the rows.
LectureCardModel lectureCard(const QString& id, const QString& roomId) {
    LectureCardModel card;
    card.id = id;
    card.roomId = roomId;
    card.name = QStringLiteral("Lecture 1");
    card.topicName = QStringLiteral("Kinematics");
    return card;
}

// Describes a file that an assignment already has, with the key formed as a full address ending in
// the name: "one.pdf" gives a key ending in /files/one.pdf. The row that edits an assignment uses
// it and so has no need to pick a file.
LiveClassRoomFile storedFile(qint64 id, const QString& name) {
    LiveClassRoomFile file;
    file.id = id;
    file.key = QStringLiteral("https://bucket.example/files/") + name;
    return file;
}

// A complete physics class for the live class form, new (id 0) or one to edit.
ScheduleLiveClassParams physicsClass(qint64 id) {
    ScheduleLiveClassParams p;
    p.classroomId = id;
    // The mode follows from the id: 0 gives a form for a new class, whose row expects
    // /schedule-live-class/create, while 101 gives an edit form, whose row expects
    // /schedule-live-class/update-schedule-data.
    p.isEditScreen = id != 0;
    p.subject = QStringLiteral("PHYSICS");
    p.date = QStringLiteral("2031-03-04");
    p.startTime = QStringLiteral("09:05");
    p.endTime = QStringLiteral("10:30");
    p.chapter = QStringLiteral("MECHANICS");
    p.topic = QStringLiteral("CIRCULAR MOTION");
    p.classLevel = QStringLiteral("Class_12");
    p.courseType = QStringLiteral("CRASHCOURSE");
    p.lectureNo = QStringLiteral("8");
    p.agenda = QStringLiteral("Uniform circular motion");
    p.description = QStringLiteral("Centripetal force");
    return p;
}

class LifetimeTest : public SignedInAppTest {
protected:
    // One case of the table. The last member has a default, so a row that leaves it out demands an
    // unchanged store in full. The closures are kept as functions because they must run later,
    // inside check(), when the application for that row exists.
    struct Row {
        const char* name;
        // Passed to startApp() to choose the signed-in role, so a row for a teacher dialog must
        // set it to true.
        bool teacher;
        const char* method;
        QString path; // the request whose answer comes late
        // Has to lead to the request named by `path`, by itself or through simulated input. A
        // fatal assertion in here leaves only the closure; check() then carries on and reports on
        // its own whether the request was sent.
        std::function<void()> open;
        // Runs while the request is pending and has to change the top screen, the stack depth or
        // the number of dialogs, or else destroy the window. check() fails a row whose close()
        // does none of these.
        std::function<void()> close;
        // The lists of scheduled classes are shared by every panel that shows them, so a late answer
        // still refreshes them; the rest of the store stays as it was.
        bool refreshesScheduledLists = false;
    };

    void push(QWidget* screen) { pushWithoutAnimation(context, screen); }
    // pop() reports whether a screen was removed, so a row with nothing to go back to fails here
    // as well as at the later test that something was closed.
    void back() { ASSERT_TRUE(app->navigator().pop()); }
    // The new top is a bare QWidget, which sends no requests and writes nothing to the store. Any
    // change seen afterwards therefore does not come from the screen that was navigated to.
    void elsewhere() { app->navigator().pushAndRemoveUntil(new QWidget); }
    void dialog(QWidget* content) { showDialog(context, content); }
    // Counts only layers that sit directly in the window. check() needs this number because
    // closing a dialog can leave both the top screen and the stack depth as they were.
    qsizetype dialogs() const { return app->findChildren<OverlayLayer*>(Qt::FindDirectChildrenOnly).size(); }
    // Escape on the topmost dialog of the window.
    void escape() {
        const auto layers = app->findChildren<OverlayLayer*>(Qt::FindDirectChildrenOnly);
        ASSERT_FALSE(layers.isEmpty());
        // Children are kept in stacking order, so the last layer is the one on top. With the
        // timetable list and its delete confirmation both open, the key goes to the confirmation
        // and the list below stays. The event is sent straight to the layer and does not depend on
        // which widget has the focus.
        QTest::keyClick(layers.back(), Qt::Key_Escape);
    }
    // Destroys the window together with its store and navigator. A null `app` is also the signal
    // by which check() knows that there is nothing left to compare, and `context` is cleared so
    // that it does not outlast the window it was used with.
    void closeWindow() {
        app.reset();
        context = nullptr;
    }
    // Finds a widget that a row has just opened, searching the whole window and taking the first
    // of that type, so a row should have one instance open at a time. Pending events are handled
    // first, so the widget is in place before input is sent to it. The check is EXPECT because the
    // fatal form can be used only in functions that return void.
    template <class Widget> Widget* shown() {
        settle();
        auto* widget = app->findChild<Widget*>();
        EXPECT_NE(widget, nullptr);
        return widget;
    }
    QString pdf(const QString& name) { return writeTestPdf(dir, name, 400); }
    // Picks an entry by its visible label as a user would. A label that is not in the list gives
    // index -1 and fails the row here rather than silently clearing the selection.
    static void choose(Dropdown* dropdown, const QString& label) {
        QComboBox* combo = dropdown->comboBox();
        const int index = combo->findText(label);
        ASSERT_GE(index, 0) << label.toStdString();
        combo->setCurrentIndex(index);
        // setCurrentIndex() does not emit activated(), which Qt reserves for a choice made by the
        // user, so it is emitted by hand for code that listens to it. Settling afterwards lets the
        // form react before the next dropdown is used.
        emit combo->activated(index);
        settle();
    }

    // Runs one row from start to finish. The assertions before the close prove that the situation
    // under test really arose; those after the answer prove that it had no effect. A fatal failure
    // leaves this function only, so the remaining rows still run.
    void check(const Row& row) {
        // All rows share one test, so the row name is attached to each failure reported below;
        // otherwise the output would not tell which screen was at fault.
        SCOPED_TRACE(row.name);
        startApp(row.teacher);
        simulator::reset();
        // Registered before open() because many rows send their request as soon as the screen is
        // built, and an undelayed answer could then arrive ahead of the close.
        simulator::delayAnswer(QString::fromLatin1(row.method), row.path, answerDelayMs);
        row.open();
        // This is the server's side: the request has been received. The next assertion looks at
        // the client's side, where the reply must still be running. Both are needed, since a
        // request that was already answered would let the row pass without testing a late answer.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !simulator::requestsTo(row.path).empty(); }, waitMs))
            << "the request was not sent";
        ASSERT_TRUE(waitingFor(row.path)) << "the answer came before the close";
        // A QPointer turns null when the screen is destroyed. A plain pointer could compare equal
        // to a new screen allocated at the same address and hide a successful close.
        const QPointer<QWidget> topBefore = app->navigator().top();
        const int depthBefore = app->navigator().depth();
        const qsizetype dialogsBefore = dialogs();
        row.close();
        settle();
        if (app) {
            // Each way of closing shows up in a different term: navigating elsewhere replaces the
            // top, back lowers the depth, for example from 2 to 1, and Escape lowers the number of
            // dialogs, for example from 1 to 0. One of them is enough.
            ASSERT_TRUE(app->navigator().top() != topBefore.data() || app->navigator().depth() < depthBefore ||
                        dialogs() < dialogsBefore)
                << "nothing was closed";
        }
        // Taken after close() and settle(), so whatever the closing itself changes belongs to the
        // expected state. Taken earlier, it would blame the late answer for changes made by the
        // close.
        const QPointer<QWidget> left = app ? app->navigator().top() : nullptr;
        // The optional holds its own copy of the state, so later dispatches cannot alter it, and
        // it stays empty when the window is gone.
        std::optional<AppState> before = app ? std::optional(app->store().state()) : std::nullopt;
        const int routes = app ? app->navigator().depth() : 0;

        // The simulator having answered does not mean that the client has processed the answer. So
        // the server side is awaited first, then the end of the client's reply, and then settle()
        // runs whatever the reply's handlers posted. Checking any sooner could miss a toast or a
        // store write still in the queue.
        ASSERT_TRUE(simulator::waitUntilAnswered(row.path));
        // The limit of 5000 ms is well above the 1500 ms for which the answer is held back, so the
        // wait does not expire merely because of the delay.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !waitingFor(row.path); }, waitMs));
        settle();

        // Stands outside the test for `app` because it applies to closed windows too; for those
        // rows it is the one explicit check on the late answer, besides surviving its arrival.
        EXPECT_EQ(allToasts(), QStringList{});
        if (app) {
            // Copying the current value of this one part into the snapshot makes it equal to
            // itself, so the comparison below judges just the other parts of the state.
            if (row.refreshesScheduledLists)
                before->upcomingWidgetAppState = app->store().state().upcomingWidgetAppState;
            EXPECT_EQ(app->navigator().top(), left.data());
            // Needed beside the comparison of the top screens: if the screen had been destroyed
            // and the navigator returned null, the two null pointers would compare equal.
            EXPECT_FALSE(left.isNull());
            EXPECT_EQ(app->navigator().depth(), routes);
            EXPECT_TRUE(app->store().state() == *before) << "the late answer changed the global store";
            // The late answer must not have opened a live class connection either, which the store
            // comparison alone would not show.
            EXPECT_FALSE(app->session().isConnected());
            app->session()._disconnectPreviousSocket();
        }
    }

    // Belongs to the fixture, so the PDFs written for the upload rows exist as long as the test
    // runs, also while a held-back upload may still be using them. The directory is removed when
    // the fixture is destroyed.
    QTemporaryDir dir;
};

TEST_F(LifetimeTest, LateAnswersForClosedScreensAreDropped) {
    // The first value of each card is the id that its screen puts into the request: kinematics
    // with 5 leads to /lecture/get-lecture-by-topic-name/5/regular, units with 1 to
    // /lecture/get-lecture-by-topic-name/1/both. Changing an id here means changing the paths
    // below.
    const VESKCardModel mechanics{QStringLiteral("1"), QStringLiteral("Mechanics"), {}, {}};
    const VESKCardModel kinematics{QStringLiteral("5"), QStringLiteral("Kinematics"), {}, {}};
    const VESKCardModel units{QStringLiteral("1"), QStringLiteral("Units"), {}, {}};
    const LectureCardModel lecture101 = lectureCard(QString::fromLatin1(room101), QString::fromLatin1(room101));
    const LectureCardModel solo301 = lectureCard(QStringLiteral("301"), QString());

    // The playback grant of the first recording of solo class 301.
    const QString soloGrant = QStringLiteral("/video/api/v1/") + settings().organisationCode +
                              QStringLiteral("/assets/So1KnM3bV6a/access_tokens/");

    // The paths are computed now, while the closures run later. They capture by reference and read
    // `app` and `context` at the time of the call, so each sees the application started for its
    // own row. The cards declared above must outlive the loop for the same reason.
    const Row rows[] = {
        // Student screens and panels.
        {"course chapters, back", false, "POST", "/account/webservices/apis/chapters",
         [&] { push(MyCoursesScreen::getScreen(hardcoded::subjectCards().front())); }, [&] { back(); }},
        {"library topics, back", false, "POST", "/account/webservices/apis/subject_wise_topics",
         [&] { push(LibraryScreen::getScreen(hardcoded::subjectCards().front())); }, [&] { back(); }},
        {"chapter topics, back", false, "POST", "/account/webservices/apis/topics/",
         [&] { push(ChapterDetailScreen::getScreen(mechanics, {mechanics})); }, [&] { back(); }},
        {"topic lectures, back", false, "GET", "/lecture/get-lecture-by-topic-name/5/regular",
         [&] { push(TopicLectureScreen::getScreen(kinematics, {kinematics})); }, [&] { back(); }},
        {"library lectures, back", false, "GET", "/lecture/get-lecture-by-topic-name/1/both",
         [&] { push(LibraryLectureScreen::getScreen(units)); }, [&] { back(); }},
        {"library solo classes, elsewhere", false, "GET", "/solo-lecture/get-soloclass-for-topicbasedrecording/1",
         [&] { push(LibrarySoloclassScreen::getScreen(units)); }, [&] { elsewhere(); }},
        {"library lecture detail, back", false, "GET", QStringLiteral("/lecture/get-lecture-by-id/") + room101,
         [&] { push(LibraryLectureDetailsScreen::getScreen(app->store(), lecture101, {lecture101})); },
         [&] { back(); }},
        {"assignments of a topic, back", false, "GET", "/assignment/get-assignment-by-topic-id/1",
         [&] { push(AssignmentTopicScreen::getScreen(app->store(), units)); }, [&] { back(); }},
        {"recent assignments panel, elsewhere", false, "GET", "/assignment/recent-assignment",
         [&] { push(AssignmentWidget::getScreen(app->store())); }, [&] { elsewhere(); }},
        {"all topics panel, back", false, "POST", "/account/webservices/apis/subject_wise_topics",
         [&] { push(AllTopicWidget::getScreen(QStringLiteral("Physics"), {})); }, [&] { back(); }},
        {"live class recording, back", false, "GET", "/recording/view-live-recording",
         [&] { push(new RecordingPlayerDesktopScreen(app->store(), QStringLiteral("101"))); }, [&] { back(); }},
        {"solo class recording, back", false, "GET", "/recording/view-solo-recording",
         [&] { push(new SoloRecordingDesktopPlayerScreen(app->store(), QStringLiteral("301"))); }, [&] { back(); }},
        {"solo class recording's playback grant, back", false, "POST", soloGrant,
         [&] { push(new SoloRecordingDesktopPlayerScreen(app->store(), QStringLiteral("301"))); }, [&] { back(); }},
        {"solo class detail, back", false, "GET", "/solo-lecture/get-details-data-for-class/301",
         [&] { push(SoloClassDetailsScreen::getScreen(solo301, false, {})); }, [&] { back(); }},
        {"class preview, back", false, "GET", QStringLiteral("/schedule-live-class/get-details/") + room101,
         [&] { push(new MainScaffold(new LiveClassPreviewScreen(app->store(), QString::fromLatin1(room101)))); },
         [&] { back(); }},
        {"live class video, back", false, "POST",
         QStringLiteral("/video/api/v1/") + settings().organisationCode + QStringLiteral("/assets/asset-7/access_tokens/"),
         [&] {
             // The player receives only the store, so the recording has to be in the preview data
             // before the player is built. Its id asset-7 is what appears in the expected path,
             // /assets/asset-7/access_tokens/. The dispatch happens before the snapshot and is
             // therefore not counted as a change.
             LecturesDetailResponseModelData lecture;
             LiveClassRoomRecordings stream;
             stream.tpStreamId = QStringLiteral("asset-7");
             lecture.liveClassRoomRecordings = {stream};
             app->store().dispatch(previewdata::UpdatePreviewData{lecture});
             push(new TPStreamVideoPlayer(app->store()));
         },
         [&] { back(); }},
        {"upcoming classes, elsewhere", false, "GET", "/schedule-live-class/get-all",
         [&] { push(new UpcomingClassesScreen(app->store())); }, [&] { elsewhere(); }, true},
        {"calendar, elsewhere", false, "GET", "/schedule-live-class/get-all-calender-data",
         [&] { push(LiveclassCalendar::getScreen(app->store())); }, [&] { elsewhere(); }},
        {"exam portal, Escape", false, "GET", "/generic/get-exam-token",
         [&] { dialog(ExamPortalPlayer::getScreen()); }, [&] { escape(); }},
        {"document viewer, Escape", false, "GET", "/generic/open-file",
         [&] { dialog(new PdfViewerFromUrl(app->store(), QStringLiteral("901"), QStringLiteral("live"))); },
         [&] { escape(); }},
        {"timetables, Escape", false, "GET", "/generic/get-all-timetable",
         [&] { dialog(new ViewTimetable(app->store())); }, [&] { escape(); }},
        {"suggestion sent, Escape", false, "POST", "/student-feedback/create-student-feedback",
         [&] {
             // Opening this popup is not enough to send the request. The row has to type a text
             // and press the button, and Escape then closes the popup while the submission is
             // under way.
             showDialog(context, StudentSuggestion::getScreen());
             auto* popup = shown<StudentSuggestion>();
             QTest::keyClicks(popup->suggestionField()->editor(), QStringLiteral("More mock tests"));
             QTest::mouseClick(popup->submitButton(), Qt::LeftButton);
         },
         [&] { escape(); }},
        {"class rating sent, Escape", false, "POST", "/generic/create-feedback",
         [&] {
             dialog(RatingFeedbackPopup::getScreen(7));
             auto* popup = shown<RatingFeedbackPopup>();
             // A cell is one star with padding on both sides. x = 3 * cell + 10 falls ten pixels
             // into the fourth cell: with a cell of 50 that is 160, inside 150 to 200. Half a cell
             // down is the middle of the row.
             const int cell = StarRating::starSize + 2 * StarRating::starPadding;
             QTest::mouseClick(popup->stars(), Qt::LeftButton, {}, QPoint(3 * cell + 10, cell / 2));
             QTest::mouseClick(popup->sendButton(), Qt::LeftButton);
         },
         [&] { escape(); }},
        {"sign-in, closing the window", false, "POST", "/account/webservices/apis/login_app",
         [&] {
             // The application starts signed in, so the login screen is put in place by hand.
             // Closing the window destroys the store and the navigator along with the screen, so
             // the late sign-in answer finds none of them.
             app->navigator().pushAndRemoveUntil(new LoginScreen);
             auto* screen = shown<LoginScreen>();
             QTest::keyClicks(screen->emailField()->lineEdit(), QString::fromLatin1(simulator::studentEmail));
             QTest::keyClicks(screen->passwordField()->lineEdit(), QString::fromLatin1(simulator::studentPassword));
             QTest::mouseClick(screen->loginButton(), Qt::LeftButton);
         },
         [&] { closeWindow(); }},
        {"password recovery, closing the window", false, "POST", "/account/webservices/apis/forgot_app",
         [&] {
             app->navigator().pushAndRemoveUntil(new ForgotPasswordScreen);
             auto* screen = shown<ForgotPasswordScreen>();
             QTest::keyClicks(screen->emailField()->lineEdit(), QString::fromLatin1(simulator::studentEmail));
             QTest::mouseClick(screen->submitButton(), Qt::LeftButton);
         },
         [&] { closeWindow(); }},

        // Teacher screens, panels and dialogs.
        {"rating report panel, elsewhere", true, "GET", "/generic/latest-completed-live-classroom",
         [&] { push(RatingFeedback::getScreen()); }, [&] { elsewhere(); }},
        {"topic ratings, back", true, "GET", "/generic/topic-feedback-rating-details/2",
         [&] { push(RatingFeedbackDetail::getScreen({QStringLiteral("2"), QStringLiteral("Newtons laws"), {}, {}})); },
         [&] { back(); }},
        {"latest solo classes panel, elsewhere", true, "GET", "/solo-lecture/latest-room",
         [&] { push(Soloclasses::getScreen(app->store())); }, [&] { elsewhere(); }},
        {"latest uploads panel, elsewhere", true, "GET", "/assignment/latest-assignment",
         [&] { push(MyUpload::getScreen(app->store())); }, [&] { elsewhere(); }},
        {"solo class topics, back", true, "POST", "/account/webservices/apis/all_topics",
         [&] { push(SoloclassTopicDetailScreen::getScreen(app->store(), units)); }, [&] { back(); }},
        {"solo class room, back", true, "GET", "/solo-lecture/get-details-data-for-class/301",
         [&] { push(new Soloclassroomscreen(app->store(), QStringLiteral("301"))); }, [&] { back(); }},
        {"solo class room's playback grant, back", true, "POST", soloGrant,
         [&] { push(new Soloclassroomscreen(app->store(), QStringLiteral("301"))); }, [&] { back(); }},
        {"suggestions list, elsewhere", true, "POST", "/student-feedback/get-all-student-feedback",
         [&] { push(MainSuggestionPage::getScreen()); }, [&] { elsewhere(); }},
        {"timetable deleted, Escape", true, "DELETE", "/generic/delete-timetable/501",
         [&] {
             dialog(new ViewTimetable(app->store()));
             auto* view = shown<ViewTimetable>();
             // Only the DELETE answer is held back, so the list itself loads normally, but it must
             // have arrived before there is a delete button to press. The first viewer has to be
             // timetable 501, the id in this row's path.
             ASSERT_TRUE(QTest::qWaitFor([&] { return !view->viewers().isEmpty(); }, waitMs));
             view->viewers()[0]->deleteButton()->click();
             QTest::mouseClick(shown<DeleteTimeTablePopup>()->yesButton(), Qt::LeftButton);
         },
         [&] { escape(); }},
        {"assignment deleted, close button", true, "DELETE", "/assignment/delete-assignment/402",
         [&] {
             dialog(DeleteAssignemnt::getScreen(402, {}));
             // The close step looks this dialog up again in the window, so the dialog must stay
             // open while its deletion is pending.
             QTest::mouseClick(shown<DeleteAssignemnt>()->deleteButton(), Qt::LeftButton);
         },
         [&] { QTest::mouseClick(app->findChild<DeleteAssignemnt*>()->closeButton(), Qt::LeftButton); }},
        {"timetable upload, Escape", true, "POST", "/generic/upload-timetable",
         [&] {
             dialog(new TimetableUpload(app->store()));
             auto* popup = shown<TimetableUpload>();
             // The fake platform supplies these files when the select button is pressed, in place
             // of a native file dialog that would block the test. They must be set before that
             // click.
             fakePlatform().pickedFiles = {pdf(QStringLiteral("week.pdf"))};
             popup->pickedFileList()->selectButton()->click();
             QTest::mouseClick(popup->uploadButton(), Qt::LeftButton);
         },
         [&] { escape(); }},
        {"class file upload, Escape", true, "POST", "/schedule-live-class/upload-assignment-to-class/live/101",
         [&] {
             // The first two arguments form the end of the expected path in reverse order: "101"
             // and "live" become /live/101.
             dialog(UploadClassFile::getScreen(QStringLiteral("101"), QStringLiteral("live"), {}));
             auto* popup = shown<UploadClassFile>();
             fakePlatform().pickedFiles = {pdf(QStringLiteral("notes.pdf"))};
             popup->pickedFileList()->selectButton()->click();
             QTest::mouseClick(popup->uploadButton(), Qt::LeftButton);
         },
         [&] { escape(); }},
        {"assignment created, Escape", true, "POST", "/assignment/upload-assignments",
         [&] {
             dialog(AddAssignment::getScreen(0, false, {}, {}, {}, {}, {}, {}));
             auto* popup = shown<AddAssignment>();
             // The dialog has a store of its own, separate from the global one. Filling it
             // directly avoids operating each input, and these dispatches do not touch the state
             // that check() compares.
             auto* own = findStore<AddAssignmentAppState>(popup);
             own->dispatch(addassignment::UpdateSelectedSubject{QStringLiteral("PHYSICS")});
             own->dispatch(addassignment::UpdateSelectedTopic{QStringLiteral("CIRCULAR MOTION")});
             own->dispatch(addassignment::UpdateDescription{QStringLiteral("Solve 1 to 10")});
             fakePlatform().pickedFiles = {pdf(QStringLiteral("work.pdf"))};
             popup->pickedFileList()->selectButton()->click();
             QTest::mouseClick(popup->submitButton(), Qt::LeftButton);
         },
         [&] { escape(); }},
        {"live class created, Escape", true, "POST", "/schedule-live-class/create",
         [&] {
             // physicsClass() fills in the form beforehand, so a click on the submit button is all
             // that is needed to send the request.
             dialog(ScheduleLiveClass::getScreen(physicsClass(0), {}));
             QTest::mouseClick(shown<ScheduleLiveClass>()->submitButton(), Qt::LeftButton);
         },
         [&] { escape(); }},
        {"live class updated, close button", true, "POST", "/schedule-live-class/update-schedule-data",
         [&] {
             dialog(ScheduleLiveClass::getScreen(physicsClass(101), {}));
             QTest::mouseClick(shown<ScheduleLiveClass>()->submitButton(), Qt::LeftButton);
         },
         [&] { QTest::mouseClick(app->findChild<ScheduleLiveClass*>()->closeButton(), Qt::LeftButton); }},
        {"live class form lecture number, close button", true, "POST", "/lecture/get-lecture-no",
         [&] {
             // Nothing is submitted in this row: the form asks for the lecture number on its own
             // while it is being filled in, from the subject, course type and class level.
             dialog(ScheduleLiveClass::getScreen({}, {}));
             auto* popup = shown<ScheduleLiveClass>();
             choose(popup->subjectDropdown(), QStringLiteral("PHYSICS"));
             choose(popup->courseTypeDropdown(), QStringLiteral("REGULARCLASS"));
             choose(popup->classLevelDropdown(), QStringLiteral("Class_11"));
         },
         [&] { QTest::mouseClick(app->findChild<ScheduleLiveClass*>()->closeButton(), Qt::LeftButton); }},
        {"live class form topics, Escape", true, "POST", "/account/webservices/apis/topics/",
         [&] {
             dialog(ScheduleLiveClass::getScreen({}, {}));
             auto* popup = shown<ScheduleLiveClass>();
             // The subject is chosen before the chapter, and choose() fails the row if MECHANICS
             // is not offered by then. The topics request follows from these choices, without a
             // submit.
             choose(popup->subjectDropdown(), QStringLiteral("PHYSICS"));
             choose(popup->chapterDropdown(), QStringLiteral("MECHANICS"));
         },
         [&] { escape(); }},
        {"assignment updated, Escape", true, "POST", "/assignment/update-assignments",
         [&] {
             dialog(AddAssignment::getScreen(402, true, QStringLiteral("PHYSICS"), QStringLiteral("CIRCULAR MOTION"),
                                             QStringLiteral("Old"), {storedFile(9001, QStringLiteral("one.pdf"))},
                                             {}, {}));
             QTest::mouseClick(shown<AddAssignment>()->submitButton(), Qt::LeftButton);
         },
         [&] { escape(); }},
        {"solo class created, Escape", true, "POST", "/solo-lecture/create-room",
         [&] {
             openScheduleSoloClass(context);
             auto* popup = shown<ScheduleSoloClass>();
             auto* own = findStore<ScheduleSoloclassAppState>(popup);
             // Opening the form sends requests of its own for the lecture number and the topics,
             // the ones that the last two rows hold back. Here both must have been answered before
             // the form is filled in and started, leaving the creation as the request under test.
             ASSERT_TRUE(QTest::qWaitFor(
                 [&] { return !own->state().lectureNo.isEmpty() && !own->state().allTopics.isEmpty(); }, waitMs));
             own->dispatch(schedulesoloclass::UpdateSoloClassSelectedSubject{QStringLiteral("PHYSICS")});
             own->dispatch(schedulesoloclass::UpdateSelectedTopic{QStringLiteral("CIRCULAR MOTION")});
             own->dispatch(schedulesoloclass::UpdateSoloClassAgenda{QStringLiteral("Banking of roads")});
             own->dispatch(schedulesoloclass::UpdateSoloClassDescription{QStringLiteral("Olympiad problems")});
             QTest::mouseClick(popup->startButton(), Qt::LeftButton);
         },
         [&] { escape(); }},
        {"suggestion deleted, elsewhere", true, "DELETE", "/student-feedback/delete-student-feedback/725",
         [&] {
             push(MainSuggestionPage::getScreen());
             CustomPaginatedTable* table = shown<MainSuggestionPage>()->dataTable()->table();
             // The list arrives through a separate request that is not delayed, and rows().front()
             // needs at least one row. That first row has to be suggestion 725, since its id is
             // part of the expected path.
             ASSERT_TRUE(QTest::qWaitFor([&] { return table->rowCount() > 0; }, waitMs));
             QTest::mouseClick(table->rows().front()->findChild<QToolButton*>(QStringLiteral("suggestionDelete")),
                               Qt::LeftButton);
         },
         [&] { elsewhere(); }},
        {"solo class form lecture number, Escape", true, "POST", "/lecture/get-lecture-no",
         [&] { openScheduleSoloClass(context); }, [&] { escape(); }},
        {"solo class form topics, Escape", true, "POST", "/account/webservices/apis/all_topics",
         [&] { openScheduleSoloClass(context); }, [&] { escape(); }},
    };
    // Rows run one after another in the order of the table, and each starts its own application,
    // so a row does not rely on screens or store contents left by the one before.
    for (const Row& row : rows)
        check(row);
}

} // namespace
