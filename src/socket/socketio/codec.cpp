#include "socket/socketio/codec.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <utility>

namespace socketio {

namespace {

constexpr std::array<std::string_view, 6> reservedEvents = {
    "connect", "connect_error", "disconnect", "disconnecting", "newListener", "removeListener",
};

constexpr int maxAckIdDigits = 18; // always fits a signed 64-bit id
constexpr qint64 maxIntervalMs = 24 * 60 * 60 * 1000;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Builds the tree exactly as nlohmann's own parser does, but refuses nesting deeper than maxJsonDepth. The
// parser itself is iterative; the depth bound protects the recursive walks that come after it.
class DepthLimitedBuilder {
public:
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
    bool start_object(std::size_t size) { return enter() && m_dom.start_object(size); }
    bool key(Json::string_t& value) { return m_dom.key(value); }
    bool end_object() {
        --m_depth;
        return m_dom.end_object();
    }
    bool start_array(std::size_t size) { return enter() && m_dom.start_array(size); }
    bool end_array() {
        --m_depth;
        return m_dom.end_array();
    }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) { return false; }

private:
    bool enter() { return ++m_depth <= maxJsonDepth; }

    nlohmann::detail::json_sax_dom_parser<Json> m_dom;
    int m_depth = 0;
};

bool parseJson(std::string_view text, Json& result) {
    DepthLimitedBuilder builder(result);
    return Json::sax_parse(text.data(), text.data() + text.size(), &builder);
}

// Appends the JSON text of `data` to `out` without an intermediate string.
void appendJson(const OrderedJson& data, std::string& out) {
    nlohmann::detail::serializer<OrderedJson> serializer(nlohmann::detail::output_adapter<char>(out), ' ',
                                                         OrderedJson::error_handler_t::strict);
    serializer.dump(data, false, false, 0);
}

// Moves every binary value of `node` into `attachments`, in document order, leaving placeholders.
void extractBinary(OrderedJson& node, std::vector<Bytes>& attachments) {
    switch (node.type()) {
    case OrderedJson::value_t::binary: {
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
    if (marker == node.end() || *marker != true) {
        for (Json& child : node)
            if (!putBack(child, state))
                return false;
        return true;
    }
    const auto num = node.find("num");
    if (num == node.end() || !num->is_number_unsigned() || num->get<std::uint64_t>() >= state.buffers.size())
        return false;
    const auto index = static_cast<std::size_t>(num->get<std::uint64_t>());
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
    if (maxPayload != json.end() && !maxPayload->is_null()) {
        if (!maxPayload->is_number_unsigned() ||
            maxPayload->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        open.maxPayload = static_cast<qint64>(maxPayload->get<std::uint64_t>());
    }
    return open;
}

Encoded encode(PacketType type, OrderedJson data, std::optional<std::int64_t> id, std::string_view nsp) {
    Encoded out;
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
    text.reserve(64);
    text += static_cast<char>(EngineType::Message);
    text += static_cast<char>('0' + static_cast<int>(type));
    if (!out.attachments.empty()) {
        text += std::to_string(out.attachments.size());
        text += '-';
    }
    if (!nsp.empty() && nsp != "/") {
        text += nsp;
        text += ',';
    }
    if (id)
        text += std::to_string(*id);
    if (!data.is_null())
        appendJson(data, text);
    return out;
}

Decoder::Result Decoder::invalid(std::string error) {
    reset();
    Result result;
    result.status = Status::Invalid;
    result.error = std::move(error);
    return result;
}

void Decoder::reset() {
    m_packet = Packet{};
    m_expected = 0;
    m_buffers.clear();
}

Decoder::Result Decoder::addText(std::string_view text) {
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
            attachments = std::min<std::size_t>(attachments * 10 + static_cast<std::size_t>(text[i] - '0'),
                                                maxAttachments + 1);
            ++i;
        }
        if (i == start || i == text.size() || text[i] != '-' || attachments < 1)
            return invalid("illegal attachments");
        if (attachments > maxAttachments)
            return invalid("too many attachments");
        ++i;
    }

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
        std::from_chars(text.data() + start, text.data() + i, id);
        packet.id = id;
    }

    if (i < text.size()) {
        if (!parseJson(text.substr(i), packet.data) || !isValidPayload(packet.type, packet.data))
            return invalid("invalid payload");
    } else if (requiresPayload(packet.type)) {
        return invalid("missing payload");
    }

    if (!isBinary) {
        result.status = Status::Complete;
        return result;
    }
    packet.type = packet.type == PacketType::BinaryEvent ? PacketType::Event : PacketType::Ack;
    m_packet = std::move(packet);
    m_expected = attachments;
    m_buffers.reserve(attachments);
    return Result{};
}

Decoder::Result Decoder::addBinary(QByteArrayView data) {
    if (m_expected == 0)
        return invalid("binary message without a pending binary packet");
    const auto* begin = reinterpret_cast<const std::uint8_t*>(data.data());
    m_buffers.emplace_back(begin, begin + data.size());
    if (m_buffers.size() < m_expected)
        return Result{};

    Reconstruction state{m_buffers, std::vector<Json*>(m_buffers.size(), nullptr)};
    if (!putBack(m_packet.data, state))
        return invalid("illegal attachments");
    for (const Json* place : state.placed)
        if (!place)
            return invalid("attachment without a placeholder");

    Result result;
    result.status = Status::Complete;
    result.packet = std::move(m_packet);
    reset();
    return result;
}

} // namespace socketio
