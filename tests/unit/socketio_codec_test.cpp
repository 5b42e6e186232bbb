// The Engine.IO and Socket.IO packet codec, both ways. Encoded rows are the exact frames socket.io-parser
// writes for the same packets (its own test packets where it has them), so a field out of order, a missing
// comma after a namespace or a misnumbered placeholder fails a row. Invalid rows are the inputs the official
// decoder rejects plus this decoder's stricter checks; after each one the decoder must decode the next
// packet.

#include "socket/socketio/codec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using socketio::Bytes;
using socketio::Decoder;
using socketio::EngineType;
using socketio::Json;
using socketio::OrderedJson;
using socketio::PacketType;

// One websocket message: text, or binary.
struct Frame {
    bool isBinary = false;
    std::string content;
};
// The content is the full websocket text including the Engine.IO digit, so an event is written
// 42[...]: 4 for message, then 2 for event.
Frame text(std::string content) {
    return {false, std::move(content)};
}
Frame bin(std::string content) {
    return {true, std::move(content)};
}

// Builds the value an attachment should decode to. A JSON string with the same characters does not
// equal a binary value, so the rows using this also prove the kind.
Json bytes(std::string_view content) {
    return Json::binary(Bytes(content.begin(), content.end()));
}

// Labels a failing row with its whole frame sequence, since the outcome of the last frame can
// depend on those before it.
std::string describe(const std::vector<Frame>& frames) {
    std::string out;
    for (const Frame& frame : frames)
        out += (frame.isBinary ? "<binary " : "<text ") + frame.content + "> ";
    return out;
}

// Feeds the frames as the client does (text through the Engine.IO layer, binary straight to the decoder) and
// returns the result of the last one; every earlier frame must leave the packet pending.
Decoder::Result feed(Decoder& decoder, const std::vector<Frame>& frames) {
    Decoder::Result result;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Frame& frame = frames[i];
        if (frame.isBinary) {
            // The length is passed explicitly so that an attachment holding zero bytes is not cut
            // short.
            result = decoder.addBinary(QByteArrayView(frame.content.data(), qsizetype(frame.content.size())));
        } else {
            const auto engine = socketio::decodeEngine(frame.content);
            // A text frame that is not an Engine.IO message is a mistake in the test row, not a
            // decoder result, so it is reported here instead of being returned as a refusal.
            if (!engine || engine->type != EngineType::Message) {
                ADD_FAILURE() << "not an Engine.IO message: " << frame.content;
                return {};
            }
            // The Engine.IO digit is already gone here: for the frame 42["a"] the decoder receives
            // 2["a"].
            result = decoder.addText(engine->data);
        }
        // Stops at the first frame that settles the packet, so the caller sees that result and its
        // error. Feeding on would hide it: after a refused text frame, its attachment would be
        // refused as well, as a binary frame nobody asked for.
        if (i + 1 < frames.size() && result.status != Decoder::Status::Pending)
            return result;
    }
    return result;
}

// Turns attachments into strings, which can hold zero bytes and can be compared directly with the
// text in an EncodeRow.
std::vector<std::string> attachmentTexts(const socketio::Encoded& encoded) {
    std::vector<std::string> out;
    for (const Bytes& attachment : encoded.attachments)
        out.emplace_back(attachment.begin(), attachment.end());
    return out;
}

TEST(SocketIoEngineCodec, SplitsTextFrames) {
    struct Row {
        std::string frame;
        EngineType type;
        std::string data;
    };
    // The first character gives the type and the rest is handed on unread: 3probe becomes Pong
    // with "probe", and 42["a"] leaves 2["a"] for the packet decoder.
    for (const Row& row : std::vector<Row>{
             {R"(0{"sid":"a"})", EngineType::Open, R"({"sid":"a"})"},
             {"1", EngineType::Close, ""},
             {"2", EngineType::Ping, ""},
             {"3probe", EngineType::Pong, "probe"},
             {R"(42["a"])", EngineType::Message, R"(2["a"])"},
             {"5", EngineType::Upgrade, ""},
             {"6", EngineType::Noop, ""},
         }) {
        const auto packet = socketio::decodeEngine(row.frame);
        // Must be an ASSERT, because the lines below dereference the optional.
        ASSERT_TRUE(packet) << row.frame;
        EXPECT_EQ(packet->type, row.type) << row.frame;
        EXPECT_EQ(packet->data, row.data) << row.frame;
    }
    EXPECT_EQ(socketio::encodeEngine(EngineType::Pong), "3");
    EXPECT_EQ(socketio::encodeEngine(EngineType::Message, "2[\"a\"]"), "42[\"a\"]");
}

// The accepted digits end at 6, so 7 and 9 are refused. "/" is the character just before "0" in
// ASCII and checks the lower bound. In " 2" the leading space is not skipped, and an empty frame
// has no type at all.
TEST(SocketIoEngineCodec, RefusesUnknownFrames) {
    // "b..." is how polling carries base64 binary; over a websocket a text frame is never binary.
    for (const std::string frame : {"", "7", "9", "b4AAAA", "x", " 2", "/"})
        EXPECT_FALSE(socketio::decodeEngine(frame)) << '"' << frame << '"';
}

TEST(SocketIoEngineCodec, ReadsTheOpenPacket) {
    const auto open = socketio::decodeOpen(
        R"({"sid":"lv_VI97HAXpY6yYWAAAC","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->sid, "lv_VI97HAXpY6yYWAAAC");
    EXPECT_EQ(open->pingInterval, 25000);
    EXPECT_EQ(open->pingTimeout, 20000);
    EXPECT_EQ(open->maxPayload, 1000000);

    // maxPayload may be left out and then reads as 0. A pingInterval of 0 is accepted too, so the
    // lower bound on it excludes negative numbers but not zero.
    const auto unlimited = socketio::decodeOpen(R"({"sid":"x","pingInterval":0,"pingTimeout":5})");
    ASSERT_TRUE(unlimited);
    EXPECT_EQ(unlimited->maxPayload, 0);
}

// From the fourth row on, each text spoils one thing in an otherwise good packet: sid must be a
// text that is not empty, both ping values must be present, whole and not negative, and nothing
// may follow the object. The pingTimeout of 86400001 is refused for its size alone. An optional
// maxPayload is still checked when it is there.
TEST(SocketIoEngineCodec, RefusesBadOpenPackets) {
    for (const std::string data : {
             "",
             "not json",
             "[]",
             R"({"pingInterval":1,"pingTimeout":1})",
             R"({"sid":"","pingInterval":1,"pingTimeout":1})",
             R"({"sid":7,"pingInterval":1,"pingTimeout":1})",
             R"({"sid":"x","pingInterval":"25000","pingTimeout":1})",
             R"({"sid":"x","pingInterval":-1,"pingTimeout":1})",
             R"({"sid":"x","pingInterval":2.5,"pingTimeout":1})",
             R"({"sid":"x","pingInterval":1})",
             R"({"sid":"x","pingInterval":1,"pingTimeout":86400001})",
             R"({"sid":"x","pingInterval":1,"pingTimeout":1,"maxPayload":-1})",
             R"({"sid":"x","pingInterval":1,"pingTimeout":1,"maxPayload":"1e6"})",
             R"({"sid":"x","pingInterval":1,"pingTimeout":1} trailing)",
         })
        EXPECT_FALSE(socketio::decodeOpen(data)) << data;
}

// The arguments for one encode call and the output it must give. The type is what the caller
// passes, which can differ from the digit in frame: an Event holding binary data is written with
// 5, not 2.
struct EncodeRow {
    PacketType type;
    OrderedJson data;
    // Empty means the packet asks for no acknowledgement, which is different from id 0: the row
    // with id 0 writes 420["chat",...].
    std::optional<std::int64_t> id;
    std::string nsp;
    std::string frame;
    std::vector<std::string> attachments;
};

// Shared by the encoding test and the round trip test. It returns a new vector on each call, so a
// test may move data out of its rows without harming the other.
std::vector<EncodeRow> encodeRows() {
    using socketio::binary;
    // nlohmann decides from the shape of a brace list whether it means an object or an array; the
    // Connect rows rely on that to get objects. Packet arguments must be arrays whatever they
    // hold, so this helper says so outright.
    const auto array = [](OrderedJson::initializer_list_t items) { return OrderedJson::array(items); };
    const OrderedJson empty = OrderedJson::object();
    OrderedJson ordered = OrderedJson::object();
    // Adds z before a on purpose. The frame must keep insertion order, and a sorted object would
    // put a first.
    ordered["z"] = 1;
    ordered["a"] = "नमस्ते 😀";
    OrderedJson nested = OrderedJson::object();
    nested["b"] = array({"c", binary("abc")});
    // Places binary values at different depths to fix their numbering: x gets 0, then the two
    // elements of y get 1 and 2. The empty one still takes a number and an attachment.
    OrderedJson several = OrderedJson::object();
    several["x"] = binary("1");
    several["y"] = array({binary("2"), binary("")});
    // A frame is built in a fixed order. In 451-/cool,23[...] the 4 is the Engine.IO message, 5 an
    // event with binary data, 1- the attachment count, then the namespace with its comma, the id
    // and the JSON. Namespace "/" is left out, and null data writes nothing, hence a bare 40.
    // Binary content changes Event to 5 and Ack to 6.
    return {
        {PacketType::Connect, {{"secret_token", "abc"}}, {}, "/", R"(40{"secret_token":"abc"})", {}},
        {PacketType::Connect, nullptr, {}, "/", "40", {}},
        {PacketType::Connect, {{"token", "123"}}, {}, "/woot", R"(40/woot,{"token":"123"})", {}},
        {PacketType::Disconnect, nullptr, {}, "/", "41", {}},
        {PacketType::Disconnect, nullptr, {}, "/woot", "41/woot,", {}},
        {PacketType::Event, array({"a", 1, empty}), {}, "/", R"(42["a",1,{}])", {}},
        {PacketType::Event, array({1, "a", empty}), {}, "/", R"(42[1,"a",{}])", {}},
        {PacketType::Event, array({"a", 1, empty}), 1, "/test", R"(42/test,1["a",1,{}])", {}},
        {PacketType::Event, array({"chat", ordered}), 0, "/", R"(420["chat",{"z":1,"a":"नमस्ते 😀"}])", {}},
        {PacketType::Ack, array({"a", 1, empty}), 123, "/", R"(43123["a",1,{}])", {}},
        {PacketType::Ack, OrderedJson::array(), 4, "/", "434[]", {}},
        {PacketType::ConnectError, "Unauthorized", {}, "/", R"(44"Unauthorized")", {}},
        {PacketType::ConnectError,
         {{"message", "Unauthorized"}},
         {},
         "/",
         R"(44{"message":"Unauthorized"})",
         {}},
        {PacketType::Event,
         array({"a", binary("abc")}),
         23,
         "/cool",
         R"(451-/cool,23["a",{"_placeholder":true,"num":0}])",
         {"abc"}},
        {PacketType::Event,
         array({"a", nested}),
         23,
         "/cool",
         R"(451-/cool,23["a",{"b":["c",{"_placeholder":true,"num":0}]}])",
         {"abc"}},
        {PacketType::Ack,
         array({"a", binary("xxx"), empty}),
         127,
         "/back",
         R"(461-/back,127["a",{"_placeholder":true,"num":0},{}])",
         {"xxx"}},
        {PacketType::Event,
         array({"files", several}),
         {},
         "/",
         R"(453-["files",{"x":{"_placeholder":true,"num":0},"y":[{"_placeholder":true,"num":1},{"_placeholder":true,"num":2}]}])",
         {"1", "2", ""}},
        {PacketType::BinaryAck,
         array({binary(QByteArrayView("\x00\xff", 2)), 2}),
         9,
         "/",
         R"(461-9[{"_placeholder":true,"num":0},2])",
         {std::string("\x00\xff", 2)}},
    };
}

TEST(SocketIoPacketCodec, EncodesPackets) {
    for (EncodeRow& row : encodeRows()) {
        const auto encoded = socketio::encode(row.type, row.data, row.id, row.nsp);
        EXPECT_EQ(encoded.text, row.frame);
        EXPECT_EQ(attachmentTexts(encoded), row.attachments) << row.frame;
    }
}

TEST(SocketIoPacketCodec, DecodesWhatItEncodes) {
    for (EncodeRow& row : encodeRows()) {
        // Has to be taken before the next line, which moves row.data away. It also converts the
        // value to the JSON type that the decoder produces.
        const Json expected = Json(row.data);
        auto encoded = socketio::encode(row.type, std::move(row.data), row.id, row.nsp);
        std::vector<Frame> frames{text(encoded.text)};
        for (const Bytes& attachment : encoded.attachments)
            frames.push_back(bin(std::string(attachment.begin(), attachment.end())));

        Decoder decoder;
        const auto result = feed(decoder, frames);
        // Stops the test unless the packet is complete, because the fields of result.packet are
        // compared next.
        ASSERT_EQ(result.status, Decoder::Status::Complete) << row.frame << ": " << result.error;
        // The decoder reports a binary acknowledgement as a plain Ack, since the bytes are back in
        // place by then. Binary events need no such mapping here, as their rows already say Event.
        const PacketType plain = row.type == PacketType::BinaryAck ? PacketType::Ack : row.type;
        EXPECT_EQ(result.packet.type, plain) << row.frame;
        EXPECT_EQ(result.packet.nsp, row.nsp) << row.frame;
        EXPECT_EQ(result.packet.id, row.id) << row.frame;
        // Expects the original binary values, so a placeholder object left in the tree fails.
        EXPECT_EQ(result.packet.data, expected) << row.frame;
        // A finished packet must leave nothing owed, otherwise the decoder would refuse the next
        // text frame.
        EXPECT_FALSE(decoder.awaitingAttachments());
    }
}

TEST(SocketIoPacketCodec, DecodesPacketsFromTheServer) {
    struct Row {
        std::vector<Frame> frames;
        PacketType type;
        std::string nsp;
        std::optional<std::int64_t> id;
        Json data;
    };
    // The comma after a namespace may be missing when nothing follows it, as in 41/admin. In 430[]
    // the 0 is an id, not a missing one. The 18 nines are a long id that must arrive without
    // rounding. In the frame starting 452- the first placeholder has num 1, so it takes the second
    // attachment: placeholders are resolved by number, not by position.
    const std::vector<Row> rows = {
        {{text(R"(40{"sid":"abc","pid":"x"})")},
         PacketType::Connect,
         "/",
         {},
         {{"sid", "abc"}, {"pid", "x"}}},
        {{text("40")}, PacketType::Connect, "/", {}, nullptr},
        {{text(R"(40/admin,{"sid":"abc"})")}, PacketType::Connect, "/admin", {}, {{"sid", "abc"}}},
        {{text("41")}, PacketType::Disconnect, "/", {}, nullptr},
        {{text("41/admin,")}, PacketType::Disconnect, "/admin", {}, nullptr},
        {{text("41/admin")}, PacketType::Disconnect, "/admin", {}, nullptr},
        {{text(R"(42["chat",{"msg":"hi"}])")},
         PacketType::Event,
         "/",
         {},
         Json::parse(R"(["chat",{"msg":"hi"}])")},
        {{text(R"(4217["question"])")}, PacketType::Event, "/", 17, Json::parse(R"(["question"])")},
        {{text(R"(42[1,"a"])")}, PacketType::Event, "/", {}, Json::parse(R"([1,"a"])")},
        {{text(R"(430[])")}, PacketType::Ack, "/", 0, Json::array()},
        {{text(R"(43999999999999999999[1,"two",{"3":[3]}])")},
         PacketType::Ack,
         "/",
         999999999999999999,
         Json::parse(R"([1,"two",{"3":[3]}])")},
        {{text(R"(44{"message":"invalid token","data":{"code":401}})")},
         PacketType::ConnectError,
         "/",
         {},
         Json::parse(R"({"message":"invalid token","data":{"code":401}})")},
        {{text(R"(44"Unauthorized")")}, PacketType::ConnectError, "/", {}, "Unauthorized"},
        // A placeholder outside a binary packet is plain data.
        {{text(R"(42["a",{"_placeholder":true,"num":0}])")},
         PacketType::Event,
         "/",
         {},
         Json::parse(R"(["a",{"_placeholder":true,"num":0}])")},
        // Attachments are bytes whatever they hold: one that reads like a packet is still an attachment.
        {{text(R"(451-["a",{"_placeholder":true,"num":0}])"), bin(R"(42["evil"])")},
         PacketType::Event,
         "/",
         {},
         Json::array({"a", bytes(R"(42["evil"])")})},
        {{text(R"(452-["a",{"_placeholder":true,"num":1},{"_placeholder":true,"num":0}])"), bin("first"),
          bin("2")},
         PacketType::Event,
         "/",
         {},
         Json::array({"a", bytes("2"), bytes("first")})},
        // One attachment may be referenced twice, as socket.io-parser allows.
        {{text(R"(451-["a",{"_placeholder":true,"num":0},[{"_placeholder":true,"num":0}]])"), bin("xy")},
         PacketType::Event,
         "/",
         {},
         Json::array({"a", bytes("xy"), Json::array({bytes("xy")})})},
        {{text(R"(461-/back,127[{"_placeholder":true,"num":0},{}])"), bin("")},
         PacketType::Ack,
         "/back",
         127,
         Json::array({bytes(""), Json::object()})},
    };
    for (const Row& row : rows) {
        // Each row gets its own decoder, so no pending packet can carry over from the row before.
        Decoder decoder;
        const auto result = feed(decoder, row.frames);
        ASSERT_EQ(result.status, Decoder::Status::Complete) << describe(row.frames) << result.error;
        EXPECT_EQ(result.packet.type, row.type) << describe(row.frames);
        EXPECT_EQ(result.packet.nsp, row.nsp) << describe(row.frames);
        EXPECT_EQ(result.packet.id, row.id) << describe(row.frames);
        EXPECT_EQ(result.packet.data, row.data) << describe(row.frames);
    }
}

TEST(SocketIoPacketCodec, RefusesInvalidPackets) {
    // Inside the event's own array these 129 arrays make 130 levels. The brackets balance, so the
    // row is refused for its depth and not for its syntax.
    const std::string deep = std::string(129, '[') + std::string(129, ']');
    // Some rows fail on their text frame and others once the attachments have arrived; feed
    // returns the refusal in both cases. The names connect, disconnect, connect_error and
    // newListener are reserved and can't be events. The id 1234567890123456789 would fit in 64
    // bits yet is refused, so the limit is tighter than overflow. Each announced attachment must
    // be used: in the 452- row the second has no placeholder.
    const std::vector<std::vector<Frame>> rows = {
        // socket.io-parser's own invalid inputs, behind the Engine.IO message prefix.
        {text(R"(4442["some","data")")},
        {text(R"(40/admin,"invalid")")},
        {text("40[]")},
        {text("41/admin,{}")},
        {text(R"(42/admin,"invalid)")},
        {text("42/admin,{}")},
        {text(R"(42[{"toString":"foo"}])")},
        {text(R"(42[true,"foo"])")},
        {text(R"(42[null,"bar"])")},
        {text(R"(42["connect"])")},
        {text(R"(42["disconnect","123"])")},
        {text("4999")},
        {text("45")},
        {text(R"(451-["hello",{"_placeholder":true,"num":"splice"}])"), bin("world")},
        {text(R"(451-["hello",{"_placeholder":true,"num":1}])"), bin("world")},
        {bin("world")},
        {text(R"(451-["hello",{"_placeholder":true,"num":0}])"), text(R"(42["hello"])")},
        // Further checks of its decoder.
        {text("4")},
        {text("47")},
        {text(R"(42["connect_error"])")},
        {text(R"(42["newListener"])")},
        {text("42[]")},
        {text(R"(42{"a":1})")},
        {text(R"(43abc[])")},
        {text(R"(43{"a":1})")},
        {text(R"(42["a"]x)")},
        {text(R"(44[])")},
        {text(R"(40"x")")},
        {text(R"(450-["a"])")},
        {text(R"(45-["a"])")},
        {text(R"(45x-["a"])")},
        {text(R"(451["a"])")},
        {text(R"(4511-["a"])")},
        {text(R"(459999999999999999999999-["a"])")},
        {text(R"(451-[{"_placeholder":true,"num":0}])"), bin("x")},
        // This decoder's stricter rules.
        {text("42")},
        {text("43")},
        {text("44")},
        {text(R"(431234567890123456789[])")},
        {text("42[\"a\",\"\xff\"]")},
        {text("42[\"a\"," + deep + "]")},
        {text(R"(452-["a",{"_placeholder":true,"num":0}])"), bin("used"), bin("unused")},
        {text(R"(451-["a",{"_placeholder":true,"num":0.0}])"), bin("x")},
        {text(R"(451-["a",{"_placeholder":true,"num":-1}])"), bin("x")},
        {text(R"(451-["a",{"_placeholder":true}])"), bin("x")},
    };
    for (const auto& frames : rows) {
        Decoder decoder;
        const auto result = feed(decoder, frames);
        EXPECT_EQ(result.status, Decoder::Status::Invalid) << describe(frames);
        EXPECT_FALSE(result.error.empty()) << describe(frames);
        // A refusal must also drop the half-read packet. Were the decoder still waiting, the next
        // text frame would be refused for interrupting it.
        EXPECT_FALSE(decoder.awaitingAttachments()) << describe(frames);
        // Uses the same decoder without calling reset(), so the recovery has to be the decoder's
        // own work.
        const auto next = feed(decoder, {text(R"(42["next"])")});
        EXPECT_EQ(next.status, Decoder::Status::Complete) << "after " << describe(frames);
    }
}

// The counterpart of the too-deep row above: exactly maxJsonDepth levels must still pass, which
// catches a limit that is one too low.
TEST(SocketIoPacketCodec, NestingUpToTheLimitIsAccepted) {
    const int depth = socketio::maxJsonDepth - 1; // inside the event's own array
    Decoder decoder;
    const auto result =
        feed(decoder, {text("42[\"a\"," + std::string(depth, '[') + std::string(depth, ']') + "]")});
    EXPECT_EQ(result.status, Decoder::Status::Complete) << result.error;
}

TEST(SocketIoPacketCodec, ResetDropsAPendingBinaryPacket) {
    Decoder decoder;
    EXPECT_EQ(feed(decoder, {text(R"(451-["hello",{"_placeholder":true,"num":0}])")}).status,
              Decoder::Status::Pending);
    EXPECT_TRUE(decoder.awaitingAttachments());
    // Without this call the event below would be refused, because it arrives while an attachment
    // is owed. Its completion is therefore the proof that the pending packet is gone.
    decoder.reset();
    const auto result = feed(decoder, {text(R"(42["hello"])")});
    ASSERT_EQ(result.status, Decoder::Status::Complete);
    EXPECT_EQ(result.packet.data, Json::array({"hello"}));
}

// The byte c3 opens a two-byte UTF-8 sequence, but 28 can't continue one. The JSON library's
// type_error reaches the caller of encode, so code that sends text from outside must be ready for
// it.
TEST(SocketIoPacketCodec, RefusesTextThatIsNotUtf8) {
    EXPECT_THROW(socketio::encode(PacketType::Event, OrderedJson::array({"chat", "\xc3\x28"})),
                 OrderedJson::type_error);
}

TEST(SocketIoPacketCodec, BinaryHelpersCarryEveryByte) {
    // The length is required: the first byte is zero, and without it QByteArray would take the
    // text as empty.
    const QByteArray raw("\x00\x01\xfe\xff", 4);
    const OrderedJson value = socketio::binary(raw);
    ASSERT_TRUE(value.is_binary());
    EXPECT_EQ(socketio::toByteArray(Json(value)), raw);
    // A value that is not binary gives an empty array instead of an exception, so callers can't
    // tell it from an empty attachment by the result alone.
    EXPECT_TRUE(socketio::toByteArray(Json("text")).isEmpty());
}

} // namespace
