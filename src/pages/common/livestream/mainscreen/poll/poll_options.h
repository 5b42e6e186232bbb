#pragma once

// The poll kinds and the options a poll offers.

#include "components/inputField/dropdown.h"

#include <QList>
#include <QString>

#include <optional>

// The kinds a teacher can ask (the built-in poll kinds) as dropdown entries: the value sent and the label shown.
QList<DropdownEntry> pollList();

// The first n capital letters from "A", at most "J"; none for n below 1.
QList<QString> optionLetters(qint64 n);

// The options a poll of this kind offers: letters for "poll" and "mcq", "true" and "false" for "tf",
// none for any other kind.
QList<QString> offeredOptions(const QString& type, qint64 noOfOptions);

// The text read as a whole number; none when it is not one.
std::optional<qint64> readWholeNumber(const QString& text);
