#pragma once

#include <QString>

// The client's configuration: the remote parties' addresses and credentials, fixed at build time.
// One runtime object, initialised from the generated defaults; tests replace it in process.
struct Settings {
    QString classServiceBaseUrl;    // ends in "/"; the live class server shares its scheme, host and port
    QString accountServicePrefix;   // followed by "/webservices/apis/..."
    QString videoServiceApiBaseUrl; // followed by "/api/v1/<organisation code>/assets/..."
    QString examPortalBaseUrl;
    QString publicWebsiteUrl;
    QString applicationSecret;      // sent as "secret_key"; never logged
    QString videoServiceToken;      // sent as "Token <token>"; never logged
    QString organisationCode;
    QString appVersion;
    QString platformName;
    // The longest chat line or question the user may type in a live class.
    int liveMessageMaxLength = 4000;

    static Settings defaults();
};

const Settings& settings();
void setSettings(Settings replacement);
