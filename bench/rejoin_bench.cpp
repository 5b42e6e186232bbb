// From an abrupt drop of a joined class's connection (the simulator tears the TCP connection down) to the
// session being connected again with its rejoin sent, on the real clock: the session's own first retry delay
// (randomised, within LiveClassSession::firstRetryMaxMs) plus the new connection's handshake. A student
// joins the simulator's ongoing class, which a teacher's connection has started; each repetition drops and
// waits once. It is built where the tests are (it uses their simulator support), and the simulator must be
// running as the tests start it:
//
//     tests/integration/simulator.sh start <build>/tests/simulator
//     <build>/bench/rejoin_bench
//     tests/integration/simulator.sh stop <build>/tests/simulator

#include "frame/system_platform.h"
#include "socket/mainsocket/live_class_session.h"
#include "store/app_state.h"
#include "support/live_class_world.h"
#include "support/simulator.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int waitMs = 10000;

// Runs the event loop until `done` holds; false when it did not within waitMs.
bool waitFor(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(waitMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

struct JoinedClass {
    simulator::LiveClassWorld world;
    std::unique_ptr<socketio::Client> teacher;
    AppStore store{appStateReducer, AppState{}};
    std::unique_ptr<LiveClassSession> session;
};

JoinedClass* joinedClass = nullptr;

void DropToRejoined(benchmark::State& state) {
    JoinedClass& joined = *joinedClass;
    const QString student = simulator::seededProfile(false, joined.world.studentToken).id;
    for (auto _ : state) {
        if (simulator::dropConnections(simulator::Connections::user(student), simulator::Drop::Abrupt) != 1) {
            state.SkipWithError("the student's connection was not there to drop");
            return;
        }
        const auto started = std::chrono::steady_clock::now();
        if (!waitFor([&] { return joined.session->isReconnecting(); }) ||
            !waitFor([&] { return joined.session->isConnected() && !joined.session->isReconnecting(); })) {
            state.SkipWithError("the class was not rejoined");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    }
}
BENCHMARK(DropToRejoined)->Iterations(1)->Repetitions(20)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    setPlatform(createSystemPlatform());
    simulator::useSimulatorSettings();
    JoinedClass joined;
    joined.world = simulator::startLiveClassWorld();
    const QString roomId = joined.world.ongoing().roomId;
    joined.teacher = simulator::connectParticipant(joined.world.teacherToken);
    if (!joined.teacher ||
        !simulator::joinRoom(*joined.teacher, roomId, {{"id", "17"}, {"name", "Rajesh Verma"}, {"user_type", 1}})) {
        std::fprintf(stderr, "the teacher could not start the class\n");
        return 1;
    }
    joined.store.dispatch(user::UpdateUserData{simulator::seededProfile(false, joined.world.studentToken)});
    joined.session = std::make_unique<LiveClassSession>(joined.store);
    bool inClass = false;
    QObject::connect(joined.session.get(), &LiveClassSession::joinedRoom, [&] { inClass = true; });
    joined.session->initializeSocketConnections(roomId, joined.world.studentToken);
    if (!waitFor([&] { return joined.session->isConnected(); })) {
        std::fprintf(stderr, "the student could not connect\n");
        return 1;
    }
    joined.session->joinRoomHandler(roomId, &app);
    if (!waitFor([&] { return inClass; })) {
        std::fprintf(stderr, "the student could not join\n");
        return 1;
    }
    joinedClass = &joined;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    joined.session.reset();
    return 0;
}
