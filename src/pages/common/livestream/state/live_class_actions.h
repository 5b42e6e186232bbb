#pragma once

// Asynchronous actions of the live class: they read the global store and dispatch several plain actions.

#include "store/app_state.h"

#include <nlohmann/json.hpp>

class QWidget;

void setChatInitialData(AppStore& store);
// Appends a message from the server; false when the payload is not a message (nothing changes then).
bool addServerChatMessage(AppStore& store, const nlohmann::json& payload);
void addUserChatMessage(AppStore& store, const QString& text);
bool addServerQuestionMessage(AppStore& store, const nlohmann::json& payload);
void addUserQuestionMessage(AppStore& store, const QString& text);
void cleanState(AppStore& store);
void cleanQuestionState(AppStore& store);

void setPeerInitialData(AppStore& store);
void filteredPeers(AppStore& store);
void defaultPeers(AppStore& store);

// The teacher's poll countdown: one for the whole application, ticking every second on the platform clock.
void setTimerValue(AppStore& store, qint64 seconds);
void decreaseTime(AppStore& store);
void increase(AppStore& store);
void resetTimer(AppStore& store);

// The student's answer box countdown: set for a poll of `pollSeconds` (what is left of a running countdown
// stops), started (one step a second on the platform clock, until the result has shown; then the poll is
// emptied from the store), and stopped.
void setStudentPollCountdown(AppStore& store, qint64 pollSeconds);
void startStudentPollCountdown(AppStore& store);
void stopStudentPollCountdown(AppStore& store);

// Appends the files of a "files" list to the class's shared files; false when there is no such list.
bool addFileToPreviewData(AppStore& store, const nlohmann::json& data);
void setTpStreamInitialData(AppStore& store);
void getStatus(AppStore& store, const QString& status);

// Resets of the recording players and of the solo class room, and of the navigation selection.
void setRecordingTpStreamInitialData(AppStore& store);
void setSoloTpStreamInitialData(AppStore& store);
