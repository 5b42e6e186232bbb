#pragma once

// The simulator's seeded live class world as the live class tests meet it: both seeded accounts signed in,
// the week's classes, the seeded profiles, and bare Socket.IO participants for the other side of a class.

#include "apiservices/models/login/login_response_model_result.h"
#include "apiservices/models/upcomingclasses/upcoming_classes_models.h"
#include "socket/socketio/client.h"

#include <QDateTime>

#include <memory>

namespace simulator {

struct LiveClassWorld {
    QString teacherToken;
    QString studentToken;
    // The classes of the week as the teacher sees them; the simulator seeds at least one ongoing class.
    AllWeeklyLecturesData weekly;

    const AllLecturesForCourseResponseModelData& ongoing() const { return weekly.ongoing.front(); }
    // A class nobody has started: the first of the coming days, which the simulator seeds at any hour.
    const AllLecturesForCourseResponseModelData& notStarted() const { return weekly.week.front(); }
};

// Resets the simulator (with its clock at `now` when given), signs both seeded accounts in and reads the
// week's classes. Fails the running test (and returns what it has) when the simulator does not answer as seeded.
LiveClassWorld startLiveClassWorld(const QDateTime& now = {});

// The profile of the seeded teacher (Rajesh Verma, id 17, user type 1) or student (Aarav Mehta, id 1043,
// user type 0) with the given session token.
LoginResponseModelResult seededProfile(bool teacher, const QString& token);

// A bare client of the live class server, connected with `token`; null (and the test failed) when it could
// not connect.
std::unique_ptr<socketio::Client> connectParticipant(const QString& token);

// Joins `participant` to the room and waits for the answer; true when the server accepted.
bool joinRoom(socketio::Client& participant, const QString& roomId, const socketio::Json& peerDetails);

} // namespace simulator
