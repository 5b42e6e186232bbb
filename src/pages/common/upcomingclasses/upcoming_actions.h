#pragma once

#include "store/app_state.h"

#include <QCoro/QCoroTask>
#include <QPointer>

// Loads the four lists of scheduled classes into the global store. A failure is silent: the panels keep
// the lists they show. `context` is the panel that asked; the lists are stored even when it has closed,
// since every panel shows the same lists.
QCoro::Task<> getAllUpcomingClass(QPointer<AppStore> store, QPointer<QObject> context);
