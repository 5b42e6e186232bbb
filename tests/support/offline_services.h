#pragma once

// The client's services at a closed port of this machine: every request fails at once with no answer,
// whatever runs here (a developer's simulator on the default port, say).

#include "config/settings.h"

// `base` with every service address at the closed port.
Settings offlineSettings(Settings base);

// Puts every service at the closed port while it lives, and the settings it found back after.
class OfflineServices {
public:
    OfflineServices();
    ~OfflineServices();
    OfflineServices(const OfflineServices&) = delete;
    OfflineServices& operator=(const OfflineServices&) = delete;

private:
    Settings m_saved;
};
