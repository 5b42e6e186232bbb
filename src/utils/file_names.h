#pragma once

#include <QString>

// The file name shown for a stored document: the part of its storage address after the last "/" (the
// whole text when there is none, "" when it ends in "/"); "" for "".
QString extractFileNameFromS3URL(const QString& url);

// The name a downloaded file is saved under when the given one cannot be used as it is.
inline constexpr char fallbackDownloadFileName[] = "document.pdf";

// A file name from the server made safe to create inside a folder the user chose, on every platform: only
// the part after the last "/" or "\" is kept; characters Windows forbids and control characters become
// "_"; trailing dots and spaces go; Windows device names (CON, NUL, COM1, ...) get a "_" in front; a name
// longer than 255 UTF-8 bytes is shortened, keeping a short extension; "", "." and ".." become
// `fallbackDownloadFileName`.
QString sanitizeDownloadFileName(const QString& name);
