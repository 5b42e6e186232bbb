/*
 * Swaps the global settings for a copy whose five service addresses point at port 9 of this
 * machine, and puts the saved settings back on destruction.
 */
#include "support/offline_services.h"

Settings offlineSettings(Settings base) {
    base.classServiceBaseUrl = QStringLiteral("http://127.0.0.1:9/");
    base.accountServicePrefix = QStringLiteral("http://127.0.0.1:9/account");
    base.videoServiceApiBaseUrl = QStringLiteral("http://127.0.0.1:9/video");
    base.examPortalBaseUrl = QStringLiteral("http://127.0.0.1:9/exam");
    base.publicWebsiteUrl = QStringLiteral("http://127.0.0.1:9/website/");
    return base;
}

OfflineServices::OfflineServices() : m_saved(settings()) { setSettings(offlineSettings(m_saved)); }

OfflineServices::~OfflineServices() { setSettings(m_saved); }
