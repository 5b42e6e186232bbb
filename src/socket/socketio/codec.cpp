/*
 * Converts Engine.IO frames and Socket.IO packets to and from their wire form, with byte buffers
 * travelling apart from the JSON text. Received JSON goes first through a fast reader for common
 * input and, if that gives up, through nlohmann's parser under the same depth limit. Encoding
 * pulls the buffers out of the tree before it writes the header, because the type digit and
 * attachment count depend on how many were found. Decoding a binary packet spans several calls:
 * the text message leaves a validated packet and an expected count in the decoder, and the last
 * awaited binary message fills the placeholders and hands the packet over. An error at any stage
 * clears that pending state.
 */
#include "socket/socketio/codec.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <limits>
#include <utility>

namespace socketio {

namespace {

// Matched exactly and with regard to case. Keep the array size equal to the number of names: a
// larger size would add empty views, and an empty event name would then count as reserved.
constexpr std::array<std::string_view, 6> reservedEvents = {
    "connect", "connect_error", "disconnect", "disconnecting", "newListener", "removeListener",
};

// With 19 digits an id such as 9999999999999999999 would exceed the signed 64-bit maximum of
// 9223372036854775807.
constexpr int maxAckIdDigits = 18; // always fits a signed 64-bit id
// 86,400,000, which fits an int, so decodeOpen can narrow an interval once it has passed this
// bound.
constexpr qint64 maxIntervalMs = 24 * 60 * 60 * 1000;

// Unlike std::isdigit, does not depend on the locale and is well defined for a negative char.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Builds the tree exactly as nlohmann's own parser does, but refuses nesting deeper than maxJsonDepth. The
// parser itself is iterative; the depth bound protects the recursive walks that come after it.
class DepthLimitedBuilder {
public:
    // Writes straight into `result`, which must outlive the builder. The `false` turns off the DOM
    // builder's own exceptions for parse errors.
    explicit DepthLimitedBuilder(Json& result) : m_dom(result, false) {}

    bool null() { return m_dom.null(); }
    bool boolean(bool value) { return m_dom.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return m_dom.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return m_dom.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& text) {
        return m_dom.number_float(value, text);
    }
    bool string(Json::string_t& value) { return m_dom.string(value); }
    bool binary(Json::binary_t& value) { return m_dom.binary(value); }
    // The depth is counted before the container is opened, so a level that is too deep never
    // enters the tree; returning false stops the parse.
    bool start_object(std::size_t size) { return enter() && m_dom.start_object(size); }
    bool key(Json::string_t& value) { return m_dom.key(value); }
    // Leaving a container gives its level back, so siblings do not add up: [[],[]] reaches depth
    // 2, not 3.
    bool end_object() {
        --m_depth;
        return m_dom.end_object();
    }
    bool start_array(std::size_t size) { return enter() && m_dom.start_array(size); }
    bool end_array() {
        --m_depth;
        return m_dom.end_array();
    }
    // Turns a syntax error into a false result from sax_parse instead of an exception.
    bool parse_error(std::size_t, const std::string&, const Json::exception&) { return false; }

private:
    // The 128th open container passes and the 129th is refused. The count stays raised after a
    // refusal, which does not matter because parsing ends there.
    bool enter() { return ++m_depth <= maxJsonDepth; }

    nlohmann::detail::json_sax_dom_parser<Json> m_dom;
    int m_depth = 0;
};

// The length of the well-formed UTF-8 sequence at `p` (RFC 3629, the ranges nlohmann's lexer accepts), or 0.
std::size_t utf8SequenceLength(const unsigned char* p, const unsigned char* end) {
    // The caller guarantees p < end, since the first byte is read unconditionally. Every branch
    // tests `left` before it looks at a later byte, so a sequence cut off by the end of the text
    // gives 0 without reading past it.
    const auto in = [](unsigned char c, unsigned char low, unsigned char high) {
        return c >= low && c <= high;
    };
    const auto left = static_cast<std::size_t>(end - p);
    const unsigned char c = p[0];
    // Starts at C2 because C0 and C1 could only begin overlong forms of ASCII characters.
    if (in(c, 0xC2, 0xDF))
        return left >= 2 && in(p[1], 0x80, 0xBF) ? 2 : 0;
    // A second byte below A0 would be an overlong form of a character that fits in two bytes.
    if (c == 0xE0)
        return left >= 3 && in(p[1], 0xA0, 0xBF) && in(p[2], 0x80, 0xBF) ? 3 : 0;
    if (in(c, 0xE1, 0xEC) || in(c, 0xEE, 0xEF))
        return left >= 3 && in(p[1], 0x80, 0xBF) && in(p[2], 0x80, 0xBF) ? 3 : 0;
    // A second byte above 9F would encode a surrogate: ED A0 80 stands for U+D800.
    if (c == 0xED)
        return left >= 3 && in(p[1], 0x80, 0x9F) && in(p[2], 0x80, 0xBF) ? 3 : 0;
    // A second byte below 90 would be an overlong form of a character below U+10000.
    if (c == 0xF0)
        return left >= 4 && in(p[1], 0x90, 0xBF) && in(p[2], 0x80, 0xBF) && in(p[3], 0x80, 0xBF) ? 4 : 0;
    if (in(c, 0xF1, 0xF3))
        return left >= 4 && in(p[1], 0x80, 0xBF) && in(p[2], 0x80, 0xBF) && in(p[3], 0x80, 0xBF) ? 4 : 0;
    // The last code point, U+10FFFF, is F4 8F BF BF, so a second byte above 8F is out of range.
    if (c == 0xF4)
        return left >= 4 && in(p[1], 0x80, 0x8F) && in(p[2], 0x80, 0xBF) && in(p[3], 0x80, 0xBF) ? 4 : 0;
    // Reached for stray continuation bytes, C0, C1 and F5 to FF, and also for ASCII, which the
    // caller must handle before it asks.
    return 0;
}

// Picks the shortest form by range and fills six bits per continuation byte: U+20AC becomes E2 82
// AC. Surrogates are not checked here; escape() refuses or combines them before calling.
void appendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Must accept exactly the bytes that the word-wise test in skipPlainCharacters leaves unflagged,
// or the result would depend on where a character falls in the text. 0x7F counts as plain in both.
bool isPlainCharacter(unsigned char c) {
    return c >= 0x20 && c < 0x80 && c != '"' && c != '\\';
}

// Skips string characters that need no attention: printable ASCII other than the quote and the backslash.
// Eight at a time on little-endian machines: a byte of the word is flagged when it is below 0x20, a quote, a
// backslash or non-ASCII (the lowest flag is always exact; a borrow can only add flags above it).
const unsigned char* skipPlainCharacters(const unsigned char* at, const unsigned char* end) {
    // On a big-endian machine the lowest flag would belong to the last byte in memory rather than
    // the first, so there the bytewise loop does all the work.
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t ones = 0x0101010101010101ULL;
        constexpr std::uint64_t highs = 0x8080808080808080ULL;
        // Sets the top bit of a byte smaller than n through the borrow: 0x1F - 0x20 gives 0xFF,
        // while 0x20 - 0x20 gives 0. Masking with ~word drops bytes whose top bit was already set;
        // those are flagged separately by the `| word` below.
        const auto below = [](std::uint64_t word, std::uint64_t n) { return (word - ones * n) & ~word; };
        while (end - at >= 8) {
            // Copied with memcpy because `at` may have any alignment.
            std::uint64_t word = 0;
            std::memcpy(&word, at, 8);
            // The xor turns a matching byte into zero, so testing for "below 1" finds exactly the
            // quotes here and the backslashes in the next line.
            const std::uint64_t quote = word ^ (ones * '"');
            const std::uint64_t backslash = word ^ (ones * '\\');
            const std::uint64_t flags =
                (below(word, 0x20) | below(quote, 1) | below(backslash, 1) | word) & highs;
            // The flag is the top bit of its byte, so dividing by 8 gives the byte's offset: a
            // flag in the third byte is bit 23, and 23 / 8 = 2.
            if (flags != 0)
                return at + std::countr_zero(flags) / 8;
            at += 8;
        }
    }
    // Handles the last bytes, fewer than eight, after the word loop.
    while (at != end && isPlainCharacter(*at))
        ++at;
    // May equal `end`, so the caller has to test for that before reading the byte.
    return at;
}

// A quick reader for the JSON of everyday packets (objects, arrays, strings, whole numbers, literals) that
// builds the same tree as nlohmann's parser several times faster: that parser takes its input a character at
// a time and copies every character for its error messages. It gives up on what it does not handle
// (fractions, exponents, numbers of more than 18 digits, nesting deeper than maxJsonDepth) and at the first
// error; nlohmann's parser then reads the text from the start. So what is accepted or refused, and every
// value, stay exactly what nlohmann's parser makes of the text.
class QuickJsonReader {
public:
    // Keeps pointers into `text`, whose characters must stay alive while the reader is in use.
    explicit QuickJsonReader(std::string_view text)
        : m_at(reinterpret_cast<const unsigned char*>(text.data())), m_end(m_at + text.size()) {}

    // Succeeds only if one value and its surrounding whitespace take up the whole text. On failure
    // `result` may hold a half-built tree, which parseJson discards.
    bool read(Json& result) {
        skipWhitespace();
        if (!value(result, 0))
            return false;
        skipWhitespace();
        return m_at == m_end;
    }

private:
    void skipWhitespace() {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
            ++m_at;
    }

    // Advances only on a match; the end of the text counts as no match, so callers need no bounds
    // check of their own.
    bool consume(char c) {
        if (m_at == m_end || *m_at != static_cast<unsigned char>(c))
            return false;
        ++m_at;
        return true;
    }

    // The length test keeps memcmp inside the text. What follows the word is left to the caller:
    // in "truex" the x is refused because a comma, a closing bracket or the end must come next.
    bool literal(std::string_view word) {
        if (static_cast<std::size_t>(m_end - m_at) < word.size() ||
            std::memcmp(m_at, word.data(), word.size()) != 0)
            return false;
        m_at += word.size();
        return true;
    }

    // Chooses the reader by the first byte, so whitespace must already be skipped. `depth` is the
    // number of containers open around this value: 0 at the top, and one more for a container
    // opened here.
    bool value(Json& out, int depth) {
        if (m_at == m_end)
            return false;
        switch (*m_at) {
        case '{':
            return object(out, depth + 1);
        case '[':
            return array(out, depth + 1);
        case '"': {
            ++m_at;
            std::string text;
            if (!string(text))
                return false;
            out = std::move(text);
            return true;
        }
        case 't':
            if (!literal("true"))
                return false;
            out = true;
            return true;
        case 'f':
            if (!literal("false"))
                return false;
            out = false;
            return true;
        case 'n':
            if (!literal("null"))
                return false;
            out = nullptr;
            return true;
        // Also catches every byte that cannot start a value, since number() fails without a digit.
        default:
            return number(out);
        }
    }

    bool object(Json& out, int depth) {
        // Checked before anything inside is read, which bounds the recursion between value(),
        // object() and array().
        if (depth > maxJsonDepth)
            return false;
        ++m_at; // '{'
        out = Json::object();
        auto& members = out.get_ref<Json::object_t&>();
        skipWhitespace();
        if (consume('}'))
            return true;
        // After a comma the loop insists on another key, so {"a":1,} fails at the missing quote.
        for (;;) {
            std::string key;
            if (!consume('"') || !string(key))
                return false;
            skipWhitespace();
            if (!consume(':'))
                return false;
            skipWhitespace();
            // A repeated key keeps its last value, as with nlohmann's parser.
            if (!value(members[std::move(key)], depth))
                return false;
            skipWhitespace();
            if (consume('}'))
                return true;
            if (!consume(','))
                return false;
            skipWhitespace();
        }
    }

    bool array(Json& out, int depth) {
        if (depth > maxJsonDepth)
            return false;
        ++m_at; // '['
        out = Json::array();
        auto& items = out.get_ref<Json::array_t&>();
        skipWhitespace();
        if (consume(']'))
            return true;
        for (;;) {
            // The reference from emplace_back holds until the next one is added, and the element
            // is read completely before that. After a trailing comma, as in [1,], value() meets
            // the bracket and fails.
            if (!value(items.emplace_back(), depth))
                return false;
            skipWhitespace();
            if (consume(']'))
                return true;
            if (!consume(','))
                return false;
            skipWhitespace();
        }
    }

    // The rest of a string after its opening quote, unescaped into `out`.
    bool string(std::string& out) {
        // Text is copied in runs rather than by character. For ab\nc the run "ab" is appended at
        // the backslash, escape() adds the newline, and a new run starts at c.
        const unsigned char* run = m_at; // characters not yet copied
        for (;;) {
            m_at = skipPlainCharacters(m_at, m_end);
            // Either the closing quote is missing or there is a raw control character, which JSON
            // allows only as an escape.
            if (m_at == m_end || *m_at < 0x20)
                return false;
            if (*m_at >= 0x80) {
                const std::size_t length = utf8SequenceLength(m_at, m_end);
                if (length == 0)
                    return false;
                // The checked sequence stays part of the current run and is copied along with it.
                m_at += length;
                continue;
            }
            // The only bytes that can get here are a quote and a backslash; the run ends just
            // before it.
            out.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(m_at - run));
            if (*m_at++ == '"')
                return true;
            if (!escape(out))
                return false;
            run = m_at;
        }
    }

    // An escape after its backslash.
    bool escape(std::string& out) {
        if (m_at == m_end)
            return false;
        switch (*m_at++) {
        case '"':
            out += '"';
            return true;
        case '\\':
            out += '\\';
            return true;
        case '/':
            out += '/';
            return true;
        case 'b':
            out += '\b';
            return true;
        case 'f':
            out += '\f';
            return true;
        case 'n':
            out += '\n';
            return true;
        case 'r':
            out += '\r';
            return true;
        case 't':
            out += '\t';
            return true;
        case 'u':
            break;
        default:
            return false;
        }
        // hex4 adds to what it is given, so each code has to start from zero.
        std::uint32_t code = 0;
        if (!hex4(code))
            return false;
        if (code >= 0xDC00 && code <= 0xDFFF)
            return false; // a low surrogate alone
        // A high surrogate is half a character and must be followed at once by an escaped low one.
        if (code >= 0xD800 && code <= 0xDBFF) {
            std::uint32_t low = 0;
            if (!consume('\\') || !consume('u') || !hex4(low) || low < 0xDC00 || low > 0xDFFF)
                return false;
            // Each half supplies ten bits: for D83D and DE00, 0x3D << 10 is 0xF400, plus 0x200 and
            // 0x10000 gives U+1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(out, code);
        return true;
    }

    // Reads exactly four hex digits of either case: 00e9 gives 14 * 16 + 9 = 233. A bad digit
    // leaves the position moved, which is harmless because failure ends the whole read.
    bool hex4(std::uint32_t& code) {
        if (m_end - m_at < 4)
            return false;
        for (int i = 0; i < 4; ++i) {
            const unsigned char c = *m_at++;
            std::uint32_t digit = 0;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                return false;
            code = code * 16 + digit;
        }
        return true;
    }

    // A whole number: unsigned when not negative, signed when negative, as nlohmann's parser stores them.
    bool number(Json& out) {
        const bool negative = consume('-');
        const unsigned char* digits = m_at;
        if (m_at == m_end || !isDigit(static_cast<char>(*m_at)))
            return false;
        // A leading zero stands alone, so in 01 the number ends after the 0 and the caller refuses
        // the leftover 1.
        if (*m_at == '0')
            ++m_at;
        else
            while (m_at != m_end && isDigit(static_cast<char>(*m_at)))
                ++m_at;
        // Eighteen digits stay below 10^18, so neither the sum below nor its negation can overflow
        // a signed 64-bit value. Longer numbers, fractions and exponents go to nlohmann's parser.
        if (m_at - digits > 18 || (m_at != m_end && (*m_at == '.' || *m_at == 'e' || *m_at == 'E')))
            return false;
        std::uint64_t magnitude = 0;
        for (const unsigned char* p = digits; p != m_at; ++p)
            magnitude = magnitude * 10 + (*p - '0');
        // The stored type matters later: decodeOpen and putBack test is_number_unsigned, which is
        // how they refuse negative values.
        if (negative)
            out = -static_cast<std::int64_t>(magnitude);
        else
            out = magnitude;
        return true;
    }

    const unsigned char* m_at;
    const unsigned char* m_end;
};

bool parseJson(std::string_view text, Json& result) {
    if (QuickJsonReader(text).read(result))
        return true;
    // The quick reader may have stopped halfway, so its partial tree is dropped before the second
    // parse. A false from it is no verdict: 1.5 fails there and succeeds here.
    result = Json();
    DepthLimitedBuilder builder(result);
    return Json::sax_parse(text.data(), text.data() + text.size(), &builder);
}

// Appends the JSON text of `data` to `out` without an intermediate string.
void appendJson(const OrderedJson& data, std::string& out) {
    // Uses nlohmann's internal serializer, which its public dump() wraps, to write directly behind
    // the header already in `out`. The strict handler throws on invalid UTF-8 and can leave `out`
    // partly written.
    nlohmann::detail::serializer<OrderedJson> serializer(nlohmann::detail::output_adapter<char>(out), ' ',
                                                         OrderedJson::error_handler_t::strict);
    serializer.dump(data, false, false, 0);
}

// Moves every binary value of `node` into `attachments`, in document order, leaving placeholders.
void extractBinary(OrderedJson& node, std::vector<Bytes>& attachments) {
    switch (node.type()) {
    case OrderedJson::value_t::binary: {
        // The bytes are moved out before the node is overwritten, and "num" takes the list's size
        // before the push, so the first buffer gets 0 and the second 1.
        Bytes bytes = std::move(static_cast<Bytes&>(node.get_binary()));
        OrderedJson placeholder = OrderedJson::object();
        placeholder["_placeholder"] = true;
        placeholder["num"] = attachments.size();
        attachments.push_back(std::move(bytes));
        node = std::move(placeholder);
        break;
    }
    case OrderedJson::value_t::array:
    case OrderedJson::value_t::object:
        for (OrderedJson& child : node)
            extractBinary(child, attachments);
        break;
    default:
        break;
    }
}

// The emptiness test must come before front(). A number is accepted as a name: ["news",1] and [5]
// pass, ["connect"] does not.
bool isValidEventName(const Json& payload) {
    if (!payload.is_array() || payload.empty())
        return false;
    const Json& name = payload.front();
    return name.is_number() || (name.is_string() && !isReservedEvent(name.get_ref<const std::string&>()));
}

// What socket.io-parser's Decoder accepts as the payload of each packet type.
bool isValidPayload(PacketType type, const Json& payload) {
    switch (type) {
    case PacketType::Connect:
        return payload.is_object();
    case PacketType::Disconnect:
        return false; // carries none
    case PacketType::ConnectError:
        return payload.is_string() || payload.is_object();
    case PacketType::Event:
    case PacketType::BinaryEvent:
        return isValidEventName(payload);
    case PacketType::Ack:
    case PacketType::BinaryAck:
        return payload.is_array();
    }
    return false;
}

bool requiresPayload(PacketType type) {
    return type != PacketType::Connect && type != PacketType::Disconnect;
}

// Borrows the decoder's buffers for one pass. `placed` has one entry per buffer, null until used;
// its pointers stay valid because nodes are replaced in place and no container grows or shrinks
// meanwhile.
struct Reconstruction {
    std::vector<Bytes>& buffers;
    std::vector<Json*> placed; // where each attachment went first
};

// Replaces every placeholder in `node` with its attachment; false for a placeholder without a valid index.
bool putBack(Json& node, Reconstruction& state) {
    if (node.is_array()) {
        for (Json& child : node)
            if (!putBack(child, state))
                return false;
        return true;
    }
    if (!node.is_object())
        return true;
    const auto marker = node.find("_placeholder");
    // Only the boolean true marks a placeholder; an object with any other "_placeholder" value is
    // ordinary data and is searched like the rest.
    if (marker == node.end() || *marker != true) {
        for (Json& child : node)
            if (!putBack(child, state))
                return false;
        return true;
    }
    // The type is tested before the value is read. With two buffers, 0 and 1 are valid, while 2,
    // -1, 1.0 and a missing "num" are refused.
    const auto num = node.find("num");
    if (num == node.end() || !num->is_number_unsigned() || num->get<std::uint64_t>() >= state.buffers.size())
        return false;
    // Copied out now, because assigning to `node` below destroys the object that `num` points
    // into.
    const auto index = static_cast<std::size_t>(num->get<std::uint64_t>());
    // The first use moves the buffer away, so a later use has to copy from the tree instead.
    if (Json* first = state.placed[index]) {
        node = Json::binary(first->get_binary()); // referenced again: a copy
    } else {
        node = Json::binary(std::move(state.buffers[index]));
        state.placed[index] = &node;
    }
    return true;
}

} // namespace

OrderedJson binary(QByteArrayView data) {
    const auto* begin = reinterpret_cast<const std::uint8_t*>(data.data());
    return OrderedJson::binary(Bytes(begin, begin + data.size()));
}

// The type test comes first because get_binary throws for other types. An empty result may also
// mean an empty buffer.
QByteArray toByteArray(const Json& value) {
    if (!value.is_binary())
        return {};
    const Bytes& bytes = value.get_binary();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

bool isReservedEvent(std::string_view name) {
    for (std::string_view reserved : reservedEvents)
        if (name == reserved)
            return true;
    return false;
}

// The enumerators are the digit characters themselves, so the first byte is cast as it stands. The
// returned data is a view into `frame` and is valid only as long as its characters are.
std::optional<EnginePacket> decodeEngine(std::string_view frame) {
    if (frame.empty() || frame.front() < '0' || frame.front() > '6')
        return std::nullopt;
    return EnginePacket{static_cast<EngineType>(frame.front()), frame.substr(1)};
}

std::string encodeEngine(EngineType type, std::string_view data) {
    std::string frame;
    frame.reserve(1 + data.size());
    frame += static_cast<char>(type);
    frame += data;
    return frame;
}

std::optional<OpenPacket> decodeOpen(std::string_view data) {
    Json json;
    if (!parseJson(data, json) || !json.is_object())
        return std::nullopt;
    // Yields a value only for a whole, non-negative number within the bound, which is tested
    // before narrowing to int: 25000 passes, while -1, 25000.0 and a missing key do not.
    const auto wholeMs = [&json](const char* key) -> std::optional<int> {
        const auto it = json.find(key);
        if (it == json.end() || !it->is_number_unsigned() || it->get<std::uint64_t>() > maxIntervalMs)
            return std::nullopt;
        return static_cast<int>(it->get<std::uint64_t>());
    };
    OpenPacket open;
    const auto sid = json.find("sid");
    if (sid == json.end() || !sid->is_string() || sid->get_ref<const std::string&>().empty())
        return std::nullopt;
    open.sid = sid->get<std::string>();
    const auto interval = wholeMs("pingInterval");
    const auto timeout = wholeMs("pingTimeout");
    if (!interval || !timeout)
        return std::nullopt;
    open.pingInterval = *interval;
    open.pingTimeout = *timeout;
    const auto maxPayload = json.find("maxPayload");
    // An explicit null is treated like a missing key and leaves the limit at 0.
    if (maxPayload != json.end() && !maxPayload->is_null()) {
        // A larger value would not survive the cast to the signed type, so it fails the whole
        // packet.
        if (!maxPayload->is_number_unsigned() ||
            maxPayload->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        open.maxPayload = static_cast<qint64>(maxPayload->get<std::uint64_t>());
    }
    return open;
}

Encoded encode(PacketType type, OrderedJson data, std::optional<std::int64_t> id, std::string_view nsp) {
    Encoded out;
    // Reduced to the plain type first, so that the presence of buffers alone decides: a
    // BinaryEvent without any goes out as an Event.
    if (type == PacketType::BinaryEvent)
        type = PacketType::Event;
    else if (type == PacketType::BinaryAck)
        type = PacketType::Ack;
    if (type == PacketType::Event || type == PacketType::Ack) {
        extractBinary(data, out.attachments);
        if (!out.attachments.empty())
            type = type == PacketType::Event ? PacketType::BinaryEvent : PacketType::BinaryAck;
    }

    std::string& text = out.text;
    // The parts follow the order in which addText reads them. An Event ["a", one buffer] with id 7
    // in /chat becomes 451-/chat,7["a",{"_placeholder":true,"num":0}].
    text.reserve(64);
    text += static_cast<char>(EngineType::Message);
    text += static_cast<char>('0' + static_cast<int>(type));
    if (!out.attachments.empty()) {
        text += std::to_string(out.attachments.size());
        text += '-';
    }
    // The default namespace is left out, as the decoder assumes it; for others the comma marks
    // where the name ends.
    if (!nsp.empty() && nsp != "/") {
        text += nsp;
        text += ',';
    }
    // No separator follows the id: the bracket that opens an array payload ends the digits.
    if (id)
        text += std::to_string(*id);
    if (!data.is_null())
        appendJson(data, text);
    return out;
}

// The one exit for errors, so no failure leaves a half-received packet behind.
Decoder::Result Decoder::invalid(std::string error) {
    reset();
    Result result;
    result.status = Status::Invalid;
    result.error = std::move(error);
    return result;
}

// An expected count of zero is what marks the decoder as idle; addText and addBinary both go by
// it.
void Decoder::reset() {
    m_packet = Packet{};
    m_expected = 0;
    m_buffers.clear();
}

// Reads type, attachment count, namespace, id and payload in that order, each optional part
// recognised by its first character. For 51-/chat,7["a"] that gives a binary event, 1, /chat, 7
// and ["a"]. Members are filled only once everything has been checked.
Decoder::Result Decoder::addText(std::string_view text) {
    // Attachments must follow their packet directly. Both the pending packet and this text are
    // dropped.
    if (m_expected != 0)
        return invalid("text message while a binary packet waits for its attachments");
    if (text.empty())
        return invalid("empty packet");
    if (text.front() < '0' || text.front() > '6')
        return invalid("unknown packet type");

    Result result;
    Packet& packet = result.packet;
    packet.type = static_cast<PacketType>(text.front() - '0');
    std::size_t i = 1;

    std::size_t attachments = 0;
    const bool isBinary = packet.type == PacketType::BinaryEvent || packet.type == PacketType::BinaryAck;
    if (isBinary) {
        const std::size_t start = i;
        while (i < text.size() && isDigit(text[i])) {
            // Capped at one above the limit so that a long run of digits cannot overflow yet still
            // counts as too many: 99 goes 9, then min(99, 11) = 11.
            attachments = std::min<std::size_t>(attachments * 10 + static_cast<std::size_t>(text[i] - '0'),
                                                maxAttachments + 1);
            ++i;
        }
        // The end of the text is tested before the dash is read. A count of 0 is refused, since a
        // pending packet with nothing expected would look idle.
        if (i == start || i == text.size() || text[i] != '-' || attachments < 1)
            return invalid("illegal attachments");
        if (attachments > maxAttachments)
            return invalid("too many attachments");
        ++i;
    }

    // Without a comma the namespace takes the rest of the text: 0/chat is a Connect to /chat with
    // no payload. If there is no slash, the packet keeps its default "/".
    if (i < text.size() && text[i] == '/') {
        const std::size_t comma = text.find(',', i);
        const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        packet.nsp.assign(text.substr(i, end - i));
        i = comma == std::string_view::npos ? text.size() : comma + 1;
    }

    if (i < text.size() && isDigit(text[i])) {
        const std::size_t start = i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        if (i - start > maxAckIdDigits)
            return invalid("illegal acknowledgement id");
        std::int64_t id = 0;
        // The result needs no check: the range holds digits only, and their number was limited
        // above.
        std::from_chars(text.data() + start, text.data() + i, id);
        packet.id = id;
    }

    if (i < text.size()) {
        // Placeholders are still plain objects here; their indexes are checked once the
        // attachments are in.
        if (!parseJson(text.substr(i), packet.data) || !isValidPayload(packet.type, packet.data))
            return invalid("invalid payload");
    } else if (requiresPayload(packet.type)) {
        return invalid("missing payload");
    }

    if (!isBinary) {
        result.status = Status::Complete;
        return result;
    }
    // The payload was checked under its wire type; from here on callers see only the plain type.
    packet.type = packet.type == PacketType::BinaryEvent ? PacketType::Event : PacketType::Ack;
    m_packet = std::move(packet);
    m_expected = attachments;
    m_buffers.reserve(attachments);
    // A default Result means Pending and carries an empty packet; the real one waits in m_packet.
    return Result{};
}

Decoder::Result Decoder::addBinary(QByteArrayView data) {
    if (m_expected == 0)
        return invalid("binary message without a pending binary packet");
    const auto* begin = reinterpret_cast<const std::uint8_t*>(data.data());
    // Arrival order gives each buffer the index that a placeholder's "num" refers to. An empty
    // message still counts as an attachment.
    m_buffers.emplace_back(begin, begin + data.size());
    if (m_buffers.size() < m_expected)
        return Result{};

    // Done only when all buffers are present, because a placeholder may refer to any of them, in
    // any order.
    Reconstruction state{m_buffers, std::vector<Json*>(m_buffers.size(), nullptr)};
    if (!putBack(m_packet.data, state))
        return invalid("illegal attachments");
    // With two attachments and placeholders for number 0 alone, the second entry is still null and
    // the packet is refused.
    for (const Json* place : state.placed)
        if (!place)
            return invalid("attachment without a placeholder");

    // The packet has to be moved out before reset() clears it. After the reset the decoder is idle
    // and takes the next text message.
    Result result;
    result.status = Status::Complete;
    result.packet = std::move(m_packet);
    reset();
    return result;
}

} // namespace socketio
