/*
 * Holds one process-wide configuration object behind two access functions. The object is filled
 * from the generated defaults the first time either function is called, so no start-up call is
 * needed. settings() reads it in place and setSettings() overwrites it as a whole.
 */
#include "config/settings.h"

#include "config/settings_defaults.h"

Settings Settings::defaults() {
    namespace d = settings_defaults;
    // The names must follow the order of declaration in the struct, as designated initialisers
    // require. liveMessageMaxLength is not listed and so keeps the 4000 given in the struct.
    return Settings{
        .classServiceBaseUrl = QString::fromUtf8(d::classServiceBaseUrl),
        .accountServicePrefix = QString::fromUtf8(d::accountServicePrefix),
        .videoServiceApiBaseUrl = QString::fromUtf8(d::videoServiceApiBaseUrl),
        .examPortalBaseUrl = QString::fromUtf8(d::examPortalBaseUrl),
        .publicWebsiteUrl = QString::fromUtf8(d::publicWebsiteUrl),
        .applicationSecret = QString::fromUtf8(d::applicationSecret),
        .videoServiceToken = QString::fromUtf8(d::videoServiceToken),
        .organisationCode = QString::fromUtf8(d::organisationCode),
        .appVersion = QString::fromUtf8(d::appVersion),
        .platformName = QStringLiteral("WINDOW"),
    };
}

namespace {
Settings& current() {
    // Being local to the function, the object is built on first use, so code that runs during
    // static initialisation elsewhere can read it without depending on the order of source files.
    static Settings instance = Settings::defaults();
    return instance;
}
} // namespace

// The reference stays valid for the life of the object, and a holder sees new values after
// setSettings(); copy a field if the old value has to survive a replacement.
const Settings& settings() { return current(); }

// Replaces all the fields together. To change one, copy settings(), alter the copy and pass that;
// a Settings built from scratch would leave the fields it does not name empty.
void setSettings(Settings replacement) { current() = std::move(replacement); }
