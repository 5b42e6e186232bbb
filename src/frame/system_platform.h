#pragma once

#include "base/platform_services.h"

#include <memory>

// The services of the real machine: its dialogs, clipboard, browser, identity, credential store and timers.
std::unique_ptr<PlatformServices> createSystemPlatform();
