/*
 * Turns the built-in poll kinds, an option count or typed text into the plain values that the poll
 * forms work with.
 */
#include "pages/common/livestream/mainscreen/poll/poll_options.h"

#include "data/hardcoded/hardcoded_data.h"

#include <algorithm>

QList<DropdownEntry> pollList() {
    QList<DropdownEntry> entries;
    for (const ChapterTopicModel& kind : hardcoded::pollList())
        entries.append({kind.id, kind.name});
    return entries;
}

QList<QString> optionLetters(qint64 n) {
    QList<QString> letters;
    // 12 is cut to 10, so the list ends at "J"; -3 becomes 0 and gives an empty list.
    const qint64 count = std::clamp<qint64>(n, 0, 10);
    for (qint64 i = 0; i < count; ++i)
        letters.push_back(QString(QChar(u'A' + static_cast<char16_t>(i))));
    return letters;
}

QList<QString> offeredOptions(const QString& type, qint64 noOfOptions) {
    if (type == QStringLiteral("mcq") || type == QStringLiteral("poll"))
        return optionLetters(noOfOptions);
    if (type == QStringLiteral("tf"))
        return {QStringLiteral("true"), QStringLiteral("false")};
    return {};
}

std::optional<qint64> readWholeNumber(const QString& text) {
    bool ok = false;
    // Empty text, "4a" and numbers beyond 64 bits clear ok; "0" and "-2" pass, so the range is
    // left to the caller.
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}
