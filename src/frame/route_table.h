#pragma once

#include "base/routes.h"
#include "store/app_state.h"

class QWidget;

// The one route table: the screen of each destination, in the main scaffold unless it is one of the
// signed-out screens. nullptr when the destination needs the application's store and `store` is null.
QWidget* routeScreen(const Destination& destination, AppStore* store);
