// The JSON record mechanism: lenient reading, required keys, whole-number truncation and range checks,
// key paths in errors, and ordered writing. A record that drops a field, reorders keys or accepts a value
// of the wrong kind fails one of these tables.

#include "apiservices/json/record.h"
#include "apiservices/models/login/login_response_model_result.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

// The nested record. Sample holds it both as a list element and as a direct member, so one type
// covers error paths with an index and with a dot. The defaulted comparison is needed for Sample's
// own to compile.
struct Inner {
    qint64 id = 0;
    QString label;
    bool operator==(const Inner&) const = default;
    static constexpr auto fields = std::tuple{field("id", &Inner::id), field("label", &Inner::label)};
};

// Has one field for each kind of value the tests read, plus a required text. The defaults of name
// and count are neither empty nor zero, so a reader that clears a field on a missing or null key
// gives a visible difference.
struct Sample {
    QString name = QStringLiteral("fallback");
    qint64 count = 7;
    double rating = 0;
    bool active = false;
    QList<Inner> items;
    Inner inner;
    QString code;
    bool operator==(const Sample&) const = default;
    // The order of this tuple is the order EmitsListedKeysInOrder expects in the written text, so
    // moving an entry breaks that test. The key comes from the string, not the member name: "Code"
    // fills code.
    static constexpr auto fields = std::tuple{
        field("name", &Sample::name),     field("count", &Sample::count), field("rating", &Sample::rating),
        field("active", &Sample::active), field("items", &Sample::items), field("inner", &Sample::inner),
        required("Code", &Sample::code),
    };
};

// Read errors pass through to the caller as JsonReadError. The text ends at its first zero byte,
// because QByteArray measures a plain char pointer that way.
Sample readSample(const char* text) { return fromJsonText<Sample>(QByteArray(text)); }

TEST(RecordRead, LenientRules) {
    struct Row {
        const char* json;
        Sample expected;
    };
    // The smallest record that can be read. Code is required, so each row supplies "c" and the
    // expected value starts from the defaults plus that code.
    const auto base = [] {
        Sample s;
        s.code = QStringLiteral("c");
        return s;
    };
    // Builds a fresh base for each call, so a change made for one row can't reach the next. The
    // row with count 2.7 thus expects count 2 and defaults everywhere else.
    auto with = [&](auto change) {
        Sample s = base();
        change(s);
        return s;
    };
    // The two long counts are the ends of the qint64 range, and one step past the top fails in the
    // next test. In the last row an empty "Code" is accepted: required means present and not null,
    // not filled in.
    const Row rows[] = {
        // Absent and null keys keep the record's defaults.
        {R"({"Code":"c"})", base()},
        {R"({"Code":"c","name":null,"count":null,"items":null,"inner":null})", base()},
        // Whole numbers are truncated toward zero, from either side.
        {R"({"Code":"c","count":2.7})", with([](Sample& s) { s.count = 2; })},
        {R"({"Code":"c","count":-2.7})", with([](Sample& s) { s.count = -2; })},
        {R"({"Code":"c","count":1e3})", with([](Sample& s) { s.count = 1000; })},
        {R"({"Code":"c","count":9223372036854775807})",
         with([](Sample& s) { s.count = std::numeric_limits<qint64>::max(); })},
        {R"({"Code":"c","count":-9223372036854775808})",
         with([](Sample& s) { s.count = std::numeric_limits<qint64>::min(); })},
        // Any number reads into a fractional field.
        {R"({"Code":"c","rating":4})", with([](Sample& s) { s.rating = 4; })},
        {R"({"Code":"c","rating":4.5})", with([](Sample& s) { s.rating = 4.5; })},
        // Lists and nested records; a null element reads as the element's defaults.
        {R"({"Code":"c","items":[{"id":1,"label":"a"},null,{}]})",
         with([](Sample& s) { s.items = {Inner{1, QStringLiteral("a")}, Inner{}, Inner{}}; })},
        {R"({"Code":"c","inner":{"id":3}})", with([](Sample& s) { s.inner.id = 3; })},
        // Unknown keys are ignored; texts cross as UTF-8.
        {R"({"Code":"c","extra":[1,2],"name":"Ünïcødé 👋"})",
         with([](Sample& s) { s.name = QStringLiteral("Ünïcødé 👋"); })},
        {R"({"Code":"","active":true})", with([](Sample& s) { s.code = QString(); s.active = true; })},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.json);
        // Compares the whole record, so a row also fails when reading disturbs a field that its
        // JSON never mentions.
        EXPECT_EQ(readSample(row.json), row.expected);
    }
}

TEST(RecordRead, FailuresNameTheKeyPath) {
    struct Row {
        const char* json;
        const char* path;
    };
    // A path joins keys with dots and adds a zero-based index for lists: in the row with ids 1 and
    // "x" the second element fails, giving items[1].id. The path is empty when the root is not an
    // object or the text does not parse. Counts outside the qint64 range, such as
    // 9223372036854775808, are refused rather than clamped.
    const Row rows[] = {
        {R"({})", "Code"},
        {R"({"Code":null})", "Code"},
        {R"({"Code":"c","name":5})", "name"},
        {R"({"Code":"c","count":"5"})", "count"},
        {R"({"Code":"c","count":true})", "count"},
        {R"({"Code":"c","count":9223372036854775808})", "count"},
        {R"({"Code":"c","count":1e300})", "count"},
        {R"({"Code":"c","count":-1e19})", "count"},
        {R"({"Code":"c","active":0})", "active"},
        {R"({"Code":"c","rating":"4.5"})", "rating"},
        {R"({"Code":"c","items":{}})", "items"},
        {R"({"Code":"c","items":[{"id":1},{"id":"x"}]})", "items[1].id"},
        {R"({"Code":"c","items":[5]})", "items[0]"},
        {R"({"Code":"c","inner":[]})", "inner"},
        {R"({"Code":"c","inner":{"label":false}})", "inner.label"},
        {R"([])", ""},
        {R"("text")", ""},
        {R"(not json)", ""},
        {R"()", ""},
        {R"({"Code":"c")", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.json);
        try {
            readSample(row.json);
            // Reached when no exception was thrown. Without it a wrongly accepted row would pass
            // unnoticed, since the path check sits in the handler.
            ADD_FAILURE() << "read succeeded";
        } catch (const JsonReadError& e) {
            EXPECT_EQ(e.path(), row.path);
        }
    }
}

TEST(RecordWrite, EmitsListedKeysInOrder) {
    Sample s;
    s.items = {Inner{1, QStringLiteral("a")}};
    s.code = QStringLiteral("x\"y");
    // Fields left at their defaults are written too, so name, count and inner appear although the
    // test never sets them. A fractional zero is written as 0.0, and the quote inside code comes
    // out escaped.
    EXPECT_EQ(toJsonText(s).toStdString(),
              R"({"name":"fallback","count":7,"rating":0.0,"active":false,"items":[{"id":1,"label":"a"}],)"
              R"("inner":{"id":0,"label":""},"Code":"x\"y"})");
}

// The text has no spaces because dump() without an indent writes compact JSON. The final
// comparison is of characters, so a moved key or a number written as 1.0 would fail it.
TEST(LoginResponseModelResult, RoundTripKeepsEveryKeyInOrder) {
    const std::string text =
        R"({"id":"42","name":"Asha Rao","mobile":"9876543210","email":"asha@example.com",)"
        R"("opting_classes":"11","present_class":"12","token":"abc123","status":"active",)"
        R"("paid_status":1,"user_type":1})";
    const auto profile = fromJsonText<LoginResponseModelResult>(QByteArray::fromStdString(text));
    EXPECT_EQ(profile.name, QStringLiteral("Asha Rao"));
    EXPECT_EQ(profile.userType, 1);
    EXPECT_EQ(toJson(profile).dump(), text);
}

// Applies the lenient rules to a real response record: 2.7 becomes 2, while a null name and an
// absent token both read as empty text.
TEST(LoginResponseModelResult, LenientProfile) {
    const auto profile = fromJsonText<LoginResponseModelResult>(R"({"id":"7","paid_status":2.7,"name":null})");
    EXPECT_EQ(profile.paidStatus, 2);
    EXPECT_EQ(profile.name, QString());
    EXPECT_EQ(profile.token, QString());
    // Numbers and texts are not converted into each other in either direction: id is a text and
    // refuses 7, user_type is a whole number and refuses "1".
    EXPECT_THROW(fromJsonText<LoginResponseModelResult>(R"({"id":7})"), JsonReadError);
    EXPECT_THROW(fromJsonText<LoginResponseModelResult>(R"({"user_type":"1"})"), JsonReadError);
}

} // namespace
