#pragma once

// Asynchronous actions of the recording players: the recording record of a finished live class or of a
// solo class, the watermarked playback grant of its first recording, and ending a solo class recording.
// Each takes the screen (or popup) it works for as `context` and stops quietly, without dispatching, when
// that screen has closed before an answer arrives.

#include "store/app_state.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

// Fetches the recording record of the live class `classId` (its numeric id in decimal), stores it and asks
// for the grant of its first recording. An empty or non-numeric id asks nothing.
QCoro::Task<> getLiveRecordedVideoData(QPointer<AppStore> store, QPointer<QWidget> context, QString classId);

// The same for the solo class `soloClassId`.
QCoro::Task<> getSoloRecordedVideoData(QPointer<AppStore> store, QPointer<QWidget> context, QString soloClassId);

// Asks the video service for a playback grant of `tpStreamId`, watermarked with the viewer's e-mail and
// mobile number, and stores it with the asset id. An empty id asks nothing.
QCoro::Task<> getRecordedVideoUrlApi(QPointer<AppStore> store, QPointer<QWidget> context, QString tpStreamId);

// Stops the recording of the solo class room held in the store. `context` is inside the popup that asked;
// the popup is closed on every answer of the service, and stays open when the request itself fails.
// `onEnded` runs after a successful stop, once the solo class and recording player states are reset.
QCoro::Task<> stopSoloClassLecture(QPointer<AppStore> store, QPointer<QWidget> context,
                                   std::function<void()> onEnded);
