/*
 * Reads, writes and removes one text in QSettings, opening the store anew for each call.
 */
#include "utils/local_storage.h"

#include <QSettings>

namespace {
QSettings preferences() { return QSettings(QStringLiteral("VESK"), QStringLiteral("VESK")); }
} // namespace

bool storeData(const QString& text) {
    QSettings store = preferences();
    store.setValue(QLatin1String(userProfileKey), text);
    store.sync();
    // setValue may only change memory; sync writes it out, so the status is read afterwards.
    return store.status() == QSettings::NoError;
}

std::optional<QString> getData() {
    const QVariant value = preferences().value(QLatin1String(userProfileKey));
    // An absent entry gives nullopt, a stored empty text an empty string.
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

void removeData() {
    QSettings store = preferences();
    store.remove(QLatin1String(userProfileKey));
    store.sync();
}
