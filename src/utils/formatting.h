#pragma once

#include <QString>

// Times, dates and names as the screens show them. None of these throws: a text the class service sends in
// an unexpected form is shown as it came rather than stopping the screen.

// "HH:MM" (anything after the minutes ignored) as "hh:mm AM" or "hh:mm PM"; "No Data" for "". A text
// that does not begin with a valid 24-hour time comes back unchanged.
QString formatTime(const QString& text);

// "HH:MM:SS" as "hh:mm AM" or "hh:mm PM", the seconds dropped. A text not of that form comes back
// unchanged.
QString convertTime(const QString& text);

// An ISO 8601 date or date-time as "dd/MM/yyyy"; "Invalid date format" when it cannot be read. A time with
// an explicit offset is first converted to UTC, so the date shown is the UTC date; a "Z" time or a time
// without an offset keeps the date as written.
QString formatDate(const QString& text);

// `text` with every line break ("\r\n", "\r" or "\n") written "\r\n": the form in which an agenda's lines are
// stored and split again for display. Text fields hand back "\n".
QString withCrlfLineBreaks(const QString& text);

// The first character (a whole code point) upper case and the rest lower case; "" for "".
QString capitalizeFirstLetter(const QString& text);
