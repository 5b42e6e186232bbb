// Event payloads are read by the codec's own JSON reader for speed. Whatever it is given, the packet it
// decodes must carry exactly the tree nlohmann's parser builds from the same text, and text that parser
// refuses must be refused. Generated payloads (nested values, escapes, unicode, numbers of every form) and
// byte-level mutations of them are compared one by one; a difference names the input.

#include "socket/socketio/codec.h"

#include <gtest/gtest.h>

#include <random>

namespace {

class PayloadGenerator {
public:
    explicit PayloadGenerator(unsigned seed) : m_random(seed) {}

    std::string value(int depth = 0) {
        switch (pick(depth < 4 ? 8 : 5)) {
        case 0:
            return "null";
        case 1:
            return pick(2) ? "true" : "false";
        case 2:
            return number();
        case 3:
        case 4:
            return string();
        case 5:
        case 6: {
            std::string out = "{";
            for (int i = 0, n = pick(5); i < n; ++i)
                out += (i ? "," : "") + spaces() + string() + spaces() + ":" + spaces() + value(depth + 1);
            return out + spaces() + "}";
        }
        default: {
            std::string out = "[";
            for (int i = 0, n = pick(5); i < n; ++i)
                out += (i ? "," : "") + spaces() + value(depth + 1);
            return out + "]";
        }
        }
    }

    // Flips, drops or inserts a few bytes, so the reader meets text that is nearly JSON.
    std::string mutate(std::string text) {
        static const std::string alphabet = "{}[]\",:\\0123456789.eE+-tfnul \x7f\xc3\xa9\xff";
        for (int i = 0, n = 1 + pick(3); i < n && !text.empty(); ++i) {
            const std::size_t at = std::size_t(pick(int(text.size())));
            switch (pick(3)) {
            case 0:
                text[at] = alphabet[std::size_t(pick(int(alphabet.size())))];
                break;
            case 1:
                text.erase(at, 1);
                break;
            default:
                text.insert(at, 1, alphabet[std::size_t(pick(int(alphabet.size())))]);
            }
        }
        return text;
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    std::string spaces() {
        return pick(4) == 0 ? std::string(" \n\t\r").substr(std::size_t(pick(4)), 1) : "";
    }

    std::string number() {
        static const char* samples[] = {"0",
                                        "-0",
                                        "7",
                                        "-12",
                                        "12.0",
                                        "3.25",
                                        "1e3",
                                        "2E-2",
                                        "-1.5e+10",
                                        "9223372036854775807",
                                        "9223372036854775808",
                                        "-9223372036854775809",
                                        "18446744073709551615",
                                        "18446744073709551616",
                                        "1e400",
                                        "0.1",
                                        "123456789012345678901234567890"};
        return samples[pick(int(std::size(samples)))];
    }

    std::string string() {
        static const char* pieces[] = {
            "a",   "Zeta",    " ",       "\\\"",           "\\\\",     "\\/",          "\\n",
            "\\t", "\\u00e9", "\\u20AC", "\\ud83d\\ude00", "\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x91\x8b",
            "\\b", "\\f",     "\\r",     "_placeholder",   "num"};
        std::string out = "\"";
        for (int i = 0, n = pick(6); i < n; ++i)
            out += pieces[pick(int(std::size(pieces)))];
        return out + "\"";
    }

    std::mt19937 m_random;
};

// The tree a packet "42[<payload>]" decodes to, or nullopt when the decoder refuses it.
std::optional<socketio::Json> decoded(const std::string& payload) {
    socketio::Decoder decoder;
    const auto result = decoder.addText("2[\"e\"," + payload + "]");
    if (result.status != socketio::Decoder::Status::Complete)
        return std::nullopt;
    return result.packet.data.at(1);
}

std::optional<socketio::Json> reference(const std::string& payload) {
    auto parsed = socketio::Json::parse("[\"e\"," + payload + "]", nullptr, false);
    if (parsed.is_discarded())
        return std::nullopt;
    return parsed.at(1);
}

TEST(SocketIoJsonReader, BuildsTheSameTreeAsTheReferenceParser) {
    PayloadGenerator generate(20261215);
    int compared = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string valid = generate.value();
        for (const std::string& text : {valid, generate.mutate(valid)}) {
            const auto expected = reference(text);
            // Payloads the protocol itself refuses (such as placeholders without attachments) say nothing
            // about the reader; only text the reference accepts as a plain payload is compared both ways.
            if (expected && (expected->dump().find("_placeholder") != std::string::npos))
                continue;
            const auto actual = decoded(text);
            ASSERT_EQ(actual.has_value(), expected.has_value()) << text;
            if (expected) {
                ASSERT_EQ(*actual, *expected) << text;
            }
            ++compared;
        }
    }
    EXPECT_GT(compared, 30000);
}

} // namespace
