#pragma once

// Asynchronous actions of the solo class room: the room's details (topic, agenda, files and the stream's
// ingest credentials) and the watermarked preview grant of its stream. Each takes the room's panel as
// `context` and drops a late answer when that panel has closed, so an answer for a room the teacher has
// left never lands in the store of a later room.

#include "store/app_state.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <QWidget>

// Fetches the details of the room `soloClassRoomId` (decimal text) and stores them; when the room has a
// recording, asks for the preview grant of its stream.
QCoro::Task<> getPreviewSoloClassData(QPointer<AppStore> store, QPointer<QWidget> context, QString soloClassRoomId);

// Asks the video service for a playback grant of the stream `tpStreamId`, watermarked with the signed-in
// user's e-mail and mobile number, and stores it with the stream id. An empty id asks nothing.
QCoro::Task<> getSoloVideoUrlApi(QPointer<AppStore> store, QPointer<QWidget> context, QString tpStreamId);
