/*
 * Prepares the server side of a live class test and the other participants in it. The simulator is
 * reset before the sign-ins, because the tokens and the class list must come from the state that
 * the reset leaves. A participant is a bare Socket.IO client that connects with a session token
 * and then joins a room by event, so connectParticipant comes before joinRoom.
 */
#include "support/live_class_world.h"

#include "support/remote_as.h"
#include "support/run_task.h"
#include "support/simulator.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace simulator {

namespace {
constexpr int waitMs = 5000;
}

LiveClassWorld startLiveClassWorld(const QDateTime& now) {
    if (now.isValid())
        resetAt(now);
    else
        reset();
    LiveClassWorld world;
    world.teacherToken = signIn(teacherEmail, teacherPassword);
    world.studentToken = signIn(studentEmail, studentPassword);
    // The class service call carries the token behind "Token ", whereas connectParticipant sends
    // it bare as `secret_token`.
    const auto upcoming =
        runTask(remoteAs(QStringLiteral("Token ") + world.teacherToken).getAllUpcomingClasses());
    world.weekly = upcoming.data.data;
    // EXPECT records the failure and carries on, as ASSERT cannot be used in a function that
    // returns a value. With an empty list, the matching ongoing() or notStarted() must not be
    // called, because front() needs an element.
    EXPECT_FALSE(world.weekly.ongoing.isEmpty()) << "the simulator seeds an ongoing class";
    EXPECT_FALSE(world.weekly.week.isEmpty()) << "the simulator seeds classes in the coming days";
    return world;
}

LoginResponseModelResult seededProfile(bool teacher, const QString& token) {
    LoginResponseModelResult profile;
    profile.id = teacher ? QStringLiteral("17") : QStringLiteral("1043");
    profile.name = teacher ? QStringLiteral("Rajesh Verma") : QStringLiteral("Aarav Mehta");
    profile.email = QString::fromLatin1(teacher ? teacherEmail : studentEmail);
    profile.token = token;
    profile.userType = teacher ? 1 : 0;
    return profile;
}

std::unique_ptr<socketio::Client> connectParticipant(const QString& token) {
    auto participant = std::make_unique<socketio::Client>(
        QUrl(origin()), socketio::OrderedJson{{"secret_token", token.toStdString()}});
    QSignalSpy connected(participant.get(), &socketio::Client::connectedToServer);
    participant->connect();
    if (!connected.wait(waitMs)) {
        ADD_FAILURE() << "the participant could not connect";
        return nullptr;
    }
    return participant;
}

bool joinRoom(socketio::Client& participant, const QString& roomId, const socketio::Json& peerDetails) {
    // Shared with the acknowledgement, which may come after a failed wait.
    auto answer = std::make_shared<std::optional<bool>>();
    participant.emitEvent("join_room", {{"roomId", roomId.toStdString()}, {"peerDetails", peerDetails}},
                          [answer](const socketio::Json& arguments) {
                              *answer = arguments.at(0).value("success", false);
                          });
    // The && reads the answer only if one arrived, so a timeout and an answer without `success`
    // both give false.
    return QTest::qWaitFor([&] { return answer->has_value(); }, waitMs) && **answer;
}

} // namespace simulator
