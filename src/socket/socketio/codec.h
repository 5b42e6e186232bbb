#pragma once

// The Engine.IO v4 and Socket.IO v5 packet codec: plain functions and a small decoder state machine, with no
// networking, so it can be tested and fuzzed on its own.
//
// Byte buffers ride inside the JSON tree as JSON binary values (nlohmann's binary type), anywhere in a
// payload. The encoder moves each one out into an attachment and leaves {"_placeholder":true,"num":N} in its
// place (the packet becomes BINARY_EVENT or BINARY_ACK); the decoder puts the received attachments back where
// their placeholders were, so a handler sees the payload as the sender built it.

#include <QByteArray>
#include <QByteArrayView>

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace socketio {

// Received JSON is read as nlohmann::json; JSON to send is built as ordered_json, so its keys go on the wire
// in the order they were inserted.
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;
// The bytes of a JSON binary value (the container nlohmann's binary type wraps).
using Bytes = std::vector<std::uint8_t>;

// A byte buffer as a JSON value to put anywhere in a payload to send.
OrderedJson binary(QByteArrayView data);
// The bytes of a received JSON binary value (a copy), or an empty array for any other value.
QByteArray toByteArray(const Json& value);

// socket.io-parser's Decoder refuses a packet with more attachments than this (its `maxAttachments`).
inline constexpr std::size_t maxAttachments = 10;
// Received JSON nested deeper than this is refused, so nothing that walks it can run out of stack.
inline constexpr int maxJsonDepth = 128;

// Event names the protocol keeps for itself; an EVENT carrying one of them is invalid.
bool isReservedEvent(std::string_view name);

// ---- Engine.IO ----

enum class EngineType : char {
    Open = '0',
    Close = '1',
    Ping = '2',
    Pong = '3',
    Message = '4',
    Upgrade = '5',
    Noop = '6',
};

struct EnginePacket {
    EngineType type;
    std::string_view data; // the rest of the frame
};

// Splits a websocket text frame into its packet type and data; nullopt for an empty frame or an unknown type.
// (Over a websocket a binary frame is always a message packet: it never goes through here.)
std::optional<EnginePacket> decodeEngine(std::string_view frame);
std::string encodeEngine(EngineType type, std::string_view data = {});

// The handshake values of the open packet.
struct OpenPacket {
    std::string sid;
    int pingInterval = 0;  // milliseconds
    int pingTimeout = 0;   // milliseconds
    qint64 maxPayload = 0; // bytes per websocket message the server accepts; 0 when it sets no limit
};
// nullopt unless `data` is an object with a non-empty "sid" and whole, non-negative intervals of at most a
// day; "maxPayload" may be absent.
std::optional<OpenPacket> decodeOpen(std::string_view data);

// ---- Socket.IO ----

enum class PacketType {
    Connect = 0,
    Disconnect = 1,
    Event = 2,
    Ack = 3,
    ConnectError = 4,
    BinaryEvent = 5,
    BinaryAck = 6,
};

// A decoded packet. A binary packet comes out as Event or Ack with its attachments back in place.
struct Packet {
    PacketType type = PacketType::Event;
    std::string nsp = "/";
    std::optional<std::int64_t> id; // acknowledgement id
    Json data;                      // null when the packet carries no payload
};

// One packet as it goes on the wire: a text message (with the Engine.IO message prefix "4") followed by its
// attachments, each a binary message, with nothing between them.
struct Encoded {
    std::string text;
    std::vector<Bytes> attachments;
};

// Encodes a packet. For Event and Ack, binary values in `data` are moved out into attachments and the type
// becomes BinaryEvent or BinaryAck (passing a binary type gives the same result). A null `data` writes no
// payload. Throws nlohmann::json::type_error when a string in `data` is not valid UTF-8.
Encoded encode(PacketType type, OrderedJson data = nullptr, std::optional<std::int64_t> id = std::nullopt,
               std::string_view nsp = "/");

// Decodes the Socket.IO packets of one connection, message by message. It accepts what socket.io-parser's
// Decoder accepts, except that an EVENT, ACK or CONNECT_ERROR must carry a payload, an acknowledgement id has
// at most 18 digits, JSON may nest at most maxJsonDepth deep, a placeholder's "num" must be a whole number
// and every attachment must have a placeholder. After an invalid message it starts afresh.
class Decoder {
public:
    enum class Status {
        Complete, // `packet` holds a whole packet
        Pending,  // a binary packet still waits for attachments
        Invalid,  // the message breaks the protocol; `error` says how
    };
    struct Result {
        Status status = Status::Pending;
        Packet packet;
        std::string error;
    };

    // The Socket.IO part of an Engine.IO text message (after the "4").
    Result addText(std::string_view text);
    // An Engine.IO binary message: the next attachment of the pending binary packet.
    Result addBinary(QByteArrayView data);

    bool awaitingAttachments() const { return m_expected != 0; }
    void reset();

private:
    Result invalid(std::string error);

    Packet m_packet;
    std::size_t m_expected = 0;
    std::vector<Bytes> m_buffers;
};

} // namespace socketio
