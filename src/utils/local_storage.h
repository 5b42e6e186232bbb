#pragma once

#include <QString>

#include <optional>

// The one preference entry the client keeps: the signed-in profile's JSON text under "vesk_user_profile".

inline constexpr char userProfileKey[] = "vesk_user_profile";

// Writes the text, replacing what was there; false when it could not be written.
bool storeData(const QString& text);
std::optional<QString> getData();
void removeData();
