// The text utilities fed any text: the time and date formatters, the storage address file name extractor
// and the download-name sanitiser, with the properties their callers rely on. The first byte chooses how
// the rest becomes text: as UTF-8, or as raw UTF-16 (which can hold unpaired surrogates).

#include "fuzz_support.h"

#include "utils/file_names.h"
#include "utils/formatting.h"

#include <QDir>
#include <QRegularExpression>

#include <cstring>

namespace {

bool isTwelveHourTime(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^(0[1-9]|1[0-2]):[0-5][0-9] (AM|PM)$"));
    return form.match(text).hasMatch();
}

void checkTimes(const QString& text) {
    const QString time = formatTime(text);
    if (text.isEmpty())
        FUZZ_CHECK(time == QLatin1String("No Data"));
    else
        FUZZ_CHECK(time == text || isTwelveHourTime(time));
    // The minutes are kept; the hours only change their form.
    if (time != text && !text.isEmpty())
        FUZZ_CHECK(time.mid(3, 2) == text.mid(3, 2));

    const QString converted = convertTime(text);
    FUZZ_CHECK(converted == text || isTwelveHourTime(converted));
    if (converted != text)
        FUZZ_CHECK(converted == time);
}

void checkDate(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^(0[1-9]|[12][0-9]|3[01])/(0[1-9]|1[0-2])/[0-9]{4}$"));
    const QString date = formatDate(text);
    FUZZ_CHECK(date == QLatin1String("Invalid date format") || form.match(date).hasMatch());
}

void checkFileName(const QString& url) {
    const QString name = extractFileNameFromS3URL(url);
    FUZZ_CHECK(!name.contains(QLatin1Char('/')));
    FUZZ_CHECK(url.endsWith(name));
    if (!url.contains(QLatin1Char('/')))
        FUZZ_CHECK(name == url);
}

bool reservedOnWindows(const QString& name) {
    static const QRegularExpression device(
        QStringLiteral("^(CON|PRN|AUX|NUL|COM[0-9\\x{B9}\\x{B2}\\x{B3}]|LPT[0-9\\x{B9}\\x{B2}\\x{B3}]) *(\\.|$)"),
        QRegularExpression::CaseInsensitiveOption);
    return device.match(name).hasMatch();
}

void checkDownloadName(const QString& name) {
    const QString safe = sanitizeDownloadFileName(name);
    FUZZ_CHECK(!safe.isEmpty());
    FUZZ_CHECK(safe != QLatin1String(".") && safe != QLatin1String(".."));
    FUZZ_CHECK(!safe.contains(QLatin1Char('/')) && !safe.contains(QLatin1Char('\\')));
    for (const QChar c : safe)
        FUZZ_CHECK(c.unicode() >= 0x20 && c.unicode() != 0x7f && !QStringView(u"<>:\"|?*").contains(c));
    FUZZ_CHECK(!safe.endsWith(QLatin1Char('.')) && !safe.endsWith(QLatin1Char(' ')));
    FUZZ_CHECK(safe.toUtf8().size() <= 255);
    FUZZ_CHECK(!reservedOnWindows(safe));
    // A sanitised name is left as it is, and the file it names is inside the chosen folder.
    FUZZ_CHECK(sanitizeDownloadFileName(safe) == safe);
    const QString folder = QStringLiteral("/downloads");
    FUZZ_CHECK(QDir::cleanPath(QDir(folder).filePath(safe)) == folder + QLatin1Char('/') + safe);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const auto length = qsizetype(size - 1);
    QString text;
    if (data[0] % 2 == 0) {
        text = QString::fromUtf8(bytes, length);
    } else {
        text.resize(length / qsizetype(sizeof(char16_t)));
        std::memcpy(text.data(), bytes, std::size_t(text.size()) * sizeof(char16_t));
    }
    checkTimes(text);
    checkDate(text);
    checkFileName(text);
    checkDownloadName(text);
    FUZZ_CHECK(capitalizeFirstLetter(text).isEmpty() == text.isEmpty());
    return 0;
}
