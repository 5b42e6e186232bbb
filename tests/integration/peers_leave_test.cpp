// Leaving, ending, removing and sharing in a live class against the simulator's live class server, in a
// real (offscreen) application frame: the client under test is one side (student or teacher, through the
// application's own connection, store, navigator and dialogs) and a bare Socket.IO client is the other.
// A leave that stacks home over the live screen, a rating offered to a teacher or posted with the wrong
// values, a kick sent without confirmation, a shared file that arrives altered, a refused share that goes
// unnoticed, or an end that leaves the teacher in the class fails here.

#include "apiservices/models/generic/generic_open_file_response_model.h"
#include "apiservices/models/upcomingclasses/upcoming_classes_models.h"
#include "base/overlay.h"
#include "components/inputField/text_field_without_suffix.h"
#include "components/popups/leaveorend/leave_or_end_class_popup.h"
#include "components/popups/ratingfeedback/rating_feedback_popup.h"
#include "components/popups/uploadfile/upload_file_popup.h"
#include "components/rating/star_rating.h"
#include "frame/main_scaffold.h"
#include "frame/my_app.h"
#include "frame/navigation.h"
#include "pages/common/livestream/mainscreen/peers/kick_peer_widget.h"
#include "pages/common/livestream/mainscreen/peers/peer_list_widget.h"
#include "pages/home/home_screen.h"
#include "socket/mainsocket/live_class_session.h"
#include "support/fake_platform.h"
#include "support/live_class_world.h"
#include "support/qt_printers.h"
#include "support/remote_as.h"
#include "support/run_task.h"
#include "support/simulator.h"
#include "utils/toast.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using socketio::Json;

// An upper limit, not a fixed pause: the waits return as soon as their condition holds.
constexpr int waitMs = 5000;

// The other participant: a bare Socket.IO client that records the events it receives.
struct Participant {
    std::unique_ptr<socketio::Client> socket;
    // Event name and first argument, in order of arrival. Tests rely on that order to tell that an
    // earlier event was never sent.
    std::vector<std::pair<std::string, Json>> received;

    int count(const char* event) const {
        return int(
            std::count_if(received.begin(), received.end(), [&](const auto& r) { return r.first == event; }));
    }
    // Searches from the newest event backwards and gives null when none matches. The pointer leads
    // into `received`, so use it before another event is appended.
    const Json* last(const char* event) const {
        for (auto it = received.rbegin(); it != received.rend(); ++it) {
            if (it->first == event)
                return &it->second;
        }
        return nullptr;
    }
};

class PeersLeaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        fakePlatform().reset();
        simulator::useSimulatorSettings();
        const auto world = simulator::startLiveClassWorld();
        // Stops here when the world has no ongoing class, before `world.ongoing()` is asked for
        // one.
        ASSERT_FALSE(world.weekly.ongoing.isEmpty());
        teacherToken = world.teacherToken;
        studentToken = world.studentToken;
        lecture = world.ongoing();
        app = std::make_unique<MyApp>();
        app->resize(1280, 800);
        app->show();
    }

    // The order matters. The bare client goes first, because its handlers capture this fixture and
    // write into `other`. Then the application goes, and finally the objects it marked with
    // deleteLater() are destroyed, so that none of them lives on into the next test.
    void TearDown() override {
        other.socket.reset();
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The application signs in as the student or the teacher; `userType` may differ from the account's.
    void signInApp(bool asTeacher, qint64 userType) {
        // The profile and the token follow the account, while userType is set separately. The
        // tests use 1 for a teacher and 0 for a student, so a student's account can be given a
        // teacher's profile.
        LoginResponseModelResult profile = simulator::seededProfile(asTeacher, asTeacher ? teacherToken : studentToken);
        profile.userType = userType;
        app->store().dispatch(user::UpdateUserData{profile});
    }

    // Connects the bare client as the token's owner and returns once it is in the lecture's room.
    // Call it before appJoins() when the participant should already be there, or after it when the
    // application should see the arrival.
    void otherJoins(const QString& token) {
        other.socket = std::make_unique<socketio::Client>(
            QUrl(simulator::origin()), socketio::OrderedJson{{"secret_token", token.toStdString()}});
        // The handlers are registered before connect(), so an event sent right after joining is
        // not lost. Events outside this list are not recorded, and count() would give 0 for them.
        for (const char* event : {"chat_msg_from_server", "kick_out_from_class_from_server",
                                  "END_MEET_FROM_SERVER", "upload_file_from_server"}) {
            // `event` is captured by value because the loop variable is gone by the time the
            // handler runs; the string literal it points to remains.
            other.socket->on(
                QString::fromLatin1(event), [this, event](const Json& arguments, const socketio::Ack&) {
                    // An event without arguments is still recorded, with a null Json, so that
                    // count() includes it.
                    other.received.push_back({event, arguments.empty() ? Json() : arguments.at(0)});
                });
        }
        // The spy exists before connect() is called, so the signal cannot slip past it. The same
        // order is used for joinedRoom in appJoins().
        QSignalSpy connected(other.socket.get(), &socketio::Client::connectedToServer);
        other.socket->connect();
        ASSERT_TRUE(connected.wait(waitMs));
        ASSERT_TRUE(simulator::joinRoom(*other.socket, lecture.roomId, Json::object()));
    }

    // The application previews and joins the class; a stand-in for the preview, with the live screen the frame opens over it.
    void appJoins(const QString& token) {
        app->navigator().push(
            new MainScaffold(new HomeScreen(app->store().state().userDataAppState.userData)));
        app->navigator().push(new QWidget);
        app->session().initializeSocketConnections(lecture.roomId, token);
        // The room can be joined only over an open connection, so this waits for it first.
        ASSERT_TRUE(QTest::qWaitFor([&] { return app->session().isConnected(); }, waitMs));
        QSignalSpy joined(&app->session(), &LiveClassSession::joinedRoom);
        app->session().joinRoomHandler(lecture.roomId, app->navigator().top());
        ASSERT_TRUE(joined.wait(waitMs));
    }

    // Skips hidden popups: one that has closed may still be a child of the application until its
    // deletion runs.
    RatingFeedbackPopup* ratingPopup() const {
        for (auto* popup : app->findChildren<RatingFeedbackPopup*>()) {
            if (popup->isVisible())
                return popup;
        }
        return nullptr;
    }
    // Three things must hold: a single route is left, it is the application frame, and the frame
    // shows the home screen. Home stacked over the live screen fails on the depth.
    bool isHomeAlone() const {
        auto* frame = qobject_cast<MainScaffold*>(app->navigator().top());
        return app->navigator().depth() == 1 && frame && qobject_cast<HomeScreen*>(frame->content());
    }
    // Needs the exact text and looks through the toasts that still exist, including older ones.
    bool toastShown(const QString& text) const {
        for (const Toast* toast : app->findChildren<Toast*>()) {
            if (toast->text() == text)
                return true;
        }
        return false;
    }
    // `isTeacher` selects the leave or the end form of the popup regardless of who is signed in,
    // which lets a test ask for the end from a student's application.
    LeaveOrEndClassPopup* confirmLeaveOrEnd(bool isTeacher) {
        auto* layer = showLeaveOrEndClassPopup(app->store(), app->navigator().top(), isTeacher);
        return layer->findChild<LeaveOrEndClassPopup*>();
    }
    // The rating requests the simulator received, oldest first.
    std::vector<nlohmann::json> ratingsPosted() const {
        // The recorded bodies are parsed back to JSON so that tests compare values and not their
        // formatting.
        std::vector<nlohmann::json> bodies;
        for (const auto& request : simulator::requests()) {
            if (request["path"] == "/generic/create-feedback")
                bodies.push_back(nlohmann::json::parse(simulator::bodyOf(request).toStdString()));
        }
        return bodies;
    }

    QString teacherToken;
    QString studentToken;
    AllLecturesForCourseResponseModelData lecture;
    std::unique_ptr<MyApp> app;
    Participant other;
};

TEST_F(PeersLeaveTest, StudentLeavesToHomeAloneAndRatesTheClassWhenAsked) {
    otherJoins(teacherToken);
    signInApp(false, 0);
    appJoins(studentToken);
    // Establishes that there really are routes to replace; without it, ending up on home alone
    // would show little.
    ASSERT_EQ(app->navigator().depth(), 3);

    QTest::mouseClick(confirmLeaveOrEnd(false)->yesButton(), Qt::LeftButton);
    // There is no wait between the click and this check, so the change of screen has to happen
    // within the click itself.
    EXPECT_TRUE(isHomeAlone()) << "home replaces every route at once, without waiting for the server";
    EXPECT_FALSE(app->session().isConnected());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ratingPopup() != nullptr; }, waitMs))
        << "the server asks this student for a rating";
    RatingFeedbackPopup* popup = ratingPopup();
    // The lecture holds the id as text, while the store and the posted body carry it as a number.
    const qint64 topicId = lecture.liveClassRoomDetail.topicId.toLongLong();
    EXPECT_EQ(findStore<RatingAppState>(popup)->state().feedbackId, topicId);

    // "Send" at once: no stars, no text. The service refuses a rating of 0 with an error status: the
    // popup closes without a toast.
    QTest::mouseClick(popup->sendButton(), Qt::LeftButton);
    // The popup closes only after the refusal has come back, so by then the request is on record
    // and the checks below need no wait of their own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ratingPopup() == nullptr; }, waitMs));
    ASSERT_EQ(ratingsPosted().size(), 1u);
    EXPECT_EQ(ratingsPosted().back(),
              (nlohmann::json{{"rating", 0}, {"topicId", topicId}, {"feedback", ""}}));
    EXPECT_TRUE(app->findChildren<Toast*>().isEmpty());

    // Offered again, the rating is filled in.
    ASSERT_TRUE(showRatingFeedbackPopup(&app->navigator(), topicId));
    // Looked up again, because the earlier pointer belonged to the popup that has closed.
    popup = ratingPopup();
    ASSERT_NE(popup, nullptr);

    // 4.5 stars are sent as 4. An answer other than 200 keeps the popup open.
    const int cell = StarRating::starSize + 2 * StarRating::starPadding;
    // Four whole cells are passed, so x = 4 * cell + 10 lands ten pixels into the fifth star, on
    // its left part. That picks 4.5, and the request below carries 4.
    QTest::mouseClick(popup->stars(), Qt::LeftButton, {}, QPoint(4 * cell + 10, cell / 2));
    QTest::keyClicks(popup->feedbackField()->editor(), QStringLiteral("Clear derivations"));
    // The override holds for one answer. The second click on "Send" therefore reaches the
    // simulator's normal handling and succeeds.
    simulator::override({.method = QStringLiteral("POST"),
                         .path = QStringLiteral("/generic/create-feedback"),
                         .status = 201,
                         .body = nlohmann::json{{"status", true}, {"data", "created"}},
                         .times = 1});
    // Removes earlier toasts at once, so that the toastShown() checks below can find only messages
    // raised from here on.
    qDeleteAll(app->findChildren<Toast*>());
    QTest::mouseClick(popup->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return toastShown(QStringLiteral("Some issue, please try again")); }, waitMs));
    EXPECT_EQ(ratingsPosted().back(),
              (nlohmann::json{{"rating", 4}, {"topicId", topicId}, {"feedback", "Clear derivations"}}));
    // The same popup object must still be open, not a new one, since it is the one sent again
    // next.
    EXPECT_EQ(ratingPopup(), popup);

    QTest::mouseClick(popup->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return toastShown(QStringLiteral("Feedback created successfully")); }, waitMs));
    EXPECT_EQ(ratingPopup(), nullptr);
    // One refused with 0 stars, one answered with 201 and one accepted: no attempt was repeated or
    // lost.
    EXPECT_EQ(ratingsPosted().size(), 3u);
}

TEST_F(PeersLeaveTest, ATeacherIsNeverOfferedTheRating) {
    // The server asks this account (a student's) for a rating, but the signed-in profile is a teacher's.
    otherJoins(teacherToken);
    // The student's account with userType 1, so the server and the application disagree about who
    // this is.
    signInApp(false, 1);
    appJoins(studentToken);
    // Set up before leaving, so that a request raised during the leave itself is counted too.
    QSignalSpy asked(&app->session(), &LiveClassSession::ratingRequested);
    app->session().leaveRoomHandler(LiveClassSession::LeaveReason::InsideClass);
    EXPECT_TRUE(isHomeAlone());
    // An absence can be checked only after the moment it could have happened. The peers are
    // cleared when the leave is acknowledged, so that is waited for before looking for a rating.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return app->store().state().peersWidgetAppState.allPeers.isEmpty(); }, waitMs))
        << "the leave has been acknowledged";
    // Lets events that are already queued run, in case the offer was posted but not yet delivered.
    QCoreApplication::processEvents();
    EXPECT_EQ(asked.count(), 0);
    EXPECT_EQ(ratingPopup(), nullptr);
}

TEST_F(PeersLeaveTest, TeacherRemovesAStudentOnlyAfterConfirming) {
    signInApp(true, 1);
    appJoins(teacherToken);
    auto* column = new PeerListWidget(app->store());
    app->navigator().push(column);
    // The student joins after the list is on screen, so the row has to come from the arrival event
    // and not from the first list of peers.
    otherJoins(studentToken);
    // Must come before the first studentRow() call: that helper treats the current list as the
    // teacher's full list, which is shown in the expanded state.
    column->setExpanded(true);
    // Searches afresh on every call and keeps no pointer, because rows are created and removed as
    // peers come and go.
    const auto studentRow = [&]() -> QWidget* {
        for (QWidget* row :
             qobject_cast<LivePeersFullListTeacherWidget*>(column->currentList())->list()->rows()) {
            if (row->accessibleName() == QStringLiteral("Aarav Mehta"))
                return row;
        }
        return nullptr;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return studentRow() != nullptr; }, waitMs))
        << "the student's arrival is shown";

    // Goes the way a teacher would: open the row's menu, wait until it is visible, then choose the
    // kick entry. Gives null when the menu does not open or no popup follows. The student's row
    // must be present when it is called.
    const auto askToKick = [&]() -> KickPeerPopup* {
        auto* kick = studentRow()->findChild<KickPeerWidget*>();
        QTest::mouseClick(kick, Qt::LeftButton);
        if (!QTest::qWaitFor([&] { return kick->menu()->isVisible(); }, waitMs))
            return nullptr;
        QTest::mouseClick(kick->kickAction(), Qt::LeftButton);
        return app->findChild<KickPeerPopup*>();
    };
    KickPeerPopup* popup = askToKick();
    ASSERT_NE(popup, nullptr);
    QTest::mouseClick(popup->noButton(), Qt::LeftButton);
    // Destroys the dismissed popup now. Otherwise findChild() in the second askToKick() could
    // return this old popup instead of the new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Events reach the student in order: once a later chat line is there, a kick sent before it would be too.
    app->session().sendChatMessage(QStringLiteral("Let us begin"));
    // The chat line serves as a marker: when it has arrived, the zero count below is final and not
    // merely early.
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.count("chat_msg_from_server") == 1; }, waitMs));
    EXPECT_EQ(other.count("kick_out_from_class_from_server"), 0) << "\"No\" sends nothing";

    popup = askToKick();
    ASSERT_NE(popup, nullptr);
    QTest::mouseClick(popup->yesButton(), Qt::LeftButton);
    // Two separate effects are awaited: the student is told of the kick, and then the teacher's
    // list loses the row.
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.count("kick_out_from_class_from_server") == 1; }, waitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return studentRow() == nullptr; }, waitMs))
        << "the row goes when the server reports the departure";
    EXPECT_TRUE(app->session().isConnected()) << "the teacher stays in the class";
}

TEST_F(PeersLeaveTest, SharedPdfReachesTheClassIntactAndRefusalsAreShown) {
    signInApp(true, 1);
    appJoins(teacherToken);
    otherJoins(studentToken);
    auto* box = new QWidget;
    // The upload button is a child of `box`, and `box` is pushed as a route so that the button is
    // on screen and can be clicked.
    auto* plus = new UploadFilePopup(app->store(), lecture.roomId, box);
    app->navigator().push(box);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Returns the full path for the fake file chooser. The file is closed when the lambda returns,
    // so the content is on disk before anyone picks it.
    const auto write = [&](const QString& name, const QByteArray& content) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    };
    QByteArray pdf("%PDF-1.4\n");
    // 4096 bytes run through the values 0 to 255 sixteen times, so a transfer that treats the data
    // as text or stops at a zero byte would alter it.
    for (int i = 0; i < 4096; ++i)
        pdf.append(char(i % 256)); // every byte value, zeros included
    pdf.append("\n%%EOF\n");
    // Opens the panel, sets what the fake chooser will return, picks and uploads. The chooser's
    // answer must be set before the files field is clicked. The panel must be closed beforehand,
    // as the first click is there to open it.
    const auto pickAndUpload = [&](const QString& path) {
        QTest::mouseClick(plus, Qt::LeftButton);
        fakePlatform().pickedFiles = {path};
        QTest::mouseClick(plus->menu()->filesField(), Qt::LeftButton);
        QTest::mouseClick(plus->menu()->uploadButton(), Qt::LeftButton);
    };

    // Taken before the share, because the class may already have files; the check below looks for
    // one more and not for a fixed number.
    const auto filesBefore = app->store().state().previewDataAppState.previewDataFiles.size();
    // This file is picked but never uploaded, and its panel is closed. The next pick has to
    // replace it, which the count of one shared file confirms.
    write(QStringLiteral("draft.pdf"), pdf);
    QTest::mouseClick(plus, Qt::LeftButton);
    fakePlatform().pickedFiles = {dir.filePath(QStringLiteral("draft.pdf"))};
    QTest::mouseClick(plus->menu()->filesField(), Qt::LeftButton);
    plus->menu()->close();
    pickAndUpload(write(QStringLiteral("electrostatics.pdf"), pdf));
    // Checked straight after the click, so the panel closes without waiting for the server's
    // answer.
    EXPECT_EQ(plus->menu(), nullptr) << "the panel closes once the share is sent";
    EXPECT_TRUE(app->store().state().uploadLiveclassFileAppState.pickedFiles.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.count("upload_file_from_server") == 1; }, waitMs));
    // Read from the event the student received, so the id used for the download below is the one
    // the class was given.
    const Json& files = (*other.last("upload_file_from_server"))["data"]["files"];
    ASSERT_EQ(files.size(), 1u) << "only the latest pick is shared";
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return app->store().state().previewDataAppState.previewDataFiles.size() == filesBefore + 1; },
        waitMs))
        << "the teacher's list of the class's files grows";

    // The student fetches the document and gets the very bytes the teacher picked.
    const auto link = runTask(remoteAs(QStringLiteral("Token ") + studentToken)
                                  .getDocumentUrl(files[0]["id"].get<qint64>(), QStringLiteral("live")));
    // A separate plain network manager without an authorization header: the address by itself must
    // be enough to fetch the document.
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(QUrl(link.data.data.getUrl))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, waitMs));
    // Compares every byte and the length, so a cut or re-encoded file fails.
    EXPECT_EQ(reply->readAll(), pdf);

    // Too large for the connection: refused before sending, said in a toast; the pick and the connection
    // stay.
    QByteArray huge(26 * 1024 * 1024, 'x');
    // Five bytes replace five, so the size stays at 26 MiB and the content starts like a PDF. The
    // size is then the reason for the refusal, not the type.
    huge.replace(0, 5, "%PDF-");
    pickAndUpload(write(QStringLiteral("huge.pdf"), huge));
    // Compares the start of the text, because the reason after the colon is not fixed here, and
    // requires the error kind.
    const auto refusal = [&] {
        for (const Toast* toast : app->findChildren<Toast*>()) {
            if (toast->text().startsWith(QStringLiteral("Could not share the file: ")) &&
                toast->kind() == ToastKind::error)
                return true;
        }
        return false;
    };
    // No wait is needed, as the refusal is made in the application during the click.
    EXPECT_TRUE(refusal());
    ASSERT_NE(plus->menu(), nullptr);
    // The pick is kept with the panel open, so the teacher still sees which file was refused.
    EXPECT_EQ(app->store().state().uploadLiveclassFileAppState.pickedFilesName, QStringLiteral("huge.pdf"));
    EXPECT_TRUE(app->session().isConnected());

    // Refused by the server: its reason is shown when its answer comes.
    plus->menu()->close();
    // The name ends in .pdf but the content has no PDF header, so the refusal must come from
    // looking at the content. The toast needs a wait, since it depends on the server's answer.
    pickAndUpload(write(QStringLiteral("notes.pdf"), QByteArray("plain notes, not a document")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return toastShown(QStringLiteral("notes.pdf is not a PDF document")); },
                                waitMs));
    // Still the one share from electrostatics.pdf: neither refused file reached the student.
    EXPECT_EQ(other.count("upload_file_from_server"), 1);
}

TEST_F(PeersLeaveTest, TheTeachersEndTakesAStudentHomeWithTheRatingOffer) {
    // A student in the application: the teacher's end takes the student home, with the rating offer.
    otherJoins(teacherToken);
    signInApp(false, 0);
    appJoins(studentToken);
    // Here the bare client is the teacher, so the end reaches the application as an event from
    // outside and not through its own popup.
    other.socket->emitEvent("END_MEET_TO_SERVER", "");
    ASSERT_TRUE(QTest::qWaitFor([&] { return isHomeAlone(); }, waitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ratingPopup() != nullptr; }, waitMs));
    // The end of the class closes the connection on purpose: nothing tries it again.
    EXPECT_FALSE(app->session().isReconnecting());
    // Moves the fake clock on by the longest retry delay, so a retry that was still scheduled
    // would fall due now. The short real wait then lets it show itself as a connection or as the
    // reconnecting state.
    fakePlatform().advance(LiveClassSession::retryMaxMs);
    QTest::qWait(50);
    EXPECT_FALSE(app->session().isConnected());
    EXPECT_FALSE(app->session().isReconnecting());
}

TEST_F(PeersLeaveTest, TheTeacherWhoEndsTheClassGoesHome) {
    signInApp(true, 1);
    appJoins(teacherToken);
    otherJoins(studentToken);
    LeaveOrEndClassPopup* popup = confirmLeaveOrEnd(true);
    EXPECT_EQ(popup->message()->text(), QStringLiteral("Are you sure you want end the class?"));
    QTest::mouseClick(popup->yesButton(), Qt::LeftButton);
    // The flag is set by the click and marks the time between asking for the end and the server's
    // answer; it must be down again once the teacher is home.
    EXPECT_TRUE(app->store().state().chatWidgetAppState.isClassEnded) << "waiting for the server";
    ASSERT_TRUE(QTest::qWaitFor([&] { return isHomeAlone(); }, waitMs));
    EXPECT_FALSE(app->store().state().chatWidgetAppState.isClassEnded);
    // The student hears of the end too, exactly once, so the class was ended and the teacher did
    // not merely leave it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.count("END_MEET_FROM_SERVER") == 1; }, waitMs));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return app->store().state().peersWidgetAppState.allPeers.isEmpty(); }, waitMs))
        << "the teacher's leave is acknowledged and the class state reset";
    EXPECT_FALSE(app->session().isConnected());
    // Checked after the leave has been acknowledged, when an offer would have been made.
    EXPECT_EQ(ratingPopup(), nullptr);
    fakePlatform().advance(LiveClassSession::retryMaxMs);
    QTest::qWait(50);
    EXPECT_FALSE(app->session().isConnected()) << "an ended class is not tried again";
    EXPECT_FALSE(app->session().isReconnecting());
}

TEST_F(PeersLeaveTest, AnEndTheServerRefusesIsShownAndTheClassGoesOn) {
    // The server lets only the class's teacher end it; this connection is a student's.
    otherJoins(teacherToken);
    signInApp(false, 0);
    appJoins(studentToken);
    // The teacher's form of the popup is opened in the student's application, so a real request to
    // end the class goes out over a connection that has no right to it.
    QTest::mouseClick(confirmLeaveOrEnd(true)->yesButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return toastShown(QStringLiteral("Only the teacher can end the class")); }, waitMs));
    // The click had raised this flag; the refusal must lower it again, or the class would stay
    // marked as ending.
    EXPECT_FALSE(app->store().state().chatWidgetAppState.isClassEnded);
    // The same three routes as after appJoins(), so the refused end has not moved the student
    // anywhere.
    EXPECT_EQ(app->navigator().depth(), 3) << "still in the class";
    EXPECT_TRUE(app->session().isConnected());
}

} // namespace
