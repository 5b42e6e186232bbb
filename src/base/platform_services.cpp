/*
 * Holds the process's single set of platform services; setPlatform() must run before the first
 * platform() call, which otherwise aborts through qFatal.
 */
#include "base/platform_services.h"

#include <QtGlobal>

namespace {

std::unique_ptr<PlatformServices>& current() {
    static std::unique_ptr<PlatformServices> instance;
    return instance;
}

} // namespace

PlatformServices& platform() {
    auto& services = current();
    if (!services)
        qFatal("No platform services installed: the program installs them before it starts");
    return *services;
}

// Installing a new set destroys the previous one and ends references to it.
void setPlatform(std::unique_ptr<PlatformServices> services) { current() = std::move(services); }
