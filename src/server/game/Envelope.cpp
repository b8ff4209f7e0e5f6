#include "server/game/Envelope.h"

#include <algorithm>
#include <charconv>

#include "server/common/Base64.h"

namespace Server {
namespace {

enum class Type { Text, Integer, Flag, Bytes, TextMap, NumberMap, Presences };
using Shape = std::map<std::string, Type>;

const std::map<std::string, Shape> REQUESTS = {
    {"ping", {}},
    {"matchmaker_add",
     {{"query", Type::Text},
      {"min_count", Type::Integer},
      {"max_count", Type::Integer},
      {"string_properties", Type::TextMap},
      {"numeric_properties", Type::NumberMap}}},
    {"matchmaker_remove", {{"ticket", Type::Text}}},
    {"match_create", {}},
    {"match_join", {{"match_id", Type::Text}, {"token", Type::Text}, {"metadata", Type::TextMap}}},
    {"match_leave", {{"match_id", Type::Text}}},
    {"match_data_send",
     {{"match_id", Type::Text},
      {"op_code", Type::Integer},
      {"data", Type::Bytes},
      {"presences", Type::Presences},
      {"reliable", Type::Flag}}},
};
const Shape PRESENCE = {{"user_id", Type::Text}, {"session_id", Type::Text}, {"username", Type::Text}};

void DropNulls(Json& object) {
    std::erase_if(object.get_ref<Json::object_t&>(), [](const auto& member) { return member.second.is_null(); });
}

bool ReadInteger(Json& value) {
    if (!value.is_string()) return value.is_number_integer();
    const auto text = value.get<std::string>();
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    value = number;
    return error == std::errc() && end == text.data() + text.size();
}

bool ReadBytes(Json& value) {
    const auto bytes = value.is_string() ? Base64::Decode(value.get_ref<const std::string&>()) : std::nullopt;
    if (bytes) value = Base64::Encode(*bytes);
    return bytes.has_value();
}

bool ReadObject(Json& object, const Shape& shape);

bool Read(Json& value, Type type) {
    const auto all = [&](auto holds) { return std::all_of(value.begin(), value.end(), holds); };
    switch (type) {
        case Type::Text: return value.is_string();
        case Type::Integer: return ReadInteger(value);
        case Type::Flag: return value.is_boolean();
        case Type::Bytes: return ReadBytes(value);
        case Type::TextMap: return value.is_object() && all(std::mem_fn(&Json::is_string));
        case Type::NumberMap: return value.is_object() && all(std::mem_fn(&Json::is_number));
        case Type::Presences: return value.is_array() && all([](Json& item) { return ReadObject(item, PRESENCE); });
    }
    return false;
}

bool ReadObject(Json& object, const Shape& shape) {
    if (!object.is_object()) return false;
    for (auto& [name, value] : object.get_ref<Json::object_t&>()) {
        const auto known = shape.find(name);
        if (known == shape.end() || !(value.is_null() || Read(value, known->second))) return false;
    }
    DropNulls(object);
    return true;
}

}  // namespace

std::optional<Envelope> Envelope::Parse(std::string_view text) {
    auto root = ParseJson(text);
    if (!root || !root->is_object()) return std::nullopt;
    DropNulls(*root);

    const Json cid = root->value("cid", Json(""));
    root->erase("cid");
    if (!cid.is_string() || root->size() != 1) return std::nullopt;

    Envelope envelope{cid.get<std::string>(), root->begin().key(), std::move(root->front())};
    const auto shape = REQUESTS.find(envelope.type);
    if (shape == REQUESTS.end() || !ReadObject(envelope.message, shape->second)) return std::nullopt;
    if (envelope.message.contains("match_id") && envelope.message.contains("token")) return std::nullopt;
    return envelope;
}

}  // namespace Server
