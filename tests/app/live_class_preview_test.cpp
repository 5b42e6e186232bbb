// The live class preview offscreen in a real application frame under the application style sheet, with
// the services at a closed port (the preview's own load fails with its toast; the tests put the class and
// the peers in the store): the agenda's first lines, the avatar tiles, who is listed as mentor or student,
// the teacher's stream rows with their copy, and the two layouts. A wrong cut of the agenda, a wrong "+N",
// a student seeing the stream key, a copy of the wrong text, or a preview showing another class's record
// fails here.

#include "frame/my_app.h"
#include "frame/main_scaffold.h"
#include "frame/navigation.h"
#include "components/card/elided_label.h"
#include "pages/common/livestream/preview/joined_peer_widget.h"
#include "pages/common/livestream/preview/live_class_preview_screen.h"
#include "pages/common/livestream/preview/live_class_previow_widget.h"
#include "pages/common/livestream/preview/preview_video.h"
#include "support/fake_platform.h"
#include "support/qt_printers.h"
#include "support/signed_in_fixtures.h"
#include "support/styled_offline.h"
#include "utils/toast.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Every preview under test is opened on this room. A class stored with this id is the preview's
// own, and one stored with any other id belongs to another room.
const QString roomId = QStringLiteral("room-kinematics");

// The signed-in user. The tests pass 0 for a student and 1 for a teacher; only userType varies.
LoginResponseModelResult profileOf(qint64 userType) {
    LoginResponseModelResult p;
    p.id = QStringLiteral("7");
    p.name = QStringLiteral("Aarav Mehta");
    p.token = QStringLiteral("tok-7");
    p.userType = userType;
    return p;
}

// The raw record as the store receives it. Times are 24-hour strings and the topic is oddly cased,
// so a label showing "02:05 PM" or "Kinematics" proves that the preview formatted the value
// instead of passing it through.
LecturesDetailResponseModelData classOf(const QString& room, const QString& agenda) {
    LecturesDetailResponseModelData l;
    l.roomId = room;
    l.scheduledStartTime = QStringLiteral("14:05:00");
    l.scheduledEndTime = QStringLiteral("15:30:00");
    l.mentorName = QStringLiteral("Rajesh Verma");
    l.liveClassRoomDetail.topicName = QStringLiteral("kINEMATICS in one dimension");
    l.liveClassRoomDetail.description = QStringLiteral("Distance, displacement, velocity");
    l.liveClassRoomDetail.agenda = agenda;
    LiveClassRoomRecordings stream;
    stream.rtmpUrl = QStringLiteral("rtmp://live.example.test/app");
    stream.streamKey = QStringLiteral("sk-9f8e7d");
    l.liveClassRoomRecordings = {stream};
    return l;
}

// The name doubles as the id, so names within one list should stay distinct.
PeersDataModel peerOf(const QString& name, bool teacher) {
    PeersDataModel p;
    p.id = name;
    p.name = name;
    p.isTeacher = teacher;
    return p;
}

QStringList texts(const QList<QLabel*>& labels) {
    QStringList out;
    for (const QLabel* label : labels)
        out << label->text();
    return out;
}

class LiveClassPreviewTest : public StyledOfflineTest {
protected:
    void SetUp() override { fakePlatform().reset(); }
    // Destroying the window can leave deleteLater() requests queued. Asking for DeferredDelete
    // events by type delivers them now, for any receiver, so no widget of this test lives on into
    // the next one.
    void TearDown() override {
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Builds a fresh application on each call. The assignment destroys the previous one, so panel
    // and screen pointers from an earlier open() dangle and must be fetched again. The profile is
    // dispatched before the screen is constructed, so the screen finds the user type already in
    // the store. The caller must not delete the returned screen.
    LiveClassPreviewScreen* open(qint64 userType, int width = 1280) {
        app = std::make_unique<MyApp>();
        app->resize(width, 800);
        app->store().dispatch(user::UpdateUserData{profileOf(userType)});
        auto* screen = new LiveClassPreviewScreen(app->store(), roomId);
        app->navigator().push(new MainScaffold(screen));
        app->show();
        settle();
        return screen;
    }
    // Stands in for a successful load: it dispatches the record, then settles so that the labels
    // can be read at once.
    void store(const LecturesDetailResponseModelData& lecture) {
        app->store().dispatch(previewdata::UpdatePreviewData{lecture});
        settle();
    }
    // Handling one event can post another, so the queue is drained three times. This does not wait
    // for timers or the network; a result of the failed load needs qWaitFor.
    static void settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // The leading :: is needed because this member hides the free function of the same name.
    QStringList toastTexts(ToastKind kind) const { return ::toastTexts(app.get(), kind); }

    std::unique_ptr<MyApp> app;
};

TEST_F(LiveClassPreviewTest, ShowsTheClassWithTheFirstFourAgendaLines) {
    struct Row {
        QString agenda;
        QStringList lines;
    };
    // Only CR LF separates lines: six lines are cut to the first four, while a bare LF stays
    // inside a single line. An empty agenda gives no lines at all, not one blank line.
    const Row rows[] = {
        {"One\r\nTwo\r\nThree\r\nFour\r\nFive\r\nSix", {"One", "Two", "Three", "Four"}},
        {"Only one line, no breaks", {"Only one line, no breaks"}},
        {"Split\nonly at CR LF", {"Split\nonly at CR LF"}},
        {"", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.agenda.toStdString());
        LiveClassPreviowWidget* panel = open(0)->panel();
        store(classOf(roomId, row.agenda));
        EXPECT_EQ(panel->topicLabel()->fullText(), QStringLiteral("Kinematics in one dimension"));
        EXPECT_EQ(panel->timeLabel()->text(), QStringLiteral("02:05 PM - 03:30 PM"));
        EXPECT_EQ(panel->mentorLabel()->text(), QStringLiteral("Rajesh Verma"));
        EXPECT_EQ(panel->descriptionLabel()->text(), QStringLiteral("Distance, displacement, velocity"));
        // The labels are found by object name, so renaming previewAgendaLine, previewAgendaDot or
        // previewAgendaEmpty in the widget breaks these checks.
        EXPECT_EQ(texts(panel->agendaBox()->findChildren<QLabel*>(QStringLiteral("previewAgendaLine"))),
                  row.lines);
        EXPECT_EQ(panel->agendaBox()->findChildren<QLabel*>(QStringLiteral("previewAgendaDot")).size(),
                  row.lines.size());
        const auto* noData = panel->agendaBox()->findChild<QLabel*>(QStringLiteral("previewAgendaEmpty"));
        // The placeholder must exist exactly when there are no lines. EXPECT does not stop the
        // test, hence the null check before its text is read.
        EXPECT_EQ(noData != nullptr, row.lines.isEmpty());
        if (noData) {
            EXPECT_EQ(noData->text(), QStringLiteral("No Data"));
        }
    }
}

// The store keeps the last class after it ends; a preview of another room shows the empty record until its
// own class arrives, and starts with the class not ended.
TEST_F(LiveClassPreviewTest, NewPreviewShowsOnlyItsOwnClassAndStartsNotEnded) {
    // open() is not used here because the other room's class and the ended flag must be in the
    // store before the screen is constructed.
    app = std::make_unique<MyApp>();
    app->store().dispatch(user::UpdateUserData{profileOf(0)});
    app->store().dispatch(
        previewdata::UpdatePreviewData{classOf(QStringLiteral("room-before"), "Old agenda")});
    app->store().dispatch(chat::UpdateIsClassEnded{true});
    auto* screen = new LiveClassPreviewScreen(app->store(), roomId);
    app->navigator().push(screen);
    app->show();
    settle();
    LiveClassPreviowWidget* panel = screen->panel();
    // The flag was set to true above, so false here means that opening the preview reset it.
    EXPECT_FALSE(app->store().state().chatWidgetAppState.isClassEnded);
    EXPECT_EQ(panel->topicLabel()->fullText(), QString());
    EXPECT_EQ(panel->mentorLabel()->text(), QString());
    EXPECT_NE(panel->agendaBox()->findChild<QLabel*>(QStringLiteral("previewAgendaEmpty")), nullptr);
    // The failed load of its own class says so.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !toastTexts(ToastKind::error).isEmpty(); }, 5000));
    EXPECT_EQ(toastTexts(ToastKind::error), QStringList{QStringLiteral("Some issue, please try again")});

    store(classOf(roomId, "New agenda"));
    EXPECT_EQ(texts(panel->agendaBox()->findChildren<QLabel*>(QStringLiteral("previewAgendaLine"))),
              QStringList{QStringLiteral("New agenda")});
}

TEST_F(LiveClassPreviewTest, PeerListShowsThreeTilesAndTheRest) {
    struct Row {
        QStringList names;
        QStringList tiles;
    };
    // Up to three peers get a tile each with the upper-cased first letter; the others are counted
    // in one more tile, so five names give A, B, C and "+2". A peer with an empty name still takes
    // a tile, with no text.
    const Row rows[] = {
        {{}, {}},
        {{"ravi", "Sana"}, {"R", "S"}},
        {{"a", "b", "c"}, {"A", "B", "C"}},
        {{"a", "b", "c", "d", "e"}, {"A", "B", "C", "+2"}},
        {{"a", "b", "c", "d", "e", "f", "g"}, {"A", "B", "C", "+4"}},
        {{"", "émile"}, {"", "É"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.names.join(",").toStdString());
        QList<PeersDataModel> peers;
        for (const QString& name : row.names)
            peers << peerOf(name, false);
        PeerList list(peers, QStringLiteral("No students joined..."));
        EXPECT_EQ(texts(list.tiles()), row.tiles);
        // The list is never shown, so isVisible() would be false in every row. isVisibleTo() asks
        // whether the label would appear if the list did.
        EXPECT_EQ(list.emptyLabel()->isVisibleTo(&list), row.names.isEmpty());
        EXPECT_EQ(list.emptyLabel()->text(), QStringLiteral("No students joined..."));
        // The "+N" tile is held to the same size as the initials.
        for (const QLabel* tile : list.tiles())
            EXPECT_EQ(tile->size(), QSize(PeerList::tileSize, PeerList::tileSize));
    }
}

TEST_F(LiveClassPreviewTest, MentorsAndStudentsAreListedApart) {
    LiveClassPreviowWidget* panel = open(0)->panel();
    JoinedPeerWidget* peers = panel->joinedPeers();
    EXPECT_TRUE(peers->mentors()->emptyLabel()->isVisible());
    EXPECT_EQ(peers->mentors()->emptyLabel()->text(), QStringLiteral("No mentors joined..."));
    EXPECT_TRUE(peers->students()->emptyLabel()->isVisible());

    // The mixed list is split by isTeacher and each side keeps the incoming order: nisha and kabir
    // give N, K, and rajesh alone gives R.
    app->store().dispatch(
        peers::UpdateAllPeers{{peerOf("nisha", false), peerOf("rajesh", true), peerOf("kabir", false)}});
    settle();
    EXPECT_EQ(texts(peers->mentors()->tiles()), QStringList{"R"});
    EXPECT_EQ(texts(peers->students()->tiles()), (QStringList{"N", "K"}));
    EXPECT_FALSE(peers->mentors()->emptyLabel()->isVisible());
    EXPECT_FALSE(peers->students()->emptyLabel()->isVisible());
}

TEST_F(LiveClassPreviewTest, TeacherCopiesTheStreamAddressAndKey) {
    struct Row {
        bool withStream;
        bool key; // which row is clicked
        QString copied;
    };
    // Without a stream the click still copies, and what it copies is an empty string.
    const Row rows[] = {
        {true, true, "sk-9f8e7d"},
        {true, false, "rtmp://live.example.test/app"},
        {false, true, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.copied.toStdString());
        fakePlatform().reset();
        // Text that no row expects, so the empty-copy row passes only if the click really
        // overwrote the clipboard.
        fakePlatform().clipboard = QStringLiteral("something else");
        LiveClassPreviowWidget* panel = open(1)->panel();
        auto lecture = classOf(roomId, "One");
        if (!row.withStream)
            lecture.liveClassRoomRecordings.clear();
        store(lecture);
        ASSERT_TRUE(panel->streamRows()->isVisible());
        ElidedLabel* target = row.key ? panel->streamKeyLabel() : panel->rtmpUrlLabel();
        EXPECT_EQ(target->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_FALSE(target->accessibleName().isEmpty());
        QTest::mouseClick(target, Qt::LeftButton);
        EXPECT_EQ(fakePlatform().clipboard, row.copied);
        // Each row has its own application, so exactly one success toast is expected, not one per
        // row so far.
        EXPECT_EQ(toastTexts(ToastKind::success), QStringList{QStringLiteral("Text copied to clipboard!")});
    }

    // A student has no stream rows.
    LiveClassPreviowWidget* panel = open(0)->panel();
    // This record does carry a stream, so the rows are hidden because of the user type and not for
    // lack of data.
    store(classOf(roomId, "One"));
    EXPECT_FALSE(panel->streamRows()->isVisible());
}

TEST_F(LiveClassPreviewTest, WideAndNarrowLayoutsMoveTheSamePanel) {
    LiveClassPreviewScreen* screen = open(0, 1280);
    // A QPointer turns null if the panel is deleted, so the later comparisons also catch a panel
    // that was rebuilt at the same address.
    QPointer<LiveClassPreviowWidget> panel = screen->panel();
    EXPECT_EQ(screen->video()->text(), QStringLiteral("Live Streaming..."));
    ASSERT_TRUE(screen->isWideLayout());
    EXPECT_EQ(screen->video()->height(), LiveClassPreviewScreen::wideVideoHeight);
    // Equal tops mean that the video and the panel sit side by side.
    EXPECT_EQ(screen->video()->y(), panel->y());
    // The cast avoids integer division. Widths of 700 and 300 give 2.33; the tolerance accepts
    // roughly 2.18 to 2.48, which leaves room for margins and rounding.
    const double ratio = double(screen->video()->width()) / panel->width();
    EXPECT_NEAR(ratio, 7.0 / 3, 0.15);
    // No class is stored in this test, so the button is enabled even before one arrives.
    EXPECT_TRUE(panel->joinButton()->isEnabled());

    app->resize(480, 800);
    settle();
    EXPECT_FALSE(screen->isWideLayout());
    EXPECT_EQ(screen->video()->height(), LiveClassPreviewScreen::narrowVideoHeight);
    // In the narrow layout the video ends above the top of the panel, so the two are stacked.
    EXPECT_LT(screen->video()->geometry().bottom(), panel->y());
    EXPECT_EQ(screen->panel(), panel.data());
    app->resize(1280, 800);
    settle();
    EXPECT_TRUE(screen->isWideLayout());
    EXPECT_EQ(screen->panel(), panel.data());
    // One failed load for the one panel, whatever the resizes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !toastTexts(ToastKind::error).isEmpty(); }, 5000));
    // The wait ends at the first toast; settling again gives a second one the chance to appear
    // before they are counted.
    settle();
    EXPECT_EQ(toastTexts(ToastKind::error).size(), 1);
}

} // namespace
