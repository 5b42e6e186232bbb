// The Engine.IO/Socket.IO decoder fed a connection's websocket messages: text packets, binary packets
// followed by their attachments, attachments without a header, wrong counts. Every packet it hands out must
// be valid and must come back unchanged through the encoder and a fresh decoder. Each text message is also
// read as JSON on its own, where the decoder's reader must agree with nlohmann's parser.

#include "fuzz_support.h"
#include "socket/socketio/codec.h"

#include <string>

using namespace socketio;

namespace {

int depthOf(const Json& value) {
    int deepest = 0;
    if (value.is_structured()) {
        for (const Json& child : value)
            deepest = std::max(deepest, depthOf(child));
        return deepest + 1;
    }
    return 0;
}

enum class Integers { SameKind, AnyKind };

// Equal values of the same JSON kinds all the way down (0 and 0u compare equal, but a placeholder's "num"
// must be unsigned, so the kinds matter). With Integers::AnyKind a signed and an unsigned whole number of
// the same value count as the same: "-0" reads as a signed zero and is written back as "0".
bool identical(const Json& a, const Json& b, Integers integers = Integers::SameKind) {
    if (integers == Integers::AnyKind && a.is_number_integer() && b.is_number_integer())
        return a == b;
    if (a.type() != b.type() || a.size() != b.size())
        return false;
    if (a.is_object()) {
        for (auto it = a.begin(); it != a.end(); ++it) {
            const auto other = b.find(it.key());
            if (other == b.end() || !identical(it.value(), *other, integers))
                return false;
        }
        return true;
    }
    if (a.is_array()) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!identical(a[i], b[i], integers))
                return false;
        return true;
    }
    return a == b;
}

void checkValid(const Packet& packet) {
    FUZZ_CHECK(packet.type != PacketType::BinaryEvent && packet.type != PacketType::BinaryAck);
    FUZZ_CHECK(!packet.nsp.empty() && packet.nsp.front() == '/' && packet.nsp.find(',') == std::string::npos);
    switch (packet.type) {
    case PacketType::Event:
        FUZZ_CHECK(packet.data.is_array() && !packet.data.empty());
        FUZZ_CHECK(packet.data.front().is_number() ||
                   (packet.data.front().is_string() &&
                    !isReservedEvent(packet.data.front().get_ref<const std::string&>())));
        break;
    case PacketType::Ack:
        FUZZ_CHECK(packet.data.is_array());
        break;
    case PacketType::Connect:
        FUZZ_CHECK(packet.data.is_null() || packet.data.is_object());
        break;
    case PacketType::Disconnect:
        FUZZ_CHECK(packet.data.is_null());
        break;
    case PacketType::ConnectError:
        FUZZ_CHECK(packet.data.is_string() || packet.data.is_object());
        break;
    default:
        break;
    }
    FUZZ_CHECK(depthOf(packet.data) <= maxJsonDepth);
}

// What the encoder makes of a decoded packet decodes to the same packet.
void checkRoundTrip(const Packet& packet) {
    const Encoded encoded = encode(packet.type, OrderedJson(packet.data), packet.id, packet.nsp);
    FUZZ_CHECK(!encoded.text.empty() && encoded.text.front() == '4');
    Decoder decoder;
    Decoder::Result result = decoder.addText(std::string_view(encoded.text).substr(1));
    for (const Bytes& attachment : encoded.attachments) {
        FUZZ_CHECK(result.status == Decoder::Status::Pending);
        result = decoder.addBinary(
            QByteArrayView(reinterpret_cast<const char*>(attachment.data()), qsizetype(attachment.size())));
    }
    FUZZ_CHECK(result.status == Decoder::Status::Complete);
    FUZZ_CHECK(result.packet.type == packet.type);
    FUZZ_CHECK(result.packet.nsp == packet.nsp);
    FUZZ_CHECK(result.packet.id == packet.id);
    FUZZ_CHECK(identical(result.packet.data, packet.data, Integers::AnyKind));
}

// The decoder's JSON reader accepts exactly what nlohmann's parser accepts (up to the depth limit) and
// builds the same tree. An acknowledgement carries any JSON list, so the text goes in as one.
void checkJsonReader(std::string_view text) {
    const std::string list = "[" + std::string(text) + "]";
    const Json expected = Json::parse(list, nullptr, false);
    Decoder decoder;
    const Decoder::Result result = decoder.addText("3" + list);
    if (expected.is_discarded() || depthOf(expected) > maxJsonDepth) {
        FUZZ_CHECK(result.status == Decoder::Status::Invalid);
        return;
    }
    FUZZ_CHECK(result.status == Decoder::Status::Complete);
    FUZZ_CHECK(identical(result.packet.data, expected));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Decoder decoder;
    for (const Frame& frame : splitFrames(data, size)) {
        Decoder::Result result;
        if (frame.binary) {
            const bool waiting = decoder.awaitingAttachments();
            result = decoder.addBinary(QByteArrayView(frame.bytes.data(), qsizetype(frame.bytes.size())));
            FUZZ_CHECK(waiting || result.status == Decoder::Status::Invalid);
        } else {
            checkJsonReader(frame.bytes);
            const auto engine = decodeEngine(frame.bytes);
            if (!engine)
                continue;
            if (engine->type == EngineType::Open) {
                if (const auto open = decodeOpen(engine->data))
                    FUZZ_CHECK(!open->sid.empty() && open->pingInterval >= 0 && open->pingTimeout >= 0 &&
                               open->maxPayload >= 0);
                continue;
            }
            if (engine->type != EngineType::Message)
                continue;
            result = decoder.addText(engine->data);
        }
        switch (result.status) {
        case Decoder::Status::Complete:
            FUZZ_CHECK(!decoder.awaitingAttachments());
            checkValid(result.packet);
            checkRoundTrip(result.packet);
            break;
        case Decoder::Status::Invalid:
            FUZZ_CHECK(!decoder.awaitingAttachments() && !result.error.empty());
            break;
        case Decoder::Status::Pending:
            FUZZ_CHECK(decoder.awaitingAttachments());
            break;
        }
    }
    return 0;
}
