// What the chat and question tabs send: a student in a class of the simulator's live class server types
// and picks emoji in the real tabs; the teacher, a bare Socket.IO client in the same room, records every
// chat message and question the server passes on. Fails when text goes out untrimmed, when blank text goes
// out at all, when an emoji is sent with the half-typed text or not alone, or when the server's messages do
// not reach the tabs under the sender's name.

#include "apiservices/models/upcomingclasses/upcoming_classes_models.h"
#include "apiservices/remote_data_source.h"
#include "pages/common/livestream/mainscreen/chat/live_chat.h"
#include "pages/common/livestream/mainscreen/chat/live_chat_card.h"
#include "pages/common/livestream/mainscreen/chat/live_message_field.h"
#include "pages/common/livestream/mainscreen/chat/live_message_list.h"
#include "pages/common/livestream/mainscreen/chat/live_question.h"
#include "pages/common/livestream/mainscreen/emoji/emoji_container.h"
#include "frame/my_app.h"
#include "socket/mainsocket/live_class_session.h"
#include "support/fake_platform.h"
#include "support/live_class_world.h"
#include "support/qt_printers.h"
#include "support/run_task.h"
#include "support/simulator.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using socketio::Json;

constexpr int waitMs = 5000;

class LiveChatSendingTest : public ::testing::Test {
protected:
    void SetUp() override {
        showSessionErrors(session, &window);
        fakePlatform().reset();
        emojiRecents().clear();
        simulator::useSimulatorSettings();
        const auto world = simulator::startLiveClassWorld();
        ASSERT_FALSE(world.weekly.ongoing.isEmpty());
        const QString roomId = world.ongoing().roomId;
        const QString studentToken = world.studentToken;
        store.dispatch(user::UpdateUserData{simulator::seededProfile(false, studentToken)});

        // The teacher starts the class, then the student joins through the client's own connection.
        teacher = simulator::connectParticipant(world.teacherToken);
        ASSERT_NE(teacher, nullptr);
        for (const char* event : {"chat_msg_from_server", "question_msg_sent_from_server"}) {
            teacher->on(QString::fromLatin1(event), [this, event](const Json& arguments, const socketio::Ack&) {
                teacherReceived.push_back({event, arguments.at(0)});
            });
        }
        ASSERT_TRUE(simulator::joinRoom(*teacher, roomId, {{"id", "17"}, {"name", "Rajesh Verma"}, {"user_type", 1}}));

        session.initializeSocketConnections(roomId, studentToken);
        ASSERT_TRUE(QTest::qWaitFor([&] { return session.isConnected(); }, waitMs));
        QSignalSpy studentJoined(&session, &LiveClassSession::joinedRoom);
        session.joinRoomHandler(roomId, &window);
        ASSERT_TRUE(studentJoined.wait(waitMs));

        auto* row = new QHBoxLayout(&window);
        chat = new LiveChat(store);
        question = new LiveQuestion(store);
        row->addWidget(chat);
        row->addWidget(question);
        window.resize(700, 500);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void TearDown() override { session._disconnectPreviousSocket(); }

    // The texts the teacher has received for `event`, in order.
    QStringList received(const char* event, const char* key) const {
        QStringList texts;
        for (const auto& [name, payload] : teacherReceived) {
            if (name == event)
                texts.push_back(QString::fromStdString(payload.value(key, std::string())));
        }
        return texts;
    }

    void type(QLineEdit* field, const QString& text) {
        field->clear();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    AppStore store{appStateReducer, AppState{}};
    QWidget window;
    // Under the window, where its widgets find it.
    LiveClassSession session{store, &window};
    LiveChat* chat = nullptr;
    LiveQuestion* question = nullptr;
    std::unique_ptr<socketio::Client> teacher;
    std::vector<std::pair<std::string, Json>> teacherReceived;
};

TEST_F(LiveChatSendingTest, TrimmedTextGoesOutAndBlankTextDoesNot) {
    // Blank text first, then a marker: when the marker arrives, anything sent before it has arrived too.
    type(chat->textField(), QStringLiteral("   "));
    type(chat->textField(), QStringLiteral("  hello  "));
    type(question->textField(), QStringLiteral("    "));
    type(question->textField(), QStringLiteral("  Why is the normal force perpendicular?  "));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !received("question_msg_sent_from_server", "questionMsg").isEmpty(); },
                                waitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !received("chat_msg_from_server", "msg").isEmpty(); }, waitMs));

    EXPECT_EQ(received("chat_msg_from_server", "msg"), QStringList{QStringLiteral("hello")});
    EXPECT_EQ(received("question_msg_sent_from_server", "questionMsg"),
              QStringList{QStringLiteral("Why is the normal force perpendicular?")});
    const auto chatCards = chat->messageList()->cards();
    ASSERT_EQ(chatCards.size(), 1);
    EXPECT_EQ(chatCards.front()->message(), QStringLiteral("hello"));
    EXPECT_EQ(chatCards.front()->senderName(), QStringLiteral("You"));
    const auto questionCards = question->messageList()->cards();
    ASSERT_EQ(questionCards.size(), 1);
    EXPECT_EQ(questionCards.front()->senderName(), QStringLiteral("You"));
    EXPECT_EQ(chat->textField()->text(), QString()) << "a sent message clears the field";
}

TEST_F(LiveChatSendingTest, ServerMessagesShowTheSenderName) {
    teacher->emitEvent("chat_msg_to_server", {{"msg", "Good morning, class"}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return chat->messageList()->cards().size() == 1; }, waitMs));
    EXPECT_EQ(chat->messageList()->cards().front()->senderName(), QStringLiteral("Rajesh Verma"));
    EXPECT_EQ(chat->messageList()->cards().front()->message(), QStringLiteral("Good morning, class"));
}

TEST_F(LiveChatSendingTest, PickedEmojiGoesOutAloneAndTheTypedTextStays) {
    QTest::keyClicks(chat->textField(), QStringLiteral("I think the answer is "));
    QTest::mouseClick(chat->field()->emojiButton(), Qt::LeftButton);
    QPointer<EmojiContainer> picker = window.findChild<EmojiContainer*>();
    ASSERT_TRUE(picker);
    picker->searchField()->setText(QStringLiteral("thumbs up"));
    QListView* grid = picker->grid();
    ASSERT_GE(grid->model()->rowCount(), 1);
    const QModelIndex thumbs = grid->model()->index(0, 0);
    const QString emoji = thumbs.data().toString();
    EXPECT_EQ(emoji, QString::fromUcs4(U"\U0001F44D"));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(thumbs).center());

    ASSERT_TRUE(QTest::qWaitFor([&] { return !received("chat_msg_from_server", "msg").isEmpty(); }, waitMs));
    EXPECT_EQ(received("chat_msg_from_server", "msg"), QStringList{emoji});
    EXPECT_EQ(chat->textField()->text(), QStringLiteral("I think the answer is "));
    EXPECT_TRUE(picker.isNull() || !picker->isVisible()) << "the picker closes";
}

} // namespace
