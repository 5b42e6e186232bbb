#pragma once

// Opening a live class: its preview (the class record, then the live class connection) and the join.

#include "store/app_state.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

class LiveClassSession;

// Loads the class of `roomId` into the preview data and opens the connection of the live class session
// above `context` for it; failures are reported with toasts on `context`. An answer that arrives after
// `context` is gone is dropped.
QCoro::Task<> getPreviewClassData(QPointer<AppStore> store, QPointer<QWidget> context, QString roomId);

// Joins the room whose preview (`context`) is open.
void navigateToRoom(LiveClassSession& session, QWidget* context, const QString& roomId);
