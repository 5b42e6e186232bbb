#pragma once

#include "socket/socketio/clock.h"

// The Socket.IO client's clock on the fake platform's, for a client on the test's own thread: its time-outs
// run out when the test moves the clock.
socketio::Clock& fakeSocketClock();
