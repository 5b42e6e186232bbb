// The text helpers the screens format times, dates, names and file names with. Each table pairs inputs
// with the exact text expected, so a wrong hour conversion, a date taken before the offset is applied, a
// split surrogate pair or a name that still carries a path fails a row; malformed rows check that bad
// server data comes back as it was (or as the fixed fallback) instead of throwing.

#include "support/qt_printers.h"
#include "utils/file_names.h"
#include "utils/formatting.h"

#include <gtest/gtest.h>

namespace {

struct Row {
    QString input;
    QString expected;
};

// Takes a plain function pointer, so a helper can be tested here when it maps one QString to
// another. EXPECT lets the remaining rows run after a failure, and the printed input tells them
// apart, as they all fail on the same line.
void expectRows(QString (*function)(const QString&), std::initializer_list<Row> rows) {
    for (const Row& row : rows)
        EXPECT_EQ(function(row.input), row.expected) << "input: " << row.input.toStdString();
}

// Hour 0 becomes 12 AM, 12 stays 12 PM and 13 becomes 01 PM, with the hour padded to two digits.
// Seconds are cut off, not rounded, so 23:59:59.999 is still 11:59 PM. A trailing Z is accepted
// without shifting the time.
TEST(FormatTime, TwelveHourForm) {
    expectRows(formatTime, {
                               {"", "No Data"},
                               {"13:05", "01:05 PM"},
                               {"00:30", "12:30 AM"},
                               {"12:00", "12:00 PM"},
                               {"00:00", "12:00 AM"},
                               {"14:30:00", "02:30 PM"},
                               {"11:59", "11:59 AM"},
                               {"23:59:59.999", "11:59 PM"},
                               {"09:07Z", "09:07 AM"},
                           });
}

// Hours and minutes need exactly two digits each, in range and separated by a colon, with no
// leading space. The last row is written in Arabic-Indic digits: they count as digits in Unicode,
// but only 0 to 9 are accepted here.
TEST(FormatTime, MalformedComesBackUnchanged) {
    expectRows(formatTime, {
                               {"24:00", "24:00"},
                               {"12:60", "12:60"},
                               {"9:30", "9:30"},
                               {"12:3", "12:3"},
                               {"12-30", "12-30"},
                               {" 12:30", " 12:30"},
                               {"ab:cd", "ab:cd"},
                               {"-1:30", "-1:30"},
                               {QString::fromUtf8("١٢:٣٠"), QString::fromUtf8("١٢:٣٠")},
                           });
}

// Here the seconds are part of the expected input and are dropped from the output, so 00:00:59 is
// 12:00 AM.
TEST(ConvertTime, TwelveHourFormWithoutSeconds) {
    expectRows(convertTime, {
                                {"13:05:00", "01:05 PM"},
                                {"00:00:59", "12:00 AM"},
                                {"12:30:15", "12:30 PM"},
                                {"23:59:59", "11:59 PM"},
                                {"07:45:30", "07:45 AM"},
                            });
}

// Stricter than formatTime: 13:05 without seconds and a trailing Z both come back unchanged,
// although formatTime accepts such forms. Empty input stays empty instead of becoming "No Data".
// Seconds are checked for range even though they are never shown.
TEST(ConvertTime, MalformedComesBackUnchanged) {
    expectRows(convertTime, {
                                {"", ""},
                                {"13:05", "13:05"},
                                {"13:05:00Z", "13:05:00Z"},
                                {"13:05:0", "13:05:0"},
                                {"13:05:60", "13:05:60"},
                                {"25:00:00", "25:00:00"},
                                {"13:65:00", "13:65:00"},
                                {"13-05-00", "13-05-00"},
                                {"13:05-00", "13:05-00"},
                            });
}

// The time may follow a T or a space, may lack seconds and may have a fraction of three or six
// digits. The year keeps its four digits, so 0999 is not shortened.
TEST(FormatDate, ReadsIsoDatesAndDateTimes) {
    expectRows(formatDate, {
                               {"2024-05-17", "17/05/2024"},
                               {"2024-05-17T10:00:00Z", "17/05/2024"},
                               {"2024-05-17T23:59:59.999Z", "17/05/2024"},
                               {"2024-05-17T10:00:00.123456", "17/05/2024"},
                               {"2024-05-17 10:00:00", "17/05/2024"},
                               {"2024-05-17T10:00", "17/05/2024"},
                               {"2024-02-29", "29/02/2024"},
                               {"0999-01-05", "05/01/0999"},
                           });
}

// The offset is subtracted before the date is taken. 02:00 at +05:30 is 20:30 UTC on the day
// before, giving the 16th, while 22:00 at -03:00 is 01:00 on the 18th. The shift can also cross a
// year or reach a leap day. Offsets may be written +05:30, +0100 or -02, and one may follow a
// space.
TEST(FormatDate, ExplicitOffsetTakesTheUtcDate) {
    expectRows(formatDate, {
                               {"2024-05-17T02:00:00+05:30", "16/05/2024"},
                               {"2024-05-17T06:00:00+05:30", "17/05/2024"},
                               {"2024-05-17T22:00:00-03:00", "18/05/2024"},
                               {"2024-05-17T00:30:00+0100", "16/05/2024"},
                               {"2024-12-31T23:00:00-02", "01/01/2025"},
                               {"2024-03-01T01:00:00.5+02:00", "29/02/2024"},
                               {"2024-05-17T23:00:00 +00:00", "17/05/2024"},
                           });
}

// Dates must exist in the calendar, so 29 February fails in 2023, and text after a complete value
// is refused, even a single space. The last row is a valid date as written, but subtracting its
// hour leads to the day before year 1 begins, which has no accepted form.
TEST(FormatDate, UnreadableGivesInvalidDateFormat) {
    expectRows(formatDate, {
                               {"", "Invalid date format"},
                               {"not a date", "Invalid date format"},
                               {"2024-02-30", "Invalid date format"},
                               {"2023-02-29", "Invalid date format"},
                               {"2024-13-01", "Invalid date format"},
                               {"0000-01-01", "Invalid date format"},
                               {"2024-05-17T24:00:00", "Invalid date format"},
                               {"2024-05-17T10:61:00Z", "Invalid date format"},
                               {"2024-05-17T10:00:00+25:00", "Invalid date format"},
                               {"2024-5-17", "Invalid date format"},
                               {"17/05/2024", "Invalid date format"},
                               {"2024-05-17x", "Invalid date format"},
                               {"2024-05-17T10:00:00Z ", "Invalid date format"},
                               {"0001-01-01T00:30:00+01:00", "Invalid date format"},
                           });
}

// The first letter is a code point, not a UTF-16 unit. The Deseret letters take two units each,
// and changing the case of one unit alone would leave them as they were. A leading digit has no
// upper case, so "12th class" stays the same.
TEST(CapitalizeFirstLetter, FirstUpperRestLower) {
    expectRows(capitalizeFirstLetter,
               {
                   {"", ""},
                   {"rAhUl sHaRmA", "Rahul sharma"},
                   {"PHYSICS", "Physics"},
                   {"a", "A"},
                   {"12th class", "12th class"},
                   {QString::fromUtf8("éLAN"), QString::fromUtf8("Élan")},
                   // Deseret small long I then capital long I: one code point
                   // each, outside the basic plane.
                   {QString::fromUtf8("\U00010428\U00010400"), QString::fromUtf8("\U00010400\U00010428")},
               });
}

// An existing CRLF counts as one break, or it would be doubled. Lone CR and lone LF are converted
// one by one, so the two LFs in a row give two CRLFs and the empty line survives.
TEST(WithCrlfLineBreaks, EveryLineBreakBecomesCrlf) {
    expectRows(withCrlfLineBreaks,
               {
                   {"", ""},
                   {"one line", "one line"},
                   {"a\nb", "a\r\nb"},
                   {"a\r\nb", "a\r\nb"},
                   {"a\rb\n\nc", "a\r\nb\r\n\r\nc"},
                   {"end\n", "end\r\n"},
               });
}

// Without a slash the whole text is the name, and a trailing slash leaves an empty one. An empty
// name is what sanitizeDownloadFileName turns into document.pdf.
TEST(ExtractFileNameFromS3URL, PartAfterTheLastSlash) {
    expectRows(extractFileNameFromS3URL,
               {
                   {"", ""},
                   {"https://bucket.s3.amazonaws.com/live/42/notes.pdf", "notes.pdf"},
                   {"notes.pdf", "notes.pdf"},
                   {"https://bucket.s3.amazonaws.com/live/", ""},
                   {"/", ""},
               });
}

// Both kinds of slash end a folder part, and a name with nothing usable left becomes document.pdf.
// Windows reserves device names whatever the extension, so con.pdf gets an underscore; in "Nul
// .tar.gz" the part before the first dot is compared without its space. COM10 and CONSOLE are not
// reserved. Forbidden and control characters become underscores. Dots and spaces are removed at
// the end but kept at the start, as in ...pdf.
TEST(SanitizeDownloadFileName, KeepsTheNameInsideTheFolder) {
    expectRows(sanitizeDownloadFileName,
               {
                   {"notes.pdf", "notes.pdf"},
                   {"../../etc/passwd", "passwd"},
                   {"..\\..\\boot.ini", "boot.ini"},
                   {"a/b\\c.pdf", "c.pdf"},
                   {"C:\\Windows\\win.ini", "win.ini"},
                   {"folder/", "document.pdf"},
                   {"", "document.pdf"},
                   {".", "document.pdf"},
                   {"..", "document.pdf"},
                   {" . ", "document.pdf"},
                   {"CON", "_CON"},
                   {"con.pdf", "_con.pdf"},
                   {"Nul .tar.gz", "_Nul .tar.gz"},
                   {"COM1.txt", "_COM1.txt"},
                   {QString::fromUtf8("LPT\u00B2"), QString::fromUtf8("_LPT\u00B2")},
                   {"CONSOLE.pdf", "CONSOLE.pdf"},
                   {"COM10", "COM10"},
                   {"file?.pdf", "file_.pdf"},
                   {"a<b>c:d\"e|f*g.pdf", "a_b_c_d_e_f_g.pdf"},
                   {"tab\there\x7f.pdf", "tab_here_.pdf"},
                   {"notes. ", "notes"},
                   {"...pdf", "...pdf"},
                   {QString::fromUtf8("उत्तर कुंजी.pdf"), QString::fromUtf8("उत्तर कुंजी.pdf")},
                   {QString::fromUtf8("résumé 📄.pdf"), QString::fromUtf8("résumé 📄.pdf")},
               });
}

TEST(SanitizeDownloadFileName, ShortensLongNamesKeepingTheExtension) {
    struct LongRow {
        QString input;
        // Only the end is compared, because the exact number of repeated characters left depends
        // on the byte limit checked below.
        QString expectedEnd;
    };
    const LongRow rows[] = {
        {QString(300, QLatin1Char('a')) + QStringLiteral(".pdf"), QStringLiteral("aaa.pdf")},
        // Four UTF-8 bytes per character: the cut must fall between code points.
        {QString::fromUtf8("📄").repeated(100) + QStringLiteral(".pdf"), QString::fromUtf8("📄.pdf")},
        {QString(300, QLatin1Char('b')), QStringLiteral("bbb")},
    };
    for (const LongRow& row : rows) {
        const QString safe = sanitizeDownloadFileName(row.input);
        // The limit counts UTF-8 bytes, not QString units, since common file systems allow 255
        // bytes for one name.
        EXPECT_LE(safe.toUtf8().size(), 255) << safe.toStdString();
        // Guards against cutting too much. With .pdf taking 4 bytes, 251 remain: the letter a
        // fills them all for 255, while a four-byte character fits 62 times, 248 bytes, for 252 in
        // total.
        EXPECT_GE(safe.toUtf8().size(), 252) << safe.toStdString();
        EXPECT_TRUE(safe.endsWith(row.expectedEnd)) << safe.toStdString();
        // Half of a surrogate pair can't be written as UTF-8 and turns into a replacement
        // character, so the text survives this round trip only if no pair was cut.
        EXPECT_EQ(QString::fromUtf8(safe.toUtf8()), safe) << "a surrogate pair was split";
    }
}

} // namespace
