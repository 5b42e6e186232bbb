#include "utils/formatting.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

namespace {

// The value of two ASCII digits at `pos`, or -1. Only ASCII digits count: other scripts' digits are not
// what the server sends.
int twoDigits(const QString& text, qsizetype pos) {
    if (pos + 2 > text.size())
        return -1;
    const char16_t tens = text[pos].unicode();
    const char16_t units = text[pos + 1].unicode();
    if (tens < u'0' || tens > u'9' || units < u'0' || units > u'9')
        return -1;
    return (tens - u'0') * 10 + (units - u'0');
}

QString twelveHour(int hours, int minutes) {
    const int hour = hours % 12 == 0 ? 12 : hours % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(hours < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

// Hours and minutes of a text that begins "HH:MM"; false when it does not or the time is impossible.
bool readHoursMinutes(const QString& text, int& hours, int& minutes) {
    if (text.size() < 5 || text[2] != QLatin1Char(':'))
        return false;
    hours = twoDigits(text, 0);
    minutes = twoDigits(text, 3);
    return hours >= 0 && hours <= 23 && minutes >= 0 && minutes <= 59;
}

const QString invalidDate = QStringLiteral("Invalid date format");

} // namespace

QString formatTime(const QString& text) {
    if (text.isEmpty())
        return QStringLiteral("No Data");
    int hours = 0;
    int minutes = 0;
    if (!readHoursMinutes(text, hours, minutes))
        return text;
    return twelveHour(hours, minutes);
}

QString convertTime(const QString& text) {
    int hours = 0;
    int minutes = 0;
    if (text.size() != 8 || !readHoursMinutes(text, hours, minutes) || text[5] != QLatin1Char(':'))
        return text;
    const int seconds = twoDigits(text, 6);
    if (seconds < 0 || seconds > 59)
        return text;
    return twelveHour(hours, minutes);
}

QString formatDate(const QString& text) {
    // Extended ISO 8601: a date, optionally a time (after "T" or a space) with optional minutes, seconds
    // and fraction, and optionally "Z" or a "+HH:MM", "+HHMM" or "+HH" offset.
    static const QRegularExpression pattern(
        QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})"
                       "(?:[Tt ]([0-9]{2})(?::([0-9]{2})(?::([0-9]{2})(?:[.,][0-9]+)?)?)?"
                       " ?(?:[Zz]|([+-])([0-9]{2})(?::?([0-9]{2}))?)?)?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return invalidDate;
    const auto number = [&match](int group) { return match.captured(group).toInt(); };

    QDate date(number(1), number(2), number(3));
    if (!date.isValid())
        return invalidDate;
    const QTime time(number(4), number(5), number(6));
    if (!match.captured(4).isEmpty() && !time.isValid())
        return invalidDate;
    if (!match.captured(7).isEmpty()) {
        const int offsetHours = number(8);
        const int offsetMinutes = number(9);
        if (offsetHours > 23 || offsetMinutes > 59)
            return invalidDate;
        const int sign = match.captured(7) == QLatin1String("-") ? -1 : 1;
        const qint64 offsetSeconds = sign * (offsetHours * 3600 + offsetMinutes * 60);
        date = QDateTime(date, time, QTimeZone::utc()).addSecs(-offsetSeconds).date();
        // The shift can leave the four-digit years at either end.
        if (date.year() < 1 || date.year() > 9999)
            return invalidDate;
    }
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QString capitalizeFirstLetter(const QString& text) {
    if (text.isEmpty())
        return {};
    const qsizetype first = text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate() ? 2 : 1;
    return text.left(first).toUpper() + text.mid(first).toLower();
}

QString withCrlfLineBreaks(const QString& text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QString out = text;
    return out.replace(lineBreak, QStringLiteral("\r\n"));
}
