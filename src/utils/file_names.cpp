#include "utils/file_names.h"

#include <QRegularExpression>

namespace {

// The longest file name the common file systems take (255 bytes on Linux and macOS, 255 UTF-16 units on
// Windows; a name within the byte limit is within both).
constexpr qsizetype maxNameBytes = 255;
// An extension longer than this is treated as part of the name when shortening.
constexpr qsizetype maxKeptExtension = 16;

bool forbiddenOnWindows(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7f || QStringView(u"<>:\"|?*").contains(c);
}

void trimTrailingDotsAndSpaces(QString& name) {
    qsizetype end = name.size();
    while (end > 0 && (name[end - 1] == QLatin1Char('.') || name[end - 1] == QLatin1Char(' ')))
        --end;
    name.truncate(end);
}

// Windows opens the device instead of a file for these names, with or without an extension (the digits
// include the superscripts one to three).
bool reservedOnWindows(const QString& name) {
    static const QRegularExpression device(
        QStringLiteral("^(CON|PRN|AUX|NUL|COM[0-9\\x{B9}\\x{B2}\\x{B3}]|LPT[0-9\\x{B9}\\x{B2}\\x{B3}]) *$"),
        QRegularExpression::CaseInsensitiveOption);
    return device.match(name.section(QLatin1Char('.'), 0, 0)).hasMatch();
}

// Keeps as many whole code points of the stem as fit beside the extension. Counts bytes as it goes, so a
// very long name costs one pass.
void shorten(QString& name) {
    if (name.toUtf8().size() <= maxNameBytes)
        return;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const bool keepExtension = dot > 0 && name.size() - dot <= maxKeptExtension;
    const QString extension = keepExtension ? name.mid(dot) : QString();
    const QString stem = keepExtension ? name.left(dot) : name;
    const qsizetype budget = maxNameBytes - extension.toUtf8().size();
    qsizetype bytes = 0;
    qsizetype end = 0;
    while (end < stem.size()) {
        const char16_t unit = stem[end].unicode();
        const bool pair =
            end + 1 < stem.size() && stem[end].isHighSurrogate() && stem[end + 1].isLowSurrogate();
        const qsizetype width = pair ? 4 : unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;
        if (bytes + width > budget)
            break;
        bytes += width;
        end += pair ? 2 : 1;
    }
    name = stem.left(end) + extension;
}

} // namespace

QString extractFileNameFromS3URL(const QString& url) {
    return url.mid(url.lastIndexOf(QLatin1Char('/')) + 1);
}

QString sanitizeDownloadFileName(const QString& name) {
    const qsizetype lastSeparator =
        qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    QString safe = name.mid(lastSeparator + 1);
    for (QChar& c : safe) {
        if (forbiddenOnWindows(c))
            c = QLatin1Char('_');
    }
    trimTrailingDotsAndSpaces(safe);
    if (reservedOnWindows(safe))
        safe.prepend(QLatin1Char('_'));
    shorten(safe);
    trimTrailingDotsAndSpaces(safe);
    if (safe.isEmpty())
        return QString::fromLatin1(fallbackDownloadFileName);
    return safe;
}
